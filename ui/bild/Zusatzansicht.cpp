/*
 * Lays the set's extra glyphs out as lines of headings and cells, paints them and turns points
 * into glyph keys. allesNeu builds the line list and the total height; painting, hit testing and
 * cell lookup read that list, so a change of the glyphs or the cell dimension has to be followed
 * by allesNeu before they run again. Lines hold indexes into the set's glyph list, which must be
 * sorted by code point. The set is kept by reference and must outlive the widget.
 */
#include "ui/bild/Zusatzansicht.hpp"

#include "glyphs/Glyphschluessel.hpp"
#include "glyphs/Unicodebloecke.hpp"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int RAND = 2; // around each glyph's picture

QString bereich(char32_t von, char32_t bis)
{
    return QString::fromStdString(Glyphen::codepunktText(von) + "-" + Glyphen::codepunktText(bis));
}

} // namespace

Zusatzansicht::Zusatzansicht(const MODUL_ALLGEMEIN::Zeichensatz& satz, QWidget* parent) : QWidget(parent), satz_(satz)
{
    setObjectName(QStringLiteral("Zusatzansicht"));
    // Qt does not clear the background of an opaque widget, so paintEvent has to fill the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Needed before allesNeu, which adds this height for each heading.
    kopfHoehe_ = fontMetrics().height() + 8;
    allesNeu();
}

// At zoom 2 an 8 x 16 glyph gets a cell of 20 x 36: 8 * 2 + 4 by 16 * 2 + 4. A dimension of 0
// counts as 1.
QSize Zusatzansicht::zelle() const
{
    const auto& d = satz_.DIMENSION2;
    return {std::max<int>(d.BREITE, 1) * zoom_ + 2 * RAND, std::max<int>(d.HOEHE, 1) * zoom_ + 2 * RAND};
}

// Walks the sorted glyphs once, adding up y. A block of 20 glyphs becomes a heading and rows of 16
// and 4; with a heading of 24 and cells 36 high, y grows by 96.
void Zusatzansicht::allesNeu()
{
    bilder_.clear();
    zeilen_.clear();
    const auto& alle = satz_.ZUSATZ.alle();
    const int zeilenHoehe = zelle().height();
    int y = 0;
    std::size_t i = 0;
    while (i < alle.size()) {
        const Glyphen::Unicodeblock* block = Glyphen::unicodeBlock(alle[i].codepunkt);
        // The group: the glyphs of the same block (or of none, up to the next block).
        std::size_t ende = i + 1;
        // Blocks are compared by address. Glyphs without a block on both sides of a block form two
        // groups.
        while (ende < alle.size() && Glyphen::unicodeBlock(alle[ende].codepunkt) == block) {
            ++ende;
        }
        const QString name = block != nullptr
                                 ? QString::fromUtf8(block->name.data(), static_cast<qsizetype>(block->name.size())) +
                                       QStringLiteral(" (") + bereich(block->von, block->bis) + QStringLiteral(")")
                                 : QStringLiteral("Ohne Block (") +
                                       bereich(alle[i].codepunkt, alle[ende - 1].codepunkt) + QStringLiteral(")");
        // A heading counts its whole group, so its index range overlaps those of its rows; lookups
        // must test kopf first.
        zeilen_.push_back({y, true, i, ende - i, QStringLiteral("%1: %2").arg(name).arg(ende - i)});
        y += kopfHoehe_;
        for (std::size_t k = i; k < ende; k += SPALTEN) {
            zeilen_.push_back({y, false, k, std::min<std::size_t>(SPALTEN, ende - k), {}});
            y += zeilenHoehe;
        }
        i = ende;
    }
    hoehe_ = y;
    setFixedSize(sizeHint());
    update();
}

void Zusatzansicht::zoomSetzen(int zoom)
{
    zoom = std::max(zoom, 1);
    if (zoom != zoom_) {
        zoom_ = zoom;
        allesNeu();
    }
}

void Zusatzansicht::aktuellSetzen(int schluessel)
{
    const int vorher = aktuell_;
    aktuell_ = Glyphschluessel::istZusatz(schluessel) ? schluessel : -1;
    // The old cell loses its frame and the new one gains it, so both are repainted.
    for (const int k : {vorher, aktuell_}) {
        if (k >= 0) {
            update(zellRechteck(Glyphschluessel::zeichen(k)).adjusted(-1, -1, 1, 1));
        }
    }
}

QSize Zusatzansicht::sizeHint() const
{
    return {SPALTEN * zelle().width(), hoehe_};
}

// Steps back one from the first line that starts below y, which gives the line containing y: tops
// 0, 24 and 60 with y 30 give 1. An empty list also gives 0, so callers check for that before
// indexing.
std::size_t Zusatzansicht::zeileBei(int y) const
{
    const auto it =
        std::upper_bound(zeilen_.begin(), zeilen_.end(), y, [](int wert, const Zeile& z) { return wert < z.oben; });
    return it == zeilen_.begin() ? 0 : static_cast<std::size_t>(it - zeilen_.begin()) - 1;
}

