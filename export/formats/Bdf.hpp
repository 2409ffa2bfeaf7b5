#pragma once

#include "export/Layout.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <string>
#include <string_view>
#include <vector>

// X11's Bitmap Distribution Format 2.1, what most embedded font tools read: each glyph by
// its Unicode character on the project's code page, its tight box from the one box
// function, the pen's advance, and the properties X11, FreeType and fontconfig look for.
namespace Export {

struct BdfOptionen {
    Codes codes{};
    // Empty glyphs and the stripes of a preset glyph are left out unless this is set.
    bool leereBehalten = false;
    // The family when the project names none (the project file's name).
    std::string ersatzName{};
};

// Codes the page leaves undefined are written unencoded ("ENCODING -1 code"), so their
// glyphs stay in the file. Refuses a glyph of the wrong length.
[[nodiscard]] Ergebnis<std::string> bdfSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const BdfOptionen& optionen);

// The glyphs of `codes` such a file draws in a cell of breite x hoehe whose baseline lies
// FONT_ASCENT rows down, each glyph found by its ENCODING on the code page its CODEPAGE
// property names (Windows-1252 without one). A glyph the file lacks is empty.
[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> bdfDecodieren(std::string_view inhalt, int breite, int hoehe,
                                                                   Codes codes);

// The same with each glyph's advance (DWIDTH), which verify compares too; -1 where the
// file has no such glyph or no DWIDTH.
struct BdfGlyphen {
    std::vector<Glyphen::Bitmap> bilder;
    std::vector<int> vorschuebe;
};
[[nodiscard]] Ergebnis<BdfGlyphen> bdfLesen(std::string_view inhalt, int breite, int hoehe, Codes codes);

} // namespace Export
