// The built `sft` program as a Makefile uses it: "-" for the standard streams, exit codes
// as cmp and diff give them, a full disk on standard output, --version and help everywhere.
#include "tests/cli/SftLauf.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string DATEN = ZEICHENSATZ_TESTDATEN;
const std::string PROJEKT = DATEN + "/16x24_export.sft";
const std::string SCHRIFT = DATEN + "/import/klein.bdf";

[[nodiscard]] testhilfen::ProzessLauf sft(const std::vector<std::string>& argumente,
                                          const testhilfen::ProzessOptionen& optionen = {})
{
    return testhilfen::prozessStarten(SFT_PROGRAMM, argumente, optionen);
}

TEST(SftStroeme, StrichIstDieStandardeingabe)
{
    testhilfen::TempOrdner ordner;
    testhilfen::ProzessOptionen ein;
    ein.eingabeDatei = PROJEKT;
    struct Fall {
        std::vector<std::string> mitStrich;
        std::vector<std::string> mitDatei;
    };
    const std::vector<Fall> faelle{
        {{"show", "-", "A"}, {"show", PROJEKT, "A"}},
        {{"lint", "-"}, {"lint", PROJEKT}},
        {{"diff", "-", PROJEKT}, {"diff", PROJEKT, PROJEKT}},
        {{"export", "--format", "c", "--date", "1", "-o", "-", "-"},
         {"export", "--format", "c", "--date", "1", "-o", "-", PROJEKT}},
    };
    for (const auto& f : faelle) {
        const auto strich = sft(f.mitStrich, ein);
        const auto datei = sft(f.mitDatei);
        const std::string aufruf = ::testing::PrintToString(f.mitStrich);
        EXPECT_EQ(strich.status, datei.status) << aufruf << strich.fehler;
        EXPECT_FALSE(strich.aus.empty() && !datei.aus.empty()) << aufruf;
        if (f.mitStrich[0] != "export") {
            EXPECT_EQ(strich.aus, datei.aus) << aufruf;
        } else {
            // The header names the source; the bytes are the same.
            EXPECT_EQ(strich.aus.substr(strich.aus.find("#ifndef")), datei.aus.substr(datei.aus.find("#ifndef")));
        }
    }
    // A table from standard input, checked against its project.
    ASSERT_EQ(sft({"export", "--date", "1", "-o", ordner.datei("t.asm"), PROJEKT}).status, 0);
    testhilfen::ProzessOptionen tabelle;
    tabelle.eingabeDatei = ordner.datei("t.asm");
    const auto verify = sft({"verify", PROJEKT, "-"}, tabelle);
    EXPECT_EQ(verify.status, 0) << verify.fehler;

    // A font from standard input, the project to standard output.
    testhilfen::ProzessOptionen schrift;
    schrift.eingabeDatei = SCHRIFT;
    const auto import = sft({"import", "--dimension", "8x16", "-o", "-", "-"}, schrift);
    ASSERT_EQ(import.status, 0) << import.fehler;
    EXPECT_TRUE(import.aus.starts_with("8x16\r\n")) << import.aus.substr(0, 20);
    EXPECT_TRUE(ordner.eintraege() == std::vector<std::string>{"t.asm"}); // no file named "-"
    const auto ausDatei = sft({"import", "--dimension", "8x16", "-o", "-", SCHRIFT});
    EXPECT_EQ(import.aus, ausDatei.aus);
}

// Writes `text`, then zeros up to `laenge` bytes in all, without ever holding them at once.
[[nodiscard]] std::function<void(int)> rohrMit(std::string text, std::size_t laenge)
{
    return [text = std::move(text), laenge](int fd) {
        if (!testhilfen::allesSchreiben(fd, text)) {
            return;
        }
        const std::string nullen(64 * 1024, '\0');
        for (std::size_t rest = laenge - std::min(laenge, text.size()); rest > 0;) {
            const std::size_t n = std::min(rest, nullen.size());
            if (!testhilfen::allesSchreiben(fd, std::string_view(nullen).substr(0, n))) {
                return;
            }
            rest -= n;
        }
    };
}

