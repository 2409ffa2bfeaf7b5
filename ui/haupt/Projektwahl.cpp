/*
 * Decides what a chosen path becomes, working on a copy of the current glyph set so that the
 * caller's own set stays as it is. The file's length steers the choice: content is read into the
 * copy, while no length or zero makes a new project that keeps the current records. Path and title
 * are entered only on those two outcomes.
 */
#include "ui/haupt/Projektwahl.hpp"

#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"
#include "ui/grund/Pfadtext.hpp"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Projektwahl {

QString warnung(const QString& pfad, const std::vector<std::string>& hinweise)
{
    if (hinweise.empty()) {
        return {};
    }
    QString text = QStringLiteral("Warnung beim Lesen von ") + pfad + QLatin1Char(':');
    // A hostile file may have thousands; the first ones tell what is wrong.
    constexpr std::size_t HOECHSTENS = 10;
    for (std::size_t i = 0; i < std::min(hinweise.size(), HOECHSTENS); ++i) {
        text += QStringLiteral("\n") + QString::fromStdString(hinweise[i]);
    }
    // With 12 remarks, ten are listed and this line ends them with "... und 2 weitere".
    if (hinweise.size() > HOECHSTENS) {
        text += QStringLiteral("\n... und %1 weitere").arg(hinweise.size() - HOECHSTENS);
    }
    return text + QStringLiteral("\nDas nächste Speichern schreibt das Projekt, wie der Editor es jetzt zeigt.");
}

Entscheidung entscheiden(const MODUL_ALLGEMEIN::Zeichensatz& aktuell, const QString& pfad, const QString& titel)
{
    Entscheidung e{Art::Abgelehnt, aktuell, {}};
    const std::string bytes = Pfadtext::bytes(pfad);
    const auto laenge = Datei::laenge(bytes);
    // Without a length, existence tells the cases apart: an existing path is refused here, a
    // missing one goes on to become a new project.
    if (!laenge && QFileInfo::exists(pfad)) {
        // Neither to read nor to be replaced by a project.
        e.meldung = QStringLiteral("Die Datei kann nicht gelesen werden (keine gewöhnliche Datei): ") + pfad +
                    QStringLiteral("\nEs wurde nichts geladen.");
        return e;
    }
    if (laenge && *laenge > 0) {
        std::vector<std::string> hinweise;
        if (const auto gelesen = Projektdatei::lesen(e.satz, bytes, &hinweise); !gelesen) {
            // Reading fills e.satz directly, so a failure could leave it half changed; a refusal
            // has to carry the set as it was.
            e.satz = aktuell;
            e.meldung = QString::fromStdString(gelesen.meldung()) + QStringLiteral("\nEs wurde nichts geladen.");
            return e;
        }
        e.art = Art::Geladen;
        e.meldung = warnung(pfad, hinweise);
    } else {
        e.art = Art::Neu;
    }
    e.satz.PROJEKT_DATEI = bytes;
    e.satz.PROJEKT_NAME = Pfadtext::bytes(titel);
    return e;
}

bool neuesProjekt(const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    const auto laenge = Datei::laenge(satz.PROJEKT_DATEI);
    return !laenge || *laenge == 0;
}

} // namespace Projektwahl
