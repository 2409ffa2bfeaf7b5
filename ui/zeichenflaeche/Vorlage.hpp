#pragma once

#include "glyphs/Bitmap.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Metrik.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <optional>

namespace Import {
class Schrift;
}

// Where the drawing surface's reference picture comes from: another code's stored glyph,
// or a font's glyph for the code, placed as the import would place it but on the project's
// baseline.
namespace Vorlage {

// The stored glyph of `code` at the set's dimension, as the grid draws it.
[[nodiscard]] Glyphen::Bitmap ausCode(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code);

// The size and place the user chose for a font's reference: FreeType's pixel size (nothing:
// the size "Schrift importieren" takes) and a move by cells right and down from the baseline.
struct Lage {
    std::optional<int> pixelGroesse{};
    int rechts = 0;
    int unten = 0;
};

// Every glyph of the font at a dimension (codes the font lacks stay empty), for `ausCode`
// to pick from: in the size the import takes or the one chosen, the font's baseline on the
// baseline of `metrik`, then moved as `lage` says; a message when the font cannot be
// imported at that dimension.
[[nodiscard]] Ergebnis<MODUL_ALLGEMEIN::Zeichensatz> ausSchrift(Import::Schrift& schrift,
                                                                const MODUL_ALLGEMEIN::Dimension& dimension,
                                                                const Glyphen::Metrik& metrik, const Lage& lage);

} // namespace Vorlage
