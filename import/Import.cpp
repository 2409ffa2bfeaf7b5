#include "import/Import.hpp"

#include "glyphs/DimensionLesen.hpp"
#include "glyphs/Zeichenzugriff.hpp"

#include <algorithm>
#include <bitset>
#include <cstdlib>

namespace Import {
namespace {

using MODUL_ALLGEMEIN::Zeichensatz;

// What the project file takes as an ascent.
constexpr int MAX_AUFSTIEG = 9999;

[[nodiscard]] std::string dimensionsText(int breite, int hoehe)
{
    return std::to_string(breite) + " × " + std::to_string(hoehe);
}

// A strike: the one nearest the height asked for, else nearest the grid's.
[[nodiscard]] Status schnittNehmen(Schrift& schrift, const Optionen& o, int hoehe, Importiert& ergebnis,
                                   std::string_view zusatz)
{
    const std::vector<int> hoehen = schrift.schnitte();
    ergebnis.schnitt = naechsterSchnitt(hoehen, o.schnittHoehe.value_or(hoehe));
    if (auto s = schrift.schnittWaehlen(ergebnis.schnitt); !s) {
        return s;
    }
    ergebnis.bericht.groesse =
        "Schnitt " + std::to_string(hoehen[static_cast<std::size_t>(ergebnis.schnitt)]) + " Pixel hoch";
    if (const auto zelle = schrift.eigeneZelle()) {
        // A device font or a table: one size, the cell its glyphs need.
        ergebnis.bericht.groesse = "Zelle " + dimensionsText(zelle->breite, zelle->hoehe) + " der Schrift";
    }
    ergebnis.bericht.groesse += zusatz;
    return erledigt();
}

// The listed Unicode characters the font's map has, rising.
[[nodiscard]] std::vector<char32_t> gelisteteZeichen(const Schrift& schrift, const Optionen& o)
{
    std::vector<char32_t> zeichen;
    const auto vorhanden = o.unicode.empty() ? std::nullopt : schrift.zeichenListe();
    if (!vorhanden) {
        return zeichen;
    }
    for (const Codeauswahl::Bereich& b : o.unicode) {
        const auto von = std::lower_bound(vorhanden->begin(), vorhanden->end(), b.von);
        const auto bis = std::upper_bound(von, vorhanden->end(), b.bis);
        zeichen.insert(zeichen.end(), von, bis);
    }
    return zeichen;
}

// The font's own measure decides, not its largest glyph: the largest size whose ascent and
// descent (FreeType's size metrics) fit the grid's height and whose widest advance among the
// imported glyphs (codes and listed characters) fits its width. Glyphs still cut are
// reported. The advances, a glyph load each, are asked only at the sizes whose ascent and
// descent fit.
[[nodiscard]] Status groesseSuchen(Schrift& schrift, const Optionen& o, int breite, int hoehe, Importiert& ergebnis)
{
    std::vector<int> codes;
    for (int code = o.von; code <= o.bis; ++code) {
        if (o.nimmt(code)) {
            codes.push_back(code);
        }
    }
    const std::vector<char32_t> zeichen = gelisteteZeichen(schrift, o);
    const auto messen = [&schrift, &codes, &zeichen] {
        Schrift::Masse m = schrift.masse(codes);
        m.vorschub = std::max(m.vorschub, zeichen.empty() ? 0 : schrift.zeichenVorschub(zeichen));
        return m;
    };
    Schrift::Masse mass;
    for (int n = 2 * hoehe; n >= 1; --n) {
        if (auto s = schrift.pixelGroesseSetzen(n); !s) {
            return s;
        }
        mass = schrift.masse({});
        if (mass.aufstieg + mass.abstieg > hoehe) {
            continue;
        }
        mass = messen();
        if (mass.vorschub <= breite) {
            ergebnis.pixelGroesse = n;
            break;
        }
    }
    if (ergebnis.pixelGroesse == 0) {
        ergebnis.pixelGroesse = 1;
        if (auto s = schrift.pixelGroesseSetzen(1); !s) {
            return s;
        }
        mass = messen();
    }
    ergebnis.bericht.groesse = "Pixelgröße " + std::to_string(ergebnis.pixelGroesse) +
                               " (die größte, bei der Auf- und Abstieg der Schrift, " + std::to_string(mass.aufstieg) +
                               " + " + std::to_string(mass.abstieg) + ", in " + std::to_string(hoehe) +
                               " Zeilen passen und der breiteste Vorschub, " + std::to_string(mass.vorschub) + ", in " +
                               std::to_string(breite) + " Spalten)";
    return erledigt();
}

// Sets the size the glyphs are taken in and says which in the report.
[[nodiscard]] Status groesseWaehlen(Schrift& schrift, const Optionen& o, int breite, int hoehe, Importiert& ergebnis)
{
    if (schrift.art() == Schrift::Art::Bitmap) {
        if (o.pixelGroesse) {
            return Status::fehler("Die Schrift " + schrift.name() +
                                  " ist eine Bitmap-Schrift: statt einer Pixelgröße wird ein Schnitt gewählt.");
        }
        return schnittNehmen(schrift, o, hoehe, ergebnis, "");
    }
    if (const std::vector<int> hoehen = schrift.schnitte();
        !o.pixelGroesse && !hoehen.empty() &&
        (o.schnittHoehe || std::find(hoehen.begin(), hoehen.end(), hoehe) != hoehen.end())) {
        // An outline font with strikes (TerminusTTF): where a strike has the grid's height
        // (or --strike asks for one), it is the font's own design at that size.
        return schnittNehmen(schrift, o, hoehe, ergebnis, " (Bitmap-Schnitt der Schrift neben ihren Umrissen)");
    }
    if (o.schnittHoehe) {
        return Status::fehler("Die Schrift " + schrift.name() +
                              " ist eine Umrissschrift ohne Bitmap-Schnitte: statt eines Schnitts wird eine "
                              "Pixelgröße gewählt.");
    }
    if (o.pixelGroesse) {
        if (auto s = schrift.pixelGroesseSetzen(*o.pixelGroesse); !s) {
            return s;
        }
        ergebnis.pixelGroesse = *o.pixelGroesse;
        ergebnis.bericht.groesse = "Pixelgröße " + std::to_string(ergebnis.pixelGroesse);
        return erledigt();
    }
    return groesseSuchen(schrift, o, breite, hoehe, ergebnis);
}

// The font's pairs between the imported glyphs take the place of the set's pairs between
// them; pairs with a code that was not imported stay. What the set cannot hold more is left.
void kerningUebernehmen(Schrift& schrift, const std::vector<int>& codes, Importiert& ergebnis)
{
    auto& paare = ergebnis.satz.METRIK.kerning;
    std::bitset<MODUL_ALLGEMEIN::ANZAHL_CODES> neu;
    for (const int c : codes) {
        neu.set(static_cast<std::size_t>(c));
    }
    std::erase_if(paare, [&](const Glyphen::Kernpaar& p) {
        return neu.test(static_cast<std::size_t>(p.links)) && neu.test(static_cast<std::size_t>(p.rechts));
    });
    for (const auto& p : schrift.kerning(codes)) {
        auto mit = Glyphen::kernSetzen(paare, p.links, p.rechts, p.wert);
        if (!mit) {
            break;
        }
        paare = std::move(*mit);
        ++ergebnis.bericht.kernpaare;
    }
}

// Places the glyph of every code in the range into the set as it comes from the font, in one
// pass: the glyph, its advance and what the report says of it.
void glyphenUebernehmen(Schrift& schrift, const Optionen& o, Importiert& ergebnis)
{
    auto& bericht = ergebnis.bericht;
    auto& metrik = ergebnis.satz.METRIK;
    const int breite = ergebnis.satz.DIMENSION2.BREITE;
    const int hoehe = ergebnis.satz.DIMENSION2.HOEHE;
    const bool mitMetrik = schrift.mitMetrik();
    std::vector<int> uebernommen;
    for (int code = o.von; code <= o.bis; ++code) {
        if (!o.nimmt(code)) {
            continue;
        }
        const auto bild = schrift.glyph(code);
        if (!bild) {
            bericht.ohneGlyph.push_back(code);
            continue;
        }
        const Platziert p = platzieren(*bild, breite, hoehe, o.versatz);
        ergebnis.satz.SYMBOLE[static_cast<std::size_t>(code)] = p.bild.alsBittext();
        if (mitMetrik) {
            const int v = std::clamp(p.vorschub + o.versatz.x, 0, Glyphen::MAX_VORSCHUB);
            metrik.vorschub[static_cast<std::size_t>(code)] = v;
            bericht.kleinsteBreite = std::min(bericht.kleinsteBreite.value_or(v), v);
            bericht.groessteBreite = std::max(bericht.groessteBreite.value_or(v), v);
        }
        ++bericht.uebernommen;
        uebernommen.push_back(code);
        if (p.beschnitten > 0) {
            bericht.beschnitten.push_back({code, p.beschnitten});
        }
    }
    if (mitMetrik) {
        kerningUebernehmen(schrift, uebernommen, ergebnis);
    }
}

// Adds von..bis to the characters the font has no glyph for, without the surrogates (no
// characters) and merged with the range before.
void fehlendMerken(Bericht& bericht, char32_t von, char32_t bis)
{
    if (von > bis) {
        return;
    }
    if (von < 0xD800 && bis > 0xDFFF) {
        fehlendMerken(bericht, von, 0xD7FF);
        fehlendMerken(bericht, 0xE000, bis);
        return;
    }
    von = von >= 0xD800 && von <= 0xDFFF ? 0xE000 : von;
    bis = bis >= 0xD800 && bis <= 0xDFFF ? 0xD7FF : bis;
    if (von > bis) {
        return;
    }
    bericht.ohneZeichenAnzahl += static_cast<std::size_t>(bis - von) + 1;
    auto& liste = bericht.ohneZeichen;
    if (!liste.empty() && liste.back().bis + 1 == von) {
        liste.back().bis = bis;
    } else {
        liste.push_back({von, bis});
    }
}

// One listed character's glyph into the set, at its code or among the extra glyphs; the
// remark there stays, and without the font's metrics the advance too.
void zeichenSetzen(char32_t zeichen, const GlyphBild& glyph, bool mitMetrik, const Optionen& o, Importiert& ergebnis)
{
    auto& satz = ergebnis.satz;
    auto& bericht = ergebnis.bericht;
    const Platziert p = platzieren(glyph, satz.DIMENSION2.BREITE, satz.DIMENSION2.HOEHE, o.versatz);
    std::optional<int> vorschub;
    std::string bemerkung;
    const auto code = Glyphen::zeichenCode(satz, zeichen);
    if (code) {
        bemerkung = satz.BEMERKUNGEN[static_cast<std::size_t>(*code)];
        vorschub = satz.METRIK.vorschub[static_cast<std::size_t>(*code)];
    } else if (const auto* alt = satz.ZUSATZ.finden(zeichen)) {
        bemerkung = alt->bemerkung;
        vorschub = alt->vorschub;
    }
    if (mitMetrik) {
        const int v = std::clamp(p.vorschub + o.versatz.x, 0, Glyphen::MAX_VORSCHUB);
        vorschub = v;
        bericht.kleinsteBreite = std::min(bericht.kleinsteBreite.value_or(v), v);
        bericht.groessteBreite = std::max(bericht.groessteBreite.value_or(v), v);
    }
    if (auto s = Glyphen::zeichenSetzen(satz, zeichen, p.bild, vorschub, std::move(bemerkung)); !s) {
        fehlendMerken(bericht, zeichen, zeichen); // not a scalar value: nothing to keep
        return;
    }
    ++bericht.zeichenUebernommen;
    bericht.alsZusatzglyphen += code ? 0 : 1;
    if (p.beschnitten > 0) {
        bericht.zeichenBeschnitten.push_back({static_cast<int>(zeichen), p.beschnitten});
    }
}

// Every listed character the font's Unicode map has, in rising order (so each extra glyph
// is appended); a character whose code was taken as a code already is not taken twice.
void zeichenUebernehmen(Schrift& schrift, const Optionen& o, Importiert& ergebnis)
{
    auto& bericht = ergebnis.bericht;
    bericht.mitZeichen = true;
    const auto vorhanden = schrift.zeichenListe();
    bericht.ohneUnicodeZuordnung = !vorhanden;
    const bool mitMetrik = schrift.mitMetrik();
    for (const Codeauswahl::Bereich& b : o.unicode) {
        if (!vorhanden) {
            fehlendMerken(bericht, b.von, b.bis);
            continue;
        }
        char32_t naechstes = b.von; // the first character of the range not yet looked at
        for (auto it = std::lower_bound(vorhanden->begin(), vorhanden->end(), b.von);
             it != vorhanden->end() && *it <= b.bis; ++it) {
            const char32_t z = *it;
            if (z > naechstes) {
                fehlendMerken(bericht, naechstes, z - 1);
            }
            naechstes = z + 1;
            if (const auto code = Glyphen::zeichenCode(ergebnis.satz, z); code && o.nimmt(*code)) {
                continue; // its code's glyph, taken above (or reported missing there)
            }
            const auto bild = schrift.zeichenGlyph(z);
            if (!bild) {
                fehlendMerken(bericht, z, z);
                continue;
            }
            zeichenSetzen(z, *bild, mitMetrik, o, ergebnis);
        }
        if (naechstes <= b.bis) {
            fehlendMerken(bericht, naechstes, b.bis);
        }
    }
}

} // namespace

// The first strike is the best so far until a later one is nearer, or as near and lower. For hoehe
// 14, {16, 12} gives index 1, as both are 2 away and 12 is lower; {12, 16} keeps index 0. An empty
// list gives 0 too, so the list must hold something before the result serves as an index.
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
    if (breite <= 0 || hoehe <= 0 || !MODUL_ALLGEMEIN::dimensionErlaubt(breite, hoehe)) {
        return E::fehler("In die Dimension " + dimensionsText(breite, hoehe) +
                         " kann nichts importiert werden: jede Seite braucht 1 bis " +
                         std::to_string(MODUL_ALLGEMEIN::MAX_SEITE) + " Pixel.");
    }
    if (o.von < 0 || o.bis > 255 || o.von > o.bis) {
        return E::fehler("Der Codebereich " + std::to_string(o.von) + "-" + std::to_string(o.bis) +
                         " liegt nicht in 0-255.");
    }
    if (auto raster = schrift.rasterPruefen(breite, hoehe); !raster) {
        return E::fehler(raster.meldung());
    }

