// The fonts `sft export` writes, read by the programs people load them with: FreeType (which
// X11, fontconfig and most embedded font converters build on), bdftopcf, fc-query, bdf2psf
// and kbd's psfgettable; and read back by `sft import` into the same project.
#include "export/Layout.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Glyphbox.hpp"
#include "project/Projektdatei.hpp"

#include "tests/cli/SftLauf.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <iconv.h>

#include <cstdio>
#include <string>

namespace {

using testhilfen::sftLaufen;

// Imports installed X11 and TrueType fonts into projects with "sft import", exports them again and
// lets outside readers judge the result. For each row of FAELLE the fixture's SetUp leaves two
// matching views of one project: the file the commands work on, and satz, the same project loaded
// into memory as the reference. The parameterised tests export the file through exportieren, hand
// the result to FreeType, fontconfig, bdf2psf, psfgettable or back to "sft import", and compare
// with satz or with the project file. Two plain tests at the end make projects of their own and
// also check refused arguments and the change of a code page.
struct Fall {
    const char* name;
    const char* schrift;
    const char* dimension;
    const char* codeseite; // nullptr: the default
    // Decides what the outside programs must say: fc-query reports character-cell spacing exactly
    // when this is true, and bdf2psf accepts the BDF when it is true and refuses it when it is
    // false.
    bool festeBreite;
};

// The last two rows take the font and size of the first, so they differ from it in the code page
// alone. The names become part of the test names, which googletest wants unique and made of
// letters, digits and underscores.
const Fall FAELLE[] = {
    {"Terminus8x16", "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz", "8x16", nullptr, true},
    {"Terminus12x24", "/usr/share/fonts/X11/misc/ter-u24n_unicode.pcf.gz", "12x24", nullptr, true},
    {"DejaVuSans16x24", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "16x24", nullptr, false},
    {"Cp437", "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz", "8x16", "CP437", true},
    {"Koi8R", "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz", "8x16", "KOI8-R", true},
};

// glibc's character for a byte of the page, as "U+xxxx" the way psfgettable writes it.
[[nodiscard]] std::string glibcZeichen(const char* seite, unsigned char byte)
{
    // UTF-32LE gives one character in exactly four bytes, in a fixed byte order and without a byte
    // order mark, so the result can be put together by hand below.
    iconv_t cd = iconv_open("UTF-32LE", seite);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // "?" can never begin an entry written as "U+...", so a page name that glibc does not know
        // fails the caller's comparison instead of passing unnoticed.
        return "?";
    }
    char ein[1] = {static_cast<char>(byte)};
    unsigned char aus[4] = {};
    char* e = ein;
    char* a = reinterpret_cast<char*>(aus);
    std::size_t el = 1;
    std::size_t al = 4;
    // Success also needs al == 0, that is, four bytes written. A byte that the page leaves
    // undefined makes iconv fail and ends in the empty string.
    const bool ok = iconv(cd, &e, &el, &a, &al) != static_cast<std::size_t>(-1) && al == 0;
    // Closed before ok is looked at, so that both ways out release the descriptor.
    iconv_close(cd);
    if (!ok) {
        return "";
    }
    char puffer[16];
    // Three bytes are enough because Unicode ends at U+10FFFF. For KOI8-R 0xC1 the bytes are 30 04
    // 00 00: 0x30 | 0x04 << 8 gives 0x0430, printed as "U+0430". The hex digits are lower case, as
    // in "U+263a" further down.
    std::snprintf(puffer, sizeof puffer, "U+%04x", aus[0] | aus[1] << 8 | aus[2] << 16);
    return puffer;
}

// Translates a row's code page into the name asked of iconv. A row without a page stands for the
// default, which is compared with glibc's CP1252; a name other than CP437 goes through unchanged.
[[nodiscard]] const char* iconvName(const Fall& f)
{
    if (f.codeseite == nullptr) {
        return "CP1252";
    }
    // The string_view makes this a comparison of characters; == on the two pointers would compare
    // addresses.
    return std::string_view(f.codeseite) == "CP437" ? "IBM437" : f.codeseite;
}

