#include "export/Geraeteschrift.hpp"
#include "export/formats/Gfx.hpp"
#include "export/formats/Lvgl.hpp"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

namespace {

using Export::GeraeteGlyphe;
using Export::GeraeteSchrift;

// Glyphs of every shape the formats must carry: boxes up to 20 x 30 anywhere around the
// pen (descenders, negative left offsets), empty ones with and without advance.
GeraeteSchrift zufallsSchrift(unsigned saat, const std::vector<std::uint32_t>& zeichen)
{
    std::mt19937 zufall(saat);
    GeraeteSchrift s;
    s.zeilenhoehe = 30;
    s.unterlaenge = 7;
    for (const auto z : zeichen) {
        GeraeteGlyphe g;
        g.zeichen = z;
        g.code = static_cast<int>(z & 0xFFU);
        g.vorschub = static_cast<int>(zufall() % 40);
        if (zufall() % 8 != 0) {
            g.breite = 1 + static_cast<int>(zufall() % 20);
            g.hoehe = 1 + static_cast<int>(zufall() % 30);
            g.x = static_cast<int>(zufall() % 10) - 3;
            g.y = -static_cast<int>(zufall() % 25);
            for (int i = 0; i < g.breite * g.hoehe; ++i) {
                g.pixel.push_back(static_cast<std::uint8_t>(zufall() & 1U));
            }
        }
        s.glyphen.push_back(std::move(g));
    }
    return s;
}

std::vector<std::uint32_t> bereich(std::uint32_t von, std::uint32_t bis)
{
    std::vector<std::uint32_t> z;
    for (auto c = von; c <= bis; ++c) {
        z.push_back(c);
    }
    return z;
}

// The codecs of the device fonts, each writer read back by its own decoder: the same
// glyphs, boxes and advances, for code point sets that need every kind of map.
TEST(Geraeteschrift, JederSchreiberLiestSichZurueck)
{
    std::vector<std::uint32_t> verstreut = bereich(32, 126);
    for (const std::uint32_t z : {0xA0U, 0xA3U, 0xB0U, 0x20ACU, 0x2122U, 0x1F600U}) {
        verstreut.push_back(z);
    }
    const std::vector<std::vector<std::uint32_t>> mengen = {
        bereich(32, 126), verstreut, {65}, {1, 3, 5, 7, 9, 200, 202}, bereich(0, 600)};
    for (std::size_t m = 0; m < mengen.size(); ++m) {
        const auto schrift = zufallsSchrift(static_cast<unsigned>(m), mengen[m]);
        const auto c = Lvgl::cSchreiben(schrift, "schrift", {});
        const auto bin = Lvgl::binSchreiben(schrift);
        ASSERT_TRUE(c) << c.meldung();
        ASSERT_TRUE(bin) << bin.meldung();
        for (const auto& gelesen : {Lvgl::cLesen(*c), Lvgl::binLesen(*bin)}) {
            ASSERT_TRUE(gelesen) << gelesen.meldung();
            const auto u = Export::vergleichen(schrift, *gelesen);
            EXPECT_FALSE(u) << "Menge " << m << ": " << u->text;
            EXPECT_EQ(gelesen->zeilenhoehe, 30);
            EXPECT_EQ(gelesen->unterlaenge, 7);
        }
    }
    // GFX: one byte-sized range; the codes left out come back as fillers.
    auto gfx = zufallsSchrift(9, {32, 33, 40, 126, 255});
    const auto text = Gfx::schreiben(gfx, "schrift", {});
    ASSERT_TRUE(text) << text.meldung();
    EXPECT_NE(text->find("Ohne Glyphe (leer, Vorschub 0), da nicht gew\xC3\xA4hlt oder vorbelegt:\n *   0x22 0x23"),
              std::string::npos);
    const auto gelesen = Gfx::lesen(*text);
    ASSERT_TRUE(gelesen) << gelesen.meldung();
    EXPECT_EQ(gelesen->glyphen.size(), 224U);
    const auto u = Export::vergleichen(gfx, *gelesen);
    EXPECT_FALSE(u) << u->text;
    EXPECT_EQ(gelesen->zeilenhoehe - gelesen->unterlaenge, 23);
}

// Ranges where the code points run on, lists where they scatter, as LVGL's converter
// plans them: the fewest bytes of maps.
TEST(Geraeteschrift, LvglPlantBereicheUndListen)
{
    using Art = Lvgl::Cmap::Art;
    struct Fall {
        std::vector<std::uint32_t> zeichen;
        std::vector<std::pair<Art, std::uint32_t>> plan; // kind and first code point of each map
    };
    std::vector<std::uint32_t> mitLuecke = bereich(32, 126);
    mitLuecke.erase(mitLuecke.begin() + 10);
    std::vector<std::uint32_t> zweiBereiche = bereich(32, 126);
    const auto oben = bereich(0x400, 0x45F);
    zweiBereiche.insert(zweiBereiche.end(), oben.begin(), oben.end());
    std::vector<std::uint32_t> vorLauf = {0x100, 0x200, 0x3FF};
    const auto lauf = bereich(0x400, 0x4FF); // as long as a range may be
    vorLauf.insert(vorLauf.end(), lauf.begin(), lauf.end());
    const Fall faelle[] = {
        {bereich(32, 126), {{Art::Bereich, 32}}},
        {mitLuecke, {{Art::Bereich, 32}, {Art::Bereich, 43}}},
        {{32, 40, 50, 0x20AC, 0x2122}, {{Art::Liste, 32}}},
        {zweiBereiche, {{Art::Bereich, 32}, {Art::Bereich, 0x400}}},
        {{10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48},
         {{Art::BereichMitLuecken, 10}}},
        // Scattered code points right before a run as long as a range takes: the last of them
        // is a range of its own, as LVGL 8 would look it up in the list.
        {vorLauf, {{Art::Liste, 0x100}, {Art::Bereich, 0x3FF}, {Art::Bereich, 0x400}}},
    };
    for (const auto& f : faelle) {
        const auto plan = Lvgl::cmapsPlanen(f.zeichen);
        std::vector<std::pair<Art, std::uint32_t>> ist;
        for (const auto& c : plan) {
            ist.emplace_back(c.art, c.start);
        }
        EXPECT_EQ(ist, f.plan) << f.zeichen.size();
    }
}

// The maps' cost tried for every split, the plain way: the kind and first index of the
// map that ends at each code point, the first found of equal costs winning.
std::vector<std::pair<Lvgl::Cmap::Art, std::size_t>> jedeTeilungVersucht(const std::vector<std::uint32_t>& z)
{
    using Art = Lvgl::Cmap::Art;
    const std::size_t n = z.size();
    std::vector<std::size_t> kosten(n, SIZE_MAX);
    std::vector<std::pair<Art, std::size_t>> weg(n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j <= i; ++j) {
            const std::size_t davor = j == 0 ? 0 : kosten[j - 1];
            const std::uint32_t spanne = z[i] - z[j];
            const auto versuchen = [&](std::size_t k, Art art) {
                if (davor + k < kosten[i]) {
                    kosten[i] = davor + k;
                    weg[i] = {art, j};
                }
            };
            // LVGL 8 also looks one code point past a map's end up in it: only a range may
            // end right before the next code point.
            const bool anschluss = i + 1 < n && z[i + 1] == z[i] + 1;
            if (spanne < 256) {
                if (!anschluss) {
                    versuchen(17 + spanne, Art::BereichMitLuecken);
                }
                if (spanne == i - j) {
                    versuchen(16, Art::Bereich);
                }
            }
            if (spanne < 65536 && !anschluss) {
                versuchen(18 + 2 * (i - j), Art::Liste);
            }
        }
    }
    std::vector<std::pair<Art, std::size_t>> plan;
    for (std::size_t i = n; i > 0; i = weg[i - 1].second) {
        plan.insert(plan.begin(), weg[i - 1]);
    }
    return plan;
}

