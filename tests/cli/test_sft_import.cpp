// "sft import": font file to project file, the report on standard error, exit 0/1/2.
#include "cli/Sft.hpp"

#include "glyphs/Bitmap.hpp"
#include "glyphs/Glyphbox.hpp"
#include "project/Projektdatei.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Schriften.hpp"
#include "tests/support/Zufallssatz.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Lauf {
    int status = -1;
    std::string aus;
    std::string fehler;
};

// Runs the command inside the test process with string streams in place of the standard ones. The
// arguments start with the subcommand, without a program name.
[[nodiscard]] Lauf sft(const std::vector<std::string>& argumente)
{
    std::ostringstream aus;
    std::ostringstream fehler;
    const int status = Sft::ausfuehren(argumente, aus, fehler);
    return {status, aus.str(), fehler.str()};
}

// The records of a project file: line 1 the dimension, then "bits;remark" per code.
[[nodiscard]] std::vector<std::string> projekt(const std::string& pfad)
{
    // Because the dimension comes first, the record of code N is at index N + 1 throughout these
    // tests.
    return testhilfen::crlfZeilen(testhilfen::dateiLesen(pfad));
}

// A line without a semicolon comes back whole, because substr takes npos as "to the end".
[[nodiscard]] std::string bits(const std::string& zeile)
{
    return zeile.substr(0, zeile.find(';'));
}

// Exports a random project as asm with the default codes and imports the table into a new project.
// Codes 0 to 127 must match the source as the export reads it, and code 128, the first one not in
// the table, must hold the preset.
TEST(SftImport, TabelleZurueckGibtDieGlyphenDesProjekts)
{
    testhilfen::TempOrdner ordner;
    auto satz = testhilfen::zufallsSatz(7);
    satz.DIMENSION2 = {16, 24};
    const std::string quelle = ordner.datei("quelle.sft");
    testhilfen::dateiSchreiben(quelle, Projektdatei::text(satz));
    const std::string tabelle = ordner.datei("OUT_16x24.asm");
    ASSERT_EQ(sft({"export", "-o", tabelle, quelle}).status, 0);

    const std::string ziel = ordner.datei("zurueck.sft");
    const Lauf l = sft({"import", "-o", ziel, tabelle});
    ASSERT_EQ(l.status, 0) << l.fehler;
    EXPECT_EQ(l.aus, "");
    EXPECT_NE(l.fehler.find("Übernommen: 128 Codes"), std::string::npos) << l.fehler;
    const auto zeilen = projekt(ziel);
    // Exactly the dimension and 256 codes: a table brings no font metrics, so no lines follow as
    // they do after the import of a font.
    ASSERT_EQ(zeilen.size(), 257U);
    EXPECT_EQ(zeilen[0], "16x24");
    for (std::size_t code = 0; code < 128; ++code) {
        // The table holds what the firmware gets: "7" is a clear pixel there.
        const auto erwartet = Glyphen::Bitmap::ausBittext(satz.SYMBOLE[code], 16, 24, Glyphen::Regel::Export);
        EXPECT_EQ(bits(zeilen[code + 1]), erwartet.alsBittext()) << "Code " << code;
    }
    EXPECT_EQ(bits(zeilen[129]), testhilfen::STREIFEN_16x24); // no glyph: the preset
}

