#pragma once

#include "glyphs/Bitmap.hpp"
#include "ui/zeichenflaeche/Flaechenmaler.hpp"

#include <QKeyCombination>

#include <span>

class Form_ZEICHENFLAECHE;

// The drawing surface's menus as one table, in the order shown: a menu's row, then its
// entries (object name, text, up to two keys, a separator before it, what it does). An
// entry with a state (a guide shown, rectangles filled) is a check box. The tools' row
// stands for the list of tools (Werkzeugliste), one entry each. A new entry is one row.
namespace Flaechenmenues {

enum class Art { Menue, Befehl, Schalter, Werkzeuge };

struct Eintrag {
    Art art = Art::Befehl;
    const char* name = "";
    const char* text = "";
    QKeyCombination taste = Qt::Key_unknown;
    QKeyCombination zweite = Qt::Key_unknown;
    bool trennlinie = false;
    // A command; a check box gets its new state in `an`.
    void (*wirkung)(Form_ZEICHENFLAECHE& f, const Eintrag& e, bool an) = nullptr;
    // A check box's state when the window opens.
    bool (*stand)(const Form_ZEICHENFLAECHE& f, const Eintrag& e) = nullptr;
    // What some entries act on: an edit of the picture, a guide.
    Glyphen::Bitmap (*umformen)(const Glyphen::Bitmap&) = nullptr;
    Glyphen::Bitmap (*umGrundlinie)(const Glyphen::Bitmap&, int grundlinie) = nullptr;
    bool Hilfslinien::*linie = nullptr;
};

[[nodiscard]] std::span<const Eintrag> eintraege();

} // namespace Flaechenmenues
