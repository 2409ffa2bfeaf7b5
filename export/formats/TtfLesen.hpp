#pragma once

#include "export/Layout.hpp"
#include "export/formats/SfntLesen.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Ergebnis.hpp"

#include <span>
#include <string_view>
#include <vector>

// The TrueType writer read backwards, without a font library: each code's glyph found in
// `cmap`, its outlines from `glyf` and `loca` laid on the pixel grid the em divides into
// `hoehe` rows, each pixel set whose centre they enclose (nonzero winding), the baseline at
// `hhea`'s ascender; the advance from `hmtx`. A WOFF2 file is unpacked first.
namespace Export {

// Refuses a font whose em is no whole multiple of `hoehe` or whose ascender or advances
// fall between pixels, composite glyphs, and a glyph reaching outside the cell. The
// characters of `zusatz` are looked up by themselves in `cmap`, after the codes.
[[nodiscard]] Ergebnis<PixelschriftGlyphen> ttfLesen(std::string_view inhalt, int breite, int hoehe, Codes codes,
                                                     Glyphen::Codeseite seite, std::span<const char32_t> zusatz = {});

// The pictures alone, as verify compares them.
[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> ttfDecodieren(std::string_view inhalt, int breite, int hoehe,
                                                                   Codes codes, Glyphen::Codeseite seite);

} // namespace Export
