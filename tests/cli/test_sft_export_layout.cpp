// "sft export" with a display layout: the options, the files it writes, its refusals.
#include "cli/Sft.hpp"
#include "export/formats/Formate.hpp"
#include "project/Projektdatei.hpp"

#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <sstream>

using testhilfen::dateiLesen;
using testhilfen::TempOrdner;

namespace {

const std::string DATEN = ZEICHENSATZ_TESTDATEN;
const std::string PROJEKT = DATEN + "/16x24_export.sft";
const std::string PROJEKT_8X12 = DATEN + "/nur_bitmuster_8x12.sft";

// What one command run leaves behind: its exit status and the text it wrote to the two streams,
// kept apart so that a test can demand silence on either of them.
struct Lauf {
    int status;
    std::string aus;
    std::string fehler;
};

// Runs the command line inside the test process: the subcommand goes in front of the arguments, as
// Sft::ausfuehren expects it, and two string streams stand in for standard output and standard
// error. The vector is taken by value, so the insertion leaves the caller's list as it was and the
// list can be used for a second run.
Lauf sftBefehl(const char* befehl, std::vector<std::string> argumente)
{
    argumente.insert(argumente.begin(), befehl);
    std::ostringstream aus;
    std::ostringstream fehler;
    const int status = Sft::ausfuehren(argumente, aus, fehler);
    return {status, aus.str(), fehler.str()};
}

Lauf sft(std::vector<std::string> argumente)
{
    return sftBefehl("export", std::move(argumente));
}

// Reads a project the way the expected values need it, with the dimension taken from the file
// itself. The result is dereferenced unchecked, so pfad must name a project that parses.
MODUL_ALLGEMEIN::Zeichensatz projekt(const std::string& pfad)
{
    return *Projektdatei::mitEigenerDimension(dateiLesen(pfad));
}

// One row of the option table. The expected Ausgabe leaves out source name and date, which are the
// same for every row and are filled in by the loop.
struct Fall {
    std::vector<std::string> optionen;
    Export::Ausgabe ausgabe; // what the options stand for
};

// Checks how options are translated, not the bytes themselves: the expected text comes from
// Export::ausgabeText with a hand-written Ausgabe, so a fault inside the writer would show on both
// sides and go unnoticed here.
TEST(SftExportLayout, OptionenWaehlenFormatLayoutBitfolgeBereichUndName)
{
    using A = Export::Anordnung;
    using B = Export::Bitfolge;
    using F = Export::Format;
    // The rows also pin the defaults. Without --bit-order, rows take Msb but pages take Lsb;
    // without --format a layout means Asm; without --codes the range stays default-constructed; a
    // single code such as 65 becomes the range 65 to 65. Both spellings, "--format c" and
    // "--format=c", occur.
    const Fall faelle[] = {
        {{"--format", "c"}, {F::C, {A::Zeilen, B::Msb}, {}, "zeichensatz"}},
        {{"--format", "bin", "--layout", "pages"}, {F::Bin, {A::Seiten, B::Lsb}, {}, "zeichensatz"}},
        {{"--layout", "columns", "--bit-order", "lsb"}, {F::Asm, {A::Spalten, B::Lsb}, {}, "zeichensatz"}},
        {{"--format=c", "--layout=pages", "--bit-order=msb", "--codes=32-127", "--name=font_16x24"},
         {F::C, {A::Seiten, B::Msb}, {32, 127}, "font_16x24"}},
        {{"--format", "asm", "--bit-order", "lsb", "--codes", "65", "--name", "A"},
         {F::Asm, {A::Zeilen, B::Lsb}, {65, 65}, "A"}},
    };
    const auto satz = projekt(PROJEKT);
    for (const auto& f : faelle) {
        auto argumente = f.optionen;
        // The date is fixed because it is part of the text that is compared, and "-o -" sends the
        // export to standard output, where l.aus can catch it.
        argumente.insert(argumente.end(), {"--date", "24.12.2026", "-o", "-", PROJEKT});
        const Lauf l = sft(argumente);
        const std::string aufruf = ::testing::PrintToString(f.optionen);
        ASSERT_EQ(l.status, 0) << aufruf << l.fehler;
        EXPECT_EQ(l.fehler, "") << aufruf;
        // The table is const, so a copy takes the two shared fields. The source is the bare file
        // name, although the command was given the path with its folder.
        auto ausgabe = f.ausgabe;
        ausgabe.quelle = "16x24_export.sft";
        ausgabe.datum = "24.12.2026";
        EXPECT_EQ(l.aus, *Export::ausgabeText(satz, ausgabe)) << aufruf;
    }
}

// The project is 8 x 12 while the other tests here mostly use 16 x 24, so a dimension that was
// assumed instead of read from the file would give the wrong number of bytes.
TEST(SftExportLayout, DimensionAusDerErstenZeile)
{
    const Lauf l = sft({"--format", "bin", "--layout", "rows", "--codes", "0-1", "-o", "-", PROJEKT_8X12});
    ASSERT_EQ(l.status, 0) << l.fehler;
    // Code 0 is all set, code 1 the stripes of 8 x 12: one byte per row.
    EXPECT_EQ(l.aus, std::string(12, '\xFF') + std::string(12, '\x55'));
}

TEST(SftExportLayout, FormatAsmAlleinIstDieTabelleVonSft2Asm)
{
    const Lauf mit = sft({"--format", "asm", "--date", "1.2.2027", "-o", "-", PROJEKT});
    const Lauf ohne = sft({"--date", "1.2.2027", "-o", "-", PROJEKT});
    ASSERT_EQ(mit.status, 0) << mit.fehler;
    EXPECT_EQ(mit.aus, ohne.aus);
    EXPECT_TRUE(mit.aus.starts_with("FONT:    ;"));
}

// Runs the real program as a child process, because the default output name depends on the working
// directory and the date on the environment, and neither should be changed for the test process
// itself.
TEST(SftExportLayout, StandardNameImAktuellenOrdnerUndDatumAusSourceDateEpoch)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"c", "zeichensatz.h"}, {"bin", "zeichensatz.bin"}, {"asm", "zeichensatz.asm"}};
    for (const auto& [format, datei] : faelle) {
        // A new folder for each format, so that the listing below can demand exactly one file,
        // which also rules out leftovers beside the output.
        TempOrdner ordner;
        const auto l =
            testhilfen::prozessStarten(SFT_PROGRAMM, {"export", "--format", format, "--layout", "rows", PROJEKT},
                                       {ordner.pfad(), {}, {"SOURCE_DATE_EPOCH=86400"}});
        ASSERT_EQ(l.status, 0) << l.fehler;
        EXPECT_EQ(l.aus, "");
        ASSERT_EQ(ordner.eintraege(), std::vector<std::string>{datei});
        // The binary output is bare glyph data and has no comment line to hold the date. For the
        // text formats 86400 seconds are one day after 1 January 1970, hence 02.01.1970.
        if (std::string_view(format) != "bin") {
            EXPECT_NE(dateiLesen(ordner.datei(datei)).find("16x24_export.sft: 16 x 24 Pixel, Codes 0..255, 02.01.1970"),
                      std::string::npos);
        }
    }
    TempOrdner ordner;
    // With --name and no -o, the name also becomes the stem of the file: font.h in place of
    // zeichensatz.h.
    const auto l = testhilfen::prozessStarten(SFT_PROGRAMM, {"export", "--format", "c", "--name", "font", PROJEKT},
                                              {ordner.pfad(), {"SOURCE_DATE_EPOCH"}, {}});
    ASSERT_EQ(l.status, 0) << l.fehler;
    EXPECT_EQ(ordner.eintraege(), std::vector<std::string>{"font.h"});
}

