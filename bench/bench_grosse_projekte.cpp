// The project file at its largest: a 255 x 255 cell (16.6 million pixels in its 256 bit
// texts) written, read and shown whole, and a set with 57,000 extra 16 x 16 glyphs (as many
// as GNU Unifont has) written and read, and one of them shown as `sft show P U+4E2D` does,
// in-process; and the 255 x 255 set of strokes exported in memory as every format that
// takes cells that big (the list asks each entry), each a whole file as `sft export` builds
// it. Files go to /dev/shm where it exists (the work without the disk), otherwise
// to the temporary folder.
#include "cli/Sft.hpp"
#include "export/formats/Formate.hpp"
#include "project/Projektdatei.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path ordner;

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

// 255 x 255 glyphs as a big font draws them: thick strokes, most pixels clear, every glyph
// another (random pixels are no font, and would make outline formats pay for noise).
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz grosseStriche()
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {255, 255};
    for (int c = 0; c < 256; ++c) {
        Glyphen::Bitmap b(255, 255);
        for (int zeile = 20; zeile < 235; ++zeile) {
            for (int dicke = 0; dicke < 24; ++dicke) {
                b.setzen(zeile, 30 + (c % 9) * 10 + dicke, true);                      // a stem
                b.setzen(40 + (c / 16) * 10 + dicke, zeile, c % 3 != 0);               // a bar
                b.setzen(zeile, std::min(254, (zeile + c + dicke) % 255), c % 2 == 0); // a diagonal
            }
        }
        satz.SYMBOLE[static_cast<std::size_t>(c)] = b.alsBittext();
    }
    return satz;
}

constexpr int ZUSATZ = 57000;

[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz vieleZusatzglyphen()
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {16, 16};
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    std::mt19937_64 zufall(7);
    satz.ZUSATZ.reservieren(ZUSATZ);
    // From U+0400 on, skipping what Windows-1252 maps and the surrogates.
    for (char32_t c = 0x0400; satz.ZUSATZ.anzahl() < ZUSATZ; ++c) {
        if (!Glyphen::unicodeSkalar(c) || Glyphen::codeDerSeite(satz.METRIK.codeseite, c)) {
            continue;
        }
        Glyphen::Zusatzglyphe g;
        g.codepunkt = c;
        g.bild = Glyphen::Bitmap(16, 16);
        for (int zeile = 0; zeile < 16; ++zeile) {
            g.bild.zeilenStueckSetzen(zeile, 0, 16, zufall());
        }
        if (c % 5 == 0) {
            g.bemerkung = "Glyphe " + Glyphen::codepunktText(c);
        }
        (void)satz.ZUSATZ.einsetzen(std::move(g), satz.METRIK.codeseite);
    }
    return satz;
}

void BM_GrosseZelleSchreiben(benchmark::State& state)
{
    const auto satz = grosseZelle();
    const std::string pfad = (ordner / "gross.sft").string();
    for (auto _ : state) {
        if (!Projektdatei::schreiben(satz, pfad)) {
            state.SkipWithError("Schreiben fehlgeschlagen");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(pfad)));
}
BENCHMARK(BM_GrosseZelleSchreiben)->Unit(benchmark::kMillisecond);

void BM_GrosseZelleLesen(benchmark::State& state)
{
    const std::string pfad = (ordner / "gross_lesen.sft").string();
    if (!Projektdatei::schreiben(grosseZelle(), pfad)) {
        state.SkipWithError("Vorbereitung fehlgeschlagen");
        return;
    }
    for (auto _ : state) {
        auto satz = Projektdatei::mitEigenerDimensionLesen(pfad);
        if (!satz) {
            state.SkipWithError("Lesen fehlgeschlagen");
            break;
        }
        benchmark::DoNotOptimize(satz->SYMBOLE[255].data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(pfad)));
}
BENCHMARK(BM_GrosseZelleLesen)->Unit(benchmark::kMillisecond);

