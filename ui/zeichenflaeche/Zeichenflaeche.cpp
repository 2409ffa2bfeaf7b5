/*
 * Shows the session's picture as zoomed cells and turns mouse and keyboard input into edits of it.
 * Input is mapped to a cell and runs through `druecken`, `ziehen` and `loslassen`, with `vorgang_`
 * telling which operation is open. Pen strokes go to the session while they are drawn; shapes,
 * fills and dragged selections live in `vorschau_`, computed from the copy in `ausgang_`, and
 * reach the session through one `bildSetzen` on release, while `abbrechen` drops them. The
 * session's signals lead back to `sitzungGeaendert`, which brings `gezeigt_`, the picture painted,
 * up to date.
 */
#include "ui/zeichenflaeche/Zeichenflaeche.hpp"

#include "ui/bild/Bytelage.hpp"
#include "ui/bild/Zwischenablage.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace {

const QColor WEISS(255, 255, 255);
const QColor SCHWARZ(0, 0, 0);
// Light enough that a drawn pixel always stands out against the reference.
const QColor VORLAGE(168, 196, 236);
const QColor GITTER(214, 214, 214);
const QColor ZELLRAND(90, 90, 90);
const QColor BYTEGRENZE(40, 110, 220);
const QColor MITTE(30, 160, 60);
const QColor GRUNDLINIE(220, 30, 30);
const QColor VORSCHUB(235, 140, 0);
const QColor AUSWAHL(0, 120, 215);
const QColor CURSOR(230, 120, 0);

} // namespace

Zeichenflaeche::Zeichenflaeche(Sitzung& sitzung, QWidget* parent) : QWidget(parent), sitzung_(&sitzung)
{
    setObjectName(QStringLiteral("Zeichenflaeche"));
    setFocusPolicy(Qt::StrongFocus);
    // Move events are needed without a button held too, so that `zeigerZelle_` follows the
    // pointer.
    setMouseTracking(true);
    // Every pixel of the widget is painted in each paint event.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Must come before `groesseAnpassen`, which takes the widget's size from this picture.
    gezeigt_ = sitzung.bild();
    connect(&sitzung, &Sitzung::bildGeaendert, this, &Zeichenflaeche::sitzungGeaendert);
    connect(&sitzung, &Sitzung::dimensionGeaendert, this, &Zeichenflaeche::sitzungGeaendert);
    // The guides follow the metrics and the code shown.
    connect(&sitzung, &Sitzung::satzGeaendert, this, qOverload<>(&QWidget::update));
    connect(&sitzung, &Sitzung::codeGeaendert, this, qOverload<>(&QWidget::update));
    groesseAnpassen();
}

// The largest whole zoom at which the picture and its margin on both sides fit. The division drops
// the remainder: 205 usable pixels for 16 columns give 12. Space smaller than the margins gives
// zero or less and ends at `KLEINSTER_ZOOM`.
int Zeichenflaeche::passenderZoom(QSize platz, int breite, int hoehe)
{
    if (breite <= 0 || hoehe <= 0) {
        return GROESSTER_ZOOM;
    }
    const int zoom = std::min((platz.width() - 2 * RAND) / breite, (platz.height() - 2 * RAND) / hoehe);
    return std::clamp(zoom, KLEINSTER_ZOOM, GROESSTER_ZOOM);
}

void Zeichenflaeche::zoomSetzen(int zoom)
{
    zoom = std::clamp(zoom, KLEINSTER_ZOOM, GROESSTER_ZOOM);
    // An unchanged zoom, also one that only the clamping made equal, causes no resize and no
    // signal.
    if (zoom == zoom_) {
        return;
    }
    zoom_ = zoom;
    groesseAnpassen();
    update();
    emit zustandGeaendert();
}

