/*
 * Checks the exported glyph table from both directions. Sets go through Export::text and come back
 * either as glyphs, which must equal the source pictures, or as raw values in file order, which
 * pins down where a single pixel and a given index land in the text. Damaged copies of a valid
 * table must be refused with a message naming the line. The raw values keep the swapped nibbles of
 * the text, so they compare directly with what is printed there.
 */
#include "export/seed/Export.hpp"
#include "export/seed/Tabelle.hpp"
#include "tests/support/Zufallssatz.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace MODUL_ALLGEMEIN;

namespace {

using testhilfen::zufallsSatz;

TEST(Tabelle, JederCodeKommtAusDemExportZurueck)
{
    const Zeichensatz satz = zufallsSatz(11);
    const auto text = Export::text(satz, "01.01.2027");
    ASSERT_TRUE(text) << text.meldung();
    const auto glyphen = Export::tabelleDecodieren(*text);
    ASSERT_TRUE(glyphen) << glyphen.meldung();
    for (int code = 0; code < Export::TABELLEN_CODES; ++code) {
        const auto erwartet =
            Glyphen::Bitmap::ausBittext(satz.SYMBOLE[static_cast<std::size_t>(code)], 16, 24, Glyphen::Regel::Export);
        EXPECT_EQ(glyphen->at(static_cast<std::size_t>(code)), erwartet) << "Code " << code;
    }
}

TEST(Tabelle, EinPixelAnSeinemByte)
{
    // Code 65, row 2, column 3 (from the left): the left byte of that row, bit 7 - 3,
    // written with its nibbles swapped: 0x10 becomes "0x01".
    Zeichensatz satz;
    // 384 is 16 * 24, one '0' or '1' per pixel.
    satz.SYMBOLE.fill(std::string(384, '0'));
    auto b = Glyphen::Bitmap(16, 24);
    b.setzen(2, 3, true);
    satz.SYMBOLE[65] = b.alsBittext();
    const auto bytes = Export::tabelleLesen(*Export::text(satz, "x"));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->at(static_cast<std::size_t>(Export::linkesByte(65, 2))), 0x01);
    int gesetzt = 0;
    for (auto wert : *bytes) {
        // Counting the non-zero values shows that the pixel reached no second byte.
        gesetzt += wert != 0 ? 1 : 0;
    }
    EXPECT_EQ(gesetzt, 1);
    // File order: row 2's left halves are block 4, 128 values after row 2's ... right halves block 5.
    EXPECT_EQ(Export::linkesByte(65, 2), 4 * 128 + 65);
    EXPECT_EQ(Export::rechtesByte(65, 2), 5 * 128 + 65);
}

// name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Kaputt {
    const char* name;
    std::string text;
    const char* meldungEnthaelt;
};

class TabelleKaputt : public ::testing::TestWithParam<Kaputt> {};

TEST_P(TabelleKaputt, MeldungNenntDieZeile)
{
    const auto glyphen = Export::tabelleDecodieren(GetParam().text);
    ASSERT_FALSE(glyphen);
    // A substring match: the cases fix the line number and the start of the reason, not the whole
    // wording.
    EXPECT_NE(glyphen.meldung().find(GetParam().meldungEnthaelt), std::string::npos) << glyphen.meldung();
}

// With every pixel set, every value is 0xFF, so the cases below know what text to search for.
std::string gueltig()
{
    Zeichensatz satz;
    satz.SYMBOLE.fill(std::string(384, '1'));
    return *Export::text(satz, "01.01.2027");
}

std::string ersetzt(std::string text, const std::string& alt, const std::string& neu)
{
    text.replace(text.find(alt), alt.size(), neu);
    return text;
}

// The 165 characters copied for the surplus row are one whole line: 4 for ".db ", 32 * 4 for the
// values, 31 commas and 2 for the line break.
INSTANTIATE_TEST_SUITE_P(
    Faelle, TabelleKaputt,
    ::testing::Values(Kaputt{"Leer", "", "Zeile 0: nur 0 von 192"},
                      Kaputt{"Fremdtext", "FONT: x\r\nhallo\r\n", "Zeile 2: keine .db-Zeile"},
                      Kaputt{"KeinHex", ersetzt(gueltig(), "0xFF", "0xFG"), "Zeile 2: Wert 1"},
                      Kaputt{"ZuWenigWerte", ersetzt(gueltig(), ",0xFF\r\n", "\r\n"), "Zeile 2: keine 32"},
                      Kaputt{"ZuVieleZeilen",
                             ersetzt(gueltig(), "\r\n; Anmerkung:",
                                     "\r\n" + gueltig().substr(gueltig().find(".db "), 165) + "; Anmerkung:"),
                             "Zeile 219: mehr als 192"}),
    [](const auto& info) { return std::string(info.param.name); });

// The place the table shape names for a value is where the writer put that value: line,
// number in the line and column, for the first, last and a few values between.
TEST(Tabelle, OrtInDerDateiIstDerDesSchreibers)
{
    const Zeichensatz satz = zufallsSatz(5);
    const auto text = Export::text(satz, "01.01.2027");
    ASSERT_TRUE(text) << text.meldung();
    const auto bytes = Export::tabelleLesen(*text);
    ASSERT_TRUE(bytes) << bytes.meldung();
    std::vector<std::string> zeilen;
    for (std::size_t anfang = 0; anfang < text->size();) {
        const auto ende = text->find("\r\n", anfang);
        zeilen.push_back(text->substr(anfang, ende - anfang));
        // Steps over the two characters of the line break; the text has to end with one for the
        // loop to finish.
        anfang = ende + 2;
    }
    // 31 and 32 straddle a line break, 255 and 256 the step from glyph row 0 to row 1 (two blocks
    // of 128).
    for (const int index :
         {0, 31, 32, 255, 256, Export::linkesByte(65, 2), Export::rechtesByte(127, 23), Export::TABELLEN_BYTES - 1}) {
        const auto ort = Export::ortInTabelle(index);
        ASSERT_LE(ort.zeile, static_cast<int>(zeilen.size())) << index;
        // Line and column count from 1, the vector and substr from 0.
        const std::string& zeile = zeilen[static_cast<std::size_t>(ort.zeile - 1)];
        char erwartet[5];
        std::snprintf(erwartet, sizeof erwartet, "0x%02X", bytes->at(static_cast<std::size_t>(index)));
        EXPECT_EQ(zeile.substr(static_cast<std::size_t>(ort.spalte - 1), 4), erwartet) << "Index " << index;
        // The value's number counts the values before it on the line.
        const std::string davor = zeile.substr(0, static_cast<std::size_t>(ort.spalte - 1));
        // Each value holds one 'x', so the third value on a line has two before it.
        EXPECT_EQ(std::count(davor.begin(), davor.end(), 'x'), ort.wert - 1) << "Index " << index;
    }
}

} // namespace
