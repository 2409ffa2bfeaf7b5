#pragma once

#include "export/Layout.hpp"
#include "export/formats/Sfnt.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Ergebnis.hpp"

#include <span>
#include <string_view>
#include <vector>

// What the readers of the pixel fonts share: which glyph draws a code, the advances, the
// font's measures, and the result they give back.
namespace Export {

// Per code of the codes asked for: the picture in the cell and the advance in pixels; -1
// (and an empty picture) where the font has no glyph for the code.
// A reader asked for characters beyond the codes too (ttfLesen) gives theirs after the
// codes', in the order asked, and says of each entry whether the font has its glyph.
struct PixelschriftGlyphen {
    std::vector<Glyphen::Bitmap> bilder;
    std::vector<int> vorschuebe;
    std::vector<bool> vorhanden{};
};

namespace SfntLesen {

struct Kopfwerte {
    int einheitenJeEm = 0;
    bool langeLoca = false;
    int glyphen = 0;         // numGlyphs of `maxp`
    int aufstieg = 0;        // hhea's ascender, in font units
    int volleVorschuebe = 0; // numberOfHMetrics
};
[[nodiscard]] Ergebnis<Kopfwerte> kopfwerte(const Sfnt::Verzeichnis& v);

// The glyph index of each code: by its character (its first one on the page) in `cmap`,
// else by the name the writer gives an unencoded code's glyph in `post`; -1 for none.
[[nodiscard]] Ergebnis<std::vector<int>> glyphIndizes(const Sfnt::Verzeichnis& v, Codes codes,
                                                      Glyphen::Codeseite seite);

// The glyph index of each character in `cmap`; -1 for none.
[[nodiscard]] Ergebnis<std::vector<int>> glyphIndizes(const Sfnt::Verzeichnis& v, std::span<const char32_t> zeichen);

// The advance of a glyph in font units; -1 where `hmtx` has none.
[[nodiscard]] int vorschub(const Sfnt::Verzeichnis& v, const Kopfwerte& k, int glyph);

} // namespace SfntLesen
} // namespace Export
