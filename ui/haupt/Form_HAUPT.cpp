#include "ui/haupt/Form_HAUPT.hpp"

#include "export/Export.hpp"
#include "glyphs/DimensionLesen.hpp"
#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"
#include "ui/fenster/Form_ASCII_ZEICHENSATZ.hpp"
#include "ui/grund/Ansi.hpp"
#include "ui/grund/AnsiPruefer.hpp"
#include "ui/grund/Fensterbau.hpp"
#include "ui/grund/Plattform.hpp"
#include "ui/grund/Programmsymbol.hpp"
#include "ui/grund/Programmwahl.hpp"
#include "ui/haupt/Codefeld.hpp"
#include "ui/haupt/MenueBearbeiten.hpp"
#include "ui/haupt/MenueSchrift.hpp"
#include "ui/haupt/Pixelzelle.hpp"
#include "ui/haupt/Projektwahl.hpp"
#include "ui/haupt/Rasteransicht.hpp"
#include "ui/haupt/Seitenfenster.hpp"
#include "ui/sitzung/Schrittgruppe.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {

using Fensterbau::px;
using Fensterbau::twipsRechteck;

QFont schrift(const char* name, double punkte, bool fett)
{
    return Fensterbau::schriftMitErsatz(QString::fromLatin1(name), punkte, fett);
}

const QFont& msSansSerif96()
{
    static const QFont f = schrift("MS Sans Serif", 9.6, false);
    return f;
}

QPushButton* knopf(QWidget* innen, const char* name, const QString& text, QRect ort)
{
    auto* k = new QPushButton(text, innen);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(ort);
    k->setAutoDefault(false);
    return k;
}

QLineEdit* feld(QWidget* innen, const char* name, const QString& text, QRect ort, bool grau)
{
    auto* f = new QLineEdit(text, innen);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(ort);
    f->setAlignment(Qt::AlignCenter);
    if (grau) {
        QPalette farben = f->palette();
        farben.setColor(QPalette::Base, QColor(224, 224, 224));
        f->setPalette(farben);
    }
    return f;
}

std::string pfadBytes(const QString& pfad)
{
    return QFile::encodeName(pfad).toStdString();
}

QString pfadText(const std::string& pfad)
{
    return QFile::decodeName(QByteArray::fromStdString(pfad));
}

} // namespace

