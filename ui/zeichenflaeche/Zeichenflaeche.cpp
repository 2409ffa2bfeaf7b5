/*
 * Routes mouse and key events to the chosen tool, or to a metric line while one is dragged, and
 * paints the result. Changes to the picture go to the session, whose signal leads back to
 * sitzungGeaendert and from there to the shown picture; a tool's preview takes a shorter way
 * through werkzeugZeigen, which therefore follows each tool call. A moved selection stays lifted
 * beside the picture until it is put down, and edits put it down first. A gesture belongs either
 * to the mouse or to the keyboard, and perTastatur_ says which.
 */
#include "ui/zeichenflaeche/Zeichenflaeche.hpp"

#include "ui/bild/Zwischenablage.hpp"
#include "ui/sitzung/Sitzung.hpp"
#include "ui/zeichenflaeche/Werkzeugliste.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

Zeichenflaeche::Zeichenflaeche(Sitzung& sitzung, QWidget* parent) : QWidget(parent), sitzung_(&sitzung)
{
    setObjectName(QStringLiteral("Zeichenflaeche"));
    setFocusPolicy(Qt::StrongFocus);
    // Moves must arrive without a button held, for the cell under the pointer and the cursor shape
    // over a metric line.
    setMouseTracking(true);
    // Every pixel of the widget is painted in each paint event.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tools are made once and in list order, so werkzeug_ indexes both this vector and the list.
    for (const auto& e : Werkzeugliste::eintraege()) {
        werkzeuge_.push_back(e.machen());
    }
    gezeigt_ = sitzung.bild();
    connect(&sitzung, &Sitzung::bildGeaendert, this, &Zeichenflaeche::sitzungGeaendert);
    connect(&sitzung, &Sitzung::dimensionGeaendert, this, &Zeichenflaeche::sitzungGeaendert);
    // The guides follow the metrics and the code shown.
    connect(&sitzung, &Sitzung::satzGeaendert, this, qOverload<>(&QWidget::update));
    connect(&sitzung, &Sitzung::metrikGeaendert, this, qOverload<>(&QWidget::update));
    connect(&sitzung, &Sitzung::codeGeaendert, this, qOverload<>(&QWidget::update));
    groesseAnpassen();
}

Zeichenflaeche::~Zeichenflaeche() = default;

int Zeichenflaeche::passenderZoom(QSize platz, int breite, int hoehe)
{
    // Keeps an empty picture out of the divisions below.
    if (breite <= 0 || hoehe <= 0) {
        return GROESSTER_ZOOM;
    }
    // The tighter direction decides, rounded down so the picture fits: 200 by 200 pixels inside
    // the margins and 8 by 16 cells give min(25, 12) = 12 before the limits. Too little room gives
    // zero or less, which the clamp lifts to the smallest zoom.
    const int zoom = std::min((platz.width() - 2 * RAND) / breite, (platz.height() - 2 * RAND) / hoehe);
    return std::clamp(zoom, KLEINSTER_ZOOM, GROESSTER_ZOOM);
}

void Zeichenflaeche::zoomSetzen(int zoom)
{
    zoom = std::clamp(zoom, KLEINSTER_ZOOM, GROESSTER_ZOOM);
    // No signal for an unchanged zoom, so a listener that sets the same value back ends here.
    if (zoom == mass_.zoom) {
        return;
    }
    mass_.zoom = zoom;
    groesseAnpassen();
    update();
    emit zustandGeaendert();
}

std::string_view Zeichenflaeche::werkzeug() const
{
    return Werkzeugliste::eintraege()[werkzeug_].name;
}

// An unknown name leaves the chosen tool as it is.
void Zeichenflaeche::werkzeugSetzen(std::string_view name)
{
    const auto liste = Werkzeugliste::eintraege();
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (name == liste[i].name) {
            // Must come before the index changes, because abbrechen acts on the tool that
            // werkzeug_ names. Choosing the same tool again also breaks off its gesture.
            if (werkzeuge_[werkzeug_]->aktiv()) {
                abbrechen();
            }
            werkzeug_ = i;
            return;
        }
    }
}

void Zeichenflaeche::spiegelachsenSetzen(Spiegelachsen achsen)
{
    spiegelachsen_ = achsen;
    update();
}

void Zeichenflaeche::hilfslinienSetzen(const Hilfslinien& linien)
{
    hilfslinien_ = linien;
    update();
}

void Zeichenflaeche::vorlageSetzen(const std::optional<Glyphen::Bitmap>& vorlage)
{
    vorlage_ = vorlage;
    update();
}

