/*
 * Checks the comparison of a project with an exported assembler table. The tests build a character
 * set, mostly at random from a fixed seed, export it to text, then alter either the text or the
 * set and hand both to Verify::vergleichen. Its result holds a list with one entry per differing
 * code, empty when the two agree, or a message when the table cannot be read or the project cannot
 * be exported. Verify::zeilen turns that list into lines for the user.
 */
#include "check/Verify.hpp"

#include "export/seed/Export.hpp"
#include "export/seed/Tabelle.hpp"
#include "project/Projektdatei.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Zufallssatz.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace MODUL_ALLGEMEIN;

namespace {

using testhilfen::zufallsSatz;

// A failed export is recorded without ending the test; the caller then goes on with an empty
// string.
std::string exportiert(const Zeichensatz& satz)
{
    auto t = Export::text(satz, "01.01.2027");
    EXPECT_TRUE(t) << t.meldung();
    return t ? *t : std::string();
}

// Changes the low hex digit of the value at table index `k` (file order).
std::string byteGeaendert(std::string tabelle, int k)
{
    // Each .db line holds 32 values of five characters, such as "0xNN,". For k = 70 the loop stops
    // at the third .db line (70 / 32 = 2), and the value is number 6 there: 4 characters for ".db
    // ", 5 * 6 for the values before it, and 3 more to reach its low digit.
    std::size_t p = 0;
    for (int zeile = 0; zeile <= k / 32; ++zeile) {
        p = tabelle.find(".db ", zeile == 0 ? 0 : p + 1);
    }
    const std::size_t stelle = p + 4 + 5 * static_cast<std::size_t>(k % 32) + 3;
    tabelle[stelle] = tabelle[stelle] == 'F' ? 'E' : 'F';
    return tabelle;
}

TEST(Verify, EigenerExportStimmt)
{
    for (unsigned saat : {1U, 2U}) {
        const Zeichensatz satz = zufallsSatz(saat);
        const auto ergebnis = Verify::vergleichen(satz, exportiert(satz));
        ASSERT_TRUE(ergebnis) << ergebnis.meldung();
        EXPECT_TRUE(ergebnis->empty());
    }
}

TEST(Verify, ProjektMitZiffernWieDerExportSieLiest)
{
    // The project file says "7" where the table has a clear pixel: no difference.
    Zeichensatz satz = zufallsSatz(3);
    // Exported before the digits change, so the table still comes from the '0' pixels.
    const std::string tabelle = exportiert(satz);
    std::replace(satz.SYMBOLE[65].begin(), satz.SYMBOLE[65].end(), '0', '7');
    const auto ergebnis = Verify::vergleichen(satz, tabelle);
    ASSERT_TRUE(ergebnis);
    EXPECT_TRUE(ergebnis->empty());
}

TEST(Verify, EinGeaendertesByteNenntDenCode)
{
    const Zeichensatz satz = zufallsSatz(4);
    const std::string tabelle = exportiert(satz);
    // Only the right byte of row 2 is altered, so the left one must come out equal on both sides
    // below.
    const int k = Export::rechtesByte(65, 2);
    const auto ergebnis = Verify::vergleichen(satz, byteGeaendert(tabelle, k));
    ASSERT_TRUE(ergebnis) << ergebnis.meldung();
    ASSERT_EQ(ergebnis->size(), 1U);
    const auto& a = ergebnis->front();
    EXPECT_EQ(a.code, 65);
    EXPECT_EQ(a.zeile, 2);
    EXPECT_EQ(a.zeilenAnders, 1);
    const auto bytes = Export::tabelleLesen(tabelle);
    ASSERT_TRUE(bytes);
    // The expected value comes from the project, hence from the unaltered table; the found one
    // from the altered text.
    EXPECT_EQ(a.erwartetRechts, bytes->at(static_cast<std::size_t>(k)));
    EXPECT_NE(a.gefundenRechts, a.erwartetRechts);
    EXPECT_EQ(a.erwartetLinks, a.gefundenLinks);
    EXPECT_EQ(a.erwartetLinks, bytes->at(static_cast<std::size_t>(Export::linkesByte(65, 2))));

    const auto zeilen = Verify::zeilen(*ergebnis);
    ASSERT_EQ(zeilen.size(), 1U);
    EXPECT_EQ(zeilen[0].rfind("Code 65 ('A'): Zeile 2 erwartet 0x", 0), 0U) << zeilen[0];
}

TEST(Verify, HoechstensZwanzigZeilenDannWievieleNoch)
{
    const Zeichensatz satz = zufallsSatz(5);
    Zeichensatz anders = satz;
    // 384 is 16 x 24 pixels, all set, so 25 codes differ: 20 get a line each, and the last line
    // counts the remaining 5.
    for (int code = 0; code < 25; ++code) {
        anders.SYMBOLE[static_cast<std::size_t>(code)] = std::string(384, '1');
    }
    const auto ergebnis = Verify::vergleichen(satz, exportiert(anders));
    ASSERT_TRUE(ergebnis);
    EXPECT_EQ(ergebnis->size(), 25U);
    const auto zeilen = Verify::zeilen(*ergebnis);
    ASSERT_EQ(zeilen.size(), 21U);
    EXPECT_EQ(zeilen[19].rfind("Code 19: ", 0), 0U);
    EXPECT_EQ(zeilen[20], "... und 5 weitere Codes");
}

TEST(Verify, KeineTabelleNenntDieZeile)
{
    const Zeichensatz satz = zufallsSatz(6);
    std::string tabelle = exportiert(satz);
    // Searching from offset 2000 puts the foreign instruction between data lines, not ahead of the
    // table.
    tabelle.insert(tabelle.find(".db ", 2000), "mov a, b\r\n");
    const auto ergebnis = Verify::vergleichen(satz, tabelle);
    ASSERT_FALSE(ergebnis);
    EXPECT_NE(ergebnis.meldung().find("Zeile "), std::string::npos) << ergebnis.meldung();
}

TEST(Verify, NichtExportierbaresProjekt)
{
    const Zeichensatz satz = zufallsSatz(7);
    Zeichensatz kurz = satz;
    kurz.SYMBOLE[9] = std::string(96, '1');
    // The table comes from the intact set, since the shortened one has no export.
    const auto ergebnis = Verify::vergleichen(kurz, exportiert(satz));
    ASSERT_FALSE(ergebnis);
    EXPECT_NE(ergebnis.meldung().find("der Export lehnt ab: Code 9 hat 96 statt 384"), std::string::npos)
        << ergebnis.meldung();
}

TEST(Verify, ProjektdateiWieDerExportSieLiest)
{
    // The project as a command reads it: records short of 256 keep the preset.
    const std::string datei = "16x24\r\n" + testhilfen::wiederholt("1", 384) + ";eins\r\n";
    auto satz = Projektdatei::mitEigenerDimension(datei);
    ASSERT_TRUE(satz) << satz.meldung();
    EXPECT_EQ(satz->SYMBOLE[0], std::string(384, '1'));
    EXPECT_EQ(satz->SYMBOLE[1], testhilfen::STREIFEN_16x24);
    const auto ergebnis = Verify::vergleichen(*satz, exportiert(*satz));
    ASSERT_TRUE(ergebnis);
    EXPECT_TRUE(ergebnis->empty());
}

} // namespace
