/*
 * Pins the starting state of a glyph set and the conventions that other code builds on. A set
 * begins with empty texts at 16 x 24; STARTWERTE_SETZEN fills in name, path and size, and
 * SYMBOLE_VORBELEGEN then writes a stripe pattern that depends on the size already stored. The
 * remaining tests fix how a pixel maps to a character of the glyph text and how seconds become a
 * calendar date.
 */
#include "glyphs/Zeichensatz.hpp"

#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

using namespace MODUL_ALLGEMEIN;
using testhilfen::wiederholt;

TEST(Startwerte, VorDerVorbelegungSindAlleTexteLeer)
{
    const Zeichensatz satz;
    for (int code = 0; code < ANZAHL_CODES; ++code) {
        EXPECT_TRUE(satz.SYMBOLE[code].empty());
        EXPECT_TRUE(satz.BEMERKUNGEN[code].empty());
    }
    EXPECT_EQ(satz.DIMENSION2.BREITE, 16);
    EXPECT_EQ(satz.DIMENSION2.HOEHE, 24);
}

TEST(Startwerte, DritterJanuarGibtNamenUndPfad)
{
    Zeichensatz satz;
    // A size other than the default, so that the 16 x 24 expected below can only come from the
    // call.
    satz.DIMENSION2 = {8, 12};
    satz.SYMBOLE[3] = "101";
    satz.BEMERKUNGEN[3] = "bleibt";
    STARTWERTE_SETZEN(satz, Datum{2027, 1, 3}, "/opt/zeichensatz");

    EXPECT_EQ(satz.PROJEKT_NAME, "NEW_PROJEKT_2027_01_03");
    EXPECT_EQ(satz.PROJEKT_DATEI, "/opt/zeichensatz/NEW_PROJEKT_2027_01_03.sft");
    EXPECT_EQ(satz.DIMENSION2.BREITE, 16);
    EXPECT_EQ(satz.DIMENSION2.HOEHE, 24);
    // Glyphs and remarks are not the defaults' business.
    EXPECT_EQ(satz.SYMBOLE[3], "101");
    EXPECT_EQ(satz.BEMERKUNGEN[3], "bleibt");
}

TEST(Startwerte, PfadVerbindenSetztGenauEinenTrenner)
{
    EXPECT_EQ(pfadVerbinden("/a", "b.sft"), "/a/b.sft");
    EXPECT_EQ(pfadVerbinden("/a/", "b.sft"), "/a/b.sft");
    EXPECT_EQ(pfadVerbinden("", "b.sft"), "b.sft");
}

struct VorbelegungsFall {
    std::int16_t breite;
    std::int16_t hoehe;
    std::string zeile; // every row of the preset glyph; empty: the glyph is empty
};

// The remark and the project name are set beforehand to show that the preset touches the glyph
// texts alone.
class Vorbelegung : public ::testing::TestWithParam<VorbelegungsFall> {};

TEST_P(Vorbelegung, JedeZeileSindDieLetztenZeichenDesMusters)
{
    const auto& fall = GetParam();
    Zeichensatz satz;
    satz.DIMENSION2 = {fall.breite, fall.hoehe};
    satz.BEMERKUNGEN[7] = "Bemerkung";
    satz.PROJEKT_NAME = "P";
    SYMBOLE_VORBELEGEN(satz);

    const std::string erwartet = fall.zeile.empty() ? std::string{} : wiederholt(fall.zeile, fall.hoehe);
    for (int code = 0; code < ANZAHL_CODES; ++code) {
        ASSERT_EQ(satz.SYMBOLE[code], erwartet) << "Code " << code;
    }
    EXPECT_EQ(satz.BEMERKUNGEN[7], "Bemerkung");
    EXPECT_EQ(satz.PROJEKT_NAME, "P");
}

// A row is cut from the right end of the pattern, so width 15 starts with 1 where width 16 starts
// with 0. At width 49 a row still has 48 characters, which makes the glyph text 96 long for 2
// rows, not 98. A width or height of zero or less gives an empty text.
INSTANTIATE_TEST_SUITE_P(Breiten, Vorbelegung,
                         ::testing::Values(VorbelegungsFall{16, 24, "0101010101010101"},
                                           VorbelegungsFall{15, 24, "101010101010101"}, VorbelegungsFall{1, 3, "1"},
                                           VorbelegungsFall{48, 2, wiederholt("01", 24)},
                                           // Rows never grow beyond the 48-character pattern.
                                           VorbelegungsFall{49, 2, wiederholt("01", 24)},
                                           VorbelegungsFall{200, 1, wiederholt("01", 24)}, VorbelegungsFall{0, 24, ""},
                                           VorbelegungsFall{-5, 24, ""}, VorbelegungsFall{16, 0, ""},
                                           VorbelegungsFall{16, -1, ""}));

TEST(Bitkonvention, ZweiZeichenBreiteZweiHoeheEins)
{
    // "10" at 2 x 1: pixel 0 is the right one, pixel 1 the left one.
    const std::string s = "10";
    EXPECT_EQ(s[textPosition(s.size(), 0)], '0');
    EXPECT_EQ(s[textPosition(s.size(), 1)], '1');
}

TEST(Bitkonvention, EckenEinesGlyphs16x24)
{
    // Top right is the last character, top left the 369th, bottom left the first.
    EXPECT_EQ(textPosition(384, pixelIndex(0, 0, 16)), 383u);
    // Columns count from the right and the text runs backwards: row 0, column 15 is pixel 15, and
    // 384 - 1 - 15 = 368. Row 23, column 0 is pixel 23 * 16 = 368, hence position 15.
    EXPECT_EQ(textPosition(384, pixelIndex(0, 15, 16)), 368u);
    EXPECT_EQ(textPosition(384, pixelIndex(23, 0, 16)), 15u);
    EXPECT_EQ(textPosition(384, pixelIndex(23, 15, 16)), 0u);
}

TEST(Datum, SekundenZuKurzemDatum)
{
    EXPECT_EQ(kurzesDatum(datumAusSekunden(0)), "01.01.1970");
    EXPECT_EQ(kurzesDatum(datumAusSekunden(86399)), "01.01.1970");
    // One second before the epoch belongs to the day before; a division that truncates towards
    // zero would give 01.01.1970 again.
    EXPECT_EQ(kurzesDatum(datumAusSekunden(-1)), "31.12.1969");
    EXPECT_EQ(kurzesDatum(datumAusSekunden(951782400)), "29.02.2000");
    EXPECT_EQ(kurzesDatum(datumAusSekunden(253402300799)), "31.12.9999");
}
