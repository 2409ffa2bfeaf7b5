#include "check/Satzvorschau.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Satzvorschau::Punkt;

namespace {

[[nodiscard]] Glyphen::Bitmap bild(const std::vector<std::string>& zeilen)
{
    Glyphen::Bitmap b(static_cast<int>(zeilen.front().size()), static_cast<int>(zeilen.size()));
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        for (std::size_t s = 0; s < zeilen[z].size(); ++s) {
            b.setzen(static_cast<int>(z), static_cast<int>(s), zeilen[z][s] == '#');
        }
    }
    return b;
}

// The line as text: "." free, "#" set, "e" draft cell, "E" set in the draft, "x" missing.
[[nodiscard]] std::vector<std::string> text(const Satzvorschau::Satzbild& b)
{
    std::vector<std::string> aus;
    for (int z = 0; z < b.hoehe; ++z) {
        std::string zeile;
        for (int s = 0; s < b.breite; ++s) {
            zeile += ".#eEx"[static_cast<int>(b.punkt(z, s))];
        }
        aus.push_back(zeile);
    }
    return aus;
}

struct Aufbau {
    MODUL_ALLGEMEIN::Zeichensatz satz;
    Vorschau::Geraetesatz geraet;
};

// 4 x 3 cells, ascent 2. "A" reaches column 3 but advances 3, "B" advances 5, the blank 2;
// code 200 is not in the export.
[[nodiscard]] Aufbau aufbau()
{
    Aufbau a;
    a.satz.DIMENSION2 = {4, 3};
    a.satz.METRIK.aufstieg = 2;
    a.satz.METRIK.vorschub['A'] = 3;
    a.satz.METRIK.vorschub['B'] = 5;
    a.satz.METRIK.vorschub[' '] = 2;
    a.geraet.breite = 4;
    a.geraet.hoehe = 3;
    a.geraet.glyphen['A'] = bild({"#..#", "####", "...."});
    a.geraet.glyphen['B'] = bild({"##..", "#...", "#..."});
    a.geraet.glyphen[' '] = bild({"....", "....", "...."});
    return a;
}

TEST(Satzvorschau, StiftRuecktUmDieBreitenAufEinerGrundlinie)
{
    const auto a = aufbau();
    const auto b = Satzvorschau::setzen(a.satz, a.geraet, "AB A");
    EXPECT_EQ(b.stifte, (std::vector<int>{0, 3, 8, 10, 13}));
    EXPECT_EQ(b.grundlinie, 2);
    // 14 wide: the last "A" cell ends at 10 + 4. Column 3 holds both A's last column and
    // B's first.
    EXPECT_EQ(text(b), (std::vector<std::string>{"#..##.....#..#", "####......####", "...#.........."}));
}

TEST(Satzvorschau, EntwurfUndFehlenderCodeMarkiert)
{
    const auto a = aufbau();
    const auto entwurf =
        Satzvorschau::setzen(a.satz, a.geraet, "AB A", Satzvorschau::Entwurf{'B', bild({"....", "..#.", "...."})});
    EXPECT_EQ(text(entwurf), (std::vector<std::string>{"#..#eee...#..#", "####eEe...####", "...eeee......."}));
    // The grid showing what is stored is no draft.
    EXPECT_EQ(text(Satzvorschau::setzen(a.satz, a.geraet, "AB A", Satzvorschau::Entwurf{'B', *a.geraet.glyphen['B']})),
              text(Satzvorschau::setzen(a.satz, a.geraet, "AB A")));

    // Not in the export: its cell at its advance (here the width, 4).
    const auto fehlt = Satzvorschau::setzen(a.satz, a.geraet, "A\xC8");
    EXPECT_EQ(fehlt.stifte, (std::vector<int>{0, 3, 7}));
    EXPECT_EQ(text(fehlt), (std::vector<std::string>{"#..#xxx", "####xxx", "...xxxx"}));
}

TEST(Satzvorschau, LeereZeileUndGrundlinieInDerZelle)
{
    auto a = aufbau();
    const auto leer = Satzvorschau::setzen(a.satz, a.geraet, "");
    EXPECT_EQ(leer.breite, 0);
    EXPECT_EQ(leer.stifte, std::vector<int>{0});
    a.satz.METRIK.aufstieg = 9; // beyond the cell, as lint warns
    EXPECT_EQ(Satzvorschau::setzen(a.satz, a.geraet, "A").grundlinie, 3);
}

// A pair moves the pen between its two glyphs only, a dragged value counts instead of the
// set's, and the pen never goes left of the line's start.
TEST(Satzvorschau, KerningZwischenDenGlyphenDesPaars)
{
    auto a = aufbau();
    a.satz.METRIK.kerning = {{' ', 'A', -9}, {'A', 'B', -1}, {'B', 'A', 2}}; // sorted, as the model keeps them
    const auto b = Satzvorschau::setzen(a.satz, a.geraet, "ABA A");
    EXPECT_EQ(b.stifte, (std::vector<int>{0, 2, 9, 12, 5, 8}));
    EXPECT_EQ(Satzvorschau::setzen(a.satz, a.geraet, "AB", std::nullopt, Glyphen::Kernpaar{'A', 'B', 1}).stifte,
              (std::vector<int>{0, 4, 9}));
    EXPECT_EQ(Satzvorschau::setzen(a.satz, a.geraet, " A").stifte, (std::vector<int>{0, 0, 3}));
}

} // namespace
