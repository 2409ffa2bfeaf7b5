/*
 * Shifts and mirrors share one helper that walks the target and asks a small mapping which source
 * pixel belongs there; inverting needs no mapping and goes cell by cell. The source is never
 * written, so no step can read a pixel already moved.
 */
#include "glyphs/Transformationen.hpp"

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

} // namespace

Bitmap nachRechts(const Bitmap& b)
{
    // The mapping runs from target to source, hence the minus: column 3 takes column 2, and column
    // 0 asks for -1, which is clear.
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
    // At width 8, column 0 takes column 7; an odd width keeps its middle column.
    return umgebaut(b, [w = b.breite()](int z, int s) { return std::pair{z, w - 1 - s}; });
}

Bitmap senkrechtSpiegeln(const Bitmap& b)
{
    return umgebaut(b, [h = b.hoehe()](int z, int s) { return std::pair{h - 1 - z, s}; });
}

Bitmap invertieren(const Bitmap& b)
{
    Bitmap neu(b.breite(), b.hoehe());
    // Each cell keeps its index, so inverting twice gives the source again.
    for (int i = 0; i < b.anzahl(); ++i) {
        neu.setzeZelle(i, !b.zelle(i));
    }
    return neu;
}

} // namespace Glyphen