void Zeichenflaeche::werkzeugSetzen(Werkzeug werkzeug)
{
    // Ends the open operation while the old tool is still set, because `form` and `loslassen` read
    // `werkzeug_` to decide what the operation draws and what its step is called.
    if (vorgang_ != Vorgang::Keiner) {
        abbrechen();
    }
    werkzeug_ = werkzeug;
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
    // The old frame and the new one both need repainting, so there is an update before and after
    // the change. The range is cut to the picture in between, so `auswahl_` does not reach outside
    // it.
    update(bereichRechteck(auswahl_));
    auswahl_ = Glyphen::beschnitten(gezeigt_, bereich);
    update(bereichRechteck(auswahl_));
    emit zustandGeaendert();
}

QSize Zeichenflaeche::sizeHint() const
{
    return {breite() * zoom_ + 2 * RAND, hoehe() * zoom_ + 2 * RAND};
}

int Zeichenflaeche::breite() const
{
    return gezeigt_.breite();
}

int Zeichenflaeche::hoehe() const
{
    return gezeigt_.hoehe();
}

bool Zeichenflaeche::aufBild(Glyphen::Punkt p) const
{
    return p.zeile >= 0 && p.zeile < hoehe() && p.spalte >= 0 && p.spalte < breite();
}

// Turns a cell into the index the session's cell calls expect. At a width of 8, row 1 column 0
// becomes 8 + 7 = 15, and row 1 column 7 becomes 8.
int Zeichenflaeche::zellIndex(Glyphen::Punkt p) const
{
    // The grid counts each row from the right.
    return p.zeile * breite() + (breite() - 1 - p.spalte);
}

QRect Zeichenflaeche::zellRechteck(Glyphen::Punkt zelle) const
{
    return {RAND + zelle.spalte * zoom_, RAND + zelle.zeile * zoom_, zoom_, zoom_};
}

QRect Zeichenflaeche::bereichRechteck(const Glyphen::Bereich& bereich) const
{
    // An empty rectangle makes `update` do nothing, so callers need not check for a missing
    // selection.
    if (bereich.leer()) {
        return {};
    }
    // With the outline's width around it.
    return QRect(RAND + bereich.spalte * zoom_, RAND + bereich.zeile * zoom_, bereich.breite * zoom_,
                 bereich.hoehe * zoom_)
        .adjusted(-3, -3, 3, 3);
}

// The cell under a widget position, which may lie outside the picture; callers check with
// `aufBild` where it matters, and drags use such cells as they are.
Glyphen::Punkt Zeichenflaeche::zelleBei(QPoint punkt) const
{
    // Rounds down for negative values as well. At zoom 10, -1 and -10 give -1, and -11 gives -2;
    // plain division would turn -1 to -9 into 0 and count a strip of the margin as the first cell.
    const auto teilen = [this](int v) { return v >= 0 ? v / zoom_ : -((-v + zoom_ - 1) / zoom_); };
    return {teilen(punkt.y() - RAND), teilen(punkt.x() - RAND)};
}

void Zeichenflaeche::groesseAnpassen()
{
    // A fixed size keeps the widget exactly as large as picture and margin, so the painting code
    // can work from `RAND` and `zoom_` alone.
    setFixedSize(sizeHint());
}

// ---- Following the session ----------------------------------------------------------------

