#pragma once

#include "export/Layout.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Codeauswahl.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Kerning.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What the pixel fonts (TrueType, WOFF2, the OpenType bitmap font) are made of: the glyphs
// with their pictures, characters, names and advances, and the font's names and measures,
// worked out once from the set so every table of every one of them agrees.
namespace Export {

struct PixelschriftOptionen {
    Codes codes{};
    // The stripes of a preset glyph and empty glyphs without an advance are left out unless
    // this is set; an empty glyph with an advance (the space) is always written.
    bool leereBehalten = false;
    // The family when neither the project nor its file names one.
    std::string ersatzName{};
    // Font units a pixel is wide and high; 0: the smallest power of two that makes the em
    // (the cell's height) at least 1024 units.
    int einheitenProPixel = 0;
    // The weight class of OS/2, 100..900; from 600 on the style is "Bold".
    int gewicht = 400;
    // When the font was made, in seconds since 1970 (UTC); fixed, so the same project gives
    // the same bytes.
    std::int64_t zeitstempel = 0;
    // TrueType: the bitmap strike of the OpenType bitmap font beside the outlines, which
    // Windows and FreeType draw at the design size.
    bool strich = false;
    // The characters beyond the 256 codes: each extra glyph the set has among them, mapped
    // to its character, with its own advance.
    std::vector<Codeauswahl::Bereich> unicode{};
};

struct Planglyph {
    int code = -1;                 // the set's code; -1 for .notdef and glyphs beyond the codes
    std::string name;              // in `post`
    std::vector<char32_t> zeichen; // the characters mapped to it; empty: unencoded
    int vorschub = 0;              // in pixels
    Glyphen::Bitmap bild;          // the cell, BREITE x HOEHE
};

struct Schriftplan {
    std::string familie; // UTF-8
    std::string stil;    // "Regular" or "Bold"
    int breite = 0;
    int hoehe = 0;
    int aufstieg = 0;
    int einheiten = 1; // font units per pixel
    int gewicht = 400;
    Glyphen::Codeseite codeseite = Glyphen::STANDARD_CODESEITE;
    std::int64_t zeitstempel = 0;
    std::vector<Planglyph> glyphen; // .notdef first
    // The set's kerning pairs whose glyphs both made it, by glyph index (`links`, `rechts`)
    // and in pixels, sorted by index pair as `kern` wants them.
    std::vector<Glyphen::Kernpaar> kerning{};

    [[nodiscard]] int einheitenJeEm() const { return hoehe * einheiten; }
    // Every glyph with an advance has the same one: a monospaced font.
    [[nodiscard]] bool festeBreite() const;
    // Every character with its glyph's index, rising by character.
    [[nodiscard]] std::vector<std::pair<char32_t, std::uint16_t>> zuordnung() const;
};

inline constexpr int MAX_GLYPHEN = 65535;
inline constexpr int MAX_EINHEITEN_JE_EM = 16384;

// The glyphs of `optionen.codes` (rising by code, after .notdef) with the set's metrics.
// Refuses what glyphenLesen refuses and a size or weight no font can hold.
[[nodiscard]] Ergebnis<Schriftplan> schriftPlanen(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                  const PixelschriftOptionen& optionen);

// Whether the tables can hold the plan: the number of glyphs, the em and every coordinate
// within their fields. For a plan built or extended by hand.
[[nodiscard]] Status planPruefen(const Schriftplan& plan);

// The glyph name `post` gives a character: "uni00C4", beyond the first plane "u1F600".
[[nodiscard]] std::string glyphName(char32_t zeichen);

// The name of the glyph of a code the code page leaves without a character: "code81".
[[nodiscard]] std::string codeName(int code);

} // namespace Export
