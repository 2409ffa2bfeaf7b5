/*
 * Tests the converter from project text to assembler source inside the test process, one layer at
 * a time. Argument parsing and the choice of date are driven by tables of cases; umwandeln turns
 * project text into output text or a refusal, and ausfuehren adds reading the project and writing
 * the output file. The expected output comes from the editor's export or from umwandeln itself, so
 * the tests tie the layers to each other instead of to a stored file. The date is passed in as
 * text, which keeps the results independent of the day.
 */
#include "export/seed/Export.hpp"
#include "export/seed/Sft2Asm.hpp"
#include "project/Projektdatei.hpp"

#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

using namespace Sft2Asm;
using testhilfen::TempOrdner;

namespace {

// One command line and what parsing must make of it. With fehler set, the fields after it are not
// compared.
struct Argumentfall {
    std::vector<std::string> argumente;
    bool fehler;
    std::string projekt;
    std::optional<std::string> ausgabe;
    std::optional<std::string> datum;
    bool hilfe;
    bool version;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter of a failed
// case. The brackets keep the argument boundaries visible.
void PrintTo(const Argumentfall& f, std::ostream* os)
{
    for (const auto& a : f.argumente) {
        *os << '[' << a << ']';
    }
}

class ArgumenteLesen : public ::testing::TestWithParam<Argumentfall> {};

TEST_P(ArgumenteLesen, Fall)
{
    const auto& f = GetParam();
    const auto e = argumenteLesen(f.argumente);
    ASSERT_EQ(!e.ok(), f.fehler) << e.meldung();
    // A refused command line has no value to look at, so the case ends before the fields are read.
    if (f.fehler) {
        EXPECT_FALSE(e.meldung().empty());
        return;
    }
    EXPECT_EQ(e->projekt, f.projekt);
    EXPECT_EQ(e->ausgabe, f.ausgabe);
    EXPECT_EQ(e->datum, f.datum);
    EXPECT_EQ(e->hilfe, f.hilfe);
    EXPECT_EQ(e->version, f.version);
}

// After "--" an argument is no option any more, so "-o" becomes the project name. "-" is kept as
// it stands for the output. Help and version need no project; otherwise exactly one is required,
// and an option at the end without its value is an error.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ArgumenteLesen,
    ::testing::Values(
        Argumentfall{{"p.sft"}, false, "p.sft", {}, {}, false, false},
        Argumentfall{
            {"-o", "a.asm", "--date", "24.12.2026", "p.sft"}, false, "p.sft", "a.asm", "24.12.2026", false, false},
        Argumentfall{{"p.sft", "-o", "-"}, false, "p.sft", "-", {}, false, false},
        Argumentfall{{"--", "-o"}, false, "-o", {}, {}, false, false},
        Argumentfall{{"--help"}, false, "", {}, {}, true, false}, Argumentfall{{"-h"}, false, "", {}, {}, true, false},
        Argumentfall{{"--version"}, false, "", {}, {}, false, true}, Argumentfall{{}, true, "", {}, {}, false, false},
        Argumentfall{{"-o"}, true, "", {}, {}, false, false},
        Argumentfall{{"p.sft", "--date"}, true, "", {}, {}, false, false},
        Argumentfall{{"a.sft", "b.sft"}, true, "", {}, {}, false, false},
        Argumentfall{{"--bogus", "p.sft"}, true, "", {}, {}, false, false},
        Argumentfall{{"-o", "a.asm"}, true, "", {}, {}, false, false}));

struct Datumsfall {
    // nullptr stands for a variable that is not set.
    const char* wert;
    std::string datum; // empty: a usage error
};

class DatumWaehlen : public ::testing::TestWithParam<Datumsfall> {};

TEST_P(DatumWaehlen, AusSourceDateEpoch)
{
    // The second argument is the day to fall back on; a case expecting 21.12.2026 shows that the
    // variable was not used.
    const auto e = datumWaehlen(GetParam().wert, "21.12.2026");
    if (GetParam().datum.empty()) {
        ASSERT_FALSE(e);
        EXPECT_NE(e.meldung().find("SOURCE_DATE_EPOCH"), std::string::npos);
    } else {
        ASSERT_TRUE(e) << e.meldung();
        EXPECT_EQ(*e, GetParam().datum);
    }
}

// Seconds since 1970 in UTC, digits only: a sign, a blank at either end, an exponent or trailing
// letters are errors. 86400 is one day, hence 02.01.1970. 253402300799 is the last second of the
// year 9999; one more is refused, as is a number too long for 64 bits.
INSTANTIATE_TEST_SUITE_P(Faelle, DatumWaehlen,
                         ::testing::Values(Datumsfall{nullptr, "21.12.2026"}, Datumsfall{"", "21.12.2026"},
                                           Datumsfall{"0", "01.01.1970"}, Datumsfall{"86400", "02.01.1970"},
                                           Datumsfall{"1798761600", "01.01.2027"},
                                           Datumsfall{"253402300799", "31.12.9999"}, Datumsfall{"abc", ""},
                                           Datumsfall{"12abc", ""}, Datumsfall{"-1", ""}, Datumsfall{"1e3", ""},
                                           Datumsfall{"253402300800", ""}, Datumsfall{"99999999999999999999999", ""},
                                           Datumsfall{"+86400", ""}, Datumsfall{" 86400", ""},
                                           Datumsfall{"86400 ", ""}));

// The text of a project in which every glyph is still the preset one. It serves as input and,
// called again, as the value to compare a file with.
[[nodiscard]] std::string vorbelegteDatei(MODUL_ALLGEMEIN::Dimension d = {})
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = d;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    return Projektdatei::text(satz);
}

