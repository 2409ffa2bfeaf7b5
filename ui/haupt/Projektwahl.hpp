#pragma once

#include "glyphs/Zeichensatz.hpp"

#include <QString>

#include <string>
#include <vector>

// What a file chosen with "PROJEKT-Datei laden / anlegen" becomes, decided in one place:
// loaded, a new project, or refused with the reason.
namespace Projektwahl {

enum class Art { Geladen, Neu, Abgelehnt };

struct Entscheidung {
    Art art = Art::Abgelehnt;
    // Geladen and Neu: the glyph set the project then is (records of the file read in,
    // project file and name set); Abgelehnt: the set unchanged.
    MODUL_ALLGEMEIN::Zeichensatz satz{};
    // Abgelehnt: the message to show; nothing changes then, so no later save overwrites a
    // file that was never loaded. Geladen: what the reading noticed (fewer than 256 records,
    // lines cut to their cap, skipped metrics lines), shown as a warning; empty when all is well.
    QString meldung{};
};

// The warning shown after loading a file whose reading noticed `hinweise`: the next save
// writes the project as the editor holds it, so the user learns before that.
[[nodiscard]] QString warnung(const QString& pfad, const std::vector<std::string>& hinweise);

// A regular file with content is loaded; a missing or empty file becomes a new project; a
// folder, device or pipe, or a file that cannot be read, is refused. `titel` is the name
// the dialog gives the file, which becomes the project's name.
[[nodiscard]] Entscheidung entscheiden(const MODUL_ALLGEMEIN::Zeichensatz& aktuell, const QString& pfad,
                                       const QString& titel);

// Whether the set's project file is missing or empty: saving creates the project.
[[nodiscard]] bool neuesProjekt(const MODUL_ALLGEMEIN::Zeichensatz& satz);

} // namespace Projektwahl