// Imports A to Z over a base project and checks that the other 230 codes, every remark and the
// dimension stay the base's. The second half checks which of a font's bitmap sizes is chosen, by
// the cell's height or by --strike.
TEST(SftImport, BasisCodesUndDimension)
{
    testhilfen::TempOrdner ordner;
    MODUL_ALLGEMEIN::Zeichensatz basis;
    basis.DIMENSION2 = {12, 24};
    for (std::size_t c = 0; c < 256; ++c) {
        // 12 x 24 gives 288 pixels. Every third code is fully set and the others are blank, and no
        // capital letter looks like either, so a replaced code always differs from its base: code
        // 66 would be solid, code 65 empty.
        basis.SYMBOLE[c] = std::string(288, c % 3 == 0 ? '1' : '0');
        basis.BEMERKUNGEN[c] = "Basis " + std::to_string(c);
    }
    const std::string basisPfad = ordner.datei("basis.sft");
    testhilfen::dateiSchreiben(basisPfad, Projektdatei::text(basis));
    const std::string ziel = ordner.datei("ziel.sft");
    const Lauf l = sft({"import", "--base", basisPfad, "--codes", "65-90", "-o", ziel, importhilfen::TERMINUS_PCF});
    ASSERT_EQ(l.status, 0) << l.fehler;
    const auto zeilen = projekt(ziel);
    // The 257 lines, then the font's metrics: marker, ascent and name; the 26 advances
    // equal the cell's width, which is what an advance defaults to, so none is written.
    ASSERT_EQ(zeilen.size(), 257U + 3U);
    EXPECT_EQ(zeilen[257], "SFT-METRICS 1");
    EXPECT_EQ(zeilen[258].rfind("ascent=", 0), 0U) << zeilen[258];
    EXPECT_EQ(zeilen[259].rfind("name=", 0), 0U) << zeilen[259];
    EXPECT_EQ(zeilen[0], "12x24"); // the base's dimension
    for (std::size_t c = 0; c < 256; ++c) {
        const std::string& z = zeilen[c + 1];
        // The remark is compared for all 256 codes, so it has to survive even where the import
        // replaces the glyph.
        EXPECT_EQ(z.substr(z.find(';') + 1), basis.BEMERKUNGEN[c]);
        if (c >= 65 && c <= 90) {
            EXPECT_NE(bits(z), basis.SYMBOLE[c]) << "Code " << c;
            EXPECT_EQ(bits(z).size(), 288U);
        } else {
            EXPECT_EQ(bits(z), basis.SYMBOLE[c]) << "Code " << c;
        }
    }
    EXPECT_NE(l.fehler.find("Übernommen: 26 Codes"), std::string::npos) << l.fehler;

    // The strike nearest the dimension's height, or nearest --strike.
    const Lauf d = sft({"import", "--dimension", "8x16", "-o", ziel, importhilfen::TERMINUS_OTB});
    ASSERT_EQ(d.status, 0) << d.fehler;
    EXPECT_EQ(projekt(ziel)[0], "8x16");
    EXPECT_NE(d.fehler.find("Schnitt 16 Pixel hoch"), std::string::npos) << d.fehler;
    // The 16-pixel strike fits the 8x16 cell, so the report must not speak of cut glyphs.
    EXPECT_EQ(d.fehler.find("Beschnitten"), std::string::npos) << d.fehler;
    // --strike outranks the cell's height: the cell is still 16 high, but a request for 13 ends at
    // the strike of 12.
    const Lauf s = sft({"import", "--dimension", "8x16", "--strike", "13", "-o", ziel, importhilfen::TERMINUS_OTB});
    ASSERT_EQ(s.status, 0) << s.fehler;
    EXPECT_NE(s.fehler.find("Schnitt 12 Pixel hoch"), std::string::npos) << s.fehler;
}

// Imports the same font twice, once with --offset -1,2, and compares the letter H pixel by pixel.
// The first number moves the glyph horizontally, the second vertically, with positive values
// pointing right and down.
TEST(SftImport, VersatzVerschiebtDieZelle)
{
    testhilfen::TempOrdner ordner;
    const std::string a = ordner.datei("a.sft");
    const std::string b = ordner.datei("b.sft");
    ASSERT_EQ(sft({"import", "--pixel-size", "16", "-o", a, importhilfen::DEJAVU_MONO}).status, 0);
    ASSERT_EQ(sft({"import", "--pixel-size", "16", "--offset", "-1,2", "-o", b, importhilfen::DEJAVU_MONO}).status, 0);
    const auto za = projekt(a);
    const auto zb = projekt(b);
    const std::size_t code = 'H';
    // Neither import states a dimension, so the bits are read with the default cell of 16x24.
    const auto ga = Glyphen::Bitmap::ausBittext(bits(za[code + 1]), 16, 24, Glyphen::Regel::Export);
    const auto gb = Glyphen::Bitmap::ausBittext(bits(zb[code + 1]), 16, 24, Glyphen::Regel::Export);
    // Makes sure that H has ink. Two blank cells would satisfy the comparison below for any
    // offset.
    ASSERT_GT(ga.gesetztAnzahl(), 10);
    for (int z = 0; z < 24; ++z) {
        for (int s = 0; s < 16; ++s) {
            // One column to the left and two rows down: the pixel at row 5, column 3 of the moved
            // glyph comes from row 3, column 4. For the top two rows and the last column the
            // source lies outside the cell, so the comparison relies on pixel() reading as clear
            // there.
            EXPECT_EQ(gb.pixel(z, s), ga.pixel(z - 2, s + 1)) << z << "," << s;
        }
    }
}

