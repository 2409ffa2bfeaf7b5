#pragma once

#include "glyphs/Zeichensatz.hpp"

#include <random>

namespace testhilfen {

// 256 glyphs of 384 random characters: "1", "0" and "7" (a digit the grid draws black
// and the table counts clear), the same for the same seed.
[[nodiscard]] inline MODUL_ALLGEMEIN::Zeichensatz zufallsSatz(unsigned saat)
{
    std::mt19937 zufall(saat);
    MODUL_ALLGEMEIN::Zeichensatz satz;
    for (auto& s : satz.SYMBOLE) {
        s.assign(384, '0');
        for (auto& c : s) {
            const unsigned r = zufall() % 4U;
            c = r == 0 ? '1' : (r == 1 ? '7' : '0');
        }
    }
    return satz;
}

} // namespace testhilfen
