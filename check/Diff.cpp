/*
 * Compares two glyph sets and turns the result into text, in two steps. vergleichen records only
 * that something differs, as flags, codes, code points and kerning pairs, and keeps none of the
 * differing values. bericht takes both sets again beside that record and reads from them the
 * values and pictures it prints. It therefore needs the same two sets, unchanged and in the same
 * order, as the record was made from. The helpers before them serve one step or the other: two
 * fill parts of the record, the rest shape values into lines. Nothing is kept between calls.
 */
#include "check/Diff.hpp"

#include "check/Pruefung.hpp"
#include "glyphs/Glyphbox.hpp"
#include "glyphs/Windows1252.hpp"

#include <algorithm>

namespace Diff {
namespace {

// Gives exactly one character for each byte, so a row of the picture stays as wide as the piece of
// text it comes from.
[[nodiscard]] char kunst(char c)
{
    if (c == '1') {
        return '#';
    }
    if (c == '0') {
        return '.';
    }
    const auto b = static_cast<unsigned char>(c);
    // A blank (0x20) falls outside the range too and shows as "?", so it cannot be taken for the
    // blanks textArt pads with.
    return b > 0x20 && b < 0x7F ? c : '?';
}

constexpr std::string_view EINRUECKUNG = "    ";
constexpr std::string_view ZWISCHENRAUM = "   |   ";

// Ends the line itself and quotes nothing: callers pass free text through zitiert first, numbers
// as they are.
[[nodiscard]] std::string paar(std::string_view was, std::string_view a, std::string_view b)
{
    std::string aus(was);
    aus.append(": ").append(a).append(" | ").append(b).append("\n");
    return aus;
}

// In quotes, for a terminal.
[[nodiscard]] std::string zitiert(std::string_view bytes)
{
    std::string aus = "\"";
    aus.append(Glyphen::sichtbarAlsUtf8(bytes)).append("\"");
    return aus;
}

// Each line gets its own quotes, so the border between two lines stays visible even where a line
// holds blanks. No lines give an empty text.
[[nodiscard]] std::string zeilenText(const std::vector<std::string>& zeilen)
{
    std::string aus;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        aus.append(i == 0 ? "" : " ").append(zitiert(zeilen[i]));
    }
    return aus;
}

// "Glyph", "Glyph und Bemerkung", "Glyph, Bemerkung und Breite".
[[nodiscard]] std::string wasAnders(const Unterschied& u)
{
    std::vector<std::string_view> teile;
    // Reads the three flags but not the code, which is why zusatzBericht can borrow this with a
    // code of 0. With no flag set the text would be empty; both comparisons drop such entries
    // beforehand.
    for (const auto& [anders, name] :
         {std::pair{u.glyph, "Glyph"}, std::pair{u.bemerkung, "Bemerkung"}, std::pair{u.vorschub, "Breite"}}) {
        if (anders) {
            teile.emplace_back(name);
        }
    }
    std::string aus;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        aus += i == 0 ? "" : (i + 1 == teile.size() ? " und " : ", ");
        aus += teile[i];
    }
    return aus;
}

// Two pictures side by side, indented, trailing blanks cut.
[[nodiscard]] std::string nebeneinander(const std::vector<std::string>& links, const std::vector<std::string>& rechts)
{
    // The widest left row sets where the separator stands. Sizes are bytes, which equal columns
    // here because textArt and "(fehlt)" give plain ASCII.
    std::size_t spalte = 0;
    for (const auto& z : links) {
        spalte = std::max(spalte, z.size());
    }
    std::string aus;
    // Runs to the longer picture: with 16 rows on the left and 24 on the right, the last 8 lines
    // have an empty left side that is still padded, so the separator stays in its column.
    for (std::size_t i = 0; i < std::max(links.size(), rechts.size()); ++i) {
        std::string z(EINRUECKUNG);
        z += i < links.size() ? links[i] : std::string();
        // Only ever lengthens the line, since no left row is wider than spalte. With rows of 8 the
        // text grows to 4 + 8 = 12 characters before the separator.
        z.resize(EINRUECKUNG.size() + spalte, ' ');
        z += ZWISCHENRAUM;
        z += i < rechts.size() ? rechts[i] : std::string();
        while (!z.empty() && z.back() == ' ') {
            z.pop_back();
        }
        aus += z + '\n';
    }
    return aus;
}

