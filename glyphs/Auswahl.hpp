#pragma once

#include "glyphs/Bitmap.hpp"
#include "glyphs/Zeichenwerkzeuge.hpp"

#include <functional>

// A rectangular selection of a picture and what the drawing surface does with it: copy,
// cut, paste, delete, move, and a whole-picture edit applied to the selected part only.
namespace Glyphen {

struct Bereich {
    int zeile = 0;
    int spalte = 0;
    int hoehe = 0;
    int breite = 0;

    // The rectangle with corners `a` and `b` (both included, in any order).
    [[nodiscard]] static Bereich zwischen(Punkt a, Punkt b);
    [[nodiscard]] bool leer() const { return hoehe <= 0 || breite <= 0; }
    [[nodiscard]] bool enthaelt(Punkt p) const
    {
        return p.zeile >= zeile && p.zeile < zeile + hoehe && p.spalte >= spalte && p.spalte < spalte + breite;
    }
    friend bool operator==(const Bereich&, const Bereich&) = default;
};

// The part of `bereich` that lies on the picture; empty when none does.
[[nodiscard]] Bereich beschnitten(const Bitmap& b, Bereich bereich);

// The selected pixels as a picture of the selection's size (parts off the picture clear).
[[nodiscard]] Bitmap ausschnitt(const Bitmap& b, Bereich bereich);
// The selected pixels made white ("Löschen", and the hole a cut or a move leaves).
[[nodiscard]] Bitmap bereichLeeren(const Bitmap& b, Bereich bereich);
// `stueck` laid on the picture with its top left pixel at `ecke`, covering what was there,
// white pixels included; what falls off the picture is gone.
[[nodiscard]] Bitmap einsetzen(const Bitmap& b, const Bitmap& stueck, Punkt ecke);
// The selected pixels moved by (dz, ds): the hole white, the moved block over whatever
// lies under its new place.
[[nodiscard]] Bitmap bereichVerschieben(const Bitmap& b, Bereich bereich, int dz, int ds);
// A selection lifted off the picture while it is moved: its pixels whole, wherever it lies
// (partly or wholly past the edge too), and the picture without them. Laid down, the part
// that lies on the picture covers what is under it; until then nothing of it is lost.
struct Schwebend {
    Bitmap untergrund{};
    Bitmap stueck{};
    Bereich ort{};
};
[[nodiscard]] Schwebend anheben(const Bitmap& b, Bereich bereich);
[[nodiscard]] Bitmap abgelegt(const Schwebend& s);
// A whole-picture edit (a shift, a mirror, invert) of the selected part only; the rest
// stays. An empty selection means the whole picture.
[[nodiscard]] Bitmap imBereich(const Bitmap& b, Bereich bereich, Bitmap (*umformen)(const Bitmap&));
// The same for an edit that needs to know where the part lies (about the baseline): it gets
// the part and the part's top left pixel in the picture.
[[nodiscard]] Bitmap imBereich(const Bitmap& b, Bereich bereich,
                               const std::function<Bitmap(const Bitmap& teil, Punkt ecke)>& umformen);

} // namespace Glyphen
