// "sft metrics" changes a project's metrics; "sft show" prints them with each glyph.
#include "project/Projektdatei.hpp"

#include "tests/cli/SftLauf.hpp"
#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the sft command line on a fixture project and checks exit status, output text and the
// project it writes. Each test writes into its own TempOrdner, so the fixture itself is only read.
// Written projects come back through gelesen, which parses them, or as raw bytes where the exact
// text counts. Wrong calls are table rows: one parameterised test takes each Fehlerfall and
// expects its status, a piece of its message and no output file. Several tests feed one run's
// output to the next, so the status is asserted before going on.
const std::string PROJEKT = std::string(ZEICHENSATZ_TESTDATEN) + "/16x24_export.sft";

using Lauf = testhilfen::ProzessLauf;

// Throws when parsing fails, because a gtest ASSERT cannot be used in a function that returns a
// value; the exception fails the calling test with the parser's message.
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz gelesen(const std::string& pfad)
{
    auto satz = Projektdatei::mitEigenerDimension(testhilfen::dateiLesen(pfad));
    if (!satz) {
        throw std::runtime_error(satz.meldung());
    }
    // The move is needed: *satz is not a plain local name, so returning it alone would copy.
    return std::move(*satz);
}

TEST(SftMetrics, SetztAufstiegRegelUndBreitenInDieserFolge)
{
    testhilfen::TempOrdner ordner;
    const std::string aus = ordner.datei("m.sft");
    // The fixture's "A" has set pixels in columns 3..12, "I" none beyond column 9.
    const Lauf l = testhilfen::sftLaufen({"metrics", PROJEKT, "--ascent", "19", "--proportional", "65-90", "--spacing",
                                          "2", "--advance", "32=6", "--advance", "66=7", "-o", aus});
    ASSERT_EQ(l.status, 0) << l.fehler;
    EXPECT_EQ(l.aus, "");
    const auto satz = gelesen(aus);
    EXPECT_EQ(satz.METRIK.aufstieg, 19);
    EXPECT_EQ(satz.METRIK.abstand, 2);
    // The last set column is 12, so the glyph takes 13 columns (0..12), and --spacing adds 2: 15.
    EXPECT_EQ(satz.METRIK.vorschub[65], 13 + 2);
    EXPECT_EQ(satz.METRIK.vorschub[66], 7); // by hand after the rule
    EXPECT_EQ(satz.METRIK.vorschub[32], 6);
    // 91 lies just past the range 65-90 and has no --advance, so it stays unset.
    EXPECT_EQ(satz.METRIK.vorschub[91], std::nullopt);
    // The glyphs are the file's, line for line.
    const std::string vorher = testhilfen::dateiLesen(PROJEKT);
    // Compares only the first vorher.size() bytes, so metrics may follow the glyphs but not change
    // anything before them.
    EXPECT_EQ(testhilfen::dateiLesen(aus).substr(0, vorher.size()), vorher);

    // In place, and the file's own metrics stay where not changed.
    const Lauf wieder = testhilfen::sftLaufen({"metrics", aus, "--advance", "65=9", "-o", aus});
    ASSERT_EQ(wieder.status, 0) << wieder.fehler;
    const auto neu = gelesen(aus);
    EXPECT_EQ(neu.METRIK.vorschub[65], 9);
    EXPECT_EQ(neu.METRIK.aufstieg, 19);
}

// The ascent's range includes both ends: the baseline under the last row (the height)
// and above the first (0).
TEST(SftMetrics, AufstiegBisZurHoeheErlaubt)
{
    testhilfen::TempOrdner ordner;
    const std::string aus = ordner.datei("m.sft");
    // Starting from 19 makes both values below real changes; a run that wrote nothing would leave
    // the old ascent and fail.
    ASSERT_EQ(testhilfen::sftLaufen({"metrics", PROJEKT, "--ascent", "19", "-o", aus}).status, 0);
    for (const int aufstieg : {24, 0}) {
        const Lauf l = testhilfen::sftLaufen({"metrics", aus, "--ascent", std::to_string(aufstieg), "-o", aus});
        ASSERT_EQ(l.status, 0) << l.fehler;
        EXPECT_EQ(gelesen(aus).METRIK.aufstiegBei(24), aufstieg);
    }
}

// The name becomes part of the gtest name, so it must be unique within its instantiation and hold
// only letters and digits. optionen must not be empty, since the test reads its front(); meldung
// needs to be only a part of the error text.
struct Fehlerfall {
    const char* name;
    std::vector<std::string> optionen;
    int status;
    const char* meldung;
};

class SftMetricsFehler : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(SftMetricsFehler, NichtsGeschrieben)
{
    testhilfen::TempOrdner ordner;
    const std::string aus = ordner.datei("m.sft");
    std::vector<std::string> argumente{"metrics", PROJEKT, "-o", aus};
    argumente.insert(argumente.end(), GetParam().optionen.begin(), GetParam().optionen.end());
    // "FEHLT" is a marker and never reaches the program: it replaces the whole call with one
    // naming a project that does not exist.
    if (GetParam().optionen.front() == "FEHLT") {
        argumente = {"metrics", ordner.datei("fehlt.sft"), "-o", aus};
    }
    const Lauf l = testhilfen::sftLaufen(argumente);
    EXPECT_EQ(l.status, GetParam().status);
    EXPECT_NE(l.fehler.find(GetParam().meldung), std::string::npos) << l.fehler;
    EXPECT_FALSE(testhilfen::dateiFallsVorhanden(aus));
}

