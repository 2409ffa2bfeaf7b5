/*
 * Checks a requested change of metrics and applies it to a copy of the set, whose metrics are
 * returned. Ascent, spacing, advances and guides are checked before the copy is made, kerning
 * pairs by kernSetzen while they are applied. As only the copy is written, a message at either
 * stage leaves the caller's set as it was.
 */
#include "glyphs/Metrikaenderung.hpp"

#include "glyphs/Proportional.hpp"

#include <string>

namespace Glyphen {

Ergebnis<Metrik> aendern(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Metrikaenderung& a)
{
    using E = Ergebnis<Metrik>;
    const int hoehe = satz.DIMENSION2.HOEHE;
    if (a.aufstieg && (*a.aufstieg < 0 || *a.aufstieg > hoehe)) {
        return E::fehler("Der Aufstieg " + std::to_string(*a.aufstieg) +
                         " liegt nicht zwischen 0 und der H\xC3\xB6he " + std::to_string(hoehe) + ".");
    }
    if (a.abstand && (*a.abstand < 0 || *a.abstand > MAX_VORSCHUB)) {
        return E::fehler("Der Abstand " + std::to_string(*a.abstand) + " liegt nicht zwischen 0 und 255.");
    }
    for (const auto& [codes, v] : a.vorschuebe) {
        if (v < 0 || v > MAX_VORSCHUB) {
            return E::fehler("Die Breite " + std::to_string(v) + " liegt nicht zwischen 0 und 255.");
        }
    }
    // Ties each requested guide to its Metrik member, so that one loop checks all three and
    // another stores them.
    const struct {
        const std::optional<int>& wert;
        std::optional<int> Metrik::*feld;
        const char* name;
    } hilfslinien[] = {{a.xhoehe, &Metrik::xhoehe, "Die x-H\xC3\xB6he "},
                       {a.versalhoehe, &Metrik::versalhoehe, "Die Versalh\xC3\xB6he "},
                       {a.unterlaenge, &Metrik::unterlaenge, "Die Unterl\xC3\xA4nge "}};
    for (const auto& h : hilfslinien) {
        if (h.wert && (*h.wert < -1 || *h.wert > hoehe)) {
            return E::fehler(h.name + std::to_string(*h.wert) + " liegt nicht zwischen 0 und der H\xC3\xB6he " +
                             std::to_string(hoehe) + ".");
        }
    }
    MODUL_ALLGEMEIN::Zeichensatz neu = satz;
    for (const auto& h : hilfslinien) {
        if (h.wert) {
            // -1 becomes an unset guide, while 0 is stored as a value.
            neu.METRIK.*h.feld = *h.wert < 0 ? std::nullopt : std::optional<int>(*h.wert);
        }
    }
    if (a.aufstieg) {
        neu.METRIK.aufstieg = *a.aufstieg;
    }
    if (a.abstand) {
        neu.METRIK.abstand = *a.abstand;
    }
    if (a.proportional) {
        // Takes neu, not satz, so that the rule sees the spacing stored just above.
        neu.METRIK = proportional(neu, *a.proportional);
    }
    for (const auto& [codes, v] : a.vorschuebe) {
        for (const int code : codes) {
            // Other codes are skipped without a message. Where a code is named twice, the later
            // advance wins.
            if (code >= 0 && code < ANZAHL_VORSCHUEBE) {
                neu.METRIK.vorschub[static_cast<std::size_t>(code)] = v;
            }
        }
    }
    if (a.codeseite) {
        neu.METRIK.codeseite = *a.codeseite;
    }
    for (const auto& p : a.kerning) {
        // Each pair builds on the list the one before it left, so a removal early in the order can
        // make room for a new pair.
        auto paare = kernSetzen(neu.METRIK.kerning, p.links, p.rechts, p.wert);
        if (!paare) {
            return E::fehler(paare.meldung());
        }
        neu.METRIK.kerning = std::move(*paare);
    }
    return std::move(neu.METRIK);
}

} // namespace Glyphen
