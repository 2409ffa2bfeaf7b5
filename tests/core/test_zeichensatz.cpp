/*
 * Checks the starting state of a character set, the striped preset for its glyphs, the order of
 * pixels in a glyph's bit text, and dates computed from seconds. Defaults and preset are separate
 * steps: the first sets name, path and dimension and leaves glyph texts alone, the second fills
 * the texts for the dimension the set has at that moment. The dimension therefore has to be set
 * before the preset. Bit texts run backwards, with the top right pixel as the last character, and
 * the preset relies on that too.
 */
#include "glyphs/Zeichensatz.hpp"

#include "glyphs/Bitmap.hpp"

#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace MODUL_ALLGEMEIN;
using testhilfen::wiederholt;

// A new set already has the dimension 16 x 24, yet its texts are empty and not 384 characters long
// until the preset has run.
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
    // These values differ from the defaults, so the test can tell that the dimension is replaced
    // while the text and remark of code 3 stay.
    satz.DIMENSION2 = {8, 12};
    satz.SYMBOLE[3] = "101";
    satz.BEMERKUNGEN[3] = "bleibt";
    STARTWERTE_SETZEN(satz, Datum{2027, 1, 3}, "/opt/zeichensatz");

    // Month and day are padded to two digits, so January 3 becomes 01_03.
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
    // Without a folder the name stays relative; a separator in front would make it a path from the
    // root.
    EXPECT_EQ(pfadVerbinden("", "b.sft"), "b.sft");
}

struct VorbelegungsFall {
    std::int16_t breite;
    std::int16_t hoehe;
    std::string zeile; // every row of the preset glyph; empty: the glyph is empty
};

class Vorbelegung : public ::testing::TestWithParam<VorbelegungsFall> {};

// Each row is the end of a 48-character run of 01, so the rightmost pixel is set for odd and even
// widths alike: 16 characters start with 0, 15 start with 1. The remark and the project name set
// beforehand must survive the filling.
TEST_P(Vorbelegung, JedeZeileSindDieLetztenZeichenDesMusters)
{
    const auto& fall = GetParam();
    Zeichensatz satz;
    satz.DIMENSION2 = {fall.breite, fall.hoehe};
    satz.BEMERKUNGEN[7] = "Bemerkung";
    satz.PROJEKT_NAME = "P";
    SYMBOLE_VORBELEGEN(satz);

    // An empty row stands for a width or height of 0 or less. It is handled apart, so a height of
    // -1 is not used as a repeat count.
    const std::string erwartet = fall.zeile.empty() ? std::string{} : wiederholt(fall.zeile, fall.hoehe);
    for (int code = 0; code < ANZAHL_CODES; ++code) {
        ASSERT_EQ(satz.SYMBOLE[code], erwartet) << "Code " << code;
    }
    EXPECT_EQ(satz.BEMERKUNGEN[7], "Bemerkung");
    EXPECT_EQ(satz.PROJEKT_NAME, "P");
    // Told from any other text without building the preset: one character off, one short.
    EXPECT_TRUE(istVorbelegung(erwartet, satz.DIMENSION2));
    if (!erwartet.empty()) {
        // Flips the middle character, which a comparison of only the length or the two ends would
        // miss.
        std::string anders = erwartet;
        anders[anders.size() / 2] = anders[anders.size() / 2] == '1' ? '0' : '1';
        EXPECT_FALSE(istVorbelegung(anders, satz.DIMENSION2));
        EXPECT_FALSE(istVorbelegung(erwartet.substr(1), satz.DIMENSION2));
    } else {
        EXPECT_FALSE(istVorbelegung("0", satz.DIMENSION2));
    }
}

INSTANTIATE_TEST_SUITE_P(Breiten, Vorbelegung,
                         ::testing::Values(VorbelegungsFall{16, 24, "0101010101010101"},
                                           VorbelegungsFall{15, 24, "101010101010101"}, VorbelegungsFall{1, 3, "1"},
                                           VorbelegungsFall{48, 2, wiederholt("01", 24)},
                                           // Rows never grow beyond the 48-character pattern.
                                           VorbelegungsFall{49, 2, wiederholt("01", 24)},
                                           VorbelegungsFall{200, 1, wiederholt("01", 24)}, VorbelegungsFall{0, 24, ""},
                                           VorbelegungsFall{-5, 24, ""}, VorbelegungsFall{16, 0, ""},
                                           VorbelegungsFall{16, -1, ""}));

