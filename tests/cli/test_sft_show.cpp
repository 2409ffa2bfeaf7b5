// "sft show": glyphs as text art, selected by code, range, character or Unicode character;
// and "sft diff" of extra glyphs.
#include "glyphs/Zeichensatz.hpp"
#include "glyphs/Zusatzglyphen.hpp"
#include "project/Projektdatei.hpp"

#include "tests/cli/SftLauf.hpp"
#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs "sft show" on projects and compares the printed headers, pictures, messages and exit codes
// with fixed expectations. The first tests read a shared fixture file through show(), with koepfe
// picking the header lines out of longer outputs; others write small projects into a temporary
// folder. The tests at the end share zusatzProjekt, which writes a project with two extra glyphs,
// and use it to check show, "sft diff" and "sft metrics" on characters that have no code.
const std::string DATEN = ZEICHENSATZ_TESTDATEN;
// Uses DATEN and so must stay below it: constants of one source file are initialised from top to
// bottom.
const std::string PROJEKT = DATEN + "/16x24_export.sft";

using Lauf = testhilfen::ProzessLauf;

// Passes each entry as an argument of its own behind the project's path. An empty list leaves the
// selection out altogether, which asks for the whole set.
[[nodiscard]] Lauf show(const std::string& projekt, const std::vector<std::string>& codes)
{
    std::vector<std::string> argumente{"show", projekt};
    argumente.insert(argumente.end(), codes.begin(), codes.end());
    return testhilfen::sftLaufen(argumente);
}

// The header lines of the output: each glyph's first line.
[[nodiscard]] std::vector<std::string> koepfe(const std::string& aus)
{
    std::vector<std::string> k;
    // A header is the first line or a line after a blank one. This works because picture rows are
    // never empty, so a blank line can only be the separator between two glyphs.
    bool naechsteIstKopf = true;
    for (const auto& zeile : testhilfen::zeilen(aus, "\n")) {
        if (naechsteIstKopf) {
            k.push_back(zeile);
        }
        naechsteIstKopf = zeile.empty();
    }
    return k;
}

// A header is the code, the character in quotes and the remark. The literal is split because a hex
// escape takes in every hex digit that follows: "\x9Fb" would be read as one number.
const std::string A_KOPF = "65 \"A\" A; Gro\xC3\x9F"
                           "buchstabe";
// The fixture's "A", top row first.
const std::string A_BILD = testhilfen::verketten({
    testhilfen::wiederholt("................\n", 3),
    "......####......\n",
    ".....##..##.....\n",
    "....##....##....\n",
    testhilfen::wiederholt("...##......##...\n", 3),
    testhilfen::wiederholt("...##########...\n", 2),
    testhilfen::wiederholt("...##......##...\n", 5),
    testhilfen::wiederholt("................\n", 8),
});

// The arguments of one call and the headers expected from it, in the order of printing.
struct Auswahl {
    std::vector<std::string> codes;
    std::vector<std::string> koepfe;
};

TEST(SftShow, KoepfeDerGewaehltenCodes)
{
    // "065" is decimal 65 and not octal 53. Selections are printed in the order given and repeats
    // are kept: 66, A, 65-65 gives 66, 65, 65. A character is given in UTF-8 and looked up on the
    // page, so the euro sign becomes code 128.
    const std::vector<Auswahl> faelle{
        {{"65"}, {A_KOPF}},
        {{"A"}, {A_KOPF}},
        {{"065"}, {A_KOPF}},
        {{"64-66"}, {"64 \"@\" 64", A_KOPF, "66 \"B\" nur Ziffern 2-9"}},
        {{"66", "A", "65-65"}, {"66 \"B\" nur Ziffern 2-9", A_KOPF, A_KOPF}},
        {{"\xC3\x84"}, {"196 \"\xC3\x84\" 196"}},
        {{"\xE2\x82\xAC"}, {"128 \"\xE2\x82\xAC\" \xE2\x82\xAC"}},
        {{"7"}, {"7 \"\xE2\x90\x87\" 7"}}, // a single digit is a code; control characters as pictures
        {{"255"}, {"255 \"\xC3\xBF\" 255"}},
    };
    for (const auto& f : faelle) {
        const Lauf l = show(PROJEKT, f.codes);
        // The arguments go into each message, as otherwise a failure in the loop would not tell
        // which case it belongs to.
        const std::string aufruf = ::testing::PrintToString(f.codes);
        EXPECT_EQ(l.status, 0) << aufruf << l.fehler;
        EXPECT_EQ(l.fehler, "") << aufruf;
        EXPECT_EQ(koepfe(l.aus), f.koepfe) << aufruf;
    }
}

