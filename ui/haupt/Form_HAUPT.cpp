#include "ui/haupt/Form_HAUPT.hpp"

#include "export/Export.hpp"
#include "glyphs/DimensionLesen.hpp"
#include "glyphs/Transformationen.hpp"
#include "import/Installiert.hpp"
#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"
#include "ui/grund/Ansi.hpp"
#include "ui/grund/AnsiPruefer.hpp"
#include "ui/haupt/Bytelage.hpp"
#include "ui/haupt/Codefeld.hpp"
#include "ui/fenster/ExportierenAls.hpp"
#include "ui/grund/Fensterbau.hpp"
#include "ui/fenster/Form_ASCII_ZEICHENSATZ.hpp"
#include "ui/import/Form_IMPORT.hpp"
#include "ui/fenster/Form_PRUEFEN.hpp"
#include "ui/fenster/Form_UEBERSICHT.hpp"
#include "ui/zeichenflaeche/Form_ZEICHENFLAECHE.hpp"
#include "ui/haupt/Pixelzelle.hpp"
#include "ui/grund/Plattform.hpp"
#include "ui/grund/Programmsymbol.hpp"
#include "ui/grund/Programmwahl.hpp"
#include "ui/haupt/Projektwahl.hpp"
#include "ui/sitzung/Sitzung.hpp"
#include "ui/haupt/Zwischenablage.hpp"

#include "check/Pruefung.hpp"

#include <QClipboard>
#include <QCloseEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QKeyEvent>
#include <QShortcut>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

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
    titelSetzen();
    setWindowIcon(Programmsymbol::symbol());
    setFont(schrift("MS Sans Serif", 8.25, false));

    auto* innen = new QWidget(this);
    innen->setObjectName(QStringLiteral("Innenflaeche"));
    setCentralWidget(innen);
    innen_ = innen;

    // Created in tab order, so that the chain below only has to be confirmed.
    Command_ASCII_PLUS = knopf(innen, "Command_ASCII_PLUS", QStringLiteral(">"), twipsRechteck(8220, 4860, 552, 612));
    Command_ASCII_MINUS = knopf(innen, "Command_ASCII_MINUS", QStringLiteral("<"), twipsRechteck(7080, 4860, 552, 612));
    Command_ASCII_OK = knopf(innen, "Command_ASCII_OK", QStringLiteral("ok"), twipsRechteck(7080, 5520, 1692, 432));
    Text_ASCII_ZAHL = feld(innen, "Text_ASCII_ZAHL", QStringLiteral("65"), twipsRechteck(7680, 5160, 492, 300), false);
    Text_ASCII_ZEICHEN =
        feld(innen, "Text_ASCII_ZEICHEN", QStringLiteral("X"), twipsRechteck(6636, 2448, 2508, 2220), true);
    Text_ASCII_HEX = feld(innen, "Text_ASCII_HEX", QString(), twipsRechteck(7692, 4860, 492, 300), true);
    zellenErstellen(innen);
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
    auto* bemerkungsPruefer = new AnsiPruefer(Text_BEMERKUNGEN2);
    Text_BEMERKUNGEN2->setValidator(bemerkungsPruefer);
    // A refused character is said beside the field, not in a box at every key.
    connect(bemerkungsPruefer, &AnsiPruefer::abgelehnt, this, [this](const QString& grund) {
        Text_BEMERKUNGEN2->setToolTip(grund);
        QToolTip::showText(Text_BEMERKUNGEN2->mapToGlobal(QPoint(0, Text_BEMERKUNGEN2->height())), grund,
                           Text_BEMERKUNGEN2);
    });
    connect(Text_BEMERKUNGEN2, &QLineEdit::textEdited, Text_BEMERKUNGEN2, [this] { Text_BEMERKUNGEN2->setToolTip({}); });

    Command_EXPORT->setFont(schrift("MS Sans Serif", 7.8, true));
    Text_ASCII_ZEICHEN->setFont(schrift("Arial", 100.8, true));
    for (QWidget* w : std::initializer_list<QWidget*>{Command_ASCII_MINUS, Text_ASCII_HEX, Command_ASCII_PLUS,
                                                      Text_ASCII_ZAHL, Command_ASCII_OK}) {
        w->setFont(msSansSerif96());
    }

    QList<QWidget*> kette{Command_ASCII_PLUS, Command_ASCII_MINUS, Command_ASCII_OK,
                          Text_ASCII_ZAHL,    Text_ASCII_ZEICHEN,  Text_ASCII_HEX};
    for (Pixelzelle* z : PIX2_) {
        kette.append(z);
    }
    kette.append({Text_DIMENSION2, Command_SYMBOL2_speichern, Command_DATEI_LADEN2, Command_CLEAR2, Command_VOLL2,
                  Text_DATEI2, Command_EXPORT, Command_DIMMENSION2, Command_RECHTS2, Text_BEMERKUNGEN2});
    for (qsizetype i = 0; i + 1 < kette.size(); ++i) {
        setTabOrder(kette[i], kette[i + 1]);
    }

    auto* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("MENUE_DATEI"));
    auto* ende = datei->addAction(QStringLiteral("END"));
    ende->setObjectName(QStringLiteral("MENUE_END"));
    auto* extras = menuBar()->addMenu(QStringLiteral("E&xtras"));
    extras->setObjectName(QStringLiteral("MENUE_EXTRAS"));
    auto* rechner = extras->addAction(QStringLiteral("Rechner"));
    rechner->setObjectName(QStringLiteral("MENUE_RECHNER"));
    auto* ascii = extras->addAction(QStringLiteral("ASCII"));
    ascii->setObjectName(QStringLiteral("MENUE_ASCII"));

    menueBearbeitenAnlegen();
    menueSchriftAnlegen();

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
    connect(sitzung_, &Sitzung::projektGeaendert, this, &Form_HAUPT::titelSetzen);
    connect(sitzung_, &Sitzung::gesichertGeaendert, this, &QWidget::setWindowModified);
    connect(Text_ASCII_ZAHL, &QLineEdit::textChanged, this, &Form_HAUPT::codefeldVergleichen);
    // Ctrl+S is "Symbol speichern", as the button's access key shows.
    auto* speichern = new QShortcut(QKeySequence::Save, this);
    speichern->setObjectName(QStringLiteral("KUERZEL_SPEICHERN"));
    connect(speichern, &QShortcut::activated, this, &Form_HAUPT::Command_SYMBOL2_speichern_Click);
    Command_SYMBOL2_speichern->setToolTip(QStringLiteral("Symbol speichern (Strg+S)"));
