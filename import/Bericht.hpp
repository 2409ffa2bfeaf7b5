#pragma once

#include "glyphs/Codeauswahl.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What an import reports: what was read, in which size, what was taken, what was missing
// and what did not fit.
namespace Import {

struct Beschnitt {
    int code = 0;
    int pixel = 0; // set pixels that fell outside the grid
    friend bool operator==(const Beschnitt&, const Beschnitt&) = default;
};

struct Bericht {
    std::string schrift{};   // what was read
    std::string groesse{};   // the strike or pixel size taken, and why
    std::string kodierung{}; // the font's own encoding where it has no Unicode map
    int uebernommen = 0;
    std::vector<int> ohneGlyph{}; // codes within the range the font has no glyph for
    std::vector<Beschnitt> beschnitten{};
    // The Unicode characters listed beside the codes: how many were taken (those the code
    // page gives a code at that code, the others as extra glyphs), which listed ones the
    // font has no glyph for, and which were cut (by code point).
    bool mitZeichen = false;
    int zeichenUebernommen = 0;
    int alsZusatzglyphen = 0;
    std::vector<Codeauswahl::Bereich> ohneZeichen{};
    std::size_t ohneZeichenAnzahl = 0;
    std::vector<Beschnitt> zeichenBeschnitten{};
    // The font has no Unicode map: no listed character could be looked up.
    bool ohneUnicodeZuordnung = false;
    // The font's glyphs no code reaches (no code of the code page stands for the character,
    // or the font's code lies beyond 255): not taken. Unicode characters where `ohneCodeUnicode`.
    std::vector<std::uint32_t> ohneCode{};
    bool ohneCodeUnicode = false;
    // The metrics taken: the ascent after the offset, the family, and the range of the
    // imported glyphs' advances (none when no glyph was taken).
    std::optional<int> aufstieg{};
    std::string name{};
    std::optional<int> kleinsteBreite{};
    std::optional<int> groessteBreite{};
    int kernpaare = 0; // the font's kerning pairs taken between the imported glyphs
};

// Codes as ranges, e.g. "0–31, 127, 129".
[[nodiscard]] std::string codeBereiche(const std::vector<int>& codes);

// Characters as ranges, e.g. "U+0500-U+05FF, U+20AC"; after `hoechstens` ranges the
// number of the rest.
[[nodiscard]] std::string zeichenBereiche(const std::vector<Codeauswahl::Bereich>& bereiche,
                                          std::size_t hoechstens = 32);

// The report as German text, one statement a line.
[[nodiscard]] std::string berichtText(const Bericht& bericht);

} // namespace Import
