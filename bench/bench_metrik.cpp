// Speed of the one box function, which every metrics-aware export calls for each glyph:
// the boxes of all 256 glyphs, from their pictures (what an export holds) and from the
// bit texts (picture made first), and the proportional rule over the whole set.
#include "check/Satzvorschau.hpp"
#include "glyphs/Glyphbox.hpp"
#include "glyphs/Proportional.hpp"
#include "project/Projektdatei.hpp"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Glyph-like pictures: pixels scattered in a box that differs per code, a few codes empty.
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz satz()
{
    MODUL_ALLGEMEIN::Zeichensatz s;
    std::mt19937 zufall(256);
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        Glyphen::Bitmap b(16, 24);
        if (code % 32 != 0) {
            const int links = code % 5;
            const int breite = 4 + code % 11;
            const int oben = 2 + code % 7;
            for (int k = 0; k < 60; ++k) {
                b.setzen(oben + static_cast<int>(zufall() % 16), links + static_cast<int>(zufall() % breite), true);
            }
        }
        s.SYMBOLE[static_cast<std::size_t>(code)] = b.alsBittext();
        s.METRIK.vorschub[static_cast<std::size_t>(code)] = 4 + code % 12;
    }
    s.METRIK.aufstieg = 19;
    return s;
}

void BM_Boxen256AusBildern(benchmark::State& state)
{
    const auto s = satz();
    std::vector<Glyphen::Bitmap> bilder;
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        bilder.push_back(Glyphen::exportBild(s, code));
    }
    const int a = Glyphen::aufstieg(s);
    for (auto _ : state) {
        int summe = 0;
        for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
            const auto b = Glyphen::box(bilder[static_cast<std::size_t>(code)], a, Glyphen::vorschub(s, code));
            summe += b.w + b.unterkante;
        }
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_Boxen256AusBildern)->Unit(benchmark::kMicrosecond);

void BM_Boxen256AusBittexten(benchmark::State& state)
{
    const auto s = satz();
    for (auto _ : state) {
        int summe = 0;
        for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
            summe += Glyphen::box(s, code).w;
        }
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_Boxen256AusBittexten)->Unit(benchmark::kMicrosecond);

void BM_Proportional256(benchmark::State& state)
{
    const auto s = satz();
    std::vector<int> codes;
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        codes.push_back(code);
    }
    for (auto _ : state) {
        auto m = Glyphen::proportional(s, codes);
        benchmark::DoNotOptimize(m.vorschub.data());
    }
}
BENCHMARK(BM_Proportional256)->Unit(benchmark::kMicrosecond);

// The project text with every advance set, and read back.
void BM_ProjektMitMetrikRundreise(benchmark::State& state)
{
    const auto s = satz();
    MODUL_ALLGEMEIN::Zeichensatz ziel;
    for (auto _ : state) {
        const std::string text = Projektdatei::text(s);
        Projektdatei::einlesen(ziel, text);
        benchmark::DoNotOptimize(ziel.METRIK.vorschub.data());
    }
}
BENCHMARK(BM_ProjektMitMetrikRundreise)->Unit(benchmark::kMicrosecond);

// A preview line of 40 characters set with the advances, the grid's draft among them.
void BM_Satzvorschau40Zeichen(benchmark::State& state)
{
    const auto s = satz();
    Vorschau::Geraetesatz geraet;
    geraet.breite = 16;
    geraet.hoehe = 24;
    for (int code = 0; code < 128; ++code) {
        geraet.glyphen[static_cast<std::size_t>(code)] = Glyphen::exportBild(s, code);
    }
    const std::string text = "Zeichensatz 0123456789 Grundlinie gpqy!?";
    const Satzvorschau::Entwurf entwurf{'e', Glyphen::Bitmap(16, 24)};
    for (auto _ : state) {
        auto b = Satzvorschau::setzen(s, geraet, text, entwurf);
        benchmark::DoNotOptimize(b.punkte.data());
    }
}
BENCHMARK(BM_Satzvorschau40Zeichen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