Form_HAUPT::Form_HAUPT(MODUL_ALLGEMEIN::Zeichensatz& satz, Plattform& plattform, QWidget* parent)
    : QMainWindow(parent), sitzung_(new Sitzung(satz, this)), plattform_(plattform)
{
    setObjectName(QStringLiteral("Form_HAUPT"));
    setWindowTitle(QString());
    setWindowIcon(Programmsymbol::symbol());
    setFont(schrift("MS Sans Serif", 8.25, false));

    auto* innen = new QWidget(this);
    innen->setObjectName(QStringLiteral("Innenflaeche"));
    setCentralWidget(innen);

    // Created in tab order, so that the chain below only has to be confirmed.
    Command_ASCII_PLUS = knopf(innen, "Command_ASCII_PLUS", QStringLiteral(">"), twipsRechteck(8220, 4860, 552, 612));
    Command_ASCII_MINUS = knopf(innen, "Command_ASCII_MINUS", QStringLiteral("<"), twipsRechteck(7080, 4860, 552, 612));
    Command_ASCII_OK = knopf(innen, "Command_ASCII_OK", QStringLiteral("ok"), twipsRechteck(7080, 5520, 1692, 432));
    Text_ASCII_ZAHL = feld(innen, "Text_ASCII_ZAHL", QStringLiteral("65"), twipsRechteck(7680, 5160, 492, 300), false);
    Text_ASCII_ZEICHEN =
        feld(innen, "Text_ASCII_ZEICHEN", QStringLiteral("X"), twipsRechteck(6636, 2448, 2508, 2220), true);
    Text_ASCII_HEX = feld(innen, "Text_ASCII_HEX", QString(), twipsRechteck(7692, 4860, 492, 300), true);
    raster_ = new Rasteransicht(innen, *sitzung_);
    Text_DIMENSION2 = feld(innen, "Text_DIMENSION2", QString(), twipsRechteck(10620, 900, 2595, 240), true);
    Command_SYMBOL2_speichern = knopf(innen, "Command_SYMBOL2_speichern", QStringLiteral("Symbol speichern"),
                                      twipsRechteck(14130, 4020, 1992, 870));
    Command_DATEI_LADEN2 = knopf(innen, "Command_DATEI_LADEN2", QStringLiteral("PROJEKT-Datei laden / anlegen"),
                                 twipsRechteck(10620, 240, 2595, 372));
    Command_CLEAR2 = knopf(innen, "Command_CLEAR2", QStringLiteral("CLEAR"), twipsRechteck(14040, 1980, 1950, 312));
    Command_VOLL2 = knopf(innen, "Command_VOLL2", QStringLiteral("VOLL"), twipsRechteck(14040, 2385, 1950, 312));
    Text_DATEI2 = feld(innen, "Text_DATEI2", QStringLiteral("-"), twipsRechteck(10620, 660, 2595, 228), true);
    Command_EXPORT = knopf(innen, "Command_EXPORT", QStringLiteral("Export..."), twipsRechteck(14160, 7740, 1956, 600));
    Command_DIMMENSION2 =
        knopf(innen, "Command_DIMMENSION2", QStringLiteral("..."), twipsRechteck(13260, 900, 372, 252));
    Command_RECHTS2 = knopf(innen, "Command_RECHTS2", QStringLiteral("----->"), twipsRechteck(14040, 1440, 1950, 312));
    Text_BEMERKUNGEN2 = feld(innen, "Text_BEMERKUNGEN2", QString(), twipsRechteck(10620, 1200, 2595, 240), false);
    Text_BEMERKUNGEN2->setValidator(new AnsiPruefer(Text_BEMERKUNGEN2));

    Command_EXPORT->setFont(schrift("MS Sans Serif", 7.8, true));
    Text_ASCII_ZEICHEN->setFont(schrift("Arial", 100.8, true));
    for (QWidget* w : std::initializer_list<QWidget*>{Command_ASCII_MINUS, Text_ASCII_HEX, Command_ASCII_PLUS,
                                                      Text_ASCII_ZAHL, Command_ASCII_OK}) {
        w->setFont(msSansSerif96());
    }

    QList<QWidget*> kette{Command_ASCII_PLUS, Command_ASCII_MINUS, Command_ASCII_OK,
                          Text_ASCII_ZAHL,    Text_ASCII_ZEICHEN,  Text_ASCII_HEX};
    for (Pixelzelle* z : raster_->zellen()) {
        kette.append(z);
    }
    kette.append({Text_DIMENSION2, Command_SYMBOL2_speichern, Command_DATEI_LADEN2, Command_CLEAR2, Command_VOLL2,
                  Text_DATEI2, Command_EXPORT, Command_DIMMENSION2, Command_RECHTS2, Text_BEMERKUNGEN2});
    for (qsizetype i = 0; i + 1 < kette.size(); ++i) {
        setTabOrder(kette[i], kette[i + 1]);
    }

    auto* datei = menuBar()->addMenu(QStringLiteral("Datei"));
    datei->setObjectName(QStringLiteral("MENUE_DATEI"));
    auto* ende = datei->addAction(QStringLiteral("END"));
    ende->setObjectName(QStringLiteral("MENUE_END"));
    auto* extras = menuBar()->addMenu(QStringLiteral("Extras"));
    extras->setObjectName(QStringLiteral("MENUE_EXTRAS"));
    auto* rechner = extras->addAction(QStringLiteral("Rechner"));
    rechner->setObjectName(QStringLiteral("MENUE_RECHNER"));
    auto* ascii = extras->addAction(QStringLiteral("ASCII"));
    ascii->setObjectName(QStringLiteral("MENUE_ASCII"));

    new MenueBearbeiten(menuBar(), *sitzung_, *raster_);
    menueSchrift_ = new MenueSchrift(menuBar(), this, *sitzung_, plattform_, [this](int code) { codeWaehlen(code); });

    connect(ende, &QAction::triggered, this, &Form_HAUPT::MENUE_END_Click);
    connect(rechner, &QAction::triggered, this, &Form_HAUPT::MENUE_RECHNER_Click);
    connect(ascii, &QAction::triggered, this, &Form_HAUPT::MENUE_ASCII_Click);
    connect(Command_ASCII_OK, &QPushButton::clicked, this, &Form_HAUPT::Command_ASCII_OK_Click);
    connect(Command_ASCII_MINUS, &QPushButton::clicked, this, &Form_HAUPT::Command_ASCII_MINUS_Click);
    connect(Command_ASCII_PLUS, &QPushButton::clicked, this, &Form_HAUPT::Command_ASCII_PLUS_Click);
    connect(Command_VOLL2, &QPushButton::clicked, this, &Form_HAUPT::Command_VOLL2_Click);
    connect(Command_CLEAR2, &QPushButton::clicked, this, &Form_HAUPT::Command_CLEAR2_Click);
    connect(Command_RECHTS2, &QPushButton::clicked, this, &Form_HAUPT::Command_RECHTS2_Click);
    connect(Command_DATEI_LADEN2, &QPushButton::clicked, this, &Form_HAUPT::Command_DATEI_LADEN2_Click);
    connect(Command_SYMBOL2_speichern, &QPushButton::clicked, this, &Form_HAUPT::Command_SYMBOL2_speichern_Click);
    connect(Command_DIMMENSION2, &QPushButton::clicked, this, &Form_HAUPT::Command_DIMMENSION2_Click);
    connect(Command_EXPORT, &QPushButton::clicked, this, &Form_HAUPT::Command_EXPORT_Click);

    // The window's size is its inner area plus the menu bar; the frame stays resizable,
    // and since no layout manages the controls, resizing moves none of them.
    const QSize innenGroesse(px(INNEN_BREITE), px(INNEN_HOEHE));
    resize(innenGroesse.width(), innenGroesse.height() + menuBar()->sizeHint().height());

    Command_ASCII_PLUS->setFocus();

    connect(sitzung_, &Sitzung::codeGeaendert, this, &Form_HAUPT::codeAnzeigen);
    connect(sitzung_, &Sitzung::projektGeaendert, this, [this] { setWindowTitle(sitzung_->titel()); });
    connect(Text_BEMERKUNGEN2, &QLineEdit::textChanged, sitzung_,
            [this](const QString& text) { sitzung_->bemerkungBearbeiten(Ansi::alsBytes(text)); });

    Timer_START = new QTimer(this);
    Timer_START->setObjectName(QStringLiteral("Timer_START"));
    Timer_START->setSingleShot(true);
    Timer_START->setInterval(100);
    connect(Timer_START, &QTimer::timeout, this, &Form_HAUPT::Timer_START_Timer);
    Timer_ANZEIGE = new QTimer(this);
    Timer_ANZEIGE->setObjectName(QStringLiteral("Timer_ANZEIGE"));
    Timer_ANZEIGE->setInterval(500);
    connect(Timer_ANZEIGE, &QTimer::timeout, this, &Form_HAUPT::Timer_ANZEIGE_Timer);
    Timer_START->start();
    Timer_ANZEIGE->start();
}

