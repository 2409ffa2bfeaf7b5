// The BDF `sft export` writes, fed to the programs that read BDF: netpbm's pbmtext, Pillow,
// fonttosfnt (the OTB GTK and Pango apps use), fontconfig's fc-query, bdftopcf, bdf2psf and
// FreeType itself. A program Debian does not have installed here skips its test.
#include "glyphs/Glyphbox.hpp"
#include "glyphs/Zeichenzugriff.hpp"
#include "project/Projektdatei.hpp"

#include "tests/cli/SftLauf.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <sstream>
#include <string>

namespace {

using testhilfen::prozessStarten;
using testhilfen::sftLaufen;

const char* const TERMINUS = "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz";
const char* const DEJAVU_MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const char* const PYTHON = "/usr/bin/python3";

// Pillow turns a BDF into its own font file and measures a text with it: the gap a space makes.
const char* const PILLOW_LEERZEICHEN = R"(import sys
from PIL import BdfFontFile, ImageFont
with open(sys.argv[1], "rb") as f:
    schrift = BdfFontFile.BdfFontFile(f)
schrift.save(sys.argv[2])
font = ImageFont.load(sys.argv[2])
print(int(font.getlength("a a") - font.getlength("aa")))
)";

[[nodiscard]] bool fehlt(const char* programm)
{
    return !std::filesystem::exists(programm);
}

class BdfLeser : public testing::Test {
protected:
    // An imported project and its BDF as `sft export` writes it by default.
    [[nodiscard]] std::string exportieren(const std::vector<std::string>& import, const std::string& datei,
                                          const std::vector<std::string>& export_ = {})
    {
        const std::string projekt = ordner.datei(datei + ".sft");
        std::vector<std::string> args{"import", "-o", projekt};
        args.insert(args.end(), import.begin(), import.end());
        const auto lauf = sftLaufen(args);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        return bdfVon(projekt, datei, export_);
    }

    [[nodiscard]] std::string bdfVon(const std::string& projekt, const std::string& datei,
                                     const std::vector<std::string>& export_ = {})
    {
        const std::string bdf = ordner.datei(datei + ".bdf");
        std::vector<std::string> args{"export", "--format", "bdf", "-o", bdf};
        args.insert(args.end(), export_.begin(), export_.end());
        args.push_back(projekt);
        const auto lauf = sftLaufen(args);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        return bdf;
    }

    // pbmtext's picture of `text` (from a file, so -wchar takes UTF-8): its width, or -1.
    [[nodiscard]] int pbmtextBreite(const std::string& bdf, const std::string& text, std::string* fehler = nullptr)
    {
        const std::string eingabe = ordner.datei("text.txt");
        testhilfen::dateiSchreiben(eingabe, text);
        testhilfen::ProzessOptionen o;
        o.eingabeDatei = eingabe;
        const auto lauf = prozessStarten("/usr/bin/pbmtext", {"-wchar", "-nomargins", "-font", bdf}, o);
        if (fehler != nullptr) {
            *fehler = lauf.fehler;
        }
        std::istringstream kopf(lauf.aus);
        std::string magie;
        int breite = -1;
        if (lauf.status != 0 || !(kopf >> magie >> breite) || magie != "P4") {
            return -1;
        }
        return breite;
    }

    testhilfen::TempOrdner ordner;
};

