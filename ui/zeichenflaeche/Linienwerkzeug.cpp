/*
 * Draws the line from the anchor to the pointer, or to the end winkelEinrasten gives when snapping
 * is on.
 */
#include "ui/zeichenflaeche/Linienwerkzeug.hpp"

Glyphen::Bitmap Linienwerkzeug::form(const Werkzeugumgebung& u, const Glyphen::Bitmap& ausgang, Glyphen::Punkt anker,
                                     Glyphen::Punkt bis, bool einrasten, bool an) const
{
    (void)u;
    return Glyphen::linie(ausgang, anker, einrasten ? Glyphen::winkelEinrasten(anker, bis) : bis, an);
}