void Zeichenflaeche::sitzungGeaendert()
{
    if (!sitzung_) {
        return;
    }
    // A change from elsewhere (the grid, an undo) while a tool holds a preview: the preview
    // was made from a picture that is gone, so the tool lets go of it.
    if (vorgang_ == Vorgang::Form || vorgang_ == Vorgang::Verschieben) {
        // Preview and operation are dropped together, since `loslassen` reads the preview of an
        // open shape without checking. A pen stroke or a selection being drawn up holds no preview
        // and carries on.
        vorschau_.reset();
        vorgang_ = Vorgang::Keiner;
    }
    const Glyphen::Bitmap bild = sitzung_->bild();
    // A new size cannot go through `zeigen`, which compares cell by cell. Selection and cursor are
    // fitted to the new picture before anything is repainted.
    if (bild.breite() != gezeigt_.breite() || bild.hoehe() != gezeigt_.hoehe()) {
        gezeigt_ = bild;
        auswahl_ = Glyphen::beschnitten(gezeigt_, auswahl_);
        // The inner `max` keeps the upper bound at 0 for a picture without rows or columns;
        // `std::clamp` is undefined when the upper bound is below the lower.
        cursor_ = {std::clamp(cursor_.zeile, 0, std::max(hoehe() - 1, 0)),
                   std::clamp(cursor_.spalte, 0, std::max(breite() - 1, 0))};
        groesseAnpassen();
        update();
        emit zustandGeaendert();
        return;
    }
    if (!vorschau_) {
        zeigen(bild);
    }
}

