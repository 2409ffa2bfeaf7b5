/*
 * Paints a whole glyph set as a fixed grid of enlarged glyphs. zeigen stores the set and the two
 * code sets, reserves the space and requests a repaint; paintEvent then draws from these stored
 * copies alone. zelle() is the common measure, so the size hint and the painted positions cannot
 * drift apart.
 */
#include "ui/import/ImportVorschau.hpp"

#include "glyphs/Bitmap.hpp"

#include <QPainter>

namespace {

// Must divide ANZAHL_CODES without remainder, since sizeHint works out the rows by integer
// division.
constexpr int SPALTEN = 16;
constexpr int ZOOM = 2;
// Free pixels on each side of a glyph; the red frame is drawn inside them.
constexpr int RAND = 2;

} // namespace

ImportVorschau::ImportVorschau(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Vorschau_SATZ"));
}

void ImportVorschau::zeigen(const MODUL_ALLGEMEIN::Zeichensatz& satz, std::set<int> ohneGlyph,
                            std::set<int> beschnitten)
{
    satz_ = satz;
    ohneGlyph_ = std::move(ohneGlyph);
    beschnitten_ = std::move(beschnitten);
    // Every glyph at its zoom or none: a squeezed preview would cut the last rows off.
    setMinimumSize(sizeHint());
    update();
}

QSize ImportVorschau::zelle() const
{
    // An 8 x 16 glyph gives a cell of 8 * 2 + 4 = 20 by 16 * 2 + 4 = 36 pixels, and the whole grid
    // 320 x 576.
    return {satz_.DIMENSION2.BREITE * ZOOM + 2 * RAND, satz_.DIMENSION2.HOEHE * ZOOM + 2 * RAND};
}

QSize ImportVorschau::sizeHint() const
{
    return {zelle().width() * SPALTEN, zelle().height() * (MODUL_ALLGEMEIN::ANZAHL_CODES / SPALTEN)};
}

void ImportVorschau::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    const int b = satz_.DIMENSION2.BREITE;
    const int h = satz_.DIMENSION2.HOEHE;
    const QSize z = zelle();
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        // With cells of 20 x 36, code 65 lies in column 1, row 4, so its corner is at (20, 144).
        const QPoint ecke((code % SPALTEN) * z.width(), (code / SPALTEN) * z.height());
        const QRect feld(ecke + QPoint(RAND, RAND), QSize(b * ZOOM, h * ZOOM));
        const bool fehlt = ohneGlyph_.count(code) > 0;
        maler.fillRect(feld, fehlt ? QColor(225, 225, 225) : QColor(Qt::white));
        const auto bild =
            Glyphen::Bitmap::ausBittext(satz_.SYMBOLE[static_cast<std::size_t>(code)], b, h, Glyphen::Regel::Zeichnen);
        const QColor farbe = fehlt ? QColor(140, 140, 140) : QColor(Qt::black);
        for (int zeile = 0; zeile < h; ++zeile) {
            for (int spalte = 0; spalte < b; ++spalte) {
                if (bild.pixel(zeile, spalte)) {
                    maler.fillRect(feld.x() + spalte * ZOOM, feld.y() + zeile * ZOOM, ZOOM, ZOOM, farbe);
                }
            }
        }
        if (beschnitten_.count(code) > 0) {
            maler.setPen(QPen(QColor(200, 0, 0), 1));
            // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and
            // height. Moving only the top left corner out by one thus puts the line just outside
            // the glyph on all four sides.
            maler.drawRect(feld.adjusted(-1, -1, 0, 0));
        }
    }
}
