#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// Everything the editor asks of the desktop, in one place, so tests can answer the
// dialogs themselves and notice any dialog they did not expect.
class Plattform {
public:
    struct DateiDialog {
        QString titel{};
        QString ordner{};
        QString name{};
        // The choices of file type, the first chosen; "alle" follows them. Empty: projects.
        QStringList filter{};
    };
    struct DateiWahl {
        QString pfad{};  // the full path
        QString titel{}; // the file's name without its folder
    };

    virtual ~Plattform() = default;

    // Modal, OK only, no icon, titled "Zeichensatz-Editor".
    virtual void meldung(QWidget* fenster, const QString& text) = 0;
    // A question with German buttons, titled "Zeichensatz-Editor"; the last button is what
    // Escape and closing the box mean (cancel). Gives the index of the button chosen.
    [[nodiscard]] virtual int frage(QWidget* fenster, const QString& text, const QStringList& knoepfe) = 0;
    // The text typed, or the empty text when the user cancels.
    [[nodiscard]] virtual QString eingabe(QWidget* fenster, const QString& aufforderung, const QString& titel,
                                          const QString& vorgabe) = 0;
    // The file chosen in the open dialog, or nothing when the user cancels.
    [[nodiscard]] virtual std::optional<DateiWahl> dateiWaehlen(QWidget* fenster, const DateiDialog& dialog) = 0;

    // A folder chosen in a folder dialog that starts at `ordner`, or nothing when the user
    // cancels.
    [[nodiscard]] virtual std::optional<QString> ordnerWaehlen(QWidget* fenster, const QString& titel,
                                                               const QString& ordner) = 0;

    // Starts a program with an argument list, never through a shell, without waiting.
    virtual bool starten(const QString& programm, const QStringList& argumente) = 0;
    // Opens a file with the desktop's handler for it.
    virtual bool mitStandardprogrammOeffnen(const QString& pfad) = 0;
    // The executable a name or absolute path stands for, or the empty text.
    [[nodiscard]] virtual QString programmSuchen(const QString& nameOderPfad) = 0;

    // Today in the system's short date form, for line 1 of an export.
    [[nodiscard]] virtual QString kurzesDatum() = 0;
    // The folder for the default project file and for exports.
    [[nodiscard]] virtual QString programmOrdner() = 0;
    // Ends the program after a message that leaves it no way on.
    virtual void beenden() = 0;
};
