// The u8g2 and u8x8 files as their users' compilers see them: gcc for a PC, g++ (an Arduino
// sketch is C++) and avr-gcc for an ATmega328P, with U8G2_FONT_SECTION and U8X8_FONT_SECTION
// defined as u8g2's header defines them for gcc. A decoder in C, written from the format's
// description, walks the arrays as the libraries' lookups do and draws each glyph; its output
// is compared with the project's own boxes and pictures.
#include "export/formats/U8g2.hpp"
#include "export/formats/U8x8.hpp"

#include "glyphs/Glyphbox.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"
#include "tests/support/Schriften.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using testhilfen::TempOrdner;

const std::string ABSCHNITT_U8G2 = "-DU8G2_FONT_SECTION(name)=__attribute__((section(\".progmem.\" name)))";
const std::string ABSCHNITT_U8X8 = "-DU8X8_FONT_SECTION(name)=__attribute__((section(\".progmem.\" name)))";

// Looks a glyph up as u8g2 does (from 'A' or 'a' in the first list, through the lookup table
// beyond 255) and prints "code w h x y advance rows" with rows of '#' and '.' joined by '/'.
const char* const U8G2_DECODER = R"(#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include "schrift.c"

static const uint8_t *F = FONT;
static unsigned wort(const uint8_t *p) { return ((unsigned)p[0] << 8) | p[1]; }

static const uint8_t *suchen(unsigned code)
{
    const uint8_t *f = F + 23, *t;
    unsigned e;
    if (code <= 255) {
        if (code >= 'a') f += wort(F + 19);
        else if (code >= 'A') f += wort(F + 17);
        for (;;) {
            if (f[1] == 0) return 0;
            if (f[0] == code) return f + 2;
            f += f[1];
        }
    }
    t = F + 23 + wort(F + 21);
    f = t;
    do {
        f += wort(t);
        e = wort(t + 2);
        t += 4;
    } while (e < code);
    for (;;) {
        e = wort(f);
        if (e == 0) return 0;
        if (e == code) return f + 3;
        f += f[2];
    }
}

static const uint8_t *p;
static unsigned bit;
static unsigned lies(unsigned n)
{
    unsigned v = 0, i;
    for (i = 0; i < n; i++, bit++) v |= ((p[bit >> 3] >> (bit & 7)) & 1u) << i;
    return v;
}
static int liesVorzeichen(unsigned n) { return (int)lies(n) - (1 << (n - 1)); }

static char bild[65536];
int main(int argc, char **argv)
{
    int i;
    for (i = 1; i < argc; i++) {
        unsigned code = (unsigned)strtoul(argv[i], 0, 10), w, h, n, pos = 0, a, b, r, s;
        int x, y, d;
        const uint8_t *g = suchen(code);
        if (!g) { printf("%u fehlt\n", code); continue; }
        p = g;
        bit = 0;
        w = lies(F[4]); h = lies(F[5]);
        x = liesVorzeichen(F[6]); y = liesVorzeichen(F[7]); d = liesVorzeichen(F[8]);
        printf("%u %u %u %d %d %d", code, w, h, x, y, d);
        n = w * h;
        if (h > 0) {
            while (pos < n) {
                a = lies(F[2]);
                b = lies(F[3]);
                do {
                    for (s = 0; s < a && pos < n; s++) bild[pos++] = '.';
                    for (s = 0; s < b && pos < n; s++) bild[pos++] = '#';
                } while (lies(1));
            }
            for (r = 0; r < h; r++) printf("%s%.*s", r == 0 ? " " : "/", (int)w, bild + r * w);
        }
        printf("\n");
    }
    return 0;
}
)";

// Each code's tiles as u8x8 fetches them (8 bytes at 4 + ((code - first) * tiles + tile) * 8,
// one column each, the top pixel in bit 0), the cell printed as rows joined by '/'.
const char* const U8X8_DECODER = R"(#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include "schrift.c"

