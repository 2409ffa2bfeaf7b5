#pragma once

// MODUL_ALLGEMEIN spans two folders: this is the running program's part; the glyph set
// and its rules are core, in glyphs/Zeichensatz.hpp.

#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <QString>
#include <QStringList>

class Form_HAUPT;
class QCoreApplication;
class QTranslator;
class Plattform;

// The running editor's one glyph set and its start.
namespace MODUL_ALLGEMEIN {

// The glyph set of the running program; tests build their own instead.
[[nodiscard]] Zeichensatz& ZEICHENSATZ();
// The desktop the running program talks to.
[[nodiscard]] Plattform& PLATTFORM();

// Sets the start defaults and shows the main window, whose timers then preset the
// glyphs and show code 65. Needs a QApplication; the window deletes itself on close.
Form_HAUPT* Main(Zeichensatz& satz = ZEICHENSATZ(), Plattform& plattform = PLATTFORM());

// Loads Qt's German texts for its own dialogs, where the system has them; the installed
// translator, or nullptr.
QTranslator* qtAufDeutsch(QCoreApplication& anwendung);

// What the command line asks for: `zeichensatz [--help|--version] [PROJEKT.sft]`.
struct Aufruf {
    QString projekt{}; // empty: none
    bool hilfe = false;
    bool version = false;
};

// Reads the arguments after the program name (Qt's own already taken out); a failure is
// a usage error.
[[nodiscard]] Ergebnis<Aufruf> aufrufLesen(const QStringList& argumente);

// The whole program: application, Main with the project the command line names, event
// loop until the last window is closed.
int programmAusfuehren(int argc, char** argv);

} // namespace MODUL_ALLGEMEIN
