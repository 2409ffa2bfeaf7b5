#pragma once

#include "export/formats/Format.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <cstddef>
#include <optional>
#include <string>

// How much of a file verify reads: a table of the project is at most this long, so a file
// beyond it is refused before it costs more than the table could.
namespace Verify {

// Another tool's layout, comments and blanks may make a table longer than the export's own:
// this many times its size, and this much more.
inline constexpr std::size_t TABELLEN_SPIELRAUM = 16;
inline constexpr std::size_t TABELLEN_SOCKEL = std::size_t{16} << 20U;

// The most bytes a table for the project can have: the export's own file in that output
// (`ausgabe`; nullptr: the seed table), times TABELLEN_SPIELRAUM, plus TABELLEN_SOCKEL. Where
// the export refuses the project, the file can only be judged by its form: TABELLEN_SOCKEL.
[[nodiscard]] std::size_t groessteTabelle(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Export::Ausgabe* ausgabe);

// The file ("-": standard input) read up to `hoechstens` bytes. A file that cannot be read
// is a message; a longer one is not read further, and `zuLang` names its size (where it is
// a file) and the most a table of the project can have.
struct Tabellentext {
    std::string inhalt;
    std::optional<std::string> zuLang;
};
[[nodiscard]] Ergebnis<Tabellentext> tabelleLesen(const std::string& pfad, std::size_t hoechstens);

} // namespace Verify
