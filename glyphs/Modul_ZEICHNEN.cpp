/*
 * Holds the pixel grid's state and carries out the drawing operations on it. A layout with
 * RASTER_AUFBAUEN sizes the picture and places the cells; SYMBOL_ZEICHNEN then draws a bit text
 * into them, and erfassen reads one back. Painting goes through setzeFarbe, which reports a cell
 * to beiAenderung only when its colour really changes. Dimensions of up to 512 pixels are judged
 * by the cells in PIX2, larger ones by the picture's size alone.
 */
#include "glyphs/Modul_ZEICHNEN.hpp"

#include <algorithm>

namespace Modul_ZEICHNEN {
namespace {

void gemeldet(const Raster& raster, int zelle)
{
    // Calling an empty std::function would throw, and a raster without a window has none set.
    if (raster.beiAenderung) {
        raster.beiAenderung(zelle);
    }
}

} // namespace

// Places only cell 0; the others keep their default position until the first layout.
Raster::Raster()
{
    PIX2[0].links = RECHTS_OBEN_LINKS;
    PIX2[0].oben = RECHTS_OBEN_OBEN;
}

void Raster::setzeFarbe(int zelle, std::uint32_t farbe)
{
    const bool schwarz = farbe == SCHWARZ;
    if (istSchwarz(zelle) != schwarz) {
        // Stored before the report, so that the listener already reads the new colour.
        bild_.setzeZelle(zelle, schwarz);
        gemeldet(*this, zelle);
    }
}

bool Raster::imBild(int zelle) const
{
    if (zelle < 0) {
        return false;
    }
    // Before the first layout, -1 x -1 counts as 0 pixels, so this branch answers then as well.
    if (rasterZeigt(breite, hoehe)) {
        return zelle < MODUL_ALLGEMEIN::ANZAHL_ZELLEN && PIX2[static_cast<std::size_t>(zelle)].sichtbar;
    }
    return zelle < bildPixel(breite, hoehe) && zelle < anzahl();
}

void Raster::zellenAnzahlSetzen(int anzahl)
{
    anzahl = std::clamp(anzahl, MODUL_ALLGEMEIN::ANZAHL_ZELLEN, Glyphen::MAX_PIXEL_GROSS);
    const int bisher = bild_.anzahl();
    if (anzahl == bisher) {
        bild_.alleSetzen(false);
        return;
    }
    bild_ = Glyphen::Bitmap(anzahl, 1);
    // Runs to the larger of both sizes, so that cells which have just gone are reported too: from
    // 900 down to 512, cells 512..899. The first 512 are reported by RASTER_AUFBAUEN itself.
    for (int i = MODUL_ALLGEMEIN::ANZAHL_ZELLEN; i < std::max(anzahl, bisher); ++i) {
        gemeldet(*this, i);
    }
}

void Raster::zellenSetzen(const Glyphen::Bitmap& zellen)
{
    for (int i = 0; i < anzahl(); ++i) {
        setzeFarbe(i, zellen.zelle(i) ? SCHWARZ : WEISS);
    }
}

Glyphen::Bitmap Raster::bild(const MODUL_ALLGEMEIN::Dimension& dimension) const
{
    Glyphen::Bitmap b(dimension.BREITE, dimension.HOEHE);
    for (int i = 0; i < b.anzahl(); ++i) {
        b.setzeZelle(i, istSchwarz(i));
    }
    return b;
}

void Raster::bildSetzen(const Glyphen::Bitmap& bild)
{
    for (int i = 0; i < bild.anzahl(); ++i) {
        setzeFarbe(i, bild.zelle(i) ? SCHWARZ : WEISS);
    }
}

int sichtbareZellen(int breite, int hoehe)
{
    if (breite <= 0 || hoehe <= 0) {
        return 0;
    }
    const long long anzahl = static_cast<long long>(breite) * hoehe;
    // 24 x 24 is 576 pixels and gives 512 here; rasterZeigt tells whether the cap applied.
    return static_cast<int>(std::min<long long>(anzahl, MODUL_ALLGEMEIN::ANZAHL_ZELLEN));
}

bool rasterZeigt(int breite, int hoehe)
{
    // Compares the uncapped product: 32 x 16 = 512 still fits, 33 x 16 = 528 does not.
    return static_cast<long long>(std::max(breite, 0)) * std::max(hoehe, 0) <= MODUL_ALLGEMEIN::ANZAHL_ZELLEN;
}

int bildPixel(int breite, int hoehe)
{
    if (breite <= 0 || hoehe <= 0) {
        return 0;
    }
    const long long anzahl = static_cast<long long>(breite) * hoehe;
    return static_cast<int>(std::min<long long>(anzahl, Glyphen::MAX_PIXEL_GROSS));
}

int bildZellen(int breite, int hoehe)
{
    return std::max(bildPixel(breite, hoehe), MODUL_ALLGEMEIN::ANZAHL_ZELLEN);
}

void RASTER_AUFBAUEN(Raster& raster, int breite, int hoehe, const std::function<bool()>& nachJederZeile)
{
    const int anzahl = sichtbareZellen(breite, hoehe);
    raster.breite = breite;
    raster.hoehe = hoehe;
    // The first condition also catches the way back from a large dimension to a small one, where
    // the picture has to shrink to 512 cells.
    if (raster.anzahl() > MODUL_ALLGEMEIN::ANZAHL_ZELLEN || !rasterZeigt(breite, hoehe)) {
        // Cells beyond the grid's are white as every cell is after a layout.
        raster.zellenAnzahlSetzen(bildZellen(breite, hoehe));
    }
    for (int i = 0; i < MODUL_ALLGEMEIN::ANZAHL_ZELLEN; ++i) {
        auto& z = raster.PIX2[static_cast<std::size_t>(i)];
        raster.setzeFarbe(i, WEISS);
        z.sichtbar = i < anzahl;
        // Reported even if the colour stayed, because the visibility may have changed.
        gemeldet(raster, i);
    }
    int i = 0;
    for (int r = 0; r < hoehe && i < anzahl; ++r) {
        for (int c = 0; c < breite && i < anzahl; ++c) {
            auto& z = raster.PIX2[static_cast<std::size_t>(i)];
            // Columns run leftwards from the right edge, so cell 0 is the top right one. Column 2
            // lies at 13000 - 450 = 12550, row 2 at 1600 + 450 = 2050.
            z.links = RECHTS_OBEN_LINKS - ZELLE_ABSTAND * c;
            z.oben = RECHTS_OBEN_OBEN + ZELLE_ABSTAND * r;
            gemeldet(raster, i);
            ++i;
        }
        // Lets the window paint the grid row by row.
        if (nachJederZeile && !nachJederZeile()) {
            return;
        }
    }
}

void SYMBOL_ZEICHNEN(Raster& raster, const std::string& symbol)
{
    const std::size_t n = symbol.size();
    const std::size_t zellen = std::min<std::size_t>(n, static_cast<std::size_t>(raster.anzahl()));
    for (std::size_t i = 0; i < zellen; ++i) {
        const char zeichen = symbol[MODUL_ALLGEMEIN::textPosition(n, i)];
        raster.setzeFarbe(static_cast<int>(i), zeichen >= '1' && zeichen <= '9' ? SCHWARZ : WEISS);
    }
}

void SYMBOL_ZEICHNEN(Raster& raster, const MODUL_ALLGEMEIN::Zeichensatz& satz, int code)
{
    SYMBOL_ZEICHNEN(raster, satz.SYMBOLE[static_cast<std::size_t>(code)]);
}

std::string erfassen(const Raster& raster, const MODUL_ALLGEMEIN::Dimension& dimension)
{
    // dimension need not be that of the last layout; for a large one the minimum with anzahl()
    // keeps the reads inside the picture.
    const int n = rasterZeigt(dimension.BREITE, dimension.HOEHE)
                      ? sichtbareZellen(dimension.BREITE, dimension.HOEHE)
                      : std::min(bildPixel(dimension.BREITE, dimension.HOEHE), raster.anzahl());
    std::string symbol(static_cast<std::size_t>(n), '0');
    for (int i = 0; i < n; ++i) {
        if (raster.istSchwarz(i)) {
            // The same mapping as in SYMBOL_ZEICHNEN, so a captured text draws back into the cells
            // it came from.
            symbol[MODUL_ALLGEMEIN::textPosition(static_cast<std::size_t>(n), static_cast<std::size_t>(i))] = '1';
        }
    }
    return symbol;
}

void PIX2_Click(Raster& raster, int zelle)
{
    if (zelle < 0 || zelle >= raster.anzahl()) {
        return;
    }
    raster.setzeFarbe(zelle, raster.istSchwarz(zelle) ? WEISS : SCHWARZ);
}

void VOLL(Raster& raster)
{
    // Covers hidden cells of the grid too, not just those the dimension shows.
    for (int i = 0; i < raster.anzahl(); ++i) {
        raster.setzeFarbe(i, SCHWARZ);
    }
}

void CLEAR(Raster& raster)
{
    for (int i = 0; i < raster.anzahl(); ++i) {
        raster.setzeFarbe(i, WEISS);
    }
}

void RECHTS(Raster& raster, const MODUL_ALLGEMEIN::Dimension& dimension)
{
    const int n = rasterZeigt(dimension.BREITE, dimension.HOEHE)
                      ? sichtbareZellen(dimension.BREITE, dimension.HOEHE)
                      : std::min(bildPixel(dimension.BREITE, dimension.HOEHE), raster.anzahl());
    const int schritt = dimension.BREITE;
    if (n == 0) {
        return;
    }
    // The rightmost column is lost; clearing it first makes the leftmost cell of each
    // row above the bottom one pick up white in the pass below.
    for (int i = 0; i <= n - 1; i += schritt) {
        raster.setzeFarbe(i, WEISS);
    }
    // Goes upwards so that each cell reads its neighbour before that one is overwritten. As
    // columns count from the right, taking from i + 1 moves the picture right. With 3 columns and
    // 2 rows, cell 2 takes the white of the cleared cell 3, and cell 5, the last, has no neighbour
    // and is set white.
    for (int i = 0; i <= n - 1; ++i) {
        raster.setzeFarbe(i, i == n - 1 ? WEISS : raster.farbe(i + 1));
    }
}

} // namespace Modul_ZEICHNEN
