#pragma once

#include "glyphs/Ergebnis.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Linux console fonts (PSF1 and PSF2), which FreeType does not read: a header, the glyph
// bitmaps (rows top down, bit 7 of each byte the leftmost pixel, rows padded to whole
// bytes) and, optionally, a table of the Unicode characters each glyph shows.
namespace Import {

struct PsfSchrift {
    int breite = 0;
    int hoehe = 0;
    int anzahl = 0;      // glyphs
    int zeilenBytes = 0; // bytes per glyph row
    std::string bitmaps; // anzahl glyphs of hoehe * zeilenBytes bytes
    bool hatTabelle = false;
    // (character, glyph), sorted by character, only for the characters a code of a known
    // code page can ask for; the first glyph listed for a character wins.
    std::vector<std::pair<char32_t, int>> unicode;

    // The glyph for a character by the table; without a table nothing.
    [[nodiscard]] std::optional<int> glyphFuer(char32_t zeichen) const;
    // The bytes of a glyph's rows.
    [[nodiscard]] const std::uint8_t* glyphDaten(int glyph) const
    {
        return reinterpret_cast<const std::uint8_t*>(bitmaps.data()) +
               static_cast<std::size_t>(glyph) * static_cast<std::size_t>(hoehe * zeilenBytes);
    }
};

// Starts with the PSF1 or PSF2 magic.
[[nodiscard]] bool istPsf(std::string_view daten);

// Reads an unpacked PSF file. Every size the header claims is checked against the bytes
// that are really there, so a cut file or a header claiming 2^32 glyphs is a message
// naming `name`, never a read past the end or a huge allocation.
[[nodiscard]] Ergebnis<PsfSchrift> psfLesen(std::string_view daten, const std::string& name);

} // namespace Import
