/*
 * Moves a project between its file and the session, asking through the platform before drawn work
 * is replaced. `dateiLaden` ends in `oeffnen`, which prepares a copy of the glyph set and hands it
 * to the session only once nothing has been refused. Saving runs through `projektSchreiben`, whose
 * reload answer leads back into `oeffnen`. The window's close and the desktop's logout share
 * `schliessenBestaetigt_`, so one consent serves both. The object is a child of the window, so
 * after a call that can delete the window no member may be touched.
 */
#include "ui/haupt/Projektablauf.hpp"

#include "glyphs/DimensionLesen.hpp"
#include "project/Projektdatei.hpp"
#include "ui/grund/Ansi.hpp"
#include "ui/grund/Pfadtext.hpp"
#include "ui/grund/Plattform.hpp"
#include "ui/haupt/Codefeld.hpp"
#include "ui/haupt/Projektwahl.hpp"
#include "ui/haupt/Startprojekt.hpp"
#include "ui/sitzung/Schrittgruppe.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

Projektablauf::Projektablauf(QWidget* fenster, Sitzung& sitzung, Plattform& plattform, const QLineEdit* codefeld,
                             std::function<void()> codeZeigen)
    : QObject(fenster), fenster_(fenster), sitzung_(sitzung), plattform_(plattform), codefeld_(codefeld),
      codeZeigen_(std::move(codeZeigen))
{
    setObjectName(QStringLiteral("Projektablauf"));
#ifndef QT_NO_SESSIONMANAGER
    // The desktop's logout: the same one question as closing the window.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& sitzungsVerwalter) {
        // Interaction is requested last, so the session manager is bothered only when there is a
        // question to put. If it is denied, no dialog opens.
        if (schliessenBestaetigt_ || !sitzung_.ungesichert() || !sitzungsVerwalter.allowsInteraction()) {
            return;
        }
        const bool erlaubt = Projektsicherung::schliessenErlaubt(sitzung_, plattform_, fenster_,
                                                                 [this] { return sichernVorDemSchliessen(); });
        // Handed back as soon as the answer is in, because other applications may be waiting for
        // their turn to ask.
        sitzungsVerwalter.release();
        if (erlaubt) {
            schliessenBestaetigt_ = true;
        } else {
            sitzungsVerwalter.cancel();
        }
    });
#endif
}

void Projektablauf::melden(const QString& text)
{
    plattform_.meldung(fenster_, text);
}

void Projektablauf::dateiLaden()
{
    const QString ordner = sitzung_.dialogOrdner();
    const Plattform::DateiDialog dialog{QStringLiteral("Datei-Laden"),
                                        ordner.isEmpty() ? plattform_.programmOrdner() : ordner,
                                        Pfadtext::text(sitzung_.satz().PROJEKT_NAME)};
    const auto wahl = plattform_.dateiWaehlen(fenster_, dialog);
    if (wahl) {
        // Remembered even when the load is refused further down, so the next dialog starts in the
        // folder chosen here.
        sitzung_.dialogOrdnerMerken(wahl->pfad);
    }
    // A local guard: it becomes null when the window is deleted, and can still be read then,
    // unlike the members of this object.
    QPointer<QWidget> fenster(fenster_);
    // Lets the closed dialog's area be repainted; a queued END may delete the window (and
    // this with it) here.
    QCoreApplication::processEvents();
    // The window is tested before anything else, as `this` is gone with it; a cancelled dialog
    // returns only here, after its area was repainted.
    if (!fenster || !wahl) {
        return;
    }
    // A file that is read replaces the glyphs: unsaved work is saved or discarded first.
    // A missing or empty one becomes a new project that takes the glyphs along.
    const QFileInfo info(wahl->pfad);
    if (info.isFile() && info.size() > 0 &&
        !Projektsicherung::ladenErlaubt(sitzung_, plattform_, fenster_, [this] { return sichernVorDemSchliessen(); })) {
        return;
    }
    oeffnen(wahl->pfad, wahl->titel);
}

