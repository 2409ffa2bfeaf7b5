// "Dimension ändern" with the glyphs kept: each anchor as a table of a glyph before and
// after, the metrics that move with it, the preset and the refusals.
#include "glyphs/Dimensionswechsel.hpp"

#include "tests/support/Bilder.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using bildhilfen::bild;
using bildhilfen::text;
using Glyphen::Bitmap;
using Glyphen::Verankerung;

namespace {

// A table's pictures are held by value: an initializer list in a table would outlive its rows.
using Zeilen = std::vector<std::string>;

[[nodiscard]] Bitmap bildAus(const Zeilen& zeilen)
{
    Bitmap b(zeilen.empty() ? 0 : static_cast<int>(zeilen.front().size()), static_cast<int>(zeilen.size()));
    for (int z = 0; z < b.hoehe(); ++z) {
        for (int s = 0; s < b.breite(); ++s) {
            b.setzen(z, s, zeilen[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)] == '#');
        }
    }
    return b;
}

[[nodiscard]] std::string textAus(const Zeilen& zeilen)
{
    return text(bildAus(zeilen));
}

// A 4 x 4 set: an "L" on code 65 with its foot on the baseline under row 2, one row of
// descent; code 66 is the preset.
MODUL_ALLGEMEIN::Zeichensatz satz4x4()
{
    MODUL_ALLGEMEIN::Zeichensatz s;
    s.DIMENSION2 = {4, 4};
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(s);
    s.SYMBOLE[65] = bild({"#...", "#...", "###.", "...."}).alsBittext();
    s.BEMERKUNGEN[65] = std::string(1, 'L');
    s.METRIK.aufstieg = 3;
    return s;
}

struct Wechselfall {
    const char* name;
    MODUL_ALLGEMEIN::Dimension neu;
    Verankerung anker;
    Zeilen glyph;
    int aufstieg;
    int beschnittenePixel;
};

class Zellwechsel : public ::testing::TestWithParam<Wechselfall> {};

