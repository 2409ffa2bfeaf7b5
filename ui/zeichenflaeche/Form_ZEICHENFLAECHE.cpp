/*
 * Shows the session's picture in a scrolled drawing area and turns menu entries into edits on the
 * session or that area. Changes come back as session signals, which refresh title, reference and
 * zoom and clear the message label, so commands write their own message after the edit. The
 * methods that ask for input pass it on to methods that do the work. The reference is kept as a
 * kind plus its data, and vorlageAktualisieren hands it to the drawing area. The session can end
 * before the window, so sitzung_ is tested before it is used.
 */
#include "ui/zeichenflaeche/Form_ZEICHENFLAECHE.hpp"

#include "ui/zeichenflaeche/Glyphfeld.hpp"

#include "glyphs/Glyphschluessel.hpp"
#include "glyphs/Transformationen.hpp"
#include "import/Installiert.hpp"
#include "import/Schrift.hpp"
#include "ui/grund/Plattform.hpp"
#include "ui/sitzung/Schrittgruppe.hpp"
#include "ui/sitzung/Sitzung.hpp"
#include "ui/sitzung/Sitzungsfenster.hpp"
#include "ui/zeichenflaeche/Form_BEREICH.hpp"
#include "ui/zeichenflaeche/Form_DIMENSION.hpp"
#include "ui/zeichenflaeche/Form_VORLAGE.hpp"
#include "ui/zeichenflaeche/Vorlage.hpp"
#include "ui/zeichenflaeche/Werkzeugliste.hpp"

#include <QActionGroup>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QUndoStack>

#include <algorithm>
#include <utility>

Form_ZEICHENFLAECHE::Form_ZEICHENFLAECHE(Sitzung& sitzung, Plattform& plattform, QWidget* parent)
    : QMainWindow(parent), sitzung_(&sitzung), plattform_(plattform)
{
    setObjectName(QStringLiteral("Form_ZEICHENFLAECHE"));
    Bereich_FLAECHE = new QScrollArea(this);
    Bereich_FLAECHE->setObjectName(QStringLiteral("Bereich_FLAECHE"));
    Bereich_FLAECHE->setAlignment(Qt::AlignCenter);
    // With true the scroll area would stretch the drawing area to the viewport, and the centring
    // above would have no effect.
    Bereich_FLAECHE->setWidgetResizable(false);
    Flaeche = new Zeichenflaeche(sitzung);
    Bereich_FLAECHE->setWidget(Flaeche);
    setCentralWidget(Bereich_FLAECHE);

    Text_STATUS = new QLabel;
    Text_STATUS->setObjectName(QStringLiteral("Text_STATUS"));
    Text_MELDUNG = new QLabel;
    Text_MELDUNG->setObjectName(QStringLiteral("Text_MELDUNG"));
    statusBar()->setObjectName(QStringLiteral("Statuszeile"));
    statusBar()->setSizeGripEnabled(false);
    menuBar()->setObjectName(QStringLiteral("Menueleiste"));
    statusBar()->addWidget(Text_STATUS, 1);
    statusBar()->addPermanentWidget(Text_MELDUNG);
    auto* glyphfeld = new Glyphfeld(sitzung);
    statusBar()->addPermanentWidget(glyphfeld);
    connect(glyphfeld, &Glyphfeld::abgelehnt, Text_MELDUNG, &QLabel::setText);

    // The drawing area must exist by now: the tool entries ask it which tool is in use, and the
    // switches read their first state from this window.
    menuesAnlegen();
    connect(Flaeche, &Zeichenflaeche::zustandGeaendert, this, &Form_ZEICHENFLAECHE::statusZeigen);
    connect(Flaeche, &Zeichenflaeche::zoomGewuenscht, this, &Form_ZEICHENFLAECHE::zoomWaehlen);
    // A message speaks of what was just done; the next change or another code makes it stale.
    connect(&sitzung, &Sitzung::bildGeaendert, Text_MELDUNG, &QLabel::clear);
    connect(&sitzung, &Sitzung::codeGeaendert, this, [this] {
        Text_MELDUNG->clear();
        titelZeigen();
        vorlageAktualisieren();
    });
    // Only a reference of kind Code depends on a stored glyph, and only on the one under its own
    // code. A font's glyphs sit in schriftGlyphen_, which storing a glyph does not touch.
    connect(&sitzung, &Sitzung::glyphGeaendert, this, [this](int code) {
        if (vorlagenart_ == Vorlagenart::Code && code == vorlagenCode_) {
            vorlageAktualisieren();
        }
    });
    connect(&sitzung, &Sitzung::satzGeaendert, this, &Form_ZEICHENFLAECHE::vorlageAktualisieren);
    connect(&sitzung, &Sitzung::metrikGeaendert, this, &Form_ZEICHENFLAECHE::vorlageAktualisieren);
    // Dropping the font's reference comes before the new zoom. A Code reference stays, since it is
    // read from the session's set each time it is refreshed.
    connect(&sitzung, &Sitzung::dimensionGeaendert, this, [this] {
        // A font's glyphs were placed for the old dimension.
        if (vorlagenart_ == Vorlagenart::Schrift) {
            vorlageKeine();
        }
        zoomAnpassen();
    });
    // The callback takes the session away from this window. From then on the commands find
    // sitzung_ null and do nothing, or fall back to a neutral value.
    Sitzungsfenster::binden(this, sitzung, [this] { sitzung_ = nullptr; });

    // The signals connected above only report later changes, so the first title and status are set
    // by hand.
    titelZeigen();
    statusZeigen();
    resize(anfangsGroesse(screen() != nullptr ? screen()->availableGeometry().size() : QSize()));
    Flaeche->setFocus();
}

