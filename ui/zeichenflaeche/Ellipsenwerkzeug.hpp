#pragma once

#include "ui/zeichenflaeche/Formwerkzeug.hpp"

// "Ellipse": the ellipse in the box from the press to the pointer, outlined or filled as the
// option says; Shift makes the box a square, so the ellipse a circle.
class Ellipsenwerkzeug : public Formwerkzeug {
public:
    [[nodiscard]] QString schritt() const override { return QStringLiteral("Ellipse"); }

protected:
    [[nodiscard]] Glyphen::Bitmap form(const Werkzeugumgebung& u, const Glyphen::Bitmap& ausgang, Glyphen::Punkt anker,
                                       Glyphen::Punkt bis, bool einrasten, bool an) const override;
};
