#include "export/formats/Formate.hpp"
#include "export/formats/Lvgl.hpp"
#include "export/formats/Ttf.hpp"

#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"
#include "tests/support/Schriften.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using testhilfen::TempOrdner;

// LVGL's converter on DejaVu Sans Mono at 20 px, codes 32..126, into `datei` as `format`.
// Skips the test when the fixture could not install it.
#define LV_FONT_CONV_ODER_UEBERSPRINGEN()                                                                              \
    if (!std::filesystem::exists(LV_FONT_CONV)) {                                                                      \
        GTEST_SKIP() << "lv_font_conv ist nicht installiert (npm oder seine Paketquelle nicht erreichbar); "           \
                        "der Vergleich mit LVGLs eigenem Konverter entfällt";                                          \
    }

std::string lvFontConv(const TempOrdner& ordner, const std::string& format, const std::string& datei)
{
    const auto lauf = testhilfen::prozessStarten(
        LV_FONT_CONV, {"--font", importhilfen::DEJAVU_MONO, "--size", "20", "--bpp", "1", "--no-compress",
                       "--autohint-off", "--range", "0x20-0x7E", "--format", format, "-o", ordner.datei(datei)});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    return testhilfen::dateiLesen(ordner.datei(datei));
}

// Both of the converter's files, read by the project's decoders, hold the same glyphs:
// the decoders agree with an encoder that is not ours.
TEST(LvFontConv, CUndBinaerGelesenGebenDieselbenGlyphen)
{
    LV_FONT_CONV_ODER_UEBERSPRINGEN();
    TempOrdner ordner;
    const auto c = Lvgl::cLesen(lvFontConv(ordner, "lvgl", "dejavu.c"));
    const auto bin = Lvgl::binLesen(lvFontConv(ordner, "bin", "dejavu.bin"));
    ASSERT_TRUE(c) << c.meldung();
    ASSERT_TRUE(bin) << bin.meldung();
    ASSERT_EQ(c->glyphen.size(), 95U);
    EXPECT_FALSE(Export::vergleichen(*c, *bin));
    // "!" as the converter's C source states it: box 2 x 15 at ofs_x 5 on the baseline.
    const auto& ausruf = c->glyphen[1];
    EXPECT_EQ(ausruf.zeichen, 0x21U);
    EXPECT_EQ(std::make_tuple(ausruf.breite, ausruf.hoehe, ausruf.x, ausruf.y, ausruf.vorschub),
              std::make_tuple(2, 15, 5, -15, 12));
    EXPECT_EQ(bin->zeilenhoehe, c->zeilenhoehe);
    EXPECT_EQ(bin->unterlaenge, c->unterlaenge);
}

// A glyph without a set pixel: lv_font_conv gives the blank a 1 x 1 box holding one clear
// pixel, the box function none. Only its advance counts.
Export::GeraeteSchrift ohneLeereBoxen(Export::GeraeteSchrift s)
{
    for (auto& g : s.glyphen) {
        if (std::none_of(g.pixel.begin(), g.pixel.end(), [](std::uint8_t p) { return p != 0; })) {
            g.breite = g.hoehe = g.x = g.y = 0;
            g.pixel.clear();
        }
    }
    return s;
}

