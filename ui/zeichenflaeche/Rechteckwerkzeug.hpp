#pragma once

#include "ui/zeichenflaeche/Formwerkzeug.hpp"

// "Rechteck": the rectangle from the press to the pointer, outlined or filled as the option says; Shift makes it a
// square.
class Rechteckwerkzeug : public Formwerkzeug {
public:
    [[nodiscard]] QString schritt() const override { return QStringLiteral("Rechteck"); }

protected:
    [[nodiscard]] Glyphen::Bitmap form(const Werkzeugumgebung& u, const Glyphen::Bitmap& ausgang, Glyphen::Punkt anker,
                                       Glyphen::Punkt bis, bool einrasten, bool an) const override;
};
