// The PNG sheet reader and the import of a sheet: arbitrary bytes as a PNG, read as a sheet
// of 16 x 16 cells for a 16 x 24 glyph set, then with the first byte choosing a cell size
// the picture must measure. A refusal names the input; an import accounts for every code.
#include "export/formats/Bogen.hpp"
#include "export/formats/Png.hpp"
#include "fuzz/ImportPruefen.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0) {
        return 0;
    }
    const std::string_view png(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    if (const auto bild = Export::pngLesen(png)) {
        if (bild->breite * bild->hoehe != static_cast<int>(bild->pixel.size())) {
            fuzzimport::falsch("ein Bild hat nicht so viele Pixel, wie es misst");
        }
    }
    Import::Schrift::Bogenangabe angabe;
    const int wahl = daten[0] & 0x0F;
    if (wahl != 0) {
        angabe.zelle = Export::Zellgroesse{wahl, (daten[0] >> 4) + 1};
    }
    auto schrift = Import::Schrift::ausBogen(png, angabe, 16, 24, fuzzimport::NAME);
    if (!schrift) {
        fuzzimport::meldungPruefen(schrift.meldung());
        return 0;
    }
    MODUL_ALLGEMEIN::Zeichensatz ziel;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(ziel);
    const auto e = Import::importieren(*schrift, ziel, {});
    if (!e) {
        fuzzimport::meldungPruefen(e.meldung());
        return 0;
    }
    if (e->bericht.uebernommen + static_cast<int>(e->bericht.ohneGlyph.size()) != 256) {
        fuzzimport::falsch("nicht jeder Code ist übernommen oder als fehlend berichtet");
    }
    return 0;
}
