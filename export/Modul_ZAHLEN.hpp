#pragma once

// Modul_ZAHLEN spans two folders: the byte conversions live here with the export, the
// lenient number reading in glyphs/ZahlLesen.hpp.

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// Byte conversions of the export: eight pixels to two hexadecimal digits, and the
// nibble swap the display wants. Both work on texts and report a wrong length with
// the fixed message instead of showing it; the caller shows it.
namespace Modul_ZAHLEN {

inline constexpr std::string_view MELDUNG_BINAER8_HEX8 = "Länge nicht korrekt in >BINÄR8_HEX8< ";
inline constexpr std::string_view MELDUNG_HEX8_SWAP = "Länge HEX-Zahl stimmt nicht in >HEX8_SWAP<";

// A converted text, or the message and an empty text.
struct Umwandlung {
    std::string text{};
    std::optional<std::string> meldung{};
};

// The byte value of eight bit characters: the first weighs 128, the last 1, and only
// "1" counts as a set bit. The piece must have 8 characters.
[[nodiscard]] inline unsigned binaer8Wert(std::string_view bits)
{
    // All eight characters at once (the export converts 12288 pieces): a byte that
    // equals "1" becomes 0 after the XOR, the zero test puts a 1 in its high bit, and
    // the multiplication gathers the eight high bits, first character as bit 7.
    std::uint64_t wort = 0;
    std::memcpy(&wort, bits.data(), sizeof wort);
    if constexpr (std::endian::native == std::endian::big) {
        wort = __builtin_bswap64(wort);
    }
    const std::uint64_t x = wort ^ 0x3131313131313131ULL;
    const std::uint64_t nichtNull = ((x & 0x7F7F7F7F7F7F7F7FULL) + 0x7F7F7F7F7F7F7F7FULL) | x;
    const std::uint64_t einsen = (~nichtNull & 0x8080808080808080ULL) >> 7U;
    return static_cast<unsigned>((einsen * 0x8040201008040201ULL) >> 56U);
}

inline constexpr std::string_view HEX_ZIFFERN = "0123456789ABCDEF";

// Eight bit characters to two uppercase hex digits; only "1" counts as a set bit.
// A wrong length gives its message; the program is then meant to end.
[[nodiscard]] Umwandlung BINAER8_HEX8(std::string_view bits);

// The second character followed by the first; a wrong length gives its message and "".
[[nodiscard]] Umwandlung HEX8_SWAP(std::string_view ziffern);

} // namespace Modul_ZAHLEN
