#include "ui/haupt/Rasteransicht.hpp"

#include "glyphs/Glyphbox.hpp"

#include "glyphs/Modul_ZEICHNEN.hpp"
#include "glyphs/Zeichenwerkzeuge.hpp"
#include "ui/bild/Bytelage.hpp"
#include "ui/grund/Fensterbau.hpp"
#include "ui/haupt/Pixelzelle.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using Fensterbau::px;
using Fensterbau::twipsRechteck;

// The nearest whole multiple of `teiler` (> 0) to `wert`, as a count.
int gerundet(int wert, int teiler)
{
    const int halb = teiler / 2;
    return wert >= 0 ? (wert + halb) / teiler : -((-wert + halb) / teiler);
}

} // namespace

Rasteransicht::Rasteransicht(QWidget* innen, Sitzung& sitzung) : QObject(innen), innen_(innen), sitzung_(sitzung)
{
    for (int i = 0; i < MODUL_ALLGEMEIN::ANZAHL_ZELLEN; ++i) {
        auto* z = new Pixelzelle(i, innen);
        zellen_[static_cast<std::size_t>(i)] = z;
        connect(z, &Pixelzelle::gedrueckt, this, &Rasteransicht::mausGedrueckt);
        connect(z, &Pixelzelle::gezogen, this, &Rasteransicht::mausGezogen);
        connect(z, &Pixelzelle::losgelassen, &sitzung_, &Sitzung::strichBeenden);
        connect(z, &Pixelzelle::taste, this, &Rasteransicht::tasteGedrueckt);
        connect(z, &Pixelzelle::tooltipGefragt, this,
                [this, z](QPoint ort) { QToolTip::showText(ort, zellenTooltip(z->index()), z); });
    }
    connect(&sitzung_, &Sitzung::zelleGeaendert, this, &Rasteransicht::zelleAktualisieren);
    connect(&sitzung_, &Sitzung::dimensionGeaendert, innen_, qOverload<>(&QWidget::update));
    hinweis_ = new QLabel(innen);
    hinweis_->setObjectName(QStringLiteral("Text_RASTER_HINWEIS"));
    hinweis_->setWordWrap(true);
    hinweis_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hinweis_->setFrameShape(QFrame::Box);
    hinweis_->setMargin(px(120));
    // Where the grid's first rows stand, right of the character field.
    hinweis_->setGeometry(twipsRechteck(9360, Modul_ZEICHNEN::RECHTS_OBEN_OBEN, 3840, 3060));
    hinweis_->hide();
    connect(&sitzung_, &Sitzung::dimensionGeaendert, this, &Rasteransicht::hinweisAktualisieren);
    connect(&sitzung_, &Sitzung::satzGeaendert, this, &Rasteransicht::hinweisAktualisieren);
    // The lines follow the metrics and the code shown.
    const auto linienNeu = [this] {
        if (schriftlinien_) {
            innen_->update();
        }
    };
    connect(&sitzung_, &Sitzung::metrikGeaendert, this, linienNeu);
    connect(&sitzung_, &Sitzung::satzGeaendert, this, linienNeu);
    connect(&sitzung_, &Sitzung::codeGeaendert, this, linienNeu);
    innen_->installEventFilter(this);
    for (int i = 0; i < MODUL_ALLGEMEIN::ANZAHL_ZELLEN; ++i) {
        zellen_[static_cast<std::size_t>(i)]->setFocusPolicy(Qt::NoFocus);
        zelleAktualisieren(i);
    }
    tabZelleSetzen(0);
    connect(&sitzung_, &Sitzung::dimensionGeaendert, this, &Rasteransicht::tabZellePruefen);
    connect(&sitzung_, &Sitzung::bildGeaendert, this, &Rasteransicht::tabZellePruefen);
}

void Rasteransicht::tabZelleSetzen(int zelle)
{
    if (zelle == tabZelle_) {
        return;
    }
    if (tabZelle_ >= 0) {
        zellen_[static_cast<std::size_t>(tabZelle_)]->setFocusPolicy(Qt::NoFocus);
    }
    tabZelle_ = zelle;
    zellen_[static_cast<std::size_t>(zelle)]->setFocusPolicy(Qt::TabFocus);
}

void Rasteransicht::tabZellePruefen()
{
    const Modul_ZEICHNEN::Raster& raster = sitzung_.raster();
    if (raster.PIX2[static_cast<std::size_t>(tabZelle_)].sichtbar) {
        return;
    }
    for (int i = 0; i < MODUL_ALLGEMEIN::ANZAHL_ZELLEN; ++i) {
        if (raster.PIX2[static_cast<std::size_t>(i)].sichtbar) {
            tabZelleSetzen(i);
            return;
        }
    }
}

// The session (the window's child, made first) may be gone already: its connections to
// this end with it.
Rasteransicht::~Rasteransicht() = default;

bool Rasteransicht::zeigtDimension() const
{
    const MODUL_ALLGEMEIN::Dimension& d = sitzung_.dimension();
    return Modul_ZEICHNEN::rasterZeigt(d.BREITE, d.HOEHE);
}

