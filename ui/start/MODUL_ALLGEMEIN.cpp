#include "ui/start/MODUL_ALLGEMEIN.hpp"

#include "ui/grund/Pfadtext.hpp"
#include "ui/haupt/Form_HAUPT.hpp"
#include "ui/start/QtPlattform.hpp"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLibraryInfo>
#include <QScreen>
#include <QStyle>
#include <QTranslator>

#include <cstdio>

namespace MODUL_ALLGEMEIN {
namespace {

constexpr const char* HILFE = "Aufruf: zeichensatz [PROJEKT.sft]\n"
                              "\n"
                              "Zeichensatz-Editor: Zeichen einer Display-Schrift Pixel f\xC3\xBCr Pixel zeichnen\n"
                              "und als Assembler-Tabelle exportieren.\n"
                              "\n"
                              "  PROJEKT.sft   \xC3\xB6"
                              "ffnet das Projekt in der Dimension seiner ersten Zeile;\n"
                              "                eine fehlende Datei wird beim ersten Speichern angelegt\n"
                              "  -h, --help    diese Hilfe\n"
                              "  --version     Version\n";

// Prints help or version when the call asks for one; true when it did, and the program ends.
bool auskunftGeben(const Aufruf& aufruf)
{
    if (aufruf.hilfe) {
        std::fputs(HILFE, stdout);
        return true;
    }
    if (aufruf.version) {
        std::puts("zeichensatz " ZEICHENSATZ_VERSION);
        return true;
    }
    return false;
}

} // namespace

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
                      Pfadtext::bytes(plattform.programmOrdner()));

    auto* fenster = new Form_HAUPT(satz, plattform);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        // On a small screen (1024 x 600) the window fits whole and its inner area scrolls.
        fenster->resize(Form_HAUPT::startGroesse(fenster->size(), bildschirm->availableSize(),
                                                 fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight)));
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
        delete uebersetzung;
        return nullptr;
    }
    QCoreApplication::installTranslator(uebersetzung);
    return uebersetzung;
}

int programmAusfuehren(int argc, char** argv)
{
    // Help and version need no display: without one, QApplication would abort. A call
    // with Qt's own options is read only once Qt has taken them.
    QStringList roh;
    for (int i = 1; i < argc; ++i) {
        roh.append(QString::fromLocal8Bit(argv[i]));
    }
    if (const auto frueh = aufrufLesen(roh); frueh && auskunftGeben(*frueh)) {
        return 0;
    }

    QApplication anwendung(argc, argv);
    // Qt has taken its own options (-platform ...); the rest is the editor's.
    QStringList argumente = QCoreApplication::arguments();
    argumente.removeFirst();
    const auto aufruf = aufrufLesen(argumente);
    if (!aufruf) {
        std::fprintf(stderr, "zeichensatz: %s\nHilfe: zeichensatz --help\n", aufruf.meldung().c_str());
        return 2;
    }
    if (auskunftGeben(*aufruf)) {
        return 0;
    }
    qtAufDeutsch(anwendung);
    Form_HAUPT* fenster = Main();
    fenster->startProjekt = aufruf->projekt;
    return QApplication::exec();
}

Ergebnis<Aufruf> aufrufLesen(const QStringList& argumente)
{
    Aufruf aufruf;
    bool nurNoch = false; // after "--" every argument is a file name
    for (const QString& a : argumente) {
        if (!nurNoch && (a == QStringLiteral("-h") || a == QStringLiteral("--help"))) {
            aufruf.hilfe = true;
        } else if (!nurNoch && a == QStringLiteral("--version")) {
            aufruf.version = true;
        } else if (!nurNoch && a == QStringLiteral("--")) {
            nurNoch = true;
        } else if (!nurNoch && a.size() > 1 && a.startsWith(QLatin1Char('-'))) {
            return Ergebnis<Aufruf>::fehler("unbekannte Option: " + a.toStdString());
        } else if (aufruf.projekt.isEmpty()) {
            aufruf.projekt = a;
        } else {
            return Ergebnis<Aufruf>::fehler("nur eine Projektdatei erlaubt: " + a.toStdString());
        }
    }
    return aufruf;
}

} // namespace MODUL_ALLGEMEIN
