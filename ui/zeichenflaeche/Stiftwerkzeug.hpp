#pragma once

#include "ui/zeichenflaeche/Werkzeug.hpp"

#include <vector>

// "Stift": every cell the pointer passes, without gaps, as one stroke of the session (the
// grid's own stroke, so both views draw alike); the right button draws white. With mirror
// drawing on, the mirrored cells get the same colour in the same stroke.
class Stiftwerkzeug : public Werkzeug {
public:
    void druecken(Werkzeugumgebung& u, const Zug& zug) override;
    void ziehen(Werkzeugumgebung& u, const Zug& zug) override;
    void loslassen(Werkzeugumgebung& u) override;
    void abbrechen(Werkzeugumgebung& u) override;
    [[nodiscard]] bool aktiv() const override { return aktiv_; }
    // The session names a stroke of the right button "Radieren".
    [[nodiscard]] QString schritt() const override { return QStringLiteral("Zeichnen"); }

private:
    // The cells `p` stands for: itself where it is on the picture, and its mirrors.
    void dazu(Werkzeugumgebung& u, Glyphen::Punkt p, std::vector<int>& zellen) const;

    bool aktiv_ = false;
    Glyphen::Punkt letzte_{};
};