// `sft show P` of all 256 codes: read, and 16.6 million pixels as text art.
void BM_GrosseZelleZeigen(benchmark::State& state)
{
    const std::string pfad = (ordner / "gross_zeigen.sft").string();
    if (!Projektdatei::schreiben(grosseZelle(), pfad)) {
        state.SkipWithError("Vorbereitung fehlgeschlagen");
        return;
    }
    for (auto _ : state) {
        std::ostringstream aus;
        std::ostringstream fehler;
        if (Sft::ausfuehren({"show", pfad}, aus, fehler) != 0) {
            state.SkipWithError("show fehlgeschlagen");
            break;
        }
        benchmark::DoNotOptimize(aus.str().size());
    }
}
BENCHMARK(BM_GrosseZelleZeigen)->Unit(benchmark::kMillisecond);

void BM_ZusatzglyphenSchreiben(benchmark::State& state)
{
    const auto satz = vieleZusatzglyphen();
    const std::string pfad = (ordner / "zusatz.sft").string();
    for (auto _ : state) {
        if (!Projektdatei::schreiben(satz, pfad)) {
            state.SkipWithError("Schreiben fehlgeschlagen");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * ZUSATZ);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(pfad)));
}
BENCHMARK(BM_ZusatzglyphenSchreiben)->Unit(benchmark::kMillisecond);

void BM_ZusatzglyphenLesen(benchmark::State& state)
{
    const std::string pfad = (ordner / "zusatz_lesen.sft").string();
    if (!Projektdatei::schreiben(vieleZusatzglyphen(), pfad)) {
        state.SkipWithError("Vorbereitung fehlgeschlagen");
        return;
    }
    for (auto _ : state) {
        auto satz = Projektdatei::mitEigenerDimensionLesen(pfad);
        if (!satz || satz->ZUSATZ.anzahl() != ZUSATZ) {
            state.SkipWithError("Lesen fehlgeschlagen");
            break;
        }
        benchmark::DoNotOptimize(satz->ZUSATZ.alle().data());
    }
    state.SetItemsProcessed(state.iterations() * ZUSATZ);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(pfad)));
}
BENCHMARK(BM_ZusatzglyphenLesen)->Unit(benchmark::kMillisecond);

void BM_ZusatzglyphenZeigenEine(benchmark::State& state)
{
    const std::string pfad = (ordner / "zusatz_zeigen.sft").string();
    if (!Projektdatei::schreiben(vieleZusatzglyphen(), pfad)) {
        state.SkipWithError("Vorbereitung fehlgeschlagen");
        return;
    }
    for (auto _ : state) {
        std::ostringstream aus;
        std::ostringstream fehler;
        if (Sft::ausfuehren({"show", pfad, "U+4E2D"}, aus, fehler) != 0) {
            state.SkipWithError("show fehlgeschlagen");
            break;
        }
        benchmark::DoNotOptimize(aus.str().size());
    }
}
BENCHMARK(BM_ZusatzglyphenZeigenEine)->Unit(benchmark::kMillisecond);

// One format's whole file of the 255 x 255 strokes, in memory.
void grosseZelleExportieren(benchmark::State& state, Export::Format format)
{
    static const MODUL_ALLGEMEIN::Zeichensatz satz = grosseStriche();
    Export::Ausgabe a;
    a.format = format;
    a.quelle = "bench.sft";
    // A format whose fields cannot hold these strokes refuses them; that takes time too, and
    // the label says so (its own benchmarks write what it takes).
    std::size_t bytes = 0;
    std::string ablehnung;
    for (auto _ : state) {
        auto text = Export::ausgabeText(satz, a);
        bytes = text ? text->size() : 0;
        ablehnung = text ? std::string{} : text.meldung();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["Bytes"] = static_cast<double>(bytes);
    if (!ablehnung.empty()) {
        state.SetLabel("abgelehnt: " + ablehnung.substr(0, 70));
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::string muster = fs::is_directory("/dev/shm")
                             ? "/dev/shm/zeichensatz-bench-XXXXXX"
                             : (fs::temp_directory_path() / "zeichensatz-bench-XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr) {
        return 1;
    }
    ordner = muster;
    for (const Export::Formateintrag& eintrag : Export::formate()) {
        if (eintrag.grosseZellen) {
            benchmark::RegisterBenchmark(("BM_GrosseZelleExport/" + std::string(eintrag.name)).c_str(),
                                         grosseZelleExportieren, eintrag.format)
                ->Unit(benchmark::kMillisecond);
        }
    }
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
