#pragma once

#include "glyphs/Zeichensatz.hpp"

#include <optional>
#include <string>
#include <string_view>

// One number for every glyph the editor shows: the 256 codes as themselves, an extra glyph
// (Zusatzglyphen) as ZUSATZ_ANFANG + its Unicode scalar value. The session, its steps and
// its drafts keep glyphs by this key, so a character beyond the code page is drawn, stored
// and undone as a code is.
namespace Glyphschluessel {

inline constexpr int ZUSATZ_ANFANG = MODUL_ALLGEMEIN::ANZAHL_CODES;

[[nodiscard]] constexpr bool istCode(int schluessel)
{
    return schluessel >= 0 && schluessel < MODUL_ALLGEMEIN::ANZAHL_CODES;
}
[[nodiscard]] constexpr bool istZusatz(int schluessel)
{
    return schluessel >= ZUSATZ_ANFANG && schluessel <= ZUSATZ_ANFANG + static_cast<int>(Glyphen::MAX_CODEPUNKT) &&
           Glyphen::unicodeSkalar(static_cast<char32_t>(schluessel - ZUSATZ_ANFANG));
}
// An extra glyph's character (only for istZusatz).
[[nodiscard]] constexpr char32_t zeichen(int schluessel)
{
    return static_cast<char32_t>(schluessel - ZUSATZ_ANFANG);
}

// The key of a character: its code where the set's code page has one, otherwise the key of
// its extra glyph (whether the set has one yet or not). Nothing for no scalar value.
[[nodiscard]] std::optional<int> vonZeichen(const MODUL_ALLGEMEIN::Zeichensatz& satz, char32_t zeichen);

// What the code field shows for a key: "65" for a code, "U+0416" for an extra glyph.
[[nodiscard]] std::string text(int schluessel);

// A code field's text as a character: one character that is no digit and no space, or
// "U+" (also "u+") and one to six hex digits. Nothing for any other text (a number is read
// as a code, as always); the key of the character otherwise, or nothing when it is no
// Unicode scalar value. `text` is UTF-32.
[[nodiscard]] std::optional<int> zeichenEingabe(const MODUL_ALLGEMEIN::Zeichensatz& satz, std::u32string_view text);

// "<" and ">" on an extra glyph: the set's extra glyph before or after it (by code point);
// before the first one, code 255; after the last, nothing (it stays).
[[nodiscard]] std::optional<int> nachbar(const MODUL_ALLGEMEIN::Zeichensatz& satz, int schluessel, int delta);

// The advance of a key's glyph: a code's by the metrics, an extra glyph's own (the cell's
// width where it has none, or where the set has no such glyph).
[[nodiscard]] int vorschub(const MODUL_ALLGEMEIN::Zeichensatz& satz, int schluessel);

// The stored glyph of a key as a code holds it: its bit text and remark. An extra glyph the
// set does not have: both empty.
struct Eintrag {
    std::string symbol{};
    std::string bemerkung{};
    friend bool operator==(const Eintrag&, const Eintrag&) = default;
};
[[nodiscard]] Eintrag eintrag(const MODUL_ALLGEMEIN::Zeichensatz& satz, int schluessel);
// Stores a key's glyph. For an extra glyph an empty bit text removes it (what undoing its
// first store brings back); its advance stays where it had one.
void eintragSetzen(MODUL_ALLGEMEIN::Zeichensatz& satz, int schluessel, const Eintrag& e);
// The bit text the grid draws for a key: the stored one, or white for an extra glyph the
// set does not have yet.
[[nodiscard]] std::string zeichenText(const MODUL_ALLGEMEIN::Zeichensatz& satz, int schluessel);

} // namespace Glyphschluessel
