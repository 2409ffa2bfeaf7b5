#pragma once

#include "glyphs/Bitmap.hpp"
#include "glyphs/Zeichensatz.hpp"

// The one place where a glyph's box is worked out. Every export that needs boxes (BDF,
// GFX, LVGL, …), the device preview and `sft show` take it from here, so no two of them
// can disagree about a glyph.
//
// Coordinates. The glyph's cell is BREITE x HOEHE pixels, column 0 at the left, row 0 at
// the top. The pen stands at the left edge of column 0 on the baseline; the baseline is the
// line between row A-1 and row A (A the ascent), so rows 0..A-1 are above it and rows
// A..HOEHE-1 are the descent. After the glyph the pen moves right by the advance.
//
//   BDF  BBX w h xoff yoff:  w, h, links, unterkante  (yoff: up from the baseline)
//   BDF  DWIDTH:             vorschub
//   LVGL box_w box_h ofs_x ofs_y adv_w: w, h, links, unterkante, vorschub (x16 there)
//   GFX  width height xOffset yOffset xAdvance: w, h, links, gfxY, vorschub
//        (yOffset: down from the cursor row, the last row above the baseline, to the top row)
//   FreeType bitmap_left / bitmap_top: links, oberkante
//
// An empty glyph has a box of 0 x 0 at 0,0 and every offset 0; only its advance counts.
namespace Glyphen {

struct Glyphbox {
    // The tight box of the set pixels in the cell: left column, top row, width, height.
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    // From the pen to the box's left edge, rightwards (the pen is at column 0, so x).
    int links = 0;
    // From the baseline up to the box's bottom edge: A - (y + h); negative for descenders.
    int unterkante = 0;
    // From the baseline up to the box's top edge: A - y.
    int oberkante = 0;
    // From the cursor row down to the box's top row, as GFX counts: y - (A - 1).
    int gfxY = 0;
    int vorschub = 0;

    [[nodiscard]] bool leer() const { return w == 0; }
    // The column right of the last set one: x + w (0 when empty).
    [[nodiscard]] int rechts() const { return x + w; }

    friend bool operator==(const Glyphbox&, const Glyphbox&) = default;
};

// The box of a picture under ascent `aufstieg` and advance `vorschub`.
[[nodiscard]] Glyphbox box(const Bitmap& bild, int aufstieg, int vorschub);

// The picture of a code as the exports read it: its bit text at the set's dimension, only
// "1" counting as set. Where a Bildvorrat stands for the set, read only once.
[[nodiscard]] Bitmap exportBild(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code);

// The box of a code of the set, with the set's metrics.
[[nodiscard]] Glyphbox box(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code);

// The box of an extra glyph of the set, with the set's ascent and the glyph's advance.
[[nodiscard]] Glyphbox box(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Zusatzglyphe& glyphe);

// The effective metrics of a set: unset values follow the dimension.
[[nodiscard]] int aufstieg(const MODUL_ALLGEMEIN::Zeichensatz& satz);
[[nodiscard]] int vorschub(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code);
[[nodiscard]] int vorschub(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Zusatzglyphe& glyphe);

// The font's name: the one set, else the project file's name without folder and
// extension.
[[nodiscard]] std::string schriftName(const MODUL_ALLGEMEIN::Zeichensatz& satz);

} // namespace Glyphen
