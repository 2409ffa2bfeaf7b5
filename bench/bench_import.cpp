// Import: a whole import (file read, font opened, 256 codes placed) of a bitmap font and
// of an outline font at a given size and with the default size search. No Qt.
#include "import/Import.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Fonts at fixed system paths. If one cannot be loaded, its benchmark is skipped with the loader's
// message and the others still run.
const std::string TERMINUS_PSF = "/usr/share/consolefonts/Lat15-Terminus24x12.psf.gz";
const std::string TERMINUS_PCF = "/usr/share/fonts/X11/misc/ter-u24n_unicode.pcf.gz";
const std::string TERMINUS_OTB = "/usr/share/fonts/opentype/terminus/terminus-normal.otb";
const std::string DEJAVU_MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// Loading sits inside the loop, so each pass pays for reading and opening the font as well as for
// the import. The preset target is built once, untimed. The imported glyphs are taken from the
// returned result, not from `ziel`.
void ganzerImport(benchmark::State& state, const std::string& pfad, const Import::Optionen& optionen)
{
    MODUL_ALLGEMEIN::Zeichensatz ziel;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(ziel);
    for (auto _ : state) {
        auto schrift = Import::Schrift::laden(pfad);
        if (!schrift) {
            state.SkipWithError(schrift.meldung().c_str());
            // Returning also leaves the loop, as the library requires after SkipWithError.
            return;
        }
        auto e = Import::importieren(*schrift, ziel, optionen);
        if (!e) {
            state.SkipWithError(e.meldung().c_str());
            return;
        }
        benchmark::DoNotOptimize(e->satz.SYMBOLE.data());
    }
}

void BM_Import_BitmapPsf(benchmark::State& state)
{
    ganzerImport(state, TERMINUS_PSF, {});
}
void BM_Import_BitmapPcf(benchmark::State& state)
{
    ganzerImport(state, TERMINUS_PCF, {});
}
void BM_Import_BitmapOtb(benchmark::State& state)
{
    ganzerImport(state, TERMINUS_OTB, {});
}
// Same font as BM_Import_UmrissGroessensuche, but with the size given as 20 pixels, so the
// difference between the two shows what the size search costs.
void BM_Import_Umriss20px(benchmark::State& state)
{
    Import::Optionen o;
    o.pixelGroesse = 20;
    ganzerImport(state, DEJAVU_MONO, o);
}
// Default options leave the size open, which brings the search into the measured time.
void BM_Import_UmrissGroessensuche(benchmark::State& state)
{
    ganzerImport(state, DEJAVU_MONO, {});
}

BENCHMARK(BM_Import_BitmapPsf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Import_BitmapPcf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Import_BitmapOtb)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Import_Umriss20px)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Import_UmrissGroessensuche)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
