// u8g2 fonts: written from fonts the project makes itself (imports of Debian's fonts), read
// back by the module's reader and by a decoder in C that walks the array as the library's
// lookup does; the header against the font; the size against bdfconv's search.
#include "export/formats/U8g2.hpp"
#include "export/formats/U8g2Laeufe.hpp"

#include "export/formats/Geraeteformate.hpp"
#include "glyphs/Glyphbox.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"
#include "tests/support/Schriften.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <numeric>
#include <random>

namespace {

using Export::GeraeteGlyphe;
using Export::GeraeteSchrift;

struct Fixture {
    std::string name;
    MODUL_ALLGEMEIN::Zeichensatz satz;
    std::vector<int> codes;
};

std::vector<int> bereich(int von, int bis)
{
    std::vector<int> c(static_cast<std::size_t>(bis - von + 1));
    std::iota(c.begin(), c.end(), von);
    return c;
}

MODUL_ALLGEMEIN::Zeichensatz importSatz(const std::string& datei, std::int16_t b, std::int16_t h,
                                        std::optional<Glyphen::Codeseite> seite = std::nullopt)
{
    Import::Optionen o;
    o.codeseite = seite;
    return importhilfen::importiert(datei, importhilfen::vorbelegt(b, h), o).satz;
}

// The fonts the proofs run on, each made once.
const std::vector<Fixture>& fixtures()
{
    static const std::vector<Fixture> f = [] {
        std::vector<Fixture> v;
        const auto prop = importSatz("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 16, 24);
        v.push_back({"proportional", prop, bereich(0, 255)});
        v.push_back({"fett16x32", importSatz("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 16, 32),
                     bereich(32, 255)});
        v.push_back(
            {"cp437", importSatz(importhilfen::DEJAVU_MONO, 8, 16, Glyphen::Codeseite::Cp437), bereich(0, 255)});
        std::vector<int> luecken = bereich(48, 57);
        const auto klein = bereich(97, 122);
        luecken.insert(luecken.end(), klein.begin(), klein.end());
        luecken.push_back(0xC4);
        v.push_back({"luecken", prop, luecken});
        v.push_back({"ohneBuchstaben", prop, bereich(32, 47)});
        return v;
    }();
    return f;
}

std::vector<std::uint8_t> fontBytes(const Fixture& f)
{
    const auto a = U8g2::auszug(f.satz, f.codes);
    EXPECT_TRUE(a) << a.meldung();
    auto font = U8g2::kodieren(a->schrift);
    EXPECT_TRUE(font) << font.meldung();
    return font ? *font : std::vector<std::uint8_t>{};
}

// The fixtures are what they claim to be.
TEST(U8g2, DieSchriftenSindWieGesagt)
{
    const auto& prop = fixtures()[0].satz;
    EXPECT_LT(Glyphen::vorschub(prop, 'i'), Glyphen::vorschub(prop, 'W'));
    const auto a = U8g2::auszug(fixtures()[2].satz, fixtures()[2].codes);
    ASSERT_TRUE(a);
    const auto ueber255 = std::count_if(a->schrift.glyphen.begin(), a->schrift.glyphen.end(),
                                        [](const GeraeteGlyphe& g) { return g.zeichen > 255; });
    EXPECT_GT(ueber255, 50); // CP437's upper half: box drawing, Greek, ...
    EXPECT_FALSE(U8g2::auszug(prop, fixtures()[0].codes)->vorbelegt.empty()); // codes DejaVu lacks
}

// Read back, every glyph is the project's: pixels against the baseline, box and advance; and
// in the cell, the picture the export takes.
TEST(U8g2, ZurueckGelesenDieGlyphenDesProjekts)
{
    for (const auto& f : fixtures()) {
        SCOPED_TRACE(f.name);
        const auto text = U8g2::schreiben(f.satz, f.codes, "u8g2_font_probe");
        ASSERT_TRUE(text) << text.meldung();
        const auto gelesen = U8g2::lesen(*text);
        ASSERT_TRUE(gelesen) << gelesen.meldung();
        const auto erwartet = U8g2::auszug(f.satz, f.codes);
        EXPECT_EQ(gelesen->glyphen.size(), erwartet->schrift.glyphen.size());
        const auto u = Export::vergleichen(erwartet->schrift, *gelesen);
        EXPECT_FALSE(u) << (u ? u->text : "");
        EXPECT_EQ(gelesen->zeilenhoehe, f.satz.DIMENSION2.HOEHE);
        EXPECT_EQ(gelesen->unterlaenge, f.satz.DIMENSION2.HOEHE - Glyphen::aufstieg(f.satz));
        const auto bilder =
            U8g2::zellen(*text, f.codes, f.satz.METRIK.codeseite, f.satz.DIMENSION2.BREITE, f.satz.DIMENSION2.HOEHE);
        ASSERT_TRUE(bilder) << bilder.meldung();
        for (std::size_t i = 0; i < f.codes.size(); ++i) {
            const int c = f.codes[i];
            const bool drin = std::any_of(erwartet->schrift.glyphen.begin(), erwartet->schrift.glyphen.end(),
                                          [&](const GeraeteGlyphe& g) { return g.code == c; });
            const auto soll = drin ? Glyphen::exportBild(f.satz, c)
                                   : Glyphen::Bitmap(f.satz.DIMENSION2.BREITE, f.satz.DIMENSION2.HOEHE);
            EXPECT_EQ((*bilder)[i], soll) << "Code " << c;
        }
    }
}

int bitsFuer(unsigned v)
{
    int n = 0;
    for (; v != 0; v >>= 1U) {
        ++n;
    }
    return n;
}

// The header states the font: glyph count, the box around all glyphs, the reference heights
// of 'A', 'g' and '(' as the project's boxes have them, the narrowest fields that hold every
// glyph's box and advance, and the offsets to the first glyph from 'A' and from 'a'.
TEST(U8g2, KopfStimmtMitDerSchrift)
{
    for (const auto& f : fixtures()) {
        SCOPED_TRACE(f.name);
        const auto font = fontBytes(f);
        const auto k = U8g2::kopfLesen(font);
        ASSERT_TRUE(k) << k.meldung();
        const auto glyphen = U8g2::auszug(f.satz, f.codes)->schrift.glyphen;
        EXPECT_EQ(k->glyphen, std::min<int>(255, static_cast<int>(glyphen.size())));
        int x0 = 999, x1 = -999, y0 = 999, y1 = -999, w = 0, h = 0, xb = 1, yb = 1, db = 1;
        const auto signedBits = [](int v) { return 1 + bitsFuer(static_cast<unsigned>(v < 0 ? -v - 1 : v)); };
        for (const auto& g : glyphen) {
            const auto box = Glyphen::box(f.satz, g.code);
            w = std::max(w, bitsFuer(static_cast<unsigned>(box.w)));
            h = std::max(h, bitsFuer(static_cast<unsigned>(box.h)));
            xb = std::max(xb, signedBits(box.links));
            yb = std::max(yb, signedBits(box.unterkante));
            db = std::max(db, signedBits(box.vorschub));
            if (!box.leer()) {
                x0 = std::min(x0, box.links);
                x1 = std::max(x1, box.links + box.w);
                y0 = std::min(y0, box.unterkante);
                y1 = std::max(y1, box.oberkante);
            }
        }
        EXPECT_EQ(std::make_tuple(k->bitsW, k->bitsH, k->bitsX, k->bitsY, k->bitsD), std::make_tuple(w, h, xb, yb, db));
        EXPECT_EQ(std::make_tuple(k->bbxBreite, k->bbxHoehe, k->bbxX, k->bbxY),
                  std::make_tuple(x1 - x0, y1 - y0, x0, y0));
        const auto hat = [&](int c) {
            return std::any_of(glyphen.begin(), glyphen.end(), [&](const GeraeteGlyphe& g) { return g.code == c; });
        };
        if (hat('A') && hat('g') && hat('(')) {
            EXPECT_EQ(k->aufstiegA, Glyphen::box(f.satz, 'A').oberkante);
            EXPECT_EQ(k->abstiegG, Glyphen::box(f.satz, 'g').unterkante);
            EXPECT_EQ(k->aufstiegKlammer, Glyphen::box(f.satz, '(').oberkante);
            EXPECT_EQ(k->abstiegKlammer, Glyphen::box(f.satz, '(').unterkante);
        }
        EXPECT_GE(k->m0, 1);
        EXPECT_LE(k->m0, 8);
        EXPECT_GE(k->m1, 1);
        EXPECT_LE(k->m1, 8);
        // From 'A' and 'a' on, the lookup's first glyph is the first the font has from there.
        for (const auto& [ab, pos] : {std::pair{'A', k->posA}, std::pair{'a', k->posKleinA}}) {
            std::uint32_t erstes = 0;
            for (const auto& g : glyphen) {
                if (g.zeichen >= static_cast<std::uint32_t>(ab) && g.zeichen <= 255 &&
                    (erstes == 0 || g.zeichen < erstes)) {
                    erstes = g.zeichen;
                }
            }
            const std::size_t p = U8g2::KOPF_BYTES + pos;
            if (erstes == 0) {
                EXPECT_EQ(font[p + 1], 0) << ab << ": zeigt nicht auf die Endmarke";
            } else {
                EXPECT_EQ(font[p], erstes) << ab;
            }
        }
    }
}

// Every glyph is found where the library's lookup looks: from 'A', 'a' or the start for codes
// up to 255, through the lookup table beyond; a character the font lacks is found nowhere.
TEST(U8g2, JedeGlypheUeberSprungUndUnicodeTabelleErreichbar)
{
    for (const auto& f : fixtures()) {
        SCOPED_TRACE(f.name);
        const auto font = fontBytes(f);
        const auto schrift = U8g2::decodieren(font);
        ASSERT_TRUE(schrift) << schrift.meldung();
        for (const auto& g : schrift->glyphen) {
            const auto p = U8g2::finden(font, g.zeichen);
            ASSERT_TRUE(p) << g.zeichen;
            const std::uint32_t dort = g.zeichen > 255 ? (font[*p] << 8U | font[*p + 1]) : font[*p];
            EXPECT_EQ(dort, g.zeichen);
        }
        std::vector<std::uint32_t> fehlen = {0x2603U, 0xFFFEU};
        for (std::uint32_t z = 0; z < 256; ++z) {
            const auto da = std::any_of(schrift->glyphen.begin(), schrift->glyphen.end(),
                                        [&](const GeraeteGlyphe& g) { return g.zeichen == z; });
            if (!da) {
                fehlen.push_back(z);
            }
        }
        for (const auto z : fehlen) {
            EXPECT_FALSE(U8g2::finden(font, z)) << z;
        }
    }
}

// A font of more glyphs beyond 255 than one table entry covers: every one reachable through
// the entries, whose last characters rise, the last 0xFFFF.
TEST(U8g2, UnicodeTabelleMitMehrerenEintraegen)
{
    GeraeteSchrift s;
    std::mt19937 zufall(3);
    for (std::uint32_t z = 0x400; z < 0x400 + 350; ++z) {
        GeraeteGlyphe g;
        g.zeichen = z;
        g.code = static_cast<int>(z);
        g.breite = 3 + static_cast<int>(zufall() % 5);
        g.hoehe = 4 + static_cast<int>(zufall() % 6);
        g.y = -g.hoehe;
        g.vorschub = g.breite + 1;
        for (int i = 0; i < g.breite * g.hoehe; ++i) {
            g.pixel.push_back(i == 0 || zufall() % 3 == 0 ? 1 : 0);
        }
        s.glyphen.push_back(g);
    }
    const auto font = U8g2::kodieren(s);
    ASSERT_TRUE(font) << font.meldung();
    const auto k = U8g2::kopfLesen(*font);
    const std::size_t tabelle = U8g2::KOPF_BYTES + k->posUnicode;
    std::vector<unsigned> letzte;
    for (std::size_t e = tabelle;; e += 4) {
        letzte.push_back(((*font)[e + 2] << 8U) | (*font)[e + 3]);
        if (letzte.back() == 0xFFFF) {
            break;
        }
    }
    EXPECT_EQ(letzte.size(), 3U);
    EXPECT_TRUE(std::is_sorted(letzte.begin(), letzte.end()));
    for (const auto& g : s.glyphen) {
        const auto p = U8g2::finden(*font, g.zeichen);
        ASSERT_TRUE(p) << g.zeichen;
        EXPECT_EQ(((*font)[*p] << 8U) | (*font)[*p + 1], g.zeichen);
    }
    const auto zurueck = U8g2::decodieren(*font);
    ASSERT_TRUE(zurueck) << zurueck.meldung();
    EXPECT_FALSE(Export::vergleichen(s, *zurueck));
}

// The one pass over the pairs counts, for every pair of widths, the bits the glyph-by-glyph
// walk counts: on the fixtures and on noise, where runs split and repeats form across splits.
TEST(U8g2Laeufe, EinDurchgangZaehltWieGlypheFuerGlyphe)
{
    std::vector<std::vector<std::uint8_t>> bilder;
    for (const auto& f : fixtures()) {
        const auto a = U8g2::auszug(f.satz, f.codes);
        for (const auto& g : a->schrift.glyphen) {
            bilder.push_back(g.pixel);
        }
    }
    std::mt19937 zufall(11);
    for (int i = 0; i < 200; ++i) {
        std::vector<std::uint8_t> p(static_cast<std::size_t>(1 + zufall() % 600));
        const unsigned dichte = 1 + zufall() % 8;
        for (auto& x : p) {
            x = zufall() % 9 < dichte ? 1 : 0;
        }
        p[zufall() % p.size()] = 1;
        bilder.push_back(p);
    }
    std::vector<U8g2::Laeufe::Paar> paare;
    std::vector<U8g2::Laeufe::Bereich> glyphen;
    for (const auto& p : bilder) {
        glyphen.push_back(U8g2::Laeufe::anhaengen(p.data(), p.size(), paare));
    }
    const auto t = U8g2::Laeufe::bitsJeBreiten(glyphen, paare);
    for (int m0 = 1; m0 <= 8; ++m0) {
        for (int m1 = 1; m1 <= 8; ++m1) {
            long summe = 0;
            for (const auto& g : glyphen) {
                summe += U8g2::Laeufe::bits(g, paare, m0, m1);
            }
            EXPECT_EQ(t[static_cast<std::size_t>(m0)][static_cast<std::size_t>(m1)], summe) << m0 << "/" << m1;
        }
    }
}

// The fields and pairs of a font as the writer and bdfconv both see them.
struct Roh {
    int felder = 0;
    std::vector<std::vector<std::pair<unsigned, unsigned>>> paare; // per glyph
    std::vector<int> kopf;                                         // 2 or 3 bytes per glyph
    std::size_t unicode = 0;
};

Roh roh(const GeraeteSchrift& s)
{
    Roh r;
    int w = 0, h = 0, x = 1, y = 1, d = 1;
    const auto mitVorzeichen = [](int v) { return 1 + bitsFuer(static_cast<unsigned>(v < 0 ? -v - 1 : v)); };
    for (const auto& g : s.glyphen) {
        const int unten = g.breite * g.hoehe == 0 ? 0 : -(g.y + g.hoehe);
        w = std::max(w, bitsFuer(static_cast<unsigned>(g.breite)));
        h = std::max(h, bitsFuer(static_cast<unsigned>(g.hoehe)));
        x = std::max(x, mitVorzeichen(g.x));
        y = std::max(y, mitVorzeichen(unten));
        d = std::max(d, mitVorzeichen(g.vorschub));
        std::vector<std::pair<unsigned, unsigned>> p;
        for (std::size_t i = 0; i < g.pixel.size();) {
            unsigned a = 0, b = 0;
            for (; i < g.pixel.size() && g.pixel[i] == 0; ++i) {
                ++a;
            }
            for (; i < g.pixel.size() && g.pixel[i] != 0; ++i) {
                ++b;
            }
            p.emplace_back(a, b);
        }
        r.paare.push_back(p);
        r.kopf.push_back(g.zeichen > 255 ? 3 : 2);
        r.unicode += g.zeichen > 255 ? 1 : 0;
    }
    r.felder = w + h + x + y + d;
    return r;
}

std::size_t rahmenBytes(const Roh& r)
{
    return 23 + 2 + 4 * std::max<std::size_t>(1, r.unicode / 100) + 2;
}

// bdfconv's search as its source has it: clear-run fields of 2..8 bits, set-run fields of 2..6,
// a run split as soon as it reaches the field's maximum, the widths with the fewest bits over
// the whole font; then each glyph in whole bytes, its runs closed by a 0 bit (an empty glyph's
// too).
std::size_t bdfconvGroesse(const Roh& r)
{
    long besteBits = -1;
    std::vector<long> besteJe;
    for (int m0 = 2; m0 < 9; ++m0) {
        for (int m1 = 2; m1 < 7; ++m1) {
            const unsigned max0 = (1U << m0) - 1, max1 = (1U << m1) - 1;
            long summe = 0;
            std::vector<long> je;
            for (const auto& glyphe : r.paare) {
                long bits = 1;
                bool erstes = true;
                unsigned la = 0, lb = 0;
                const auto paar = [&](unsigned a, unsigned b) {
                    bits += !erstes && a == la && b == lb ? 1 : (erstes ? 0 : 1) + m0 + m1;
                    erstes = false;
                    la = a;
                    lb = b;
                };
                for (auto [a, b] : glyphe) {
                    for (; a >= max0; a -= max0) {
                        paar(max0, 0);
                    }
                    for (; b >= max1; b -= max1, a = 0) {
                        paar(a, max1);
                    }
                    if (a != 0 || b != 0) {
                        paar(a, b);
                    }
                }
                je.push_back(bits);
                summe += bits + r.felder;
            }
            if (besteBits < 0 || summe < besteBits) {
                besteBits = summe;
                besteJe = je;
            }
        }
    }
    std::size_t bytes = rahmenBytes(r);
    for (std::size_t i = 0; i < besteJe.size(); ++i) {
        bytes += static_cast<std::size_t>(r.kopf[i]) + static_cast<std::size_t>((besteJe[i] + r.felder + 7) / 8);
    }
    return bytes;
}

// The smallest size over every pair of widths 1..8, each counted glyph by glyph.
std::size_t kleinsteGroesse(const Roh& r)
{
    std::vector<U8g2::Laeufe::Paar> paare;
    std::vector<U8g2::Laeufe::Bereich> bereiche;
    for (const auto& glyphe : r.paare) {
        std::vector<std::uint8_t> pixel;
        for (const auto& [a, b] : glyphe) {
            pixel.insert(pixel.end(), a, 0);
            pixel.insert(pixel.end(), b, 1);
        }
        bereiche.push_back(U8g2::Laeufe::anhaengen(pixel.data(), pixel.size(), paare));
    }
    std::size_t beste = SIZE_MAX;
    for (int m0 = 1; m0 <= 8; ++m0) {
        for (int m1 = 1; m1 <= 8; ++m1) {
            std::size_t bytes = rahmenBytes(r);
            for (std::size_t i = 0; i < bereiche.size(); ++i) {
                bytes += static_cast<std::size_t>(r.kopf[i]) +
                         static_cast<std::size_t>((r.felder + U8g2::Laeufe::bits(bereiche[i], paare, m0, m1) + 7) / 8);
            }
            beste = std::min(beste, bytes);
        }
    }
    return beste;
}

// No larger than what bdfconv's search makes of the same glyphs, and the smallest any pair of
// run widths gives.
TEST(U8g2, HoechstensSoGrossWieBdfconvUndDieKleinsteWahl)
{
    for (const auto& f : fixtures()) {
        SCOPED_TRACE(f.name);
        const auto a = U8g2::auszug(f.satz, f.codes);
        const auto font = U8g2::kodieren(a->schrift);
        ASSERT_TRUE(font) << font.meldung();
        const Roh r = roh(a->schrift);
        const std::size_t bdfconv = bdfconvGroesse(r);
        EXPECT_LE(font->size(), bdfconv);
        EXPECT_EQ(font->size(), kleinsteGroesse(r));
        EXPECT_EQ(U8g2::geraeteBytes(f.satz, f.codes), font->size());
        std::cout << "[ Größe    ] " << f.name << ": " << font->size() << " Bytes, bdfconvs Suche " << bdfconv << "\n";
    }
}

MODUL_ALLGEMEIN::Zeichensatz leererSatz(std::int16_t b, std::int16_t h)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {b, h};
    for (auto& t : satz.SYMBOLE) {
        t.assign(static_cast<std::size_t>(b * h), '0');
    }
    return satz;
}

// What the format cannot hold is refused before anything is made, naming the code and why.
TEST(U8g2, VerweigertMitCodeUndGrund)
{
    auto weit = leererSatz(16, 16);
    weit.SYMBOLE['W'][0] = '1';
    weit.METRIK.vorschub['W'] = 200;
    // A cell beyond the grid is taken, but u8g2's decoder holds a glyph's width in an int8_t.
    auto riesig = leererSatz(200, 200);
    riesig.SYMBOLE['A'][0] = riesig.SYMBOLE['A'][149] = '1';
    riesig.METRIK.vorschub['A'] = 100;
    struct Fall {
        MODUL_ALLGEMEIN::Zeichensatz satz;
        std::vector<int> codes;
        std::string name;
        std::vector<std::string> teile;
    };
    const std::vector<Fall> faelle = {
        {riesig, bereich(65, 90), "u8g2_font_x", {"Code 65 ('A')", "Box 150x1", "127"}},
        {weit, bereich(65, 90), "u8g2_font_x", {"Code 87 ('W')", "Vorschub 200", "127"}},
        {weit, bereich(65, 90), "u8g2 font", {"kein Name"}},
        {importhilfen::vorbelegt(16, 24), bereich(65, 90), "u8g2_font_x", {"keine Glyphe"}},
    };
    for (const auto& f : faelle) {
        const auto text = U8g2::schreiben(f.satz, f.codes, f.name);
        ASSERT_FALSE(text) << f.name << " " << f.teile.front();
        for (const auto& t : f.teile) {
            EXPECT_NE(text.meldung().find(t), std::string::npos) << text.meldung();
        }
        EXPECT_EQ(U8g2::geraeteBytes(f.satz, f.codes), 0U);
    }
}

// A glyph beyond 255 bytes however its runs are encoded (noise of 4096 bits of entropy) is
// refused naming its code.
TEST(U8g2, GlypheUeber255BytesVerweigert)
{
    GeraeteSchrift s;
    GeraeteGlyphe g;
    g.zeichen = 0x20AC;
    g.code = 0x80;
    g.breite = g.hoehe = 64;
    g.y = -64;
    g.vorschub = 65;
    std::mt19937 zufall(2);
    for (int i = 0; i < 64 * 64; ++i) {
        g.pixel.push_back(zufall() % 2 != 0 ? 1 : 0);
    }
    s.glyphen.push_back(g);
    const auto font = U8g2::kodieren(s);
    ASSERT_FALSE(font);
    EXPECT_NE(font.meldung().find("Code 128 (U+20AC): komprimiert mindestens"), std::string::npos) << font.meldung();
}

// Hostile bytes end in a message, never in a read past the array or a loop without end: each
// field of a valid font broken, and every single byte of it changed.
TEST(U8g2, FremdeBytesBegrenztGelesen)
{
    const auto gut = fontBytes(fixtures()[3]);
    ASSERT_TRUE(U8g2::decodieren(gut));
    const auto kaputt = [&](std::size_t stelle, std::uint8_t wert) {
        auto f = gut;
        f[stelle] = wert;
        return f;
    };
    const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> faelle = {
        {std::vector<std::uint8_t>(gut.begin(), gut.begin() + 20), "23"},
        {std::vector<std::uint8_t>(gut.begin(), gut.end() - 1), "Endmarke"},
        {kaputt(2, 0), "Bitbreiten"},
        {kaputt(3, 9), "Bitbreiten"},
        {kaputt(24, 0xFF), "reicht über"},
        {kaputt(24, 1), "Sprung 1"},
        {kaputt(21, 0xFF), "Offsets"},
    };
    for (const auto& [f, teil] : faelle) {
        const auto s = U8g2::decodieren(f);
        ASSERT_FALSE(s) << teil;
        EXPECT_NE(s.meldung().find(teil), std::string::npos) << teil << ": " << s.meldung();
    }
    for (std::size_t i = 0; i < gut.size(); ++i) {
        for (const std::uint8_t x : {0x01, 0x80, 0xFF}) {
            auto f = gut;
            f[i] ^= x;
            const auto s = U8g2::decodieren(f);
            if (s) {
                for (const auto& g : s->glyphen) {
                    EXPECT_EQ(g.pixel.size(), static_cast<std::size_t>(g.breite * g.hoehe));
                }
            }
            for (std::uint32_t z : {0x41U, 0x61U, 0x30U, 0x2603U}) {
                const auto p = U8g2::finden(f, z);
                EXPECT_TRUE(!p || *p < f.size());
            }
        }
    }
}

} // namespace
