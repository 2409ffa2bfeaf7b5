// "sft verify", "sft lint" and "sft diff" as a build runs them: output, messages, exit codes.
#include "tests/cli/SftLauf.hpp"

#include "project/Projektdatei.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"
#include "tests/support/Zufallssatz.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A set whose glyphs are filled with the presets, so that tests about reading a file start from
// complete records.
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz vorbelegterSatz()
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    return satz;
}

const std::string DATEN = ZEICHENSATZ_TESTDATEN;
const std::string PROJEKT = DATEN + "/16x24_export.sft";

using Lauf = testhilfen::ProzessLauf;

[[nodiscard]] Lauf sft(const std::vector<std::string>& argumente)
{
    return testhilfen::sftLaufen(argumente);
}

[[nodiscard]] bool enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

class SftPruefen : public ::testing::Test {
protected:
    // Every test starts with a table freshly exported from the fixture. The fixed date makes its
    // text the same on every day. If the export fails, the assertion ends the setup and the test
    // body is not run.
    void SetUp() override { ASSERT_EQ(sft({"export", "-o", tabelle, "--date", "01.01.2027", PROJEKT}).status, 0); }
    void projektSchreiben(const std::string& pfad, const MODUL_ALLGEMEIN::Zeichensatz& satz)
    {
        testhilfen::dateiSchreiben(pfad, Projektdatei::text(satz));
    }

    testhilfen::TempOrdner ordner;
    // Must stay below the folder: members are initialised in the order of their declaration, and
    // this one asks the folder for a path.
    const std::string tabelle = ordner.datei("OUT_16x24.asm");
};

TEST_F(SftPruefen, VerifyEigenerExport)
{
    const Lauf l = sft({"verify", PROJEKT, tabelle});
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_EQ(l.aus, "");
    EXPECT_EQ(l.fehler, "");
}

TEST_F(SftPruefen, VerifyEinByteAnders)
{
    // The first value of the third ".db" line: left half of code 64, row 0... the line
    // holds values 64..95 of block 0, so its first value is code 64's left byte of row 0.
    std::string text = testhilfen::dateiLesen(tabelle);
    std::size_t p = 0;
    // Each search starts one character after the last hit, so p ends on the third ".db ".
    for (int i = 0; i < 3; ++i) {
        p = text.find(".db ", i == 0 ? 0 : p + 1);
    }
    // After ".db " at p to p + 3 come "0x" and two hex digits, so p + 7 is the low digit. A 0
    // becomes 1 and anything else becomes 0, so the value changes whatever it was.
    text[p + 7] = text[p + 7] == '0' ? '1' : '0';
    testhilfen::dateiSchreiben(tabelle, text);

    const Lauf l = sft({"verify", PROJEKT, tabelle});
    EXPECT_EQ(l.status, 1);
    // rfind with position 0 matches only at the start of the text. One changed byte must give
    // exactly one line, and this is a finding on standard output, not an error message.
    EXPECT_EQ(l.aus.rfind("Code 64 ('@'): Zeile 0 erwartet 0x", 0), 0U) << l.aus;
    EXPECT_EQ(std::count(l.aus.begin(), l.aus.end(), '\n'), 1);
    EXPECT_EQ(l.fehler, "");
}

TEST_F(SftPruefen, VerifyKeineTabelle)
{
    testhilfen::dateiSchreiben(tabelle, "FONT: ;\r\n.db 0x00\r\n");
    const Lauf l = sft({"verify", PROJEKT, tabelle});
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus, "");
    EXPECT_TRUE(enthaelt(l.fehler, "sft verify: " + tabelle + ": keine Export-Tabelle: Zeile 2: ")) << l.fehler;
}

