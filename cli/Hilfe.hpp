#pragma once

#include <CLI/CLI.hpp>

#include <string>

// What `sft` says about itself: the German help layout for every CLI11 app, and every
// message of CLI11 and its validators in German. The one place where CLI11's English is
// turned into what the user reads.
namespace Sft {

// CLI11's message for a usage error, in German.
[[nodiscard]] std::string deutsch(const CLI::ParseError& e);

// German headings and the help flag for a CLI11 app.
void deutscheHilfe(CLI::App& app);

// A validator's own message: "„abc“ ist keine Zahl von 1 bis 1000".
[[nodiscard]] CLI::Validator bereich(int von, int bis);

} // namespace Sft