// The planner against every split tried: code points dense, scattered and in clusters far
// apart, so every kind of map and every window's edge is met.
TEST(Geraeteschrift, LvglPlanWieJedeTeilungVersucht)
{
    std::mt19937 zufall(23);
    for (int fall = 0; fall < 400; ++fall) {
        std::vector<std::uint32_t> zeichen;
        std::uint32_t z = zufall() % 300;
        const int n = 2 + static_cast<int>(zufall() % 120);
        for (int k = 0; k < n; ++k) {
            zeichen.push_back(z);
            const unsigned art = zufall() % 10;
            z += art < 5 ? 1 : art < 8 ? 2 + zufall() % 6 : art < 9 ? 100 + zufall() % 300 : 60000 + zufall() % 20000;
        }
        const auto plan = Lvgl::cmapsPlanen(zeichen);
        const auto soll = jedeTeilungVersucht(zeichen);
        ASSERT_EQ(plan.size(), soll.size()) << "Fall " << fall;
        for (std::size_t k = 0; k < plan.size(); ++k) {
            EXPECT_EQ(plan[k].art, soll[k].first) << "Fall " << fall << " Karte " << k;
            EXPECT_EQ(plan[k].start, zeichen[soll[k].second]) << "Fall " << fall << " Karte " << k;
        }
    }
}

