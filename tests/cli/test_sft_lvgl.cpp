// LVGL's C source and binary font with the extra glyphs beside the 256 codes and with cells
// up to 255 x 255: written with each character's picture and advance, found by LVGL's own
// search of the character maps in a compiled program, read back by our readers and by the
// import, and refused before anything is written where LVGL's fields end.
#include "check/GeraetVerify.hpp"
#include "export/formats/Formate.hpp"
#include "export/formats/Geraeteformate.hpp"
#include "glyphs/Glyphbox.hpp"
#include "glyphs/Textbild.hpp"
#include "glyphs/Zeichenzugriff.hpp"
#include "project/Projektdatei.hpp"

#include "tests/cli/SftLauf.hpp"
#include "tests/support/Bildsatz.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>

namespace {

using Export::Format;
using testhilfen::sftLaufen;

// A project of breite x hoehe: codes 32..126 each a patch of pixels in the cell (its top and
// bottom rows set, the bottom in the lower half, as LVGL's offsets reach) with an advance of
// its own, "H" a frame round the whole cell (so a font of its own cell
// is this one), and an extra glyph for each of `zusatz`, every third with an advance of
// its own.
MODUL_ALLGEMEIN::Zeichensatz projekt(int breite, int hoehe, const std::vector<char32_t>& zusatz)
{
    std::mt19937 zufall(static_cast<unsigned>(breite * 1000 + hoehe));
    const auto flecken = [&] {
        Glyphen::Bitmap b(breite, hoehe);
        const int x0 = static_cast<int>(zufall() % static_cast<unsigned>(std::min(breite, 100)));
        const int y0 = static_cast<int>(zufall() % static_cast<unsigned>(hoehe / 2));
        const int w = 1 + static_cast<int>(zufall() % static_cast<unsigned>(breite - x0));
        const int unten = hoehe / 2 + static_cast<int>(zufall() % static_cast<unsigned>(hoehe - hoehe / 2));
        for (int z = y0; z <= unten; ++z) {
            for (int s = x0; s < x0 + w; ++s) {
                b.setzen(z, s, (zufall() % 3) != 0 || z == y0 || z == unten);
            }
        }
        return b;
    };
    auto satz = testhilfen::bildsatz(breite, hoehe, {});
    satz.METRIK.aufstieg = hoehe * 3 / 4;
    for (int code = 32; code <= 126; ++code) {
        satz.SYMBOLE[static_cast<std::size_t>(code)] = flecken().alsBittext();
        satz.METRIK.vorschub[static_cast<std::size_t>(code)] = 1 + static_cast<int>(zufall() % 255);
    }
    Glyphen::Bitmap rahmen(breite, hoehe);
    for (int z = 0; z < hoehe; ++z) {
        for (int s = 0; s < breite; ++s) {
            rahmen.setzen(z, s, z == 0 || s == 0 || z == hoehe - 1 || s == breite - 1);
        }
    }
    satz.SYMBOLE['H'] = rahmen.alsBittext();
    for (const char32_t c : zusatz) {
        Glyphen::Zusatzglyphe g;
        g.codepunkt = c;
        g.bild = flecken();
        if (c % 3 == 0) {
            g.vorschub = 1 + static_cast<int>(c % 200);
        }
        EXPECT_TRUE(satz.ZUSATZ.einsetzen(std::move(g), satz.METRIK.codeseite)) << static_cast<unsigned>(c);
    }
    return satz;
}

Export::Ausgabe ausgabe(Format f, const std::string& codes)
{
    Export::Ausgabe a;
    a.format = f;
    a.name = "schrift";
    const auto c = Export::codesMitUnicodeLesen(codes);
    EXPECT_TRUE(c) << c.meldung();
    a.codes = c->codes;
    a.unicode = c->unicode;
    return a;
}

// Every character of the codes and the ranges, in rising order of the code page's
// characters and the listed ones.
std::vector<char32_t> zeichenDer(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Export::Ausgabe& a)
{
    std::vector<char32_t> z;
    for (int i = 0; i < a.codes.anzahl(); ++i) {
        z.push_back(*Glyphen::glyphZeichen(satz.METRIK.codeseite, static_cast<std::uint8_t>(a.codes.code(i))));
    }
    for (const auto& b : a.unicode) {
        for (const auto& g : satz.ZUSATZ.bereich(b.von, b.bis)) {
            z.push_back(g.codepunkt);
        }
    }
    std::sort(z.begin(), z.end());
    return z;
}

// The advance the project gives a character.
int vorschubVon(const MODUL_ALLGEMEIN::Zeichensatz& satz, char32_t z)
{
    const auto code = Glyphen::zeichenCode(satz, z);
    return code ? Glyphen::vorschub(satz, *code) : Glyphen::vorschub(satz, *satz.ZUSATZ.finden(z));
}

// Scattered Greek, a Cyrillic run, two of every three arrows (a range with gaps), a star and
// a character beyond the BMP.
std::vector<char32_t> zusatzzeichen()
{
    std::vector<char32_t> z = {0x394, 0x3A9, 0x2605, 0x1F600};
    for (char32_t c = 0x410; c <= 0x42F; ++c) {
        z.push_back(c);
    }
    for (char32_t c = 0x2190; c <= 0x21FF; ++c) {
        if ((c - 0x2190) % 3 != 2) {
            z.push_back(c);
        }
    }
    std::sort(z.begin(), z.end());
    return z;
}
const std::string ZUSATZ_CODES = "32-126,U+0394,U+03A9,U+0410-U+042F,U+2190-U+21FF,U+2605,U+1F600";

// Each format writes the codes and the extra glyphs; its reader gives every character's
// picture, placed at the baseline the file states, and advance as the project has them;
// verify finds no difference, and the size is the file's. A 255 x 255 cell as well.
TEST(SftLvgl, ZusatzglyphenUndGrosseZellenWieImProjekt)
{
    struct Fall {
        int breite, hoehe;
        std::string codes;
        std::size_t glyphen;
    };
    const Fall faelle[] = {{12, 16, ZUSATZ_CODES, 95 + 111}, {255, 255, "65-72,U+0416,U+2605", 10}};
    for (const Fall& f : faelle) {
        const auto satz = projekt(f.breite, f.hoehe, zusatzzeichen());
        for (const Format format : {Format::Lvgl, Format::LvglBin}) {
            const Export::Formateintrag& e = Export::formatEintrag(format);
            SCOPED_TRACE(std::string(e.name) + " " + std::to_string(f.breite));
            const auto a = ausgabe(format, f.codes);
            const auto text = Export::ausgabeText(satz, a);
            ASSERT_TRUE(text) << text.meldung();
            const auto schrift = e.schriftLesen(*text);
            ASSERT_TRUE(schrift) << schrift.meldung();
            EXPECT_EQ(schrift->glyphen.size(), f.glyphen);
            const int aufstieg = schrift->zeilenhoehe - schrift->unterlaenge;
            EXPECT_EQ(aufstieg, Glyphen::aufstieg(satz));
            std::vector<char32_t> gelesen;
            for (const auto& g : schrift->glyphen) {
                gelesen.push_back(g.zeichen);
                Glyphen::Bitmap b(f.breite, f.hoehe);
                for (int z = 0; z < g.hoehe; ++z) {
                    for (int s = 0; s < g.breite; ++s) {
                        b.setzen(aufstieg + g.y + z, g.x + s, g.gesetzt(z, s));
                    }
                }
                EXPECT_EQ(b, *Glyphen::zeichenBild(satz, g.zeichen)) << Glyphen::codepunktText(g.zeichen);
                EXPECT_EQ(g.vorschub, vorschubVon(satz, g.zeichen)) << Glyphen::codepunktText(g.zeichen);
            }
            EXPECT_EQ(gelesen, zeichenDer(satz, a));
            const auto verify = Verify::geraetVergleichen(satz, *text, a);
            ASSERT_TRUE(verify) << verify.meldung();
            EXPECT_FALSE(*verify) << (*verify)->text;
            if (format == Format::LvglBin) {
                EXPECT_EQ(e.geraeteBytes(satz, a), text->size());
            } else if (f.breite == 12) {
                for (const char* typ : {"FORMAT0_TINY", "FORMAT0_FULL", "SPARSE_TINY"}) {
                    EXPECT_NE(text->find(std::string(".type = LV_FONT_FMT_TXT_CMAP_") + typ), std::string::npos) << typ;
                }
                EXPECT_NE(text->find(" * Zeichen au\xC3\x9F"
                                     "erhalb der Codes: 111 aus U+0394,U+03A9,U+0410-U+042F,U+2190-U+21FF,"
                                     "U+2605,U+1F600\n"),
                          std::string::npos);
            }
        }
    }
}

// Where LVGL's fields end, the export refuses before anything is written, naming the
// limit: a box's offset is an int8_t, the advance 1/16 pixel in 12 bits, the bitmaps'
// start 20 bits (1 MiB). Just inside each, the font is written.
TEST(SftLvgl, GrenzenDerFelderWerdenVorDemSchreibenAbgelehnt)
{
    struct Fall {
        const char* name;
        int spalte;      // of the extra glyph's one pixel
        int vorschub;    // of the extra glyph
        bool vollesBild; // every code 0..255 a full 255 x 255 picture
        std::string meldung;
    };
    const Fall faelle[] = {
        {"Versatz 127", 127, 10, false, ""},
        {"Versatz 128", 128, 10, false,
         "U+0416: der Versatz der Box (ofs_x 128, ofs_y 49) liegt au\xC3\x9F"
         "erhalb von -128 bis 127, LVGL h\xC3\xA4lt ihn in einem Byte"},
        {"Vorschub 255", 0, 255, false, ""},
        {"Vorschub 256", 0, 256, false,
         "U+0416: Vorschub 256, LVGL h\xC3\xA4lt h\xC3\xB6"
         "chstens 255 Pixel"},
        {"2 MiB Bitmaps", 0, 10, true,
         "die Bitmaps \xC3\xBC"
         "berschreiten 1 MiB, LVGL z\xC3\xA4hlt nur 20 Bit"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto satz = testhilfen::bildsatz(255, 255, {});
        satz.METRIK.aufstieg = 200;
        if (f.vollesBild) {
            satz.SYMBOLE.fill(std::string(255 * 255, '1'));
        }
        Glyphen::Zusatzglyphe g;
        g.codepunkt = 0x416;
        g.bild = Glyphen::Bitmap(255, 255);
        g.bild.setzen(150, f.spalte, true);
        g.vorschub = f.vorschub;
        ASSERT_TRUE(satz.ZUSATZ.einsetzen(g, satz.METRIK.codeseite));
        for (const Format format : {Format::Lvgl, Format::LvglBin}) {
            const auto a = ausgabe(format, "0-255,U+0416");
            const auto text = Export::ausgabeText(satz, a);
            EXPECT_EQ(Export::nimmtAn(Export::formatEintrag(format), satz, a).meldung(), text.meldung());
            if (f.meldung.empty()) {
                EXPECT_TRUE(text) << text.meldung();
            } else {
                ASSERT_FALSE(text);
                EXPECT_NE(text.meldung().find(f.meldung), std::string::npos) << text.meldung();
            }
        }
        // The command refuses as the export does, and no file is left behind.
        testhilfen::TempOrdner ordner;
        ASSERT_TRUE(Projektdatei::schreiben(satz, ordner.datei("p.sft")));
        const auto lauf = sftLaufen({"export", "--format", "lvgl-bin", "--codes", "0-255,U+0416", "-o",
                                     ordner.datei("aus.bin"), ordner.datei("p.sft")});
        EXPECT_EQ(lauf.status != 0, !f.meldung.empty()) << lauf.fehler;
        EXPECT_EQ(std::filesystem::exists(ordner.datei("aus.bin")), f.meldung.empty());
        if (!f.meldung.empty()) {
            EXPECT_NE(lauf.fehler.find(f.meldung), std::string::npos) << lauf.fehler;
        }
    }
}

// LVGL 8's types as its lv_font_fmt_txt.h and lv_font.h document them (1 bit per pixel,
// LV_FONT_FMT_TXT_LARGE 0), for a program that reads the C source as LVGL does.
const char* const LVGL_H = R"(#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#define LVGL_VERSION_MAJOR 8
#define LVGL_VERSION_MINOR 3
#define LVGL_VERSION_PATCH 0
#define LV_VERSION_CHECK(x, y, z) \
    (x == LVGL_VERSION_MAJOR && (y < LVGL_VERSION_MINOR || (y == LVGL_VERSION_MINOR && z <= LVGL_VERSION_PATCH)))
#define LV_ATTRIBUTE_LARGE_CONST
typedef int16_t lv_coord_t;
enum { LV_FONT_SUBPX_NONE, LV_FONT_SUBPX_HOR, LV_FONT_SUBPX_VER, LV_FONT_SUBPX_BOTH };
typedef struct {
    uint32_t bitmap_index : 20;
    uint32_t adv_w : 12;
    uint8_t box_w;
    uint8_t box_h;
    int8_t ofs_x;
    int8_t ofs_y;
} lv_font_fmt_txt_glyph_dsc_t;
typedef enum {
    LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL,
    LV_FONT_FMT_TXT_CMAP_SPARSE_FULL,
    LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY,
    LV_FONT_FMT_TXT_CMAP_SPARSE_TINY
} lv_font_fmt_txt_cmap_type_t;
typedef struct {
    uint32_t range_start;
    uint16_t range_length;
    uint16_t glyph_id_start;
    const uint16_t *unicode_list;
    const void *glyph_id_ofs_list;
    uint16_t list_length;
    lv_font_fmt_txt_cmap_type_t type;
} lv_font_fmt_txt_cmap_t;
typedef struct {
    const void *glyph_ids;
    const int8_t *values;
    uint32_t pair_cnt : 30;
    uint32_t glyph_ids_size : 2;
} lv_font_fmt_txt_kern_pair_t;
typedef struct {
    uint32_t last_letter;
    uint32_t last_glyph_id;
} lv_font_fmt_txt_glyph_cache_t;
typedef struct {
    const uint8_t *glyph_bitmap;
    const lv_font_fmt_txt_glyph_dsc_t *glyph_dsc;
    const lv_font_fmt_txt_cmap_t *cmaps;
    const void *kern_dsc;
    uint16_t kern_scale;
    uint16_t cmap_num : 9;
    uint16_t bpp : 4;
    uint16_t kern_classes : 1;
    uint16_t bitmap_format : 2;
    lv_font_fmt_txt_glyph_cache_t *cache;
} lv_font_fmt_txt_dsc_t;
typedef struct {
    uint16_t adv_w;
    uint16_t box_w;
    uint16_t box_h;
    int16_t ofs_x;
    int16_t ofs_y;
    uint8_t bpp;
} lv_font_glyph_dsc_t;
typedef struct _lv_font_t {
    bool (*get_glyph_dsc)(const struct _lv_font_t *, lv_font_glyph_dsc_t *, uint32_t, uint32_t);
    const uint8_t *(*get_glyph_bitmap)(const struct _lv_font_t *, uint32_t);
    lv_coord_t line_height;
    lv_coord_t base_line;
    uint8_t subpx : 2;
    int8_t underline_position;
    int8_t underline_thickness;
    const void *dsc;
    const struct _lv_font_t *fallback;
    void *user_data;
} lv_font_t;
bool lv_font_get_glyph_dsc_fmt_txt(const lv_font_t *, lv_font_glyph_dsc_t *, uint32_t, uint32_t);
const uint8_t *lv_font_get_bitmap_fmt_txt(const lv_font_t *, uint32_t);
)";

// Each code point of the arguments looked up as LVGL 8's get_glyph_dsc_id does: the maps in
// order, the first whose range takes the offset (tested with >, so one past the end too, as
// LVGL does) decides, of all four kinds; then the glyph drawn as LVGL places it in the line
// (its top row line_height - base_line - box_h - ofs_y) and its advance rounded from 1/16.
const char* const HAUPT_C = R"(#include "lvgl.h"
#include <stdio.h>
#include <stdlib.h>
extern const lv_font_t schrift;
bool lv_font_get_glyph_dsc_fmt_txt(const lv_font_t *f, lv_font_glyph_dsc_t *d, uint32_t a, uint32_t b)
{
    (void)f; (void)d; (void)a; (void)b;
    return false;
}
const uint8_t *lv_font_get_bitmap_fmt_txt(const lv_font_t *f, uint32_t a)
{
    (void)f; (void)a;
    return NULL;
}
static int suchen(const uint16_t *liste, uint16_t n, uint32_t wert)
{
    int von = 0, bis = (int)n - 1;
    while (von <= bis) {
        const int mitte = (von + bis) / 2;
        if (liste[mitte] == wert) return mitte;
        if (liste[mitte] < wert) von = mitte + 1; else bis = mitte - 1;
    }
    return -1;
}
static uint32_t glyph_id(const lv_font_fmt_txt_dsc_t *f, uint32_t zeichen)
{
    for (uint16_t i = 0; i < f->cmap_num; ++i) {
        const lv_font_fmt_txt_cmap_t *c = &f->cmaps[i];
        const uint32_t rcp = zeichen - c->range_start;
        if (rcp > c->range_length) continue;
        if (c->type == LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY) return c->glyph_id_start + rcp;
        if (c->type == LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL)
            return c->glyph_id_start + ((const uint8_t *)c->glyph_id_ofs_list)[rcp];
        const int k = suchen(c->unicode_list, c->list_length, rcp);
        if (k < 0) return 0;
        if (c->type == LV_FONT_FMT_TXT_CMAP_SPARSE_TINY) return c->glyph_id_start + (uint32_t)k;
        return c->glyph_id_start + ((const uint16_t *)c->glyph_id_ofs_list)[k];
    }
    return 0;
}
int main(int argc, char **argv)
{
    const lv_font_fmt_txt_dsc_t *f = (const lv_font_fmt_txt_dsc_t *)schrift.dsc;
    static char zelle[ZELLE_H][ZELLE_B + 1];
    if (f->bpp != 1 || f->bitmap_format != 0) return 2;
    for (int a = 1; a < argc; ++a) {
        const uint32_t zeichen = (uint32_t)strtoul(argv[a], NULL, 10);
        const uint32_t id = glyph_id(f, zeichen);
        if (id == 0) { printf("U+%04X fehlt\n", (unsigned)zeichen); continue; }
        const lv_font_fmt_txt_glyph_dsc_t *g = &f->glyph_dsc[id];
        for (int z = 0; z < ZELLE_H; ++z) {
            for (int s = 0; s < ZELLE_B; ++s) zelle[z][s] = '.';
            zelle[z][ZELLE_B] = 0;
        }
        const int oben = schrift.line_height - schrift.base_line - g->box_h - g->ofs_y;
        uint32_t bit = (uint32_t)g->bitmap_index * 8;
        for (int y = 0; y < g->box_h; ++y) {
            for (int x = 0; x < g->box_w; ++x, ++bit) {
                if (f->glyph_bitmap[bit / 8] & (0x80 >> (bit % 8))) {
                    const int z = oben + y, s = g->ofs_x + x;
                    if (z < 0 || z >= ZELLE_H || s < 0 || s >= ZELLE_B) return 3;
                    zelle[z][s] = '#';
                }
            }
        }
        printf("U+%04X %u\n", (unsigned)zeichen, (unsigned)((g->adv_w + 8) >> 4));
        for (int z = 0; z < ZELLE_H; ++z) printf("%s\n", zelle[z]);
    }
    return 0;
}
)";

