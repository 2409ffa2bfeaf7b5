// u8g2's fonts as C arrays, as u8g2 ships them (a string literal in U8G2_FONT_SECTION) or
// as numbers; any font set (_tr, _tf, _tn, _t_cyrillic, ...): the glyphs by Unicode
// character, those the code page reaches are taken.
#include "export/formats/U8g2.hpp"
#include "import/sources/Geraet.hpp"

namespace Import {
namespace {

[[nodiscard]] bool erkennt(std::string_view d, const Anfrage& /*anfrage*/)
{
    return kannQuelltextSein(d) &&
           (nenntName(d, "U8G2_FONT_SECTION") || d.find("u8g2_font_") != std::string_view::npos);
}

// The reader takes the text through the tokenizer's declarations of byte arrays, which
// refuses anything else naming its line.
[[nodiscard]] Ergebnis<std::unique_ptr<Quelle>> oeffnen(Schriftdaten& daten, const Anfrage& anfrage)
{
    auto schrift = U8g2::lesen(daten.ansicht());
    if (!schrift) {
        return geraeteFehler(anfrage, "u8g2-Schrift", schrift.meldung());
    }
    return geraeteQuelle(std::move(*schrift),
                         {"u8g2-Schrift", true, true, nameMitVorsilbe(daten.ansicht(), "u8g2_font_")});
}

} // namespace

extern const Quellenart quelleU8g2{"u8g2", erkennt, oeffnen};

} // namespace Import