Form_HAUPT::~Form_HAUPT()
{
    // The cells are deleted with the window after this; the session must not call into them.
    sitzung_->disconnect(this);
}

const Modul_ZEICHNEN::Raster& Form_HAUPT::raster() const
{
    return sitzung_->raster();
}

void Form_HAUPT::melden(const QString& text)
{
    plattform_.meldung(this, text);
}

std::function<bool()> Form_HAUPT::zeilenweiseMalen()
{
    return [selbst = QPointer<Form_HAUPT>(this)] {
        // Paints the grid row by row; a queued END may close and delete the window here.
        QCoreApplication::processEvents();
        return !selbst.isNull();
    };
}

bool Form_HAUPT::RASTER_AUFBAUEN(int breite, int hoehe)
{
    QPointer<Form_HAUPT> selbst(this);
    sitzung_->rasterAufbauen(breite, hoehe, zeilenweiseMalen());
    return !selbst.isNull();
}

void Form_HAUPT::Timer_START_Timer()
{
    Timer_START->stop();
    sitzung_->vorbelegen();
    if (!RASTER_AUFBAUEN(sitzung_->dimension().BREITE, sitzung_->dimension().HOEHE)) {
        return;
    }
    Command_ASCII_OK_Click();
    if (!startProjekt.isEmpty() && !startProjektOeffnen()) {
        return;
    }
    // The project named at the start was opened through the history's own steps; a fresh
    // editor has nothing to undo.
    sitzung_->verlaufLeeren();
    arbeitsbereit_ = true;
    if (beiArbeitsbereit) {
        beiArbeitsbereit();
    }
}

bool Form_HAUPT::startProjektOeffnen()
{
    const QString pfad = startProjekt;
    const QFileInfo info(pfad);
    // A file with content sets the dimension first, as sft2asm reads it; a missing or
    // empty one becomes the project at the current dimension, created by the first save.
    if (info.isFile() && info.size() > 0) {
        const auto inhalt = Projektdatei::anfangLesen(pfadBytes(pfad));
        const auto dimension =
            inhalt ? Projektdatei::dimension(*inhalt) : Ergebnis<MODUL_ALLGEMEIN::Dimension>::fehler(inhalt.meldung());
        if (!dimension) {
            melden(QStringLiteral("Das Projekt kann nicht geöffnet werden: ") + pfad + QStringLiteral("\n") +
                   QString::fromStdString(dimension.meldung()));
            return true;
        }
        QPointer<Form_HAUPT> selbst(this);
        if (!sitzung_->dimensionAendern(*dimension, zeilenweiseMalen()) || !selbst) {
            return false;
        }
    }
    const Projektwahl::Entscheidung e = Projektwahl::entscheiden(sitzung_->satz(), pfad, info.fileName());
    if (e.art == Projektwahl::Art::Abgelehnt) {
        melden(e.meldung);
        return true;
    }
    sitzung_->satzErsetzen(e.satz, info.fileName(), {});
    Command_ASCII_OK_Click();
    return true;
}

