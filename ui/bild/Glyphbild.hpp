#pragma once

#include "glyphs/Bitmap.hpp"

#include <QImage>

// A glyph picture as a Qt image, made in one place: the clipboard, the import dialog, the
// overview's model, the picture cells and the device preview line all draw a Bitmap this way.
namespace Glyphbild {

inline constexpr QRgb SCHWARZ = 0xFF000000;
inline constexpr QRgb WEISS = 0xFFFFFFFF;

// The picture with each pixel a `zoom` x `zoom` square, set ones `an`, clear ones `aus`
// (RGB32; an empty picture gives a 1 x 1 image of `aus`).
[[nodiscard]] QImage bild(const Glyphen::Bitmap& bitmap, int zoom = 1, QRgb an = SCHWARZ, QRgb aus = WEISS);

// The same at zoom 1 into `ziel`, whose memory is reused when it already has the picture's
// size and `format` (a 32-bit one).
void schreiben(const Glyphen::Bitmap& bitmap, QImage& ziel, QImage::Format format, QRgb an, QRgb aus);

} // namespace Glyphbild
