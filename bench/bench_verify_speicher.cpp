// Peak memory of `sft verify` on small hostile files: device fonts whose maps and glyph
// tables name a picture of 255 x 255 pixels tens of thousands of times (each 64 KiB once
// drawn), and a gigabyte where a table of the project is 30 KB. Each must cost about what
// the file holds, not what it claims.
#include "tests/support/Feindlich.hpp"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path ordner;

struct Fall {
    const char* name;
    const char* format; // nullptr: the seed table
    const char* datei;
};

constexpr std::array<Fall, 5> FAELLE{{
    {"lvgl-bin 68 KB, 16 Karten zu 30000 Codes", "lvgl-bin", "karten.bin"},
    {"lvgl 150 KB, 8 Karten zu 6000 Codes", "lvgl", "karten.c"},
    {"lvgl 33 KB, range_length 2^32-1", "lvgl", "laenge.c"},
    {"gfx 400 KB, 20000 Glyphen an einer Stelle", "gfx", "stelle.h"},
    {"Tabelle 1 GiB (dünn)", nullptr, "riesig.asm"},
}};

// Runs sft verify on the file and gives its peak resident memory in kB (exit 1 expected:
// the file is refused).
[[nodiscard]] long spitzeKb(const Fall& f)
{
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> texte{SFT_PROGRAMM, "verify"};
    if (f.format != nullptr) {
        texte.insert(texte.end(), {"--format", f.format});
    }
    texte.push_back(SFT_PROJEKT);
    texte.push_back((ordner / f.datei).string());
    std::vector<char*> argumente;
    for (auto& t : texte) {
        argumente.push_back(t.data());
    }
    argumente.push_back(nullptr);
    pid_t kind = -1;
    const int fehler = ::posix_spawn(&kind, argumente[0], &aktionen, nullptr, argumente.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) {
        return -1;
    }
    int status = 0;
    rusage nutzung{};
    if (::wait4(kind, &status, 0, &nutzung) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 1) {
        return -1;
    }
    return nutzung.ru_maxrss;
}

void BM_VerifyFeindlicheDatei(benchmark::State& state)
{
    const Fall& f = FAELLE.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(f.name);
    long spitze = 0;
    for (auto _ : state) {
        spitze = spitzeKb(f);
        if (spitze < 0) {
            state.SkipWithError("sft verify lehnte die Datei nicht ab");
            return;
        }
    }
    state.counters["spitze_kB"] = static_cast<double>(spitze);
}
BENCHMARK(BM_VerifyFeindlicheDatei)->DenseRange(0, FAELLE.size() - 1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    std::string muster = (fs::temp_directory_path() / "zeichensatz-verify-XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr) {
        return 1;
    }
    ordner = muster;
    std::ofstream(ordner / "karten.bin", std::ios::binary) << feindlich::lvglBin(30000, 16, 30000);
    std::ofstream(ordner / "karten.c", std::ios::binary) << feindlich::lvglC(6000, 8, 6000);
    std::ofstream(ordner / "laenge.c", std::ios::binary) << feindlich::lvglC(1, 1, 0xFFFFFFFFU);
    std::ofstream(ordner / "stelle.h", std::ios::binary) << feindlich::gfx(20000);
    {
        std::ofstream(ordner / "riesig.asm", std::ios::binary).flush();
    }
    fs::resize_file(ordner / "riesig.asm", std::uintmax_t{1} << 30U);

    benchmark::Initialize(&argc, argv);
    int status = 0;
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        status = 1;
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(ordner, ec);
    return status;
}
