#pragma once

#include <QPointer>
#include <QWidget>

// The windows beside the main one (overview, checks, "Exportieren als"): each open at most
// once, brought to the front when asked for again, deleted when closed.
namespace Seitenfenster {

// Shows a window, bringing it to the front if it is open.
inline void zeigen(QWidget* fenster)
{
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

// The window in `platz`, made by `bauen()` when there is none (never opened, or closed),
// then shown.
template <class Fenster, class Bauen> Fenster* einmal(QPointer<Fenster>& platz, Bauen bauen)
{
    if (!platz) {
        platz = bauen();
        platz->setAttribute(Qt::WA_DeleteOnClose);
    }
    zeigen(platz);
    return platz;
}

} // namespace Seitenfenster
