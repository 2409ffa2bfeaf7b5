#include "export/formats/Umriss.hpp"

namespace Export {
namespace {

// Directions in the clockwise order of a screen: a right turn is the next one.
enum Richtung : unsigned { Rechts = 0, Runter = 1, Links = 2, Hoch = 3 };
constexpr int DX[4] = {1, 0, -1, 0};
constexpr int DY[4] = {0, 1, 0, -1}; // rows grow downwards

} // namespace

const Umriss& Umreisser::umreissen(const Glyphen::Bitmap& bild, int aufstieg, int einheiten)
{
    const int w = bild.breite();
    const int h = bild.hoehe();
    const int spalten = w + 1; // corners in a row
    umriss_.punkte.clear();
    umriss_.enden.clear();
    kanten_.assign(static_cast<std::size_t>(spalten) * static_cast<std::size_t>(h + 1), 0);
    auto ecke = [spalten](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(spalten) + static_cast<std::size_t>(x);
    };
    bool tinte = false;
    // Each side of a set pixel that borders a clear one is an edge, directed so that the
    // pixel lies on its right.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!bild.pixel(y, x)) {
                continue;
            }
            tinte = true;
            if (!bild.pixel(y - 1, x)) {
                kanten_[ecke(x, y)] |= 1U << Rechts;
            }
            if (!bild.pixel(y, x + 1)) {
                kanten_[ecke(x + 1, y)] |= 1U << Runter;
            }
            if (!bild.pixel(y + 1, x)) {
                kanten_[ecke(x + 1, y + 1)] |= 1U << Links;
            }
            if (!bild.pixel(y, x - 1)) {
                kanten_[ecke(x, y + 1)] |= 1U << Hoch;
            }
        }
    }
    if (!tinte) {
        return umriss_;
    }
    auto punkt = [&](int x, int y) { umriss_.punkte.push_back({x * einheiten, (aufstieg - y) * einheiten}); };
    for (int y0 = 0; y0 <= h; ++y0) {
        for (int x0 = 0; x0 <= w; ++x0) {
            while (kanten_[ecke(x0, y0)] != 0) {
                // The first free edge of the corner starts a contour.
                unsigned r0 = 0;
                while ((kanten_[ecke(x0, y0)] & (1U << r0)) == 0) {
                    ++r0;
                }
                kanten_[ecke(x0, y0)] &= static_cast<std::uint8_t>(~(1U << r0));
                int x = x0 + DX[r0];
                int y = y0 + DY[r0];
                unsigned r = r0;
                for (;;) {
                    const bool start = x == x0 && y == y0;
                    const unsigned frei = kanten_[ecke(x, y)] | (start ? 1U << r0 : 0U);
                    // Where two regions touch at a corner, turning right keeps each apart.
                    unsigned neu = 4;
                    for (const unsigned dreh : {1U, 0U, 3U}) {
                        if ((frei & (1U << ((r + dreh) & 3U))) != 0) {
                            neu = (r + dreh) & 3U;
                            break;
                        }
                    }
                    if (neu == 4) {
                        break; // cannot happen: every corner has as many edges out as in
                    }
                    if (neu != r) {
                        punkt(x, y);
                    }
                    if (start && neu == r0) {
                        break;
                    }
                    kanten_[ecke(x, y)] &= static_cast<std::uint8_t>(~(1U << neu));
                    r = neu;
                    x += DX[r];
                    y += DY[r];
                }
                umriss_.enden.push_back(static_cast<int>(umriss_.punkte.size()) - 1);
            }
        }
    }
    return umriss_;
}

Umriss umriss(const Glyphen::Bitmap& bild, int aufstieg, int einheiten)
{
    Umreisser u;
    return u.umreissen(bild, aufstieg, einheiten);
}

} // namespace Export
