// The table of Unicode blocks, a typed list of characters and ranges, and adding their
// glyphs to a set.
#include "glyphs/Unicodebloecke.hpp"
#include "glyphs/Zeichenzugriff.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Neighbours are compared with a strict less-than, so gaps between blocks pass, while a shared
// edge or a block out of order fails.
TEST(Unicodebloecke, TabelleSteigtOhneUeberlappung)
{
    const auto bloecke = Glyphen::unicodeBloecke();
    ASSERT_FALSE(bloecke.empty());
    for (std::size_t i = 0; i < bloecke.size(); ++i) {
        EXPECT_LE(bloecke[i].von, bloecke[i].bis) << bloecke[i].name;
        // Blocks start on a multiple of 16 and end just before one.
        EXPECT_EQ(bloecke[i].von % 16, 0u) << bloecke[i].name;
        // For 0x400 to 0x4FF the remainders are 0 and 15, so both ends are code points inside the
        // block.
        EXPECT_EQ(bloecke[i].bis % 16, 15u) << bloecke[i].name;
        if (i > 0) {
            EXPECT_LT(bloecke[i - 1].bis, bloecke[i].von) << bloecke[i].name;
        }
    }
}

TEST(Unicodebloecke, BlockEinesZeichens)
{
    // Checked with ASSERT because the next line dereferences the pointer, and the lookup answers
    // nullptr for a code point in no block.
    ASSERT_NE(Glyphen::unicodeBlock(0x416), nullptr);
    EXPECT_EQ(Glyphen::unicodeBlock(0x416)->name, "Cyrillic");
    // The first and the last code point of a block both belong to it.
    EXPECT_EQ(Glyphen::unicodeBlock(0x400)->von, 0x400u);
    EXPECT_EQ(Glyphen::unicodeBlock(0x4FF)->bis, 0x4FFu);
    EXPECT_EQ(Glyphen::unicodeBlock(0x41)->name, "Basic Latin");
    EXPECT_EQ(Glyphen::unicodeBlock(0x2588)->name, "Block Elements");
    EXPECT_EQ(Glyphen::unicodeBlock(0xFFFD)->name, "Specials");
    EXPECT_EQ(Glyphen::unicodeBlock(0xD800), nullptr); // surrogates are no block of characters
    EXPECT_EQ(Glyphen::unicodeBlock(0x10FFFF), nullptr);
}

struct ListenFall {
    const char32_t* text;
    std::vector<char32_t> zeichen; // empty: refused
    // Compared only when zeichen is empty; a case that is read successfully leaves it at the
    // default.
    const char* meldung = "";
};

class Zeichenliste : public ::testing::TestWithParam<ListenFall> {};

TEST_P(Zeichenliste, Lesen)
{
    const ListenFall& f = GetParam();
    const auto gelesen = Glyphen::zeichenListeLesen(f.text);
    if (f.zeichen.empty()) {
        ASSERT_FALSE(gelesen);
        EXPECT_EQ(gelesen.meldung(), f.meldung);
        return;
    }
    ASSERT_TRUE(gelesen) << gelesen.meldung();
    EXPECT_EQ(*gelesen, f.zeichen);
}

// The result is ascending and free of duplicates: Ω (0x3A9) comes before the range typed ahead of
// it, and the second Ж vanishes. A hyphen standing alone is the character 0x2D, not a range. The
// last case spans 0x110000 = 1114112 code points, far above the limit of 65536.
INSTANTIATE_TEST_SUITE_P(
    Unicodebloecke, Zeichenliste,
    ::testing::Values(ListenFall{U"Ж", {0x416}}, ListenFall{U"ЖЖа", {0x416, 0x430}},
                      ListenFall{U"U+0410-U+0413, Ω", {0x3A9, 0x410, 0x411, 0x412, 0x413}},
                      ListenFall{U"А-В", {0x410, 0x411, 0x412}}, ListenFall{U"- u+2588", {0x2D, 0x2588}},
                      ListenFall{U"U+0413-U+0410", {}, "„U+0413-U+0410“ ist kein Bereich von Zeichen."},
                      ListenFall{U"U+D800", {}, "„U+D800“ ist kein Unicode-Zeichen."},
                      ListenFall{U"U+0000-U+10FFFF", {}, "„U+0000-U+10FFFF“: höchstens 65536 Zeichen auf einmal."}));

TEST(Unicodebloecke, LeereGlyphenHinzufuegen)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {8, 8};
    // "A" and "€" are codes of Windows-1252: they have their glyphs there.
    const std::vector<char32_t> zeichen = {U'A', 0x20AC, 0x416, 0x417};
    // The return value counts the glyphs newly added, here 0x416 and 0x417.
    EXPECT_EQ(Glyphen::leereGlyphenHinzufuegen(satz, zeichen), 2);
    ASSERT_EQ(satz.ZUSATZ.anzahl(), 2u);
    EXPECT_TRUE(satz.ZUSATZ.finden(0x416)->bild.leer());
    // The pixel marks the glyph: a second call that replaced it with a blank one would show in the
    // last check.
    EXPECT_EQ(satz.ZUSATZ.finden(0x417)->bild.breite(), 8);
    // Those already there stay as they are.
    satz.ZUSATZ.finden(0x416)->bild.setzen(0, 0, true);
    EXPECT_EQ(Glyphen::leereGlyphenHinzufuegen(satz, zeichen), 0);
    EXPECT_FALSE(satz.ZUSATZ.finden(0x416)->bild.leer());
}

} // namespace