void Projektablauf::oeffnen(const QString& pfad, const QString& titel)
{
    // The glyph set the file is read into: at the dimension its first line names, so that
    // glyphs and first line agree; the editor's own where the line names none.
    MODUL_ALLGEMEIN::Zeichensatz basis = sitzung_.satz();
    const QFileInfo info(pfad);
    if (info.isFile() && info.size() > 0) {
        const auto inhalt = Projektdatei::anfangLesen(Pfadtext::bytes(pfad));
        // Three cases: a first line naming no dimension keeps the editor's; one naming a dimension
        // that cannot be accepted ends with a message; one naming another dimension than the
        // editor's is opened only after a question.
        if (inhalt && Projektdatei::nenntDimension(Projektdatei::ersteZeile(*inhalt))) {
            const auto dimension = Projektdatei::dimension(*inhalt);
            if (!dimension) {
                melden(QStringLiteral("Das Projekt kann nicht geöffnet werden: ") + pfad + QStringLiteral("\n") +
                       QString::fromStdString(dimension.meldung()) + QStringLiteral("\nEs wurde nichts geladen."));
                return;
            }
            const MODUL_ALLGEMEIN::Dimension editor = sitzung_.dimension();
            if (dimension->BREITE != editor.BREITE || dimension->HOEHE != editor.HOEHE) {
                if (plattform_.frage(fenster_, Projektsicherung::ladenFrage(*dimension, editor),
                                     Projektsicherung::ladenKnoepfe(*dimension)) != 0) {
                    return;
                }
                // Only the copy changes, and the dimension comes before the presets, which are
                // made from the set alone. With the editor at 8 x 16 and a file at 16 x 16,
                // `basis` now holds 16 x 16 presets while the session still has its 8 x 16 glyphs.
                basis.DIMENSION2 = *dimension;
                MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(basis);
            }
        }
    }

    // Decides on the prepared copy; a rejection returns before the session is touched.
    const Projektwahl::Entscheidung e = Projektwahl::entscheiden(basis, pfad, titel);
    if (e.art == Projektwahl::Art::Abgelehnt) {
        melden(e.meldung);
        return;
    }
    {
        const bool neu = e.art == Projektwahl::Art::Neu;
        // Lives until the end of this block, so replacing the set and, for a new project, storing
        // the grid fall into one group. The message after the block is shown once the group has
        // ended.
        const Schrittgruppe schritt(sitzung_,
                                    neu ? QStringLiteral("Projekt anlegen") : QStringLiteral("Projekt laden"));
        // A new project takes the present glyphs along and so keeps the drafts too; a project that
        // was read discards them, as they belong to the set being replaced.
        sitzung_.satzErsetzen(e.satz, titel, {},
                              neu ? Sitzung::Entwurfsfolge::Behalten : Sitzung::Entwurfsfolge::Verwerfen);
        // A new project is written at once through `symbolSpeichern`, which reports its own
        // failures, so its result is dropped. A project that was read already matches its file and
        // is only marked as saved.
        if (neu) {
            melden(QStringLiteral("Neues Projekt wird angelegt"));
            (void)symbolSpeichern();
        } else {
            codeZeigen_();
            sitzung_.alsGesichertMerken();
        }
    }
    if (!e.meldung.isEmpty()) {
        melden(e.meldung);
    }
}

bool Projektablauf::startProjektOeffnen(const QString& pfad, const std::function<bool()>& nachJederZeile)
{
    QString hinweis;
    const auto ausgang = Startprojekt::oeffnen(
        sitzung_, pfad, nachJederZeile, [this](const QString& t) { melden(t); }, hinweis);
    // This object was deleted together with the window: return without reading a member or showing
    // `hinweis`.
    if (ausgang == Startprojekt::Ausgang::FensterWeg) {
        return false;
    }
    if (ausgang == Startprojekt::Ausgang::Geoeffnet) {
        codeZeigen_();
    }
    if (!hinweis.isEmpty()) {
        melden(hinweis);
    }
    return true;
}

