#pragma once

#include "cli/Sft.hpp"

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
    // For a subcommand marked prefix_command(): every argument after its name, untouched,
    // for a subcommand that reads its arguments itself (export hands them to sft2asm's reader).
    std::vector<std::string> eigeneArgumente{};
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

// CLI11's message for a usage error, in German.
[[nodiscard]] std::string deutsch(const CLI::ParseError& e);

// German headings and the help flag for a CLI11 app.
void deutscheHilfe(CLI::App& app);

} // namespace Sft