// One refused call. An empty meldung means that only the status and the "sft export: " prefix are
// checked, for cases whose exact wording is not pinned here.
struct Fehler {
    std::vector<std::string> argumente;
    int status;
    std::string meldung; // first line on standard error
};

TEST(SftExportLayout, FehlerMitMeldung)
{
    TempOrdner ordner;
    const std::string kaputt = ordner.datei("kaputt.sft");
    auto kurz = projekt(PROJEKT);
    // One pixel is taken from code 70, leaving 383 of 16 * 24 = 384. Projektdatei::schreiben still
    // accepts the set, so the refusal has to come from the export that reads it back.
    kurz.SYMBOLE[70].pop_back();
    ASSERT_TRUE(Projektdatei::schreiben(kurz, kaputt));
    const std::string kopie = ordner.datei("kopie.sft");
    // The last case names the project as its own output. It works on a copy, so that a failing
    // refusal would destroy the copy and not the fixture the other tests read.
    testhilfen::dateiSchreiben(kopie, dateiLesen(PROJEKT));
    // Wherever status 2 is expected, the project is either the good fixture or left out on
    // purpose, so the refusal can only come from the arguments. The status 1 cases have valid
    // options and fail on the files.
    const std::vector<Fehler> faelle{
        {{"--format", "c", "--name", "9font", PROJEKT},
         2,
         "sft export: --name \"9font\" ist kein C-Bezeichner (Buchstaben, Ziffern und _, vorn keine Ziffer, kein "
         "Schl\xC3\xBCsselwort)"},
        {{"--format", "c", "--name", "int", PROJEKT}, 2, ""},
        {{"--format", "c", "--name", "font-a", PROJEKT}, 2, ""},
        {{"--format", "hex", PROJEKT},
         2,
         "sft export: unbekanntes Format \"hex\" (m\xC3\xB6glich: asm, c, bin, bdf, psf, psf1, png, gfx, lvgl, "
         "lvgl-bin, hd44780, ttf, woff2, otb, u8g2, u8x8)"},
        {{"--layout", "diagonal", PROJEKT}, 2, ""},
        {{"--bit-order", "big", PROJEKT}, 2, ""},
        {{"--format", "c", "--codes", "200-100", PROJEKT}, 2, ""},
        {{"--format", "c"}, 2, "sft export: Pflichtangabe fehlt: PROJEKT"},
        {{"--format", "c", "--bogus", PROJEKT}, 2, ""},
        {{"--format", "c", "--date", "1.1.\n2027", PROJEKT},
         2,
         "sft export: --date darf keine Steuerzeichen (Zeilenende, Tabulator ...) enthalten"},
        {{"--format", "c", "-o", "-", ordner.datei("fehlt.sft")}, 1, ""},
        {{"--format", "c", "-o", "-", kaputt},
         1,
         "sft export: " + kaputt + ": Export abgelehnt: Zeichen 70 hat 383 Pixel statt 384 (16x24)"},
        {{"--format", "bin", "-o", kopie, kopie},
         1,
         "sft export: Ausgabe und Projektdatei sind dieselbe Datei: " + kopie},
    };
    for (const auto& f : faelle) {
        const Lauf l = sft(f.argumente);
        const std::string aufruf = ::testing::PrintToString(f.argumente);
        EXPECT_EQ(l.status, f.status) << aufruf << l.fehler;
        EXPECT_EQ(l.aus, "") << aufruf;
        EXPECT_TRUE(l.fehler.starts_with("sft export: ")) << aufruf << l.fehler;
        if (!f.meldung.empty()) {
            // Only the first line is compared, since usage errors add a help line after it. If
            // there is no line end, find gives npos and substr takes the whole text.
            EXPECT_EQ(l.fehler.substr(0, l.fehler.find('\n')), f.meldung) << aufruf;
        }
        // Status 2 marks a usage error and must point to the help; status 1 is a failure of the
        // work itself, for which no such hint is asked.
        if (f.status == 2) {
            EXPECT_NE(l.fehler.find("\nHilfe: sft export"), std::string::npos) << aufruf;
        }
    }
    EXPECT_EQ(dateiLesen(kopie), dateiLesen(PROJEKT)); // the project is untouched
}

