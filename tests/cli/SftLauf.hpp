#pragma once

// `sft` run in-process, as the tests of every subcommand call it.
#include "cli/Sft.hpp"

#include "tests/support/Prozess.hpp"

#include <sstream>
#include <string>
#include <vector>

namespace testhilfen {

// The arguments after the program name; the result as a process run would give it.
[[nodiscard]] inline ProzessLauf sftLaufen(const std::vector<std::string>& argumente)
{
    std::ostringstream aus;
    std::ostringstream fehler;
    ProzessLauf lauf;
    lauf.status = Sft::ausfuehren(argumente, aus, fehler);
    lauf.aus = aus.str();
    lauf.fehler = fehler.str();
    return lauf;
}

} // namespace testhilfen
