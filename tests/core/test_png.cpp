#include "export/formats/Png.hpp"

#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"
#include "tests/support/Zufallssatz.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

enum class Art { Zufall, Rauschen, Striche };

// Glyphs of `art`: the test set's random texts (with "7", which the export counts clear),
// noise of evenly mixed pixels that no compressor shrinks, or a few strokes a glyph.
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz satzVon(int breite, int hoehe, Art art)
{
    MODUL_ALLGEMEIN::Zeichensatz satz = testhilfen::zufallsSatz(7);
    satz.DIMENSION2 = {static_cast<std::int16_t>(breite), static_cast<std::int16_t>(hoehe)};
    std::mt19937 zufall(3);
    for (std::size_t code = 0; code < satz.SYMBOLE.size(); ++code) {
        auto& s = satz.SYMBOLE[code];
        s.resize(static_cast<std::size_t>(breite * hoehe), '0');
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (art == Art::Rauschen) {
                s[i] = (zufall() & 1U) != 0 ? '1' : '0';
            } else if (art == Art::Striche) {
                const std::size_t spalte = i % static_cast<std::size_t>(breite);
                s[i] = spalte == code % static_cast<std::size_t>(breite) || i / static_cast<std::size_t>(breite) == 2
                           ? '1'
                           : '0';
            }
        }
    }
    return satz;
}

// Every pixel of the sheet as the options describe it, worked out from the bit texts one
// pixel at a time: the reference the decoded file is held against.
[[nodiscard]] std::vector<std::uint8_t> erwartet(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                 const Export::BogenOptionen& o, int& bildBreite, int& bildHoehe)
{
    const int b = satz.DIMENSION2.BREITE;
    const int h = satz.DIMENSION2.HOEHE;
    const int n = o.codes.anzahl();
    const int spalten = std::min(o.spalten, n);
    const int zeilen = (n + spalten - 1) / spalten;
    const int linie = o.gitter ? 1 : 0;
    const int schrittX = b * o.skala + linie;
    const int schrittY = h * o.skala + linie;
    bildBreite = spalten * schrittX - linie;
    bildHoehe = zeilen * schrittY - linie;
    std::vector<std::uint8_t> pixel;
    for (int y = 0; y < bildHoehe; ++y) {
        for (int x = 0; x < bildBreite; ++x) {
            const int innenX = x % schrittX;
            const int innenY = y % schrittY;
            const int zelle = (y / schrittY) * spalten + x / schrittX;
            std::uint8_t grau = Export::BOGEN_WEISS;
            if (innenX == b * o.skala || innenY == h * o.skala) {
                grau = Export::BOGEN_GITTER;
            } else if (zelle < n) {
                const std::string& text = satz.SYMBOLE[static_cast<std::size_t>(o.codes.code(zelle))];
                const int zeile = innenY / o.skala;
                const int spalte = innenX / o.skala;
                if (text[static_cast<std::size_t>((h - 1 - zeile) * b + spalte)] == '1') {
                    grau = Export::BOGEN_SCHWARZ;
                }
            }
            pixel.push_back(grau);
        }
    }
    return pixel;
}

// The written file decoded by libpng gives every pixel: rows that end inside a byte, 2-bit
// rows with the grid, scaled cells, a partly empty last row, a list of codes, noise that is
// stored rather than compressed and sheets written after it.
TEST(PngBogen, LibpngLiestJedesPixel)
{
    const Export::Codes liste = *Export::codesLesen("32-126,0xC4,0xD6");
    struct Fall {
        int breite, hoehe;
        Art art;
        Export::BogenOptionen optionen;
    };
    const Fall faelle[] = {
        {16, 24, Art::Rauschen, {16, 1, false, {}}}, {16, 24, Art::Striche, {16, 1, false, {}}},
        {20, 24, Art::Zufall, {7, 1, false, {}}},    {13, 9, Art::Striche, {10, 1, true, liste}},
        {5, 7, Art::Rauschen, {16, 3, false, {}}},   {12, 24, Art::Zufall, {16, 2, true, {}}},
        {8, 16, Art::Striche, {32, 4, false, {}}},   {3, 5, Art::Zufall, {1, 1, true, {65, 65, {}}}},
    };
    for (const Fall& f : faelle) {
        const auto satz = satzVon(f.breite, f.hoehe, f.art);
        const std::string name = std::to_string(f.breite) + "x" + std::to_string(f.hoehe) + " Spalten " +
                                 std::to_string(f.optionen.spalten) + " Maßstab " + std::to_string(f.optionen.skala) +
                                 (f.optionen.gitter ? " mit Gitter" : "");
        const auto datei = Export::pngSchreiben(satz, f.optionen);
        ASSERT_TRUE(datei) << name << ": " << datei.meldung();
        // Black and white as 1-bit grey; with the grid's grey 2 bits a pixel.
        ASSERT_GT(datei->size(), 25U);
        EXPECT_EQ(static_cast<int>((*datei)[24]), f.optionen.gitter ? 2 : 1) << name;
        const auto bild = Export::pngLesen(*datei);
        ASSERT_TRUE(bild) << name << ": " << bild.meldung();
        int breite = 0;
        int hoehe = 0;
        const auto soll = erwartet(satz, f.optionen, breite, hoehe);
        ASSERT_EQ(bild->breite, breite) << name;
        ASSERT_EQ(bild->hoehe, hoehe) << name;
        EXPECT_EQ(bild->pixel, soll) << name;
    }
}