// The space is in the file: pbmtext sets it (and no longer aborts), Pillow and FreeType
// give it its advance, bdf2psf's console font has it.
TEST_F(BdfLeser, DasLeerzeichenIstDa)
{
    const std::string bdf = exportieren({"--dimension", "8x16", TERMINUS}, "t");
    if (!fehlt("/usr/bin/pbmtext")) {
        std::string fehler;
        const int mit = pbmtextBreite(bdf, "a a", &fehler);
        EXPECT_EQ(mit - pbmtextBreite(bdf, "aa"), 8) << fehler;
        EXPECT_EQ(fehler.find("space"), std::string::npos) << fehler;
    }
    if (!fehlt(PYTHON) && prozessStarten(PYTHON, {"-c", "import PIL"}).status == 0) {
        const auto pillow = prozessStarten(PYTHON, {"-c", PILLOW_LEERZEICHEN, bdf, ordner.datei("t.pil")});
        ASSERT_EQ(pillow.status, 0) << pillow.fehler;
        EXPECT_EQ(pillow.aus, "8\n");
    }
    FT_Library ft = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&ft), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(ft, bdf.c_str(), 0, &face), 0);
    for (const FT_ULong leer : {0x20UL, 0xA0UL}) {
        EXPECT_NE(FT_Get_Char_Index(face, leer), 0U) << leer;
        ASSERT_EQ(FT_Load_Char(face, leer, FT_LOAD_DEFAULT), 0);
        EXPECT_EQ(face->glyph->advance.x >> 6, 8);
        EXPECT_EQ(face->glyph->bitmap.rows * face->glyph->bitmap.width, 0U);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(ft);

    const std::string psf = ordner.datei("t.psf");
    const auto b2p = prozessStarten("/usr/bin/bdf2psf", {"--fb", bdf, "/usr/share/bdf2psf/standard.equivalents",
                                                         "/usr/share/bdf2psf/ascii.set", "256", psf});
    ASSERT_EQ(b2p.status, 0) << b2p.fehler;
    const auto tabelle = prozessStarten("/usr/bin/psfgettable", {psf});
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
    EXPECT_NE(tabelle.aus.find("\tU+0020"), std::string::npos) << tabelle.aus;
}

// pbmtext takes glyphs only by rising code point: Windows-1252's € at 0x80 no longer comes
// before ¡ at 0xA1.
TEST_F(BdfLeser, PbmtextFindetDieGlyphenInIhrerFolge)
{
    if (fehlt("/usr/bin/pbmtext")) {
        GTEST_SKIP() << "pbmtext fehlt (netpbm)";
    }
    const std::string bdf = exportieren({"--dimension", "8x16", TERMINUS}, "t");
    std::string fehler;
    EXPECT_EQ(pbmtextBreite(bdf, "\xC2\xA1\xC3\xA4\xC3\xBF", &fehler), 23) << fehler;
    EXPECT_EQ(fehler.find("Reverse order"), std::string::npos) << fehler;
    EXPECT_EQ(fehler.find("failed to load"), std::string::npos) << fehler;
}

// fonttosfnt makes an OpenType bitmap font of the export, which fontconfig reads.
TEST_F(BdfLeser, FonttosfntMachtEineOtb)
{
    if (fehlt("/usr/bin/fonttosfnt")) {
        GTEST_SKIP() << "fonttosfnt fehlt (xfonts-utils)";
    }
    const std::string bdf = exportieren({"--dimension", "8x16", TERMINUS}, "t");
    const std::string otb = ordner.datei("t.otb");
    const auto lauf = prozessStarten("/usr/bin/fonttosfnt", {"-o", otb, bdf});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const auto fc = prozessStarten("/usr/bin/fc-query", {otb});
    ASSERT_EQ(fc.status, 0) << fc.fehler;
    EXPECT_NE(fc.aus.find("family: \"Terminus\""), std::string::npos) << fc.aus;
}

// A font of one advance whose glyphs overhang it (DejaVu Sans Mono's at 8 x 16) is mono to
// fontconfig, as its TrueType is.
TEST_F(BdfLeser, FcQueryNenntEineSchriftEinesVorschubsMono)
{
    const std::string bdf = exportieren({"--dimension", "8x16", DEJAVU_MONO}, "d");
    EXPECT_NE(testhilfen::dateiLesen(bdf).find("\nSPACING \"M\"\n"), std::string::npos);
    const auto fc = prozessStarten("/usr/bin/fc-query", {bdf});
    ASSERT_EQ(fc.status, 0) << fc.fehler;
    EXPECT_NE(fc.aus.find("spacing: 100(i)"), std::string::npos) << fc.aus;
    const auto ttf = prozessStarten("/usr/bin/fc-query", {DEJAVU_MONO});
    EXPECT_NE(ttf.aus.find("spacing: 100(i)"), std::string::npos) << ttf.aus;
}