Form_ZEICHENFLAECHE::~Form_ZEICHENFLAECHE() = default;

// Caps 900 x 760 at the free room less 16 x 40 for the frame: 1024 x 600 free leaves 1008 x 560,
// which gives 900 x 560. An invalid size, as the constructor passes when there is no screen, gives
// the full 900 x 760.
QSize Form_ZEICHENFLAECHE::anfangsGroesse(QSize platz)
{
    const QSize gross(900, 760);
    if (!platz.isValid()) {
        return gross;
    }
    // Room for the window's frame and title, which are not known before it is shown.
    return gross.boundedTo(platz - QSize(16, 40));
}

// Walks the table once, in order: a Menue entry opens a menu and the entries after it go into that
// menu. The table must therefore start with a Menue entry, or `menue` would still be null at the
// first action. The handlers keep a reference to their entry, so the table has to outlive this
// window.
void Form_ZEICHENFLAECHE::menuesAnlegen()
{
    QMenu* menue = nullptr;
    for (const Flaechenmenues::Eintrag& e : Flaechenmenues::eintraege()) {
        if (e.art == Flaechenmenues::Art::Menue) {
            menue = menuBar()->addMenu(QString::fromUtf8(e.text));
            menue->setObjectName(QString::fromLatin1(e.name));
            continue;
        }
        if (e.trennlinie) {
            menue->addSeparator();
        }
        if (e.art == Flaechenmenues::Art::Werkzeuge) {
            werkzeugeAnlegen(menue, e);
            continue;
        }
        QAction* a = menue->addAction(QString::fromUtf8(e.text));
        a->setObjectName(QString::fromLatin1(e.name));
        QList<QKeySequence> tasten;
        // Key_unknown marks an unused key slot, so an action gets none, one or two shortcuts.
        for (const QKeyCombination t : {e.taste, e.zweite}) {
            if (t.key() != Qt::Key_unknown) {
                tasten << QKeySequence(t);
            }
        }
        a->setShortcuts(tasten);
        if (e.art == Flaechenmenues::Art::Schalter) {
            a->setCheckable(true);
            // Set before toggled is connected, so showing the starting state does not already run
            // the entry's command.
            a->setChecked(e.stand(*this, e));
            connect(a, &QAction::toggled, this, [this, &e](bool an) { e.wirkung(*this, e, an); });
        } else {
            connect(a, &QAction::triggered, this, [this, &e] { e.wirkung(*this, e, false); });
        }
    }
}

// Turns a single table entry into one checkable action per tool. The action group is exclusive by
// Qt's default, so picking a tool unchecks the one before it.
void Form_ZEICHENFLAECHE::werkzeugeAnlegen(QMenu* menue, const Flaechenmenues::Eintrag& e)
{
    auto* gruppe = new QActionGroup(this);
    gruppe->setObjectName(QString::fromLatin1(e.name));
    for (const Werkzeugliste::Eintrag& w : Werkzeugliste::eintraege()) {
        QAction* a = menue->addAction(QString::fromUtf8(w.text));
        a->setObjectName(QStringLiteral("MENUE_") + QString::fromLatin1(w.name));
        a->setShortcut(QKeySequence(w.taste));
        a->setCheckable(true);
        a->setChecked(Flaeche->werkzeug() == w.name);
        gruppe->addAction(a);
        const char* name = w.name;
        // triggered fires for the action the user picks; toggled would also fire for the tool that
        // the group unchecks, and would set that one too.
        connect(a, &QAction::triggered, this, [this, name] { Flaeche->werkzeugSetzen(name); });
    }
}