TEST(Geraeteschrift, GrenzenDerFormateWerdenMitDemCodeAbgelehnt)
{
    GeraeteSchrift s = zufallsSchrift(3, {65, 66});
    s.glyphen[1].vorschub = 300;
    EXPECT_EQ(Gfx::schreiben(s, "f", {}).meldung(), "Code 66 ('B'): Vorschub 300, GFX hält höchstens 255 (xAdvance)");
    EXPECT_EQ(Lvgl::binSchreiben(s).meldung(), "Code 66 ('B'): Vorschub 300, LVGL hält höchstens 255 Pixel");
    s.glyphen[1].vorschub = 8;
    s.glyphen[0].breite = 1;
    s.glyphen[0].hoehe = 1;
    s.glyphen[0].pixel = {1};
    s.glyphen[0].x = -129;
    EXPECT_EQ(Gfx::schreiben(s, "f", {}).meldung(),
              "Code 65 ('A'): Versatz -129, 1 liegt außerhalb von -128 bis 127 (xOffset, yOffset)");
    // 256 glyphs of 46 x 46 pixels: 68,096 bytes, beyond GFX's 16-bit offsets.
    GeraeteSchrift gross;
    for (int c = 0; c < 256; ++c) {
        GeraeteGlyphe g;
        g.zeichen = static_cast<std::uint32_t>(c);
        g.code = c;
        g.breite = g.hoehe = 46;
        g.pixel.assign(46 * 46, 1);
        gross.glyphen.push_back(g);
    }
    const auto zuGross = Gfx::schreiben(gross, "f", {});
    ASSERT_FALSE(zuGross);
    EXPECT_NE(zuGross.meldung().find("GFX adressiert mit 16 Bit h\xC3\xB6"
                                     "chstens 65535"),
              std::string::npos);
    EXPECT_TRUE(Lvgl::binSchreiben(gross)); // LVGL's offsets reach further
}