TEST_F(SftPruefen, VerifyFehlendeDateiUndAufruf)
{
    // A file that cannot be read is trouble (2), as cmp and diff say it.
    const Lauf fehlt = sft({"verify", ordner.datei("fehlt.sft"), tabelle});
    EXPECT_EQ(fehlt.status, 2);
    EXPECT_TRUE(enthaelt(fehlt.fehler, "fehlt.sft")) << fehlt.fehler;
    // The table argument is missing: a wrong call shares status 2 with an unreadable file.
    EXPECT_EQ(sft({"verify", PROJEKT}).status, 2);
}

TEST_F(SftPruefen, LintFehlerWarnungenStreng)
{
    MODUL_ALLGEMEIN::Zeichensatz satz = testhilfen::zufallsSatz(3); // "7"s: a warning for every code
    const std::string warnungen = ordner.datei("warnungen.sft");
    projektSchreiben(warnungen, satz);
    const Lauf nurWarnungen = sft({"lint", warnungen});
    EXPECT_EQ(nurWarnungen.status, 0) << nurWarnungen.fehler;
    EXPECT_EQ(nurWarnungen.aus.rfind("Warnung: Code 0: ", 0), 0U) << nurWarnungen.aus;
    // The same findings fail the run only with --strict.
    EXPECT_EQ(sft({"lint", "--strict", warnungen}).status, 1);

    // A 16 x 24 glyph needs 384 characters. The shortened record survives writing and reading, so
    // lint can report its length.
    satz.SYMBOLE[65].resize(100);
    const std::string fehler = ordner.datei("fehler.sft");
    projektSchreiben(fehler, satz);
    const Lauf l = sft({"lint", fehler});
    EXPECT_EQ(l.status, 1);
    // The leading line break shows that the error does not come first: warnings for lower codes
    // stand before it.
    EXPECT_TRUE(enthaelt(l.aus, "\nFehler: Code 65 ('A'): 100 statt 384 Zeichen")) << l.aus;
}

// What the reading noticed about a file (too few records, lines cut to their cap) is a
// warning in lint (on its output, failing --strict) and in show (on standard error); a
// file with CR-only line ends is whole.
TEST_F(SftPruefen, LintUndShowWarnenBeimLesen)
{
    const std::string vorbelegt = Projektdatei::text(vorbelegterSatz());
    std::string nurCr = vorbelegt;
    std::erase(nurCr, '\n');
    std::string langeBemerkung = vorbelegt;
    langeBemerkung.insert(langeBemerkung.find("\r\n", langeBemerkung.find("\r\n") + 2), std::string(5000, 'x'));
    struct Fall {
        const char* name;
        std::string inhalt;
        std::vector<std::string> warnungen;
    };
    const std::vector<Fall> faelle{
        {"Ganz", vorbelegt, {}},
        {"NurCr", nurCr, {}},
        {"DreiDatensaetze", "16x24\r\n;a\r\n;b\r\n;c\r\n", {"nur 3 von 256 Datens\xC3\xA4tzen gelesen"}},
        {"LangeBemerkung",
         langeBemerkung,
         {"Zeile 2 (Code 0): die Bemerkung ist l\xC3\xA4nger als 4096 Bytes, gek\xC3\xBCrzt"}},
    };
    for (const auto& f : faelle) {
        const std::string pfad = ordner.datei(std::string(f.name) + ".sft");
        testhilfen::dateiSchreiben(pfad, f.inhalt);
        std::string lintAus;
        std::string showFehler;
        for (const auto& w : f.warnungen) {
            lintAus += "Warnung: " + pfad + ": " + w + "\n";
            showFehler += "sft show: " + pfad + ": Warnung: " + w + "\n";
        }
        const Lauf lint = sft({"lint", pfad});
        EXPECT_EQ(lint.aus.substr(0, lintAus.size()), lintAus) << f.name;
        if (f.warnungen.empty()) {
            // The findings of the glyphs, and nothing about the file.
            EXPECT_EQ(lint.aus, sft({"lint", ordner.datei("Ganz.sft")}).aus) << f.name;
        } else {
            EXPECT_EQ(sft({"lint", "--strict", pfad}).status, 1) << f.name;
        }
        const Lauf show = sft({"show", pfad, "0"});
        EXPECT_EQ(show.status, 0) << f.name << show.fehler;
        EXPECT_EQ(show.fehler, showFehler) << f.name;
    }
}