// ---- The menus' commands --------------------------------------------------------------------

void Form_ZEICHENFLAECHE::rueckgaengig()
{
    if (sitzung_) {
        sitzung_->rueckgaengig();
    }
}

void Form_ZEICHENFLAECHE::wiederholen()
{
    if (sitzung_) {
        sitzung_->wiederholen();
    }
}

void Form_ZEICHENFLAECHE::allesAuswaehlen()
{
    if (sitzung_) {
        const auto& d = sitzung_->dimension();
        // Row and column come first, then height before width: a cell 16 wide and 24 high gives
        // {0, 0, 24, 16}.
        Flaeche->auswahlSetzen({0, 0, d.HOEHE, d.BREITE});
    }
}

// open() returns at once, so the values are read when the dialog is accepted. WA_DeleteOnClose
// defers the deletion, which leaves the dialog alive while that handler runs. Without a session
// the dialog starts at code 0, and bereichAnwenden then changes nothing.
void Form_ZEICHENFLAECHE::bereichFragen()
{
    auto* dialog = new Form_BEREICH(sitzung_ ? sitzung_->code() : 0, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { bereichAnwenden(dialog->von(), dialog->bis(), dialog->aenderung(), dialog->neigung()); });
    dialog->open();
}

// An empty answer counts as cancelled and is passed over in silence. Otherwise " 8 " is trimmed
// and leans by 8, while "0", "65" or "abc" is refused with a message. kursivNeigen does not check
// the range itself.
void Form_ZEICHENFLAECHE::kursivFragen()
{
    const QString antwort = plattform_.eingabe(
        this, QStringLiteral("Neigung: ein Pixel nach rechts je wie viele Zeilen über der Grundlinie (1 bis 64)?"),
        QStringLiteral("Kursiv neigen"), QStringLiteral("4"));
    if (antwort.isEmpty()) {
        return;
    }
    bool ok = false;
    const int n = antwort.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 64) {
        melden(QStringLiteral("„%1“ ist keine Zeilenzahl von 1 bis 64.").arg(antwort));
        return;
    }
    kursivNeigen(n);
}