// A font through a pipe on standard input has the bound of a file: one byte beyond it is
// refused as a file that large is (no 64 MiB file on disk: the pipe is fed as it is read).
TEST(SftStroeme, StandardeingabeHatDieGrenzeEinerDatei)
{
    constexpr std::size_t GRENZE = std::size_t{64} << 20U;
    const std::string zuGross = "größer als 64 MiB";
    testhilfen::TempOrdner ordner;
    // A sparse file one byte beyond the bound: what a file that large gets.
    const std::string riesig = ordner.datei("riesig.bdf");
    testhilfen::dateiSchreiben(riesig, "STARTFONT 2.1\n");
    ASSERT_EQ(::truncate(riesig.c_str(), static_cast<off_t>(GRENZE + 1)), 0);
    const auto datei = sft({"import", "--dimension", "8x16", "-o", ordner.datei("d.sft"), riesig});
    ASSERT_EQ(datei.status, 1) << datei.fehler;
    ASSERT_NE(datei.fehler.find("Die Schrift " + riesig + " kann nicht gelesen werden: " + zuGross), std::string::npos)
        << datei.fehler;

    const std::string bdf = testhilfen::dateiLesen(SCHRIFT);
    struct Fall {
        std::string wozu;
        std::vector<std::string> optionen;
        std::function<void(int)> rohr;
        int status;
        bool zuGross;
    };
    const std::vector<Fall> faelle{
        {"ein Byte zu viel", {}, rohrMit("STARTFONT 2.1\n", GRENZE + 1), datei.status, true},
        {"ein Bogen, ein Byte zu viel", {"--sheet", "16x16"}, rohrMit("\x89PNG", GRENZE + 1), datei.status, true},
        {"genau die Grenze: gelesen, aber keine Schrift", {}, rohrMit("STARTFONT 2.1\n", GRENZE), 1, false},
        {"leer", {}, rohrMit("", 0), 1, false},
        {"eine Schrift", {}, rohrMit(bdf, bdf.size()), 0, false},
    };
    for (const auto& f : faelle) {
        testhilfen::ProzessOptionen ein;
        ein.eingabeRohr = f.rohr;
        std::vector<std::string> argumente{"import", "--dimension", "8x16"};
        argumente.insert(argumente.end(), f.optionen.begin(), f.optionen.end());
        argumente.insert(argumente.end(), {"-o", "-", "-"});
        const auto lauf = sft(argumente, ein);
        EXPECT_EQ(lauf.status, f.status) << f.wozu << ": " << lauf.fehler;
        EXPECT_EQ(lauf.fehler.find("Die Schrift Standardeingabe kann nicht gelesen werden: " + zuGross) !=
                      std::string::npos,
                  f.zuGross)
            << f.wozu << ": " << lauf.fehler;
        if (f.status == 0) {
            EXPECT_EQ(lauf.aus, sft({"import", "--dimension", "8x16", "-o", "-", SCHRIFT}).aus) << f.wozu;
        } else {
            EXPECT_TRUE(lauf.fehler.starts_with("sft import: Die Schrift Standardeingabe")) << f.wozu << lauf.fehler;
            EXPECT_EQ(lauf.aus, "") << f.wozu;
        }
    }
    EXPECT_TRUE(ordner.eintraege() == std::vector<std::string>{"riesig.bdf"}); // nothing written
}

// A project through a pipe keeps the caps of a project file: an over-long comment is cut
// and lines beyond the records are not read, with the same findings.
TEST(SftStroeme, ProjektAusRohrWieAusDatei)
{
    testhilfen::TempOrdner ordner;
    auto text = testhilfen::dateiLesen(PROJEKT);
    const auto zeile65 = [&text] {
        std::size_t p = 0;
        for (int i = 0; i <= 66; ++i) {
            p = text.find("\r\n", p) + 2;
        }
        return p - 2; // the end of code 65's line
    }();
    text.insert(zeile65, std::string(200000, 'x'));
    text += std::string(100000, '\n') + std::string(1 << 20, '1');
    const std::string datei = ordner.datei("p.sft");
    testhilfen::dateiSchreiben(datei, text);
    const std::vector<std::vector<std::string>> befehle{
        {"show", "A"}, {"lint"}, {"metrics", "--spacing", "2", "-o", "-"}, {"diff", PROJEKT}};
    // What names the project "-" names the file by its path.
    const auto alsStrich = [&datei](const std::string& text) {
        std::string aus;
        std::size_t von = 0;
        for (auto p = text.find(datei); p != std::string::npos; p = text.find(datei, von)) {
            aus += text.substr(von, p - von) + "-";
            von = p + datei.size();
        }
        return aus + text.substr(von);
    };
    for (const auto& befehl : befehle) {
        auto mitStrich = befehl;
        auto mitDatei = befehl;
        mitStrich.insert(mitStrich.begin() + 1, "-");
        mitDatei.insert(mitDatei.begin() + 1, datei);
        testhilfen::ProzessOptionen ein;
        ein.eingabeRohr = rohrMit(text, text.size());
        const auto strich = sft(mitStrich, ein);
        const auto ausDatei = sft(mitDatei);
        const std::string aufruf = ::testing::PrintToString(befehl);
        EXPECT_EQ(strich.status, ausDatei.status) << aufruf << strich.fehler;
        EXPECT_EQ(strich.aus, alsStrich(ausDatei.aus)) << aufruf;
        EXPECT_EQ(strich.fehler, alsStrich(ausDatei.fehler)) << aufruf;
        EXPECT_FALSE(ausDatei.fehler.empty() && ausDatei.aus.empty()) << aufruf; // the cut is reported
    }
}

