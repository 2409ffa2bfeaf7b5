#include "cli/Befehl.hpp"
#include "cli/LayoutOptionen.hpp"

#include "check/Pruefung.hpp"
#include "export/formats/Formate.hpp"
#include "export/formats/Geraeteformate.hpp"
#include "glyphs/Bildvorrat.hpp"
#include "project/Projektdatei.hpp"

#include <algorithm>
#include <memory>

namespace Sft {

// The editor's checks for a build: errors fail it, with --strict warnings as well. The
// glyphs are judged against the export that will be used: the options of export and
// verify choose it; without them, the seed's table where it takes the dimension, else the
// layout export.
void befehlLint(CLI::App& sft, Kontext& kontext)
{
    CLI::App* befehl = sft.add_subcommand("lint", "ein Projekt vor dem Export prüfen");
    auto projekt = std::make_shared<std::string>();
    auto streng = std::make_shared<bool>(false);
    auto layout = std::make_shared<LayoutOptionen>();
    befehl->add_option("PROJEKT", *projekt, "Projektdatei (.sft); \"-\": die Standardeingabe")->required();
    befehl->add_flag("--strict", *streng, "auch bei Warnungen mit Status 1 enden");
    layoutOptionenAnmelden(*befehl, *layout, false);
    std::string ziele;
    for (const auto& e : Export::formate()) {
        ziele += (ziele.empty() ? "" : ", ") + std::string(e.name);
    }
    befehl
        ->add_option("--target", layout->format,
                     "auch die eigenen Grenzen dieses Formats prüfen, bevor etwas geschrieben wird: " + ziele)
        ->excludes("--format");
    befehl->footer("Ohne --format, --layout, --bit-order und --codes gilt die Tabelle OUT_16x24.asm, wo sie die\n"
                   "Dimension nimmt, sonst der Layout-Export aller 256 Codes. Codes, die der Export nicht\n"
                   "schreibt, sind keine Befunde.\n"
                   "Exit-Status: 0 kein Fehler (mit --strict: kein Befund), 1 Befunde, 2 Aufruffehler, Datei "
                   "nicht lesbar\noder Standardausgabe nicht schreibbar.");
    befehl->callback([&kontext, projekt, streng, layout] {
        std::optional<Pruefung::Exportziel> ziel;
        std::optional<Export::Ausgabe> ausgabe;
        if (!layout->seedTabelle()) {
            const auto a = layoutOptionenLesen(*layout);
            if (!a) {
                kontext.status = melden(kontext, "lint", AUFRUF_FEHLER, a.meldung());
                kontext.fehler << "Hilfe: sft lint --help\n" << std::flush;
                return;
            }
            ziel = Pruefung::Exportziel{false, a->codes};
            ausgabe = *a;
        } else if (layout->format) {
            ziel = Pruefung::Exportziel{}; // "--format asm" alone: the table
        }
        std::vector<std::string> warnungen;
        const auto satz = Projektdatei::mitEigenerDimensionLesen(*projekt, &warnungen);
        if (!satz) {
            kontext.status = melden(kontext, "lint", AUFRUF_FEHLER, satz.meldung());
            return;
        }
        // What the reading noticed about the file comes first: it explains findings below.
        for (const auto& w : warnungen) {
            kontext.aus << "Warnung: " << w << '\n';
        }
        // A format that writes codes of its own choosing (HD44780: its CGRAM's) is judged
        // on those alone, as if they were given with --codes.
        bool eigeneCodes = false;
        if (ausgabe && !layout->codes && Export::formatEintrag(ausgabe->format).standardCodes != nullptr) {
            const auto codes = Export::gewaehlteCodes(*ausgabe, satz->DIMENSION2.HOEHE);
            if (!codes.empty()) {
                ziel->codes = {codes.front(), codes.back()};
                if (static_cast<int>(codes.size()) != codes.back() - codes.front() + 1) {
                    for (const int c : codes) {
                        ziel->codes.liste.set(static_cast<std::size_t>(c));
                    }
                }
                eigeneCodes = true;
            }
        }
        // The checks and the target's writer read the same pictures: once each.
        const Glyphen::Bildvorrat bilder(*satz);
        auto befunde = ziel ? Pruefung::pruefen(*satz, *ziel) : Pruefung::pruefen(*satz);
        // Codes the user left out with --codes are no findings: that they are not written
        // is what was asked for.
        if (layout->codes || eigeneCodes) {
            std::erase_if(befunde, [](const Pruefung::Befund& b) { return b.art == Pruefung::Art::NichtInTabelle; });
        }
        for (const auto& b : befunde) {
            kontext.aus << Pruefung::zeile(b) << '\n';
        }
        // The target's own limits: what its writer would refuse, or write otherwise than asked.
        std::vector<Export::Zielbefund> zielBefunde;
        if (ausgabe && !ausgabe->unicode.empty()) {
            // Characters beyond the 256 codes: whether the format takes them at all comes first.
            if (const auto an = Export::nimmtAn(Export::formatEintrag(ausgabe->format), *satz, *ausgabe); !an) {
                zielBefunde.push_back({true, an.meldung()});
            }
        }
        if (ausgabe && zielBefunde.empty() && !Export::formatEintrag(ausgabe->format).folgtLayout()) {
            zielBefunde = Export::zielBefunde(ausgabe->format, *satz, *ausgabe);
        }
        for (const auto& b : zielBefunde) {
            kontext.aus << (b.fehler ? "Fehler: " : "Warnung: ") << b.text << '\n';
        }
        const bool zielFehler =
            std::any_of(zielBefunde.begin(), zielBefunde.end(), [](const auto& b) { return b.fehler; });
        const bool durchgefallen = Pruefung::hatFehler(befunde) || zielFehler ||
                                   (*streng && (!befunde.empty() || !warnungen.empty() || !zielBefunde.empty()));
        kontext.status = durchgefallen ? FEHLER : ERFOLG;
    });
}

} // namespace Sft