// The C source compiled by the build's C compiler with LVGL's documented types, every
// character looked up by LVGL's search of the maps (ranges, a range with gaps, lists, one
// beyond the BMP) and drawn: each is the project's picture with its advance, in the
// project's cell and at a 255 x 255 one.
TEST(SftLvgl, VonCNachLvglsSucheGezeichnetGleichDemProjekt)
{
    struct Fall {
        int breite, hoehe;
        std::string codes;
    };
    for (const Fall& f : {Fall{12, 16, ZUSATZ_CODES}, Fall{255, 255, "65-72,U+0416,U+2605"}}) {
        SCOPED_TRACE(f.breite);
        const auto satz = projekt(f.breite, f.hoehe, zusatzzeichen());
        const auto a = ausgabe(Format::Lvgl, f.codes);
        const auto text = Export::ausgabeText(satz, a);
        ASSERT_TRUE(text) << text.meldung();
        testhilfen::TempOrdner ordner;
        testhilfen::dateiSchreiben(ordner.datei("schrift.c"), *text);
        testhilfen::dateiSchreiben(ordner.datei("lvgl.h"), LVGL_H);
        testhilfen::dateiSchreiben(ordner.datei("haupt.c"), HAUPT_C);
        const auto bauen = testhilfen::prozessStarten(
            C_UEBERSETZER,
            {"-std=c99", "-Wall", "-Wextra", "-pedantic", "-Werror", "-DLV_LVGL_H_INCLUDE_SIMPLE",
             "-DZELLE_B=" + std::to_string(f.breite), "-DZELLE_H=" + std::to_string(f.hoehe), "-I.", "-o", "prog",
             "haupt.c", "schrift.c"},
            {ordner.pfad()});
        ASSERT_EQ(bauen.status, 0) << bauen.fehler;
        std::vector<std::string> argumente;
        std::string erwartet;
        for (const char32_t z : zeichenDer(satz, a)) {
            argumente.push_back(std::to_string(static_cast<unsigned>(z)));
            erwartet += Glyphen::codepunktText(z) + " " + std::to_string(vorschubVon(satz, z)) + "\n" +
                        Textbild::zeilen(*Glyphen::zeichenBild(satz, z));
        }
        const auto lauf = testhilfen::prozessStarten(ordner.datei("prog"), argumente);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.aus, erwartet);
    }
}

