#pragma once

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

// Eight bit characters to two uppercase hex digits; only "1" counts as a set bit.
// A wrong length gives its message; the program is then meant to end.
[[nodiscard]] Umwandlung BINAER8_HEX8(std::string_view bits);

// The second character followed by the first; a wrong length gives its message and "".
[[nodiscard]] Umwandlung HEX8_SWAP(std::string_view ziffern);

} // namespace Modul_ZAHLEN
