/*
 * Selects, cuts, clears, moves and transforms rectangles of a glyph bitmap. The functions leave
 * their input as it is and return a new bitmap, built mostly from cutting out, clearing and
 * inserting. A floating selection starts in anheben, which separates piece and background, and
 * ends in abgelegt, which joins them at the piece's current place.
 */
#include "glyphs/Auswahl.hpp"

#include <algorithm>

namespace Glyphen {

// Both corners belong to the area, hence the + 1: rows 5 and 3 with columns 2 and 7 give row 3,
// column 2, height 3, width 6, and equal points give one cell.
Bereich Bereich::zwischen(Punkt a, Punkt b)
{
    const int z = std::min(a.zeile, b.zeile);
    const int s = std::min(a.spalte, b.spalte);
    return {z, s, std::max(a.zeile, b.zeile) - z + 1, std::max(a.spalte, b.spalte) - s + 1};
}

// Row -2 with height 5 becomes row 0 with height 3; without any overlap the result is a default
// area.
Bereich beschnitten(const Bitmap& b, Bereich bereich)
{
    const int z0 = std::max(bereich.zeile, 0);
    const int s0 = std::max(bereich.spalte, 0);
    const int z1 = std::min(bereich.zeile + bereich.hoehe, b.hoehe());
    const int s1 = std::min(bereich.spalte + bereich.breite, b.breite());
    if (z1 <= z0 || s1 <= s0) {
        return {};
    }
    return {z0, s0, z1 - z0, s1 - s0};
}

// The area isn't clipped, so the piece keeps its full size and its offsets still match the area's
// corner. Negative sizes become 0.
Bitmap ausschnitt(const Bitmap& b, Bereich bereich)
{
    Bitmap stueck(std::max(bereich.breite, 0), std::max(bereich.hoehe, 0));
    for (int z = 0; z < stueck.hoehe(); ++z) {
        for (int s = 0; s < stueck.breite(); ++s) {
            stueck.setzen(z, s, b.pixel(bereich.zeile + z, bereich.spalte + s));
        }
    }
    return stueck;
}

Bitmap bereichLeeren(const Bitmap& b, Bereich bereich)
{
    Bitmap neu = b;
    const Bereich r = beschnitten(b, bereich);
    for (int z = r.zeile; z < r.zeile + r.hoehe; ++z) {
        for (int s = r.spalte; s < r.spalte + r.breite; ++s) {
            neu.setzen(z, s, false);
        }
    }
    return neu;
}

// Unset pixels of the piece overwrite too; nothing is transparent.
Bitmap einsetzen(const Bitmap& b, const Bitmap& stueck, Punkt ecke)
{
    Bitmap neu = b;
    for (int z = 0; z < stueck.hoehe(); ++z) {
        for (int s = 0; s < stueck.breite(); ++s) {
            neu.setzen(ecke.zeile + z, ecke.spalte + s, stueck.pixel(z, s));
        }
    }
    return neu;
}

Bitmap bereichVerschieben(const Bitmap& b, Bereich bereich, int dz, int ds)
{
    // The piece is cut from the untouched b, so source and target may overlap.
    return einsetzen(bereichLeeren(b, bereich), ausschnitt(b, bereich), {bereich.zeile + dz, bereich.spalte + ds});
}

Schwebend anheben(const Bitmap& b, Bereich bereich)
{
    return {bereichLeeren(b, bereich), ausschnitt(b, bereich), bereich};
}

Bitmap abgelegt(const Schwebend& s)
{
    return einsetzen(s.untergrund, s.stueck, {s.ort.zeile, s.ort.spalte});
}

// An area that is empty or wholly outside means the whole bitmap. The old pixels aren't cleared
// first, so a smaller result leaves the uncovered ones standing.
Bitmap imBereich(const Bitmap& b, Bereich bereich, Bitmap (*umformen)(const Bitmap&))
{
    const Bereich r = beschnitten(b, bereich);
    if (r.leer()) {
        return umformen(b);
    }
    return einsetzen(b, umformen(ausschnitt(b, r)), {r.zeile, r.spalte});
}

// Also hands over the clipped area's corner, so the transform can tell where its part lies in the
// whole bitmap.
Bitmap imBereich(const Bitmap& b, Bereich bereich,
                 const std::function<Bitmap(const Bitmap& teil, Punkt ecke)>& umformen)
{
    const Bereich r = beschnitten(b, bereich);
    if (r.leer()) {
        return umformen(b, {});
    }
    return einsetzen(b, umformen(ausschnitt(b, r), {r.zeile, r.spalte}), {r.zeile, r.spalte});
}

} // namespace Glyphen
