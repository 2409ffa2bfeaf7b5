#include "cli/Befehl.hpp"

#include "check/LayoutVerify.hpp"
#include "check/Verify.hpp"
#include "cli/LayoutOptionen.hpp"
#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"

namespace Sft {

// Does a written table draw its project? For builds: exit 0 only when every pixel agrees.
// With layout options the file is an output of "sft export" in that layout.
void befehlVerify(CLI::App& sft, Kontext& kontext)
{
    CLI::App* befehl = sft.add_subcommand("verify", "prüfen, ob eine Tabelle die Glyphen des Projekts zeichnet");
    auto projekt = std::make_shared<std::string>();
    auto tabelle = std::make_shared<std::string>();
    auto layout = std::make_shared<LayoutOptionen>();
    befehl->add_option("PROJEKT", *projekt, "Projektdatei (.sft)")->required();
    befehl
        ->add_option("TABELLE", *tabelle,
                     "Export-Tabelle (.asm), mit Layout-Optionen eine Ausgabe von sft export (.h, .bin, .asm)")
        ->required();
    layoutOptionenAnmelden(*befehl, *layout, false);
    befehl->footer("Exit-Status: 0 jedes Pixel stimmt, 1 Abweichung oder Datei nicht lesbar, 2 Aufruffehler.");
    befehl->callback([&kontext, projekt, tabelle, layout] {
        std::optional<Verify::LayoutPruefling> pruefling;
        if (!layout->seedTabelle()) {
            const auto a = layoutOptionenLesen(*layout);
            if (!a) {
                kontext.status = melden(kontext, "verify", AUFRUF_FEHLER, a.meldung());
                kontext.fehler << "Hilfe: sft verify --help\n" << std::flush;
                return;
            }
            pruefling = Verify::LayoutPruefling{a->format, a->layout, a->codes};
        } else if (layout->codes) {
            kontext.status = melden(kontext, "verify", AUFRUF_FEHLER,
                                    "--codes gilt nur mit --layout, --bit-order oder --format c|bin");
            kontext.fehler << "Hilfe: sft verify --help\n" << std::flush;
            return;
        }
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
        if (pruefling) {
            const auto abweichungen = Verify::layoutVergleichen(*satz, *text, *pruefling);
            if (!abweichungen) {
                kontext.status = melden(kontext, "verify", FEHLER, *tabelle + ": " + abweichungen.meldung());
                return;
            }
            for (const auto& zeile : Verify::layoutZeilen(*abweichungen)) {
                kontext.aus << zeile << '\n';
            }
            kontext.status = abweichungen->empty() ? ERFOLG : FEHLER;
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
