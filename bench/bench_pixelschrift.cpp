// The pixel fonts of 256 glyphs at 16 x 24 built in memory: TrueType (tracing every glyph's
// outlines and assembling the tables), the OpenType bitmap font, WOFF2 (the TrueType font
// plus Brotli), and the outlines read back for verify; and `sft export` of each as the whole
// process a build runs (goal for the TrueType font: 20 ms).
#include "export/formats/Otb.hpp"
#include "export/formats/Ttf.hpp"
#include "export/formats/TtfLesen.hpp"
#include "export/formats/Woff2.hpp"
#include "glyphs/Bitmap.hpp"
#include "project/Projektdatei.hpp"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <random>
#include <vector>

extern char** environ;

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

// Runs a program with its output streams to /dev/null; its wall time in seconds, negative
// where it could not be started or did not succeed.
[[nodiscard]] double prozessSekunden(std::vector<std::string> argumente)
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
    int status = 0;
    const int fehler = ::posix_spawn(&kind, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
}

// `sft export --format ttf|woff2|otb -o F P.sft` of the 256 stroke glyphs at 16 x 24: read
// the project, write the font, save it durably (the file and its folder synced). No
// pixel-TrueType converter is at hand to pair it with; the counter is the median.
void BM_Prozess_Export(benchmark::State& state)
{
    static constexpr std::array<const char*, 3> FORMATE = {"ttf", "woff2", "otb"};
    const std::string format = FORMATE[static_cast<std::size_t>(state.range(0))];
    const auto ordner = std::filesystem::temp_directory_path() / ("bench-pixelschrift-" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const std::string projekt = (ordner / "P.sft").string();
    if (!Projektdatei::schreiben(strichSatz(), projekt)) {
        state.SkipWithError("Projekt nicht geschrieben");
        return;
    }
    const std::vector<std::string> aufruf = {
        SFT_PROGRAMM, "export", "--format", format, "-o", (ordner / ("F." + format)).string(), projekt};
    std::vector<double> zeiten;
    for (auto _ : state) {
        const double s = prozessSekunden(aufruf);
        if (s < 0) {
            state.SkipWithError("sft export ist fehlgeschlagen");
            break;
        }
        zeiten.push_back(s);
        state.SetIterationTime(s);
    }
    std::filesystem::remove_all(ordner);
    std::sort(zeiten.begin(), zeiten.end());
    state.counters["median_ms"] = zeiten.empty() ? 0 : zeiten[zeiten.size() / 2] * 1e3;
    state.SetLabel(format);
}

// Argument: 0 noise, 1 strokes.
BENCHMARK(BM_Ttf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Otb)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Woff2)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TtfLesen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// Argument: 0 ttf, 1 woff2, 2 otb.
BENCHMARK(BM_Prozess_Export)->DenseRange(0, 2)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
