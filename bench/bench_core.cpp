// Speed of the core: the export of a whole glyph set, writing and reading a project
// file, and reading huge project files (many lines, or one enormous line), which must
// stay linear in the file's size.
//
// Files are written to the system's temporary folder (a real disk, so every atomic
// write includes its fsync) and, where it exists, to /dev/shm (memory, so the figure
// shows the work without the disk).
#include "export/seed/Export.hpp"
#include "export/seed/Sft2Asm.hpp"
#include "project/Projektdatei.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fixed date keeps the exported text the same from run to run.
const std::string DATUM = "03.01.2027";
// 1,048,576, the same unit as the shift by 20 in grosseDateiAnlegen, so the reported throughput
// matches the real file sizes.
constexpr std::int64_t MB = 1024 * 1024;

// Both folders are set by main before any benchmark runs and removed by it afterwards.
fs::path festplattenOrdner;
fs::path speicherOrdner; // empty when there is no /dev/shm

// The set the small benchmarks share: the preset symbols, and for every third code (0, 3, 6, ...)
// a remark with its number, such as "Bemerkung 6", so remarks are part of the measured work.
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz vorbelegt()
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; code += 3) {
        satz.BEMERKUNGEN[code].append("Bemerkung ").append(std::to_string(code));
    }
    return satz;
}

[[nodiscard]] const fs::path& ordner(std::int64_t art)
{
    return art == 0 ? festplattenOrdner : speicherOrdner;
}

// SkipWithError only marks the state and does not leave the calling benchmark: that one goes on,
// and its timing loop then runs no iteration.
void ordnerBezeichnen(benchmark::State& state)
{
    state.SetLabel(state.range(0) == 0 ? "Festplatte" : "Speicher");
    if (ordner(state.range(0)).empty()) {
        state.SkipWithError("kein /dev/shm");
    }
}

void BM_ExportText(benchmark::State& state)
{
    const auto satz = vorbelegt();
    for (auto _ : state) {
        auto t = Export::text(satz, DATUM);
        // Keeps the result in use, so the compiler cannot drop the call being measured.
        benchmark::DoNotOptimize(t->data());
    }
}
BENCHMARK(BM_ExportText)->Unit(benchmark::kMicrosecond);

