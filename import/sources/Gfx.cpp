// Adafruit GFX font headers: a GFXfont with its GFXglyph table and bitmap in the same file,
// const and PROGMEM or not, any first and last code; read as data by the export's reader.
#include "export/formats/Gfx.hpp"
#include "import/sources/Geraet.hpp"

namespace Import {
namespace {

[[nodiscard]] bool erkennt(std::string_view d, const Anfrage& /*anfrage*/)
{
    return kannQuelltextSein(d) && nenntName(d, "GFXfont") && nenntName(d, "GFXglyph");
}

[[nodiscard]] Ergebnis<std::unique_ptr<Quelle>> oeffnen(Schriftdaten& daten, const Anfrage& anfrage)
{
    if (auto ok = nurDaten(daten.ansicht()); !ok) {
        return geraeteFehler(anfrage, "Adafruit-GFX-Schrift", ok.meldung());
    }
    auto schrift = Gfx::lesen(daten.ansicht());
    if (!schrift) {
        return geraeteFehler(anfrage, "Adafruit-GFX-Schrift", schrift.meldung());
    }
    return geraeteQuelle(std::move(*schrift),
                         {"Adafruit-GFX-Schrift", false, true, variablenName(daten.ansicht(), "GFXfont"), true});
}

} // namespace

extern const Quellenart quelleGfx{"Adafruit GFX", erkennt, oeffnen};

} // namespace Import