TEST(Umwandeln, GleichtDemExportDesEditors)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    // 368 + 16 = 384 characters, the 16 x 24 cell: 23 blank rows, then a last row with only its
    // outer pixels set.
    satz.SYMBOLE[65] = std::string(368, '0') + "1000000000000001";
    const auto lauf = umwandeln(Projektdatei::text(satz), "p.sft", "03.01.2027");
    ASSERT_EQ(lauf.status, ERFOLG) << lauf.meldung;
    // The same set and the same date given straight to the export must yield the same text, byte
    // for byte.
    EXPECT_EQ(lauf.ausgabe, *Export::text(satz, "03.01.2027"));
}

TEST(Umwandeln, VorbelegtFuerDieDimensionDerErstenZeile)
{
    // Only the first line: every glyph keeps the preset of 24 x 16, which has 384 characters.
    const auto lauf = umwandeln("24x16\r\n", "p.sft", "03.01.2027");
    ASSERT_EQ(lauf.status, ERFOLG) << lauf.meldung;
    EXPECT_EQ(testhilfen::crlfZeilen(lauf.ausgabe).at(0), "FONT:    ;    24x16         03.01.2027");
    // The preset is a pattern of alternating pixels, so its bytes appear and no blank byte does.
    EXPECT_NE(lauf.ausgabe.find(".db 0x55,0x55"), std::string::npos);
    EXPECT_EQ(lauf.ausgabe.find("0x00"), std::string::npos);
}

// A project text that must be refused. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores.
struct Ablehnungsfall {
    const char* name;
    std::string inhalt;
    std::string teil; // must appear in the message
};

void PrintTo(const Ablehnungsfall& f, std::ostream* os)
{
    *os << f.name;
}

class UmwandelnAbgelehnt : public ::testing::TestWithParam<Ablehnungsfall> {};

TEST_P(UmwandelnAbgelehnt, MeldungNenntDieDatei)
{
    const auto lauf = umwandeln(GetParam().inhalt, "mein projekt.sft", "03.01.2027");
    EXPECT_EQ(lauf.status, FEHLER);
    // A refusal leaves no partial output behind, not even the header line.
    EXPECT_TRUE(lauf.ausgabe.empty());
    // rfind with position 0 matches only at the start, so the file name has to lead the message.
    EXPECT_EQ(lauf.meldung.rfind("mein projekt.sft: ", 0), 0u) << lauf.meldung;
    EXPECT_NE(lauf.meldung.find(GetParam().teil), std::string::npos) << lauf.meldung;
}

