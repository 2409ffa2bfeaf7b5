/*
 * Turns a glyph bitmap into 32-bit Qt images, one QRgb per pixel: `bild` returns a new image
 * enlarged by a whole factor, `schreiben` fills the caller's image at original size.
 */
#include "ui/bild/Glyphbild.hpp"

#include <algorithm>

namespace Glyphbild {

QImage bild(const Glyphen::Bitmap& bitmap, int zoom, QRgb an, QRgb aus)
{
    zoom = std::max(zoom, 1);
    const int b = bitmap.breite();
    const int h = bitmap.hoehe();
    // At least one pixel each way, as a QImage of width or height 0 would be null.
    QImage ziel(std::max(b, 1) * zoom, std::max(h, 1) * zoom, QImage::Format_RGB32);
    if (b <= 0 || h <= 0) {
        ziel.fill(aus);
        return ziel;
    }
    for (int z = 0; z < h; ++z) {
        auto* erste = reinterpret_cast<QRgb*>(ziel.scanLine(z * zoom));
        for (int s = 0; s < b; ++s) {
            std::fill_n(erste + s * zoom, zoom, bitmap.pixel(z, s) ? an : aus);
        }
        // The first line of each square is finished, so the other zoom - 1 lines are copies of it.
        for (int k = 1; k < zoom; ++k) {
            std::copy_n(erste, b * zoom, reinterpret_cast<QRgb*>(ziel.scanLine(z * zoom + k)));
        }
    }
    return ziel;
}

void schreiben(const Glyphen::Bitmap& bitmap, QImage& ziel, QImage::Format format, QRgb an, QRgb aus)
{
    const int b = bitmap.breite();
    const int h = bitmap.hoehe();
    // A null image fails this test too. New memory is uninitialised, but the loop below writes
    // every pixel.
    if (ziel.width() != b || ziel.height() != h || ziel.format() != format) {
        ziel = QImage(b, h, format);
    }
    for (int z = 0; z < h; ++z) {
        auto* zeile = reinterpret_cast<QRgb*>(ziel.scanLine(z));
        for (int s = 0; s < b; ++s) {
            zeile[s] = bitmap.pixel(z, s) ? an : aus;
        }
    }
}

} // namespace Glyphbild
