#pragma once

#include "export/Layout.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Codeauswahl.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// X11's Bitmap Distribution Format 2.1, what most embedded font tools read: each glyph by
// its Unicode character on the project's code page, its tight box from the one box
// function, the pen's advance, and the properties X11, FreeType and fontconfig look for.
namespace Export {

// The longest FONT name FreeType takes (bdftopcf and fontconfig read it through the same
// limit), and its longest line: the writer keeps within them, the reader refuses more.
inline constexpr std::size_t BDF_NAME_MAX = 254;
inline constexpr std::size_t BDF_ZEILE_MAX = 65535;

struct BdfOptionen {
    Codes codes{};
    // Every code of `codes` is written, the never designed too (see bdfHaeltGlyphe).
    bool leereBehalten = false;
    // The family asked for; empty: the project's, else `ersatzName` (the project file's name).
    std::string name{};
    std::string ersatzName{};
    // The characters beyond the 256 codes: each extra glyph the set has among them is
    // written by its character, with its own advance.
    std::vector<Codeauswahl::Bereich> unicode{};
};

// Whether the file holds a code's glyph when not asked to keep every one: not while it holds
// the preset `vorbelegt`; an empty one where it stands for a printable character that is a
// space or takes room (the space is drawn by leaving it empty); no empty control code and
// no empty code the page leaves undefined.
[[nodiscard]] bool bdfHaeltGlyphe(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code, const Glyphen::Bitmap& bild,
                                  const std::string& vorbelegt);

// Each glyph by its character (CP437's control codes by their pictures), by rising ENCODING;
// codes the page leaves undefined are written unencoded ("ENCODING -1 code") after them, so
// their glyphs stay in the file. Refuses a glyph of the wrong length.
[[nodiscard]] Ergebnis<std::string> bdfSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const BdfOptionen& optionen);

// The glyphs of `codes` such a file draws in a cell of breite x hoehe whose baseline lies
// FONT_ASCENT rows down, each glyph found by its ENCODING on the code page its CODEPAGE
// property names (Windows-1252 without one; a control code also by its picture). A glyph the
// file lacks is empty. Refuses, as FreeType does, a FONT name over 254 bytes and a line over
// 65535.
[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> bdfDecodieren(std::string_view inhalt, int breite, int hoehe,
                                                                   Codes codes);

// The same with each glyph's advance (DWIDTH), which verify compares too; -1 where the
// file has no such glyph or no DWIDTH. The characters of `zusatz` (rising, none of them a
// character of the file's code page) follow the codes, each found by its ENCODING.
struct BdfGlyphen {
    std::vector<Glyphen::Bitmap> bilder;
    std::vector<int> vorschuebe;
    std::vector<bool> vorhanden; // the file has the glyph
};
[[nodiscard]] Ergebnis<BdfGlyphen> bdfLesen(std::string_view inhalt, int breite, int hoehe, Codes codes,
                                            std::span<const char32_t> zusatz = {});

} // namespace Export
