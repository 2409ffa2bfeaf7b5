#pragma once

#include "glyphs/Ergebnis.hpp"

#include <string>
#include <string_view>
#include <vector>

// Which codes a user means on the command line.
namespace Codeauswahl {

// Each text is a code ("65"), a range ("65-70", both ends included) or one character
// ("A", "Ä" in UTF-8, taken by its Windows-1252 code); a single digit is a code, not the
// digit's character. The codes come in the order given, ranges ascending. None given:
// all codes 0..255. A text that is none of these, a code above 255 or a range that runs
// backwards is a message naming it.
// A text may also be a list as --codes takes it ("65,0x41-0x45").
[[nodiscard]] Ergebnis<std::vector<int>> lesen(const std::vector<std::string>& angaben);

// The one reader of --codes for every command (export, import, verify, lint, show): items
// separated by commas, each a code or a range A-B, each number decimal or hexadecimal after
// "0x", as font converters take them: "32-126,0xC4,0xD6,0xDC". The codes rising, each
// once. An empty item, a code above 255 or a range that runs backwards is a message naming it.
[[nodiscard]] Ergebnis<std::vector<int>> listeLesen(std::string_view text);

// The codes (rising) written back as such a list: "32-126,196,214".
[[nodiscard]] std::string listeText(const std::vector<int>& codes);

// Characters named by Unicode scalar value: von..bis, both included.
struct Bereich {
    char32_t von = 0;
    char32_t bis = 0;
    friend bool operator==(const Bereich&, const Bereich&) = default;
};

// A selection that may name characters beyond the 256 codes: `codes` is what the functions
// above give for the items that are codes, `unicode` the items "U+0416" and
// "U+0400-U+04FF" (4 to 6 hex digits after "U+", case does not matter), rising, overlaps
// and neighbours merged. Which code a listed character has, if its code page gives it one,
// is for the caller to ask (Glyphen::codeDerSeite): the code page is the project's.
struct MitUnicode {
    std::vector<int> codes{};
    std::vector<Bereich> unicode{};

    // How many characters `unicode` names.
    [[nodiscard]] std::size_t unicodeAnzahl() const;
    [[nodiscard]] bool enthaelt(char32_t zeichen) const;
};

// listeLesen with "U+" items beside the codes: "32-126,U+0400-U+04FF,U+20AC". The codes
// part as listeLesen gives it (empty when only "U+" items are listed). An end above U+10FFFF
// or a surrogate, a range that runs backwards or mixes "U+" with a code is a message.
[[nodiscard]] Ergebnis<MitUnicode> listeMitUnicodeLesen(std::string_view text);

// lesen with "U+" items: each text as lesen takes it, or a "U+" item, or a list holding
// both. The codes in the order given (as lesen gives them); none given: all 256 codes and
// no Unicode part.
[[nodiscard]] Ergebnis<MitUnicode> mitUnicodeLesen(const std::vector<std::string>& angaben);

// The Unicode part written back: "U+0400-U+04FF,U+20AC".
[[nodiscard]] std::string unicodeText(const std::vector<Bereich>& bereiche);

} // namespace Codeauswahl
