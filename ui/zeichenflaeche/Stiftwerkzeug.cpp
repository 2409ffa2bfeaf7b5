#include "ui/zeichenflaeche/Stiftwerkzeug.hpp"

#include "ui/sitzung/Sitzung.hpp"

#include <vector>

void Stiftwerkzeug::druecken(Werkzeugumgebung& u, const Zug& zug)
{
    if (u.sitzung() == nullptr || !u.aufBild(zug.zelle)) {
        return;
    }
    aktiv_ = true;
    letzte_ = zug.zelle;
    u.sitzung()->strichBeginnen(Glyphen::zellIndex(zug.zelle, u.bild().breite()), zug.loeschen);
    // The mirrors take the colour the pressed cell took.
    std::vector<int> spiegel;
    dazu(u, zug.zelle, spiegel);
    spiegel.erase(spiegel.begin());
    if (!spiegel.empty()) {
        u.sitzung()->strichZiehen(spiegel);
    }
}

void Stiftwerkzeug::dazu(Werkzeugumgebung& u, Glyphen::Punkt p, std::vector<int>& zellen) const
{
    if (!u.aufBild(p)) {
        return;
    }
    const int breite = u.bild().breite();
    zellen.push_back(Glyphen::zellIndex(p, breite));
    const Spiegelachsen achsen = u.spiegelachsen();
    for (const Glyphen::Punkt q :
         Glyphen::spiegelPunkte(p, breite, u.bild().hoehe(), achsen.senkrecht, achsen.waagerecht)) {
        zellen.push_back(Glyphen::zellIndex(q, breite));
    }
}

void Stiftwerkzeug::ziehen(Werkzeugumgebung& u, const Zug& zug)
{
    if (!aktiv_ || u.sitzung() == nullptr) {
        return;
    }
    // Every cell between the last position and this one, so a fast stroke has no gaps.
    std::vector<int> zellen;
    const auto punkte = Glyphen::linienPunkte(letzte_, zug.zelle);
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        dazu(u, punkte[i], zellen);
    }
    letzte_ = zug.zelle;
    u.sitzung()->strichZiehen(zellen);
}

void Stiftwerkzeug::loslassen(Werkzeugumgebung& u)
{
    if (!aktiv_) {
        return;
    }
    aktiv_ = false;
    if (u.sitzung() != nullptr) {
        u.sitzung()->strichBeenden();
    }
}

void Stiftwerkzeug::abbrechen(Werkzeugumgebung& u)
{
    // The stroke is already on the grid; it stays as a step.
    loslassen(u);
}
