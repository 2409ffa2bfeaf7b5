/*
 * Edits glyphs stored as bit texts by way of pictures. aufBereichAnwenden reads each text into a
 * Bitmap, hands it to umformen with the advance, baseline and slope, and writes a changed result
 * back into the same set. wenigerGesetzt alters nothing but compares two sets, so a caller who
 * wants that count needs a copy from before the edit, which overwrites the texts in place.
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
    // Static because the returned span merely points at it. The last two texts are split before
    // their "e", which the hex escape \x9F would otherwise take as a further digit.
    static constexpr std::array<BereichsaenderungEintrag, 13> liste{{
        {Bereichsaenderung::NachLinks, "Nach links schieben"},
        {Bereichsaenderung::NachRechts, "Nach rechts schieben"},
        {Bereichsaenderung::NachOben, "Nach oben schieben"},
        {Bereichsaenderung::NachUnten, "Nach unten schieben"},
        {Bereichsaenderung::WaagerechtSpiegeln, "Waagerecht spiegeln"},
        {Bereichsaenderung::SenkrechtSpiegeln, "Senkrecht spiegeln"},
        {Bereichsaenderung::Invertieren, "Invertieren"},
        {Bereichsaenderung::Fett, "Fett"},
        {Bereichsaenderung::RechtsDrehen, "90\xC2\xB0 rechts drehen", false, true},
        {Bereichsaenderung::LinksDrehen, "90\xC2\xB0 links drehen", false, true},
        {Bereichsaenderung::Kursiv, "Kursiv neigen", true, true},
        {Bereichsaenderung::Verdoppeln, "Doppelte Gr\xC3\xB6\xC3\x9F"
                                        "e"},
        {Bereichsaenderung::Halbieren, "Halbe Gr\xC3\xB6\xC3\x9F"
                                       "e"},
    }};
    return liste;
}

Bitmap umformen(Bereichsaenderung art, const Bitmap& b, int grenze)
{
    // With the picture's full height as rows above it, the baseline lies at the bottom edge.
    return umformen(art, b, Umformwerte{grenze, b.hoehe(), 4});
}

Bitmap umformen(Bereichsaenderung art, const Bitmap& b, const Umformwerte& w)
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
        return fett(b, w.grenze);
    case Bereichsaenderung::RechtsDrehen:
        return rechtsDrehen(b);
    case Bereichsaenderung::LinksDrehen:
        return linksDrehen(b);
    case Bereichsaenderung::Kursiv:
        return kursiv(b, w.grundlinie, w.neigung);
    case Bereichsaenderung::Verdoppeln:
        return verdoppeln(b, w.grundlinie);
    case Bereichsaenderung::Halbieren:
        return halbieren(b, w.grundlinie);
    }
    // Reached when `art` holds no listed value: the picture comes back as it was, so
    // aufBereichAnwenden counts no change.
    return b;
}

int wenigerGesetzt(const MODUL_ALLGEMEIN::Zeichensatz& vorher, const MODUL_ALLGEMEIN::Zeichensatz& nachher, int von,
                   int bis)
{
    const int breite = vorher.DIMENSION2.BREITE;
    const int hoehe = vorher.DIMENSION2.HOEHE;
    int weniger = 0;
    // A range with `von` above `bis` runs no step and gives 0.
    for (int code = std::max(von, 0); code <= std::min(bis, MODUL_ALLGEMEIN::ANZAHL_CODES - 1); ++code) {
        const auto c = static_cast<std::size_t>(code);
        const int a = Bitmap::ausBittext(vorher.SYMBOLE[c], breite, hoehe, Regel::Zeichnen).gesetztAnzahl();
        const int n = Bitmap::ausBittext(nachher.SYMBOLE[c], breite, hoehe, Regel::Zeichnen).gesetztAnzahl();
        // Held at 0 per glyph, so that gains in one cannot hide losses in another: 10 to 7 and 5
        // to 9 pixels give 3, not -1.
        weniger += std::max(a - n, 0);
    }
    return weniger;
}

int aufBereichAnwenden(MODUL_ALLGEMEIN::Zeichensatz& satz, int von, int bis, Bereichsaenderung art,
                       const std::function<int(int code)>& vorschub, int neigung)
{
    const int breite = satz.DIMENSION2.BREITE;
    const int hoehe = satz.DIMENSION2.HOEHE;
    const int grundlinie = satz.METRIK.aufstiegBei(hoehe);
    int geaendert = 0;
    for (int code = std::max(von, 0); code <= std::min(bis, MODUL_ALLGEMEIN::ANZAHL_CODES - 1); ++code) {
        std::string& text = satz.SYMBOLE[static_cast<std::size_t>(code)];
        const Bitmap alt = Bitmap::ausBittext(text, breite, hoehe, Regel::Zeichnen);
        const Bitmap neu = umformen(art, alt, Umformwerte{vorschub ? vorschub(code) : breite, grundlinie, neigung});
        // Pictures are compared, not texts: a "7" reads as set but would be written back as "1",
        // so an unchanged glyph must skip the assignment to keep its digits.
        if (!(neu == alt)) {
            text = neu.alsBittext();
            ++geaendert;
        }
    }
    return geaendert;
}

} // namespace Glyphen