// DejaVu Sans Mono imported at 20 px and exported for codes 32..126 as LVGL C and binary:
// the same bitmaps, boxes and advances as LVGL's own converter gives from the outline
// font (its advance 193/16 px is 12 px, as the binary file stores it), both files read by
// the project's decoders.
TEST(LvFontConv, ImportUndExportGebenDieGlyphenDesKonverters)
{
    LV_FONT_CONV_ODER_UEBERSPRINGEN();
    TempOrdner ordner;
    const auto import = testhilfen::prozessStarten(
        SFT_PROGRAMM, {"import", "--pixel-size", "20", "-o", ordner.datei("dejavu.sft"), importhilfen::DEJAVU_MONO});
    ASSERT_EQ(import.status, 0) << import.fehler;
    for (const auto& [format, unserFormat] : {std::pair{"lvgl", "lvgl"}, std::pair{"bin", "lvgl-bin"}}) {
        const std::string unsere = ordner.datei(std::string("unsere.") + format);
        const auto export_ =
            testhilfen::prozessStarten(SFT_PROGRAMM, {"export", "--format", unserFormat, "--codes", "32-126", "-o",
                                                      unsere, ordner.datei("dejavu.sft")});
        ASSERT_EQ(export_.status, 0) << export_.fehler;
        const std::string seine = lvFontConv(ordner, format, std::string("seine.") + format);
        const std::string unser = testhilfen::dateiLesen(unsere);
        const bool binaer = std::string(format) == "bin";
        const auto lesen = [binaer](const std::string& inhalt) {
            return binaer ? Lvgl::binLesen(inhalt) : Lvgl::cLesen(inhalt);
        };
        const auto von = lesen(seine);
        const auto wir = lesen(unser);
        ASSERT_TRUE(von) << von.meldung();
        ASSERT_TRUE(wir) << wir.meldung();
        ASSERT_EQ(wir->glyphen.size(), 95U);
        // Every glyph on its own, so a failure lists all that differ, not only the first.
        const auto seineGlyphen = ohneLeereBoxen(*von);
        const auto unsereGlyphen = ohneLeereBoxen(*wir);
        std::string anders;
        for (std::size_t i = 0; i < seineGlyphen.glyphen.size(); ++i) {
            Export::GeraeteSchrift eine{seineGlyphen.zeilenhoehe, seineGlyphen.unterlaenge, {seineGlyphen.glyphen[i]}};
            Export::GeraeteSchrift unsere{unsereGlyphen.zeilenhoehe, unsereGlyphen.unterlaenge, {}};
            for (const auto& g : unsereGlyphen.glyphen) {
                if (g.zeichen == eine.glyphen[0].zeichen) {
                    unsere.glyphen.push_back(g);
                }
            }
            if (const auto u = Export::vergleichen(eine, unsere)) {
                anders += "\n" + u->text;
            }
        }
        // One glyph is rasterized otherwise: the converter carries a FreeType of its own
        // (compiled to WebAssembly), the import Debian's, and the two put the foot of "K"
        // one column apart. Every other glyph, box and advance agrees; a new difference fails.
        EXPECT_EQ(anders, "\nCode 0 (U+004B): Box 10x15 bei (1, -15) statt 11x15 bei (1, -15)") << format;
        // The baseline sits as high above the line's bottom; the line height is the cell's (24)
        // here, the glyphs' ink (21) there.
        EXPECT_EQ(wir->unterlaenge, von->unterlaenge) << format;
        EXPECT_EQ(wir->zeilenhoehe, 24) << format;
    }
}

// Each box trimmed to its set pixels: the converter's boxes may keep a clear column (its "K"
// is 11 wide, the last column clear), the box function's never do.
Export::GeraeteSchrift knapp(Export::GeraeteSchrift s)
{
    auto t = ohneLeereBoxen(std::move(s));
    for (auto& g : t.glyphen) {
        int links = g.breite, rechts = -1, oben = g.hoehe, unten = -1;
        for (int z = 0; z < g.hoehe; ++z) {
            for (int x = 0; x < g.breite; ++x) {
                if (g.gesetzt(z, x)) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                    oben = std::min(oben, z);
                    unten = std::max(unten, z);
                }
            }
        }
        if (rechts < 0) {
            continue;
        }
        Export::GeraeteGlyphe k = g;
        k.breite = rechts - links + 1;
        k.hoehe = unten - oben + 1;
        k.x = g.x + links;
        k.y = g.y + oben;
        k.pixel.assign(static_cast<std::size_t>(k.breite * k.hoehe), 0);
        for (int z = 0; z < k.hoehe; ++z) {
            for (int x = 0; x < k.breite; ++x) {
                k.pixel[static_cast<std::size_t>(z * k.breite + x)] = g.gesetzt(z + oben, x + links) ? 1 : 0;
            }
        }
        g = std::move(k);
    }
    return t;
}

// The converter's own files imported (by content, into a project of the font's own cell) and
// exported again in the same format: the decoder reads the same glyphs, boxes and advances
// as from the converter's file.
TEST(LvFontConv, ImportDerKonverterdateienUndZurueck)
{
    LV_FONT_CONV_ODER_UEBERSPRINGEN();
    TempOrdner ordner;
    for (const auto& [format, unserFormat] : {std::pair{"lvgl", "lvgl"}, std::pair{"bin", "lvgl-bin"}}) {
        SCOPED_TRACE(format);
        const std::string seine = lvFontConv(ordner, format, std::string("seine.") + format);
        const std::string projekt = ordner.datei(std::string("p_") + format + ".sft");
        const auto import = testhilfen::prozessStarten(
            SFT_PROGRAMM, {"import", "-o", projekt, ordner.datei(std::string("seine.") + format)});
        ASSERT_EQ(import.status, 0) << import.fehler;
        const std::string wieder = ordner.datei(std::string("wieder.") + format);
        const auto export_ = testhilfen::prozessStarten(
            SFT_PROGRAMM, {"export", "--format", unserFormat, "--codes", "32-126", "-o", wieder, projekt});
        ASSERT_EQ(export_.status, 0) << export_.fehler;
        const bool binaer = std::string(format) == "bin";
        const auto lesen = [binaer](const std::string& inhalt) {
            return binaer ? Lvgl::binLesen(inhalt) : Lvgl::cLesen(inhalt);
        };
        const auto von = lesen(seine);
        const auto wir = lesen(testhilfen::dateiLesen(wieder));
        ASSERT_TRUE(von) << von.meldung();
        ASSERT_TRUE(wir) << wir.meldung();
        EXPECT_EQ(wir->glyphen.size(), von->glyphen.size());
        const auto u = Export::vergleichen(knapp(*von), knapp(*wir));
        EXPECT_FALSE(u) << u->text;
    }
}

} // namespace

