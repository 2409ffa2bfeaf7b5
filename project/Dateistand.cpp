/*
 * Keeps a list of project states, one for each path, which merken() fills and both queries search
 * through finden(). An entry holds copies of the content, so weichtAb() compares in memory, while
 * vonAussenGeaendert() reads the file again.
 */
#include "project/Dateistand.hpp"

#include <algorithm>

void Dateistand::merken(const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    staende_.remove_if([&satz](const Stand& s) { return s.pfad == satz.PROJEKT_DATEI; });
    staende_.push_front(Stand{satz.PROJEKT_DATEI, satz.SYMBOLE, satz.BEMERKUNGEN, satz.DIMENSION2, satz.METRIK,
                              satz.PROJEKT_DATEI.empty() ? std::nullopt : Dateikennung::lesen(satz.PROJEKT_DATEI),
                              satz.ZUSATZ});
    // A call adds one entry at most, so dropping one from the old end keeps the bound.
    if (staende_.size() > HOECHSTENS_DATEIEN) {
        staende_.pop_back();
    }
}

const Dateistand::Stand* Dateistand::finden(const std::string& pfad) const
{
    const auto it = std::find_if(staende_.begin(), staende_.end(), [&pfad](const Stand& s) { return s.pfad == pfad; });
    return it == staende_.end() ? nullptr : &*it;
}

bool Dateistand::weichtAb(const MODUL_ALLGEMEIN::Zeichensatz& satz) const
{
    const Stand* s = finden(satz.PROJEKT_DATEI);
    return s == nullptr || satz.DIMENSION2.BREITE != s->dimension.BREITE ||
           satz.DIMENSION2.HOEHE != s->dimension.HOEHE || satz.SYMBOLE != s->symbole ||
           satz.BEMERKUNGEN != s->bemerkungen || !(satz.METRIK == s->metrik) || !(satz.ZUSATZ == s->zusatz);
}

bool Dateistand::vonAussenGeaendert(const std::string& pfad) const
{
    const Stand* s = finden(pfad);
    // A project without a path is remembered under the empty one, which names no file to compare.
    return s != nullptr && !pfad.empty() && Dateikennung::geaendert(s->kennung, pfad);
}
