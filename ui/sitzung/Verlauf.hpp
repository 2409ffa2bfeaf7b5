#pragma once

#include "ui/sitzung/Befehle.hpp"

#include <QString>
#include <QUndoStack>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

// The history: a QUndoStack of commands (see Befehle.hpp) held within a byte bound, and the
// open step of several changes that collects commands until it is pushed as one.
class Verlauf {
public:
    // At least this many steps and at most this many bytes of state, whatever the steps hold;
    // beyond that the oldest steps are forgotten.
    static constexpr int MINDEST_SCHRITTE = 200;
    static constexpr std::size_t HOECHSTENS_BYTES = 64U * 1024U * 1024U;

    Verlauf() = default;
    Verlauf(const Verlauf&) = delete;
    Verlauf& operator=(const Verlauf&) = delete;

    [[nodiscard]] QUndoStack& stapel() { return stapel_; }
    [[nodiscard]] std::size_t bytes() const { return bytes_; }

    // A change already made: onto the stack (merged into the one below where it can be), or
    // into the open group.
    void aufnehmen(std::unique_ptr<Befehle::Befehl> befehl);
    // Forgets every step.
    void leeren();

    // The group of `Schrittgruppe`: nested groups are one; closing the outermost pushes one
    // command, and only when something changed.
    void gruppeBeginnen(Befehle::Befehlsziel& ziel, const QString& text);
    void gruppeBeenden();
    [[nodiscard]] bool gruppeOffen() const { return gruppe_.has_value(); }

private:
    struct Gruppe {
        Befehle::Befehlsziel* ziel = nullptr;
        QString text{};
        int tiefe = 0;
        std::vector<std::unique_ptr<Befehle::Befehl>> teile{};
    };

    [[nodiscard]] Befehle::Befehl* befehl(int index) const;
    void auf(std::unique_ptr<Befehle::Befehl> befehl);
    void begrenzen();

    QUndoStack stapel_{};
    std::size_t bytes_ = 0;
    std::optional<Gruppe> gruppe_{};
};
