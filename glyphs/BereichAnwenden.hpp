#pragma once

#include "glyphs/Bitmap.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <functional>
#include <span>

// "Auf Bereich anwenden": one whole-picture edit applied to the stored glyphs of a range of
// codes at once, e.g. an imported font moved one row up or made bold.
namespace Glyphen {

enum class Bereichsaenderung {
    NachLinks,
    NachRechts,
    NachOben,
    NachUnten,
    WaagerechtSpiegeln,
    SenkrechtSpiegeln,
    Invertieren,
    Fett,
};

struct BereichsaenderungEintrag {
    Bereichsaenderung art;
    const char* text; // German, UTF-8, as a menu or a list shows it
};

// Every edit in the order a dialog lists them.
[[nodiscard]] std::span<const BereichsaenderungEintrag> bereichsaenderungen();

// The edit on one picture; `grenze` is the glyph's advance, only "Fett" uses it.
[[nodiscard]] Bitmap umformen(Bereichsaenderung art, const Bitmap& b, int grenze);

// The edit on the stored glyphs of the codes `von`..`bis` (both included, held to 0..255),
// each read at the set's dimension under the drawing rule. A glyph whose picture comes out
// the same keeps its text byte for byte; a changed one is written as "1" and "0".
// `vorschub` gives a code's advance (none: the width). The number of glyphs changed.
[[nodiscard]] int aufBereichAnwenden(MODUL_ALLGEMEIN::Zeichensatz& satz, int von, int bis, Bereichsaenderung art,
                                     const std::function<int(int code)>& vorschub = {});

} // namespace Glyphen