TEST_F(SftPruefen, LintSauber)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    for (int code = 0; code < 256; ++code) {
        std::string s(384, '0');
        // Each printable code its own picture: its number in binary in the top row.
        for (int bit = 0; bit < 8; ++bit) {
            // Bit 0 goes to the last character, bit 1 to the one before: code 5 sets 383 and 381.
            // No two codes below 128 share a picture.
            s[383 - static_cast<std::size_t>(bit)] = ((code >> bit) & 1) != 0 ? '1' : '0';
        }
        // The codes from 128 on are blank, as is code 0, and --strict must not object to them.
        satz.SYMBOLE[static_cast<std::size_t>(code)] = code < 128 ? s : std::string(384, '0');
    }
    const std::string pfad = ordner.datei("sauber.sft");
    projektSchreiben(pfad, satz);
    const Lauf l = sft({"lint", "--strict", pfad});
    EXPECT_EQ(l.status, 0) << l.aus;
    EXPECT_EQ(l.aus, "");
}

// At 8 x 12 the table takes nothing; lint judges what the layout export writes.
TEST_F(SftPruefen, LintBeiAndererDimensionGegenDenLayoutExport)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {8, 12};
    for (int code = 0; code < 256; ++code) {
        std::string s(96, '0');
        for (int bit = 0; bit < 8; ++bit) {
            s[95 - static_cast<std::size_t>(bit)] = ((code >> bit) & 1) != 0 ? '1' : '0';
        }
        // The bits use characters 88 to 95, so this mark never collides with them. It keeps code 0
        // from being blank, and all 256 pictures differ.
        s[0] = '1';
        satz.SYMBOLE[static_cast<std::size_t>(code)] = s;
    }
    const std::string pfad = ordner.datei("klein.sft");
    projektSchreiben(pfad, satz);
    const Lauf sauber = sft({"lint", "--strict", pfad});
    EXPECT_EQ(sauber.status, 0) << sauber.aus;
    EXPECT_EQ(sauber.aus, "");

    // A picture in the 16 x 24 length, 384 characters, within a set of 8 x 12, which needs 96.
    satz.SYMBOLE[200] = std::string(384, '0');
    projektSchreiben(pfad, satz);
    const Lauf l = sft({"lint", pfad});
    EXPECT_EQ(l.status, 1);
    // The other 255 codes stay clean, so the error is the entire output.
    EXPECT_EQ(l.aus, "Fehler: Code 200: 384 statt 96 Zeichen, der Export lehnt den Zeichensatz ab\n");
}

TEST_F(SftPruefen, DiffGleichVerschiedenUnlesbar)
{
    MODUL_ALLGEMEIN::Zeichensatz a = testhilfen::zufallsSatz(4);
    // A copy of the random set, so the remark of code 66 is the only difference diff can find.
    MODUL_ALLGEMEIN::Zeichensatz b = a;
    // Split because "e" is a hex digit and would be read as part of \xDF.
    b.BEMERKUNGEN[66] = "Gr\xF6\xDF"
                        "e"; // Windows-1252 in the file, UTF-8 on the terminal
    const std::string pfadA = ordner.datei("a.sft");
    const std::string pfadB = ordner.datei("b.sft");
    projektSchreiben(pfadA, a);
    projektSchreiben(pfadB, b);

    const Lauf gleich = sft({"diff", pfadA, pfadA});
    EXPECT_EQ(gleich.status, 0);
    EXPECT_EQ(gleich.aus, "");

    const Lauf anders = sft({"diff", pfadA, pfadB});
    EXPECT_EQ(anders.status, 1);
    // The whole output is compared, which also shows that equal glyphs are not mentioned. The
    // remark in the first file is empty.
    EXPECT_EQ(anders.aus, "--- " + pfadA + "\n+++ " + pfadB +
                              "\nCode 66 ('B'): Bemerkung anders\n    Bemerkung: \"\" | \"Gr\xC3\xB6\xC3\x9F"
                              "e\"\n");

    const Lauf fehlt = sft({"diff", pfadA, ordner.datei("fehlt.sft")});
    // As with verify, 1 means a difference and 2 means that no comparison took place.
    EXPECT_EQ(fehlt.status, 2);
    EXPECT_TRUE(enthaelt(fehlt.fehler, "sft diff: ")) << fehlt.fehler;
    EXPECT_EQ(sft({"diff", pfadA}).status, 2);
}

