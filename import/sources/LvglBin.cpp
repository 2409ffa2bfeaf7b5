// LVGL's binary font file, as lv_font_load reads it: 1 bit per pixel without compression.
// Glyphs by Unicode character.
#include "export/formats/Lvgl.hpp"
#include "import/sources/Geraet.hpp"

#include <cstring>

namespace Import {
namespace {

// The binary file starts with its header table: a 32-bit length, then "head".
[[nodiscard]] bool erkenntBin(std::string_view d, const Anfrage& /*anfrage*/)
{
    return d.size() >= 8 && std::memcmp(d.data() + 4, "head", 4) == 0;
}

[[nodiscard]] Ergebnis<std::unique_ptr<Quelle>> oeffnenBin(Schriftdaten& daten, const Anfrage& anfrage)
{
    auto schrift = Lvgl::binLesen(daten.ansicht());
    if (!schrift) {
        return geraeteFehler(anfrage, "LVGL-Schriftdatei", schrift.meldung());
    }
    return geraeteQuelle(std::move(*schrift), {"LVGL-Schriftdatei", true, true});
}

} // namespace

extern const Quellenart quelleLvglBin{"LVGL bin\xC3\xA4r", erkenntBin, oeffnenBin};

} // namespace Import
