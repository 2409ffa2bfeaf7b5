/*
 * Runs the font import from source file to finished glyph set and checks the result pixel by
 * pixel. A test loads a bitmap, outline or exported table source as a Schrift, imports it into a
 * preset glyph set whose grid sets the target size, and compares the drawn rows, the chosen size
 * and the report of taken, cut and missing codes. Options override the grid's choice of size,
 * shift the glyphs or narrow the code range. Refused input has to come back as a failed result
 * with a message, so the tests check the result before they read its value or its message. Several
 * tests use fonts installed on the system, others small files from the test data or bytes built in
 * place.
 */
#include "import/Import.hpp"
#include "import/Installiert.hpp"

#include "export/seed/Export.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Schriften.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using importhilfen::importiert;
using importhilfen::laden;
using importhilfen::vorbelegt;
using importhilfen::zeilen;
using MODUL_ALLGEMEIN::Zeichensatz;

const std::string KLEIN_BDF = std::string(ZEICHENSATZ_TESTDATEN) + "/import/klein.bdf";

// Searches the report's list of codes that got no glyph; a code outside the requested range is not
// listed there, so false does not by itself mean the code was imported.
[[nodiscard]] bool fehlt(const Import::Bericht& b, int code)
{
    return std::find(b.ohneGlyph.begin(), b.ohneGlyph.end(), code) != b.ohneGlyph.end();
}

// klein.bdf: ascent 6, descent 2. "A" is 5 x 6 on the baseline, "g" 4 x 5 one column
// right and two rows below the baseline, the euro sign 6 x 4 starting one column left
// of the pen and one row above the baseline.
struct Platzfall {
    std::int16_t breite;
    std::int16_t hoehe;
    // Columns first, then rows, with positive values moving right and down: {2, 1} puts the glyph
    // two columns right and one row lower.
    Import::Versatz versatz;
    int code;
    // One string per grid row from the top, '#' for a set pixel, so there must be hoehe strings of
    // breite characters.
    std::vector<std::string> bild;
    // Number of set pixels that fall outside the grid. For "g" on 6 x 6 the two rows below the
    // baseline are lost, with 1 and 3 set pixels, which makes 4.
    int beschnitten;
};

// Gives each Platzfall its own test, so one wrong placement does not hide the others.
class Platzierung : public ::testing::TestWithParam<Platzfall> {};

// Places one glyph and compares both halves of the outcome: the pixels that landed and the number
// that were lost. In the last case "A" moves one column left and two rows up: the two top rows
// lose 1 + 2 pixels and the left column loses 4 more, together 7.
TEST_P(Platzierung, GlyphStehtAnSeinenPixeln)
{
    const Platzfall& f = GetParam();
    Import::Optionen o;
    o.versatz = f.versatz;
    const auto e = importiert(KLEIN_BDF, vorbelegt(f.breite, f.hoehe), o);
    EXPECT_EQ(zeilen(e.satz, f.code), f.bild);
    // A code that the report does not list counts as 0 lost pixels, so the uncut cases also fail
    // if an entry with lost pixels turns up for them.
    int cut = 0;
    for (const auto& b : e.bericht.beschnitten) {
        if (b.code == f.code) {
            cut = b.pixel;
        }
    }
    EXPECT_EQ(cut, f.beschnitten);
}

INSTANTIATE_TEST_SUITE_P(
    KleinBdf, Platzierung,
    ::testing::Values(
        Platzfall{8,
                  8,
                  {},
                  'A',
                  {"..#.....", ".#.#....", "#...#...", "#####...", "#...#...", "#...#...", "........", "........"},
                  0},
        Platzfall{8,
                  8,
                  {},
                  'g',
                  {"........", "........", "........", "..###...", ".#..#...", "..###...", "....#...", ".###...."},
                  0},
        Platzfall{8,
                  8,
                  {},
                  0x80,
                  {"........", "#####...", "........", "####....", "........", "........", "........", "........"},
                  4},
        Platzfall{6, 6, {}, 'g', {"......", "......", "......", "..###.", ".#..#.", "..###."}, 4},
        Platzfall{8,
                  8,
                  {2, 1},
                  'A',
                  {"........", "....#...", "...#.#..", "..#...#.", "..#####.", "..#...#.", "..#...#.", "........"},
                  0},
        Platzfall{8,
                  8,
                  {-1, -2},
                  'A',
                  {"...#....", "####....", "...#....", "...#....", "........", "........", "........", "........"},
                  7}));

