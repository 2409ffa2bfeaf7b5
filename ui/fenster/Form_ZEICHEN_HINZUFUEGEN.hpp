#pragma once

#include <QDialog>
#include <QPointer>

#include <vector>

class Plattform;
class Sitzung;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Zeichen hinzufügen...": characters or ranges typed, or a Unicode block taken from a list,
// added to the project as extra glyphs in one step, white or from a font file. It says
// beforehand how many are new; "Hinzufügen" adds them (Zeichenhinzufuegen).
class Form_ZEICHEN_HINZUFUEGEN : public QDialog {
    Q_OBJECT

public:
    Form_ZEICHEN_HINZUFUEGEN(Sitzung& sitzung, Plattform& plattform, QWidget* parent = nullptr);

    // Adds what the fields name; false (said beside the fields) when refused.
    bool hinzufuegen();

signals:
    // The first character added, to be shown.
    void hinzugefuegt(int schluessel);

private:
    void pruefen();
    void blockUebernehmen();
    void schriftWaehlen();
    [[nodiscard]] std::vector<char32_t> zeichen(QString* fehler) const;

    QPointer<Sitzung> sitzung_;
    Plattform& plattform_;
    QLineEdit* Text_ZEICHEN = nullptr;
    QComboBox* Liste_BLOCK = nullptr;
    QPushButton* Command_BLOCK = nullptr;
    QLineEdit* Text_SCHRIFT = nullptr;
    QPushButton* Command_SCHRIFT = nullptr;
    QLabel* Text_VORSCHAU = nullptr;
    QPushButton* Command_OK = nullptr;
};