TEST(SftExportLayout, AbgeschnitteneDateiWarntOderWirdMitStrictAbgelehnt)
{
    TempOrdner ordner;
    const std::string kurz = ordner.datei("kurz.sft");
    const std::string ganz = dateiLesen(PROJEKT);
    std::size_t ende = 0;
    // Each pass moves ende to the start of the next line, so after 101 passes it stands just
    // behind a line end and the cut file holds whole records only.
    for (int zeile = 0; zeile < 101; ++zeile) { // the dimension and 100 records
        ende = ganz.find('\n', ende) + 1;
    }
    testhilfen::dateiSchreiben(kurz, ganz.substr(0, ende));
    const Lauf l = sft({"--format", "bin", "-o", "-", kurz});
    EXPECT_EQ(l.status, 0) << l.fehler;
    // All 256 glyphs are written although 100 were read: the other 156 come from the presets. Each
    // takes 24 rows of 2 bytes, 48 in all.
    EXPECT_EQ(l.aus.size(), 256U * 48U);
    // The literal is split after \xBC because the next letter, b, is a hex digit and would
    // otherwise be read as part of the escape.
    EXPECT_EQ(l.fehler, "sft export: " + kurz +
                            ": Warnung: nur 100 von 256 Datens\xC3\xA4tzen gelesen; die \xC3\xBC"
                            "brigen Zeichen sind "
                            "vorbelegt\n");
    // The same file with --strict turns the warning into a refusal, and standard output has to
    // stay empty, so no partial export gets out.
    const Lauf streng = sft({"--format", "bin", "--strict", "-o", "-", kurz});
    EXPECT_EQ(streng.status, 1);
    EXPECT_EQ(streng.aus, "");
    EXPECT_EQ(streng.fehler, "sft export: " + kurz + ": nur 100 von 256 Datens\xC3\xA4tzen gelesen (--strict)\n");
}

