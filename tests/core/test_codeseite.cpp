/*
 * Checks the code page tables in both directions, byte to character and character to byte, with
 * glibc's iconv as the reference. One parameterised test runs all 256 bytes of each listed page
 * through both and also checks the page names. Plain tests then cover what iconv does not answer:
 * further aliases, the order of the page list, and the pictures attached to control codes. For
 * these, alleZeichen lists a byte's characters with the page's own first, while glyphZeichen picks
 * the one that names the glyph.
 */
#include "glyphs/Codeseite.hpp"

#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Owns one iconv descriptor that turns a page's bytes into UTF-32LE. Copying is deleted because
// two owners would close the same descriptor. The constructor does not report failure, so the
// caller compares cd with -1 before using it.
struct Iconv {
    iconv_t cd;
    explicit Iconv(const char* von) : cd(iconv_open("UTF-32LE", von)) {}
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    ~Iconv()
    {
        // iconv_open returns -1 on failure, and that value must not be closed; the destructor
        // still runs then, as the failed ASSERT leaves the test early.
        if (cd != reinterpret_cast<iconv_t>(-1)) {
            iconv_close(cd);
        }
    }
    // glibc's character for one byte; nothing where it refuses the byte.
    [[nodiscard]] std::optional<char32_t> zeichen(unsigned char byte) const
    {
        // Null arguments put the descriptor back in its initial state, so a byte refused earlier
        // cannot affect this one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char ein[1] = {static_cast<char>(byte)};
        unsigned char aus[8] = {};
        char* e = ein;
        char* a = reinterpret_cast<char*>(aus);
        std::size_t eLaenge = 1;
        std::size_t aLaenge = sizeof aus;
        // Exactly one character must come out, which is four bytes in UTF-32LE. The buffer holds
        // eight, so a byte giving two characters would show as a different length and count as
        // refused.
        if (iconv(cd, &e, &eLaenge, &a, &aLaenge) == static_cast<std::size_t>(-1) || sizeof aus - aLaenge != 4) {
            return std::nullopt;
        }
        // Puts the bytes together lowest first: AC 20 00 00 becomes U+20AC. The top byte is
        // widened before the shift because shifting an int by 24 could run into its sign bit.
        return static_cast<char32_t>(aus[0] | aus[1] << 8 | aus[2] << 16 | static_cast<char32_t>(aus[3]) << 24);
    }
};

struct Fall {
    Glyphen::Codeseite seite;
    const char* iconvName;
    const char* name;
};

class CodeseiteGegenIconv : public testing::TestWithParam<Fall> {};

