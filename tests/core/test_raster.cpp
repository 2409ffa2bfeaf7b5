// The grid as plain code: no window, no event loop.
#include "glyphs/Modul_ZEICHNEN.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Modul_ZEICHNEN;
using MODUL_ALLGEMEIN::Dimension;

// RECHTS and erfassen take the size as an argument, so this must match the size given to
// RASTER_AUFBAUEN.
constexpr Dimension D16x24{16, 24};

// Goes through all cells, hidden ones included, in ascending order; expected lists must be sorted
// the same way.
std::vector<int> schwarzeZellen(const Raster& raster)
{
    std::vector<int> aus;
    for (int i = 0; i < MODUL_ALLGEMEIN::ANZAHL_ZELLEN; ++i) {
        if (raster.istSchwarz(i)) {
            aus.push_back(i);
        }
    }
    return aus;
}

TEST(Raster, VorDemErstenAufbauAmEntwurfsplatz)
{
    const Raster raster;
    // Cell 0 has a place of its own and the others lie stacked on one spot. Their 1860 serves
    // further down as the sign of a cell not placed yet.
    EXPECT_EQ(raster.PIX2[0].links, 13000);
    EXPECT_EQ(raster.PIX2[0].oben, 1600);
    for (int i = 1; i < MODUL_ALLGEMEIN::ANZAHL_ZELLEN; ++i) {
        ASSERT_EQ(raster.PIX2[i].links, 12780) << i;
        ASSERT_EQ(raster.PIX2[i].oben, 1860) << i;
    }
    for (int i = 0; i < MODUL_ALLGEMEIN::ANZAHL_ZELLEN; ++i) {
        ASSERT_TRUE(raster.PIX2[i].sichtbar);
        ASSERT_EQ(raster.farbe(i), WEISS);
    }
}

// Where a cell's top left corner is expected after the build.
struct Ort {
    int zelle, links, oben;
};

TEST(Raster, Aufbau16x24LegtDieZellenVonRechtsObenAus)
{
    Raster raster;
    // Blackens everything first, otherwise the checks for white would pass on a fresh grid without
    // the build doing anything.
    VOLL(raster);
    int zeilen = 0;
    // Cells are numbered from the right: with 225 a step, links is 13000 - 225 * (i % 16) and oben
    // is 1600 + 225 * (i / 16). Cell 383 is column 15 of row 23, so 13000 - 3375 = 9625 and 1600 +
    // 5175 = 6775. The callback runs once a row, and true lets the build go on.
    RASTER_AUFBAUEN(raster, 16, 24, [&] {
        // After each row every cell is already white and has its final visibility.
        EXPECT_FALSE(raster.istSchwarz(511));
        EXPECT_FALSE(raster.PIX2[400].sichtbar);
        ++zeilen;
        return true;
    });
    EXPECT_EQ(zeilen, 24);
    for (const Ort o : {Ort{0, 13000, 1600}, Ort{15, 9625, 1600}, Ort{16, 13000, 1825}, Ort{383, 9625, 6775}}) {
        EXPECT_EQ(raster.PIX2[o.zelle].links, o.links) << o.zelle;
        EXPECT_EQ(raster.PIX2[o.zelle].oben, o.oben) << o.zelle;
    }
    for (int i = 0; i < MODUL_ALLGEMEIN::ANZAHL_ZELLEN; ++i) {
        ASSERT_EQ(raster.PIX2[i].sichtbar, i < 384) << i;
    }
    EXPECT_TRUE(schwarzeZellen(raster).empty());
}

TEST(Raster, AufbauHaeltBeiFalschAn)
{
    Raster raster;
    int zeilen = 0;
    // The third call returns false. Row 2 is placed by then, so cell 47, its last, has moved,
    // while cell 48 would have opened row 3.
    RASTER_AUFBAUEN(raster, 16, 24, [&] { return ++zeilen < 3; });
    EXPECT_EQ(zeilen, 3);
    EXPECT_EQ(raster.PIX2[47].oben, 1600 + 2 * 225);
    EXPECT_EQ(raster.PIX2[48].oben, 1860); // not placed yet
}

// sichtbar is the expected number of visible cells, not a cell index.
struct AufbauFall {
    int breite, hoehe, sichtbar;
};

class AufbauGroessen : public ::testing::TestWithParam<AufbauFall> {};

