/*
 * Derives advances from the ink of each glyph and writes them into a copy of the metrics, leaving
 * the set alone.
 */
#include "glyphs/Proportional.hpp"

#include "glyphs/Glyphbox.hpp"

#include <algorithm>

namespace Glyphen {

Metrik proportional(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes)
{
    Metrik m = satz.METRIK;
    for (const int code : codes) {
        if (code < 0 || code >= ANZAHL_VORSCHUEBE) {
            continue;
        }
        const Rechteck r = exportBild(satz, code).rahmen();
        if (r.w > 0) {
            // x + w is already one past the last set column: x 2, w 8 and spacing 1 give 11.
            m.vorschub[static_cast<std::size_t>(code)] = std::clamp(r.x + r.w + m.abstand, 0, MAX_VORSCHUB);
        }
    }
    return m;
}

} // namespace Glyphen
