/*
 * Checks how a glyph's frame, its offsets to the baseline and its advance follow from the set
 * pixels. Hand-worked pixel lists are drawn into a Bitmap and run through Glyphen::box, and random
 * bitmaps hold Bitmap::rahmen() against a plain scan. The tests on a whole character set start
 * from mitGlyph, which puts one drawn glyph among blank 16 x 24 ones, then change METRIK and look
 * for the new values in what box or proportional returns.
 */
#include "glyphs/Glyphbox.hpp"
#include "glyphs/Proportional.hpp"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

using Glyphen::Bitmap;
using Glyphen::Glyphbox;

namespace {

struct Boxfall {
    const char* name;
    int breite;
    int hoehe;
    int aufstieg;
    std::vector<std::pair<int, int>> pixel; // row from the top, column from the left
    // x, y, w, h, links, unterkante, oberkante, gfxY; vorschub is checked apart
    Glyphbox erwartet;
};

// unterkante and oberkante count upwards from the baseline, aufstieg - (y + h) and aufstieg - y,
// while gfxY counts downwards from the last row above it, y - (aufstieg - 1). The "p" below has y
// 4, h 8 and ascent 9, which gives -3, 5 and -4. A glyph without pixels has 0 in all of them,
// whatever the ascent.
[[nodiscard]] Glyphbox erwartet(int x, int y, int w, int h, int links, int unterkante, int oberkante, int gfxY)
{
    return Glyphbox{x, y, w, h, links, unterkante, oberkante, gfxY, 0};
}

// Worked out by hand. 8 x 12 with ascent 9: rows 0..8 above the baseline, 9..11 descent.
const std::vector<Boxfall> BOXFAELLE = {
    {"Leer", 8, 12, 9, {}, erwartet(0, 0, 0, 0, 0, 0, 0, 0)},
    {"ObenLinks", 8, 12, 9, {{0, 0}}, erwartet(0, 0, 1, 1, 0, 8, 9, -8)},
    {"ObenRechts", 8, 12, 9, {{0, 7}}, erwartet(7, 0, 1, 1, 7, 8, 9, -8)},
    {"UntenLinks", 8, 12, 9, {{11, 0}}, erwartet(0, 11, 1, 1, 0, -3, -2, 3)},
    {"UntenRechts", 8, 12, 9, {{11, 7}}, erwartet(7, 11, 1, 1, 7, -3, -2, 3)},
    {"AlleVierKanten", 8, 12, 9, {{0, 3}, {11, 4}, {5, 0}, {6, 7}}, erwartet(0, 0, 8, 12, 0, -3, 9, -8)},
    // A "p": stem in column 1 from row 4 to 11, bowl up to column 4.
    {"Unterlaenge",
     8,
     12,
     9,
     {{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {4, 2}, {4, 3}, {5, 4}, {6, 4}, {7, 3}, {7, 2}},
     erwartet(1, 4, 4, 8, 1, -3, 5, -4)},
    {"AufDerGrundlinie", 8, 12, 9, {{8, 2}}, erwartet(2, 8, 1, 1, 2, 0, 1, 0)},
    {"ErsteZeileDarunter", 8, 12, 9, {{9, 2}}, erwartet(2, 9, 1, 1, 2, -1, 0, 1)},
    // Without metrics the baseline is under the last row.
    {"OhneUnterlaenge16x24", 16, 24, 24, {{23, 15}, {20, 10}}, erwartet(10, 20, 6, 4, 10, 0, 4, -3)},
    // Ascent 0: every row is descent.
    {"AufstiegNull", 8, 12, 0, {{0, 0}}, erwartet(0, 0, 1, 1, 0, -1, 0, 1)},
    // Rows wider than a machine word.
    {"Breit100x5", 100, 5, 4, {{2, 70}, {4, 3}}, erwartet(3, 2, 68, 3, 3, -1, 2, -1)},
};

class GlyphboxTabelle : public ::testing::TestWithParam<Boxfall> {};

TEST_P(GlyphboxTabelle, BoxUndVersaetze)
{
    const auto& f = GetParam();
    Bitmap bild(f.breite, f.hoehe);
    for (const auto& [zeile, spalte] : f.pixel) {
        bild.setzen(zeile, spalte, true);
    }
    // The advance must come through unchanged, for the empty glyph too, whose other values are all
    // 0.
    Glyphbox soll = f.erwartet;
    soll.vorschub = 7;
    EXPECT_EQ(Glyphen::box(bild, f.aufstieg, 7), soll);
}

// GoogleTest takes only letters, digits and underscores in these names, and each name once, so a
// case may not be called "Ohne Pixel".
INSTANTIATE_TEST_SUITE_P(Faelle, GlyphboxTabelle, ::testing::ValuesIn(BOXFAELLE),
                         [](const auto& info) { return std::string(info.param.name); });

// The word-wise frame against a plain scan of every pixel, at sizes whose rows start
// anywhere in a word, also where the product exceeds the 512 pixels that exist.
TEST(BitmapRahmen, WieJedesPixelAbgesucht)
{
    std::mt19937 zufall(20);
    const std::vector<std::pair<int, int>> groessen = {{16, 24}, {8, 12},  {7, 9},   {63, 8},  {65, 7}, {100, 5},
                                                       {512, 1}, {1, 512}, {30, 20}, {13, 13}, {64, 8}};
    for (const auto& [b, h] : groessen) {
        for (int runde = 0; runde < 200; ++runde) {
            Bitmap bild(b, h);
            const int n = static_cast<int>(zufall() % 6);
            for (int k = 0; k < n; ++k) {
                // Cell numbers run to 511 at every size, though 7 x 9 has only 63 cells: rahmen()
                // must not count anything past the last one.
                bild.setzeZelle(static_cast<int>(zufall() % 512), true);
            }
            // The first set pixel replaces all four starting values; rechts still at -1 after the
            // scan means there was none.
            int links = b, rechts = -1, oben = h, unten = -1;
            for (int z = 0; z < h; ++z) {
                for (int s = 0; s < b; ++s) {
                    if (bild.pixel(z, s)) {
                        links = std::min(links, s);
                        rechts = std::max(rechts, s);
                        oben = std::min(oben, z);
                        unten = std::max(unten, z);
                    }
                }
            }
            const Glyphen::Rechteck soll =
                rechts < 0 ? Glyphen::Rechteck{} : Glyphen::Rechteck{links, oben, rechts - links + 1, unten - oben + 1};
            ASSERT_EQ(bild.rahmen(), soll) << b << "x" << h << " Runde " << runde;
        }
    }
}

// Every code gets 16 x 24 = 384 zeros, so only the given one has a picture. The code is used as an
// index and must lie within SYMBOLE.
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz mitGlyph(int code, const std::vector<std::pair<int, int>>& pixel)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    for (auto& s : satz.SYMBOLE) {
        s = std::string(384, '0');
    }
    Bitmap bild(16, 24);
    for (const auto& [zeile, spalte] : pixel) {
        bild.setzen(zeile, spalte, true);
    }
    satz.SYMBOLE[static_cast<std::size_t>(code)] = bild.alsBittext();
    return satz;
}

TEST(GlyphboxSatz, MetrikDesSatzesUndNurEinsZaehlt)
{
    auto satz = mitGlyph(65, {{3, 2}, {10, 5}});
    // With no ascent set the baseline is under row 23: the glyph's last row is 10, so its lower
    // edge is 24 - 11 = 13, and the advance is the cell's 16.
    EXPECT_EQ(Glyphen::box(satz, 65), (Glyphbox{2, 3, 4, 8, 2, 13, 21, -20, 16}));
    satz.METRIK.aufstieg = 19;
    satz.METRIK.vorschub[65] = 9;
    // Ascent 19 moves the baseline up five rows, so the lower edge becomes 19 - 11 = 8.
    EXPECT_EQ(Glyphen::box(satz, 65), (Glyphbox{2, 3, 4, 8, 2, 8, 16, -15, 9}));
    // "2".."9" draw black in the grid, but the exports write only "1".
    satz.SYMBOLE[66] = std::string(383, '0') + "2";
    EXPECT_TRUE(Glyphen::box(satz, 66).leer());
}

struct Proportionalfall {
    const char* name;
    std::vector<std::pair<int, int>> pixel;
    int abstand;
    std::optional<int> vorher;
    int erwartet;
};

class ProportionalTabelle : public ::testing::TestWithParam<Proportionalfall> {};

TEST_P(ProportionalTabelle, LetzteSpaltePlusEinsPlusAbstand)
{
    const auto& f = GetParam();
    auto satz = mitGlyph(65, f.pixel);
    satz.METRIK.abstand = f.abstand;
    satz.METRIK.vorschub[65] = f.vorher;
    satz.METRIK.vorschub[66] = 3;
    // Column 5 with spacing 1 gives 5 + 1 + 1 = 7; column 15 gives 17, wider than the cell; 15 + 1
    // + 255 = 271 stops at 255. A drawn glyph's earlier advance plays no part: Abstand0 turns 12
    // into 6.
    const auto m = Glyphen::proportional(satz, {65, 66});
    EXPECT_EQ(m.vorschubBei(65, 16), f.erwartet);
    EXPECT_EQ(m.vorschub[66], 3);            // empty: kept
    EXPECT_EQ(m.vorschub[67], std::nullopt); // not asked for
}

INSTANTIATE_TEST_SUITE_P(Faelle, ProportionalTabelle,
                         ::testing::Values(Proportionalfall{"Spalte5", {{4, 5}, {9, 1}}, 1, std::nullopt, 7},
                                           Proportionalfall{"Abstand0", {{4, 5}}, 0, 12, 6},
                                           Proportionalfall{"Abstand3", {{0, 0}}, 3, std::nullopt, 4},
                                           Proportionalfall{"LetzteSpalte", {{23, 15}}, 1, std::nullopt, 17},
                                           Proportionalfall{"LeerBehaelt", {}, 1, 5, 5},
                                           Proportionalfall{"Hoechstens255", {{0, 15}}, 255, std::nullopt, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