void Zeichenflaeche::auswahlSetzen(const Glyphen::Bereich& bereich)
{
    // A lifted piece belongs to the old selection; kept, it would be what the next move shifts.
    ablegen();
    auswahl_ = Glyphen::beschnitten(gezeigt_, bereich);
    werkzeugZeigen();
    emit zustandGeaendert();
}

QSize Zeichenflaeche::sizeHint() const
{
    return {breite() * mass_.zoom + 2 * RAND, hoehe() * mass_.zoom + 2 * RAND};
}

Sitzung* Zeichenflaeche::sitzung()
{
    return sitzung_.data();
}

bool Zeichenflaeche::aufBild(Glyphen::Punkt p) const
{
    return p.zeile >= 0 && p.zeile < hoehe() && p.spalte >= 0 && p.spalte < breite();
}

QRect Zeichenflaeche::bereichRechteck(const Glyphen::Bereich& bereich) const
{
    // Widening an empty area would make a small rectangle out of nothing and repaint it.
    if (bereich.leer()) {
        return {};
    }
    // With the outline's width around it.
    return mass_.bereichRechteck(bereich).adjusted(-3, -3, 3, 3);
}

Glyphen::Bereich Zeichenflaeche::gezeigteAuswahl() const
{
    // While a tool drags the selection, its preview hides the stored one, which stays unchanged
    // until the move is made.
    return werkzeuge_[werkzeug_]->auswahlVorschau().value_or(auswahl_);
}

void Zeichenflaeche::groesseAnpassen()
{
    // The size is fixed, so each change of zoom or picture dimension has to come through here
    // again.
    setFixedSize(sizeHint());
}

// ---- Following the session ----------------------------------------------------------------

void Zeichenflaeche::sitzungGeaendert()
{
    if (!sitzung_) {
        return;
    }
    const Glyphen::Bitmap bild = sitzung_->bild();
    // A change from elsewhere (the grid, an undo): a preview made from the picture that is
    // gone is let go, and a lifted selection is down.
    werkzeuge_[werkzeug_]->fremdGeaendert();
    // The surface's own move also arrives here, but then the session's picture equals the lifted
    // piece put down, and the piece stays lifted for the next move.
    if (schwebend_ && !(Glyphen::abgelegt(*schwebend_) == bild)) {
        schwebend_.reset();
        auswahl_ = Glyphen::beschnitten(bild, auswahl_);
        update();
        emit zustandGeaendert();
    }
    // zeigen compares cell by cell and needs equal sizes, so a new dimension replaces the picture
    // as a whole.
    if (bild.breite() != gezeigt_.breite() || bild.hoehe() != gezeigt_.hoehe()) {
        gezeigt_ = bild;
        vorschauGezeigt_ = false;
        auswahl_ = Glyphen::beschnitten(gezeigt_, auswahl_);
        // The inner max keeps the upper limit from falling below 0 on an empty picture, which
        // std::clamp does not allow.
        cursor_ = {std::clamp(cursor_.zeile, 0, std::max(hoehe() - 1, 0)),
                   std::clamp(cursor_.spalte, 0, std::max(breite() - 1, 0))};
        groesseAnpassen();
        update();
        emit zustandGeaendert();
        return;
    }
    // A tool that still holds a preview keeps it on screen; the pen has none, so its strokes show
    // up through this branch.
    if (werkzeuge_[werkzeug_]->vorschau() == nullptr) {
        zeigen(bild);
        vorschauGezeigt_ = false;
    }
    werkzeugZeigen();
}

void Zeichenflaeche::zeigen(const Glyphen::Bitmap& bild)
{
    // Only the cells that differ are repainted: a pen stroke changes one or two a move.
    QRegion neu;
    // Both pictures must have the same size here; the shown one is read at the new one's
    // positions.
    for (int z = 0; z < bild.hoehe(); ++z) {
        for (int s = 0; s < bild.breite(); ++s) {
            if (bild.pixel(z, s) != gezeigt_.pixel(z, s)) {
                neu += zellRechteck({z, s});
            }
        }
    }
    gezeigt_ = bild;
    if (!neu.isEmpty()) {
        update(neu);
    }
}

