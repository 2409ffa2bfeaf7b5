/*
 * Decides which codes an export covers and in what order. A Codes value is either the range
 * erster..letzter or, once its bit list holds anything, just the codes whose bits are set; its
 * methods ask `liste.none()` to tell the two apart. Text passes through codesMitUnicodeLesen to
 * codesAusListe, which picks the form, and codesText turns a Codes value back into text.
 */
#include "export/Layout.hpp"

#include "glyphs/Codeauswahl.hpp"

#include <algorithm>
#include <string>

// The codes an export writes: a range or a rising list, read from the command line's text.
namespace Export {

bool Codes::enthaelt(int c) const
{
    // The bounds come before the test because a negative code would become a huge index, and the
    // bitset's test throws beyond its size.
    return liste.none() ? c >= erster && c <= letzter
                        : c >= 0 && c < MODUL_ALLGEMEIN::ANZAHL_CODES && liste.test(static_cast<std::size_t>(c));
}

std::vector<int> Codes::folge() const
{
    std::vector<int> f;
    f.reserve(static_cast<std::size_t>(anzahl()));
    if (liste.none()) {
        // Only codes that exist, whatever the range says.
        for (int c = std::max(erster, 0); c <= std::min(letzter, MODUL_ALLGEMEIN::ANZAHL_CODES - 1); ++c) {
            f.push_back(c);
        }
        return f;
    }
    for (int c = 0; c < MODUL_ALLGEMEIN::ANZAHL_CODES; ++c) {
        if (liste.test(static_cast<std::size_t>(c))) {
            f.push_back(c);
        }
    }
    return f;
}

int Codes::code(int i) const
{
    if (liste.none()) {
        return erster + i;
    }
    for (std::size_t c = 0; c < liste.size(); ++c) {
        // Counts down on set bits alone: with 65, 67 and 70 listed and i = 1, 65 takes i to 0 and
        // 67 is returned.
        if (liste.test(c) && i-- == 0) {
            return static_cast<int>(c);
        }
    }
    return letzter;
}

Ergebnis<CodesMitUnicode> codesMitUnicodeLesen(std::string_view text)
{
    auto gelesen = Codeauswahl::listeMitUnicodeLesen(text);
    if (!gelesen) {
        return Ergebnis<CodesMitUnicode>::fehler("--codes: " + gelesen.meldung());
    }
    CodesMitUnicode aus;
    // Only characters beyond the codes: a range that holds nothing.
    aus.codes = codesAusListe(gelesen->codes);
    aus.unicode = std::move(gelesen->unicode);
    return aus;
}

Codes codesAusListe(const std::vector<int>& liste)
{
    // Needs a rising list without duplicates, as its size is compared with its span: 65, 66, 67
    // spans 3 and stays a range; 65, 67 spans 3 but holds 2, so bits are set. An empty list
    // becomes 0..-1 with span 0.
    Codes codes{liste.empty() ? 0 : liste.front(), liste.empty() ? -1 : liste.back()};
    // A list without gaps is the range it covers.
    if (codes.letzter - codes.erster + 1 != static_cast<int>(liste.size())) {
        for (const int c : liste) {
            codes.liste.set(static_cast<std::size_t>(c));
        }
    }
    return codes;
}

Ergebnis<Codes> codesLesen(std::string_view text)
{
    auto gelesen = codesMitUnicodeLesen(text);
    if (!gelesen) {
        return Ergebnis<Codes>::fehler(gelesen.meldung());
    }
    if (!gelesen->unicode.empty()) {
        return Ergebnis<Codes>::fehler("--codes: Zeichen au\xC3\x9F"
                                       "erhalb der 256 Codes (" +
                                       Codeauswahl::unicodeText(gelesen->unicode) + ") nimmt dieser Befehl noch nicht");
    }
    return gelesen->codes;
}

std::string codesText(const Codes& codes)
{
    if (codes.liste.none()) {
        return std::to_string(codes.erster) + ".." + std::to_string(codes.letzter);
    }
    std::vector<int> liste;
    for (int i = 0; i < codes.anzahl(); ++i) {
        liste.push_back(codes.code(i));
    }
    return Codeauswahl::listeText(liste);
}

} // namespace Export
