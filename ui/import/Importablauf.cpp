#include "ui/import/Importablauf.hpp"

#include "import/Installiert.hpp"
#include "ui/grund/Pfadtext.hpp"
#include "ui/grund/Plattform.hpp"
#include "ui/import/Form_IMPORT.hpp"
#include "ui/import/Form_SCHRIFTWAHL.hpp"
#include "ui/sitzung/Schrittgruppe.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QFile>

namespace Importablauf {

void ausDatei(QWidget* fenster, Sitzung& sitzung, Plattform& plattform)
{
    Plattform::DateiDialog dialog;
    dialog.titel = QStringLiteral("Schrift importieren");
    dialog.filter = Form_IMPORT::dateiFilter();
    dialog.ordner = sitzung.dialogOrdner();
    if (const auto wahl = plattform.dateiWaehlen(fenster, dialog)) {
        sitzung.dialogOrdnerMerken(wahl->pfad);
        oeffnen(fenster, sitzung, plattform, wahl->pfad);
    }
}

void installiert(QWidget* fenster, Sitzung& sitzung, Plattform& plattform)
{
    QStringList familien;
    for (const std::string& f : Import::installierteFamilien()) {
        familien << QString::fromStdString(f);
    }
    if (familien.isEmpty()) {
        plattform.meldung(fenster, QStringLiteral("fontconfig kennt keine installierte Schrift."));
        return;
    }
    // Over the main window, which it is a child of; it goes when answered.
    auto* wahl = new Form_SCHRIFTWAHL(std::move(familien), fenster);
    wahl->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(wahl, &QDialog::accepted, fenster, [fenster, wahl, &sitzung, &plattform] {
        const QString name = wahl->familie();
        if (name.isEmpty()) {
            return;
        }
        const auto pfad = Import::installierteSchrift(name.toStdString());
        if (!pfad) {
            plattform.meldung(fenster, QString::fromStdString(pfad.meldung()));
            return;
        }
        oeffnen(fenster, sitzung, plattform, QFile::decodeName(pfad->c_str()));
    });
    wahl->open();
}

void oeffnen(QWidget* fenster, Sitzung& sitzung, Plattform& plattform, const QString& pfad)
{
    auto schrift = Import::Schrift::laden(Pfadtext::bytes(pfad));
    if (!schrift) {
        plattform.meldung(fenster, QString::fromStdString(schrift.meldung()));
        return;
    }
    // What cannot be imported at all (a table under another dimension) is said at once,
    // not in a dialog whose every option would say the same. The trial is the dialog's
    // first result.
    const MODUL_ALLGEMEIN::Zeichensatz& ziel = sitzung.satz();
    auto probe = Import::importieren(*schrift, ziel, Form_IMPORT::anfangsOptionen(*schrift, ziel.DIMENSION2));
    if (!probe) {
        plattform.meldung(fenster, QString::fromStdString(probe.meldung()));
        return;
    }
    auto* dialog = new Form_IMPORT(std::move(*schrift), ziel, sitzung.code(), fenster, std::move(*probe));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, dialog, [fenster, dialog, &sitzung, &plattform] {
        const auto& ergebnis = dialog->ergebnis();
        if (!ergebnis) {
            return;
        }
        {
            const Schrittgruppe schritt(sitzung, QStringLiteral("Schrift importieren"));
            sitzung.importAnwenden(ergebnis->satz, QStringLiteral("Schrift importieren"));
            // The grid shows the imported glyph; what was drawn there comes back with the
            // same undo that takes the import back.
            sitzung.entwurfVerwerfen();
            if (sitzung.code() >= 0) {
                sitzung.codeZeigen(sitzung.code());
            }
        }
        plattform.meldung(fenster, QStringLiteral("Schrift importiert.\n") +
                                       QString::fromStdString(Import::berichtText(ergebnis->bericht)));
    });
    dialog->open();
}

} // namespace Importablauf
