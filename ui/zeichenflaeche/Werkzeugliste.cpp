/*
 * Holds the fixed table of tools and a factory for each. The surface makes one tool per entry in
 * table order and uses one index for both, so the order here decides which object a name selects.
 */
#include "ui/zeichenflaeche/Werkzeugliste.hpp"

#include "ui/zeichenflaeche/Auswahlwerkzeug.hpp"
#include "ui/zeichenflaeche/Ellipsenwerkzeug.hpp"
#include "ui/zeichenflaeche/Fuellwerkzeug.hpp"
#include "ui/zeichenflaeche/Kreiswerkzeug.hpp"
#include "ui/zeichenflaeche/Linienwerkzeug.hpp"
#include "ui/zeichenflaeche/Rechteckwerkzeug.hpp"
#include "ui/zeichenflaeche/Stiftwerkzeug.hpp"

namespace Werkzeugliste {

namespace {

// One instance per tool class gives the table plain function pointers of a single type.
template <class T> std::unique_ptr<Werkzeug> machen()
{
    return std::make_unique<T>();
}

// The first is the tool the surface starts with.
const Eintrag EINTRAEGE[] = {
    {"STIFT", "Stift", Qt::Key_P, &machen<Stiftwerkzeug>},
    {"LINIE", "Linie", Qt::Key_L, &machen<Linienwerkzeug>},
    {"RECHTECK", "Rechteck", Qt::Key_R, &machen<Rechteckwerkzeug>},
    {"ELLIPSE", "Ellipse", Qt::Key_E, &machen<Ellipsenwerkzeug>},
    {"KREIS", "Kreis", Qt::Key_K, &machen<Kreiswerkzeug>},
    {"FUELLEN", "Füllen", Qt::Key_F, &machen<Fuellwerkzeug>},
    {"AUSWAHL", "Auswahl", Qt::Key_S, &machen<Auswahlwerkzeug>},
};

} // namespace

std::span<const Eintrag> eintraege()
{
    return EINTRAEGE;
}

} // namespace Werkzeugliste
