// "sft export" is sft2asm under another name: the same output, messages and exit codes.
#include "export/formats/Formate.hpp"
#include "glyphs/Zeichensatz.hpp"
#include "project/Projektdatei.hpp"

#include "tests/cli/SftLauf.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include <string>
#include <vector>

namespace {

const std::string DATEN = ZEICHENSATZ_TESTDATEN;
// Built from DATEN while the program starts. Objects of one source file are initialised from top
// to bottom, so DATEN has to stay above this line.
const std::string PROJEKT = DATEN + "/16x24_export.sft";

// sft2asm's text as "sft export" says it: the program's name is the only difference.
[[nodiscard]] std::string alsSftExport(std::string text)
{
    const std::string alt = "sft2asm";
    // The search goes on at the place of the replacement. That ends, because "sft export" does not
    // contain "sft2asm" and so is not found again.
    for (auto p = text.find(alt); p != std::string::npos; p = text.find(alt, p)) {
        text.replace(p, alt.size(), "sft export");
    }
    return text;
}

// Both programs get the same arguments, sft2asm as a process and sft in-process with "export" in
// front. Status and both streams must agree once the program name is translated, so the expected
// messages need not be repeated here.
TEST(SftExport, WieSft2Asm)
{
    testhilfen::TempOrdner ordner;
    // The fixture cut after code 9: exported with a warning, refused with --strict.
    const auto zeilen = testhilfen::crlfZeilen(testhilfen::dateiLesen(PROJEKT));
    std::string kurz;
    // Eleven lines: the dimension at index 0, then codes 0 to 9 at indexes 1 to 10. The lines come
    // without their ends, so CR LF is put back.
    for (std::size_t i = 0; i <= 10; ++i) {
        kurz.append(zeilen.at(i)).append("\r\n");
    }
    testhilfen::dateiSchreiben(ordner.datei("kurz.sft"), kurz);
    // The date is fixed where a table is written, so the two runs agree on whatever day they take
    // place. The case that names PROJEKT as its own output works on the real fixture: it relies on
    // the refusal coming before anything is written, as the later cases read the same file.
    const std::vector<std::vector<std::string>> faelle{
        {"-o", "-", "--date", "24.12.2026", PROJEKT},
        {"--date", "24.12.2026", "-o", "-", "--", PROJEKT},
        {"-o", "-", "--date", "1", DATEN + "/windows1252.sft"}, // refused: short glyphs
        {"-o", "-", ordner.datei("fehlt.sft")},
        {"-o", ordner.datei("ordner/fehlt/x.asm"), "--date", "1", PROJEKT},
        {"-o", PROJEKT, PROJEKT}, // would overwrite the project
        {"-o", "-", "--date", "1", ordner.datei("kurz.sft")},
        {"--strict", "-o", "-", "--date", "1", ordner.datei("kurz.sft")},
        {"--bogus", PROJEKT},
        {"--version"},
    };
    for (const auto& argumente : faelle) {
        const auto erwartet = testhilfen::prozessStarten(SFT2ASM_PROGRAMM, argumente);
        std::vector<std::string> sftArgumente{"export"};
        sftArgumente.insert(sftArgumente.end(), argumente.begin(), argumente.end());
        const auto lauf = testhilfen::sftLaufen(sftArgumente);

        const std::string aufruf = ::testing::PrintToString(argumente);
        EXPECT_EQ(lauf.status, erwartet.status) << aufruf;
        EXPECT_EQ(lauf.aus, alsSftExport(erwartet.aus)) << aufruf;
        EXPECT_EQ(lauf.fehler, alsSftExport(erwartet.fehler)) << aufruf;
    }
}

// One parser reads every option of "sft export", so a usage error is one message in the
// words of every other subcommand, with the exit status sft2asm gives it.
TEST(SftExport, AufruffehlerEinerMeldung)
{
    // Standard error is compared as a whole, the message and the help line, so a second message
    // would fail the test. The last case has two mistakes, an unknown format and an unknown
    // option, and the option is the one reported. A short -o is named by its long form, --output.
    const std::vector<std::pair<std::vector<std::string>, std::string>> faelle{
        {{}, "sft export: Pflichtangabe fehlt: PROJEKT"},
        {{PROJEKT, "-o"}, "sft export: Option --output braucht einen Wert"},
        {{PROJEKT, PROJEKT}, "sft export: unerwartetes Argument: " + PROJEKT},
        {{"--format", "hex", "--bogus", PROJEKT}, "sft export: unbekannte Option: --bogus"},
    };
    for (const auto& [argumente, meldung] : faelle) {
        std::vector<std::string> sftArgumente{"export"};
        sftArgumente.insert(sftArgumente.end(), argumente.begin(), argumente.end());
        const auto lauf = testhilfen::sftLaufen(sftArgumente);
        const std::string aufruf = ::testing::PrintToString(argumente);
        EXPECT_EQ(lauf.status, 2) << aufruf;
        EXPECT_EQ(lauf.aus, "") << aufruf;
        EXPECT_EQ(lauf.fehler, meldung + "\nHilfe: sft export --help\n") << aufruf;
    }
}

TEST(SftExport, HilfeNenntJedeOption)
{
    const auto lauf = testhilfen::sftLaufen({"export", "--help"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    for (const char* option : {"--format", "--layout", "--bit-order", "--codes", "--name", "-o,--output", "--date",
                               "--strict", "--version", "PROJEKT"}) {
        // The two spaces in front let an option count only where it stands indented or set off,
        // not where a sentence mentions it after a single space.
        EXPECT_NE(lauf.aus.find(std::string("  ") + option), std::string::npos) << option << "\n" << lauf.aus;
    }
}

TEST(SftExport, DateiGleichDerVonSft2Asm)
{
    testhilfen::TempOrdner ordner;
    const auto erwartet =
        testhilfen::prozessStarten(SFT2ASM_PROGRAMM, {"--date", "24.12.2026", "-o", ordner.datei("a.asm"), PROJEKT});
    // The table of sft2asm is the reference for the comparison below, so nothing is compared when
    // it could not be written.
    ASSERT_EQ(erwartet.status, 0) << erwartet.fehler;
    const auto lauf = testhilfen::sftLaufen({"export", "--date", "24.12.2026", "-o", ordner.datei("b.asm"), PROJEKT});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(lauf.fehler, "");
    const std::string tabelle = testhilfen::dateiLesen(ordner.datei("a.asm"));
    // Looks at the first line of the reference itself, so that two files that are equal but empty
    // or wrong in the same way do not pass.
    EXPECT_EQ(testhilfen::crlfZeilen(tabelle).at(0), "FONT:    ;    16x24         24.12.2026");
    EXPECT_EQ(testhilfen::dateiLesen(ordner.datei("b.asm")), tabelle);
}

} // namespace

namespace {

// A cell above the grid's 512 pixels: every format not made for such cells refuses it before
// writing anything and names the limit; so do verify and size, which ask the same writers.
// One made for them writes it; asm without a layout is the seed's table, which does not.
TEST(SftExport, GrosseZelleLehntJedesFormatAbOhneZuSchreiben)
{
    testhilfen::TempOrdner ordner;
    const std::string projekt = ordner.datei("gross.sft");
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {24, 24};
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    // One glyph designed, for a format that never writes the presets (u8g2).
    satz.SYMBOLE['A'] = std::string(24 * 24, '0');
    satz.SYMBOLE['A'][30] = '1';
    ASSERT_TRUE(Projektdatei::schreiben(satz, projekt));
    for (const auto& eintrag : Export::formate()) {
        // A file of its own for each: several formats share an ending.
        const std::string ziel = ordner.datei("aus-" + std::string(eintrag.name) + std::string(eintrag.endung));
        const auto lauf = testhilfen::sftLaufen({"export", "--format", std::string(eintrag.name), "-o", ziel, projekt});
        if (eintrag.grosseZellen && eintrag.format != Export::Format::Asm) {
            // The preset glyphs are written only when asked to keep them.
            std::vector<std::string> args{"export", "--format", std::string(eintrag.name), "-o", ziel, projekt};
            if (eintrag.optionen.enthaelt(Export::Option::LeereBehalten)) {
                args.insert(args.begin() + 1, "--keep-empty");
            }
            const auto ganz = testhilfen::sftLaufen(args);
            EXPECT_EQ(ganz.status, 0) << eintrag.name << ": " << ganz.fehler;
            EXPECT_TRUE(std::filesystem::exists(ziel)) << eintrag.name;
            // Formats share extensions (.c): the next one must not find this file.
            std::filesystem::remove(ziel);
            continue;
        }
        EXPECT_NE(lauf.status, 0) << eintrag.name;
        // asm without a layout is the seed's table, which says so of every cell but 16 x 24.
        const char* grenze = eintrag.format == Export::Format::Asm ? "Zeilenl\xC3\xA4nge" : "512";
        EXPECT_NE(lauf.fehler.find(grenze), std::string::npos) << eintrag.name << ": " << lauf.fehler;
        EXPECT_FALSE(std::filesystem::exists(ziel)) << eintrag.name;
    }
    // With a layout asm is a byte layout as c and bin are, and writes the cell too.
    const std::string spalten = ordner.datei("spalten.asm");
    const auto lauf =
        testhilfen::sftLaufen({"export", "--format", "asm", "--layout", "columns", "-o", spalten, projekt});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_TRUE(std::filesystem::exists(spalten));
}

} // namespace
