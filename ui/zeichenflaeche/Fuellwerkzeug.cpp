#include "ui/zeichenflaeche/Fuellwerkzeug.hpp"

Glyphen::Bitmap Fuellwerkzeug::form(const Werkzeugumgebung& u, const Glyphen::Bitmap& ausgang, Glyphen::Punkt anker,
                                    Glyphen::Punkt bis, bool einrasten, bool an) const
{
    (void)anker;
    (void)einrasten;
    // Where the button is let go counts, on the picture.
    return u.aufBild(bis) ? Glyphen::fuellen(ausgang, bis, an) : ausgang;
}
