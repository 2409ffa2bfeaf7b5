// Device fonts imported: the round trip through each format's own reader (a font the project
// makes, exported, imported into a new project and exported again draws the same glyphs and
// advances), other producers' shapes from small hand-written files, tables of fixed cells,
// and hostile files refused with their reason.
#include "export/formats/Formate.hpp"
#include "export/formats/Geraeteformate.hpp"
#include "glyphs/Glyphbox.hpp"
#include "import/Auftrag.hpp"
#include "project/Projektdatei.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Schriften.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Export::Format;
using MODUL_ALLGEMEIN::Zeichensatz;

const std::string DATEN = std::string(ZEICHENSATZ_TESTDATEN) + "/import/geraet/";

struct Vorlage {
    std::string name;
    Zeichensatz satz;
    std::vector<int> codes;
};

std::vector<int> bereich(int von, int bis)
{
    std::vector<int> c(static_cast<std::size_t>(bis - von + 1));
    std::iota(c.begin(), c.end(), von);
    return c;
}

Zeichensatz importSatz(const std::string& datei, std::int16_t b, std::int16_t h,
                       std::optional<Glyphen::Codeseite> seite = std::nullopt)
{
    Import::Optionen o;
    o.codeseite = seite;
    return importhilfen::importiert(datei, importhilfen::vorbelegt(b, h), o).satz;
}

