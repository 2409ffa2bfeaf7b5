// The fonts of the graphics libraries written in memory from a whole 16 x 24 set: each
// export of 256 glyphs (HD44780: the 8 the CGRAM holds), boxes from the box function
// included. Second argument 1: the pictures read once and kept while the file is written
// again and again, as a command that writes many outputs of one set does; 0: each export
// reads them from the bit texts.
#include "export/formats/Formate.hpp"
#include "glyphs/Bildvorrat.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <benchmark/benchmark.h>

#include <optional>
#include <random>

namespace {

MODUL_ALLGEMEIN::Zeichensatz satz(int breite, int hoehe)
{
    MODUL_ALLGEMEIN::Zeichensatz s;
    s.DIMENSION2 = {static_cast<std::int16_t>(breite), static_cast<std::int16_t>(hoehe)};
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
