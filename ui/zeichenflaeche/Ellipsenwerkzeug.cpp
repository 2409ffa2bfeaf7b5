/*
 * Passes the box from press to pointer, squared when snapping, and the fill option on to
 * Glyphen::ellipse.
 */
#include "ui/zeichenflaeche/Ellipsenwerkzeug.hpp"

Glyphen::Bitmap Ellipsenwerkzeug::form(const Werkzeugumgebung& u, const Glyphen::Bitmap& ausgang, Glyphen::Punkt anker,
                                       Glyphen::Punkt bis, bool einrasten, bool an) const
{
    return Glyphen::ellipse(ausgang, anker, einrasten ? Glyphen::quadratEinrasten(anker, bis) : bis, u.gefuellt(), an);
}
