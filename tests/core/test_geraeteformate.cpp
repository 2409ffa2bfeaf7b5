#include "check/GeraetVerify.hpp"
#include "export/Flashbedarf.hpp"
#include "export/formats/Formate.hpp"
#include "export/formats/Geraeteformate.hpp"
#include "glyphs/Glyphbox.hpp"
#include "glyphs/Textbild.hpp"

#include "tests/support/Bildsatz.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

using Export::Format;

// A 16 x 24 font as an import leaves it: ascent 19, each glyph a patch of pixels somewhere
// in the cell (descenders and glyphs right of the pen included), advances of their own.
MODUL_ALLGEMEIN::Zeichensatz schriftSatz(unsigned saat)
{
    std::mt19937 zufall(saat);
    MODUL_ALLGEMEIN::Zeichensatz satz = testhilfen::bildsatz(16, 24, {});
    satz.METRIK.aufstieg = 19;
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        Glyphen::Bitmap b(16, 24);
        if (code % 7 != 0) { // every seventh glyph stays empty, as a blank
            const int x0 = static_cast<int>(zufall() % 12);
            const int y0 = static_cast<int>(zufall() % 20);
            const int w = 1 + static_cast<int>(zufall() % static_cast<unsigned>(16 - x0));
            const int h = 1 + static_cast<int>(zufall() % static_cast<unsigned>(24 - y0));
            for (int z = y0; z < y0 + h; ++z) {
                for (int s = x0; s < x0 + w; ++s) {
                    b.setzen(z, s, (zufall() % 3) != 0);
                }
            }
        }
        satz.SYMBOLE[static_cast<std::size_t>(code)] = b.alsBittext();
        satz.METRIK.vorschub[static_cast<std::size_t>(code)] = 6 + code % 11;
    }
    return satz;
}

Export::Ausgabe ausgabe(Format f, const std::string& codes)
{
    Export::Ausgabe a;
    a.format = f;
    a.name = "schrift";
    a.quelle = "schrift.sft";
    if (!codes.empty()) {
        a.codes = *Export::codesLesen(codes);
    }
    return a;
}

// The glyph of `code` changed in one pixel inside its box: the first set pixel cleared.
MODUL_ALLGEMEIN::Zeichensatz einPixelAnders(MODUL_ALLGEMEIN::Zeichensatz satz, int code)
{
    auto& text = satz.SYMBOLE[static_cast<std::size_t>(code)];
    text[text.find('1')] = '0';
    return satz;
}

