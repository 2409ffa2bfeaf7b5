#pragma once

class Plattform;
class QWidget;
class Sitzung;

// "Export...": the firmware table of the session's glyph set written into the program
// folder, what came of it said over `fenster`, and the text viewer started on the file. A
// table refused for its remark field ends the program, as the original window did.
namespace Tabellenexport {

void schreiben(QWidget* fenster, const Sitzung& sitzung, Plattform& plattform);

} // namespace Tabellenexport
