/*
 * Judges a character set before export and words what it finds for the user. An Exportziel decides
 * the standard: the fixed table with its one glyph length, or a layout with a range of codes and
 * the cell's own size. pruefen settles findings about the whole set first, then walks all codes
 * once, so that each code's findings stand together. exportHindernis answers the narrower question
 * of whether the export would refuse, and hatFehler and zeile serve callers that evaluate or print
 * the findings.
 */
#include "check/Pruefung.hpp"

#include "glyphs/Bitmap.hpp"
#include "glyphs/Glyphbox.hpp"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unordered_map>

namespace Pruefung {
namespace {

using MODUL_ALLGEMEIN::Zeichensatz;

// Returns a reference into the set, so it lasts no longer than satz; the code is used as an index
// unchecked and must be a valid one.
[[nodiscard]] const std::string& symbol(const Zeichensatz& satz, int code)
{
    return satz.SYMBOLE[static_cast<std::size_t>(code)];
}

[[nodiscard]] std::string zeichenName(char c)
{
    // Without the unsigned type a byte such as 0xC3 could be negative and would print as
    // 0xFFFFFFC3.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F) {
        return std::string("'") + c + "'";
    }
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "0x%02X", b);
    return puffer;
}

[[nodiscard]] bool hatGesetzte(std::string_view s, Glyphen::Regel regel)
{
    // The rule matters: by the Export rule just "1" is set, while Zeichnen follows the editor,
    // which also draws 2 to 9. An empty text has nothing set under either.
    return std::any_of(s.begin(), s.end(), [regel](char c) { return Glyphen::gesetzt(c, regel); });
}

// The text as the export sees it: every character but "1" is a clear pixel.
[[nodiscard]] std::string exportSicht(std::string_view s)
{
    std::string aus(s);
    for (auto& c : aus) {
        if (c != '1') {
            c = '0';
        }
    }
    return aus;
}

void melden(std::vector<Befund>& befunde, Schwere schwere, Art art, std::vector<int> codes, std::string text)
{
    befunde.push_back({schwere, art, std::move(codes), std::move(text)});
}

} // namespace

// A printable code also shows its character, so 65 becomes "65 ('A')"; others, such as 7, stay a
// bare number.
std::string codeName(int code)
{
    std::string s = std::to_string(code);
    if (code >= ERSTER_DRUCKBARER && code <= LETZTER_DRUCKBARER) {
        s.append(" ('").append(1, static_cast<char>(code)).append("')");
    }
    return s;
}

bool istVorbelegung(const Zeichensatz& satz, int code)
{
    return symbol(satz, code) == MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
}

bool passtZurDimension(const Zeichensatz& satz, int code)
{
    // Widened before multiplying, so large sides do not overflow int. A cell of 16 by 24 needs 384
    // characters.
    const long long soll = static_cast<long long>(satz.DIMENSION2.BREITE) * satz.DIMENSION2.HOEHE;
    return static_cast<long long>(symbol(satz, code).size()) == soll;
}

bool exportierbar(const Zeichensatz& satz, int code)
{
    return symbol(satz, code).size() == EXPORT_LAENGE;
}

bool tabelleNimmt(const MODUL_ALLGEMEIN::Dimension& d)
{
    return static_cast<long long>(d.BREITE) * d.HOEHE == EXPORT_LAENGE;
}

// A cell with the table's pixel count gets the default target, the table, and layoutCodes is then
// ignored; other sizes go to a layout with these codes.
Exportziel zielFuer(const MODUL_ALLGEMEIN::Dimension& d, Export::Codes layoutCodes)
{
    if (tabelleNimmt(d)) {
        return {};
    }
    return {false, layoutCodes};
}

bool imExport(const Exportziel& ziel, int code)
{
    if (ziel.tabelle) {
        return code >= 0 && code < TABELLEN_CODES;
    }
    return ziel.codes.enthaelt(code);
}

// The two targets differ for codes they do not write: the table still demands the right length of
// them, while a layout lets them pass with any length.
bool exportierbar(const Zeichensatz& satz, const Exportziel& ziel, int code)
{
    if (ziel.tabelle) {
        return exportierbar(satz, code);
    }
    return !imExport(ziel, code) || passtZurDimension(satz, code);
}

int anzahlFalscheLaenge(const Zeichensatz& satz)
{
    int n = 0;
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        n += passtZurDimension(satz, code) ? 0 : 1;
    }
    return n;
}

std::vector<Befund> pruefen(const Zeichensatz& satz)
{
    return pruefen(satz, zielFuer(satz.DIMENSION2));
}

