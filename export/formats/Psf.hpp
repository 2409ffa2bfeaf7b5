#pragma once

#include "export/Layout.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Codeauswahl.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <string>
#include <string_view>
#include <vector>

// Linux console fonts as `setfont` loads them: PSF2 (any cell of the grid, or up to 255 x 255)
// and PSF1 (8 pixels wide, at most 32 high). 256 glyphs in code order, in PSF2 the extra
// glyphs of the listed characters after them, rows top down, the leftmost pixel in bit 7,
// each row padded to whole bytes, and a table of the Unicode characters each glyph stands
// for (a code's: those of the project's code page; an extra glyph's: its own), so the
// console finds a character's glyph whatever its own code page.
namespace Export {

enum class PsfVersion { Psf1, Psf2 };

// The whole file. Codes outside `codes` are written empty and without characters; a code
// the page leaves undefined is drawn but names no character. PSF2 appends the set's extra
// glyphs of the characters in `unicode` by rising code point (PSF1 takes none). Refuses PSF1
// for a cell other than 8 wide and 1..32 high, PSF2 for one beyond 255 a side, more than the
// console's 512 glyphs, and a glyph of the wrong length.
[[nodiscard]] Ergebnis<std::string> psfSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, PsfVersion version,
                                                 Glyphen::Codeseite seite, Codes codes = {},
                                                 const std::vector<Codeauswahl::Bereich>& unicode = {});

// The glyphs of `codes` such a file draws, by their place in it (the writer puts code n at
// place n). A file that is no PSF, is cut short or has another cell size is a message.
[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> psfDecodieren(std::string_view inhalt, int breite, int hoehe,
                                                                   Codes codes);

// The bytes of the 256 glyphs in the file, as a device's driver reads them: rows, msb first.
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> psfGlyphBytes(std::string_view inhalt);

} // namespace Export
