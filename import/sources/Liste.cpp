#include "import/sources/Liste.hpp"

#include <array>

namespace Import {

// Each entry stands in its source's own file.
extern const Quellenart BOGEN_QUELLE;
extern const Quellenart PSF_QUELLE;
extern const Quellenart TABELLEN_QUELLE;
extern const Quellenart FREETYPE_QUELLE;

namespace {

// A sheet first (its geometry is given, its bytes tell nothing), then what a file's first
// bytes tell, FreeType last: it reads every other font and names what it cannot.
const std::array<const Quellenart*, 4> QUELLENARTEN{
    &BOGEN_QUELLE,
    &PSF_QUELLE,
    &TABELLEN_QUELLE,
    &FREETYPE_QUELLE,
};

} // namespace

std::span<const Quellenart* const> quellenarten()
{
    return QUELLENARTEN;
}

Ergebnis<std::unique_ptr<Quelle>> quelleOeffnen(Schriftdaten daten, const Anfrage& anfrage)
{
    for (const Quellenart* art : QUELLENARTEN) {
        if (art->erkennt(daten.ansicht(), anfrage)) {
            return art->oeffnen(daten, anfrage);
        }
    }
    return Ergebnis<std::unique_ptr<Quelle>>::fehler(schriftFehler(anfrage.name, "unbekanntes Schriftformat"));
}

} // namespace Import