int main(int argc, char **argv)
{
    const uint8_t *f = FONT;
    unsigned quer = f[2], hoch = f[3], tiles = quer * hoch;
    int i;
    for (i = 1; i < argc; i++) {
        unsigned code = (unsigned)strtoul(argv[i], 0, 10), r, s;
        printf("%u", code);
        for (r = 0; r < hoch * 8; r++) {
            printf(r == 0 ? " " : "/");
            for (s = 0; s < quer * 8; s++) {
                unsigned tile = (r / 8) * quer + s / 8, wert = 0;
                if (code >= f[0] && code <= f[1]) {
                    uint16_t offset = (uint16_t)(((code - f[0]) * tiles + tile) * 8 + 4 + s % 8);
                    wert = (f[offset] >> (r % 8)) & 1u;
                }
                putchar(wert ? '#' : '.');
            }
        }
        printf("\n");
    }
    return 0;
}
)";

std::string zeilenText(const Glyphen::Bitmap& bild, int x, int y, int w, int h)
{
    std::string s;
    for (int r = y; r < y + h; ++r) {
        s += r == y ? " " : "/";
        for (int c = x; c < x + w; ++c) {
            s += bild.pixel(r, c) ? '#' : '.';
        }
    }
    return s;
}

std::vector<int> bereich(int von, int bis)
{
    std::vector<int> c(static_cast<std::size_t>(bis - von + 1));
    std::iota(c.begin(), c.end(), von);
    return c;
}

struct Lauf {
    std::string aus;
    bool ok = false;
};

// Writes the font as schrift.c, compiles the decoder with gcc and runs it on the arguments.
Lauf decodiert(const TempOrdner& ordner, const std::string& quelle, const std::string& name, const char* decoder,
               const std::string& abschnitt, const std::vector<std::string>& argumente)
{
    testhilfen::dateiSchreiben(ordner.datei("schrift.c"), quelle);
    testhilfen::dateiSchreiben(ordner.datei("haupt.c"), "#define FONT " + name + "\n" + decoder);
    const auto bauen = testhilfen::prozessStarten(
        C_UEBERSETZER, {"-std=c99", "-Wall", "-Wextra", "-pedantic", "-Werror", abschnitt, "-o", "prog", "haupt.c"},
        {ordner.pfad()});
    EXPECT_EQ(bauen.status, 0) << bauen.fehler;
    const auto lauf = testhilfen::prozessStarten(ordner.datei("prog"), argumente);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    return {lauf.aus, bauen.status == 0 && lauf.status == 0};
}

// The array lands in flash on the AVR: its own .progmem section, as large as the size the
// module states; and g++ takes the file as an Arduino sketch's C++ would.
void fuerAvrUndCxx(const TempOrdner& ordner, const std::string& name, const std::string& abschnitt, std::size_t bytes)
{
    testhilfen::dateiSchreiben(ordner.datei("avr.c"), "#include <stdint.h>\n#include \"schrift.c\"\n");
    const auto avr = testhilfen::prozessStarten(AVR_GCC_PROGRAMM,
                                                {"-mmcu=atmega328p", "-Os", "-std=c99", "-Wall", "-Wextra", "-pedantic",
                                                 "-Werror", abschnitt, "-c", "-o", "avr.o", "avr.c"},
                                                {ordner.pfad()});
    ASSERT_EQ(avr.status, 0) << avr.fehler;
    const auto kopf = testhilfen::prozessStarten(AVR_OBJDUMP_PROGRAMM, {"-h", "avr.o"}, {ordner.pfad()});
    ASSERT_EQ(kopf.status, 0) << kopf.fehler;
    const auto stelle = kopf.aus.find(".progmem." + name);
    ASSERT_NE(stelle, std::string::npos) << kopf.aus;
    char groesse[16] = {};
    std::snprintf(groesse, sizeof groesse, "%08zx", bytes);
    EXPECT_EQ(kopf.aus.substr(kopf.aus.find_first_not_of(' ', stelle + name.size() + 9), 8), groesse) << kopf.aus;

    testhilfen::dateiSchreiben(ordner.datei("sketch.cpp"), "#include <cstdint>\n#include \"schrift.c\"\n");
    const auto cxx = testhilfen::prozessStarten(
        CXX_UEBERSETZER,
        {"-std=c++17", "-Wall", "-Wextra", "-pedantic", "-Werror", abschnitt, "-c", "-o", "sketch.o", "sketch.cpp"},
        {ordner.pfad()});
    EXPECT_EQ(cxx.status, 0) << cxx.fehler;
}

