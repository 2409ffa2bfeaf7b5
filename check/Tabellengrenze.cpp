#include "check/Tabellengrenze.hpp"

#include "export/formats/Formate.hpp"
#include "export/seed/Export.hpp"
#include "project/Datei.hpp"

namespace Verify {

std::size_t groessteTabelle(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Export::Ausgabe* ausgabe)
{
    const auto eigene = ausgabe != nullptr ? Export::ausgabeText(satz, *ausgabe) : Export::text(satz, "");
    return (eigene ? eigene->size() * TABELLEN_SPIELRAUM : 0) + TABELLEN_SOCKEL;
}

Ergebnis<Tabellentext> tabelleLesen(const std::string& pfad, std::size_t hoechstens)
{
    Tabellentext t;
    const auto laenge = pfad == Datei::STANDARD_STROM ? std::nullopt : Datei::laenge(pfad);
    const auto zuLang = [&] {
        t.inhalt.clear();
        t.zuLang = (laenge ? std::to_string(*laenge) + " Bytes" : "mehr als " + std::to_string(hoechstens) + " Bytes") +
                   ", eine Tabelle dieses Projekts hat höchstens " + std::to_string(hoechstens) + " Bytes";
        return t;
    };
    // A file's size is known before a byte is read.
    if (laenge && *laenge > hoechstens) {
        return zuLang();
    }
    // Room for all of it at once (a stream: for the most it may bring; only what comes is
    // resident), so growing never holds the text twice.
    t.inhalt.reserve(laenge ? static_cast<std::size_t>(*laenge) : hoechstens);
    bool ueber = false;
    const Status gelesen = Datei::stueckweiseLesen(pfad, [&](std::string_view stueck) {
        ueber = stueck.size() > hoechstens - t.inhalt.size();
        if (!ueber) {
            t.inhalt.append(stueck);
        }
        return !ueber;
    });
    if (!gelesen) {
        return Ergebnis<Tabellentext>::fehler(gelesen.meldung());
    }
    return ueber ? zuLang() : t;
}

} // namespace Verify
