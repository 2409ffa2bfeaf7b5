// u8x8's tile fonts (U8X8_FONT_SECTION): every code from the first to the last as its
// whole cell of 8x8 tiles.
#include "export/formats/U8x8.hpp"
#include "import/sources/Geraet.hpp"

namespace Import {
namespace {

[[nodiscard]] bool erkennt(std::string_view d, const Anfrage& /*anfrage*/)
{
    return kannQuelltextSein(d) &&
           (nenntName(d, "U8X8_FONT_SECTION") || d.find("u8x8_font_") != std::string_view::npos);
}

// The reader takes the text through the tokenizer's declarations of byte arrays, which
// refuses anything else naming its line.
[[nodiscard]] Ergebnis<std::unique_ptr<Quelle>> oeffnen(Schriftdaten& daten, const Anfrage& anfrage)
{
    auto schrift = U8x8::lesen(daten.ansicht());
    if (!schrift) {
        return geraeteFehler(anfrage, "u8x8-Schrift", schrift.meldung());
    }
    return geraeteQuelle(std::move(*schrift),
                         {"u8x8-Schrift", false, true, nameMitVorsilbe(daten.ansicht(), "u8x8_font_")});
}

} // namespace

extern const Quellenart quelleU8x8{"u8x8", erkennt, oeffnen};

} // namespace Import
