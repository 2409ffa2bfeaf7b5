// The fonts of the graphics libraries written in memory from a whole 16 x 24 set: each
// export of 256 glyphs (HD44780: the 8 the CGRAM holds), boxes from the box function
// included. Second argument 1: the pictures read once and kept while the file is written
// again and again, as a command that writes many outputs of one set does; 0: each export
// reads them from the bit texts.
#include "export/formats/Format.hpp"
#include "export/formats/Formate.hpp"
#include "glyphs/Bildvorrat.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <benchmark/benchmark.h>

#include <optional>
#include <random>

namespace {

// A set of the given size with about a third of its pixels set. The fixed seed gives the same
// pictures on each call.
MODUL_ALLGEMEIN::Zeichensatz satz(int breite, int hoehe)
{
    MODUL_ALLGEMEIN::Zeichensatz s;
    s.DIMENSION2 = {static_cast<std::int16_t>(breite), static_cast<std::int16_t>(hoehe)};
    // Four fifths of the height, rounded down: 19 for 24 rows, 6 for 8 rows.
    s.METRIK.aufstieg = hoehe * 4 / 5;
    std::mt19937 zufall(5);
    for (auto& g : s.SYMBOLE) {
        g.assign(static_cast<std::size_t>(breite * hoehe), '0');
        for (auto& c : g) {
            c = (zufall() % 3) == 0 ? '1' : '0';
        }
    }
    return s;
}

void BM_Export(benchmark::State& state)
{
    const auto format = static_cast<Export::Format>(state.range(0));
    const bool lcd = format == Export::Format::Hd44780;
    const auto s = lcd ? satz(5, 8) : satz(16, 24);
    Export::Ausgabe a;
    a.format = format;
    std::optional<Glyphen::Bildvorrat> bilder;
    if (state.range(1) != 0) {
        bilder.emplace(s);
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto text = Export::ausgabeText(s, a);
        if (!text) {
            state.SkipWithError(text.meldung().c_str());
            break;
        }
        bytes = text->size();
        benchmark::DoNotOptimize(text->data());
    }
    state.SetLabel(std::string(Export::name(format)) + ", " + std::to_string(bytes) + " Bytes");
}
BENCHMARK(BM_Export)
    ->ArgsProduct({{static_cast<int>(Export::Format::Gfx), static_cast<int>(Export::Format::Lvgl),
                    static_cast<int>(Export::Format::LvglBin), static_cast<int>(Export::Format::Hd44780)},
                   {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A picture as a font draws one: a stem, a bar and a diagonal, most pixels clear.
Glyphen::Bitmap striche(int breite, int hoehe, int c)
{
    Glyphen::Bitmap b(breite, hoehe);
    for (int i = hoehe / 8; i < hoehe - hoehe / 8; ++i) {
        for (int d = 0; d < breite / 12 + 1; ++d) {
            b.setzen(i, (2 + c % 11 + d) % breite, true);
            b.setzen(hoehe / 6 + (c / 16) % (hoehe / 2), (i + d) % breite, c % 3 != 0);
            b.setzen(i, (i * breite / hoehe + c + d) % breite, c % 2 == 0);
        }
    }
    return b;
}

MODUL_ALLGEMEIN::Zeichensatz strichSatz(int breite, int hoehe, char32_t zusatz)
{
    MODUL_ALLGEMEIN::Zeichensatz s;
    s.DIMENSION2 = {static_cast<std::int16_t>(breite), static_cast<std::int16_t>(hoehe)};
    s.METRIK.aufstieg = hoehe * 4 / 5;
    for (int c = 0; c < 256; ++c) {
        s.SYMBOLE[static_cast<std::size_t>(c)] = striche(breite, hoehe, c).alsBittext();
    }
    for (char32_t z = 0x400; z < 0x400 + zusatz; ++z) {
        (void)s.ZUSATZ.einsetzen({z, striche(breite, hoehe, static_cast<int>(z)), {}, {}}, s.METRIK.codeseite);
    }
    return s;
}

// The largest cell, 255 x 255, with 256 glyphs: each a box of 160 x 190 pixels, a third of
// them set, as far into the cell as LVGL's offsets of a byte reach and within its 1 MiB of
// bitmaps (973 KB). The whole export from the bit texts, boxes and maps included.
MODUL_ALLGEMEIN::Zeichensatz grosseZelle()
{
    MODUL_ALLGEMEIN::Zeichensatz s;
    s.DIMENSION2 = {255, 255};
    s.METRIK.aufstieg = 204;
    std::mt19937 zufall(7);
    for (auto& g : s.SYMBOLE) {
        g.assign(255 * 255, '0');
        for (int z = 20; z < 210; ++z) {
            for (int x = 40; x < 200; ++x) {
                g[static_cast<std::size_t>(z * 255 + x)] = (zufall() % 3) == 0 || z == 20 || x == 40 ? '1' : '0';
            }
        }
    }
    return s;
}

// Big cells and extra glyphs as GFX and u8g2 take them, each export whole:
//   0: 255 x 255, all 256 codes of random pixels (a quarter set): GFX refuses the bitmap
//      beyond its 16-bit offset, u8g2 the boxes beyond 127, both before writing anything;
//   1: the same project, codes 65-72 (eight glyphs of 255 x 255, 65,032 bytes of bitmap);
//   2: 48 x 64 strokes, as clock digits are drawn, all 256 codes;
//   3: 16 x 24 strokes with 1,024 extra glyphs U+0400-U+07FF only.
void BM_GrosseZellen(benchmark::State& state)
{
    const auto format = static_cast<Export::Format>(state.range(0));
    const int fall = static_cast<int>(state.range(1));
    MODUL_ALLGEMEIN::Zeichensatz s =
        fall <= 1 ? satz(255, 255) : strichSatz(fall == 2 ? 48 : 16, fall == 2 ? 64 : 24, fall == 3 ? 1024 : 0);
    if (fall <= 1) {
        s.METRIK.aufstieg = 128; // GFX's yOffset reaches 128 rows above the cursor
    }
    Export::Ausgabe a;
    a.format = format;
    if (fall == 1) {
        a.codes = {65, 72};
    } else if (fall == 3) {
        a.codes = {0, -1};
        a.unicode = {{0x400, 0x7FF}};
    }
    std::size_t bytes = 0;
    std::string ergebnis;
    for (auto _ : state) {
        const auto text = Export::ausgabeText(s, a);
        ergebnis = text ? "geschrieben" : "abgelehnt: " + text.meldung().substr(0, 60);
        bytes = text ? text->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel(std::string(Export::name(format)) + " Fall " + std::to_string(fall) + ", " + std::to_string(bytes) +
                   " Bytes, Flash " + std::to_string(Export::formatEintrag(format).geraeteBytes(s, a)) + ", " +
                   ergebnis);
}
BENCHMARK(BM_GrosseZellen)
    ->ArgsProduct({{static_cast<int>(Export::Format::Gfx), static_cast<int>(Export::Format::U8g2)}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond);

void BM_ExportGrosseZelle(benchmark::State& state)
{
    const auto format = static_cast<Export::Format>(state.range(0));
    const auto s = grosseZelle();
    Export::Ausgabe a;
    a.format = format;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto text = Export::ausgabeText(s, a);
        if (!text) {
            state.SkipWithError(text.meldung().c_str());
            break;
        }
        bytes = text->size();
        benchmark::DoNotOptimize(text->data());
    }
    state.SetLabel(std::string(Export::name(format)) + " 255x255, " + std::to_string(bytes) + " Bytes");
}
BENCHMARK(BM_ExportGrosseZelle)
    ->Arg(static_cast<int>(Export::Format::Lvgl))
    ->Arg(static_cast<int>(Export::Format::LvglBin))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