// Proportional DejaVu Sans with the preset codes it lacks, and DejaVu Sans Mono as CP437
// (half of its upper codes beyond U+00FF): the C decoder finds every glyph the project has
// where the lookup looks, with the project's box, advance and pixels, and finds none for the
// codes left out.
TEST(U8g2Uebersetzt, DecoderInCZeichnetDieGlyphenDesProjekts)
{
    Import::Optionen cp437;
    cp437.codeseite = Glyphen::Codeseite::Cp437;
    const std::vector<std::pair<MODUL_ALLGEMEIN::Zeichensatz, std::vector<int>>> faelle = {
        {importhilfen::importiert("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", importhilfen::vorbelegt(16, 24))
             .satz,
         bereich(0, 255)},
        {importhilfen::importiert(importhilfen::DEJAVU_MONO, importhilfen::vorbelegt(8, 16), cp437).satz,
         bereich(0, 255)},
    };
    for (const auto& [satz, codes] : faelle) {
        TempOrdner ordner;
        const std::string name = "u8g2_font_probe_tr";
        const auto text = U8g2::schreiben(satz, codes, name);
        ASSERT_TRUE(text) << text.meldung();
        const auto a = U8g2::auszug(satz, codes);
        std::vector<std::string> argumente;
        std::string erwartet;
        for (const int c : codes) {
            const auto z = Glyphen::glyphZeichen(satz.METRIK.codeseite, static_cast<std::uint8_t>(c));
            if (!z) {
                continue;
            }
            argumente.push_back(std::to_string(*z));
            const bool weg = std::find(a->vorbelegt.begin(), a->vorbelegt.end(), c) != a->vorbelegt.end();
            if (weg) {
                erwartet += std::to_string(*z) + " fehlt\n";
                continue;
            }
            const auto box = Glyphen::box(satz, c);
            erwartet += std::to_string(*z) + " " + std::to_string(box.w) + " " + std::to_string(box.h) + " " +
                        std::to_string(box.links) + " " + std::to_string(box.unterkante) + " " +
                        std::to_string(box.vorschub);
            if (!box.leer()) {
                erwartet += zeilenText(Glyphen::exportBild(satz, c), box.x, box.y, box.w, box.h);
            }
            erwartet += "\n";
        }
        const auto lauf = decodiert(ordner, *text, name, U8G2_DECODER, ABSCHNITT_U8G2, argumente);
        ASSERT_TRUE(lauf.ok);
        EXPECT_EQ(lauf.aus, erwartet);
        fuerAvrUndCxx(ordner, name, ABSCHNITT_U8G2, U8g2::geraeteBytes(satz, codes));
    }
}

