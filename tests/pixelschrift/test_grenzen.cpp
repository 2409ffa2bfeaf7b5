// Odd and hostile input: the largest cells the set holds in either direction, a font of
// 65,535 glyphs reaching beyond the first Unicode plane, one glyph too many, options no
// font can hold, and damaged files handed to the readers.
#include "export/formats/Otb.hpp"
#include "export/formats/Ttf.hpp"
#include "export/formats/TtfLesen.hpp"
#include "export/formats/Woff2.hpp"
#include "tests/pixelschrift/Pixelhilfen.hpp"

#include <gtest/gtest.h>

namespace {

using namespace pixelhilfen;

[[nodiscard]] Vorlage streifen(std::int16_t breite, std::int16_t hoehe)
{
    auto s = leer(breite, hoehe);
    s.METRIK.name = "Streifen";
    for (int c = 0x21; c < 0x7F; ++c) {
        Glyphen::Bitmap b(breite, hoehe);
        for (int i = 0; i < breite * hoehe; ++i) {
            // Runs of two to six pixels: FreeType's monochrome rasterizer (2.12) gives up
            // (Raster_Overflow) at about 113 separate pieces in one row of a glyph, which
            // only so wide a cell can hold.
            b.setzeZelle(i, (i / (c % 5 + 2) + c) % 3 == 0);
        }
        s.SYMBOLE[static_cast<std::size_t>(c)] = b.alsBittext();
    }
    return {"Streifen" + std::to_string(breite) + "x" + std::to_string(hoehe), s};
}

TEST(PixelschriftGrenzen, GroessteZellenInBeideRichtungenExaktOderKlarAbgelehnt)
{
    for (const auto& v : {streifen(512, 1), streifen(1, 512), streifen(32, 16)}) {
        SCOPED_TRACE(v.name);
        const auto ttf = Export::ttfSchreiben(v.satz, v.optionen);
        ASSERT_TRUE(ttf.ok()) << ttf.meldung();
        Gesicht g(*ttf);
        for (int skala = 1; skala <= 2; ++skala) {
            ASSERT_EQ(FT_Set_Pixel_Sizes(g.face(), 0, static_cast<FT_UInt>(v.satz.DIMENSION2.HOEHE * skala)), 0);
            vergleichen(v, g.face(), skala, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO);
            vergleichen(v, g.face(), skala, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_MONOCHROME);
        }
        const auto zurueck =
            Export::ttfLesen(*ttf, v.satz.DIMENSION2.BREITE, v.satz.DIMENSION2.HOEHE, {}, v.satz.METRIK.codeseite);
        ASSERT_TRUE(zurueck.ok()) << zurueck.meldung();
        EXPECT_EQ(zurueck->bilder['A'], Glyphen::exportBild(v.satz, 'A'));
    }
    // The strike's fields are bytes: a side beyond 255 pixels is refused, saying why.
    for (const auto& v : {streifen(512, 1), streifen(1, 512)}) {
        const auto otb = Export::otbSchreiben(v.satz, v.optionen);
        ASSERT_FALSE(otb.ok());
        EXPECT_NE(otb.meldung().find("passt nicht in eine OpenType-Bitmapschrift"), std::string::npos) << otb.meldung();
    }
    // A bearing is a signed byte too: ink beginning beyond column 127 has none.
    Vorlage weit{"Weit", leer(200, 2)};
    zeichnen(weit.satz, 'A', {std::string(150, '.') + "#"});
    const auto ttf = Export::ttfSchreiben(weit.satz, weit.optionen);
    ASSERT_TRUE(ttf.ok()) << ttf.meldung();
    Gesicht g(*ttf);
    ASSERT_EQ(FT_Set_Pixel_Sizes(g.face(), 0, 2), 0);
    vergleichen(weit, g.face(), 1, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO);
    const auto otb = Export::otbSchreiben(weit.satz, weit.optionen);
    ASSERT_FALSE(otb.ok());
    EXPECT_NE(otb.meldung().find("Glyphe uni0041 beginnt in Spalte 150"), std::string::npos) << otb.meldung();
}

// 65,534 glyphs on every other character from U+0020, far into the second plane: the
// characters of the first plane overflow cmap's format 4, format 12 holds them all.
[[nodiscard]] Export::Schriftplan grosserPlan(int glyphen)
{
    auto s = leer(4, 4);
    s.METRIK.name = "Viele";
    auto plan = Export::schriftPlanen(s, {});
    plan->glyphen.resize(1);
    char32_t zeichen = 0x20;
    for (int i = 1; i < glyphen; ++i) {
        Glyphen::Bitmap b(4, 4);
        for (int bit = 0; bit < 16; ++bit) {
            b.setzeZelle(bit, ((i * 2654435761U) >> bit & 1U) != 0);
        }
        if (zeichen >= 0xD800 && zeichen < 0xE000) {
            zeichen = 0xE000;
        }
        plan->glyphen.push_back({-1, Export::glyphName(zeichen), {zeichen}, 4, b});
        zeichen += 2;
    }
    return std::move(*plan);
}

TEST(PixelschriftGrenzen, FuenfundsechzigtausendGlyphenUeberDieErsteEbeneHinaus)
{
    const auto plan = grosserPlan(65535);
    const auto ttf = Export::ttfAusPlan(plan);
    ASSERT_TRUE(ttf.ok()) << ttf.meldung();
    Gesicht g(*ttf);
    EXPECT_EQ(g.face()->num_glyphs, 65535);
    ASSERT_EQ(FT_Set_Pixel_Sizes(g.face(), 0, 4), 0);
    for (const std::size_t i : {std::size_t{1}, std::size_t{20000}, std::size_t{40000}, std::size_t{65534}}) {
        const char32_t z = plan.glyphen[i].zeichen.front();
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<std::uint32_t>(z));
        EXPECT_EQ(FT_Get_Char_Index(g.face(), z), i);
        ASSERT_EQ(FT_Load_Glyph(g.face(), static_cast<FT_UInt>(i), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), 0);
        const auto gez = zelleAusBitmap(g.face()->glyph, 4, 4, 4);
        std::vector<std::string> soll;
        for (int y = 0; y < 4; ++y) {
            std::string zeile;
            for (int x = 0; x < 4; ++x) {
                zeile.push_back(plan.glyphen[i].bild.pixel(y, x) ? '#' : '.');
            }
            soll.push_back(zeile);
        }
        EXPECT_EQ(alsText(gez.zeilen), alsText(soll));
    }
    EXPECT_TRUE(Export::woff2AusTtf(*ttf).ok());

