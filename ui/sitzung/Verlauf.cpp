#include "ui/sitzung/Verlauf.hpp"

#include <algorithm>
#include <utility>

Befehle::Befehl* Verlauf::befehl(int index) const
{
    // Only Befehle are ever pushed.
    return static_cast<Befehle::Befehl*>(const_cast<QUndoCommand*>(stapel_.command(index)));
}

void Verlauf::aufnehmen(std::unique_ptr<Befehle::Befehl> befehl)
{
    if (gruppe_) {
        gruppe_->teile.push_back(std::move(befehl));
        return;
    }
    auf(std::move(befehl));
    if (bytes_ > HOECHSTENS_BYTES) {
        begrenzen();
    }
}

void Verlauf::auf(std::unique_ptr<Befehle::Befehl> neu)
{
    // Pushing drops the steps that could be redone, then appends the command, merges it into
    // the one below (which may then change nothing and go), or drops it when it changes
    // nothing itself.
    for (int i = stapel_.index(); i < stapel_.count(); ++i) {
        bytes_ -= befehl(i)->bytes();
    }
    const int unten = stapel_.index();
    const Befehle::Befehl* oben = unten > 0 ? befehl(unten - 1) : nullptr;
    const std::size_t obenBytes = oben != nullptr ? oben->bytes() : 0;
    const std::size_t neuBytes = neu->bytes();
    stapel_.push(neu.release());
    if (stapel_.count() == unten + 1) {
        bytes_ += neuBytes;
    } else if (stapel_.count() == unten) {
        bytes_ += oben != nullptr ? oben->bytes() - obenBytes : 0;
    } else {
        bytes_ -= obenBytes;
    }
}

void Verlauf::leeren()
{
    stapel_.clear();
    bytes_ = 0;
}

void Verlauf::gruppeBeginnen(Befehle::Befehlsziel& ziel, const QString& text)
{
    if (!gruppe_) {
        gruppe_.emplace(Gruppe{&ziel, text, 0, {}});
    }
    ++gruppe_->tiefe;
}

void Verlauf::gruppeBeenden()
{
    if (!gruppe_ || --gruppe_->tiefe > 0) {
        return;
    }
    Gruppe g = std::move(*gruppe_);
    gruppe_.reset();
    if (!g.teile.empty()) {
        aufnehmen(std::make_unique<Befehle::Gruppenbefehl>(*g.ziel, std::move(g.teile), g.text));
    }
}

void Verlauf::begrenzen()
{
    // QUndoStack cannot drop its oldest steps, so the stack is built anew from the newest
    // ones that fit in three quarters of the bound (so this does not run on every step).
    // Rebuilding changes nothing: the commands are pushed as done and set back without effect.
    const int alt = stapel_.count();
    const int index = stapel_.index();
    int erster = alt;
    std::size_t behalten = 0;
    while (erster > 0) {
        const std::size_t b = befehl(erster - 1)->bytes();
        if (behalten + b > HOECHSTENS_BYTES / 4 * 3 && alt - erster >= 1) {
            break;
        }
        behalten += b;
        --erster;
    }
    std::vector<std::unique_ptr<Befehle::Befehl>> umgezogen;
    for (int i = erster; i < alt; ++i) {
        umgezogen.push_back(befehl(i)->umziehen());
    }
    stapel_.clear();
    std::vector<Befehle::Befehl*> neu;
    for (auto& b : umgezogen) {
        neu.push_back(b.get());
        stapel_.push(b.release());
    }
    const int neuerIndex = std::max(0, index - erster);
    for (int i = neuerIndex; i < static_cast<int>(neu.size()); ++i) {
        neu[static_cast<std::size_t>(i)]->einmalOhneWirkung();
    }
    stapel_.setIndex(neuerIndex);
    bytes_ = behalten;
}
