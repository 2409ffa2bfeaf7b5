/*
 * Moves a whole glyph set to a new cell dimension while keeping its pictures. mitGlyphen checks
 * the new dimension, works on a copy of the set and derives one row offset from the anchor; that
 * offset then shifts both the glyphs and the ascent, so they stay in step. Pixels lost at the
 * edges are counted along the way, and a refused change leaves the caller's set as it was.
 */
#include "glyphs/Dimensionswechsel.hpp"

#include "glyphs/DimensionLesen.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

namespace Glyphen {

int zeilenVersatz(int alteHoehe, int neueHoehe, Verankerung anker)
{
    const int mehr = neueHoehe - alteHoehe;
    switch (anker) {
    case Verankerung::Oben:
        return 0;
    case Verankerung::Grundlinie:
        return mehr;
    // From 16 to 13 rows, -3 / 2 gives -1: one row goes at the top, two at the bottom. From 16 to
    // 24 it gives 4.
    case Verankerung::Mitte:
        // Toward zero: the odd row comes or goes at the bottom, whichever way.
        return mehr / 2;
    }
    return 0;
}

Bitmap inNeueZelle(const Bitmap& b, MODUL_ALLGEMEIN::Dimension neu, int versatz)
{
    Bitmap aus(neu.BREITE, neu.HOEHE);
    for (int z = 0; z < aus.hoehe(); ++z) {
        for (int s = 0; s < aus.breite(); ++s) {
            // The source row may lie outside the old cell: with versatz 4, row 0 asks for row -4.
            // The loop counts on Bitmap::pixel to answer such places as unset.
            aus.setzen(z, s, b.pixel(z - versatz, s));
        }
    }
    return aus;
}

namespace {

void metrikAnpassen(Metrik& m, int alteHoehe, MODUL_ALLGEMEIN::Dimension neu, int versatz, int alteBreite)
{
    const int aufstieg = std::clamp(m.aufstiegBei(alteHoehe) + versatz, 0, static_cast<int>(neu.HOEHE));
    // An unset ascent is stored as a number only once it differs from the full height. If it stood
    // for 16 of 16 rows, growing to 24 with Grundlinie gives 24 and it stays unset; with Oben it
    // becomes 16.
    m.aufstieg = (!m.aufstieg && aufstieg == neu.HOEHE) ? std::nullopt : std::optional<int>(aufstieg);
    for (std::optional<int>* h : {&m.xhoehe, &m.versalhoehe, &m.unterlaenge}) {
        if (*h) {
            **h = std::min(**h, static_cast<int>(neu.HOEHE));
        }
    }
    // Advances are touched only when the cell narrows: from 16 to 8 columns, 12 becomes 8 and 6
    // stays. Unset entries stay unset.
    if (neu.BREITE < alteBreite) {
        for (auto& v : m.vorschub) {
            if (v) {
                v = std::min(*v, static_cast<int>(neu.BREITE));
            }
        }
    }
}

} // namespace

Ergebnis<Zellwechsel> mitGlyphen(const MODUL_ALLGEMEIN::Zeichensatz& satz, MODUL_ALLGEMEIN::Dimension neu,
                                 Verankerung anker)
{
    using E = Ergebnis<Zellwechsel>;
    const auto alt = satz.DIMENSION2;
    // Needed beside dimensionErlaubt, which lets a side of 0 through.
    if (neu.BREITE <= 0 || neu.HOEHE <= 0) {
        return E::fehler("Breite und H\xC3\xB6he m\xC3\xBCssen mindestens 1 sein.");
    }
    if (!MODUL_ALLGEMEIN::dimensionErlaubt(neu.BREITE, neu.HOEHE)) {
        return E::fehler("Breite und H\xC3\xB6he d\xC3\xBCrfen h\xC3\xB6"
                         "chstens " +
                         std::to_string(MODUL_ALLGEMEIN::MAX_SEITE) + " sein; " + MODUL_ALLGEMEIN::dimensionText(neu) +
                         " ist zu gro\xC3\x9F. Die Dimension bleibt " + MODUL_ALLGEMEIN::dimensionText(alt) + ".");
    }
    if (neu.BREITE == alt.BREITE && neu.HOEHE == alt.HOEHE) {
        return E::fehler("Die Dimension ist schon " + MODUL_ALLGEMEIN::dimensionText(alt) + ".");
    }
    Zellwechsel w{satz, zeilenVersatz(alt.HOEHE, neu.HOEHE, anker), {}};
    w.satz.DIMENSION2 = neu;
    const std::string altesMuster = MODUL_ALLGEMEIN::vorbelegungsSymbol(alt);
    const std::string neuesMuster = MODUL_ALLGEMEIN::vorbelegungsSymbol(neu);
    for (std::size_t c = 0; c < w.satz.SYMBOLE.size(); ++c) {
        std::string& text = w.satz.SYMBOLE[c];
        // An exact match with the old preset is swapped for the new one, not cut, and so adds
        // nothing to the count of lost pixels.
        if (text == altesMuster) {
            text = neuesMuster;
            continue;
        }
        const Bitmap b = Bitmap::ausBittext(text, alt.BREITE, alt.HOEHE, Regel::Zeichnen);
        const Bitmap n = inNeueZelle(b, neu, w.versatz);
        // The new picture holds nothing but pixels carried over, so the difference is what was
        // cut: 20 set before and 17 after adds 3 pixels and one glyph.
        if (const int weg = b.gesetztAnzahl() - n.gesetztAnzahl(); weg > 0) {
            w.beschnitt.pixel += weg;
            ++w.beschnitt.zeichen;
        }
        text = n.alsBittext();
    }
    // The old height and width are passed along because w.satz already carries the new dimension.
    metrikAnpassen(w.satz.METRIK, alt.HOEHE, neu, w.versatz, alt.BREITE);
    return w;
}

} // namespace Glyphen