void Zeichenflaeche::werkzeugZeigen()
{
    // The session's picture is shown when the session says it changed; here only a
    // preview, or the session's picture again once a preview is gone.
    if (sitzung_) {
        if (const Glyphen::Bitmap* vorschau = werkzeuge_[werkzeug_]->vorschau()) {
            zeigen(*vorschau);
            vorschauGezeigt_ = true;
        } else if (vorschauGezeigt_) {
            // Needed after a cancelled gesture: the session did not change and sends no signal,
            // yet the preview's cells are still on screen.
            zeigen(sitzung_->bild());
            vorschauGezeigt_ = false;
        }
    }
    const Glyphen::Bereich auswahl = gezeigteAuswahl();
    if (!(auswahl == gemalteAuswahl_)) {
        // The old outline has to be wiped as well as the new one drawn, hence the record of what
        // was painted last.
        update(bereichRechteck(gemalteAuswahl_));
        update(bereichRechteck(auswahl));
        gemalteAuswahl_ = auswahl;
    }
}

// ---- Painting -------------------------------------------------------------------------------

void Zeichenflaeche::paintEvent(QPaintEvent* event)
{
    QPainter maler(this);
    // The widget is declared opaque, so Qt does not clear the background; without this fill old
    // pixels would remain around the picture.
    maler.fillRect(event->rect(), palette().window());
    Flaechenmaler::Stand stand{gezeigt_};
    stand.vorlage = vorlage_ ? &*vorlage_ : nullptr;
    stand.mass = mass_;
    stand.linien = hilfslinien_;
    // Once the session is gone the last picture is still painted, but without metric values.
    if (sitzung_) {
        const auto& metrik = sitzung_->satz().METRIK;
        stand.aufstieg = metrik.aufstiegBei(hoehe());
        stand.vorschub = Metrikgriff::gezeigterVorschub(*sitzung_, breite());
        stand.xhoehe = metrik.xhoehe;
        stand.versalhoehe = metrik.versalhoehe;
        stand.unterlaenge = metrik.unterlaenge;
        // A dragged line stands where the pointer has it.
        if (griff_) {
            (griff_->linie == Metrikgriff::Linie::Grundlinie ? stand.aufstieg : stand.vorschub) = griff_->wert;
        }
    }
    stand.spiegelSenkrecht = spiegelachsen_.senkrecht;
    stand.spiegelWaagerecht = spiegelachsen_.waagerecht;
    stand.auswahl = gezeigteAuswahl();
    // The cell cursor serves the keyboard, so it is shown only while keys arrive here.
    if (hasFocus()) {
        stand.cursor = cursor_;
    }
    Flaechenmaler::malen(maler, event->rect(), stand, width());
}

// ---- The tool at work -----------------------------------------------------------------------

void Zeichenflaeche::druecken(const Zug& zug)
{
    Werkzeug& w = *werkzeuge_[werkzeug_];
    // A second button pressed during a gesture is ignored, so the gesture keeps its anchor and
    // colour.
    if (!sitzung_ || w.aktiv()) {
        return;
    }
    w.druecken(*this, zug);
    werkzeugZeigen();
}

void Zeichenflaeche::ziehen(const Zug& zug)
{
    Werkzeug& w = *werkzeuge_[werkzeug_];
    // Mouse tracking sends moves without a button too; this check is what keeps them from drawing.
    if (!sitzung_ || !w.aktiv()) {
        return;
    }
    w.ziehen(*this, zug);
    werkzeugZeigen();
}

void Zeichenflaeche::loslassen()
{
    // Cleared before the early return, so the flag cannot outlive a gesture that ended in another
    // way.
    perTastatur_ = false;
    Werkzeug& w = *werkzeuge_[werkzeug_];
    if (!sitzung_ || !w.aktiv()) {
        return;
    }
    w.loslassen(*this);
    werkzeugZeigen();
}

void Zeichenflaeche::abbrechen()
{
    perTastatur_ = false;
    Werkzeug& w = *werkzeuge_[werkzeug_];
    if (!sitzung_ || !w.aktiv()) {
        return;
    }
    w.abbrechen(*this);
    werkzeugZeigen();
}

// ---- The selection ----------------------------------------------------------------------------

Glyphen::Bitmap Zeichenflaeche::verschoben(int dz, int ds) const
{
    if (!sitzung_) {
        return gezeigt_;
    }
    // From the session's picture: what is shown may be the tool's last preview.
    Glyphen::Schwebend s = schwebend_ ? *schwebend_ : Glyphen::anheben(sitzung_->bild(), auswahl_);
    // Moves a copy: (dz, ds) counts from the stored place, not from the last preview, and the
    // stored piece stays where it is.
    s.ort.zeile += dz;
    s.ort.spalte += ds;
    return Glyphen::abgelegt(s);
}