void Form_HAUPT::Timer_ANZEIGE_Timer()
{
    Text_DATEI2->setText(pfadText(sitzung_->satz().PROJEKT_NAME));
    Text_DIMENSION2->setText(QString::fromStdString(MODUL_ALLGEMEIN::dimensionText(sitzung_->dimension())));
}

void Form_HAUPT::Command_ASCII_OK_Click()
{
    sitzung_->codeZeigen(Codefeld::zeigeCode(Text_ASCII_ZAHL->text()));
}

void Form_HAUPT::codeAnzeigen(int c)
{
    Text_ASCII_ZAHL->setText(QString::number(c));
    Text_ASCII_ZEICHEN->setText(Ansi::zeichen(c));
    Text_ASCII_HEX->setText(QStringLiteral("x") + QStringLiteral("%1").arg(c, 2, 16, QLatin1Char('0')).toUpper());
    Text_BEMERKUNGEN2->setText(Ansi::alsText(sitzung_->bemerkung()));
}

void Form_HAUPT::schritt(int delta)
{
    if (const auto neu = Codefeld::schritt(Text_ASCII_ZAHL->text(), delta)) {
        Text_ASCII_ZAHL->setText(*neu);
    }
    Command_ASCII_OK_Click();
}

void Form_HAUPT::Command_ASCII_MINUS_Click()
{
    schritt(-1);
}

void Form_HAUPT::Command_ASCII_PLUS_Click()
{
    schritt(+1);
}

void Form_HAUPT::PIX2_Click(int zelle)
{
    sitzung_->zelleUmschalten(zelle);
}

void Form_HAUPT::Command_VOLL2_Click()
{
    sitzung_->voll();
}

void Form_HAUPT::Command_CLEAR2_Click()
{
    sitzung_->leeren();
}

void Form_HAUPT::Command_RECHTS2_Click()
{
    sitzung_->nachRechts();
}

void Form_HAUPT::Command_DATEI_LADEN2_Click()
{
    const Plattform::DateiDialog dialog{QStringLiteral("Datei-Laden"), plattform_.programmOrdner(),
                                        pfadText(sitzung_->satz().PROJEKT_NAME)};
    const auto wahl = plattform_.dateiWaehlen(this, dialog);
    QPointer<Form_HAUPT> selbst(this);
    // Lets the closed dialog's area be repainted; a queued END may delete the window here.
    QCoreApplication::processEvents();
    if (!selbst || !wahl) {
        return;
    }

    const Projektwahl::Entscheidung e = Projektwahl::entscheiden(sitzung_->satz(), wahl->pfad, wahl->titel);
    if (e.art == Projektwahl::Art::Abgelehnt) {
        melden(e.meldung);
        return;
    }
    const bool neu = e.art == Projektwahl::Art::Neu;
    const Schrittgruppe schritt(*sitzung_, neu ? QStringLiteral("Projekt anlegen") : QStringLiteral("Projekt laden"));
    sitzung_->satzErsetzen(e.satz, wahl->titel, {});
    if (neu) {
        melden(QStringLiteral("Neues Projekt wird angelegt"));
        Command_SYMBOL2_speichern_Click();
    } else {
        Command_ASCII_OK_Click();
    }
}

void Form_HAUPT::Command_SYMBOL2_speichern_Click()
{
    const auto code = Codefeld::speicherCode(Text_ASCII_ZAHL->text());
    if (!code) {
        melden(QString::fromStdString(code.meldung()));
        return;
    }
    sitzung_->symbolSpeichern(*code);

    const MODUL_ALLGEMEIN::Zeichensatz& satz = sitzung_->satz();
    if (satz.PROJEKT_DATEI.empty()) {
        melden(QStringLiteral("Keine Projekt-Datei ausgewählt"));
        return;
    }
    const auto laenge = Datei::laenge(satz.PROJEKT_DATEI);
    if (!laenge || *laenge == 0) {
        melden(QStringLiteral("Neues Projekt wird angelegt"));
    }
    if (const auto gespeichert = Projektdatei::schreiben(satz, satz.PROJEKT_DATEI); !gespeichert) {
        melden(QStringLiteral("Das Projekt wurde nicht gespeichert.\n") +
               QString::fromStdString(gespeichert.meldung()));
    }
}

