#include "cli/Befehl.hpp"

#include "check/Pruefung.hpp"
#include "project/Projektdatei.hpp"

namespace Sft {

// The editor's checks for a build: errors fail it, with --strict warnings as well.
void befehlLint(CLI::App& sft, Kontext& kontext)
{
    CLI::App* befehl = sft.add_subcommand("lint", "ein Projekt vor dem Export prüfen");
    auto projekt = std::make_shared<std::string>();
    auto streng = std::make_shared<bool>(false);
    befehl->add_option("PROJEKT", *projekt, "Projektdatei (.sft)")->required();
    befehl->add_flag("--strict", *streng, "auch bei Warnungen mit Status 1 enden");
    befehl->footer("Exit-Status: 0 kein Fehler (mit --strict: kein Befund), 1 sonst oder Datei nicht lesbar, "
                   "2 Aufruffehler.");
    befehl->callback([&kontext, projekt, streng] {
        std::vector<std::string> warnungen;
        const auto satz = Projektdatei::mitEigenerDimensionLesen(*projekt, &warnungen);
        if (!satz) {
            kontext.fehler << "sft lint: " << satz.meldung() << '\n';
            kontext.status = FEHLER;
            return;
        }
        // What the reading noticed about the file comes first: it explains findings below.
        for (const auto& w : warnungen) {
            kontext.aus << "Warnung: " << w << '\n';
        }
        const auto befunde = Pruefung::pruefen(*satz);
        for (const auto& b : befunde) {
            kontext.aus << Pruefung::zeile(b) << '\n';
        }
        const bool durchgefallen =
            Pruefung::hatFehler(befunde) || (*streng && (!befunde.empty() || !warnungen.empty()));
        kontext.status = durchgefallen ? FEHLER : ERFOLG;
    });
}

} // namespace Sft
