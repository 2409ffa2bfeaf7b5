#include "import/Platzierung.hpp"

#include <algorithm>
#include <limits>

namespace Import {

Platziert platzieren(const GlyphBild& glyph, int breite, int hoehe, Versatz versatz)
{
    Platziert p{Glyphen::Bitmap(breite, hoehe), 0, glyph.vorschub};
    if (glyph.erste == nullptr) {
        // A box too large to render: all of it counts as cut.
        const long long flaeche = static_cast<long long>(glyph.breite) * glyph.hoehe;
        p.beschnitten = static_cast<int>(std::min<long long>(flaeche, std::numeric_limits<int>::max()));
        return p;
    }
    // 64 bits: offsets from a hostile font plus the user's offset must not wrap.
    const long long zeile0 = static_cast<long long>(glyph.oben) + versatz.y;
    const long long spalte0 = static_cast<long long>(glyph.links) + versatz.x;
    const auto setzen = [&](long long zeile, int s) {
        const long long spalte = spalte0 + s;
        if (zeile < 0 || zeile >= hoehe || spalte < 0 || spalte >= breite) {
            ++p.beschnitten;
        } else {
            // In the grid, so straight to the cell: row by row, each row from the right.
            p.bild.setzeZelle(static_cast<int>(zeile * breite + (breite - 1 - spalte)), true);
        }
    };
    for (int r = 0; r < glyph.hoehe; ++r) {
        const long long zeile = zeile0 + r;
        const std::uint8_t* z = glyph.erste + static_cast<std::ptrdiff_t>(r) * glyph.abstand;
        if (glyph.grau) {
            for (int s = 0; s < glyph.breite; ++s) {
                if (z[s] >= 128) {
                    setzen(zeile, s);
                }
            }
            continue;
        }
        // A byte at a time: most of a glyph's bytes are clear.
        for (int b = 0; b * 8 < glyph.breite; ++b) {
            unsigned v = z[b];
            const int rest = glyph.breite - b * 8;
            if (rest < 8) {
                v &= 0xFFU << static_cast<unsigned>(8 - rest); // the row's padding is not the glyph's
            }
            for (int bit = 0; v != 0; ++bit, v = (v << 1U) & 0xFFU) {
                if ((v & 0x80U) != 0) {
                    setzen(zeile, b * 8 + bit);
                }
            }
        }
    }
    return p;
}

} // namespace Import
