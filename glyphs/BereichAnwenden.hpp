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
    RechtsDrehen,
    LinksDrehen,
    Kursiv,
    Verdoppeln,
    Halbieren,
};

struct BereichsaenderungEintrag {
    Bereichsaenderung art;
    const char* text; // German, UTF-8, as a menu or a list shows it
    // It takes a slope (rows per pixel): italic.
    bool mitNeigung = false;
    // It moves every pixel to one place (a turn, italic): pixels it leaves fewer were cut
    // off at the edge.
    bool schneidet = false;
};

// What an edit may need beside the picture: the glyph's advance ("Fett" stops there), the
// baseline as rows above it (italic and scaling go about it) and the italic's slope.
struct Umformwerte {
    int grenze = 0;
    int grundlinie = 0;
    int neigung = 4;
};

// Every edit in the order a dialog lists them.
[[nodiscard]] std::span<const BereichsaenderungEintrag> bereichsaenderungen();

// The edit on one picture; `grenze` is the glyph's advance, only "Fett" uses it.
[[nodiscard]] Bitmap umformen(Bereichsaenderung art, const Bitmap& b, int grenze);
[[nodiscard]] Bitmap umformen(Bereichsaenderung art, const Bitmap& b, const Umformwerte& werte);

// Set pixels (under the drawing rule) that the glyphs of codes `von`..`bis` have fewer in
// `nachher` than in `vorher`, both read at `vorher`'s dimension.
[[nodiscard]] int wenigerGesetzt(const MODUL_ALLGEMEIN::Zeichensatz& vorher,
                                 const MODUL_ALLGEMEIN::Zeichensatz& nachher, int von, int bis);

// The edit on the stored glyphs of the codes `von`..`bis` (both included, held to 0..255),
// each read at the set's dimension under the drawing rule. A glyph whose picture comes out
// the same keeps its text byte for byte; a changed one is written as "1" and "0".
// `vorschub` gives a code's advance (none: the width); the baseline is the set's ascent.
// The number of glyphs changed.
[[nodiscard]] int aufBereichAnwenden(MODUL_ALLGEMEIN::Zeichensatz& satz, int von, int bis, Bereichsaenderung art,
                                     const std::function<int(int code)>& vorschub = {}, int neigung = 4);

} // namespace Glyphen
