#pragma once

#include <cstddef>

// The shape of the firmware table OUT_16x24.asm, in one place: the writer, the reader and
// every view that points into the file (the grid's tooltip) take their numbers from here.
// Codes 0..127 at 16 x 24, 48 bytes a glyph, written as 192 ".db" lines of 32 values: one
// pixel row of all glyphs per block of 256 values (8 lines and an empty one), after the
// header line.
namespace Export {

inline constexpr int TABELLEN_CODES = 128;
inline constexpr int TABELLEN_BREITE = 16;
inline constexpr int TABELLEN_HOEHE = 24;
inline constexpr int BYTES_JE_GLYPHE = TABELLEN_BREITE * TABELLEN_HOEHE / 8; // 48
inline constexpr int TABELLEN_BYTES = TABELLEN_CODES * BYTES_JE_GLYPHE;      // 6144
inline constexpr int WERTE_JE_ZEILE = 32;                                    // values a ".db" line
inline constexpr int TABELLEN_ZEILEN = TABELLEN_BYTES / WERTE_JE_ZEILE;      // 192 ".db" lines
inline constexpr int WERTE_JE_BLOCK = 2 * TABELLEN_CODES;                    // one pixel row of all codes
inline constexpr int DB_ZEILEN_JE_BLOCK = WERTE_JE_BLOCK / WERTE_JE_ZEILE;   // 8
inline constexpr int BLOECKE = TABELLEN_BYTES / WERTE_JE_BLOCK;              // 24
inline constexpr int KOPFZEILEN = 1;                                         // "FONT: ..."
inline constexpr int WERT_BREITE = 5;                                        // "0xHH,"
inline constexpr int DB_PRAEFIX = 4;                                         // ".db "

// A value's place in the table file: 1-based line, 1-based number of the value in its
// ".db" line, and 1-based character column where its "0x" starts.
struct TabellenOrt {
    int zeile = 0;
    int wert = 0;
    int spalte = 0;
};

// `index` in file order, 0..TABELLEN_BYTES-1 (linkesByte / rechtesByte in Tabelle.hpp).
[[nodiscard]] constexpr TabellenOrt ortInTabelle(int index)
{
    const int block = index / WERTE_JE_BLOCK;
    const int imBlock = index % WERTE_JE_BLOCK;
    const int wert = imBlock % WERTE_JE_ZEILE;
    return {KOPFZEILEN + 1 + block * (DB_ZEILEN_JE_BLOCK + 1) + imBlock / WERTE_JE_ZEILE, wert + 1,
            DB_PRAEFIX + 1 + wert * WERT_BREITE};
}

} // namespace Export
