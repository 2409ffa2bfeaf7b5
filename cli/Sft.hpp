#pragma once

#include "cli/Status.hpp"

#include <ostream>
#include <string>
#include <vector>

// The `sft` command line: one program for what a build or a terminal wants from a project.
namespace Sft {

// Runs `sft` with the arguments after the program name; the output goes to `aus`, messages
// to `fehler`. Returns the exit status (Status.hpp).
[[nodiscard]] int ausfuehren(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);

} // namespace Sft
