/*
 * Adds characters to a glyph set as extra glyphs and counts beforehand what adding would do.
 * Without a font path the glyph library adds white cells; with one, the font is loaded, sized to
 * the cell, and each missing character is rendered, placed and inserted. Both functions sort
 * characters by the same tests: a code on the code page, an extra glyph already there, a valid
 * Unicode scalar.
 */
#include "ui/fenster/Zeichenhinzufuegen.hpp"

#include "glyphs/Glyphbox.hpp"
#include "glyphs/Zeichenzugriff.hpp"
#include "import/Platzierung.hpp"
#include "import/Schrift.hpp"

#include <algorithm>
#include <cstdlib>

namespace Zeichenhinzufuegen {
namespace {

// The strike nearest the cell's height, or the cell's height for an outline font.
Status groesseWaehlen(Import::Schrift& schrift, int hoehe)
{
    const std::vector<int> schnitte = schrift.schnitte();
    if (schnitte.empty()) {
        return schrift.pixelGroesseSetzen(std::clamp(hoehe, 1, 1000));
    }
    // The strict comparison keeps the earlier strike on a tie: for height 14 with strikes 12 and
    // 16, both 2 away, 12 is taken.
    std::size_t beste = 0;
    for (std::size_t i = 1; i < schnitte.size(); ++i) {
        if (std::abs(schnitte[i] - hoehe) < std::abs(schnitte[beste] - hoehe)) {
            beste = i;
        }
    }
    return schrift.schnittWaehlen(static_cast<int>(beste));
}

} // namespace

Ergebnis<Ausgang> hinzufuegen(MODUL_ALLGEMEIN::Zeichensatz& satz, std::span<const char32_t> zeichen,
                              const std::string& pfad)
{
    Ausgang a;
    if (pfad.empty()) {
        a.neu = Glyphen::leereGlyphenHinzufuegen(satz, zeichen);
        return a;
    }
    auto schrift = Import::Schrift::laden(pfad);
    if (!schrift) {
        return Ergebnis<Ausgang>::fehler(schrift.meldung());
    }
    const auto& d = satz.DIMENSION2;
    if (const auto g = groesseWaehlen(*schrift, d.HOEHE); !g) {
        return Ergebnis<Ausgang>::fehler(g.meldung());
    }
    // The font's baseline on the project's.
    const Import::Versatz versatz{0, Glyphen::aufstieg(satz) - schrift->aufstieg()};
    // The glyphs go into a copy that replaces `satz` only at the end, so an exception halfway
    // leaves the set as it was.
    MODUL_ALLGEMEIN::Zeichensatz neu = satz;
    for (const char32_t c : zeichen) {
        // Asking the growing copy, not `satz`, also skips a character named twice: the second time
        // it is found among the extra glyphs.
        if (Glyphen::zeichenCode(neu, c) || neu.ZUSATZ.finden(c) != nullptr || !Glyphen::unicodeSkalar(c)) {
            continue;
        }
        Glyphen::Zusatzglyphe z;
        z.codepunkt = c;
        if (const auto glyph = schrift->zeichenGlyph(c)) {
            Import::Platziert p = Import::platzieren(*glyph, d.BREITE, d.HOEHE, versatz);
            z.bild = std::move(p.bild);
            a.beschnitten += p.beschnitten;
            // An advance is stored only where it differs from the cell's width.
            if (p.vorschub != d.BREITE) {
                z.vorschub = p.vorschub;
            }
        } else {
            z.bild = Glyphen::Bitmap(d.BREITE, d.HOEHE);
            ++a.ohneGlyph;
        }
        if (neu.ZUSATZ.einsetzen(std::move(z), neu.METRIK.codeseite)) {
            ++a.neu;
        }
    }
    satz = std::move(neu);
    return a;
}

std::string vorschau(const MODUL_ALLGEMEIN::Zeichensatz& satz, std::span<const char32_t> zeichen)
{
    int neu = 0;
    int codes = 0;
    int vorhanden = 0;
    for (const char32_t c : zeichen) {
        // The first test that fits counts the character; one that fits none, such as a lone
        // surrogate, is not counted.
        if (Glyphen::zeichenCode(satz, c)) {
            ++codes;
        } else if (satz.ZUSATZ.finden(c) != nullptr) {
            ++vorhanden;
        } else if (Glyphen::unicodeSkalar(c)) {
            ++neu;
        }
    }
    std::string text = std::to_string(neu) + " neue Zeichen";
    if (vorhanden > 0) {
        text += ", " + std::to_string(vorhanden) + " schon im Projekt";
    }
    if (codes > 0) {
        text += ", " + std::to_string(codes) + " mit Code der Codeseite (dort gezeichnet)";
    }
    return text + ".";
}

} // namespace Zeichenhinzufuegen
