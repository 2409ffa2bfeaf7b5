/*
 * Builds a preview on press, rebuilds it on each move and hands it to the session on release.
 * Every rebuild starts from the picture copied at the press, so earlier previews leave no trace. A
 * set preview is also what marks the tool as at work.
 */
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
    vorschau_ = mitSpiegeln(u, zug.zelle, zug.einrasten);
}

void Formwerkzeug::ziehen(Werkzeugumgebung& u, const Zug& zug)
{
    if (vorschau_) {
        vorschau_ = mitSpiegeln(u, zug.zelle, zug.einrasten);
    }
}

Glyphen::Bitmap Formwerkzeug::mitSpiegeln(const Werkzeugumgebung& u, Glyphen::Punkt bis, bool einrasten) const
{
    Glyphen::Bitmap bild = form(u, ausgang_, anker_, bis, einrasten, an_);
    const Spiegelachsen achsen = u.spiegelachsen();
    const int b = ausgang_.breite();
    const int h = ausgang_.hoehe();
    const struct {
        bool quer;
        bool hoch;
    } spiegel[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& s : spiegel) {
        if ((s.quer && !achsen.senkrecht) || (s.hoch && !achsen.waagerecht)) {
            continue;
        }
        const auto gespiegelt = [&](Glyphen::Punkt p) {
            // With 8 columns, column 1 lands on 8 - 1 - 1 = 6.
            return Glyphen::Punkt{s.hoch ? h - 1 - p.zeile : p.zeile, s.quer ? b - 1 - p.spalte : p.spalte};
        };
        bild = form(u, bild, gespiegelt(anker_), gespiegelt(bis), einrasten, an_);
    }
    return bild;
}

void Formwerkzeug::loslassen(Werkzeugumgebung& u)
{
    if (!vorschau_) {
        return;
    }
    const Glyphen::Bitmap bild = std::move(*vorschau_);
    // Emptied before the session gets the picture, so the tool is already at rest when the change
    // is reported back.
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