    const auto zuViele = Export::ttfAusPlan(grosserPlan(65536));
    ASSERT_FALSE(zuViele.ok());
    EXPECT_NE(zuViele.meldung().find("Zu viele Glyphen"), std::string::npos) << zuViele.meldung();
}

TEST(PixelschriftGrenzen, OptionenOhneGueltigeSchriftWerdenAbgelehnt)
{
    const auto s = leer(8, 16);
    struct Fall {
        Export::PixelschriftOptionen optionen;
        std::string meldung;
    };
    std::vector<Fall> faelle(3);
    faelle[0].optionen.einheitenProPixel = 2048; // an em of 32768 units
    faelle[0].meldung = "muss 16 bis 16384 Einheiten messen";
    faelle[1].optionen.gewicht = 0;
    faelle[1].meldung = "Schriftstärke 0";
    faelle[2].optionen.einheitenProPixel = 1; // an em of 16: still a font
    for (const auto& f : faelle) {
        const auto ttf = Export::ttfSchreiben(s, f.optionen);
        if (f.meldung.empty()) {
            EXPECT_TRUE(ttf.ok()) << ttf.meldung();
            continue;
        }
        ASSERT_FALSE(ttf.ok());
        EXPECT_NE(ttf.meldung().find(f.meldung), std::string::npos) << ttf.meldung();
    }
}

// Every cut of a font and a few flipped bytes: a message or glyphs, never a crash.
TEST(PixelschriftGrenzen, BeschaedigteDateienGebenMeldungenKeinenAbsturz)
{
    const auto v = vorlagen()[4];
    const auto ttf = Export::ttfSchreiben(v.satz, v.optionen);
    const auto otb = Export::otbSchreiben(v.satz, v.optionen);
    const auto woff2 = Export::woff2Schreiben(v.satz, v.optionen);
    ASSERT_TRUE(ttf.ok() && otb.ok() && woff2.ok());
    const int b = v.satz.DIMENSION2.BREITE;
    const int h = v.satz.DIMENSION2.HOEHE;
    int meldungen = 0;
    for (const auto* datei : {&*ttf, &*otb, &*woff2}) {
        for (std::size_t n = 0; n < datei->size(); n += 5) {
            const std::string kurz = datei->substr(0, n);
            const auto t = Export::ttfLesen(kurz, b, h, {}, v.satz.METRIK.codeseite);
            const auto o = Export::otbLesen(kurz, b, h, {}, v.satz.METRIK.codeseite);
            meldungen += (t.ok() ? 0 : 1) + (o.ok() ? 0 : 1);
            EXPECT_TRUE(t.ok() || !t.meldung().empty());
        }
        for (std::size_t i = 0; i < datei->size(); i += 3) {
            std::string kaputt = *datei;
            kaputt[i] = static_cast<char>(~kaputt[i]);
            (void)Export::ttfLesen(kaputt, b, h, {}, v.satz.METRIK.codeseite);
            (void)Export::otbLesen(kaputt, b, h, {}, v.satz.METRIK.codeseite);
        }
    }
    EXPECT_GT(meldungen, 0);
    const auto leer = Export::ttfLesen("", b, h, {}, v.satz.METRIK.codeseite);
    EXPECT_EQ(leer.meldung(), "Keine TrueType-Schrift: die Datei beginnt nicht mit der Kennung einer solchen.");
}

} // namespace