// A failed import must leave the target as it was: not created if it did not exist, unchanged if
// it did. This is checked for a file that is no font, a missing font and a missing base.
TEST(SftImport, UnlesbareSchriftLaesstKeineDateiUndEineAlteGanz)
{
    testhilfen::TempOrdner ordner;
    const std::string kaputt = ordner.datei("kaputt.ttf");
    testhilfen::dateiSchreiben(kaputt, "keine Schrift");
    const std::string ziel = ordner.datei("neu.sft");
    const Lauf l = sft({"import", "-o", ziel, kaputt});
    EXPECT_EQ(l.status, 1);
    EXPECT_NE(l.fehler.find(kaputt), std::string::npos) << l.fehler;
    // The one entry is the broken font itself, so neither the target nor a temporary file is left
    // behind.
    EXPECT_EQ(ordner.eintraege().size(), 1U);

    const std::string alt = ordner.datei("alt.sft");
    testhilfen::dateiSchreiben(alt, "alt");
    EXPECT_EQ(sft({"import", "-o", alt, ordner.datei("fehlt.psf")}).status, 1);
    EXPECT_EQ(sft({"import", "--base", ordner.datei("fehlt.sft"), "-o", alt, importhilfen::TERMINUS_PSF}).status, 1);
    // Read after both failures, so it covers the missing font as well as the missing base.
    EXPECT_EQ(testhilfen::dateiLesen(alt), "alt");
}

// -o naming an input would replace it with the output: refused as a usage error, however
// the path reaches the same file.
TEST(SftImport, AusgabeGleichEingabeIstStatus2)
{
    testhilfen::TempOrdner ordner;
    const std::string font = ordner.datei("font.psf.gz");
    // The test works on a copy because the font is named as the output below, and an import that
    // went ahead would overwrite it.
    std::filesystem::copy_file(importhilfen::TERMINUS_PSF, font);
    const std::string basis = ordner.datei("basis.sft");
    testhilfen::dateiSchreiben(basis, "16x24\r\n");
    // The link's target is relative and is resolved from the link's own folder, so it reaches the
    // copy next to it.
    std::filesystem::create_symlink("font.psf.gz", ordner.pfad() / "verweis");
    // A hard link has a path of its own that leads nowhere else, so comparing resolved paths
    // cannot reveal it. Only the identity of the file can.
    std::filesystem::create_hard_link(font, ordner.pfad() / "hart");
    const std::string schriftSelbst = " ist die Schrift " + font + " selbst";
    struct Fall {
        std::vector<std::string> argumente;
        std::string meldung;
    };
    // Each case names an input as the output by another route: the same path, a symbolic link, a
    // hard link, a path with "/./", and the base in place of the font. For the "/./" path only the
    // end of the message is compared, which leaves open how the output path is spelled in it.
    const std::vector<Fall> faelle{
        {{"import", "-o", font, font}, "-o " + font + schriftSelbst},
        {{"import", "-o", ordner.datei("verweis"), font}, "-o " + ordner.datei("verweis") + schriftSelbst},
        {{"import", "-o", ordner.datei("hart"), font}, "-o " + ordner.datei("hart") + schriftSelbst},
        {{"import", "-o", ordner.pfad().string() + "/./font.psf.gz", font}, schriftSelbst},
        {{"import", "--base", basis, "-o", basis, font}, "-o " + basis + " ist die Basis " + basis + " selbst"},
    };
    // Taken before the calls, so that the comparison after the loop shows that none of them
    // touched the font.
    const std::string vorher = testhilfen::dateiLesen(font);
    for (const auto& f : faelle) {
        const Lauf l = sft(f.argumente);
        EXPECT_EQ(l.status, 2) << ::testing::PrintToString(f.argumente) << l.fehler;
        EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
        EXPECT_TRUE(l.fehler.starts_with("sft import: ")) << l.fehler;
    }
    EXPECT_EQ(testhilfen::dateiLesen(font), vorher);
    EXPECT_EQ(testhilfen::dateiLesen(basis), "16x24\r\n");
}

