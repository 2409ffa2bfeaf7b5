/*
 * Starts the program and holds its two shared objects, the glyph set and the platform, as
 * function-local statics that are built at their first use. `programmAusfuehren` creates the
 * application object, loads Qt's German texts and calls `Main` before it enters the event loop.
 * That order matters: a widget cannot be made without an application object, and `Main` fills the
 * glyph set before it builds the window on it.
 */
#include "ui/MODUL_ALLGEMEIN.hpp"

#include "ui/Form_HAUPT.hpp"
#include "ui/QtPlattform.hpp"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLibraryInfo>
#include <QScreen>
#include <QStyle>
#include <QTranslator>

namespace MODUL_ALLGEMEIN {

Zeichensatz& ZEICHENSATZ()
{
    static Zeichensatz satz;
    return satz;
}

Plattform& PLATTFORM()
{
    static QtPlattform plattform;
    return plattform;
}

Form_HAUPT* Main(Zeichensatz& satz, Plattform& plattform)
{
    const QDate heute = QDate::currentDate();
    STARTWERTE_SETZEN(satz, Datum{heute.year(), heute.month(), heute.day()},
                      QFile::encodeName(plattform.programmOrdner()).toStdString());

    auto* fenster = new Form_HAUPT(satz, plattform);
    // Closing the window deletes it, so the returned pointer must not be used after that.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    // Without a screen the pointer is null and the window keeps its default place.
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        fenster->setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fenster->size(), bildschirm->availableGeometry()));
    }
    fenster->show();
    return fenster;
}

QTranslator* qtAufDeutsch(QCoreApplication& anwendung)
{
    // The editor speaks German, so Qt's own dialogs (file dialog, input box) do so too,
    // whatever the system's language; without the translation they stay English.
    auto* uebersetzung = new QTranslator(&anwendung);
    if (!uebersetzung->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that failed to load is not installed, so it goes at once; a loaded one
        // belongs to the application, its parent.
        delete uebersetzung;
        return nullptr;
    }
    QCoreApplication::installTranslator(uebersetzung);
    return uebersetzung;
}

int programmAusfuehren(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    qtAufDeutsch(anwendung);
    Main();
    return QApplication::exec();
}

} // namespace MODUL_ALLGEMEIN
