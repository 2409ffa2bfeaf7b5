#include "import/Import.hpp"

#include "export/seed/Tabelle.hpp"
#include "glyphs/Windows1252.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Import {
namespace {

using MODUL_ALLGEMEIN::Zeichensatz;

// What the project file takes as an ascent.
constexpr int MAX_AUFSTIEG = 9999;

struct Durchlauf {
    std::array<std::optional<Platziert>, MODUL_ALLGEMEIN::ANZAHL_CODES> glyphen{};
    std::optional<int> ersterBeschnitt{}; // set when the run stopped at a cut glyph
};

// Places the glyph of every code in the range. With `anhalten` it stops at the first
// glyph that is cut, trying `zuerst` before the others: in a size search the glyph
// that was too large at the last size is the likeliest to be too large again.
[[nodiscard]] Durchlauf durchlaufen(Schrift& schrift, const Optionen& o, int breite, int hoehe, bool anhalten,
                                    std::optional<int> zuerst)
{
    Durchlauf d;
    const auto einer = [&](int code) {
        const auto bild = schrift.glyph(code);
        if (!bild) {
            return true;
        }
        Platziert p = platzieren(*bild, breite, hoehe, o.versatz);
        const bool cut = p.beschnitten > 0;
        d.glyphen[static_cast<std::size_t>(code)] = std::move(p);
        if (cut && anhalten) {
            d.ersterBeschnitt = code;
            return false;
        }
        return true;
    };
    if (zuerst && !einer(*zuerst)) {
        return d;
    }
    for (int code = o.von; code <= o.bis; ++code) {
        if (o.nimmt(code) && code != zuerst && !einer(code)) {
            return d;
        }
    }
    return d;
}

[[nodiscard]] std::string dimensionsText(int breite, int hoehe)
{
    return std::to_string(breite) + " × " + std::to_string(hoehe);
}

} // namespace

int naechsterSchnitt(const std::vector<int>& hoehen, int hoehe)
{
    int beste = 0;
    for (std::size_t i = 1; i < hoehen.size(); ++i) {
        const int abstand = std::abs(hoehen[i] - hoehe);
        const int besterAbstand = std::abs(hoehen[static_cast<std::size_t>(beste)] - hoehe);
        if (abstand < besterAbstand ||
            (abstand == besterAbstand && hoehen[i] < hoehen[static_cast<std::size_t>(beste)])) {
            beste = static_cast<int>(i);
        }
    }
    return beste;
}