TEST(SftShow, EinPixelJeZeichen)
{
    const Lauf a = show(PROJEKT, {"A"});
    ASSERT_EQ(a.status, 0) << a.fehler;
    EXPECT_EQ(a.aus, A_KOPF + "\n" + A_BILD);

    // Drawing counts the digits 1..9 as set: the fixture's code 66 has every third pixel "2".."9".
    const Lauf b = show(PROJEKT, {"66"});
    ASSERT_EQ(b.status, 0) << b.fehler;
    // The picture has 16 * 24 = 384 pixels and a third of them is 128. Counting over the whole
    // output works because the header of code 66 contains neither '#' nor '.'.
    EXPECT_EQ(std::count(b.aus.begin(), b.aus.end(), '#'), 128);
    EXPECT_EQ(std::count(b.aus.begin(), b.aus.end(), '.'), 384 - 128);

    const Lauf euro = show(PROJEKT, {"128"});
    ASSERT_EQ(euro.status, 0) << euro.fehler;
    // The 22 empty rows between the two full ones make up the 24 rows of the cell. The comparison
    // also shows that no blank line follows a single glyph.
    const auto zeilen = testhilfen::wiederholt("................\n", 22);
    EXPECT_EQ(euro.aus, testhilfen::verketten({"128 \"\xE2\x82\xAC\" \xE2\x82\xAC\n", "################\n", zeilen,
                                               "################\n"}));
}

TEST(SftShow, OhneCodesAlle256)
{
    const Lauf l = show(PROJEKT, {});
    ASSERT_EQ(l.status, 0) << l.fehler;
    const auto k = koepfe(l.aus);
    ASSERT_EQ(k.size(), 256u);
    // Code 0 is a control character and appears as its picture U+2400, so that no zero byte gets
    // into the output.
    EXPECT_EQ(k.front(), "0 \"\xE2\x90\x80\" 0");
    EXPECT_EQ(k[65], A_KOPF);
    EXPECT_EQ(k.back(), "255 \"\xC3\xBF\" 255");
    // 256 pictures of 24 rows, a header each and a blank line between.
    EXPECT_EQ(std::count(l.aus.begin(), l.aus.end(), '\n'), 256 * 25 + 255);
}

TEST(SftShow, InDerDimensionDerErstenZeile)
{
    testhilfen::TempOrdner ordner;
    MODUL_ALLGEMEIN::Zeichensatz satz;
    // Set before the presets are filled in, because a preset symbol is made for a particular
    // dimension.
    satz.DIMENSION2 = {3, 2};
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    satz.SYMBOLE[65] = "100001";             // bottom row "100", top row "001"
    satz.BEMERKUNGEN[65] = "a\x1B[31mb\x7F"; // an escape sequence must not reach the terminal
    ASSERT_TRUE(Projektdatei::schreiben(satz, ordner.datei("p.sft")));
    const Lauf l = show(ordner.datei("p.sft"), {"65"});
    ASSERT_EQ(l.status, 0) << l.fehler;
    // The symbol's text starts with the bottom row, the output with the top one: "100001" prints
    // "..#" first and then "#..". The bytes 0x1B and 0x7F of the remark come out as the visible
    // characters U+241B and U+2421.
    EXPECT_EQ(l.aus, "65 \"A\" a\xE2\x90\x9B[31mb\xE2\x90\xA1\n..#\n#..\n");
}

// The arguments of one refused call and the first line of its message; the hint at the help is
// added by the test.
struct Fehlerfall {
    std::vector<std::string> codes;
    std::string meldung;
};

