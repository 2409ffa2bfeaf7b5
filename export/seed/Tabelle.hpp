#pragma once

#include "export/seed/Tabellenform.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Ergebnis.hpp"

#include <array>
#include <cstdint>
#include <string_view>

// The export table read backwards: the ".db" values of an OUT_*.asm back into the glyph
// pixels they draw. Verify, the preview and the re-import all use this one decoder, so a
// table is always judged by what the firmware gets.
namespace Export {

// The values as the ".db" lines hold them, in file order (nibbles as written).
using TabellenBytes = std::array<std::uint8_t, TABELLEN_BYTES>;
// Codes 0..127, each 16 x 24.
using TabellenGlyphen = std::array<Glyphen::Bitmap, TABELLEN_CODES>;

// Reads the ".db" values of a table file. Blank lines, comment lines (";") and the
// "FONT:" header line are passed over; any other line, a value that is not "0x" and two
// hex digits, a line without 32 values or a count of ".db" lines other than 192 is a
// message naming the line.
[[nodiscard]] ::Ergebnis<TabellenBytes> tabelleLesen(std::string_view text);

// Where the pixels of a code's row stand: the index of the byte holding columns 0..7
// (left half) and of the one holding columns 8..15, in file order.
[[nodiscard]] constexpr int linkesByte(int code, int zeile)
{
    return 2 * zeile * TABELLEN_CODES + code;
}
[[nodiscard]] constexpr int rechtesByte(int code, int zeile)
{
    return (2 * zeile + 1) * TABELLEN_CODES + code;
}

// The pixel byte of a value as written: its nibbles swapped back; bit 7 is the leftmost
// pixel of the half.
[[nodiscard]] constexpr std::uint8_t pixelByte(std::uint8_t wert)
{
    return static_cast<std::uint8_t>(((wert & 0x0FU) << 4U) | (wert >> 4U));
}

[[nodiscard]] TabellenGlyphen tabelleDecodieren(const TabellenBytes& bytes);

// Both steps: a table file's text to its glyphs.
[[nodiscard]] ::Ergebnis<TabellenGlyphen> tabelleDecodieren(std::string_view text);

} // namespace Export
