#pragma once

#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <array>
#include <string>
#include <string_view>

// The firmware table: codes 0..127 at 16 x 24 as 6144 ".db" bytes, one pixel row of
// all glyphs per 256-byte block, high bytes first, every byte nibble-swapped.
namespace Export {

inline constexpr std::string_view MELDUNG_ZEILENLAENGE = "Fehler in Zeilenlänge ---> EXIT";
inline constexpr std::string_view MELDUNG_FELD = "Fehler im FELD";

// "OUT_" BREITE "x" HOEHE ".asm".
[[nodiscard]] std::string dateiName(const MODUL_ALLGEMEIN::Dimension& d);

// Builds the file's 225 lines; `datum` goes to column 29 of line 1. Every glyph must
// have 384 characters; the table always has 12288 entries, whatever the dimension.
// After MELDUNG_FELD the program ends.
[[nodiscard]] Ergebnis<std::string> text(const MODUL_ALLGEMEIN::Zeichensatz& satz, std::string_view datum);

// The same from the bit texts of the 256 codes and the dimension, where no glyph set is
// built (sft2asm converts straight from the project file's text).
using Bittexte = std::array<std::string_view, MODUL_ALLGEMEIN::ANZAHL_CODES>;
[[nodiscard]] Ergebnis<std::string> text(const Bittexte& symbole, const MODUL_ALLGEMEIN::Dimension& dimension,
                                         std::string_view datum);

// Builds the content and writes it atomically to `pfad`; gives the written file's path.
[[nodiscard]] Ergebnis<std::string> schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& pfad,
                                              std::string_view datum);

// The export into `ordner`, under the name of the current dimension.
[[nodiscard]] Ergebnis<std::string> EXPORT_SCHREIBEN(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                     const std::string& ordner, std::string_view datum);

} // namespace Export
