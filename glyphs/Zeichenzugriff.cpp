/*
 * Finds, stores and adds glyphs by character across two stores: the arrays indexed by code, and
 * ZUSATZ for the rest. `zeichenCode` makes that choice from the set's current code page, and the
 * other functions ask it before they touch ZUSATZ, so the page has to be set before characters are
 * stored.
 */
#include "glyphs/Zeichenzugriff.hpp"

namespace Glyphen {

std::optional<int> zeichenCode(const MODUL_ALLGEMEIN::Zeichensatz& satz, char32_t zeichen)
{
    return codeDerSeite(satz.METRIK.codeseite, zeichen);
}

std::optional<Bitmap> zeichenBild(const MODUL_ALLGEMEIN::Zeichensatz& satz, char32_t zeichen)
{
    const auto& d = satz.DIMENSION2;
    if (const auto code = zeichenCode(satz, zeichen)) {
        const std::string& text = satz.SYMBOLE[static_cast<std::size_t>(*code)];
        // `ausBittext` is reached with exactly one character a pixel, so 16 x 24 needs 384.
        if (static_cast<long long>(text.size()) != static_cast<long long>(d.BREITE) * d.HOEHE) {
            return std::nullopt;
        }
        return Bitmap::ausBittext(text, d.BREITE, d.HOEHE, Regel::Export);
    }
    if (const auto* g = satz.ZUSATZ.finden(zeichen)) {
        return g->bild;
    }
    return std::nullopt;
}

Status zeichenSetzen(MODUL_ALLGEMEIN::Zeichensatz& satz, char32_t zeichen, const Bitmap& bild,
                     std::optional<int> vorschub, std::string bemerkung)
{
    const auto& d = satz.DIMENSION2;
    // The checks stand before the first write, so a refusal leaves the set as it was.
    if (bild.breite() != d.BREITE || bild.hoehe() != d.HOEHE) {
        return Status::fehler(codepunktText(zeichen) + ": das Bild hat " + std::to_string(bild.breite()) + "x" +
                              std::to_string(bild.hoehe()) + ", das Projekt " + MODUL_ALLGEMEIN::dimensionText(d));
    }
    if (!unicodeSkalar(zeichen)) {
        return Status::fehler(codepunktText(zeichen) + " ist kein Unicode-Zeichen");
    }
    if (const auto code = zeichenCode(satz, zeichen)) {
        const auto c = static_cast<std::size_t>(*code);
        // All three fields are replaced together: a call without advance and remark clears those
        // the code had.
        satz.SYMBOLE[c] = bild.alsBittext();
        satz.BEMERKUNGEN[c] = std::move(bemerkung);
        satz.METRIK.vorschub[c] = vorschub;
        return erledigt();
    }
    Zusatzglyphe g;
    g.codepunkt = zeichen;
    g.bild = bild;
    g.vorschub = vorschub;
    g.bemerkung = std::move(bemerkung);
    return satz.ZUSATZ.einsetzen(std::move(g), satz.METRIK.codeseite);
}

int leereGlyphenHinzufuegen(MODUL_ALLGEMEIN::Zeichensatz& satz, std::span<const char32_t> zeichen)
{
    const auto& d = satz.DIMENSION2;
    int neu = 0;
    for (const char32_t c : zeichen) {
        // A character repeated in `zeichen` is found here the second time, so it is counted once.
        if (!unicodeSkalar(c) || zeichenCode(satz, c) || satz.ZUSATZ.finden(c) != nullptr) {
            continue;
        }
        Zusatzglyphe g;
        g.codepunkt = c;
        g.bild = Bitmap(d.BREITE, d.HOEHE);
        if (satz.ZUSATZ.einsetzen(std::move(g), satz.METRIK.codeseite)) {
            ++neu;
        }
    }
    return neu;
}

} // namespace Glyphen
