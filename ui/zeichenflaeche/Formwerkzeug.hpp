#pragma once

#include "ui/zeichenflaeche/Werkzeug.hpp"

// A tool that shows its result from the press to the pointer while the button is held and
// makes it one step on release: line, rectangle, ellipse, circle, fill. Each says only what
// its shape is. With mirror drawing on, the mirrored shape comes in the same step.
class Formwerkzeug : public Werkzeug {
public:
    void druecken(Werkzeugumgebung& u, const Zug& zug) override;
    void ziehen(Werkzeugumgebung& u, const Zug& zug) override;
    void loslassen(Werkzeugumgebung& u) override;
    void abbrechen(Werkzeugumgebung& u) override;
    [[nodiscard]] bool aktiv() const override { return vorschau_.has_value(); }
    [[nodiscard]] bool zweiterPunkt() const override { return true; }
    [[nodiscard]] const Glyphen::Bitmap* vorschau() const override { return vorschau_ ? &*vorschau_ : nullptr; }
    void fremdGeaendert() override { vorschau_.reset(); }

protected:
    // The shape from `anker` to `bis` drawn on `ausgang` in colour `an`.
    [[nodiscard]] virtual Glyphen::Bitmap form(const Werkzeugumgebung& u, const Glyphen::Bitmap& ausgang,
                                               Glyphen::Punkt anker, Glyphen::Punkt bis, bool einrasten,
                                               bool an) const = 0;

private:
    // The shape and its mirrors across the axes that are on.
    [[nodiscard]] Glyphen::Bitmap mitSpiegeln(const Werkzeugumgebung& u, Glyphen::Punkt bis, bool einrasten) const;

    Glyphen::Punkt anker_{};
    bool an_ = true;
    Glyphen::Bitmap ausgang_{};
    std::optional<Glyphen::Bitmap> vorschau_{};
};
