/*
 * Both numbers of the answer are read as 64-bit values, checked for sign, 16-bit range and product
 * in that order, and narrowed to the dimension's 16-bit fields only once all three checks pass.
 */
#include "glyphs/DimensionLesen.hpp"

#include "glyphs/ZahlLesen.hpp"

#include <cstdint>

namespace MODUL_ALLGEMEIN {

Ergebnis<Dimension> dimensionLesen(std::string_view antwort)
{
    const std::int64_t breite = Modul_ZAHLEN::ZAHL_LESEN(antwort);
    const auto x = antwort.find('x');
    const std::int64_t hoehe = Modul_ZAHLEN::ZAHL_LESEN(x == std::string_view::npos ? antwort : antwort.substr(x + 1));

    if (breite < 0 || hoehe < 0) {
        return Ergebnis<Dimension>::fehler("Breite und Höhe dürfen nicht negativ sein.");
    }
    if (breite > INT16_MAX || hoehe > INT16_MAX) {
        return Ergebnis<Dimension>::fehler("Breite und Höhe dürfen höchstens " + std::to_string(INT16_MAX) + " sein.");
    }
    // The checks above hold each factor within 0..32767, so this product cannot overflow. 16 x 32
    // gives 512 and passes, 23 x 23 gives 529 and is refused; a side of 0 passes.
    if (breite * hoehe > ANZAHL_ZELLEN) {
        return Ergebnis<Dimension>::fehler("Das Raster hat nur " + std::to_string(ANZAHL_ZELLEN) + " Pixel: " +
                                           std::to_string(breite) + " x " + std::to_string(hoehe) + " ist zu groß.");
    }
    return Dimension{static_cast<std::int16_t>(breite), static_cast<std::int16_t>(hoehe)};
}

} // namespace MODUL_ALLGEMEIN
