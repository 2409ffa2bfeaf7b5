#include "cli/Befehl.hpp"
#include "cli/Sft.hpp"

#include "check/Verify.hpp"
#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"

namespace Sft {

// Does a written table draw its project? For builds: exit 0 only when every pixel agrees.
void befehlVerify(CLI::App& sft, Kontext& kontext)
{
    CLI::App* befehl = sft.add_subcommand("verify", "prüfen, ob eine Tabelle die Glyphen des Projekts zeichnet");
    auto projekt = std::make_shared<std::string>();
    auto tabelle = std::make_shared<std::string>();
    befehl->add_option("PROJEKT", *projekt, "Projektdatei (.sft)")->required();
    befehl->add_option("TABELLE", *tabelle, "Export-Tabelle (.asm)")->required();
    befehl->footer("Exit-Status: 0 jedes Pixel stimmt, 1 Abweichung oder Datei nicht lesbar, 2 Aufruffehler.");
    befehl->callback([&kontext, projekt, tabelle] {
        const auto satz = Projektdatei::mitEigenerDimensionLesen(*projekt);
        if (!satz) {
            kontext.fehler << "sft verify: " << satz.meldung() << '\n';
            kontext.status = FEHLER;
            return;
        }
        const auto text = Datei::lesen(*tabelle);
        if (!text) {
            kontext.fehler << "sft verify: " << text.meldung() << '\n';
            kontext.status = FEHLER;
            return;
        }
        const auto abweichungen = Verify::vergleichen(*satz, *text);
        if (!abweichungen) {
            kontext.fehler << "sft verify: " << *tabelle << ": " << abweichungen.meldung() << '\n';
            kontext.status = FEHLER;
            return;
        }
        for (const auto& zeile : Verify::zeilen(*abweichungen)) {
            kontext.aus << zeile << '\n';
        }
        kontext.status = abweichungen->empty() ? ERFOLG : FEHLER;
    });
}

} // namespace Sft