// Whatever a command writes to a full standard output is an error and a message: exit 1,
// for verify, diff and lint (whose 1 means "different") 2, as cmp and diff count trouble.
TEST(SftStroeme, VolleStandardausgabeIstEinFehler)
{
    testhilfen::TempOrdner ordner;
    auto anders = testhilfen::dateiLesen(PROJEKT);
    anders[anders.find("\r\n") + 2] = anders[anders.find("\r\n") + 2] == '0' ? '1' : '0';
    testhilfen::dateiSchreiben(ordner.datei("anders.sft"), anders);
    ASSERT_EQ(sft({"export", "--date", "1", "-o", ordner.datei("t.asm"), ordner.datei("anders.sft")}).status, 0);
    testhilfen::ProzessOptionen voll;
    voll.ausgabeDatei = "/dev/full";
    struct Fall {
        std::vector<std::string> argumente;
        int status;
    };
    const std::vector<Fall> faelle{
        {{"--help"}, 1},
        {{"--version"}, 1},
        {{"show", PROJEKT}, 1},
        {{"export", "-o", "-", PROJEKT}, 1},
        {{"export", "--format", "bin", "-o", "-", PROJEKT}, 1},
        {{"import", "--dimension", "8x16", "-o", "-", SCHRIFT}, 1},
        {{"size", PROJEKT}, 1},
        {{"lint", "--help"}, 2},
        {{"lint", ordner.datei("anders.sft")}, 2}, // findings
        {{"diff", PROJEKT, ordner.datei("anders.sft")}, 2},
        {{"verify", PROJEKT, ordner.datei("t.asm")}, 2},
        {{"verify", "--version"}, 2},
    };
    for (const auto& f : faelle) {
        const auto lauf = sft(f.argumente, voll);
        const std::string aufruf = ::testing::PrintToString(f.argumente);
        EXPECT_EQ(lauf.status, f.status) << aufruf << lauf.fehler;
        EXPECT_NE(lauf.fehler.find("die Standardausgabe kann nicht geschrieben werden"), std::string::npos)
            << aufruf << lauf.fehler;
    }
}

// 0 equal or clean, 1 different or findings, 2 trouble: the same for verify, diff and lint.
TEST(SftStroeme, ExitStatusWieCmpUndDiff)
{
    testhilfen::TempOrdner ordner;
    const std::string fehlt = ordner.datei("fehlt.sft");
    testhilfen::dateiSchreiben(ordner.datei("binaer.sft"), std::string("16x24\r\n\0\0\0", 10));
    ASSERT_EQ(sft({"export", "--date", "1", "-o", ordner.datei("t.asm"), PROJEKT}).status, 0);
    struct Fall {
        std::vector<std::string> argumente;
        int status;
    };
    const std::vector<Fall> faelle{
        {{"verify", PROJEKT, ordner.datei("t.asm")}, 0},
        {{"verify", fehlt, ordner.datei("t.asm")}, 2},
        {{"verify", PROJEKT, ordner.datei("fehlt.asm")}, 2},
        {{"verify", PROJEKT}, 2},
        {{"diff", PROJEKT, PROJEKT}, 0},
        {{"diff", PROJEKT, fehlt}, 2},
        {{"diff", "-", "-"}, 2},
        {{"verify", "-", "-"}, 2},
        {{"lint", fehlt}, 2},
        {{"lint", ordner.datei("binaer.sft")}, 2},
        {{"lint", "--format", "hex", PROJEKT}, 2},
        {{"show", ordner.datei("binaer.sft")}, 1}, // not a project: refused as lint refuses it
    };
    for (const auto& f : faelle) {
        const auto lauf = sft(f.argumente);
        EXPECT_EQ(lauf.status, f.status) << ::testing::PrintToString(f.argumente) << lauf.fehler;
    }
    const auto show = sft({"show", ordner.datei("binaer.sft")});
    EXPECT_NE(show.fehler.find("keine Projektdatei"), std::string::npos) << show.fehler;
    EXPECT_EQ(show.aus, "");
}

