#pragma once

#include "glyphs/Codeseite.hpp"
#include "glyphs/Kerning.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a fixed-cell table never needed and every other font format does: where the
// baseline lies and how far the pen moves after each glyph, and what the font is called
// and which code page its codes follow. A value left unset means what every project meant
// before it had metrics, so such a project's file stays as it was.
namespace Glyphen {

inline constexpr int ANZAHL_VORSCHUEBE = 256;
inline constexpr int MAX_VORSCHUB = 255;
inline constexpr int STANDARD_ABSTAND = 1;

struct Metrik {
    // Rows 0..A-1 lie above the baseline, rows A..HOEHE-1 are the descent. Unset: HOEHE,
    // the baseline under the last row.
    std::optional<int> aufstieg{};
    // The pen's move after each code's glyph, from column 0. Unset: BREITE.
    std::array<std::optional<int>, ANZAHL_VORSCHUEBE> vorschub{};
    // What the proportional rule adds after a glyph's last set column.
    int abstand = STANDARD_ABSTAND;
    // The family, for file headers. Empty: the project file's name without extension.
    // Windows-1252 bytes like every text of the set.
    std::string name{};
    Codeseite codeseite = STANDARD_CODESEITE;
    // Guides for the designer, in rows: the x-height and the cap height above the baseline,
    // the descender below it. Unset: no guide. No format needs them.
    std::optional<int> xhoehe{};
    std::optional<int> versalhoehe{};
    std::optional<int> unterlaenge{};
    // Kerning pairs by code, sorted (glyphs/Kerning.hpp). None: the pen moves by the advances.
    std::vector<Kernpaar> kerning{};
    // Lines of the project file's metrics part this program does not know, kept as they
    // came so that a save gives them back to whoever wrote them.
    std::vector<std::string> fremdeZeilen{};

    // The effective values for a glyph set of this size.
    [[nodiscard]] int aufstiegBei(int hoehe) const { return aufstieg.value_or(hoehe); }
    [[nodiscard]] int vorschubBei(int code, int breite) const
    {
        return code >= 0 && code < ANZAHL_VORSCHUEBE ? vorschub[static_cast<std::size_t>(code)].value_or(breite)
                                                     : breite;
    }
    // Nothing differs from the defaults: the project file has no metrics part.
    [[nodiscard]] bool standard() const;

    friend bool operator==(const Metrik&, const Metrik&) = default;
};

} // namespace Glyphen