TEST(SftShow, FalscheCodesSindAufruffehler)
{
    // 99999999999 does not fit into 32 bits and must still be reported as out of range, not
    // wrapped into a valid code. U+03A9 is a proper character that Windows-1252 lacks, a lone 0xC3
    // is an unfinished UTF-8 sequence, and the escape character must be shown as a picture in the
    // message.
    const std::vector<Fehlerfall> faelle{
        {{"256"},
         "sft show: Code au\xC3\x9F"
         "erhalb von 0 bis 255: 256"},
        {{"65", "99999999999"},
         "sft show: Code au\xC3\x9F"
         "erhalb von 0 bis 255: 99999999999"},
        {{"250-300"},
         "sft show: Code au\xC3\x9F"
         "erhalb von 0 bis 255: 250-300"},
        {{"70-65"},
         "sft show: Bereich l\xC3\xA4uft r\xC3\xBC"
         "ckw\xC3\xA4rts: 70-65"},
        {{"AB"}, "sft show: kein Code, Bereich oder Zeichen aus Windows-1252: \"AB\""},
        {{"-1"}, "sft show: kein Code, Bereich oder Zeichen aus Windows-1252: \"-1\""},
        {{"65-"}, "sft show: kein Code, Bereich oder Zeichen aus Windows-1252: \"65-\""},
        {{""}, "sft show: kein Code, Bereich oder Zeichen aus Windows-1252: \"\""},
        {{"\xCE\xA9"}, "sft show: kein Code, Bereich oder Zeichen aus Windows-1252: \"\xCE\xA9\""},
        {{"\xC3"}, "sft show: kein Code, Bereich oder Zeichen aus Windows-1252: \"\xC3\""},
        {{"\x1B[2J"}, "sft show: kein Code, Bereich oder Zeichen aus Windows-1252: \"\xE2\x90\x9B[2J\""},
    };
    for (const auto& f : faelle) {
        const Lauf l = show(PROJEKT, f.codes);
        const std::string aufruf = ::testing::PrintToString(f.codes);
        EXPECT_EQ(l.status, 2) << aufruf;
        // Nothing may be printed even when an earlier argument is valid, as in the case of 65 and
        // 99999999999: the selection is checked as a whole before the first glyph is drawn.
        EXPECT_EQ(l.aus, "") << aufruf;
        EXPECT_EQ(l.fehler, f.meldung + "\nHilfe: sft show --help\n") << aufruf;
    }
}

TEST(SftShow, UnlesbaresProjektIstEinFehler)
{
    testhilfen::TempOrdner ordner;
    testhilfen::dateiSchreiben(ordner.datei("leer.sft"), "");
    // The first line gives the dimension; this one is a size that show must refuse.
    testhilfen::dateiSchreiben(ordner.datei("gross.sft"), "256x256\r\n");
    for (const std::string name : {"fehlt.sft", "leer.sft", "gross.sft"}) {
        const Lauf l = show(ordner.datei(name), {"65"});
        // The call itself is correct here, so the status is 1; 2 is kept for wrong arguments.
        EXPECT_EQ(l.status, 1) << name;
        EXPECT_EQ(l.aus, "") << name;
        EXPECT_EQ(l.fehler.rfind("sft show: ", 0), 0u) << l.fehler;
        EXPECT_NE(l.fehler.find(name), std::string::npos) << l.fehler;
        // Exactly one line: the hint at the help, which follows a usage error, must not appear.
        EXPECT_EQ(std::count(l.fehler.begin(), l.fehler.end(), '\n'), 1) << l.fehler;
    }
}

} // namespace

namespace {

// A 4 x 2 project with two extra glyphs.
[[nodiscard]] std::string zusatzProjekt(testhilfen::TempOrdner& ordner)
{
    // The returned file is the common starting point of the show, diff and metrics tests below.
    // Its checks are EXPECTs, since ASSERT cannot be used in a function that returns a value.
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {4, 2};
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    // Bottom row "1000", top row "0001", so show prints "...#" above "#...".
    satz.SYMBOLE[196] = "10000001";
    // A Windows-1252 byte in memory; show is expected to print it as the UTF-8 bytes C3 84.
    satz.BEMERKUNGEN[196] = "\xC4";
    for (const char32_t c : {0x0416u, 0x4E2Du}) {
        Glyphen::Zusatzglyphe g;
        g.codepunkt = c;
        g.bild = Glyphen::Bitmap(4, 2);
        g.bild.setzen(0, 0, true);
        // Row 0 of a Bitmap is the top one, unlike in the text of a symbol. The second pixel is in
        // column 3 for U+0416 and in column 2 for U+4E2D, so the two glyphs cannot be mistaken for
        // each other.
        g.bild.setzen(1, c == 0x0416 ? 3 : 2, true);
        g.bemerkung = c == 0x0416 ? "Zhe" : "";
        // The code page is passed along because an extra glyph is meant for a character to which
        // the page gives no code.
        EXPECT_TRUE(satz.ZUSATZ.einsetzen(g, satz.METRIK.codeseite));
    }
    const std::string pfad = ordner.datei("zusatz.sft");
    EXPECT_TRUE(Projektdatei::schreiben(satz, pfad));
    return pfad;
}

TEST(SftShow, ZeichenJenseitsDerCodes)
{
    testhilfen::TempOrdner ordner;
    const std::string projekt = zusatzProjekt(ordner);
    const Lauf zhe = show(projekt, {"U+0416"});
    EXPECT_EQ(zhe.status, 0) << zhe.fehler;
    EXPECT_EQ(zhe.aus, "U+0416 \"\xD0\x96\" Zhe\n#...\n...#\n");
    // A character the code page gives a code is that code's glyph.
    const Lauf ae = show(projekt, {"U+00C4"});
    EXPECT_EQ(ae.status, 0) << ae.fehler;
    // The header shows 196 and not U+00C4: for a character with a code, the way it was asked for
    // leaves no trace in the output.
    EXPECT_EQ(ae.aus, "196 \"\xC3\x84\" \xC3\x84\n...#\n#...\n");
    // One argument can join codes and ranges with commas. A range of characters yields just the
    // glyphs the project has: U+0400-U+04FF spans 256 characters and prints one. Without a remark
    // the header ends in a space.
    const Lauf bereich = show(projekt, {"65,U+0400-U+04FF,U+4E00-U+9FFF"});
    EXPECT_EQ(koepfe(bereich.aus),
              (std::vector<std::string>{"65 \"A\" ", "U+0416 \"\xD0\x96\" Zhe", "U+4E2D \"\xE4\xB8\xAD\" "}))
        << bereich.aus;
    // A single character without a glyph is an error, although gaps in a range are passed over.
    // The argument is well formed, so the status is 1.
    const Lauf fehlt = show(projekt, {"U+0417"});
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_EQ(fehlt.aus, "");
    EXPECT_NE(fehlt.fehler.find("keine Glyphe f\xC3\xBCr U+0417"), std::string::npos) << fehlt.fehler;
    // U+D800 is a surrogate and no character, so the argument itself is wrong and the status is 2.
    const Lauf falsch = show(projekt, {"U+D800"});
    EXPECT_EQ(falsch.status, 2);
    EXPECT_NE(falsch.fehler.find("U+D800"), std::string::npos) << falsch.fehler;
}

} // namespace

