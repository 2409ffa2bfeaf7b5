#include "glyphs/Bitmap.hpp"
#include "glyphs/Transformationen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

using Glyphen::Bitmap;
using Glyphen::Regel;

namespace {

// A bit text of n characters, "0" and "1" at random.
std::string zufallsText(std::size_t n, unsigned saat)
{
    // The standard lays down the sequence of mt19937, so a seed gives the same text with any
    // library.
    std::mt19937 zufall(saat);
    std::string s(n, '0');
    for (auto& c : s) {
        c = (zufall() & 1U) != 0 ? '1' : '0';
    }
    return s;
}

// Rows written top to bottom, each left to right, "#" set: easy to read in a table.
Bitmap bild(int breite, std::initializer_list<const char*> zeilen)
{
    Bitmap b(breite, static_cast<int>(zeilen.size()));
    int z = 0;
    for (const char* zeile : zeilen) {
        for (int s = 0; s < breite; ++s) {
            b.setzen(z, s, zeile[s] == '#');
        }
        ++z;
    }
    return b;
}

struct Groesse {
    int breite;
    int hoehe;
};

class BitmapRundweg : public ::testing::TestWithParam<Groesse> {};

TEST_P(BitmapRundweg, BittextHinUndZurueck)
{
    const auto [breite, hoehe] = GetParam();
    const std::string text = zufallsText(static_cast<std::size_t>(breite * hoehe), 7);
    const Bitmap b = Bitmap::ausBittext(text, breite, hoehe, Regel::Export);
    EXPECT_EQ(b.anzahl(), breite * hoehe);
    // The text returns unchanged only because it has one character per pixel and nothing but '0'
    // and '1'; a '2' would come back as '0' under the Export rule.
    EXPECT_EQ(b.alsBittext(), text);
}

INSTANTIATE_TEST_SUITE_P(Groessen, BitmapRundweg, ::testing::Values(Groesse{16, 24}, Groesse{8, 12}, Groesse{0, 0}));

TEST(Bitmap, BittextFolgtDerKonvention)
{
    // The last character is pixel 0: top row, rightmost column; the first is the bottom
    // row's leftmost pixel.
    const Bitmap b = Bitmap::ausBittext("100"
                                        "000"
                                        "001",
                                        3, 3, Regel::Export);
    EXPECT_TRUE(b.pixel(0, 2));
    EXPECT_TRUE(b.pixel(2, 0));
    EXPECT_EQ(b.gesetztAnzahl(), 2);
    // Cells count from the text's end, along a row from right to left: cell = row * 3 + (2 -
    // column). So (0, 2) is cell 0 and (2, 0) is cell 8.
    EXPECT_TRUE(b.zelle(0));
    EXPECT_TRUE(b.zelle(8));
}

TEST(Bitmap, ZweiRegelnWasGesetztIst)
{
    const std::string text = "0123456789xA ";
    // With a single row as wide as the text, character s falls on column s, so the index need not
    // be turned round.
    const Bitmap zeichnen = Bitmap::ausBittext(text, 13, 1, Regel::Zeichnen);
    const Bitmap exportiert = Bitmap::ausBittext(text, 13, 1, Regel::Export);
    for (int s = 0; s < 13; ++s) {
        const char c = text[static_cast<std::size_t>(s)];
        EXPECT_EQ(zeichnen.pixel(0, s), c >= '1' && c <= '9') << c;
        EXPECT_EQ(exportiert.pixel(0, s), c == '1') << c;
    }
}

TEST(Bitmap, KurzerUndLangerText)
{
    // A short text leaves the pixels beyond it clear; of a long one the last characters count.
    const Bitmap kurz = Bitmap::ausBittext("11", 4, 1, Regel::Export);
    EXPECT_EQ(kurz.alsBittext(), "0011");
    const Bitmap lang = Bitmap::ausBittext("000001", 2, 1, Regel::Export);
    EXPECT_EQ(lang.alsBittext(), "01");
}

TEST(Bitmap, AusserhalbNichtsGesetzt)
{
    Bitmap b(2, 2);
    b.setzen(-1, 0, true);
    b.setzen(0, 2, true);
    b.setzen(2, 0, true);
    b.setzeZelle(4, true);
    EXPECT_TRUE(b.leer());
    EXPECT_FALSE(b.pixel(5, 5));
    EXPECT_EQ(Bitmap(30, 30).anzahl(), 900);
    EXPECT_EQ(Bitmap(300, 300).anzahl(), Glyphen::MAX_PIXEL_GROSS);
    EXPECT_EQ(Bitmap(-3, 4).anzahl(), 0);
}

struct Umformung {
    const char* name;
    Bitmap (*funktion)(const Bitmap&);
    Bitmap erwartet;
};

// The picture has no symmetry and has pixels on its edges, so each result in the table differs
// from it, and the shifts show that pixels pushed out are lost and do not reappear on the other
// side.
const Bitmap VORLAGE = bild(3, {"##.", "#..", "..#"});

class Transformationen : public ::testing::TestWithParam<Umformung> {};

TEST_P(Transformationen, Ergebnis)
{
    EXPECT_EQ(GetParam().funktion(VORLAGE).alsBittext(), GetParam().erwartet.alsBittext());
}

INSTANTIATE_TEST_SUITE_P(
    Alle, Transformationen,
    ::testing::Values(Umformung{"rechts", Glyphen::nachRechts, bild(3, {".##", ".#.", "..."})},
                      Umformung{"links", Glyphen::nachLinks, bild(3, {"#..", "...", ".#."})},
                      Umformung{"oben", Glyphen::nachOben, bild(3, {"#..", "..#", "..."})},
                      Umformung{"unten", Glyphen::nachUnten, bild(3, {"...", "##.", "#.."})},
                      Umformung{"waagerecht", Glyphen::waagerechtSpiegeln, bild(3, {".##", "..#", "#.."})},
                      Umformung{"senkrecht", Glyphen::senkrechtSpiegeln, bild(3, {"..#", "#..", "##."})},
                      Umformung{"invertieren", Glyphen::invertieren, bild(3, {"..#", ".##", "##."})}),
    [](const auto& info) { return std::string(info.param.name); });

// A function that does nothing would pass here too; the table above rules that out, and this test
// adds a picture of 384 pixels, larger than one word.
TEST(Transformationen, SpiegelnZweimalIstDasBild)
{
    const Bitmap b = Bitmap::ausBittext(zufallsText(384, 3), 16, 24, Regel::Export);
    EXPECT_EQ(Glyphen::waagerechtSpiegeln(Glyphen::waagerechtSpiegeln(b)), b);
    EXPECT_EQ(Glyphen::senkrechtSpiegeln(Glyphen::senkrechtSpiegeln(b)), b);
    EXPECT_EQ(Glyphen::invertieren(Glyphen::invertieren(b)), b);
}

} // namespace