// Times formatting and writing together; set and path are made before the loop and do not count.
// Each iteration writes to the same path, so from the second on a file is already there.
void BM_ExportSchreiben(benchmark::State& state)
{
    ordnerBezeichnen(state);
    const auto satz = vorbelegt();
    const std::string pfad = (ordner(state.range(0)) / "OUT_16x24.asm").string();
    for (auto _ : state) {
        auto e = Export::schreiben(satz, pfad, DATUM);
        if (!e) {
            // After SkipWithError the loop has to be left by hand, hence the break.
            state.SkipWithError("Export fehlgeschlagen");
            break;
        }
    }
}
BENCHMARK(BM_ExportSchreiben)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Only the text, without a file: the difference to BM_ProjektSchreiben is the cost of writing.
void BM_ProjektText(benchmark::State& state)
{
    const auto satz = vorbelegt();
    for (auto _ : state) {
        auto text = Projektdatei::text(satz);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_ProjektText)->Unit(benchmark::kMicrosecond);

void BM_ProjektSchreiben(benchmark::State& state)
{
    ordnerBezeichnen(state);
    const auto satz = vorbelegt();
    const std::string pfad = (ordner(state.range(0)) / "projekt.sft").string();
    for (auto _ : state) {
        if (!Projektdatei::schreiben(satz, pfad)) {
            state.SkipWithError("Schreiben fehlgeschlagen");
            break;
        }
    }
}
BENCHMARK(BM_ProjektSchreiben)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ProjektLesen(benchmark::State& state)
{
    ordnerBezeichnen(state);
    const std::string pfad = (ordner(state.range(0)) / "lesen.sft").string();
    // The file is written once, outside the timed loop, so the figure holds reading alone.
    if (!Projektdatei::schreiben(vorbelegt(), pfad)) {
        state.SkipWithError("Vorbereitung fehlgeschlagen");
        return;
    }
    MODUL_ALLGEMEIN::Zeichensatz satz;
    for (auto _ : state) {
        if (!Projektdatei::lesen(satz, pfad)) {
            state.SkipWithError("Lesen fehlgeschlagen");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(pfad)));
}
BENCHMARK(BM_ProjektLesen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Huge inputs: "zeilen" is a valid first line followed by records of 384 bits and a
// remark, far more than 256 of them; "eineZeile" is the first line followed by a
// single record as long as the file.
[[nodiscard]] std::string grosseDateiName(bool eineZeile, std::int64_t megabyte)
{
    // Writer and readers both take the path from here, so they agree on it: 10 MB of many lines is
    // "zeilen_10mb.sft".
    std::string name = eineZeile ? "eine_zeile_" : "zeilen_";
    name.append(std::to_string(megabyte)).append("mb.sft");
    return (festplattenOrdner / name).string();
}

// Builds the file in memory to exactly `megabyte` MB. With one line, the 7 bytes of "16x24\r\n"
// are followed by '1' up to the end. With many, a record is 384 bits and 12 bytes of remark and
// line end, 396 in all: 1 MB takes 2,647 of them.
void grosseDateiAnlegen(bool eineZeile, std::int64_t megabyte)
{
    const std::size_t groesse = static_cast<std::size_t>(megabyte) << 20U;
    std::string inhalt = "16x24\r\n";
    if (eineZeile) {
        inhalt.resize(groesse, '1');
    } else {
        std::string datensatz(384, '0');
        datensatz.replace(0, 16, "1000000000000001").append(";Bemerkung\r\n");
        while (inhalt.size() + datensatz.size() <= groesse) {
            inhalt += datensatz;
        }
        // The last whole record seldom ends on the size, so '1' fills the rest: 357 bytes at 1 MB.
        inhalt.resize(groesse, '1');
    }
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before anything reads it.
    std::ofstream(grosseDateiName(eineZeile, megabyte), std::ios::binary)
        .write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

void BM_GrosseDateiLesen(benchmark::State& state)
{
    const bool eineZeile = state.range(0) != 0;
    const std::string pfad = grosseDateiName(eineZeile, state.range(1));
    state.SetLabel(eineZeile ? "eine Zeile" : "viele Zeilen");
    MODUL_ALLGEMEIN::Zeichensatz satz;
    for (auto _ : state) {
        if (!Projektdatei::lesen(satz, pfad)) {
            state.SkipWithError("Lesen fehlgeschlagen");
            break;
        }
        benchmark::DoNotOptimize(satz.SYMBOLE[0].data());
    }
    // The argument times MB is the file's exact size. Reading is linear when the bytes per second
    // stay about level from 1 to 100 MB.
    state.SetBytesProcessed(state.iterations() * state.range(1) * MB);
}
// Six runs, each form at each size. main creates files for just these pairs, so a new size here
// needs one there too.
BENCHMARK(BM_GrosseDateiLesen)
    ->ArgsProduct({{0, 1}, {1, 10, 100}})
    ->ArgNames({"eineZeile", "MB"})
    ->Unit(benchmark::kMillisecond);

// sft2asm's whole path, file to table text, on the same huge inputs.
void BM_Sft2AsmGross(benchmark::State& state)
{
    const bool eineZeile = state.range(0) != 0;
    Sft2Asm::Aufruf aufruf;
    aufruf.projekt = grosseDateiName(eineZeile, state.range(1));
    // The output name is a single '-', and the table text is taken from the result's `ausgabe`.
    aufruf.ausgabe.emplace(1, '-');
    state.SetLabel(eineZeile ? "eine Zeile" : "viele Zeilen");
    for (auto _ : state) {
        auto lauf = Sft2Asm::ausfuehren(aufruf, DATUM);
        benchmark::DoNotOptimize(lauf.ausgabe.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(1) * MB);
}
BENCHMARK(BM_Sft2AsmGross)
    ->ArgsProduct({{0, 1}, {1, 10, 100}})
    ->ArgNames({"eineZeile", "MB"})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // mkdtemp replaces the six X in place, so the string holds the real folder name afterwards.
    std::string muster = (fs::temp_directory_path() / "zeichensatz-bench-XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr) {
        return 1;
    }
    festplattenOrdner = muster;
    std::string speicher = "/dev/shm/zeichensatz-bench-XXXXXX";
    // If either step fails, speicherOrdner stays empty and the runs in memory are skipped rather
    // than ending the program.
    if (fs::is_directory("/dev/shm") && ::mkdtemp(speicher.data()) != nullptr) {
        speicherOrdner = speicher;
    }
    // Six files, 222 MB together, are written before the arguments are even looked at.
    for (const bool eineZeile : {false, true}) {
        for (const std::int64_t mb : {1, 10, 100}) {
            grosseDateiAnlegen(eineZeile, mb);
        }
    }

    benchmark::Initialize(&argc, argv);
    int status = 0;
    // An unknown argument skips the runs but not the clean-up below, and the program ends with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        status = 1;
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();

    // With an error code remove_all does not throw, so a folder that cannot be removed leaves the
    // exit status as it is.
    std::error_code ec;
    fs::remove_all(festplattenOrdner, ec);
    if (!speicherOrdner.empty()) {
        fs::remove_all(speicherOrdner, ec);
    }
    return status;
}
