#pragma once

#include "glyphs/Zeichensatz.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace MODUL_ALLGEMEIN {

struct DimensionAntwort {
    Dimension dimension{};
    // Set when the grid cannot show the dimension; nothing is to change then.
    std::optional<std::string> fehler{};
};

// Reads an answer such as "16x24": the width is its leading number, the height the
// number after the first lowercase "x" (without one, the height equals the width).
// A product above 512, a negative side or a number beyond 16 bits is refused.
[[nodiscard]] DimensionAntwort dimensionLesen(std::string_view antwort);

} // namespace MODUL_ALLGEMEIN
