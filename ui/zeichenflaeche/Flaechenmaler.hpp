#pragma once

#include "glyphs/Auswahl.hpp"
#include "glyphs/Bitmap.hpp"
#include "ui/zeichenflaeche/Flaechenmass.hpp"

#include <optional>

class QPainter;
class QRect;

// Which guides the drawing surface draws. Baseline and ascent, and the advance of the code
// shown, come from the set's metrics (their defaults where the project has none).
struct Hilfslinien {
    bool zellrand = true;
    bool grundlinie = true;
    bool vorschub = true;
    bool bytegrenzen = true;
    bool mitte = false;
    // x-height, cap height and descender, where the metrics have them.
    bool hoehen = true;
    // The mirror drawing's axes, while it is on.
    bool spiegelachsen = true;
};

// What the drawing surface shows, painted apart from its input: the picture over a faint
// reference, the grid from zoom 8, the guides, the selection and the keyboard cursor.
namespace Flaechenmaler {

struct Stand {
    const Glyphen::Bitmap& bild;
    const Glyphen::Bitmap* vorlage = nullptr;
    Flaechenmass mass{};
    Hilfslinien linien{};
    // Rows above the baseline and the advance of the code shown; nothing without a set.
    std::optional<int> aufstieg{};
    std::optional<int> vorschub{};
    // The guides' rows: above the baseline (x-height, cap height), below it (descender).
    std::optional<int> xhoehe{};
    std::optional<int> versalhoehe{};
    std::optional<int> unterlaenge{};
    bool spiegelSenkrecht = false;
    bool spiegelWaagerecht = false;
    Glyphen::Bereich auswahl{};
    std::optional<Glyphen::Punkt> cursor{};
};

// From this zoom up a thin grid separates the cells.
inline constexpr int GITTER_AB_ZOOM = 8;

// The part `clip` of a widget `breite` pixels wide; the ground outside the picture is
// left to the caller.
void malen(QPainter& maler, const QRect& clip, const Stand& stand, int breite);

} // namespace Flaechenmaler
