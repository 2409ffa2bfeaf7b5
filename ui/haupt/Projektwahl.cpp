#include "ui/haupt/Projektwahl.hpp"

#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"

#include <QFile>
#include <QFileInfo>

namespace Projektwahl {

Entscheidung entscheiden(const MODUL_ALLGEMEIN::Zeichensatz& aktuell, const QString& pfad, const QString& titel)
{
    Entscheidung e{Art::Abgelehnt, aktuell, {}};
    const std::string bytes = QFile::encodeName(pfad).toStdString();
    const auto laenge = Datei::laenge(bytes);
    if (!laenge && QFileInfo::exists(pfad)) {
        // Neither to read nor to be replaced by a project.
        e.meldung = QStringLiteral("Die Datei kann nicht gelesen werden (keine gewöhnliche Datei): ") + pfad +
                    QStringLiteral("\nEs wurde nichts geladen.");
        return e;
    }
    if (laenge && *laenge > 0) {
        std::vector<std::string> hinweise;
        if (const auto gelesen = Projektdatei::lesen(e.satz, bytes, &hinweise); !gelesen) {
            e.satz = aktuell;
            e.meldung = QString::fromStdString(gelesen.meldung()) + QStringLiteral("\nEs wurde nichts geladen.");
            return e;
        }
        e.art = Art::Geladen;
        if (!hinweise.empty()) {
            e.meldung = QStringLiteral("Die Glyphen sind geladen; diese Metrikzeilen wurden übersprungen:");
            for (const auto& h : hinweise) {
                e.meldung += QLatin1Char('\n') + QString::fromStdString(h);
            }
        }
    } else {
        e.art = Art::Neu;
    }
    e.satz.PROJEKT_DATEI = bytes;
    e.satz.PROJEKT_NAME = QFile::encodeName(titel).toStdString();
    return e;
}

} // namespace Projektwahl
