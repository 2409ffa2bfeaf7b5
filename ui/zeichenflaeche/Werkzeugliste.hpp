#pragma once

#include "ui/zeichenflaeche/Werkzeug.hpp"

#include <QKeySequence>

#include <memory>
#include <span>

// The drawing surface's tools in the order of the "Werkzeug" menu: the tool's name (its
// menu entry is MENUE_ and the name in capitals), its text, its key, and how one is made.
namespace Werkzeugliste {

struct Eintrag {
    const char* name;
    const char* text;
    Qt::Key taste;
    std::unique_ptr<Werkzeug> (*machen)();
};

[[nodiscard]] std::span<const Eintrag> eintraege();

} // namespace Werkzeugliste