// Every device format and several subsets: the written file verifies against its
// project, and against the project with one pixel changed it fails naming that code.
TEST(Geraeteformate, VerifyNenntDenCodeEinesGeaendertenPixels)
{
    const auto satz = schriftSatz(1);
    struct Fall {
        Format format;
        std::string codes;
        int geaendert;
    };
    const Fall faelle[] = {
        {Format::Gfx, "", 200},   {Format::Gfx, "32-126", 65},    {Format::Gfx, "65,67,90-92", 92},
        {Format::Lvgl, "", 0xE4}, {Format::Lvgl, "32-126", 125},  {Format::Lvgl, "65,0x80,200-210", 0x80},
        {Format::LvglBin, "", 1}, {Format::LvglBin, "48-57", 50}, {Format::LvglBin, "65,0x80,200-210", 205},
        {Format::Hd44780, "", 0}, {Format::Hd44780, "65,66", 66},
    };
    auto klein = testhilfen::bildsatz(5, 8, {{0, {"#...#", ".#.#."}}, {1, {"..#"}}, {65, {"#####"}}, {66, {".###."}}});
    for (int c = 2; c < 8; ++c) {
        klein.SYMBOLE[static_cast<std::size_t>(c)] = klein.SYMBOLE[0];
    }
    for (const auto& f : faelle) {
        const auto& projekt = f.format == Format::Hd44780 ? klein : satz;
        const auto a = ausgabe(f.format, f.codes);
        const auto text = Export::ausgabeText(projekt, a);
        ASSERT_TRUE(text) << Export::name(f.format) << " " << f.codes << ": " << text.meldung();
        const auto gleich = Verify::geraetVergleichen(projekt, *text, a);
        ASSERT_TRUE(gleich) << gleich.meldung();
        EXPECT_FALSE(*gleich) << Export::name(f.format) << " " << f.codes << ": " << (*gleich)->text;

        const auto anders = Verify::geraetVergleichen(einPixelAnders(projekt, f.geaendert), *text, a);
        ASSERT_TRUE(anders) << anders.meldung();
        ASSERT_TRUE(*anders) << Export::name(f.format) << " " << f.codes;
        EXPECT_EQ((*anders)->code, f.geaendert) << (*anders)->text;
        EXPECT_NE((*anders)->text.find("Code " + std::to_string(f.geaendert)), std::string::npos) << (*anders)->text;

        // The file's cells, read back through the table's decoder, are the project's glyphs.
        if (f.format != Format::Lvgl && f.format != Format::LvglBin) {
            const auto zellen =
                Export::decodieren(f.format, *text, a, projekt.DIMENSION2.BREITE, projekt.DIMENSION2.HOEHE);
            ASSERT_TRUE(zellen) << zellen.meldung();
            const auto codes = Export::gewaehlteCodes(a, projekt.DIMENSION2.HOEHE);
            for (std::size_t i = 0; i < codes.size(); ++i) {
                EXPECT_EQ((*zellen)[i], Glyphen::exportBild(projekt, codes[i]))
                    << Export::name(f.format) << " " << codes[i];
            }
        }
    }
}

TEST(Geraeteformate, AdvanceUndCodeseiteKommenAn)
{
    auto satz = schriftSatz(2);
    const auto a = ausgabe(Format::Lvgl, "");
    const auto text = Export::ausgabeText(satz, a);
    ASSERT_TRUE(text);
    // Windows-1252 0x80 is the euro sign; its five undefined codes are left out, and said so.
    EXPECT_NE(text->find("/* U+20AC */"), std::string::npos);
    EXPECT_NE(text->find("Ohne Zeichen in der Codeseite, weggelassen: Codes 129, 141, 143, 144, 157"),
              std::string::npos);
    // An advance changed in the project alone: verify names it.
    satz.METRIK.vorschub[66] = 15;
    const auto u = Verify::geraetVergleichen(satz, *text, a);
    ASSERT_TRUE(u);
    ASSERT_TRUE(*u);
    EXPECT_EQ((*u)->text, "Code 66 ('B'): Vorschub " + std::to_string(6 + 66 % 11) + " statt 15");
    // Under CP437 the same code names another character.
    satz.METRIK.codeseite = Glyphen::Codeseite::Cp437;
    const auto dos = Export::ausgabeText(satz, ausgabe(Format::Lvgl, "0x80"));
    ASSERT_TRUE(dos);
    EXPECT_NE(dos->find("/* U+00C7 */"), std::string::npos) << "CP437 0x80 is Ç";
}