QRect Zusatzansicht::zellRechteck(char32_t zeichen) const
{
    const auto& alle = satz_.ZUSATZ.alle();
    const auto it = std::lower_bound(alle.begin(), alle.end(), zeichen,
                                     [](const Glyphen::Zusatzglyphe& g, char32_t z) { return g.codepunkt < z; });
    if (it == alle.end() || it->codepunkt != zeichen) {
        return {};
    }
    const auto index = static_cast<std::size_t>(it - alle.begin());
    for (const Zeile& z : zeilen_) {
        if (!z.kopf && index >= z.erste && index < z.erste + z.anzahl) {
            const QSize g = zelle();
            return {static_cast<int>(index - z.erste) * g.width(), z.oben, g.width(), g.height()};
        }
    }
    return {};
}

int Zusatzansicht::schluesselBei(QPoint ort) const
{
    if (zeilen_.empty() || ort.y() < 0 || ort.y() >= hoehe_ || ort.x() < 0) {
        return -1;
    }
    const Zeile& z = zeilen_[zeileBei(ort.y())];
    const auto spalte = static_cast<std::size_t>(ort.x() / zelle().width());
    // The last row of a group may be short, and points right of the last column also end here.
    if (z.kopf || spalte >= z.anzahl) {
        return -1;
    }
    return Glyphschluessel::ZUSATZ_ANFANG + static_cast<int>(satz_.ZUSATZ.alle()[z.erste + spalte].codepunkt);
}

QStringList Zusatzansicht::ueberschriften() const
{
    QStringList aus;
    for (const Zeile& z : zeilen_) {
        if (z.kopf) {
            aus << z.text;
        }
    }
    return aus;
}

// The reference points into the cache and may dangle after the next insertion, so use it before
// calling bild again.
const QImage& Zusatzansicht::bild(std::size_t index) const
{
    const Glyphen::Zusatzglyphe& g = satz_.ZUSATZ.alle()[index];
    auto it = bilder_.find(g.codepunkt);
    if (it == bilder_.end()) {
        QImage b(std::max(g.bild.breite(), 1), std::max(g.bild.hoehe(), 1), QImage::Format_Mono);
        b.setColor(0, qRgb(255, 255, 255));
        b.setColor(1, qRgb(0, 0, 0));
        b.fill(0);
        for (int zeile = 0; zeile < g.bild.hoehe(); ++zeile) {
            for (int spalte = 0; spalte < g.bild.breite(); ++spalte) {
                if (g.bild.pixel(zeile, spalte)) {
                    b.setPixel(spalte, zeile, 1);
                }
            }
        }
        it = bilder_.insert(g.codepunkt, b);
    }
    return *it;
}

void Zusatzansicht::paintEvent(QPaintEvent* event)
{
    QPainter maler(this);
    const QRect r = event->rect();
    maler.fillRect(r, palette().base());
    if (zeilen_.empty()) {
        return;
    }
    const QSize g = zelle();
    const auto& alle = satz_.ZUSATZ.alle();
    // bottom() is the last pixel row inside the area, hence <=.
    for (std::size_t i = zeileBei(r.top()); i < zeilen_.size() && zeilen_[i].oben <= r.bottom(); ++i) {
        const Zeile& z = zeilen_[i];
        if (z.kopf) {
            maler.fillRect(QRect(0, z.oben, width(), kopfHoehe_), palette().window());
            maler.setPen(palette().windowText().color());
            maler.drawText(QRect(4, z.oben, width() - 8, kopfHoehe_), Qt::AlignLeft | Qt::AlignVCenter, z.text);
            continue;
        }
        for (std::size_t k = 0; k < z.anzahl; ++k) {
            const QRect zelle(static_cast<int>(k) * g.width(), z.oben, g.width(), g.height());
            if (!zelle.intersects(r)) {
                continue;
            }
            const QRect innen = zelle.adjusted(RAND, RAND, -RAND, -RAND);
            maler.drawImage(innen, bild(z.erste + k));
            maler.setPen(QColor(200, 200, 200));
            // With a one-pixel pen drawRect reaches one pixel past the rectangle's right and
            // bottom, so this outline surrounds the picture without covering it.
            maler.drawRect(innen.adjusted(-1, -1, 0, 0));
            if (Glyphschluessel::ZUSATZ_ANFANG + static_cast<int>(alle[z.erste + k].codepunkt) == aktuell_) {
                maler.setPen(QPen(QColor(0, 110, 230), 2));
                // Moved in by 1, the two-pixel pen stays inside the cell, so neighbours do not
                // paint over it.
                maler.drawRect(zelle.adjusted(1, 1, -1, -1));
            }
        }
    }
}

bool Zusatzansicht::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* hilfe = static_cast<QHelpEvent*>(event);
        const int k = schluesselBei(hilfe->pos());
        if (k < 0) {
            // Takes away the tip of a glyph the pointer has left.
            QToolTip::hideText();
        } else {
            const char32_t z = Glyphschluessel::zeichen(k);
            QToolTip::showText(hilfe->globalPos(),
                               QString::fromStdString(Glyphschluessel::text(k)) + QStringLiteral("  ") +
                                   QString::fromUcs4(&z, 1),
                               this);
        }
        return true;
    }
    return QWidget::event(event);
}

void Zusatzansicht::mousePressEvent(QMouseEvent* event)
{
    const int k = schluesselBei(event->position().toPoint());
    if (k >= 0 && event->button() == Qt::LeftButton) {
        emit schluesselGewaehlt(k);
    }
}
