#pragma once

#include "glyphs/Ergebnis.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Linux console fonts (PSF1 and PSF2), which FreeType does not read, as the import keeps
// them: the glyphs and the Unicode table. The file is read by
// export/formats/PsfLesen, the one PSF reader.
namespace Import {

struct PsfSchrift {
    int breite = 0;
    int hoehe = 0;
    int anzahl = 0;      // glyphs
    int zeilenBytes = 0; // bytes per glyph row
    std::string bitmaps; // anzahl glyphs of hoehe * zeilenBytes bytes
    bool hatTabelle = false;
    // (character, glyph), sorted by character; the first glyph listed for a character wins.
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

// Reads an unpacked PSF file. A cut file or a header claiming 2^32 glyphs is a message
// naming `name`, never a read past the end or a huge allocation.
[[nodiscard]] Ergebnis<PsfSchrift> psfLesen(std::string_view daten, const std::string& name);

} // namespace Import
