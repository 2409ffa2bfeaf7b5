/*
 * Checks two text conversions: eight binary characters to two hex digits, and the swap of two hex
 * digits. Both return a text and an optional message, and the case tables pair an input with the
 * wanted text, where an empty wanted text switches the test body to its error branch. A last test
 * leaves the tables and runs all 256 byte values through the binary conversion.
 */
#include "export/Modul_ZAHLEN.hpp"

#include <gtest/gtest.h>

#include <cstdio>

using namespace Modul_ZAHLEN;

namespace {

struct Umwandlungsfall {
    std::string eingabe;
    std::string ergebnis; // empty: the message is expected
};

class Binaer8Hex8 : public ::testing::TestWithParam<Umwandlungsfall> {};

TEST_P(Binaer8Hex8, AchtBitsZuZweiHexziffern)
{
    const auto u = BINAER8_HEX8(GetParam().eingabe);
    if (GetParam().ergebnis.empty()) {
        // ASSERT, not EXPECT: the next line dereferences the message, so a missing one must end
        // the test here.
        ASSERT_TRUE(u.meldung);
        EXPECT_EQ(*u.meldung, "L\xC3\xA4nge nicht korrekt in >BIN\xC3\x84R8_HEX8< ");
        EXPECT_EQ(u.text, "");
    } else {
        EXPECT_FALSE(u.meldung);
        EXPECT_EQ(u.text, GetParam().ergebnis);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Binaer8Hex8,
                         ::testing::Values(Umwandlungsfall{"10100000", "A0"}, Umwandlungsfall{"00000001", "01"},
                                           Umwandlungsfall{"11111111", "FF"}, Umwandlungsfall{"00000000", "00"},
                                           Umwandlungsfall{"01010101", "55"}, Umwandlungsfall{"10000000", "80"},
                                           Umwandlungsfall{"00001111", "0F"},
                                           // Only "1" is a set bit: digits that draw black still export clear.
                                           Umwandlungsfall{"1010x000", "A0"}, Umwandlungsfall{"22222222", "00"},
                                           Umwandlungsfall{"1010000", ""}, Umwandlungsfall{"101000001", ""},
                                           Umwandlungsfall{"", ""}));

class Hex8Swap : public ::testing::TestWithParam<Umwandlungsfall> {};

TEST_P(Hex8Swap, TauschtDieZweiZeichen)
{
    const auto u = HEX8_SWAP(GetParam().eingabe);
    if (GetParam().ergebnis.empty()) {
        ASSERT_TRUE(u.meldung);
        EXPECT_EQ(*u.meldung, "L\xC3\xA4nge HEX-Zahl stimmt nicht in >HEX8_SWAP<");
        EXPECT_EQ(u.text, "");
    } else {
        EXPECT_FALSE(u.meldung);
        EXPECT_EQ(u.text, GetParam().ergebnis);
    }
}

// "01" to "10" proves the swap, which "55" alone could not; lengths 0, 1 and 3 must give the
// message.
INSTANTIATE_TEST_SUITE_P(Faelle, Hex8Swap,
                         ::testing::Values(Umwandlungsfall{"A0", "0A"}, Umwandlungsfall{"01", "10"},
                                           Umwandlungsfall{"55", "55"}, Umwandlungsfall{"5", ""},
                                           Umwandlungsfall{"ABC", ""}, Umwandlungsfall{"", ""}));

} // namespace

namespace {

// Every byte value, with several stand-ins for a clear bit: only "1" may count.
TEST(Binaer8Hex8Alle, JederWertMitBeliebigenNichtEinsZeichen)
{
    const std::string nullZeichen = std::string("0 2q\xB1\xFF", 6) + '\0';
    for (unsigned wert = 0; wert < 256; ++wert) {
        for (const char klar : nullZeichen) {
            std::string bits(8, klar);
            for (unsigned i = 0; i < 8; ++i) {
                // The leftmost character is the highest bit: 0xA0 sets bits[0] and bits[2], giving
                // 10100000 when klar is '0'.
                if ((wert >> (7 - i)) & 1U) {
                    bits[i] = '1';
                }
            }
            const auto u = BINAER8_HEX8(bits);
            char erwartet[3];
            std::snprintf(erwartet, sizeof erwartet, "%02X", wert);
            // The cast through unsigned char prints \xFF as 255 even where char is signed.
            ASSERT_EQ(u.text, erwartet) << "Wert " << wert << ", Zeichen " << int(static_cast<unsigned char>(klar));
        }
    }
}

} // namespace
