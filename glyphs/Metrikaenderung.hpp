#pragma once

#include "glyphs/Ergebnis.hpp"
#include "glyphs/Metrik.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <optional>
#include <utility>
#include <vector>

// A change of a set's metrics as a user asks for it, from the command line or the editor's
// "Metrik…" dialog: checked in one place, applied as one step.
namespace Glyphen {

struct Metrikaenderung {
    std::optional<int> aufstieg{}; // 0..HOEHE
    std::optional<int> abstand{};  // 0..255, taken by the proportional rule
    // The proportional rule over these codes, after the spacing is set.
    std::optional<std::vector<int>> proportional{};
    // Advances set by hand, after the rule, in the order given: codes and their advance 0..255.
    std::vector<std::pair<std::vector<int>, int>> vorschuebe{};
    // Which character each code stands for; no glyph changes with it.
    std::optional<Codeseite> codeseite{};
    // The guides' rows 0..HOEHE; -1 removes the guide.
    std::optional<int> xhoehe{};
    std::optional<int> versalhoehe{};
    std::optional<int> unterlaenge{};
    // Kerning pairs set in this order: left code, right code, pixels (0 removes the pair).
    std::vector<Kernpaar> kerning{};
};

// The set's metrics with the change made; a value outside its range is a message naming it,
// and then nothing changes.
[[nodiscard]] Ergebnis<Metrik> aendern(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Metrikaenderung& aenderung);

} // namespace Glyphen
