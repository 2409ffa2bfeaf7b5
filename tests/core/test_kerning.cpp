/*
 * Follows kerning pairs from a single edit of a list, through a metrics change and a comparison of
 * two sets, to fonts written out and imported again. The lists keep to one form throughout: sorted
 * by left code, then right code, without zero values, and a pair not listed reads as 0. The edits
 * work on lists in memory, while the import tests need real font files: one exported to a
 * temporary folder, and the installed DejaVu Sans, whose values are compared with FreeType's own.
 */
#include "check/Diff.hpp"
#include "export/formats/Otb.hpp"
#include "export/formats/Ttf.hpp"
#include "glyphs/Kerning.hpp"
#include "glyphs/Metrikaenderung.hpp"

#include "tests/support/Hilfen.hpp"
#include "tests/support/Schriften.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include <gtest/gtest.h>

using Glyphen::Kernpaar;

namespace {

// One edit of a pair list and its outcome. The error text comes last with an empty default, so
// cases that succeed can leave it out; a text there switches the test to expecting a refusal.
struct Kernfall {
    const char* name;
    std::vector<Kernpaar> vorher;
    Kernpaar setzen;
    std::vector<Kernpaar> nachher; // what the pairs are afterwards
    const char* fehler = "";       // part of the message; then nothing changes
};

class KerningSetzen : public ::testing::TestWithParam<Kernfall> {};

TEST_P(KerningSetzen, SortiertOhneNullUndBegrenzt)
{
    const auto& f = GetParam();
    const auto neu = Glyphen::kernSetzen(f.vorher, f.setzen.links, f.setzen.rechts, f.setzen.wert);
    if (std::string(f.fehler).empty()) {
        ASSERT_TRUE(neu) << neu.meldung();
        EXPECT_EQ(*neu, f.nachher);
        // Reads each expected pair back through the lookup too, which has to find its way in the
        // list that was just built.
        for (const auto& p : f.nachher) {
            EXPECT_EQ(Glyphen::kernwert(*neu, p.links, p.rechts), p.wert);
        }
        // No case contains the pair 1 + 1, so this checks that an absent pair reads as 0.
        EXPECT_EQ(Glyphen::kernwert(*neu, 1, 1), 0);
    } else {
        ASSERT_FALSE(neu);
        EXPECT_NE(neu.meldung().find(f.fehler), std::string::npos) << neu.meldung();
    }
}

// Order is by left code first: 84 + 111 goes between 65 + 86 and 86 + 65, and 65 + 84 goes before
// 65 + 86. The value 0 deletes a pair and does nothing if there is none. GoogleTest needs the case
// names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KerningSetzen,
    ::testing::Values(
        Kernfall{"Neu", {}, {65, 86, -1}, {{65, 86, -1}}},
        Kernfall{"Einsortiert", {{65, 86, -1}, {86, 65, -2}}, {84, 111, 3}, {{65, 86, -1}, {84, 111, 3}, {86, 65, -2}}},
        Kernfall{"GleicherLinksDavor", {{65, 86, -1}}, {65, 84, -2}, {{65, 84, -2}, {65, 86, -1}}},
        Kernfall{"Ersetzt", {{65, 86, -1}}, {65, 86, -4}, {{65, 86, -4}}},
        Kernfall{"NullEntfernt", {{65, 86, -1}, {86, 65, -2}}, {65, 86, 0}, {{86, 65, -2}}},
        Kernfall{"NullOhnePaar", {{65, 86, -1}}, {66, 86, 0}, {{65, 86, -1}}},
        Kernfall{"Grenzen", {}, {0, 255, -127}, {{0, 255, -127}}},
        Kernfall{"ZuWeit", {}, {65, 86, 128}, {}, "zwischen -127 und 127"},
        Kernfall{"CodeZuGross", {}, {65, 256, 1}, {}, "Code 256"},
        Kernfall{"CodeNegativ", {}, {-1, 65, 1}, {}, "Code -1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Kerning, HoechstensSovielePaareDochErsetzenGehtImmer)
{
    std::vector<Kernpaar> voll;
    for (std::size_t k = 0; k < Glyphen::MAX_KERNPAARE; ++k) {
        // Counting k up gives distinct pairs already in sorted order: 0 + 0, 0 + 1, up to 3 + 255
        // for 1024 pairs. 200 + 200 is therefore new, while 0 + 5 is present.
        voll.push_back({static_cast<int>(k / 256), static_cast<int>(k % 256), 1});
    }
    const auto mehr = Glyphen::kernSetzen(voll, 200, 200, 1);
    ASSERT_FALSE(mehr);
    EXPECT_NE(mehr.meldung().find("1024"), std::string::npos);
    const auto ersetzt = Glyphen::kernSetzen(voll, 0, 5, -3);
    ASSERT_TRUE(ersetzt);
    EXPECT_EQ(Glyphen::kernwert(*ersetzt, 0, 5), -3);
    // Removing a pair must also work on a full list, since it needs no extra room.
    EXPECT_TRUE(Glyphen::kernSetzen(voll, 0, 5, 0));
}

TEST(Kerning, MetrikaenderungSetztPaareOderNichts)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    Glyphen::Metrikaenderung a;
    // The entries apply in order, so the later 0 takes away the 65 + 86 set at the start and one
    // pair remains.
    a.kerning = {{65, 86, -1}, {86, 65, -2}, {65, 86, 0}};
    const auto m = Glyphen::aendern(satz, a);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->kerning, (std::vector<Kernpaar>{{86, 65, -2}}));

    // The first entry is valid, but 200 lies beyond 127; the whole change fails rather than
    // setting half of it.
    a.kerning = {{84, 111, 3}, {65, 86, 200}};
    const auto falsch = Glyphen::aendern(satz, a);
    ASSERT_FALSE(falsch);
    EXPECT_NE(falsch.meldung().find("200"), std::string::npos);
}

TEST(Kerning, DiffNenntJedesAndersePaar)
{
    MODUL_ALLGEMEIN::Zeichensatz a;
    MODUL_ALLGEMEIN::Zeichensatz b;
    // 65 + 86 agrees and is not listed, 84 + 111 differs in value, and 86 + 65 exists on one side,
    // where the report prints a dash for the other.
    a.METRIK.kerning = {{65, 86, -1}, {84, 111, 2}};
    b.METRIK.kerning = {{65, 86, -1}, {84, 111, 1}, {86, 65, -2}};
    const auto v = Diff::vergleichen(a, b);
    EXPECT_FALSE(v.gleich());
    EXPECT_EQ(v.metrik.kerning, (std::vector<std::pair<int, int>>{{84, 111}, {86, 65}}));
    EXPECT_EQ(Diff::bericht(a, b, v), "Kerning 84 ('T') + 111 ('o'): 2 | 1\n"
                                      "Kerning 86 ('V') + 65 ('A'): - | -2\n");
    b.METRIK.kerning = a.METRIK.kerning;
    EXPECT_TRUE(Diff::vergleichen(a, b).gleich());
}

// The project's own TrueType font, imported at its design size, and its OTB strike: the pairs between the
// imported glyphs come back whole; a pair with a glyph outside the range does not, and the
// set's pair between codes not imported stays.
TEST(Kerning, ImportAusTrueTypeGibtDiePaareZurueck)
{
    auto satz = importhilfen::vorbelegt(8, 8);
    Glyphen::Bitmap b(8, 8);
    b.setzen(3, 3, true);
    // All codes share one picture with a set pixel, as the test is about the pairs and not the
    // shapes.
    satz.SYMBOLE.fill(b.alsBittext());
    satz.METRIK.vorschub.fill(6);
    satz.METRIK.kerning = {{65, 86, -1}, {84, 111, -2}, {86, 65, 9}, {86, 120, -3}};
    Export::PixelschriftOptionen o;
    // Code 120 lies outside this range, so the pair 86 + 120 has no right glyph in the exported
    // font.
    o.codes = {65, 111};
    testhilfen::TempOrdner ordner;
    for (const bool otb : {false, true}) {
        SCOPED_TRACE(otb ? "OTB, ein Schnitt" : "TrueType");
        const auto schrift = otb ? Export::otbSchreiben(satz, o) : Export::ttfSchreiben(satz, o);
        ASSERT_TRUE(schrift) << schrift.meldung();
        const std::string pfad = ordner.datei(otb ? "k.otb" : "k.ttf");
        testhilfen::dateiSchreiben(pfad, *schrift);
        auto ziel = importhilfen::vorbelegt(8, 8);
        // 1 + 2 lies below the imported range and must survive; 65 + 86 lies inside it, and its 4
        // must give way to the font's -1.
        ziel.METRIK.kerning = {{1, 2, 5}, {65, 86, 4}};
        Import::Optionen io;
        if (!otb) {
            io.pixelGroesse = 8;
        }
        io.von = 32;
        io.bis = 119; // 'x' is left out
        const auto e = importhilfen::importiert(pfad, ziel, io);
        EXPECT_EQ(e.satz.METRIK.kerning, (std::vector<Kernpaar>{{1, 2, 5}, {65, 86, -1}, {84, 111, -2}, {86, 65, 9}}));
        // Counts the pairs taken from the font, without the 1 + 2 that was there before.
        EXPECT_EQ(e.bericht.kernpaare, 3);
    }
}

// DejaVu Sans has a kern table: every pair the import takes is FreeType's own value at that
// size, rounded to whole pixels.
TEST(Kerning, ImportNimmtFreeTypesWerte)
{
    const std::string pfad = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    Import::Optionen io;
    io.pixelGroesse = 16;
    const auto e = importhilfen::importiert(pfad, importhilfen::vorbelegt(16, 24), io);
    ASSERT_GT(e.satz.METRIK.kerning.size(), 100U);
    FT_Library ft = nullptr;
    FT_Face f = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&ft), 0);
    ASSERT_EQ(FT_New_Face(ft, pfad.c_str(), 0, &f), 0);
    ASSERT_EQ(FT_Set_Pixel_Sizes(f, 0, 16), 0);
    for (const auto& p : e.satz.METRIK.kerning) {
        FT_Vector v{};
        // Goes from code to character by the set's code page, then to the font's glyph index. The
        // dereference relies on an imported pair naming only codes that have a character.
        const auto zeichen = [&](int code) {
            return FT_Get_Char_Index(
                f, static_cast<FT_ULong>(*Glyphen::zeichen(e.satz.METRIK.codeseite, static_cast<std::uint8_t>(code))));
        };
        // Unfitted values are scaled to the size but not rounded to the pixel grid, which leaves
        // the rounding to the next line.
        ASSERT_EQ(FT_Get_Kerning(f, zeichen(p.links), zeichen(p.rechts), FT_KERNING_UNFITTED, &v), 0);
        // Halves round away from zero: -160/64 = -2.5 becomes -3.
        EXPECT_EQ(p.wert, static_cast<int>(std::lround(static_cast<double>(v.x) / 64.0))) << p.links << " " << p.rechts;
    }
    EXPECT_EQ(Glyphen::kernwert(e.satz.METRIK.kerning, 'T', 'o'), -3);
    FT_Done_Face(f);
    FT_Done_FreeType(ft);
}

} // namespace
