/*
 * Applies one picture edit to a run of stored glyphs: each bit text becomes a Bitmap, is
 * transformed and is written back only when its pixels differ. A switch picks the transformation,
 * and a fixed table pairs the same edits with their labels. A new edit needs an enum value, a case
 * and a table row.
 */
#include "glyphs/BereichAnwenden.hpp"

#include "glyphs/Transformationen.hpp"
#include "glyphs/Zeichenwerkzeuge.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Glyphen {

std::span<const BereichsaenderungEintrag> bereichsaenderungen()
{
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<BereichsaenderungEintrag, 8> liste{{
        {Bereichsaenderung::NachLinks, "Nach links schieben"},
        {Bereichsaenderung::NachRechts, "Nach rechts schieben"},
        {Bereichsaenderung::NachOben, "Nach oben schieben"},
        {Bereichsaenderung::NachUnten, "Nach unten schieben"},
        {Bereichsaenderung::WaagerechtSpiegeln, "Waagerecht spiegeln"},
        {Bereichsaenderung::SenkrechtSpiegeln, "Senkrecht spiegeln"},
        {Bereichsaenderung::Invertieren, "Invertieren"},
        {Bereichsaenderung::Fett, "Fett"},
    }};
    return liste;
}

Bitmap umformen(Bereichsaenderung art, const Bitmap& b, int grenze)
{
    switch (art) {
    case Bereichsaenderung::NachLinks:
        return nachLinks(b);
    case Bereichsaenderung::NachRechts:
        return nachRechts(b);
    case Bereichsaenderung::NachOben:
        return nachOben(b);
    case Bereichsaenderung::NachUnten:
        return nachUnten(b);
    case Bereichsaenderung::WaagerechtSpiegeln:
        return waagerechtSpiegeln(b);
    case Bereichsaenderung::SenkrechtSpiegeln:
        return senkrechtSpiegeln(b);
    case Bereichsaenderung::Invertieren:
        return invertieren(b);
    case Bereichsaenderung::Fett:
        return fett(b, grenze);
    }
    // Reached only by a value outside the enumeration; the picture comes back unchanged.
    return b;
}

int aufBereichAnwenden(MODUL_ALLGEMEIN::Zeichensatz& satz, int von, int bis, Bereichsaenderung art,
                       const std::function<int(int code)>& vorschub)
{
    const int breite = satz.DIMENSION2.BREITE;
    const int hoehe = satz.DIMENSION2.HOEHE;
    int geaendert = 0;
    // Codes -5 to 300 are held to 0 to 255; with `von` above `bis` nothing runs and the result is
    // 0.
    for (int code = std::max(von, 0); code <= std::min(bis, MODUL_ALLGEMEIN::ANZAHL_CODES - 1); ++code) {
        std::string& text = satz.SYMBOLE[static_cast<std::size_t>(code)];
        const Bitmap alt = Bitmap::ausBittext(text, breite, hoehe, Regel::Zeichnen);
        const Bitmap neu = umformen(art, alt, vorschub ? vorschub(code) : breite);
        // Comparing pictures rather than texts matters: a stored "7" is drawn black but not
        // exported, so rewriting it as "1" after an edit without effect would alter the export.
        if (!(neu == alt)) {
            text = neu.alsBittext();
            ++geaendert;
        }
    }
    return geaendert;
}

} // namespace Glyphen