void Zeichenflaeche::auswahlVerschieben(int dz, int ds)
{
    if (!sitzung_ || auswahl_.leer()) {
        return;
    }
    // Lifted only on the first move. Lifting again from the session's picture would lose the
    // pixels already pushed past the edge.
    if (!schwebend_) {
        schwebend_ = Glyphen::anheben(sitzung_->bild(), auswahl_);
    }
    schwebend_->ort.zeile += dz;
    schwebend_->ort.spalte += ds;
    // May lie partly off the picture now; ablegen clips it later.
    auswahl_ = schwebend_->ort;
    // The lifted piece must already have its new place, since sitzungGeaendert compares the two
    // and would otherwise drop it.
    sitzung_->bildSetzen(Glyphen::abgelegt(*schwebend_), werkzeuge_[werkzeug_]->schritt());
    werkzeugZeigen();
    emit zustandGeaendert();
}

void Zeichenflaeche::ablegen()
{
    // The pixels are already in the session's picture from the last move, so putting down only
    // forgets the piece and clips the selection.
    if (schwebend_) {
        schwebend_.reset();
        auswahl_ = Glyphen::beschnitten(gezeigt_, auswahl_);
    }
}

void Zeichenflaeche::cursorSetzen(Glyphen::Punkt p)
{
    // A step past the edge stays on it: in 8 columns, column 8 becomes 7.
    p = {std::clamp(p.zeile, 0, std::max(hoehe() - 1, 0)), std::clamp(p.spalte, 0, std::max(breite() - 1, 0))};
    update(zellRechteck(cursor_));
    cursor_ = p;
    update(zellRechteck(cursor_));
    emit zustandGeaendert();
}

// ---- Clipboard and edits of the selection ----------------------------------------------------

void Zeichenflaeche::kopieren()
{
    // A lifted selection is copied whole, the part past the edge too.
    const Glyphen::Bitmap stueck = schwebend_        ? schwebend_->stueck
                                   : auswahl_.leer() ? gezeigt_
                                                     : Glyphen::ausschnitt(gezeigt_, auswahl_);
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(Zwischenablage::alsMimeDaten(stueck));
}

void Zeichenflaeche::ausschneiden()
{
    if (!sitzung_) {
        return;
    }
    // Copied before the piece is put down, while its part past the edge still exists.
    kopieren();
    ablegen();
    // Without a selection the whole picture is emptied, matching what kopieren has just copied.
    const Glyphen::Bitmap leer =
        auswahl_.leer() ? Glyphen::Bitmap(breite(), hoehe()) : Glyphen::bereichLeeren(gezeigt_, auswahl_);
    sitzung_->bildSetzen(leer, QStringLiteral("Ausschneiden"));
}

void Zeichenflaeche::einfuegen()
{
    if (!sitzung_) {
        return;
    }
    const auto vorlage = Zwischenablage::lesen(QGuiApplication::clipboard()->mimeData());
    if (!vorlage) {
        return;
    }
    ablegen();
    // At the selection's corner, or at the top left as the grid pastes; the pasted part is
    // selected, so it can be moved on at once.
    const Glyphen::Punkt ecke = auswahl_.leer() ? Glyphen::Punkt{} : Glyphen::Punkt{auswahl_.zeile, auswahl_.spalte};
    // Cut off at the picture's edge: 5 columns pasted at column 6 of 8 leave min(5, 2) = 2.
    const int b = std::min(vorlage->breite, breite() - ecke.spalte);
    const int h = std::min(vorlage->hoehe, hoehe() - ecke.zeile);
    if (b <= 0 || h <= 0) {
        return;
    }
    const Glyphen::Bitmap stueck = Zwischenablage::platzieren(*vorlage, b, h);
    sitzung_->bildSetzen(Glyphen::einsetzen(gezeigt_, stueck, ecke), QStringLiteral("Einfügen"));
    // Uses the cut size, so the selection covers just the cells that were pasted.
    auswahlSetzen({ecke.zeile, ecke.spalte, h, b});
}

void Zeichenflaeche::loeschen()
{
    // Unlike cutting, deleting without a selection does nothing.
    if (!sitzung_ || auswahl_.leer()) {
        return;
    }
    ablegen();
    sitzung_->bildSetzen(Glyphen::bereichLeeren(gezeigt_, auswahl_), QStringLiteral("Löschen"));
}

