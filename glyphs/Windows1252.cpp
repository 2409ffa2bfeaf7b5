#include "glyphs/Windows1252.hpp"

#include <array>

namespace Glyphen {
namespace {

// 0x80..0x9F; 0 marks a byte without a character.
constexpr std::array<char32_t, 32> BEREICH_80{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

std::optional<char32_t> windows1252(std::uint8_t byte)
{
    if (byte < 0x80 || byte >= 0xA0) {
        return static_cast<char32_t>(byte); // ASCII and Latin-1 coincide with Unicode
    }
    const char32_t zeichen = BEREICH_80[byte - 0x80U];
    if (zeichen == 0) {
        return std::nullopt;
    }
    return zeichen;
}

} // namespace Glyphen
