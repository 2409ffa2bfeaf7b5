#pragma once

#include <QString>

class Sitzung;

// Several changes of a session as one step of its history (a project created and its first
// glyph stored, an import and the code shown after it): every change while the group lives
// is undone and redone together. The group closes when it goes out of scope, so an early
// return cannot leave the history open; nothing changed, no step. Groups nest: the
// outermost one makes the step, under its own text.
class Schrittgruppe {
public:
    Schrittgruppe(Sitzung& sitzung, const QString& text);
    ~Schrittgruppe();
    Schrittgruppe(const Schrittgruppe&) = delete;
    Schrittgruppe& operator=(const Schrittgruppe&) = delete;

private:
    Sitzung& sitzung_;
};