// The extra glyphs of both sets, walked side by side in code point order.
[[nodiscard]] std::vector<Zusatzunterschied>
zusatzVergleichen(const MODUL_ALLGEMEIN::Zeichensatz& a, const MODUL_ALLGEMEIN::Zeichensatz& b, bool dimensionAnders)
{
    std::vector<Zusatzunterschied> aus;
    auto x = a.ZUSATZ.begin();
    auto y = b.ZUSATZ.begin();
    while (x != a.ZUSATZ.end() || y != b.ZUSATZ.end()) {
        // A merge that relies on both sets running in rising code point order. With A holding 5
        // and 9 and B holding 9 and 12, it yields 5 only in A, compares the two 9s, then yields 12
        // only in B. The end checks come first so that an iterator at its end is never read.
        if (y == b.ZUSATZ.end() || (x != a.ZUSATZ.end() && x->codepunkt < y->codepunkt)) {
            aus.push_back({x->codepunkt, true, false, false, false, false});
            ++x;
        } else if (x == a.ZUSATZ.end() || y->codepunkt < x->codepunkt) {
            aus.push_back({y->codepunkt, false, true, false, false, false});
            ++y;
        } else {
            // The same rule as for the codes in vergleichen: between sets of different dimension,
            // an advance counts only if at least one side sets it.
            const bool vorschub = Glyphen::vorschub(a, *x) != Glyphen::vorschub(b, *y) &&
                                  (!dimensionAnders || x->vorschub || y->vorschub);
            const Zusatzunterschied u{x->codepunkt, false, false, !(x->bild == y->bild), x->bemerkung != y->bemerkung,
                                      vorschub};
            if (u.glyph || u.bemerkung || u.vorschub) {
                aus.push_back(u);
            }
            ++x;
            ++y;
        }
    }
    return aus;
}

[[nodiscard]] std::string zusatzBericht(const MODUL_ALLGEMEIN::Zeichensatz& a, const MODUL_ALLGEMEIN::Zeichensatz& b,
                                        const Zusatzunterschied& u)
{
    const auto* ga = a.ZUSATZ.finden(u.codepunkt);
    const auto* gb = b.ZUSATZ.finden(u.codepunkt);
    std::string aus = "Zeichen " + Glyphen::codepunktText(u.codepunkt) + ": ";
    // A null pointer stands for the set that lacks the character, and its side shows "(fehlt)".
    // Each picture is cut into rows with the width of its own set.
    const auto bild = [](const Glyphen::Zusatzglyphe* g, int breite) {
        return g == nullptr ? std::vector<std::string>{"(fehlt)"} : textArt(g->bild.alsBittext(), breite);
    };
    // Has to return here, because one of the two pointers is null; everything below reads through
    // both.
    if (u.nurA || u.nurB) {
        aus.append(u.nurA ? "nur in A\n" : "nur in B\n");
        return aus + nebeneinander(bild(ga, a.DIMENSION2.BREITE), bild(gb, b.DIMENSION2.BREITE));
    }
    aus.append(wasAnders({0, u.glyph, u.bemerkung, u.vorschub})).append(" anders\n");
    if (u.glyph) {
        aus += nebeneinander(bild(ga, a.DIMENSION2.BREITE), bild(gb, b.DIMENSION2.BREITE));
    }
    if (u.vorschub) {
        aus += std::string(EINRUECKUNG) +
               paar("Breite", std::to_string(Glyphen::vorschub(a, *ga)), std::to_string(Glyphen::vorschub(b, *gb)));
    }
    if (u.bemerkung) {
        aus +=
            std::string(EINRUECKUNG) + "Bemerkung: " + zitiert(ga->bemerkung) + " | " + zitiert(gb->bemerkung) + "\n";
    }
    return aus;
}

// "11, 15, -": each guide's rows, "-" where it is not set.
[[nodiscard]] std::string hilfslinien(const Glyphen::Metrik& m)
{
    std::string aus;
    for (const auto* h : {&m.xhoehe, &m.versalhoehe, &m.unterlaenge}) {
        // Every guide adds at least one character, so the text is empty only before the first one.
        // A guide set to 0 prints "0", not "-".
        aus += aus.empty() ? "" : ", ";
        aus += *h ? std::to_string(**h) : "-";
    }
    return aus;
}

