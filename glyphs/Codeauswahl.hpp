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

} // namespace Codeauswahl
