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

} // namespace Glyphen
