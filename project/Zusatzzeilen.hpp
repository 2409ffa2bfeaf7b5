#pragma once

#include "glyphs/Zeichensatz.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The extra glyphs' part of a project file: after the 257 lines and the metrics, the
// glyphs of characters beyond the 256 codes, which readers of the 257-line format read past.
// A project without extra glyphs has no such part, so its file stays as it was.
//
//   SFT-GLYPHS 1 2                    the marker: format, version, number of glyph lines
//   U+0416 16 C3C3...;Zhe             one glyph: code point, advance, picture, ";", remark
//   U+20AC - 0F00...;Euro             "-": the advance is the cell's width
//
// A code point is "U+" and 4 to 6 hex digits, a Unicode scalar value the code page does not
// give a code, rising from line to line. The picture is the cell's rows from the top, each
// in 2 hex digits per 8 pixels (as BDF writes them): the leftmost pixel is the highest bit,
// a row's last byte padded with clear bits. The remark runs to the line end (Windows-1252
// bytes like the rest of the file). Every line ends in CR LF.
//
// A section of a later version keeps the marker's form; its lines (as many as it names)
// are kept as they came and written back after this version's section.
namespace Zusatzzeilen {

inline constexpr std::string_view KENNUNG = "SFT-GLYPHS";
inline constexpr int VERSION = 1;
// The longest glyph line read: code point, advance, the picture of a 255 x 255 cell, ";"
// and a 4 KiB remark.
inline constexpr std::size_t MAX_ZEILE = 32 + 2 * 32 * 255 + 1 + 4096;

// The version and the number of lines a marker line names; nothing when it is none.
struct Kennung {
    int version = 0;
    std::size_t anzahl = 0;
};
[[nodiscard]] std::optional<Kennung> kennung(std::string_view zeile);

// The part with its CR LF: the marker and a line per glyph, then a later version's lines;
// empty when there are neither.
[[nodiscard]] std::string text(const Glyphen::Zusatzglyphen& glyphen, const MODUL_ALLGEMEIN::Dimension& dimension);

// One glyph's line without its CR LF.
[[nodiscard]] std::string zeile(const Glyphen::Zusatzglyphe& glyphe, const MODUL_ALLGEMEIN::Dimension& dimension);

struct Gelesen {
    Glyphen::Zusatzglyphen glyphen{};
    // One German line per line that was skipped or cut short, naming its number.
    std::vector<std::string> hinweise{};
};

// The glyphs from the lines that begin with a marker (without their line ends), the first
// of them line `ersteZeile` of the file, at the set's dimension and code page. A bad line
// is reported by its number and skipped, the rest read; memory stays within the lines'.
[[nodiscard]] Gelesen lesen(const std::vector<std::string_view>& zeilen, int ersteZeile,
                            const MODUL_ALLGEMEIN::Dimension& dimension, Glyphen::Codeseite seite);

} // namespace Zusatzzeilen
