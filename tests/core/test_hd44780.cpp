/*
 * Checks the C header written for the HD44780's character memory, both as a compiler sees it and
 * as its own reader does. bildsatz turns small pictures into a character set and
 * Hd44780::schreiben makes the header text from chosen codes. That text is then compiled into a
 * small program whose output is compared with hand-worked bytes, or read back by Hd44780::lesen
 * and compared with the glyphs Hd44780::erwartet takes from the set. Glyphs or code lists that do
 * not fit must be refused with a message naming the code.
 */
#include "export/formats/Hd44780.hpp"

#include "tests/support/Bildsatz.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

namespace {

using testhilfen::bildsatz;

const testhilfen::Bild GLOCKE = {"..#..", ".###.", ".###.", ".###.", "#####", ".....", "..#..", "....."};
// Worked out by hand: leftmost column in bit 4.
const std::vector<std::uint8_t> GLOCKE_BYTES = {0x04, 0x0E, 0x0E, 0x0E, 0x1F, 0x00, 0x04, 0x00};
// Both outer columns set give bit 4 and bit 0, 0x10 + 0x01 = 0x11. This picture and GLOCKE read
// the same mirrored, so neither shows a reversed bit order; LinkeSpalteInBitVier is there for
// that.
const testhilfen::Bild ECKEN = {"#...#", ".....", ".....", ".....", ".....", ".....", ".....", "#...#"};
const std::vector<std::uint8_t> ECKEN_BYTES = {0x11, 0, 0, 0, 0, 0, 0, 0x11};

// The header compiled by the build's own C compiler, with a program that sends the CGRAM
// sequence to standard output as a driver would send it to the display.
TEST(Hd44780, HeaderUebersetztUndGibtDieCgramBytes)
{
    const auto satz = bildsatz(5, 8, {{65, GLOCKE}, {66, ECKEN}});
    const auto text = Hd44780::schreiben(satz, {65, 66}, "lcd", "glocke.sft");
    ASSERT_TRUE(text) << text.meldung();
    EXPECT_NE(text->find("{0x04, 0x0e, 0x0e, 0x0e, 0x1f, 0x00, 0x04, 0x00}, /* CGRAM 0: Code 65 */"), std::string::npos)
        << *text;
    testhilfen::TempOrdner ordner;
    testhilfen::dateiSchreiben(ordner.datei("lcd.h"), *text);
    // Including the header twice fails to compile unless it guards against it. The raw bytes go
    // out first, then the codes and two rows of the second character through the other arrays,
    // 0x11 printed as 17.
    testhilfen::dateiSchreiben(ordner.datei("haupt.c"),
                               "#include <stdio.h>\n#include \"lcd.h\"\n#include \"lcd.h\"\n"
                               "int main(void)\n{\n    fwrite(lcd_cgram, 1, sizeof lcd_cgram, stdout);\n"
                               "    printf(\"|%d %d|%d %d\", lcd_codes[0], lcd_codes[1], lcd[1][0], lcd[1][7]);\n"
                               "    return 0;\n}\n");
    const auto bauen = testhilfen::prozessStarten(
        C_UEBERSETZER, {"-std=c99", "-Wall", "-Wextra", "-pedantic", "-Werror", "-o", "prog", "haupt.c"},
        {ordner.pfad()});
    ASSERT_EQ(bauen.status, 0) << bauen.fehler;
    const auto lauf = testhilfen::prozessStarten(ordner.datei("prog"), {});
    // Built from iterators because the bytes contain 0x00, where a string made from a char pointer
    // would end.
    std::string erwartet(GLOCKE_BYTES.begin(), GLOCKE_BYTES.end());
    erwartet.append(ECKEN_BYTES.begin(), ECKEN_BYTES.end());
    EXPECT_EQ(lauf.aus, erwartet + "|65 66|17 17");
}

TEST(Hd44780, FuenfMalZehnBelegtSechzehnBytesJeZeichen)
{
    testhilfen::Bild lang = GLOCKE;
    lang.push_back("#####");
    lang.push_back("#...#");
    const auto satz = bildsatz(8, 10, {{0, lang}});
    const auto text = Hd44780::schreiben(satz, {0}, "lcd", "");
    ASSERT_TRUE(text) << text.meldung();
    // Ten rows are followed by six zero bytes, as each 5 x 10 pattern starts at a multiple of 16.
    EXPECT_NE(text->find("lcd_cgram[16] = {\n    0x04, 0x0e, 0x0e, 0x0e, 0x1f, 0x00, 0x04, 0x00, 0x1f, 0x11, 0x00, "
                         "0x00, 0x00, 0x00, 0x00, 0x00,\n};"),
              std::string::npos)
        << *text;
    // Four characters of 16 bytes or eight of 8 fill the same 64 bytes, hence four standard codes
    // at ten rows and eight at eight.
    EXPECT_EQ(Hd44780::geraeteBytes(4, 10), 64U);
    EXPECT_EQ(Hd44780::geraeteBytes(8, 8), 64U);
    EXPECT_EQ(Hd44780::standardCodes(10).size(), 4U);
    EXPECT_EQ(Hd44780::standardCodes(8), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// The header compiled with a model of the controller's character generator as the HD44780U
// datasheet's table 5 gives it: the sequence after 0x40 fills CGRAM from address 0; a
// DDRAM code below 16 shows the CGRAM pattern its bits select, at 5 x 8 bits 2..0 as
// address bits 5..3, at 5 x 10 bits 2..1 as address bits 5..4 (bits 3 and 0 ignored). Each
// character shown through NAME_ddram must be the project's glyph; at 5 x 10, codes 1, 8 and
// 9 show pattern 0 too.
TEST(Hd44780, DdramCodesZeigenJedesZeichen)
{
    testhilfen::Bild lang = GLOCKE;
    lang.push_back("#####");
    lang.push_back("#...#");
    testhilfen::Bild ecken = ECKEN;
    ecken.push_back(".....");
    ecken.push_back("##.##");
    // Builds and runs the model for one header and returns what it prints: each shown character as
    // two hex digits per row, closed by "|". extra is C code run after the header's own codes, to
    // show further ones.
    const auto modell = [](const std::string& kopf, int zeilen, const std::string& extra) {
        testhilfen::TempOrdner ordner;
        testhilfen::dateiSchreiben(ordner.datei("lcd.h"), kopf);
        // At ten rows code 4 gives (4 >> 1) & 3 = 2, so address 32, the third pattern; code 9
        // gives 4 & 3 = 0, the first. At eight rows code 9 gives 9 & 7 = 1, address 8, the second.
        const std::string adresse = zeilen == 10 ? "(((code >> 1) & 3) << 4)" : "((code & 7) << 3)";
        testhilfen::dateiSchreiben(ordner.datei("haupt.c"),
                                   "#include <stdio.h>\n#include \"lcd.h\"\n"
                                   "static unsigned char cgram[64];\n"
                                   "static int adresse(int code, int zeile)\n{\n    return " +
                                       adresse +
                                       " | zeile;\n}\n"
                                       "static void zeigen(int code)\n{\n    for (int z = 0; z < " +
                                       std::to_string(zeilen) +
                                       "; ++z) printf(\"%02x\", cgram[adresse(code, z)]);\n    printf(\"|\");\n}\n"
                                       "int main(void)\n{\n"
                                       "    for (unsigned i = 0; i < sizeof lcd_cgram; ++i) cgram[i] = lcd_cgram[i];\n"
                                       "    for (unsigned i = 0; i < sizeof lcd_ddram; ++i) zeigen(lcd_ddram[i]);\n" +
                                       extra + "    return 0;\n}\n");
        const auto bauen = testhilfen::prozessStarten(
            C_UEBERSETZER, {"-std=c99", "-Wall", "-Wextra", "-Werror", "-o", "prog", "haupt.c"}, {ordner.pfad()});
        // An ASSERT would not compile here, since it returns without a value and this lambda
        // returns the output.
        EXPECT_EQ(bauen.status, 0) << bauen.fehler;
        return testhilfen::prozessStarten(ordner.datei("prog"), {}).aus;
    };
    const auto hoch = bildsatz(5, 10, {{65, lang}, {66, ecken}, {67, GLOCKE}});
    const auto zehn = Hd44780::schreiben(hoch, {65, 66, 67}, "lcd", "");
    ASSERT_TRUE(zehn) << zehn.meldung();
    EXPECT_NE(zehn->find("lcd_ddram[3] = {0, 2, 4};"), std::string::npos) << *zehn;
    EXPECT_NE(zehn->find("der Code 2*i"), std::string::npos) << *zehn;
    const std::string glocke = "040e0e0e1f000400";
    const std::string langZeilen = glocke + "1f11";
    const std::string eckenZeilen = "1100000000000011001b";
    // GLOCKE has only eight rows, so its rows 8 and 9 read 0000 in the ten-row cell.
    EXPECT_EQ(modell(*zehn, 10, "    zeigen(1); zeigen(8); zeigen(9);\n"), langZeilen + "|" + eckenZeilen + "|" +
                                                                               glocke + "0000|" + langZeilen + "|" +
                                                                               langZeilen + "|" + langZeilen + "|");

    const auto acht = bildsatz(5, 8, {{65, GLOCKE}, {66, ECKEN}});
    const auto text = Hd44780::schreiben(acht, {65, 66}, "lcd", "");
    ASSERT_TRUE(text) << text.meldung();
    EXPECT_NE(text->find("lcd_ddram[2] = {0, 1};"), std::string::npos) << *text;
    EXPECT_EQ(modell(*text, 8, "    zeigen(9);\n"), glocke + "|1100000000000011|1100000000000011|");
}

TEST(Hd44780, WasNichtInsCgramPasstWirdMitDemCodeAbgelehnt)
{
    // The cells are far larger than 5 x 8 here: what counts is where pixels are set, not the size
    // of the cell.
    const auto breit = bildsatz(16, 24, {{65, {"......#"}}, {66, GLOCKE}});
    const auto hoch = bildsatz(16, 24, {{70, {".", ".", ".", ".", ".", ".", ".", ".", "#"}}});
    struct Fall {
        const MODUL_ALLGEMEIN::Zeichensatz* satz;
        std::vector<int> codes;
        std::string meldung;
    };
    const Fall faelle[] = {
        {&breit, {66, 65}, "Code 65 ist breiter als 5 Pixel (gesetzt bis Spalte 6)"},
        {&hoch, {70}, "Code 70 ist höher als 8 Zeilen (gesetzt bis Zeile 8)"},
        {&breit,
         {0, 1, 2, 3, 4, 5, 6, 7, 66},
         "9 Codes gewählt, das CGRAM hält höchstens 8 Zeichen 5x8 (erster zu viel: Code 66)"},
    };
    for (const auto& f : faelle) {
        const auto text = Hd44780::schreiben(*f.satz, f.codes, "lcd", "");
        ASSERT_FALSE(text);
        EXPECT_NE(text.meldung().find(f.meldung), std::string::npos) << text.meldung();
        const auto b = Hd44780::befunde(*f.satz, f.codes);
        ASSERT_FALSE(b.empty());
        // befunde must list first exactly what schreiben refuses with, so the two have to keep the
        // same order and wording.
        EXPECT_EQ(b.front(), text.meldung());
    }
    // Glyphs within the top left 5 x 8 of a larger cell are taken.
    EXPECT_TRUE(Hd44780::schreiben(breit, {66}, "lcd", ""));
}

TEST(Hd44780, LiestSichZurueckUndEinGeaendertesBitNenntDenCode)
{
    const auto satz = bildsatz(5, 8, {{3, GLOCKE}, {4, ECKEN}, {200, GLOCKE}});
    // None of the codes equals its place in the list (0, 1, 2), so a place reported instead of a
    // code would show.
    const std::vector<int> codes = {3, 4, 200};
    const auto text = Hd44780::schreiben(satz, codes, "zeichen", "x.sft");
    ASSERT_TRUE(text);
    const auto erwartet = Hd44780::erwartet(satz, codes);
    const auto gelesen = Hd44780::lesen(*text);
    ASSERT_TRUE(erwartet);
    ASSERT_TRUE(gelesen) << gelesen.meldung();
    EXPECT_FALSE(Export::vergleichen(*erwartet, *gelesen));

    // 0x11 of code 4's last row in both arrays becomes 0x10.
    std::string geaendert = *text;
    // Both arrays have to change alike, or lesen refuses the text. The replacement no longer
    // matches, so searching again from the same i moves on and the loop ends.
    for (std::size_t i = 0; (i = geaendert.find("0x00, 0x11", i)) != std::string::npos;) {
        geaendert.replace(i, 10, "0x00, 0x10");
    }
    const auto falsch = Hd44780::lesen(geaendert);
    ASSERT_TRUE(falsch) << falsch.meldung();
    const auto u = Export::vergleichen(*erwartet, *falsch);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->code, 4);
    // 0x11 to 0x10 clears bit 0, the rightmost of columns 0 to 4.
    EXPECT_EQ(u->text, "Code 4: Pixel in Zeile 7, Spalte 4 fehlt");

    // Only the rows array changed: the two no longer agree.
    std::string halb = *text;
    // The first 0x04 is row 0 of GLOCKE. If the text had none, replace would throw on npos.
    halb.replace(halb.find("0x04"), 4, "0x05");
    const auto uneins = Hd44780::lesen(halb);
    ASSERT_FALSE(uneins);
    EXPECT_EQ(uneins.meldung(), "zeichen_cgram weicht bei Zeichen 0, Zeile 0 von zeichen ab");
}

// A glyph that is not the same mirrored: each row's leftmost pixel in bit 4, as the
// HD44780U datasheet's character pattern table has it; worked out by hand.
TEST(Hd44780, LinkeSpalteInBitVier)
{
    const testhilfen::Bild treppe = {"#....", ".#...", "..#..", "...#.", "....#", "##...", "...##", "#.#.."};
    const auto satz = bildsatz(5, 8, {{70, treppe}});
    const auto text = Hd44780::schreiben(satz, {70}, "lcd", "");
    ASSERT_TRUE(text) << text.meldung();
    // "##..." is 0x10 + 0x08 = 0x18 and "#.#.." is 0x10 + 0x04 = 0x14; with the columns reversed
    // they would be 0x03 and 0x05.
    EXPECT_NE(text->find("{0x10, 0x08, 0x04, 0x02, 0x01, 0x18, 0x03, 0x14}"), std::string::npos) << *text;
}

} // namespace
