/*
 * Checks the selection functions on one small picture written as rows of '#' and '.', with the
 * results compared in the same notation. A rectangle is given as top row, left column, height and
 * width, and it may reach beyond the picture. Cutting, clearing and inserting come first; moving
 * and transforming within a rectangle follow on the same picture, where the same rules about
 * covered and lost pixels show up again.
 */
#include "glyphs/Auswahl.hpp"

#include "glyphs/Transformationen.hpp"
#include "tests/support/Bilder.hpp"

#include <gtest/gtest.h>

using bildhilfen::bild;
using bildhilfen::text;
using Glyphen::Bereich;

namespace {

const std::initializer_list<std::string> BILD = {"##...", //
                                                 "#....", //
                                                 ".....", //
                                                 "....#"};

TEST(Auswahl, RechteckAusZweiEcken)
{
    // Both corners belong to the rectangle, whichever comes first: rows 0 to 1 and columns 0 to 3
    // give 2 x 4, and a corner paired with itself gives 1 x 1, not an empty rectangle.
    EXPECT_EQ(Bereich::zwischen({1, 3}, {0, 0}), (Bereich{0, 0, 2, 4}));
    EXPECT_EQ(Bereich::zwischen({2, 2}, {2, 2}), (Bereich{2, 2, 1, 1}));
    const auto b = bild(BILD);
    EXPECT_EQ(Glyphen::beschnitten(b, {-1, -1, 3, 3}), (Bereich{0, 0, 2, 2}));
    EXPECT_EQ(Glyphen::beschnitten(b, {3, 4, 5, 5}), (Bereich{3, 4, 1, 1}));
    // Row 4 is the first one past the picture's four rows, so nothing is left after clipping.
    EXPECT_TRUE(Glyphen::beschnitten(b, {4, 0, 2, 2}).leer());
}

TEST(Auswahl, KopierenUndLoeschen)
{
    const auto b = bild(BILD);
    EXPECT_EQ(text(Glyphen::ausschnitt(b, {0, 0, 2, 2})), text({"##", "#."}));
    // Off the picture the piece is clear.
    EXPECT_EQ(text(Glyphen::ausschnitt(b, {3, 3, 2, 3})), text({".#.", "..."}));
    EXPECT_EQ(text(Glyphen::bereichLeeren(b, {0, 0, 2, 2})), text({".....", ".....", ".....", "....#"}));
}

TEST(Auswahl, EinsetzenDecktAbUndVerliertDenRand)
{
    const auto b = bild(BILD);
    const auto stueck = bild({"##", "#."});
    // The piece's white pixel covers the set pixel under it.
    EXPECT_EQ(text(Glyphen::einsetzen(b, stueck, {2, 3})), text({"##...", "#....", "...##", "...#."}));
    // Only the piece's top left pixel lands inside, on a pixel that is already set. At {-1, -1} it
    // is the bottom right one, which is white and clears (0, 0).
    EXPECT_EQ(text(Glyphen::einsetzen(b, stueck, {3, 4})), text({"##...", "#....", ".....", "....#"}));
    EXPECT_EQ(text(Glyphen::einsetzen(b, stueck, {-1, -1})), text({".#...", "#....", ".....", "....#"}));
}

// The name becomes part of the gtest case name, so it must be unique and made of letters and
// digits.
struct VerschiebeFall {
    const char* name;
    int dz;
    int ds;
    std::string erwartet;
};

class AuswahlVerschieben : public ::testing::TestWithParam<VerschiebeFall> {};

TEST_P(AuswahlVerschieben, LochWirdWeiss)
{
    const VerschiebeFall& f = GetParam();
    // Source and target may overlap: shifted by one column, all three set pixels survive, so
    // clearing the hole must not wipe what was moved in.
    EXPECT_EQ(text(Glyphen::bereichVerschieben(bild(BILD), {0, 0, 2, 2}, f.dz, f.ds)), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AuswahlVerschieben,
    ::testing::Values(VerschiebeFall{"Schraeg", 1, 1, text({".....", ".##..", ".#...", "....#"})},
                      VerschiebeFall{"UeberSichSelbst", 0, 1, text({".##..", ".#...", ".....", "....#"})},
                      VerschiebeFall{"AufEinenPixel", 2, 3, text({".....", ".....", "...##", "...#."})},
                      VerschiebeFall{"Hinaus", -1, 0, text({"#....", ".....", ".....", "....#"})},
                      VerschiebeFall{"Stillstand", 0, 0, text(BILD)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Auswahl, UmformenNurImBereich)
{
    const auto b = bild(BILD);
    EXPECT_EQ(text(Glyphen::imBereich(b, {0, 0, 2, 2}, &Glyphen::invertieren)),
              text({".....", ".#...", ".....", "....#"}));
    EXPECT_EQ(text(Glyphen::imBereich(b, {0, 0, 2, 3}, &Glyphen::waagerechtSpiegeln)),
              text({".##..", "..#..", ".....", "....#"}));
    // The row pushed over the rectangle's lower edge is lost; it does not spill into picture row
    // 2.
    EXPECT_EQ(text(Glyphen::imBereich(b, {0, 0, 2, 3}, &Glyphen::nachUnten)),
              text({".....", "##...", ".....", "....#"}));
    // No selection: the whole picture.
    EXPECT_EQ(text(Glyphen::imBereich(b, {}, &Glyphen::senkrechtSpiegeln)), text({"....#", ".....", "#....", "##..."}));
}

} // namespace
