#pragma once

#include "glyphs/Bitmap.hpp"

#include <cstdint>
#include <vector>

// A glyph's pixels as outlines: each connected region of set pixels one contour along its
// boundary, each hole in it one more. The outer contours run clockwise and the holes
// counter-clockwise (the ink always on the right), as TrueType wants them; only the corners
// are points, so collinear edges are one. Pixels that touch at a corner belong to one region
// (a diagonal stroke is one contour); holes that touch at a corner stay apart.
namespace Export {

struct Punkt {
    int x = 0;
    int y = 0;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

// The points of all contours one after the other; `enden` holds the index of each
// contour's last point, as the `glyf` table stores it.
struct Umriss {
    std::vector<Punkt> punkte;
    std::vector<int> enden;
    [[nodiscard]] bool leer() const { return enden.empty(); }
};

// Traces pictures one after another, keeping its buffers between them: a font's glyphs
// are traced in a row.
class Umreisser {
public:
    // Font units: a pixel is `einheiten` wide and high, column 0 begins at x = 0, the
    // baseline `aufstieg` rows below the top is y = 0, and y grows upwards. The result stays
    // valid until the next call.
    const Umriss& umreissen(const Glyphen::Bitmap& bild, int aufstieg, int einheiten);

private:
    void kantenFinden(const Glyphen::Bitmap& bild);

    std::vector<std::uint8_t> pixel_;  // the picture with a clear border, a byte a pixel
    std::vector<std::uint8_t> kanten_; // per corner of the pixel grid: the edges leaving it
    Umriss umriss_;
};

[[nodiscard]] Umriss umriss(const Glyphen::Bitmap& bild, int aufstieg, int einheiten);

} // namespace Export