namespace {

// The project's TrueType font with kerning pairs, converted by LVGL's converter at its
// design size: its C source and binary font, read by the project's readers, hold the same
// pairs in whole pixels. The converter, its writer and the `kern` table agree with ours.
TEST(LvFontConv, KerningDerTrueTypeSchriftKommtImKonverterAn)
{
    LV_FONT_CONV_ODER_UEBERSPRINGEN();
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {8, 8};
    Glyphen::Bitmap b(8, 8);
    for (int s = 1; s < 7; ++s) {
        b.setzen(1, s, true);
        b.setzen(6, s, true);
    }
    satz.SYMBOLE.fill(b.alsBittext());
    satz.METRIK.vorschub.fill(7);
    satz.METRIK.kerning = {{65, 86, -1}, {84, 111, -2}, {86, 65, 3}};
    Export::PixelschriftOptionen o;
    o.codes = {65, 111};
    const auto ttf = Export::ttfSchreiben(satz, o);
    ASSERT_TRUE(ttf) << ttf.meldung();
    TempOrdner ordner;
    testhilfen::dateiSchreiben(ordner.datei("k.ttf"), *ttf);
    const std::vector<Export::GeraeteKernpaar> erwartet{{'A', 'V', -1}, {'T', 'o', -2}, {'V', 'A', 3}};
    for (const auto& format : {"lvgl", "bin"}) {
        SCOPED_TRACE(format);
        const std::string aus = ordner.datei(std::string("k.") + format);
        const auto lauf = testhilfen::prozessStarten(
            LV_FONT_CONV, {"--font", ordner.datei("k.ttf"), "--size", "8", "--bpp", "1", "--no-compress",
                           "--autohint-off", "--range", "0x41-0x6F", "--format", format, "-o", aus});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const auto text = testhilfen::dateiLesen(aus);
        const auto schrift = std::string(format) == "lvgl" ? Lvgl::cLesen(text) : Lvgl::binLesen(text);
        ASSERT_TRUE(schrift) << schrift.meldung();
        EXPECT_EQ(schrift->kerning, erwartet);
    }
}

} // namespace

namespace {

// One character map of a binary font file as it stands: the header fields and the lists
// after it, read straight from the bytes (not by our reader).
struct Karte {
    std::uint32_t start = 0;
    std::uint32_t laenge = 0;
    std::uint32_t ersteId = 0;
    std::uint32_t eintraege = 0;
    int typ = -1;
    std::vector<std::uint32_t> daten; // ids of FORMAT0_FULL, code offsets (and ids) of the lists

    friend bool operator==(const Karte&, const Karte&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Karte& k)
    {
        o << "{" << k.start << ", " << k.laenge << ", id " << k.ersteId << ", " << k.eintraege << ", Typ " << k.typ
          << ",";
        for (const auto d : k.daten) {
            o << " " << d;
        }
        return o << "}";
    }
};

std::uint32_t zahl(const std::string& b, std::size_t stelle, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(b.at(stelle + static_cast<std::size_t>(i)));
    }
    return v;
}

