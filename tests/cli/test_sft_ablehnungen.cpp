// Small refusals of the command line, each with its German message and the exit status the
// README gives, and `sft size` counting the layouts and codes export writes.
#include "project/Projektdatei.hpp"

#include "tests/cli/SftLauf.hpp"
#include "tests/support/Bildsatz.hpp"
#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

namespace {

using testhilfen::sftLaufen;

// 8 x 12: "A" and a glyph reaching column 7 (66), every other code empty.
std::string projekt(testhilfen::TempOrdner& ordner)
{
    const auto satz = testhilfen::bildsatz(8, 12, {{65, {"", "", ".######.", ".#....#."}}, {66, {".......#"}}});
    const std::string pfad = ordner.datei("p.sft");
    testhilfen::dateiSchreiben(pfad, Projektdatei::text(satz));
    return pfad;
}

TEST(SftAblehnungen, JedeMitIhremGrundUndStatus)
{
    testhilfen::TempOrdner ordner;
    const std::string p = projekt(ordner);
    struct Fall {
        std::vector<std::string> argumente;
        int status;
        const char* meldung;
    };
    const Fall faelle[] = {
        {{"export", "--format", "asm", "-o", "-", p},
         1,
         "die Tabelle hält nur 16x24 (384 Pixel), 8x12 schreibt sft export mit --layout rows, columns oder pages"},
        {{"export", "--format", "png", "--scale", "65", "-o", "-", p}, 2, "--scale 65: erlaubt sind 1 bis 64"},
        {{"export", "--format", "png", "--columns", "0", "-o", "-", p}, 2, "--columns 0: erlaubt sind 1 bis 256"},
        {{"verify", "--format", "png", "--scale", "65", p, p}, 2, "--scale 65: erlaubt sind 1 bis 64"},
        {{"export", "--format", "lvgl", "--codes", "129", "-o", "-", p},
         1,
         "keine Glyphe zu schreiben: Code 129 hat in Windows-1252 kein Zeichen"},
        {{"export", "--format", "lvgl-bin", "--codes", "0x81,0x8D", "-o", "-", p},
         1,
         "keine Glyphe zu schreiben: die Codes 129, 141 haben in Windows-1252 kein Zeichen"},
        // Empty control codes are no characters: left out, so nothing is left (the empty space
        // is a character and is written).
        {{"export", "--format", "bdf", "--codes", "1-31", "-o", "-", p}, 1, "keine Glyphe zu schreiben"},
        {{"export", "--format", "hd44780", "--codes", "66", "-o", "-", p},
         1,
         "Code 66 ist breiter als 5 Pixel (gesetzt bis Spalte 7), ein HD44780-Zeichen hat die Spalten 0 bis 4, "
         "verglichen mit den 5x8 Pixeln oben links der Zelle 8x12"},
        {{"verify", "--cell", "8x12", p, p}, 2, "--cell gilt nur für --format png"},
    };
    for (const auto& f : faelle) {
        const auto lauf = sftLaufen(f.argumente);
        const std::string aufruf = ::testing::PrintToString(f.argumente);
        EXPECT_EQ(lauf.status, f.status) << aufruf << lauf.fehler;
        EXPECT_NE(lauf.fehler.find(f.meldung), std::string::npos) << aufruf << lauf.fehler;
        EXPECT_EQ(lauf.aus, "") << aufruf;
    }
}

// The export says on standard error how many codes it left out and why; the file still
// goes to standard output.
TEST(SftAblehnungen, ExportNenntDieWeggelassenenCodes)
{
    testhilfen::TempOrdner ordner;
    auto satz = testhilfen::bildsatz(8, 12, {{65, {"########"}}});
    for (int c = 66; c <= 70; ++c) {
        satz.SYMBOLE[static_cast<std::size_t>(c)] = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
    }
    const std::string p = ordner.datei("v.sft");
    testhilfen::dateiSchreiben(p, Projektdatei::text(satz));
    struct Fall {
        std::vector<std::string> argumente;
        std::string hinweis; // empty: none
    };
    const Fall faelle[] = {
        {{"export", "--format", "gfx", "--codes", "65-70", "-o", "-", p},
         "sft export: " + p + ": 5 vorbelegte Codes weggelassen (--keep-empty schreibt sie)\n"},
        {{"export", "--format", "bdf", "--codes", "65-70", "-o", "-", p},
         "sft export: " + p + ": 5 vorbelegte Codes weggelassen (--keep-empty schreibt sie)\n"},
        {{"export", "--format", "lvgl", "--codes", "65-70,0x81", "-o", "-", p},
         "sft export: " + p +
             ": 5 vorbelegte Codes weggelassen (--keep-empty schreibt sie), 1 Code ohne Zeichen in Windows-1252 "
             "weggelassen\n"},
        {{"export", "--format", "lvgl", "--keep-empty", "--codes", "65-70", "-o", "-", p}, ""},
        {{"export", "--format", "c", "--codes", "65-70", "-o", "-", p}, ""},
    };
    for (const auto& f : faelle) {
        const auto lauf = sftLaufen(f.argumente);
        const std::string aufruf = ::testing::PrintToString(f.argumente);
        EXPECT_EQ(lauf.status, 0) << aufruf << lauf.fehler;
        EXPECT_EQ(lauf.fehler, f.hinweis) << aufruf;
        EXPECT_FALSE(lauf.aus.empty()) << aufruf;
    }
}

// HD44780 writes the CGRAM's codes 0..7: lint judges those, not the empty printable codes
// it never writes (their warnings drown what matters), and names a fault among them.
TEST(SftAblehnungen, LintHd44780UrteiltNurUeberSeineCodes)
{
    testhilfen::TempOrdner ordner;
    const std::string p = projekt(ordner);
    const auto sauber = sftLaufen({"lint", "--format", "hd44780", p});
    EXPECT_EQ(sauber.status, 0) << sauber.aus;
    EXPECT_EQ(sauber.aus, "");
    const auto breit = sftLaufen({"lint", "--format", "hd44780", "--codes", "65,66", p});
    EXPECT_EQ(breit.status, 1);
    EXPECT_NE(breit.aus.find("Fehler: Code 66 ist breiter als 5 Pixel"), std::string::npos) << breit.aus;
    EXPECT_EQ(breit.aus.find("Code 33"), std::string::npos) << breit.aus;

    // The CGRAM's places follow the codes: a preset code among them is written, and said.
    auto fuenf = testhilfen::bildsatz(5, 8, {{0, {"#####"}}, {1, {"#"}}, {2, {"..#"}}});
    for (int c = 3; c < MODUL_ALLGEMEIN::ANZAHL_CODES; ++c) {
        fuenf.SYMBOLE[static_cast<std::size_t>(c)] = MODUL_ALLGEMEIN::vorbelegungsSymbol(fuenf.DIMENSION2);
    }
    testhilfen::dateiSchreiben(ordner.datei("f.sft"), Projektdatei::text(fuenf));
    const auto vorbelegt = sftLaufen({"lint", "--format", "hd44780", ordner.datei("f.sft")});
    EXPECT_EQ(vorbelegt.status, 0) << vorbelegt.aus;
    EXPECT_EQ(vorbelegt.aus,
              "Warnung: Die Codes 3-7 sind noch vorbelegt: das CGRAM erhält die Streifen der Vorbelegung\n");
}

// A sheet whose cells are not the glyphs at a whole scale is verified with --cell, as it
// is imported: 10 x 14 cells hold the 8 x 12 glyphs at their top left.
TEST(SftAblehnungen, VerifyPngMitCell)
{
    testhilfen::TempOrdner ordner;
    const std::string p = projekt(ordner);
    const std::string bogen = ordner.datei("b.png");
    ASSERT_EQ(sftLaufen({"export", "--format", "png", "--codes", "64-67", "--columns", "4", "-o", bogen, p}).status, 0);
    const auto ohne = sftLaufen({"verify", "--format", "png", "--codes", "64-67", "--columns", "4", p, bogen});
    EXPECT_EQ(ohne.status, 0) << ohne.fehler;
    // The same glyphs in cells of 10 x 14 (two pixels of paper right and below each).
    const std::string gross = ordner.datei("g.png");
    ASSERT_EQ(testhilfen::prozessStarten("/usr/bin/convert",
                                         {bogen, "-crop", "8x12", "+repage", "-background", "white", "-gravity",
                                          "northwest", "-extent", "10x14", "+append", "-depth", "8", gross})
                  .status,
              0);
    const auto falsch = sftLaufen({"verify", "--format", "png", "--codes", "64-67", "--columns", "4", p, gross});
    EXPECT_EQ(falsch.status, 1);
    EXPECT_NE(falsch.fehler.find("--cell BxH"), std::string::npos) << falsch.fehler;
    const auto mit =
        sftLaufen({"verify", "--format", "png", "--codes", "64-67", "--columns", "4", "--cell", "10x14", p, gross});
    EXPECT_EQ(mit.status, 0) << mit.fehler << mit.aus;
}

// size counts asm, c and bin in each layout asked for, and the codes as export takes them.
TEST(SftAblehnungen, SizeZaehltLayoutsUndCodelisten)
{
    testhilfen::TempOrdner ordner;
    const std::string p = projekt(ordner);
    const auto lauf = sftLaufen({"size", "--layout", "rows,pages", "--codes", "65,66,0x50-0x51", p});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    // 4 glyphs: rows 12 x 1 byte, pages 8 columns x 2 bands.
    EXPECT_NE(lauf.aus.find("c               48  C-Header (.h), rows msb\n"), std::string::npos) << lauf.aus;
    EXPECT_NE(lauf.aus.find("c               64  C-Header (.h), pages lsb\n"), std::string::npos) << lauf.aus;
    EXPECT_NE(lauf.aus.find("bin             64  Bin"), std::string::npos) << lauf.aus;
    const auto spalten = sftLaufen({"size", "--layout", "columns", "--bit-order", "lsb", p});
    EXPECT_NE(spalten.aus.find("asm           4096  Assembler (.asm)\n"), std::string::npos) << spalten.aus;
    const auto falsch = sftLaufen({"size", "--layout", "rows,", p});
    EXPECT_EQ(falsch.status, 2);
    EXPECT_NE(falsch.fehler.find("unbekannte Anordnung"), std::string::npos) << falsch.fehler;
}

} // namespace
