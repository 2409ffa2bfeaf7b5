#pragma once

#include "glyphs/Bitmap.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

// "Dimension ändern" with the glyphs kept: every glyph padded or cut to the new cell about
// the pen's origin (column 0 stays column 0, so columns come or go on the right) and, in
// the rows, about what the user keeps in place: the top row, the baseline or the centre.
// The seed's way, a new dimension that presets every glyph, stays where it was.
namespace Glyphen {

enum class Verankerung {
    // Rows come or go at the bottom; the baseline stays in its row.
    Oben,
    // Rows come or go at the top; the descent below the baseline stays.
    Grundlinie,
    // Half at the top, half at the bottom (the odd row at the bottom).
    Mitte,
};

// How many rows the glyphs move down (negative: up) from a height to another.
[[nodiscard]] int zeilenVersatz(int alteHoehe, int neueHoehe, Verankerung anker);

// One picture in the new cell, moved down by `versatz` rows; what lies past the new cell
// is cut, new pixels are white.
[[nodiscard]] Bitmap inNeueZelle(const Bitmap& b, MODUL_ALLGEMEIN::Dimension neu, int versatz);

// Set pixels that the new cell cuts off: the sum over all glyphs, and how many glyphs lose any.
struct Beschnitt {
    int pixel = 0;
    int zeichen = 0;
};

struct Zellwechsel {
    MODUL_ALLGEMEIN::Zeichensatz satz;
    int versatz = 0;
    Beschnitt beschnitt{};
};

// The set at the new dimension with its glyphs kept. Glyphs that are their dimension's
// preset (never designed) become the new dimension's preset; the others are read under the
// drawing rule and written as "1" and "0". Remarks stay. The ascent moves with the rows
// (held to 0..HOEHE; an unset one stays unset while it still means the last row), the
// guides stay (held to the height), advances set by hand are held to the new width where
// the cell gets narrower. A dimension the grid cannot show, or the same one, is refused.
[[nodiscard]] Ergebnis<Zellwechsel> mitGlyphen(const MODUL_ALLGEMEIN::Zeichensatz& satz, MODUL_ALLGEMEIN::Dimension neu,
                                               Verankerung anker);

} // namespace Glyphen