    const Glyphen::Codeseite seite = o.codeseite.value_or(schrift.eigeneCodeseite().value_or(ziel.METRIK.codeseite));
    schrift.codeseiteWaehlen(seite);
    schrift.zeichenWaehlen(o.unicode);
    ziel.METRIK.codeseite = seite;
    Importiert ergebnis;
    ergebnis.bericht.schrift = schrift.beschreibung();
    ergebnis.bericht.kodierung = schrift.kodierung();
    if (auto groesse = groesseWaehlen(schrift, o, breite, hoehe, ergebnis); !groesse) {
        return E::fehler(groesse.meldung());
    }
    ergebnis.satz = std::move(ziel);
    if (schrift.mitMetrik()) {
        auto& metrik = ergebnis.satz.METRIK;
        metrik.aufstieg = std::clamp(schrift.aufstieg() + o.versatz.y, 0, MAX_AUFSTIEG);
        ergebnis.bericht.aufstieg = metrik.aufstieg;
        if (auto familie = schrift.familie(); !familie.empty()) {
            metrik.name = std::move(familie);
            ergebnis.bericht.name = metrik.name;
        }
    }
    glyphenUebernehmen(schrift, o, ergebnis);
    if (!o.unicode.empty()) {
        zeichenUebernehmen(schrift, o, ergebnis);
    }
    ergebnis.bericht.ohneCode = schrift.ohneCode();
    ergebnis.bericht.ohneCodeUnicode = schrift.nachUnicode();
    return ergebnis;
}

} // namespace Import
