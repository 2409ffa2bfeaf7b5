#pragma once

#include "glyphs/Bitmap.hpp"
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
// dimension; a blank line between glyphs.
[[nodiscard]] std::string glyphen(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes);

} // namespace Textbild
