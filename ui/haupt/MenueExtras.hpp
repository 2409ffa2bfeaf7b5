#pragma once

#include <QObject>
#include <QPointer>

class Form_ASCII_ZEICHENSATZ;
class Plattform;
class QMenuBar;
class QWidget;
class Sitzung;

// The "Extras" menu of the main window, as the original window had it: the desktop's
// calculator and the character table of the project's code page.
class MenueExtras : public QObject {
    Q_OBJECT

public:
    // Adds the menu to `leiste`; what fails is said over `fenster`.
    MenueExtras(QMenuBar* leiste, QWidget* fenster, Sitzung& sitzung, Plattform& plattform);

    // Starts the first calculator found; says which were looked for when none starts.
    void rechner();
    // The character table, opened once and then brought to the front.
    void ascii();

private:
    QWidget* fenster_;
    Sitzung& sitzung_;
    Plattform& plattform_;
    QPointer<Form_ASCII_ZEICHENSATZ> ascii_{};
};