// A family of 200 characters: FreeType, fc-query and bdftopcf read the file and name the
// whole family; verify refuses a FONT name FreeType would not read.
TEST_F(BdfLeser, LangerNameBleibtLesbar)
{
    const std::string familie(200, 'N');
    const std::string projekt = ordner.datei("l.sft");
    ASSERT_EQ(sftLaufen({"import", "--dimension", "8x16", "-o", projekt, TERMINUS}).status, 0);
    auto satz = Projektdatei::mitEigenerDimension(testhilfen::dateiLesen(projekt));
    ASSERT_TRUE(satz) << satz.meldung();
    satz->METRIK.name = familie;
    ASSERT_TRUE(Projektdatei::schreiben(*satz, projekt));
    const std::string bdf = bdfVon(projekt, "l");

    const auto fc = prozessStarten("/usr/bin/fc-query", {bdf});
    ASSERT_EQ(fc.status, 0) << fc.fehler;
    EXPECT_NE(fc.aus.find("family: \"" + familie + "\""), std::string::npos) << fc.aus;
    const std::string pcf = ordner.datei("l.pcf");
    const auto bdftopcf = prozessStarten("/usr/bin/bdftopcf", {"-o", pcf, bdf});
    ASSERT_EQ(bdftopcf.status, 0) << bdftopcf.fehler;
    FT_Library ft = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&ft), 0);
    for (const std::string& datei : {bdf, pcf}) {
        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Face(ft, datei.c_str(), 0, &face), 0) << datei;
        EXPECT_EQ(std::string(face->family_name), familie) << datei;
        FT_Done_Face(face);
    }
    FT_Done_FreeType(ft);
    EXPECT_EQ(sftLaufen({"verify", "--format", "bdf", projekt, bdf}).status, 0);

    std::string text = testhilfen::dateiLesen(bdf);
    const auto a = text.find("\nFONT ") + 6;
    text.replace(a, text.find('\n', a) - a,
                 "-Zeichensatz-" + familie + "-Medium-R-Normal--16-160-72-72-C-80-ISO10646-1");
    testhilfen::dateiSchreiben(bdf, text);
    FT_Library ft2 = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&ft2), 0);
    FT_Face face = nullptr;
    EXPECT_NE(FT_New_Face(ft2, bdf.c_str(), 0, &face), 0) << "FreeType refuses such a name";
    FT_Done_FreeType(ft2);
    const auto verify = sftLaufen({"verify", "--format", "bdf", projekt, bdf});
    EXPECT_EQ(verify.status, 1);
    EXPECT_NE(verify.fehler.find("FONT-Name l\xC3\xA4nger als 254 Bytes"), std::string::npos) << verify.fehler;
}

// CP437's ☺ and ⌂ are characters pbmtext finds in the export (FreeType's view of every
// picture is in test_sft_schriftformate.cpp).
TEST_F(BdfLeser, Cp437BilderSindErreichbar)
{
    if (fehlt("/usr/bin/pbmtext")) {
        GTEST_SKIP() << "pbmtext fehlt (netpbm)";
    }
    const std::string bdf = exportieren({"--code-page", "CP437", "--dimension", "8x16", TERMINUS}, "c");
    std::string fehler;
    EXPECT_EQ(pbmtextBreite(bdf, "\xE2\x98\xBA\xE2\x8C\x82", &fehler), 15) << fehler;
    EXPECT_EQ(fehler.find("failed to load"), std::string::npos) << fehler;
}

// The name given for the export names the family; lint names the printable characters a
// default export would lack.
TEST_F(BdfLeser, NameUndLint)
{
    const std::string bdf =
        exportieren({"--dimension", "8x16", "--codes", "32-90", TERMINUS}, "n", {"--name", "Probe"});
    const auto fc = prozessStarten("/usr/bin/fc-query", {bdf});
    ASSERT_EQ(fc.status, 0) << fc.fehler;
    EXPECT_NE(fc.aus.find("family: \"Probe\""), std::string::npos) << fc.aus;
    const auto lint = sftLaufen({"lint", "--format", "bdf", ordner.datei("n.sft")});
    EXPECT_EQ(lint.status, 0) << lint.aus << lint.fehler;
    EXPECT_NE(lint.aus.find("Warnung: in der BDF fehlen"), std::string::npos) << lint.aus;
    EXPECT_NE(lint.aus.find("Codes 91-126,128,130-140,142,145-156,158-255\n"), std::string::npos) << lint.aus;
    const auto streng = sftLaufen({"lint", "--strict", "--format", "bdf", ordner.datei("n.sft")});
    EXPECT_EQ(streng.status, 1);
}