// Status 2 marks arguments that are refused, 1 a project that cannot be read. 25 and 256 are the
// first values past their limits of 24 and 255.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SftMetricsFehler,
    ::testing::Values(
        Fehlerfall{"AufstiegUeberHoehe", {"--ascent", "25"}, 2, "Aufstieg 25 liegt nicht zwischen 0 und der Höhe 24"},
        Fehlerfall{"BreiteUeber255", {"--advance", "65=256"}, 2, "Breite 256 liegt nicht zwischen 0 und 255"},
        Fehlerfall{"OhneGleich", {"--advance", "65"}, 2, "nicht die Form CODES=BREITE"},
        Fehlerfall{"CodeUnbekannt", {"--advance", "300=5"}, 2, "300"},
        Fehlerfall{"RegelCodes", {"--proportional", "9-1"}, 2, "9-1"},
        Fehlerfall{"AbstandOhneRegel", {"--spacing", "3"}, 2, "--proportional"},
        Fehlerfall{"ProjektFehlt", {"FEHLT"}, 1, "fehlt.sft"}),
    [](const auto& info) { return std::string(info.param.name); });

// Same test body under a second prefix. A code range such as 65-66 is refused here although
// --proportional takes one, and so is a number with a leading plus.
INSTANTIATE_TEST_SUITE_P(
    Kerning, SftMetricsFehler,
    ::testing::Values(Fehlerfall{"KernZuWeit", {"--kern", "65,86=-128"}, 2, "Kerning -128 liegt nicht zwischen"},
                      Fehlerfall{"KernOhneKomma", {"--kern", "65=1"}, 2, "nicht die Form LINKS,RECHTS=PIXEL"},
                      Fehlerfall{"KernBereich", {"--kern", "65-66,86=1"}, 2, "je ein Code"},
                      Fehlerfall{"KernPlus", {"--kern", "65,86=+1"}, 2, "nicht die Form LINKS,RECHTS=PIXEL"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pairs set, replaced and removed in the order given; the file holds them as kern lines.
TEST(SftMetrics, KerningPaareSetzenUndEntfernen)
{
    testhilfen::TempOrdner ordner;
    const std::string aus = ordner.datei("k.sft");
    const Lauf l = testhilfen::sftLaufen(
        {"metrics", PROJEKT, "--kern", "65,86=-1", "--kern", "0x54,111=-3", "--kern", "65,86=-2", "-o", aus});
    ASSERT_EQ(l.status, 0) << l.fehler;
    // 0x54 is 84, so hexadecimal codes work too; the later -2 replaces the -1 for 65,86 instead of
    // adding a second entry.
    EXPECT_EQ(gelesen(aus).METRIK.kerning, (std::vector<Glyphen::Kernpaar>{{65, 86, -2}, {84, 111, -3}}));
    EXPECT_NE(testhilfen::dateiLesen(aus).find("kern 65 86=-2\r\nkern 84 111=-3\r\n"), std::string::npos);
    // A kerning of 0 removes the pair rather than storing a zero.
    ASSERT_EQ(testhilfen::sftLaufen({"metrics", aus, "--kern", "84,111=0", "-o", aus}).status, 0);
    EXPECT_EQ(gelesen(aus).METRIK.kerning, (std::vector<Glyphen::Kernpaar>{{65, 86, -2}}));
}

TEST(SftShow, MetrikJeGlyph)
{
    testhilfen::TempOrdner ordner;
    const std::string aus = ordner.datei("schrift.sft");
    ASSERT_EQ(testhilfen::sftLaufen({"metrics", PROJEKT, "--ascent", "19", "--advance", "65=14", "-o", aus}).status, 0);
    const Lauf l = testhilfen::sftLaufen({"show", aus, "A", "32"});
    ASSERT_EQ(l.status, 0) << l.fehler;
    const auto zeilen = testhilfen::zeilen(l.aus, "\n");
    ASSERT_GT(zeilen.size(), 30U);
    // The descent is the rest of the cell below the baseline: 24 - 19 = 5.
    EXPECT_EQ(zeilen[0], "Aufstieg 19 (Unterlänge 5), Abstand 1, Name \"schrift\", Codepage Windows-1252");
    EXPECT_EQ(zeilen[1], "");
    // "A": rows 3..15, columns 3..12 (worked out from the fixture's picture).
    EXPECT_EQ(zeilen[3], "Breite 14, Box 3,3 10×13, vom Stift 3, Unterkante 3 und Oberkante 16 über der Grundlinie");
    EXPECT_EQ(zeilen[4], "................");
    EXPECT_NE(l.aus.find("32 \" \" "), std::string::npos);
    // The blank has no advance of its own, so the cell width of 16 is shown.
    EXPECT_NE(l.aus.find("\nBreite 16, leer\n"), std::string::npos);

    // Without metrics only on request.
    EXPECT_EQ(testhilfen::sftLaufen({"show", PROJEKT, "A"}).aus.find("Breite"), std::string::npos);
    // "A" shows 16 here and 14 above, because the fixture sets no advance for it.
    EXPECT_NE(testhilfen::sftLaufen({"show", "--metrics", PROJEKT, "A"}).aus.find("Breite 16, Box 3,3 10×13"),
              std::string::npos);
}

TEST(SftDiff, UebersprungeneMetrikzeileGemeldet)
{
    testhilfen::TempOrdner ordner;
    const std::string b = ordner.datei("b.sft");
    testhilfen::dateiSchreiben(b, testhilfen::dateiLesen(PROJEKT) + "SFT-METRICS 1\r\nascent=neun\r\n");
    const Lauf l = testhilfen::sftLaufen({"diff", PROJEKT, b});
    // The unreadable ascent only causes a warning; the glyphs are equal, so diff still ends with
    // 0.
    EXPECT_EQ(l.status, 0);
    EXPECT_NE(l.fehler.find("Warnung: " + b + ": Zeile 259"), std::string::npos) << l.fehler;
}

} // namespace
