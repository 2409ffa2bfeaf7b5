/*
 * Checks a device font against its project in two passes over the glyphs read from the file.
 * geraetVergleichen has the format's decoder read the file, splits the extra glyphs off by
 * character and compares the rest with what schriftErwartet gives for the project. The extras then
 * go one by one through zusatzUnterschied, which redraws each into a cell-sized bitmap and holds
 * it against the set's picture. The first difference ends the run, so one among the codes hides
 * one among the extras.
 */
#include "check/GeraetVerify.hpp"

#include "check/Verify.hpp"
#include "export/formats/Geraeteformate.hpp"
#include "glyphs/Glyphbox.hpp"

#include <algorithm>

namespace Verify {
namespace {

// What a font file draws for an extra glyph, against the set's own picture and advance,
// whatever the writer's plan holds of it: the text of the first difference, or none.
[[nodiscard]] std::optional<std::string> zusatzUnterschied(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                           const Glyphen::Zusatzglyphe& soll,
                                                           const Export::GeraeteGlyphe& ist)
{
    const int aufstieg = Glyphen::aufstieg(satz);
    const int breite = soll.bild.breite();
    const int hoehe = soll.bild.hoehe();
    Glyphen::Bitmap bild(breite, hoehe);
    for (int z = 0; z < ist.hoehe; ++z) {
        for (int s = 0; s < ist.breite; ++s) {
            if (!ist.gesetzt(z, s)) {
                continue;
            }
            // y counts downwards from the baseline, which lies aufstieg rows below the cell's top:
            // with aufstieg 12, y -9 and z 2 the pixel falls in cell row 5.
            const int zeile = aufstieg + ist.y + z;
            const int spalte = ist.x + s;
            // A set pixel outside the cell has no counterpart in the set's picture, so it is a
            // difference at once; returning here also keeps setzen within the bitmap.
            if (zeile < 0 || zeile >= hoehe || spalte < 0 || spalte >= breite) {
                return "Pixel in Zeile " + std::to_string(zeile) + ", Spalte " + std::to_string(spalte) +
                       " au\xC3\x9F"
                       "erhalb der Zelle";
            }
            bild.setzen(zeile, spalte, true);
        }
    }
    // The whole cell is compared, not just the glyph's box, so a pixel the set has outside that
    // box is found as missing.
    for (int zeile = 0; zeile < hoehe; ++zeile) {
        for (int spalte = 0; spalte < breite; ++spalte) {
            if (bild.pixel(zeile, spalte) != soll.bild.pixel(zeile, spalte)) {
                return "Pixel in Zeile " + std::to_string(zeile) + ", Spalte " + std::to_string(spalte) +
                       (soll.bild.pixel(zeile, spalte) ? " fehlt" : " zu viel");
            }
        }
    }
    if (const int vorschub = Glyphen::vorschub(satz, soll); ist.vorschub != vorschub) {
        return "Vorschub " + std::to_string(ist.vorschub) + " statt " + std::to_string(vorschub);
    }
    return std::nullopt;
}

} // namespace

Ergebnis<std::optional<Export::Unterschied>> geraetVergleichen(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                               std::string_view datei, const Export::Ausgabe& ausgabe)
{
    using E = Ergebnis<std::optional<Export::Unterschied>>;
    const Export::Formateintrag& eintrag = Export::formatEintrag(ausgabe.format);
    if (eintrag.schriftLesen == nullptr) {
        return E::fehler(std::string(eintrag.name) + " ist keine Schrift einer Grafikbibliothek");
    }
    auto erwartet = Export::schriftErwartet(eintrag, satz, ausgabe);
    if (!erwartet) {
        return E::fehler("das Projekt l\xC3\xA4sst sich nicht exportieren: " + erwartet.meldung());
    }
    // The extra glyphs are held against the set itself, by their characters: whether the
    // writer's plan holds them or not, they are compared apart from the codes'.
    const auto zusatz = zusatzGlyphen(satz, ausgabe.unicode);
    std::vector<std::uint32_t> zusatzZeichen;
    for (const auto* z : zusatz) {
        zusatzZeichen.push_back(static_cast<std::uint32_t>(z->codepunkt));
    }
    // The binary search needs zusatzZeichen rising, so it relies on zusatzGlyphen returning its
    // glyphs by rising code point.
    const auto istZusatz = [&](std::uint32_t z) {
        return std::binary_search(zusatzZeichen.begin(), zusatzZeichen.end(), z);
    };
    // vergleichen must see the same kind of glyph on both sides, so the extras leave the expected
    // font here and the decoded one further down.
    std::erase_if(erwartet->glyphen, [&](const Export::GeraeteGlyphe& g) { return istZusatz(g.zeichen); });
    // Only the glyphs the project has are built; the file's others are counted.
    std::vector<std::uint32_t> gefragt = zusatzZeichen;
    for (const auto& g : erwartet->glyphen) {
        gefragt.push_back(g.zeichen);
    }
    auto gefunden = Export::gefragtLesen(eintrag, datei, Export::Anfrage(gefragt));
    if (!gefunden) {
        return E::fehler("keine Ausgabe im Format " + std::string(eintrag.name) + ": " + gefunden.meldung());
    }
    std::vector<Export::GeraeteGlyphe> zusatzGefunden;
    for (auto& g : gefunden->glyphen) {
        if (!g.fueller && istZusatz(g.zeichen)) {
            zusatzGefunden.push_back(std::move(g));
        }
    }
    // The condition is the loop's own, so it drops exactly the glyphs moved from above; it reads
    // zeichen and fueller after the move, which must leave both intact.
    std::erase_if(gefunden->glyphen,
                  [&](const Export::GeraeteGlyphe& g) { return !g.fueller && istZusatz(g.zeichen); });
    if (auto unterschied = Export::vergleichen(*erwartet, *gefunden)) {
        return std::optional<Export::Unterschied>(std::move(*unterschied));
    }
    const auto kleiner = [](const Export::GeraeteGlyphe& a, const Export::GeraeteGlyphe& b) {
        return a.zeichen < b.zeichen;
    };
    // Sorted for the binary search below; stable, so of two glyphs with one character the one
    // decoded first is compared.
    std::stable_sort(zusatzGefunden.begin(), zusatzGefunden.end(), kleiner);
    for (const auto* z : zusatz) {
        Export::GeraeteGlyphe gesucht;
        gesucht.zeichen = static_cast<std::uint32_t>(z->codepunkt);
        const auto ist = std::lower_bound(zusatzGefunden.begin(), zusatzGefunden.end(), gesucht, kleiner);
        const std::string name = Glyphen::codepunktText(z->codepunkt);
        const int code = static_cast<int>(z->codepunkt);
        // lower_bound gives the first glyph not below the wanted character: looking for 0x20AC
        // among 0x2013 and 0x2190 it stops at 0x2190, so the character has to be checked as well.
        if (ist == zusatzGefunden.end() || ist->zeichen != gesucht.zeichen) {
            return std::optional<Export::Unterschied>(Export::Unterschied{code, name + ": fehlt in der Datei"});
        }
        if (const auto was = zusatzUnterschied(satz, *z, *ist)) {
            return std::optional<Export::Unterschied>(Export::Unterschied{code, name + ": " + *was});
        }
    }
    return std::optional<Export::Unterschied>{};
}

} // namespace Verify