TEST_P(CodeseiteGegenIconv, AlleBytesWieGlibc)
{
    const Fall f = GetParam();
    const Iconv glibc(f.iconvName);
    ASSERT_NE(glibc.cd, reinterpret_cast<iconv_t>(-1)) << f.iconvName << ": " << std::strerror(errno);
    EXPECT_EQ(Glyphen::codeseitenName(f.seite), f.name);
    EXPECT_EQ(Glyphen::codeseiteAusName(f.name), f.seite);
    EXPECT_EQ(Glyphen::codeseiteAusName(f.iconvName), f.seite) << "the iconv name is an alias too";
    for (int b = 0; b < 256; ++b) {
        const auto code = static_cast<std::uint8_t>(b);
        const auto erwartet = glibc.zeichen(code);
        // Both sides are optionals, so a byte glibc refuses must have no character here either.
        EXPECT_EQ(Glyphen::zeichen(f.seite, code), erwartet) << f.name << " byte " << b;
        if (erwartet) {
            // The way back must give the same byte, so no character of a page may stand at two of
            // its codes.
            EXPECT_EQ(Glyphen::code(f.seite, *erwartet), code)
                << f.name << " U+" << std::hex << static_cast<std::uint32_t>(*erwartet);
            const auto liste = Glyphen::alleZeichen(f.seite, code);
            ASSERT_GE(liste.anzahl, 1);
            EXPECT_EQ(liste.zeichen[0], *erwartet);
            // Every further character of a glyph is one the page has no code for.
            for (int i = 1; i < liste.anzahl; ++i) {
                EXPECT_EQ(Glyphen::code(f.seite, liste.zeichen[static_cast<std::size_t>(i)]), std::nullopt);
            }
        } else {
            EXPECT_EQ(Glyphen::alleZeichen(f.seite, code).anzahl, 0) << f.name << " byte " << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seiten, CodeseiteGegenIconv,
                         testing::Values(Fall{Glyphen::Codeseite::Windows1252, "CP1252", "Windows-1252"},
                                         Fall{Glyphen::Codeseite::Cp437, "IBM437", "CP437"},
                                         Fall{Glyphen::Codeseite::Cp850, "IBM850", "CP850"},
                                         Fall{Glyphen::Codeseite::Iso8859_1, "ISO-8859-1", "ISO-8859-1"},
                                         Fall{Glyphen::Codeseite::Iso8859_2, "ISO-8859-2", "ISO-8859-2"},
                                         Fall{Glyphen::Codeseite::Iso8859_15, "ISO-8859-15", "ISO-8859-15"},
                                         Fall{Glyphen::Codeseite::Windows1250, "CP1250", "Windows-1250"},
                                         Fall{Glyphen::Codeseite::Windows1251, "CP1251", "Windows-1251"},
                                         Fall{Glyphen::Codeseite::Koi8R, "KOI8-R", "KOI8-R"}),
                         [](const testing::TestParamInfo<Fall>& info) {
                             // googletest allows only letters, digits and underscores in these
                             // names, so ISO-8859-1 becomes ISO_8859_1.
                             std::string name(info.param.name);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(Codeseite, JedeSeiteEinmalInDerListe)
{
    const auto alle = Glyphen::alleCodeseiten();
    // A new page changes this count, the text below and the value list of the iconv test.
    ASSERT_EQ(alle.size(), 9U);
    EXPECT_EQ(alle.front(), Glyphen::STANDARD_CODESEITE);
    EXPECT_EQ(Glyphen::STANDARD_CODESEITE, Glyphen::Codeseite::Windows1252);
    EXPECT_EQ(Glyphen::codeseitenNamen(),
              "Windows-1252, CP437, CP850, ISO-8859-1, ISO-8859-2, ISO-8859-15, Windows-1250, Windows-1251, KOI8-R");
}

TEST(Codeseite, NamenUndAliase)
{
    // Case, underscores and missing hyphens make no difference in the names found here. The
    // refusals below keep an empty name, a lone hyphen and a longer name such as cp4370 from
    // matching.
    EXPECT_EQ(Glyphen::codeseiteAusName("cp437"), Glyphen::Codeseite::Cp437);
    EXPECT_EQ(Glyphen::codeseiteAusName("koi8_r"), Glyphen::Codeseite::Koi8R);
    EXPECT_EQ(Glyphen::codeseiteAusName("Latin1"), Glyphen::Codeseite::Iso8859_1);
    EXPECT_EQ(Glyphen::codeseiteAusName("latin9"), Glyphen::Codeseite::Iso8859_15);
    EXPECT_EQ(Glyphen::codeseiteAusName("windows1251"), Glyphen::Codeseite::Windows1251);
    EXPECT_EQ(Glyphen::codeseiteAusName(""), std::nullopt);
    EXPECT_EQ(Glyphen::codeseiteAusName("-"), std::nullopt);
    EXPECT_EQ(Glyphen::codeseiteAusName("UTF-8"), std::nullopt);
    EXPECT_EQ(Glyphen::codeseiteAusName("cp4370"), std::nullopt);
}

TEST(Codeseite, ZeichenAusserhalbDerSeite)
{
    EXPECT_EQ(Glyphen::code(Glyphen::Codeseite::Windows1252, U'\u0416'), std::nullopt); // Ж
    EXPECT_EQ(Glyphen::code(Glyphen::Codeseite::Koi8R, U'\u0416'), 0xF6);
    EXPECT_EQ(Glyphen::code(Glyphen::Codeseite::Cp437, U'\U0001F600'), std::nullopt);
    // Code 0 is a real answer and must stay distinct from no answer.
    EXPECT_EQ(Glyphen::code(Glyphen::Codeseite::Cp437, 0), 0);
}

// The pictures IBM's PC draws for control codes go with them into console fonts; where a
// page already has the character at another code (CP850 keeps ¶ at 0xF4), it stays there.
TEST(Codeseite, PcBilderDerSteuercodes)
{
    using Glyphen::Codeseite;
    // Entry 0 is the control character itself, entry 1 the picture.
    const auto smiley = Glyphen::alleZeichen(Codeseite::Cp437, 0x01);
    ASSERT_EQ(smiley.anzahl, 2);
    EXPECT_EQ(smiley.zeichen[0], U'\u0001');
    EXPECT_EQ(smiley.zeichen[1], U'\u263A');
    const auto haus = Glyphen::alleZeichen(Codeseite::Cp437, 0x7F);
    ASSERT_EQ(haus.anzahl, 2);
    EXPECT_EQ(haus.zeichen[1], U'\u2302');
    EXPECT_EQ(Glyphen::alleZeichen(Codeseite::Cp437, 0x14).anzahl, 2); // ¶: not elsewhere in CP437
    EXPECT_EQ(Glyphen::alleZeichen(Codeseite::Cp850, 0x14).anzahl, 1); // ¶ is 0xF4 there
    EXPECT_EQ(Glyphen::alleZeichen(Codeseite::Cp437, 0x00).anzahl, 1);
    EXPECT_EQ(Glyphen::alleZeichen(Codeseite::Windows1252, 0x01).anzahl, 1);
    EXPECT_EQ(Glyphen::alleZeichen(Codeseite::Windows1252, 0x81).anzahl, 0);
}

// Every picture against IBM's published CP437 table, written out here: 0x01..0x1F, then
// 0x7F. Fonts name these glyphs by them, and a file's picture reads back as its code.
TEST(Codeseite, Cp437BilderWieVeroeffentlicht)
{
    using Glyphen::Codeseite;
    const std::u32string bilder = U"\u263A\u263B\u2665\u2666\u2663\u2660\u2022\u25D8\u25CB\u25D9\u2642\u2640\u266A"
                                  U"\u266B\u263C\u25BA\u25C4\u2195\u203C\u00B6\u00A7\u25AC\u21A8\u2191\u2193\u2192"
                                  U"\u2190\u221F\u2194\u25B2\u25BC";
    ASSERT_EQ(bilder.size(), 31U);
    for (int code = 0; code < 0x80; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        // The table starts at code 1, hence the shift by one: 0x14 is 20 and takes entry 19, the
        // pilcrow. A 0 marks a code without a picture, which also covers code 0 itself.
        const char32_t bild = code >= 1 && code <= 0x1F ? bilder[static_cast<std::size_t>(code - 1)]
                              : code == 0x7F            ? U'\u2302'
                                                        : char32_t{0};
        const auto liste = Glyphen::alleZeichen(Codeseite::Cp437, c);
        if (bild == 0) {
            EXPECT_EQ(liste.anzahl, 1) << code;
            EXPECT_EQ(Glyphen::glyphZeichen(Codeseite::Cp437, c), static_cast<char32_t>(code)) << code;
            continue;
        }
        ASSERT_EQ(liste.anzahl, 2) << code;
        EXPECT_EQ(liste.zeichen[1], bild) << code;
        EXPECT_EQ(Glyphen::glyphZeichen(Codeseite::Cp437, c), bild) << code;
        EXPECT_EQ(Glyphen::codeVonGlyphZeichen(Codeseite::Cp437, bild), c) << code;
        // Both characters lead back to the code, though glyphZeichen returns only the picture.
        EXPECT_EQ(Glyphen::codeVonGlyphZeichen(Codeseite::Cp437, static_cast<char32_t>(code)), c) << code;
    }
    // A page without pictures names its control codes by themselves.
    EXPECT_EQ(Glyphen::glyphZeichen(Codeseite::Windows1252, 0x01), U'\u0001');
    EXPECT_EQ(Glyphen::codeVonGlyphZeichen(Codeseite::Windows1252, U'\u263A'), std::nullopt);
}

} // namespace
