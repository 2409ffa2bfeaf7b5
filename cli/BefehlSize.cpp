#include "cli/Befehl.hpp"

#include "export/Flashbedarf.hpp"
#include "project/Projektdatei.hpp"

#include <memory>

namespace Sft {

// What the font costs in the device's flash in each format, before choosing one.
void befehlSize(CLI::App& sft, Kontext& kontext)
{
    CLI::App* befehl = sft.add_subcommand("size", "die Bytes im Flash des Geräts für jedes Format");
    auto projekt = std::make_shared<std::string>();
    auto codes = std::make_shared<std::optional<std::string>>();
    befehl->add_option("PROJEKT", *projekt, "Projektdatei (.sft); \"-\": die Standardeingabe")->required();
    befehl->add_option("--codes", *codes,
                       "Codes und Bereiche wie bei export, auch U+XXXX-U+YYYY (ohne Angabe: 0-255; HD44780: 0-7)");
    befehl->footer("Je Format: der Name für --format, die Bytes der Schriftdaten auf dem Gerät (nicht die Größe der\n"
                   "Datei), der Titel; \"-\" mit dem Grund, wo das Format das Projekt ablehnt. GFX und LVGL auf einem\n"
                   "32-Bit-Ziel samt Glyphen-Tabellen und Beschreibern.\n"
                   "Exit-Status: 0 Erfolg, 2 Aufruffehler oder Datei nicht lesbar.");
    befehl->callback([&kontext, projekt, codes] {
        Export::Ausgabe vorlage;
        if (*codes) {
            const auto c = Export::codesMitUnicodeLesen(**codes);
            if (!c) {
                kontext.status = melden(kontext, "size", AUFRUF_FEHLER, c.meldung());
                return;
            }
            vorlage.codes = c->codes;
            vorlage.unicode = c->unicode;
        }
        const auto satz = Projektdatei::mitEigenerDimensionLesen(*projekt);
        if (!satz) {
            kontext.status = melden(kontext, "size", AUFRUF_FEHLER, satz.meldung());
            return;
        }
        kontext.aus << Export::flashText(Export::flashbedarf(*satz, vorlage)) << std::flush;
        kontext.status = ERFOLG;
    });
}

} // namespace Sft