// The message names why a font cannot be opened, as the system says it.
TEST(SftImport, SchriftMeldungNenntDenWahrenGrund)
{
    testhilfen::TempOrdner ordner;
    // A link that points to itself can never be resolved, so opening it fails with the system's
    // error for too many links.
    std::filesystem::create_symlink("schleife", ordner.pfad() / "schleife");
    testhilfen::dateiSchreiben(ordner.datei("datei"), "x");
    struct Fall {
        std::string schrift;
        std::string grund;
    };
    // Each path makes the system fail for another reason: a loop of links, a name of 300
    // characters where common file systems allow 255 bytes, a regular file used as a folder, and a
    // file that does not exist.
    const std::vector<Fall> faelle{
        {ordner.datei("schleife"), "symbolische Verweise bilden eine Schleife"},
        {ordner.datei(std::string(300, 'n')), "Name zu lang"},
        {ordner.datei("datei/font.ttf"), "ein Teil des Pfads ist kein Ordner"},
        {ordner.datei("fehlt.ttf"), "Datei nicht vorhanden"},
    };
    const std::string ziel = ordner.datei("neu.sft");
    for (const auto& f : faelle) {
        const Lauf l = sft({"import", "-o", ziel, f.schrift});
        EXPECT_EQ(l.status, 1) << f.grund;
        // The whole text is compared, so an additional line on standard error would fail the test
        // too.
        EXPECT_EQ(l.fehler, "sft import: Die Schrift " + f.schrift + " kann nicht gelesen werden: " + f.grund + "\n");
    }
    EXPECT_FALSE(std::filesystem::exists(ziel));
}

// Calls that are wrong in themselves end with status 2 and point to the help, unlike the
// unreadable files above, which give status 1. The target must not appear in any case.
TEST(SftImport, AufruffehlerSindStatus2)
{
    testhilfen::TempOrdner ordner;
    const std::string ziel = ordner.datei("z.sft");
    const std::string font = importhilfen::TERMINUS_PSF;
    // The cases are, in order: no output, no font, a range running backwards, a code that is no
    // number, an offset with one and with three values, a width just above the limit of 255, a
    // width of 0, a pixel size of 0, and two options that both choose the size.
    const std::vector<std::vector<std::string>> faelle{
        {"import", font},
        {"import", "-o", ziel},
        {"import", "--codes", "200-100", "-o", ziel, font},
        {"import", "--codes", "x", "-o", ziel, font},
        {"import", "--offset", "1", "-o", ziel, font},
        {"import", "--offset", "1,2,3", "-o", ziel, font},
        {"import", "--dimension", "256x24", "-o", ziel, font},
        {"import", "--dimension", "0x24", "-o", ziel, font},
        {"import", "--pixel-size", "0", "-o", ziel, font},
        {"import", "--pixel-size", "12", "--strike", "12", "-o", ziel, font},
    };
    for (const auto& argumente : faelle) {
        const Lauf l = sft(argumente);
        EXPECT_EQ(l.status, 2) << ::testing::PrintToString(argumente) << l.fehler;
        EXPECT_NE(l.fehler.find("sft import --help"), std::string::npos) << l.fehler;
    }
    EXPECT_TRUE(ordner.eintraege().empty());
}