// The word-at-a-time reading against the rule itself, pixel by pixel: texts of every length
// around the picture's, of every character the rules tell apart.
TEST(Bitmap, BittextWieZeichenFuerZeichen)
{
    std::mt19937 zufall(11);
    for (int fall = 0; fall < 2000; ++fall) {
        // Sizes reach 24 x 24 = 576 pixels, more than the 512 a bitmap holds, and texts run from 0
        // to 599 characters. The check below therefore goes by anzahl(), not by width times
        // height.
        const int breite = 1 + static_cast<int>(zufall() % 24);
        const int hoehe = 1 + static_cast<int>(zufall() % 24);
        std::string text(zufall() % 600, '0');
        for (auto& c : text) {
            // ':' and '/' stand next to the digits, 0xB1 is '1' with the top bit set.
            c = "01190x:/\xb1"[zufall() % 9];
        }
        for (const auto regel : {Glyphen::Regel::Export, Glyphen::Regel::Zeichnen}) {
            const auto b = Glyphen::Bitmap::ausBittext(text, breite, hoehe, regel);
            for (int i = 0; i < b.anzahl(); ++i) {
                const bool soll = static_cast<std::size_t>(i) < text.size() &&
                                  Glyphen::gesetzt(text[text.size() - 1 - static_cast<std::size_t>(i)], regel);
                ASSERT_EQ(b.zelle(i), soll) << breite << "x" << hoehe << " Text " << text.size() << " Pixel " << i;
            }
        }
    }
}

// A piece of a row against the pixels themselves: pictures narrow and wider than a word,
// over 512 pixels, pieces reaching beyond either edge.
TEST(Bitmap, ZeilenstueckWiePixel)
{
    std::mt19937 zufall(17);
    for (const auto& [breite, hoehe] :
         {std::pair{16, 24}, {5, 8}, {1, 1}, {100, 5}, {64, 8}, {33, 20}, {40, 20}, {0, 3}}) {
        Bitmap b(breite, hoehe);
        for (int i = 0; i < b.anzahl(); ++i) {
            b.setzeZelle(i, (zufall() & 1U) != 0);
        }
        for (int zeile = -1; zeile <= hoehe; ++zeile) {
            for (int spalte = -3; spalte <= breite + 1; ++spalte) {
                for (const int anzahl : {0, 1, 7, 8, 13, 64}) {
                    std::uint64_t soll = 0;
                    for (int k = 0; k < anzahl; ++k) {
                        soll = (soll << 1) | static_cast<std::uint64_t>(b.pixel(zeile, spalte + k));
                    }
                    ASSERT_EQ(b.zeilenStueck(zeile, spalte, anzahl), soll)
                        << breite << "x" << hoehe << " Zeile " << zeile << " Spalte " << spalte << " Anzahl " << anzahl;
                }
            }
        }
    }
}

