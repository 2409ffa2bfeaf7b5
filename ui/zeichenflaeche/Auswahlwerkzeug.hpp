#pragma once

#include "ui/zeichenflaeche/Werkzeug.hpp"

// "Auswahl": a drag outside the selection draws a new one; a drag inside it moves its
// pixels (shown while the button is held, one step on release); the arrow keys move them a
// cell at a time. Selecting is no step.
class Auswahlwerkzeug : public Werkzeug {
public:
    void druecken(Werkzeugumgebung& u, const Zug& zug) override;
    void ziehen(Werkzeugumgebung& u, const Zug& zug) override;
    void loslassen(Werkzeugumgebung& u) override;
    void abbrechen(Werkzeugumgebung& u) override;
    [[nodiscard]] bool aktiv() const override { return vorgang_ != Vorgang::Keiner; }
    [[nodiscard]] bool zweiterPunkt() const override { return vorgang_ == Vorgang::Aufziehen; }
    [[nodiscard]] const Glyphen::Bitmap* vorschau() const override { return vorschau_ ? &*vorschau_ : nullptr; }
    [[nodiscard]] std::optional<Glyphen::Bereich> auswahlVorschau() const override;
    [[nodiscard]] QString schritt() const override { return QStringLiteral("Auswahl verschieben"); }
    bool pfeil(Werkzeugumgebung& u, int dz, int ds) override;
    void fremdGeaendert() override;

private:
    enum class Vorgang { Keiner, Aufziehen, Verschieben };

    Vorgang vorgang_ = Vorgang::Keiner;
    Glyphen::Punkt anker_{};
    Glyphen::Punkt letzte_{};
    // The selection where the move started.
    Glyphen::Bereich start_{};
    std::optional<Glyphen::Bitmap> vorschau_{};
};
