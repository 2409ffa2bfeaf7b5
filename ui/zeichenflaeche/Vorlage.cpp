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

Ergebnis<MODUL_ALLGEMEIN::Zeichensatz> ausSchrift(Import::Schrift& schrift, const MODUL_ALLGEMEIN::Dimension& dimension,
                                                  const Glyphen::Metrik& metrik, const Lage& lage)
{
    using E = Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>;
    // An import into an empty set: the same size choice and placement as the real one, and
    // nothing of the project involved.
    MODUL_ALLGEMEIN::Zeichensatz leer;
    leer.DIMENSION2 = dimension;
    Import::Optionen optionen;
    optionen.pixelGroesse = lage.pixelGroesse;
    optionen.versatz = {lage.rechts, lage.unten};
    auto importiert = Import::importieren(schrift, leer, optionen);
    if (!importiert) {
        return E::fehler(importiert.meldung());
    }
    // The import puts the font's baseline under its ascent; the project's may lie elsewhere.
    // Placed again, in the same size, moved by the difference.
    if (const auto aufstieg = importiert->bericht.aufstieg) {
        const int verschiebung = metrik.aufstiegBei(dimension.HOEHE) + lage.unten - *aufstieg;
        if (verschiebung != 0) {
            optionen.versatz.y += verschiebung;
            if (importiert->pixelGroesse > 0) {
                optionen.pixelGroesse = importiert->pixelGroesse;
            }
            importiert = Import::importieren(schrift, std::move(leer), optionen);
            if (!importiert) {
                return E::fehler(importiert.meldung());
            }
        }
    }
    return std::move(importiert->satz);
}

} // namespace Vorlage
