#pragma once

// Every control of the windows and dialogs around the main window carries its name, so
// tests and tools find it with findChild.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QStringList>
#include <QWidget>

namespace objektnamen {

// Widgets Qt builds inside its own controls (a spin box's line edit, a scroll area's bars)
// are not ours to name.
[[nodiscard]] inline bool vonQt(const QWidget* w, const QWidget* fenster)
{
    for (const QWidget* p = w; p != nullptr && p != fenster; p = p->parentWidget()) {
        // A scroll area's viewport holds our own content; its bars are Qt's.
        if (p->objectName().startsWith(QStringLiteral("qt_")) &&
            p->objectName() != QStringLiteral("qt_scrollarea_viewport")) {
            return true;
        }
        const QWidget* eltern = p->parentWidget();
        if (eltern != nullptr && (qobject_cast<const QAbstractSpinBox*>(eltern) != nullptr ||
                                  qobject_cast<const QComboBox*>(eltern) != nullptr)) {
            return true;
        }
    }
    return false;
}

[[nodiscard]] inline QStringList ohneNamen(const QWidget* fenster)
{
    QStringList liste;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() && !vonQt(w, fenster)) {
            const QString text = w->property("text").toString();
            liste << QString::fromLatin1(w->metaObject()->className()) +
                         (text.isEmpty() ? QString() : QStringLiteral(" \"") + text + QStringLiteral("\"")) +
                         QStringLiteral(" in ") + w->parentWidget()->objectName();
        }
    }
    return liste;
}

} // namespace objektnamen
