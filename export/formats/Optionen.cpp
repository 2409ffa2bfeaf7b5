/*
 * Holds the table of writer options; each row points at the member of Ausgabe it controls, so a
 * setting is read and written without a case per option.
 */
#include "export/formats/Optionen.hpp"

#include "export/formats/Bogen.hpp"
#include "export/formats/Format.hpp"

#include <algorithm>

namespace Export {
namespace {

// clang-format off
const Optionseintrag OPTIONEN[] = {
    {Option::Spalten, "--columns", "Spalten", "PNG: Zellen je Zeile des Bogens (ohne Angabe: 16)", "Spalten",
     false, 1, MODUL_ALLGEMEIN::ANZAHL_CODES, 16, &Ausgabe::spalten, nullptr},
    {Option::Skala, "--scale", "Ma\xC3\x9Fstab", "PNG: Bildpixel je Glyphenpixel, 1 bis 64 (ohne Angabe: 1)", "Skala",
     false, 1, BOGEN_MAX_SKALA, 1, &Ausgabe::skala, nullptr},
    {Option::Gitter, "--grid", "Gitterlinien", "PNG: 1 Pixel breite graue Linien zwischen den Zellen", "Gitter",
     true, 0, 1, 0, nullptr, &Ausgabe::gitter},
    {Option::LeereBehalten, "--keep-empty", "leere und vorbelegte Glyphen behalten",
     "BDF: auch leere und vorbelegte Zeichen schreiben", "LeereBehalten",
     true, 0, 1, 0, nullptr, &Ausgabe::leereBehalten},
};
// clang-format on

} // namespace

int Optionseintrag::wert(const Ausgabe& a) const
{
    // Follows only the pointer `schalter` selects; in each row the other is null.
    return schalter ? (a.*an ? 1 : 0) : a.*zahl;
}

void Optionseintrag::setzen(Ausgabe& a, int w) const
{
    // Nonzero turns a switch on. A number is stored as given: min and max are not applied here, so
    // callers keep the range.
    if (schalter) {
        a.*an = w != 0;
    } else {
        a.*zahl = w;
    }
}

std::span<const Optionseintrag> optionen()
{
    return OPTIONEN;
}

const Optionseintrag& optionsEintrag(Option o)
{
    const auto* e =
        std::find_if(std::begin(OPTIONEN), std::end(OPTIONEN), [o](const Optionseintrag& x) { return x.option == o; });
    // An option without a row falls back to the first, Spalten, so the reference is valid.
    return e == std::end(OPTIONEN) ? OPTIONEN[0] : *e;
}

} // namespace Export