// A glyph as FreeType draws it from a file, set into a cell of the project's size with the
// baseline `aufstieg` rows down, and its advance.
struct FreetypeGlyphe {
    Glyphen::Bitmap bild;
    long vorschub = -1;
};

[[nodiscard]] FreetypeGlyphe freetypeGlyphe(FT_Face face, FT_ULong zeichen, int breite, int hoehe, int aufstieg)
{
    FreetypeGlyphe g{Glyphen::Bitmap(breite, hoehe)};
    if (FT_Get_Char_Index(face, zeichen) == 0 ||
        FT_Load_Char(face, zeichen, FT_LOAD_RENDER | FT_LOAD_MONOCHROME) != 0) {
        return g;
    }
    const FT_GlyphSlot slot = face->glyph;
    g.vorschub = slot->advance.x / 64;
    const FT_Bitmap& b = slot->bitmap;
    for (unsigned r = 0; r < b.rows; ++r) {
        for (unsigned c = 0; c < b.width; ++c) {
            const unsigned char byte = b.buffer[static_cast<long>(r) * b.pitch + c / 8];
            if (((byte >> (7 - c % 8)) & 1U) != 0) {
                const int zeile = aufstieg - slot->bitmap_top + static_cast<int>(r);
                const int spalte = slot->bitmap_left + static_cast<int>(c);
                EXPECT_TRUE(zeile >= 0 && zeile < hoehe && spalte >= 0 && spalte < breite) << zeichen;
                if (zeile >= 0 && zeile < hoehe && spalte >= 0 && spalte < breite) {
                    g.bild.setzen(zeile, spalte, true);
                }
            }
        }
    }
    return g;
}

// The extra glyphs beside the 256 codes and cells beyond 512 pixels: every character asked
// for is in the file with the project's picture and advance, as FreeType reads it at the
// design size: the BDF, the TrueType's outlines and the OpenType bitmap font.
TEST_F(BdfLeser, ZusatzglyphenUndGrosseZellenWieImProjekt)
{
    struct Fall {
        std::vector<std::string> import;
        std::string codes;
        std::vector<std::pair<char32_t, char32_t>> zeichen;
        std::size_t zusatz; // extra glyphs the project has among them
        std::vector<std::string> formate;
    };
    const std::vector<Fall> faelle = {
        {{"--codes", "32-126,U+0410-U+044F", "--dimension", "8x16", TERMINUS},
         "32-126,U+0410-U+044F",
         {{32, 126}, {0x410, 0x44F}},
         64,
         {"bdf", "ttf", "otb"}},
        {{"--dimension", "32x32", "--codes", "33-126", DEJAVU_MONO}, "33-126", {{33, 126}}, 0, {"bdf", "ttf", "otb"}},
        {{"--dimension", "64x64", "--codes", "33-126", DEJAVU_MONO}, "33-126", {{33, 126}}, 0, {"bdf", "ttf", "otb"}},
    };
    for (const Fall& f : faelle) {
        const std::string name = f.zusatz > 0 ? "kyrillisch" : "gross";
        const std::string bdf = exportieren(f.import, name, {"--codes", f.codes});
        const std::string projekt = ordner.datei(name + ".sft");
        const auto satz = Projektdatei::mitEigenerDimension(testhilfen::dateiLesen(ordner.datei(name + ".sft")));
        ASSERT_TRUE(satz) << satz.meldung();
        ASSERT_EQ(satz->ZUSATZ.anzahl(), f.zusatz);
        const int breite = satz->DIMENSION2.BREITE;
        const int hoehe = satz->DIMENSION2.HOEHE;
        for (const std::string& format : f.formate) {
            const std::string datei = ordner.datei(name + "." + format);
            const auto lauf = sftLaufen({"export", "--format", format, "--codes", f.codes, "-o", datei, projekt});
            ASSERT_EQ(lauf.status, 0) << format << ": " << lauf.fehler;
            FT_Library ft = nullptr;
            ASSERT_EQ(FT_Init_FreeType(&ft), 0);
            FT_Face face = nullptr;
            ASSERT_EQ(FT_New_Face(ft, datei.c_str(), 0, &face), 0) << datei;
            if (FT_IS_SCALABLE(face)) {
                ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(hoehe)), 0) << datei;
            } else {
                ASSERT_GT(face->num_fixed_sizes, 0) << datei;
                ASSERT_EQ(FT_Select_Size(face, 0), 0) << datei;
            }
            int tinte = 0;
            for (const auto& [von, bis] : f.zeichen) {
                for (char32_t z = von; z <= bis; ++z) {
                    const auto erwartet = Glyphen::zeichenBild(*satz, z);
                    ASSERT_TRUE(erwartet) << static_cast<unsigned>(z);
                    const auto code = Glyphen::zeichenCode(*satz, z);
                    const auto* extra = satz->ZUSATZ.finden(z);
                    ASSERT_TRUE(code.has_value() || extra != nullptr) << static_cast<unsigned>(z);
                    const int vorschub = code ? Glyphen::vorschub(*satz, *code) : extra->vorschub.value_or(breite);
                    const auto g = freetypeGlyphe(face, z, breite, hoehe, Glyphen::aufstieg(*satz));
                    EXPECT_EQ(g.bild, *erwartet) << format << " " << static_cast<unsigned>(z);
                    EXPECT_EQ(g.vorschub, vorschub) << format << " " << static_cast<unsigned>(z);
                    tinte += erwartet->leer() ? 0 : 1;
                }
            }
            EXPECT_GE(tinte, 10);
            FT_Done_Face(face);
            FT_Done_FreeType(ft);
        }
    }
}

