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

#include <gtest/gtest.h>

#include <cstdio>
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
         "U+0416: der Versatz der Box liegt au\xC3\x9F"
         "erhalb von -128 bis 127"},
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
    }
}

} // namespace
