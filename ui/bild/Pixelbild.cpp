#include "ui/bild/Pixelbild.hpp"

#include "ui/bild/Glyphbild.hpp"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int ZELLE = 8; // logical pixels per cell in the size hint
}

Pixelbild::Pixelbild(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void Pixelbild::setzeBild(const Glyphen::Bitmap& bild)
{
    if (bild == bild_) {
        return;
    }
    bild_ = bild;
    updateGeometry();
    update();
}

QSize Pixelbild::sizeHint() const
{
    return {std::max(bild_.breite(), 1) * ZELLE + 1, std::max(bild_.hoehe(), 1) * ZELLE + 1};
}

QSize Pixelbild::minimumSizeHint() const
{
    // Cells of at least five pixels, as long as the picture stays of a size a dialog holds.
    constexpr int KLEINSTE_ZELLE = 5;
    constexpr int HOECHSTENS = 240;
    return {std::min(std::max(bild_.breite(), 1) * KLEINSTE_ZELLE + 1, HOECHSTENS),
            std::min(std::max(bild_.hoehe(), 1) * KLEINSTE_ZELLE + 1, HOECHSTENS)};
}

void Pixelbild::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const int b = bild_.breite();
    const int h = bild_.hoehe();
    if (b <= 0 || h <= 0) {
        return;
    }
    // Square cells as large as the widget allows, centred.
    const int zelle = std::max(1, std::min((width() - 1) / b, (height() - 1) / h));
    const int x0 = (width() - zelle * b) / 2;
    const int y0 = (height() - zelle * h) / 2;
    p.drawImage(x0, y0, Glyphbild::bild(bild_, zelle));
    p.setPen(QColor(160, 160, 160));
    for (int s = 0; s <= b; ++s) {
        p.drawLine(x0 + s * zelle, y0, x0 + s * zelle, y0 + h * zelle);
    }
    for (int z = 0; z <= h; ++z) {
        p.drawLine(x0, y0 + z * zelle, x0 + b * zelle, y0 + z * zelle);
    }
}
