#pragma once

// Pictures written as rows of "#" (set) and "." (clear), top to bottom, each left to right:
// a table of drawing cases reads like the glyph it expects.
#include "glyphs/Bitmap.hpp"
#include "glyphs/Textbild.hpp"

#include <initializer_list>
#include <string>

namespace bildhilfen {

// The picture of the rows; the first row gives the width.
[[nodiscard]] inline Glyphen::Bitmap bild(std::initializer_list<std::string> zeilen)
{
    const int breite = zeilen.size() == 0 ? 0 : static_cast<int>(zeilen.begin()->size());
    Glyphen::Bitmap b(breite, static_cast<int>(zeilen.size()));
    int z = 0;
    for (const std::string& zeile : zeilen) {
        for (int s = 0; s < breite && s < static_cast<int>(zeile.size()); ++s) {
            b.setzen(z, s, zeile[static_cast<std::size_t>(s)] == Textbild::GESETZT);
        }
        ++z;
    }
    return b;
}

// The rows again, joined by "\n", so that a failing comparison prints both pictures.
[[nodiscard]] inline std::string text(std::initializer_list<std::string> zeilen)
{
    std::string aus;
    for (const std::string& zeile : zeilen) {
        aus += zeile;
        aus += '\n';
    }
    return aus;
}

[[nodiscard]] inline std::string text(const Glyphen::Bitmap& b)
{
    return Textbild::zeilen(b);
}

} // namespace bildhilfen
