// The shapes and whole-glyph edits a designer uses, each as a table of pictures worked out
// by hand: quarter turns, italic, twice and half the size, the ellipse, mirror drawing, and
// the same edits over a range of codes.
#include "glyphs/BereichAnwenden.hpp"
#include "glyphs/Transformationen.hpp"
#include "glyphs/Zeichenwerkzeuge.hpp"

#include "tests/support/Bilder.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using bildhilfen::bild;
using bildhilfen::text;
using Glyphen::Bitmap;
using Glyphen::Punkt;

namespace {

// A table's pictures are held by value: an initializer list in a table would outlive its rows.
using Zeilen = std::vector<std::string>;

[[nodiscard]] Bitmap bildAus(const Zeilen& zeilen)
{
    Bitmap b(zeilen.empty() ? 0 : static_cast<int>(zeilen.front().size()), static_cast<int>(zeilen.size()));
    for (int z = 0; z < b.hoehe(); ++z) {
        for (int s = 0; s < b.breite(); ++s) {
            b.setzen(z, s, zeilen[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)] == '#');
        }
    }
    return b;
}

[[nodiscard]] std::string textAus(const Zeilen& zeilen)
{
    return text(bildAus(zeilen));
}

struct Umformfall {
    const char* name;
    std::function<Bitmap(const Bitmap&)> umformen;
    Zeilen vorher;
    Zeilen nachher;
};

class Umformungen : public ::testing::TestWithParam<Umformfall> {};

TEST_P(Umformungen, WieVonHand)
{
    const Umformfall& f = GetParam();
    EXPECT_EQ(text(f.umformen(bildAus(f.vorher))), textAus(f.nachher));
}

const Zeilen L_QUADRAT = {"#...", "#...", "#...", "####"};

