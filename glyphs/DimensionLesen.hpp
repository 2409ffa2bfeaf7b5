#pragma once

#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <string_view>

namespace MODUL_ALLGEMEIN {

// The longest side of a cell: 255, the byte-wide boxes of the graphics libraries. A side
// beyond it is still taken when the cell has at most ANZAHL_ZELLEN pixels (512 x 1), as
// every project of the grid's frame always was.
inline constexpr int MAX_SEITE = 255;

// Whether a project may have this dimension: no side negative, each side at most
// MAX_SEITE or the product at most ANZAHL_ZELLEN.
[[nodiscard]] bool dimensionErlaubt(std::int64_t breite, std::int64_t hoehe);

// Reads an answer such as "16x24": the width is its leading number, the height the
// number after the first lowercase "x" (without one, the height equals the width).
// A negative side or one above 255 (unless the cell still fits the grid, see
// dimensionErlaubt) is refused with the reason, which names 255; nothing is to change then.
[[nodiscard]] Ergebnis<Dimension> dimensionLesen(std::string_view antwort);

// Whether the grid shows a dimension: at most ANZAHL_ZELLEN pixels; otherwise the reason
// naming 512 ("Das Raster hat nur 512 Pixel: 30 x 30 ist zu groß.").
[[nodiscard]] Status rasterZeigt(const Dimension& d);

// dimensionLesen, and then only what the grid shows: the editor's dimension box and the
// projects it opens.
[[nodiscard]] Ergebnis<Dimension> rasterDimensionLesen(std::string_view antwort);

} // namespace MODUL_ALLGEMEIN
