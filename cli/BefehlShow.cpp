#include "cli/Befehl.hpp"

#include "glyphs/Codeauswahl.hpp"
#include "glyphs/Textbild.hpp"
#include "project/Projektdatei.hpp"

#include <memory>

namespace Sft {

void befehlShow(CLI::App& sft, Kontext& kontext)
{
    struct Werte {
        std::string projekt;
        std::vector<std::string> codes;
    };
    auto werte = std::make_shared<Werte>();
    CLI::App* befehl = sft.add_subcommand("show", "Zeichen als Textbild im Terminal zeigen");
    befehl->add_option("PROJEKT", werte->projekt, "Projektdatei (.sft), gelesen in der Dimension ihrer ersten Zeile; \"-\": die Standardeingabe")
        ->required();
    befehl->add_option("CODES", werte->codes, "Codes: 65, 0x41, Bereiche 65-70, Listen 32-126,0xC4 oder Zeichen wie A; ohne Angabe alle 256");
    befehl->footer("Je Zeichen eine Zeile mit Code, Zeichen und Bemerkung, darunter ein Zeichen je Pixel:\n"
                   "\"#\" gesetzt (Ziffern 1 bis 9 im Bit-Text), \".\" frei.");
    befehl->callback([&kontext, werte] {
        const auto codes = Codeauswahl::lesen(werte->codes);
        if (!codes) {
            kontext.status = melden(kontext, "show", AUFRUF_FEHLER, codes.meldung());
            kontext.fehler << "Hilfe: sft show --help\n" << std::flush;
            return;
        }
        std::vector<std::string> warnungen;
        const auto inhalt = Projektdatei::anfangLesen(werte->projekt, &warnungen);
        if (!inhalt) {
            kontext.status = melden(kontext, "show", FEHLER, inhalt.meldung());
            return;
        }
        int datensaetze = 0;
        std::vector<std::string> metrik;
        const auto satz = Projektdatei::mitEigenerDimension(*inhalt, &datensaetze, &metrik);
        // Only a project is shown: a first line that names no dimension is refused, as lint does.
        if (const auto d = Projektdatei::dimension(*inhalt); !d) {
            kontext.status = melden(kontext, "show", FEHLER, werte->projekt + ": " + d.meldung());
            return;
        }
        if (!satz) {
            kontext.status = melden(kontext, "show", FEHLER, werte->projekt + ": " + satz.meldung());
            return;
        }
        warnungen.insert(warnungen.end(), metrik.begin(), metrik.end());
        if (const auto zuWenig = Projektdatei::zuWenigDatensaetze(datensaetze); !zuWenig.empty()) {
            warnungen.push_back(zuWenig);
        }
        for (const auto& w : warnungen) {
            melden(kontext, "show", ERFOLG, werte->projekt + ": Warnung: " + w);
        }
        kontext.aus << Textbild::glyphen(*satz, *codes);
        kontext.status = ERFOLG;
    });
}

} // namespace Sft