TEST(SftStroeme, VersionUndHilfeBeiJedemBefehl)
{
    for (const std::string befehl : {"export", "show", "import", "verify", "lint", "diff", "metrics", "completion"}) {
        const auto version = testhilfen::sftLaufen({befehl, "--version"});
        EXPECT_EQ(version.status, 0) << befehl;
        EXPECT_EQ(version.aus, "sft " + befehl + " " + ZEICHENSATZ_VERSION + "\n");
        const auto hilfe = testhilfen::sftLaufen({"help", befehl});
        EXPECT_EQ(hilfe.status, 0) << befehl;
        EXPECT_EQ(hilfe.aus, testhilfen::sftLaufen({befehl, "--help"}).aus) << befehl;
    }
    EXPECT_EQ(testhilfen::sftLaufen({"help"}).aus, testhilfen::sftLaufen({"--help"}).aus);
    EXPECT_EQ(testhilfen::sftLaufen({"help", "bogus"}).status, 2);
}

} // namespace

namespace {

// --codes takes lists and ranges in decimal and hex, with one reader for every command.
TEST(SftCodes, ListenUndHexUeberall)
{
    testhilfen::TempOrdner ordner;
    const std::string liste = "32-126,0xC4,0xD6,0xDC,0xE4,0xF6,0xFC,0xDF";
    const auto c =
        testhilfen::sftLaufen({"export", "--format", "c", "--codes", liste, "--date", "1", "-o", "-", PROJEKT});
    ASSERT_EQ(c.status, 0) << c.fehler;
    EXPECT_NE(c.aus.find("#define ZEICHENSATZ_COUNT 102\n"), std::string::npos);
    EXPECT_NE(c.aus.find("#define ZEICHENSATZ_CODES {32, 33, "), std::string::npos);
    EXPECT_NE(c.aus.find(", 126, 196, 214, 220, 223, 228, 246, 252}\n"), std::string::npos);
    EXPECT_NE(c.aus.find("Codes 32-126,196,214,220,223,228,246,252,"), std::string::npos);
    testhilfen::dateiSchreiben(ordner.datei("a.h"), c.aus);
    const auto verify =
        testhilfen::sftLaufen({"verify", "--format", "c", "--codes", liste, PROJEKT, ordner.datei("a.h")});
    EXPECT_EQ(verify.status, 0) << verify.fehler << verify.aus;
    // The same codes written another way are the same export.
    const auto hex =
        testhilfen::sftLaufen({"export", "--format", "c", "--codes", "0x20-0x7E,196,214,220,223,228,246,252", "--date",
                               "1", "-o", "-", PROJEKT});
    EXPECT_EQ(hex.aus, c.aus);

    const auto show = testhilfen::sftLaufen({"show", PROJEKT, "0x41,66-0x43"});
    EXPECT_EQ(show.aus, testhilfen::sftLaufen({"show", PROJEKT, "65-67"}).aus);

    const auto import = testhilfen::sftLaufen(
        {"import", "--dimension", "8x16", "--codes", "0x41,103", "-o", ordner.datei("i.sft"), SCHRIFT});
    ASSERT_EQ(import.status, 0) << import.fehler;
    EXPECT_NE(import.fehler.find("Übernommen: 2 Codes"), std::string::npos) << import.fehler;

    for (const std::vector<std::string>& falsch : {std::vector<std::string>{"export", "--codes", "32-,65", PROJEKT},
                                                   {"export", "--codes", "0x100", PROJEKT},
                                                   {"export", "--codes", "65,,66", PROJEKT},
                                                   {"import", "--codes", "70-65", "-o", "x.sft", SCHRIFT}}) {
        const auto lauf = testhilfen::sftLaufen(falsch);
        EXPECT_EQ(lauf.status, 2) << ::testing::PrintToString(falsch);
        EXPECT_TRUE(lauf.fehler.starts_with("sft " + falsch[0] + ": ")) << lauf.fehler;
    }
}

// A bin output whose pixels agree but whose unused bits are set fails verify, naming the code
// and the row.
TEST(SftVerify, UngenutzteBitsGesetzt)
{
    testhilfen::TempOrdner ordner;
    testhilfen::dateiSchreiben(
        ordner.datei("p.sft"), "5x7\r\n" + [] {
            std::string s;
            for (int i = 0; i < 256; ++i) {
                s += std::string(35, '0') + "\r\n";
            }
            return s;
        }());
    const std::string bin = ordner.datei("p.bin");
    ASSERT_EQ(testhilfen::sftLaufen({"export", "--format", "bin", "-o", bin, ordner.datei("p.sft")}).status, 0);
    EXPECT_EQ(testhilfen::sftLaufen({"verify", "--format", "bin", ordner.datei("p.sft"), bin}).status, 0);
    auto bytes = testhilfen::dateiLesen(bin);
    bytes[65 * 7 + 3] = '\x01'; // code 65, row 3: bit 0 lies beyond the 5 columns
    testhilfen::dateiSchreiben(bin, bytes);
    const auto lauf = testhilfen::sftLaufen({"verify", "--format", "bin", ordner.datei("p.sft"), bin});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.aus, "Code 65 ('A'): ungenutzte Bits gesetzt: Byte 3 (Zeile 3, Spalten 0-4) ist 0x01, geschrieben "
                        "w\xC3\xBCrde 0x00\n");
}