void Form_HAUPT::Command_DIMMENSION2_Click()
{
    const QString bisher = QString::fromStdString(MODUL_ALLGEMEIN::dimensionText(sitzung_->dimension()));
    const QString antwort =
        plattform_.eingabe(this, QStringLiteral("max 400 Pixel"), QStringLiteral("DIMENSION"), bisher);
    if (antwort.isEmpty()) {
        return;
    }
    const auto gelesen = MODUL_ALLGEMEIN::dimensionLesen(Ansi::zahlText(antwort));
    if (!gelesen) {
        melden(QString::fromStdString(gelesen.meldung()) + QStringLiteral("\nDie Dimension bleibt ") + bisher +
               QStringLiteral("."));
        return;
    }
    sitzung_->dimensionAendern(*gelesen, zeilenweiseMalen());
}

void Form_HAUPT::Command_EXPORT_Click()
{
    Command_ASCII_OK_Click();
    QPointer<Form_HAUPT> selbst(this);
    // Paints the code just shown before the export; a queued END may delete the window here.
    QCoreApplication::processEvents();
    if (!selbst) {
        return;
    }
    const auto ergebnis = Export::EXPORT_SCHREIBEN(sitzung_->satz(), pfadBytes(plattform_.programmOrdner()),
                                                   Ansi::alsBytes(plattform_.kurzesDatum()));
    if (!ergebnis) {
        melden(QString::fromStdString(ergebnis.meldung()));
        if (ergebnis.meldung() == Export::MELDUNG_FELD) {
            plattform_.beenden();
        }
        return;
    }
    const QString pfad = pfadText(*ergebnis);
    melden(QStringLiteral("Erfolgreich gespeichert in: ") + QDir::toNativeSeparators(pfad));
    // Whether the viewer starts is its own affair; the export is done.
    Programmwahl::textAnzeigen(plattform_, pfad);
}

void Form_HAUPT::codeWaehlen(int code)
{
    Text_ASCII_ZAHL->setText(QString::number(code));
    Command_ASCII_OK_Click();
}

// ---- The menus' entries, for whoever calls them as the window's own -----------------------

void Form_HAUPT::MENUE_UEBERSICHT_Click()
{
    menueSchrift_->uebersicht();
}

void Form_HAUPT::MENUE_PRUEFEN_Click()
{
    menueSchrift_->pruefen();
}

void Form_HAUPT::MENUE_EXPORTIEREN_ALS_Click()
{
    menueSchrift_->exportierenAls();
}

void Form_HAUPT::MENUE_SCHRIFT_IMPORTIEREN_Click()
{
    menueSchrift_->importieren();
}

void Form_HAUPT::MENUE_SCHRIFT_INSTALLIERT_Click()
{
    menueSchrift_->installiertImportieren();
}

void Form_HAUPT::kopieren()
{
    MenueBearbeiten::kopieren(*sitzung_);
}

void Form_HAUPT::einfuegen()
{
    MenueBearbeiten::einfuegen(*sitzung_);
}

void Form_HAUPT::rueckgaengig()
{
    sitzung_->rueckgaengig();
}

void Form_HAUPT::wiederholen()
{
    sitzung_->wiederholen();
}

QString Form_HAUPT::zellenTooltip(int zelle) const
{
    return raster_->tooltip(zelle);
}

bool Form_HAUPT::bytegrenzen() const
{
    return raster_->bytegrenzen();
}

void Form_HAUPT::bytegrenzenZeigen(bool an)
{
    raster_->bytegrenzenZeigen(an);
}

void Form_HAUPT::MENUE_END_Click()
{
    close();
}

void Form_HAUPT::MENUE_RECHNER_Click()
{
    const QStringList kandidaten = Programmwahl::rechnerKandidaten();
    if (!Programmwahl::rechnerStarten(plattform_, kandidaten)) {
        melden(QStringLiteral("Es ließ sich kein Rechner starten. Gesucht wurden: ") +
               kandidaten.join(QStringLiteral(", ")) + QStringLiteral("."));
    }
}

void Form_HAUPT::MENUE_ASCII_Click()
{
    if (ascii_) {
        Seitenfenster::zeigen(ascii_);
        return;
    }
    // Without a parent: the table lives on when the main window closes.
    ascii_ = new Form_ASCII_ZEICHENSATZ();
    ascii_->show();
}
