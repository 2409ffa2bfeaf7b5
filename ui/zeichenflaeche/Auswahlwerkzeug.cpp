/*
 * Turns press, drag and release into selecting cells or moving pixels, steered by vorgang_.
 * druecken picks the action and fixes anker_, ziehen updates the selection or the preview against
 * that anchor, and loslassen hands a finished move to the environment in one call. Without a
 * session a press starts nothing.
 */
#include "ui/zeichenflaeche/Auswahlwerkzeug.hpp"

void Auswahlwerkzeug::druecken(Werkzeugumgebung& u, const Zug& zug)
{
    if (u.sitzung() == nullptr) {
        return;
    }
    anker_ = zug.zelle;
    letzte_ = zug.zelle;
    if (!u.auswahl().leer() && u.auswahl().enthaelt(zug.zelle)) {
        vorgang_ = Vorgang::Verschieben;
        start_ = u.auswahl();
        return;
    }
    if (!u.aufBild(zug.zelle)) {
        u.auswahlSetzen({});
        return;
    }
    vorgang_ = Vorgang::Aufziehen;
    u.auswahlSetzen(Glyphen::Bereich::zwischen(zug.zelle, zug.zelle));
}

void Auswahlwerkzeug::ziehen(Werkzeugumgebung& u, const Zug& zug)
{
    switch (vorgang_) {
    case Vorgang::Keiner:
        return;
    case Vorgang::Aufziehen:
        letzte_ = zug.zelle;
        u.auswahlSetzen(Glyphen::Bereich::zwischen(anker_, zug.zelle));
        return;
    case Vorgang::Verschieben:
        letzte_ = zug.zelle;
        vorschau_ = u.verschoben(letzte_.zeile - anker_.zeile, letzte_.spalte - anker_.spalte);
        return;
    }
}

void Auswahlwerkzeug::loslassen(Werkzeugumgebung& u)
{
    const Vorgang vorgang = vorgang_;
    vorgang_ = Vorgang::Keiner;
    // A press without a drag leaves vorschau_ empty, so a mere click inside the selection moves
    // nothing.
    if (vorgang != Vorgang::Verschieben || !vorschau_) {
        return;
    }
    vorschau_.reset();
    u.auswahlVerschieben(letzte_.zeile - anker_.zeile, letzte_.spalte - anker_.spalte);
}

void Auswahlwerkzeug::abbrechen(Werkzeugumgebung& u)
{
    const Vorgang vorgang = vorgang_;
    vorgang_ = Vorgang::Keiner;
    vorschau_.reset();
    if (vorgang == Vorgang::Aufziehen) {
        u.auswahlSetzen({});
    }
}

std::optional<Glyphen::Bereich> Auswahlwerkzeug::auswahlVorschau() const
{
    if (vorgang_ != Vorgang::Verschieben) {
        return std::nullopt;
    }
    // The offset counts from the press, not from the last event: start column 2, anker_ 5 and
    // letzte_ 8 give column 5.
    return Glyphen::Bereich{start_.zeile + letzte_.zeile - anker_.zeile, start_.spalte + letzte_.spalte - anker_.spalte,
                            start_.hoehe, start_.breite};
}

bool Auswahlwerkzeug::pfeil(Werkzeugumgebung& u, int dz, int ds)
{
    if (u.auswahl().leer()) {
        return false;
    }
    u.auswahlVerschieben(dz, ds);
    return true;
}

// Ends only a move, because vorschau_ was built from the picture before the change; drawing a new
// selection goes on.
void Auswahlwerkzeug::fremdGeaendert()
{
    if (vorgang_ == Vorgang::Verschieben) {
        vorschau_.reset();
        vorgang_ = Vorgang::Keiner;
    }
}
