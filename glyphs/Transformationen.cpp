/*
 * Each edit fills a new picture of the source's size. The shifts, mirrors, turns, slant and
 * doubling hand umgebaut a backward mapping, from a target pixel to the source pixel it shows, so
 * no target pixel is left unset; halving and inverting fill their picture themselves. The source
 * is never changed, so no edit reads a pixel it has already written.
 */
#include "glyphs/Transformationen.hpp"

#include <algorithm>
#include <utility>

namespace Glyphen {
namespace {

// The picture whose pixel (z, s) is the source's pixel (quelle(z, s)); pixels outside the
// source come out clear.
template <typename Abbildung> Bitmap umgebaut(const Bitmap& b, Abbildung quelle)
{
    Bitmap neu(b.breite(), b.hoehe());
    for (int z = 0; z < b.hoehe(); ++z) {
        for (int s = 0; s < b.breite(); ++s) {
            const auto [qz, qs] = quelle(z, s);
            neu.setzen(z, s, b.pixel(qz, qs));
        }
    }
    return neu;
}

// Rounded down also for negative numbers, so that a shear or a scale steps evenly across
// the baseline.
[[nodiscard]] int abgerundet(int zaehler, int nenner)
{
    // Integer division cuts towards zero: -3 / 2 gives -1 with a remainder, the signs differ, and
    // the result becomes -2.
    const int q = zaehler / nenner;
    return (zaehler % nenner != 0 && (zaehler < 0) != (nenner < 0)) ? q - 1 : q;
}

} // namespace

Bitmap nachRechts(const Bitmap& b)
{
    // The mapping runs against the movement: to shift right, column s shows column s - 1.
    return umgebaut(b, [](int z, int s) { return std::pair{z, s - 1}; });
}

Bitmap nachLinks(const Bitmap& b)
{
    return umgebaut(b, [](int z, int s) { return std::pair{z, s + 1}; });
}

Bitmap nachOben(const Bitmap& b)
{
    return umgebaut(b, [](int z, int s) { return std::pair{z + 1, s}; });
}

Bitmap nachUnten(const Bitmap& b)
{
    return umgebaut(b, [](int z, int s) { return std::pair{z - 1, s}; });
}

Bitmap waagerechtSpiegeln(const Bitmap& b)
{
    return umgebaut(b, [w = b.breite()](int z, int s) { return std::pair{z, w - 1 - s}; });
}

Bitmap senkrechtSpiegeln(const Bitmap& b)
{
    return umgebaut(b, [h = b.hoehe()](int z, int s) { return std::pair{h - 1 - z, s}; });
}

Bitmap rechtsDrehen(const Bitmap& b)
{
    const int w = b.breite();
    const int h = b.hoehe();
    // A picture 8 wide and 14 high gives summe 10 and versatz -3, so target (3, 7) shows source
    // (3, 0): the left column becomes row 3.
    const int summe = abgerundet(w + h - 2, 2);
    const int versatz = abgerundet(w - h, 2);
    return umgebaut(b, [=](int z, int s) { return std::pair{summe - s, z + versatz}; });
}

Bitmap linksDrehen(const Bitmap& b)
{
    const int w = b.breite();
    const int h = b.hoehe();
    const int summe = abgerundet(w + h - 2, 2);
    // The negative of the offset in rechtsDrehen when width and height differ by an even number;
    // for 8 by 13 it is 2 against -3.
    const int versatz = abgerundet(h - w, 2);
    return umgebaut(b, [=](int z, int s) { return std::pair{s + versatz, summe - z}; });
}

Bitmap kursiv(const Bitmap& b, int grundlinie, int zeilenProPixel)
{
    // Keeps the divisor below from being zero or negative.
    const int n = std::max(zeilenProPixel, 1);
    // With baseline 12 and 4 rows per pixel, rows 8 to 11 stay, rows 4 to 7 move one column right
    // and rows 12 to 15 one left.
    return umgebaut(b, [=](int z, int s) { return std::pair{z, s - abgerundet(grundlinie - 1 - z, n)}; });
}

Bitmap verdoppeln(const Bitmap& b, int grundlinie)
{
    // With baseline 12, rows 10 and 11 both show source row 11, and rows 12 and 13 show row 12.
    return umgebaut(b, [=](int z, int s) {
        return std::pair{grundlinie - 1 - abgerundet(grundlinie - 1 - z, 2), abgerundet(s, 2)};
    });
}

Bitmap halbieren(const Bitmap& b, int grundlinie)
{
    Bitmap neu(b.breite(), b.hoehe());
    for (int z = 0; z < b.hoehe(); ++z) {
        // Rows counted up from the baseline: row y of the result stands for rows 2y, 2y + 1.
        const int y = grundlinie - 1 - z;
        // The lower row of the source pair: with baseline 12, row 11 reads rows 11 and 10, and row
        // 12 reads rows 13 and 12.
        const int unten = grundlinie - 1 - 2 * y;
        for (int s = 0; s < b.breite(); ++s) {
            neu.setzen(z, s,
                       b.pixel(unten, 2 * s) || b.pixel(unten, 2 * s + 1) || b.pixel(unten - 1, 2 * s) ||
                           b.pixel(unten - 1, 2 * s + 1));
        }
    }
    return neu;
}

Bitmap invertieren(const Bitmap& b)
{
    Bitmap neu(b.breite(), b.hoehe());
    for (int i = 0; i < b.anzahl(); ++i) {
        neu.setzeZelle(i, !b.zelle(i));
    }
    return neu;
}

} // namespace Glyphen
