#include "import/Platzierung.hpp"

#include <algorithm>
#include <limits>

namespace Import {

Platziert platzieren(const GlyphBild& glyph, int breite, int hoehe, Versatz versatz)
{
    Platziert p{Glyphen::Bitmap(breite, hoehe), 0};
    if (glyph.erste == nullptr) {
        // A box too large to render: all of it counts as cut.
        const long long flaeche = static_cast<long long>(glyph.breite) * glyph.hoehe;
        p.beschnitten = static_cast<int>(std::min<long long>(flaeche, std::numeric_limits<int>::max()));
        return p;
    }
    // 64 bits: offsets from a hostile font plus the user's offset must not wrap.
    const long long zeile0 = static_cast<long long>(glyph.oben) + versatz.y;
    const long long spalte0 = static_cast<long long>(glyph.links) + versatz.x;
    for (int r = 0; r < glyph.hoehe; ++r) {
        const long long zeile = zeile0 + r;
        for (int s = 0; s < glyph.breite; ++s) {
            if (!glyph.pixel(r, s)) {
                continue;
            }
            const long long spalte = spalte0 + s;
            if (zeile < 0 || zeile >= hoehe || spalte < 0 || spalte >= breite) {
                ++p.beschnitten;
            } else {
                p.bild.setzen(static_cast<int>(zeile), static_cast<int>(spalte), true);
            }
        }
    }
    return p;
}

} // namespace Import
