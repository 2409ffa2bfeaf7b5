#pragma once

#include "glyphs/Bitmap.hpp"

#include <utility>
#include <vector>

// The drawing tools of the drawing surface as plain edits of a picture: what a pen stroke,
// a line, a rectangle or a fill does to the pixels, decided here so that a table of cases
// checks it without a window. Each returns the new picture; pixels outside the picture
// are passed over.
namespace Glyphen {

// A pixel by row from the top and column from the left.
struct Punkt {
    int zeile = 0;
    int spalte = 0;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

// The grid's number of a pixel and back: row by row from the top, each row counted from the
// right, as the bit text numbers its pixels. Every view that turns a cell into a place asks
// these two.
[[nodiscard]] int zellIndex(Punkt p, int breite);
[[nodiscard]] Punkt zellPunkt(int index, int breite);

// Every pixel of the straight line from `a` to `b`, both ends included, one pixel for
// each step along the longer axis (no gaps, no doubled corners), in order from `a`.
// The same cells whichever end comes first.
[[nodiscard]] std::vector<Punkt> linienPunkte(Punkt a, Punkt b);

// The end of a line from `a` held to 0, 45 or 90 degrees: whichever of the three is
// nearest to the direction of `b`; a diagonal as long as the longer side.
[[nodiscard]] Punkt winkelEinrasten(Punkt a, Punkt b);
// The far corner of a square from `a` toward `b`, its side the longer of the two.
[[nodiscard]] Punkt quadratEinrasten(Punkt a, Punkt b);

// The line from `a` to `b` in colour `an`.
[[nodiscard]] Bitmap linie(const Bitmap& b, Punkt von, Punkt bis, bool an);
// The rectangle with corners `a` and `b` (in any order), its outline or all of it.
[[nodiscard]] Bitmap rechteck(const Bitmap& b, Punkt von, Punkt bis, bool gefuellt, bool an);
// The ellipse that fills the box with corners `a` and `b` (in any order), its outline or
// all of it. A pixel is inside when its centre is, measured against half the box's side
// less a tenth of a pixel on each axis, so a 3 x 3 circle is a ring without corners and
// a box of one row or column is a line. The outline is every inside pixel with a
// neighbour (up, down, left or right) outside: one pixel thick, without gaps.
[[nodiscard]] Bitmap ellipse(const Bitmap& b, Punkt von, Punkt bis, bool gefuellt, bool an);
// The box of the circle about `mitte` through `rand`: its radius the distance, rounded.
[[nodiscard]] std::pair<Punkt, Punkt> kreisBox(Punkt mitte, Punkt rand);

// Mirror drawing: the cells that mirror `p` across the picture's vertical centre line,
// its horizontal one, or both (then also across the centre), without `p` itself and
// without repeats.
[[nodiscard]] std::vector<Punkt> spiegelPunkte(Punkt p, int breite, int hoehe, bool senkrecht, bool waagerecht);

// The region of `start`'s colour that `start` reaches by steps up, down, left and right
// (never across a corner), given colour `an`. A start outside the picture changes nothing.
[[nodiscard]] Bitmap fuellen(const Bitmap& b, Punkt start, bool an);

// "Fett": every set pixel also sets its right neighbour, but no pixel at column `grenze`
// or beyond (the glyph's advance; at most the picture's width) is newly set.
[[nodiscard]] Bitmap fett(const Bitmap& b, int grenze);
[[nodiscard]] Bitmap fett(const Bitmap& b);

} // namespace Glyphen
