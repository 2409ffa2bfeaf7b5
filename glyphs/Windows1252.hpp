#pragma once

#include <cstdint>
#include <optional>

// The code page of the glyph set's codes: which Unicode character a byte stands for. An
// import looks a code's glyph up by this character, so the table lives in the core.
namespace Glyphen {

// The character of `byte`; nothing for the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D).
[[nodiscard]] std::optional<char32_t> windows1252(std::uint8_t byte);

} // namespace Glyphen
