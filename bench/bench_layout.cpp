// Speed of the display layouts: a full glyph set of 256 codes at 16 x 24 encoded from the
// project's bit texts, decoded back, and written as C text, in memory.
#include "export/Layout.hpp"
#include "export/formats/Formate.hpp"
#include "glyphs/Bildvorrat.hpp"

#include <benchmark/benchmark.h>

#include <optional>
#include <random>

namespace {

// The benchmarks pick an entry by index from their first argument, so the order here fixes what
// each argument means, and a new entry also needs the argument lists below extended.
const Export::Layout LAYOUTS[] = {
    {Export::Anordnung::Zeilen, Export::Bitfolge::Msb},  {Export::Anordnung::Zeilen, Export::Bitfolge::Lsb},
    {Export::Anordnung::Spalten, Export::Bitfolge::Msb}, {Export::Anordnung::Spalten, Export::Bitfolge::Lsb},
    {Export::Anordnung::Seiten, Export::Bitfolge::Msb},  {Export::Anordnung::Seiten, Export::Bitfolge::Lsb},
};

[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz zufallsSatz()
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    // The fixed seed gives each benchmark the same pixels in every run, which keeps timings
    // comparable.
    std::mt19937 zufall(5);
    for (auto& s : satz.SYMBOLE) {
        // One character per pixel: 16 x 24 = 384, the cell size that the decoding benchmark passes
        // as well.
        s.assign(384, '0');
        for (auto& c : s) {
            c = (zufall() & 1U) != 0 ? '1' : '0';
        }
    }
    return satz;
}

void bezeichnen(benchmark::State& state, Export::Layout l)
{
    state.SetLabel(std::string(Export::name(l.anordnung)) + "/" + std::string(Export::name(l.bitfolge)));
}

// Second argument 1: the pictures read once and kept between the encodings.
void BM_SatzCodieren(benchmark::State& state)
{
    const auto satz = zufallsSatz();
    const auto layout = LAYOUTS[state.range(0)];
    bezeichnen(state, layout);
    std::optional<Glyphen::Bildvorrat> bilder;
    if (state.range(1) != 0) {
        // Built before the loop, so its construction is not timed; nothing names it again, it just
        // lives until the function returns.
        bilder.emplace(satz);
    }
    for (auto _ : state) {
        auto bytes = Export::satzCodieren(satz, layout, {});
        benchmark::DoNotOptimize(bytes->data());
    }
}
// Six layouts times two modes make 12 runs; {3, 1}, for example, is columns with Lsb and the
// pictures kept.
BENCHMARK(BM_SatzCodieren)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_SatzDecodieren(benchmark::State& state)
{
    const auto layout = LAYOUTS[state.range(0)];
    // Encoded once outside the timing, with the same layout the loop decodes.
    const auto bytes = *Export::satzCodieren(zufallsSatz(), layout, {});
    bezeichnen(state, layout);
    for (auto _ : state) {
        auto glyphen = Export::satzDecodieren(bytes, layout, 16, 24, {});
        benchmark::DoNotOptimize(glyphen->data());
    }
}
BENCHMARK(BM_SatzDecodieren)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_CText(benchmark::State& state)
{
    const auto satz = zufallsSatz();
    const Export::Ausgabe ausgabe{Export::Format::C, LAYOUTS[0], {}, "zeichensatz", "projekt.sft", "01.01.2027"};
    for (auto _ : state) {
        auto text = Export::ausgabeText(satz, ausgabe);
        benchmark::DoNotOptimize(text->data());
    }
}
BENCHMARK(BM_CText)->Unit(benchmark::kMicrosecond);

} // namespace