// The call has no project, which is a usage error without --help; status 0 shows that the help
// request is answered before the required argument is missed.
TEST(SftExportLayout, HilfeNenntDieOptionen)
{
    const Lauf l = sft({"--format", "c", "--help"});
    EXPECT_EQ(l.status, 0);
    for (const char* option :
         {"--format", "--layout", "--bit-order", "--codes", "--name", "-o", "--date", "--strict"}) {
        EXPECT_NE(l.aus.find(option), std::string::npos) << option;
    }
}

} // namespace

namespace {

// Runs "sft verify", which takes the project first and the exported file second. Differences
// between the two are expected on standard output with status 1, while refusals and unreadable
// files are reported on standard error.
Lauf sftVerify(std::vector<std::string> argumente)
{
    return sftBefehl("verify", std::move(argumente));
}

// Every format and layout: verify passes what export wrote, and fails on one changed byte,
// naming the code and row. The byte is changed in the file as it stands: in a text format
// the value is rewritten in place.
TEST(SftVerifyLayout, EigeneAusgabeBestehtEinGeaendertesByteNicht)
{
    TempOrdner ordner;
    for (const char* format : {"c", "bin", "asm"}) {
        for (const char* layout : {"rows", "columns", "pages"}) {
            for (const char* bits : {"msb", "lsb"}) {
                // Export and verify get the same options, since the bytes of a plain table do not
                // tell which layout, bit order or codes they were written with.
                const std::vector<std::string> optionen{"--format",    format, "--layout", layout,
                                                        "--bit-order", bits,   "--codes",  "60-70"};
                // The name depends on the format alone, so the six combinations of layout and bit
                // order share one file. The export at the start of each pass replaces the copy
                // damaged by the pass before.
                const std::string datei = ordner.datei(std::string("a.") + format);
                auto exportieren = optionen;
                exportieren.insert(exportieren.end(), {"--date", "1", "-o", datei, PROJEKT});
                ASSERT_EQ(sft(exportieren).status, 0);
                auto pruefen = optionen;
                pruefen.insert(pruefen.end(), {PROJEKT, datei});
                const std::string fall = std::string(format) + " " + layout + " " + bits;
                const Lauf gut = sftVerify(pruefen);
                EXPECT_EQ(gut.status, 0) << fall << gut.fehler << gut.aus;
                EXPECT_EQ(gut.aus, "") << fall;

                // Code 65 is the sixth glyph of 48 bytes; its first byte holds the top left pixel
                // (clear in the project's "A") in bit 7 or bit 0.
                std::string inhalt = dateiLesen(datei);
                const std::string_view b(bits);
                const std::string neu = b == "msb" ? "0x80" : "0x01";
                if (std::string_view(format) == "bin") {
                    // Codes 60 to 64 come first, so code 65 starts at 5 * 48 = 240. The offset
                    // fits every layout: 24 rows of 2 bytes, 16 columns of 3, or 3 pages of 16 all
                    // make 48. The check for zero makes sure that the edit sets exactly one pixel.
                    ASSERT_EQ(inhalt[5 * 48], '\0') << fall;
                    inhalt[5 * 48] = b == "msb" ? '\x80' : '\x01';
                } else {
                    // In C the comment follows its glyph, so the end of code 64 marks the start of
                    // 65; in asm the comment stands above its own glyph. Both markers run up to
                    // the first value, which makes their end the place to edit.
                    const std::string marke = std::string_view(format) == "c" ? "/* 64 '@' */\n    " : "; 65 'A'\n.db ";
                    const std::size_t p = inhalt.find(marke);
                    ASSERT_NE(p, std::string::npos) << fall;
                    const std::size_t wert = p + marke.size();
                    ASSERT_EQ(inhalt.substr(wert, 4), "0x00") << fall;
                    // Old and new value are both four characters long, so nothing else in the file
                    // moves.
                    inhalt.replace(wert, 4, neu);
                }
                testhilfen::dateiSchreiben(datei, inhalt);
                const Lauf schlecht = sftVerify(pruefen);
                EXPECT_EQ(schlecht.status, 1) << fall;
                // The message is the same for all 18 combinations, because differences are
                // reported as pixels of the glyph and not as bytes of the layout.
                EXPECT_EQ(schlecht.aus, "Code 65 ('A'): Zeile 0 erwartet ................, gefunden #...............\n")
                    << fall;
            }
        }
    }
}

// The formats with a structure of their own go through their decoders, for ranges and
// lists alike; a pixel the file lacks is named by code and row. The project is changed
// here, not the file: the same change for every format.
TEST(SftVerifyLayout, SchriftenUndBogenDurchIhreDecoder)
{
    TempOrdner ordner;
    std::string projekt = dateiLesen(PROJEKT);
    // Line 67 holds code 65; its top left pixel is the 16th character from the end of the bits.
    std::size_t zeile = 0;
    for (int i = 0; i < 66; ++i) {
        zeile = projekt.find('\n', zeile) + 1;
    }
    // The rows are stored from the bottom up, so the top row is the last 16 characters before the
    // semicolon, and its left pixel is the first of those.
    const std::size_t pixel = projekt.find(';', zeile) - 16;
    ASSERT_EQ(projekt[pixel], '0');
    projekt[pixel] = '1';
    const std::string geaendert = ordner.datei("geaendert.sft");
    testhilfen::dateiSchreiben(geaendert, projekt);
    for (const char* format : {"bdf", "psf", "png"}) {
        // Every selection has to contain code 65, or the changed pixel would not be compared and
        // the second verify would pass.
        for (const char* codes : {"60-70", "32,65,0xC4-0xC6", "0-255"}) {
            const std::string fall = std::string(format) + " " + codes;
            const std::string datei = ordner.datei(std::string("a.") + format);
            ASSERT_EQ(sft({"--format", format, "--codes", codes, "-o", datei, PROJEKT}).status, 0) << fall;
            const Lauf gut = sftVerify({"--format", format, "--codes", codes, PROJEKT, datei});
            EXPECT_EQ(gut.status, 0) << fall << gut.fehler << gut.aus;
            // The file comes from the unchanged project and is held against the changed one, so
            // the set pixel is on the expected side, the reverse of the test that edits the file.
            const Lauf schlecht = sftVerify({"--format", format, "--codes", codes, geaendert, datei});
            EXPECT_EQ(schlecht.status, 1) << fall << schlecht.fehler;
            EXPECT_EQ(schlecht.aus, "Code 65 ('A'): Zeile 0 erwartet #..............., gefunden ................\n")
                << fall;
        }
    }
    // BDF also holds the advance: one changed DWIDTH is named with its code.
    const std::string bdf = ordner.datei("v.bdf");
    ASSERT_EQ(sft({"--format", "bdf", "-o", bdf, PROJEKT}).status, 0);
    std::string inhalt = dateiLesen(bdf);
    // The search for the width starts at the record of code 65, so an equal DWIDTH in an earlier
    // glyph is not hit. If the record itself is not found, the outer search starts at npos and
    // fails as well, so one assertion covers both.
    const std::size_t dwidth = inhalt.find("DWIDTH 16 0", inhalt.find("ENCODING 65\n"));
    ASSERT_NE(dwidth, std::string::npos);
    // The pixels stay as they were, so the advance must be the one difference in the report.
    inhalt.replace(dwidth, 11, "DWIDTH 15 0");
    testhilfen::dateiSchreiben(bdf, inhalt);
    const Lauf vorschub = sftVerify({"--format", "bdf", PROJEKT, bdf});
    EXPECT_EQ(vorschub.status, 1) << vorschub.fehler;
    EXPECT_EQ(vorschub.aus, "Code 65 ('A'): Vorschub 15 statt 16\n");
}

TEST(SftVerifyLayout, FalscheOptionenOderFalscheDatei)
{
    TempOrdner ordner;
    const std::string datei = ordner.datei("a.h");
    ASSERT_EQ(sft({"--format", "c", "--codes", "32-127", "-o", datei, PROJEKT}).status, 0);
    // The file holds codes 32 to 127, 96 glyphs of 48 bytes or 4608. Without --codes verify
    // expects all 256, which is 12288, and so it can refuse on the size before comparing glyphs.
    const Lauf bereich = sftVerify({"--format", "c", PROJEKT, datei});
    EXPECT_EQ(bereich.status, 1);
    EXPECT_EQ(bereich.fehler, "sft verify: " + datei +
                                  ": 4608 Bytes statt 12288 (256 Zeichen zu 48 Bytes); passen --layout und --codes zur "
                                  "Ausgabe?\n");
    const Lauf format = sftVerify({"--format", "hex", PROJEKT, datei});
    EXPECT_EQ(format.status, 2);
    EXPECT_TRUE(format.fehler.starts_with("sft verify: unbekanntes Format \"hex\"")) << format.fehler;
    // A range belongs to a layout: alone it asks for the default one, rows in asm.
    const Lauf nurBereich = sftVerify({"--codes", "1-2", PROJEKT, datei});
    EXPECT_EQ(nurBereich.status, 1);
    EXPECT_TRUE(nurBereich.fehler.starts_with("sft verify: " + datei + ": keine Ausgabe im Format asm"))
        << nurBereich.fehler;
    // The seed's table still goes through the table check.
    const Lauf tabelle = sftVerify({PROJEKT, datei});
    EXPECT_EQ(tabelle.status, 1);
    EXPECT_NE(tabelle.fehler.find("keine Export-Tabelle"), std::string::npos) << tabelle.fehler;
}

} // namespace