// One glyph as FreeType draws it, for comparing two fonts: its advance and its ink pixels
// placed from the origin on the baseline (a BDF's box is the ink's, a PCF's the cell's).
[[nodiscard]] std::string freetypeZeichnung(FT_Face face, FT_ULong zeichen)
{
    if (FT_Get_Char_Index(face, zeichen) == 0 ||
        FT_Load_Char(face, zeichen, FT_LOAD_RENDER | FT_LOAD_MONOCHROME) != 0) {
        return "fehlt";
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& b = slot->bitmap;
    std::ostringstream s;
    s << "Vorschub " << slot->advance.x / 64 << ':';
    for (unsigned r = 0; r < b.rows; ++r) {
        for (unsigned c = 0; c < b.width; ++c) {
            if (((b.buffer[static_cast<long>(r) * b.pitch + c / 8] >> (7 - c % 8)) & 1U) != 0) {
                s << ' ' << slot->bitmap_left + static_cast<int>(c) << ',' << slot->bitmap_top - static_cast<int>(r);
            }
        }
    }
    return s.str();
}

// All of GNU Unifont: imported from its PCF with every character it maps, exported as BDF
// and as TrueType, and every one of its 57,086 glyphs drawn by FreeType from both as from
// the PCF.
TEST_F(BdfLeser, GanzUnifontKommtGleichZurueck)
{
    const char* const unifont = "/usr/share/fonts/X11/misc/unifont.pcf.gz";
    if (fehlt(unifont)) {
        GTEST_SKIP() << "Unifont fehlt (xfonts-unifont)";
    }
    const std::string alle = "0-255,U+0000-U+10FFFF";
    const std::string bdf = exportieren({"--dimension", "16x16", "--codes", alle, unifont}, "uni", {"--codes", alle});
    const std::string ttf = ordner.datei("uni.ttf");
    const auto lauf = sftLaufen({"export", "--format", "ttf", "--codes", alle, "-o", ttf, ordner.datei("uni.sft")});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    FT_Library ft = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&ft), 0);
    FT_Face quelle = nullptr;
    ASSERT_EQ(FT_New_Face(ft, unifont, 0, &quelle), 0);
    ASSERT_EQ(FT_Select_Size(quelle, 0), 0);
    for (const std::string& datei : {bdf, ttf}) {
        FT_Face unsere = nullptr;
        ASSERT_EQ(FT_New_Face(ft, datei.c_str(), 0, &unsere), 0) << datei;
        ASSERT_EQ(FT_IS_SCALABLE(unsere) ? FT_Set_Pixel_Sizes(unsere, 0, 16) : FT_Select_Size(unsere, 0), 0) << datei;
        std::size_t zeichen = 0;
        std::size_t abweichend = 0;
        FT_UInt index = 0;
        for (FT_ULong z = FT_Get_First_Char(quelle, &index); index != 0; z = FT_Get_Next_Char(quelle, z, &index)) {
            ++zeichen;
            const std::string erwartet = freetypeZeichnung(quelle, z);
            const std::string gelesen = freetypeZeichnung(unsere, z);
            if (gelesen != erwartet && ++abweichend <= 5) {
                ADD_FAILURE() << datei << " U+" << std::hex << z << "\nPCF: " << erwartet << "\nunsere: " << gelesen;
            }
        }
        EXPECT_EQ(zeichen, 57086U);
        EXPECT_EQ(abweichend, 0U) << datei;
        FT_Done_Face(unsere);
    }
    FT_Done_Face(quelle);
    FT_Done_FreeType(ft);
}