// Device fonts: without --dimension the project gets the font's own cell; a table of fixed
// cells needs its layout stated; a cell beyond the grid is refused, pointing to --dimension.
TEST(SftImport, GeraeteschriftenUndTabellen)
{
    testhilfen::TempOrdner ordner;
    const std::string gfx = std::string(ZEICHENSATZ_TESTDATEN) + "/import/geraet/gfx_fontconvert.h";
    const std::string tabelle = ordner.datei("t.h");
    const std::string projekt = ordner.datei("p.sft");
    auto satz = testhilfen::zufallsSatz(3);
    satz.DIMENSION2 = {8, 12};
    for (auto& s : satz.SYMBOLE) {
        s.resize(96); // 8 x 12 of the random bits
    }
    testhilfen::dateiSchreiben(projekt, Projektdatei::text(satz));
    ASSERT_EQ(sft({"export", "--format", "c", "--layout", "columns", "--bit-order", "lsb", "--codes", "32-126", "-o",
                   tabelle, projekt})
                  .status,
              0);
    const std::string asmTabelle = ordner.datei("t.asm");
    ASSERT_EQ(sft({"export", "--format", "asm", "--layout", "pages", "-o", asmTabelle, projekt}).status, 0);
    // A GFX font whose one glyph is 30 x 30: 900 pixels.
    const std::string gross = ordner.datei("gross.h");
    // 30 x 30 is 900 bits, or 112.5 bytes, so 113 bytes hold the bitmap with half a byte to spare.
    // GFX packs the rows without padding between them.
    std::string bitmap = "const uint8_t B[] = {";
    for (int i = 0; i < 113; ++i) {
        bitmap += "0xFF, ";
    }
    testhilfen::dateiSchreiben(gross, bitmap + "};\nconst GFXglyph G[] = {{0, 30, 30, 31, 0, -29}};\n"
                                               "const GFXfont F = {(uint8_t *)B, (GFXglyph *)G, 0x41, 0x41, 31};\n");
    // A glyph standing 200 pixels right of the pen, 100 wide: a cell of 300, wider than 255.
    const std::string zuBreit = ordner.datei("zubreit.h");
    // The 100 x 1 bitmap needs 100 bits: twelve full bytes and the upper half of the thirteenth,
    // hence the 0xF0 at the end.
    testhilfen::dateiSchreiben(zuBreit, "const uint8_t B[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, "
                                        "0xFF, 0xFF, 0xFF, 0xF0};\n"
                                        "const GFXglyph G[] = {{0, 100, 1, 10, 200, 0}};\n"
                                        "const GFXfont F = {(uint8_t *)B, (GFXglyph *)G, 0x41, 0x41, 1};\n");
    struct Fall {
        std::vector<std::string> argumente;
        int status;
        std::string ersteZeile; // of the project, or a part of the message
    };
    // "-o -" sends the project to standard output, where the loop reads its first line. The c
    // table can do without --dimension because it states its cell, while the same import from asm
    // fails until a base supplies one.
    const std::vector<Fall> faelle = {
        {{"import", "-o", "-", gfx}, 0, "6x7"},
        {{"import", "--dimension", "16x24", "-o", "-", gfx}, 0, "16x24"},
        {{"import", "--layout", "columns", "--bit-order", "lsb", "-o", "-", tabelle}, 0, "8x12"},
        {{"import", "--bit-order", "lsb", "-o", "-", tabelle}, 2, "nur mit --layout"},
        {{"import", "--layout", "diagonal", "-o", "-", tabelle}, 2, "diagonal"},
        {{"import", "--layout", "rows", "--sheet", "16x16", "-o", "-", tabelle}, 2, "nicht mit --sheet"},
        // asm states no cell: the base's is the table's.
        {{"import", "--layout", "pages", "-o", "-", asmTabelle}, 1, "--dimension"},
        {{"import", "--layout", "pages", "--base", projekt, "-o", "-", asmTabelle}, 0, "8x12"},
        // Beyond the grid's 512 pixels, a cell up to 255 x 255 is the font's own.
        {{"import", "-o", "-", gross}, 0, "30x30"},
        {{"import", "-o", "-", zuBreit}, 1, "--dimension"},
        {{"import", "--dimension", "16x24", "-o", "-", gross}, 0, "16x24"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.back() + " " + f.argumente[1]);
        const auto l = sft(f.argumente);
        EXPECT_EQ(l.status, f.status) << l.fehler;
        if (f.status == 0) {
            // Project lines end in CR LF, so the text before the first carriage return is the
            // dimension.
            EXPECT_EQ(l.aus.substr(0, l.aus.find('\r')), f.ersteZeile);
        } else {
            EXPECT_NE(l.fehler.find(f.ersteZeile), std::string::npos) << l.fehler;
        }
    }
    // The table read back holds the project's glyphs.
    const auto l = sft({"import", "--layout", "columns", "--bit-order", "lsb", "-o", "-", tabelle});
    const auto zurueck = Projektdatei::mitEigenerDimension(l.aus);
    ASSERT_TRUE(zurueck) << zurueck.meldung();
    // Only "1" is set, as the export reads the bits.
    for (int c = 32; c <= 126; ++c) {
        std::string erwartet = satz.SYMBOLE[static_cast<std::size_t>(c)];
        std::replace_if(
            erwartet.begin(), erwartet.end(), [](char z) { return z != '1'; }, '0');
        EXPECT_EQ(zurueck->SYMBOLE[static_cast<std::size_t>(c)], erwartet) << c;
    }
}

} // namespace

