// Each font format of 256 glyphs at 16 x 24 written in memory from the project's bit texts,
// as `sft export` builds the file before writing it.
#include "export/Formate.hpp"

#include <benchmark/benchmark.h>

#include <random>

namespace {

[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz zufallsSatz()
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    std::mt19937 zufall(5);
    for (auto& s : satz.SYMBOLE) {
        s.assign(384, '0');
        for (auto& c : s) {
            c = (zufall() & 1U) != 0 ? '1' : '0';
        }
    }
    satz.METRIK.codeseite = Glyphen::Codeseite::Cp437;
    return satz;
}

void BM_Schreiben(benchmark::State& state)
{
    const auto satz = zufallsSatz();
    Export::Ausgabe a;
    a.format = static_cast<Export::Format>(state.range(0));
    a.quelle = "bench.sft";
    state.SetLabel(std::string(Export::name(a.format)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = Export::ausgabeText(satz, a);
        bytes = text->size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["Bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Schreiben)
    ->Arg(static_cast<int>(Export::Format::Bdf))
    ->Arg(static_cast<int>(Export::Format::Psf))
    ->Arg(static_cast<int>(Export::Format::Png))
    ->Unit(benchmark::kMicrosecond);

} // namespace
