// The classic 5x7 font of the display drivers (Adafruit's glcdfont.c and its copies): an
// array `font` of five column bytes a code, the top pixel in bit 0, from code 0 on.
#include "import/sources/Geraet.hpp"
#include "import/sources/Zelltabelle.hpp"

namespace Import {
namespace {

constexpr Tabellenangabe GLCDFONT{{Export::Anordnung::Spalten, Export::Bitfolge::Lsb, false}, 5, 8, {}};

[[nodiscard]] bool erkennt(std::string_view d, const Anfrage& /*anfrage*/)
{
    return (nenntName(d, "font") || nenntName(d, "glcdfont")) && d.find('{') != std::string_view::npos &&
           d.find('\0') == std::string_view::npos;
}

[[nodiscard]] Ergebnis<std::unique_ptr<Quelle>> oeffnen(Schriftdaten& daten, const Anfrage& anfrage)
{
    return tabelleOeffnen(daten.ansicht(), GLCDFONT, anfrage, "glcdfont 5x7");
}

} // namespace

extern const Quellenart quelleGlcdfont{"glcdfont 5x7", erkennt, oeffnen};

} // namespace Import
