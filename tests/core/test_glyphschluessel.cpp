// The key of every glyph the editor shows: what the code field reads as a character, and
// storing an extra glyph by its key as a code is stored.
#include "glyphs/Glyphschluessel.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Glyphschluessel::ZUSATZ_ANFANG;

struct EingabeFall {
    const char32_t* text;
    std::optional<int> schluessel;
};

class Zeicheneingabe : public ::testing::TestWithParam<EingabeFall> {};

TEST_P(Zeicheneingabe, ZeichenOderNichts)
{
    MODUL_ALLGEMEIN::Zeichensatz satz; // Windows-1252
    EXPECT_EQ(Glyphschluessel::zeichenEingabe(satz, GetParam().text), GetParam().schluessel);
}

INSTANTIATE_TEST_SUITE_P(Glyphschluessel, Zeicheneingabe,
                         ::testing::Values(EingabeFall{U"A", 65}, EingabeFall{U" A ", 65}, EingabeFall{U"€", 128},
                                           EingabeFall{U"ä", 0xE4}, EingabeFall{U"Ж", ZUSATZ_ANFANG + 0x416},
                                           EingabeFall{U"U+0416", ZUSATZ_ANFANG + 0x416}, EingabeFall{U"u+41", 65},
                                           EingabeFall{U"U+20AC", 128},
                                           EingabeFall{U"U+1F600", ZUSATZ_ANFANG + 0x1F600},
                                           // A code page's hole is a character of its own.
                                           EingabeFall{U"U+0081", ZUSATZ_ANFANG + 0x81},
                                           // Numbers stay codes, read by the code field's own rules.
                                           EingabeFall{U"7", std::nullopt}, EingabeFall{U"65", std::nullopt},
                                           EingabeFall{U"abc", std::nullopt}, EingabeFall{U"", std::nullopt},
                                           EingabeFall{U"U+", std::nullopt}, EingabeFall{U"U+12G", std::nullopt},
                                           EingabeFall{U"U+1234567", std::nullopt},
                                           // No scalar value: a surrogate, beyond U+10FFFF.
                                           EingabeFall{U"U+D800", std::nullopt},
                                           EingabeFall{U"U+110000", std::nullopt}));

TEST(Glyphschluessel, TextDesSchluessels)
{
    EXPECT_EQ(Glyphschluessel::text(65), "65");
    EXPECT_EQ(Glyphschluessel::text(ZUSATZ_ANFANG + 0x416), "U+0416");
    EXPECT_EQ(Glyphschluessel::text(ZUSATZ_ANFANG + 0x1F600), "U+1F600");
    EXPECT_FALSE(Glyphschluessel::istZusatz(ZUSATZ_ANFANG + 0xD800));
    EXPECT_FALSE(Glyphschluessel::istCode(ZUSATZ_ANFANG));
}

// An extra glyph is stored, replaced and (by an empty text, as undoing its first store
// does) removed; before it exists the grid draws it white.
TEST(Glyphschluessel, ZusatzglypheSpeichernUndEntfernen)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {4, 2};
    const int zhe = ZUSATZ_ANFANG + 0x416;
    EXPECT_EQ(Glyphschluessel::eintrag(satz, zhe), Glyphschluessel::Eintrag{});
    EXPECT_EQ(Glyphschluessel::zeichenText(satz, zhe), "00000000");
    Glyphschluessel::eintragSetzen(satz, zhe, {"10000001", "Zhe"});
    ASSERT_EQ(satz.ZUSATZ.anzahl(), 1u);
    const auto* g = satz.ZUSATZ.finden(0x416);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->bemerkung, "Zhe");
    // The text's last character is the top right pixel, its first the bottom left.
    EXPECT_TRUE(g->bild.pixel(0, 3));
    EXPECT_TRUE(g->bild.pixel(1, 0));
    EXPECT_EQ(g->bild.gesetztAnzahl(), 2);
    EXPECT_EQ(Glyphschluessel::eintrag(satz, zhe), (Glyphschluessel::Eintrag{"10000001", "Zhe"}));
    EXPECT_EQ(Glyphschluessel::zeichenText(satz, zhe), "10000001");
    // An advance set for it stays through a new picture.
    satz.ZUSATZ.finden(0x416)->vorschub = 3;
    Glyphschluessel::eintragSetzen(satz, zhe, {"11110000", "Zhe"});
    EXPECT_EQ(satz.ZUSATZ.finden(0x416)->vorschub, 3);
    Glyphschluessel::eintragSetzen(satz, zhe, {});
    EXPECT_TRUE(satz.ZUSATZ.leer());
    // A code is stored as always.
    Glyphschluessel::eintragSetzen(satz, 66, {"11111111", "B"});
    EXPECT_EQ(satz.SYMBOLE[66], "11111111");
    EXPECT_EQ(satz.BEMERKUNGEN[66], "B");
}

} // namespace