// 383 pixels are one short of 16 * 24 = 384. The 8 x 12 project is complete in itself but still
// refused. Dimensions above 255 or below zero get a message of their own.
INSTANTIATE_TEST_SUITE_P(Faelle, UmwandelnAbgelehnt,
                         ::testing::Values(Ablehnungsfall{"Glyph383", "16x24\r\n" + std::string(383, '1') + ";\r\n",
                                                          "Fehler in Zeilenl\xC3\xA4nge ---> EXIT"},
                                           Ablehnungsfall{"Dimension8x12", vorbelegteDatei({8, 12}),
                                                          "Fehler in Zeilenl\xC3\xA4nge ---> EXIT"},
                                           Ablehnungsfall{"Leer", "", "leer"},
                                           Ablehnungsfall{"NurLeereErsteZeile", "\r\n",
                                                          "Fehler in Zeilenl\xC3\xA4nge ---> EXIT"},
                                           Ablehnungsfall{"ZuGross", "256x256\r\n", "255"},
                                           Ablehnungsfall{"Negativ", "-1x5\r\n", "negativ"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ausfuehren, SchreibtDieAusgabedatei)
{
    TempOrdner ordner;
    const std::string projekt = ordner.datei("p.sft");
    testhilfen::dateiSchreiben(projekt, vorbelegteDatei());
    Aufruf aufruf;
    aufruf.projekt = projekt;
    aufruf.ausgabe = ordner.datei("font.asm");
    const auto lauf = ausfuehren(aufruf, "03.01.2027");
    ASSERT_EQ(lauf.status, ERFOLG) << lauf.meldung;
    // With an output file named, the text goes there and the result carries none.
    EXPECT_TRUE(lauf.ausgabe.empty());
    EXPECT_EQ(testhilfen::dateiLesen(*aufruf.ausgabe), umwandeln(vorbelegteDatei(), projekt, "03.01.2027").ausgabe);
}

TEST(Ausfuehren, AusgabeGleichProjektdateiWirdAbgelehnt)
{
    TempOrdner ordner;
    const std::string projekt = ordner.datei("p.sft");
    testhilfen::dateiSchreiben(projekt, vorbelegteDatei());
    Aufruf aufruf;
    aufruf.projekt = projekt;
    // Another spelling of the project's path: comparing the two strings would not notice that the
    // output would overwrite the input.
    aufruf.ausgabe = ordner.pfad().string() + "/./p.sft";
    const auto lauf = ausfuehren(aufruf, "03.01.2027");
    EXPECT_EQ(lauf.status, FEHLER);
    EXPECT_NE(lauf.meldung.find("dieselbe Datei"), std::string::npos) << lauf.meldung;
    // The refusal has to come before the file is opened for writing, or the project would be lost.
    EXPECT_EQ(testhilfen::dateiLesen(projekt), vorbelegteDatei());
}

TEST(Ausfuehren, NichtLesbareDateiIstEinFehler)
{
    TempOrdner ordner;
    Aufruf aufruf;
    aufruf.projekt = ordner.datei("fehlt.sft");
    aufruf.ausgabe = ordner.datei("font.asm");
    const auto lauf = ausfuehren(aufruf, "03.01.2027");
    EXPECT_EQ(lauf.status, FEHLER);
    EXPECT_NE(lauf.meldung.find(aufruf.projekt), std::string::npos);
    // The project is missing, so the output file must not be created either; the folder stays
    // empty.
    EXPECT_TRUE(ordner.eintraege().empty());
}

TEST(Hilfe, NenntDenAufruf)
{
    // Only the first line is fixed; the rest of the help may change freely.
    EXPECT_EQ(hilfeText().rfind("Aufruf: sft2asm [-o DATEI] [--date TEXT] PROJEKT.sft\n", 0), 0u);
}

} // namespace
