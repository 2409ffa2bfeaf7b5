#pragma once

#include "export/formats/Bogen.hpp"
#include "glyphs/Ergebnis.hpp"

#include <string>
#include <string_view>

// PNG files of glyph sheets. Written by zlib straight from the packed rows (1-bit grey, or a
// 2-bit palette with the grid's grey), read by libpng's simplified interface from any PNG
// (palette, colour, alpha, 16 bits, interlaced) as grey on white paper.
namespace Export {

// The sheet of bogenPacken as a PNG file.
[[nodiscard]] Ergebnis<std::string> pngSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                 const BogenOptionen& optionen);

// Refuses what is no PNG, a damaged one and a picture beyond BOGEN_MAX_PIXEL before
// its pixels are unpacked.
[[nodiscard]] Ergebnis<Graubild> pngLesen(std::string_view inhalt);

} // namespace Export