INSTANTIATE_TEST_SUITE_P(
    Faelle, Umformungen,
    ::testing::Values(
        Umformfall{"RechtsDrehenQuadrat", &Glyphen::rechtsDrehen, L_QUADRAT, {"####", "#...", "#...", "#..."}},
        Umformfall{"LinksDrehenQuadrat", &Glyphen::linksDrehen, L_QUADRAT, {"...#", "...#", "...#", "####"}},
        // 4 wide, 2 high: the turned picture is 2 wide and 4 high; its middle two rows stay
        // (in columns 1 and 2), its top and bottom rows (three pixels) are cut.
        Umformfall{"RechtsDrehenBreitSchneidet", &Glyphen::rechtsDrehen, {"#..#", "##.."}, {".#..", "...."}},
        Umformfall{"LinksDrehenBreitSchneidet", &Glyphen::linksDrehen, {"#..#", "##.."}, {"....", "..#."}},
        // 2 wide, 4 high: the turned picture is 4 wide, its outer columns are cut.
        Umformfall{"RechtsDrehenHoch", &Glyphen::rechtsDrehen, {"#.", "##", ".#", "#."}, {"..", ".#", "##", ".."}},
        Umformfall{"KursivJeZweiZeilen",
                   [](const Bitmap& b) { return Glyphen::kursiv(b, 4, 2); },
                   {"#....", "#....", "#....", "#....", "#....", "#...."},
                   {".#...", ".#...", "#....", "#....", ".....", "....."}},
        Umformfall{"KursivJeZeileBisZumRand",
                   [](const Bitmap& b) { return Glyphen::kursiv(b, 3, 1); },
                   {"..#..", "..#..", "..#..", "..#.."},
                   {"....#", "...#.", "..#..", ".#..."}},
        Umformfall{"VerdoppelnUmDieGrundlinie",
                   [](const Bitmap& b) { return Glyphen::verdoppeln(b, 3); },
                   {"....", "....", "#.#.", "...."},
                   {"....", "##..", "##..", "...."}},
        Umformfall{"VerdoppelnUnterlaengeWaechstNachUnten",
                   [](const Bitmap& b) { return Glyphen::verdoppeln(b, 2); },
                   {"....", ".#..", "#...", "...."},
                   {"..##", "..##", "##..", "##.."}},
        Umformfall{"HalbierenJedesPixelZaehlt",
                   [](const Bitmap& b) { return Glyphen::halbieren(b, 4); },
                   {"#...", "....", "...#", "...."},
                   {"....", "....", "#...", ".#.."}},
        Umformfall{"HalbierenUndVerdoppelnZurueck",
                   [](const Bitmap& b) { return Glyphen::verdoppeln(Glyphen::halbieren(b, 4), 4); },
                   {"##..", "##..", "..##", "..##"},
                   {"##..", "##..", "..##", "..##"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Drehen, ViermalUndHinUndZurueckIstDasBild)
{
    const Bitmap b = bild({"#..#.", ".##..", "#...#", "..#..", "#.##."});
    Bitmap r = b;
    for (int i = 0; i < 4; ++i) {
        r = Glyphen::rechtsDrehen(r);
    }
    EXPECT_EQ(text(r), text(b));
    EXPECT_EQ(text(Glyphen::linksDrehen(Glyphen::rechtsDrehen(b))), text(b));
    // Width and height differ by an even number: what survives the turn comes back.
    const Bitmap breit = bild({"......", ".##...", "..#...", "......"});
    EXPECT_EQ(text(Glyphen::linksDrehen(Glyphen::rechtsDrehen(breit))), text(breit));
}

TEST(Kursiv, NeigungUnterEinsIstEins)
{
    const Bitmap b = bild({".#.", ".#."});
    EXPECT_EQ(text(Glyphen::kursiv(b, 2, 0)), text(Glyphen::kursiv(b, 2, 1)));
}

struct Ellipsenfall {
    const char* name;
    Punkt von;
    Punkt bis;
    bool gefuellt;
    Zeilen nachher;
};

class Ellipsen : public ::testing::TestWithParam<Ellipsenfall> {};

TEST_P(Ellipsen, WieVonHand)
{
    const Ellipsenfall& f = GetParam();
    const Bitmap leer(7, 5);
    EXPECT_EQ(text(Glyphen::ellipse(leer, f.von, f.bis, f.gefuellt, true)), textAus(f.nachher));
    // Either corner first: the same shape; white on black draws the same cells white.
    EXPECT_EQ(text(Glyphen::ellipse(leer, f.bis, f.von, f.gefuellt, true)), textAus(f.nachher));
    EXPECT_EQ(text(Glyphen::invertieren(Glyphen::ellipse(Glyphen::invertieren(leer), f.von, f.bis, f.gefuellt, false))),
              textAus(f.nachher));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Ellipsen,
    ::testing::Values(
        Ellipsenfall{"Punkt", {2, 3}, {2, 3}, false, {".......", ".......", "...#...", ".......", "......."}},
        Ellipsenfall{"KreisDreiIstRingOhneEcken",
                     {0, 0},
                     {2, 2},
                     false,
                     {".#.....", "#.#....", ".#.....", ".......", "......."}},
        Ellipsenfall{"KreisFuenf", {0, 0}, {4, 4}, false, {".###...", "#...#..", "#...#..", "#...#..", ".###..."}},
        Ellipsenfall{
            "KreisFuenfGefuellt", {0, 0}, {4, 4}, true, {".###...", "#####..", "#####..", "#####..", ".###..."}},
        Ellipsenfall{"Ellipse", {1, 0}, {3, 6}, false, {".......", ".#####.", "#.....#", ".#####.", "......."}},
        Ellipsenfall{
            "EineZeileIstLinie", {2, 1}, {2, 5}, false, {".......", ".......", ".#####.", ".......", "......."}},
        // Past the edge the outline is the ellipse's own, not the picture's border.
        Ellipsenfall{"UeberDenRand", {-2, -2}, {2, 2}, false, {"..#....", "..#....", "##.....", ".......", "......."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Kreis, BoxAusMitteUndRadius)
{
    EXPECT_EQ(Glyphen::kreisBox({5, 5}, {5, 8}), (std::pair<Punkt, Punkt>{{2, 2}, {8, 8}}));
    // sqrt(8) = 2.83 rounds to 3.
    EXPECT_EQ(Glyphen::kreisBox({5, 5}, {7, 7}), (std::pair<Punkt, Punkt>{{2, 2}, {8, 8}}));
    EXPECT_EQ(Glyphen::kreisBox({1, 1}, {1, 1}), (std::pair<Punkt, Punkt>{{1, 1}, {1, 1}}));
}

TEST(Spiegelzeichnen, GespiegelteZellen)
{
    using V = std::vector<Punkt>;
    EXPECT_EQ(Glyphen::spiegelPunkte({1, 2}, 8, 6, true, false), (V{{1, 5}}));
    EXPECT_EQ(Glyphen::spiegelPunkte({1, 2}, 8, 6, false, true), (V{{4, 2}}));
    EXPECT_EQ(Glyphen::spiegelPunkte({1, 2}, 8, 6, true, true), (V{{1, 5}, {4, 2}, {4, 5}}));
    // On the axis of an odd width the cell is its own mirror.
    EXPECT_EQ(Glyphen::spiegelPunkte({0, 3}, 7, 6, true, false), V{});
    EXPECT_EQ(Glyphen::spiegelPunkte({0, 3}, 7, 6, true, true), (V{{5, 3}}));
    EXPECT_EQ(Glyphen::spiegelPunkte({0, 3}, 7, 6, false, false), V{});
}

TEST(BereichAnwenden, DrehenKursivUndGroesseAufDieGlyphenDesBereichs)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {4, 4};
    satz.METRIK.aufstieg = 3;
    for (auto& s : satz.SYMBOLE) {
        s = std::string(16, '0');
    }
    satz.SYMBOLE[65] = bild({"#...", "#...", "#...", "...."}).alsBittext();
    auto gedreht = satz;
    EXPECT_EQ(Glyphen::aufBereichAnwenden(gedreht, 60, 70, Glyphen::Bereichsaenderung::RechtsDrehen), 1);
    EXPECT_EQ(text(Bitmap::ausBittext(gedreht.SYMBOLE[65], 4, 4, Glyphen::Regel::Zeichnen)),
              text({".###", "....", "....", "...."}));
    // Italic about the set's baseline (3 rows), one pixel per row as asked.
    auto schraeg = satz;
    EXPECT_EQ(Glyphen::aufBereichAnwenden(schraeg, 65, 65, Glyphen::Bereichsaenderung::Kursiv, {}, 1), 1);
    EXPECT_EQ(text(Bitmap::ausBittext(schraeg.SYMBOLE[65], 4, 4, Glyphen::Regel::Zeichnen)),
              text({"..#.", ".#..", "#...", "...."}));
    auto doppelt = satz;
    EXPECT_EQ(Glyphen::aufBereichAnwenden(doppelt, 0, 255, Glyphen::Bereichsaenderung::Verdoppeln), 1);
    EXPECT_EQ(text(Bitmap::ausBittext(doppelt.SYMBOLE[65], 4, 4, Glyphen::Regel::Zeichnen)),
              text({"##..", "##..", "##..", "...."}));
    // Only italic asks for a slope; turns and italic say what they cut.
    using B = Glyphen::Bereichsaenderung;
    for (const auto& e : Glyphen::bereichsaenderungen()) {
        EXPECT_EQ(e.mitNeigung, e.art == B::Kursiv) << e.text;
        EXPECT_EQ(e.schneidet, e.art == B::Kursiv || e.art == B::RechtsDrehen || e.art == B::LinksDrehen) << e.text;
    }
    // A square cell's turn cuts nothing; italic cuts what it pushes past the right edge.
    EXPECT_EQ(Glyphen::wenigerGesetzt(satz, gedreht, 0, 255), 0);
    auto rechts = satz;
    rechts.SYMBOLE[66] = bild({"...#", "...#", "...#", "...."}).alsBittext();
    auto rechtsSchraeg = rechts;
    EXPECT_EQ(Glyphen::aufBereichAnwenden(rechtsSchraeg, 66, 66, Glyphen::Bereichsaenderung::Kursiv, {}, 1), 1);
    EXPECT_EQ(Glyphen::wenigerGesetzt(rechts, rechtsSchraeg, 0, 255), 2);
    EXPECT_EQ(Glyphen::wenigerGesetzt(rechts, rechtsSchraeg, 67, 255), 0);
}

} // namespace
