#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "glyphs/Ergebnis.hpp"

// The Unicode blocks a designer adds characters by and the overview groups its extra
// glyphs by: the Basic Multilingual Plane's blocks and the symbol blocks fonts for devices
// draw, each with its range and its Unicode name.
namespace Glyphen {

struct Unicodeblock {
    char32_t von = 0;
    char32_t bis = 0;
    std::string_view name{};
};

// Every block of the table, rising.
[[nodiscard]] std::span<const Unicodeblock> unicodeBloecke();

// The block a character lies in; nullptr outside the table's blocks.
[[nodiscard]] const Unicodeblock* unicodeBlock(char32_t zeichen);

// A list of characters as a user types it: items apart by commas or spaces, each a
// character, "U+XXXX", or a range "U+0410-U+044F" (also "А-я", both ends included); a
// word of several characters is each of them. Rising, each once; no scalar value, a range
// that runs backwards or more than 65,536 characters at once: refused naming the item.
[[nodiscard]] Ergebnis<std::vector<char32_t>> zeichenListeLesen(std::u32string_view text);

} // namespace Glyphen
