#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The code page of the glyph set's codes: which Unicode character a byte stands for. An
// import looks a code's glyph up by this character, and the command line prints it, so
// the table lives in the core.
namespace Glyphen {

// The character of `byte`; nothing for the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D).
[[nodiscard]] std::optional<char32_t> windows1252(std::uint8_t byte);

// Bytes to UTF-8 for a terminal. Control characters must not reach it as they are, since
// they move the cursor or start escape sequences: C0 and DEL become their control
// pictures (U+2400..), C1 controls and the undefined bytes U+FFFD.
[[nodiscard]] std::string sichtbarAlsUtf8(std::string_view bytes);

// The one character of a UTF-8 text as its byte; nothing when the text is not exactly
// one valid character or Windows-1252 cannot hold it.
[[nodiscard]] std::optional<std::uint8_t> einZeichenAusUtf8(std::string_view text);

} // namespace Glyphen