// klein.fnt and klein.ttf are written by tests/data/import/erzeugen.py.
TEST(Import, WindowsFntWieGezeichnet)
{
    const auto e = importiert(std::string(ZEICHENSATZ_TESTDATEN) + "/import/klein.fnt", vorbelegt(8, 8));
    EXPECT_EQ(zeilen(e.satz, 'A'), (std::vector<std::string>{"..##....", ".#..#...", "#....#..", "######..", "#....#..",
                                                             "#....#..", "........", "........"}));
    EXPECT_EQ(zeilen(e.satz, 'B'), (std::vector<std::string>{"#####...", "#....#..", "#####...", "#....#..", "#....#..",
                                                             "#####...", "........", "........"}));
    EXPECT_EQ(e.bericht.uebernommen, 2);
}

TEST(Import, WindowsFonMitZweiSchnitten)
{
    // klein.fon: the font of klein.fnt as two faces, 8 and 12 pixels high (4 clear rows added).
    auto fon = laden(std::string(ZEICHENSATZ_TESTDATEN) + "/import/klein.fon");
    EXPECT_EQ(fon.schnitte(), (std::vector<int>{8, 12}));
    // Without options the grid height selects the face: 12 rows match the second face exactly.
    const auto e12 = Import::importieren(fon, vorbelegt(8, 12), {});
    ASSERT_TRUE(e12) << e12.meldung();
    // schnitt is an index into schnitte(), not a height; index 1 is the 12 pixel face.
    EXPECT_EQ(e12->schnitt, 1);
    EXPECT_EQ(zeilen(e12->satz, 'B')[5], "#####...");
    // The last of the added clear rows. Row 5 above is the last drawn row of "B", so the pair
    // shows that the taller face was drawn with its additions at the bottom.
    EXPECT_EQ(zeilen(e12->satz, 'B')[11], "........");
    // An explicit face height wins over the grid height, although the grid has 12 rows and a face
    // of exactly that height exists.
    const auto e8 = Import::importieren(fon, vorbelegt(8, 12), {.schnittHoehe = 8});
    ASSERT_TRUE(e8) << e8.meldung();
    EXPECT_EQ(e8->schnitt, 0);
}

TEST(Import, TrueTypeAufstiegAufZeile0)
{
    // At 10 pixels to the 1000 units of the em: the ascender 800 is row 0's top edge at
    // 8 pixels above the baseline; "A" (x 100..600, y 0..700) covers columns 1..5 and
    // rows 1..7; "B" reaches 200 units (2 pixels) below the baseline, out of 8 rows.
    Import::Optionen o;
    o.pixelGroesse = 10;
    const auto e = importiert(std::string(ZEICHENSATZ_TESTDATEN) + "/import/klein.ttf", vorbelegt(8, 8), o);
    EXPECT_EQ(zeilen(e.satz, 'A'), (std::vector<std::string>{"........", ".#####..", ".#####..", ".#####..", ".#####..",
                                                             ".#####..", ".#####..", ".#####.."}));
    // Has to be an ASSERT, since the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(e.bericht.beschnitten.size(), 1U);
    EXPECT_EQ(e.bericht.beschnitten[0].code, 'B');
}

