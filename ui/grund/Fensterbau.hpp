#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

// What every window of the editor is built from: geometry given in twips and the fonts
// asked for by name.
class QLineEdit;
class QPushButton;
class QWidget;

namespace Fensterbau {

// 15 twips make one logical pixel (at 96 dpi); Qt scales for high-DPI screens.
[[nodiscard]] int px(int twips);
[[nodiscard]] QRect twipsRechteck(int links, int oben, int breite, int hoehe);

// A font asked for by its name alone; fontconfig substitutes where it is missing.
[[nodiscard]] QFont schrift(const QString& familie, double punkte, bool fett);
// The same, with Liberation Sans (Arial's widths) as the next choice: where "MS Sans Serif"
// is missing it keeps the captions inside their buttons, the usual substitute is wider.
[[nodiscard]] QFont schriftMitErsatz(const QString& familie, double punkte, bool fett);

// A push button named `name` at `ort` (no layout) that never becomes the default button.
[[nodiscard]] QPushButton* knopf(QWidget* innen, const char* name, const QString& text, QRect ort);
// A centred text field named `name` at `ort`; `grau`: the grey of a field that only shows.
[[nodiscard]] QLineEdit* feld(QWidget* innen, const char* name, const QString& text, QRect ort, bool grau);
} // namespace Fensterbau
