#pragma once

#include "glyphs/Bitmap.hpp"

#include <QString>

#include <optional>
#include <vector>

class QMimeData;

// A glyph picture on the clipboard, three ways: the editor's own type (with its size), plain
// text (one line per row from the top, "1" set and "0" clear, as people paste into code) and
// an image (black on white). Another editor, a text editor or a paint program can take it.
namespace Zwischenablage {

inline constexpr const char* EIGENER_TYP = "application/x-zeichensatz-zeichen";

// Any size of picture that may come from outside, up to what a grid can ever use.
struct Vorlage {
    int breite = 0;
    int hoehe = 0;
    std::vector<bool> pixel{}; // row by row from the top, each from the left
    // The picture's own size where it was larger than any grid and so cut on reading.
    int quelleBreite = 0;
    int quelleHoehe = 0;
    [[nodiscard]] bool an(int zeile, int spalte) const
    {
        return pixel[static_cast<std::size_t>(zeile) * static_cast<std::size_t>(breite) +
                     static_cast<std::size_t>(spalte)];
    }
};

[[nodiscard]] QMimeData* alsMimeDaten(const Glyphen::Bitmap& bild);
// The plain text form: rows of "1" and "0" joined by line ends.
[[nodiscard]] QString alsText(const Glyphen::Bitmap& bild);

// Whether the clipboard may hold a picture, decided without building one and without
// reading a text longer than any picture (so 100 MB another program offers cost nothing):
// the own type or a text that shows a picture, or any image (decoded only on paste).
[[nodiscard]] bool einfuegbar(const QMimeData* daten);

// The first form found of: the own type, plain text, an image. A text longer than a picture
// of the largest grid can be is none. Text rows may use "1"/"0",
// "#"/".", "X"/" " or "█"/" "; shorter rows are clear at their end. Nothing when none of the
// forms holds a picture.
[[nodiscard]] std::optional<Vorlage> lesen(const QMimeData* daten);
[[nodiscard]] std::optional<Vorlage> ausText(const QString& text);

// Why `lesen` found no picture, in words for the user.
[[nodiscard]] QString keineGlyphe(const QMimeData* daten);
// What pasting cuts off on a grid of that size, in words; empty when the picture fits.
[[nodiscard]] QString beschnitt(const Vorlage& vorlage, int breite, int hoehe);

// The picture placed at the top left of a grid of that size and cut to it; the rest clear.
[[nodiscard]] Glyphen::Bitmap platzieren(const Vorlage& vorlage, int breite, int hoehe);

} // namespace Zwischenablage