// The editor keeps a font open for the import's live preview: another program cutting the
// file short meanwhile changes nothing (a mapped file would make the next access SIGBUS).
TEST(Import, GeladeneSchriftUeberlebtDasKuerzenDerDatei)
{
    testhilfen::TempOrdner ordner;
    const std::string kopie = ordner.datei("mono.ttf");
    std::filesystem::copy_file(importhilfen::DEJAVU_MONO, kopie);
    // The font has to be loaded before the file is cut, and the same object is used for both
    // imports; loading again would test something else.
    auto schrift = laden(kopie);
    const auto vorher = Import::importieren(schrift, vorbelegt(16, 24), {});
    ASSERT_TRUE(vorher) << vorher.meldung();
    // Cuts the file to nothing between the two imports, so whatever the second one still took from
    // the file would be gone.
    std::filesystem::resize_file(kopie, 0);
    const auto danach = Import::importieren(schrift, vorbelegt(16, 24), {});
    ASSERT_TRUE(danach) << danach.meldung();
    EXPECT_EQ(danach->satz.SYMBOLE, vorher->satz.SYMBOLE);
}

// A font shrinking and growing again while the import reads it, many times: each load
// is a glyph set or a message, never a signal (run in a child, which a signal would end).
TEST(Import, SchrumpfendeSchriftGibtNieEinSignal)
{
    testhilfen::TempOrdner ordner;
    const std::string kopie = ordner.datei("mono.ttf");
    const std::string ganz = testhilfen::dateiLesen(importhilfen::DEJAVU_MONO);
    testhilfen::dateiSchreiben(kopie, ganz);
    // Shared by the two threads and therefore atomic: the test sets it, the writer polls it
    // between its steps.
    std::atomic<bool> aufhoeren{false};
    // The lambda holds references to kopie, ganz and aufhoeren, so the thread has to be joined
    // before they go out of scope.
    std::thread kuerzen([&] {
        // The fixed seed repeats the same sequence of lengths and pauses in each run; how they
        // fall against the reader's steps still varies.
        std::mt19937 zufall(7);
        const int fd = ::open(kopie.c_str(), O_WRONLY | O_CLOEXEC);
        // Each round cuts the file to a random length below its full size, pauses for less than
        // half a millisecond, writes the full content back from offset 0 and pauses again. The
        // reader can thus meet the file short, whole or in between.
        while (fd >= 0 && !aufhoeren) {
            (void)::ftruncate(fd, static_cast<off_t>(zufall() % ganz.size()));
            std::this_thread::sleep_for(std::chrono::microseconds(zufall() % 500));
            (void)::pwrite(fd, ganz.data(), ganz.size(), 0);
            std::this_thread::sleep_for(std::chrono::microseconds(zufall() % 500));
        }
        if (fd >= 0) {
            ::close(fd);
        }
    });
    // The counters live in the child, so they come back as text. The writer thread stays in the
    // parent and reaches the child's import only through the file.
    const auto antwort = testhilfen::imKindprozess([&] {
        int geladen = 0;
        int abgelehnt = 0;
        // A steady clock keeps the two seconds independent of changes to the system time.
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < ende) {
            auto schrift = Import::Schrift::laden(kopie);
            if (!schrift) {
                ++abgelehnt;
                continue;
            }
            const auto e = Import::importieren(*schrift, vorbelegt(16, 24), {});
            // Both operands are int variables, so the conditional yields the variable itself and
            // the increment lands in the chosen counter.
            ++(e ? geladen : abgelehnt);
        }
        return std::to_string(geladen) + " " + std::to_string(abgelehnt);
    });
    // Stop and join come before the first ASSERT: a failing ASSERT returns from the test, and
    // destroying a thread that is still joinable ends the whole program.
    aufhoeren = true;
    kuerzen.join();
    ASSERT_TRUE(antwort) << "der Import endete mit einem Signal";
    // Loaded and refused are both valid outcomes here; only "0 0" would mean that the loop never
    // tried a load.
    EXPECT_NE(*antwort, "0 0");
}