// A sheet an image editor saved again: ImageMagick turns the written sheet (with the grid's
// grey) into 16-bit interlaced grey, grey with alpha, RGB and RGBA, and 8-bit interlaced
// RGB; each read back gives the pixels ImageMagick itself decodes from the same file, and
// those are the sheet's.
TEST(PngBogen, SechzehnBitUndZeilensprungWieImageMagick)
{
    const auto satz = satzVon(12, 24, Art::Rauschen);
    const Export::BogenOptionen optionen{16, 2, true, {}};
    const auto datei = Export::pngSchreiben(satz, optionen);
    ASSERT_TRUE(datei) << datei.meldung();
    int breite = 0;
    int hoehe = 0;
    const auto soll = erwartet(satz, optionen, breite, hoehe);
    testhilfen::TempOrdner ordner;
    testhilfen::dateiSchreiben(ordner.datei("bogen.png"), *datei);
    struct Fall {
        const char* name;
        std::vector<std::string> optionen;
        const char* ziel; // with ImageMagick's prefix for the PNG kind
        int tiefe, farbtyp;
    };
    const Fall faelle[] = {
        {"grau16", {"-define", "png:bit-depth=16", "-define", "png:color-type=0"}, "grau16.png", 16, 0},
        {"grauAlpha16",
         {"-alpha", "on", "-define", "png:bit-depth=16", "-define", "png:color-type=4"},
         "grauAlpha16.png",
         16,
         4},
        {"rgb16", {}, "PNG48:rgb16.png", 16, 2},
        {"rgba16", {}, "PNG64:rgba16.png", 16, 6},
        {"rgb8", {}, "PNG24:rgb8.png", 8, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string ziel = std::string(f.name) + ".png";
        std::vector<std::string> argumente = {"bogen.png"};
        argumente.insert(argumente.end(), f.optionen.begin(), f.optionen.end());
        argumente.insert(argumente.end(), {"-interlace", "PNG", f.ziel});
        const auto umwandeln = testhilfen::prozessStarten("/usr/bin/convert", argumente, {ordner.pfad()});
        ASSERT_EQ(umwandeln.status, 0) << umwandeln.fehler;
        // The file is what it is meant to be: IHDR's bit depth, colour type and interlace.
        const std::string png = testhilfen::dateiLesen(ordner.datei(ziel));
        ASSERT_GT(png.size(), 29U);
        EXPECT_EQ(static_cast<int>(png[24]), f.tiefe);
        EXPECT_EQ(static_cast<int>(png[25]), f.farbtyp);
        EXPECT_EQ(static_cast<int>(png[28]), 1) << "Adam7";
        // What ImageMagick reads: 8-bit grey on white.
        const auto grau = testhilfen::prozessStarten(
            "/usr/bin/convert",
            {ziel, "-background", "white", "-alpha", "remove", "-colorspace", "Gray", "-depth", "8", "gray:-"},
            {ordner.pfad()});
        ASSERT_EQ(grau.status, 0) << grau.fehler;
        const std::vector<std::uint8_t> magick(grau.aus.begin(), grau.aus.end());
        EXPECT_EQ(magick, soll) << "ImageMagick liest den Bogen anders";
        const auto bild = Export::pngLesen(png);
        ASSERT_TRUE(bild) << bild.meldung();
        ASSERT_EQ(bild->breite, breite);
        ASSERT_EQ(bild->hoehe, hoehe);
        std::size_t anders = 0;
        for (std::size_t i = 0; i < soll.size(); ++i) {
            anders += bild->pixel[i] != magick[i] ? 1 : 0;
        }
        EXPECT_EQ(anders, 0U) << "von " << soll.size() << " Pixeln";
    }
}

} // namespace
