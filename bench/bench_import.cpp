// Import: a whole import (file read, font opened, 256 codes placed) of a bitmap font and
// of an outline font at a given size and with the default size search, also into cells up
// to 255 x 255. No Qt. And the
// command as a whole process against its peer, otf2bdf, on the same font and size: DejaVu
// Sans Mono's 256 codes, and all of GNU Unifont; and the device fonts (u8g2, GFX, LVGL C
// and binary, u8x8) read back as a whole process.
#include "export/formats/Formate.hpp"
#include "import/Auftrag.hpp"
#include "import/Import.hpp"

#include <fstream>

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
const std::string UNIFONT_OTF = "/usr/share/fonts/opentype/unifont/unifont.otf";
const std::string UNIFONT_PCF = "/usr/share/fonts/X11/misc/unifont.pcf.gz";

void ganzerImport(benchmark::State& state, const std::string& pfad, const Import::Optionen& optionen,
                  MODUL_ALLGEMEIN::Dimension dimension = {})
{
    MODUL_ALLGEMEIN::Zeichensatz ziel;
    ziel.DIMENSION2 = dimension;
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
// All of GNU Unifont's PCF, 57,086 characters, 56,835 of them extra glyphs.
void BM_Import_UnifontPcf(benchmark::State& state)
{
    Import::Optionen o;
    o.ohneCodes = true;
    o.unicode = {{0, 0x10FFFF}};
    ganzerImport(state, UNIFONT_PCF, o, {16, 16});
}

// DejaVu Sans Mono's 256 codes into square cells of N x N, at the size the search finds:
// the time grows with the cells' pixels, not faster.
void BM_Import_GrosseZellen(benchmark::State& state)
{
    const auto seite = static_cast<std::int16_t>(state.range(0));
    ganzerImport(state, DEJAVU_MONO, {}, {seite, seite});
    state.SetComplexityN(state.range(0) * state.range(0));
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

// sft's and its peer's command, both as whole processes, taken in turns, each writing its
// file into the same folder. `sft` ends in "-o", to which the project's path (or "-", for
// standard output) is added, `peer` in "-o", to which its file's path is added, then each
// gets its font. The time is sft's; the counters are the medians of both and their ratio
// (below 1: sft is faster).
void gegenOtf2bdf(benchmark::State& state, std::vector<std::string> sft, std::vector<std::string> peer,
                  const std::string& schrift, const std::string& paket)
{
    if (::access(peer.front().c_str(), X_OK) != 0) {
        state.SkipWithError("otf2bdf fehlt (scripts/install-deps installiert es): kein Vergleich");
        return;
    }
    if (::access(schrift.c_str(), R_OK) != 0) {
        state.SkipWithError((schrift + " fehlt (Paket " + paket + "): kein Vergleich").c_str());
        return;
    }
    const bool zurAusgabe = state.range(0) == 1;
    state.SetLabel(zurAusgabe ? "sft nach Standardausgabe" : "sft schreibt P.sft");
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("bench_import_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const std::string bdf = (ordner / "o.bdf").string();
    sft.push_back(zurAusgabe ? std::string("-") : (ordner / "P.sft").string());
    sft.push_back(schrift);
    peer.push_back(bdf);
    peer.push_back(schrift);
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

// `sft import --pixel-size 20 -o P.sft DejaVuSansMono.ttf` against
// `otf2bdf -p 20 -r 72 -l 0_255 -o o.bdf DejaVuSansMono.ttf`. With the argument 1, sft
// writes the project to standard output instead, which leaves out the durable save (the
// file and its folder synced) and shows the import alone.
void BM_Prozess_ImportGegenOtf2bdf(benchmark::State& state)
{
    gegenOtf2bdf(state, {SFT_PROGRAMM, "import", "--pixel-size", "20", "-o"},
                 {"/usr/bin/otf2bdf", "-p", "20", "-r", "72", "-l", "0_255", "-o"}, DEJAVU_MONO, "fonts-dejavu-core");
}

// All of GNU Unifont from its OpenType outlines at 16 px, every character it maps (57,087,
// 56,836 of them extra glyphs beside the 256 codes), against otf2bdf converting the same
// glyphs: `sft import --codes U+0000-U+10FFFF --dimension 16x16 --pixel-size 16` and
// `otf2bdf -p 16 -r 72`. The argument as above.
void BM_Prozess_UnifontGegenOtf2bdf(benchmark::State& state)
{
    gegenOtf2bdf(
        state,
        {SFT_PROGRAMM, "import", "--codes", "U+0000-U+10FFFF", "--dimension", "16x16", "--pixel-size", "16", "-o"},
        {"/usr/bin/otf2bdf", "-p", "16", "-r", "72", "-o"}, UNIFONT_OTF, "fonts-unifont");
}

// The device fonts the benchmarks read, written once into a folder of their own: DejaVu
// Sans (proportional) at 16 x 24, codes 32..255, in each format.
const std::vector<Export::Format> GERAETEFORMATE = {Export::Format::U8g2, Export::Format::Gfx, Export::Format::Lvgl,
                                                    Export::Format::LvglBin, Export::Format::U8x8};

[[nodiscard]] std::string geraeteSchrift(Export::Format format)
{
    static const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("bench_geraeteimport_" + std::to_string(::getpid()));
    static const MODUL_ALLGEMEIN::Zeichensatz satz = [] {
        MODUL_ALLGEMEIN::Zeichensatz ziel;
        MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(ziel);
        auto schrift = Import::Schrift::laden("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        auto e = schrift ? Import::importieren(*schrift, ziel, {}) : Ergebnis<Import::Importiert>::fehler("");
        return e ? e->satz : ziel;
    }();
    const auto& eintrag = Export::formatEintrag(format);
    std::string datei = "schrift_";
    datei.append(eintrag.name).append(eintrag.endung);
    const std::string pfad = (ordner / datei).string();
    if (::access(pfad.c_str(), R_OK) != 0) {
        std::filesystem::create_directories(ordner);
        Export::Ausgabe a;
        a.format = format;
        a.name = "u8g2_font_bench_tf";
        a.codes = {32, 255, {}};
        const auto text = Export::ausgabeText(satz, a);
        std::ofstream(pfad, std::ios::binary) << (text ? *text : std::string());
    }
    return pfad;
}

// In memory: the file read, recognised, drawn and placed into a new project of its cell.
void BM_Import_Geraeteschrift(benchmark::State& state)
{
    const auto format = GERAETEFORMATE[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(Export::name(format)));
    Import::Auftrag a;
    a.schrift = geraeteSchrift(format);
    a.ausgabe.assign(1, '-'); // standard output
    for (auto _ : state) {
        std::string projekt;
        const auto b = Import::ausfuehren(a, &projekt);
        if (!b) {
            state.SkipWithError(b.meldung().c_str());
            return;
        }
        benchmark::DoNotOptimize(projekt.data());
    }
}

// `sft import -o - FONT` as a whole process, the project to standard output.
void BM_Prozess_Geraeteschrift(benchmark::State& state)
{
    const auto format = GERAETEFORMATE[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(Export::name(format)));
    const std::vector<std::string> sft = {SFT_PROGRAMM, "import", "-o", "-", geraeteSchrift(format)};
    int status = 0;
    (void)prozessSekunden(sft, &status);
    std::vector<double> zeiten;
    for (auto _ : state) {
        const double s = prozessSekunden(sft, &status);
        if (s < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("sft import ist gescheitert");
            break;
        }
        zeiten.push_back(s);
        state.SetIterationTime(s);
    }
    state.counters["median_ms"] = median(zeiten) * 1e3;
}

BENCHMARK(BM_Import_BitmapPsf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Import_BitmapPcf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Import_BitmapOtb)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Import_Umriss20px)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Import_UmrissGroessensuche)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Import_UmrissMitKerning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Import_UnifontPcf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import_GrosseZellen)
    ->Arg(32)
    ->Arg(64)
    ->Arg(128)
    ->Arg(255)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Prozess_ImportGegenOtf2bdf)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Prozess_UnifontGegenOtf2bdf)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Import_Geraeteschrift)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Prozess_Geraeteschrift)->DenseRange(0, 4)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