TEST(Import, BerichtNenntFehlendeUndBeschnitteneCodes)
{
    const auto e = importiert(KLEIN_BDF, vorbelegt(8, 8));
    EXPECT_EQ(e.bericht.uebernommen, 3);
    std::vector<int> ohne;
    // Built in ascending order because the comparison below is between vectors, so the report has
    // to list the codes in that order too.
    for (int c = 0; c < 256; ++c) {
        if (c != 'A' && c != 'g' && c != 0x80) {
            ohne.push_back(c);
        }
    }
    EXPECT_EQ(e.bericht.ohneGlyph, ohne);
    EXPECT_EQ(e.bericht.beschnitten, (std::vector<Import::Beschnitt>{{0x80, 4}}));
    // Consecutive codes are joined into ranges. The gaps are the three glyphs of the font: 65 for
    // "A", 103 for "g" and 128 for the euro sign.
    EXPECT_EQ(Import::codeBereiche(e.bericht.ohneGlyph), "0-64, 66-102, 104-127, 129-255");
    const std::string text = Import::berichtText(e.bericht);
    EXPECT_NE(text.find("Übernommen: 3 Codes"), std::string::npos) << text;
    EXPECT_NE(text.find("Beschnitten: 128 (4 Pixel)"), std::string::npos) << text;
    // Codes without a glyph keep the preset.
    EXPECT_EQ(e.satz.SYMBOLE['B'], MODUL_ALLGEMEIN::vorbelegungsSymbol({8, 8}));
}

TEST(Import, TerminusAusPsfPcfUndOtbGibtDieselbenGlyphen)
{
    const auto ziel = vorbelegt(16, 24);
    const auto psf = importiert(importhilfen::TERMINUS_PSF, ziel);
    const auto pcf = importiert(importhilfen::TERMINUS_PCF, ziel);
    const auto otb = importiert(importhilfen::TERMINUS_OTB, ziel);
    int gemeinsam = 0;
    for (int code = 0; code < 256; ++code) {
        // Only codes that all three sources have are compared; a missing one keeps the preset and
        // would say nothing about the drawing.
        if (fehlt(psf.bericht, code) || fehlt(pcf.bericht, code) || fehlt(otb.bericht, code)) {
            continue;
        }
        ++gemeinsam;
        EXPECT_EQ(pcf.satz.SYMBOLE[code], otb.satz.SYMBOLE[code]) << "Code " << code;
        // The console font's table gives the soft hyphen the hyphen's glyph; the X font has its own.
        if (code != 0xAD) {
            EXPECT_EQ(psf.satz.SYMBOLE[code], pcf.satz.SYMBOLE[code]) << "Code " << code;
        }
    }
    // Keeps the loop from passing with little compared: if one source lost many of its glyphs, the
    // codes would be skipped above and show up only here.
    EXPECT_GE(gemeinsam, 210);
    // The five codes to which Windows-1252 assigns no character, so a font read by its Unicode map
    // can offer nothing for them.
    for (const int undefiniert : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_TRUE(fehlt(pcf.bericht, undefiniert));
        EXPECT_TRUE(fehlt(psf.bericht, undefiniert));
    }
    EXPECT_TRUE(pcf.bericht.beschnitten.empty());
}

TEST(Import, SchnittAmNaechstenZurHoehe)
{
    auto otb = laden(importhilfen::TERMINUS_OTB);
    const std::vector<int> hoehen = otb.schnitte();
    ASSERT_GE(hoehen.size(), 3U);
    const auto e24 = Import::importieren(otb, vorbelegt(16, 24), {});
    ASSERT_TRUE(e24) << e24.meldung();
    // The result holds an index, so the height has to be looked up in the list of the same font.
    EXPECT_EQ(hoehen[static_cast<std::size_t>(e24->schnitt)], 24);
    Import::Optionen o;
    o.schnittHoehe = 16;
    const auto e16 = Import::importieren(otb, vorbelegt(16, 24), o);
    ASSERT_TRUE(e16) << e16.meldung();
    EXPECT_EQ(hoehen[static_cast<std::size_t>(e16->schnitt)], 16);
    // Shows that the other face was really drawn, not merely named in the result.
    EXPECT_NE(e16->satz.SYMBOLE['A'], e24->satz.SYMBOLE['A']);

    EXPECT_EQ(Import::naechsterSchnitt({12, 14, 16}, 15), 1); // a tie goes to the lower
    // The list need not be sorted and the result is the position in it: the distances to 23 are 9,
    // 11 and 1, so index 2.
    EXPECT_EQ(Import::naechsterSchnitt({32, 12, 24}, 23), 2);
    // A height beyond the list is no error; 32 is the nearest to 100.
    EXPECT_EQ(Import::naechsterSchnitt({32, 12, 24}, 100), 0);
}

