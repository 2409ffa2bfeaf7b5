#pragma once

#include "glyphs/Codeauswahl.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"
#include "import/Bericht.hpp"
#include "import/Platzierung.hpp"
#include "import/Schrift.hpp"

#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Takes a font's glyphs into a glyph set: which glyph each code gets, which size, where
// it lands, and a report of everything that did not fit or was not there.
namespace Import {

struct Optionen {
    // Outline fonts: FreeType's pixel height. Without it, the largest size up to the
    // grid's height at which no set pixel of any imported glyph falls outside the grid.
    std::optional<int> pixelGroesse{};
    // Bitmap fonts: the strike whose height is nearest this; without it, nearest the
    // grid's height.
    std::optional<int> schnittHoehe{};
    Versatz versatz{};
    // The code page whose characters the codes stand for; without it the font's own (a BDF
    // this program wrote names it), else the target's. The result keeps it.
    std::optional<Glyphen::Codeseite> codeseite{};
    // Only these codes are taken; the others keep what the target holds.
    int von = 0;
    int bis = 255;
    // Any set: of the range, only these (a list with gaps, as --codes "32-126,0xC4" gives).
    std::bitset<256> auswahl{};
    // Only Unicode characters were listed: no code is taken by its number.
    bool ohneCodes = false;
    // Characters by code point ("U+0400-U+04FF"), rising and merged: each the font's Unicode
    // map has is taken, at its code where the code page gives it one, else as an extra glyph.
    std::vector<Codeauswahl::Bereich> unicode{};
    [[nodiscard]] bool nimmt(int code) const
    {
        return !ohneCodes && code >= von && code <= bis &&
               (auswahl.none() || auswahl.test(static_cast<std::size_t>(code)));
    }
};

struct Importiert {
    MODUL_ALLGEMEIN::Zeichensatz satz{};
    Bericht bericht{};
    int pixelGroesse = 0; // outline fonts: the size taken
    int schnitt = -1;     // bitmap fonts: the strike's index
};

// The most one import takes of extra glyphs, as the pixels they hold: at 255 x 255 that is
// still more than 65,536 glyphs, at 16 x 16 every Unicode character. A font whose listed
// characters would give more is refused before any is read, naming the bound.
inline constexpr std::size_t MAX_ZUSATZ_BYTES = std::size_t{512} * 1024 * 1024;

// The target with the font's glyphs in place of its own for every code in the range the
// font has a glyph for; every other code, the remarks and the project stay. The metrics
// come from the font: the ascent (the font's, moved by the offset, since the ascent line
// lands on row 0), each imported glyph's advance (moved by the offset too: the pen stays
// at column 0) and the family as the name; the table, which has none, leaves them. Each
// listed Unicode character the font has is stored as Glyphen::zeichenSetzen stores it, its
// remark kept. The grid is the target's dimension. A dimension no project takes (a side
// over 255), a range outside 0..255, a table under a dimension other than 16 x 24, a size
// option the font cannot take, or more extra glyphs than MAX_ZUSATZ_BYTES holds is a
// message. The target is taken by value: a caller that no longer needs it moves it in.
[[nodiscard]] Ergebnis<Importiert> importieren(Schrift& schrift, MODUL_ALLGEMEIN::Zeichensatz ziel,
                                               const Optionen& optionen);

// The index of the strike whose height is nearest `hoehe`; on a tie the lower one,
// which cuts less.
[[nodiscard]] int naechsterSchnitt(const std::vector<int>& hoehen, int hoehe);

} // namespace Import