// The maps of the table cmap, as the format lays them out: a 16-byte header each (where its
// data start from the table's start, first code point, length, first glyph id, entries,
// type), the data after all headers.
std::vector<Karte> kartenLesen(const std::string& b)
{
    std::vector<Karte> karten;
    for (std::size_t t = 0; t + 8 <= b.size(); t += zahl(b, t, 4)) {
        if (b.compare(t + 4, 4, "cmap") != 0) {
            continue;
        }
        const std::uint32_t anzahl = zahl(b, t + 8, 4);
        for (std::uint32_t k = 0; k < anzahl; ++k) {
            const std::size_t h = t + 12 + 16 * static_cast<std::size_t>(k);
            Karte c{zahl(b, h + 4, 4),
                    zahl(b, h + 8, 2),
                    zahl(b, h + 10, 2),
                    zahl(b, h + 12, 2),
                    static_cast<int>(zahl(b, h + 14, 1)),
                    {}};
            const std::size_t daten = t + zahl(b, h, 4);
            const std::uint32_t werte = c.typ == 0   ? c.laenge
                                        : c.typ == 1 ? 2 * c.eintraege
                                        : c.typ == 3 ? c.eintraege
                                                     : 0;
            for (std::uint32_t i = 0; i < werte; ++i) {
                c.daten.push_back(c.typ == 0 ? zahl(b, daten + i, 1) : zahl(b, daten + 2 * i, 2));
            }
            karten.push_back(std::move(c));
        }
    }
    return karten;
}

// Codes and extra glyphs scattered over the code points (a run, lone letters, a cluster of
// arrows, a character beyond the BMP), the project exported as TrueType and that font
// converted by LVGL's converter into its binary font: its character maps are ours, map for
// map and entry for entry, and so are the glyphs.
TEST(LvFontConv, VerstreuteZeichenGebenDieKartenDesKonverters)
{
    LV_FONT_CONV_ODER_UEBERSPRINGEN();
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {8, 8};
    const auto bild = [](unsigned saat) {
        Glyphen::Bitmap b(8, 8);
        for (int s = 1; s < 7; ++s) {
            b.setzen(1, s, true);
            b.setzen(6, s, true);
        }
        for (int z = 2; z < 6; ++z) {
            b.setzen(z, 1 + static_cast<int>(saat % 6), true);
        }
        return b;
    };
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        satz.SYMBOLE[static_cast<std::size_t>(code)] = bild(static_cast<unsigned>(code)).alsBittext();
    }
    std::vector<char32_t> zusatz = {0x394, 0x3A9, 0x2190, 0x2192, 0x2193, 0x2196, 0x2605, 0x1F600};
    for (char32_t c = 0x410; c <= 0x42F; ++c) {
        zusatz.push_back(c);
    }
    for (const char32_t c : zusatz) {
        ASSERT_TRUE(satz.ZUSATZ.einsetzen({c, bild(static_cast<unsigned>(c)), 7, {}}, satz.METRIK.codeseite));
    }
    const std::string codes = "33,35,48-57,65-90,U+0394,U+03A9,U+0410-U+042F,U+2190-U+2196,U+2605,U+1F600";
    const auto auswahl = Export::codesMitUnicodeLesen(codes);
    ASSERT_TRUE(auswahl) << auswahl.meldung();
    Export::PixelschriftOptionen o;
    o.codes = auswahl->codes;
    o.unicode = auswahl->unicode;
    const auto ttf = Export::ttfSchreiben(satz, o);
    ASSERT_TRUE(ttf) << ttf.meldung();
    TempOrdner ordner;
    testhilfen::dateiSchreiben(ordner.datei("z.ttf"), *ttf);
    const auto lauf = testhilfen::prozessStarten(
        LV_FONT_CONV, {"--font", ordner.datei("z.ttf"), "--size", "8", "--bpp", "1", "--no-compress", "--autohint-off",
                       "--range", "0x21,0x23,0x30-0x39,0x41-0x5A,0x394,0x3A9,0x410-0x42F,0x2190-0x2196,0x2605,0x1F600",
                       "--format", "bin", "-o", ordner.datei("seine.bin")});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string seine = testhilfen::dateiLesen(ordner.datei("seine.bin"));

    Export::Ausgabe a;
    a.format = Export::Format::LvglBin;
    a.codes = auswahl->codes;
    a.unicode = auswahl->unicode;
    const auto unsere = Export::ausgabeText(satz, a);
    ASSERT_TRUE(unsere) << unsere.meldung();
    const auto ihre = kartenLesen(seine);
    EXPECT_GE(ihre.size(), 3U);
    EXPECT_EQ(kartenLesen(*unsere), ihre);

    const auto von = Lvgl::binLesen(seine);
    const auto wir = Lvgl::binLesen(*unsere);
    ASSERT_TRUE(von) << von.meldung();
    ASSERT_TRUE(wir) << wir.meldung();
    EXPECT_EQ(wir->glyphen.size(), 2U + 10U + 26U + zusatz.size());
    const auto u = Export::vergleichen(knapp(*von), knapp(*wir));
    EXPECT_FALSE(u) << u->text;
}

} // namespace
