#include "check/Vorschau.hpp"

#include "export/Export.hpp"
#include "tests/support/Zufallssatz.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Vorschau, ZeigtDieDecodierteTabelle)
{
    const auto satz = testhilfen::zufallsSatz(8);
    const auto glyphen = Vorschau::wieDasGeraet(satz);
    ASSERT_TRUE(glyphen) << glyphen.meldung();
    const auto tabelle = Export::tabelleDecodieren(*Export::text(satz, "x"));
    ASSERT_TRUE(tabelle);
    const auto zeile = Vorschau::zeile(*glyphen, "A\xE4"
                                                 "B");
    ASSERT_EQ(zeile.size(), 3U);
    ASSERT_TRUE(zeile[0]);
    EXPECT_EQ(*zeile[0], tabelle->at(65));
    EXPECT_FALSE(zeile[1]); // 0xE4 is not in the table
    ASSERT_TRUE(zeile[2]);
    EXPECT_EQ(*zeile[2], tabelle->at(66));
    // "7" draws black in the editor, the firmware gets a clear pixel.
    EXPECT_EQ(*zeile[0], Glyphen::Bitmap::ausBittext(satz.SYMBOLE[65], 16, 24, Glyphen::Regel::Export));
    EXPECT_NE(*zeile[0], Glyphen::Bitmap::ausBittext(satz.SYMBOLE[65], 16, 24, Glyphen::Regel::Zeichnen));
}

TEST(Vorschau, SagtWarumDerExportAblehnt)
{
    auto satz = testhilfen::zufallsSatz(9);
    satz.SYMBOLE[200].assign(1, '1');
    const auto glyphen = Vorschau::wieDasGeraet(satz);
    ASSERT_FALSE(glyphen);
    EXPECT_EQ(glyphen.meldung(), "der Export lehnt ab: Code 200 hat 1 statt 384 Zeichen");
}

} // namespace
