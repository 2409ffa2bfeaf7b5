#include "check/Vorschau.hpp"

#include "export/seed/Export.hpp"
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

namespace {

// At 8 x 12 the device gets the layout export's glyphs: the range as drawn, the rest none.
TEST(Vorschau, FolgtDemLayoutExport)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {8, 12};
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    satz.SYMBOLE[65] = std::string(90, '0') + "101101"; // a few pixels of the top row
    const Pruefung::Exportziel ziel{false, {32, 127}};
    for (const auto layout : {Export::Layout{}, Export::Layout{Export::Anordnung::Seiten, Export::Bitfolge::Lsb}}) {
        const auto geraet = Vorschau::wieDasGeraet(satz, ziel, layout);
        ASSERT_TRUE(geraet) << geraet.meldung();
        EXPECT_EQ(geraet->breite, 8);
        EXPECT_EQ(geraet->hoehe, 12);
        const auto zeile = Vorschau::zeile(*geraet, "A\x1F\xC4");
        ASSERT_EQ(zeile.size(), 3U);
        ASSERT_TRUE(zeile[0]);
        EXPECT_EQ(*zeile[0], Glyphen::Bitmap::ausBittext(satz.SYMBOLE[65], 8, 12, Glyphen::Regel::Export));
        EXPECT_FALSE(zeile[1]); // 31 and 196 are outside the range
        EXPECT_FALSE(zeile[2]);
    }
    satz.SYMBOLE[100].clear();
    const auto abgelehnt = Vorschau::wieDasGeraet(satz, ziel);
    ASSERT_FALSE(abgelehnt);
    EXPECT_NE(abgelehnt.meldung().find("100"), std::string::npos) << abgelehnt.meldung();
    satz.SYMBOLE[100] = satz.SYMBOLE[101];
    satz.SYMBOLE[200].clear(); // outside the range: the export does not read it
    EXPECT_TRUE(Vorschau::wieDasGeraet(satz, ziel));
}

} // namespace