TEST_P(AufbauGroessen, NurSovieleZellenWieDasRasterHat)
{
    const AufbauFall f = GetParam();
    Raster raster;
    // Built without a callback, so nothing stops it early.
    RASTER_AUFBAUEN(raster, f.breite, f.hoehe);
    int sichtbar = 0;
    for (const Zelle& z : raster.PIX2) {
        sichtbar += z.sichtbar ? 1 : 0;
    }
    EXPECT_EQ(sichtbar, f.sichtbar);
}

// A zero or negative side shows no cell. 30 x 30 would need 900 cells and gets the 512 there are;
// 32767 x 32767 checks the same cap with the largest 16-bit sides.
INSTANTIATE_TEST_SUITE_P(Raster, AufbauGroessen,
                         ::testing::Values(AufbauFall{8, 12, 96}, AufbauFall{0, 0, 0}, AufbauFall{16, 0, 0},
                                           AufbauFall{-16, 24, 0}, AufbauFall{30, 30, 512},
                                           AufbauFall{32767, 32767, 512}));

TEST(Raster, BreiteUeber58LiegtTeilsLinksAusserhalb)
{
    Raster raster;
    RASTER_AUFBAUEN(raster, 64, 8);
    // 13000 - 13050 = -50, so column 58 is the first to begin left of the edge. Positions are not
    // clamped, and cell 64 starts row 1 back at the right.
    EXPECT_EQ(raster.PIX2[58].links, 13000 - 225 * 58);
    EXPECT_EQ(raster.PIX2[59].links, -275);
    EXPECT_EQ(raster.PIX2[64].links, 13000);
    EXPECT_EQ(raster.PIX2[64].oben, 1825);
}

TEST(Raster, ZweimalKlickenStelltDieFarbeWiederHer)
{
    Raster raster;
    PIX2_Click(raster, 7);
    EXPECT_EQ(schwarzeZellen(raster), std::vector<int>{7});
    PIX2_Click(raster, 7);
    EXPECT_TRUE(schwarzeZellen(raster).empty());
}

TEST(Raster, NurGenauesSchwarzZaehltAlsSchwarz)
{
    Raster raster;
    // Close to black is not enough: istSchwarz accepts one exact colour.
    raster.setzeFarbe(3, 0x010000);
    EXPECT_FALSE(raster.istSchwarz(3));
    PIX2_Click(raster, 3); // anything not black counts as white, so a click makes it black
    EXPECT_TRUE(raster.istSchwarz(3));
}

TEST(Raster, VollDannRechtsLaesstNurDieLinkeSpalteWeiss)
{
    Raster raster;
    RASTER_AUFBAUEN(raster, 16, 24);
    VOLL(raster);
    RECHTS(raster, D16x24);
    for (int i = 0; i < 384; ++i) {
        // Column 15 is the leftmost. Each cell takes the colour of its left neighbour, i + 1, and
        // the left column has none, so it turns white.
        ASSERT_EQ(raster.istSchwarz(i), i % 16 != 15) << i;
    }
}

// Cells are given as 16 * row + column, with column 0 at the right, so a step to the right lowers
// the index by one. nachher must be in ascending order.
struct SchiebeFall {
    const char* name;
    std::vector<int> vorher;
    std::vector<int> nachher;
};

class Verschieben : public ::testing::TestWithParam<SchiebeFall> {};

TEST_P(Verschieben, EinPixelNachRechts)
{
    Raster raster;
    RASTER_AUFBAUEN(raster, 16, 24);
    for (const int i : GetParam().vorher) {
        // The build left every cell white, so one click makes a cell black.
        PIX2_Click(raster, i);
    }
    RECHTS(raster, D16x24);
    EXPECT_EQ(schwarzeZellen(raster), GetParam().nachher);
}

