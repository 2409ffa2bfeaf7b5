/*
 * Builds the editor's main window and passes its buttons, keys and menus on to the session, the
 * project workflow and the export. The session holds the state; the code field's text is only a
 * request until Command_ASCII_OK_Click hands it over, and codeAnzeigen fills the fields when the
 * session reports a new code. Construction only prepares the window: the grid is built and a start
 * project opened later, from Timer_START. Several steps run the event loop, which may delete the
 * window, so a callback or a QPointer tells the caller whether it may still touch its members.
 */
#include "ui/haupt/Form_HAUPT.hpp"

#include "glyphs/Glyphschluessel.hpp"
#include "ui/grund/Ansi.hpp"
#include "ui/grund/AnsiPruefer.hpp"
#include "ui/grund/Fensterbau.hpp"
#include "ui/grund/Pfadtext.hpp"
#include "ui/grund/Plattform.hpp"
#include "ui/grund/Programmsymbol.hpp"
#include "ui/haupt/Codefeld.hpp"
#include "ui/haupt/MenueBearbeiten.hpp"
#include "ui/haupt/MenueExtras.hpp"
#include "ui/haupt/MenueSchrift.hpp"
#include "ui/haupt/Pixelzelle.hpp"
#include "ui/haupt/Projektablauf.hpp"
#include "ui/haupt/Rasteransicht.hpp"
#include "ui/haupt/Rollflaeche.hpp"
#include "ui/haupt/Tabellenexport.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>

namespace {

using Fensterbau::feld;
using Fensterbau::knopf;
using Fensterbau::px;
using Fensterbau::twipsRechteck;

QFont schrift(const char* name, double punkte, bool fett)
{
    return Fensterbau::schriftMitErsatz(QString::fromLatin1(name), punkte, fett);
}

// Built at the first call and then shared, so the first call must come after the application
// object exists.
const QFont& msSansSerif96()
{
    static const QFont f = schrift("MS Sans Serif", 9.6, false);
    return f;
}

} // namespace

// The session is a child of the window and is made first, because the title, the grid and the
// menus all read it. The order of the calls below matters: controls, then what uses their pointers
// (fonts, tab chain, menus, workflow, connections), and the timers last.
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

    steuerelementeAnlegen(innen);
    schriftenSetzen();
    tabKetteSetzen();
    menuesAnlegen();
    // The workflow gets the code field and "ok" as a callback, so it can show a code the way the
    // button does.
    ablauf_ = new Projektablauf(this, *sitzung_, plattform_, Text_ASCII_ZAHL, [this] { Command_ASCII_OK_Click(); });
    knoepfeVerbinden();

    // The window's size is its inner area plus the menu bar; the frame stays resizable,
    // and since no layout manages the controls, resizing moves none of them.
    const QSize innenGroesse(px(INNEN_BREITE), px(INNEN_HOEHE));
    // The menu bar's height counts here, so the menus must have been filled before.
    resize(innenGroesse.width(), innenGroesse.height() + menuBar()->sizeHint().height());

    Command_ASCII_PLUS->setFocus();

    sitzungVerbinden();
    tastenUndHinweise();
    // textChanged also fires for setText, so a remark that codeAnzeigen puts into the field is
    // handed back to the session as well, not only what the user types.
    connect(Text_BEMERKUNGEN2, &QLineEdit::textChanged, sitzung_,
            [this](const QString& text) { sitzung_->bemerkungBearbeiten(Ansi::alsBytes(text)); });

    // The timers fire only once the event loop runs, so their handlers meet a finished window.
    zeitgeberStarten();
}

// Makes the controls at fixed places given in twips. Each is a child of `innen`, which deletes it,
// and its object name is the name of its member.
void Form_HAUPT::steuerelementeAnlegen(QWidget* innen)
{
    // Created in tab order, so that tabKetteSetzen only has to confirm the chain.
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
    // The field owns the validator as its child, so both go together.
    auto* bemerkungsPruefer = new AnsiPruefer(Text_BEMERKUNGEN2);
    Text_BEMERKUNGEN2->setValidator(bemerkungsPruefer);
    // A refused character is said beside the field, not in a box at every key.
    connect(bemerkungsPruefer, &AnsiPruefer::abgelehnt, this, [this](const QString& grund) {
        Text_BEMERKUNGEN2->setToolTip(grund);
        QToolTip::showText(Text_BEMERKUNGEN2->mapToGlobal(QPoint(0, Text_BEMERKUNGEN2->height())), grund,
                           Text_BEMERKUNGEN2);
    });
    // textEdited comes only from the user's own accepted edits, so the next one clears the reason
    // for the last refusal, while setText leaves it standing.
    connect(Text_BEMERKUNGEN2, &QLineEdit::textEdited, Text_BEMERKUNGEN2,
            [this] { Text_BEMERKUNGEN2->setToolTip({}); });
}

