/*
 * Works out which cells a drawing gesture covers and returns an edited copy of the picture. The
 * snapping functions move a gesture's end point and `kreisBox` turns centre and rim into two
 * corners, so their results can serve as the ends of `linie`, `rechteck` or `ellipse`. Points may
 * lie outside the picture: `rechteck` and `ellipse` clip their loops to it, `fuellen` tests the
 * bounds itself, and `linie` leaves such cells to `setzen`.
 */
#include "glyphs/Zeichenwerkzeuge.hpp"

#include "glyphs/Zeichensatz.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Glyphen {

int zellIndex(Punkt p, int breite)
{
    // With a width of 8, row 1 and column 0 give 1 * 8 + 7 = 15; `zellPunkt` takes 15 back to row
    // 15 / 8 = 1 and column 7 - 15 % 8 = 0.
    return MODUL_ALLGEMEIN::pixelIndex(p.zeile, breite - 1 - p.spalte, breite);
}

Punkt zellPunkt(int index, int breite)
{
    return {index / breite, breite - 1 - index % breite};
}

std::vector<Punkt> linienPunkte(Punkt a, Punkt b)
{
    // Walked from the smaller end so that a line and its reverse cover the same cells;
    // the rounding of a half step then always falls the same way.
    const bool umgekehrt = b.zeile < a.zeile || (b.zeile == a.zeile && b.spalte < a.spalte);
    const Punkt p = umgekehrt ? b : a;
    const Punkt q = umgekehrt ? a : b;
    const int dz = q.zeile - p.zeile;
    const int ds = q.spalte - p.spalte;
    const int schritte = std::max(std::abs(dz), std::abs(ds));
    std::vector<Punkt> punkte;
    punkte.reserve(static_cast<std::size_t>(schritte) + 1);
    for (int i = 0; i <= schritte; ++i) {
        // Exact rounding of p + d * i / schritte, half away from zero, in integers.
        const auto gerundet = [&](int d) {
            if (schritte == 0) {
                return 0;
            }
            // From (0,0) to (1,2) the middle step gives zaehler 2 and nenner 4, (2 + 2) / 4 = 1,
            // so the cell is (1,1); walked from the other end it would be (0,1). Integer division
            // cuts toward zero, which is why a negative numerator is negated, rounded and negated
            // back.
            const long long zaehler = 2LL * d * i;
            const long long nenner = 2LL * schritte;
            return static_cast<int>(zaehler >= 0 ? (zaehler + schritte) / nenner : -((-zaehler + schritte) / nenner));
        };
        punkte.push_back({p.zeile + gerundet(dz), p.spalte + gerundet(ds)});
    }
    if (umgekehrt) {
        std::reverse(punkte.begin(), punkte.end());
    }
    return punkte;
}

Punkt winkelEinrasten(Punkt a, Punkt b)
{
    const int dz = b.zeile - a.zeile;
    const int ds = b.spalte - a.spalte;
    const int az = std::abs(dz);
    const int as = std::abs(ds);
    // tan(22.5 degrees): below it the line is horizontal (or vertical), above it diagonal.
    const double grenze = std::sqrt(2.0) - 1.0;
    // An offset of 4 rows and 10 columns stays horizontal, as 4 <= 4.14; 5 rows and 10 columns
    // become a diagonal of 10. Equal points also end here and give `a`.
    if (az <= grenze * as) {
        return {a.zeile, b.spalte};
    }
    if (as <= grenze * az) {
        return {b.zeile, a.spalte};
    }
    const int laenge = std::max(az, as);
    return {a.zeile + (dz < 0 ? -laenge : laenge), a.spalte + (ds < 0 ? -laenge : laenge)};
}

Punkt quadratEinrasten(Punkt a, Punkt b)
{
    const int dz = b.zeile - a.zeile;
    const int ds = b.spalte - a.spalte;
    const int seite = std::max(std::abs(dz), std::abs(ds));
    return {a.zeile + (dz < 0 ? -seite : seite), a.spalte + (ds < 0 ? -seite : seite)};
}

Bitmap linie(const Bitmap& b, Punkt von, Punkt bis, bool an)
{
    Bitmap neu = b;
    for (const Punkt p : linienPunkte(von, bis)) {
        neu.setzen(p.zeile, p.spalte, an);
    }
    return neu;
}

Bitmap rechteck(const Bitmap& b, Punkt von, Punkt bis, bool gefuellt, bool an)
{
    Bitmap neu = b;
    // The loops are clipped but the edges are not: on a picture of 4 rows, a rectangle from row -3
    // to 5 loops over 0 to 3, and its outline shows neither top nor bottom edge.
    const int z0 = std::max(std::min(von.zeile, bis.zeile), 0);
    const int z1 = std::min(std::max(von.zeile, bis.zeile), b.hoehe() - 1);
    const int s0 = std::max(std::min(von.spalte, bis.spalte), 0);
    const int s1 = std::min(std::max(von.spalte, bis.spalte), b.breite() - 1);
    const int oben = std::min(von.zeile, bis.zeile);
    const int unten = std::max(von.zeile, bis.zeile);
    const int links = std::min(von.spalte, bis.spalte);
    const int rechts = std::max(von.spalte, bis.spalte);
    for (int z = z0; z <= z1; ++z) {
        for (int s = s0; s <= s1; ++s) {
            // The outline is the rectangle's own edge, also where it lies outside the picture.
            if (gefuellt || z == oben || z == unten || s == links || s == rechts) {
                neu.setzen(z, s, an);
            }
        }
    }
    return neu;
}