// The pairs either set names with another adjustment, rising (both lists are sorted).
[[nodiscard]] std::vector<std::pair<int, int>> kernVergleichen(const Glyphen::Metrik& a, const Glyphen::Metrik& b)
{
    std::vector<std::pair<int, int>> paare;
    // Both lists are walked because a pair may stand in only one of them. A differing pair named
    // in both is added twice, which the sort and unique below undo.
    for (const auto* m : {&a, &b}) {
        for (const auto& p : m->kerning) {
            if (Glyphen::kernwert(a.kerning, p.links, p.rechts) != Glyphen::kernwert(b.kerning, p.links, p.rechts)) {
                paare.emplace_back(p.links, p.rechts);
            }
        }
    }
    std::sort(paare.begin(), paare.end());
    paare.erase(std::unique(paare.begin(), paare.end()), paare.end());
    return paare;
}

// An adjustment of 0 prints as "-", whether the pair is listed with 0 or not listed at all.
[[nodiscard]] std::string kernText(const Glyphen::Metrik& m, int links, int rechts)
{
    const int w = Glyphen::kernwert(m.kerning, links, rechts);
    return w == 0 ? std::string("-") : std::to_string(w);
}

} // namespace

Vergleich vergleichen(const MODUL_ALLGEMEIN::Zeichensatz& a, const MODUL_ALLGEMEIN::Zeichensatz& b)
{
    Vergleich v;
    // Must be set before the first call of anders, which reads it through a reference.
    v.dimensionAnders = a.DIMENSION2.BREITE != b.DIMENSION2.BREITE || a.DIMENSION2.HOEHE != b.DIMENSION2.HOEHE;
    // Of another size, values that both follow the size are not worth a line each: the
    // dimension's line says it.
    const auto anders = [&](const std::optional<int>& x, const std::optional<int>& y, int wx, int wy) {
        // For heights 16 and 24 with neither ascent set, the effective 16 and 24 differ but are
        // not reported. If one set fixes its ascent at 12, the difference is reported.
        return wx != wy && (!v.dimensionAnders || x || y);
    };
    v.metrik.aufstieg = anders(a.METRIK.aufstieg, b.METRIK.aufstieg, Glyphen::aufstieg(a), Glyphen::aufstieg(b));
    v.metrik.abstand = a.METRIK.abstand != b.METRIK.abstand;
    v.metrik.name = a.METRIK.name != b.METRIK.name;
    v.metrik.codeseite = a.METRIK.codeseite != b.METRIK.codeseite;
    v.metrik.fremdeZeilen = a.METRIK.fremdeZeilen != b.METRIK.fremdeZeilen;
    v.metrik.hilfslinien = a.METRIK.xhoehe != b.METRIK.xhoehe || a.METRIK.versalhoehe != b.METRIK.versalhoehe ||
                           a.METRIK.unterlaenge != b.METRIK.unterlaenge;
    v.metrik.kerning = kernVergleichen(a.METRIK, b.METRIK);
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        const auto c = static_cast<std::size_t>(code);
        // The stored bit texts are compared, not the drawn pictures: two equal texts count as the
        // same glyph even when the sets differ in width.
        const Unterschied u{
            code, a.SYMBOLE[c] != b.SYMBOLE[c], a.BEMERKUNGEN[c] != b.BEMERKUNGEN[c],
            anders(a.METRIK.vorschub[c], b.METRIK.vorschub[c], Glyphen::vorschub(a, code), Glyphen::vorschub(b, code))};
        // Only codes with a real difference may enter the list, since Vergleich::gleich takes an
        // empty list to mean that all codes agree.
        if (u.glyph || u.bemerkung || u.vorschub) {
            v.codes.push_back(u);
        }
    }
    v.zusatz = zusatzVergleichen(a, b, v.dimensionAnders);
    v.zusatzSpaeterAnders = a.ZUSATZ.spaetereVersion != b.ZUSATZ.spaetereVersion;
    return v;
}