class Schriftformate : public testing::TestWithParam<Fall> {
protected:
    // Imports the row's font and loads the project it gives. The checks are ASSERTs because
    // googletest skips the test body after a fatal failure in SetUp, so no test runs against a
    // half-filled satz.
    void SetUp() override
    {
        const Fall& f = GetParam();
        std::vector<std::string> args{"import", "--dimension", f.dimension, "-o", projekt, f.schrift};
        if (f.codeseite != nullptr) {
            // Inserted right behind "import", which must stay the first argument; the font stays
            // the last.
            args.insert(args.begin() + 1, {"--code-page", f.codeseite});
        }
        const auto lauf = sftLaufen(args);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        ASSERT_TRUE(Projektdatei::lesen(satz, projekt));
        const auto text = testhilfen::dateiLesen(projekt);
        auto gelesen = Projektdatei::mitEigenerDimension(text);
        ASSERT_TRUE(gelesen) << gelesen.meldung();
        // Replaces what Projektdatei::lesen put into satz a few lines above. The tests compare
        // with this second reading, which takes the dimension from the file's own text.
        satz = std::move(*gelesen);
        // Without a code page in the row the project must carry the default one. The later tests
        // take the page from satz, so a wrong one has to stop here.
        ASSERT_EQ(satz.METRIK.codeseite,
                  f.codeseite ? *Glyphen::codeseiteAusName(f.codeseite) : Glyphen::STANDARD_CODESEITE);
    }

    // Runs "sft export" with the given options on the fixture's project and returns the path of
    // the written file. The status is checked with EXPECT because ASSERT returns without a value
    // and cannot stand in a function that returns a string; the path therefore comes back after a
    // failed export too.
    [[nodiscard]] std::string exportieren(std::vector<std::string> optionen, const std::string& datei)
    {
        std::vector<std::string> args{"export"};
        args.insert(args.end(), optionen.begin(), optionen.end());
        args.insert(args.end(), {"-o", ordner.datei(datei), projekt});
        const auto lauf = sftLaufen(args);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        return ordner.datei(datei);
    }

    // Codes the BDF holds: a character on the page, drawn, and not the preset stripes.
    [[nodiscard]] bool inBdf(int code) const
    {
        // The code must lie in 0..255, as it is cut to a byte here and indexes SYMBOLE below. The
        // comparison with the preset symbol is needed beside leer(), because the stripes are
        // pixels too and would count as a drawn glyph.
        return Glyphen::zeichen(satz.METRIK.codeseite, static_cast<std::uint8_t>(code)) &&
               !Glyphen::exportBild(satz, code).leer() &&
               satz.SYMBOLE[static_cast<std::size_t>(code)] != MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
    }

    testhilfen::TempOrdner ordner;
    // Must stay below ordner: members are initialised in the order of their declaration, and this
    // one already calls ordner.datei.
    std::string projekt = ordner.datei("p.sft");
    MODUL_ALLGEMEIN::Zeichensatz satz;
};

