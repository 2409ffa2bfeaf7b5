/*
 * Builds the texts of the questions about unsaved or endangered work and turns the answers into
 * decisions. An answer is the index of the button in the matching list of the header, so the order
 * of those lists and the cases here must change together. Closing and loading share `fragen`,
 * which accepts a save only if the callback reports `Geschrieben`. `schreiben` asks its own
 * questions first, then writes the file and marks the session as saved.
 */
#include "ui/haupt/Projektsicherung.hpp"

#include "check/Pruefung.hpp"
#include "project/Projektdatei.hpp"
#include "ui/grund/Plattform.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QFile>
#include <QFileInfo>

namespace Projektsicherung {
namespace {

QString dimText(const MODUL_ALLGEMEIN::Dimension& d)
{
    return QString::fromStdString(MODUL_ALLGEMEIN::dimensionText(d));
}

// The path is held as bytes in the file system's encoding; `fromStdString` would take them for
// UTF-8 and could garble umlauts in the message.
QString pfadText(const std::string& pfad)
{
    return QFile::decodeName(QByteArray::fromStdString(pfad));
}

} // namespace

QString zeichenText(int zeichen)
{
    // Zero and negative counts give an empty text, so callers can append the result without a
    // stray sentence.
    if (zeichen <= 0) {
        return {};
    }
    return (zeichen == 1 ? QStringLiteral("1 Zeichen") : QStringLiteral("%1 Zeichen").arg(zeichen)) +
           QStringLiteral(" gezeichnet, aber nicht gespeichert.");
}

namespace {

QString ungesichertFrage(const QString& titel, int zeichen, const QString& wann)
{
    const QString wo = titel.isEmpty() ? QStringLiteral("am Projekt") : QStringLiteral("an „%1“").arg(titel);
    const QString gezeichnet = zeichen > 0 ? QStringLiteral("\n") + zeichenText(zeichen) : QString();
    // All three arguments are filled in one pass, so a title that itself contains "%1" stays as it
    // is. Title "Test", 2 characters and "Vor dem Beenden" give three lines: the changes to
    // „Test“, the 2 characters drawn, and "Vor dem Beenden speichern?".
    return QStringLiteral("Es gibt ungespeicherte Änderungen %1.%2\n%3 speichern?").arg(wo, gezeichnet, wann);
}

bool fragen(Sitzung& sitzung, Plattform& plattform, QWidget* fenster, const QString& frage,
            const std::function<Ausgang()>& speichern)
{
    if (!sitzung.ungesichert()) {
        return true;
    }
    switch (plattform.frage(fenster, frage, SCHLIESSEN_KNOEPFE)) {
    case 0:
        // Any other outcome, such as a cancelled length question, a reload or a failed write,
        // counts as not saved and stops the close or the load.
        return speichern() == Ausgang::Geschrieben;
    case 1:
        return true;
    default:
        return false;
    }
}

} // namespace

QString schliessenFrage(const QString& titel, int zeichen)
{
    return ungesichertFrage(titel, zeichen, QStringLiteral("Vor dem Beenden"));
}

QString ladenUeberFrage(const QString& titel, int zeichen)
{
    return ungesichertFrage(titel, zeichen, QStringLiteral("Vor dem Laden eines anderen Projekts"));
}

QString laengeFrage(int anzahl, const MODUL_ALLGEMEIN::Dimension& d)
{
    const QString wie = anzahl == 1 ? QStringLiteral("1 Glyphe hat") : QStringLiteral("%1 Glyphen haben").arg(anzahl);
    // The width is widened before multiplying, so the product is not limited to the range of
    // `int`. For 8 x 16 the text names 128 characters.
    return QStringLiteral("%1 nicht die Länge, die die Dimension %2 verlangt (%3 Zeichen).\n"
                          "Die erste Zeile der Datei passt dann nicht zu ihnen. Trotzdem schreiben?")
        .arg(wie, dimText(d))
        .arg(static_cast<long long>(d.BREITE) * d.HOEHE);
}

QString fremdFrage(const QString& datei)
{
    return QStringLiteral("Die Datei %1 wurde von einem anderen Programm geändert, seit der Editor sie gelesen "
                          "oder geschrieben hat.\nNeu laden (die Änderungen hier lassen sich rückgängig machen), "
                          "überschreiben oder abbrechen?")
        .arg(datei);
}

QString ladenFrage(const MODUL_ALLGEMEIN::Dimension& datei, const MODUL_ALLGEMEIN::Dimension& editor)
{
    // "%1" stands twice and both places receive the file's dimension; "%2" is the editor's.
    return QStringLiteral("Die Datei hat %1, der Editor %2.\nMit %1 öffnen?").arg(dimText(datei), dimText(editor));
}

QStringList ladenKnoepfe(const MODUL_ALLGEMEIN::Dimension& datei)
{
    return {QStringLiteral("Mit %1 öffnen").arg(dimText(datei)), QStringLiteral("Abbrechen")};
}

QString dimensionFrage(const MODUL_ALLGEMEIN::Dimension& neu)
{
    return QStringLiteral("Mit der Dimension %1 wird jede Glyphe neu vorbelegt; die gezeichneten gehen verloren "
                          "(„Rückgängig“ holt sie zurück).\nNeu vorbelegen?")
        .arg(dimText(neu));
}

bool gestaltet(const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    // Every glyph is compared with the one preset of the set's own dimension. The first that
    // differs settles it, including one that differs only in length; a set without glyphs counts
    // as not designed.
    const std::string vorbelegung = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
    for (const auto& s : satz.SYMBOLE) {
        if (s != vorbelegung) {
            return true;
        }
    }
    return false;
}

Ausgang schreiben(Sitzung& sitzung, Plattform& plattform, QWidget* fenster, const std::function<void()>& neuLaden)
{
    // A reference into the session, not a copy: `neuLaden` may replace the set behind it, so that
    // branch returns at once without using `satz` again.
    const MODUL_ALLGEMEIN::Zeichensatz& satz = sitzung.satz();
    if (const int falsch = Pruefung::anzahlFalscheLaenge(satz); falsch > 0) {
        if (plattform.frage(fenster, laengeFrage(falsch, satz.DIMENSION2), LAENGE_KNOEPFE) != 0) {
            return Ausgang::Abgebrochen;
        }
    }
    // Asked after the length question and directly before writing. "Überschreiben" leaves the
    // switch and goes on to the write; an answer outside the first two cancels.
    if (sitzung.dateistand().vonAussenGeaendert(satz.PROJEKT_DATEI)) {
        switch (plattform.frage(fenster, fremdFrage(pfadText(satz.PROJEKT_DATEI)), FREMD_KNOEPFE)) {
        case 0:
            neuLaden();
            return Ausgang::NeuGeladen;
        case 1:
            break;
        default:
            return Ausgang::Abgebrochen;
        }
    }
    // On failure the session is not marked as saved, so its changes still count as unsaved and the
    // next close asks about them.
    if (const auto gespeichert = Projektdatei::schreiben(satz, satz.PROJEKT_DATEI); !gespeichert) {
        plattform.meldung(fenster, QStringLiteral("Das Projekt wurde nicht gespeichert.\n") +
                                       QString::fromStdString(gespeichert.meldung()));
        return Ausgang::Fehlgeschlagen;
    }
    sitzung.alsGesichertMerken();
    return Ausgang::Geschrieben;
}

bool schliessenErlaubt(Sitzung& sitzung, Plattform& plattform, QWidget* fenster,
                       const std::function<Ausgang()>& speichern)
{
    // The count is taken before `speichern` can store anything, so the question names what is
    // unsaved at the moment of asking.
    return fragen(sitzung, plattform, fenster, schliessenFrage(sitzung.titel(), sitzung.ungespeicherteZeichen()),
                  speichern);
}

bool ladenErlaubt(Sitzung& sitzung, Plattform& plattform, QWidget* fenster, const std::function<Ausgang()>& speichern)
{
    return fragen(sitzung, plattform, fenster, ladenUeberFrage(sitzung.titel(), sitzung.ungespeicherteZeichen()),
                  speichern);
}

} // namespace Projektsicherung
