/*
 * Pins both directions between a Windows-1252 byte and the UTF-8 text a terminal shows: fixed
 * pairs first, then each byte from 0x20 up goes through sichtbarAlsUtf8 and its result back
 * through einZeichenAusUtf8.
 */
#include "glyphs/Windows1252.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Windows1252, ZeichenFuerDasTerminal)
{
    struct Fall {
        unsigned char byte;
        const char* utf8;
    };
    for (const Fall f : {Fall{0x41, "A"}, Fall{0x20, " "}, Fall{0x80, "\xE2\x82\xAC"}, Fall{0x8A, "\xC5\xA0"},
                         Fall{0x9F, "\xC5\xB8"}, Fall{0xA0, "\xC2\xA0"}, Fall{0xC4, "\xC3\x84"}, Fall{0xFF, "\xC3\xBF"},
                         // Control characters as their pictures, the undefined bytes as U+FFFD.
                         Fall{0x00, "\xE2\x90\x80"}, Fall{0x1B, "\xE2\x90\x9B"}, Fall{0x7F, "\xE2\x90\xA1"},
                         Fall{0x81, "\xEF\xBF\xBD"}, Fall{0x9D, "\xEF\xBF\xBD"}}) {
        EXPECT_EQ(Glyphen::sichtbarAlsUtf8(std::string(1, static_cast<char>(f.byte))), f.utf8)
            << static_cast<int>(f.byte);
    }
}

// Every printable character of the code page comes back as its byte from the terminal.
TEST(Windows1252, EinZeichenZurueck)
{
    int zurueck = 0;
    for (int b = 0x20; b < 0x100; ++b) {
        const std::string utf8 = Glyphen::sichtbarAlsUtf8(std::string(1, static_cast<char>(b)));
        // Neither can return: the undefined bytes share U+FFFD, and 0x7F comes out as its control
        // picture.
        if (utf8 == "\xEF\xBF\xBD" || b == 0x7F) {
            continue;
        }
        EXPECT_EQ(Glyphen::einZeichenAusUtf8(utf8), b) << b;
        ++zurueck;
    }
    // 95 + 128 - 5 = 218, so a byte wrongly shown as U+FFFD cannot slip through the skip above.
    EXPECT_EQ(zurueck, 0x7F - 0x20 + 0x100 - 0x80 - 5);

    // Among them a cut-off sequence, a Greek letter outside the code page and C1 81, an overlong
    // form of "A".
    for (const char* keins : {"", "AB", "\xC3", "\xCE\xA9", "\xC1\x81", "\xF0\x9F\x98\x80", "\x80"}) {
        EXPECT_EQ(Glyphen::einZeichenAusUtf8(keins), std::nullopt) << keins;
    }
}

} // namespace
