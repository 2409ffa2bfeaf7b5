/*
 * Checks the comparison of two character sets and the text report made from it. Most tests build
 * two equal sets, alter one or both, compare them, and hand both sets together with the result to
 * the report, which prints left and right values side by side. Equal sets give an empty report.
 * The table at the end checks on its own how a glyph string becomes rows of text.
 */
#include "check/Diff.hpp"

#include <gtest/gtest.h>

using namespace MODUL_ALLGEMEIN;

namespace {

// A 4x2 set with prefilled glyphs. Each call builds an equal one, so a difference comes only from
// what a test alters. The expected reports rely on codes 65 and 66 being prefilled as ".#.#" in
// both rows.
Zeichensatz satz()
{
    Zeichensatz s;
    s.DIMENSION2 = {4, 2};
    SYMBOLE_VORBELEGEN(s);
    return s;
}

TEST(Diff, GleicheSaetze)
{
    const auto v = Diff::vergleichen(satz(), satz());
    EXPECT_TRUE(v.gleich());
    EXPECT_EQ(Diff::bericht(satz(), satz(), v), "");
}

TEST(Diff, EinGlyphNebeneinander)
{
    Zeichensatz b = satz();
    b.SYMBOLE[65] = "10000001"; // bottom row "1000", top row "0001"
    const auto v = Diff::vergleichen(satz(), b);
    ASSERT_EQ(v.codes.size(), 1U);
    EXPECT_EQ(v.codes[0].code, 65);
    EXPECT_TRUE(v.codes[0].glyph);
    EXPECT_FALSE(v.codes[0].bemerkung);
    EXPECT_FALSE(v.gleich());
    // Rows print from the top, so the last four characters, "0001", come out above the first four,
    // "1000".
    EXPECT_EQ(Diff::bericht(satz(), b, v), "Code 65 ('A'): Glyph anders\n"
                                           "    .#.#   |   ...#\n"
                                           "    .#.#   |   #...\n");
}

TEST(Diff, NurBemerkung)
{
    Zeichensatz b = satz();
    b.BEMERKUNGEN[200] = "neu";
    const auto v = Diff::vergleichen(satz(), b);
    ASSERT_EQ(v.codes.size(), 1U);
    EXPECT_FALSE(v.codes[0].glyph);
    EXPECT_TRUE(v.codes[0].bemerkung);
    EXPECT_EQ(Diff::bericht(satz(), b, v), "Code 200: Bemerkung anders\n    Bemerkung: \"\" | \"neu\"\n");
}

// Metrics are compared by the value in effect, so an explicit ascent of 2 or width of 4 equals an
// unset one in this 4x2 set.
TEST(Diff, MetrikWieSieGilt)
{
    Zeichensatz a = satz();
    Zeichensatz b = satz();
    // Set to what the defaults say: no difference.
    b.METRIK.aufstieg = 2;
    b.METRIK.vorschub[65] = 4;
    EXPECT_TRUE(Diff::vergleichen(a, b).gleich());

    b.METRIK.aufstieg = 1;
    b.METRIK.vorschub[65] = 3;
    b.METRIK.name = "Mini";
    b.METRIK.fremdeZeilen = {"kerning 65 86=-1"};
    // Glyph and width of one code differ, which the report joins under a single heading.
    b.SYMBOLE[66] = "11110000";
    b.METRIK.vorschub[66] = 5;
    const auto v = Diff::vergleichen(a, b);
    EXPECT_TRUE(v.metrik.aufstieg && v.metrik.name && v.metrik.fremdeZeilen);
    EXPECT_FALSE(v.metrik.abstand || v.metrik.codeseite);
    EXPECT_EQ(Diff::bericht(a, b, v), "Aufstieg: 2 | 1\n"
                                      "Name: \"\" | \"Mini\"\n"
                                      "Weitere Metrikzeilen:  | \"kerning 65 86=-1\"\n"
                                      "Code 65 ('A'): Breite anders\n"
                                      "    Breite: 4 | 3\n"
                                      "Code 66 ('B'): Glyph und Breite anders\n"
                                      "    .#.#   |   ....\n"
                                      "    .#.#   |   ####\n"
                                      "    Breite: 4 | 5\n");
}

// An unset guide line prints as "-" and differs from one set to 0, as the descent shows.
TEST(Diff, HilfslinienDerZeichenflaeche)
{
    Zeichensatz a = satz();
    Zeichensatz b = satz();
    b.METRIK.xhoehe = 1;
    b.METRIK.unterlaenge = 0;
    const auto v = Diff::vergleichen(a, b);
    EXPECT_FALSE(v.gleich());
    EXPECT_TRUE(v.metrik.hilfslinien);
    EXPECT_EQ(Diff::bericht(a, b, v),
              "Hilfslinien (x-H\xC3\xB6he, Versalh\xC3\xB6he, Unterl\xC3\xA4nge): -, -, - | 1, -, 0\n");
}

// Both sets hold the same glyph strings, 8 pixels either way, yet with different dimensions no
// codes are compared and the report is the dimension line alone.
TEST(Diff, AndereDimension)
{
    Zeichensatz b = satz();
    b.DIMENSION2 = {2, 4};
    const auto v = Diff::vergleichen(satz(), b);
    EXPECT_TRUE(v.dimensionAnders);
    EXPECT_TRUE(v.codes.empty());
    EXPECT_EQ(Diff::bericht(satz(), b, v), "Dimension: 4x2 | 2x4\n");
}

struct KunstFall {
    const char* symbol;
    int breite;
    std::vector<std::string> zeilen;
};

class TextArt : public ::testing::TestWithParam<KunstFall> {};

TEST_P(TextArt, Zeilen)
{
    EXPECT_EQ(Diff::textArt(GetParam().symbol, GetParam().breite), GetParam().zeilen);
}

// Rows are cut from the end of the string: "12 1" at width 3 gives "2 1" as the top row and leaves
// "1", padded on the left with blanks. "1" prints as "#", "0" as ".", "2" as itself, and a blank
// or a byte outside ASCII as "?". Width 0 puts everything in one row.
INSTANTIATE_TEST_SUITE_P(Diff, TextArt,
                         ::testing::Values(KunstFall{"10", 2, {"#."}},             // pixel 0 (right) is "0"
                                           KunstFall{"100111", 3, {"###", "#.."}}, // top row is the end
                                           KunstFall{"12 1", 3, {"2?#", "  #"}}, KunstFall{"", 16, {"(leer)"}},
                                           KunstFall{"2\xE4", 0, {"2?"}}));

} // namespace
