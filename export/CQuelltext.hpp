#pragma once

#include "glyphs/Codeseite.hpp"
#include "glyphs/Ergebnis.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Just enough of C to read back the initializers a font file is made of: the decoders of
// the GFX, LVGL and HD44780 outputs read the data, never the comments.
namespace CQuelltext {

// The text with every comment replaced by a blank and every string or character literal
// by an empty one, so no brace, comma or digit inside them is taken for data. An
// unterminated comment or literal is a message.
[[nodiscard]] Ergebnis<std::string> ohneKommentare(std::string_view text);

// The code as a compiler sees it when every condition of the preprocessor holds: the
// first branch of each #if / #ifdef / #ifndef stays, #elif and #else branches and every
// directive line go. The files this reads put the current libraries' form first.
[[nodiscard]] std::string ersteZweige(std::string_view code);

// The first initializer `{ ... }` of a variable named `name` (`name[...] = {` or
// `name = {`), without its outer braces; nothing when there is none.
[[nodiscard]] std::optional<std::string_view> initialisierer(std::string_view code, std::string_view name);

// The name of the first variable declared with `typ` before " = {" (`const GFXfont X
// PROGMEM = {`); nothing when there is none.
[[nodiscard]] std::optional<std::string> variableVomTyp(std::string_view code, std::string_view typ);

// The elements of an initializer, split at the commas outside braces, trimmed; an empty
// last one (a trailing comma) is dropped.
[[nodiscard]] std::vector<std::string_view> elemente(std::string_view inhalt);

// One element `.name = wert` as its name (empty without a designator) and value.
struct Feld {
    std::string_view name;
    std::string_view wert;
};
[[nodiscard]] Feld feld(std::string_view element);

// An element in braces, `{ ... }`, as its fields; nothing when it has no braces.
[[nodiscard]] std::optional<std::vector<Feld>> datensatz(std::string_view element);
// The value of the field named `name`; nothing when there is none.
[[nodiscard]] std::optional<std::string_view> wert(const std::vector<Feld>& felder, std::string_view name);

// An integer literal as C writes it: decimal, 0x hex or octal, with a sign, a suffix
// (u, l) and a cast in front ("(uint8_t *)" is skipped by `name`, not here).
[[nodiscard]] std::optional<std::int64_t> zahl(std::string_view text);

// Every element of an initializer as a number within `min..max`; the first that is none
// is a message naming it and its position.
[[nodiscard]] Ergebnis<std::vector<std::int64_t>> zahlen(std::string_view inhalt, std::int64_t min, std::int64_t max);

// An identifier after an optional cast: "(uint8_t *)glyph_bitmap" gives "glyph_bitmap",
// "&cache" gives "cache".
[[nodiscard]] std::string_view name(std::string_view wert);

// Writing: the values as "0x1f, ", `jeZeile` to a line indented by four blanks, each line
// ending in a line break.
void hexZeilen(std::string& ziel, std::span<const std::uint8_t> werte, std::size_t jeZeile);

// A text safe inside a comment: no line break, no end of a C comment.
[[nodiscard]] std::string kommentarSicher(std::string_view text);

// The values as "0xHH", each with `vor` before and `nach` after it ('\0': nothing), written
// in one go.
void werteAnhaengen(std::string& ziel, std::span<const std::uint8_t> werte, char vor, char nach);

// The name in capitals, for the macros and include guards of a header ("font" -> "FONT").
[[nodiscard]] std::string grossbuchstaben(std::string_view name);

// The opening of an include guard, "#ifndef G\n#define G\n\n", of the guard G: the
// capitals of `vor`, the name and `nach` ("", "font", "_H" gives FONT_H).
void waechterAnfang(std::string& ziel, std::string_view vor, std::string_view name, std::string_view nach);

// "65 'A'": the code, and the character it stands for on the project's code page where that
// is a visible one; the same character every other file of the project names.
[[nodiscard]] std::string zeichenKommentar(int code, Glyphen::Codeseite seite);

} // namespace CQuelltext

namespace Export {

// A name a C compiler takes for an array: letters, digits and "_", not starting with a
// digit; no keyword of C or C++, no type of <stdint.h>, nothing reserved ("__x", "_X").
[[nodiscard]] bool istCName(std::string_view name);

} // namespace Export