Ergebnis<Importiert> importieren(Schrift& schrift, Zeichensatz ziel, const Optionen& o)
{
    using E = Ergebnis<Importiert>;
    const int breite = ziel.DIMENSION2.BREITE;
    const int hoehe = ziel.DIMENSION2.HOEHE;
    if (breite <= 0 || hoehe <= 0 || breite * hoehe > MODUL_ALLGEMEIN::ANZAHL_ZELLEN) {
        return E::fehler("In die Dimension " + dimensionsText(breite, hoehe) +
                         " kann nichts importiert werden: das Raster braucht 1 bis 512 Pixel.");
    }
    if (o.von < 0 || o.bis > 255 || o.von > o.bis) {
        return E::fehler("Der Codebereich " + std::to_string(o.von) + "-" + std::to_string(o.bis) +
                         " liegt nicht in 0-255.");
    }
    if (schrift.istTabelle() && (breite != Export::TABELLEN_BREITE || hoehe != Export::TABELLEN_HOEHE)) {
        return E::fehler("Die Export-Tabelle " + schrift.name() +
                         " hat Glyphen von 16 × 24 Pixeln; die Dimension ist " + dimensionsText(breite, hoehe) + ".");
    }

    const Glyphen::Codeseite seite = o.codeseite.value_or(schrift.eigeneCodeseite().value_or(ziel.METRIK.codeseite));
    schrift.codeseiteWaehlen(seite);
    ziel.METRIK.codeseite = seite;
    Importiert ergebnis;
    ergebnis.bericht.schrift = schrift.beschreibung();
    ergebnis.bericht.kodierung = schrift.kodierung();
    Durchlauf lauf;
    if (schrift.art() == Schrift::Art::Bitmap) {
        if (o.pixelGroesse) {
            return E::fehler("Die Schrift " + schrift.name() +
                             " ist eine Bitmap-Schrift: statt einer Pixelgröße wird ein Schnitt gewählt.");
        }
        const std::vector<int> hoehen = schrift.schnitte();
        ergebnis.schnitt = naechsterSchnitt(hoehen, o.schnittHoehe.value_or(hoehe));
        if (auto s = schrift.schnittWaehlen(ergebnis.schnitt); !s) {
            return E::fehler(s.meldung());
        }
        ergebnis.bericht.groesse =
            "Schnitt " + std::to_string(hoehen[static_cast<std::size_t>(ergebnis.schnitt)]) + " Pixel hoch";
        lauf = durchlaufen(schrift, o, breite, hoehe, false, std::nullopt);
    } else if (const std::vector<int> hoehen = schrift.schnitte();
               !o.pixelGroesse && !hoehen.empty() &&
               (o.schnittHoehe || std::find(hoehen.begin(), hoehen.end(), hoehe) != hoehen.end())) {
        // An outline font with strikes (TerminusTTF): where a strike has the grid's height
        // (or --strike asks for one), it is the font's own design at that size.
        ergebnis.schnitt = naechsterSchnitt(hoehen, o.schnittHoehe.value_or(hoehe));
        if (auto s = schrift.schnittWaehlen(ergebnis.schnitt); !s) {
            return E::fehler(s.meldung());
        }
        ergebnis.bericht.groesse = "Schnitt " + std::to_string(hoehen[static_cast<std::size_t>(ergebnis.schnitt)]) +
                                   " Pixel hoch (Bitmap-Schnitt der Schrift neben ihren Umrissen)";
        lauf = durchlaufen(schrift, o, breite, hoehe, false, std::nullopt);
    } else if (o.schnittHoehe) {
        return E::fehler("Die Schrift " + schrift.name() +
                         " ist eine Umrissschrift ohne Bitmap-Schnitte: statt eines Schnitts wird eine Pixelgr\xC3\xB6\xC3\x9F" "e gew\xC3\xA4hlt.");
    } else if (o.pixelGroesse) {
        if (auto s = schrift.pixelGroesseSetzen(*o.pixelGroesse); !s) {
            return E::fehler(s.meldung());
        }
        ergebnis.pixelGroesse = *o.pixelGroesse;
        ergebnis.bericht.groesse = "Pixelgröße " + std::to_string(ergebnis.pixelGroesse);
        lauf = durchlaufen(schrift, o, breite, hoehe, false, std::nullopt);
    } else {
        // The font's own measure decides, not its largest glyph: the largest size whose
        // ascent and descent (FreeType's size metrics) fit the grid's height and whose widest
        // advance among the imported glyphs fits its width. Glyphs still cut are reported.
        std::vector<int> codes;
        for (int code = o.von; code <= o.bis; ++code) {
            if (o.nimmt(code)) {
                codes.push_back(code);
            }
        }
        Schrift::Masse mass;
        for (int n = 2 * hoehe; n >= 1; --n) {
            if (auto s = schrift.pixelGroesseSetzen(n); !s) {
                return E::fehler(s.meldung());
            }
            mass = schrift.masse(codes);
            if (mass.aufstieg + mass.abstieg <= hoehe && mass.vorschub <= breite) {
                ergebnis.pixelGroesse = n;
                break;
            }
        }
        if (ergebnis.pixelGroesse == 0) {
            ergebnis.pixelGroesse = 1;
            if (auto s = schrift.pixelGroesseSetzen(1); !s) {
                return E::fehler(s.meldung());
            }
            mass = schrift.masse(codes);
        }
        ergebnis.bericht.groesse = "Pixelgröße " + std::to_string(ergebnis.pixelGroesse) +
                                   " (die größte, bei der Auf- und Abstieg der Schrift, " +
                                   std::to_string(mass.aufstieg) + " + " + std::to_string(mass.abstieg) +
                                   ", in " + std::to_string(hoehe) + " Zeilen passen und der breiteste Vorschub, " +
                                   std::to_string(mass.vorschub) + ", in " + std::to_string(breite) + " Spalten)";
        lauf = durchlaufen(schrift, o, breite, hoehe, false, std::nullopt);
    }

    ergebnis.satz = std::move(ziel);
    auto& bericht = ergebnis.bericht;
    auto& metrik = ergebnis.satz.METRIK;
    const bool mitMetrik = !schrift.istTabelle();
    if (mitMetrik) {
        metrik.aufstieg = std::clamp(schrift.aufstieg() + o.versatz.y, 0, MAX_AUFSTIEG);
        bericht.aufstieg = metrik.aufstieg;
        if (auto familie = schrift.familie(); !familie.empty()) {
            metrik.name = std::move(familie);
            bericht.name = metrik.name;
        }
    }
    for (int code = o.von; code <= o.bis; ++code) {
        if (!o.nimmt(code)) {
            continue;
        }
        const auto& p = lauf.glyphen[static_cast<std::size_t>(code)];
        if (!p) {
            bericht.ohneGlyph.push_back(code);
            continue;
        }
        ergebnis.satz.SYMBOLE[static_cast<std::size_t>(code)] = p->bild.alsBittext();
        if (mitMetrik) {
            const int v = std::clamp(p->vorschub + o.versatz.x, 0, Glyphen::MAX_VORSCHUB);
            metrik.vorschub[static_cast<std::size_t>(code)] = v;
            bericht.kleinsteBreite = std::min(bericht.kleinsteBreite.value_or(v), v);
            bericht.groessteBreite = std::max(bericht.groessteBreite.value_or(v), v);
        }
        ++ergebnis.bericht.uebernommen;
        if (p->beschnitten > 0) {
            ergebnis.bericht.beschnitten.push_back({code, p->beschnitten});
        }
    }
    return ergebnis;
}