// Expects `bild` in the size of `gezeigt_`, as both are read at the same positions. Previews meet
// this because they are made from `ausgang_`, itself a copy of `gezeigt_`.
void Zeichenflaeche::zeigen(const Glyphen::Bitmap& bild)
{
    // Only the cells that differ are repainted: a pen stroke changes one or two a move.
    QRegion neu;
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

// ---- Painting -------------------------------------------------------------------------------

void Zeichenflaeche::paintEvent(QPaintEvent* event)
{
    QPainter maler(this);
    const QRect clip = event->rect();
    // Fills the margin as well, which no cell covers.
    maler.fillRect(clip, palette().window());
    const int b = breite();
    const int h = hoehe();
    if (b <= 0 || h <= 0) {
        return;
    }
    // The cells the clip touches.
    const Glyphen::Punkt oben = zelleBei(clip.topLeft());
    const Glyphen::Punkt unten = zelleBei(clip.bottomRight());
    // The clip may reach into the margin, where `zelleBei` gives cells outside the picture. If it
    // touches only the margin, the range comes out reversed and the loops do not run.
    const int z0 = std::max(oben.zeile, 0);
    const int z1 = std::min(unten.zeile, h - 1);
    const int s0 = std::max(oben.spalte, 0);
    const int s1 = std::min(unten.spalte, b - 1);
    // A drawn pixel hides the reference, which shows only through empty cells.
    for (int z = z0; z <= z1; ++z) {
        for (int s = s0; s <= s1; ++s) {
            const QColor& farbe =
                gezeigt_.pixel(z, s) ? SCHWARZ : (vorlage_ && vorlage_->pixel(z, s) ? VORLAGE : WEISS);
            maler.fillRect(zellRechteck({z, s}), farbe);
        }
    }
    const int links = RAND;
    const int rechts = RAND + b * zoom_;
    const int oberkante = RAND;
    const int unterkante = RAND + h * zoom_;
    // Below `GITTER_AB_ZOOM` the grid lines are left out. They start at index 1, so the picture's
    // outer edge gets none, and each lies on the first pixel row or column of its cell.
    if (zoom_ >= GITTER_AB_ZOOM && z0 <= z1 && s0 <= s1) {
        std::vector<QLine> linien;
        linien.reserve(static_cast<std::size_t>(b + h));
        for (int s = std::max(s0, 1); s <= s1; ++s) {
            linien.emplace_back(links + s * zoom_, oberkante, links + s * zoom_, unterkante - 1);
        }
        for (int z = std::max(z0, 1); z <= z1; ++z) {
            linien.emplace_back(links, oberkante + z * zoom_, rechts - 1, oberkante + z * zoom_);
        }
        maler.setPen(QPen(GITTER, 1));
        maler.drawLines(linien.data(), static_cast<int>(linien.size()));
    }
    if (hilfslinien_.bytegrenzen) {
        maler.setPen(QPen(BYTEGRENZE, 2));
        for (const int s : Bytelage::grenzen(b)) {
            maler.drawLine(links + s * zoom_, oberkante, links + s * zoom_, unterkante);
        }
    }
    if (hilfslinien_.mitte) {
        maler.setPen(QPen(MITTE, 1));
        // Halves the width in pixels, not in columns, so an odd width puts the line inside the
        // middle column: 9 columns at zoom 10 give 45, halfway through column 4.
        maler.drawLine(links + b * zoom_ / 2, oberkante, links + b * zoom_ / 2, unterkante);
        maler.drawLine(links, oberkante + h * zoom_ / 2, rechts, oberkante + h * zoom_ / 2);
    }
    if (sitzung_ && hilfslinien_.grundlinie) {
        // The baseline reaches into the margin on both sides; the ascent is a bar in the
        // left margin from the top of the cell down to it.
        const int y = oberkante + sitzung_->satz().METRIK.aufstiegBei(h) * zoom_;
        maler.setPen(QPen(GRUNDLINIE, 2));
        maler.drawLine(links - RAND + 2, y, rechts + RAND - 2, y);
        maler.drawLine(links - RAND / 2, oberkante, links - RAND / 2, y);
    }
    if (sitzung_ && hilfslinien_.vorschub) {
        const int vorschub = sitzung_->satz().METRIK.vorschubBei(sitzung_->code(), b);
        // An advance wider than the picture can point past the widget; the line then stays at the
        // right edge, where it can still be seen.
        const int x = std::min(links + vorschub * zoom_, width() - 2);
        maler.setPen(QPen(VORSCHUB, 2, Qt::DashLine));
        maler.drawLine(x, oberkante - RAND + 2, x, unterkante + RAND - 2);
    }
    if (hilfslinien_.zellrand) {
        maler.setPen(QPen(ZELLRAND, 2));
        maler.drawRect(QRect(links - 1, oberkante - 1, b * zoom_ + 1, h * zoom_ + 1));
    }
    Glyphen::Bereich auswahl = auswahl_;
    // During a drag `auswahl_` keeps its old place, because each preview is cut from `ausgang_` at
    // that place. Only the painted frame is shifted: pressed at row 3 and now at row 5, it is
    // drawn two rows lower.
    if (vorgang_ == Vorgang::Verschieben) {
        auswahl.zeile += letzte_.zeile - anker_.zeile;
        auswahl.spalte += letzte_.spalte - anker_.spalte;
    }
    if (!auswahl.leer()) {
        const QRect r(links + auswahl.spalte * zoom_, oberkante + auswahl.zeile * zoom_, auswahl.breite * zoom_,
                      auswahl.hoehe * zoom_);
        QColor toenung = AUSWAHL;
        toenung.setAlpha(40);
        maler.fillRect(r, toenung);
        maler.setPen(QPen(AUSWAHL, 2, Qt::DashLine));
        maler.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (hasFocus() && aufBild(cursor_)) {
        maler.setPen(QPen(CURSOR, 2));
        // Drawn inward so that the two pixel wide pen stays within the cell; `cursorSetzen`
        // repaints just the old and the new cell.
        maler.drawRect(zellRechteck(cursor_).adjusted(1, 1, -1, -1));
    }
}

// ---- The tools --------------------------------------------------------------------------------

Glyphen::Bitmap Zeichenflaeche::form(Glyphen::Punkt p, bool einrasten) const
{
    const bool farbe = !loeschen_;
    switch (werkzeug_) {
    case Werkzeug::Linie:
        return Glyphen::linie(ausgang_, anker_, einrasten ? Glyphen::winkelEinrasten(anker_, p) : p, farbe);
    case Werkzeug::Rechteck:
        return Glyphen::rechteck(ausgang_, anker_, einrasten ? Glyphen::quadratEinrasten(anker_, p) : p, gefuellt_,
                                 farbe);
    case Werkzeug::Fuellen:
        return aufBild(p) ? Glyphen::fuellen(ausgang_, p, farbe) : ausgang_;
    case Werkzeug::Stift:
    case Werkzeug::Auswahl:
        break;
    }
    return ausgang_;
}

// Opens an operation at cell `p`. While one is open a further press, such as the second mouse
// button, is ignored, so anchor and erase mode stay those of the first. A press that opens nothing
// leaves `vorgang_` at `Keiner`, which the Return key relies on.
void Zeichenflaeche::druecken(Glyphen::Punkt p, bool loeschen, bool einrasten)
{
    if (!sitzung_ || vorgang_ != Vorgang::Keiner) {
        return;
    }
    loeschen_ = loeschen;
    anker_ = p;
    letzte_ = p;
    switch (werkzeug_) {
    case Werkzeug::Stift:
        if (!aufBild(p)) {
            return;
        }
        vorgang_ = Vorgang::Strich;
        sitzung_->strichBeginnen(zellIndex(p), loeschen);
        return;
    case Werkzeug::Linie:
    case Werkzeug::Rechteck:
    case Werkzeug::Fuellen:
        if (!aufBild(p)) {
            return;
        }
        vorgang_ = Vorgang::Form;
        // Copied before `form` runs, since `form` draws on this copy and `zeigen` then overwrites
        // `gezeigt_`.
        ausgang_ = gezeigt_;
        vorschau_ = form(p, einrasten);
        zeigen(*vorschau_);
        return;
    case Werkzeug::Auswahl:
        // Pressing inside the selection picks it up; anywhere else on the picture starts a new one
        // of a single cell, and beside the picture clears it. No preview exists until the first
        // `ziehen`.
        if (!auswahl_.leer() && auswahl_.enthaelt(p)) {
            vorgang_ = Vorgang::Verschieben;
            ausgang_ = gezeigt_;
            return;
        }
        if (!aufBild(p)) {
            auswahlSetzen({});
            return;
        }
        vorgang_ = Vorgang::Aufziehen;
        auswahlSetzen(Glyphen::Bereich::zwischen(p, p));
        return;
    }
}

void Zeichenflaeche::ziehen(Glyphen::Punkt p, bool einrasten)
{
    if (!sitzung_) {
        return;
    }
    switch (vorgang_) {
    case Vorgang::Keiner:
        return;
    case Vorgang::Strich: {
        // Every cell between the last position and this one, so a fast stroke has no gaps.
        std::vector<int> zellen;
        const auto punkte = Glyphen::linienPunkte(letzte_, p);
        // Starts at 1 because the first point is `letzte_`, handled by the call before. From
        // column 2 to column 5 of a row, columns 3, 4 and 5 are passed on.
        for (std::size_t i = 1; i < punkte.size(); ++i) {
            if (aufBild(punkte[i])) {
                zellen.push_back(zellIndex(punkte[i]));
            }
        }
        // Kept even when `p` lies beside the picture, so a stroke that leaves and returns goes on
        // from where the pointer really was.
        letzte_ = p;
        sitzung_->strichZiehen(zellen);
        return;
    }
    case Vorgang::Form:
        letzte_ = p;
        vorschau_ = form(p, einrasten);
        zeigen(*vorschau_);
        return;
    case Vorgang::Verschieben: {
        // Repaints the frame at its previous offset, so this must run before `letzte_` changes.
        // `zeigen` repaints only changed pixels and would leave the old outline standing.
        update(bereichRechteck(Glyphen::Bereich{auswahl_.zeile + letzte_.zeile - anker_.zeile,
                                                auswahl_.spalte + letzte_.spalte - anker_.spalte, auswahl_.hoehe,
                                                auswahl_.breite}));
        letzte_ = p;
        const int dz = p.zeile - anker_.zeile;
        const int ds = p.spalte - anker_.spalte;
        vorschau_ = Glyphen::bereichVerschieben(ausgang_, auswahl_, dz, ds);
        zeigen(*vorschau_);
        update(bereichRechteck(
            Glyphen::Bereich{auswahl_.zeile + dz, auswahl_.spalte + ds, auswahl_.hoehe, auswahl_.breite}));
        return;
    }
    case Vorgang::Aufziehen:
        letzte_ = p;
        auswahlSetzen(Glyphen::Bereich::zwischen(anker_, p));
        return;
    }
}

void Zeichenflaeche::loslassen()
{
    const Vorgang vorgang = vorgang_;
    // Closed before the session is called: its change signal leads to `sitzungGeaendert`, which
    // would otherwise take this very edit for a foreign one and drop an operation.
    vorgang_ = Vorgang::Keiner;
    perTastatur_ = false;
    if (!sitzung_) {
        return;
    }
    switch (vorgang) {
    case Vorgang::Keiner:
    case Vorgang::Aufziehen:
        return;
    case Vorgang::Strich:
        sitzung_->strichBeenden();
        return;
    case Vorgang::Form: {
        // `druecken` sets the preview when it opens a shape, so it is present here. It is copied
        // and cleared first, because `sitzungGeaendert` does not show the session's picture while
        // a preview exists.
        const Glyphen::Bitmap bild = *vorschau_;
        vorschau_.reset();
        const QString text = werkzeug_ == Werkzeug::Linie      ? QStringLiteral("Linie")
                             : werkzeug_ == Werkzeug::Rechteck ? QStringLiteral("Rechteck")
                                                               : QStringLiteral("Füllen");
        sitzung_->bildSetzen(bild, text);
        return;
    }
    case Vorgang::Verschieben: {
        // Without a `ziehen` there is nothing to store, as when Return is pressed on a selected
        // cell.
        if (!vorschau_) {
            return;
        }
        const Glyphen::Bitmap bild = *vorschau_;
        vorschau_.reset();
        // Worked out from the old `auswahl_` and set only after the picture is stored;
        // `auswahlSetzen` then cuts off what was moved beyond the edge.
        const Glyphen::Bereich verschoben{auswahl_.zeile + letzte_.zeile - anker_.zeile,
                                          auswahl_.spalte + letzte_.spalte - anker_.spalte, auswahl_.hoehe,
                                          auswahl_.breite};
        sitzung_->bildSetzen(bild, QStringLiteral("Auswahl verschieben"));
        auswahlSetzen(verschoben);
        return;
    }
    }
}

void Zeichenflaeche::abbrechen()
{
    const Vorgang vorgang = vorgang_;
    vorgang_ = Vorgang::Keiner;
    perTastatur_ = false;
    if (!sitzung_) {
        return;
    }
    switch (vorgang) {
    case Vorgang::Keiner:
        return;
    case Vorgang::Strich:
        // The stroke is already on the grid; it stays as a step.
        sitzung_->strichBeenden();
        return;
    case Vorgang::Form:
    case Vorgang::Verschieben:
        vorschau_.reset();
        // The frame was painted at the dragged offset, which `zeigen` does not know about, so the
        // whole widget is repainted.
        update();
        zeigen(sitzung_->bild());
        return;
    case Vorgang::Aufziehen:
        auswahlSetzen({});
        return;
    }
}

void Zeichenflaeche::auswahlVerschieben(int dz, int ds)
{
    if (!sitzung_ || auswahl_.leer()) {
        return;
    }
    // The target is fixed before `bildSetzen`, whose signal can change `gezeigt_` and, with a new
    // size, `auswahl_`.
    const Glyphen::Bereich verschoben{auswahl_.zeile + dz, auswahl_.spalte + ds, auswahl_.hoehe, auswahl_.breite};
    sitzung_->bildSetzen(Glyphen::bereichVerschieben(gezeigt_, auswahl_, dz, ds),
                         QStringLiteral("Auswahl verschieben"));
    auswahlSetzen(verschoben);
}

// Positions outside the picture are pulled to the nearest cell, so the arrow keys can pass the
// next position without checking.
void Zeichenflaeche::cursorSetzen(Glyphen::Punkt p)
{
    p = {std::clamp(p.zeile, 0, std::max(hoehe() - 1, 0)), std::clamp(p.spalte, 0, std::max(breite() - 1, 0))};
    update(zellRechteck(cursor_));
    cursor_ = p;
    update(zellRechteck(cursor_));
    emit zustandGeaendert();
}

// ---- Clipboard and edits of the selection ----------------------------------------------------

void Zeichenflaeche::kopieren()
{
    // Without a selection the whole picture is copied. The clipboard takes ownership of the data
    // handed to it.
    const Glyphen::Bitmap stueck = auswahl_.leer() ? gezeigt_ : Glyphen::ausschnitt(gezeigt_, auswahl_);
    QGuiApplication::clipboard()->setMimeData(Zwischenablage::alsMimeDaten(stueck));
}

void Zeichenflaeche::ausschneiden()
{
    if (!sitzung_) {
        return;
    }
    // Copies first, while `gezeigt_` still holds the pixels about to be cleared. Without a
    // selection the whole picture is cut.
    kopieren();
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
    // At the selection's corner, or at the top left as the grid pastes; the pasted part is
    // selected, so it can be moved on at once.
    const Glyphen::Punkt ecke = auswahl_.leer() ? Glyphen::Punkt{} : Glyphen::Punkt{auswahl_.zeile, auswahl_.spalte};
    // Only what fits from the corner on is pasted: 5 columns at column 6 of a picture 8 wide leave
    // 2. The same width and height then form the new selection.
    const int b = std::min(vorlage->breite, breite() - ecke.spalte);
    const int h = std::min(vorlage->hoehe, hoehe() - ecke.zeile);
    if (b <= 0 || h <= 0) {
        return;
    }
    const Glyphen::Bitmap stueck = Zwischenablage::platzieren(*vorlage, b, h);
    sitzung_->bildSetzen(Glyphen::einsetzen(gezeigt_, stueck, ecke), QStringLiteral("Einfügen"));
    auswahlSetzen({ecke.zeile, ecke.spalte, h, b});
}

void Zeichenflaeche::loeschen()
{
    // Does nothing without a selection, unlike `ausschneiden`, which then takes the whole picture.
    if (!sitzung_ || auswahl_.leer()) {
        return;
    }
    sitzung_->bildSetzen(Glyphen::bereichLeeren(gezeigt_, auswahl_), QStringLiteral("Löschen"));
}

void Zeichenflaeche::umformen(Glyphen::Bitmap (*umformen)(const Glyphen::Bitmap&), const QString& text)
{
    if (!sitzung_) {
        return;
    }
    sitzung_->bildSetzen(Glyphen::imBereich(gezeigt_, auswahl_, umformen), text);
}

// ---- Input ------------------------------------------------------------------------------------

void Zeichenflaeche::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A click during a keyboard operation hands it to the mouse: `druecken` opens nothing new, and
    // the following moves and the release steer and end the open one.
    perTastatur_ = false;
    druecken(zelleBei(event->position().toPoint()), event->button() == Qt::RightButton,
             event->modifiers().testFlag(Qt::ShiftModifier));
}

void Zeichenflaeche::mouseMoveEvent(QMouseEvent* event)
{
    const Glyphen::Punkt p = zelleBei(event->position().toPoint());
    const std::optional<Glyphen::Punkt> zeiger = aufBild(p) ? std::optional(p) : std::nullopt;
    // Signals only when the pointer enters another cell, not for each pixel moved.
    if (zeiger != zeigerZelle_) {
        zeigerZelle_ = zeiger;
        emit zustandGeaendert();
    }
    // While the keyboard steers an operation, moving the mouse must not pull its end point away
    // from the cursor.
    if (!perTastatur_) {
        ziehen(p, event->modifiers().testFlag(Qt::ShiftModifier));
    }
}

void Zeichenflaeche::mouseReleaseEvent(QMouseEvent* event)
{
    if (!perTastatur_ && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)) {
        // Takes the release position in as well, in case no move event reported it.
        ziehen(zelleBei(event->position().toPoint()), event->modifiers().testFlag(Qt::ShiftModifier));
        loslassen();
    }
}