std::vector<std::string> textArt(std::string_view symbol, int breite)
{
    std::vector<std::string> zeilen;
    // Without a usable width the whole text becomes one row. The minimum of 1 keeps the width
    // above zero even for an empty text; with a width of 0 the loop below would never move on.
    if (breite <= 0) {
        breite = std::max<int>(static_cast<int>(symbol.size()), 1);
    }
    const auto b = static_cast<std::size_t>(breite);
    // Row r (from the top) is the text's r-th block of `breite` counted from its end.
    for (std::size_t ende = symbol.size(); ende > 0; ende = ende > b ? ende - b : 0) {
        const std::size_t anfang = ende > b ? ende - b : 0;
        std::string zeile(b - (ende - anfang), ' ');
        for (std::size_t i = anfang; i < ende; ++i) {
            zeile += kunst(symbol[i]);
        }
        zeilen.push_back(std::move(zeile));
    }
    // Callers always get at least one row, so an empty glyph still shows something beside its
    // counterpart.
    if (zeilen.empty()) {
        zeilen.emplace_back("(leer)");
    }
    return zeilen;
}

std::string bericht(const MODUL_ALLGEMEIN::Zeichensatz& a, const MODUL_ALLGEMEIN::Zeichensatz& b,
                    const Vergleich& vergleich)
{
    std::string aus;
    if (vergleich.dimensionAnders) {
        aus += "Dimension: " + MODUL_ALLGEMEIN::dimensionText(a.DIMENSION2) + " | " +
               MODUL_ALLGEMEIN::dimensionText(b.DIMENSION2) + "\n";
    }
    const auto& m = vergleich.metrik;
    if (m.aufstieg) {
        aus += paar("Aufstieg", std::to_string(Glyphen::aufstieg(a)), std::to_string(Glyphen::aufstieg(b)));
    }
    if (m.abstand) {
        aus += paar("Abstand", std::to_string(a.METRIK.abstand), std::to_string(b.METRIK.abstand));
    }
    if (m.name) {
        aus += paar("Name", zitiert(a.METRIK.name), zitiert(b.METRIK.name));
    }
    if (m.codeseite) {
        aus +=
            paar("Codepage", Glyphen::codeseitenName(a.METRIK.codeseite), Glyphen::codeseitenName(b.METRIK.codeseite));
    }
    if (m.hilfslinien) {
        // The umlauts are written as UTF-8 bytes. A hex escape swallows every hex digit after it,
        // so a letter from a to f directly behind one would need a split literal.
        aus += paar("Hilfslinien (x-H\xC3\xB6he, Versalh\xC3\xB6he, Unterl\xC3\xA4nge)", hilfslinien(a.METRIK),
                    hilfslinien(b.METRIK));
    }
    // The pairs come from the record, but their adjustments are looked up again in each set.
    for (const auto& [links, rechts] : m.kerning) {
        aus += paar("Kerning " + Pruefung::codeName(links) + " + " + Pruefung::codeName(rechts),
                    kernText(a.METRIK, links, rechts), kernText(b.METRIK, links, rechts));
    }
    if (m.fremdeZeilen) {
        aus += paar("Weitere Metrikzeilen", zeilenText(a.METRIK.fremdeZeilen), zeilenText(b.METRIK.fremdeZeilen));
    }
    for (const auto& u : vergleich.codes) {
        const auto c = static_cast<std::size_t>(u.code);
        aus.append("Code ").append(Pruefung::codeName(u.code)).append(": ").append(wasAnders(u)).append(" anders\n");
        // The picture appears only when the glyph itself differs; a code with just another remark
        // or advance gets its heading and the matching lines.
        if (u.glyph) {
            aus +=
                nebeneinander(textArt(a.SYMBOLE[c], a.DIMENSION2.BREITE), textArt(b.SYMBOLE[c], b.DIMENSION2.BREITE));
        }
        if (u.vorschub) {
            aus += std::string(EINRUECKUNG) + paar("Breite", std::to_string(Glyphen::vorschub(a, u.code)),
                                                   std::to_string(Glyphen::vorschub(b, u.code)));
        }
        if (u.bemerkung) {
            aus += std::string(EINRUECKUNG) + "Bemerkung: \"" + Glyphen::sichtbarAlsUtf8(a.BEMERKUNGEN[c]) + "\" | \"" +
                   Glyphen::sichtbarAlsUtf8(b.BEMERKUNGEN[c]) + "\"\n";
        }
    }
    for (const auto& u : vergleich.zusatz) {
        aus += zusatzBericht(a, b, u);
    }
    if (vergleich.zusatzSpaeterAnders) {
        aus += "Zusatzglyphen einer sp\xC3\xA4teren Version: anders\n";
    }
    return aus;
}

} // namespace Diff
