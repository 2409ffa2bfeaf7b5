// The outlines of pixel regions: one contour per region and hole, outer ones clockwise and
// holes counter-clockwise, only corners as points, on whole units per pixel.
#include "export/formats/Umriss.hpp"

#include "tests/support/Zufallssatz.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Export::Punkt;

[[nodiscard]] Glyphen::Bitmap bild(const std::vector<std::string>& zeilen)
{
    Glyphen::Bitmap b(static_cast<int>(zeilen.front().size()), static_cast<int>(zeilen.size()));
    for (std::size_t y = 0; y < zeilen.size(); ++y) {
        for (std::size_t x = 0; x < zeilen[y].size(); ++x) {
            b.setzen(static_cast<int>(y), static_cast<int>(x), zeilen[y][x] == '#');
        }
    }
    return b;
}

[[nodiscard]] std::vector<std::vector<Punkt>> konturen(const Export::Umriss& u)
{
    std::vector<std::vector<Punkt>> k;
    int von = 0;
    for (const int e : u.enden) {
        k.emplace_back(u.punkte.begin() + von, u.punkte.begin() + e + 1);
        von = e + 1;
    }
    return k;
}

// Twice the signed area (shoelace): negative for a clockwise contour with y upwards.
[[nodiscard]] long long flaeche(const std::vector<Punkt>& k)
{
    long long a = 0;
    for (std::size_t i = 0; i < k.size(); ++i) {
        const Punkt& p = k[i];
        const Punkt& q = k[(i + 1) % k.size()];
        a += static_cast<long long>(p.x) * q.y - static_cast<long long>(q.x) * p.y;
    }
    return a / 2;
}

struct Fall {
    const char* name;
    std::vector<std::string> zeilen;
    std::vector<long long> flaechen; // per contour, in the order traced
    std::vector<std::size_t> punkte;
};

TEST(Umriss, KonturenRichtungenUndEcken)
{
    const std::vector<Fall> faelle = {
        {"ein Pixel", {"#"}, {-1}, {4}},
        {"L: gerade Kanten zu einer", {"#.", "#.", "##"}, {-4}, {6}},
        {"Ring mit Loch", {"###", "#.#", "###"}, {-9, 1}, {4, 4}},
        // Ink meeting at a corner is one region, its contour touching itself there.
        {"nur an einer Ecke verbunden", {"#.", ".#"}, {-2}, {8}},
        {"Schachbrett", {"#.#", ".#.", "#.#"}, {-5}, {20}},
        {"Löcher, die sich an Ecken berühren, bleiben getrennt",
         {"#####", "#.#.#", "##.##", "#####"},
         {-20, 1, 1, 1},
         {4, 4, 4, 4}},
        {"leer", {"...", "..."}, {}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto b = bild(f.zeilen);
        const auto k = konturen(Export::umriss(b, b.hoehe(), 1));
        ASSERT_EQ(k.size(), f.flaechen.size());
        for (std::size_t i = 0; i < k.size(); ++i) {
            EXPECT_EQ(flaeche(k[i]), f.flaechen[i]) << "Kontur " << i;
            EXPECT_EQ(k[i].size(), f.punkte[i]) << "Kontur " << i;
        }
    }
}

TEST(Umriss, EinPixelInSchriftEinheitenUeberUndUnterDerGrundlinie)
{
    // Pixel in row 2 of 4, the baseline under row 2 (ascent 3), 64 units a pixel.
    Glyphen::Bitmap b(3, 4);
    b.setzen(2, 1, true);
    const auto u = Export::umriss(b, 3, 64);
    const std::vector<Punkt> erwartet{{128, 64}, {128, 0}, {64, 0}, {64, 64}};
    EXPECT_EQ(u.punkte, erwartet);
    EXPECT_EQ(u.enden, std::vector<int>{3});
}

// For any picture: the outer contours minus the holes cover exactly the set pixels, every
// edge is horizontal or vertical, and no point lies on a straight line between its
// neighbours.
TEST(Umriss, ZufallsbilderFlaecheGleichPixelzahlNurEcken)
{
    const auto satz = testhilfen::zufallsSatz(11);
    Export::Umreisser u;
    for (int code = 0; code < 256; ++code) {
        const auto b =
            Glyphen::Bitmap::ausBittext(satz.SYMBOLE[static_cast<std::size_t>(code)], 16, 24, Glyphen::Regel::Export);
        const auto k = konturen(u.umreissen(b, 20, 1));
        long long summe = 0;
        for (const auto& kontur : k) {
            summe += flaeche(kontur);
            ASSERT_GE(kontur.size(), 4U);
            for (std::size_t i = 0; i < kontur.size(); ++i) {
                const Punkt& a = kontur[(i + kontur.size() - 1) % kontur.size()];
                const Punkt& p = kontur[i];
                const Punkt& c = kontur[(i + 1) % kontur.size()];
                EXPECT_TRUE(a.x == p.x || a.y == p.y) << "Code " << code;
                EXPECT_FALSE((a.x == p.x && p.x == c.x) || (a.y == p.y && p.y == c.y)) << "Code " << code;
            }
        }
        EXPECT_EQ(summe, -b.gesetztAnzahl()) << "Code " << code;
    }
}

} // namespace