// Shows the maximum from both sides: nothing is cut at the chosen size, and one pixel more already
// cuts something.
TEST(Import, StandardPixelgroesseIstDieGroessteOhneBeschnitt)
{
    const auto ziel = vorbelegt(16, 24);
    const auto alle = importiert(importhilfen::DEJAVU_MONO, ziel);
    ASSERT_GT(alle.pixelGroesse, 10);
    ASSERT_LT(alle.pixelGroesse, 24);
    EXPECT_TRUE(alle.bericht.beschnitten.empty());
    Import::Optionen groesser;
    groesser.pixelGroesse = alle.pixelGroesse + 1;
    EXPECT_FALSE(importiert(importhilfen::DEJAVU_MONO, ziel, groesser).bericht.beschnitten.empty());

    // The font's ascent and descent decide, not the glyphs taken: digits alone, without
    // descenders, take the same size.
    Import::Optionen ziffern;
    // Both ends of the code range are included, hence the 10 codes taken below.
    ziffern.von = '0';
    ziffern.bis = '9';
    const auto z = importiert(importhilfen::DEJAVU_MONO, ziel, ziffern);
    EXPECT_EQ(z.pixelGroesse, alle.pixelGroesse);
    EXPECT_TRUE(z.bericht.beschnitten.empty());
    EXPECT_EQ(z.bericht.uebernommen, 10);
}

TEST(Import, GegebenePixelgroesseBeschneidetUndSagtEs)
{
    Import::Optionen o;
    o.pixelGroesse = 40;
    const auto e = importiert(importhilfen::DEJAVU_MONO, vorbelegt(16, 24), o);
    EXPECT_EQ(e.pixelGroesse, 40);
    // An explicit pixel size is kept even where it does not fit: the import still succeeds, and
    // the loss appears only in the report.
    EXPECT_GT(e.bericht.beschnitten.size(), 100U);
    EXPECT_NE(Import::berichtText(e.bericht).find("Pixelgröße 40"), std::string::npos);
}

TEST(Import, BasisUndCodebereichBleibenAusserhalbUnveraendert)
{
    Zeichensatz basis = vorbelegt(16, 24);
    for (std::size_t c = 0; c < 256; ++c) {
        // 384 is 16 x 24, one character per pixel. Full and empty glyphs alternate, so a code
        // outside the range that was overwritten, reset to the preset or swapped with its
        // neighbour stands out.
        basis.SYMBOLE[c] = std::string(384, c % 2 == 0 ? '1' : '0');
        basis.BEMERKUNGEN[c] = "Bemerkung " + std::to_string(c);
    }
    basis.PROJEKT_NAME = "BASIS";
    Import::Optionen o;
    o.von = 20;
    o.bis = 90;
    const auto e = importiert(importhilfen::TERMINUS_PSF, basis, o);
    // The same import without a range gives the expected glyphs for the codes inside it.
    const auto voll = importiert(importhilfen::TERMINUS_PSF, basis);
    for (std::size_t c = 0; c < 256; ++c) {
        EXPECT_EQ(e.satz.BEMERKUNGEN[c], basis.BEMERKUNGEN[c]);
        const bool imBereich = c >= 20 && c <= 90 && c >= 32; // 0..31 have no glyph in this font
        EXPECT_EQ(e.satz.SYMBOLE[c], imBereich ? voll.satz.SYMBOLE[c] : basis.SYMBOLE[c]) << "Code " << c;
    }
    // 59 codes: 32 to 90 with both ends.
    EXPECT_EQ(e.bericht.uebernommen, 90 - 32 + 1);
    // Only codes of the requested range are reported as missing; 0 to 19 lack a glyph as well but
    // were not asked for.
    EXPECT_EQ(Import::codeBereiche(e.bericht.ohneGlyph), "20-31");
    EXPECT_EQ(e.satz.PROJEKT_NAME, "BASIS");
}

