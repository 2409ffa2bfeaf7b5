#pragma once

#include "export/formats/Schriftplan.hpp"

#include <string>
#include <vector>

// The tables every pixel font of the plan shares, outlines or strike alike: `head`, `hhea`,
// `hmtx`, `OS/2`, `name`, `cmap` and `post`, each built from the plan and the glyphs' boxes.
namespace Export::Grundtabellen {

// A glyph's box in font units; all zero for a glyph without ink.
struct Glyphmass {
    int xMin = 0;
    int yMin = 0;
    int xMax = 0;
    int yMax = 0;
    bool leer = true;
};

struct Masse {
    std::vector<Glyphmass> glyphen;
    Glyphmass schrift; // encloses every glyph's; the cell's when no glyph has ink
};

[[nodiscard]] Masse masse(const Schriftplan& plan);

// `langeLoca`: the glyph offsets in `loca` are 32-bit.
[[nodiscard]] std::string kopf(const Schriftplan& plan, const Masse& m, bool langeLoca);
[[nodiscard]] std::string horizontalKopf(const Schriftplan& plan, const Masse& m);
[[nodiscard]] std::string horizontalMetrik(const Schriftplan& plan, const Masse& m);
[[nodiscard]] std::string os2(const Schriftplan& plan, const Masse& m);
[[nodiscard]] std::string namen(const Schriftplan& plan);
[[nodiscard]] std::string zeichenzuordnung(const Schriftplan& plan);
[[nodiscard]] std::string postskript(const Schriftplan& plan);
// The `kern` table of version 0 with one horizontal subtable of format 0, which FreeType
// and Windows read without shaping; empty when the plan has no pairs.
[[nodiscard]] std::string kerning(const Schriftplan& plan);

// The number of advances `hmtx` stores in full; the glyphs after them share the last.
[[nodiscard]] int volleVorschuebe(const Schriftplan& plan);

// The full name, with the design size: "Terminus 16px", "Terminus Bold 32px".
[[nodiscard]] std::string vollerName(const Schriftplan& plan);

} // namespace Export::Grundtabellen