#ifndef QT_NO_SESSIONMANAGER
    // The desktop's logout: the same one question as closing the window.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& sitzungsVerwalter) {
        if (schliessenBestaetigt_ || !sitzung_->ungesichert() || !sitzungsVerwalter.allowsInteraction()) {
            return;
        }
        const bool erlaubt = Projektsicherung::schliessenErlaubt(*sitzung_, plattform_, this,
                                                                 [this] { return sichernVorDemSchliessen(); });
        sitzungsVerwalter.release();
        if (erlaubt) {
            schliessenBestaetigt_ = true;
        } else {
            sitzungsVerwalter.cancel();
        }
    });
#endif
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

void Form_HAUPT::zellenErstellen(QWidget* innen)
{
    for (int i = 0; i < MODUL_ALLGEMEIN::ANZAHL_ZELLEN; ++i) {
        auto* z = new Pixelzelle(i, innen);
        PIX2_[static_cast<std::size_t>(i)] = z;
        connect(z, &Pixelzelle::gedrueckt, this, &Form_HAUPT::strichBeginnen);
        connect(z, &Pixelzelle::gezogen, this, &Form_HAUPT::strichZiehen);
        connect(z, &Pixelzelle::losgelassen, sitzung_, &Sitzung::strichBeenden);
        connect(z, &Pixelzelle::taste, this, &Form_HAUPT::zellenTaste);
        connect(z, &Pixelzelle::tooltipGefragt, this,
                [this, z](QPoint ort) { QToolTip::showText(ort, zellenTooltip(z->index()), z); });
    }
    connect(sitzung_, &Sitzung::zelleGeaendert, this, &Form_HAUPT::zelleAktualisieren);
    for (int i = 0; i < MODUL_ALLGEMEIN::ANZAHL_ZELLEN; ++i) {
        zelleAktualisieren(i);
    }
}