namespace {

// diff reads the extra glyphs too: a project and its copy without one differ.
TEST(SftDiff, SiehtZusatzglyphen)
{
    testhilfen::TempOrdner ordner;
    const std::string mit = zusatzProjekt(ordner);
    auto satz = Projektdatei::mitEigenerDimensionLesen(mit);
    ASSERT_TRUE(satz);
    // Must return true: if nothing were removed, both files would be equal and the difference
    // expected below could not appear.
    ASSERT_TRUE(satz->ZUSATZ.entfernen(0x4E2D));
    const std::string ohne = ordner.datei("ohne.sft");
    ASSERT_TRUE(Projektdatei::schreiben(*satz, ohne));
    const auto gleich = testhilfen::sftLaufen({"diff", mit, mit});
    EXPECT_EQ(gleich.status, 0) << gleich.aus;
    const auto lauf = testhilfen::sftLaufen({"diff", mit, ohne});
    EXPECT_EQ(lauf.status, 1);
    // A is the first file on the command line, here the one that still has both extra glyphs.
    EXPECT_NE(lauf.aus.find("Zeichen U+4E2D: nur in A\n"), std::string::npos) << lauf.aus;
    // U+0416 is the same in both files and must not be mentioned.
    EXPECT_EQ(lauf.aus.find("U+0416"), std::string::npos) << lauf.aus;
}

} // namespace

namespace {

// metrics keeps the extra glyphs, and refuses a code page that would give one of them a code.
TEST(SftMetrics, CodepageMitCodeFuerEineZusatzglypheWirdAbgelehnt)
{
    testhilfen::TempOrdner ordner;
    const std::string projekt = zusatzProjekt(ordner);
    const std::string aus = ordner.datei("aus.sft");
    // Windows-1251 has a code for U+0416, so that character would be both a coded and an extra
    // glyph.
    const auto abgelehnt = testhilfen::sftLaufen({"metrics", projekt, "--code-page", "Windows-1251", "-o", aus});
    EXPECT_EQ(abgelehnt.status, 2);
    EXPECT_NE(abgelehnt.fehler.find("U+0416"), std::string::npos) << abgelehnt.fehler;
    // The refusal has to come before the output file is created; the same path is free for the
    // next call.
    EXPECT_FALSE(std::filesystem::exists(aus));
    // CP437 has neither U+0416 nor U+4E2D, so both can stay extra glyphs and the change goes
    // through.
    const auto lauf = testhilfen::sftLaufen({"metrics", projekt, "--code-page", "CP437", "-o", aus});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const auto satz = Projektdatei::mitEigenerDimensionLesen(aus);
    ASSERT_TRUE(satz);
    EXPECT_EQ(satz->ZUSATZ, Projektdatei::mitEigenerDimensionLesen(projekt)->ZUSATZ);
}

} // namespace