void Rasteransicht::hinweisAktualisieren()
{
    const bool zeigt = zeigtDimension();
    if (!zeigt) {
        const MODUL_ALLGEMEIN::Dimension& d = sitzung_.dimension();
        hinweis_->setText(
            QStringLiteral("Das Raster zeigt höchstens %1 Pixel; %2 x %3 hat %4.\n\nDiese Glyphen zeichnen Sie auf "
                           "der Zeichenfläche (Bearbeiten › Zeichenfläche). VOLL, CLEAR, ----->, „Symbol "
                           "speichern“ und die Codefelder wirken auf ihr Bild.")
                .arg(MODUL_ALLGEMEIN::ANZAHL_ZELLEN)
                .arg(d.BREITE)
                .arg(d.HOEHE)
                .arg(static_cast<int>(d.BREITE) * d.HOEHE));
    }
    hinweis_->setVisible(!zeigt);
    if (zeigt != zeigtDimension_) {
        zeigtDimension_ = zeigt;
        emit dimensionGezeigt(zeigt);
    }
}

void Rasteransicht::zelleAktualisieren(int zelle)
{
    if (zelle < 0 || zelle >= MODUL_ALLGEMEIN::ANZAHL_ZELLEN) {
        // A pixel of a picture larger than the grid: the drawing surface shows it.
        return;
    }
    const Modul_ZEICHNEN::Raster& raster = sitzung_.raster();
    const Modul_ZEICHNEN::Zelle& z = raster.PIX2[static_cast<std::size_t>(zelle)];
    Pixelzelle* w = zellen_[static_cast<std::size_t>(zelle)];
    if (w->farbeZeigen(QColor::fromRgb(raster.farbe(zelle))) && !w->isHidden()) {
        if (neuZuMalen_.isNull()) {
            // Painted once, when the handler that changed the cells has returned or lets
            // events run.
            QMetaObject::invokeMethod(this, &Rasteransicht::malen, Qt::QueuedConnection);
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
    // A dimension beyond the grid shows none: the note says why.
    const bool sichtbar = z.sichtbar && zeigtDimension();
    if (w->isHidden() == sichtbar) {
        w->setVisible(sichtbar);
    }
}

void Rasteransicht::malen()
{
    innen_->update(neuZuMalen_);
    neuZuMalen_ = QRect();
}

QString Rasteransicht::zellenTooltip(int zelle) const
{
    return Bytelage::tooltip(sitzung_.bild(), sitzung_.dimension(), sitzung_.code(), zelle, sitzung_.exportziel());
}

void Rasteransicht::bytegrenzenZeigen(bool an)
{
    if (bytegrenzen_ != an) {
        bytegrenzen_ = an;
        emit bytegrenzenGeaendert(an);
    }
    innen_->update();
}

void Rasteransicht::schriftlinienZeigen(bool an)
{
    if (schriftlinien_ != an) {
        schriftlinien_ = an;
        emit schriftlinienGeaendert(an);
    }
    innen_->update();
}

void Rasteransicht::schriftlinienMalen()
{
    const Modul_ZEICHNEN::Raster& raster = sitzung_.raster();
    const int breite = raster.breite;
    const int sichtbar = Modul_ZEICHNEN::rasterZeigt(raster.breite, raster.hoehe)
                             ? Modul_ZEICHNEN::sichtbareZellen(raster.breite, raster.hoehe)
                             : 0;
    if (breite <= 0 || sichtbar == 0) {
        return;
    }
    const int zeilen = (sichtbar + breite - 1) / breite;
    // Cell of a row and a column from the left, as the grid counts its cells.
    const auto ort = [this, breite](int zeile, int spalte) {
        return zellen_[static_cast<std::size_t>(Glyphen::zellIndex({zeile, spalte}, breite))]->geometry();
    };
    const QRect obenLinks = ort(0, 0);
    const QRect untenRechts = ort(zeilen - 1, breite - 1);
    const int abstand = ort(0, std::min(1, breite - 1)).left() - obenLinks.right() - 1;
    const int luecke = std::max(abstand, 2);
    QPainter maler(innen_);
    const auto& satz = sitzung_.satz();
    // The baseline in the gap under row A-1: above row 0 for A = 0, under the last row for
    // A = HOEHE; beyond the rows shown, nothing.
    const int a = Glyphen::aufstieg(satz);
    if (a >= 0 && a <= zeilen) {
        const int y = a == 0 ? obenLinks.top() - luecke : ort(a - 1, 0).bottom() + 1;
        maler.fillRect(QRect(obenLinks.left() - luecke, y, untenRechts.right() - obenLinks.left() + 2 * luecke, luecke),
                       GRUNDLINIE);
    }
    // The advance of the code shown: the pen's next place, in the gap after its last column.
    const int code = sitzung_.code();
    if (code >= 0 && code < MODUL_ALLGEMEIN::ANZAHL_CODES) {
        const int v = std::min(Glyphen::vorschub(satz, code), breite);
        const int x = v == 0 ? obenLinks.left() - luecke : ort(0, v - 1).right() + 1;
        maler.fillRect(QRect(x, obenLinks.top() - luecke, luecke, untenRechts.bottom() - obenLinks.top() + 2 * luecke),
                       VORSCHUB);
    }
}

bool Rasteransicht::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == innen_ && lueckenStrich(ereignis)) {
        return true;
    }
    if (ereignis->type() == QEvent::Paint && objekt == innen_ && bytegrenzen_) {
        bytegrenzenMalen();
    }
    if (ereignis->type() == QEvent::Paint && objekt == innen_ && schriftlinien_) {
        schriftlinienMalen();
    }
    return QObject::eventFilter(objekt, ereignis);
}