void Form_HAUPT::zelleAktualisieren(int zelle)
{
    const Modul_ZEICHNEN::Raster& raster = sitzung_->raster();
    const Modul_ZEICHNEN::Zelle& z = raster.PIX2[static_cast<std::size_t>(zelle)];
    Pixelzelle* w = PIX2_[static_cast<std::size_t>(zelle)];
    if (w->setzeFarbe(QColor::fromRgb(raster.farbe(zelle))) && !w->isHidden()) {
        if (neuZuMalen_.isNull()) {
            // Painted once, when the handler that changed the cells has returned or lets
            // events run.
            QMetaObject::invokeMethod(this, &Form_HAUPT::rasterMalen, Qt::QueuedConnection);
        }
        neuZuMalen_ |= w->geometry();
    }
    const QRect ort = twipsRechteck(z.links, z.oben, Modul_ZEICHNEN::ZELLE_GROESSE, Modul_ZEICHNEN::ZELLE_GROESSE);
    if (w->geometry() != ort) {
        w->setGeometry(ort);
        // Only the cells still stacked at their design place need to hide the ones
        // beneath them; once placed, no cell overlaps another.
        w->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    // Hidden explicitly, shown by clearing that flag, so cells follow the window's visibility.
    if (w->isHidden() == z.sichtbar) {
        w->setVisible(z.sichtbar);
    }
}

void Form_HAUPT::rasterMalen()
{
    innen_->update(neuZuMalen_);
    neuZuMalen_ = QRect();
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
    // What the start shows is what the project file holds (or a project not yet written).
    sitzung_->alsGesichertMerken();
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
    if (!e.meldung.isEmpty()) {
        melden(e.meldung);
    }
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
    codefeldVergleichen();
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
    projektOeffnen(wahl->pfad, wahl->titel);
}

void Form_HAUPT::projektOeffnen(const QString& pfad, const QString& titel)
{
    // The glyph set the file is read into: at the dimension its first line names, so that
    // glyphs and first line agree; the editor's own where the line names none.
    MODUL_ALLGEMEIN::Zeichensatz basis = sitzung_->satz();
    const QFileInfo info(pfad);
    if (info.isFile() && info.size() > 0) {
        const auto inhalt = Projektdatei::anfangLesen(pfadBytes(pfad));
        if (inhalt && Projektdatei::nenntDimension(Projektdatei::ersteZeile(*inhalt))) {
            const auto dimension = Projektdatei::dimension(*inhalt);
            if (!dimension) {
                melden(QStringLiteral("Das Projekt kann nicht geöffnet werden: ") + pfad + QStringLiteral("\n") +
                       QString::fromStdString(dimension.meldung()) + QStringLiteral("\nEs wurde nichts geladen."));
                return;
            }
            const MODUL_ALLGEMEIN::Dimension editor = sitzung_->dimension();
            if (dimension->BREITE != editor.BREITE || dimension->HOEHE != editor.HOEHE) {
                if (plattform_.frage(this, Projektsicherung::ladenFrage(*dimension, editor),
                                     Projektsicherung::ladenKnoepfe(*dimension)) != 0) {
                    return;
                }
                basis.DIMENSION2 = *dimension;
                MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(basis);
            }
        }
    }

    const Projektwahl::Entscheidung e = Projektwahl::entscheiden(basis, pfad, titel);
    if (e.art == Projektwahl::Art::Abgelehnt) {
        melden(e.meldung);
        return;
    }
    const bool neu = e.art == Projektwahl::Art::Neu;
    sitzung_->schrittBeginnen(neu ? QStringLiteral("Projekt anlegen") : QStringLiteral("Projekt laden"));
    sitzung_->satzErsetzen(e.satz, titel, {});
    if (neu) {
        melden(QStringLiteral("Neues Projekt wird angelegt"));
        Command_SYMBOL2_speichern_Click();
    } else {
        Command_ASCII_OK_Click();
        sitzung_->alsGesichertMerken();
    }
    sitzung_->schrittBeenden();
    if (!e.meldung.isEmpty()) {
        melden(e.meldung);
    }
}

void Form_HAUPT::Command_SYMBOL2_speichern_Click()
{
    (void)symbolSpeichernUndSchreiben();
}

Projektsicherung::Ausgang Form_HAUPT::symbolSpeichernUndSchreiben()
{
    const auto code = Codefeld::speicherCode(Text_ASCII_ZAHL->text());
    if (!code) {
        melden(QString::fromStdString(code.meldung()));
        return Projektsicherung::Ausgang::Fehlgeschlagen;
    }
    sitzung_->symbolSpeichern(*code);

    const MODUL_ALLGEMEIN::Zeichensatz& satz = sitzung_->satz();
    if (satz.PROJEKT_DATEI.empty()) {
        melden(QStringLiteral("Keine Projekt-Datei ausgewählt"));
        return Projektsicherung::Ausgang::Fehlgeschlagen;
    }
    const auto laenge = Datei::laenge(satz.PROJEKT_DATEI);
    if (!laenge || *laenge == 0) {
        melden(QStringLiteral("Neues Projekt wird angelegt"));
    }
    return Projektsicherung::schreiben(*sitzung_, plattform_, this, [this] {
        const MODUL_ALLGEMEIN::Zeichensatz& s = sitzung_->satz();
        projektOeffnen(pfadText(s.PROJEKT_DATEI), sitzung_->titel());
    });
}

Projektsicherung::Ausgang Form_HAUPT::sichernVorDemSchliessen()
{
    if (sitzung_->ungespeichert()) {
        return symbolSpeichernUndSchreiben();
    }
    if (sitzung_->satz().PROJEKT_DATEI.empty()) {
        melden(QStringLiteral("Keine Projekt-Datei ausgewählt"));
        return Projektsicherung::Ausgang::Fehlgeschlagen;
    }
    return Projektsicherung::schreiben(*sitzung_, plattform_, this, [this] {
        projektOeffnen(pfadText(sitzung_->satz().PROJEKT_DATEI), sitzung_->titel());
    });
}

void Form_HAUPT::resizeEvent(QResizeEvent* ereignis)
{
    QMainWindow::resizeEvent(ereignis);
    // The controls stand at fixed places; on a screen smaller than the window (1024 x 600)
    // the inner area scrolls instead of losing its right and bottom buttons.
    const QSize innenGroesse(px(INNEN_BREITE), px(INNEN_HOEHE));
    const int menue = menuBar()->isVisible() ? menuBar()->height() : 0;
    if (rollen_ == nullptr && (width() < innenGroesse.width() || height() - menue < innenGroesse.height())) {
        takeCentralWidget();
        rollen_ = new QScrollArea(this);
        rollen_->setObjectName(QStringLiteral("Bereich_INNEN"));
        rollen_->setFrameShape(QFrame::NoFrame);
        innen_->setMinimumSize(innenGroesse);
        rollen_->setWidget(innen_);
        rollen_->setWidgetResizable(true);
        setCentralWidget(rollen_);
    }
}

void Form_HAUPT::closeEvent(QCloseEvent* ereignis)
{
    if (!schliessenBestaetigt_ && !Projektsicherung::schliessenErlaubt(*sitzung_, plattform_, this, [this] {
            return sichernVorDemSchliessen();
        })) {
        ereignis->ignore();
        return;
    }
    schliessenBestaetigt_ = true;
    QMainWindow::closeEvent(ereignis);
}

void Form_HAUPT::titelSetzen()
{
    // Qt shows "[*]" as "*" while the window is modified, and nothing otherwise.
    setWindowTitle(sitzung_->titel() + QStringLiteral("[*]"));
}

void Form_HAUPT::codefeldVergleichen()
{
    // Until "ok" the grid still holds the shown code; "Symbol speichern" would store it under
    // the typed one. The character field greys out and says so.
    const bool anders = sitzung_->code() >= 0 && Text_ASCII_ZAHL->text() != QString::number(sitzung_->code());
    Text_ASCII_ZEICHEN->setEnabled(!anders);
    Text_ASCII_ZEICHEN->setToolTip(
        anders ? QStringLiteral("Gezeigt wird noch Code %1; „ok“ zeigt den eingegebenen Code, „Symbol speichern“ "
                                "speichert das Raster unter dem eingegebenen.")
                     .arg(sitzung_->code())
               : QString());
}

void Form_HAUPT::zellenTaste(int zelle, int taste)
{
    const Modul_ZEICHNEN::Raster& raster = sitzung_->raster();
    const int breite = raster.breite;
    if (breite <= 0) {
        return;
    }
    // Cell i sits in row i / breite, column i % breite counted from the right.
    int ziel = zelle;
    switch (taste) {
    case Qt::Key_Space:
        sitzung_->zelleUmschalten(zelle);
        return;
    case Qt::Key_Left:
        ziel = zelle % breite + 1 < breite ? zelle + 1 : zelle;
        break;
    case Qt::Key_Right:
        ziel = zelle % breite > 0 ? zelle - 1 : zelle;
        break;
    case Qt::Key_Up:
        ziel = zelle - breite;
        break;
    case Qt::Key_Down:
        ziel = zelle + breite;
        break;
    default:
        return;
    }
    if (ziel >= 0 && ziel < MODUL_ALLGEMEIN::ANZAHL_ZELLEN && raster.PIX2[static_cast<std::size_t>(ziel)].sichtbar) {
        PIX2_[static_cast<std::size_t>(ziel)]->setFocus(Qt::OtherFocusReason);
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
    // One question before the drawn glyphs are preset away (undo still brings them back).
    if ((Projektsicherung::gestaltet(sitzung_->satz()) || sitzung_->ungespeichert()) &&
        plattform_.frage(this, Projektsicherung::dimensionFrage(*gelesen), Projektsicherung::DIMENSION_KNOEPFE) != 0) {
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

void Form_HAUPT::menueSchriftAnlegen()
{
    auto* schrift = menuBar()->addMenu(QStringLiteral("&Schrift"));
    schrift->setObjectName(QStringLiteral("MENUE_SCHRIFT"));
    auto* uebersicht = schrift->addAction(QStringLiteral("Übersicht"));
    uebersicht->setObjectName(QStringLiteral("MENUE_UEBERSICHT"));
    uebersicht->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
    connect(uebersicht, &QAction::triggered, this, &Form_HAUPT::MENUE_UEBERSICHT_Click);
    auto* pruefen = schrift->addAction(QStringLiteral("Prüfen"));
    pruefen->setObjectName(QStringLiteral("MENUE_PRUEFEN"));
    pruefen->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(pruefen, &QAction::triggered, this, &Form_HAUPT::MENUE_PRUEFEN_Click);
    auto* exportierenAls = schrift->addAction(QStringLiteral("Exportieren als..."));
    exportierenAls->setObjectName(QStringLiteral("MENUE_EXPORTIEREN_ALS"));
    exportierenAls->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    connect(exportierenAls, &QAction::triggered, this, &Form_HAUPT::MENUE_EXPORTIEREN_ALS_Click);
    schrift->addSeparator();
    auto* datei = schrift->addAction(QStringLiteral("Schrift importieren..."));
    datei->setObjectName(QStringLiteral("MENUE_SCHRIFT_IMPORTIEREN"));
    datei->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    connect(datei, &QAction::triggered, this, &Form_HAUPT::MENUE_SCHRIFT_IMPORTIEREN_Click);
    auto* installiert = schrift->addAction(QStringLiteral("Installierte Schrift importieren..."));
    installiert->setObjectName(QStringLiteral("MENUE_SCHRIFT_INSTALLIERT"));
    connect(installiert, &QAction::triggered, this, &Form_HAUPT::MENUE_SCHRIFT_INSTALLIERT_Click);
}

void Form_HAUPT::zeigen(QWidget* fenster)
{
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

void Form_HAUPT::codeWaehlen(int code)
{
    Text_ASCII_ZAHL->setText(QString::number(code));
    Command_ASCII_OK_Click();
}

void Form_HAUPT::MENUE_UEBERSICHT_Click()
{
    // Without a parent, beside this window as the character table is; it closes with
    // the session.
    if (!uebersicht_) {
        uebersicht_ = new Form_UEBERSICHT(*sitzung_);
        uebersicht_->setAttribute(Qt::WA_DeleteOnClose);
        connect(uebersicht_, &Form_UEBERSICHT::codeGewaehlt, this, &Form_HAUPT::codeWaehlen);
    }
    zeigen(uebersicht_);
}

void Form_HAUPT::MENUE_ZEICHENFLAECHE_Click()
{
    if (!zeichenflaeche_) {
        zeichenflaeche_ = new Form_ZEICHENFLAECHE(*sitzung_, plattform_);
        zeichenflaeche_->setAttribute(Qt::WA_DeleteOnClose);
    }
    zeigen(zeichenflaeche_);
}

void Form_HAUPT::MENUE_PRUEFEN_Click()
{
    if (!pruefen_) {
        pruefen_ = new Form_PRUEFEN(*sitzung_);
        pruefen_->setAttribute(Qt::WA_DeleteOnClose);
        connect(pruefen_, &Form_PRUEFEN::codeGewaehlt, this, &Form_HAUPT::codeWaehlen);
    }
    zeigen(pruefen_);
}

void Form_HAUPT::MENUE_SCHRIFT_IMPORTIEREN_Click()
{
    Plattform::DateiDialog dialog;
    dialog.titel = QStringLiteral("Schrift importieren");
    dialog.filter = Form_IMPORT::dateiFilter();
    if (const auto wahl = plattform_.dateiWaehlen(this, dialog)) {
        importOeffnen(wahl->pfad);
    }
}

void Form_HAUPT::MENUE_SCHRIFT_INSTALLIERT_Click()
{
    const QString name =
        plattform_.eingabe(this, QStringLiteral("Name der installierten Schrift (etwa DejaVu Sans Mono):"),
                           QStringLiteral("Installierte Schrift importieren"), QString());
    if (name.trimmed().isEmpty()) {
        return;
    }
    const auto pfad = Import::installierteSchrift(name.trimmed().toStdString());
    if (!pfad) {
        melden(QString::fromStdString(pfad.meldung()));
        return;
    }
    importOeffnen(QFile::decodeName(pfad->c_str()));
}

void Form_HAUPT::importOeffnen(const QString& pfad)
{
    auto schrift = Import::Schrift::laden(QFile::encodeName(pfad).toStdString());
    if (!schrift) {
        melden(QString::fromStdString(schrift.meldung()));
        return;
    }
    // What cannot be imported at all (a table under another dimension) is said at once,
    // not in a dialog whose every option would say the same.
    if (const auto probe = Import::importieren(*schrift, sitzung_->satz(), {}); !probe) {
        melden(QString::fromStdString(probe.meldung()));
        return;
    }
    auto* dialog = new Form_IMPORT(std::move(*schrift), sitzung_->satz(), sitzung_->code(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const auto& ergebnis = dialog->ergebnis();
        if (!ergebnis) {
            return;
        }
        // One step: the glyph set and the grid showing the imported glyph of the current code.
        sitzung_->schrittBeginnen(QStringLiteral("Schrift importieren"));
        sitzung_->importAnwenden(ergebnis->satz, QStringLiteral("Schrift importieren"));
        if (sitzung_->code() >= 0) {
            sitzung_->codeZeigen(sitzung_->code());
        }
        sitzung_->schrittBeenden();
        melden(QStringLiteral("Schrift importiert.\n") +
               QString::fromStdString(Import::berichtText(ergebnis->bericht)));
    });
    dialog->open();
}

void Form_HAUPT::MENUE_EXPORTIEREN_ALS_Click()
{
    if (!exportierenAls_) {
        exportierenAls_ = new ExportierenAls(*sitzung_, plattform_);
        exportierenAls_->setAttribute(Qt::WA_DeleteOnClose);
    }
    zeigen(exportierenAls_);
}

void Form_HAUPT::menueBearbeitenAnlegen()
{
    // After the menus of the original window; only these entries carry shortcuts. A text
    // field with the focus takes its own Ctrl+Z, Ctrl+C and Ctrl+V first.
    auto* bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("MENUE_BEARBEITEN"));

    QUndoStack& verlauf = sitzung_->verlauf();
    MENUE_RUECKGAENGIG = bearbeiten->addAction(QStringLiteral("Rückgängig"));
    MENUE_RUECKGAENGIG->setObjectName(QStringLiteral("MENUE_RUECKGAENGIG"));
    MENUE_RUECKGAENGIG->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    MENUE_WIEDERHOLEN = bearbeiten->addAction(QStringLiteral("Wiederholen"));
    MENUE_WIEDERHOLEN->setObjectName(QStringLiteral("MENUE_WIEDERHOLEN"));
    MENUE_WIEDERHOLEN->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    const auto texte = [this, &verlauf] {
        const QString r = verlauf.undoText();
        const QString w = verlauf.redoText();
        MENUE_RUECKGAENGIG->setText(r.isEmpty() ? QStringLiteral("Rückgängig") : QStringLiteral("Rückgängig: ") + r);
        MENUE_WIEDERHOLEN->setText(w.isEmpty() ? QStringLiteral("Wiederholen") : QStringLiteral("Wiederholen: ") + w);
        MENUE_RUECKGAENGIG->setEnabled(verlauf.canUndo());
        MENUE_WIEDERHOLEN->setEnabled(verlauf.canRedo());
    };
    texte();
    connect(&verlauf, &QUndoStack::indexChanged, this, texte);
    connect(&verlauf, &QUndoStack::cleanChanged, this, texte);
    connect(MENUE_RUECKGAENGIG, &QAction::triggered, this, &Form_HAUPT::rueckgaengig);
    connect(MENUE_WIEDERHOLEN, &QAction::triggered, this, &Form_HAUPT::wiederholen);

    const auto eintrag = [this, bearbeiten](const char* name, const QString& text, QKeySequence taste) {
        QAction* a = bearbeiten->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(taste);
        return a;
    };
    bearbeiten->addSeparator();
    QAction* kopieren = eintrag("MENUE_KOPIEREN", QStringLiteral("Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C));
    MENUE_EINFUEGEN = eintrag("MENUE_EINFUEGEN", QStringLiteral("Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(kopieren, &QAction::triggered, this, &Form_HAUPT::kopieren);
    connect(MENUE_EINFUEGEN, &QAction::triggered, this, &Form_HAUPT::einfuegen);
    QClipboard* ablage = QGuiApplication::clipboard();
    // A disabled entry says why in its tooltip, so Ctrl+V doing nothing is not a riddle.
    bearbeiten->setToolTipsVisible(true);
    const auto einfuegbar = [this, ablage] {
        const bool ok = Zwischenablage::einfuegbar(ablage->mimeData());
        MENUE_EINFUEGEN->setEnabled(ok);
        MENUE_EINFUEGEN->setToolTip(ok ? QStringLiteral("Einfügen") : Zwischenablage::keineGlyphe(ablage->mimeData()));
    };
    einfuegbar();
    connect(ablage, &QClipboard::dataChanged, this, einfuegbar);

    bearbeiten->addSeparator();
    struct Umformung {
        const char* name;
        const char* text;
        QKeySequence taste;
        Glyphen::Bitmap (*umformen)(const Glyphen::Bitmap&);
    };
    const Umformung umformungen[] = {
        {"MENUE_NACH_LINKS", "Nach links schieben", QKeySequence(Qt::CTRL | Qt::Key_Left), &Glyphen::nachLinks},
        {"MENUE_NACH_RECHTS", "Nach rechts schieben", QKeySequence(Qt::CTRL | Qt::Key_Right), nullptr},
        {"MENUE_NACH_OBEN", "Nach oben schieben", QKeySequence(Qt::CTRL | Qt::Key_Up), &Glyphen::nachOben},
        {"MENUE_NACH_UNTEN", "Nach unten schieben", QKeySequence(Qt::CTRL | Qt::Key_Down), &Glyphen::nachUnten},
        {"MENUE_WAAGERECHT_SPIEGELN", "Waagerecht spiegeln", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H),
         &Glyphen::waagerechtSpiegeln},
        {"MENUE_SENKRECHT_SPIEGELN", "Senkrecht spiegeln", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
         &Glyphen::senkrechtSpiegeln},
        {"MENUE_INVERTIEREN", "Invertieren", QKeySequence(Qt::CTRL | Qt::Key_I), &Glyphen::invertieren},
    };
    for (const Umformung& u : umformungen) {
        QAction* a = eintrag(u.name, QString::fromUtf8(u.text), u.taste);
        if (u.umformen == nullptr) {
            // The same as "----->".
            connect(a, &QAction::triggered, this, &Form_HAUPT::Command_RECHTS2_Click);
        } else {
            connect(a, &QAction::triggered, this,
                    [this, u] { sitzung_->bildUmformen(u.umformen, QString::fromUtf8(u.text)); });
        }
    }

    bearbeiten->addSeparator();
    // Ctrl+Shift+Z is redo; F for "Fläche".
    connect(eintrag("MENUE_ZEICHENFLAECHE", QStringLiteral("Zeichenfläche"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)),
            &QAction::triggered, this, &Form_HAUPT::MENUE_ZEICHENFLAECHE_Click);
    MENUE_BYTEGRENZEN =
        eintrag("MENUE_BYTEGRENZEN", QStringLiteral("Bytegrenzen zeigen"), QKeySequence(Qt::CTRL | Qt::Key_B));
    MENUE_BYTEGRENZEN->setCheckable(true);
    connect(MENUE_BYTEGRENZEN, &QAction::toggled, this, &Form_HAUPT::bytegrenzenZeigen);
    innen_->installEventFilter(this);
    connect(sitzung_, &Sitzung::dimensionGeaendert, innen_, qOverload<>(&QWidget::update));
}

QString Form_HAUPT::zellenTooltip(int zelle) const
{
    return Bytelage::tooltip(sitzung_->bild(), sitzung_->dimension(), sitzung_->code(), zelle, sitzung_->exportziel());
}

void Form_HAUPT::bytegrenzenZeigen(bool an)
{
    bytegrenzen_ = an;
    MENUE_BYTEGRENZEN->setChecked(an);
    innen_->update();
}

bool Form_HAUPT::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == innen_ && lueckenStrich(ereignis)) {
        return true;
    }
    if (ereignis->type() == QEvent::Paint && objekt == innen_ && bytegrenzen_) {
        bytegrenzenMalen();
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void Form_HAUPT::bytegrenzenMalen()
{
    // In the gaps between the cells, so no cell moves; counted from the grid's left edge
    // as the export counts its bytes.
    const Modul_ZEICHNEN::Raster& raster = sitzung_->raster();
    const int breite = raster.breite;
    const int sichtbar = Modul_ZEICHNEN::sichtbareZellen(raster.breite, raster.hoehe);
    if (breite <= 0 || sichtbar == 0) {
        return;
    }
    const int zeilen = (sichtbar + breite - 1) / breite;
    const auto ort = [this](int zelle) { return PIX2_[static_cast<std::size_t>(zelle)]->geometry(); };
    const int oben = ort(0).top() - 2;
    const int unten = ort((zeilen - 1) * breite).bottom() + 2;
    QPainter maler(innen_);
    for (const int s : Bytelage::grenzen(breite)) {
        const int linkeZelle = breite - s; // column s - 1 from the left
        if (linkeZelle >= sichtbar) {
            continue;
        }
        const int x = ort(linkeZelle).right() + 1;
        maler.fillRect(QRect(x, oben, ort(linkeZelle - 1).left() - x, unten - oben + 1), QColor(220, 0, 0));
    }
}

void Form_HAUPT::kopieren()
{
    QGuiApplication::clipboard()->setMimeData(Zwischenablage::alsMimeDaten(sitzung_->bild()));
}

void Form_HAUPT::einfuegen()
{
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    const auto vorlage = Zwischenablage::lesen(daten);
    if (!vorlage) {
        melden(Zwischenablage::keineGlyphe(daten));
        return;
    }
    const MODUL_ALLGEMEIN::Dimension& d = sitzung_->dimension();
    sitzung_->einfuegen(Zwischenablage::platzieren(*vorlage, d.BREITE, d.HOEHE));
    if (const QString cut = Zwischenablage::beschnitt(*vorlage, d.BREITE, d.HOEHE); !cut.isEmpty()) {
        melden(cut);
    }
}

void Form_HAUPT::rueckgaengig()
{
    sitzung_->rueckgaengig();
}

void Form_HAUPT::wiederholen()
{
    sitzung_->wiederholen();
}

int Form_HAUPT::zelleBei(QPoint ort) const
{
    const Modul_ZEICHNEN::Raster& raster = sitzung_->raster();
    if (raster.breite <= 0 || raster.hoehe <= 0) {
        return -1;
    }
    // Cells lie on a pitch of exactly 15 px (225 twips) from the top right one; the
    // widget's own place decides the edges.
    const int rechts = px(Modul_ZEICHNEN::RECHTS_OBEN_LINKS) + px(Modul_ZEICHNEN::ZELLE_GROESSE);
    const int abstand = px(Modul_ZEICHNEN::ZELLE_ABSTAND);
    const int spalte = (rechts - 1 - ort.x()) / abstand - (rechts - 1 - ort.x() < 0 ? 1 : 0);
    const int zeile = (ort.y() - px(Modul_ZEICHNEN::RECHTS_OBEN_OBEN)) / abstand -
                      (ort.y() < px(Modul_ZEICHNEN::RECHTS_OBEN_OBEN) ? 1 : 0);
    if (spalte < 0 || spalte >= raster.breite || zeile < 0 || zeile >= raster.hoehe) {
        return -1;
    }
    const long long index = static_cast<long long>(zeile) * raster.breite + spalte;
    if (index >= MODUL_ALLGEMEIN::ANZAHL_ZELLEN) {
        return -1;
    }
    const Pixelzelle* z = PIX2_[static_cast<std::size_t>(index)];
    return !z->isHidden() && z->geometry().contains(ort) ? static_cast<int>(index) : -1;
}

int Form_HAUPT::naechsteZelle(QPoint ort) const
{
    // A press in the gap between cells (or just beside the grid) means the nearest cell;
    // farther away than one cell's pitch it means none.
    const int abstand = px(Modul_ZEICHNEN::ZELLE_ABSTAND);
    int beste = -1;
    int besteEntfernung = abstand + 1;
    for (int i = 0; i < MODUL_ALLGEMEIN::ANZAHL_ZELLEN; ++i) {
        const Pixelzelle* z = PIX2_[static_cast<std::size_t>(i)];
        if (z->isHidden()) {
            continue;
        }
        const QRect r = z->geometry();
        const int dx = std::max({r.left() - ort.x(), 0, ort.x() - r.right()});
        const int dy = std::max({r.top() - ort.y(), 0, ort.y() - r.bottom()});
        const int entfernung = std::max(dx, dy);
        if (entfernung < besteEntfernung) {
            besteEntfernung = entfernung;
            beste = i;
        }
    }
    return beste;
}

bool Form_HAUPT::lueckenStrich(QEvent* ereignis)
{
    const auto typ = ereignis->type();
    if (typ != QEvent::MouseButtonPress && typ != QEvent::MouseMove && typ != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto* maus = static_cast<QMouseEvent*>(ereignis);
    const QPoint ort = maus->position().toPoint();
    if (typ == QEvent::MouseButtonPress && lueckenKnopf_ == Qt::NoButton &&
        (maus->button() == Qt::LeftButton || maus->button() == Qt::RightButton)) {
        const int zelle = naechsteZelle(ort);
        if (zelle < 0) {
            return false;
        }
        lueckenKnopf_ = maus->button();
        strichBeginnen(zelle, lueckenKnopf_);
        return true;
    }
    if (typ == QEvent::MouseMove && lueckenKnopf_ != Qt::NoButton) {
        strichZiehen(ort);
        return true;
    }
    if (typ == QEvent::MouseButtonRelease && maus->button() == lueckenKnopf_ && lueckenKnopf_ != Qt::NoButton) {
        lueckenKnopf_ = Qt::NoButton;
        sitzung_->strichBeenden();
        return true;
    }
    return false;
}

void Form_HAUPT::strichBeginnen(int zelle, Qt::MouseButton knopf)
{
    strichOrt_ = PIX2_[static_cast<std::size_t>(zelle)]->geometry().center();
    sitzung_->strichBeginnen(zelle, knopf == Qt::RightButton);
}

void Form_HAUPT::strichZiehen(QPoint ort)
{
    // Every pixel of the straight line from the last place, so a fast move leaves no gap.
    const QPoint von = strichOrt_;
    strichOrt_ = ort;
    const QPoint weg = ort - von;
    const int schritte = std::max(std::abs(weg.x()), std::abs(weg.y()));
    std::vector<int> zellen;
    for (int k = 1; k <= schritte; ++k) {
        const QPoint p(von.x() + static_cast<int>(std::lround(static_cast<double>(weg.x()) * k / schritte)),
                       von.y() + static_cast<int>(std::lround(static_cast<double>(weg.y()) * k / schritte)));
        const int z = zelleBei(p);
        if (z >= 0 && (zellen.empty() || zellen.back() != z)) {
            zellen.push_back(z);
        }
    }
    sitzung_->strichZiehen(zellen);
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
        ascii_->show();
        ascii_->raise();
        ascii_->activateWindow();
        return;
    }
    // Without a parent: the table lives on when the main window closes.
    ascii_ = new Form_ASCII_ZEICHENSATZ();
    ascii_->show();
}
