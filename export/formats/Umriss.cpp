#include "export/formats/Umriss.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

namespace Export {
namespace {

// Directions in the clockwise order of a screen: a right turn is the next one.
enum Richtung : unsigned { Rechts = 0, Runter = 1, Links = 2, Hoch = 3 };
constexpr int DX[4] = {1, 0, -1, 0};
constexpr int DY[4] = {0, 1, 0, -1}; // rows grow downwards
constexpr unsigned KEINE = 4;

// For the direction a corner is reached in and the free edges leaving it: the edge taken.
// Where ink meets ink only at a corner (a stroke drawn in diagonal steps), turning left
// follows it on: the stroke is one contour, not one per step.
constexpr auto WAHL = [] {
    std::array<std::array<std::uint8_t, 16>, 4> t{};
    for (unsigned r = 0; r < 4; ++r) {
        for (unsigned frei = 0; frei < 16; ++frei) {
            t[r][frei] = KEINE;
            for (const unsigned dreh : {3U, 0U, 1U}) {
                if ((frei & (1U << ((r + dreh) & 3U))) != 0) {
                    t[r][frei] = static_cast<std::uint8_t>((r + dreh) & 3U);
                    break;
                }
            }
        }
    }
    return t;
}();

} // namespace

void Umreisser::kantenFinden(const Glyphen::Bitmap& bild)
{
    const int w = bild.breite();
    const int h = bild.hoehe();
    const auto rand = static_cast<std::size_t>(w + 2);
    // The picture with a clear border, a byte a pixel, so a neighbour is one read.
    pixel_.assign(rand * static_cast<std::size_t>(h + 2), 0);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* zeile = pixel_.data() + static_cast<std::size_t>(y + 1) * rand + 1;
        for (int ab = 0; ab < w; ab += 64) {
            const int n = std::min(64, w - ab);
            const std::uint64_t bits = bild.zeilenStueck(y, ab, n);
            for (int k = 0; k < n; ++k) {
                zeile[ab + k] = static_cast<std::uint8_t>((bits >> (n - 1 - k)) & 1U);
            }
        }
    }
    const auto spalten = static_cast<std::size_t>(w + 1);
    const auto zeilenweit = static_cast<std::ptrdiff_t>(rand);
    kanten_.assign(spalten * static_cast<std::size_t>(h + 1), 0);
    // Each side of a set pixel that borders a clear one is an edge, directed so that the
    // pixel lies on its right, kept at the corner it leaves.
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* p = pixel_.data() + static_cast<std::size_t>(y + 1) * rand + 1;
        std::uint8_t* oben = kanten_.data() + static_cast<std::size_t>(y) * spalten;
        std::uint8_t* unten = oben + spalten;
        for (int x = 0; x < w; ++x) {
            if (p[x] == 0) {
                continue;
            }
            oben[x] |= static_cast<std::uint8_t>(p[x - zeilenweit] == 0 ? 1U << Rechts : 0U);
            oben[x + 1] |= static_cast<std::uint8_t>(p[x + 1] == 0 ? 1U << Runter : 0U);
            unten[x + 1] |= static_cast<std::uint8_t>(p[x + zeilenweit] == 0 ? 1U << Links : 0U);
            unten[x] |= static_cast<std::uint8_t>(p[x - 1] == 0 ? 1U << Hoch : 0U);
        }
    }
}

const Umriss& Umreisser::umreissen(const Glyphen::Bitmap& bild, int aufstieg, int einheiten)
{
    umriss_.punkte.clear();
    umriss_.enden.clear();
    kantenFinden(bild);
    const int spalten = bild.breite() + 1;
    const int schritt[4] = {1, spalten, -1, -spalten};
    auto punkt = [&](int x, int y) { umriss_.punkte.push_back({x * einheiten, (aufstieg - y) * einheiten}); };
    for (int v0 = 0; v0 < static_cast<int>(kanten_.size()); ++v0) {
        while (kanten_[static_cast<std::size_t>(v0)] != 0) {
            // The first free edge of the corner starts a contour.
            const unsigned frei0 = kanten_[static_cast<std::size_t>(v0)];
            const unsigned r0 = static_cast<unsigned>(std::countr_zero(frei0));
            kanten_[static_cast<std::size_t>(v0)] = static_cast<std::uint8_t>(frei0 & ~(1U << r0));
            int x = v0 % spalten + DX[r0];
            int y = v0 / spalten + DY[r0];
            int v = v0 + schritt[r0];
            unsigned r = r0;
            for (;;) {
                const bool start = v == v0;
                const unsigned frei = kanten_[static_cast<std::size_t>(v)] | (start ? 1U << r0 : 0U);
                const unsigned neu = WAHL[r][frei];
                if (neu == KEINE) {
                    break; // cannot happen: every corner has as many edges out as in
                }
                if (neu != r) {
                    punkt(x, y);
                }
                if (start && neu == r0) {
                    break;
                }
                kanten_[static_cast<std::size_t>(v)] &= static_cast<std::uint8_t>(~(1U << neu));
                r = neu;
                x += DX[r];
                y += DY[r];
                v += schritt[r];
            }
            umriss_.enden.push_back(static_cast<int>(umriss_.punkte.size()) - 1);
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
