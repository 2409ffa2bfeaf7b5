// Each font format of 256 glyphs at 16 x 24 written in memory from the project's bit texts,
// as `sft export` builds the file before writing it.
#include "export/formats/Formate.hpp"
#include "export/formats/Png.hpp"
#include "glyphs/Bildvorrat.hpp"
#include "glyphs/Bitmap.hpp"

#include <benchmark/benchmark.h>

#include <optional>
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
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz strichSatz(int breite = 16, int hoehe = 24)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {static_cast<std::int16_t>(breite), static_cast<std::int16_t>(hoehe)};
    for (int c = 0; c < 256; ++c) {
        Glyphen::Bitmap b(breite, hoehe);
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

// Writes the file again and again; the counter is its size. With `vorrat`, the pictures are
// read once and kept meanwhile, as a command that writes many outputs of one set does.
void messen(benchmark::State& state, const MODUL_ALLGEMEIN::Zeichensatz& satz, const Export::Ausgabe& a,
            bool vorrat = false)
{
    std::optional<Glyphen::Bildvorrat> bilder;
    if (vorrat) {
        bilder.emplace(satz);
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = Export::ausgabeText(satz, a);
        bytes = text->size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["Bytes"] = static_cast<double>(bytes);
}

void BM_Schreiben(benchmark::State& state)
{
    const auto satz = state.range(1) != 0 ? strichSatz() : zufallsSatz();
    Export::Ausgabe a;
    a.format = static_cast<Export::Format>(state.range(0));
    a.quelle = "bench.sft";
    state.SetLabel(std::string(Export::name(a.format)) + (state.range(1) != 0 ? " Striche" : " Zufall") +
                   (state.range(2) != 0 ? ", Bilder behalten" : ""));
    messen(state, satz, a, state.range(2) != 0);
}
// Second argument 0: random pixels, the worst case for compression and branches; 1: strokes.
// Third 1: the pictures kept between the writes.
BENCHMARK(BM_Schreiben)
    ->ArgsProduct({{static_cast<int>(Export::Format::Bdf), static_cast<int>(Export::Format::Psf),
                    static_cast<int>(Export::Format::Png)},
                   {0, 1},
                   {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The PNG sheet of strokes where it has more to do: scale 4 (16 times the pixels), the grid
// (2 bits a pixel), glyphs of 32 x 16.
void BM_PngBogen(benchmark::State& state)
{
    const bool breit = state.range(2) != 0;
    const auto satz = breit ? strichSatz(32, 16) : strichSatz();
    Export::Ausgabe a;
    a.format = Export::Format::Png;
    a.quelle = "bench.sft";
    a.skala = static_cast<int>(state.range(0));
    a.gitter = state.range(1) != 0;
    state.SetLabel(std::string(breit ? "32x16" : "16x24") + " Maßstab " + std::to_string(a.skala) +
                   (a.gitter ? " Gitter" : ""));
    messen(state, satz, a);
}
BENCHMARK(BM_PngBogen)->ArgsProduct({{1, 4}, {0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

// A sheet read back as `sft import --sheet` and verify read it: scale 1 and 4, with and
// without the grid (1-bit grey, 2-bit palette).
void BM_PngLesen(benchmark::State& state)
{
    Export::Ausgabe a;
    a.format = Export::Format::Png;
    a.skala = static_cast<int>(state.range(0));
    a.gitter = state.range(1) != 0;
    const auto datei = Export::ausgabeText(strichSatz(), a);
    if (!datei) {
        state.SkipWithError(datei.meldung().c_str());
        return;
    }
    state.SetLabel("16x24 Maßstab " + std::to_string(a.skala) + (a.gitter ? " Gitter" : ""));
    for (auto _ : state) {
        auto bild = Export::pngLesen(*datei);
        benchmark::DoNotOptimize(bild);
    }
}
BENCHMARK(BM_PngLesen)->ArgsProduct({{1, 4}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The largest cell: 256 glyphs of 255 x 255 (16.6 million pixels, a quarter of them set at
// random) written as a console font and as a sheet, from the bit texts as `sft export` reads
// them.
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz grosseZelle()
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {255, 255};
    std::mt19937 zufall(5);
    for (auto& s : satz.SYMBOLE) {
        s.assign(255 * 255, '0');
        for (auto& c : s) {
            c = (zufall() & 3U) == 0 ? '1' : '0';
        }
    }
    return satz;
}

void BM_GrosseZelle(benchmark::State& state)
{
    static const auto satz = grosseZelle();
    Export::Ausgabe a;
    a.format = static_cast<Export::Format>(state.range(0));
    a.quelle = "bench.sft";
    state.SetLabel(std::string(Export::name(a.format)) + " 255x255");
    if (const auto probe = Export::ausgabeText(satz, a); !probe) {
        state.SkipWithError(probe.meldung().c_str());
        return;
    }
    messen(state, satz, a);
}
BENCHMARK(BM_GrosseZelle)
    ->Arg(static_cast<int>(Export::Format::Psf))
    ->Arg(static_cast<int>(Export::Format::Png))
    ->Unit(benchmark::kMillisecond);

} // namespace