// A fresh project of a cell wider than the preset's 48-character rows exports all its codes:
// the presets are left out as the font formats do, and with --keep-empty FreeType draws
// each as the stripes across the full width, the drawn code as drawn.
TEST_F(BdfLeser, FrischesProjektMitBreiterZelleExportiertAlleCodes)
{
    for (const auto& [breite, hoehe] : {std::pair{64, 64}, std::pair{200, 100}}) {
        MODUL_ALLGEMEIN::Zeichensatz satz;
        satz.DIMENSION2 = {static_cast<std::int16_t>(breite), static_cast<std::int16_t>(hoehe)};
        MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
        Glyphen::Bitmap a(breite, hoehe);
        for (int z = 0; z < hoehe; ++z) {
            a.setzen(z, z * (breite - 1) / (hoehe - 1), true);
        }
        satz.SYMBOLE[65] = a.alsBittext();
        const std::string name = std::to_string(breite) + "x" + std::to_string(hoehe);
        const std::string projekt = ordner.datei(name + ".sft");
        testhilfen::dateiSchreiben(projekt, Projektdatei::text(satz));
        Glyphen::Bitmap streifen(breite, hoehe);
        for (int z = 0; z < hoehe; ++z) {
            for (int s = breite - 1; s >= 0; s -= 2) {
                streifen.setzen(z, s, true);
            }
        }
        for (const bool alle : {false, true}) {
            SCOPED_TRACE(name + (alle ? " --keep-empty" : ""));
            const std::string bdf = ordner.datei(name + (alle ? "-alle" : "") + ".bdf");
            std::vector<std::string> args{"export", "--format", "bdf", "-o", bdf, projekt};
            if (alle) {
                args.insert(args.begin() + 3, "--keep-empty");
            }
            const auto lauf = sftLaufen(args);
            ASSERT_EQ(lauf.status, 0) << lauf.fehler;
            args[0] = "verify";
            args.erase(std::find(args.begin(), args.end(), "-o"));
            std::swap(args[args.size() - 1], args[args.size() - 2]);
            const auto geprueft = sftLaufen(args);
            EXPECT_EQ(geprueft.status, 0) << geprueft.aus << geprueft.fehler;
            FT_Library ft = nullptr;
            ASSERT_EQ(FT_Init_FreeType(&ft), 0);
            FT_Face face = nullptr;
            ASSERT_EQ(FT_New_Face(ft, bdf.c_str(), 0, &face), 0) << bdf;
            ASSERT_EQ(FT_Select_Size(face, 0), 0);
            // FreeType counts a default glyph of its own beside the file's.
            EXPECT_EQ(face->num_glyphs, alle ? 257 : 2);
            const int aufstieg = Glyphen::aufstieg(satz);
            EXPECT_EQ(freetypeGlyphe(face, 'A', breite, hoehe, aufstieg).bild, a);
            if (alle) {
                EXPECT_EQ(freetypeGlyphe(face, 'B', breite, hoehe, aufstieg).bild, streifen);
                EXPECT_EQ(freetypeGlyphe(face, 0x20AC, breite, hoehe, aufstieg).bild, streifen);
            }
            FT_Done_Face(face);
            FT_Done_FreeType(ft);
        }
    }
}

} // namespace