namespace {

// A font installed on the system. Where it is missing, the import fails and the test with it,
// since nothing here skips.
const std::string TERMINUS_16 = "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz";

// Characters by code point beside the codes: taken from the font into the project, shown
// by show, and refused by every format that takes only the 256 codes, naming them, before
// anything is written.
TEST(SftImport, UnicodeZeichenNebenDenCodes)
{
    testhilfen::TempOrdner ordner;
    const std::string p = ordner.datei("kyrillisch.sft");
    // 32 to 126 are 95 codes, and U+0400 to U+04FF are 256 characters. The font has 175 of these,
    // which become extra glyphs, and the report must list the remaining 81 as having none.
    const Lauf l = sft({"import", "--codes", "32-126,U+0400-U+04FF", "--dimension", "8x16", "-o", p, TERMINUS_16});
    ASSERT_EQ(l.status, 0) << l.fehler;
    EXPECT_NE(l.fehler.find("Übernommen: 95 Codes"), std::string::npos) << l.fehler;
    EXPECT_NE(l.fehler.find("Unicode-Zeichen: 175 übernommen, davon 175 als Zusatzglyphen"), std::string::npos)
        << l.fehler;
    EXPECT_NE(l.fehler.find("Ohne Glyph (Unicode): 81 Zeichen in U+0460-U+0461, "), std::string::npos) << l.fehler;
    const Lauf zhe = sft({"show", p, "U+0416"});
    EXPECT_EQ(zhe.status, 0) << zhe.fehler;
    // Three successive rows of the letter in the 8-pixel cell, enough to tell that show draws the
    // glyph asked for and not the preset.
    EXPECT_NE(zhe.aus.find("#..#..#.\n.#.#.#..\n..###...\n"), std::string::npos) << zhe.aus;

    const std::string asmDatei = ordner.datei("x.asm");
    // The codes 32-126 alone would be fine for asm. The one character beside them makes the whole
    // export fail, and no partial table is written.
    const Lauf exportiert = sft({"export", "--format", "asm", "--codes", "32-126,U+0416", "-o", asmDatei, p});
    EXPECT_EQ(exportiert.status, 1);
    // The bytes C3 9F are the UTF-8 form of the sharp s. The literal has to be split after them,
    // because a hex escape takes in all hex digits that follow and the "e" of the next part is
    // one.
    EXPECT_NE(exportiert.fehler.find("asm nimmt keine Zeichen au\xC3\x9F"
                                     "erhalb der 256 Codes: U+0416"),
              std::string::npos)
        << exportiert.fehler;
    EXPECT_FALSE(std::filesystem::exists(asmDatei));
    const Lauf lint = sft({"lint", "--format", "c", "--codes", "U+0400-U+04FF", p});
    EXPECT_EQ(lint.status, 1);
    EXPECT_NE(lint.aus.find("Fehler: c nimmt keine Zeichen"), std::string::npos) << lint.aus;
    const Lauf size = sft({"size", "--codes", "65,U+0416", p});
    // Size compares formats, so one that cannot take the character is reported with its reason and
    // the call still succeeds. Lint, asked about a single format, fails with status 1.
    EXPECT_EQ(size.status, 0) << size.fehler;
    EXPECT_NE(size.aus.find("hd44780"), std::string::npos) << size.aus;
    EXPECT_NE(size.aus.find("hd44780 nimmt keine Zeichen"), std::string::npos) << size.aus;
    // Without --codes the extra glyphs in the project are no obstacle, and the table is written.
    // It gives the verify call below a readable file, so that the failure there is about the
    // character and not about a missing table.
    ASSERT_EQ(sft({"export", "--format", "asm", "--layout", "rows", "-o", asmDatei, p}).status, 0);
    const Lauf verify = sft({"verify", "--format", "asm", "--layout", "rows", "--codes", "U+0416", p, asmDatei});
    EXPECT_EQ(verify.status, 1);
    EXPECT_NE(verify.fehler.find("U+0416"), std::string::npos) << verify.fehler;

    // U+D800 is a surrogate, a value UTF-16 reserves for pairs and no character of its own. It is
    // refused as a usage error before a project is written.
    const Lauf surrogat = sft({"import", "--codes", "U+D800", "-o", ordner.datei("s.sft"), TERMINUS_16});
    EXPECT_EQ(surrogat.status, 2);
    EXPECT_NE(surrogat.fehler.find("U+D800"), std::string::npos) << surrogat.fehler;
    EXPECT_FALSE(std::filesystem::exists(ordner.datei("s.sft")));
}

// Cells beyond the grid's 512 pixels: the project has the dimension asked for.
TEST(SftImport, GrosseZellen)
{
    testhilfen::TempOrdner ordner;
    const std::string p = ordner.datei("gross.sft");
    const Lauf l = sft({"import", "--dimension", "64x64", "--pixel-size", "48", "--codes", "48-57", "-o", p,
                        importhilfen::DEJAVU_MONO});
    ASSERT_EQ(l.status, 0) << l.fehler;
    const auto zeilen = projekt(p);
    // At least 257 lines and not exactly, because a font import adds lines for the metrics behind
    // the codes.
    ASSERT_GE(zeilen.size(), 257U);
    EXPECT_EQ(zeilen[0], "64x64");
    // '0' is code 48, so its record is at index 49, and its bits must fill the whole cell of 4,096
    // pixels.
    EXPECT_EQ(bits(zeilen[1 + '0']).size(), 64U * 64U);
    EXPECT_NE(bits(zeilen[1 + '0']).find('1'), std::string::npos);
    EXPECT_EQ(bits(zeilen[1 + 'A']), importhilfen::vorbelegt(64, 64).SYMBOLE['A']); // not listed: the preset's
}

} // namespace

