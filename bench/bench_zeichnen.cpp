// Speed of the drawing tools' core: "Auf Bereich anwenden" over all 256 glyphs (goal: at
// most 5 ms) and the flood fill of a whole glyph.
#include "glyphs/BereichAnwenden.hpp"
#include "glyphs/Zeichenwerkzeuge.hpp"

#include <benchmark/benchmark.h>

namespace {

[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz vorbelegt()
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    return satz;
}

// Invert twice per round, so every glyph changes every time and is written again.
void BM_BereichInvertieren(benchmark::State& state)
{
    auto satz = vorbelegt();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Glyphen::aufBereichAnwenden(satz, 0, 255, Glyphen::Bereichsaenderung::Invertieren));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BereichInvertieren)->Unit(benchmark::kMicrosecond);

// Bold on a fresh copy of the preset set each round (the copy is counted too): every glyph
// changes.
void BM_BereichFett(benchmark::State& state)
{
    const auto vorlage = vorbelegt();
    for (auto _ : state) {
        auto satz = vorlage;
        benchmark::DoNotOptimize(Glyphen::aufBereichAnwenden(satz, 0, 255, Glyphen::Bereichsaenderung::Fett));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BereichFett)->Unit(benchmark::kMicrosecond);

void BM_FuellenGanzesBild(benchmark::State& state)
{
    const Glyphen::Bitmap leer(16, 24);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Glyphen::fuellen(leer, {12, 8}, true));
    }
}
BENCHMARK(BM_FuellenGanzesBild)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