// A fault of the project is named as the project's; --dimension against a base of another
// dimension and a dimension the grid cannot hold say why.
TEST(SftGruende, ProjektUndDimensionBeimNamen)
{
    testhilfen::TempOrdner ordner;
    auto kurz = testhilfen::dateiLesen(PROJEKT);
    kurz.erase(kurz.find("\r\n") + 2, 1); // code 0 one pixel short
    testhilfen::dateiSchreiben(ordner.datei("kurz.sft"), kurz);
    ASSERT_EQ(testhilfen::sftLaufen({"export", "--date", "1", "-o", ordner.datei("t.asm"), PROJEKT}).status, 0);
    const auto verify = testhilfen::sftLaufen({"verify", ordner.datei("kurz.sft"), ordner.datei("t.asm")});
    EXPECT_EQ(verify.status, 1);
    EXPECT_TRUE(
        verify.fehler.starts_with("sft verify: " + ordner.datei("kurz.sft") + ": der Export lehnt das Projekt ab"))
        << verify.fehler;

    const auto basis = testhilfen::sftLaufen(
        {"import", "--base", PROJEKT, "--dimension", "8x16", "-o", ordner.datei("x.sft"), SCHRIFT});
    EXPECT_EQ(basis.status, 2);
    EXPECT_NE(basis.fehler.find("16x24"), std::string::npos) << basis.fehler;
    EXPECT_NE(basis.fehler.find("8x16"), std::string::npos) << basis.fehler;
    EXPECT_TRUE(ordner.eintraege() == (std::vector<std::string>{"kurz.sft", "t.asm"}));

    const auto gross =
        testhilfen::sftLaufen({"import", "--dimension", "256x255", "-o", ordner.datei("x.sft"), SCHRIFT});
    EXPECT_EQ(gross.status, 2);
    EXPECT_NE(gross.fehler.find("256x255: jede Seite h\xC3\xB6"
                                "chstens 255 Pixel"),
              std::string::npos)
        << gross.fehler;
    const auto form = testhilfen::sftLaufen({"import", "--dimension", "16", "-o", ordner.datei("x.sft"), SCHRIFT});
    EXPECT_NE(form.fehler.find("nicht die Form BREITExHOEHE"), std::string::npos) << form.fehler;
}

// lint judges against the export chosen: codes outside it are no findings.
TEST(SftLint, GegenDasGewaehlteFormat)
{
    testhilfen::TempOrdner ordner;
    auto text = testhilfen::dateiLesen(PROJEKT);
    // Code 200 gets set pixels: lost in the table (a finding), written by a layout of 0-255.
    std::size_t p = 0;
    for (int i = 0; i <= 200; ++i) {
        p = text.find("\r\n", p) + 2;
    }
    text[p] = '1';
    testhilfen::dateiSchreiben(ordner.datei("p.sft"), text);
    const auto tabelle = testhilfen::sftLaufen({"lint", "--strict", ordner.datei("p.sft")});
    EXPECT_NE(tabelle.aus.find("Code 200"), std::string::npos) << tabelle.aus;
    const auto layout = testhilfen::sftLaufen({"lint", "--format", "c", ordner.datei("p.sft")});
    EXPECT_EQ(layout.aus.find("Code 200"), std::string::npos) << layout.aus;
    const auto bereich = testhilfen::sftLaufen({"lint", "--format", "c", "--codes", "65-70", ordner.datei("p.sft")});
    EXPECT_EQ(bereich.aus.find("Code 200"), std::string::npos) << bereich.aus;
    EXPECT_EQ(bereich.aus.find("Code 32"), std::string::npos) << bereich.aus;
}

} // namespace