namespace {

// A sheet has no Unicode map: listed characters take the cells after the codes', one each in
// rising order, as the stated list says (here the cells of codes 128..255 read as U+0400..).
TEST(SftImport, BogenGibtGelisteteZeichenNachDenCodes)
{
    testhilfen::TempOrdner ordner;
    auto satz = testhilfen::zufallsSatz(11);
    satz.DIMENSION2 = {8, 8};
    for (auto& s : satz.SYMBOLE) {
        // Cuts each glyph to the 64 pixels of an 8 x 8 cell. The '0' would fill up a glyph that is
        // shorter.
        s.resize(64, '0');
    }
    const std::string quelle = ordner.datei("quelle.sft");
    testhilfen::dateiSchreiben(quelle, Projektdatei::text(satz));
    const std::string png = ordner.datei("bogen.png");
    ASSERT_EQ(sft({"export", "--format", "png", "-o", png, quelle}).status, 0);

    const std::string ziel = ordner.datei("zurueck.sft");
    // The sheet has 16 x 16 = 256 cells. Codes 0 to 127 take the first 128 and U+0400 to U+047F
    // the rest, so U+FFFF, the last in order, finds none. That is reported but does not fail the
    // import.
    const Lauf l = sft(
        {"import", "--sheet", "16x16", "--dimension", "8x8", "--codes", "0-127,U+0400-U+047F,U+FFFF", "-o", ziel, png});
    ASSERT_EQ(l.status, 0) << l.fehler;
    EXPECT_NE(l.fehler.find("Unicode-Zeichen: 128 übernommen, davon 128 als Zusatzglyphen"), std::string::npos)
        << l.fehler;
    EXPECT_NE(l.fehler.find("Ohne Glyph (Unicode): 1 Zeichen: U+FFFF"), std::string::npos) << l.fehler; // no cell left
    const auto gelesen = Projektdatei::mitEigenerDimensionLesen(ziel);
    ASSERT_TRUE(gelesen) << gelesen.meldung();
    for (int i = 0; i < 128; ++i) {
        EXPECT_EQ(Glyphen::exportBild(*gelesen, i), Glyphen::exportBild(satz, i)) << i;
        // The character U+0400 + i must hold what the sheet shows in cell 128 + i: for i = 22,
        // U+0416 gets the picture of code 150.
        const auto* g = gelesen->ZUSATZ.finden(static_cast<char32_t>(0x0400 + i));
        ASSERT_NE(g, nullptr) << i;
        EXPECT_EQ(g->bild, Glyphen::exportBild(satz, 128 + i)) << i;
    }
}

} // namespace