void Zeichenflaeche::leaveEvent(QEvent* event)
{
    // No move event follows once the pointer is outside, so the cell is cleared here.
    if (zeigerZelle_) {
        zeigerZelle_.reset();
        emit zustandGeaendert();
    }
    QWidget::leaveEvent(event);
}

void Zeichenflaeche::keyPressEvent(QKeyEvent* event)
{
    int dz = 0;
    int ds = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        ds = -1;
        break;
    case Qt::Key_Right:
        ds = 1;
        break;
    case Qt::Key_Up:
        dz = -1;
        break;
    case Qt::Key_Down:
        dz = 1;
        break;
    case Qt::Key_Space:
        // Works with each tool, but not during an open operation, whose preview would be lost to
        // the change.
        if (sitzung_ && vorgang_ == Vorgang::Keiner && aufBild(cursor_)) {
            sitzung_->zelleUmschalten(zellIndex(cursor_));
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The keyboard's press and release: a second Return ends what the first began.
        if (vorgang_ == Vorgang::Keiner) {
            druecken(cursor_, false, false);
            // Set only after `druecken`, which may have opened nothing. Strokes, fills and moves
            // then end at once; a line, a rectangle or a new selection stays open for the arrow
            // keys until the second Return.
            perTastatur_ = vorgang_ != Vorgang::Keiner;
            if (vorgang_ == Vorgang::Strich || vorgang_ == Vorgang::Verschieben ||
                (vorgang_ == Vorgang::Form && werkzeug_ == Werkzeug::Fuellen)) {
                loslassen();
            }
        } else if (perTastatur_) {
            loslassen();
        }
        return;
    case Qt::Key_Escape:
        // One press undoes one level: first the open operation, then the selection; with neither,
        // the key is left to the parent.
        if (vorgang_ != Vorgang::Keiner) {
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
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    if (shift && vorgang_ == Vorgang::Keiner) {
        // Shift+arrows select from where the cursor stood.
        if (auswahl_.leer()) {
            // The anchor is set only when a selection begins. From cell (2,2), Shift+Right selects
            // columns 2 and 3; a further Shift+Left shrinks it back to column 2.
            auswahlAnker_ = cursor_;
        }
        cursorSetzen({cursor_.zeile + dz, cursor_.spalte + ds});
        auswahlSetzen(Glyphen::Bereich::zwischen(auswahlAnker_, cursor_));
        return;
    }
    // With the selection tool the arrows move the selected pixels, and the cursor goes along. With
    // another tool, or without a selection, they move just the cursor.
    if (werkzeug_ == Werkzeug::Auswahl && !auswahl_.leer() && vorgang_ == Vorgang::Keiner) {
        auswahlVerschieben(dz, ds);
        cursorSetzen({cursor_.zeile + dz, cursor_.spalte + ds});
        return;
    }
    cursorSetzen({cursor_.zeile + dz, cursor_.spalte + ds});
    // An operation begun with Return follows the cursor, as a drag follows the mouse.
    if (perTastatur_) {
        ziehen(cursor_, false);
    }
}

void Zeichenflaeche::wheelEvent(QWheelEvent* event)
{
    // Without Ctrl the event is passed on to the parent, which can scroll with it.
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // Qt reports 120 for one notch of a usual wheel. The step grows with the zoom: one notch
    // changes 20 by 5, but 3 by 1. The wish is only signalled; `zoom_` changes through
    // `zoomSetzen`, which also keeps it in range.
    const int schritte = event->angleDelta().y() / 120;
    if (schritte != 0) {
        emit zoomGewuenscht(zoom_ + schritte * std::max(1, zoom_ / 4));
    }
    event->accept();
}
