#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

class Plattform;

// Which external programs the editor starts, and the date it writes into an export.
namespace Programmwahl {

// The calculator: CALC.EXE where it exists, else the first desktop calculator on PATH.
[[nodiscard]] QStringList rechnerKandidaten();
// The text viewer: NOTEPAD.EXE where it exists; elsewhere none, so the desktop's
// handler for the file opens it.
[[nodiscard]] QStringList textAnzeigerKandidaten();

// Starts the first candidate found; false when none was found or it would not start.
bool rechnerStarten(Plattform& plattform, const QStringList& kandidaten = rechnerKandidaten());
// Opens the file in the first candidate found, with its path as the one argument, or
// with the desktop's handler when there is none.
bool textAnzeigen(Plattform& plattform, const QString& pfad, const QStringList& kandidaten = textAnzeigerKandidaten());

// The locale's short date with a four-digit year; dd.MM.yyyy for the C locale and where
// the locale's form has characters Windows-1252 cannot hold.
[[nodiscard]] QString kurzesDatum(const QLocale& gebiet, const QDate& datum);

} // namespace Programmwahl
