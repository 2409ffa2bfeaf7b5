#pragma once

#include "glyphs/Zeichensatz.hpp"

#include <array>
#include <string>
#include <string_view>

// The two glyph sets the writer alternates between, shared by the writer and the test
// that checks what it left behind.
namespace SchreiberInhalte {

inline constexpr std::string_view DATUM = "21.12.2026";

// Set A: the preset stripes, no remarks. Set B: other glyphs and long remarks, so its
// files differ from A's in length as well as in content.
[[nodiscard]] inline std::array<MODUL_ALLGEMEIN::Zeichensatz, 2> saetze()
{
    std::array<MODUL_ALLGEMEIN::Zeichensatz, 2> s{};
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(s[0]);
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        std::string glyphe(384, '0');
        for (std::size_t i = 0; i < glyphe.size(); ++i) {
            if ((i * 7 + static_cast<std::size_t>(code)) % 5 == 0) {
                glyphe[i] = '1';
            }
        }
        s[1].SYMBOLE[code] = glyphe;
        s[1].BEMERKUNGEN[code] = "Bemerkung zu Code " + std::to_string(code) + "; mit Semikolon";
    }
    return s;
}

} // namespace SchreiberInhalte
