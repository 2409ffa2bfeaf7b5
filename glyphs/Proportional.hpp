#pragma once

#include "glyphs/Metrik.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <vector>

// The proportional rule: a starting point for the advances of a font drawn in a fixed
// cell, not a lock; the user changes any advance afterwards.
namespace Glyphen {

// The set's metrics with the advance of each of `codes` (0..255) set to its last set
// column + 1 + the font's spacing, held within 0..255. A glyph without a set pixel keeps
// its advance: a space's width is set by hand. Pixels count as the exports read them.
[[nodiscard]] Metrik proportional(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes);

} // namespace Glyphen