void Zeichenflaeche::umformen(Glyphen::Bitmap (*umformen)(const Glyphen::Bitmap&), const QString& text)
{
    if (!sitzung_) {
        return;
    }
    // Clips the selection back onto the picture before it is used as the area to transform.
    ablegen();
    sitzung_->bildSetzen(Glyphen::imBereich(gezeigt_, auswahl_, umformen), text);
}

void Zeichenflaeche::umformen(const std::function<Glyphen::Bitmap(const Glyphen::Bitmap&, int grundlinie)>& umformen,
                              const QString& text)
{
    if (!sitzung_) {
        return;
    }
    ablegen();
    const int grundlinie = sitzung_->satz().METRIK.aufstiegBei(hoehe());
    sitzung_->bildSetzen(Glyphen::imBereich(gezeigt_, auswahl_,
                                            [&](const Glyphen::Bitmap& teil, Glyphen::Punkt ecke) {
                                                // The baseline is passed in rows of the part: with
                                                // ascent 12 and a part starting at row 4 it is 8,
                                                // and it turns negative for a part that starts below
                                                // the baseline.
                                                return umformen(teil, grundlinie - ecke.zeile);
                                            }),
                         text);
}

// ---- The metric lines -----------------------------------------------------------------------

Metrikgriff::Linien Zeichenflaeche::metrikLinien() const
{
    // Without a shown code there is no advance to grab, though the baseline remains.
    return sitzung_ ? Metrikgriff::linien(sitzung_->satz().METRIK,
                                          sitzung_->code() >= 0
                                              ? std::optional<int>(Metrikgriff::gezeigterVorschub(*sitzung_, breite()))
                                              : std::nullopt,
                                          hilfslinien_, hoehe())
                    : Metrikgriff::Linien{};
}

void Zeichenflaeche::griffLoslassen()
{
    // Callers check that a line is held. The grip is copied and cleared first, so listeners and
    // the repaint no longer see a drag when the session changes.
    const Metrikgriff::Griff g = *griff_;
    griff_.reset();
    update();
    emit zustandGeaendert();
    // A line let go at its starting value leaves no step in the history.
    if (sitzung_ && g.wert != g.anfang) {
        Metrikgriff::uebernehmen(*sitzung_, g);
    }
}

// ---- Input ------------------------------------------------------------------------------------

void Zeichenflaeche::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The mouse takes over a gesture begun with Return: druecken ignores the press, but the moves
    // and the release that follow now reach the tool.
    perTastatur_ = false;
    // A press near the baseline or the advance grabs it instead of drawing.
    if (event->button() == Qt::LeftButton && !werkzeuge_[werkzeug_]->aktiv() && sitzung_) {
        // Only an idle tool and the left button get here, so the right button still draws next to
        // a line.
        griff_ = Metrikgriff::greifen(event->position(), mass_, metrikLinien());
        if (griff_) {
            update();
            emit zustandGeaendert();
            return;
        }
    }
    druecken({zelleBei(event->position()), event->button() == Qt::RightButton,
              event->modifiers().testFlag(Qt::ShiftModifier)});
}

void Zeichenflaeche::mouseMoveEvent(QMouseEvent* event)
{
    const Glyphen::Punkt p = zelleBei(event->position());
    const std::optional<Glyphen::Punkt> zeiger = aufBild(p) ? std::optional(p) : std::nullopt;
    // Listeners hear of a new cell only, not of each pixel; off the picture there is no cell.
    if (zeiger != zeigerZelle_) {
        zeigerZelle_ = zeiger;
        emit zustandGeaendert();
    }
    if (griff_) {
        // While a line is held the tool gets no moves, and a repaint waits until the value
        // changes.
        if (Metrikgriff::ziehen(*griff_, event->position(), mass_, hoehe())) {
            update();
            emit zustandGeaendert();
        }
        return;
    }
    // Over a line that a press would grab, the pointer says so.
    const auto griff = event->buttons() == Qt::NoButton && !werkzeuge_[werkzeug_]->aktiv()
                           ? Metrikgriff::greifen(event->position(), mass_, metrikLinien())
                           : std::nullopt;
    if (griff) {
        setCursor(griff->linie == Metrikgriff::Linie::Grundlinie ? Qt::SplitVCursor : Qt::SplitHCursor);
    } else {
        unsetCursor();
    }
    // During a keyboard gesture a stray mouse move would pull the shape's end away from the
    // cursor.
    if (!perTastatur_) {
        ziehen({p, false, event->modifiers().testFlag(Qt::ShiftModifier)});
    }
}