// What a 16 x 24 font costs in each format, worked out by hand for three glyphs of an
// 8 x 8 square each (8 bytes of bitmap).
TEST(Geraeteformate, FlashbedarfJeFormat)
{
    auto satz = testhilfen::bildsatz(16, 24, {});
    for (const int c : {65, 66, 67}) {
        satz.SYMBOLE[static_cast<std::size_t>(c)] =
            testhilfen::bildsatz(16, 24, {{c, testhilfen::Bild(8, "########")}}).SYMBOLE[static_cast<std::size_t>(c)];
    }
    const auto zeilen = Export::flashbedarf(satz, ausgabe(Format::Asm, "65-67"));
    std::map<std::string, std::optional<std::size_t>> bytes;
    for (const auto& z : zeilen) {
        bytes[z.name] = z.bytes;
    }
    EXPECT_EQ(bytes["tabelle"], 6144U); // 128 codes x 48 bytes, whatever --codes says
    EXPECT_EQ(bytes["c"], 3U * 48U);    // rows of 2 bytes, 24 rows
    EXPECT_EQ(bytes["bin"], 3U * 48U);
    EXPECT_EQ(bytes["gfx"], 3U * 8U + 3U * 8U + 16U);              // bitmap, GFXglyph each, GFXfont
    EXPECT_EQ(bytes["lvgl"], 3U * 8U + 4U * 8U + 20U + 24U + 28U); // + id 0, one range, dsc, lv_font_t
    EXPECT_EQ(bytes["hd44780"], std::nullopt);                     // 16 columns wide glyphs
    const auto text = Export::flashText(zeilen);
    EXPECT_NE(text.find("\ngfx             64  Adafruit GFX (.h)\n"), std::string::npos) << text;
    const auto bin = Export::ausgabeText(satz, ausgabe(Format::LvglBin, "65-67"));
    ASSERT_TRUE(bin);
    EXPECT_EQ(bytes["lvgl-bin"], bin->size());
}

// A set as an import of a few characters leaves it: "A", "B" and the space drawn, every
// other code still the preset. GFX and LVGL write only the three (the preset's stripes are
// no character), say how many they left out, and the flash figure is that of the file; with
// --keep-empty every chosen code is written as before.
TEST(Geraeteformate, VorbelegteCodesWerdenWeggelassen)
{
    auto satz = testhilfen::bildsatz(8, 12, {{65, {"########"}}, {66, {"#", "#"}}});
    const std::string vorbelegt = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
    for (int c = 0; c < MODUL_ALLGEMEIN::ANZAHL_CODES; ++c) {
        if (c != 32 && c != 65 && c != 66) {
            satz.SYMBOLE[static_cast<std::size_t>(c)] = vorbelegt;
        }
    }
    for (const Format f : {Format::Gfx, Format::Lvgl, Format::LvglBin}) {
        const Export::Formateintrag& e = Export::formatEintrag(f);
        SCOPED_TRACE(std::string(e.name));
        auto a = ausgabe(f, "32-126");
        const auto text = Export::ausgabeText(satz, a);
        ASSERT_TRUE(text) << text.meldung();
        const auto schrift = e.schriftLesen(*text);
        ASSERT_TRUE(schrift) << schrift.meldung();
        std::vector<std::uint32_t> gezeichnet;
        for (const auto& g : schrift->glyphen) {
            if (!g.fueller) {
                gezeichnet.push_back(g.zeichen);
            }
        }
        EXPECT_EQ(gezeichnet, (std::vector<std::uint32_t>{32, 65, 66}));
        if (f != Format::LvglBin) {
            EXPECT_NE(text->find("Nie gestaltet (vorbelegt), weggelassen: 92 Codes, 33-64, 67-126"), std::string::npos)
                << *text;
        } else {
            EXPECT_EQ(e.geraeteBytes(satz, a), text->size());
        }
        EXPECT_TRUE(e.laesstAus(satz, a, 67));
        EXPECT_FALSE(e.laesstAus(satz, a, 32));
        const auto befunde = Export::zielBefunde(f, satz, a);
        ASSERT_EQ(befunde.size(), f == Format::Gfx ? 2U : 1U);
        EXPECT_FALSE(befunde.front().fehler);
        EXPECT_EQ(befunde.front().text, "92 Codes sind noch vorbelegt und werden weggelassen (--keep-empty schreibt "
                                        "sie): 33-64, 67-126");
        const auto verify = Verify::geraetVergleichen(satz, *text, a);
        ASSERT_TRUE(verify) << verify.meldung();
        EXPECT_FALSE(*verify) << (*verify)->text;

        a.leereBehalten = true;
        const auto alle = Export::ausgabeText(satz, a);
        ASSERT_TRUE(alle) << alle.meldung();
        EXPECT_GT(e.geraeteBytes(satz, a), 4 * e.geraeteBytes(satz, ausgabe(f, "32-126")));
        EXPECT_EQ(e.schriftLesen(*alle)->glyphen.size(), 95U);
        EXPECT_FALSE(e.laesstAus(satz, a, 67));
    }
    // Only preset codes chosen: nothing to write, and the refusal says why.
    const auto leer = Export::ausgabeText(satz, ausgabe(Format::Lvgl, "67-69"));
    ASSERT_FALSE(leer);
    EXPECT_EQ(leer.meldung(),
              "keine Glyphe zu schreiben: die Codes 67-69 sind noch vorbelegt (--keep-empty schreibt sie)");
}