Projektsicherung::Ausgang Projektablauf::symbolSpeichern()
{
    // The field's text is first tried as a character key of the current set; only when that yields
    // nothing is it read as a code, whose error message is the one shown.
    const auto zeichen = Codefeld::zeichenSchluessel(codefeld_->text(), sitzung_.satz());
    const auto code = zeichen ? Ergebnis<int>(*zeichen) : Codefeld::speicherCode(codefeld_->text());
    if (!code) {
        melden(QString::fromStdString(code.meldung()));
        return Projektsicherung::Ausgang::Fehlgeschlagen;
    }
    // The grid goes into the session before the file is considered. Without a project file, or
    // when writing is cancelled, the glyph is therefore stored in the session although the result
    // is not `Geschrieben`.
    sitzung_.symbolSpeichern(*code);
    if (sitzung_.satz().PROJEKT_DATEI.empty()) {
        melden(QStringLiteral("Keine Projekt-Datei ausgewählt"));
        return Projektsicherung::Ausgang::Fehlgeschlagen;
    }
    if (Projektwahl::neuesProjekt(sitzung_.satz())) {
        melden(QStringLiteral("Neues Projekt wird angelegt"));
    }
    return projektSchreiben();
}

Projektsicherung::Ausgang Projektablauf::sichernVorDemSchliessen()
{
    // "Speichern" keeps every drawing: the drafts under their codes, then the grid.
    sitzung_.entwuerfeSpeichern();
    // Only an unstored grid needs the code field. With the grid already stored, an unusable entry
    // in that field does not keep the file from being written.
    if (sitzung_.ungespeichert()) {
        return symbolSpeichern();
    }
    if (sitzung_.satz().PROJEKT_DATEI.empty()) {
        melden(QStringLiteral("Keine Projekt-Datei ausgewählt"));
        return Projektsicherung::Ausgang::Fehlgeschlagen;
    }
    return projektSchreiben();
}

Projektsicherung::Ausgang Projektablauf::projektSchreiben()
{
    // Choosing to reload calls `oeffnen` from inside the write. The outcome is then `NeuGeladen`,
    // which the close and load questions do not count as saved.
    return Projektsicherung::schreiben(sitzung_, plattform_, fenster_, [this] {
        oeffnen(Pfadtext::text(sitzung_.satz().PROJEKT_DATEI), sitzung_.titel());
    });
}

void Projektablauf::dimensionWaehlen(const std::function<bool()>& nachJederZeile)
{
    const QString bisher = QString::fromStdString(MODUL_ALLGEMEIN::dimensionText(sitzung_.dimension()));
    const QString antwort =
        plattform_.eingabe(fenster_, QStringLiteral("max 400 Pixel"), QStringLiteral("DIMENSION"), bisher);
    // An empty answer changes nothing and is not reported as an error.
    if (antwort.isEmpty()) {
        return;
    }
    const auto gelesen = MODUL_ALLGEMEIN::rasterDimensionLesen(Ansi::zahlText(antwort));
    if (!gelesen) {
        melden(QString::fromStdString(gelesen.meldung()) + QStringLiteral("\nDie Dimension bleibt ") + bisher +
               QStringLiteral("."));
        return;
    }
    // One question before the drawn glyphs are preset away (undo still brings them back).
    if ((Projektsicherung::gestaltet(sitzung_.satz()) || sitzung_.ungespeicherteZeichen() > 0) &&
        plattform_.frage(fenster_, Projektsicherung::dimensionFrage(*gelesen), Projektsicherung::DIMENSION_KNOEPFE) !=
            0) {
        return;
    }
    // Kept as the last statement: `nachJederZeile` runs caller code during the change, and no
    // member is used after it.
    sitzung_.dimensionAendern(*gelesen, nachJederZeile);
}

bool Projektablauf::schliessenErlaubt()
{
    // Once the flag is set, the question is skipped. A refusal leaves it unset, so the next
    // attempt asks again; discarding at logout, for example, lets the window's own close pass
    // silently.
    if (!schliessenBestaetigt_ && !Projektsicherung::schliessenErlaubt(sitzung_, plattform_, fenster_,
                                                                       [this] { return sichernVorDemSchliessen(); })) {
        return false;
    }
    schliessenBestaetigt_ = true;
    return true;
}
