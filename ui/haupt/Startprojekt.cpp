/*
 * Opens a project in two passes over the same file: first its beginning is read for the dimension
 * and the session is resized, then the whole set is decided on and handed to the session. The
 * resize has to come first, because the second pass starts from the session's own set. Reasons for
 * a refusal go out through melden, remarks on a successful load through hinweis.
 */
#include "ui/haupt/Startprojekt.hpp"

#include "project/Projektdatei.hpp"
#include "ui/grund/Pfadtext.hpp"
#include "ui/haupt/Projektwahl.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QFile>
#include <QFileInfo>

namespace Startprojekt {

Ausgang oeffnen(Sitzung& sitzung, const QString& pfad, const std::function<bool()>& nachJederZeile,
                const std::function<void(const QString&)>& melden, QString& hinweis)
{
    const QFileInfo info(pfad);
    if (info.isFile() && info.size() > 0) {
        const auto inhalt = Projektdatei::anfangLesen(Pfadtext::bytes(pfad));
        const auto dimension =
            inhalt ? Projektdatei::dimension(*inhalt) : Ergebnis<MODUL_ALLGEMEIN::Dimension>::fehler(inhalt.meldung());
        if (!dimension) {
            melden(QStringLiteral("Das Projekt kann nicht geöffnet werden: ") + pfad + QStringLiteral("\n") +
                   QString::fromStdString(dimension.meldung()));
            return Ausgang::Abgelehnt;
        }
        // On false the session may be gone with its window, so nothing after this may touch it.
        if (!sitzung.dimensionAendern(*dimension, nachJederZeile)) {
            return Ausgang::FensterWeg;
        }
    }
    const Projektwahl::Entscheidung e = Projektwahl::entscheiden(sitzung.satz(), pfad, info.fileName());
    if (e.art == Projektwahl::Art::Abgelehnt) {
        melden(e.meldung);
        return Ausgang::Abgelehnt;
    }
    sitzung.satzErsetzen(e.satz, info.fileName(), {});
    hinweis = e.meldung;
    return Ausgang::Geoeffnet;
}

} // namespace Startprojekt