// Needs a session from the start, because the dialog keeps a reference to the session's set
// instead of a copy.
void Form_ZEICHENFLAECHE::dimensionFragen()
{
    if (!sitzung_) {
        return;
    }
    auto* dialog = new Form_DIMENSION(sitzung_->satz(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { dimensionAendern(dialog->dimension(), dialog->verankerung()); });
    // The preview reads the set, which is gone with the session.
    connect(sitzung_, &QObject::destroyed, dialog, &QWidget::close);
    dialog->open();
}

void Form_ZEICHENFLAECHE::kopierenNachFragen()
{
    if (const auto ziel = codeFragen(QStringLiteral("Code (0 bis 255), unter dem das Zeichen gespeichert wird:"),
                                     QStringLiteral("Zeichen kopieren"), QString())) {
        zeichenKopieren(*ziel);
    }
}

// A step of a quarter, at least 1, so that small zooms still move: 3 goes to 4, 20 to 25.
void Form_ZEICHENFLAECHE::vergroessern()
{
    zoomWaehlen(Flaeche->zoom() + std::max(1, Flaeche->zoom() / 4));
}

// A fifth of the larger zoom is the quarter that vergroessern added, so the two undo each other:
// 20 to 25 and back by 5, 23 to 28 and back by 5, as long as the drawing area takes the zoom as
// given.
void Form_ZEICHENFLAECHE::verkleinern()
{
    zoomWaehlen(Flaeche->zoom() - std::max(1, Flaeche->zoom() / 5));
}

// The flag has to be set first, since zoomAnpassen does nothing without it. It stays set, so later
// changes of the window's size fit the picture again until zoomWaehlen clears it.
void Form_ZEICHENFLAECHE::einpassen()
{
    zoomPasstSich_ = true;
    zoomAnpassen();
}

// Offers the code last used as a reference, 0 at first.
void Form_ZEICHENFLAECHE::vorlageCodeFragen()
{
    if (const auto code = codeFragen(QStringLiteral("Code (0 bis 255) der Vorlage:"), QStringLiteral("Vorlage"),
                                     QString::number(vorlagenCode_))) {
        vorlageVonCode(*code);
    }
}

void Form_ZEICHENFLAECHE::vorlageSchriftFragen()
{
    const QString antwort =
        plattform_.eingabe(this, QStringLiteral("Familie einer installierten Schrift oder Pfad einer Schriftdatei:"),
                           QStringLiteral("Vorlage"), QStringLiteral("DejaVu Sans Mono"));
    if (!antwort.isEmpty()) {
        vorlageVonSchrift(antwort);
    }
}

// Size and shift only affect a font's reference, so for the other kinds the user is told to choose
// a font first. The dialog starts from the values in force.
void Form_ZEICHENFLAECHE::vorlageLageFragen()
{
    if (vorlagenart_ != Vorlagenart::Schrift) {
        melden(QStringLiteral("Erst eine Schrift als Vorlage wählen (Vorlage → Zeichen einer Schrift…)."));
        return;
    }
    auto* dialog = new Form_VORLAGE(vorlagenGroesse_, vorlageRechts_, vorlageUnten_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { vorlageLageSetzen(dialog->pixelGroesse(), dialog->rechts(), dialog->unten()); });
    dialog->open();
}

// ---- State shown --------------------------------------------------------------------------

void Form_ZEICHENFLAECHE::titelZeigen()
{
    const int code = sitzung_ ? sitzung_->code() : -1;
    setWindowTitle(
        code < 0 ? QStringLiteral("Zeichenfläche")
                 : QStringLiteral("Zeichenfläche – Code %1").arg(QString::fromStdString(Glyphschluessel::text(code))));
}

// Rebuilds the whole line on each call. The cell under the pointer is preferred, and the cursor's
// cell is named when there is none; selection and dragged line appear only while they exist.
void Form_ZEICHENFLAECHE::statusZeigen()
{
    QStringList teile;
    if (const auto z = Flaeche->zeigerZelle()) {
        teile << QStringLiteral("Zeile %1, Spalte %2").arg(z->zeile).arg(z->spalte);
    } else {
        teile
            << QStringLiteral("Cursor: Zeile %1, Spalte %2").arg(Flaeche->cursor().zeile).arg(Flaeche->cursor().spalte);
    }
    const Glyphen::Bereich& a = Flaeche->auswahl();
    if (!a.leer()) {
        teile << QStringLiteral("Auswahl %1 × %2").arg(a.breite).arg(a.hoehe);
    }
    teile << QStringLiteral("Zoom %1").arg(Flaeche->zoom());
    // A dragged line's value, also where it stands past the picture.
    if (const auto& g = Flaeche->griff()) {
        teile << (g->linie == Metrikgriff::Linie::Grundlinie ? QStringLiteral("Aufstieg %1").arg(g->wert)
                                                             : QStringLiteral("Breite %1").arg(g->wert));
    }
    Text_STATUS->setText(teile.join(QStringLiteral("  |  ")));
}

// Reads the answer as a number first, but what zeichenEingabe recognises replaces both the number
// and its validity. "65" read as a number gives 65; "300" read so is refused with a message.
// Nothing comes back for an empty answer as well, without a message, so callers need not report
// anything.
std::optional<int> Form_ZEICHENFLAECHE::codeFragen(const QString& aufforderung, const QString& titel,
                                                   const QString& vorgabe)
{
    const QString antwort = plattform_.eingabe(this, aufforderung, titel, vorgabe);
    if (antwort.isEmpty()) {
        return std::nullopt;
    }
    // A character or U+XXXX names its code, where the code page has one.
    bool ok = false;
    int code = antwort.trimmed().toInt(&ok);
    if (const auto zeichen =
            sitzung_ ? Glyphschluessel::zeichenEingabe(sitzung_->satz(), antwort.toStdU32String()) : std::nullopt) {
        ok = Glyphschluessel::istCode(*zeichen);
        code = *zeichen;
    }
    if (!ok || code < 0 || code >= MODUL_ALLGEMEIN::ANZAHL_CODES) {
        melden(QStringLiteral("„%1“ ist kein Code von 0 bis 255.").arg(antwort));
        return std::nullopt;
    }
    return code;
}

void Form_ZEICHENFLAECHE::melden(const QString& text)
{
    plattform_.meldung(this, text);
}

// ---- Zoom ---------------------------------------------------------------------------------

void Form_ZEICHENFLAECHE::zoomAnpassen()
{
    if (!zoomPasstSich_ || !sitzung_) {
        return;
    }
    const auto& d = sitzung_->dimension();
    // The room without scroll bars: once the picture fits, they go.
    Flaeche->zoomSetzen(Zeichenflaeche::passenderZoom(Bereich_FLAECHE->maximumViewportSize(), d.BREITE, d.HOEHE));
}

// Every zoom the user picks comes through here, from the menu or from the drawing area's signal.
// Clearing the flag keeps the next resize from overwriting the choice.
void Form_ZEICHENFLAECHE::zoomWaehlen(int zoom)
{
    zoomPasstSich_ = false;
    Flaeche->zoomSetzen(zoom);
}

void Form_ZEICHENFLAECHE::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    zoomAnpassen();
}