void Zeichenflaeche::mouseReleaseEvent(QMouseEvent* event)
{
    if (griff_) {
        // Releasing another button does not end the drag of a line.
        if (event->button() == Qt::LeftButton) {
            griffLoslassen();
        }
        return;
    }
    if (!perTastatur_ && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)) {
        // One last move to the release position, so the shape ends where the button was let go.
        // The colour flag can be false, as pen and shapes take the colour at the press.
        ziehen({zelleBei(event->position()), false, event->modifiers().testFlag(Qt::ShiftModifier)});
        loslassen();
    }
}

void Zeichenflaeche::leaveEvent(QEvent* event)
{
    // No move event reports the pointer outside the widget, so the cell is cleared here.
    if (zeigerZelle_) {
        zeigerZelle_.reset();
        emit zustandGeaendert();
    }
    QWidget::leaveEvent(event);
}

void Zeichenflaeche::keyPressEvent(QKeyEvent* event)
{
    Werkzeug& w = *werkzeuge_[werkzeug_];
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    switch (event->key()) {
    case Qt::Key_Left:
        pfeilTaste(0, -1, shift);
        return;
    case Qt::Key_Right:
        pfeilTaste(0, 1, shift);
        return;
    case Qt::Key_Up:
        pfeilTaste(-1, 0, shift);
        return;
    case Qt::Key_Down:
        pfeilTaste(1, 0, shift);
        return;
    case Qt::Key_Space:
        // Toggles a cell directly in the session whatever tool is chosen, but not during a
        // gesture, whose preview that change would drop.
        if (sitzung_ && !w.aktiv() && aufBild(cursor_)) {
            sitzung_->zelleUmschalten(Glyphen::zellIndex(cursor_, breite()));
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The keyboard's press and release: a second Return ends what the first began.
        if (!w.aktiv()) {
            druecken({cursor_, false, false});
            // Stays false when the tool refused the press, so arrows and the next Return do not
            // act on a gesture that never began.
            perTastatur_ = w.aktiv();
            // A line waits for the second Return; a fill or a pen dot is finished at once.
            if (perTastatur_ && !w.zweiterPunkt()) {
                loslassen();
            }
        } else if (perTastatur_) {
            loslassen();
        }
        return;
    case Qt::Key_Escape:
        // Escape ends one thing at a time: the dragged line, then the gesture, then the selection.
        // With none of them the key goes on to the parent.
        if (griff_) {
            griff_.reset();
            update();
            emit zustandGeaendert();
        } else if (w.aktiv()) {
            abbrechen();
        } else if (!auswahl_.leer()) {
            auswahlSetzen({});
        } else {
            event->ignore();
        }
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
}

void Zeichenflaeche::pfeilTaste(int dz, int ds, bool shift)
{
    Werkzeug& w = *werkzeuge_[werkzeug_];
    const Glyphen::Punkt ziel{cursor_.zeile + dz, cursor_.spalte + ds};
    if (shift && !w.aktiv()) {
        // Shift+arrows select from where the cursor stood.
        if (auswahl_.leer()) {
            // The anchor is set only while nothing is selected, so further steps can grow the
            // selection or shrink it again.
            auswahlAnker_ = cursor_;
        }
        // Moved first, because the selection runs to the cursor as held to the picture, not to
        // ziel.
        cursorSetzen(ziel);
        auswahlSetzen(Glyphen::Bereich::zwischen(auswahlAnker_, cursor_));
        return;
    }
    // An idle tool may use the arrow itself; the cursor then goes along with it.
    if (!w.aktiv() && w.pfeil(*this, dz, ds)) {
        cursorSetzen(ziel);
        return;
    }
    cursorSetzen(ziel);
    if (perTastatur_) {
        // Carries the end of a shape begun with Return along with the cursor.
        ziehen({cursor_, false, false});
    }
}

void Zeichenflaeche::wheelEvent(QWheelEvent* event)
{
    // A plain wheel turn is left to the parent, for instance to scroll.
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // One wheel notch is 120; smaller turns divide to 0 and are not added up.
    const int schritte = event->angleDelta().y() / 120;
    if (schritte != 0) {
        // Steps grow with the zoom: one notch goes from 16 to 20, but from 3 to 4, as the step is
        // at least 1. The surface only asks here; zoomSetzen applies the limits.
        emit zoomGewuenscht(mass_.zoom + schritte * std::max(1, mass_.zoom / 4));
    }
    // Taken even when no full notch came together, so the parent does not scroll while Ctrl is
    // held.
    event->accept();
}
