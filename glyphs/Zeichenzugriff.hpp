#pragma once

#include "glyphs/Bitmap.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <optional>
#include <span>
#include <string>

// A glyph by the Unicode character it stands for, wherever the set keeps it: a character
// the code page gives a code is that code's glyph (its bit text, remark and advance), any
// other is an extra glyph. For an import, which knows characters, not codes, and for the
// formats that name glyphs by character.
namespace Glyphen {

// The code that holds a character's glyph, or nothing when an extra glyph holds it (or
// would hold it).
[[nodiscard]] std::optional<int> zeichenCode(const MODUL_ALLGEMEIN::Zeichensatz& satz, char32_t zeichen);

// The character's picture as the exports read it (only "1" set in a code's bit text);
// nothing when the set has no glyph for it: an extra character without one, or a code
// whose bit text does not fit the dimension.
[[nodiscard]] std::optional<Bitmap> zeichenBild(const MODUL_ALLGEMEIN::Zeichensatz& satz, char32_t zeichen);

// Stores a character's glyph: at its code when the code page has it (bit text, remark and
// advance), otherwise as an extra glyph, replacing one there was. Refused, nothing changed:
// a picture of another size than the set's dimension, or no Unicode scalar value.
[[nodiscard]] Status zeichenSetzen(MODUL_ALLGEMEIN::Zeichensatz& satz, char32_t zeichen, const Bitmap& bild,
                                   std::optional<int> vorschub = std::nullopt, std::string bemerkung = {});

// "Zeichen hinzufügen": a white glyph at the set's dimension for each of `zeichen` that has
// none yet; a character the code page gives a code has its glyph there and is left out.
// The number of glyphs added.
int leereGlyphenHinzufuegen(MODUL_ALLGEMEIN::Zeichensatz& satz, std::span<const char32_t> zeichen);

} // namespace Glyphen
