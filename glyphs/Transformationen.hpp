#pragma once

#include "glyphs/Bitmap.hpp"

// Whole-picture edits of one glyph. Each returns the new picture; the vacated column or row
// of a shift is white, and what is pushed out is gone.
namespace Glyphen {

[[nodiscard]] Bitmap nachRechts(const Bitmap& b);
[[nodiscard]] Bitmap nachLinks(const Bitmap& b);
[[nodiscard]] Bitmap nachOben(const Bitmap& b);
[[nodiscard]] Bitmap nachUnten(const Bitmap& b);
// Left and right swapped.
[[nodiscard]] Bitmap waagerechtSpiegeln(const Bitmap& b);
// Top and bottom swapped.
[[nodiscard]] Bitmap senkrechtSpiegeln(const Bitmap& b);
[[nodiscard]] Bitmap invertieren(const Bitmap& b);

// A quarter turn clockwise ("rechts") or counter-clockwise ("links") about the picture's
// centre, within the picture: a picture that is not square keeps its size, so what the
// turn carries past the edge is cut and the rest stays white. Where width and height
// differ by an odd number the centre falls between pixels; the turn then rounds down.
[[nodiscard]] Bitmap rechtsDrehen(const Bitmap& b);
[[nodiscard]] Bitmap linksDrehen(const Bitmap& b);
// Italic by a slope of one pixel per `zeilenProPixel` rows (at least 1), about the
// baseline (`grundlinie` rows above it, as the ascent counts): the row just above the
// baseline stays, each `zeilenProPixel` rows higher go one pixel more to the right, and
// rows below the baseline go to the left likewise. What passes the edge is cut.
[[nodiscard]] Bitmap kursiv(const Bitmap& b, int grundlinie, int zeilenProPixel);
// Twice and half the size about the pen's origin: column 0 on the baseline. Twice: each
// pixel becomes two by two, what grows past the edge is cut. Half: each two by two become
// one, set when any of the four is, so a thin stroke stays.
[[nodiscard]] Bitmap verdoppeln(const Bitmap& b, int grundlinie);
[[nodiscard]] Bitmap halbieren(const Bitmap& b, int grundlinie);

} // namespace Glyphen
