/*
 * Turns the texts and choices of one import order into checked values and carries the order out
 * from font to project text. The readers share ganzzahl, so a stray character anywhere in an
 * option refuses the whole option. ausfuehren settles the target glyph set first, from the base or
 * the dimension, because schriftOeffnen needs its grid; only then is the font opened, imported and
 * the result written. Each step hands its message up as a failed Ergebnis and ends the run.
 * ausfuehren runs basisPruefen itself but does not ask ausgabeIstEingabe, so a caller who wants
 * that refusal must ask before the run.
 */
#include "import/Auftrag.hpp"

#include "glyphs/DimensionLesen.hpp"
#include "import/Einlesen.hpp"

#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"

#include <sys/stat.h>

#include <charconv>

namespace Import {
namespace {

// A whole decimal integer with optional minus and nothing else; bounded so no option
// value wraps.
[[nodiscard]] std::optional<int> ganzzahl(std::string_view text, int von, int bis)
{
    // std::from_chars skips no blanks, and the end pointer must reach the end of the text: "16"
    // gives 16, while " 16", "16 " and "1e3" are refused. A number too large for int comes back as
    // an error instead of a wrapped value.
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // The test for empty text has to stand before text.front(), which needs at least one
    // character.
    if (fehler != std::errc{} || ende != text.data() + text.size() || text.empty() || text.front() == '+' ||
        wert < von || wert > bis) {
        return std::nullopt;
    }
    return wert;
}

// Bounds each part of an offset in both directions, so -10000 and 10000 are still accepted.
constexpr int MAX_VERSATZ = 10000;

} // namespace

Ergebnis<MODUL_ALLGEMEIN::Dimension> dimensionPruefen(std::string_view text)
{
    using E = Ergebnis<MODUL_ALLGEMEIN::Dimension>;
    const auto x = text.find('x');
    const std::string t(text);
    // The lower bound is 0, not 1, so that "0x24" counts as well formed and gets the message about
    // the minimum of 1 pixel below. The split is at the first 'x': "16x24x2" leaves "24x2" for the
    // height, which ganzzahl refuses.
    const auto b = x == std::string_view::npos ? std::nullopt : ganzzahl(text.substr(0, x), 0, 1 << 16);
    const auto h = x == std::string_view::npos ? std::nullopt : ganzzahl(text.substr(x + 1), 0, 1 << 16);
    if (!b || !h) {
        return E::fehler("\xE2\x80\x9E" + t + "\xE2\x80\x9C hat nicht die Form BREITExHOEHE (zwei Zahlen, etwa 16x24)");
    }
    if (*b < 1 || *h < 1) {
        return E::fehler(t + ": jede Seite braucht mindestens 1 Pixel");
    }
    // Has to pass before the narrowing below: ganzzahl lets sides up to 65536 through, and
    // std::int16_t ends at 32767.
    if (!MODUL_ALLGEMEIN::dimensionErlaubt(*b, *h)) {
        return E::fehler(t +
                         ": jede Seite h\xC3\xB6"
                         "chstens " +
                         std::to_string(MODUL_ALLGEMEIN::MAX_SEITE) + " Pixel");
    }
    return MODUL_ALLGEMEIN::Dimension{static_cast<std::int16_t>(*b), static_cast<std::int16_t>(*h)};
}

std::optional<MODUL_ALLGEMEIN::Dimension> dimensionLesen(std::string_view text)
{
    auto d = dimensionPruefen(text);
    return d ? std::optional(*d) : std::nullopt;
}

std::optional<std::pair<int, int>> bogenLesen(std::string_view text)
{
    // Either case of the letter separates the numbers here, whereas dimensionPruefen takes the
    // small 'x' alone. Each number is bounded by itself; their product is not checked.
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto spalten = ganzzahl(text.substr(0, x), 1, MODUL_ALLGEMEIN::ANZAHL_CODES);
    const auto zeilen = ganzzahl(text.substr(x + 1), 1, MODUL_ALLGEMEIN::ANZAHL_CODES);
    if (!spalten || !zeilen) {
        return std::nullopt;
    }
    return std::pair{*spalten, *zeilen};
}

std::optional<std::pair<int, int>> codesLesen(std::string_view text)
{
    const auto strich = text.find('-');
    // Without a hyphen, find gives npos and substr(0, npos) is the whole text, so "65" becomes the
    // pair 65, 65. A leading hyphen leaves an empty first part: "-5" is refused, not read as a
    // negative code. A falling range such as "126-32" is refused too, so callers can rely on first
    // <= second.
    const auto von = ganzzahl(text.substr(0, strich), 0, 255);
    const auto bis = strich == std::string_view::npos ? von : ganzzahl(text.substr(strich + 1), 0, 255);
    if (!von || !bis || *von > *bis) {
        return std::nullopt;
    }
    return std::pair{*von, *bis};
}

std::optional<Versatz> versatzLesen(std::string_view text)
{
    const auto komma = text.find(',');
    if (komma == std::string_view::npos) {
        return std::nullopt;
    }
    // "3,-2" gives x 3 and y -2. A blank after the comma makes the second part no number, and the
    // whole text is refused.
    const auto x = ganzzahl(text.substr(0, komma), -MAX_VERSATZ, MAX_VERSATZ);
    const auto y = ganzzahl(text.substr(komma + 1), -MAX_VERSATZ, MAX_VERSATZ);
    if (!x || !y) {
        return std::nullopt;
    }
    return Versatz{*x, *y};
}

std::optional<std::string> ausgabeIstEingabe(const Auftrag& a)
{
    struct stat aus {};
    // stat follows symbolic links, so a link given as output is compared by the file it leads to.
    if (::stat(a.ausgabe.c_str(), &aus) != 0) {
        return std::nullopt; // a new file is no input
    }
    const auto gleich = [&aus](const std::string& eingabe) {
        struct stat ein {};
        // An input that stat cannot reach counts as a different file; its own error is left to
        // whoever reads it.
        return ::stat(eingabe.c_str(), &ein) == 0 && ein.st_dev == aus.st_dev && ein.st_ino == aus.st_ino;
    };
    const auto meldung = [&a](std::string_view was, const std::string& eingabe) {
        std::string text = "-o ";
        text.append(a.ausgabe).append(" ist ").append(was).append(" ").append(eingabe).append(
            " selbst; sie würde durch das Projekt ersetzt");
        return text;
    };
    if (gleich(a.schrift)) {
        return meldung("die Schrift", a.schrift);
    }
    if (a.basis && gleich(*a.basis)) {
        return meldung("die Basis", *a.basis);
    }
    return std::nullopt;
}

Status basisPruefen(const Auftrag& a)
{
    // With only one of the two given there is nothing to compare.
    if (!a.basis || !a.dimension) {
        return erledigt();
    }
    // A base that cannot be read is the import's to report; here only the dimensions count.
    const auto inhalt =
        a.basis == Datei::STANDARD_STROM ? Ergebnis<std::string>::fehler("") : Projektdatei::anfangLesen(*a.basis);
    // The empty messages are not shown to anyone: a failure here or above only leads to the early
    // erledigt() below.
    const auto d = inhalt ? Projektdatei::dimension(*inhalt) : Ergebnis<MODUL_ALLGEMEIN::Dimension>::fehler("");
    if (!d) {
        return erledigt();
    }
    if (d->BREITE != a.dimension->BREITE || d->HOEHE != a.dimension->HOEHE) {
        return Status::fehler("die Basis " + *a.basis + " hat die Dimension " + MODUL_ALLGEMEIN::dimensionText(*d) +
                              ", --dimension verlangt " + MODUL_ALLGEMEIN::dimensionText(*a.dimension) +
                              ": das g\xC3\xA4"
                              "be ein Projekt aus Glyphen zweier L\xC3\xA4ngen");
    }
    return erledigt();
}

namespace {

// The font of the order: a sheet in the grid's glyphs, else by content (a table in the
// layout stated).
[[nodiscard]] Ergebnis<Schrift> schriftOeffnen(const Auftrag& a, const MODUL_ALLGEMEIN::Dimension& raster)
{
    const bool eingabe = a.schrift == Datei::STANDARD_STROM;
    if (a.bogen) {
        // A sheet with the bound of any font, from a file as from standard input.
        auto daten = eingabe ? rohAusStandardeingabe() : rohLesen(a.schrift);
        if (!daten) {
            return Ergebnis<Schrift>::fehler(daten.meldung());
        }
        // A copy, since the order is const and the sheet's first code and characters come from the
        // options.
        Schrift::Bogenangabe angabe = *a.bogen;
        angabe.ersterCode = a.optionen.von;
        // Listed characters follow the codes' cells, from the first cell when no code is listed.
        angabe.zeichen = a.optionen.unicode;
        // With codes 32 to 126 the codes fill cells 0 to 94, so the first listed character is in
        // cell 126 - 32 + 1 = 95.
        angabe.ersteZeichenzelle = a.optionen.ohneCodes ? 0 : a.optionen.bis - a.optionen.von + 1;
        return Schrift::ausBogen(daten->ansicht(), angabe, raster.BREITE, raster.HOEHE,
                                 eingabe ? std::string(STANDARDEINGABE) : a.schrift);
    }
    std::optional<Tabellenangabe> tabelle;
    if (a.tabelle) {
        // The cell is the grid where one is given (--dimension or the base's), else the file's.
        const bool gegeben = a.dimension || a.basis;
        // Sides of 0 mean that no cell is stated; raster then holds only a default, which must not
        // pass for the user's choice.
        tabelle = Tabellenangabe{*a.tabelle, gegeben ? raster.BREITE : 0, gegeben ? raster.HOEHE : 0, {}};
        // --codes names the table's codes; without it the file's own, else from 0 on.
        for (std::size_t c = 0; c < a.optionen.auswahl.size(); ++c) {
            if (a.optionen.auswahl.test(c)) {
                tabelle->codes.push_back(static_cast<int>(c));
            }
        }
    }
    // Points into the local optional, which lives until the call below has returned; null means no
    // layout was stated.
    const Tabellenangabe* t = tabelle ? &*tabelle : nullptr;
    return eingabe ? Schrift::ausStandardeingabe(t) : Schrift::laden(a.schrift, t);
}

// The grid a font of its own cell gives a new project.
[[nodiscard]] Ergebnis<MODUL_ALLGEMEIN::Dimension> eigeneDimension(const Schrift& schrift)
{
    using E = Ergebnis<MODUL_ALLGEMEIN::Dimension>;
    const auto zelle = schrift.eigeneZelle();
    if (!zelle) {
        return MODUL_ALLGEMEIN::Dimension{};
    }
    // Checked before the casts below, which would otherwise cut a large side down to std::int16_t.
    if (zelle->breite > MODUL_ALLGEMEIN::MAX_SEITE || zelle->hoehe > MODUL_ALLGEMEIN::MAX_SEITE) {
        return E::fehler("Die Glyphen von " + schrift.name() + " brauchen eine Zelle von " +
                         std::to_string(zelle->breite) + "x" + std::to_string(zelle->hoehe) + ", mehr als " +
                         std::to_string(MODUL_ALLGEMEIN::MAX_SEITE) +
                         " Pixel je Seite; --dimension w\xC3\xA4hlt eine Zelle (was nicht passt, nennt der "
                         "Bericht).");
    }
    return MODUL_ALLGEMEIN::Dimension{static_cast<std::int16_t>(zelle->breite),
                                      static_cast<std::int16_t>(zelle->hoehe)};
}

} // namespace

Ergebnis<Bericht> ausfuehren(const Auftrag& a, std::string* standardAusgabe)
{
    // Comes before any other work, so a conflict of dimensions is reported without opening the
    // font.
    if (auto ok = basisPruefen(a); !ok) {
        return Ergebnis<Bericht>::fehler(ok.meldung());
    }
    MODUL_ALLGEMEIN::Zeichensatz ziel;
    if (a.basis) {
        auto inhalt = Projektdatei::anfangLesen(*a.basis);
        if (!inhalt) {
            return Ergebnis<Bericht>::fehler(inhalt.meldung());
        }
        auto basis = Projektdatei::mitEigenerDimension(*inhalt);
        if (!basis) {
            return Ergebnis<Bericht>::fehler(*a.basis + ": " + basis.meldung());
        }
        ziel = std::move(*basis);
    } else {
        ziel.DIMENSION2 = a.dimension.value_or(MODUL_ALLGEMEIN::Dimension{});
    }
    if (a.dimension) {
        ziel.DIMENSION2 = *a.dimension;
    }
    // The grid must be in place by now: a sheet is cut into glyphs of this size, and a table takes
    // its cell from it where a base or a dimension was given.
    auto schrift = schriftOeffnen(a, ziel.DIMENSION2);
    if (!schrift) {
        return Ergebnis<Bericht>::fehler(schrift.meldung());
    }
    // Only here may the font decide the grid. A base already has glyphs of its length, a given
    // dimension is the user's word, and a sheet was already read at the grid's size.
    if (!a.basis && !a.dimension && !a.bogen) {
        // The cell of the glyphs the code page the import takes reaches.
        schrift->codeseiteWaehlen(
            a.optionen.codeseite.value_or(schrift->eigeneCodeseite().value_or(ziel.METRIK.codeseite)));
        // Both choices must be made before eigeneDimension asks for the cell, as they settle which
        // glyphs it has to hold.
        schrift->zeichenWaehlen(a.optionen.unicode);
        const auto eigene = eigeneDimension(*schrift);
        if (!eigene) {
            return Ergebnis<Bericht>::fehler(eigene.meldung());
        }
        ziel.DIMENSION2 = *eigene;
    }
    // Waits until the dimension is final. A base keeps the glyphs it brought, so it is not preset.
    if (!a.basis) {
        MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(ziel);
    }
    // Takes over ziel; from here on the glyph set is importiert->satz.
    auto importiert = importieren(*schrift, std::move(ziel), a.optionen);
    if (!importiert) {
        return Ergebnis<Bericht>::fehler(importiert.meldung());
    }
    // Reached only after a successful import, so a failed one leaves an existing output file
    // untouched. The file is written inside the condition of the else branch, whose body handles
    // just the failure.
    if (a.ausgabe == Datei::STANDARD_STROM && standardAusgabe != nullptr) {
        *standardAusgabe = Projektdatei::text(importiert->satz);
    } else if (auto geschrieben = Datei::schreibenAtomar(a.ausgabe, Projektdatei::text(importiert->satz));
               !geschrieben) {
        return Ergebnis<Bericht>::fehler(geschrieben.meldung());
    }
    // The move is needed because bericht is a member of a local, which a plain return would copy.
    return std::move(importiert->bericht);
}

} // namespace Import
