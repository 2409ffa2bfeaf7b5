// The kerning pairs as FreeType reads them from the `kern` table, without any shaping: by
// glyph index in font units, and at the design size in whole pixels.
#include "export/formats/Otb.hpp"
#include "export/formats/Ttf.hpp"
#include "export/formats/Woff2.hpp"
#include "tests/pixelschrift/Pixelhilfen.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace {

using namespace pixelhilfen;

// Four codes, A, T, V and o, share one picture and the advance 7, so only the pairs tell them
// apart. Pairs are ordered and take both signs: A before V closes up by 1 pixel, V before A opens
// by 3.
[[nodiscard]] Zeichensatz gekernt()
{
    Zeichensatz s = leer(8, 8);
    for (const int code : {65, 84, 86, 111}) {
        zeichnen(s, code, {"........", ".######.", ".#....#.", ".#....#.", ".######."});
        s.METRIK.vorschub[static_cast<std::size_t>(code)] = 7;
    }
    s.METRIK.kerning = {{65, 86, -1}, {84, 111, -2}, {86, 65, 3}, {66, 65, -1}}; // 'B' has no glyph
    return s;
}

[[nodiscard]] Export::PixelschriftOptionen optionen()
{
    Export::PixelschriftOptionen o;
    // The test pairs also need T (84) and V (86) in the font; both lie between these two codes.
    o.codes = {65, 111};
    return o;
}

[[nodiscard]] FT_Vector kerning(FT_Face f, char32_t links, char32_t rechts, FT_UInt art)
{
    FT_Vector v{};
    // FT_Get_Kerning takes glyph indices, so the characters go through the font's character map
    // first; one it lacks becomes index 0.
    EXPECT_EQ(FT_Get_Kerning(f, FT_Get_Char_Index(f, links), FT_Get_Char_Index(f, rechts), art, &v), 0);
    return v;
}

TEST(PixelschriftKerning, FreeTypeLiestDiePaareAusTtfOtbUndWoff2)
{
    const auto plan = Export::schriftPlanen(gekernt(), optionen());
    ASSERT_TRUE(plan);
    const int einheiten = plan->einheiten;
    // At one unit a pixel, raw pixel counts in the table would pass for font units.
    ASSERT_GT(einheiten, 1);
    // The last two pairs are not in the set's list and must give 0, though their glyphs are kerned
    // in other pairs.
    const struct {
        char32_t links, rechts;
        int pixel;
    } paare[] = {{'A', 'V', -1}, {'T', 'o', -2}, {'V', 'A', 3}, {'A', 'T', 0}, {'o', 'A', 0}};
    for (const bool otb : {false, true}) {
        SCOPED_TRACE(otb ? "OTB" : "TTF");
        const auto bytes =
            otb ? Export::otbSchreiben(gekernt(), optionen()) : Export::ttfSchreiben(gekernt(), optionen());
        ASSERT_TRUE(bytes) << bytes.meldung();
        Gesicht g(*bytes);
        ASSERT_TRUE(FT_HAS_KERNING(g.face()));
        // The OTB's size is picked by the index of its strike, the TTF's by scaling to the cell
        // height of 8 pixels.
        if (otb) {
            ASSERT_EQ(FT_Select_Size(g.face(), 0), 0);
        } else {
            ASSERT_EQ(FT_Set_Pixel_Sizes(g.face(), 0, 8), 0);
        }
        for (const auto& p : paare) {
            EXPECT_EQ(kerning(g.face(), p.links, p.rechts, FT_KERNING_UNSCALED).x, p.pixel * einheiten);
            if (!otb) {
                // 26.6 pixels at the design size: whole pixels. (FreeType's default mode damps
                // kerning below 25 pixels per em; the unfitted one only scales.)
                EXPECT_EQ(kerning(g.face(), p.links, p.rechts, FT_KERNING_UNFITTED).x, p.pixel * 64);
            }
        }
    }
}

TEST(PixelschriftKerning, OhnePaareKeineKernTabelle)
{
    Zeichensatz s = gekernt();
    s.METRIK.kerning.clear();
    const auto ttf = Export::ttfSchreiben(s, optionen());
    ASSERT_TRUE(ttf);
    Gesicht g(*ttf);
    EXPECT_FALSE(FT_HAS_KERNING(g.face()));
}

TEST(PixelschriftKerning, OtsNimmtDieKernTabelleAn)
{
    if (OTS_SANITIZE[0] == '\0' || ::access(OTS_SANITIZE, X_OK) != 0) {
        GTEST_SKIP() << "ots-sanitize fehlt";
    }
    testhilfen::TempOrdner ordner;
    const auto ttf = Export::ttfSchreiben(gekernt(), optionen());
    ASSERT_TRUE(ttf);
    const std::string pfad = ordner.datei("k.ttf");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // sanitizer opens it.
    std::ofstream(pfad, std::ios::binary) << *ttf;
    const auto lauf = testhilfen::prozessStarten(OTS_SANITIZE, {pfad, ordner.datei("bereinigt")});
    EXPECT_EQ(lauf.status, 0) << lauf.aus << lauf.fehler;
    // The exit status alone is not enough: OTS can drop an optional table with a message and still
    // succeed.
    EXPECT_EQ(lauf.fehler.find("kern"), std::string::npos) << lauf.fehler;
}

} // namespace
