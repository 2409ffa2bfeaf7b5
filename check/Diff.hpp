#pragma once

#include "glyphs/Zeichensatz.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What differs between two glyph sets, for reviews: which codes changed their glyph,
// remark or advance, shown as text art side by side, and which of the font's metrics.
namespace Diff {

struct Unterschied {
    int code = 0;
    bool glyph = false;
    bool bemerkung = false;
    // The advance as it counts, set or by default; between sets of different dimension
    // only where one of them sets it.
    bool vorschub = false;
};

// The font's metrics as they count (an unset ascent is the height; between sets of
// different dimension only a set one counts), the unknown metrics lines as they stand.
struct Metrikunterschied {
    bool aufstieg = false;
    bool abstand = false;
    bool name = false; // the name set in the metrics, not the file names
    bool codeseite = false;
    bool fremdeZeilen = false;
    // The drawing surface's guides: x-height, cap height, descender.
    bool hilfslinien = false;
    // The kerning pairs (left, right code) whose adjustment differs, rising.
    std::vector<std::pair<int, int>> kerning{};

    [[nodiscard]] bool keiner() const
    {
        return !aufstieg && !abstand && !name && !codeseite && !fremdeZeilen && !hilfslinien && kerning.empty();
    }
};

// An extra glyph (a character beyond the 256 codes) that only one set has, or that differs.
struct Zusatzunterschied {
    char32_t codepunkt = 0;
    bool nurA = false;
    bool nurB = false;
    bool glyph = false;
    bool bemerkung = false;
    bool vorschub = false; // as for the codes
};

struct Vergleich {
    bool dimensionAnders = false;
    Metrikunterschied metrik{};
    std::vector<Unterschied> codes{};        // rising
    std::vector<Zusatzunterschied> zusatz{}; // rising by code point
    // The extra glyphs' section of a later version, kept as it came, differs.
    bool zusatzSpaeterAnders = false;

    [[nodiscard]] bool gleich() const
    {
        return !dimensionAnders && metrik.keiner() && codes.empty() && zusatz.empty() && !zusatzSpaeterAnders;
    }
};

[[nodiscard]] Vergleich vergleichen(const MODUL_ALLGEMEIN::Zeichensatz& a, const MODUL_ALLGEMEIN::Zeichensatz& b);

// A bit text drawn in rows of `breite`, top row first, each as it looks: "#" for "1",
// "." for "0", any other printable character as itself, anything else "?". A text that
// does not fill its bottom row is padded with blanks on the left.
[[nodiscard]] std::vector<std::string> textArt(std::string_view symbol, int breite);

// The whole report, UTF-8 for a terminal: a line per difference and the glyphs under it,
// the remarks when they differ.
[[nodiscard]] std::string bericht(const MODUL_ALLGEMEIN::Zeichensatz& a, const MODUL_ALLGEMEIN::Zeichensatz& b,
                                  const Vergleich& vergleich);

} // namespace Diff