// --codes or --name without a layout option ask for the default layout, rows in asm;
// "--format asm" alone stays the seed's table.
TEST(SftExportLayout, BereichOhneLayoutIstDasUeblicheLayout)
{
    const Lauf ohne = sft({"--codes", "32-127", "--date", "1", "-o", "-", PROJEKT});
    const Lauf mit =
        sft({"--format", "asm", "--layout", "rows", "--codes", "32-127", "--date", "1", "-o", "-", PROJEKT});
    ASSERT_EQ(ohne.status, 0) << ohne.fehler;
    EXPECT_EQ(ohne.aus, mit.aus);
    // A name alone also selects the layout, where it becomes the label on a line of its own.
    const Lauf name = sft({"--name", "font", "--date", "1", "-o", "-", PROJEKT});
    ASSERT_EQ(name.status, 0) << name.fehler;
    EXPECT_NE(name.aus.find("\nfont:\n"), std::string::npos);
    // --date is no layout option: together with "--format asm" it still gives the table.
    const Lauf seed = sft({"--format", "asm", "--date", "1", "-o", "-", PROJEKT});
    EXPECT_TRUE(seed.aus.starts_with("FONT:")) << seed.aus.substr(0, 40);
}

// Rows narrower than their bytes packed against the low end: what the writer makes of the
// set, read back by verify, one changed bit found; "--align left" is the default to the byte.
TEST(SftExportLayout, RechtsbuendigeZeilen)
{
    TempOrdner ordner;
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {5, 8};
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    // The 5 x 8 cell has 40 pixels. The top row comes last in the string, so 35 clear pixels are
    // followed by the five of that row.
    satz.SYMBOLE[65] = std::string(35, '0') + "10001"; // top row "#...#"
    const std::string p = ordner.datei("p.sft");
    ASSERT_TRUE(Projektdatei::schreiben(satz, p));

    const Lauf rechts = sft({"--format", "bin", "--align", "right", "--codes", "65", "-o", "-", p});
    ASSERT_EQ(rechts.status, 0) << rechts.fehler;
    ASSERT_EQ(rechts.aus.size(), 8U);
    // Right alignment puts 10001 into the low five bits, 00010001 or 0x11. Left alignment would
    // give 10001000, 0x88, so the value tells the two apart.
    EXPECT_EQ(rechts.aus[0], '\x11');
    EXPECT_EQ(rechts.aus.substr(1), std::string(7, '\0'));

    const Lauf ohne = sft({"--format", "c", "--date", "1", "-o", "-", PROJEKT});
    const Lauf links = sft({"--format", "c", "--align", "left", "--date", "1", "-o", "-", PROJEKT});
    ASSERT_EQ(ohne.status, 0);
    EXPECT_EQ(links.aus, ohne.aus);
    // Unlike --codes or --name, "--align left" on its own must not switch from the table to a byte
    // layout.
    EXPECT_EQ(sft({"--align", "left", "-o", "-", PROJEKT}).aus, sft({"-o", "-", PROJEKT}).aus);

    const std::string datei = ordner.datei("a.h");
    const std::vector<std::string> optionen{"--format", "c", "--align", "right", "--codes", "60-70"};
    auto exportieren = optionen;
    exportieren.insert(exportieren.end(), {"--date", "1", "-o", datei, p});
    ASSERT_EQ(sft(exportieren).status, 0);
    auto pruefen = optionen;
    pruefen.insert(pruefen.end(), {p, datei});
    const Lauf gut = sftVerify(pruefen);
    EXPECT_EQ(gut.status, 0) << gut.fehler << gut.aus;
    auto linksPruefen = pruefen;
    // Index 3 is the value after --align. Read as left aligned, the same bytes put the pixels in
    // other columns, so verify has to report a difference.
    linksPruefen[3] = "left";
    EXPECT_EQ(sftVerify(linksPruefen).status, 1);

    std::string inhalt = dateiLesen(datei);
    const std::size_t stelle = inhalt.find("0x11");
    ASSERT_NE(stelle, std::string::npos);
    // 0x10 clears bit 0, the right end of the top row, turning "#...#" into "#....".
    inhalt.replace(stelle, 4, "0x10");
    testhilfen::dateiSchreiben(datei, inhalt);
    const Lauf schlecht = sftVerify(pruefen);
    EXPECT_EQ(schlecht.status, 1);
    // Only the part before the first colon is compared, which is enough to show that the edited
    // value belonged to code 65.
    EXPECT_EQ(schlecht.aus.substr(0, schlecht.aus.find(':')), "Code 65 ('A')") << schlecht.aus;

    // Right alignment is refused for columns and for a format with a structure of its own, and an
    // unknown value is refused as well. All three are usage errors whose message starts with the
    // option. The vector type is written out because the loop cannot deduce it from nested braces.
    for (const std::vector<std::string>& falsch :
         {std::vector<std::string>{"--layout", "columns", "--align", "right", p},
          std::vector<std::string>{"--format", "bdf", "--align", "right", p},
          std::vector<std::string>{"--align", "middle", p}}) {
        const Lauf l = sft(falsch);
        EXPECT_EQ(l.status, 2) << l.fehler;
        EXPECT_TRUE(l.fehler.starts_with("sft export: --align")) << l.fehler;
    }
    EXPECT_NE(sft({"--help"}).aus.find("--align"), std::string::npos);
}
