#pragma once

#include "glyphs/Zeichensatz.hpp"

#include <QString>
#include <QStringList>

#include <functional>

class Plattform;
class QWidget;
class Sitzung;

// Work is never lost unnoticed: the questions the editor asks before it writes the project
// file, closes with unsaved work, opens a file of another dimension or presets a designed
// font again. Each question is one call of the platform, so tests answer it.
namespace Projektsicherung {

inline const QStringList SCHLIESSEN_KNOEPFE{QStringLiteral("Speichern"), QStringLiteral("Verwerfen"),
                                            QStringLiteral("Abbrechen")};
inline const QStringList LAENGE_KNOEPFE{QStringLiteral("Trotzdem schreiben"), QStringLiteral("Abbrechen")};
inline const QStringList FREMD_KNOEPFE{QStringLiteral("Neu laden"), QStringLiteral("Überschreiben"),
                                       QStringLiteral("Abbrechen")};
inline const QStringList DIMENSION_KNOEPFE{QStringLiteral("Neu vorbelegen"), QStringLiteral("Abbrechen")};

// `zeichen`: the characters drawn but not stored (the grid's and the drafts), said when any.
[[nodiscard]] QString schliessenFrage(const QString& titel, int zeichen = 0);
// Before another project is loaded over unsaved work.
[[nodiscard]] QString ladenUeberFrage(const QString& titel, int zeichen);
// "3 Zeichen gezeichnet, aber nicht gespeichert."; empty for none.
[[nodiscard]] QString zeichenText(int zeichen);
[[nodiscard]] QString laengeFrage(int anzahl, const MODUL_ALLGEMEIN::Dimension& d);
[[nodiscard]] QString fremdFrage(const QString& datei);
[[nodiscard]] QString ladenFrage(const MODUL_ALLGEMEIN::Dimension& datei, const MODUL_ALLGEMEIN::Dimension& editor);
[[nodiscard]] QStringList ladenKnoepfe(const MODUL_ALLGEMEIN::Dimension& datei);
[[nodiscard]] QString dimensionFrage(const MODUL_ALLGEMEIN::Dimension& neu);

// Whether a set holds more than the presets: a glyph drawn, so a new dimension loses it.
[[nodiscard]] bool gestaltet(const MODUL_ALLGEMEIN::Zeichensatz& satz);

enum class Ausgang { Geschrieben, Abgebrochen, Fehlgeschlagen, NeuGeladen };

// Writes the session's glyph set to its project file, after asking where writing would
// surprise: glyphs whose length is not the dimension's (the first line would not match
// them), or a file another program changed since it was read or written (reload, overwrite,
// cancel; `neuLaden` reads it again). A file written is remembered as saved.
[[nodiscard]] Ausgang schreiben(Sitzung& sitzung, Plattform& plattform, QWidget* fenster,
                                const std::function<void()>& neuLaden);

// Asked before the window closes: without unsaved work, true at once. Otherwise one
// question: "Speichern" runs `speichern` (store the drafts and the grid, write the file)
// and closes only when that wrote the file, "Verwerfen" closes, "Abbrechen" keeps
// everything.
[[nodiscard]] bool schliessenErlaubt(Sitzung& sitzung, Plattform& plattform, QWidget* fenster,
                                     const std::function<Ausgang()>& speichern);
// The same question before another project is loaded over unsaved work: true when the
// load may go on (saved, or discarded).
[[nodiscard]] bool ladenErlaubt(Sitzung& sitzung, Plattform& plattform, QWidget* fenster,
                                const std::function<Ausgang()>& speichern);

} // namespace Projektsicherung
