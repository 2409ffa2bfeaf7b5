#include "check/GeraetVerify.hpp"

#include "export/formats/Geraeteformate.hpp"

namespace Verify {

Ergebnis<std::optional<Export::Unterschied>> geraetVergleichen(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                               std::string_view datei, const Export::Ausgabe& ausgabe)
{
    using E = Ergebnis<std::optional<Export::Unterschied>>;
    const Export::Formateintrag& eintrag = Export::formatEintrag(ausgabe.format);
    if (eintrag.schriftLesen == nullptr) {
        return E::fehler(std::string(eintrag.name) + " ist keine Schrift einer Grafikbibliothek");
    }
    const auto erwartet = Export::schriftErwartet(eintrag, satz, ausgabe);
    if (!erwartet) {
        return E::fehler("das Projekt l\xC3\xA4sst sich nicht exportieren: " + erwartet.meldung());
    }
    // Only the glyphs the project has are built; the file's others are counted.
    std::vector<std::uint32_t> gefragt;
    for (const auto& g : erwartet->glyphen) {
        gefragt.push_back(g.zeichen);
    }
    const auto gefunden = Export::gefragtLesen(eintrag, datei, Export::Anfrage(gefragt));
    if (!gefunden) {
        return E::fehler("keine Ausgabe im Format " + std::string(eintrag.name) + ": " + gefunden.meldung());
    }
    return Export::vergleichen(*erwartet, *gefunden);
}

} // namespace Verify
