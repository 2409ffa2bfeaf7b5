/*
 * Draws character sets as one grey picture of cells and reads the glyphs back, checking both
 * directions against each other and against small results worked out by hand. The path is
 * bogenZeichnen from a set to a picture, bogenRaster to find the cell size and grid lines in it,
 * then zelleAlsGlyph for a single cell. The raster has to come first, because the cell functions
 * take it to find their pixels. Refused input gives a result that tests false and, where checked,
 * carries a message.
 */
#include "export/formats/Bogen.hpp"

#include "tests/support/Zufallssatz.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Export::Graubild;

// Gives a seeded set another glyph size. DIMENSION2 and the length of each glyph text must change
// together, since a set with a text too short for its size is refused (see Verweigert); resize
// cuts longer texts and pads shorter ones with '0'.
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz satzVon(int breite, int hoehe, unsigned saat)
{
    MODUL_ALLGEMEIN::Zeichensatz satz = testhilfen::zufallsSatz(saat);
    satz.DIMENSION2 = {static_cast<std::int16_t>(breite), static_cast<std::int16_t>(hoehe)};
    for (auto& s : satz.SYMBOLE) {
        s.resize(static_cast<std::size_t>(breite * hoehe), '0');
    }
    return satz;
}

// The picture as rows of '#' (black), '.' (white) and '+' (grid).
[[nodiscard]] std::string alsText(const Graubild& b)
{
    std::string s;
    for (int y = 0; y < b.hoehe; ++y) {
        for (int x = 0; x < b.breite; ++x) {
            const auto w = b.wert(x, y);
            s += w == Export::BOGEN_SCHWARZ ? '#' : (w == Export::BOGEN_WEISS ? '.' : '+');
        }
        s += '\n';
    }
    return s;
}

// Three 2 x 2 glyphs in two columns, scale 2, with lines between cells: worked out by hand.
TEST(Bogen, ZellenInCodeReihenfolgeMitGitter)
{
    MODUL_ALLGEMEIN::Zeichensatz satz = satzVon(2, 2, 1);
    satz.SYMBOLE[10] = "0001"; // pixel 0 (top row, rightmost column) is the text's last character
    satz.SYMBOLE[11] = "1000"; // bottom row, leftmost column
    satz.SYMBOLE[12] = "0110";
    // Codes 10 to 12, both ends included, fill two rows of two. The picture is 2 * (2 * 2) + 1 = 9
    // pixels each way, the 1 being the line between cells. The fourth cell has no glyph and stays
    // white.
    const auto bild = Export::bogenZeichnen(satz, {2, 2, true, {10, 12}});
    ASSERT_TRUE(bild) << bild.meldung();
    EXPECT_EQ(alsText(*bild), "..##+....\n"
                              "..##+....\n"
                              "....+##..\n"
                              "....+##..\n"
                              "+++++++++\n"
                              "##..+....\n"
                              "##..+....\n"
                              "..##+....\n"
                              "..##+....\n");
}

TEST(Bogen, ZurueckGelesenGleicheGlyphen)
{
    struct Fall {
        int breite, hoehe, spalten, skala;
        bool gitter;
    };
    for (const Fall f :
         {Fall{16, 24, 16, 1, false}, Fall{8, 16, 32, 3, true}, Fall{12, 24, 10, 2, false}, Fall{5, 7, 1, 1, true}}) {
        const auto satz = satzVon(f.breite, f.hoehe, 11);
        const auto bild = Export::bogenZeichnen(satz, {f.spalten, f.skala, f.gitter, {}});
        ASSERT_TRUE(bild) << bild.meldung();
        // Rounded up so that a partly filled last row counts: 10 columns give 265 / 10 = 26 rows,
        // with four cells left over.
        const int zeilen = (256 + f.spalten - 1) / f.spalten;
        const auto raster = Export::bogenRaster(*bild, f.spalten, zeilen, std::nullopt, f.breite, f.hoehe);
        ASSERT_TRUE(raster) << raster.meldung();
        EXPECT_EQ(raster->gitter, f.gitter);
        EXPECT_EQ(raster->zelleBreite, f.breite * f.skala);
        for (int c = 0; c < 256; ++c) {
            const auto g = Export::zelleAlsGlyph(*bild, *raster, c, f.breite, f.hoehe);
            ASSERT_TRUE(g);
            EXPECT_EQ(*g, Glyphen::Bitmap::ausBittext(satz.SYMBOLE[static_cast<std::size_t>(c)], f.breite, f.hoehe,
                                                      Glyphen::Regel::Export))
                << f.breite << "x" << f.hoehe << " code " << c;
        }
        // With the cell given, the same grid.
        const auto gegeben = Export::bogenRaster(*bild, f.spalten, zeilen,
                                                 Export::Zellgroesse{f.breite * f.skala, f.hoehe * f.skala}, 1, 1);
        // The glyph size passed was 1 x 1, so the agreement rests on the given cell size.
        ASSERT_TRUE(gegeben) << gegeben.meldung();
        EXPECT_EQ(gegeben->gitter, f.gitter);
    }
}

