#include "ui/zeichenflaeche/Formwerkzeug.hpp"

#include "ui/sitzung/Sitzung.hpp"

void Formwerkzeug::druecken(Werkzeugumgebung& u, const Zug& zug)
{
    if (u.sitzung() == nullptr || !u.aufBild(zug.zelle)) {
        return;
    }
    anker_ = zug.zelle;
    an_ = !zug.loeschen;
    ausgang_ = u.bild();
    vorschau_ = form(u, ausgang_, anker_, zug.zelle, zug.einrasten, an_);
}

void Formwerkzeug::ziehen(Werkzeugumgebung& u, const Zug& zug)
{
    if (vorschau_) {
        vorschau_ = form(u, ausgang_, anker_, zug.zelle, zug.einrasten, an_);
    }
}

void Formwerkzeug::loslassen(Werkzeugumgebung& u)
{
    if (!vorschau_) {
        return;
    }
    const Glyphen::Bitmap bild = std::move(*vorschau_);
    vorschau_.reset();
    if (u.sitzung() != nullptr) {
        u.sitzung()->bildSetzen(bild, schritt());
    }
}

void Formwerkzeug::abbrechen(Werkzeugumgebung& u)
{
    (void)u;
    vorschau_.reset();
}
