#pragma once

#include "export/Geraeteschrift.hpp"
#include "glyphs/Ergebnis.hpp"

#include <string>
#include <string_view>
#include <vector>

// Adafruit GFX fonts (GFXfont, used by most Arduino display drivers): the glyphs' tight
// boxes packed row after row, most significant bit first, each glyph from a whole byte;
// one GFXglyph per code of one contiguous range; the data const and PROGMEM as the
// library's own fonts have it, static so that several source files can include it.
namespace Gfx {

// The library's limits for the glyphs (16-bit bitmap offsets, 8-bit sizes, offsets and
// advances): a message naming the first code beyond them. Also lint's check.
[[nodiscard]] Status pruefen(const Export::GeraeteSchrift& schrift);

// A font of characters beyond the codes is one run of code points, as GFX looks glyphs up
// by `c - first`: the first code point missing, with its neighbours.
[[nodiscard]] Status laufPruefen(const Export::GeraeteSchrift& schrift);

// The header. The glyphs (named by their code, rising) span first..last; codes left out
// inside that range become empty glyphs of advance 0, listed in the head comment.
// `codepunkte`: the glyphs are named by Unicode code point (a font with characters beyond
// the codes), which must form one run, and the head comment says so. yAdvance is the line
// height; the rows above the baseline go into a macro NAME_ASCENT (no flash), for placing
// text and for reading the file back into cells.
[[nodiscard]] Ergebnis<std::string> schreiben(const Export::GeraeteSchrift& schrift, std::string_view name,
                                              const std::vector<std::string>& hinweise, bool codepunkte = false);

// Bitmap, glyph table and GFXfont on a 32-bit target (GFXglyph 8 bytes, GFXfont 16).
[[nodiscard]] std::size_t geraeteBytes(const Export::GeraeteSchrift& schrift);

// Such a header read back (any GFX font header with its arrays in the same file): every
// glyph of first..last; the empty ones of advance 0 marked as fillers.
[[nodiscard]] Ergebnis<Export::GeraeteSchrift> lesen(std::string_view text);
// The same, building only the glyphs `anfrage` asks for (verify: the project's).
[[nodiscard]] Ergebnis<Export::GeraeteSchrift> lesenGefragt(std::string_view text, const Export::Anfrage& anfrage);

} // namespace Gfx
