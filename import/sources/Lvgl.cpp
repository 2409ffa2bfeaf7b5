// LVGL's fonts as C source (lv_font_t with lv_font_fmt_txt_dsc_t, LVGL 8 and 9 alike): 1 bit
// per pixel without compression, every cmap type (ranges and lists, with and without id
// offsets). Glyphs by Unicode character.
#include "export/formats/Lvgl.hpp"
#include "import/sources/Geraet.hpp"

namespace Import {
namespace {

[[nodiscard]] bool erkenntC(std::string_view d, const Anfrage& /*anfrage*/)
{
    return kannQuelltextSein(d) && (nenntName(d, "lv_font_fmt_txt_dsc_t") || nenntName(d, "lv_font_t"));
}

[[nodiscard]] Ergebnis<std::unique_ptr<Quelle>> oeffnenC(Schriftdaten& daten, const Anfrage& anfrage)
{
    if (auto ok = nurDaten(daten.ansicht()); !ok) {
        return geraeteFehler(anfrage, "LVGL-Schrift", ok.meldung());
    }
    auto schrift = Lvgl::cLesen(daten.ansicht());
    if (!schrift) {
        return geraeteFehler(anfrage, "LVGL-Schrift", schrift.meldung());
    }
    return geraeteQuelle(std::move(*schrift),
                         {"LVGL-Schrift (C)", true, true, variablenName(daten.ansicht(), "lv_font_t")});
}

} // namespace

extern const Quellenart quelleLvgl{"LVGL", erkenntC, oeffnenC};

} // namespace Import
