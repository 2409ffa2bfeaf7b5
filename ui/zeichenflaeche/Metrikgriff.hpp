#pragma once

#include "glyphs/Metrik.hpp"
#include "glyphs/Metrikaenderung.hpp"
#include "ui/zeichenflaeche/Flaechenmaler.hpp"
#include "ui/zeichenflaeche/Flaechenmass.hpp"

#include <QPointF>
#include <QString>

class Sitzung;

#include <optional>

// Dragging the baseline and the advance on the surface, as a font editor's pointer does: a
// press near a line that is shown grabs it, the line follows the pointer from cell border
// to cell border, and the release makes the new value one step (Escape drops it). The
// rules are here; the surface only passes the pointer on and paints the value.
namespace Metrikgriff {

enum class Linie { Grundlinie, Vorschub };

// Where the lines stand now, in cells: the ascent and the advance of the code shown;
// nothing where a line is not shown (or there is no code).
struct Linien {
    std::optional<int> aufstieg{};
    std::optional<int> vorschub{};
};

// A line while it is dragged: the value when grabbed and now.
struct Griff {
    Linie linie = Linie::Grundlinie;
    int anfang = 0;
    int wert = 0;
};

// The lines of the glyph shown as far as the guides show them.
// The advance of the glyph the session shows: a code's by the metrics, an extra glyph's own.
[[nodiscard]] int gezeigterVorschub(const Sitzung& sitzung, int breite);
// A dragged line let go: one step of the session (an extra glyph keeps its own advance).
void uebernehmen(Sitzung& sitzung, const Griff& griff);

// `vorschub`: the advance of the glyph shown, nothing before one is shown.
[[nodiscard]] Linien linien(const Glyphen::Metrik& metrik, std::optional<int> vorschub, const Hilfslinien& gezeigt,
                            int hoehe);

// How near a press must be, in screen pixels: a quarter of a cell, 1 to 4, so that a press
// on a cell's middle always draws.
[[nodiscard]] int fangweite(int zoom);

// The line a press at `punkt` grabs; the baseline first where both are near.
[[nodiscard]] std::optional<Griff> greifen(QPointF punkt, const Flaechenmass& mass, const Linien& linien);

// The value for the pointer at `punkt`: the nearest cell border, held to 0..`hoechstens`.
[[nodiscard]] int wertBei(Linie linie, QPointF punkt, const Flaechenmass& mass, int hoechstens);

// The dragged line to the pointer at `punkt`, in a picture `hoehe` rows high: whether its
// value changed.
bool ziehen(Griff& griff, QPointF punkt, const Flaechenmass& mass, int hoehe);

// The change a drag let go makes: the ascent, or the advance of `code`.
[[nodiscard]] Glyphen::Metrikaenderung aenderung(const Griff& griff, int code);

// The step's name in the history: "Grundlinie ziehen: Aufstieg 19",
// "Vorschub ziehen: Code 65, Breite 12".
[[nodiscard]] QString schritt(const Griff& griff, int code);

} // namespace Metrikgriff
