#pragma once

#include "export/formats/Formate.hpp"

#include <QString>
#include <QStringList>

#include <string>

// The file "Exportieren als..." writes: its default name per format, and the question
// before an existing file is replaced.
namespace Exportdatei {

// NAME and the format's ending; where formats share an ending (a C header, a GFX font and
// an HD44780 table all end in ".h"), each after the first in the table of formats also
// carries its short name, so no format's file replaces another's: "zeichensatz.h",
// "zeichensatz_gfx.h", "zeichensatz_hd44780.h", "zeichensatz.bin", "zeichensatz_lvgl.bin".
[[nodiscard]] std::string name(const Export::Ausgabe& ausgabe);

inline const QStringList ERSETZEN_KNOEPFE{QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen")};
[[nodiscard]] QString ersetzenFrage(const QString& pfad);

} // namespace Exportdatei