// FreeType draws every glyph of the BDF as the project holds it, at its advance, on the
// project's baseline; and the PCF that bdftopcf makes of it has a Unicode character map.
TEST_P(Schriftformate, FreeTypeLiestBdfUndPcf)
{
    const std::string bdf = exportieren({"--format", "bdf"}, "f.bdf");
    const std::string pcf = ordner.datei("f.pcf");
    // The PCF is made from the BDF just exported, so a fault in the BDF can show up twice: here,
    // and when FreeType reads the PCF.
    const auto bdftopcf = testhilfen::prozessStarten("/usr/bin/bdftopcf", {"-o", pcf, bdf});
    ASSERT_EQ(bdftopcf.status, 0) << bdftopcf.fehler;

    FT_Library ft = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&ft), 0);
    for (const std::string& datei : {bdf, pcf}) {
        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Face(ft, datei.c_str(), 0, &face), 0) << datei;
        ASSERT_GT(face->num_charmaps, 0) << datei << ": no character map";
        // From here on FT_Load_Char takes Unicode characters and not the project's codes, which is
        // why each code is translated first.
        ASSERT_EQ(FT_Select_Charmap(face, FT_ENCODING_UNICODE), 0) << datei;
        // A bitmap font offers fixed sizes instead of scaling. With exactly one present, index 0
        // is the size to check and to select.
        ASSERT_EQ(face->num_fixed_sizes, 1);
        EXPECT_EQ(face->available_sizes[0].height, satz.DIMENSION2.HOEHE);
        ASSERT_EQ(FT_Select_Size(face, 0), 0);
        // FreeType gives these metrics in 64ths of a pixel, so the shift by 6 yields whole pixels:
        // 832 becomes 13. The advance is treated the same way below.
        const int aufstieg = static_cast<int>(face->size->metrics.ascender >> 6);
        EXPECT_EQ(aufstieg, Glyphen::aufstieg(satz)) << datei;
        int geprueft = 0;
        for (int code = 0; code < 256; ++code) {
            // May hold nothing for a code without a character; it is dereferenced only after inBdf
            // has accepted the code.
            const auto zeichen = Glyphen::glyphZeichen(satz.METRIK.codeseite, static_cast<std::uint8_t>(code));
            if (!inBdf(code)) {
                continue;
            }
            ASSERT_EQ(FT_Load_Char(face, *zeichen, FT_LOAD_DEFAULT), 0) << datei << " code " << code;
            const FT_GlyphSlot g = face->glyph;
            EXPECT_EQ(g->advance.x >> 6, Glyphen::vorschub(satz, code)) << datei << " code " << code;
            // Starts as an empty cell of the project's size. FreeType's bitmap may be smaller than
            // the cell, so its pixels are moved to their place in the cell before the comparison.
            Glyphen::Bitmap bild(satz.DIMENSION2.BREITE, satz.DIMENSION2.HOEHE);
            for (unsigned r = 0; r < g->bitmap.rows; ++r) {
                for (unsigned c = 0; c < g->bitmap.width; ++c) {
                    // Rows lie pitch bytes apart, which can be more than the pixels need. The cast
                    // keeps the product signed, since pitch may be negative while r is unsigned.
                    const unsigned char* zeile = g->bitmap.buffer + static_cast<std::ptrdiff_t>(r) * g->bitmap.pitch;
                    // One bit for each pixel, the leftmost in the highest bit: column 10 is in
                    // byte 1 under the mask 0x80 >> 2 = 0x20.
                    if ((zeile[c / 8] & (0x80U >> (c % 8))) != 0) {
                        // bitmap_top counts upwards from the baseline, while rows of the cell
                        // count downwards from its top. With an ascent of 12 and bitmap_top 10,
                        // the bitmap's first row lands in row 2 of the cell.
                        bild.setzen(aufstieg - g->bitmap_top + static_cast<int>(r),
                                    g->bitmap_left + static_cast<int>(c), true);
                    }
                }
            }
            EXPECT_EQ(bild, Glyphen::exportBild(satz, code)) << datei << " code " << code;
            ++geprueft;
        }
        // Keeps the loop from passing by skipping: if inBdf turned down nearly every code, the
        // comparisons above would hardly run.
        EXPECT_GT(geprueft, 150) << datei;
        FT_Done_Face(face);
    }
    FT_Done_FreeType(ft);
}

