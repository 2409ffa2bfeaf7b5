/*
 * Runs the table export for the session's glyph set and reports the outcome: a failure shows its
 * message and stops there, a success shows the path written and then opens that file as text.
 */
#include "ui/haupt/Tabellenexport.hpp"

#include "export/seed/Export.hpp"
#include "ui/grund/Ansi.hpp"
#include "ui/grund/Pfadtext.hpp"
#include "ui/grund/Plattform.hpp"
#include "ui/grund/Programmwahl.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QDir>

namespace Tabellenexport {

void schreiben(QWidget* fenster, const Sitzung& sitzung, Plattform& plattform)
{
    const auto ergebnis = Export::EXPORT_SCHREIBEN(sitzung.satz(), Pfadtext::bytes(plattform.programmOrdner()),
                                                   Ansi::alsBytes(plattform.kurzesDatum()));
    if (!ergebnis) {
        plattform.meldung(fenster, QString::fromStdString(ergebnis.meldung()));
        if (ergebnis.meldung() == Export::MELDUNG_FELD) {
            plattform.beenden();
        }
        return;
    }
    // The export hands the path back as bytes, so it becomes a QString before it is shown or
    // opened.
    const QString pfad = Pfadtext::text(*ergebnis);
    plattform.meldung(fenster, QStringLiteral("Erfolgreich gespeichert in: ") + QDir::toNativeSeparators(pfad));
    // Whether the viewer starts is its own affair; the export is done.
    Programmwahl::textAnzeigen(plattform, pfad);
}

} // namespace Tabellenexport
