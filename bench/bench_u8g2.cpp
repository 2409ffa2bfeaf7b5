// u8g2 and u8x8 fonts of 256 glyphs at 16 x 24 (u8x8: 16 x 24 too, three tiles high) written
// in memory from the project's bit texts, the search for the smallest run widths included.
#include "export/formats/U8g2.hpp"
#include "export/formats/U8x8.hpp"
#include "glyphs/Bitmap.hpp"

#include <benchmark/benchmark.h>

#include <numeric>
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

// Glyphs as a font draws them: a few strokes each, most pixels clear.
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz strichSatz()
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    for (int c = 0; c < 256; ++c) {
        Glyphen::Bitmap b(16, 24);
        for (int i = 3; i < 20; ++i) {
            b.setzen(i, 2 + c % 11, true);                   // a stem
            b.setzen(4 + (c / 16) % 15, i % 16, c % 3 != 0); // a bar
            b.setzen(i, (i + c) % 16, c % 2 == 0);           // a diagonal
        }
        satz.SYMBOLE[static_cast<std::size_t>(c)] = b.alsBittext();
    }
    satz.METRIK.codeseite = Glyphen::Codeseite::Cp437;
    return satz;
}

std::vector<int> alleCodes()
{
    std::vector<int> c(256);
    std::iota(c.begin(), c.end(), 0);
    return c;
}

void BM_U8g2(benchmark::State& state)
{
    const auto satz = state.range(0) != 0 ? strichSatz() : zufallsSatz();
    state.SetLabel(state.range(0) != 0 ? "Striche" : "Zufall");
    const auto codes = alleCodes();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = U8g2::schreiben(satz, codes, "u8g2_font_bank");
        bytes = text->size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["Bytes"] = static_cast<double>(bytes);
    state.counters["Flash"] = static_cast<double>(U8g2::geraeteBytes(satz, codes));
}
BENCHMARK(BM_U8g2)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_U8x8(benchmark::State& state)
{
    const auto satz = state.range(0) != 0 ? strichSatz() : zufallsSatz();
    state.SetLabel(state.range(0) != 0 ? "Striche" : "Zufall");
    const auto codes = alleCodes();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = U8x8::schreiben(satz, codes, "u8x8_font_bank");
        bytes = text->size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["Bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_U8x8)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
