#pragma once

#include "glyphs/Ergebnis.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Kerning pairs of a proportional font: after the left code's glyph the pen moves by its
// advance plus the pair's adjustment before the right code's glyph (negative: closer).
// Kept sorted by (left, right) with no pair twice and no pair of 0, so two sets with the
// same pairs compare equal and a lookup is a binary search.
namespace Glyphen {

inline constexpr std::size_t MAX_KERNPAARE = 1024;
inline constexpr int MAX_KERNWERT = 127; // pixels either way

struct Kernpaar {
    int links = 0;  // code 0..255
    int rechts = 0; // code 0..255
    int wert = 0;   // pixels, negative = closer

    friend bool operator==(const Kernpaar&, const Kernpaar&) = default;
};

// The adjustment between the two codes; 0 when no pair names them.
[[nodiscard]] int kernwert(const std::vector<Kernpaar>& paare, int links, int rechts);

// The pairs with the pair (links, rechts) set to `wert`, 0 removes it. A code outside
// 0..255, a value beyond ±127 or a new pair past the bound is a message, and then nothing
// changes.
[[nodiscard]] Ergebnis<std::vector<Kernpaar>> kernSetzen(const std::vector<Kernpaar>& paare, int links, int rechts,
                                                         int wert);

// The pair as a step's name names it, UTF-8: "Kerning „AV“".
[[nodiscard]] std::string kernpaarText(int links, int rechts);

} // namespace Glyphen