// A gigabyte where a table of the project is a few kilobytes: verify reads no more than the
// largest table of the project can be (the real one fits), refuses the rest naming both
// sizes (exit 1: it is no table of this project), in 512 MiB of address space, from a file
// (a sparse one, so the test writes nothing) and from standard input.
TEST_F(SftPruefen, VerifyLiestNichtMehrAlsEineTabelleSeinKann)
{
    constexpr std::size_t GIB = std::size_t{1} << 30U;
    const std::string riesig = ordner.datei("riesig.asm");
    {
        std::ofstream aus(riesig, std::ios::binary);
    }
    std::filesystem::resize_file(riesig, GIB);
    testhilfen::ProzessOptionen grenze;
    grenze.adressraum = rlim_t{512} << 20U;
    testhilfen::ProzessOptionen eingabe = grenze;
    eingabe.eingabeRohr = [](int fd) {
        const std::string block(1 << 16, '\0');
        for (std::size_t n = 0; n < GIB && testhilfen::allesSchreiben(fd, block); n += block.size()) {
        }
    };
    struct Fall {
        std::vector<std::string> argumente;
        const testhilfen::ProzessOptionen& optionen;
        std::string groesse;
        std::size_t echte;
    };
    const std::size_t echteAsm = testhilfen::dateiLesen(tabelle).size();
    ASSERT_EQ(sft({"export", "--format", "gfx", "-o", ordner.datei("p.h"), PROJEKT}).status, 0);
    const std::size_t echteGfx = testhilfen::dateiLesen(ordner.datei("p.h")).size();
    for (const auto& f : {Fall{{"verify", PROJEKT, riesig}, grenze, riesig + ": 1073741824 Bytes", echteAsm},
                          Fall{{"verify", "--format", "gfx", PROJEKT, "-"}, eingabe, "-: mehr als ", echteGfx}}) {
        const auto lauf = testhilfen::prozessStarten(SFT_PROGRAMM, f.argumente, f.optionen);
        EXPECT_EQ(lauf.status, 1) << lauf.fehler;
        const std::string hoechstens = ", eine Tabelle dieses Projekts hat höchstens ";
        const auto stelle = lauf.fehler.find(hoechstens);
        ASSERT_NE(stelle, std::string::npos) << lauf.fehler;
        EXPECT_TRUE(enthaelt(lauf.fehler, "sft verify: " + f.groesse)) << lauf.fehler;
        const auto grenzeBytes = std::stoull(lauf.fehler.substr(stelle + hoechstens.size()));
        EXPECT_GE(grenzeBytes, f.echte);
        EXPECT_LT(grenzeBytes, std::size_t{64} << 20U);
    }
}

TEST_F(SftPruefen, VerifyAlsProzess)
{
    const auto lauf = testhilfen::prozessStarten(SFT_PROGRAMM, {"verify", PROJEKT, tabelle});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    const auto falsch = testhilfen::prozessStarten(SFT_PROGRAMM, {"verify", PROJEKT, PROJEKT});
    EXPECT_EQ(falsch.status, 1);
    EXPECT_TRUE(enthaelt(falsch.fehler, "keine Export-Tabelle: Zeile 1")) << falsch.fehler;
}

} // namespace
