#pragma once

#include <ostream>
#include <string>
#include <vector>

// The `sft` command line: one program for what a build or a terminal wants from a project.
namespace Sft {

inline constexpr int ERFOLG = 0;
inline constexpr int FEHLER = 1;
inline constexpr int AUFRUF_FEHLER = 2;

// Runs `sft` with the arguments after the program name; the output goes to `aus`, messages
// to `fehler`. Returns the exit status: 0 done, 1 failed, 2 usage error.
[[nodiscard]] int ausfuehren(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);

} // namespace Sft