TEST_P(Zellwechsel, GlyphUndAufstiegWieVonHand)
{
    const Wechselfall& f = GetParam();
    const auto alt = satz4x4();
    const auto w = Glyphen::mitGlyphen(alt, f.neu, f.anker);
    ASSERT_TRUE(w) << w.meldung();
    EXPECT_EQ(w->satz.DIMENSION2.BREITE, f.neu.BREITE);
    EXPECT_EQ(w->satz.DIMENSION2.HOEHE, f.neu.HOEHE);
    EXPECT_EQ(text(Bitmap::ausBittext(w->satz.SYMBOLE[65], f.neu.BREITE, f.neu.HOEHE, Glyphen::Regel::Zeichnen)),
              textAus(f.glyph));
    EXPECT_EQ(w->satz.SYMBOLE[65].size(), static_cast<std::size_t>(f.neu.BREITE * f.neu.HOEHE));
    EXPECT_EQ(w->satz.METRIK.aufstiegBei(f.neu.HOEHE), f.aufstieg);
    EXPECT_EQ(w->beschnitt.pixel, f.beschnittenePixel);
    EXPECT_EQ(w->beschnitt.zeichen, f.beschnittenePixel > 0 ? 1 : 0);
    // The preset stays the preset, of the new dimension; remarks stay.
    EXPECT_EQ(w->satz.SYMBOLE[66], MODUL_ALLGEMEIN::vorbelegungsSymbol(f.neu));
    EXPECT_EQ(w->satz.BEMERKUNGEN, alt.BEMERKUNGEN);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Zellwechsel,
    ::testing::Values(
        Wechselfall{
            "HoeherObenFest", {4, 6}, Verankerung::Oben, {"#...", "#...", "###.", "....", "....", "...."}, 3, 0},
        Wechselfall{"HoeherGrundlinieFest",
                    {4, 6},
                    Verankerung::Grundlinie,
                    {"....", "....", "#...", "#...", "###.", "...."},
                    5,
                    0},
        Wechselfall{"HoeherMitte", {4, 6}, Verankerung::Mitte, {"....", "#...", "#...", "###.", "....", "...."}, 4, 0},
        Wechselfall{"BreiterRechtsAufgefuellt",
                    {6, 4},
                    Verankerung::Grundlinie,
                    {"#.....", "#.....", "###...", "......"},
                    3,
                    0},
        // Two rows fewer: kept at the top the foot is cut; about the baseline the top is.
        Wechselfall{"NiedrigerObenFest", {4, 2}, Verankerung::Oben, {"#...", "#..."}, 2, 3},
        Wechselfall{"NiedrigerGrundlinieFest", {4, 2}, Verankerung::Grundlinie, {"###.", "...."}, 1, 2},
        // One row fewer about the centre: the odd row goes at the bottom.
        Wechselfall{"NiedrigerMitte", {4, 3}, Verankerung::Mitte, {"#...", "#...", "###."}, 3, 0},
        Wechselfall{"SchmalerRechtsBeschnitten", {2, 4}, Verankerung::Oben, {"#.", "#.", "##", ".."}, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Zellwechsel, MetrikFolgtDerZelle)
{
    auto s = satz4x4();
    s.METRIK.aufstieg.reset(); // the baseline under the last row
    s.METRIK.vorschub[65] = 4;
    s.METRIK.vorschub[66] = 2;
    s.METRIK.xhoehe = 2;
    s.METRIK.versalhoehe = 4;
    // About the baseline, an unset ascent still means the last row and stays unset.
    const auto hoeher = Glyphen::mitGlyphen(s, {4, 8}, Verankerung::Grundlinie);
    ASSERT_TRUE(hoeher);
    EXPECT_EQ(hoeher->satz.METRIK.aufstieg, std::nullopt);
    // Kept at the top, the baseline stays under row 3: now said.
    const auto oben = Glyphen::mitGlyphen(s, {4, 8}, Verankerung::Oben);
    ASSERT_TRUE(oben);
    EXPECT_EQ(oben->satz.METRIK.aufstieg, 4);
    // Narrower: advances set by hand are held to the width; guides to the height.
    const auto schmal = Glyphen::mitGlyphen(s, {3, 3}, Verankerung::Oben);
    ASSERT_TRUE(schmal);
    EXPECT_EQ(schmal->satz.METRIK.vorschub[65], 3);
    EXPECT_EQ(schmal->satz.METRIK.vorschub[66], 2);
    EXPECT_EQ(schmal->satz.METRIK.vorschub[67], std::nullopt);
    EXPECT_EQ(schmal->satz.METRIK.xhoehe, 2);
    EXPECT_EQ(schmal->satz.METRIK.versalhoehe, 3);
    // Cut at the bottom, the baseline is under the last row again: unset, as it was.
    EXPECT_EQ(schmal->satz.METRIK.aufstieg, std::nullopt);
}

// Beyond the grid's 512 pixels up to 255 x 255 (the surface edits those); a side above 255
// only while the cell still has at most 512 pixels.
TEST(Zellwechsel, UeberDemRasterBis255x255)
{
    const auto s = satz4x4();
    const auto gross = Glyphen::mitGlyphen(s, {256, 24}, Verankerung::Oben);
    ASSERT_FALSE(gross);
    EXPECT_EQ(gross.meldung(), "Breite und H\xC3\xB6he d\xC3\xBCrfen h\xC3\xB6"
                               "chstens 255 sein; 256x24 ist zu gro\xC3\x9F. Die Dimension bleibt 4x4.");
    const auto riesig = Glyphen::mitGlyphen(s, {255, 255}, Verankerung::Oben);
    ASSERT_TRUE(riesig);
    const Glyphen::Bitmap l = Glyphen::Bitmap::ausBittext(riesig->satz.SYMBOLE[65], 255, 255, Glyphen::Regel::Export);
    EXPECT_EQ(riesig->satz.SYMBOLE[65].size(), 255u * 255u);
    EXPECT_EQ(l.gesetztAnzahl(), 5);
    EXPECT_TRUE(l.pixel(2, 2));
    EXPECT_TRUE(Glyphen::mitGlyphen(s, {24, 24}, Verankerung::Oben));
    EXPECT_TRUE(Glyphen::mitGlyphen(s, {512, 1}, Verankerung::Oben));
    EXPECT_FALSE(Glyphen::mitGlyphen(s, {0, 4}, Verankerung::Oben));
    EXPECT_FALSE(Glyphen::mitGlyphen(s, {4, 4}, Verankerung::Oben));
    EXPECT_TRUE(Glyphen::mitGlyphen(s, {16, 32}, Verankerung::Oben));
}

} // namespace