// Exported as C source and as binary font and imported again with the same list: every
// code's and every extra glyph's picture and advance come back, into a project of the
// font's own cell, which is the project's: the frame round the cell is an extra glyph's
// (Ж), so the cell is measured with the listed characters too.
TEST(SftLvgl, ImportMitDerselbenListeGibtDieZusatzglyphenZurueck)
{
    testhilfen::TempOrdner ordner;
    auto satz = projekt(12, 16, zusatzzeichen());
    satz.ZUSATZ.finden(0x416)->bild = Glyphen::exportBild(satz, 'H');
    for (int code = 32; code <= 126; ++code) { // no code reaches the cell's top, bottom or right
        auto b = Glyphen::exportBild(satz, code == 'H' ? 'I' : code);
        for (int s = 0; s < 12; ++s) {
            b.setzen(0, s, false);
            b.setzen(15, s, false);
        }
        for (int z = 0; z < 16; ++z) {
            b.setzen(z, 11, false);
        }
        satz.SYMBOLE[static_cast<std::size_t>(code)] = b.alsBittext();
    }
    const std::string projektDatei = ordner.datei("p.sft");
    ASSERT_TRUE(Projektdatei::schreiben(satz, projektDatei));
    for (const std::string format : {"lvgl", "lvgl-bin"}) {
        SCOPED_TRACE(format);
        const std::string datei = ordner.datei("schrift." + format);
        const auto aus = sftLaufen({"export", "--format", format, "--codes", ZUSATZ_CODES, "-o", datei, projektDatei});
        ASSERT_EQ(aus.status, 0) << aus.fehler;
        const std::string zurueck = ordner.datei("zurueck_" + format + ".sft");
        const auto ein = sftLaufen({"import", "--codes", ZUSATZ_CODES, "-o", zurueck, datei});
        ASSERT_EQ(ein.status, 0) << ein.fehler;
        const auto wieder = Projektdatei::mitEigenerDimension(testhilfen::dateiLesen(zurueck));
        ASSERT_TRUE(wieder) << wieder.meldung();
        ASSERT_EQ(wieder->DIMENSION2.BREITE, 12);
        ASSERT_EQ(wieder->DIMENSION2.HOEHE, 16);
        EXPECT_EQ(wieder->ZUSATZ.anzahl(), satz.ZUSATZ.anzahl());
        const auto a = ausgabe(Format::Lvgl, ZUSATZ_CODES);
        for (const char32_t z : zeichenDer(satz, a)) {
            const auto bild = Glyphen::zeichenBild(*wieder, z);
            ASSERT_TRUE(bild) << Glyphen::codepunktText(z);
            EXPECT_EQ(*bild, *Glyphen::zeichenBild(satz, z)) << Glyphen::codepunktText(z);
            EXPECT_EQ(vorschubVon(*wieder, z), vorschubVon(satz, z)) << Glyphen::codepunktText(z);
        }
    }
}