void Form_ZEICHENFLAECHE::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The menu bar makes its overflow menu when first laid out; it is named too.
    for (QMenu* m : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        if (m->objectName().isEmpty()) {
            m->setObjectName(QStringLiteral("MENUE_UEBERLAUF"));
        }
    }
    // Fits again on showing, as the viewport may only now have its laid-out size.
    zoomAnpassen();
}

// ---- Across glyphs ------------------------------------------------------------------------

int Form_ZEICHENFLAECHE::bereichAnwenden(int von, int bis, Glyphen::Bereichsaenderung art, int neigung)
{
    if (!sitzung_) {
        return 0;
    }
    MODUL_ALLGEMEIN::Zeichensatz neu = sitzung_->satz();
    // "Fett" stops at each glyph's advance.
    const int breite = neu.DIMENSION2.BREITE;
    const Glyphen::Metrik& metrik = neu.METRIK;
    const int geaendert = Glyphen::aufBereichAnwenden(
        neu, von, bis, art, [&metrik, breite](int code) { return metrik.vorschubBei(code, breite); }, neigung);
    QString name;
    bool schneidet = false;
    // Looks up the label of the change and whether it can cut pixels off; only for those that can
    // is the loss counted below.
    for (const auto& e : Glyphen::bereichsaenderungen()) {
        if (e.art == art) {
            name = QString::fromUtf8(e.text);
            schneidet = e.schneidet;
        }
    }
    QString meldung =
        QStringLiteral("%1, Codes %2 bis %3: %4 Zeichen geändert").arg(name).arg(von).arg(bis).arg(geaendert);
    if (const int weg = schneidet ? Glyphen::wenigerGesetzt(sitzung_->satz(), neu, von, bis) : 0; weg > 0) {
        meldung += QStringLiteral(", %1 gesetzte Pixel abgeschnitten").arg(weg);
    }
    // Leaves before a step is made, so a change without effect adds nothing to the history but is
    // still reported.
    if (geaendert == 0) {
        Text_MELDUNG->setText(meldung);
        return 0;
    }
    // The code on the grid shows its new glyph, unless the grid holds work not yet stored.
    const int code = sitzung_->code();
    // Settled before storing, while the session's code and its unsaved state are still those the
    // user sees.
    const bool neuZeigen = code >= von && code <= bis && !sitzung_->ungespeichert();
    const QString text = QStringLiteral("Auf Bereich anwenden: %1 (%2 Zeichen)").arg(name).arg(geaendert);
    // Only the changed glyphs go into the step.
    std::vector<std::pair<int, std::string>> glyphen;
    const auto& alt = sitzung_->satz().SYMBOLE;
    // Clamped to the codes that exist: -5 to 300 walks 0 to 255. Each changed glyph is moved out
    // of `neu`, which must not be read for its glyphs afterwards.
    for (int c = std::max(von, 0); c <= std::min(bis, MODUL_ALLGEMEIN::ANZAHL_CODES - 1); ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (neu.SYMBOLE[i] != alt[i]) {
            glyphen.emplace_back(c, std::move(neu.SYMBOLE[i]));
        }
    }
    {
        // The group joins storing and showing again into one step, and its scope ends before the
        // message is written.
        const Schrittgruppe schritt(*sitzung_, text);
        sitzung_->glyphenSpeichern(glyphen, text);
        if (neuZeigen) {
            sitzung_->codeZeigen(code);
        }
    }
    // Written last, because bildGeaendert and codeGeaendert clear this label.
    Text_MELDUNG->setText(meldung);
    return geaendert;
}