// avr-gcc for an ATmega328P: the GFX header puts its bitmap, glyphs and font in flash
// (.progmem.data) whether <avr/pgmspace.h> comes before or after it, or not at all.
TEST(Geraeteformate, GfxAufDemAvrImFlashInJederReihenfolge)
{
    const auto satz = testhilfen::bildsatz(8, 12, {{65, {"########"}}, {66, {"#", "#"}}, {67, {".#"}}});
    const auto text = Export::ausgabeText(satz, ausgabe(Format::Gfx, "65-67"));
    ASSERT_TRUE(text) << text.meldung();
    testhilfen::TempOrdner ordner;
    testhilfen::dateiSchreiben(ordner.datei("schrift.h"), *text);
    const std::string typen =
        "#include <stdint.h>\n"
        "typedef struct {\n    uint16_t bitmapOffset;\n    uint8_t width, height;\n"
        "    uint8_t xAdvance;\n    int8_t xOffset, yOffset;\n} GFXglyph;\n"
        "typedef struct {\n    uint8_t *bitmap;\n    GFXglyph *glyph;\n    uint16_t first, last;\n"
        "    uint8_t yAdvance;\n} GFXfont;\n";
    const std::string benutzen = "const void *font(void) { return &schrift; }\n";
    const std::pair<const char*, std::string> faelle[] = {
        {"davor", typen + "#include <avr/pgmspace.h>\n#include \"schrift.h\"\n" + benutzen},
        {"danach", typen + "#include \"schrift.h\"\n#include <avr/pgmspace.h>\n" + benutzen},
        {"ohne", typen + "#include \"schrift.h\"\n" + benutzen},
    };
    for (const auto& [name, quelle] : faelle) {
        SCOPED_TRACE(name);
        testhilfen::dateiSchreiben(ordner.datei("avr.c"), quelle);
        const auto avr = testhilfen::prozessStarten(
            AVR_GCC_PROGRAMM,
            {"-mmcu=atmega328p", "-Os", "-std=gnu99", "-Wall", "-Wextra", "-Werror", "-c", "-o", "avr.o", "avr.c"},
            {ordner.pfad()});
        ASSERT_EQ(avr.status, 0) << avr.fehler;
        const auto symbole = testhilfen::prozessStarten(AVR_OBJDUMP_PROGRAMM, {"-t", "avr.o"}, {ordner.pfad()});
        ASSERT_EQ(symbole.status, 0) << symbole.fehler;
        for (const std::string symbol : {"schriftBitmaps", "schriftGlyphs", "schrift"}) {
            bool imFlash = false;
            std::size_t von = 0;
            while (von < symbole.aus.size()) {
                const std::size_t ende = std::min(symbole.aus.find('\n', von), symbole.aus.size());
                const std::string zeile = symbole.aus.substr(von, ende - von);
                if (zeile.ends_with(" " + symbol)) {
                    imFlash = zeile.find(" .progmem.data") != std::string::npos;
                    EXPECT_TRUE(imFlash) << zeile;
                }
                von = ende + 1;
            }
            EXPECT_TRUE(imFlash) << symbol << "\n" << symbole.aus;
        }
    }
}