void Form_HAUPT::schriftenSetzen()
{
    Command_EXPORT->setFont(schrift("MS Sans Serif", 7.8, true));
    Text_ASCII_ZEICHEN->setFont(schrift("Arial", 100.8, true));
    for (QWidget* w : std::initializer_list<QWidget*>{Command_ASCII_MINUS, Text_ASCII_HEX, Command_ASCII_PLUS,
                                                      Text_ASCII_ZAHL, Command_ASCII_OK}) {
        w->setFont(msSansSerif96());
    }
}

void Form_HAUPT::tabKetteSetzen()
{
    // The chain runs through the code controls, then the grid's cells, then the project's
    // controls. It takes the cells raster_ has at this moment, so the grid view must exist
    // already.
    QList<QWidget*> kette{Command_ASCII_PLUS, Command_ASCII_MINUS, Command_ASCII_OK,
                          Text_ASCII_ZAHL,    Text_ASCII_ZEICHEN,  Text_ASCII_HEX};
    for (Pixelzelle* z : raster_->zellen()) {
        kette.append(z);
    }
    kette.append({Text_DIMENSION2, Command_SYMBOL2_speichern, Command_DATEI_LADEN2, Command_CLEAR2, Command_VOLL2,
                  Text_DATEI2, Command_EXPORT, Command_DIMMENSION2, Command_RECHTS2, Text_BEMERKUNGEN2});
    // Each pass links one neighbouring pair; testing i + 1 stops before the last entry, which has
    // no successor.
    for (qsizetype i = 0; i + 1 < kette.size(); ++i) {
        setTabOrder(kette[i], kette[i + 1]);
    }
}

void Form_HAUPT::menuesAnlegen()
{
    // The original window's two menus, then the rooms' own.
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("MENUE_DATEI"));
    QAction* ende = datei->addAction(QStringLiteral("END"));
    ende->setObjectName(QStringLiteral("MENUE_END"));
    connect(ende, &QAction::triggered, this, &Form_HAUPT::MENUE_END_Click);
    menueExtras_ = new MenueExtras(menuBar(), this, *sitzung_, plattform_);
    menueBearbeiten_ = new MenueBearbeiten(menuBar(), this, *sitzung_, plattform_, *raster_);
    // A code picked in this menu goes through codeWaehlen, so it takes the same way as one typed
    // into the field.
    menueSchrift_ = new MenueSchrift(menuBar(), this, *sitzung_, plattform_, [this](int code) { codeWaehlen(code); });
}

void Form_HAUPT::knoepfeVerbinden()
{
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
}

// Wires the session's signals to the display. Both a change of project and a change of drafts
// rebuild the title, since it shows both.
void Form_HAUPT::sitzungVerbinden()
{
    connect(sitzung_, &Sitzung::codeGeaendert, this, &Form_HAUPT::codeAnzeigen);
    connect(sitzung_, &Sitzung::projektGeaendert, this, &Form_HAUPT::titelSetzen);
    connect(sitzung_, &Sitzung::entwuerfeGeaendert, this, &Form_HAUPT::titelSetzen);
    // Another code page: the code field's character follows.
    connect(sitzung_, &Sitzung::metrikGeaendert, this, [this] {
        // An extra glyph's character is a Unicode one that no code page alters, so only plain
        // codes are translated again.
        const int code = sitzung_->code();
        if (!Glyphschluessel::istZusatz(code)) {
            Text_ASCII_ZEICHEN->setText(
                Ansi::zeichen(Text_ASCII_ZAHL->text().toInt(), sitzung_->satz().METRIK.codeseite));
        }
    });
    connect(sitzung_, &Sitzung::gesichertGeaendert, this, &QWidget::setWindowModified);
    // Compared at every change, so the character field greys while the user is still typing.
    connect(Text_ASCII_ZAHL, &QLineEdit::textChanged, this, &Form_HAUPT::codefeldVergleichen);
}