void Rasteransicht::bytegrenzenMalen()
{
    // In the gaps between the cells, so no cell moves; counted from the grid's left edge
    // as the export counts its bytes.
    const Modul_ZEICHNEN::Raster& raster = sitzung_.raster();
    const int breite = raster.breite;
    const int sichtbar = Modul_ZEICHNEN::rasterZeigt(raster.breite, raster.hoehe)
                             ? Modul_ZEICHNEN::sichtbareZellen(raster.breite, raster.hoehe)
                             : 0;
    if (breite <= 0 || sichtbar == 0) {
        return;
    }
    const int zeilen = (sichtbar + breite - 1) / breite;
    const auto ort = [this](int zelle) { return zellen_[static_cast<std::size_t>(zelle)]->geometry(); };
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

int Rasteransicht::zelleBei(QPoint ort) const
{
    const Modul_ZEICHNEN::Raster& raster = sitzung_.raster();
    if (raster.breite <= 0 || raster.hoehe <= 0) {
        return -1;
    }
    // Cells lie on a pitch of exactly 15 px (225 twips) from the top right one, whose own
    // place decides the edges of the grid.
    const int abstand = px(Modul_ZEICHNEN::ZELLE_ABSTAND);
    const QRect erste = zellen_[0]->geometry();
    const QRect aussen(QPoint(erste.left() - (raster.breite - 1) * abstand, erste.top()),
                       QPoint(erste.right(), erste.bottom() + (raster.hoehe - 1) * abstand));
    if (!aussen.contains(ort)) {
        return -1;
    }
    const int spalte = gerundet(erste.center().x() - ort.x(), abstand);
    const int zeile = gerundet(ort.y() - erste.center().y(), abstand);
    if (spalte < 0 || spalte >= raster.breite || zeile < 0 || zeile >= raster.hoehe) {
        return -1;
    }
    const long long index = static_cast<long long>(zeile) * raster.breite + spalte;
    if (index >= MODUL_ALLGEMEIN::ANZAHL_ZELLEN) {
        return -1;
    }
    return zellen_[static_cast<std::size_t>(index)]->isHidden() ? -1 : static_cast<int>(index);
}

void Rasteransicht::mausGedrueckt(int zelle, Qt::MouseButton knopf)
{
    strichOrt_ = zellen_[static_cast<std::size_t>(zelle)]->geometry().center();
    sitzung_.strichBeginnen(zelle, knopf == Qt::RightButton);
}

void Rasteransicht::mausGezogen(QPoint ort)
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
    sitzung_.strichZiehen(zellen);
}

void Rasteransicht::tasteGedrueckt(int zelle, int taste)
{
    const Modul_ZEICHNEN::Raster& raster = sitzung_.raster();
    const int breite = raster.breite;
    if (breite <= 0) {
        return;
    }
    // Cell i sits in row i / breite, column i % breite counted from the right.
    int ziel = zelle;
    switch (taste) {
    case Qt::Key_Space:
        sitzung_.zelleUmschalten(zelle);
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
        tabZelleSetzen(ziel);
        zellen_[static_cast<std::size_t>(ziel)]->setFocus(Qt::OtherFocusReason);
    }
}

int Rasteransicht::naechsteZelle(QPoint ort) const
{
    // A press in the gap between cells (or just beside the grid) means the nearest cell;
    // farther away than one cell's pitch it means none.
    const int abstand = px(Modul_ZEICHNEN::ZELLE_ABSTAND);
    int beste = -1;
    int besteEntfernung = abstand + 1;
    for (int i = 0; i < MODUL_ALLGEMEIN::ANZAHL_ZELLEN; ++i) {
        const Pixelzelle* z = zellen_[static_cast<std::size_t>(i)];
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

bool Rasteransicht::lueckenStrich(QEvent* ereignis)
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
        mausGedrueckt(zelle, lueckenKnopf_);
        return true;
    }
    if (typ == QEvent::MouseMove && lueckenKnopf_ != Qt::NoButton) {
        mausGezogen(ort);
        return true;
    }
    if (typ == QEvent::MouseButtonRelease && maus->button() == lueckenKnopf_ && lueckenKnopf_ != Qt::NoButton) {
        lueckenKnopf_ = Qt::NoButton;
        sitzung_.strichBeenden();
        return true;
    }
    return false;
}
