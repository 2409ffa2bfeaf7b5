// The pixel fonts of 256 glyphs at 16 x 24 built in memory: TrueType (tracing every glyph's
// outlines and assembling the tables), the OpenType bitmap font, WOFF2 (the TrueType font
// plus the reference encoder's Brotli), and the outlines read back for verify.
#include "export/formats/Otb.hpp"
#include "export/formats/Ttf.hpp"
#include "export/formats/TtfLesen.hpp"
#include "export/formats/Woff2.hpp"
#include "glyphs/Bitmap.hpp"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Noise: half the pixels set, the most contours a glyph of this size has.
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
    return satz;
}

// Glyphs as a font draws them: a stem, a bar and a diagonal each.
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz strichSatz()
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    for (int c = 0; c < 256; ++c) {
        Glyphen::Bitmap b(16, 24);
        for (int i = 3; i < 20; ++i) {
            b.setzen(i, 2 + c % 11, true);
            b.setzen(4 + (c / 16) % 15, i % 16, c % 3 != 0);
            b.setzen(i, (i + c) % 16, c % 2 == 0);
        }
        satz.SYMBOLE[static_cast<std::size_t>(c)] = b.alsBittext();
    }
    return satz;
}

using Schreiber = Ergebnis<std::string> (*)(const MODUL_ALLGEMEIN::Zeichensatz&, const Export::PixelschriftOptionen&);

void messen(benchmark::State& state, Schreiber schreiben)
{
    const auto satz = state.range(0) != 0 ? strichSatz() : zufallsSatz();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto font = schreiben(satz, {});
        bytes = font->size();
        benchmark::DoNotOptimize(font);
    }
    state.counters["Bytes"] = static_cast<double>(bytes);
}

void BM_Ttf(benchmark::State& state)
{
    messen(state, &Export::ttfSchreiben);
}
void BM_Otb(benchmark::State& state)
{
    messen(state, &Export::otbSchreiben);
}
void BM_Woff2(benchmark::State& state)
{
    messen(state, &Export::woff2Schreiben);
}

void BM_TtfLesen(benchmark::State& state)
{
    const auto satz = state.range(0) != 0 ? strichSatz() : zufallsSatz();
    const auto ttf = Export::ttfSchreiben(satz, {});
    for (auto _ : state) {
        auto g = Export::ttfLesen(*ttf, 16, 24, {}, satz.METRIK.codeseite);
        benchmark::DoNotOptimize(g);
    }
}

// Argument: 0 noise, 1 strokes.
BENCHMARK(BM_Ttf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Otb)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Woff2)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TtfLesen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
