#pragma once

#include "glyphs/Bitmap.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

namespace Import {
class Schrift;
}

// Where the drawing surface's reference picture comes from: another code's stored glyph,
// or a font's glyph for the code, placed exactly as the import would place it.
namespace Vorlage {

// The stored glyph of `code` at the set's dimension, as the grid draws it.
[[nodiscard]] Glyphen::Bitmap ausCode(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code);

// Every glyph of the font at a dimension, in the size and place "Schrift importieren" gives
// them (codes the font lacks stay empty), for `ausCode` to pick from; a message when the
// font cannot be imported at that dimension.
[[nodiscard]] Ergebnis<MODUL_ALLGEMEIN::Zeichensatz> ausSchrift(Import::Schrift& schrift,
                                                                const MODUL_ALLGEMEIN::Dimension& dimension);

} // namespace Vorlage
