#pragma once

#include "export/Bogen.hpp"
#include "glyphs/Ergebnis.hpp"

#include <string>
#include <string_view>

// PNG files of a grey picture, by libpng's simplified interface: written as 8-bit grey,
// read from any PNG (palette, colour, alpha, 16 bits, interlaced) as grey on white paper.
namespace Export {

[[nodiscard]] Ergebnis<std::string> pngSchreiben(const Graubild& bild);

// Refuses what is no PNG, a damaged one and a picture beyond BOGEN_MAX_PIXEL before
// its pixels are unpacked.
[[nodiscard]] Ergebnis<Graubild> pngLesen(std::string_view inhalt);

} // namespace Export