TEST_P(Schriftformate, FcQueryUndBdf2psf)
{
    const Fall& f = GetParam();
    const std::string bdf = exportieren({"--format", "bdf"}, "f.bdf");
    const auto fc = testhilfen::prozessStarten("/usr/bin/fc-query", {bdf});
    ASSERT_EQ(fc.status, 0) << fc.fehler;
    // fc-query marks floating-point values with "(f)" and integers with "(i)"; for a cell 16 high
    // the text looked for is "pixelsize: 16(f)".
    EXPECT_NE(fc.aus.find("pixelsize: " + std::to_string(satz.DIMENSION2.HOEHE) + "(f)"), std::string::npos) << fc.aus;
    // fontconfig's 110 is a character-cell font; a proportional one names no spacing.
    EXPECT_EQ(fc.aus.find("spacing: 110(i)") != std::string::npos, f.festeBreite) << fc.aus;

    const std::string psf = ordner.datei("b.psf");
    const auto b2p =
        testhilfen::prozessStarten("/usr/bin/bdf2psf", {"--fb", bdf, "/usr/share/bdf2psf/standard.equivalents",
                                                        "/usr/share/bdf2psf/ascii.set", "256", psf});
    if (f.festeBreite) {
        EXPECT_EQ(b2p.status, 0) << b2p.fehler;
        // A lower bound: 4 bytes of header and at least one byte for each row of 256 glyphs, so 4
        // + 256 * 16 = 4100 at 8x16. Cells wider than 8 pixels need two bytes a row and lie well
        // above it.
        EXPECT_GT(testhilfen::dateiLesen(psf).size(), 4U + 256U * static_cast<unsigned>(satz.DIMENSION2.HOEHE));
    } else {
        // A console font is one cell wide for every character: bdf2psf says so of a proportional one.
        EXPECT_NE(b2p.status, 0);
        EXPECT_NE(b2p.fehler.find("width"), std::string::npos) << b2p.fehler;
    }
}

// kbd's psfgettable lists, for every glyph, the characters the code page gives its code.
TEST_P(Schriftformate, PsfgettableListetDieCodeseite)
{
    const Fall& f = GetParam();
    const std::string psf = exportieren({"--format", "psf"}, "f.psf");
    const auto tabelle = testhilfen::prozessStarten("/usr/bin/psfgettable", {psf});
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
    const auto zeilen = testhilfen::zeilen(tabelle.aus, "\n");
    int gefunden = 0;
    for (const std::string& z : zeilen) {
        unsigned code = 0;
        // Takes only lines that begin with a glyph number such as "0x41"; blank lines and comments
        // are passed over.
        if (z.empty() || z[0] == '#' || std::sscanf(z.c_str(), "0x%x", &code) != 1) {
            continue;
        }
        ++gefunden;
        // The characters follow the first tab. A line without one gives an empty entry, which
        // fails below if glibc knows a character for the code.
        const std::string eintrag = z.find('\t') == std::string::npos ? "" : z.substr(z.find('\t') + 1);
        // Empty for a byte that the page leaves undefined. The comparison is then one of empty
        // prefixes, and the line counts towards the 256 without its entry being judged.
        const std::string erwartet = glibcZeichen(iconvName(f), static_cast<unsigned char>(code));
        // The page's character first; CP437 adds the PC's picture of a control code.
        EXPECT_EQ(eintrag.substr(0, erwartet.size()), erwartet) << "0x" << std::hex << code << ": " << eintrag;
        // Here the whole entry is compared, so the order of the two characters counts and a third
        // one would fail.
        if (f.codeseite != nullptr && std::string_view(f.codeseite) == "CP437" && code == 1) {
            EXPECT_EQ(eintrag, "U+0001 U+263a");
        }
        if (f.codeseite != nullptr && std::string_view(f.codeseite) == "CP437" && code == 0x7F) {
            EXPECT_EQ(eintrag, "U+007f U+2302");
        }
    }
    // Without this count an output in a form that sscanf does not match would pass with nothing
    // compared.
    EXPECT_EQ(gefunden, 256);
}

// What sft writes, sft imports again: the same glyphs, metrics and code page.
TEST_P(Schriftformate, BdfZurueckGelesenGleichesProjekt)
{
    const Fall& f = GetParam();
    const std::string bdf = exportieren({"--format", "bdf", "--keep-empty"}, "f.bdf");
    const std::string zurueck = ordner.datei("z.sft");
    // No --code-page is given, so import has to find the page through the BDF itself.
    const auto import = sftLaufen({"import", "--dimension", f.dimension, "-o", zurueck, bdf});
    ASSERT_EQ(import.status, 0) << import.fehler;
    const auto diff = sftLaufen({"diff", projekt, zurueck});
    // BDF holds no kerning: the pairs, each on a line of its own, are all that may differ.
    if (satz.METRIK.kerning.empty()) {
        EXPECT_EQ(diff.status, 0) << diff.aus;
        return;
    }
    // With kerning in the project, each remaining line of the diff must be a kerning line and
    // their number must equal the pairs, so a difference in a glyph or a metric cannot hide among
    // them.
    std::size_t zeilen = 0;
    for (const auto& z : testhilfen::zeilen(diff.aus, "\n")) {
        if (z.starts_with("--- ") || z.starts_with("+++ ")) {
            continue; // the two files' names
        }
        EXPECT_TRUE(z.starts_with("Kerning ")) << z;
        ++zeilen;
    }
    EXPECT_EQ(zeilen, satz.METRIK.kerning.size());
}