// verify and lint of the command take what the export writes: a 255 x 255 cell and the
// extra glyphs (BDF's as well); verify names an extra glyph changed after the export by its
// character.
TEST(SftLvgl, VerifyUndLintNehmenGrosseZellenUndZusatzglyphen)
{
    struct Fall {
        int breite, hoehe;
        std::string codes;
    };
    for (const Fall& f : {Fall{12, 16, ZUSATZ_CODES}, Fall{255, 255, "65-72,U+0416,U+2605"}}) {
        testhilfen::TempOrdner ordner;
        auto satz = projekt(f.breite, f.hoehe, zusatzzeichen());
        const std::string p = ordner.datei("p.sft");
        ASSERT_TRUE(Projektdatei::schreiben(satz, p));
        for (const std::string format : {"lvgl", "lvgl-bin", "bdf"}) {
            SCOPED_TRACE(format + " " + std::to_string(f.breite));
            const std::string datei = ordner.datei("s." + format);
            const auto aus = sftLaufen({"export", "--format", format, "--codes", f.codes, "-o", datei, p});
            ASSERT_EQ(aus.status, 0) << aus.fehler;
            const auto verify = sftLaufen({"verify", "--format", format, "--codes", f.codes, p, datei});
            EXPECT_EQ(verify.status, 0) << verify.aus << verify.fehler;
            const auto lint = sftLaufen({"lint", "--format", format, "--codes", f.codes, p});
            EXPECT_EQ(lint.status, 0) << lint.aus << lint.fehler;
            EXPECT_EQ(lint.aus.find("Fehler"), std::string::npos) << lint.aus;
        }
        auto* zhe = satz.ZUSATZ.finden(0x416);
        zhe->bild.setzen(f.hoehe - 1, 0, !zhe->bild.pixel(f.hoehe - 1, 0));
        ASSERT_TRUE(Projektdatei::schreiben(satz, p));
        const auto anders = sftLaufen({"verify", "--format", "lvgl", "--codes", f.codes, p, ordner.datei("s.lvgl")});
        EXPECT_NE(anders.status, 0);
        EXPECT_TRUE(anders.aus.starts_with("U+0416: ")) << anders.aus;
    }
}

