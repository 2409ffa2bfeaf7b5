/*
 * Reads a cell's width and height from typed text and checks them against two limits.
 * dimensionErlaubt holds the rule for a project, rasterZeigt the tighter one for the grid, and
 * rasterDimensionLesen applies them in that order, so the first limit broken supplies the message.
 */
#include "glyphs/DimensionLesen.hpp"

#include "glyphs/ZahlLesen.hpp"

#include <cstdint>

namespace MODUL_ALLGEMEIN {

bool dimensionErlaubt(std::int64_t breite, std::int64_t hoehe)
{
    if (breite < 0 || hoehe < 0) {
        return false;
    }
    // 512 x 1 passes by its product, 300 x 2 fails both tests with 600 pixels. The INT16_MAX tests
    // come before the product, so it cannot overflow, and dimensionLesen can narrow an accepted
    // side without loss.
    return (breite <= MAX_SEITE && hoehe <= MAX_SEITE) ||
           (breite <= INT16_MAX && hoehe <= INT16_MAX && breite * hoehe <= ANZAHL_ZELLEN);
}

Ergebnis<Dimension> dimensionLesen(std::string_view antwort)
{
    const std::int64_t breite = Modul_ZAHLEN::ZAHL_LESEN(antwort);
    const auto x = antwort.find('x');
    const std::int64_t hoehe = Modul_ZAHLEN::ZAHL_LESEN(x == std::string_view::npos ? antwort : antwort.substr(x + 1));

    // dimensionErlaubt would refuse these too, but its message speaks of the upper limit.
    if (breite < 0 || hoehe < 0) {
        return Ergebnis<Dimension>::fehler("Breite und Höhe dürfen nicht negativ sein.");
    }
    if (!dimensionErlaubt(breite, hoehe)) {
        return Ergebnis<Dimension>::fehler("Breite und Höhe dürfen höchstens " + std::to_string(MAX_SEITE) + " sein: " +
                                           std::to_string(breite) + " x " + std::to_string(hoehe) + " ist zu groß.");
    }
    return Dimension{static_cast<std::int16_t>(breite), static_cast<std::int16_t>(hoehe)};
}

Status rasterZeigt(const Dimension& d)
{
    if (static_cast<int>(d.BREITE) * d.HOEHE > ANZAHL_ZELLEN) {
        return Status::fehler("Das Raster hat nur " + std::to_string(ANZAHL_ZELLEN) + " Pixel: " +
                              std::to_string(d.BREITE) + " x " + std::to_string(d.HOEHE) + " ist zu groß.");
    }
    return erledigt();
}

Ergebnis<Dimension> rasterDimensionLesen(std::string_view antwort)
{
    auto d = dimensionLesen(antwort);
    if (!d) {
        return d;
    }
    // 30 x 30 gets past dimensionLesen, as both sides are within 255, and is stopped here with 900
    // pixels.
    if (const auto gezeigt = rasterZeigt(*d); !gezeigt) {
        return Ergebnis<Dimension>::fehler(gezeigt.meldung());
    }
    return d;
}

} // namespace MODUL_ALLGEMEIN
