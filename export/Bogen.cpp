/*
 * Converts between a character set and a grey image that shows its glyphs in a grid of cells, in
 * both directions. For writing, the glyphs are scaled and painted cell by cell. For reading, the
 * grid is first worked out from the size of the image; that grid then goes, with a cell number, to
 * the functions that turn one cell into a glyph or into darkness values. Both directions take the
 * position of a cell from the same raster type, so they agree on where it lies.
 */
#include "export/Bogen.hpp"

#include <algorithm>
#include <string>

namespace Export {
namespace {

[[nodiscard]] std::string groesse(long long b, long long h)
{
    return std::to_string(b) + "x" + std::to_string(h);
}

// The scale at which n cells of `glyph` pixels (with n - 1 lines between them) measure
// `laenge`; 0 where none does.
[[nodiscard]] int skalaFuer(int laenge, int n, int glyph, bool gitter)
{
    const long long rest = static_cast<long long>(laenge) - (gitter ? n - 1 : 0);
    const long long je = static_cast<long long>(n) * glyph;
    if (je <= 0 || rest <= 0 || rest % je != 0) {
        return 0;
    }
    return static_cast<int>(rest / je);
}

} // namespace

Ergebnis<Graubild> bogenZeichnen(const MODUL_ALLGEMEIN::Zeichensatz& satz, const BogenOptionen& optionen)
{
    using E = Ergebnis<Graubild>;
    if (optionen.spalten < 1 || optionen.spalten > MODUL_ALLGEMEIN::ANZAHL_CODES) {
        return E::fehler("Spalten müssen zwischen 1 und 256 liegen, nicht " + std::to_string(optionen.spalten));
    }
    if (optionen.skala < 1 || optionen.skala > BOGEN_MAX_SKALA) {
        return E::fehler("der Maßstab muss zwischen 1 und " + std::to_string(BOGEN_MAX_SKALA) + " liegen, nicht " +
                         std::to_string(optionen.skala));
    }
    const auto glyphen = glyphenLesen(satz, optionen.codes);
    if (!glyphen) {
        return E::fehler(glyphen.meldung());
    }
    const int breite = satz.DIMENSION2.BREITE;
    const int hoehe = satz.DIMENSION2.HOEHE;
    const int n = optionen.codes.anzahl();
    // Fewer codes than columns make the sheet narrower instead of leaving empty columns. The rows
    // are rounded up: 100 codes in 16 columns need (100 + 15) / 16 = 7 rows, the last one partly
    // empty.
    const int spalten = std::min(optionen.spalten, n);
    const Bogenraster raster{spalten, (n + spalten - 1) / spalten, breite * optionen.skala, hoehe * optionen.skala,
                             optionen.gitter};
    // The product is taken in long long and tested before the pixels are allocated.
    if (static_cast<long long>(raster.bildBreite()) * raster.bildHoehe() > BOGEN_MAX_PIXEL) {
        return E::fehler("der Bogen hätte " + groesse(raster.bildBreite(), raster.bildHoehe()) +
                         " Pixel; das ist zu groß");
    }
    Graubild bild{raster.bildBreite(), raster.bildHoehe(), {}};
    // With grid lines the whole image starts in their colour and the cells are painted over it;
    // the lines are what remains between the cells.
    bild.pixel.assign(static_cast<std::size_t>(bild.breite) * static_cast<std::size_t>(bild.hoehe),
                      optionen.gitter ? BOGEN_GITTER : BOGEN_WEISS);
    const auto b = static_cast<std::size_t>(bild.breite);
    for (int z = 0; z < raster.spalten * raster.zeilen; ++z) {
        const int x0 = raster.x(z);
        const int y0 = raster.y(z);
        for (int zeile = 0; zeile < raster.zelleHoehe; ++zeile) {
            std::uint8_t* p = bild.pixel.data() + static_cast<std::size_t>(y0 + zeile) * b + static_cast<std::size_t>(x0);
            // The cells after the last code are painted white too, or they would show up as blocks
            // in the colour of the grid.
            if (z >= n) {
                std::fill(p, p + raster.zelleBreite, BOGEN_WEISS);
                continue;
            }
            const Glyphen::Bitmap& g = (*glyphen)[static_cast<std::size_t>(z)];
            const int r = zeile / optionen.skala;
            for (int spalte = 0; spalte < breite; ++spalte) {
                const std::uint8_t w = g.pixel(r, spalte) ? BOGEN_SCHWARZ : BOGEN_WEISS;
                std::fill(p + spalte * optionen.skala, p + (spalte + 1) * optionen.skala, w);
            }
        }
    }
    return bild;
}

Ergebnis<Bogenraster> bogenRaster(const Graubild& bild, int spalten, int zeilen, std::optional<Zellgroesse> zelle,
                                  int glyphBreite, int glyphHoehe)
{
    using E = Ergebnis<Bogenraster>;
    // The last row may be partly empty, as the writer leaves it; a whole row more is no sheet of 256 codes.
    if (spalten < 1 || zeilen < 1 || spalten > MODUL_ALLGEMEIN::ANZAHL_CODES ||
        static_cast<long long>(spalten) * (zeilen - 1) >= MODUL_ALLGEMEIN::ANZAHL_CODES) {
        // With 16 columns, 16 rows pass (16 * 15 = 240) and 17 do not (16 * 16 = 256), since the
        // last row would hold no code. 20 columns and 13 rows pass although they have 260 cells.
        return E::fehler("ein Bogen hat Platz für 1 bis 256 Zeichen, ohne leere Zeile, nicht " + groesse(spalten, zeilen));
    }
    const std::string gemessen = "das Bild misst " + groesse(bild.breite, bild.hoehe) + " Pixel";
    if (zelle) {
        if (zelle->breite < 1 || zelle->hoehe < 1) {
            return E::fehler("eine Zelle braucht mindestens 1x1 Pixel");
        }
        // With the cell size given, just the grid lines are open. The size without them is tried
        // first, so it wins if both fit.
        for (const bool gitter : {false, true}) {
            const Bogenraster r{spalten, zeilen, zelle->breite, zelle->hoehe, gitter};
            if (r.bildBreite() == bild.breite && r.bildHoehe() == bild.hoehe) {
                return r;
            }
        }
        const Bogenraster ohne{spalten, zeilen, zelle->breite, zelle->hoehe, false};
        const Bogenraster mit{spalten, zeilen, zelle->breite, zelle->hoehe, true};
        return E::fehler(gemessen + "; " + groesse(spalten, zeilen) + " Zellen von " +
                         groesse(zelle->breite, zelle->hoehe) + " Pixeln wären " +
                         groesse(ohne.bildBreite(), ohne.bildHoehe()) + " (oder " +
                         groesse(mit.bildBreite(), mit.bildHoehe()) + " mit Gitterlinien)");
    }
    // Without a cell size the cell must be a whole multiple of the glyph, the same in both
    // directions. Example: 16x16 cells of an 8x16 glyph in an image of 271x527 fail without lines;
    // with them 256 / 128 and 512 / 256 both give 2, so a cell is 16x32.
    for (const bool gitter : {false, true}) {
        const int sx = skalaFuer(bild.breite, spalten, glyphBreite, gitter);
        const int sy = skalaFuer(bild.hoehe, zeilen, glyphHoehe, gitter);
        if (sx > 0 && sx == sy) {
            return Bogenraster{spalten, zeilen, glyphBreite * sx, glyphHoehe * sx, gitter};
        }
    }
    return E::fehler(gemessen + "; " + groesse(spalten, zeilen) + " Zellen von " + groesse(glyphBreite, glyphHoehe) +
                     " Pixeln (oder einem Vielfachen) passen nicht hinein; die Zellgröße mit --cell BxH angeben");
}

std::optional<Glyphen::Bitmap> zelleAlsGlyph(const Graubild& bild, const Bogenraster& raster, int zelle,
                                             int glyphBreite, int glyphHoehe)
{
    // A glyph can be read back where the cell is the glyph enlarged by one whole factor in both
    // directions; other cells give nothing.
    if (glyphBreite < 1 || glyphHoehe < 1 || raster.zelleBreite % glyphBreite != 0 ||
        raster.zelleHoehe % glyphHoehe != 0 || raster.zelleBreite / glyphBreite != raster.zelleHoehe / glyphHoehe) {
        return std::nullopt;
    }
    const int s = raster.zelleBreite / glyphBreite;
    const int x0 = raster.x(zelle);
    const int y0 = raster.y(zelle);
    Glyphen::Bitmap g(glyphBreite, glyphHoehe);
    for (int r = 0; r < glyphHoehe; ++r) {
        for (int c = 0; c < glyphBreite; ++c) {
            // Sums the s x s pixels that stand for one glyph pixel. With s = 2 and the greys 0, 0,
            // 255, 255 the sum is 510; 1020 < 1020 is false, so exactly half dark stays unset.
            long long summe = 0;
            for (int dy = 0; dy < s; ++dy) {
                for (int dx = 0; dx < s; ++dx) {
                    summe += bild.wert(x0 + c * s + dx, y0 + r * s + dy);
                }
            }
            // Darker than half: the mean grey below 127.5.
            g.setzen(r, c, 2 * summe < 255LL * s * s);
        }
    }
    return g;
}

// Works on the cell's own pixels, so unlike zelleAlsGlyph it needs no whole multiple of a glyph.
// The values run row by row, zelleBreite to a row, with 0 for white and 255 for black.
std::vector<std::uint8_t> zellDunkelheit(const Graubild& bild, const Bogenraster& raster, int zelle)
{
    std::vector<std::uint8_t> d(static_cast<std::size_t>(raster.zelleBreite) * static_cast<std::size_t>(raster.zelleHoehe));
    const int x0 = raster.x(zelle);
    const int y0 = raster.y(zelle);
    for (int r = 0; r < raster.zelleHoehe; ++r) {
        for (int c = 0; c < raster.zelleBreite; ++c) {
            d[static_cast<std::size_t>(r) * static_cast<std::size_t>(raster.zelleBreite) + static_cast<std::size_t>(c)] =
                static_cast<std::uint8_t>(255 - bild.wert(x0 + c, y0 + r));
        }
    }
    return d;
}

} // namespace Export
