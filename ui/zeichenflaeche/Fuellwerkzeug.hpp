#pragma once

#include "ui/zeichenflaeche/Formwerkzeug.hpp"

// "Füllen": the region of one colour under the pointer, reached without crossing a corner, in the pen's colour; from
// the keyboard one Return fills.
class Fuellwerkzeug : public Formwerkzeug {
public:
    [[nodiscard]] QString schritt() const override { return QStringLiteral("Füllen"); }
    [[nodiscard]] bool zweiterPunkt() const override { return false; }

protected:
    [[nodiscard]] Glyphen::Bitmap form(const Werkzeugumgebung& u, const Glyphen::Bitmap& ausgang, Glyphen::Punkt anker,
                                       Glyphen::Punkt bis, bool einrasten, bool an) const override;
};
