#pragma once

#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <span>
#include <string>

// The rules of "Zeichen hinzufügen": characters added to a set as extra glyphs, white or
// from a font; and which glyphs removing one would lose.
namespace Zeichenhinzufuegen {

struct Ausgang {
    int neu = 0;         // glyphs added
    int ohneGlyph = 0;   // characters the font has no glyph for (added white)
    int beschnitten = 0; // set pixels of the font's glyphs that fell outside the cell
};

// A glyph for each of `zeichen` the set has none for: the font's at `pfad`, taken at the
// cell's height with its baseline on the project's (empty: all white). Characters the code
// page gives a code keep their codes' glyphs. A font that cannot be read: its message, and
// nothing changed.
[[nodiscard]] Ergebnis<Ausgang> hinzufuegen(MODUL_ALLGEMEIN::Zeichensatz& satz, std::span<const char32_t> zeichen,
                                            const std::string& pfad = {});

// What the dialog says before anything is added: how many are new, how many the set has.
[[nodiscard]] std::string vorschau(const MODUL_ALLGEMEIN::Zeichensatz& satz, std::span<const char32_t> zeichen);

} // namespace Zeichenhinzufuegen