// The header compiled by the build's own C compiler with a program that declares GFXglyph
// and GFXfont from the library's documented fields and draws every glyph of first..last as
// the library's drawChar does, the cursor on the row above the baseline, into a cell of
// breite x hoehe: "first last yAdvance", then each index with its advance and the cell's rows.
// A second source file includes the same header, and the two link.
std::string gfxGezeichnet(const std::string& header, int breite, int hoehe)
{
    testhilfen::TempOrdner ordner;
    testhilfen::dateiSchreiben(ordner.datei("schrift.h"), header);
    const std::string deklaration =
        "#include <stdint.h>\n#include <stdio.h>\n"
        "typedef struct {\n    uint16_t bitmapOffset;\n    uint8_t width, height;\n    uint8_t xAdvance;\n"
        "    int8_t xOffset, yOffset;\n} GFXglyph;\n"
        "typedef struct {\n    uint8_t *bitmap;\n    GFXglyph *glyph;\n    uint16_t first, last;\n"
        "    uint8_t yAdvance;\n} GFXfont;\n#include \"schrift.h\"\n";
    testhilfen::dateiSchreiben(ordner.datei("zweite.c"),
                               deklaration + "const GFXfont *zweite(void) { return &schrift; }\n");
    testhilfen::dateiSchreiben(
        ordner.datei("haupt.c"),
        deklaration + "const GFXfont *zweite(void);\n"
                      "static char zelle[HOEHE][BREITE + 1];\n"
                      "int main(void)\n{\n"
                      "    const GFXfont *f = &schrift;\n"
                      "    if (zweite()->first != f->first || zweite()->last != f->last) return 3;\n"
                      "    printf(\"%d %d %d\\n\", f->first, f->last, f->yAdvance);\n"
                      "    for (unsigned c = f->first; c <= f->last; ++c) {\n"
                      "        const GFXglyph *g = &f->glyph[c - f->first];\n"
                      "        for (int z = 0; z < HOEHE; ++z) { for (int s = 0; s < BREITE; ++s) zelle[z][s] = '.'; "
                      "zelle[z][BREITE] = 0; }\n"
                      "        int cursor = SCHRIFT_ASCENT - 1, bit = 0, bits = 0;\n"
                      "        long bo = g->bitmapOffset;\n"
                      "        for (int yy = 0; yy < g->height; ++yy) {\n"
                      "            for (int xx = 0; xx < g->width; ++xx) {\n"
                      "                if (!(bit++ & 7)) bits = f->bitmap[bo++];\n"
                      "                if (bits & 0x80) {\n"
                      "                    int z = cursor + g->yOffset + yy, s = g->xOffset + xx;\n"
                      "                    if (z < 0 || z >= HOEHE || s < 0 || s >= BREITE) return 4;\n"
                      "                    zelle[z][s] = '#';\n"
                      "                }\n"
                      "                bits <<= 1;\n"
                      "            }\n"
                      "        }\n"
                      "        printf(\"%u %d\\n\", c, g->xAdvance);\n"
                      "        for (int z = 0; z < HOEHE; ++z) printf(\"%s\\n\", zelle[z]);\n"
                      "    }\n"
                      "    return 0;\n}\n");
    const auto bauen = testhilfen::prozessStarten(
        C_UEBERSETZER,
        {"-std=c99", "-Wall", "-Wextra", "-pedantic", "-Werror", "-DBREITE=" + std::to_string(breite),
         "-DHOEHE=" + std::to_string(hoehe), "-o", "prog", "haupt.c", "zweite.c"},
        {ordner.pfad()});
    EXPECT_EQ(bauen.status, 0) << bauen.fehler;
    const auto lauf = testhilfen::prozessStarten(ordner.datei("prog"), {});
    EXPECT_EQ(lauf.status, 0);
    return lauf.aus;
}

