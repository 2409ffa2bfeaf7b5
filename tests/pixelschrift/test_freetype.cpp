// The fonts as FreeType draws them, monochrome, at the design size and at twice and three
// times it, with its default hinting and without: every glyph's pixels relative to the pen
// and the baseline and every advance as the project holds them.
#include "export/formats/Formate.hpp"
#include "export/formats/Otb.hpp"
#include "export/formats/Sfnt.hpp"
#include "export/formats/Ttf.hpp"
#include "export/formats/TtfLesen.hpp"
#include "export/formats/Woff2.hpp"
#include "tests/pixelschrift/Pixelhilfen.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace pixelhilfen;

TEST(PixelschriftFreeType, TtfZeichnetJedesPixelBeiEinsZweiUndDreifachMitUndOhneHinting)
{
    for (const auto& v : vorlagen()) {
        SCOPED_TRACE(v.name);
        const auto ttf = Export::ttfSchreiben(v.satz, v.optionen);
        ASSERT_TRUE(ttf.ok()) << ttf.meldung();
        Gesicht g(*ttf);
        ASSERT_TRUE(FT_IS_SCALABLE(g.face()));
        for (int skala = 1; skala <= 3; ++skala) {
            ASSERT_EQ(FT_Set_Pixel_Sizes(g.face(), 0, static_cast<FT_UInt>(v.satz.DIMENSION2.HOEHE * skala)), 0);
            vergleichen(v, g.face(), skala, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO);
            vergleichen(v, g.face(), skala, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_MONOCHROME);
        }
    }
}

// Between the multiples of the design size nothing is exact, but the font's program runs
// and every glyph loads, hinted and rendered, at every size.
TEST(PixelschriftFreeType, TtfLaedtJedeGlypheBeiJederGroesse)
{
    for (const auto& v : vorlagen()) {
        SCOPED_TRACE(v.name);
        const auto ttf = Export::ttfSchreiben(v.satz, v.optionen);
        ASSERT_TRUE(ttf.ok()) << ttf.meldung();
        Gesicht g(*ttf);
        for (int ppem = 1; ppem <= 3 * v.satz.DIMENSION2.HOEHE + 1; ++ppem) {
            ASSERT_EQ(FT_Set_Pixel_Sizes(g.face(), 0, static_cast<FT_UInt>(ppem)), 0);
            for (FT_Long i = 0; i < g.face()->num_glyphs; ++i) {
                ASSERT_EQ(FT_Load_Glyph(g.face(), static_cast<FT_UInt>(i), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), 0)
                    << "Glyphe " << i << " bei " << ppem << " Pixeln";
            }
        }
    }
}

TEST(PixelschriftFreeType, OtbSchnittGlyphFuerGlyph)
{
    for (const auto& v : vorlagen()) {
        SCOPED_TRACE(v.name);
        const auto otb = Export::otbSchreiben(v.satz, v.optionen);
        ASSERT_TRUE(otb.ok()) << otb.meldung();
        Gesicht g(*otb);
        ASSERT_FALSE(FT_IS_SCALABLE(g.face()));
        ASSERT_EQ(g.face()->num_fixed_sizes, 1);
        EXPECT_EQ(g.face()->available_sizes[0].height, v.satz.DIMENSION2.HOEHE);
        ASSERT_EQ(FT_Select_Size(g.face(), 0), 0);
        vergleichen(v, g.face(), 1, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO);
    }
}

// With --strike the TrueType font carries the OTB's strike too: FreeType draws it at the
// design size (a bitmap, not the outline) and the outlines elsewhere, exact in both.
TEST(PixelschriftFreeType, TtfMitSchnittZeichnetIhnInDerDesigngroesseSonstDieUmrisse)
{
    for (const auto& v : vorlagen()) {
        SCOPED_TRACE(v.name);
        auto optionen = v.optionen;
        optionen.strich = true;
        const auto ttf = Export::ttfSchreiben(v.satz, optionen);
        ASSERT_TRUE(ttf.ok()) << ttf.meldung();
        Gesicht g(*ttf);
        ASSERT_EQ(g.face()->num_fixed_sizes, 1);
        // A font whose only outline is .notdef's FreeType takes for a bitmap font with a
        // placeholder outline: then it draws the strike alone.
        const auto plan = Export::schriftPlanen(v.satz, optionen);
        ASSERT_TRUE(plan.ok()) << plan.meldung();
        const bool tinte = std::any_of(plan->glyphen.begin() + 1, plan->glyphen.end(),
                                       [](const Export::Planglyph& p) { return !p.bild.leer(); });
        ASSERT_EQ(FT_IS_SCALABLE(g.face()), tinte);
        const int hoehe = v.satz.DIMENSION2.HOEHE;
        for (int skala = 1; skala <= (tinte ? 2 : 1); ++skala) {
            ASSERT_EQ(FT_Set_Pixel_Sizes(g.face(), 0, static_cast<FT_UInt>(hoehe * skala)), 0);
            // .notdef always has ink.
            ASSERT_EQ(FT_Load_Glyph(g.face(), 0, FT_LOAD_DEFAULT), 0);
            EXPECT_EQ(g.face()->glyph->format, skala == 1 ? FT_GLYPH_FORMAT_BITMAP : FT_GLYPH_FORMAT_OUTLINE);
            vergleichen(v, g.face(), skala, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO);
        }
        if (!tinte) {
            continue;
        }
        ASSERT_EQ(FT_Set_Pixel_Sizes(g.face(), 0, static_cast<FT_UInt>(hoehe)), 0);
        ASSERT_EQ(FT_Load_Glyph(g.face(), 0, FT_LOAD_NO_BITMAP), 0);
        EXPECT_EQ(g.face()->glyph->format, FT_GLYPH_FORMAT_OUTLINE);
        vergleichen(v, g.face(), 1, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO);
    }
}

