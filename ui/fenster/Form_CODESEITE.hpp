#pragma once

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;
class Sitzung;

// "Codeseite…": which character each code of the project stands for. OK makes the choice
// one step of the session's history that changes no glyph; "Abbrechen" changes nothing.
class Form_CODESEITE : public QDialog {
    Q_OBJECT

public:
    explicit Form_CODESEITE(Sitzung& sitzung, QWidget* parent = nullptr);

private:
    void uebernehmen();

    QPointer<Sitzung> sitzung_;
    QComboBox* Combo_CODESEITE = nullptr;
    QLabel* Text_CODESEITE_MELDUNG = nullptr;
    QPushButton* Command_OK = nullptr;
    QPushButton* Command_ABBRECHEN = nullptr;
};
