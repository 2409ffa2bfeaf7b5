#pragma once

#include <QString>

#include <functional>

class Sitzung;

// The project named on the command line (a file manager's double-click), opened by the
// main window's start timer.
namespace Startprojekt {

enum class Ausgang {
    FensterWeg, // the window was closed and deleted meanwhile: return at once
    Abgelehnt,  // said through `melden`; the session is as it was
    Geoeffnet,  // the project is the session's now
};

// A file with content sets the dimension first, as sft2asm reads it (the layout runs
// `nachJederZeile` as Sitzung::dimensionAendern does); a missing or empty file becomes the
// project at the current dimension, created by the first save. `hinweis` gets what to show
// once the project's code is shown (metrics lines of the file that were skipped).
[[nodiscard]] Ausgang oeffnen(Sitzung& sitzung, const QString& pfad, const std::function<bool()>& nachJederZeile,
                              const std::function<void(const QString&)>& melden, QString& hinweis);

} // namespace Startprojekt