// A pixel is set when darker than half: a square's mean grey 127 is set, 128 is not.
TEST(Bogen, DunklerAlsDieHaelfte)
{
    for (const auto& [grau, gesetzt] :
         {std::pair{127, true}, std::pair{128, false}, std::pair{0, true}, std::pair{255, false}}) {
        Graubild bild{2, 2, std::vector<std::uint8_t>(4, static_cast<std::uint8_t>(grau))};
        const Export::Bogenraster raster{1, 1, 2, 2, false};
        const auto g = Export::zelleAlsGlyph(bild, raster, 0, 1, 1);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->pixel(0, 0), gesetzt) << grau;
        // Mixed squares by their mean: 0, 0, 255, 255 is 127.5, not darker than half.
        bild.pixel = {0, 0, 255, 255};
        EXPECT_FALSE(Export::zelleAlsGlyph(bild, raster, 0, 1, 1)->pixel(0, 0));
        // The mean is 509 / 4 = 127.25, just under 127.5. Cutting means to whole numbers would
        // make this case and the one above both 127.
        bild.pixel = {0, 0, 254, 255};
        EXPECT_TRUE(Export::zelleAlsGlyph(bild, raster, 0, 1, 1)->pixel(0, 0));
    }
}

TEST(Bogen, ZelleOhneGanzesVielfachesNurAlsDunkelheit)
{
    const Graubild bild{3, 2, {0, 255, 100, 255, 255, 255}};
    const Export::Bogenraster raster{1, 1, 3, 2, false};
    // 3 pixels cannot be split evenly into 2 glyph columns, so no glyph results; the darkness, 255
    // minus grey (100 gives 155), is still available pixel by pixel.
    EXPECT_FALSE(Export::zelleAlsGlyph(bild, raster, 0, 2, 2));
    EXPECT_EQ(Export::zellDunkelheit(bild, raster, 0), (std::vector<std::uint8_t>{255, 0, 155, 0, 0, 0}));
}

TEST(Bogen, Verweigert)
{
    const auto satz = satzVon(16, 24, 2);
    EXPECT_FALSE(Export::bogenZeichnen(satz, {0, 1, false, {}}));
    EXPECT_FALSE(Export::bogenZeichnen(satz, {16, 0, false, {}}));
    EXPECT_FALSE(Export::bogenZeichnen(satz, {16, 65, false, {}}));
    auto kurz = satz;
    kurz.SYMBOLE[3].resize(1);
    EXPECT_FALSE(Export::bogenZeichnen(kurz, {16, 1, false, {}}));

    const auto bild = Export::bogenZeichnen(satz, {16, 1, false, {}});
    ASSERT_TRUE(bild);
    // 256 x 384 pixels: 16 x 16 cells of 8 x 8 glyphs would need the same scale both ways.
    const auto falsch = Export::bogenRaster(*bild, 16, 16, std::nullopt, 8, 8);
    // Across, 256 / 16 / 8 is scale 2; down, 384 / 16 / 8 is scale 3.
    ASSERT_FALSE(falsch);
    EXPECT_NE(falsch.meldung().find("256x384"), std::string::npos) << falsch.meldung();
    const auto zelle = Export::bogenRaster(*bild, 16, 16, Export::Zellgroesse{16, 23}, 16, 24);
    ASSERT_FALSE(zelle);
    // The message gives the size with grid lines: 16 * 16 + 15 = 271 by 16 * 23 + 15 = 383.
    EXPECT_NE(zelle.meldung().find("271x383"), std::string::npos) << zelle.meldung();
    EXPECT_FALSE(Export::bogenRaster(*bild, 0, 16, std::nullopt, 16, 24));
    EXPECT_FALSE(Export::bogenRaster(*bild, 16, 17, std::nullopt, 16, 24)) << "a whole empty row";
    EXPECT_FALSE(Export::bogenRaster(*bild, 16, 16, Export::Zellgroesse{0, 24}, 16, 24));
}

} // namespace