void Form_HAUPT::zeitgeberStarten()
{
    // Makes a named timer owned by the window and connected to its handler, but does not start it.
    const auto zeitgeber = [this](const char* name, int ms, void (Form_HAUPT::*wirkung)()) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, wirkung);
        return t;
    };
    Timer_START = zeitgeber("Timer_START", 100, &Form_HAUPT::Timer_START_Timer);
    // The start must run once only; a second run would lay out the set and clear the undo history
    // again.
    Timer_START->setSingleShot(true);
    Timer_ANZEIGE = zeitgeber("Timer_ANZEIGE", 500, &Form_HAUPT::Timer_ANZEIGE_Timer);
    Timer_START->start();
    Timer_ANZEIGE->start();
}

void Form_HAUPT::tastenUndHinweise()
{
    // Ctrl+S is "Symbol speichern", as the button's access key shows.
    auto* speichern = new QShortcut(QKeySequence::Save, this);
    speichern->setObjectName(QStringLiteral("KUERZEL_SPEICHERN"));
    connect(speichern, &QShortcut::activated, this, &Form_HAUPT::Command_SYMBOL2_speichern_Click);
    Command_SYMBOL2_speichern->setToolTip(QStringLiteral("Symbol speichern (Strg+S)"));
    // The previous and next code from anywhere in the window, as "<" and ">".
    const auto taste = [this](const char* name, QKeySequence folge, int delta) {
        // A QShortcut works in its whole window by default, so these keys do not depend on which
        // control has the focus.
        auto* k = new QShortcut(folge, this);
        k->setObjectName(QString::fromLatin1(name));
        connect(k, &QShortcut::activated, this, [this, delta] { schritt(delta); });
    };
    taste("KUERZEL_VORIGER_CODE", QKeySequence(Qt::Key_PageUp), -1);
    taste("KUERZEL_VORIGER_CODE_ALT", QKeySequence(Qt::ALT | Qt::Key_Left), -1);
    taste("KUERZEL_NAECHSTER_CODE", QKeySequence(Qt::Key_PageDown), +1);
    taste("KUERZEL_NAECHSTER_CODE_ALT", QKeySequence(Qt::ALT | Qt::Key_Right), +1);
    Command_RECHTS2->setToolTip(QStringLiteral("Das Bild eine Spalte nach rechts schieben; links wird es weiß"));
    Command_DIMMENSION2->setToolTip(QStringLiteral("Dimension ändern (Breite x Höhe); jede Glyphe wird neu vorbelegt"));
    Command_CLEAR2->setToolTip(QStringLiteral("Alle Pixel des Rasters weiß"));
    Command_VOLL2->setToolTip(QStringLiteral("Alle Pixel des Rasters schwarz"));
}

// Cuts each connection from the session to this window. The session is a child, deleted only by
// the base class's destructor, so it is still alive here.
Form_HAUPT::~Form_HAUPT()
{
    // The cells are deleted with the window after this; the session must not call into them.
    sitzung_->disconnect(this);
}

// Gives the callback that long grid work calls between steps: true to go on, false when the window
// is gone. It holds a QPointer instead of a bare `this`, because processEvents may delete the
// window during the call.
std::function<bool()> Form_HAUPT::zeilenweiseMalen()
{
    return [selbst = QPointer<Form_HAUPT>(this)] {
        // Paints the grid row by row; a queued END may close and delete the window here.
        QCoreApplication::processEvents();
        return !selbst.isNull();
    };
}

// Rebuilds the grid and gives false when the window was deleted meanwhile; the caller must then
// return without touching a member. The QPointer is a local variable, so it can still be asked
// after the window's memory is gone.
bool Form_HAUPT::RASTER_AUFBAUEN(int breite, int hoehe)
{
    QPointer<Form_HAUPT> selbst(this);
    sitzung_->rasterAufbauen(breite, hoehe, zeilenweiseMalen());
    return !selbst.isNull();
}

