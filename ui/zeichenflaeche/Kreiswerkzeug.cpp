/*
 * Lets kreisBox turn press and pointer into a box and draws the ellipse in it; the snap flag
 * changes nothing.
 */
#include "ui/zeichenflaeche/Kreiswerkzeug.hpp"

Glyphen::Bitmap Kreiswerkzeug::form(const Werkzeugumgebung& u, const Glyphen::Bitmap& ausgang, Glyphen::Punkt anker,
                                    Glyphen::Punkt bis, bool einrasten, bool an) const
{
    (void)einrasten;
    const auto [von, nach] = Glyphen::kreisBox(anker, bis);
    return Glyphen::ellipse(ausgang, von, nach, u.gefuellt(), an);
}
