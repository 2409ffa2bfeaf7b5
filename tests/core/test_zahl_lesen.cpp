/*
 * Runs tables of input texts through the readers for numbers and for width-by-height answers and
 * compares what comes back. A number case holds a text and the expected 64-bit value; a dimension
 * case holds a text, whether it is accepted, and the two sides. The same dimension case type feeds
 * two readers with different limits, so 30x30 is refused by the one for the grid and accepted by
 * the one for projects. Rounding is checked again under other floating-point modes, which have to
 * be put back before the assertions run.
 */
#include "glyphs/DimensionLesen.hpp"
#include "glyphs/ZahlLesen.hpp"

#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

#include <cfenv>
#include <limits>
#include <vector>

using Modul_ZAHLEN::ZAHL_LESEN;

namespace {

// The two values that input beyond 64 bits must saturate to: 9223372036854775808 is one past the
// upper limit and has to come back as 9223372036854775807.
constexpr std::int64_t GROESSTE = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t KLEINSTE = std::numeric_limits<std::int64_t>::min();

struct ZahlFall {
    std::string text;
    std::int64_t wert;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. The text is cut at 40 characters because some cases hold a million digits and would flood
// a failure message.
void PrintTo(const ZahlFall& f, std::ostream* os)
{
    *os << '"' << f.text.substr(0, 40) << (f.text.size() > 40 ? "..." : "") << '"';
}

class ZahlLesen : public ::testing::TestWithParam<ZahlFall> {};

TEST_P(ZahlLesen, LiestDenFuehrendenWert)
{
    EXPECT_EQ(ZAHL_LESEN(GetParam().text), GetParam().wert);
}

// Blanks, tabs and line feeds are skipped wherever they stand, so "6 . 5 E 1" reads as 6.5E1,
// which is 65. Reading ends at the first character that does not fit and keeps what came before:
// 12abc gives 12, 1e+ gives 1, &O18 stops at the 8 and gives 1. A text without a leading number
// gives 0, not an error. The case of 1, a million zeros and E-1000000 must give 1, so the digits
// cannot saturate before the exponent is applied.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZahlLesen,
    ::testing::Values(
        ZahlFall{"65", 65}, ZahlFall{" 6 5 ", 65}, ZahlFall{"\t6\n5", 65}, ZahlFall{"\n\n-\t1 2", -12},
        ZahlFall{"+7", 7}, ZahlFall{"-12", -12}, ZahlFall{"12abc", 12}, ZahlFall{"65x", 65}, ZahlFall{"1.2.3", 1},
        // Halves go to the even neighbour.
        ZahlFall{"64.5", 64}, ZahlFall{"65.5", 66}, ZahlFall{"0.5", 0}, ZahlFall{"1.5", 2}, ZahlFall{"-0.5", 0},
        ZahlFall{"-1.5", -2}, ZahlFall{"-2.5", -2}, ZahlFall{".5", 0}, ZahlFall{".51", 1}, ZahlFall{"64.4999", 64},
        ZahlFall{"6.5E1", 65}, ZahlFall{"6.5e1", 65}, ZahlFall{"650E-1", 65}, ZahlFall{"6 . 5 E 1", 65},
        ZahlFall{"1e", 1}, ZahlFall{"1e+", 1}, ZahlFall{"E5", 0}, ZahlFall{"&H41", 65}, ZahlFall{"&h41", 65},
        ZahlFall{" & H 4 1", 65}, ZahlFall{"&HFFFF", 65535}, ZahlFall{"&H41G", 65}, ZahlFall{"&O101", 65},
        ZahlFall{"&o101", 65}, ZahlFall{"&O18", 1}, ZahlFall{"&H", 0}, ZahlFall{"&Q1", 0}, ZahlFall{"&", 0},
        ZahlFall{"abc", 0}, ZahlFall{"", 0}, ZahlFall{"   ", 0}, ZahlFall{"-", 0}, ZahlFall{".", 0}, ZahlFall{"+-1", 0},
        ZahlFall{"x41", 0}, ZahlFall{"40000", 40000}, ZahlFall{"-40000", -40000},
        ZahlFall{"9223372036854775807", GROESSTE}, ZahlFall{"-9223372036854775808", KLEINSTE},
        // Beyond 64 bits the value saturates instead of wrapping.
        ZahlFall{"9223372036854775808", GROESSTE}, ZahlFall{"1E999", GROESSTE}, ZahlFall{"-1E999", KLEINSTE},
        ZahlFall{"1E99999999999999999999999", GROESSTE}, ZahlFall{"1E-999", 0},
        ZahlFall{"&HFFFFFFFFFFFFFFFFFFFF", GROESSTE}, ZahlFall{testhilfen::wiederholt("9", 1000), GROESSTE},
        ZahlFall{testhilfen::verketten({testhilfen::wiederholt("0", 100000), "65"}), 65},
        ZahlFall{testhilfen::verketten({"0.", testhilfen::wiederholt("0", 100000), "1"}), 0},
        ZahlFall{testhilfen::verketten({"65.", testhilfen::wiederholt("9", 100000)}), 66},
        ZahlFall{testhilfen::verketten({"1", testhilfen::wiederholt("0", 1000000), "E-1000000"}), 1}));

// A reader that rounds by the current floating-point mode would pass the table above and fail
// here: under FE_UPWARD 64.5 would become 65, while half to even gives 64.
TEST(ZahlLesenRundung, GiltAuchUnterFremdemRundungsmodus)
{
    const int alt = std::fegetround();
    std::fesetround(FE_UPWARD);
    const auto wert = ZAHL_LESEN("64.5");
    // The mode is state of the running thread, so it is put back before the check; otherwise it
    // would reach googletest and the tests that follow.
    std::fesetround(alt);
    EXPECT_EQ(wert, 64);
    for (const int modus : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(modus);
        // The values are read under the foreign mode but compared only after it is restored.
        // Rounding down would turn -2.5 into -3, rounding up 0.25 into 1, and cutting towards zero
        // -0.75 into 0.
        const auto werte = std::vector<std::int64_t>{ZAHL_LESEN("65.5"), ZAHL_LESEN("-2.5"), ZAHL_LESEN("-1.5"),
                                                     ZAHL_LESEN("-0.75"), ZAHL_LESEN("0.25")};
        std::fesetround(alt);
        EXPECT_EQ(werte, (std::vector<std::int64_t>{66, -2, -2, -1, 0})) << "Modus " << modus;
    }
}

// breite and hoehe are compared only when angenommen is true; refused cases carry 0, 0 as filler.
struct DimensionFall {
    std::string antwort;
    bool angenommen;
    std::int16_t breite;
    std::int16_t hoehe;
};

void PrintTo(const DimensionFall& f, std::ostream* os)
{
    *os << '"' << f.antwort << '"';
}

class DimensionLesen : public ::testing::TestWithParam<DimensionFall> {};

// The editor's dimension box: only what the grid shows.
TEST_P(DimensionLesen, NimmtAnOderLehntAb)
{
    const auto& fall = GetParam();
    const auto antwort = MODUL_ALLGEMEIN::rasterDimensionLesen(fall.antwort);
    if (fall.angenommen) {
        // Ends the test on a refusal, because the next lines read through the result.
        ASSERT_TRUE(antwort) << antwort.meldung();
        EXPECT_EQ(antwort->BREITE, fall.breite);
        EXPECT_EQ(antwort->HOEHE, fall.hoehe);
    } else {
        ASSERT_FALSE(antwort);
        EXPECT_FALSE(antwort.meldung().empty());
    }
}

// Each side is read as a number, so 6.5E1x2 is 65 by 2, and 0x99 is width 0 and height 99, not a
// hexadecimal value. Texts without a number give 0 by 0, which is accepted. 512x1 just fits and
// 513x1 does not; 30x30 fails with 900 cells. The cell count alone does not decide: 99999x0 is
// refused although its product is 0.
INSTANTIATE_TEST_SUITE_P(Antworten, DimensionLesen,
                         ::testing::Values(DimensionFall{"16x24", true, 16, 24}, DimensionFall{"8x12", true, 8, 12},
                                           DimensionFall{"24x16", true, 24, 16},
                                           DimensionFall{" 16 x 24 ", true, 16, 24},
                                           // Only a lowercase x separates; without one the height is the width.
                                           DimensionFall{"16X24", true, 16, 16}, DimensionFall{"20", true, 20, 20},
                                           DimensionFall{"   ", true, 0, 0}, DimensionFall{"", true, 0, 0},
                                           DimensionFall{"abc", true, 0, 0}, DimensionFall{"512x1", true, 512, 1},
                                           DimensionFall{"&H10x&H18", true, 16, 24},
                                           DimensionFall{"6.5E1x2", true, 65, 2}, DimensionFall{"0x99", true, 0, 99},
                                           DimensionFall{"30x30", false, 0, 0}, DimensionFall{"513x1", false, 0, 0},
                                           DimensionFall{"-1x5", false, 0, 0}, DimensionFall{"5x-1", false, 0, 0},
                                           DimensionFall{"99999x0", false, 0, 0}, DimensionFall{"0x99999", false, 0, 0},
                                           DimensionFall{"1E999x1E999", false, 0, 0}));

// 30 by 30 makes 900 cells, and the message has to name the limit of 512 that this exceeds.
TEST(DimensionLesenMeldung, NenntDieGrenzeDesRasters)
{
    const auto antwort = MODUL_ALLGEMEIN::rasterDimensionLesen("30x30");
    ASSERT_FALSE(antwort);
    EXPECT_NE(antwort.meldung().find("512"), std::string::npos) << antwort.meldung();
}

// A project's dimension: up to 255 a side, or any cell of the grid's frame.
class ProjektDimensionLesen : public ::testing::TestWithParam<DimensionFall> {};

TEST_P(ProjektDimensionLesen, NimmtAnOderLehntAb)
{
    const auto& fall = GetParam();
    const auto antwort = MODUL_ALLGEMEIN::dimensionLesen(fall.antwort);
    if (fall.angenommen) {
        ASSERT_TRUE(antwort) << antwort.meldung();
        EXPECT_EQ(antwort->BREITE, fall.breite);
        EXPECT_EQ(antwort->HOEHE, fall.hoehe);
    } else {
        ASSERT_FALSE(antwort);
        EXPECT_NE(antwort.meldung().find("255"), std::string::npos) << antwort.meldung();
    }
}

// 48x64 has 3072 cells and passes because both sides are at most 255. 512x1 has a longer side and
// passes through the grid's limit of 512 cells. 256x3 fails both ways, with a side above 255 and
// 768 cells.
INSTANTIATE_TEST_SUITE_P(Antworten, ProjektDimensionLesen,
                         ::testing::Values(DimensionFall{"30x30", true, 30, 30}, DimensionFall{"48x64", true, 48, 64},
                                           DimensionFall{"255x255", true, 255, 255}, DimensionFall{"1x1", true, 1, 1},
                                           DimensionFall{"512x1", true, 512, 1}, DimensionFall{"1x512", true, 1, 512},
                                           DimensionFall{"256x256", false, 0, 0}, DimensionFall{"256x3", false, 0, 0},
                                           DimensionFall{"3x256", false, 0, 0}, DimensionFall{"99999x0", false, 0, 0},
                                           DimensionFall{"1E999x1E999", false, 0, 0}));

} // namespace