// Each cell equals the project's glyph, each advance its advance, the codes between those
// chosen empty with advance 0.
TEST(Geraeteformate, GfxVonCGezeichnetGleichDemProjekt)
{
    const auto satz = schriftSatz(3);
    for (const std::string codes : {"32-126", "0-255", "60,62,70-75,90"}) {
        const auto a = ausgabe(Format::Gfx, codes);
        const auto text = Export::ausgabeText(satz, a);
        ASSERT_TRUE(text) << text.meldung();
        const auto aus = gfxGezeichnet(*text, 16, 24);

        const auto gewaehlt = Export::gewaehlteCodes(a, 24);
        std::string erwartet = std::to_string(gewaehlt.front()) + " " + std::to_string(gewaehlt.back()) + " 24\n";
        for (int c = gewaehlt.front(); c <= gewaehlt.back(); ++c) {
            const bool drin = a.codes.enthaelt(c);
            erwartet += std::to_string(c) + " " + std::to_string(drin ? Glyphen::vorschub(satz, c) : 0) + "\n";
            erwartet += drin ? Textbild::zeilen(Glyphen::exportBild(satz, c))
                             : testhilfen::wiederholt("................\n", 24);
        }
        EXPECT_EQ(aus, erwartet) << codes;
    }
}

// A picture of random patches in a cell of breite x hoehe, as schriftSatz draws them.
Glyphen::Bitmap flecken(std::mt19937& zufall, int breite, int hoehe)
{
    Glyphen::Bitmap b(breite, hoehe);
    const int x0 = static_cast<int>(zufall() % static_cast<unsigned>(breite - 3));
    const int y0 = static_cast<int>(zufall() % static_cast<unsigned>(hoehe - 3));
    for (int z = y0; z < hoehe; ++z) {
        for (int s = x0; s < breite; ++s) {
            b.setzen(z, s, (zufall() % 3) == 0);
        }
    }
    return b;
}

// A run of Cyrillic extra glyphs only (the indices are their code points) and a cell of
// 255 x 255 whose glyphs fill it, drawn back by the C program glyph by glyph.
TEST(Geraeteformate, GfxZusatzglyphenUndGrosseZelleVonCGezeichnet)
{
    std::mt19937 zufall(5);
    auto kyrillisch = schriftSatz(4);
    for (char32_t z = 0x400; z <= 0x45F; ++z) {
        Glyphen::Zusatzglyphe g{z, flecken(zufall, 16, 24), static_cast<int>(5 + z % 9), {}};
        ASSERT_TRUE(kyrillisch.ZUSATZ.einsetzen(std::move(g), kyrillisch.METRIK.codeseite));
    }
    auto gross = testhilfen::bildsatz(255, 255, {});
    gross.METRIK.aufstieg = 128; // GFX's yOffset reaches 128 rows above the cursor
    for (int c = 'A'; c <= 'C'; ++c) {
        auto b = flecken(zufall, 255, 255);
        b.setzen(0, 0, true);
        b.setzen(254, 254, true);
        gross.SYMBOLE[static_cast<std::size_t>(c)] = b.alsBittext();
        gross.METRIK.vorschub[static_cast<std::size_t>(c)] = 255;
    }
    struct Fall {
        const MODUL_ALLGEMEIN::Zeichensatz* satz;
        std::string codes;
        std::vector<Codeauswahl::Bereich> unicode;
    };
    for (const Fall& f : {Fall{&kyrillisch, "U+0400-U+045F", {{0x400, 0x45F}}}, Fall{&gross, "65-67", {}}}) {
        const auto& satz = *f.satz;
        auto a = ausgabe(Format::Gfx, f.unicode.empty() ? f.codes : "");
        if (!f.unicode.empty()) {
            a.codes = {0, -1};
            a.unicode = f.unicode;
        }
        const auto text = Export::ausgabeText(satz, a);
        ASSERT_TRUE(text) << text.meldung();
        const int breite = satz.DIMENSION2.BREITE;
        const int hoehe = satz.DIMENSION2.HOEHE;
        const auto aus = gfxGezeichnet(*text, breite, hoehe);
        const char32_t von = f.unicode.empty() ? 'A' : f.unicode.front().von;
        const char32_t bis = f.unicode.empty() ? 'C' : f.unicode.front().bis;
        std::string erwartet = std::to_string(von) + " " + std::to_string(bis) + " " + std::to_string(hoehe) + "\n";
        for (char32_t z = von; z <= bis; ++z) {
            const auto* extra = satz.ZUSATZ.finden(z);
            const int code = static_cast<int>(z);
            const int vorschub = extra != nullptr ? Glyphen::vorschub(satz, *extra) : Glyphen::vorschub(satz, code);
            erwartet += std::to_string(z) + " " + std::to_string(vorschub) + "\n";
            erwartet += Textbild::zeilen(extra != nullptr ? extra->bild : Glyphen::exportBild(satz, code));
        }
        EXPECT_EQ(aus, erwartet) << f.codes;
    }
}

