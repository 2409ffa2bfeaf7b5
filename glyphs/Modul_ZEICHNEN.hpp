#pragma once

#include "glyphs/Bitmap.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The pixel grid as plain data: visibility and place of the 512 cells, their picture, and
// every operation on them. The window only paints this state, so tests run it without one.
// A dimension of more than 512 pixels (up to 255 x 255) has a picture of all its pixels;
// the drawing surface edits it, and the grid's window shows none of its cells.
namespace Modul_ZEICHNEN {

inline constexpr std::uint32_t SCHWARZ = 0x000000;
inline constexpr std::uint32_t WEISS = 0xFFFFFF;

// Geometry in twips; 15 twips are one logical pixel.
inline constexpr int ZELLE_GROESSE = 200;
inline constexpr int ZELLE_ABSTAND = 225;
inline constexpr int RECHTS_OBEN_LINKS = 13000;
inline constexpr int RECHTS_OBEN_OBEN = 1600;
// Where the cells lie before the first layout.
inline constexpr int ENTWURF_LINKS = 12780;
inline constexpr int ENTWURF_OBEN = 1860;

// Where a cell lies and whether it is shown; its colour is a pixel of the grid's picture.
struct Zelle {
    bool sichtbar = true;
    int links = ENTWURF_LINKS;
    int oben = ENTWURF_OBEN;
};

struct Raster {
    Raster();

    std::array<Zelle, MODUL_ALLGEMEIN::ANZAHL_ZELLEN> PIX2{};
    // Told the index of every cell whose state changed, so a window can repaint it.
    std::function<void(int)> beiAenderung{};
    // The dimension of the last layout; -1 x -1 before the first.
    int breite = -1;
    int hoehe = -1;

    [[nodiscard]] bool istSchwarz(int zelle) const { return bild_.zelle(zelle); }
    // The cells of the picture: 512, or every pixel of a larger dimension's layout.
    [[nodiscard]] int anzahl() const { return bild_.anzahl(); }
    // Whether a cell is a pixel of the glyph: a shown cell of the grid, or a pixel of a
    // dimension the grid cannot show.
    [[nodiscard]] bool imBild(int zelle) const;
    [[nodiscard]] std::uint32_t farbe(int zelle) const { return istSchwarz(zelle) ? SCHWARZ : WEISS; }
    // Only exact black counts as black; any other colour paints the cell white.
    void setzeFarbe(int zelle, std::uint32_t farbe);

    // The colours of all cells by index (512, or more, see anzahl()), hidden ones included
    // (they keep what a long text drew into them).
    [[nodiscard]] const Glyphen::Bitmap& zellen() const { return bild_; }
    void zellenSetzen(const Glyphen::Bitmap& zellen);

    // The glyph picture of the cells a dimension shows, and putting one back: its pixels
    // go to cells 0..anzahl()-1, the other cells stay.
    [[nodiscard]] Glyphen::Bitmap bild(const MODUL_ALLGEMEIN::Dimension& dimension) const;
    void bildSetzen(const Glyphen::Bitmap& bild);
    // A picture of `anzahl` cells (held within 512..MAX_PIXEL_GROSS), all white; what was
    // there goes (the layout's start).
    void zellenAnzahlSetzen(int anzahl);

private:
    // One row of 512: pixel index i is cell i.
    Glyphen::Bitmap bild_{Glyphen::MAX_PIXEL, 1};
};

// Number of cells a dimension uses: BREITE x HOEHE, held within 0..512 so that a
// dimension the grid cannot show never reaches a cell that does not exist.
[[nodiscard]] int sichtbareZellen(int breite, int hoehe);
// Whether the grid shows a dimension's cells: at most 512 pixels.
[[nodiscard]] bool rasterZeigt(int breite, int hoehe);
// The pixels of a dimension's glyph: BREITE x HOEHE held within 0..MAX_PIXEL_GROSS.
[[nodiscard]] int bildPixel(int breite, int hoehe);
// The cells of the grid's picture for a dimension: the 512 of the grid, or every pixel of
// a larger glyph.
[[nodiscard]] int bildZellen(int breite, int hoehe);

// Makes every cell white, shows the first BREITE x HOEHE, and places them row by row
// from the top right corner (a dimension of more than 512 pixels: every pixel white in a
// picture of its size). `nachJederZeile` runs after each placed row (the window
// lets pending events run there); when it gives false the layout stops at once, because
// the grid may be gone by then.
void RASTER_AUFBAUEN(Raster& raster, int breite, int hoehe, const std::function<bool()>& nachJederZeile = {});

// Draws the text's pixels into the cells (the digits 1..9 black, everything else white);
// cells beyond the text stay. A text longer than the picture draws from its last
// anzahl() characters (512 on the grid).
void SYMBOL_ZEICHNEN(Raster& raster, const std::string& symbol);
void SYMBOL_ZEICHNEN(Raster& raster, const MODUL_ALLGEMEIN::Zeichensatz& satz, int code);

// The bit text of the glyph's pixels (the visible cells on the grid).
[[nodiscard]] std::string erfassen(const Raster& raster, const MODUL_ALLGEMEIN::Dimension& dimension);

void PIX2_Click(Raster& raster, int zelle);
void VOLL(Raster& raster);
void CLEAR(Raster& raster);
// Shifts the picture one column to the right; the leftmost column turns white.
void RECHTS(Raster& raster, const MODUL_ALLGEMEIN::Dimension& dimension);

} // namespace Modul_ZEICHNEN
