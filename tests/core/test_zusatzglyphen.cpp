/*
 * Checks characters stored beyond the 256 codes of a set, from inserting them through the project
 * file and code lists to comparing two sets. An extra glyph is accepted only if the given code
 * page has no code for its character, and the glyphs are kept sorted by code point. Reading the
 * file is lenient: a bad line costs its glyph and leaves a note with the line number, while the
 * rest is still read. Round trips go from set to text, back to a set and to text again. The last
 * test stores characters through one call that picks the place itself.
 */
#include "check/Diff.hpp"
#include "export/Layout.hpp"
#include "glyphs/Codeauswahl.hpp"
#include "glyphs/DimensionLesen.hpp"
#include "glyphs/Zeichenzugriff.hpp"
#include "glyphs/Zusatzglyphen.hpp"
#include "project/Projektdatei.hpp"
#include "project/Zusatzzeilen.hpp"

#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Glyphen;
using MODUL_ALLGEMEIN::Dimension;
using MODUL_ALLGEMEIN::Zeichensatz;

namespace {

// An 8 x 2 picture with the top left and the bottom right pixel set; the diff report further down
// spells out these two rows. The advance keeps its default, meaning that none is set.
[[nodiscard]] Zusatzglyphe glyphe(char32_t c, const std::string& bemerkung = {})
{
    Zusatzglyphe g;
    g.codepunkt = c;
    g.bild = Bitmap(8, 2);
    g.bild.setzen(0, 0, true);
    g.bild.setzen(1, 7, true);
    g.bemerkung = bemerkung;
    return g;
}

[[nodiscard]] std::string zeilen(const std::vector<std::string>& texte)
{
    std::string aus;
    for (const auto& t : texte) {
        aus += t + "\n";
    }
    return aus;
}

// Keeps the order of the container, so comparing the result checks the sorting as well as the
// content.
[[nodiscard]] std::vector<char32_t> codepunkte(const Zusatzglyphen& z)
{
    std::vector<char32_t> aus;
    for (const auto& g : z) {
        aus.push_back(g.codepunkt);
    }
    return aus;
}

TEST(Zusatzglyphen, HaeltSieSortiertUndErsetztGleiche)
{
    Zusatzglyphen z;
    // The code points are not in ascending order here, so the list expected below shows that
    // inserting sorts them.
    for (const char32_t c : {0x4E2Du, 0x0416u, 0x1F600u}) {
        ASSERT_TRUE(z.einsetzen(glyphe(c), Codeseite::Windows1252)) << Glyphen::codepunktText(c);
    }
    // The euro sign is code 128 of Windows-1252; in KOI8-R it has none.
    EXPECT_FALSE(z.einsetzen(glyphe(0x20AC), Codeseite::Windows1252));
    EXPECT_EQ(codepunkte(z), (std::vector<char32_t>{0x0416, 0x4E2D, 0x1F600}));
    ASSERT_TRUE(z.einsetzen(glyphe(0x20AC), Codeseite::Koi8R));
    // A code point that is already present has its glyph replaced, remark included, so the count
    // stays at 4.
    ASSERT_TRUE(z.einsetzen(glyphe(0x0416, "neu"), Codeseite::Windows1252));
    EXPECT_EQ(z.anzahl(), 4u);
    ASSERT_NE(z.finden(0x0416), nullptr);
    EXPECT_EQ(z.finden(0x0416)->bemerkung, "neu");
    EXPECT_EQ(z.finden(0x0417), nullptr);
    // Both ends belong to the range. U+20AC lies between them, which makes three glyphs.
    const auto mitte = z.bereich(0x0400, 0x4E2D);
    ASSERT_EQ(mitte.size(), 3u);
    EXPECT_EQ(mitte.front().codepunkt, 0x0416u);
    EXPECT_EQ(mitte.back().codepunkt, 0x4E2Du);
    EXPECT_TRUE(z.bereich(0x5000, 0x1F000).empty());
    EXPECT_TRUE(z.entfernen(0x4E2D));
    // The second removal finds nothing and says so through its result.
    EXPECT_FALSE(z.entfernen(0x4E2D));
    EXPECT_EQ(codepunkte(z), (std::vector<char32_t>{0x0416, 0x20AC, 0x1F600}));
}

struct Ablehnung {
    char32_t codepunkt;
    Codeseite seite;
    const char* teil; // in the message
};

class ZusatzglyphenLehnenAb : public ::testing::TestWithParam<Ablehnung> {};

TEST_P(ZusatzglyphenLehnenAb, UndAendernNichts)
{
    Zusatzglyphen z;
    // One glyph is in place beforehand, so the last check can tell an unchanged set from an
    // emptied one.
    ASSERT_TRUE(z.einsetzen(glyphe(0x0416), Codeseite::Windows1252));
    const auto r = z.einsetzen(glyphe(GetParam().codepunkt), GetParam().seite);
    ASSERT_FALSE(r);
    EXPECT_NE(r.meldung().find(GetParam().teil), std::string::npos) << r.meldung();
    EXPECT_EQ(codepunkte(z), std::vector<char32_t>{0x0416});
}

// The message names the code that the character has in the given code page: U+00C4 is code 196 of
// Windows-1252. U+0416 is refused under Windows-1251 although the test has just stored it under
// Windows-1252, so being present already does not help. Surrogates from U+D800 to U+DFFF and
// values above U+10FFFF are no characters and are refused for that reason.
INSTANTIATE_TEST_SUITE_P(Faelle, ZusatzglyphenLehnenAb,
                         ::testing::Values(Ablehnung{0x41, Codeseite::Windows1252, "Code 65"},
                                           Ablehnung{0xC4, Codeseite::Windows1252, "Code 196"},
                                           Ablehnung{0x20AC, Codeseite::Windows1252, "Code 128"},
                                           Ablehnung{0x0416, Codeseite::Windows1251, "Code 198"},
                                           Ablehnung{0xD800, Codeseite::Windows1252, "Surrogat"},
                                           Ablehnung{0xDFFF, Codeseite::Windows1252, "U+DFFF"},
                                           Ablehnung{0x110000, Codeseite::Windows1252, "U+110000"}));

// --- The file's section ---

[[nodiscard]] Zeichensatz satzMit(const Dimension& d)
{
    Zeichensatz satz;
    satz.DIMENSION2 = d;
    // Has to follow the dimension, because the length of each glyph text is derived from it.
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    return satz;
}

TEST(Zusatzzeilen, StehenKompaktNachDerMetrikUndKommenGleichZurueck)
{
    Zeichensatz satz = satzMit({12, 2});
    // One value off the default is enough for the metrics section to be written, and the glyph
    // section has to come after it.
    satz.METRIK.aufstieg = 1;
    Zusatzglyphe a;
    a.codepunkt = 0x0416;
    a.bild = Bitmap(12, 2);
    a.bild.setzen(0, 0, true);  // leftmost: the highest bit of the first digit
    a.bild.setzen(0, 11, true); // the row's last pixel, before 4 clear padding bits
    a.bild.setzen(1, 4, true);
    a.vorschub = 13;
    // Holds a semicolon, which is also the separator after the picture, and a byte above 127. Both
    // must come back unchanged, so only the first semicolon of the line may split it.
    a.bemerkung = "Zhe; mit \xC4";
    Zusatzglyphe b;
    b.codepunkt = 0x1F600;
    b.bild = Bitmap(12, 2);
    // Inserted with the higher code point first; the text still lists U+0416 before U+1F600.
    ASSERT_TRUE(satz.ZUSATZ.einsetzen(b, satz.METRIK.codeseite));
    ASSERT_TRUE(satz.ZUSATZ.einsetzen(a, satz.METRIK.codeseite));

    const std::string text = Projektdatei::text(satz);
    // The section header carries the version 1 and the count 2. A row of 12 pixels is padded to 16
    // bits, so it takes four hex digits: pixels 0 and 11 give 8010, pixel 4 of the second row
    // gives 0800. A dash stands for an advance that is not set.
    const std::string erwartet = "SFT-METRICS 1\r\nascent=1\r\n"
                                 "SFT-GLYPHS 1 2\r\n"
                                 "U+0416 13 80100800;Zhe; mit \xC4\r\n"
                                 "U+1F600 - 00000000;\r\n";
    // Guards the subtraction in the next line, which would wrap around if the text were shorter
    // than the expected end.
    ASSERT_GE(text.size(), erwartet.size());
    EXPECT_EQ(text.substr(text.size() - erwartet.size()), erwartet);

    std::vector<std::string> hinweise;
    const auto wieder = Projektdatei::mitEigenerDimension(text, nullptr, &hinweise);
    ASSERT_TRUE(wieder) << wieder.meldung();
    EXPECT_TRUE(hinweise.empty()) << hinweise.front();
    EXPECT_EQ(wieder->ZUSATZ, satz.ZUSATZ);
    EXPECT_EQ(wieder->METRIK, satz.METRIK);
    // Writing the set again must give the same bytes, so a loss in parts that the two comparisons
    // above do not cover would show here.
    EXPECT_EQ(Projektdatei::text(*wieder), text);
}

// With default metrics no metrics section is written, and the glyph section directly follows the
// dimension line and the 256 code lines. A single row of 8 pixels with only the rightmost one set
// becomes 01.
TEST(Zusatzzeilen, OhneMetrikAbZeile258)
{
    Zeichensatz satz = satzMit({8, 1});
    Zusatzglyphe g;
    g.codepunkt = 0x4E2D;
    g.bild = Bitmap(8, 1);
    g.bild.setzen(0, 7, true);
    ASSERT_TRUE(satz.ZUSATZ.einsetzen(g, satz.METRIK.codeseite));
    const std::string text = Projektdatei::text(satz);
    EXPECT_NE(text.find("\r\nSFT-GLYPHS 1 1\r\nU+4E2D - 01;\r\n"), std::string::npos);
    const auto wieder = Projektdatei::mitEigenerDimension(text);
    ASSERT_TRUE(wieder);
    EXPECT_TRUE(wieder->METRIK.standard());
    EXPECT_EQ(wieder->ZUSATZ, satz.ZUSATZ);
}

TEST(Zusatzzeilen, BreiteZellenInStueckenZu64Pixeln)
{
    Zeichensatz satz = satzMit({255, 3});
    Zusatzglyphe g;
    g.codepunkt = 0x10FFFF;
    g.bild = Bitmap(255, 3);
    for (int s = 0; s < 255; s += 7) {
        // Spreads every seventh column over the three rows, so a mix-up of rows or columns changes
        // the picture.
        g.bild.setzen(s % 3, s, true);
    }
    // These pixels sit where packing in pieces of 64 can slip: 63 and 64 lie on either side of the
    // first seam, and 254 is the last pixel before the one padding bit.
    g.bild.setzen(2, 254, true);
    g.bild.setzen(1, 63, true);
    g.bild.setzen(1, 64, true);
    ASSERT_TRUE(satz.ZUSATZ.einsetzen(g, satz.METRIK.codeseite));
    const std::string zeile = Zusatzzeilen::zeile(g, satz.DIMENSION2);
    // A row of 255 pixels fills 32 bytes, which is 64 hex digits, and there are three rows. The
    // literal supplies the length of the rest of the line, without advance or remark.
    EXPECT_EQ(zeile.size(), std::string("U+10FFFF - ;").size() + 3 * 64);
    const auto wieder = Projektdatei::mitEigenerDimension(Projektdatei::text(satz));
    ASSERT_TRUE(wieder);
    EXPECT_EQ(wieder->ZUSATZ, satz.ZUSATZ);
}

[[nodiscard]] std::string kopf(const std::string& dimension)
{
    std::string s = dimension + "\r\n";
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        s += "00000000;\r\n";
    }
    return s;
}

