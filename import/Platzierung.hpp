#pragma once

#include "glyphs/Bitmap.hpp"

#include <cstddef>
#include <cstdint>

// Where a font's glyph lands in the grid, the same for every format: the font's cell at
// the grid's top left, its ascent line on row 0 and the pen origin on column 0, each
// glyph at its own offsets from there; the offset moves the whole cell.
namespace Import {

// A glyph's pixels as the font hands them out, without copying them.
struct GlyphBild {
    int breite = 0;
    int hoehe = 0;
    int links = 0; // column of the leftmost pixel, from the pen origin
    int oben = 0;  // row of the top pixel, below the ascent line
    // Row r starts at erste + r * abstand (the abstand may be negative, as FreeType allows).
    // No pixels (nullptr) with a size: a box too large to render, cut as a whole.
    const std::uint8_t* erste = nullptr;
    std::ptrdiff_t abstand = 0;
    // 8 bits a pixel, set from 128 up; otherwise 1 bit a pixel, bit 7 the leftmost.
    bool grau = false;
    // The pen's move after the glyph, in whole pixels, as the font states it.
    int vorschub = 0;
};

struct Versatz {
    int x = 0; // to the right
    int y = 0; // down
};

struct Platziert {
    Glyphen::Bitmap bild;
    int beschnitten = 0; // set pixels that fell outside the grid
    int vorschub = 0;    // the glyph's advance, from the font
};

[[nodiscard]] Platziert platzieren(const GlyphBild& glyph, int breite, int hoehe, Versatz versatz);

} // namespace Import
