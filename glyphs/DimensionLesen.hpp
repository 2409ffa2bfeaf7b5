#pragma once

#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <string_view>

namespace MODUL_ALLGEMEIN {

// Reads an answer such as "16x24": the width is its leading number, the height the
// number after the first lowercase "x" (without one, the height equals the width).
// A product above 512, a negative side or a number beyond 16 bits is refused with the
// reason; nothing is to change then.
[[nodiscard]] Ergebnis<Dimension> dimensionLesen(std::string_view antwort);

} // namespace MODUL_ALLGEMEIN
