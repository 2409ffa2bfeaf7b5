#include "Zeichensatz.hpp"

#include <gtest/gtest.h>

using namespace MODUL_ALLGEMEIN;

TEST(Vorbelegung, StandardDimensionGibtStreifen)
{
    Zeichensatz satz;
    SYMBOLE_VORBELEGEN(satz);
    std::string erwartet;
    for (int r = 0; r < 24; ++r) {
        erwartet += "0101010101010101";
    }
    EXPECT_EQ(satz.SYMBOLE[0], erwartet);
    EXPECT_EQ(satz.SYMBOLE[255], erwartet);
    EXPECT_EQ(satz.BEMERKUNGEN[65], "");
}