// Terminus' Cyrillic beside ASCII, more extra glyphs than one entry of the lookup table
// covers, and DejaVu Sans Mono's digits in a 48 x 64 cell: the C decoder finds every extra
// glyph through the unicode table and its glyph list, with the project's box, advance and
// pixels, and none for a character the project lacks.
TEST(U8g2Uebersetzt, DecoderInCFindetJedeZusatzglyphe)
{
    struct Fall {
        MODUL_ALLGEMEIN::Zeichensatz satz;
        std::vector<int> codes;
        std::vector<Codeauswahl::Bereich> unicode;
    };
    Import::Optionen kyrillisch;
    kyrillisch.von = 32;
    kyrillisch.bis = 126;
    kyrillisch.unicode = {{0x400, 0x4FF}};
    Import::Optionen ziffern;
    ziffern.von = 48;
    ziffern.bis = 57;
    ziffern.pixelGroesse = 48;
    const std::vector<Fall> faelle = {
        {importhilfen::importiert("/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz", importhilfen::vorbelegt(8, 16),
                                  kyrillisch)
             .satz,
         bereich(32, 126), kyrillisch.unicode},
        {importhilfen::importiert(importhilfen::DEJAVU_MONO, importhilfen::vorbelegt(48, 64), ziffern).satz,
         bereich(48, 57),
         {}},
    };
    for (const auto& [satz, codes, unicode] : faelle) {
        TempOrdner ordner;
        const std::string name = "u8g2_font_probe_t_cyrillic";
        const auto text = U8g2::schreiben(satz, codes, name, {}, unicode);
        ASSERT_TRUE(text) << text.meldung();
        std::vector<std::string> argumente;
        std::string erwartet;
        const auto glyphe = [&](std::uint32_t z, const Glyphen::Glyphbox& box, const Glyphen::Bitmap& bild) {
            argumente.push_back(std::to_string(z));
            erwartet += std::to_string(z) + " " + std::to_string(box.w) + " " + std::to_string(box.h) + " " +
                        std::to_string(box.links) + " " + std::to_string(box.unterkante) + " " +
                        std::to_string(box.vorschub);
            erwartet += box.leer() ? "\n" : zeilenText(bild, box.x, box.y, box.w, box.h) + "\n";
        };
        for (const int c : codes) {
            glyphe(static_cast<std::uint32_t>(c), Glyphen::box(satz, c), Glyphen::exportBild(satz, c));
        }
        std::size_t zusatz = 0;
        for (const auto& b : unicode) {
            for (char32_t z = b.von; z <= b.bis; ++z) {
                if (const auto* g = satz.ZUSATZ.finden(z)) {
                    glyphe(static_cast<std::uint32_t>(z), Glyphen::box(satz, *g), g->bild);
                    ++zusatz;
                } else {
                    argumente.push_back(std::to_string(z));
                    erwartet += std::to_string(z) + " fehlt\n";
                }
            }
        }
        EXPECT_EQ(zusatz, unicode.empty() ? 0U : 175U); // Terminus' part of the block
        const auto lauf = decodiert(ordner, *text, name, U8G2_DECODER, ABSCHNITT_U8G2, argumente);
        ASSERT_TRUE(lauf.ok);
        EXPECT_EQ(lauf.aus, erwartet);
        fuerAvrUndCxx(ordner, name, ABSCHNITT_U8G2, U8g2::geraeteBytes(satz, codes, unicode));
    }
}

// u8x8 at 8 x 16 (two tiles down) and 16 x 16 (two by two): every code of the range as the
// project draws it, the codes not chosen blank.
TEST(U8g2Uebersetzt, U8x8DecoderInCZeichnetDieZellen)
{
    Import::Optionen cp437;
    cp437.codeseite = Glyphen::Codeseite::Cp437;
    for (const std::int16_t breite : {8, 16}) {
        const auto satz =
            importhilfen::importiert(importhilfen::DEJAVU_MONO, importhilfen::vorbelegt(breite, 16), cp437).satz;
        std::vector<int> codes = bereich(32, 126);
        codes.erase(std::remove(codes.begin(), codes.end(), 'Q'), codes.end());
        TempOrdner ordner;
        const std::string name = "u8x8_font_probe";
        const auto text = U8x8::schreiben(satz, codes, name);
        ASSERT_TRUE(text) << text.meldung();
        std::vector<std::string> argumente;
        std::string erwartet;
        for (int c = 30; c <= 128; ++c) {
            argumente.push_back(std::to_string(c));
            const bool drin = std::find(codes.begin(), codes.end(), c) != codes.end();
            const auto bild = drin ? Glyphen::exportBild(satz, c) : Glyphen::Bitmap(breite, 16);
            erwartet += std::to_string(c) + zeilenText(bild, 0, 0, breite, 16) + "\n";
        }
        const auto lauf = decodiert(ordner, *text, name, U8X8_DECODER, ABSCHNITT_U8X8, argumente);
        ASSERT_TRUE(lauf.ok);
        EXPECT_EQ(lauf.aus, erwartet);
        fuerAvrUndCxx(ordner, name, ABSCHNITT_U8X8, U8x8::geraeteBytes(satz, codes));
    }
}

} // namespace