// What GFX cannot hold is refused before anything is written, naming its limit: a gap in
// the run of code points (codes beside extras), a code point beyond 16 bits, a bitmap beyond
// the 16-bit bitmapOffset, a glyph's top beyond the int8_t yOffset.
TEST(Geraeteformate, GfxVerweigertMitGrenze)
{
    auto mitKyrillisch = schriftSatz(6);
    ASSERT_TRUE(
        mitKyrillisch.ZUSATZ.einsetzen({0x410, Glyphen::Bitmap(16, 24), {}, {}}, Glyphen::Codeseite::Windows1252));
    auto astral = schriftSatz(6);
    ASSERT_TRUE(astral.ZUSATZ.einsetzen({0x1F600, Glyphen::Bitmap(16, 24), {}, {}}, Glyphen::Codeseite::Windows1252));
    auto voll = testhilfen::bildsatz(255, 255, {});
    voll.METRIK.aufstieg = 128;
    Glyphen::Bitmap ganz(255, 255);
    for (int z = 0; z < 255; ++z) {
        for (int s = 0; s < 255; ++s) {
            ganz.setzen(z, s, true);
        }
    }
    for (int c = 'A'; c <= 'I'; ++c) { // nine of 8129 bytes each
        voll.SYMBOLE[static_cast<std::size_t>(c)] = ganz.alsBittext();
    }
    auto hoch = voll;
    hoch.METRIK.aufstieg = 200;
    struct Fall {
        const MODUL_ALLGEMEIN::Zeichensatz* satz;
        std::string codes;
        std::vector<Codeauswahl::Bereich> unicode;
        std::string teil;
    };
    const std::vector<Fall> faelle = {
        {&mitKyrillisch, "32-126", {{0x410, 0x410}}, "U+007F fehlt zwischen U+007E und U+0410"},
        {&astral,
         "",
         {{0x1F600, 0x1F600}},
         "U+1F600: GFX z\xC3\xA4hlt first und last mit 16 Bit, h\xC3\xB6"
         "chstens U+FFFF"},
        {&voll, "65-73", {}, "65535 (bitmapOffset)"},
        {&hoch,
         "65",
         {},
         "-199 liegt au\xC3\x9F"
         "erhalb von -128 bis 127 (xOffset, yOffset)"},
    };
    for (const Fall& f : faelle) {
        auto a = ausgabe(Format::Gfx, f.codes);
        if (f.codes.empty()) {
            a.codes = {0, -1};
        }
        a.unicode = f.unicode;
        const auto text = Export::ausgabeText(*f.satz, a);
        ASSERT_FALSE(text) << f.teil;
        EXPECT_NE(text.meldung().find(f.teil), std::string::npos) << text.meldung();
        const auto befunde = Export::zielBefunde(Format::Gfx, *f.satz, a);
        EXPECT_TRUE(std::any_of(befunde.begin(), befunde.end(), [&](const Export::Zielbefund& b) {
            return b.fehler && b.text.find(f.teil) != std::string::npos;
        })) << f.teil;
    }
}

} // namespace
