// The classic 5x7 font of the display drivers (Adafruit's glcdfont.c and its copies): an
// array `font` of five column bytes a code, the top pixel in bit 0, from code 0 on.
#include "import/sources/Zelltabelle.hpp"

#include <cctype>

namespace Import {
namespace {

constexpr Tabellenangabe GLCDFONT{{Export::Anordnung::Spalten, Export::Bitfolge::Lsb, false}, 5, 8, {}};

// An array named so: "font[" or "glcdfont[" (blanks allowed before the bracket), in a text.
[[nodiscard]] bool feldNamens(std::string_view d, std::string_view name)
{
    for (std::size_t p = d.find(name); p != std::string_view::npos; p = d.find(name, p + 1)) {
        const char vorher = p == 0 ? ' ' : d[p - 1];
        if (std::isalnum(static_cast<unsigned char>(vorher)) != 0 || vorher == '_') {
            continue;
        }
        std::size_t e = p + name.size();
        while (e < d.size() && (d[e] == ' ' || d[e] == '\t')) {
            ++e;
        }
        if (e < d.size() && d[e] == '[') {
            return true;
        }
    }
    return false;
}

[[nodiscard]] bool erkennt(std::string_view d, const Anfrage& /*anfrage*/)
{
    return d.find('\0') == std::string_view::npos && (feldNamens(d, "font") || feldNamens(d, "glcdfont"));
}

[[nodiscard]] Ergebnis<std::unique_ptr<Quelle>> oeffnen(Schriftdaten& daten, const Anfrage& anfrage)
{
    return tabelleOeffnen(daten.ansicht(), GLCDFONT, anfrage, "glcdfont 5x7");
}

} // namespace

extern const Quellenart quelleGlcdfont{"glcdfont 5x7", erkennt, oeffnen};

} // namespace Import
