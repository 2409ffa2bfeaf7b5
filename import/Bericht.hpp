#pragma once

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

// The report as German text, one statement a line.
[[nodiscard]] std::string berichtText(const Bericht& bericht);

} // namespace Import
