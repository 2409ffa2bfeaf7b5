#pragma once

#include "cli/Hilfe.hpp"
#include "cli/Status.hpp"

#include <CLI/CLI.hpp>

#include <ostream>
#include <string>
#include <vector>

// What a subcommand of `sft` gets: the streams to write to and a place for its exit status.
namespace Sft {

struct Kontext {
    std::ostream& aus;
    std::ostream& fehler;
    std::string version;
    int status = 0;
};

// Adds one subcommand with its options to `sft`; its callback runs the subcommand and sets
// `kontext.status`. Each is defined in its own file cli/Befehl<Name>.cpp.
using Anmeldung = void(CLI::App& sft, Kontext& kontext);

// One line "sft <befehl>: <text>" on standard error; returns `status` for the exit.
inline int melden(Kontext& kontext, const std::string& befehl, int status, const std::string& text)
{
    kontext.fehler << "sft " << befehl << ": " << text << '\n' << std::flush;
    return status;
}

} // namespace Sft
