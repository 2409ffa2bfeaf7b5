#pragma once

// A glyph set drawn in the test itself: rows of "#" (set) and "." from the top left, so a
// reader sees the glyph the expected values were worked out from.
#include "glyphs/Bitmap.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <string>
#include <utility>
#include <vector>

namespace testhilfen {

using Bild = std::vector<std::string>;

// Every glyph clear, then the pictures at their codes.
[[nodiscard]] inline MODUL_ALLGEMEIN::Zeichensatz bildsatz(int breite, int hoehe,
                                                           const std::vector<std::pair<int, Bild>>& glyphen)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {static_cast<std::int16_t>(breite), static_cast<std::int16_t>(hoehe)};
    satz.SYMBOLE.fill(std::string(static_cast<std::size_t>(breite * hoehe), '0'));
    for (const auto& [code, zeilen] : glyphen) {
        Glyphen::Bitmap b(breite, hoehe);
        for (std::size_t z = 0; z < zeilen.size(); ++z) {
            for (std::size_t s = 0; s < zeilen[z].size(); ++s) {
                b.setzen(static_cast<int>(z), static_cast<int>(s), zeilen[z][s] == '#');
            }
        }
        satz.SYMBOLE[static_cast<std::size_t>(code)] = b.alsBittext();
    }
    return satz;
}

} // namespace testhilfen
