#pragma once

#include "ui/zeichenflaeche/Formwerkzeug.hpp"

// "Linie": a straight line from the press to the pointer; Shift holds it to 0, 45 or 90 degrees.
class Linienwerkzeug : public Formwerkzeug {
public:
    [[nodiscard]] QString schritt() const override { return QStringLiteral("Linie"); }

protected:
    [[nodiscard]] Glyphen::Bitmap form(const Werkzeugumgebung& u, const Glyphen::Bitmap& ausgang, Glyphen::Punkt anker,
                                       Glyphen::Punkt bis, bool einrasten, bool an) const override;
};
