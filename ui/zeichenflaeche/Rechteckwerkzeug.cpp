/*
 * Draws the rectangle from the anchor to the pointer, or to the corner quadratEinrasten gives when
 * snapping is on.
 */
#include "ui/zeichenflaeche/Rechteckwerkzeug.hpp"

Glyphen::Bitmap Rechteckwerkzeug::form(const Werkzeugumgebung& u, const Glyphen::Bitmap& ausgang, Glyphen::Punkt anker,
                                       Glyphen::Punkt bis, bool einrasten, bool an) const
{
    return Glyphen::rechteck(ausgang, anker, einrasten ? Glyphen::quadratEinrasten(anker, bis) : bis, u.gefuellt(), an);
}