TEST(Import, VersatzVerschiebtJedenGlyphen)
{
    const auto ziel = vorbelegt(16, 24);
    Import::Optionen o;
    o.versatz = {2, 3};
    const auto ohne = importiert(importhilfen::TERMINUS_PCF, ziel);
    const auto mit = importiert(importhilfen::TERMINUS_PCF, ziel, o);
    for (const int code : {int{'A'}, int{'g'}, int{'|'}, 0xC4}) {
        const auto a = zeilen(ohne.satz, code);
        const auto b = zeilen(mit.satz, code);
        for (int z = 0; z < 24; ++z) {
            for (int s = 0; s < 16; ++s) {
                // The pixel at row z, column s must come from row z - 3, column s - 2. The two
                // bounds stand first so that the indices never go negative, and they also demand
                // that the uncovered top rows and left columns are clear.
                const bool erwartet = z >= 3 && s >= 2 && a[static_cast<std::size_t>(z - 3)][s - 2] == '#';
                EXPECT_EQ(b[z][s] == '#', erwartet) << "Code " << code << " Zeile " << z << " Spalte " << s;
            }
        }
    }
}

TEST(Import, TabelleZurueckGibtDieGlyphenDerCodes0Bis127)
{
    Zeichensatz satz = vorbelegt(16, 24);
    for (std::size_t c = 0; c < 256; ++c) {
        std::string bits(384, '0');
        for (std::size_t i = 0; i < bits.size(); ++i) {
            // Sets every fifth pixel, with a start that depends on the code: code 0 sets 0, 5, 10
            // and so on, code 1 sets 1, 6, 11. Since 16 is not a multiple of 5, each row is also
            // shifted against the one above, so swapped rows, columns or neighbouring codes would
            // not go unnoticed.
            if ((i * 7 + c * 13) % 5 == 0) {
                bits[i] = '1';
            }
        }
        satz.SYMBOLE[c] = bits;
    }
    const auto text = Export::text(satz, "01.01.2027");
    ASSERT_TRUE(text) << text.meldung();
    testhilfen::TempOrdner ordner;
    const std::string pfad = ordner.datei("OUT_16x24.asm");
    testhilfen::dateiSchreiben(pfad, *text);

    const auto ziel = vorbelegt(16, 24);
    const auto e = importiert(pfad, ziel);
    for (std::size_t c = 0; c < 256; ++c) {
        // The table brings back codes 0 to 127 bit for bit; the upper half keeps the target's
        // preset and is reported as missing.
        EXPECT_EQ(e.satz.SYMBOLE[c], c < 128 ? satz.SYMBOLE[c] : ziel.SYMBOLE[c]) << "Code " << c;
    }
    EXPECT_EQ(e.bericht.uebernommen, 128);
    EXPECT_EQ(Import::codeBereiche(e.bericht.ohneGlyph), "128-255");

    auto tabelle = laden(pfad);
    // A table has one fixed glyph size and is not scaled or cut to another grid. The import is
    // refused, and the message names the size that would fit.
    const auto falsch = Import::importieren(tabelle, vorbelegt(8, 8), {});
    ASSERT_FALSE(falsch);
    EXPECT_NE(falsch.meldung().find("16 × 24"), std::string::npos) << falsch.meldung();
}

