#pragma once

#include "export/Layout.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Codeauswahl.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"
#include "glyphs/Zusatzglyphen.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// A sheet of glyphs as one picture: cells in code order row by row, black on white, each
// glyph pixel a square of `skala` pixels, optionally a 1-pixel line between cells. The
// geometry and the drawing live here; export/Png.hpp turns the packed picture into a file.
namespace Export {

// 8 bits a pixel, 0 black to 255 white, row by row from the top.
struct Graubild {
    int breite = 0;
    int hoehe = 0;
    std::vector<std::uint8_t> pixel;

    [[nodiscard]] std::uint8_t wert(int x, int y) const
    {
        return pixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(x)];
    }
};

inline constexpr std::uint8_t BOGEN_SCHWARZ = 0x00;
inline constexpr std::uint8_t BOGEN_WEISS = 0xFF;
// Lighter than half, so a reader that knows nothing of the lines takes them for paper.
inline constexpr std::uint8_t BOGEN_GITTER = 0xC0;
inline constexpr int BOGEN_MAX_SKALA = 64;
// Beyond this a sheet is refused rather than allocated.
inline constexpr long long BOGEN_MAX_PIXEL = 1LL << 26;

// Beyond the 256 codes' cells, a sheet holds one cell for each character of `unicode` in
// rising order (surrogates, no characters, have none): the set's extra glyph, the glyph of
// the code the code page gives it, or white where the set has neither. A stated list reads
// them back (`sft import --sheet --codes`).
struct BogenOptionen {
    int spalten = 16;
    int skala = 1;
    bool gitter = false;
    Codes codes{};
    std::vector<Codeauswahl::Bereich> unicode{};
};

// The cells the characters of `unicode` take: one for each scalar value.
[[nodiscard]] long long bogenZeichenzellen(const std::vector<Codeauswahl::Bereich>& unicode);

// The most cells a sheet read back may have: the codes and every scalar value.
inline constexpr long long BOGEN_MAX_ZELLEN =
    MODUL_ALLGEMEIN::ANZAHL_CODES + static_cast<long long>(Glyphen::MAX_ZUSATZGLYPHEN);

// Where the cells of a sheet lie: `spalten` x `zeilen` cells of zelleBreite x zelleHoehe
// picture pixels, with one pixel between neighbours where there is a grid.
struct Bogenraster {
    int spalten = 16;
    int zeilen = 16;
    int zelleBreite = 0;
    int zelleHoehe = 0;
    bool gitter = false;

    [[nodiscard]] int x(int zelle) const { return (zelle % spalten) * (zelleBreite + (gitter ? 1 : 0)); }
    [[nodiscard]] int y(int zelle) const { return (zelle / spalten) * (zelleHoehe + (gitter ? 1 : 0)); }
    [[nodiscard]] int bildBreite() const { return spalten * zelleBreite + (gitter ? spalten - 1 : 0); }
    [[nodiscard]] int bildHoehe() const { return zeilen * zelleHoehe + (gitter ? zeilen - 1 : 0); }
};

// The pixels of a packed sheet by index: without a grid 1 bit a pixel, which a picture file
// stores as grey of depth 1 (0 black, 1 white); with one 2 bits into this palette.
inline constexpr std::uint8_t BOGEN_INDEX_SCHWARZ = 0;
inline constexpr std::uint8_t BOGEN_INDEX_WEISS = 1;
inline constexpr std::uint8_t BOGEN_INDEX_GITTER = 2;
inline constexpr std::array<std::uint8_t, 3> BOGEN_FARBEN = {BOGEN_SCHWARZ, BOGEN_WEISS, BOGEN_GITTER};

// A sheet as a picture file holds its rows: `bits` a pixel, the leftmost pixel in the highest
// bits of a byte, each row padded with zero bits to whole bytes and preceded by `vorspann`
// zero bytes (the filter byte of a PNG row), so a writer compresses the rows as they stand.
struct Packbogen {
    int breite = 0;
    int hoehe = 0;
    int bits = 1;
    std::size_t vorspann = 0;
    std::size_t zeilenBytes = 0;     // of one row's pixels
    std::vector<std::uint8_t> bytes; // hoehe rows of vorspann + zeilenBytes

    [[nodiscard]] std::size_t abstand() const { return vorspann + zeilenBytes; }
    [[nodiscard]] std::uint8_t index(int x, int y) const
    {
        const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
        const std::uint8_t b = bytes[static_cast<std::size_t>(y) * abstand() + vorspann + bit / 8];
        return static_cast<std::uint8_t>((b >> (8 - bits - static_cast<int>(bit % 8))) & ((1U << bits) - 1U));
    }
};

// Where the cells of the sheet the options ask for lie, without drawing it; refused as
// `bogenPacken` refuses.
[[nodiscard]] Ergebnis<Bogenraster> bogenRaster(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                const BogenOptionen& optionen);

// The sheet of the codes' glyphs and the listed characters', drawn from their pictures
// straight into packed rows; the last row is filled with white cells. Refuses columns below 1,
// a scale outside 1..64, a sheet beyond BOGEN_MAX_PIXEL, a cell beyond 255 a side and a glyph
// of the wrong length.
[[nodiscard]] Ergebnis<Packbogen> bogenPacken(const MODUL_ALLGEMEIN::Zeichensatz& satz, const BogenOptionen& optionen,
                                              std::size_t vorspann = 0);

// The same sheet as grey pixels.
[[nodiscard]] Ergebnis<Graubild> bogenZeichnen(const MODUL_ALLGEMEIN::Zeichensatz& satz, const BogenOptionen& optionen);

// The grid of a picture said to hold spalten x zeilen cells. With `zelle` (picture pixels
// a cell), the picture must measure exactly that, with or without lines between cells;
// without it, the cells are `glyphBreite` x `glyphHoehe` glyphs at a whole scale, which the
// picture's size tells. Anything else is a message giving the sizes that would fit.
struct Zellgroesse {
    int breite = 0;
    int hoehe = 0;
};
[[nodiscard]] Ergebnis<Bogenraster> bogenRaster(const Graubild& bild, int spalten, int zeilen,
                                                std::optional<Zellgroesse> zelle, int glyphBreite, int glyphHoehe);

// One cell as a glyph of glyphBreite x glyphHoehe when the cell is a whole multiple of it
// (each glyph pixel set when the mean of its square is darker than half), else nothing.
[[nodiscard]] std::optional<Glyphen::Bitmap> zelleAlsGlyph(const Graubild& bild, const Bogenraster& raster, int zelle,
                                                           int glyphBreite, int glyphHoehe);

// A cell's pixels as darkness (255 - grey), row by row, for placing a cell of another size
// as it stands.
[[nodiscard]] std::vector<std::uint8_t> zellDunkelheit(const Graubild& bild, const Bogenraster& raster, int zelle);

} // namespace Export
