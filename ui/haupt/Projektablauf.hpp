#pragma once

#include "ui/haupt/Projektsicherung.hpp"

#include <QObject>
#include <QString>

#include <functional>

class Plattform;
class QLineEdit;
class QWidget;
class Sitzung;

// The main window's work on the project file, so that nothing unsaved is lost: opening a
// project (a file of another dimension only after asking), "Symbol speichern" with the
// project file written after Projektsicherung's questions, a new dimension, and the one
// close question, asked for the window and for the desktop's logout alike. The window only
// forwards its buttons and its closeEvent here.
class Projektablauf : public QObject {
    Q_OBJECT

public:
    // Questions and messages open over `fenster`, whose child this becomes. `codefeld` holds
    // the code "Symbol speichern" stores under; `codeZeigen` shows the code field's code, as
    // the window's "ok" does.
    Projektablauf(QWidget* fenster, Sitzung& sitzung, Plattform& plattform, const QLineEdit* codefeld,
                  std::function<void()> codeZeigen);

    // "PROJEKT-Datei laden / anlegen": the file dialog; a file that would be read over
    // unsaved work only after the question "Speichern / Verwerfen / Abbrechen"; then `oeffnen`.
    void dateiLaden();
    // Opens a project file: a file of another dimension only after asking, at that
    // dimension; one the grid cannot show not at all; a missing or empty file becomes a
    // new project, written at once.
    void oeffnen(const QString& pfad, const QString& titel);
    // The project named at the start, laid out through `nachJederZeile`. False when the
    // window was closed and deleted meanwhile; the caller must then return at once.
    [[nodiscard]] bool startProjektOeffnen(const QString& pfad, const std::function<bool()>& nachJederZeile);
    // "Symbol speichern": the grid under the code field's code, then the project file.
    Projektsicherung::Ausgang symbolSpeichern();
    // "...": asks for the dimension, and before the drawn glyphs are preset away.
    void dimensionWaehlen(const std::function<bool()>& nachJederZeile);
    // Whether the window may close: with unsaved work, asks once whether to save, discard or
    // stay. Once answered, a second close (the desktop's logout, then the window's) does not
    // ask again.
    [[nodiscard]] bool schliessenErlaubt();

private:
    void melden(const QString& text);
    // "Speichern" in the close and load questions: the drafts and the grid stored first
    // when they are not yet.
    Projektsicherung::Ausgang sichernVorDemSchliessen();
    // The project file written, after the questions Projektsicherung asks.
    Projektsicherung::Ausgang projektSchreiben();

    QWidget* fenster_;
    Sitzung& sitzung_;
    Plattform& plattform_;
    const QLineEdit* codefeld_;
    std::function<void()> codeZeigen_;
    bool schliessenBestaetigt_ = false;
};