// Each call breaks one rule: a pixel size for a bitmap font, a face height for a font that has
// only outlines, a pixel size out of range, a code above 255, and a grid that is too wide or has
// no width. Both fonts load beforehand, so the refusal comes from the import itself.
TEST(Import, OptionenDieNichtPassenSindMeldungen)
{
    auto bdf = laden(KLEIN_BDF);
    auto ttf = laden(importhilfen::DEJAVU_MONO);
    Import::Optionen pixel;
    pixel.pixelGroesse = 12;
    Import::Optionen schnitt;
    schnitt.schnittHoehe = 12;
    Import::Optionen riesig;
    riesig.pixelGroesse = 5000;
    Import::Optionen bereich;
    bereich.von = 10;
    bereich.bis = 300;
    EXPECT_FALSE(Import::importieren(bdf, vorbelegt(8, 8), pixel));
    EXPECT_FALSE(Import::importieren(ttf, vorbelegt(8, 8), schnitt));
    EXPECT_FALSE(Import::importieren(ttf, vorbelegt(8, 8), riesig));
    EXPECT_FALSE(Import::importieren(bdf, vorbelegt(8, 8), bereich));
    EXPECT_FALSE(Import::importieren(bdf, vorbelegt(256, 24), {}));
    EXPECT_FALSE(Import::importieren(bdf, vorbelegt(0, 24), {}));
}

TEST(Import, KaputteDateienSindMeldungenMitDemNamen)
{
    testhilfen::TempOrdner ordner;
    const std::string pcf = testhilfen::dateiLesen(importhilfen::TERMINUS_PCF);
    const std::string ttf = testhilfen::dateiLesen(importhilfen::DEJAVU_MONO);
    // File name and content. The cases range from an empty file and cut-off real fonts to plain
    // text, a table with far too little data and a PSF start followed only by 0xFF bytes, so each
    // format has to notice the damage on its own.
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"leer.psf", ""},
        {"abgeschnitten.pcf.gz", pcf.substr(0, pcf.size() / 2)},
        {"abgeschnitten.ttf", ttf.substr(0, 2000)},
        {"unsinn.bdf", "kein Font\n"},
        {"tabelle.asm", "FONT:    ;\r\n.db 0x00\r\n"},
        {"psf.psf", std::string("\x72\xB5\x4A\x86", 4) + std::string(28, '\xFF')},
    };
    for (const auto& [name, inhalt] : faelle) {
        const std::string pfad = ordner.datei(name);
        testhilfen::dateiSchreiben(pfad, inhalt);
        // Calls the loader directly because the failed result itself is what is examined.
        const auto s = Import::Schrift::laden(pfad);
        ASSERT_FALSE(s) << name;
        EXPECT_NE(s.meldung().find(pfad), std::string::npos) << s.meldung();
    }
    // Paths without a font behind them: a directory, a name that does not exist and a device that
    // reads as empty. The message has to name the path here too.
    for (const std::string& pfad : {ordner.pfad().string(), ordner.datei("fehlt.ttf"), std::string("/dev/null")}) {
        const auto s = Import::Schrift::laden(pfad);
        ASSERT_FALSE(s) << pfad;
        EXPECT_NE(s.meldung().find(pfad), std::string::npos) << s.meldung();
    }
}

TEST(Import, PsfOhneTabelleNachGlyphposition)
{
    // 256 glyphs of 8 x 1; glyph n has the bit pattern n.
    std::string psf = "\x36\x04";
    // The zero byte is appended by itself, since a string built from a literal ends at the first
    // NUL and would lose it and what follows.
    psf += '\x00';
    psf += '\x01';
    for (int n = 0; n < 256; ++n) {
        psf += static_cast<char>(n);
    }
    auto s = Import::Schrift::ausDaten(psf, "ohne.psf");
    ASSERT_TRUE(s) << s.meldung();
    const auto e = Import::importieren(*s, vorbelegt(8, 1), {});
    ASSERT_TRUE(e) << e.meldung();
    // The highest bit is the leftmost pixel: 0x41 is 01000001 in binary, and the 8 x 1 grid holds
    // just these eight pixels.
    EXPECT_EQ(e->satz.SYMBOLE[0x41], "01000001");
    EXPECT_EQ(e->satz.SYMBOLE[0xFF], "11111111");
    // The font has a glyph at all 256 positions, yet the five codes that Windows-1252 leaves
    // undefined still count as missing: 0x81, 0x8D, 0x8F with 0x90, and 0x9D.
    EXPECT_EQ(Import::codeBereiche(e->bericht.ohneGlyph), "129, 141, 143-144, 157");
}

