#pragma once

// Modul_ZAHLEN spans two folders: the number reading lives here beside the data it
// reads, the byte conversions of the export in export/Modul_ZAHLEN.hpp.

#include <cstdint>
#include <string_view>

namespace Modul_ZAHLEN {

// Reads the leading number of a text the lenient way the code field is read:
// blanks, tabs and line feeds are skipped wherever they stand; an optional sign,
// digits, a period as decimal point and an optional exponent ("6.5E1"); "&H41" and
// "&O101" as hexadecimal and octal. Reading stops at the first character that cannot
// continue the number; no number gives 0. The value is rounded to the nearest integer,
// a half to the even neighbour, and saturates at the limits of 64 bits, so callers
// decide themselves what a value beyond 16 bits means.
[[nodiscard]] std::int64_t ZAHL_LESEN(std::string_view text);

// The value of one hexadecimal digit (either case), -1 for any other character: the one
// digit rule of every reader of hex text (tables, BDF rows).
[[nodiscard]] constexpr int hexZiffer(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

} // namespace Modul_ZAHLEN