// The fonts the project makes itself, each made once: a proportional import, a bold set of
// 16 x 32, a CP437 set and a choice with gaps.
const std::vector<Vorlage>& vorlagen()
{
    static const std::vector<Vorlage> v = [] {
        std::vector<Vorlage> f;
        const auto prop = importSatz("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 16, 24);
        f.push_back({"proportional", prop, bereich(32, 255)});
        f.push_back({"fett16x32", importSatz("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 16, 32),
                     bereich(32, 126)});
        f.push_back(
            {"cp437", importSatz(importhilfen::DEJAVU_MONO, 8, 16, Glyphen::Codeseite::Cp437), bereich(1, 255)});
        std::vector<int> luecken = bereich(48, 57);
        const auto klein = bereich(97, 122);
        luecken.insert(luecken.end(), klein.begin(), klein.end());
        luecken.push_back(0xC4);
        f.push_back({"luecken", prop, luecken});
        return f;
    }();
    return v;
}

Export::Ausgabe ausgabe(Format format, const Vorlage& v, const Zeichensatz& satz)
{
    Export::Ausgabe a;
    a.format = format;
    a.name = format == Format::U8g2 ? "u8g2_font_probe_tr" : "probe";
    a.codes.erster = v.codes.front();
    a.codes.letzter = v.codes.back();
    if (static_cast<int>(v.codes.size()) != v.codes.back() - v.codes.front() + 1) {
        for (const int c : v.codes) {
            a.codes.liste.set(static_cast<std::size_t>(c));
        }
    }
    a.codeseite = satz.METRIK.codeseite;
    return a;
}

// `sft import` of the file into a new project, as the command runs it; the project.
Zeichensatz importieren(const std::string& datei, std::optional<Glyphen::Codeseite> seite,
                        Import::Bericht* bericht = nullptr, Import::Auftrag a = {})
{
    a.schrift = datei;
    a.ausgabe = "-";
    a.optionen.codeseite = seite;
    std::string projekt;
    const auto b = Import::ausfuehren(a, &projekt);
    if (!b) {
        ADD_FAILURE() << b.meldung();
        return {};
    }
    if (bericht != nullptr) {
        *bericht = *b;
    }
    auto satz = Projektdatei::mitEigenerDimension(projekt);
    EXPECT_TRUE(satz) << satz.meldung();
    return satz ? *satz : Zeichensatz{};
}

TEST(GeraeteImport, HinUndZurueckZeichnetDieselbenGlyphenUndVorschuebe)
{
    testhilfen::TempOrdner ordner;
    for (const auto format : {Format::U8g2, Format::Gfx, Format::Lvgl, Format::LvglBin, Format::U8x8}) {
        const auto& eintrag = Export::formatEintrag(format);
        for (const auto& v : vorlagen()) {
            SCOPED_TRACE(std::string(eintrag.name) + ", " + v.name);
            const auto hin = Export::ausgabeText(v.satz, ausgabe(format, v, v.satz));
            ASSERT_TRUE(hin) << hin.meldung();
            const std::string datei = ordner.datei("hin" + std::string(eintrag.endung));
            testhilfen::dateiSchreiben(datei, *hin);
            Import::Bericht bericht;
            const Zeichensatz zurueck = importieren(datei, v.satz.METRIK.codeseite, &bericht);
            EXPECT_TRUE(bericht.ohneCode.empty());
            const auto wieder = Export::ausgabeText(zurueck, ausgabe(format, v, zurueck));
            ASSERT_TRUE(wieder) << wieder.meldung();
            const auto original = eintrag.schriftLesen(*hin);
            const auto nachgebaut = eintrag.schriftLesen(*wieder);
            ASSERT_TRUE(original && nachgebaut);
            ASSERT_FALSE(original->glyphen.empty());
            EXPECT_EQ(original->glyphen.size(), nachgebaut->glyphen.size());
            const auto u = Export::vergleichen(*original, *nachgebaut);
            EXPECT_FALSE(u) << u->text;
            // The new project's cell is the smallest that holds the glyphs at their baseline.
            EXPECT_LE(zurueck.DIMENSION2.BREITE, v.satz.DIMENSION2.BREITE);
            EXPECT_LE(zurueck.DIMENSION2.HOEHE, v.satz.DIMENSION2.HOEHE);
        }
    }
}

// Other producers' shapes, written by hand: 'A' and 'C' of 5 x 7 as each file draws them.
TEST(GeraeteImport, LiestDieFormenAndererErzeuger)
{
    const std::vector<std::string> a = {"..#..", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#"};
    const std::vector<std::string> c = {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."};
    const auto rechts = [](std::vector<std::string> zeilen, int spalten) {
        for (auto& z : zeilen) {
            z = std::string(static_cast<std::size_t>(spalten), '.') + z;
        }
        return zeilen;
    };
    struct Fall {
        std::string datei;
        std::string beschreibung;
        int breite, hoehe, aufstieg;
        std::vector<std::string> zeilenA, zeilenC; // from row 0, the columns of the box's width
        int vorschubA, vorschubC;
    };
    const std::vector<Fall> faelle = {
        // C's box starts one column left of the pen: every glyph moves right by one.
        {"gfx_fontconvert.h", "Adafruit-GFX-Schrift", 6, 7, 7, rechts(a, 1), c, 6, 7},
        {"u8g2_probe_tr.c", "u8g2-Schrift", 6, 7, 7, rechts(a, 1), c, 6, 7},
        // C sits one row lower (ofs_y -1) and one column right (ofs_x 1).
        {"lvgl_conv.c", "LVGL-Schrift (C)", 6, 8, 7, a,
         [&] {
             auto z = rechts(c, 1);
             z.insert(z.begin(), "......");
             return z;
         }(),
         6, 7},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        Import::Bericht bericht;
        const auto satz = importieren(DATEN + f.datei, std::nullopt, &bericht);
        EXPECT_TRUE(bericht.schrift.starts_with(f.beschreibung)) << bericht.schrift;
        EXPECT_EQ(satz.DIMENSION2.BREITE, f.breite);
        EXPECT_EQ(satz.DIMENSION2.HOEHE, f.hoehe);
        EXPECT_EQ(Glyphen::aufstieg(satz), f.aufstieg);
        const auto zeilen = [&](int code, std::size_t n) {
            auto z = importhilfen::zeilen(satz, code);
            z.resize(std::min(z.size(), n));
            for (auto& zeile : z) {
                std::replace(zeile.begin(), zeile.end(), ' ', '.');
            }
            return z;
        };
        const auto beschnitten = [&](std::vector<std::string> z) {
            for (auto& zeile : z) {
                zeile.resize(static_cast<std::size_t>(f.breite), '.');
            }
            return z;
        };
        EXPECT_EQ(zeilen('A', f.zeilenA.size()), beschnitten(f.zeilenA));
        EXPECT_EQ(zeilen('C', f.zeilenC.size()), beschnitten(f.zeilenC));
        EXPECT_EQ(Glyphen::vorschub(satz, 'A'), f.vorschubA);
        EXPECT_EQ(Glyphen::vorschub(satz, 'C'), f.vorschubC);
        EXPECT_EQ(Glyphen::vorschub(satz, 'B'), f.datei == "lvgl_conv.c" ? f.breite : 6); // LVGL's list skips B
    }
}

// A header that C++ includes too: its `extern "C" { ... }` holds declarations like any other.
TEST(GeraeteImport, ExternCBlockIstKeinCode)
{
    testhilfen::TempOrdner ordner;
    testhilfen::dateiSchreiben(ordner.datei("c.h"), "#ifdef __cplusplus\nextern \"C\" {\n#endif\n" +
                                                        testhilfen::dateiLesen(DATEN + "gfx_fontconvert.h") +
                                                        "#ifdef __cplusplus\n}\n#endif\n");
    Import::Bericht bericht;
    (void)importieren(ordner.datei("c.h"), std::nullopt, &bericht);
    EXPECT_EQ(bericht.uebernommen, 3);
}

// An 8-bit GFX font without PROGMEM: its range's gap is no glyph, its descender sets the
// cell's depth.
TEST(GeraeteImport, GfxAchtBitMitLueckeUndUnterlaenge)
{
    Import::Bericht bericht;
    const auto satz = importieren(DATEN + "gfx_8b_ohne_progmem.h", std::nullopt, &bericht);
    EXPECT_EQ(satz.DIMENSION2.BREITE, 3);
    EXPECT_EQ(satz.DIMENSION2.HOEHE, 6);
    EXPECT_EQ(Glyphen::aufstieg(satz), 4);
    EXPECT_EQ(bericht.uebernommen, 2);
    EXPECT_TRUE(std::find(bericht.ohneGlyph.begin(), bericht.ohneGlyph.end(), 0xC5) != bericht.ohneGlyph.end());
    EXPECT_EQ(importhilfen::zeilen(satz, 0xC6), (std::vector<std::string>{"...", "...", ".#.", "..#", ".##", ".##"}));
}

// A font of a set beyond the code page (u8g2's _t_cyrillic): what the page reaches is taken,
// the rest named as not taken; under the font's page, all of it.
TEST(GeraeteImport, ZeichenOhneCodeWerdenGenannt)
{
    auto satz = importhilfen::vorbelegt(8, 8);
    satz.METRIK.codeseite = Glyphen::Codeseite::Windows1251;
    for (const int code : {0x41, 0xC0, 0xC1}) {
        satz.SYMBOLE[static_cast<std::size_t>(code)] = std::string(32, '0') + std::string(32, '1');
    }
    Export::Ausgabe a;
    a.format = Format::U8g2;
    a.name = "u8g2_font_probe_t_cyrillic";
    a.codes = {0x41, 0xC1, {}};
    const auto text = Export::ausgabeText(satz, a);
    ASSERT_TRUE(text) << text.meldung();
    testhilfen::TempOrdner ordner;
    testhilfen::dateiSchreiben(ordner.datei("k.c"), *text);

    Import::Bericht bericht;
    const auto westlich = importieren(ordner.datei("k.c"), Glyphen::Codeseite::Windows1252, &bericht);
    EXPECT_EQ(bericht.uebernommen, 1);
    EXPECT_TRUE(bericht.ohneCodeUnicode);
    EXPECT_EQ(bericht.ohneCode, (std::vector<std::uint32_t>{0x410, 0x411}));
    EXPECT_NE(Import::berichtText(bericht).find("nicht \xC3\xBC"
                                                "bernommen: U+0410-U+0411"),
              std::string::npos)
        << Import::berichtText(bericht);
    // The glyphs' four rows stand high above the baseline, which the cell still holds.
    EXPECT_EQ(westlich.DIMENSION2.HOEHE, 8);
    EXPECT_EQ(westlich.SYMBOLE[0x41], satz.SYMBOLE[0x41]);

    const auto kyrillisch = importieren(ordner.datei("k.c"), Glyphen::Codeseite::Windows1251, &bericht);
    EXPECT_EQ(bericht.uebernommen, 3);
    EXPECT_TRUE(bericht.ohneCode.empty());
    EXPECT_EQ(kyrillisch.SYMBOLE[0xC1], satz.SYMBOLE[0xC1]);
}

// A GFX font keyed by 16-bit codes: those beyond 255 are named as not taken.
TEST(GeraeteImport, GfxCodesUeber255WerdenGenannt)
{
    testhilfen::TempOrdner ordner;
    testhilfen::dateiSchreiben(ordner.datei("breit.h"),
                               "const uint8_t B[] = {0xFF, 0x81, 0x81};\n"
                               "const GFXglyph G[] = {{0, 8, 1, 9, 0, 0}, {1, 8, 1, 9, 0, -1}, {2, 8, 1, 9, 0, -1}};\n"
                               "const GFXfont F = {(uint8_t *)B, (GFXglyph *)G, 0xFF, 0x101, 2};\n");
    Import::Bericht bericht;
    const auto satz = importieren(ordner.datei("breit.h"), std::nullopt, &bericht);
    EXPECT_EQ(bericht.uebernommen, 1);
    EXPECT_FALSE(bericht.ohneCodeUnicode);
    EXPECT_EQ(bericht.ohneCode, (std::vector<std::uint32_t>{0x100, 0x101}));
    EXPECT_NE(Import::berichtText(bericht).find("255, nicht \xC3\xBC"
                                                "bernommen: 256-257"),
              std::string::npos)
        << Import::berichtText(bericht);
    // The cell holds the glyph taken, on the baseline; not those beyond 255, a row higher.
    EXPECT_EQ(importhilfen::zeilen(satz, 0xFF), (std::vector<std::string>{"########"}));
}

// Tables of fixed cells: the project's own layout export comes back glyph for glyph, its
// cell and codes from the file's macros (C) or from --dimension and --codes (asm).
TEST(GeraeteImport, TabellenDesLayoutExports)
{
    testhilfen::TempOrdner ordner;
    const auto& quelle = vorlagen()[2].satz; // 8 x 16
    struct Fall {
        Format format;
        Export::Layout layout;
        std::vector<int> codes;
        bool angeben; // --dimension and --codes
    };
    const std::vector<Fall> faelle = {
        {Format::C, {Export::Anordnung::Spalten, Export::Bitfolge::Lsb, false}, {48, 49, 50, 65, 0xC4}, false},
        {Format::C, {Export::Anordnung::Zeilen, Export::Bitfolge::Msb, false}, bereich(32, 126), false},
        {Format::Asm, {Export::Anordnung::Seiten, Export::Bitfolge::Lsb, false}, bereich(65, 90), true},
        {Format::Bin, {Export::Anordnung::Zeilen, Export::Bitfolge::Msb, true}, bereich(0, 255), true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(Export::name(f.format)) + " " + std::string(Export::name(f.layout.anordnung)));
        Vorlage v{"tabelle", quelle, f.codes};
        auto aus = ausgabe(f.format, v, quelle);
        aus.layout = f.layout;
        const auto text = Export::ausgabeText(quelle, aus);
        ASSERT_TRUE(text) << text.meldung();
        const std::string datei = ordner.datei("t" + std::string(Export::formatEintrag(f.format).endung));
        testhilfen::dateiSchreiben(datei, *text);
        Import::Auftrag a;
        a.tabelle = f.layout;
        if (f.angeben) {
            a.dimension = quelle.DIMENSION2;
            for (const int c : f.codes) {
                a.optionen.auswahl.set(static_cast<std::size_t>(c));
            }
            a.optionen.von = f.codes.front();
            a.optionen.bis = f.codes.back();
        }
        if (f.format == Format::Bin) {
            // Bytes without text are no table of C or asm.
            a.schrift = datei;
            a.ausgabe = "-";
            std::string projekt;
            EXPECT_FALSE(Import::ausfuehren(a, &projekt));
            continue;
        }
        Import::Bericht bericht;
        const auto satz = importieren(datei, std::nullopt, &bericht, a);
        EXPECT_EQ(bericht.uebernommen, static_cast<int>(f.codes.size()));
        EXPECT_EQ(satz.DIMENSION2.BREITE, 8);
        EXPECT_EQ(satz.DIMENSION2.HOEHE, 16);
        for (const int c : f.codes) {
            EXPECT_EQ(satz.SYMBOLE[static_cast<std::size_t>(c)], quelle.SYMBOLE[static_cast<std::size_t>(c)])
                << "Code " << c;
        }
    }
}

// The classic 5x7 font of the display drivers, recognised without options: five column
// bytes a code, the top pixel in bit 0, 256 codes.
TEST(GeraeteImport, GlcdfontOhneAngaben)
{
    std::string text = "// 5x7, as the drivers ship it\n#ifdef __AVR__\n#include <avr/pgmspace.h>\n#else\n"
                       "#define PROGMEM\n#endif\n\nstatic const unsigned char font[] PROGMEM = {\n";
    for (int c = 0; c < 256; ++c) {
        const bool a = c == 'A';
        for (const int b : {0x7C, 0x12, 0x11, 0x12, 0x7C}) {
            text += a ? std::to_string(b) + ", " : "0x00, ";
        }
        text += "\n";
    }
    text += "};\n";
    testhilfen::TempOrdner ordner;
    testhilfen::dateiSchreiben(ordner.datei("glcdfont.c"), text);
    Import::Bericht bericht;
    const auto satz = importieren(ordner.datei("glcdfont.c"), std::nullopt, &bericht);
    EXPECT_EQ(bericht.schrift.substr(0, 8), "glcdfont");
    EXPECT_EQ(bericht.uebernommen, 256);
    EXPECT_EQ(satz.DIMENSION2.BREITE, 5);
    EXPECT_EQ(satz.DIMENSION2.HOEHE, 8);
    EXPECT_EQ(importhilfen::zeilen(satz, 'A'),
              (std::vector<std::string>{"..#..", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#", "....."}));
}

// Hostile files, each small and generated: refused with a reason, never a crash, a hang or
// an allocation as large as the file claims.
TEST(GeraeteImport, FeindlicheDateienMitGrund)
{
    const std::string lvgl = testhilfen::dateiLesen(DATEN + "lvgl_conv.c");
    const auto ersetzt = [&](std::string_view alt, std::string_view neu) {
        std::string t = lvgl;
        t.replace(t.find(alt), alt.size(), neu);
        return t;
    };
    struct Fall {
        std::string name, text, grund;
        std::optional<Export::Layout> tabelle{};
    };
    const std::string gfxKopf = "const uint8_t B[] = {0xFF};\nconst GFXglyph G[] = {{0, 8, 1, 8, 0, -7}};\n";
    const std::vector<Fall> faelle = {
        {"gfx_65536", gfxKopf + "const GFXfont F = {(uint8_t *)B, (GFXglyph *)G, 0x00, 0xFFFF, 8};\n",
         "first bis last sind 65536"},
        {"gfx_versatz",
         "const uint8_t B[] = {0xFF};\nconst GFXglyph G[] = {{5000, 8, 1, 8, 0, -7}};\n"
         "const GFXfont F = {(uint8_t *)B, (GFXglyph *)G, 0x41, 0x41, 8};\n",
         "\xC3\xBC"
         "ber das Ende der Bitmap"},
        {"gfx_zirkel", gfxKopf + "const GFXfont F = {(uint8_t *)F, (GFXglyph *)F, 0x41, 0x41, 8};\n", "keine Zahl"},
        {"gfx_funktion",
         gfxKopf + "int main(void) { return 0; }\n"
                   "const GFXfont F = {(uint8_t *)B, (GFXglyph *)G, 0x41, 0x41, 8};\n",
         "Zeile 3: eine Funktion"},
        {"lvgl_rle", ersetzt(".bitmap_format = 0", ".bitmap_format = 1"), "ohne Kompression"},
        // A range of a billion codes without a list: refused before anything is mapped.
        {"lvgl_milliarde",
         [&] {
             std::string t = ersetzt(".range_length = 3", ".range_length = 1000000000");
             t.replace(t.find("CMAP_SPARSE_TINY"), 16, "CMAP_FORMAT0_TINY");
             t.replace(t.find(".unicode_list = unicode_list_0"), 30, ".unicode_list = NULL");
             return t;
         }(),
         "range_length 1000000000"},
        {"lvgl_4bpp", ersetzt(".bpp = 1", ".bpp = 4"), "1 Bit je Pixel"},
        {"lvgl_zirkel", ersetzt(".glyph_bitmap = glyph_bitmap", ".glyph_bitmap = font_dsc"), "keine Zahl"},
        {"lvgl_anweisung", ersetzt("#endif /*#if PROBE*/", "static int x = 0; x = 1;\n#endif"), "Zeile"},
        {"u8g2_versatz",
         "const uint8_t u8g2_font_x[26] U8G2_FONT_SECTION(\"u8g2_font_x\") = "
         "\"\\377\\0\\3\\3\\3\\3\\2\\1\\4\\6\\7\\0\\0\\7\\0\\7\\0\\377\\377\\0\\0\\0\\0A\\377\";\n",
         "reichen \xC3\xBC"
         "ber das Array"},
        {"tabelle_codes",
         "#define T_FIRST_CODE 250\n#define T_WIDTH 8\n#define T_HEIGHT 1\n"
         "static const uint8_t t[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};\n",
         "das Projekt h\xC3\xA4lt 0 bis 255", Export::Layout{Export::Anordnung::Zeilen}},
        {"glcdfont_leer", "static const unsigned char font[] = {};\n", "kein Zeichen"},
        {"tabelle_rest", "static const uint8_t t[] = {1, 2, 3};\n#define T_WIDTH 8\n#define T_HEIGHT 2\n",
         "keine ganze Zahl von Zeichen", Export::Layout{Export::Anordnung::Zeilen}},
        // A binary font that happens to hold the C sources' names is no C text: FreeType says
        // what it is.
        {"binaer_mit_c_namen",
         std::string("\0\1\0\0\0\x0C\0\x80", 8) + "const GFXfont F; const GFXglyph G[]; lv_font_t f; u8g2_font_x;\n",
         "besch\xC3\xA4"
         "digte Schriftdatei"},
    };
    testhilfen::TempOrdner ordner;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string datei = ordner.datei(f.name + ".c");
        testhilfen::dateiSchreiben(datei, f.text);
        Import::Auftrag a;
        a.schrift = datei;
        a.ausgabe = "-";
        a.tabelle = f.tabelle;
        std::string projekt;
        const auto b = Import::ausfuehren(a, &projekt);
        ASSERT_FALSE(b);
        EXPECT_NE(b.meldung().find(f.grund), std::string::npos) << b.meldung();
        EXPECT_TRUE(projekt.empty());
    }
}

} // namespace