// A glyph can be asked for by a Unicode character as by a code: "€" is the glyph of the
// Windows-1252 code 0x80 in every source with a Unicode map; a character the font lacks, or
// any character of a font without a map, has none.
TEST(Import, GlyphFuerEinUnicodeZeichen)
{
    // Turns a glyph into comparable text on a 16 x 24 grid. A missing glyph becomes "keiner",
    // which no bit text can equal, so a blank glyph and an absent one stay apart.
    const auto text = [](const std::optional<Import::GlyphBild>& bild) {
        return bild ? Import::platzieren(*bild, 16, 24, {}).bild.alsBittext() : std::string("keiner");
    };
    for (const std::string& pfad :
         {importhilfen::TERMINUS_PSF, importhilfen::TERMINUS_PCF, importhilfen::DEJAVU_MONO}) {
        SCOPED_TRACE(pfad);
        auto schrift = importhilfen::laden(pfad);
        // A size has to be chosen before a glyph is requested, and the way depends on the kind of
        // font: a pixel size for outlines, the index of a face for bitmaps.
        ASSERT_TRUE(schrift.art() == Import::Art::Umriss ? schrift.pixelGroesseSetzen(20) : schrift.schnittWaehlen(0));
        // Decides which character the code 0x80 stands for in the glyph() call below; the lookup
        // by character is expected to lead to the same glyph.
        schrift.codeseiteWaehlen(Glyphen::Codeseite::Windows1252);
        const std::string euro = text(schrift.zeichenGlyph(U'€'));
        EXPECT_NE(euro, "keiner");
        // Without this check two blank pictures would pass the comparison that follows.
        EXPECT_NE(euro.find('1'), std::string::npos);
        EXPECT_EQ(euro, text(schrift.glyph(0x80)));
        EXPECT_EQ(text(schrift.zeichenGlyph(U'\u4E00')), "keiner");
    }
    std::string psf = "\x36\x04";
    psf += '\x00';
    psf += '\x01';
    psf.append(256, '\xFF');
    auto ohneTabelle = Import::Schrift::ausDaten(psf, "ohne.psf");
    ASSERT_TRUE(ohneTabelle) << ohneTabelle.meldung();
    // By position the glyph is there, by character it is not, even for "A", whose code is the same
    // 0x41: without a map the font does not claim to know its characters.
    EXPECT_TRUE(ohneTabelle->glyph(0x41));
    EXPECT_FALSE(ohneTabelle->zeichenGlyph(U'A'));
}

TEST(Import, InstallierteSchriftNachName)
{
    const auto dejavu = Import::installierteSchrift("DejaVu Sans Mono");
    ASSERT_TRUE(dejavu) << dejavu.meldung();
    EXPECT_EQ(*dejavu, importhilfen::DEJAVU_MONO);
    // This local result hides the helper function of the same name for the rest of the test.
    const auto fehlt = Import::installierteSchrift("Keine Solche Schrift");
    ASSERT_FALSE(fehlt);
    EXPECT_NE(fehlt.meldung().find("Keine Solche Schrift"), std::string::npos) << fehlt.meldung();
    const auto familien = Import::installierteFamilien();
    EXPECT_NE(std::find(familien.begin(), familien.end(), "DejaVu Sans Mono"), familien.end());
}

} // namespace
