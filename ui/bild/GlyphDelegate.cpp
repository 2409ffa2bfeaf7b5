/*
 * Paints one cell of a glyph list from what the model's roles supply: code, mark bits, picture and
 * advance. `massSetzen` sets the glyph size and zoom, from which `zellenGroesse` derives the cell
 * size and `paint` the picture's place. `paint` works in layers, background first and the frame of
 * the current code last, so later marks lie over earlier ones. The enlarged pictures come from
 * `vergroessert`, a cache with one entry per code that is filled during the const `paint` and is
 * therefore mutable.
 */
#include "ui/bild/GlyphDelegate.hpp"

#include "ui/bild/UebersichtModell.hpp"

#include <QPainter>

#include <algorithm>

namespace {

// Pixels left free around the content; the margin under the picture also holds the advance tick,
// which is just as high.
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
    breite_ = std::max(breite, 1);
    hoehe_ = std::max(hoehe, 1);
    zoom_ = std::max(zoom, 1);
    // The empty index names no single row, as all cells share one size.
    emit sizeHintChanged({});
}

QSize GlyphDelegate::zellenGroesse(int zoom) const
{
    QFont klein;
    klein.setPointSizeF(7.5);
    // Room for "255*" and two marks beside the picture's width, whichever is wider.
    const int text = QFontMetrics(klein).horizontalAdvance(QStringLiteral("255* ! \u2260"));
    // At 16x24 and zoom 2 the picture is 32x48, so the cell is max(32, text) + 6 wide and 48 + 6
    // plus the code line high.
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

const QImage& GlyphDelegate::vergroessert(int code, const QImage& bild, QRgb grund, QRgb tinte) const
{
    // The index is not checked here; `paint` calls this only for codes within the array.
    Vergroessert& v = vergroessert_[static_cast<std::size_t>(code)];
    // A QImage gets a new cacheKey when its pixels are altered, so a redrawn glyph misses here
    // without the delegate being told. Zoom and both colours are compared as well, since each
    // changes the result for the same picture.
    if (v.schluessel == bild.cacheKey() && v.zoom == zoom_ && v.grund == grund && v.tinte == tinte &&
        !v.bild.isNull()) {
        return v.bild;
    }
    // Gives one 32-bit QRgb per pixel, which the pointer access below needs.
    const QImage quelle = bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int breite = quelle.width() * zoom_;
    if (v.bild.size() != quelle.size() * zoom_ || v.bild.format() != QImage::Format_RGB32) {
        v.bild = QImage(quelle.size() * zoom_, QImage::Format_RGB32);
    }
    // Each picture pixel a zoom x zoom square: a set one as it is, a clear one the
    // background, as painting the picture over the filled rectangle gives.
    for (int z = 0; z < quelle.height(); ++z) {
        const auto* oben = reinterpret_cast<const QRgb*>(quelle.constScanLine(z));
        auto* erste = reinterpret_cast<QRgb*>(v.bild.scanLine(z * zoom_));
        for (int s = 0; s < quelle.width(); ++s) {
            // Ink 0 can stand for the picture's own colour because an opaque colour, even black,
            // has 0xFF in its alpha byte.
            const QRgb p = qAlpha(oben[s]) == 0 ? grund : (tinte != 0 ? tinte : oben[s]);
            // At zoom 3, picture column 2 fills target columns 6 to 8.
            std::fill_n(erste + s * zoom_, zoom_, p);
        }
        for (int k = 1; k < zoom_; ++k) {
            std::copy_n(erste, breite, reinterpret_cast<QRgb*>(v.bild.scanLine(z * zoom_ + k)));
        }
    }
    // The key of the picture passed in, not of `quelle`: a converted image has a key of its own,
    // and later calls would then miss.
    v.schluessel = bild.cacheKey();
    v.zoom = zoom_;
    v.grund = grund;
    v.tinte = tinte;
    return v.bild;
}

void GlyphDelegate::paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int code = index.data(UebersichtModell::CodeRolle).toInt();
    const int marken = index.data(UebersichtModell::MarkenRolle).toInt();
    const QRect zelle = option.rect;

    // Pairs with the restore at the end, so that pen, font and render hint do not carry over into
    // the next cell.
    maler->save();
    maler->fillRect(zelle, (marken & UebersichtModell::NichtInTabelle) != 0 ? AUSSERHALB : QColor(Qt::white));

    // The picture, centred under the code line.
    const QSize bildGroesse(breite_ * zoom_, hoehe_ * zoom_);
    const QRect bildRechteck(zelle.left() + (zelle.width() - bildGroesse.width()) / 2,
                             zelle.top() + RAND + beschriftung_, bildGroesse.width(), bildGroesse.height());
    const bool ohneGlyph = (marken & UebersichtModell::OhneGlyph) != 0;
    // Grey for a missing glyph wins over the preset's yellow when both marks are set.
    const QColor grund = ohneGlyph                                     ? OHNE_GLYPH_GRUND
                         : (marken & UebersichtModell::Vorbelegt) != 0 ? VORBELEGT
                                                                       : QColor(Qt::white);
    const QImage bild = index.data(UebersichtModell::BildRolle).value<QImage>();
    // The cached way needs a picture that covers the expected area exactly and a code the cache
    // has room for. Otherwise the background is filled first and the picture, if there is one,
    // painted over it.
    const bool deckt = !bild.isNull() && bild.size() * zoom_ == bildGroesse && code >= 0 &&
                       code < static_cast<int>(vergroessert_.size());
    if (deckt) {
        maler->drawImage(bildRechteck.topLeft(),
                         vergroessert(code, bild, grund.rgb(), ohneGlyph ? OHNE_GLYPH.rgb() : 0));
    } else {
        maler->fillRect(bildRechteck, grund);
        if (!bild.isNull()) {
            maler->setRenderHint(QPainter::SmoothPixmapTransform, false);
            maler->drawImage(QRect(bildRechteck.topLeft(), bild.size() * zoom_), bild);
        }
    }
    if ((marken & UebersichtModell::ExportAbgelehnt) != 0) {
        maler->setPen(QPen(ABGELEHNT, 1));
        // A one-pixel pen draws the right and bottom lines at left + width and top + height, so
        // taking off 1 keeps the frame on the picture's outermost pixels.
        maler->drawRect(bildRechteck.adjusted(0, 0, -1, -1));
    }
    // The pen after the glyph, in the margin under the picture, held within the cell.
    if (const QVariant v = index.data(UebersichtModell::VorschubRolle); v.isValid()) {
        // The tick is two pixels wide and straddles the pen position: advance 10 at zoom 2 gives
        // offsets 19 and 20. The upper limit is right() - 1 so that its second pixel stays in the
        // cell.
        const int x = std::clamp(bildRechteck.left() + v.toInt() * zoom_ - 1, zelle.left(), zelle.right() - 1);
        maler->fillRect(QRect(x, bildRechteck.bottom() + 1, 2, RAND), VORSCHUB);
    }
    if ((marken & UebersichtModell::Beschnitten) != 0) {
        maler->setPen(QPen(BESCHNITTEN, 1));
        // This frame runs one pixel outside the picture on all four sides, so it does not cover
        // the refusal frame inside.
        maler->drawRect(bildRechteck.adjusted(-1, -1, 0, 0));
    }

    // The code line: the code, "*" when changed, then the marks for the length.
    // The same small font object for every cell, so its font engine is looked up once.
    if (!schriftGesetzt_ || schriftVon_ != option.font) {
        schriftVon_ = option.font;
        klein_ = option.font;
        klein_.setPointSizeF(7.5);
        schriftGesetzt_ = true;
    }
    maler->setFont(klein_);
    const QRect zeile(zelle.left() + RAND, zelle.top() + RAND / 2, zelle.width() - 2 * RAND, beschriftung_);
    const bool geaendert = (marken & UebersichtModell::Geaendert) != 0;
    maler->setPen(geaendert ? GEAENDERT : QColor(Qt::black));
    maler->drawText(zeile, Qt::AlignLeft | Qt::AlignVCenter, QString::number(code) + (geaendert ? "*" : ""));
    QString rechts;
    if ((marken & UebersichtModell::LaengeFalsch) != 0) {
        maler->setPen(LAENGE);
        maler->drawText(zeile, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("\u2260"));
        // Not drawn itself; its width is what moves the "!" to the left of this sign. When the
        // length is right it stays empty and the "!" sits at the right edge.
        rechts = QStringLiteral("\u2260 ");
    }
    if ((marken & UebersichtModell::ExportAbgelehnt) != 0) {
        maler->setPen(ABGELEHNT);
        const int platz = maler->fontMetrics().horizontalAdvance(rechts);
        maler->drawText(zeile.adjusted(0, 0, -platz, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("!"));
    }

    if ((marken & UebersichtModell::Aktuell) != 0) {
        maler->setPen(QPen(geaendert ? GEAENDERT : AKTUELL, 2, geaendert ? Qt::DashLine : Qt::SolidLine));
        // The pen is two pixels wide and centred on the line, so the inset of 1 keeps it within
        // the cell.
        maler->drawRect(zelle.adjusted(1, 1, -1, -1));
    }
    maler->restore();
}
