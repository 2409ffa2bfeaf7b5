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
        if (u.aufBild(punkte[i])) {
            zellen.push_back(Glyphen::zellIndex(punkte[i], u.bild().breite()));
        }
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
