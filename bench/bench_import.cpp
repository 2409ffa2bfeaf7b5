// Import: a whole import (file read, font opened, 256 codes placed) of a bitmap font and
// of an outline font at a given size and with the default size search. No Qt. And the
// command as a whole process against its peer, otf2bdf, on the same font and size.
#include "import/Import.hpp"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string TERMINUS_PSF = "/usr/share/consolefonts/Lat15-Terminus24x12.psf.gz";
const std::string TERMINUS_PCF = "/usr/share/fonts/X11/misc/ter-u24n_unicode.pcf.gz";
const std::string TERMINUS_OTB = "/usr/share/fonts/opentype/terminus/terminus-normal.otb";
const std::string DEJAVU_MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

void ganzerImport(benchmark::State& state, const std::string& pfad, const Import::Optionen& optionen)
{
    MODUL_ALLGEMEIN::Zeichensatz ziel;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(ziel);
    for (auto _ : state) {
        auto schrift = Import::Schrift::laden(pfad);
        if (!schrift) {
            state.SkipWithError(schrift.meldung().c_str());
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
void BM_Import_Umriss20px(benchmark::State& state)
{
    Import::Optionen o;
    o.pixelGroesse = 20;
    ganzerImport(state, DEJAVU_MONO, o);
}
// DejaVu Sans has a kern table: the import asks FreeType for every pair of imported glyphs.
void BM_Import_UmrissMitKerning(benchmark::State& state)
{
    Import::Optionen o;
    o.pixelGroesse = 16;
    ganzerImport(state, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", o);
}
void BM_Import_UmrissGroessensuche(benchmark::State& state)
{
    ganzerImport(state, DEJAVU_MONO, {});
}

// Runs a program with its output streams to /dev/null and gives its wall time in seconds,
// or a negative value when it could not be started. The exit status is the caller's to judge.
[[nodiscard]] double prozessSekunden(std::vector<std::string> argumente, int* status)
{
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : argumente) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    const auto anfang = std::chrono::steady_clock::now();
    pid_t kind = -1;
    const int fehler = ::posix_spawn(&kind, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0 || ::waitpid(kind, status, 0) != kind) {
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
}

[[nodiscard]] bool nichtLeer(const std::string& pfad)
{
    struct stat info {};
    return ::stat(pfad.c_str(), &info) == 0 && info.st_size > 0;
}

[[nodiscard]] double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0 : werte[werte.size() / 2];
}

// `sft import --pixel-size 20 -o P.sft DejaVuSansMono.ttf` against
// `otf2bdf -p 20 -r 72 -l 0_255 -o o.bdf DejaVuSansMono.ttf`: both as whole processes,
// taken in turns, each writing its file into the same folder. The time is sft's; the
// counters are the medians of both and their ratio (below 1: sft is faster). With the
// argument 1, sft writes the project to standard output instead, which leaves out the
// durable save (the file and its folder synced) and shows the import alone.
void BM_Prozess_ImportGegenOtf2bdf(benchmark::State& state)
{
    const std::string otf2bdf = "/usr/bin/otf2bdf";
    if (::access(otf2bdf.c_str(), X_OK) != 0) {
        state.SkipWithError("otf2bdf fehlt (scripts/install-deps installiert es): kein Vergleich");
        return;
    }
    if (::access(DEJAVU_MONO.c_str(), R_OK) != 0) {
        state.SkipWithError("DejaVuSansMono.ttf fehlt (Paket fonts-dejavu-core): kein Vergleich");
        return;
    }
    const bool zurAusgabe = state.range(0) == 1;
    state.SetLabel(zurAusgabe ? "sft nach Standardausgabe" : "sft schreibt P.sft");
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("bench_import_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const std::string projekt = (ordner / "P.sft").string();
    const std::string bdf = (ordner / "o.bdf").string();
    const std::vector<std::string> sft = {
        SFT_PROGRAMM, "import", "--pixel-size", "20", "-o", zurAusgabe ? std::string("-") : projekt, DEJAVU_MONO};
    const std::vector<std::string> peer = {otf2bdf, "-p", "20", "-r", "72", "-l", "0_255", "-o", bdf, DEJAVU_MONO};
    std::vector<double> sftZeiten;
    std::vector<double> peerZeiten;
    // Once each before timing: the font and both programs in the page cache.
    int warm = 0;
    (void)prozessSekunden(sft, &warm);
    (void)prozessSekunden(peer, &warm);
    for (auto _ : state) {
        int status = 0;
        const double s = prozessSekunden(sft, &status);
        if (s < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("sft import ist gescheitert");
            break;
        }
        // otf2bdf ends with a status other than 0 even when it wrote the font: its file counts.
        std::filesystem::remove(bdf);
        const double p = prozessSekunden(peer, &status);
        if (p < 0 || !nichtLeer(bdf)) {
            state.SkipWithError("otf2bdf hat keine BDF-Datei geschrieben");
            break;
        }
        sftZeiten.push_back(s);
        peerZeiten.push_back(p);
        state.SetIterationTime(s);
    }
    std::filesystem::remove_all(ordner);
    const double sftMedian = median(sftZeiten);
    const double peerMedian = median(peerZeiten);
    state.counters["sft_ms"] = sftMedian * 1e3;
    state.counters["otf2bdf_ms"] = peerMedian * 1e3;
    state.counters["verhaeltnis"] = peerMedian > 0 ? sftMedian / peerMedian : 0;
}

BENCHMARK(BM_Import_BitmapPsf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Import_BitmapPcf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Import_BitmapOtb)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Import_Umriss20px)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Import_UmrissGroessensuche)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Import_UmrissMitKerning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Prozess_ImportGegenOtf2bdf)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