// The readers verify uses, which have no FreeType: the same pictures and advances back.
TEST(PixelschriftLesen, TtfWoff2UndOtbGebenDieGlyphenZurueck)
{
    for (const auto& v : vorlagen()) {
        SCOPED_TRACE(v.name);
        const auto& s = v.satz;
        const auto ttf = Export::ttfSchreiben(s, v.optionen);
        const auto woff2 = Export::woff2Schreiben(s, v.optionen);
        const auto otb = Export::otbSchreiben(s, v.optionen);
        ASSERT_TRUE(ttf.ok() && woff2.ok() && otb.ok());
        EXPECT_LT(woff2->size(), ttf->size());
        const int b = s.DIMENSION2.BREITE;
        const int h = s.DIMENSION2.HOEHE;
        const auto seite = s.METRIK.codeseite;
        for (const auto& [art, g] : {std::pair{"ttf", Export::ttfLesen(*ttf, b, h, {}, seite)},
                                     std::pair{"woff2", Export::ttfLesen(*woff2, b, h, {}, seite)},
                                     std::pair{"otb", Export::otbLesen(*otb, b, h, {}, seite)}}) {
            SCOPED_TRACE(art);
            ASSERT_TRUE(g.ok()) << g.meldung();
            ASSERT_EQ(g->bilder.size(), 256U);
            for (int code = 0; code < 256; ++code) {
                const auto e = erwartet(v, code, 1);
                const auto c = static_cast<std::size_t>(code);
                if (!e) {
                    EXPECT_EQ(g->vorschuebe[c], -1) << "Code " << code;
                    continue;
                }
                EXPECT_EQ(g->bilder[c], Glyphen::exportBild(s, code)) << "Code " << code;
                EXPECT_EQ(g->vorschuebe[c], e->vorschub) << "Code " << code;
            }
        }
    }
}

// A TrueType font whose strike draws another picture than its outlines draws differently
// at the design size than elsewhere: verify's reader refuses it, naming the code.
TEST(PixelschriftLesen, TtfMitAbweichendemSchnittWirdAbgelehnt)
{
    const auto v = vorlagen()[4]; // Randglyphen
    auto plan = Export::schriftPlanen(v.satz, v.optionen);
    ASSERT_TRUE(plan.ok()) << plan.meldung();
    const auto strich = Export::strichTabellen(*plan);
    ASSERT_TRUE(strich.ok()) << strich.meldung();
    for (auto& g : plan->glyphen) {
        if (g.code == 'A') {
            g.bild.setzen(5, 5, true);
        }
    }
    const auto ttf = Export::ttfAusPlan(*plan);
    ASSERT_TRUE(ttf.ok()) << ttf.meldung();
    const auto verzeichnis = Export::Sfnt::verzeichnisLesen(*ttf);
    ASSERT_TRUE(verzeichnis.ok());
    std::vector<Export::Sfnt::Tabelle> tabellen;
    for (const auto& [kennung, daten] : verzeichnis->tabellen) {
        tabellen.push_back({kennung, std::string(daten)});
    }
    tabellen.push_back({Export::Sfnt::kennung("EBLC"), strich->eblc});
    tabellen.push_back({Export::Sfnt::kennung("EBDT"), strich->ebdt});
    const std::string gemischt = Export::Sfnt::zusammenbauen(tabellen);
    Export::Ausgabe a;
    a.format = Export::Format::Ttf;
    a.codeseite = v.satz.METRIK.codeseite;
    const auto g =
        Export::decodieren(Export::Format::Ttf, gemischt, a, v.satz.DIMENSION2.BREITE, v.satz.DIMENSION2.HOEHE);
    ASSERT_FALSE(g.ok());
    EXPECT_EQ(g.meldung(), "Code 65: der Bitmapschnitt zeichnet anderes als die Umrisse (Bild oder Vorschub)");
    // The same font with its own strike reads back.
    const auto eigen = Export::ttfAusPlan(*plan, true);
    ASSERT_TRUE(eigen.ok()) << eigen.meldung();
    EXPECT_TRUE(
        Export::decodieren(Export::Format::Ttf, *eigen, a, v.satz.DIMENSION2.BREITE, v.satz.DIMENSION2.HOEHE).ok());
}

} // namespace
