// The lenient number reading on arbitrary text. Beyond not crashing: blanks, tabs and
// line feeds never change the value, and a short plain decimal text reads as the
// C library reads it, rounded half to even.
#include "glyphs/DimensionLesen.hpp"
#include "glyphs/ZahlLesen.hpp"

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Gives the expected value by way of strtod, which stops at the first character it can't use and
// gives 0 when no number starts the text. NaN becomes 0 and values outside the 64-bit range go to
// its nearest end.
[[nodiscard]] std::int64_t nachCBibliothek(const std::string& text)
{
    const double wert = std::strtod(text.c_str(), nullptr);
    if (std::isnan(wert)) {
        return 0;
    }
    // The bound is 2^63, one above INT64_MAX, which a double can't hold exactly; converting it
    // would be undefined, hence >=. Below, -2^63 itself still fits, hence <.
    if (wert >= 9223372036854775808.0) {
        return INT64_MAX;
    }
    if (wert < -9223372036854775808.0) {
        return INT64_MIN;
    }
    // nearbyint follows the current rounding mode, so it is set first: 2.5 gives 2, 3.5 gives 4.
    std::fesetround(FE_TONEAREST);
    return static_cast<std::int64_t>(std::nearbyint(wert));
}

// Checks the characters, not the grammar: "1e5" passes and so does "--e.". Words and hex forms
// that strtod would also take, such as "inf" or "0x10", are kept out of the comparison.
[[nodiscard]] bool schlichteDezimalzahl(const std::string& text)
{
    // At most 40 characters: the reader keeps 40 significant digits, so shorter
    // texts must match exactly.
    if (text.empty() || text.size() > 40) {
        return false;
    }
    for (const char z : text) {
        if (!((z >= '0' && z <= '9') || z == '.' || z == '+' || z == '-' || z == 'e' || z == 'E')) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const std::int64_t wert = Modul_ZAHLEN::ZAHL_LESEN(text);

    std::string ohneLuecken;
    for (const char z : text) {
        if (z != ' ' && z != '\t' && z != '\n') {
            ohneLuecken.push_back(z);
        }
    }
    if (Modul_ZAHLEN::ZAHL_LESEN(ohneLuecken) != wert) {
        std::fprintf(stderr, "Leerraum verändert den Wert\n");
        std::abort();
    }
    // The text without gaps is compared because strtod would stop at an inner blank and read "1 2"
    // as 1.
    if (schlichteDezimalzahl(ohneLuecken) && nachCBibliothek(ohneLuecken) != wert) {
        std::fprintf(stderr, "%s liest sich als %lld, erwartet %lld\n", ohneLuecken.c_str(),
                     static_cast<long long>(wert), static_cast<long long>(nachCBibliothek(ohneLuecken)));
        std::abort();
    }

    const auto antwort = MODUL_ALLGEMEIN::dimensionLesen(text);
    // A product above ANZAHL_ZELLEN is accepted as long as neither side exceeds MAX_SEITE.
    if (antwort && (antwort->BREITE < 0 || antwort->HOEHE < 0 ||
                    (antwort->BREITE * antwort->HOEHE > MODUL_ALLGEMEIN::ANZAHL_ZELLEN &&
                     (antwort->BREITE > MODUL_ALLGEMEIN::MAX_SEITE || antwort->HOEHE > MODUL_ALLGEMEIN::MAX_SEITE)))) {
        std::fprintf(stderr, "unbrauchbare Dimension angenommen\n");
        std::abort();
    }
    // The grid's reader gets no such allowance: the product alone decides.
    const auto imRaster = MODUL_ALLGEMEIN::rasterDimensionLesen(text);
    if (imRaster && imRaster->BREITE * imRaster->HOEHE > MODUL_ALLGEMEIN::ANZAHL_ZELLEN) {
        std::fprintf(stderr, "das Raster nimmt eine Dimension an, die es nicht zeigt\n");
        std::abort();
    }
    return 0;
}
