// Peak memory of the sft2asm program: a 100 KB project against a 1 GB file of many short
// lines. Only the first 257 lines count, so the huge file must cost about as much.
// And what a durable save costs beside the durable floor: the save itself, the least any
// save that is whole after a power cut must do (a temporary flushed, renamed, its folder
// flushed), and a durable copy in place as `dd conv=fsync` makes it, which is not atomic.
#include "project/Datei.hpp"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path ordner;

[[nodiscard]] std::string dateiName(std::int64_t art)
{
    return (ordner / (art == 0 ? "projekt_100kb.sft" : "zeilen_1gb.sft")).string();
}

// A valid first line, then records of 384 bits, up to `groesse` bytes.
void anlegen(const std::string& pfad, std::size_t groesse, std::size_t datensatzBits)
{
    std::ofstream aus(pfad, std::ios::binary);
    std::string block = "16x24\r\n";
    const std::string datensatz = std::string(datensatzBits, '0') + ";k\r\n";
    std::size_t geschrieben = 0;
    while (geschrieben < groesse) {
        while (block.size() < (1U << 20U) && geschrieben + block.size() < groesse) {
            block += datensatz;
        }
        const std::size_t stueck = std::min(block.size(), groesse - geschrieben);
        aus.write(block.data(), static_cast<std::streamsize>(stueck));
        geschrieben += stueck;
        block.clear();
    }
}

// Runs sft2asm with the table to /dev/null and gives its peak resident memory in kB.
[[nodiscard]] long spitzeKb(const std::string& projekt)
{
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string programm = SFT2ASM_PROGRAMM;
    std::string datum = "--date";
    std::string wert = "01.01.2027";
    std::string o = "-o";
    std::string strich = "-";
    std::string datei = projekt;
    char* argumente[] = {programm.data(), datum.data(), wert.data(), o.data(), strich.data(), datei.data(), nullptr};
    pid_t kind = -1;
    const int fehler = ::posix_spawn(&kind, programm.c_str(), &aktionen, nullptr, argumente, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) {
        return -1;
    }
    int status = 0;
    rusage nutzung{};
    if (::wait4(kind, &status, 0, &nutzung) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return nutzung.ru_maxrss;
}

void BM_Sft2AsmSpitzenspeicher(benchmark::State& state)
{
    const std::string projekt = dateiName(state.range(0));
    state.SetLabel(state.range(0) == 0 ? "Projekt 100 KB" : "1 GB kurze Zeilen");
    long spitze = 0;
    for (auto _ : state) {
        spitze = spitzeKb(projekt);
        if (spitze < 0) {
            state.SkipWithError("sft2asm fehlgeschlagen");
            return;
        }
    }
    state.counters["spitze_kB"] = static_cast<double>(spitze);
}
BENCHMARK(BM_Sft2AsmSpitzenspeicher)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// What sft2asm writes for a 16 × 24 project: about 32 KB.
constexpr std::size_t SICHERUNG_BYTES = 32U << 10U;

[[nodiscard]] bool untergrenze(const std::string& ziel, const std::string& inhalt)
{
    const std::string temp = ziel + ".neu";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok =
        fd >= 0 && ::write(fd, inhalt.data(), inhalt.size()) == static_cast<ssize_t>(inhalt.size()) && ::fsync(fd) == 0;
    ok = fd >= 0 && ::close(fd) == 0 && ok && ::rename(temp.c_str(), ziel.c_str()) == 0;
    const int o = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = ok && o >= 0 && ::fsync(o) == 0;
    return o >= 0 && ::close(o) == 0 && ok;
}

[[nodiscard]] bool kopieAnOrt(const std::string& ziel, const std::string& inhalt)
{
    const int fd = ::open(ziel.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool ok =
        fd >= 0 && ::write(fd, inhalt.data(), inhalt.size()) == static_cast<ssize_t>(inhalt.size()) && ::fsync(fd) == 0;
    return fd >= 0 && ::close(fd) == 0 && ok;
}

void BM_DauerhaftSpeichern(benchmark::State& state)
{
    static constexpr std::array<const char*, 3> NAMEN{
        "schreibenAtomar", "Untergrenze: Temp, fsync, rename, fsync Ordner", "an Ort wie dd conv=fsync (nicht atomar)"};
    const auto art = static_cast<std::size_t>(state.range(0));
    state.SetLabel(NAMEN.at(art));
    const std::string ziel = (ordner / "dauerhaft.asm").string();
    const std::string inhalt(SICHERUNG_BYTES, 'x');
    for (auto _ : state) {
        const bool ok = art == 0   ? Datei::schreibenAtomar(ziel, inhalt).ok()
                        : art == 1 ? untergrenze(ziel, inhalt)
                                   : kopieAnOrt(ziel, inhalt);
        if (!ok) {
            state.SkipWithError("Schreiben fehlgeschlagen");
            return;
        }
    }
}
BENCHMARK(BM_DauerhaftSpeichern)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    std::string muster = (fs::temp_directory_path() / "zeichensatz-speicher-XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr) {
        return 1;
    }
    ordner = muster;
    anlegen(dateiName(0), 100U << 10U, 384);
    // Lines as a project has them, 2.7 million of them.
    anlegen(dateiName(1), std::size_t{1} << 30U, 384);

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