namespace {

// Duplicates by what the device draws, each group rising and the groups in order of their
// first code; empty and preset glyphs are already reported on their own and would only make
// one big group.
[[nodiscard]] std::vector<std::vector<int>> gleicheGruppen(const Zeichensatz& satz, const Exportziel& ziel,
                                                           const std::string& vorbelegung)
{
    std::unordered_map<std::string, std::vector<int>> gleiche;
    for (int code = ERSTER_VERGLICHENER; code <= LETZTER_DRUCKBARER; ++code) {
        const std::string& s = symbol(satz, code);
        if (imExport(ziel, code) && s != vorbelegung && hatGesetzte(s, Glyphen::Regel::Export)) {
            // Keyed by the export's view, so texts ending in "12" and "10" share a group if the
            // rest matches: the 2 counts as clear. Codes are visited rising, which keeps each
            // group sorted.
            gleiche[exportSicht(s)].push_back(code);
        }
    }
    std::vector<std::vector<int>> gruppen;
    for (auto& [_, codes] : gleiche) {
        if (codes.size() > 1) {
            gruppen.push_back(std::move(codes));
        }
    }
    // The map has no fixed order. A code is in one group at most, so comparing the lists comes
    // down to their first codes, the order pruefen relies on.
    std::sort(gruppen.begin(), gruppen.end());
    return gruppen;
}

// What one code is judged against: the length the export takes, the codes it writes and
// the preset glyph.
struct Massstab {
    // Held by reference: the target must outlive this object.
    const Exportziel& ziel;
    long long soll;
    std::string sollText;
    std::string bereich;
    std::string vorbelegung;
};

// One glyph's length, whether the export writes it, and whether it is still preset or empty.
void inhaltPruefen(std::vector<Befund>& befunde, const Massstab& m, const std::string& s, int code,
                   const std::string& name)
{
    const bool drin = imExport(m.ziel, code);
    // For the table every code's length counts, even beyond the codes it writes, because one wrong
    // length makes the export refuse the set.
    if ((m.ziel.tabelle || drin) && static_cast<long long>(s.size()) != m.soll) {
        melden(befunde, Schwere::Fehler, Art::FalscheLaenge, {code},
               name + ": " + std::to_string(s.size()) + " statt " + m.sollText +
                   " Zeichen, der Export lehnt den Zeichensatz ab");
    }
    const bool vorbelegt = s == m.vorbelegung;
    // Judged by the editor's rule: whatever the user sees drawn would be lost, even if it consists
    // of digits other than 1.
    if (!drin && !vorbelegt && hatGesetzte(s, Glyphen::Regel::Zeichnen)) {
        melden(befunde, Schwere::Warnung, Art::NichtInTabelle, {code},
               name + ": hat gesetzte Pixel, " + (m.ziel.tabelle ? "die Tabelle" : "der Export") +
                   " enthält aber nur die Codes " + m.bereich);
    }
    if (drin && code >= ERSTER_DRUCKBARER && code <= LETZTER_DRUCKBARER) {
        // Preset is tested before empty, so a code gets one of the two warnings and never both.
        if (vorbelegt) {
            melden(befunde, Schwere::Warnung, Art::Vorbelegt, {code}, name + ": noch die Vorbelegung");
        } else if (!hatGesetzte(s, Glyphen::Regel::Export)) {
            melden(befunde, Schwere::Warnung, Art::Leer, {code}, name + ": leer, das Zeichen bleibt unsichtbar");
        }
    }
}

void gruppeMelden(std::vector<Befund>& befunde, std::vector<int> gruppe)
{
    // The text is finished before the codes are moved into the finding, as it is built from them.
    std::string text = "Codes ";
    for (std::size_t i = 0; i < gruppe.size(); ++i) {
        text.append(i == 0 ? "" : ", ").append(codeName(gruppe[i]));
    }
    text.append(": gleiche Glyphen");
    melden(befunde, Schwere::Warnung, Art::Doppelt, std::move(gruppe), std::move(text));
}

// An advance the font formats cannot hold, or pixels that reach past it into the next character.
void vorschubPruefen(std::vector<Befund>& befunde, const Zeichensatz& satz, int code, const std::string& name)
{
    // The overhang is examined just for codes with an advance of their own. rechts is one past the
    // last column: with pixels up to column 9 it is 10, so an advance of 8 is warned about and
    // column 9 is named.
    if (const int v = Glyphen::vorschub(satz, code); v > Glyphen::MAX_VORSCHUB) {
        melden(befunde, Schwere::Warnung, Art::VorschubZuGross, {code},
               name + ": Breite " + std::to_string(v) + " größer als 255, das fassen die Schriftformate nicht");
    } else if (const int rechts = satz.METRIK.vorschub[static_cast<std::size_t>(code)] // else the cell's width
                                      ? Glyphen::box(satz, code).rechts()
                                      : 0;
               rechts > v) {
        melden(befunde, Schwere::Warnung, Art::RechtsVomVorschub, {code},
               name + ": Pixel bis Spalte " + std::to_string(rechts - 1) + " rechts der Breite " + std::to_string(v) +
                   ", sie ragen in das nächste Zeichen");
    }
}

void fremdeZeichenPruefen(std::vector<Befund>& befunde, const std::string& s, int code, const std::string& name)
{
    const auto fremd = std::find_if(s.begin(), s.end(), [](char c) { return c != '0' && c != '1'; });
    if (fremd != s.end()) {
        // Counting can start at the first hit, as nothing before it is foreign. The position in
        // the message counts from 1: in "0012" it is 4.
        const auto anzahl = std::count_if(fremd, s.end(), [](char c) { return c != '0' && c != '1'; });
        melden(befunde, Schwere::Warnung, Art::FremdeZeichen, {code},
               name + ": " + std::to_string(anzahl) + " Zeichen außer 0 und 1 (zuerst " + zeichenName(*fremd) +
                   " an Stelle " + std::to_string(fremd - s.begin() + 1) +
                   "); der Editor zeichnet 1..9 schwarz, der Export setzt nur 1");
    }
}

} // namespace