struct Feindlich {
    const char* name;
    std::string abschnitt;                // after the 257 lines of an 8x1 project
    std::vector<char32_t> gelesen;        // what is taken
    std::vector<std::string> hinweisTeil; // a note each, in order; its parts split by "|"
};

void PrintTo(const Feindlich& f, std::ostream* os)
{
    *os << f.name;
}

class ZusatzzeilenFeindlich : public ::testing::TestWithParam<Feindlich> {};

TEST_P(ZusatzzeilenFeindlich, MeldetDieZeileUndLiestDenRest)
{
    const std::string inhalt = kopf("8x1") + GetParam().abschnitt;
    std::vector<std::string> hinweise;
    const auto satz = Projektdatei::mitEigenerDimension(inhalt, nullptr, &hinweise);
    // A damaged glyph section must not make the whole project fail to load; only the notes tell of
    // it.
    ASSERT_TRUE(satz) << satz.meldung();
    EXPECT_EQ(codepunkte(satz->ZUSATZ), GetParam().gelesen);
    // Has to stop the test on a mismatch, because the loop uses the index of a note to look up its
    // expected parts.
    ASSERT_EQ(hinweise.size(), GetParam().hinweisTeil.size()) << zeilen(hinweise);
    for (std::size_t k = 0; k < hinweise.size(); ++k) {
        std::string_view teile = GetParam().hinweisTeil[k];
        // Looks for each part on its own, so their order within the note is not checked. With no
        // bar left, strich is npos: substr then takes the whole rest, and emptying teile ends the
        // loop.
        while (!teile.empty()) {
            const auto strich = teile.find('|');
            EXPECT_NE(hinweise[k].find(teile.substr(0, strich)), std::string::npos) << hinweise[k];
            teile = strich == std::string_view::npos ? std::string_view{} : teile.substr(strich + 1);
        }
    }
    // The glyphs of the 256 codes are all there.
    EXPECT_EQ(satz->SYMBOLE[255], "00000000");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZusatzzeilenFeindlich,
    ::testing::Values(
        Feindlich{"MilliardeAngekuendigt",
                  "SFT-GLYPHS 1 1000000000\r\nU+0416 - FF;\r\nU+0417 - 0F;\r\n",
                  {0x0416, 0x0417},
                  {"Zeile 258: 1000000000 Zusatzglyphen angek\xC3\xBCndigt, es folgen nur 2"}},
        Feindlich{"UeberU10FFFF",
                  "SFT-GLYPHS 1 3\r\nU+0416 - FF;\r\nU+110000 - FF;\r\nU+0418 - FF;\r\n",
                  {0x0416, 0x0418},
                  {"Zeile 260|U+110000 ist kein Unicode-Zeichen"}},
        Feindlich{"Surrogat", "SFT-GLYPHS 1 2\r\nU+D83D - FF;\r\nU+0418 - FF;\r\n", {0x0418}, {"Zeile 259|U+D83D"}},
        Feindlich{"BildFalscherGroesse",
                  "SFT-GLYPHS 1 3\r\nU+0416 - FFFF;\r\nU+0417 - F;\r\nU+0418 - 01;\r\n",
                  {0x0418},
                  {"Zeile 259|4 statt 2 Hexziffern", "Zeile 260|1 statt 2 Hexziffern"}},
        Feindlich{"KeineHexziffer", "SFT-GLYPHS 1 1\r\nU+0416 - G0;\r\n", {}, {"keine Hexziffer"}},
        Feindlich{"OhneTrenner", "SFT-GLYPHS 1 1\r\nU+0416 - 00\r\n", {}, {"Zeile 259|;"}},
        Feindlich{"FalscherVorschub", "SFT-GLYPHS 1 1\r\nU+0416 x 00;\r\n", {}, {"Vorschub"}},
        Feindlich{"KeinCodepunkt", "SFT-GLYPHS 1 1\r\n0416 - 00;\r\n", {}, {"U+0416"}},
        Feindlich{"ZeichenDerCodepage",
                  "SFT-GLYPHS 1 2\r\nU+00C4 - FF;\r\nU+0416 - FF;\r\n",
                  {0x0416},
                  {"Zeile 259|Code 196"}},
        Feindlich{"ZweimalDasselbe",
                  "SFT-GLYPHS 1 2\r\nU+0416 - FF;eins\r\nU+0416 - 00;zwei\r\n",
                  {0x0416},
                  {"Zeile 260|steht schon in Zeile 259"}},
        Feindlich{"Ungeordnet",
                  "SFT-GLYPHS 1 3\r\nU+4E2D - FF;\r\nU+0416 - FF;\r\nU+1F600 - FF;\r\n",
                  {0x0416, 0x4E2D, 0x1F600},
                  {}},
        Feindlich{"HoehereVersion",
                  "SFT-GLYPHS 1 1\r\nU+0416 - FF;\r\nSFT-GLYPHS 7 1\r\nU+0417 anders\r\n",
                  {0x0416},
                  {"Zeile 260: Zusatzglyphen der Version 7"}},
        Feindlich{"NachDemAbschnitt",
                  "SFT-GLYPHS 1 1\r\nU+0416 - FF;\r\nU+0417 - FF;\r\n",
                  {0x0416},
                  {"Zeile 260|keine Kennung"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A section with a higher version is not interpreted, so U+0417 does not appear among the glyphs,
// but its lines are kept and written back after the known section. The comparison is byte for byte
// and therefore also needs the input to be in the writer's own form, down to the line ends.
TEST(Zusatzzeilen, HoehereVersionBleibtBeimSchreibenErhalten)
{
    const std::string spaeter = "SFT-GLYPHS 2 2\r\nU+0417 - FF;neu\r\nanders: etwas\r\n";
    const std::string inhalt = kopf("8x1") + "SFT-GLYPHS 1 1\r\nU+0416 - 81;\r\n" + spaeter;
    const auto satz = Projektdatei::mitEigenerDimension(inhalt);
    ASSERT_TRUE(satz);
    EXPECT_EQ(codepunkte(satz->ZUSATZ), std::vector<char32_t>{0x0416});
    EXPECT_EQ(Projektdatei::text(*satz), inhalt);
}

// Of the 500 refused lines the first 100 get a note each, and one last note counts the other 400.
// That makes 101 and keeps a broken file from producing an endless report.
TEST(Zusatzzeilen, VieleFehlerGebenHoechstensHundertZeilenUndEineZahl)
{
    std::string inhalt = kopf("8x1") + "SFT-GLYPHS 1 500\r\n";
    for (int k = 0; k < 500; ++k) {
        inhalt += "U+D800 - 00;\r\n";
    }
    std::vector<std::string> hinweise;
    const auto satz = Projektdatei::mitEigenerDimension(inhalt, nullptr, &hinweise);
    ASSERT_TRUE(satz);
    ASSERT_EQ(hinweise.size(), 101u);
    EXPECT_NE(hinweise.back().find("400 weitere"), std::string::npos) << hinweise.back();
}

TEST(Zusatzzeilen, AnfangLesenLiestSoVieleZeilenWieAngekuendigt)
{
    testhilfen::TempOrdner ordner;
    const std::string pfad = ordner.datei("z.sft");
    std::string inhalt = kopf("8x1") + "SFT-GLYPHS 1 5000\r\n";
    // Gives 5000 consecutive characters from U+4E00 to U+6187. The U+9999 appended afterwards lies
    // outside this range, so reading it by mistake would raise the count to 5001.
    for (char32_t c = 0x4E00; c < 0x4E00 + 5000; ++c) {
        inhalt += Glyphen::codepunktText(c) + " - 5A;\r\n";
    }
    // Lines after the announced ones are not read.
    inhalt += "U+9999 - 5A;\r\n";
    testhilfen::dateiSchreiben(pfad, inhalt);
    const auto satz = Projektdatei::mitEigenerDimensionLesen(pfad);
    ASSERT_TRUE(satz) << satz.meldung();
    EXPECT_EQ(satz->ZUSATZ.anzahl(), 5000u);
    // Here the third argument limits the lines read, and the text ends before the glyph section.
    // The read above got past that point, so it has to go by the count in the section header.
    const auto gekuerzt = Projektdatei::anfangLesen(pfad, nullptr, Projektdatei::ZEILEN);
    ASSERT_TRUE(gekuerzt);
    EXPECT_EQ(gekuerzt->find("SFT-GLYPHS"), std::string::npos);
}

TEST(Zusatzzeilen, GrosseZelleWirdGanzGelesen)
{
    testhilfen::TempOrdner ordner;
    const std::string pfad = ordner.datei("gross.sft");
    Zeichensatz satz = satzMit({255, 255});
    // Each text has 255 * 255 = 65025 characters. Code 65 has its only set pixel at the very end,
    // so a text cut anywhere would lose it.
    satz.SYMBOLE[65] = std::string(255 * 255 - 1, '0') + "1";
    satz.SYMBOLE[66].assign(255 * 255, '1');
    ASSERT_TRUE(Projektdatei::schreiben(satz, pfad));
    std::vector<std::string> hinweise;
    const auto wieder = Projektdatei::mitEigenerDimensionLesen(pfad, &hinweise);
    ASSERT_TRUE(wieder) << wieder.meldung();
    EXPECT_TRUE(hinweise.empty()) << hinweise.front();
    EXPECT_EQ(wieder->DIMENSION2.BREITE, 255);
    EXPECT_EQ(wieder->SYMBOLE, satz.SYMBOLE);
    // One pixel more than the cell is cut, as a grid's bit text is.
    std::string zuLang = "2x2\r\n" + std::string(600, '1') + ";\r\n";
    hinweise.clear();
    ASSERT_TRUE(Projektdatei::anfangAus({zuLang}, "x", &hinweise));
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_NE(hinweise[0].find("513"), std::string::npos) << hinweise[0];
    hinweise.clear();
    // The note names 10001, one more than the 100 * 100 pixels of this cell. For the 2x2 cell
    // above it names 513, one more than 512, not 5. A small cell is thus measured against the
    // grid's 512 and a large one against its own pixel count.
    const std::string gross = "100x100\r\n" + std::string(10002, '1') + ";\r\n";
    ASSERT_TRUE(Projektdatei::anfangAus({gross}, "x", &hinweise));
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_NE(hinweise[0].find("10001"), std::string::npos) << hinweise[0];
}

// --- --codes with characters beyond the codes ---

using Codeauswahl::Bereich;

// A range holds its first and last code point, both included, so a single character appears as the
// same value twice.
struct Listenfall {
    std::string text;
    std::vector<int> codes;
    std::vector<Bereich> unicode;
};

class CodesMitUnicode : public ::testing::TestWithParam<Listenfall> {};

TEST_P(CodesMitUnicode, TrenntCodesUndZeichen)
{
    const auto l = Codeauswahl::listeMitUnicodeLesen(GetParam().text);
    ASSERT_TRUE(l) << l.meldung();
    EXPECT_EQ(l->codes, GetParam().codes);
    EXPECT_EQ(l->unicode, GetParam().unicode);
    // The export's reader has to split the same text in the same way; checking both keeps them
    // from drifting apart.
    const auto c = Export::codesMitUnicodeLesen(GetParam().text);
    ASSERT_TRUE(c) << c.meldung();
    EXPECT_EQ(c->codes.folge(), GetParam().codes);
    EXPECT_EQ(c->unicode, GetParam().unicode);
}

// Ranges come out sorted and merged. U+0410-U+041F overlaps U+0400-U+0411 and becomes
// U+0400-U+041F; U+0041-U+0042 and U+0043 merely touch and are joined as well. The notation
// decides the kind: 65 and 0x42 are codes, while U+0041 stays a character and adds no code 65.
INSTANTIATE_TEST_SUITE_P(Faelle, CodesMitUnicode,
                         ::testing::Values(Listenfall{"32-126,U+0400-U+04FF,U+20AC",
                                                      [] {
                                                          std::vector<int> v;
                                                          for (int c = 32; c <= 126; ++c) {
                                                              v.push_back(c);
                                                          }
                                                          return v;
                                                      }(),
                                                      {{0x0400, 0x04FF}, {0x20AC, 0x20AC}}},
                                           Listenfall{"U+20AC,u+0410-U+041f,U+0400-U+0411,U+1F600",
                                                      {},
                                                      {{0x0400, 0x041F}, {0x20AC, 0x20AC}, {0x1F600, 0x1F600}}},
                                           Listenfall{"65,U+0000-U+10FFFF,0x42", {65, 66}, {{0, 0x10FFFF}}},
                                           Listenfall{"U+0041-U+0042,U+0043", {}, {{0x41, 0x43}}},
                                           Listenfall{"10-12", {10, 11, 12}, {}}));

TEST(CodesMitUnicode, FehlerNennenDasStueck)
{
    // One bad piece fails the whole list, even after a valid one as in 65,U+1234567. The U+ form
    // needs at least four digits, so U+41 is refused, and a range cannot mix it with a plain
    // number. A range that starts at a surrogate is refused, although U+0000-U+10FFFF, which spans
    // them, is accepted above.
    for (const auto& [text, teil] :
         std::vector<std::pair<std::string, std::string>>{{"U+110000", "U+110000 ist kein Unicode-Zeichen"},
                                                          {"U+D800-U+DFFF", "U+D800"},
                                                          {"U+0500-U+0400", "r\xC3\xBC"
                                                                            "ckw\xC3\xA4rts"},
                                                          {"U+41", "kein Zeichen U+XXXX"},
                                                          {"U+0041-66", "kein Zeichen U+XXXX"},
                                                          {"65,U+1234567", "kein Zeichen U+XXXX"},
                                                          {"U+0416,300", "au\xC3\x9F"
                                                                         "erhalb von 0 bis 255"}}) {
        const auto l = Codeauswahl::listeMitUnicodeLesen(text);
        ASSERT_FALSE(l) << text;
        EXPECT_NE(l.meldung().find(teil), std::string::npos) << l.meldung();
    }
}

TEST(CodesMitUnicode, WerSieNichtNimmtLehntSieAb)
{
    // The readers every command had see the codes as before and refuse characters by name.
    const auto c = Export::codesLesen("32-126,U+0416");
    ASSERT_FALSE(c);
    EXPECT_NE(c.meldung().find("U+0416"), std::string::npos) << c.meldung();
    EXPECT_EQ(Export::codesLesen("32-126")->anzahl(), 95);
    EXPECT_FALSE(Codeauswahl::listeLesen("U+0416"));
    // Takes several arguments, each a literal character, a U+ form or a list. A gives code 65 and
    // the list adds 66 along with two more characters.
    const auto m = Codeauswahl::mitUnicodeLesen({"A", "U+0416", "66,U+20AC-U+20AD"});
    ASSERT_TRUE(m) << m.meldung();
    EXPECT_EQ(m->codes, (std::vector<int>{65, 66}));
    EXPECT_EQ(m->unicode, (std::vector<Bereich>{{0x0416, 0x0416}, {0x20AC, 0x20AD}}));
    // Counts characters, not ranges: one from U+0416 and two from U+20AC-U+20AD.
    EXPECT_EQ(m->unicodeAnzahl(), 3u);
    EXPECT_TRUE(m->enthaelt(0x20AD));
    EXPECT_FALSE(m->enthaelt(0x0417));
    EXPECT_EQ(Codeauswahl::unicodeText(m->unicode), "U+0416,U+20AC-U+20AD");
    // No arguments select all 256 codes, not an empty list.
    EXPECT_EQ(Codeauswahl::mitUnicodeLesen({})->codes.size(), 256u);
}

// --- diff ---

TEST(ZusatzDiff, SiehtFehlendeUndGeaenderteZusatzglyphen)
{
    Zeichensatz a = satzMit({8, 2});
    // Copied before any extra glyph is inserted, so both sets agree in their 256 codes and the
    // differences come from the extra glyphs alone.
    Zeichensatz b = a;
    ASSERT_TRUE(a.ZUSATZ.einsetzen(glyphe(0x0416, "Zhe"), a.METRIK.codeseite));
    ASSERT_TRUE(a.ZUSATZ.einsetzen(glyphe(0x0417), a.METRIK.codeseite));
    ASSERT_TRUE(a.ZUSATZ.einsetzen(glyphe(0x4E2D), a.METRIK.codeseite));
    auto anders = glyphe(0x0417);
    // Sets the left pixel of the second row as well, which the report shows as #......# beside
    // .......#. Together with the advance this one glyph differs in two ways, while its remark
    // stays equal.
    anders.bild.setzen(1, 0, true);
    anders.vorschub = 9;
    ASSERT_TRUE(b.ZUSATZ.einsetzen(anders, b.METRIK.codeseite));
    ASSERT_TRUE(b.ZUSATZ.einsetzen(glyphe(0x4E2D, "mitte"), b.METRIK.codeseite));
    ASSERT_TRUE(b.ZUSATZ.einsetzen(glyphe(0x1F600), b.METRIK.codeseite));
    const auto v = Diff::vergleichen(a, b);
    EXPECT_FALSE(v.gleich());
    EXPECT_TRUE(v.codes.empty());
    // The entries follow the code points across both sets: U+0416 is only in A, U+0417 and U+4E2D
    // are in both but differ, and U+1F600 is only in B.
    ASSERT_EQ(v.zusatz.size(), 4u);
    EXPECT_TRUE(v.zusatz[0].nurA);
    EXPECT_TRUE(v.zusatz[1].glyph && v.zusatz[1].vorschub && !v.zusatz[1].bemerkung);
    EXPECT_TRUE(v.zusatz[2].bemerkung && !v.zusatz[2].glyph);
    EXPECT_TRUE(v.zusatz[3].nurB);
    const std::string bericht = Diff::bericht(a, b, v);
    EXPECT_NE(bericht.find("Zeichen U+0416: nur in A\n    #.......   |   (fehlt)\n"), std::string::npos) << bericht;
    // The side without an advance of its own is shown as 8, which equals the cell width, so the
    // line compares two numbers.
    EXPECT_NE(bericht.find("Zeichen U+0417: Glyph und Breite anders\n    #.......   |   #.......\n"
                           "    .......#   |   #......#\n    Breite: 8 | 9\n"),
              std::string::npos)
        << bericht;
    // When only the remark differs, no picture rows are printed between the heading and the remark
    // line.
    EXPECT_NE(bericht.find("Zeichen U+4E2D: Bemerkung anders\n    Bemerkung: \"\" | \"mitte\"\n"), std::string::npos)
        << bericht;
    EXPECT_NE(bericht.find("Zeichen U+1F600: nur in B"), std::string::npos) << bericht;
    EXPECT_TRUE(Diff::vergleichen(a, a).gleich());
}

} // namespace

namespace {

// One call stores a character where the set keeps it: at its code, or as an extra glyph.
TEST(Zeichenzugriff, LegtJedesZeichenDortAbWoEsHingehoert)
{
    Zeichensatz satz = satzMit({8, 2});
    // Has to be set before anything is stored, because the code page decides whether a character
    // goes to a code or among the extra glyphs.
    satz.METRIK.codeseite = Codeseite::Windows1251;
    Bitmap bild(8, 2);
    bild.setzen(0, 0, true);
    bild.setzen(1, 7, true);
    // Zhe is code 198 of Windows-1251; the CJK character has no code there.
    ASSERT_TRUE(Glyphen::zeichenSetzen(satz, 0x0416, bild, 9, "Zhe"));
    // The bit text runs from the last row, each row from the left.
    EXPECT_EQ(satz.SYMBOLE[198], "0000000110000000");
    EXPECT_EQ(satz.BEMERKUNGEN[198], "Zhe");
    // The advance goes to the metrics entry of the same code, next to the glyph text and the
    // remark, and the extra glyphs stay empty.
    EXPECT_EQ(satz.METRIK.vorschub[198], 9);
    EXPECT_TRUE(satz.ZUSATZ.leer());
    ASSERT_TRUE(Glyphen::zeichenSetzen(satz, 0x4E2D, bild));
    ASSERT_EQ(satz.ZUSATZ.anzahl(), 1u);
    // Reading uses one call for both places, so the caller does not need to know where a character
    // is kept.
    EXPECT_EQ(Glyphen::zeichenBild(satz, 0x4E2D), bild);
    EXPECT_EQ(Glyphen::zeichenBild(satz, 0x0416), bild);
    EXPECT_EQ(Glyphen::zeichenCode(satz, 0x0416), 198);
    EXPECT_FALSE(Glyphen::zeichenBild(satz, 0x4E2E));
    // Refused for its size: the picture has three rows and the set's cell has two. The surrogate
    // in the next line is refused although its picture fits.
    EXPECT_FALSE(Glyphen::zeichenSetzen(satz, 0x4E2E, Bitmap(8, 3)));
    EXPECT_FALSE(Glyphen::zeichenSetzen(satz, 0xD800, bild));
    // Neither refusal left anything behind; U+4E2D is still the only extra glyph.
    EXPECT_EQ(satz.ZUSATZ.anzahl(), 1u);
}

} // namespace