Bitmap ellipse(const Bitmap& b, Punkt von, Punkt bis, bool gefuellt, bool an)
{
    const int oben = std::min(von.zeile, bis.zeile);
    const int unten = std::max(von.zeile, bis.zeile);
    const int links = std::min(von.spalte, bis.spalte);
    const int rechts = std::max(von.spalte, bis.spalte);
    const double mz = (oben + unten) / 2.0;
    const double ms = (links + rechts) / 2.0;
    // The added 0.4 keeps the divisor above zero for a box of one row. For 3 x 3 the radius is
    // 1.4: a corner gives 2 * (1 / 1.4)^2 = 1.02 and falls outside, the middle of a side gives
    // 0.51 and stays inside.
    const double rz = (unten - oben) / 2.0 + 0.4;
    const double rs = (rechts - links) / 2.0 + 0.4;
    const auto innen = [&](int z, int s) {
        if (z < oben || z > unten || s < links || s > rechts) {
            return false;
        }
        const double dz = (z - mz) / rz;
        const double ds = (s - ms) / rs;
        return dz * dz + ds * ds <= 1.0;
    };
    Bitmap neu = b;
    const int z0 = std::max(oben, 0);
    const int z1 = std::min(unten, b.hoehe() - 1);
    const int s0 = std::max(links, 0);
    const int s1 = std::min(rechts, b.breite() - 1);
    for (int z = z0; z <= z1; ++z) {
        for (int s = s0; s <= s1; ++s) {
            if (!innen(z, s)) {
                continue;
            }
            // The outline is the shape's own edge, also where it runs past the picture.
            if (gefuellt || !innen(z - 1, s) || !innen(z + 1, s) || !innen(z, s - 1) || !innen(z, s + 1)) {
                neu.setzen(z, s, an);
            }
        }
    }
    return neu;
}

std::pair<Punkt, Punkt> kreisBox(Punkt mitte, Punkt rand)
{
    const double dz = rand.zeile - mitte.zeile;
    const double ds = rand.spalte - mitte.spalte;
    const int r = static_cast<int>(std::lround(std::sqrt(dz * dz + ds * ds)));
    // An offset of (3,4) gives r = 5 and a box of 11 cells a side; 2r + 1 is odd, so the centre
    // falls on a cell.
    return {{mitte.zeile - r, mitte.spalte - r}, {mitte.zeile + r, mitte.spalte + r}};
}

std::vector<Punkt> spiegelPunkte(Punkt p, int breite, int hoehe, bool senkrecht, bool waagerecht)
{
    std::vector<Punkt> punkte;
    const auto dazu = [&](Punkt q) {
        // On the centre column of an odd width the mirror is `p` itself, and with both axes two of
        // the mirrors then coincide; both cases are dropped here.
        if (!(q == p) && std::find(punkte.begin(), punkte.end(), q) == punkte.end()) {
            punkte.push_back(q);
        }
    };
    const Punkt quer{p.zeile, breite - 1 - p.spalte};
    const Punkt hoch{hoehe - 1 - p.zeile, p.spalte};
    if (senkrecht) {
        dazu(quer);
    }
    if (waagerecht) {
        dazu(hoch);
    }
    if (senkrecht && waagerecht) {
        dazu({hoehe - 1 - p.zeile, breite - 1 - p.spalte});
    }
    return punkte;
}

Bitmap fuellen(const Bitmap& b, Punkt start, bool an)
{
    Bitmap neu = b;
    if (start.zeile < 0 || start.zeile >= b.hoehe() || start.spalte < 0 || start.spalte >= b.breite() ||
        b.pixel(start.zeile, start.spalte) == an) {
        return neu;
    }
    std::vector<Punkt> offen{start};
    neu.setzen(start.zeile, start.spalte, an);
    while (!offen.empty()) {
        const Punkt p = offen.back();
        offen.pop_back();
        const Punkt nachbarn[] = {
            {p.zeile - 1, p.spalte}, {p.zeile + 1, p.spalte}, {p.zeile, p.spalte - 1}, {p.zeile, p.spalte + 1}};
        for (const Punkt n : nachbarn) {
            if (n.zeile >= 0 && n.zeile < b.hoehe() && n.spalte >= 0 && n.spalte < b.breite() &&
                neu.pixel(n.zeile, n.spalte) != an) {
                // Coloured before it is pushed, so a cell enters the stack at most once and the
                // loop ends. The explicit stack keeps a large region from deepening the call
                // stack.
                neu.setzen(n.zeile, n.spalte, an);
                offen.push_back(n);
            }
        }
    }
    return neu;
}

Bitmap fett(const Bitmap& b, int grenze)
{
    const int rand = std::min(grenze, b.breite());
    Bitmap neu = b;
    for (int z = 0; z < b.hoehe(); ++z) {
        for (int s = 0; s + 1 < rand; ++s) {
            // Read from `b`, not from `neu`: otherwise a newly set pixel would set its neighbour
            // in turn and smear to the limit. "0100" becomes "0110".
            if (b.pixel(z, s)) {
                neu.setzen(z, s + 1, true);
            }
        }
    }
    return neu;
}

Bitmap fett(const Bitmap& b)
{
    return fett(b, b.breite());
}

} // namespace Glyphen