std::vector<Befund> pruefen(const Zeichensatz& satz, const Exportziel& ziel)
{
    std::vector<Befund> befunde;
    const auto& d = satz.DIMENSION2;
    const long long soll = ziel.tabelle ? EXPORT_LAENGE : static_cast<long long>(d.BREITE) * d.HOEHE;
    const Massstab massstab{ziel, soll, std::to_string(soll),
                            ziel.tabelle ? std::string("0..127") : Export::codesText(ziel.codes),
                            MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2)};
    // Targets that take large cells skip dimensionPruefen, but each side must still lie between 1
    // and MAX_SEITE; otherwise the usual limits apply and supply the message.
    const bool grossGenommen = ziel.grosseZellen && d.BREITE >= 1 && d.HOEHE >= 1 && d.BREITE <= Glyphen::MAX_SEITE &&
                               d.HOEHE <= Glyphen::MAX_SEITE;
    if (!ziel.tabelle && !grossGenommen) {
        if (auto ok = Export::dimensionPruefen(d.BREITE, d.HOEHE); !ok) {
            melden(befunde, Schwere::Fehler, Art::KeinLayout, {ziel.codes.erster},
                   ok.meldung() + ", der Export lehnt den Zeichensatz ab");
            return befunde; // no glyph can be judged against an export that writes none
        }
    }
    auto gruppen = gleicheGruppen(satz, ziel, massstab.vorbelegung);
    auto naechsteGruppe = gruppen.begin();

    // Concerns the set as a whole, so the finding carries no codes.
    if (const int a = Glyphen::aufstieg(satz); a > satz.DIMENSION2.HOEHE) {
        melden(befunde, Schwere::Warnung, Art::AufstiegZuGross, {},
               "Aufstieg " + std::to_string(a) + " größer als die Höhe " + std::to_string(satz.DIMENSION2.HOEHE) +
                   ": die Grundlinie liegt unter der Zelle");
    }
    // Each code's findings together, in the order of the codes.
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        const std::string& s = symbol(satz, code);
        const std::string name = "Code " + codeName(code);
        inhaltPruefen(befunde, massstab, s, code, name);
        // Groups are sorted by first code and the loop rises through the codes, so one iterator is
        // enough: each group is reported at its first code, and is not read again after the move.
        if (naechsteGruppe != gruppen.end() && naechsteGruppe->front() == code) {
            gruppeMelden(befunde, std::move(*naechsteGruppe));
            ++naechsteGruppe;
        }
        vorschubPruefen(befunde, satz, code, name);
        fremdeZeichenPruefen(befunde, s, code, name);
    }
    return befunde;
}

// Stops at the first code of wrong length, going through all codes and not just those the table
// writes; nullopt means no obstacle.
std::optional<std::string> exportHindernis(const Zeichensatz& satz)
{
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        if (!exportierbar(satz, code)) {
            return "der Export lehnt ab: Code " + codeName(code) + " hat " + std::to_string(symbol(satz, code).size()) +
                   " statt 384 Zeichen";
        }
    }
    return std::nullopt;
}

std::optional<std::string> exportHindernis(const Zeichensatz& satz, const Exportziel& ziel)
{
    // The table has no reading step to ask, so the lengths are checked directly.
    if (ziel.tabelle) {
        return exportHindernis(satz);
    }
    // The layout export's own reading, so the words are the ones it would give.
    auto glyphen = Export::glyphenLesen(satz, ziel.codes);
    if (!glyphen) {
        return "der Export lehnt ab: " + glyphen.meldung();
    }
    return std::nullopt;
}

bool hatFehler(const std::vector<Befund>& befunde)
{
    // Warnings do not count, and an empty list has no errors.
    return std::any_of(befunde.begin(), befunde.end(), [](const Befund& b) { return b.schwere == Schwere::Fehler; });
}

std::string zeile(const Befund& befund)
{
    return (befund.schwere == Schwere::Fehler ? "Fehler: " : "Warnung: ") + befund.text;
}

} // namespace Pruefung
