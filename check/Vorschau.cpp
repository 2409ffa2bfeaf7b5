#include "check/Vorschau.hpp"

#include "check/Pruefung.hpp"
#include "export/Export.hpp"

namespace Vorschau {

Ergebnis<Export::TabellenGlyphen> wieDasGeraet(const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    if (auto hindernis = Pruefung::exportHindernis(satz)) {
        return Ergebnis<Export::TabellenGlyphen>::fehler(std::move(*hindernis));
    }
    // The date is not part of the table; any will do.
    auto text = Export::text(satz, "01.01.2000");
    if (!text) {
        return Ergebnis<Export::TabellenGlyphen>::fehler(text.meldung());
    }
    return Export::tabelleDecodieren(*text);
}

std::vector<std::optional<Glyphen::Bitmap>> zeile(const Export::TabellenGlyphen& glyphen, std::string_view bytes)
{
    std::vector<std::optional<Glyphen::Bitmap>> aus;
    aus.reserve(bytes.size());
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if (code < Export::TABELLEN_CODES) {
            aus.emplace_back(glyphen[code]);
        } else {
            aus.emplace_back(std::nullopt);
        }
    }
    return aus;
}

} // namespace Vorschau
