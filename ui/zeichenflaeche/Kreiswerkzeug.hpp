#pragma once

#include "ui/zeichenflaeche/Formwerkzeug.hpp"

// "Kreis": the circle about the press through the pointer (its radius the distance,
// rounded), outlined or filled as the option says.
class Kreiswerkzeug : public Formwerkzeug {
public:
    [[nodiscard]] QString schritt() const override { return QStringLiteral("Kreis"); }

protected:
    [[nodiscard]] Glyphen::Bitmap form(const Werkzeugumgebung& u, const Glyphen::Bitmap& ausgang, Glyphen::Punkt anker,
                                       Glyphen::Punkt bis, bool einrasten, bool an) const override;
};
