/*
 * Keeps the main window usable on a small screen by capping its first size and, where it is still
 * too small, making its content scroll.
 */
#include "ui/haupt/Rollflaeche.hpp"

#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>

#include <algorithm>

namespace Rollflaeche {

QSize startGroesse(QSize wunsch, QSize frei, int titelleiste)
{
    if (frei.isEmpty()) {
        return wunsch;
    }
    // A wish of 1280 x 900 with 1024 x 600 free and a title bar of 30 gives 1024 x 570.
    return wunsch.boundedTo(QSize(frei.width(), frei.height() - std::max(titelleiste, 0)));
}

QScrollArea* einrollenWennZuKlein(QMainWindow& fenster, QWidget& innen, QSize innenGroesse)
{
    const int menue = fenster.menuBar()->isVisible() ? fenster.menuBar()->height() : 0;
    if (fenster.width() >= innenGroesse.width() && fenster.height() - menue >= innenGroesse.height()) {
        return nullptr;
    }
    // Taken out first, because setCentralWidget() deletes the widget it replaces.
    fenster.takeCentralWidget();
    auto* rollen = new QScrollArea(&fenster);
    rollen->setObjectName(QStringLiteral("Bereich_INNEN"));
    rollen->setFrameShape(QFrame::NoFrame);
    // Without this minimum the resizable scroll area would squeeze `innen` into the viewport
    // instead of scrolling it.
    innen.setMinimumSize(innenGroesse);
    rollen->setWidget(&innen);
    rollen->setWidgetResizable(true);
    fenster.setCentralWidget(rollen);
    return rollen;
}

} // namespace Rollflaeche