// A pixel in column 0 drops out: cell 80 must not turn up as 79, the left end of the row above. In
// the last case two neighbours move together, which would fail if a cell were overwritten before
// it was read. The names become test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(Raster, Verschieben,
                         ::testing::Values(SchiebeFall{"LinksterPixelRueckt", {15 + 16 * 3}, {14 + 16 * 3}},
                                           SchiebeFall{"RechtsterPixelGehtVerloren", {16 * 5}, {}},
                                           SchiebeFall{"UntenLinksRueckt", {383}, {382}},
                                           SchiebeFall{
                                               "MitteRueckt", {16 * 10 + 7, 16 * 10 + 8}, {16 * 10 + 6, 16 * 10 + 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Raster, ZeichnenEinesKurzenTextsAendertNurSeineZellen)
{
    Raster raster;
    VOLL(raster);
    // Character k of n goes to pixel n - 1 - k. The zeros whiten pixels 1 to 8, and cells from 10
    // on keep the black from VOLL.
    SYMBOL_ZEICHNEN(raster, std::string("1000000001"));
    // The last character is pixel 0, the first pixel 9.
    EXPECT_TRUE(raster.istSchwarz(0));
    EXPECT_TRUE(raster.istSchwarz(9));
    for (int i = 1; i <= 8; ++i) {
        EXPECT_FALSE(raster.istSchwarz(i)) << i;
    }
    for (int i = 10; i < MODUL_ALLGEMEIN::ANZAHL_ZELLEN; ++i) {
        ASSERT_TRUE(raster.istSchwarz(i)) << i;
    }
}

TEST(Raster, ZiffernEinsBisNeunZeichnenSchwarz)
{
    Raster raster;
    // Eight characters, so '9' at position 3 is pixel 4, '2' at 5 is pixel 2 and '1' at 7 is pixel
    // 0. Letters, signs and blanks draw white. erfassen writes '1' for black whatever digit drew
    // it.
    SYMBOL_ZEICHNEN(raster, std::string("0a-9.2 1"));
    // Pixel 0 is the last character.
    EXPECT_EQ(schwarzeZellen(raster), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(erfassen(raster, Dimension{8, 1}), "00010101");
}

TEST(Raster, ErfassenNachZeichnenGibtDenTextZurueck)
{
    // Includes sizes whose width is no multiple of 8 and one with 480 cells, near the limit of
    // 512.
    for (const Dimension d : {D16x24, Dimension{15, 20}, Dimension{48, 10}, Dimension{2, 1}}) {
        Raster raster;
        RASTER_AUFBAUEN(raster, d.BREITE, d.HOEHE);
        const std::string vorbelegt = MODUL_ALLGEMEIN::vorbelegungsSymbol(d);
        SYMBOL_ZEICHNEN(raster, vorbelegt);
        EXPECT_EQ(erfassen(raster, d), vorbelegt) << d.BREITE << "x" << d.HOEHE;
    }
}

TEST(Raster, ZweiPixelTextZeigtRechtsDasLetzteZeichen)
{
    Raster raster;
    RASTER_AUFBAUEN(raster, 2, 1);
    SYMBOL_ZEICHNEN(raster, std::string("10"));
    EXPECT_FALSE(raster.istSchwarz(0)); // right
    EXPECT_TRUE(raster.istSchwarz(1));  // left
}

TEST(Raster, LangerTextBei8x12FaerbtVerdeckteZellen)
{
    Raster raster;
    RASTER_AUFBAUEN(raster, 8, 12);
    // Four times the 96 characters an 8 x 12 cell needs. Drawing ignores visibility and colours
    // hidden cells too, while erfassen returns just the 96 pixels of the size it is given: the
    // text from position 288 on.
    std::string text(384, '0');
    text[0] = '1';   // pixel 383, hidden
    text[383] = '1'; // pixel 0
    text[288] = '1'; // pixel 95, the last visible one
    SYMBOL_ZEICHNEN(raster, text);
    EXPECT_EQ(schwarzeZellen(raster), (std::vector<int>{0, 95, 383}));
    EXPECT_EQ(erfassen(raster, Dimension{8, 12}), text.substr(288));
}

TEST(Raster, TextUeber512ZeichenZeichnetSeineLetzten512)
{
    Raster raster;
    // The first 88 characters are '1' and must be dropped; if they were drawn instead of the tail,
    // black cells would show up beyond cell 0.
    std::string text(600, '1');
    text.replace(600 - 512, 512, std::string(512, '0'));
    text.back() = '1';
    SYMBOL_ZEICHNEN(raster, text);
    EXPECT_EQ(schwarzeZellen(raster), std::vector<int>{0});
}

TEST(Raster, AenderungenWerdenGemeldet)
{
    Raster raster;
    std::vector<int> gemeldet;
    // Called with the cell's index when its colour really changes, not on every write.
    raster.beiAenderung = [&](int zelle) { gemeldet.push_back(zelle); };
    PIX2_Click(raster, 5);
    SYMBOL_ZEICHNEN(raster, std::string("01"));
    EXPECT_EQ(gemeldet, (std::vector<int>{5, 0})); // cell 1 stayed white
}

} // namespace