// A console font and a sheet hold no baseline and no family: read back with the project's code
// page they give the same glyphs (a sheet also after an image editor scaled it and drew lines).
TEST_P(Schriftformate, PsfUndPngZurueckGelesenGleicheGlyphen)
{
    const Fall& f = GetParam();
    const std::string seite(Glyphen::codeseitenName(satz.METRIK.codeseite));
    // One way out and back: the options for export, the options for import and the name of the
    // file between them. The underscore is there because export is a keyword.
    struct Weg {
        std::vector<std::string> export_;
        std::vector<std::string> import;
        const char* datei;
    };
    // The sheets have to hold 256 cells: 16x16 and 32x8 fit exactly, while 20 columns need 13 rows
    // (260 cells, the last 4 spare). The scaled sheet with grid lines is imported without --cell;
    // the last way names the cell at twice the project's size, 16x32 for 8x16.
    const Weg wege[] = {
        {{"--format", "psf"}, {}, "f.psf"},
        {{"--format", "png"}, {"--sheet", "16x16"}, "a.png"},
        {{"--format", "png", "--columns", "20", "--scale", "3", "--grid"}, {"--sheet", "20x13"}, "b.png"},
        {{"--format", "png", "--columns", "32", "--scale", "2"},
         {"--sheet", "32x8", "--cell",
          std::to_string(2 * satz.DIMENSION2.BREITE) + "x" + std::to_string(2 * satz.DIMENSION2.HOEHE)},
         "c.png"},
    };
    for (const Weg& w : wege) {
        const std::string datei = exportieren(w.export_, w.datei);
        const std::string zurueck = ordner.datei("z.sft");
        std::vector<std::string> args{"import", "--dimension", f.dimension, "--code-page", seite, "-o", zurueck};
        args.insert(args.end(), w.import.begin(), w.import.end());
        // The input file goes last, behind the options of this way.
        args.push_back(datei);
        const auto import = sftLaufen(args);
        ASSERT_EQ(import.status, 0) << w.datei << ": " << import.fehler;
        auto gelesen = Projektdatei::mitEigenerDimension(testhilfen::dateiLesen(zurueck));
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->METRIK.codeseite, satz.METRIK.codeseite);
        for (int code = 0; code < 256; ++code) {
            // Compares the pictures and leaves the metrics out, since these formats do not carry
            // all of them.
            EXPECT_EQ(Glyphen::exportBild(*gelesen, code), Glyphen::exportBild(satz, code))
                << w.datei << " code " << code;
        }
    }
}

// The function names each case after its row, giving names such as
// Faelle/Schriftformate.FcQueryUndBdf2psf/Koi8R. The prefix keeps them apart from the plain
// Schriftformate tests below.
INSTANTIATE_TEST_SUITE_P(Faelle, Schriftformate, testing::ValuesIn(FAELLE),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

} // namespace

