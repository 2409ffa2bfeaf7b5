#include "glyphs/DimensionLesen.hpp"

#include "glyphs/ZahlLesen.hpp"

#include <cstdint>

namespace MODUL_ALLGEMEIN {

DimensionAntwort dimensionLesen(std::string_view antwort)
{
    const std::int64_t breite = Modul_ZAHLEN::ZAHL_LESEN(antwort);
    const auto x = antwort.find('x');
    const std::int64_t hoehe = Modul_ZAHLEN::ZAHL_LESEN(x == std::string_view::npos ? antwort : antwort.substr(x + 1));

    DimensionAntwort ergebnis;
    if (breite < 0 || hoehe < 0) {
        ergebnis.fehler = "Breite und Höhe dürfen nicht negativ sein.";
    } else if (breite > INT16_MAX || hoehe > INT16_MAX) {
        ergebnis.fehler = "Breite und Höhe dürfen höchstens " + std::to_string(INT16_MAX) + " sein.";
    } else if (breite * hoehe > ANZAHL_ZELLEN) {
        ergebnis.fehler = "Das Raster hat nur " + std::to_string(ANZAHL_ZELLEN) + " Pixel: " + std::to_string(breite) +
                          " x " + std::to_string(hoehe) + " ist zu groß.";
    } else {
        ergebnis.dimension.BREITE = static_cast<std::int16_t>(breite);
        ergebnis.dimension.HOEHE = static_cast<std::int16_t>(hoehe);
    }
    return ergebnis;
}

} // namespace MODUL_ALLGEMEIN
