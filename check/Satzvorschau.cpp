/*
 * Sets a line of bytes in two stages. A first walk moves the pen by advance and kerning, records
 * where each cell starts and finds the line's width; only then can the pixel buffer be sized. Two
 * painting walks read the recorded positions back, backgrounds before set pixels. Pictures and
 * cell size come from `geraet`, while advances, kerning and ascent come from `satz`.
 */
#include "check/Satzvorschau.hpp"

#include "glyphs/Glyphbox.hpp"

#include <algorithm>

namespace Satzvorschau {

Satzbild setzen(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Vorschau::Geraetesatz& geraet, std::string_view bytes,
                const std::optional<Entwurf>& entwurf, const std::optional<Glyphen::Kernpaar>& zug)
{
    Satzbild b;
    const int zellBreite = geraet.breite;
    b.hoehe = std::max(geraet.hoehe, 0);
    b.grundlinie = std::clamp(Glyphen::aufstieg(satz), 0, b.hoehe);
    // A draft the export's own picture already shows is none.
    const bool mitEntwurf = entwurf && entwurf->code >= 0 && entwurf->code < MODUL_ALLGEMEIN::ANZAHL_CODES &&
                            geraet.glyphen[static_cast<std::size_t>(entwurf->code)] != entwurf->bild;

    b.stifte.reserve(bytes.size() + 1);
    int stift = 0;
    b.stifte.push_back(stift);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Counting the whole cell, not just the advance, keeps the writes in `malen` inside their
        // row. Two cells 16 wide with advance 10 and no kerning end at 16 and 26, so the line is
        // 26 wide though the pen stops at 20.
        b.breite = std::max(b.breite, stift + zellBreite);
        stift += Glyphen::vorschub(satz, c);
        if (i + 1 < bytes.size()) {
            const auto n = static_cast<unsigned char>(bytes[i + 1]);
            const bool gezogen = zug && zug->links == c && zug->rechts == n;
            // Strong negative kerning stops at 0: a negative pen would make `malen` index left of
            // the row.
            stift = std::max(0, stift + (gezogen ? zug->wert : Glyphen::kernwert(satz.METRIK.kerning, c, n)));
        }
        b.stifte.push_back(stift);
    }
    b.breite = std::max(b.breite, stift);
    b.punkte.assign(static_cast<std::size_t>(b.breite) * static_cast<std::size_t>(b.hoehe), Punkt::Frei);

    const auto malen = [&](int links, const auto& was) {
        for (int z = 0; z < b.hoehe; ++z) {
            Punkt* reihe = b.punkte.data() + static_cast<std::ptrdiff_t>(z) * b.breite;
            for (int s = 0; s < zellBreite; ++s) {
                was(reihe[links + s], z, s);
            }
        }
    };
    // Backgrounds first, so no cell's background covers a neighbour's reaching pixels.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto code = static_cast<unsigned char>(bytes[i]);
        const bool istEntwurf = mitEntwurf && code == entwurf->code;
        if (istEntwurf || !geraet.glyphen[code]) {
            malen(b.stifte[i], [&](Punkt& p, int, int) {
                if (p == Punkt::Frei) {
                    p = istEntwurf ? Punkt::EntwurfFrei : Punkt::Fehlt;
                }
            });
        }
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto code = static_cast<unsigned char>(bytes[i]);
        const bool istEntwurf = mitEntwurf && code == entwurf->code;
        const Glyphen::Bitmap* bild =
            istEntwurf ? &entwurf->bild : (geraet.glyphen[code] ? &*geraet.glyphen[code] : nullptr);
        if (bild == nullptr) {
            continue;
        }
        malen(b.stifte[i], [&](Punkt& p, int z, int s) {
            // Clear pixels are skipped, so a cell reaching back over its neighbour does not erase
            // it; where both are set, the later glyph decides the value.
            if (bild->pixel(z, s)) {
                p = istEntwurf ? Punkt::EntwurfGesetzt : Punkt::Gesetzt;
            }
        });
    }
    return b;
}

} // namespace Satzvorschau
