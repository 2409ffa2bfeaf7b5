#pragma once

#include "glyphs/Bitmap.hpp"
#include "glyphs/Glyphbox.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <string>
#include <vector>

// Glyphs as text art for a terminal: one character per pixel, as the grid draws them.
namespace Textbild {

inline constexpr char GESETZT = '#';
inline constexpr char FREI = '.';

// The picture row by row from the top, each row from the left, each ending in "\n".
[[nodiscard]] std::string zeilen(const Glyphen::Bitmap& bild);

// For each code: a line with the code, its character and its remark (UTF-8, control
// characters made visible), then its picture under the drawing rule at the set's
// dimension; a blank line between glyphs. With `mitMetrik` the font's metrics come first
// (`schrift`) and each glyph's (`glyphMetrik`) under its first line.
[[nodiscard]] std::string glyphen(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes,
                                  bool mitMetrik = false);

// For each character beyond the 256 codes that the set has a glyph for, as `glyphen` shows
// a code: "U+0416 "Ж" remark", its metrics with `mitMetrik`, its picture. Characters
// without a glyph are left out; `codes`, when not empty, comes first as `glyphen` gives it.
[[nodiscard]] std::string glyphen(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes,
                                  const std::vector<const Glyphen::Zusatzglyphe*>& zusatz, bool mitMetrik = false);

// "Aufstieg 19 (Unterlänge 5), Abstand 1, Name "DejaVu Sans Mono", Codepage Windows-1252"
[[nodiscard]] std::string schrift(const MODUL_ALLGEMEIN::Zeichensatz& satz);

// "Breite 12, Box 2,3 8×14, vom Stift 2, Unterkante -2 und Oberkante 12 über der
// Grundlinie" from the one box function; an empty glyph has only its width.
[[nodiscard]] std::string glyphMetrik(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code);
[[nodiscard]] std::string glyphMetrik(const Glyphen::Glyphbox& box);

} // namespace Textbild