namespace {

// Pictures inside the object and on the heap against a plain list of pixels: setting by
// pixel and by row piece, the bit text both ways, the frame, the count and copies.
TEST(Bitmap, GrosseBilderWieEineListeVonPixeln)
{
    std::mt19937 zufall(23);
    for (const auto& [breite, hoehe] :
         {std::pair{16, 32}, {22, 23}, {23, 23}, {24, 24}, {65, 9}, {100, 100}, {255, 255}, {512, 1}}) {
        Bitmap b(breite, hoehe);
        Bitmap stuecke(breite, hoehe);
        ASSERT_EQ(b.anzahl(), breite * hoehe);
        std::vector<bool> soll(static_cast<std::size_t>(breite * hoehe));
        for (int zeile = 0; zeile < hoehe; ++zeile) {
            for (int spalte = 0; spalte < breite; ++spalte) {
                // Sparse, so the frame lies inside the picture.
                const bool an = zufall() % 7 == 0 && (zeile > 0 || hoehe == 1) && spalte > 1;
                soll[static_cast<std::size_t>(zeile * breite + spalte)] = an;
                b.setzen(zeile, spalte, an);
            }
            for (int spalte = 0; spalte < breite; spalte += 13) {
                const int n = std::min(13, breite - spalte);
                std::uint64_t wert = 0;
                for (int k = 0; k < n; ++k) {
                    wert = (wert << 1) |
                           static_cast<std::uint64_t>(soll[static_cast<std::size_t>(zeile * breite + spalte + k)]);
                }
                stuecke.zeilenStueckSetzen(zeile, spalte, n, wert | (std::uint64_t{1} << 20));
            }
        }
        int gesetzt = 0;
        Glyphen::Rechteck rahmen{breite, hoehe, 0, 0};
        int rechts = -1;
        int unten = -1;
        // The bit text's pixel i is its character n - 1 - i, so it runs from the last row.
        std::string text(static_cast<std::size_t>(breite * hoehe), '0');
        for (int zeile = 0; zeile < hoehe; ++zeile) {
            for (int spalte = 0; spalte < breite; ++spalte) {
                const bool an = soll[static_cast<std::size_t>(zeile * breite + spalte)];
                ASSERT_EQ(b.pixel(zeile, spalte), an) << breite << "x" << hoehe;
                if (an) {
                    ++gesetzt;
                    rahmen.x = std::min(rahmen.x, spalte);
                    rahmen.y = std::min(rahmen.y, zeile);
                    rechts = std::max(rechts, spalte);
                    unten = std::max(unten, zeile);
                }
                text[static_cast<std::size_t>((hoehe - 1 - zeile) * breite + spalte)] = an ? '1' : '0';
            }
        }
        rahmen.w = rechts - rahmen.x + 1;
        rahmen.h = unten - rahmen.y + 1;
        EXPECT_EQ(stuecke, b) << breite << "x" << hoehe;
        EXPECT_EQ(b.gesetztAnzahl(), gesetzt);
        EXPECT_EQ(b.rahmen(), rahmen) << breite << "x" << hoehe;
        EXPECT_EQ(b.alsBittext(), text);
        EXPECT_EQ(Bitmap::ausBittext(text, breite, hoehe, Regel::Export), b);
        const Bitmap kopie = b;
        Bitmap anders = kopie;
        anders.setzen(hoehe - 1, 0, !anders.pixel(hoehe - 1, 0));
        EXPECT_EQ(kopie, b);
        EXPECT_FALSE(anders == b);
        anders.alleSetzen(true);
        EXPECT_EQ(anders.gesetztAnzahl(), breite * hoehe);
        anders.alleSetzen(false);
        EXPECT_TRUE(anders.leer());
    }
}

// A large picture moved or assigned keeps its pixels and its size: onto a small one, onto
// one of as many words but other sides, and made in place and then moved (as a view keeps
// a new layout's cells).
TEST(Bitmap, GrossesBildUeberGebenUndZugewiesen)
{
    Bitmap b(64, 48);
    b.setzen(47, 0, true);
    b.setzen(0, 63, true);
    Bitmap klein(16, 24);
    klein = b;
    EXPECT_EQ(klein, b);
    Bitmap gleichVieleWoerter(3070, 1);
    gleichVieleWoerter = b;
    EXPECT_EQ(gleichVieleWoerter.anzahl(), 64 * 48);
    EXPECT_EQ(gleichVieleWoerter.breite(), 64);
    EXPECT_TRUE(gleichVieleWoerter.pixel(47, 0));
    EXPECT_EQ(gleichVieleWoerter, b);
    Bitmap bewegt(8, 8);
    bewegt = Bitmap(3072, 1);
    EXPECT_EQ(bewegt, Bitmap(3072, 1));
    EXPECT_TRUE(bewegt.leer());
    bewegt.setzeZelle(3071, true);
    const Bitmap genommen(std::move(bewegt));
    EXPECT_TRUE(genommen.zelle(3071));
    EXPECT_EQ(genommen.gesetztAnzahl(), 1);
}

} // namespace
