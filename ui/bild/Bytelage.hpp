#pragma once

#include "check/Pruefung.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <QString>

#include <vector>

// Where a pixel of the grid lands in the firmware table: the bytes of its row and their
// place in OUT_16x24.asm (the writer's own numbers, export/Tabellenform.hpp), for the cell's
// tooltip and the byte boundaries on the grid.
namespace Bytelage {

// 8 pixels of a row from `ersteSpalte` on as a byte, the leftmost in bit 7: as drawn.
[[nodiscard]] int pixelWert(const Glyphen::Bitmap& bild, int zeile, int ersteSpalte);
// The value the table writes for them: nibbles swapped as the export writes them.
[[nodiscard]] int tabellenWert(const Glyphen::Bitmap& bild, int zeile, int ersteSpalte);

// The tooltip text of cell `zelle` (grid index) with picture `bild` shown for `code`.
[[nodiscard]] QString tooltip(const Glyphen::Bitmap& bild, const MODUL_ALLGEMEIN::Dimension& dimension, int code,
                              int zelle);
// The same where the glyphs go to `ziel`: at a dimension the table cannot take, the byte and
// bit the layout export ("Exportieren als...", rows from the top, first pixel in bit 7)
// gives the pixel, or that the code lies outside its range.
[[nodiscard]] QString tooltip(const Glyphen::Bitmap& bild, const MODUL_ALLGEMEIN::Dimension& dimension, int code,
                              int zelle, const Pruefung::Exportziel& ziel);

// Columns from the left edge of the grid after which a byte ends (8, 16, ...), inside a
// width; where the grid draws its byte boundaries.
[[nodiscard]] std::vector<int> grenzen(int breite);

} // namespace Bytelage