// The preset of a cell wider than its 48-character rows is the one short text read as a
// picture: the stripes across the full width, the rightmost column set as in every preset.
// Any other text of a wrong length is no picture of the dimension.
TEST(Vorbelegung, KurzeZeilenGebenStreifenUeberDieVolleBreite)
{
    struct Fall {
        std::int16_t breite;
        std::int16_t hoehe;
        std::string text;
        bool passt;
    };
    const std::string lang = vorbelegungsSymbol({64, 64});
    std::string anders = lang;
    anders[5] = anders[5] == '1' ? '0' : '1';
    // The preset for 64 x 64 has 64 rows of 48 characters, 3072 in place of 4096. That short
    // length is accepted only with the exact stripes and the matching height: one flipped
    // character, all zeros, a missing row or a height of 63 is refused. A text of full length fits
    // whatever its pixels are, but 4097 characters do not.
    const std::vector<Fall> faelle = {
        {64, 64, lang, true},
        {200, 100, vorbelegungsSymbol({200, 100}), true},
        {49, 3, vorbelegungsSymbol({49, 3}), true},
        {16, 24, vorbelegungsSymbol({16, 24}), true},
        {64, 64, std::string(64 * 64, '0'), true},
        {64, 64, anders, false},
        {64, 64, std::string(48 * 64, '0'), false},
        {64, 64, lang.substr(48), false},
        {64, 63, lang, false},
        {64, 64, std::string(64 * 64 + 1, '0'), false},
    };
    for (const Fall& f : faelle) {
        const Dimension d{f.breite, f.hoehe};
        SCOPED_TRACE(dimensionText(d) + " " + std::to_string(f.text.size()));
        EXPECT_EQ(textPasst(f.text, d), f.passt);
        const bool kurz = f.text.size() != static_cast<std::size_t>(f.breite) * static_cast<std::size_t>(f.hoehe);
        // A text counts as a short preset only if it fits and is not of full length. The 16 x 24
        // preset fits but is not short, because its rows are narrower than the pattern.
        EXPECT_EQ(istKurzeVorbelegung(f.text, d), f.passt && kurz);
        if (!f.passt || !kurz) {
            continue;
        }
        const auto bild = Glyphen::Bitmap::ausBittext(f.text, f.breite, f.hoehe, Glyphen::Regel::Export);
        for (int z = 0; z < f.hoehe; ++z) {
            for (int s = 0; s < f.breite; ++s) {
                // The stripes are counted from the right edge: at width 49 the columns 48 and 0
                // are both set, although only 48 characters a row are stored.
                ASSERT_EQ(bild.pixel(z, s), (f.breite - 1 - s) % 2 == 0) << z << "," << s;
            }
        }
    }
}

TEST(Bitkonvention, ZweiZeichenBreiteZweiHoeheEins)
{
    // "10" at 2 x 1: pixel 0 is the right one, pixel 1 the left one.
    const std::string s = "10";
    EXPECT_EQ(s[textPosition(s.size(), 0)], '0');
    EXPECT_EQ(s[textPosition(s.size(), 1)], '1');
}

// The second argument of pixelIndex counts columns from the right, and the text position is the
// length minus 1 minus the index. Row 23, column 0 has index 23 * 16 = 368, and 383 - 368 gives
// position 15.
TEST(Bitkonvention, EckenEinesGlyphs16x24)
{
    // Top right is the last character, top left the 369th, bottom left the first.
    EXPECT_EQ(textPosition(384, pixelIndex(0, 0, 16)), 383u);
    EXPECT_EQ(textPosition(384, pixelIndex(0, 15, 16)), 368u);
    EXPECT_EQ(textPosition(384, pixelIndex(23, 0, 16)), 15u);
    EXPECT_EQ(textPosition(384, pixelIndex(23, 15, 16)), 0u);
}

// 86399 is the last second of the first day. -1 must land on the day before, so the division into
// days has to round down and not towards zero. 951782400 falls on the leap day of a year divisible
// by 400, and 253402300799 needs more than 32 bits.
TEST(Datum, SekundenZuKurzemDatum)
{
    EXPECT_EQ(kurzesDatum(datumAusSekunden(0)), "01.01.1970");
    EXPECT_EQ(kurzesDatum(datumAusSekunden(86399)), "01.01.1970");
    EXPECT_EQ(kurzesDatum(datumAusSekunden(-1)), "31.12.1969");
    EXPECT_EQ(kurzesDatum(datumAusSekunden(951782400)), "29.02.2000");
    EXPECT_EQ(kurzesDatum(datumAusSekunden(253402300799)), "31.12.9999");
}
