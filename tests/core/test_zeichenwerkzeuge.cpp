/*
 * Checks the drawing tools against pictures and point lists worked out by hand. Points are given
 * as row, then column, from the top left, whereas Bitmap takes its width first. The line,
 * rectangle, fill and bold tools return a new picture, which is compared as rows of "#" and ".";
 * the snapping functions only move the end point that a line or rectangle would then use.
 * Coordinates may lie outside the picture in the line, rectangle and fill cases, and the tools
 * must cope with that.
 */
#include "glyphs/Zeichenwerkzeuge.hpp"

#include "tests/support/Bilder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using bildhilfen::bild;
using bildhilfen::text;
using Glyphen::Punkt;

namespace {

struct LinienFall {
    const char* name;
    Punkt von;
    Punkt bis;
    std::vector<Punkt> punkte; // worked out by hand: row = round(dz * i / n), half away from zero
};

class Linienpunkte : public ::testing::TestWithParam<LinienFall> {};

TEST_P(Linienpunkte, JedeZelleZwischenDenEnden)
{
    const LinienFall& f = GetParam();
    EXPECT_EQ(Glyphen::linienPunkte(f.von, f.bis), f.punkte);
    // The reverse line covers the same cells, in reverse order.
    auto rueckwaerts = Glyphen::linienPunkte(f.bis, f.von);
    // This holds only if ties do not depend on the direction. In HalberSchritt the middle row is
    // round(0.5) = 1 going forward; the same formula started from the other end gives 1 +
    // round(-0.5) = 0, a different cell.
    std::reverse(rueckwaerts.begin(), rueckwaerts.end());
    EXPECT_EQ(rueckwaerts, f.punkte);
}

// The number of steps is the longer of the two distances. For Steil that is 5, so the columns are
// round(2 * i / 5): 0, 0.4, 0.8, 1.2, 1.6 and 2 become 0, 0, 1, 1, 2, 2. The lambda turns the name
// field into the test name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Linienpunkte,
    ::testing::Values(LinienFall{"Punkt", {3, 4}, {3, 4}, {{3, 4}}},
                      LinienFall{"Waagerecht", {2, 1}, {2, 4}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
                      LinienFall{"Senkrecht", {3, 0}, {0, 0}, {{3, 0}, {2, 0}, {1, 0}, {0, 0}}},
                      LinienFall{"Diagonal", {0, 3}, {3, 0}, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
                      LinienFall{"Steil", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
                      LinienFall{"SteilNachLinks", {0, 2}, {5, 0}, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}, {5, 0}}},
                      LinienFall{"Flach", {0, 4}, {2, 0}, {{0, 4}, {1, 3}, {1, 2}, {2, 1}, {2, 0}}},
                      LinienFall{"HalberSchritt", {0, 0}, {1, 2}, {{0, 0}, {1, 1}, {1, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Linie, SteileLinieOhneLuecke)
{
    const auto b = Glyphen::linie(Glyphen::Bitmap(4, 7), {0, 0}, {6, 3}, true);
    EXPECT_EQ(text(b), text({"#...", //
                             ".#..", //
                             ".#..", //
                             "..#.", //
                             "..#.", //
                             "...#", //
                             "...#"}));
    // Erasing along the same line gives the empty picture back; pixels off the picture are
    // passed over.
    EXPECT_TRUE(Glyphen::linie(b, {0, 0}, {6, 3}, false).leer());
    // Row 1 from column -2 to 5 on a picture 3 wide: just columns 0 to 2 are drawn.
    EXPECT_EQ(text(Glyphen::linie(Glyphen::Bitmap(3, 2), {1, -2}, {1, 5}, true)), text({"...", "###"}));
}

// Both results keep the start point and move only the end.
struct EinrastFall {
    const char* name;
    Punkt von;
    Punkt bis;
    Punkt linie;   // held to 0/45/90 degrees
    Punkt quadrat; // held to a square
};

class Einrasten : public ::testing::TestWithParam<EinrastFall> {};

TEST_P(Einrasten, NaechsterWinkelUndQuadrat)
{
    const EinrastFall& f = GetParam();
    EXPECT_EQ(Glyphen::winkelEinrasten(f.von, f.bis), f.linie);
    EXPECT_EQ(Glyphen::quadratEinrasten(f.von, f.bis), f.quadrat);
}

// The longer distance wins. From 5,5 to 3,10 it is 2 rows up and 5 columns right: the line becomes
// level at 5,10, while the square takes 5 both ways and ends at 0,10. From 5,5 to 2,12 the
// diagonal takes 7 both ways and ends at -2,12, so a snapped point can leave the picture and is
// not clamped.
INSTANTIATE_TEST_SUITE_P(Faelle, Einrasten,
                         ::testing::Values(EinrastFall{"FastWaagerecht", {5, 5}, {6, 15}, {5, 15}, {15, 15}},
                                           EinrastFall{"FastSenkrecht", {5, 5}, {15, 6}, {15, 5}, {15, 15}},
                                           EinrastFall{"Schraeg", {5, 5}, {9, 8}, {9, 9}, {9, 9}},
                                           EinrastFall{"SchraegNachObenLinks", {5, 5}, {1, 2}, {1, 1}, {1, 1}},
                                           // 2 / 5 is just below tan(22.5 degrees), 3 / 7 just above
                                           EinrastFall{"KnappWaagerecht", {5, 5}, {3, 10}, {5, 10}, {0, 10}},
                                           EinrastFall{"KnappSchraeg", {5, 5}, {2, 12}, {-2, 12}, {-2, 12}},
                                           EinrastFall{"Stillstand", {5, 5}, {5, 5}, {5, 5}, {5, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RechteckFall {
    const char* name;
    Punkt von;
    Punkt bis;
    bool gefuellt;
    std::string erwartet;
};

class Rechteck : public ::testing::TestWithParam<RechteckFall> {};

TEST_P(Rechteck, UmrissOderFlaeche)
{
    const RechteckFall& f = GetParam();
    EXPECT_EQ(text(Glyphen::rechteck(Glyphen::Bitmap(6, 5), f.von, f.bis, f.gefuellt, true)), f.erwartet);
}

// The corners may come in either order. In TeilsAusserhalb the top and left edges lie at -1, so
// only the right edge in column 2 and the bottom edge in row 2 show; clamping the corners to the
// picture first would wrongly draw a frame along its border.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Rechteck,
    ::testing::Values(
        RechteckFall{"Umriss", {1, 1}, {3, 4}, false, text({"......", ".####.", ".#..#.", ".####.", "......"})},
        RechteckFall{
            "UmrissVertauscht", {3, 4}, {1, 1}, false, text({"......", ".####.", ".#..#.", ".####.", "......"})},
        RechteckFall{"Gefuellt", {1, 1}, {3, 4}, true, text({"......", ".####.", ".####.", ".####.", "......"})},
        RechteckFall{"EineZeile", {2, 0}, {2, 2}, false, text({"......", "......", "###...", "......", "......"})},
        // Only the rectangle's own edges are drawn, also where two lie off the picture.
        RechteckFall{
            "TeilsAusserhalb", {-1, -1}, {2, 2}, false, text({"..#...", "..#...", "###...", "......", "......"})}),
    [](const auto& info) { return std::string(info.param.name); });

// With the last argument false the same outline is cleared, and the centre pixel stays because the
// rectangle is not filled.
TEST(Rechteck, Radieren)
{
    const auto voll = bild({"###", "###", "###"});
    EXPECT_EQ(text(Glyphen::rechteck(voll, {0, 0}, {2, 2}, false, false)), text({"...", ".#.", "..."}));
}

// A diamond: its outline touches only at corners, so a fill that stepped across corners
// would leak out of it and into it.
const std::initializer_list<std::string> RAUTE = {"..#..", //
                                                  ".#.#.", //
                                                  "#...#", //
                                                  ".#.#.", //
                                                  "..#.."};

// The region is the connected pixels that share the start pixel's state, and `an` is the state
// they get.
struct FuellFall {
    const char* name;
    Punkt start;
    bool an;
    std::string erwartet;
};

class Fuellen : public ::testing::TestWithParam<FuellFall> {};

TEST_P(Fuellen, VierNachbarnNieUeberEck)
{
    const FuellFall& f = GetParam();
    EXPECT_EQ(text(Glyphen::fuellen(bild(RAUTE), f.start, f.an)), f.erwartet);
}

// SchonDieFarbe starts on a clear pixel and asks for clear, so nothing changes. Ausserhalb starts
// in row 5 of a picture with rows 0 to 4 and leaves it as it was.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Fuellen,
    ::testing::Values(FuellFall{"Innen", {2, 2}, true, text({"..#..", ".###.", "#####", ".###.", "..#.."})},
                      FuellFall{"AussenEineEcke", {0, 0}, true, text({"###..", "##.#.", "#...#", ".#.#.", "..#.."})},
                      FuellFall{"AussenAndereEcke", {4, 4}, true, text({"..#..", ".#.#.", "#...#", ".#.##", "..###"})},
                      // Each pixel of the outline is its own region.
                      FuellFall{"UmrissRadieren", {0, 2}, false, text({".....", ".#.#.", "#...#", ".#.#.", "..#.."})},
                      FuellFall{"SchonDieFarbe", {2, 2}, false, text(RAUTE)},
                      FuellFall{"Ausserhalb", {5, 2}, true, text(RAUTE)}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts in the bottom right corner, so the fill has to travel up and left through all 384 pixels.
TEST(Fuellen, LeeresBildGanz)
{
    const auto b = Glyphen::fuellen(Glyphen::Bitmap(16, 24), {23, 15}, true);
    EXPECT_EQ(b.gesetztAnzahl(), 16 * 24);
}

TEST(Fuellen, GewundenerGang)
{
    // A corridor that turns back on itself is filled to its end; the wall keeps the rest.
    const auto b = bild({"......", //
                         "#####.", //
                         ".....#", //
                         ".####.", //
                         "......"});
    // The fill runs along row 0 and down to row 1, column 5, then stops at the wall below. Row 2,
    // column 4 is clear but touches that pixel only at a corner, which keeps the two corridors
    // apart.
    EXPECT_EQ(text(Glyphen::fuellen(b, {0, 0}, true)), text({"######", //
                                                             "######", //
                                                             ".....#", //
                                                             ".####.", //
                                                             "......"}));
    // From the other side the fill goes down column 0, along row 4 and up again into row 3, column
    // 5.
    EXPECT_EQ(text(Glyphen::fuellen(b, {2, 0}, true)), text({"......", //
                                                             "#####.", //
                                                             "######", //
                                                             "######", //
                                                             "######"}));
}

struct FettFall {
    const char* name;
    // First column that may not gain a pixel.
    int grenze;
    std::string erwartet;
};

class Fett : public ::testing::TestWithParam<FettFall> {};

TEST_P(Fett, RechterNachbarBisZurGrenze)
{
    const FettFall& f = GetParam();
    EXPECT_EQ(text(Glyphen::fett(bild({"#..#.", ".#..#", "#...."}), f.grenze)), f.erwartet);
}

// With limit 4 the pixel in column 3 of the first row gets no neighbour in column 4, yet the one
// already in column 4 of the second row stays. With limit 9 the picture's own width of 5 is what
// stops the growth.
INSTANTIATE_TEST_SUITE_P(Faelle, Fett,
                         ::testing::Values(FettFall{"Zelle", 5, text({"##.##", ".##.#", "##..."})},
                                           FettFall{"UeberDieZelleHinaus", 9, text({"##.##", ".##.#", "##..."})},
                                           // Nothing new at or beyond the advance; what is there stays.
                                           FettFall{"Vorschub", 4, text({"##.#.", ".##.#", "##..."})},
                                           FettFall{"VorschubEins", 1, text({"#..#.", ".#..#", "#...."})}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Fett, NurEinNachbarNichtDieReihe)
{
    // Neighbours must come from the original pixels. Working left to right on the picture being
    // changed, each new pixel would set the next one and the whole row would fill.
    EXPECT_EQ(text(Glyphen::fett(bild({"#...#.."}))), text({"##..##."}));
}

} // namespace