// Counts the set pixels of the whole picture before and after the edit, so the difference is right
// for an edit of the selection too. The function must only move pixels; one that sets or clears
// them by design would distort the count.
void Form_ZEICHENFLAECHE::umformenGemeldet(Glyphen::Bitmap (*umformen)(const Glyphen::Bitmap&), const QString& text)
{
    const int vorher = sitzung_ ? sitzung_->bild().gesetztAnzahl() : 0;
    Flaeche->umformen(umformen, text);
    beschnittMelden(text, vorher);
}

// Passes the baseline that the drawing area supplies on to the function, and takes no count of
// lost pixels.
void Form_ZEICHENFLAECHE::umformenUmGrundlinie(Glyphen::Bitmap (*umformen)(const Glyphen::Bitmap&, int grundlinie),
                                               const QString& text)
{
    Flaeche->umformen([umformen](const Glyphen::Bitmap& b, int grundlinie) { return umformen(b, grundlinie); }, text);
}

// The slope is captured in the function given to the drawing area, which adds picture and
// baseline: 4 means one pixel to the right for every four rows above the baseline.
void Form_ZEICHENFLAECHE::kursivNeigen(int zeilenProPixel)
{
    const int vorher = sitzung_ ? sitzung_->bild().gesetztAnzahl() : 0;
    const QString text = QStringLiteral("Kursiv neigen (1 Pixel je %1 Zeilen)").arg(zeilenProPixel);
    Flaeche->umformen([zeilenProPixel](const Glyphen::Bitmap& b,
                                       int grundlinie) { return Glyphen::kursiv(b, grundlinie, zeilenProPixel); },
                      text);
    beschnittMelden(text, vorher);
}

// `vorher` must be taken before the edit: 40 before and 37 after reports 3. With nothing lost the
// label is left alone.
void Form_ZEICHENFLAECHE::beschnittMelden(const QString& text, int vorher)
{
    // A turn and a shear move every pixel to one place: what is missing fell past the edge.
    const int weg = sitzung_ ? vorher - sitzung_->bild().gesetztAnzahl() : 0;
    if (weg > 0) {
        Text_MELDUNG->setText(QStringLiteral("%1: %2 gesetzte Pixel abgeschnitten").arg(text).arg(weg));
    }
}

bool Form_ZEICHENFLAECHE::dimensionAendern(MODUL_ALLGEMEIN::Dimension neu, Glyphen::Verankerung anker)
{
    if (!sitzung_) {
        return false;
    }
    // The session answers with a message, and an empty one means success. A font's reference is
    // dropped during this call if it raises dimensionGeaendert.
    const QString meldung = sitzung_->dimensionMitGlyphen(neu, anker);
    if (!meldung.isEmpty()) {
        melden(meldung);
        return false;
    }
    Text_MELDUNG->setText(QStringLiteral("Dimension %1, Zeichen erhalten")
                              .arg(QString::fromStdString(MODUL_ALLGEMEIN::dimensionText(neu))));
    return true;
}

// Stores what is on the grid, including work not yet saved, and not the glyph stored under the
// current code. A target outside the codes is ignored silently; codeFragen has already reported it
// for the menu's path.
void Form_ZEICHENFLAECHE::zeichenKopieren(int ziel)
{
    if (!sitzung_ || ziel < 0 || ziel >= MODUL_ALLGEMEIN::ANZAHL_CODES) {
        return;
    }
    sitzung_->glyphenSpeichern({{ziel, sitzung_->bild().alsBittext()}},
                               QStringLiteral("Zeichen nach %1 kopieren").arg(ziel));
    Text_MELDUNG->setText(QStringLiteral("Zeichen unter Code %1 gespeichert").arg(ziel));
}

// ---- The reference ------------------------------------------------------------------------

void Form_ZEICHENFLAECHE::vorlageKeine()
{
    vorlagenart_ = Vorlagenart::Keine;
    schriftGlyphen_.reset();
    vorlageAktualisieren();
}

// Kind and code are set before the refresh, which reads them. The code is not checked here; from
// the menu it comes through codeFragen and lies in 0 to 255.
void Form_ZEICHENFLAECHE::vorlageVonCode(int code)
{
    vorlagenart_ = Vorlagenart::Code;
    vorlagenCode_ = code;
    schriftGlyphen_.reset();
    vorlageAktualisieren();
}

