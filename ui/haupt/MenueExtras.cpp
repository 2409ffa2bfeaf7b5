/*
 * Adds the menu with the calculator and the character table, each entry calling one method of this
 * class. The calculator is started through the platform; the table is a window of its own, kept in
 * a QPointer and updated by the session's signals whenever the font or its metrics change.
 */
#include "ui/haupt/MenueExtras.hpp"

#include "ui/fenster/Form_ASCII_ZEICHENSATZ.hpp"
#include "ui/grund/Plattform.hpp"
#include "ui/grund/Programmwahl.hpp"
#include "ui/haupt/Seitenfenster.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

MenueExtras::MenueExtras(QMenuBar* leiste, QWidget* fenster, Sitzung& sitzung, Plattform& plattform)
    : QObject(fenster), fenster_(fenster), sitzung_(sitzung), plattform_(plattform)
{
    QMenu* extras = leiste->addMenu(QStringLiteral("E&xtras"));
    extras->setObjectName(QStringLiteral("MENUE_EXTRAS"));
    const auto eintrag = [this, extras](const char* name, const QString& text, void (MenueExtras::*wirkung)()) {
        QAction* a = extras->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, wirkung);
    };
    eintrag("MENUE_RECHNER", QStringLiteral("Rechner"), &MenueExtras::rechner);
    eintrag("MENUE_ASCII", QStringLiteral("ASCII"), &MenueExtras::ascii);
}

void MenueExtras::rechner()
{
    // The same list serves the start and the message, so the message names exactly the candidates
    // that were passed on.
    const QStringList kandidaten = Programmwahl::rechnerKandidaten();
    if (!Programmwahl::rechnerStarten(plattform_, kandidaten)) {
        plattform_.meldung(fenster_, QStringLiteral("Es ließ sich kein Rechner starten. Gesucht wurden: ") +
                                         kandidaten.join(QStringLiteral(", ")) + QStringLiteral("."));
    }
}

void MenueExtras::ascii()
{
    // The QPointer turns null when the window is deleted, so the next call builds a new one.
    if (ascii_) {
        Seitenfenster::zeigen(ascii_);
        return;
    }
    // Without a parent: the table lives on when the main window closes, with the page it
    // last had. While the session lives it follows the project's page.
    ascii_ = new Form_ASCII_ZEICHENSATZ(nullptr, sitzung_.satz().METRIK.codeseite);
    const auto folgen = [this] {
        if (ascii_) {
            ascii_->codeseiteSetzen(sitzung_.satz().METRIK.codeseite);
        }
    };
    // The table is the context object, so both connections end when it is deleted. The code page
    // is part of the metrics and also comes with a whole new font, hence two signals.
    connect(&sitzung_, &Sitzung::metrikGeaendert, ascii_, folgen);
    connect(&sitzung_, &Sitzung::satzGeaendert, ascii_, folgen);
    ascii_->show();
}
