#pragma once

#include <CLI/CLI.hpp>

#include <string>

// The bash completion of `sft`, written from the very CLI11 apps the parser uses: every
// subcommand, its options, and for options with a fixed set of values (type name "a|b|c",
// taken from the tables of formats, layouts and bit orders) those values. A new option or
// format appears in the completion with no edit here. Options whose type name is "DATEI"
// complete file names, other free values nothing.
namespace Sft {

[[nodiscard]] std::string bashVervollstaendigung(const CLI::App& sft);

} // namespace Sft
