#pragma once

#include "glyphs/Ergebnis.hpp"

#include <string>
#include <vector>

// Which codes a user means on the command line.
namespace Codeauswahl {

// Each text is a code ("65"), a range ("65-70", both ends included) or one character
// ("A", "Ä" in UTF-8, taken by its Windows-1252 code); a single digit is a code, not the
// digit's character. The codes come in the order given, ranges ascending. None given:
// all codes 0..255. A text that is none of these, a code above 255 or a range that runs
// backwards is a message naming it.
[[nodiscard]] Ergebnis<std::vector<int>> lesen(const std::vector<std::string>& angaben);

} // namespace Codeauswahl
