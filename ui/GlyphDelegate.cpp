/*
 * Draws one cell of a glyph table: a small line with the code and its marks, and beneath it the
 * glyph's picture enlarged by a whole-number zoom. Picture size and zoom are set through
 * massSetzen, and both the size hint and the painting read them, so the space asked for matches
 * what is drawn. Code, mark bits and image come from the model through its roles at each paint.
 */
#include "ui/GlyphDelegate.hpp"

#include "ui/UebersichtModell.hpp"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int RAND = 3;

} // namespace

GlyphDelegate::GlyphDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    QFont klein;
    klein.setPointSizeF(7.5);
    beschriftung_ = QFontMetrics(klein).height();
}

void GlyphDelegate::massSetzen(int breite, int hoehe, int zoom)
{
    // A floor of 1 keeps the later products from giving an empty or negative picture area.
    breite_ = std::max(breite, 1);
    hoehe_ = std::max(hoehe, 1);
    zoom_ = std::max(zoom, 1);
    // The invalid index names no single cell, since the new size applies to all of them.
    emit sizeHintChanged({});
}

QSize GlyphDelegate::zellenGroesse(int zoom) const
{
    QFont klein;
    klein.setPointSizeF(7.5);
    // Room for "255*" and two marks beside the picture's width, whichever is wider.
    const int text = QFontMetrics(klein).horizontalAdvance(QStringLiteral("255* ! \u2260"));
    // An 8 x 16 glyph at zoom 2 needs 32 + beschriftung_ + 6 in height; its width is 16 + 6 unless
    // the text is wider.
    return {std::max(breite_ * zoom, text) + 2 * RAND, hoehe_ * zoom + beschriftung_ + 2 * RAND};
}

QSize GlyphDelegate::zellenGroesse() const
{
    return zellenGroesse(zoom_);
}

QSize GlyphDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return zellenGroesse();
}

void GlyphDelegate::paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int code = index.data(UebersichtModell::CodeRolle).toInt();
    const int marken = index.data(UebersichtModell::MarkenRolle).toInt();
    const QRect zelle = option.rect;

    maler->save();
    maler->fillRect(zelle, (marken & UebersichtModell::NichtInTabelle) != 0 ? AUSSERHALB : QColor(Qt::white));

    // The picture, centred under the code line.
    const QSize bildGroesse(breite_ * zoom_, hoehe_ * zoom_);
    const QRect bildRechteck(zelle.left() + (zelle.width() - bildGroesse.width()) / 2,
                             zelle.top() + RAND + beschriftung_, bildGroesse.width(), bildGroesse.height());
    maler->fillRect(bildRechteck, (marken & UebersichtModell::Vorbelegt) != 0 ? VORBELEGT : QColor(Qt::white));
    const QImage bild = index.data(UebersichtModell::BildRolle).value<QImage>();
    if (!bild.isNull()) {
        // Without smoothing each glyph pixel stays a hard-edged square.
        maler->setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Scaled from the image's own size, so one smaller than the set size sits at the top left
        // undistorted.
        maler->drawImage(QRect(bildRechteck.topLeft(), bild.size() * zoom_), bild);
    }
    if ((marken & UebersichtModell::ExportAbgelehnt) != 0) {
        maler->setPen(QPen(ABGELEHNT, 1));
        // A 1 px outline reaches one pixel past the rectangle's width and height, hence the -1.
        maler->drawRect(bildRechteck.adjusted(0, 0, -1, -1));
    }

    // The code line: the code, "*" when changed, then the marks for the length.
    QFont klein = option.font;
    // Must stay equal to the size used for beschriftung_ and zellenGroesse, or the text outgrows
    // its line.
    klein.setPointSizeF(7.5);
    maler->setFont(klein);
    const QRect zeile(zelle.left() + RAND, zelle.top() + RAND / 2, zelle.width() - 2 * RAND, beschriftung_);
    const bool geaendert = (marken & UebersichtModell::Geaendert) != 0;
    maler->setPen(geaendert ? GEAENDERT : QColor(Qt::black));
    maler->drawText(zeile, Qt::AlignLeft | Qt::AlignVCenter, QString::number(code) + (geaendert ? "*" : ""));
    QString rechts;
    if ((marken & UebersichtModell::LaengeFalsch) != 0) {
        maler->setPen(LAENGE);
        maler->drawText(zeile, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("\u2260"));
        rechts = QStringLiteral("\u2260 ");
    }
    if ((marken & UebersichtModell::ExportAbgelehnt) != 0) {
        maler->setPen(ABGELEHNT);
        // Shifts "!" left of the "≠"; with no such mark the width is 0 and "!" takes the right
        // edge.
        const int platz = maler->fontMetrics().horizontalAdvance(rechts);
        maler->drawText(zeile.adjusted(0, 0, -platz, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("!"));
    }

    if ((marken & UebersichtModell::Aktuell) != 0) {
        maler->setPen(QPen(geaendert ? GEAENDERT : AKTUELL, 2, geaendert ? Qt::DashLine : Qt::SolidLine));
        // The 2 px pen straddles its path, so an inset of 1 keeps the frame inside the cell.
        maler->drawRect(zelle.adjusted(1, 1, -1, -1));
    }
    maler->restore();
}