// The deferred start, in a fixed order: fill the set, build the grid, show the code in the field,
// open the project named at the start, then forget the history these steps left. Each step that
// runs the event loop can end the start early.
void Form_HAUPT::Timer_START_Timer()
{
    Timer_START->stop();
    sitzung_->vorbelegen();
    if (!RASTER_AUFBAUEN(sitzung_->dimension().BREITE, sitzung_->dimension().HOEHE)) {
        return;
    }
    Command_ASCII_OK_Click();
    // On false the start stops here, before any further member is used, and arbeitsbereit_ stays
    // unset.
    if (!startProjekt.isEmpty() && !ablauf_->startProjektOeffnen(startProjekt, zeilenweiseMalen())) {
        return;
    }
    // The project named at the start was opened through the history's own steps; a fresh
    // editor has nothing to undo.
    sitzung_->verlaufLeeren();
    // What the start shows is what the project file holds (or a project not yet written).
    sitzung_->alsGesichertMerken();
    // Set before the callback runs, so the callback already finds the window ready.
    arbeitsbereit_ = true;
    if (beiArbeitsbereit) {
        beiArbeitsbereit();
    }
}

// Polls the session every 500 ms, so a new project name or dimension appears here within about
// half a second without a signal of its own.
void Form_HAUPT::Timer_ANZEIGE_Timer()
{
    Text_DATEI2->setText(Pfadtext::text(sitzung_->satz().PROJEKT_NAME));
    Text_DIMENSION2->setText(QString::fromStdString(MODUL_ALLGEMEIN::dimensionText(sitzung_->dimension())));
}

void Form_HAUPT::Command_ASCII_OK_Click()
{
    // A character or "U+0416" shows its glyph; any other text is a code, read as always.
    const QString text = Text_ASCII_ZAHL->text();
    if (const auto zeichen = Codefeld::zeichenSchluessel(text, sitzung_->satz())) {
        sitzung_->codeZeigen(*zeichen);
        return;
    }
    // Typing 300 shows code 0 and -1 shows 255, since zeigeCode wraps at both ends.
    sitzung_->codeZeigen(Codefeld::zeigeCode(text));
}

// Fills the fields for a code or an extra glyph's key. The code field is rewritten in the standard
// form, so "300" typed before "ok" becomes "0".
void Form_HAUPT::codeAnzeigen(int c)
{
    Text_ASCII_ZAHL->setText(QString::fromStdString(Glyphschluessel::text(c)));
    if (Glyphschluessel::istZusatz(c)) {
        // A character beyond U+FFFF becomes a surrogate pair in the QString. Extra glyphs have no
        // byte code, so the hex field stays empty.
        const char32_t z = Glyphschluessel::zeichen(c);
        Text_ASCII_ZEICHEN->setText(QString::fromUcs4(&z, 1));
        Text_ASCII_HEX->clear();
    } else {
        Text_ASCII_ZEICHEN->setText(Ansi::zeichen(c, sitzung_->satz().METRIK.codeseite));
        // Code 10 gives "x0A": toUpper applies to the digits only, so the "x" stays small.
        Text_ASCII_HEX->setText(QStringLiteral("x") + QStringLiteral("%1").arg(c, 2, 16, QLatin1Char('0')).toUpper());
    }
    Text_BEMERKUNGEN2->setText(Ansi::alsText(sitzung_->bemerkung()));
    // Needed although textChanged calls it too. After typing 66 and pressing "ok" the setText
    // above changes nothing and sends no signal, yet the session's code is now 66 and the greyed
    // character must come back.
    codefeldVergleichen();
}

void Form_HAUPT::schritt(int delta)
{
    // On an extra glyph (its U+XXXX in the field) the neighbours are the set's extra glyphs.
    const int gezeigt = sitzung_->code();
    // The field must still hold the shown key. If the user has typed something else meanwhile, the
    // step starts from that text.
    if (Glyphschluessel::istZusatz(gezeigt) &&
        Text_ASCII_ZAHL->text() == QString::fromStdString(Glyphschluessel::text(gezeigt))) {
        // Without a neighbour on that side the field keeps its text, and "ok" shows the same glyph
        // again.
        if (const auto k = Glyphschluessel::nachbar(sitzung_->satz(), gezeigt, delta)) {
            Text_ASCII_ZAHL->setText(QString::fromStdString(Glyphschluessel::text(*k)));
        }
        Command_ASCII_OK_Click();
        return;
    }
    // The step itself has no limits; "ok" wraps the result. From 255, ">" writes 256, which shows
    // 0; from 0, "<" writes -1, which shows 255. A text that is no number stays and goes to "ok"
    // unchanged.
    if (const auto neu = Codefeld::schritt(Text_ASCII_ZAHL->text(), delta)) {
        Text_ASCII_ZAHL->setText(*neu);
    }
    Command_ASCII_OK_Click();
}

