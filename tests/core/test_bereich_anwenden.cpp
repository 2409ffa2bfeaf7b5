#include "glyphs/BereichAnwenden.hpp"

#include "tests/support/Bilder.hpp"

#include <gtest/gtest.h>

using bildhilfen::bild;
using bildhilfen::text;
using Glyphen::Bereichsaenderung;

namespace {

// A 4 x 2 set: code c holds a picture of its own, every other code is empty.
MODUL_ALLGEMEIN::Zeichensatz satzMit(std::initializer_list<std::pair<int, Glyphen::Bitmap>> glyphen)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {4, 2};
    for (auto& s : satz.SYMBOLE) {
        s = "00000000";
    }
    for (const auto& [code, b] : glyphen) {
        satz.SYMBOLE[static_cast<std::size_t>(code)] = b.alsBittext();
    }
    return satz;
}

std::string glyph(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code)
{
    // Under the Export rule only '1' is set, so a text with other digits would look empty here;
    // such texts are compared as raw strings instead.
    return text(
        Glyphen::Bitmap::ausBittext(satz.SYMBOLE[static_cast<std::size_t>(code)], 4, 2, Glyphen::Regel::Export));
}

TEST(BereichAnwenden, NurDieCodesDesBereichsGezaehlt)
{
    auto satz = satzMit({{64, bild({"#...", ".#.."})},
                         {65, bild({"#...", "...."})},
                         {66, bild({"....", "...."})},
                         {67, bild({"...#", "...."})}});
    // 66 is empty and stays so; what 67 pushes out is gone, so 67 counts.
    EXPECT_EQ(Glyphen::aufBereichAnwenden(satz, 65, 67, Bereichsaenderung::NachRechts), 2);
    EXPECT_EQ(glyph(satz, 64), text({"#...", ".#.."}));
    EXPECT_EQ(glyph(satz, 65), text({".#..", "...."}));
    EXPECT_EQ(glyph(satz, 67), text({"....", "...."}));
    EXPECT_EQ(satz.SYMBOLE[66], "00000000");
    // Both limits are included: 64 to 64 is one code.
    EXPECT_EQ(Glyphen::aufBereichAnwenden(satz, 64, 64, Bereichsaenderung::Invertieren), 1);
    EXPECT_EQ(glyph(satz, 64), text({".###", "#.##"}));
}

TEST(BereichAnwenden, UnveraenderteGlyphenBehaltenIhrenText)
{
    auto satz = satzMit({});
    // "2" is drawn black: the picture is full, bold changes nothing, the text stays byte for byte.
    satz.SYMBOLE[10] = "22222222";
    satz.SYMBOLE[11] = "0000"; // too short: its picture is empty
    EXPECT_EQ(Glyphen::aufBereichAnwenden(satz, 0, 255, Bereichsaenderung::Fett), 0);
    EXPECT_EQ(satz.SYMBOLE[10], "22222222");
    EXPECT_EQ(satz.SYMBOLE[11], "0000");
    // Inverting changes any picture that has pixels, so all 256 codes count. The '2's turn to
    // zeros because they were read as set, and the short text comes back with the full 8
    // characters.
    EXPECT_EQ(Glyphen::aufBereichAnwenden(satz, 0, 255, Bereichsaenderung::Invertieren), 256);
    EXPECT_EQ(satz.SYMBOLE[10], "00000000");
    EXPECT_EQ(satz.SYMBOLE[11], "11111111");
}

TEST(BereichAnwenden, BereichAufDieCodesBegrenzt)
{
    auto satz = satzMit({});
    // Limits outside 0 to 255 are cut to it, while a reversed pair is an empty run and is not
    // swapped.
    EXPECT_EQ(Glyphen::aufBereichAnwenden(satz, -5, 300, Bereichsaenderung::Invertieren), 256);
    EXPECT_EQ(Glyphen::aufBereichAnwenden(satz, 9, 3, Bereichsaenderung::Invertieren), 0);
}

TEST(BereichAnwenden, FettBisZumVorschubJedesCodes)
{
    auto satz = satzMit({{1, bild({"#.#.", "..#."})}, {2, bild({"#.#.", "..#."})}});
    // Bold also sets the pixel to the right of each set one, but only within the advance. In
    // "#.#." column 2 would fill column 3; an advance of 3 ends at column 2, which leaves "###.".
    const auto vorschub = [](int code) { return code == 1 ? 3 : 4; };
    EXPECT_EQ(Glyphen::aufBereichAnwenden(satz, 1, 2, Bereichsaenderung::Fett, vorschub), 2);
    EXPECT_EQ(glyph(satz, 1), text({"###.", "..#."}));
    EXPECT_EQ(glyph(satz, 2), text({"####", "..##"}));
}

TEST(BereichAnwenden, JedeAenderungBenanntUndWirksam)
{
    const auto b = bild({"##..", "#..."});
    for (const auto& eintrag : Glyphen::bereichsaenderungen()) {
        EXPECT_FALSE(std::string(eintrag.text).empty());
        // The slope is one pixel a row, so italic shows on two rows.
        EXPECT_FALSE(Glyphen::umformen(eintrag.art, b, Glyphen::Umformwerte{4, 2, 1}) == b) << eintrag.text;
    }
    EXPECT_EQ(Glyphen::bereichsaenderungen().size(), 13U);
}

} // namespace
