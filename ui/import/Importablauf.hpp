#pragma once

#include <QString>

class Plattform;
class QWidget;
class Sitzung;

// A font import from start to end, in one direction: the font read, one trial import with
// the dialog's first options (what cannot be imported at all is said at once), the dialog
// with that result, and on its OK one step of the session: the glyph set and the grid
// showing the imported glyph of the current code. The dialog only holds options and results.
namespace Importablauf {

// "Schrift importieren...": a font file chosen in the file dialog.
void ausDatei(QWidget* fenster, Sitzung& sitzung, Plattform& plattform);
// "Installierte Schrift importieren...": a font installed on the system, chosen from the
// families fontconfig lists (Form_SCHRIFTWAHL), then the import dialog on its file.
void installiert(QWidget* fenster, Sitzung& sitzung, Plattform& plattform);
// The font at `pfad`.
void oeffnen(QWidget* fenster, Sitzung& sitzung, Plattform& plattform, const QString& pfad);

} // namespace Importablauf