// Read for the glyphs asked (verify asks the project's): those are built, the file's others
// are not drawn, and one empty stand-in names the lowest of them, so the comparison still
// says what the file holds beyond the project.
TEST(Geraeteschrift, GefragtLesenBautNurGefragte)
{
    const auto schrift = zufallsSchrift(3, bereich(32, 126));
    GeraeteSchrift zwei{schrift.zeilenhoehe, schrift.unterlaenge, {}};
    for (const auto& g : schrift.glyphen) {
        if (g.zeichen == 65 || g.zeichen == 66) {
            zwei.glyphen.push_back(g);
        }
    }
    const Export::Anfrage ab({66, 65});
    const Export::Anfrage alle(bereich(32, 126));
    const auto c = Lvgl::cSchreiben(schrift, "schrift", {});
    const auto bin = Lvgl::binSchreiben(schrift);
    const auto gfx = Gfx::schreiben(schrift, "schrift", {});
    ASSERT_TRUE(c && bin && gfx);
    struct Fall {
        const char* name;
        Ergebnis<GeraeteSchrift> nurAb;
        Ergebnis<GeraeteSchrift> alleGefragt;
    };
    for (const auto& f : {Fall{"lvgl", Lvgl::cLesenGefragt(*c, ab), Lvgl::cLesenGefragt(*c, alle)},
                          Fall{"lvgl-bin", Lvgl::binLesenGefragt(*bin, ab), Lvgl::binLesenGefragt(*bin, alle)},
                          Fall{"gfx", Gfx::lesenGefragt(*gfx, ab), Gfx::lesenGefragt(*gfx, alle)}}) {
        ASSERT_TRUE(f.nurAb) << f.name << ": " << f.nurAb.meldung();
        ASSERT_TRUE(f.alleGefragt) << f.name << ": " << f.alleGefragt.meldung();
        std::vector<std::uint32_t> gebaut;
        for (const auto& g : f.nurAb->glyphen) {
            gebaut.push_back(g.zeichen);
        }
        EXPECT_EQ(gebaut, (std::vector<std::uint32_t>{65, 66, 32})) << f.name;
        const auto& ersatz = f.nurAb->glyphen.back();
        EXPECT_EQ(std::make_tuple(ersatz.breite, ersatz.hoehe, ersatz.pixel.size()), std::make_tuple(0, 0, 0U));
        const auto u = Export::vergleichen(zwei, *f.nurAb);
        ASSERT_TRUE(u) << f.name;
        EXPECT_EQ(u->text, "U+0020: steht in der Datei, geh\xC3\xB6rt aber zu keinem gew\xC3\xA4hlten Code") << f.name;
        const auto gleich = Export::vergleichen(schrift, *f.alleGefragt);
        EXPECT_FALSE(gleich) << f.name << ": " << gleich->text;
        EXPECT_EQ(f.alleGefragt->glyphen.size(), 95U) << f.name;
    }
}

} // namespace

namespace {

// The comparison names the first pixel that differs by the cell's row and column, whether
// the expected glyph keeps its picture (as a font made of the set does) or its pixels, for
// boxes narrower than a word, of a whole word, and wider.
TEST(Geraeteschrift, VergleichNenntDasErsteAnderePixel)
{
    for (const int breite : {5, 16, 64, 70}) {
        std::mt19937 zufall(static_cast<unsigned>(breite));
        GeraeteGlyphe bildGlyphe;
        bildGlyphe.zeichen = 65;
        bildGlyphe.code = 65;
        bildGlyphe.breite = breite;
        bildGlyphe.hoehe = 8;
        bildGlyphe.x = 1;
        bildGlyphe.y = -6;
        bildGlyphe.vorschub = breite + 2;
        Glyphen::Bitmap bild(breite + 3, 10);
        for (int z = 0; z < 10; ++z) {
            for (int s = 0; s < breite + 3; ++s) {
                bild.setzen(z, s, (zufall() & 1U) != 0);
            }
        }
        bildGlyphe.bild = bild;
        bildGlyphe.bildX = 2;
        bildGlyphe.bildY = 1;
        GeraeteGlyphe pixelGlyphe = bildGlyphe;
        pixelGlyphe.bild.reset();
        for (int z = 0; z < 8; ++z) {
            for (int s = 0; s < breite; ++s) {
                pixelGlyphe.pixel.push_back(bild.pixel(1 + z, 2 + s) ? 1 : 0);
            }
        }
        GeraeteSchrift erwartet{20, 4, {bildGlyphe}};
        GeraeteSchrift gefunden{20, 4, {pixelGlyphe}};
        EXPECT_FALSE(Export::vergleichen(erwartet, gefunden)) << breite;
        EXPECT_FALSE(Export::vergleichen(gefunden, erwartet)) << breite;
        // Row 5 of the box is row 16 + (-6) + 5 = 15 of the cell; its last column x + breite - 1.
        auto& p = gefunden.glyphen[0].pixel[static_cast<std::size_t>(5 * breite + breite - 1)];
        const bool warGesetzt = p != 0;
        p = warGesetzt ? 0 : 1;
        const auto u = Export::vergleichen(erwartet, gefunden);
        ASSERT_TRUE(u) << breite;
        EXPECT_EQ(u->text, "Code 65 ('A'): Pixel in Zeile 15, Spalte " + std::to_string(breite) +
                               (warGesetzt ? " fehlt" : " zu viel"))
            << breite;
    }
}

} // namespace
