#include "ui/zeichenflaeche/Vorlage.hpp"

#include "import/Import.hpp"

#include <cstddef>

namespace Vorlage {

Glyphen::Bitmap ausCode(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code)
{
    const auto& d = satz.DIMENSION2;
    if (code < 0 || code >= MODUL_ALLGEMEIN::ANZAHL_CODES) {
        return Glyphen::Bitmap(d.BREITE, d.HOEHE);
    }
    return Glyphen::Bitmap::ausBittext(satz.SYMBOLE[static_cast<std::size_t>(code)], d.BREITE, d.HOEHE,
                                       Glyphen::Regel::Zeichnen);
}

Ergebnis<MODUL_ALLGEMEIN::Zeichensatz> ausSchrift(Import::Schrift& schrift, const MODUL_ALLGEMEIN::Dimension& dimension)
{
    // An import into an empty set: the same size choice and placement as the real one, and
    // nothing of the project involved.
    MODUL_ALLGEMEIN::Zeichensatz leer;
    leer.DIMENSION2 = dimension;
    auto importiert = Import::importieren(schrift, std::move(leer), Import::Optionen{});
    if (!importiert) {
        return Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>::fehler(importiert.meldung());
    }
    return std::move(importiert->satz);
}

} // namespace Vorlage
