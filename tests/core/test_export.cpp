/*
 * Checks the assembler text that the seed export produces for a character set, byte for byte. Each
 * test fills a set, turns it into text or a file with a fixed date, then splits the `.db` lines
 * back into a flat list of values. In that list a block of 256 values is one pixel row from the
 * top: the left halves of codes 0 to 127, then their right halves. The two fixtures write into
 * temporary folders, so that the file name and the absence of a file after a refusal are checked
 * too.
 */
#include "export/seed/Export.hpp"

#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

#include <random>

using namespace MODUL_ALLGEMEIN;
using testhilfen::crlfZeilen;
using testhilfen::TempOrdner;

namespace {

// Passed in by the tests, so the expected header doesn't depend on the clock.
const std::string DATUM = "03.01.2027";
const std::string NULLEN(384, '0');

// Compared character for character as the last seven lines of the file, so a change of wording in
// the export has to be made here as well.
const std::vector<std::string> ANMERKUNGEN = {
    "; Anmerkung:",
    "; Es sind nur 128 ASCII-Zeichen (0...127) hinterlegt, 128*16*24/8 = 6.144 Byte",
    "; Im Display ist oben die Zeile-0.",
    "; Beginnend von links wird jede Zeile geschrieben, zuerst das HIGH-BYTE, dann das LOW-BYTE",
    "; In der Tabelle ist an erster Stelle das HIGH-Byte abgelegt, 128 Byte weiter das LOW-BYTE",
    "; Bei allen Bytes wurde das obere und das untere Nibble getauscht (SWAP)",
    "; In einem Tabellenblock ist immer eine Zeichenzeile hinterlegt, beginnend mit der Obersten Zeichenzeile",
};

// Fills the codes above 127 too: they don't appear in the table, but a wrong length there makes
// the export refuse the set.
[[nodiscard]] Zeichensatz mitSymbolen(const std::string& symbol, Dimension d = {})
{
    Zeichensatz satz;
    satz.DIMENSION2 = d;
    satz.SYMBOLE.fill(symbol);
    return satz;
}

// The values of the data lines (file lines 2..217 without the empty ones), as written.
[[nodiscard]] std::vector<std::string> werte(const std::string& text)
{
    std::vector<std::string> alle;
    const auto zeilen = crlfZeilen(text);
    for (std::size_t z = 1; z < zeilen.size(); ++z) {
        const std::string& zeile = zeilen[z];
        if (zeile.rfind(".db ", 0) != 0) {
            continue;
        }
        // A value such as `0x55` takes four characters and its comma one, hence the step of 5 from
        // behind `.db `. With 32 values the line is 163 long: the last start is 159, and 164 ends
        // the loop.
        for (std::size_t p = 4; p <= zeile.size(); p += 5) {
            alle.push_back(zeile.substr(p, 4));
        }
    }
    return alle;
}

// Value `n` (1-based) of data line `d` (1-based).
[[nodiscard]] std::string wert(const std::string& text, int d, int n)
{
    return werte(text).at(static_cast<std::size_t>((d - 1) * 32 + (n - 1)));
}

// A gtest ASSERT can't be used in a function that returns a value, so a refusal is recorded as a
// failure and the caller goes on with an empty text.
[[nodiscard]] std::string exportText(const Zeichensatz& satz)
{
    const auto t = Export::text(satz, DATUM);
    EXPECT_TRUE(t) << t.meldung();
    return t ? *t : std::string();
}

// Fixes the whole file including its empty lines. 0x55 stays the same when its nibbles are swapped
// and stands at every place, so this test says nothing about byte or nibble order; the ones with
// single pixels do.
TEST(Export, VorbelegterSatzGibtGenauDieDatei)
{
    Zeichensatz satz;
    SYMBOLE_VORBELEGEN(satz);
    const std::string text = exportText(satz);

    std::string datenzeile = ".db ";
    for (int i = 0; i < 32; ++i) {
        datenzeile += i == 0 ? "0x55" : ",0x55";
    }
    std::string erwartet = "FONT:    ;    16x24         03.01.2027\r\n";
    for (int block = 0; block < 24; ++block) {
        for (int z = 0; z < 8; ++z) {
            erwartet += datenzeile + "\r\n";
        }
        erwartet += "\r\n";
    }
    // A second empty line after the one that closes the last block.
    erwartet += "\r\n";
    for (const auto& a : ANMERKUNGEN) {
        erwartet += a + "\r\n";
    }
    EXPECT_EQ(text, erwartet);
    // 1 header + 24 blocks of 9 lines + 1 empty line + 7 notes = 225.
    EXPECT_EQ(crlfZeilen(text).size(), 225u);
    EXPECT_EQ(werte(text), std::vector<std::string>(6144, "0x55"));
}

TEST(Export, KopfzeileHatDieDruckzonen)
{
    const std::string text = exportText(mitSymbolen(NULLEN));
    const std::string kopf = crlfZeilen(text).at(0);
    EXPECT_EQ(kopf, "FONT:    ;" + std::string(4, ' ') + "16x24" + std::string(9, ' ') + DATUM);
    // Print zones 14 columns wide: 10 characters and 4 spaces reach column 14, then 5 characters
    // and 9 spaces reach 28.
    EXPECT_EQ(kopf.find("16x24"), 14u);
    EXPECT_EQ(kopf.find(DATUM), 28u);
}

TEST(Export, BeispielCode65)
{
    // Top row 1000000000000001: leftmost and rightmost pixel set.
    Zeichensatz satz = mitSymbolen(NULLEN);
    // The top row is the last 16 characters of the glyph text. Its halves 0x80 and 0x01 become
    // 0x08 and 0x10 once the nibbles are swapped.
    satz.SYMBOLE[65] = std::string(368, '0') + "1000000000000001";
    const std::string text = exportText(satz);
    EXPECT_EQ(wert(text, 3, 2), "0x08");
    EXPECT_EQ(wert(text, 7, 2), "0x10");
    const auto alle = werte(text);
    EXPECT_EQ(std::count(alle.begin(), alle.end(), "0x00"), 6142);
}

TEST(Export, EckpixelDerOberstenZeileVonCode0)
{
    Zeichensatz links = mitSymbolen(NULLEN);
    links.SYMBOLE[0][368] = '1'; // top left
    EXPECT_EQ(wert(exportText(links), 1, 1), "0x08");

    Zeichensatz rechts = mitSymbolen(NULLEN);
    rechts.SYMBOLE[0][383] = '1'; // top right
    const std::string text = exportText(rechts);
    EXPECT_EQ(wert(text, 5, 1), "0x10");
    EXPECT_EQ(wert(text, 1, 1), "0x00");
}

// A glyph text may hold characters other than 0 and 1; a `2` counts as an unset pixel and is not
// refused.
TEST(Export, NurEinsZaehltAlsGesetzt)
{
    EXPECT_EQ(werte(exportText(mitSymbolen(std::string(384, '2')))), std::vector<std::string>(6144, "0x00"));
    EXPECT_EQ(werte(exportText(mitSymbolen(std::string(384, '1')))), std::vector<std::string>(6144, "0xFF"));
}

// Decodes every written byte on its own terms (block = row, high bytes first, nibbles
// swapped) and compares it with the pixels of the glyph it must come from.
TEST(Export, JederTabellenplatzGehoertZuSeinemGlyphZeileUndHaelfte)
{
    // The fixed seed gives the same glyphs on every run, so a reported place can be looked up
    // again.
    std::mt19937 zufall(2027);
    Zeichensatz satz;
    for (auto& s : satz.SYMBOLE) {
        s.resize(384);
        for (auto& z : s) {
            // About half of the pixels are set, and a quarter are `2`, which must decode as unset.
            z = "0112"[zufall() % 4];
        }
    }
    const auto alle = werte(exportText(satz));
    ASSERT_EQ(alle.size(), 6144u);
    for (std::size_t i = 0; i < alle.size(); ++i) {
        const int zeile = static_cast<int>(i / 256);
        const int platz = static_cast<int>(i % 256);
        const bool hoch = platz < 128; // left eight pixels
        const int code = hoch ? platz : platz - 128;
        const int byte = std::stoi(alle[i].substr(2), nullptr, 16);
        for (int k = 0; k < 8; ++k) { // k-th pixel of the half, from the left
            // Columns count from the right, so the leftmost pixel is 15 and the right half starts
            // at 7.
            const int spalteVonRechts = (hoch ? 15 : 7) - k;
            const bool gesetzt = satz.SYMBOLE[code][textPosition(
                                     384, static_cast<std::size_t>(pixelIndex(zeile, spalteVonRechts, 16)))] == '1';
            // Unswapped, pixel k would sit in bit 7 - k. The swap puts the left four into bits 3
            // to 0 and the right four into bits 7 to 4: k = 0 is bit 3, k = 4 is bit 7.
            const int bit = k < 4 ? 3 - k : 11 - k;
            ASSERT_EQ(((byte >> bit) & 1) != 0, gesetzt)
                << "Platz " << i << " (Code " << code << ", Zeile " << zeile << ", Pixel " << k << ")";
        }
    }
}

// `name` is the expected file name and, at the same time, the only entry the folder may hold
// afterwards.
struct Dimensionsfall {
    Dimension dimension;
    std::string name;
};

class ExportDimension : public ::testing::TestWithParam<Dimensionsfall> {};

TEST_P(ExportDimension, Produkt384ExportiertWie16x24)
{
    TempOrdner ordner;
    Zeichensatz satz;
    satz.DIMENSION2 = GetParam().dimension;
    SYMBOLE_VORBELEGEN(satz);
    const auto ergebnis = Export::EXPORT_SCHREIBEN(satz, ordner.pfad().string(), DATUM);
    ASSERT_TRUE(ergebnis) << ergebnis.meldung();
    EXPECT_EQ(*ergebnis, ordner.datei(GetParam().name));
    const std::string text = testhilfen::dateiLesen(*ergebnis);
    EXPECT_EQ(werte(text), std::vector<std::string>(6144, "0x55"));
    EXPECT_NE(crlfZeilen(text).at(0).find(dimensionText(GetParam().dimension)), std::string::npos);
    EXPECT_EQ(ordner.eintraege(), std::vector<std::string>{GetParam().name});
}

INSTANTIATE_TEST_SUITE_P(Faelle, ExportDimension,
                         ::testing::Values(Dimensionsfall{{16, 24}, "OUT_16x24.asm"},
                                           Dimensionsfall{{24, 16}, "OUT_24x16.asm"},
                                           Dimensionsfall{{12, 32}, "OUT_12x32.asm"},
                                           Dimensionsfall{{8, 48}, "OUT_8x48.asm"}));

// The length of the glyph text decides, not the dimension: 8 x 12 asks for 96 characters, yet
// glyphs of 384 are exported with the same values. Only the dimension changes between the two
// calls.
TEST(Export, AndereDimensionMit384ZeichenGlyphenNutztDieselbeTabelle)
{
    Zeichensatz satz;
    SYMBOLE_VORBELEGEN(satz);
    satz.SYMBOLE[65] = std::string(368, '0') + "1000000000000001";
    const std::string bei16x24 = exportText(satz);
    satz.DIMENSION2 = {8, 12};
    const std::string bei8x12 = exportText(satz);
    EXPECT_EQ(werte(bei8x12), werte(bei16x24));
    EXPECT_EQ(Export::dateiName(satz.DIMENSION2), "OUT_8x12.asm");
}

struct Laengenfall {
    int code;
    std::size_t laenge;
};

class ExportZeilenlaenge : public ::testing::TestWithParam<Laengenfall> {};

TEST_P(ExportZeilenlaenge, FalscheLaengeSchreibtKeineDatei)
{
    TempOrdner ordner;
    Zeichensatz satz;
    SYMBOLE_VORBELEGEN(satz);
    satz.SYMBOLE[GetParam().code] = std::string(GetParam().laenge, '1');
    const auto ergebnis = Export::EXPORT_SCHREIBEN(satz, ordner.pfad().string(), DATUM);
    ASSERT_FALSE(ergebnis);
    EXPECT_EQ(ergebnis.meldung(), "Fehler in Zeilenl\xC3\xA4nge ---> EXIT");
    EXPECT_NE(ergebnis.meldung(), Export::MELDUNG_FELD); // not one that ends the program
    EXPECT_TRUE(ordner.eintraege().empty());
}

// Covers both ends of the exported codes, and 128 and 255 beyond them. 768 shows that a multiple
// of 384 is refused as well, and 0 that an empty glyph is.
INSTANTIATE_TEST_SUITE_P(Faelle, ExportZeilenlaenge,
                         ::testing::Values(Laengenfall{200, 383}, Laengenfall{0, 383}, Laengenfall{127, 385},
                                           Laengenfall{128, 0}, Laengenfall{255, 383}, Laengenfall{65, 768}));

TEST(Export, VorbelegungEinerAnderenDimensionWirdAbgelehnt)
{
    Zeichensatz satz;
    satz.DIMENSION2 = {8, 12};
    SYMBOLE_VORBELEGEN(satz); // 96 characters per glyph
    const auto t = Export::text(satz, DATUM);
    ASSERT_FALSE(t);
    EXPECT_EQ(t.meldung(), Export::MELDUNG_ZEILENLAENGE);
}

TEST(Export, NichtSchreibbarIstEinFehlerMitPfad)
{
    TempOrdner ordner;
    // A regular file stands where the folder should be, so creating a file below it fails whatever
    // rights the test runs with.
    const std::string keinOrdner = ordner.datei("datei");
    testhilfen::dateiSchreiben(keinOrdner, "x");
    Zeichensatz satz;
    SYMBOLE_VORBELEGEN(satz);
    const auto ergebnis = Export::EXPORT_SCHREIBEN(satz, keinOrdner, DATUM);
    ASSERT_FALSE(ergebnis);
    EXPECT_NE(ergebnis.meldung().find(keinOrdner + "/OUT_16x24.asm"), std::string::npos) << ergebnis.meldung();
}

TEST(Export, AendertDenSatzNicht)
{
    Zeichensatz satz;
    SYMBOLE_VORBELEGEN(satz);
    // One remark is set so that the comparison covers more than the preset state.
    satz.BEMERKUNGEN[1] = "b";
    const Zeichensatz vorher = satz;
    (void)Export::text(satz, DATUM);
    EXPECT_EQ(satz.SYMBOLE, vorher.SYMBOLE);
    EXPECT_EQ(satz.BEMERKUNGEN, vorher.BEMERKUNGEN);
}

} // namespace
