// The checks over a whole glyph set (goal: at most 1 ms) and the comparison of a table
// with its project, as `sft lint` and `sft verify` run them; the size over every format,
// as `sft size` works it out.
#include "check/Diff.hpp"
#include "check/GeraetVerify.hpp"
#include "check/Pruefung.hpp"
#include "check/Verify.hpp"
#include "export/Flashbedarf.hpp"
#include "export/formats/Formate.hpp"
#include "export/seed/Export.hpp"
#include "glyphs/Bildvorrat.hpp"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// A designed set: every glyph its own picture, a few duplicates and stray digits, so
// every check has something to find.
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz entworfen()
{
    std::mt19937 zufall(42);
    MODUL_ALLGEMEIN::Zeichensatz satz;
    for (auto& s : satz.SYMBOLE) {
        s.assign(384, '0');
        for (auto& c : s) {
            c = zufall() % 5U == 0 ? '1' : '0';
        }
    }
    satz.SYMBOLE[108] = satz.SYMBOLE[73];
    satz.SYMBOLE[70][100] = '2';
    return satz;
}

void BM_Pruefen(benchmark::State& state)
{
    const auto satz = entworfen();
    for (auto _ : state) {
        auto befunde = Pruefung::pruefen(satz);
        benchmark::DoNotOptimize(befunde.data());
    }
}
BENCHMARK(BM_Pruefen)->Unit(benchmark::kMicrosecond);

void BM_PruefenVorbelegt(benchmark::State& state)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    for (auto _ : state) {
        auto befunde = Pruefung::pruefen(satz);
        benchmark::DoNotOptimize(befunde.data());
    }
}
BENCHMARK(BM_PruefenVorbelegt)->Unit(benchmark::kMicrosecond);

void BM_Verify(benchmark::State& state)
{
    const auto satz = entworfen();
    const auto tabelle = Export::text(satz, "01.01.2027");
    for (auto _ : state) {
        auto ergebnis = Verify::vergleichen(satz, *tabelle);
        benchmark::DoNotOptimize(ergebnis.ok());
    }
}
BENCHMARK(BM_Verify)->Unit(benchmark::kMicrosecond);

// `sft size`: every format's writer asked whether it takes the set, then its cost.
void BM_Groesse(benchmark::State& state)
{
    const auto satz = entworfen();
    for (auto _ : state) {
        auto zeilen = Export::flashbedarf(satz, {});
        benchmark::DoNotOptimize(zeilen.data());
    }
}
BENCHMARK(BM_Groesse)->Unit(benchmark::kMicrosecond);

// `sft verify --format lvgl` once the file is read: the export's check of the set, then the
// file's glyphs against the set's. Argument 1: with the pictures read once for both, as the
// command does; 0: each reads them from the bit texts.
void BM_VerifyLvgl(benchmark::State& state)
{
    const auto satz = entworfen();
    Export::Ausgabe a;
    a.format = Export::Format::Lvgl;
    const auto datei = Export::ausgabeText(satz, a);
    for (auto _ : state) {
        std::optional<Glyphen::Bildvorrat> bilder;
        if (state.range(0) != 0) {
            bilder.emplace(satz);
        }
        auto glyphen = Export::glyphenLesen(satz, a.codes);
        auto unterschied = Verify::geraetVergleichen(satz, *datei, a);
        benchmark::DoNotOptimize(glyphen.ok());
        benchmark::DoNotOptimize(unterschied.ok());
    }
    state.SetLabel(state.range(0) != 0 ? "Bilder einmal gelesen" : "aus den Bittexten");
}
BENCHMARK(BM_VerifyLvgl)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Diff(benchmark::State& state)
{
    const auto a = entworfen();
    auto b = a;
    for (int code = 0; code < 256; code += 8) {
        b.SYMBOLE[static_cast<std::size_t>(code)][0] = '1';
    }
    for (auto _ : state) {
        auto bericht = Diff::bericht(a, b, Diff::vergleichen(a, b));
        benchmark::DoNotOptimize(bericht.data());
    }
}
BENCHMARK(BM_Diff)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