namespace {

// A font without control characters still fills CP437's 0x01..0x1F with the PC's pictures.
TEST(Schriftformate, Cp437NimmtDieBilderDerSteuercodes)
{
    testhilfen::TempOrdner ordner;
    const std::string projekt = ordner.datei("p.sft");
    // The page is written in lower case on purpose of the check below: it must still be recognised
    // as Cp437.
    const auto lauf = sftLaufen({"import", "--code-page", "cp437", "--dimension", "16x24", "-o", projekt,
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    // The line end belongs to the text looked for, so the count has to be exactly 0.
    EXPECT_NE(lauf.fehler.find("Ohne Glyph (unver\xC3\xA4ndert): 0\n"), std::string::npos) << lauf.fehler;
    auto satz = Projektdatei::mitEigenerDimension(testhilfen::dateiLesen(projekt));
    ASSERT_TRUE(satz);
    EXPECT_EQ(satz->METRIK.codeseite, Glyphen::Codeseite::Cp437);
    // Samples from both ends of the control codes, and 0x7F, which lies outside 0x01..0x1F but has
    // a picture in CP437 as well.
    for (const int code : {1, 3, 0x1E, 0x7F}) {
        EXPECT_FALSE(Glyphen::exportBild(*satz, code).leer()) << code;
        EXPECT_NE(satz->SYMBOLE[static_cast<std::size_t>(code)], MODUL_ALLGEMEIN::vorbelegungsSymbol(satz->DIMENSION2));
    }
    // The test never creates x.png: the wrong combination of options has to be reported as a usage
    // error, status 2, and not as a missing file.
    const auto ohneBogen = sftLaufen({"import", "--cell", "8x8", "-o", ordner.datei("q.sft"), "x.png"});
    EXPECT_EQ(ohneBogen.status, 2);
    EXPECT_NE(ohneBogen.fehler.find("--cell gilt nur mit --sheet"), std::string::npos) << ohneBogen.fehler;
    // These arguments are well formed, but the input is a project file and no PNG, so the status
    // is 1 and not 2.
    const auto falscheGroesse =
        sftLaufen({"import", "--sheet", "16x16", "--dimension", "8x8", "-o", ordner.datei("q.sft"), projekt});
    EXPECT_EQ(falscheGroesse.status, 1);
    EXPECT_NE(falscheGroesse.fehler.find("PNG"), std::string::npos) << falscheGroesse.fehler;
    const auto falsch = sftLaufen({"import", "--code-page", "utf-8", "-o", projekt, "x.bdf"});
    EXPECT_EQ(falsch.status, 2);
    // The refusal has to name KOI8-R, a page that the user could have chosen instead.
    EXPECT_NE(falsch.fehler.find("KOI8-R"), std::string::npos) << falsch.fehler;
}

} // namespace

namespace {

// The code page changed without the editor: no glyph moves, the BDF then names the new characters.
TEST(Schriftformate, MetricsSetztDieCodeseite)
{
    testhilfen::TempOrdner ordner;
    const std::string projekt = ordner.datei("p.sft");
    const std::string koi = ordner.datei("k.sft");
    ASSERT_EQ(
        sftLaufen({"import", "--dimension", "8x16", "-o", projekt, "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz"})
            .status,
        0);
    // Written to a second file, so that the project before the change is still there to compare
    // with.
    const auto lauf = sftLaufen({"metrics", "--code-page", "KOI8-R", "-o", koi, projekt});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    auto vorher = Projektdatei::mitEigenerDimension(testhilfen::dateiLesen(projekt));
    auto nachher = Projektdatei::mitEigenerDimension(testhilfen::dateiLesen(koi));
    ASSERT_TRUE(vorher && nachher);
    EXPECT_EQ(nachher->METRIK.codeseite, Glyphen::Codeseite::Koi8R);
    EXPECT_EQ(nachher->SYMBOLE, vorher->SYMBOLE);
    // "-o -" sends the BDF to standard output. The range holds the single code 193 (0xC1), which
    // is U+00C1 on Windows-1252 and U+0430, decimal 1072, on KOI8-R; the number after ENCODING
    // therefore shows which page was used.
    const auto bdf = sftLaufen({"export", "--format", "bdf", "--codes", "193-193", "-o", "-", koi});
    ASSERT_EQ(bdf.status, 0) << bdf.fehler;
    EXPECT_NE(bdf.aus.find("ENCODING 1072\n"), std::string::npos) << "KOI8-R 0xC1 is а U+0430";
    EXPECT_EQ(sftLaufen({"metrics", "--code-page", "cp999", "-o", koi, projekt}).status, 2);
}

} // namespace
