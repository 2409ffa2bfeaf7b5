/*
 * Ties a window to the end of its session with one connection that does the whole teardown:
 * caller's hook, signals and timers, close, deferred deletion.
 */
#include "ui/sitzung/Sitzungsfenster.hpp"

#include "ui/sitzung/Sitzung.hpp"

#include <QTimer>
#include <QWidget>

#include <utility>

namespace Sitzungsfenster {

void binden(QWidget* fenster, Sitzung& sitzung, std::function<void()> abloesen)
{
    QObject::connect(&sitzung, &Sitzung::endet, fenster, [fenster, s = &sitzung, abloesen = std::move(abloesen)] {
        if (abloesen) {
            abloesen();
        }
        QList<QObject*> teile = fenster->findChildren<QObject*>();
        // findChildren reaches every level below the window but leaves out the window itself,
        // whose own connections must go too.
        teile.prepend(fenster);
        for (QObject* teil : std::as_const(teile)) {
            QObject::disconnect(s, nullptr, teil, nullptr);
            QObject::disconnect(&s->verlauf(), nullptr, teil, nullptr);
            if (auto* t = qobject_cast<QTimer*>(teil)) {
                t->stop();
            }
        }
        fenster->close();
        fenster->deleteLater();
    });
}

} // namespace Sitzungsfenster