// LVGL counts its maps in 9 bits: runs of ten characters too far apart to share a map give
// one map each, 511 are written, 512 refused before anything is written, naming the field.
TEST(SftLvgl, MehrAls511ZuordnungenWerdenAbgelehnt)
{
    for (const int laeufe : {511, 512}) {
        auto satz = testhilfen::bildsatz(4, 4, {});
        Glyphen::Bitmap b(4, 4);
        b.setzen(1, 1, true);
        for (int l = 0; l < laeufe; ++l) {
            for (int i = 0; i < 10; ++i) {
                const auto c = static_cast<char32_t>(0x3000 + 40 * l + i);
                ASSERT_TRUE(satz.ZUSATZ.einsetzen({c, b, {}, {}}, satz.METRIK.codeseite));
            }
        }
        for (const Format format : {Format::Lvgl, Format::LvglBin}) {
            const auto text = Export::ausgabeText(satz, ausgabe(format, "U+3000-U+8000"));
            if (laeufe == 511) {
                ASSERT_TRUE(text) << text.meldung();
                EXPECT_EQ(Export::formatEintrag(format).schriftLesen(*text)->glyphen.size(), 5110U);
            } else {
                EXPECT_EQ(text.meldung(), "die Zeichen brauchen 512 Zuordnungen (cmaps), LVGL z\xC3\xA4hlt h\xC3\xB6"
                                          "chstens 511 (cmap_num, 9 Bit)");
            }
        }
    }
}

} // namespace
