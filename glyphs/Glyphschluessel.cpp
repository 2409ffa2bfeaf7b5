/*
 * Translates characters and the code field's text into integer keys, and reads or stores glyphs by
 * such a key. Access by key branches on its kind: codes index the set's arrays, extra glyphs are
 * looked up by code point in satz.ZUSATZ. vonZeichen asks the code page first, so a character that
 * has a code there never gets an extra key. eintrag and eintragSetzen share one value type, so
 * what was read can be stored back later.
 */
#include "glyphs/Glyphschluessel.hpp"

#include "glyphs/Glyphbox.hpp"

#include <algorithm>
#include <cstdint>

namespace Glyphschluessel {
namespace {

int hexWert(char32_t c)
{
    if (c >= U'0' && c <= U'9') {
        return static_cast<int>(c - U'0');
    }
    if (c >= U'a' && c <= U'f') {
        return static_cast<int>(c - U'a') + 10;
    }
    if (c >= U'A' && c <= U'F') {
        return static_cast<int>(c - U'A') + 10;
    }
    // Not 0, which is the value of a valid digit.
    return -1;
}

bool leerzeichen(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\u00A0';
}

} // namespace

std::optional<int> vonZeichen(const MODUL_ALLGEMEIN::Zeichensatz& satz, char32_t zeichen)
{
    if (!Glyphen::unicodeSkalar(zeichen)) {
        return std::nullopt;
    }
    if (const auto code = Glyphen::codeDerSeite(satz.METRIK.codeseite, zeichen)) {
        return *code;
    }
    // U+0416 is 1046, so without a code on the page its key is 256 + 1046 = 1302.
    return ZUSATZ_ANFANG + static_cast<int>(zeichen);
}

std::string text(int schluessel)
{
    if (istZusatz(schluessel)) {
        return Glyphen::codepunktText(zeichen(schluessel));
    }
    return std::to_string(schluessel);
}

std::optional<int> zeichenEingabe(const MODUL_ALLGEMEIN::Zeichensatz& satz, std::u32string_view text)
{
    while (!text.empty() && leerzeichen(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && leerzeichen(text.back())) {
        text.remove_suffix(1);
    }
    if (text.size() == 1) {
        const char32_t c = text.front();
        // A lone digit is left to be read as a code number; the character 7 itself can be entered
        // as "U+37".
        if (c >= U'0' && c <= U'9') {
            return std::nullopt;
        }
        return vonZeichen(satz, c);
    }
    // Three to eight characters are the prefix and one to six digits. Six hex digits also keep
    // wert below 2^24, so the loop cannot overflow; values that are no scalar value are turned
    // away by vonZeichen.
    if (text.size() < 3 || text.size() > 8 || (text[0] != U'U' && text[0] != U'u') || text[1] != U'+') {
        return std::nullopt;
    }
    std::uint32_t wert = 0;
    for (const char32_t c : text.substr(2)) {
        const int h = hexWert(c);
        if (h < 0) {
            return std::nullopt;
        }
        wert = wert * 16 + static_cast<std::uint32_t>(h);
    }
    return vonZeichen(satz, static_cast<char32_t>(wert));
}

std::optional<int> nachbar(const MODUL_ALLGEMEIN::Zeichensatz& satz, int schluessel, int delta)
{
    if (!istZusatz(schluessel) || delta == 0) {
        return std::nullopt;
    }
    // Both searches need alle() in ascending code point order, but not the key's own glyph:
    // between stored U+0410 and U+0430, a key for U+0420 still finds both neighbours. Only the
    // sign of delta counts, the step is one glyph.
    const auto& alle = satz.ZUSATZ.alle();
    const char32_t z = zeichen(schluessel);
    if (delta > 0) {
        const auto it = std::upper_bound(alle.begin(), alle.end(), z,
                                         [](char32_t c, const Glyphen::Zusatzglyphe& g) { return c < g.codepunkt; });
        if (it == alle.end()) {
            return std::nullopt;
        }
        return ZUSATZ_ANFANG + static_cast<int>(it->codepunkt);
    }
    const auto it = std::lower_bound(alle.begin(), alle.end(), z,
                                     [](const Glyphen::Zusatzglyphe& g, char32_t c) { return g.codepunkt < c; });
    if (it == alle.begin()) {
        return MODUL_ALLGEMEIN::ANZAHL_CODES - 1;
    }
    return ZUSATZ_ANFANG + static_cast<int>(std::prev(it)->codepunkt);
}

int vorschub(const MODUL_ALLGEMEIN::Zeichensatz& satz, int schluessel)
{
    if (istZusatz(schluessel)) {
        if (const auto* g = satz.ZUSATZ.finden(zeichen(schluessel))) {
            return Glyphen::vorschub(satz, *g);
        }
        return std::max<int>(satz.DIMENSION2.BREITE, 0);
    }
    return Glyphen::vorschub(satz, schluessel);
}

Eintrag eintrag(const MODUL_ALLGEMEIN::Zeichensatz& satz, int schluessel)
{
    if (istCode(schluessel)) {
        const auto c = static_cast<std::size_t>(schluessel);
        return {satz.SYMBOLE[c], satz.BEMERKUNGEN[c]};
    }
    if (istZusatz(schluessel)) {
        if (const auto* g = satz.ZUSATZ.finden(zeichen(schluessel))) {
            return {g->bild.alsBittext(), g->bemerkung};
        }
    }
    return {};
}

void eintragSetzen(MODUL_ALLGEMEIN::Zeichensatz& satz, int schluessel, const Eintrag& e)
{
    if (istCode(schluessel)) {
        const auto c = static_cast<std::size_t>(schluessel);
        satz.SYMBOLE[c] = e.symbol;
        satz.BEMERKUNGEN[c] = e.bemerkung;
        return;
    }
    if (!istZusatz(schluessel)) {
        return;
    }
    const char32_t z = zeichen(schluessel);
    // eintrag gives an empty text for a glyph the set does not have, so storing that result
    // removes the glyph again. The remark is not looked at: alone it does not keep a glyph.
    if (e.symbol.empty()) {
        satz.ZUSATZ.entfernen(z);
        return;
    }
    const auto& d = satz.DIMENSION2;
    Glyphen::Zusatzglyphe g;
    g.codepunkt = z;
    g.bild = Glyphen::Bitmap::ausBittext(e.symbol, d.BREITE, d.HOEHE, Glyphen::Regel::Export);
    g.bemerkung = e.bemerkung;
    // Eintrag carries no advance, so it is taken over from the stored glyph; otherwise a redrawn
    // glyph would fall back to the cell's width.
    if (const auto* bisher = satz.ZUSATZ.finden(z)) {
        g.vorschub = bisher->vorschub;
    }
    // Refused only for a character the page gives a code, whose key is never an extra one.
    (void)satz.ZUSATZ.einsetzen(std::move(g), satz.METRIK.codeseite);
}

std::string zeichenText(const MODUL_ALLGEMEIN::Zeichensatz& satz, int schluessel)
{
    if (istZusatz(schluessel) && satz.ZUSATZ.finden(zeichen(schluessel)) == nullptr) {
        // Multiplied as long long and capped before the string is made, so a large dimension can
        // neither overflow nor ask for an unbounded text.
        const long long n =
            static_cast<long long>(std::max<int>(satz.DIMENSION2.BREITE, 0)) * std::max<int>(satz.DIMENSION2.HOEHE, 0);
        return std::string(static_cast<std::size_t>(std::min<long long>(n, Glyphen::MAX_PIXEL_GROSS)), '0');
    }
    return eintrag(satz, schluessel).symbol;
}

} // namespace Glyphschluessel