// An existing file wins over a font family of the same name; anything else is looked up among the
// installed fonts.
void Form_ZEICHENFLAECHE::vorlageVonSchrift(const QString& dateiOderFamilie)
{
    if (!sitzung_) {
        return;
    }
    std::string pfad;
    if (QFileInfo(dateiOderFamilie).isFile()) {
        pfad = dateiOderFamilie.toStdString();
    } else {
        const auto gefunden = Import::installierteSchrift(dateiOderFamilie.toStdString());
        if (!gefunden) {
            melden(QString::fromStdString(gefunden.meldung()));
            return;
        }
        pfad = *gefunden;
    }
    // A font that cannot be read leaves the reference as it was.
    const std::string altPfad = std::exchange(schriftPfad_, pfad);
    const auto altGroesse = std::exchange(vorlagenGroesse_, std::nullopt);
    const int altRechts = std::exchange(vorlageRechts_, 0);
    const int altUnten = std::exchange(vorlageUnten_, 0);
    if (!vorlageLaden()) {
        schriftPfad_ = altPfad;
        vorlagenGroesse_ = altGroesse;
        vorlageRechts_ = altRechts;
        vorlageUnten_ = altUnten;
    }
}

// Keeps the new values even when loading fails, and removes the reference then, unlike
// vorlageVonSchrift, which goes back to the former one.
void Form_ZEICHENFLAECHE::vorlageLageSetzen(std::optional<int> pixelGroesse, int rechts, int unten)
{
    vorlagenGroesse_ = pixelGroesse;
    vorlageRechts_ = rechts;
    vorlageUnten_ = unten;
    if (vorlagenart_ == Vorlagenart::Schrift && !vorlageLaden()) {
        vorlageKeine();
    }
}

// Reads the font anew from schriftPfad_ and places its glyphs by the session's dimension and
// metrics. Kind and glyphs change only after both steps have succeeded, so a failure leaves the
// reference on show untouched and the caller decides what becomes of it.
bool Form_ZEICHENFLAECHE::vorlageLaden()
{
    if (!sitzung_) {
        return false;
    }
    auto schrift = Import::Schrift::laden(schriftPfad_);
    if (!schrift) {
        melden(QString::fromStdString(schrift.meldung()));
        return false;
    }
    const Vorlage::Lage lage{vorlagenGroesse_, vorlageRechts_, vorlageUnten_};
    auto glyphen = Vorlage::ausSchrift(*schrift, sitzung_->dimension(), sitzung_->satz().METRIK, lage);
    if (!glyphen) {
        melden(QString::fromStdString(glyphen.meldung()));
        return false;
    }
    vorlagenart_ = Vorlagenart::Schrift;
    schriftGlyphen_ = std::move(*glyphen);
    // Must be noted before the refresh below: vorlageAktualisieren compares it with the current
    // baseline and would otherwise load the font again, and so on without end.
    vorlagenGrundlinie_ = sitzung_->satz().METRIK.aufstiegBei(sitzung_->dimension().HOEHE);
    vorlageAktualisieren();
    return true;
}

// Safe to call after any change, since it derives the reference from the current state.
void Form_ZEICHENFLAECHE::vorlageAktualisieren()
{
    if (!sitzung_) {
        return;
    }
    switch (vorlagenart_) {
    case Vorlagenart::Keine:
        Flaeche->vorlageSetzen(std::nullopt);
        return;
    case Vorlagenart::Code:
        Flaeche->vorlageSetzen(Vorlage::ausCode(sitzung_->satz(), vorlagenCode_));
        return;
    case Vorlagenart::Schrift:
        // A font's reference sits on the project's baseline, wherever that moves.
        // A font that can no longer be read is dropped, said once.
        if (sitzung_->satz().METRIK.aufstiegBei(sitzung_->dimension().HOEHE) != vorlagenGrundlinie_) {
            // Success has already refreshed the drawing area through a nested call, which found
            // the baselines equal; a failure does so through vorlageKeine. Either way nothing is
            // left to do here.
            if (!vorlageLaden()) {
                vorlageKeine();
            }
            return;
        }
        // Kind Schrift implies that schriftGlyphen_ is filled: vorlageLaden sets both together,
        // and the other kinds empty it.
        Flaeche->vorlageSetzen(Vorlage::ausCode(*schriftGlyphen_, sitzung_->code()));
        return;
    }
}