std::string codeBereiche(const std::vector<int>& codes)
{
    std::string text;
    for (std::size_t i = 0; i < codes.size();) {
        std::size_t j = i;
        while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1) {
            ++j;
        }
        if (!text.empty()) {
            text += ", ";
        }
        text += std::to_string(codes[i]);
        if (j > i) {
            text.append("-").append(std::to_string(codes[j])); // a plain hyphen, so scripts can read it
        }
        i = j + 1;
    }
    return text;
}

std::string berichtText(const Bericht& b)
{
    std::string text = "Schrift: " + b.schrift + ", " + b.groesse + "\n";
    if (!b.kodierung.empty()) {
        // No Unicode map: code n is the font's glyph at position n, whatever it draws.
        text += "Kodierung der Schrift: " + b.kodierung + ", nach Position \xC3\xBC" "bernommen\n";
    }
    text += "Übernommen: " + std::to_string(b.uebernommen) + (b.uebernommen == 1 ? " Code\n" : " Codes\n");
    if (b.aufstieg) {
        text += "Aufstieg: " + std::to_string(*b.aufstieg) + " Zeilen über der Grundlinie\n";
    }
    if (b.kleinsteBreite && b.groessteBreite) {
        text += *b.kleinsteBreite == *b.groessteBreite
                    ? "Breite: " + std::to_string(*b.kleinsteBreite) + " Pixel für jeden übernommenen Code\n"
                    : "Breiten: " + std::to_string(*b.kleinsteBreite) + " bis " + std::to_string(*b.groessteBreite) +
                          " Pixel (proportional)\n";
    }
    if (!b.name.empty()) {
        text += "Name: " + Glyphen::sichtbarAlsUtf8(b.name) + "\n";
    }
    if (!b.ohneGlyph.empty()) {
        text += "Ohne Glyph (unverändert): " + codeBereiche(b.ohneGlyph) + "\n";
    }
    if (!b.beschnitten.empty()) {
        text += "Beschnitten:";
        for (std::size_t i = 0; i < b.beschnitten.size(); ++i) {
            text += (i == 0 ? " " : ", ") + std::to_string(b.beschnitten[i].code) + " (" +
                    std::to_string(b.beschnitten[i].pixel) + " Pixel)";
        }
        text += "\n";
    }
    return text;
}

} // namespace Import