void Form_HAUPT::Command_DATEI_LADEN2_Click()
{
    ablauf_->dateiLaden();
}

void Form_HAUPT::Command_SYMBOL2_speichern_Click()
{
    (void)ablauf_->symbolSpeichern();
}

// Sets up scrolling at the first resize event and keeps it, so later events skip this. It needs
// innen_, which the constructor sets before it resizes the window.
void Form_HAUPT::resizeEvent(QResizeEvent* ereignis)
{
    QMainWindow::resizeEvent(ereignis);
    if (rollen_ == nullptr) {
        rollen_ = Rollflaeche::einrollenWennZuKlein(*this, *innen_, QSize(px(INNEN_BREITE), px(INNEN_HOEHE)));
    }
}

// Ignoring the event keeps the window open; the workflow decides, and only its yes lets Qt close
// the window.
void Form_HAUPT::closeEvent(QCloseEvent* ereignis)
{
    if (!ablauf_->schliessenErlaubt()) {
        ereignis->ignore();
        return;
    }
    QMainWindow::closeEvent(ereignis);
}

void Form_HAUPT::titelSetzen()
{
    // Qt shows "[*]" as "*" while the window is modified, and nothing otherwise. The codes
    // holding a draft follow the name, so a drawing left on another code is not forgotten.
    QString entwuerfe = Codefeld::entwurfsTitel(sitzung_->entwurfCodes());
    // The separator is three characters long: space, dash, space. Without a title before it, " –
    // Entwurf: 66" becomes "Entwurf: 66".
    if (sitzung_->titel().isEmpty() && entwuerfe.startsWith(QStringLiteral(" – "))) {
        entwuerfe.remove(0, 3);
    }
    setWindowTitle(sitzung_->titel() + entwuerfe + QStringLiteral("[*]"));
}

void Form_HAUPT::codefeldVergleichen()
{
    // Until "ok" the grid still holds the shown code; "Symbol speichern" would store it under
    // the typed one. The character field greys out and says so.
    const QString gezeigt = QString::fromStdString(Glyphschluessel::text(sitzung_->code()));
    // A negative code means none is shown yet, so nothing greys before the first one. The texts
    // are compared, not the numbers: "065" counts as different from "65" until "ok" rewrites it.
    const bool anders = sitzung_->code() >= 0 && Text_ASCII_ZAHL->text() != gezeigt;
    Text_ASCII_ZEICHEN->setEnabled(!anders);
    Text_ASCII_ZEICHEN->setToolTip(
        anders ? QStringLiteral("Gezeigt wird noch Code %1; „ok“ zeigt den eingegebenen Code, „Symbol speichern“ "
                                "speichert das Raster unter dem eingegebenen.")
                     .arg(gezeigt)
               : QString());
}

void Form_HAUPT::Command_DIMMENSION2_Click()
{
    // The workflow gets the callback because a new dimension means building the grid again, during
    // which the window may be closed.
    ablauf_->dimensionWaehlen(zeilenweiseMalen());
}

void Form_HAUPT::Command_EXPORT_Click()
{
    // Takes over a code typed but not yet confirmed, so the export starts with the field and the
    // session in agreement.
    Command_ASCII_OK_Click();
    QPointer<Form_HAUPT> selbst(this);
    // Paints the code just shown before the export; a queued END may delete the window here.
    QCoreApplication::processEvents();
    if (!selbst) {
        return;
    }
    Tabellenexport::schreiben(this, *sitzung_, plattform_);
}

// Shows a code or key chosen elsewhere by writing its text into the field and pressing "ok". An
// extra glyph's key becomes text such as "U+0416", which "ok" reads back as that key.
void Form_HAUPT::codeWaehlen(int code)
{
    Text_ASCII_ZAHL->setText(QString::fromStdString(Glyphschluessel::text(code)));
    Command_ASCII_OK_Click();
}
