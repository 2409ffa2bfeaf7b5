// Adding a source: write import/sources/<Name>.cpp (and name it in import/Quellen.cmake) with
// a class derived from Import::Quelle and its entry `extern const Quellenart quelle<Name>`
// (a name, whether some bytes are its, how it opens them), and add one line X(<Name>) to
// IMPORT_QUELLEN below, at its place in the order the sources are tried.
#include "import/sources/Liste.hpp"

// A sheet first (its geometry is given, its bytes tell nothing), then a table of a stated
// layout (which may look like the export's), then the sources a file's first bytes or the
// names of its C source tell (the library's own types before a u8g2 or u8x8 font's name,
// which any file may mention), the 5x7 glcdfont after them (its array is only named "font"),
// FreeType last: it reads every other font and names what it cannot.
// clang-format off
#define IMPORT_QUELLEN(X) \
    X(Bogen)              \
    X(Zelltabelle)        \
    X(LvglBin)            \
    X(Psf)                \
    X(Tabelle)            \
    X(Gfx)                \
    X(Lvgl)               \
    X(U8g2)               \
    X(U8x8)               \
    X(Glcdfont)           \
    X(FreeType)
// clang-format on

namespace Import {

#define IMPORT_DEKLARATION(NAME) extern const Quellenart quelle##NAME;
IMPORT_QUELLEN(IMPORT_DEKLARATION)
#undef IMPORT_DEKLARATION

namespace {

#define IMPORT_EINTRAG(NAME) &quelle##NAME,
constexpr const Quellenart* QUELLENARTEN[] = {IMPORT_QUELLEN(IMPORT_EINTRAG)};
#undef IMPORT_EINTRAG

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
