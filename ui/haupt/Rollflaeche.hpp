#pragma once

#include <QSize>

class QMainWindow;
class QScrollArea;
class QWidget;

// The main window on a small screen (1024 x 600): its controls stand at fixed places, so
// instead of losing its right and bottom buttons the inner area scrolls.
namespace Rollflaeche {

// The window's first size: `wunsch` (the inner area and the menu bar), but no larger than
// the screen's free area less the frame's title bar, so that the whole window is on it.
[[nodiscard]] QSize startGroesse(QSize wunsch, QSize frei, int titelleiste);

// Once `fenster` (less its menu bar) is smaller than `innenGroesse`, puts `innen`, its
// central widget, into a scroll area that takes its place, and returns that; nullptr while
// the window is large enough.
[[nodiscard]] QScrollArea* einrollenWennZuKlein(QMainWindow& fenster, QWidget& innen, QSize innenGroesse);

} // namespace Rollflaeche
