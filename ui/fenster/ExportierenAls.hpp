#pragma once

#include "export/Formate.hpp"

#include <QDialog>
#include <QPointer>
#include <QString>

class Plattform;
class Pixelbild;
class Sitzung;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

// "Schrift" -> "Exportieren als...": the glyph set in a display layout, as a C header, bare
// bytes or ".db" lines. Beside the options it shows the bytes of the glyph on the grid in
// the chosen layout, one row per byte, and that glyph drawn back from those bytes next to
// the grid's picture, so a wrong choice shows before anything is written. It writes
// atomically into the program folder or a folder the user picks, and never touches what
// "Export..." writes. A table beside the options says what the font costs in the device's
// flash in every format, for the codes chosen, the chosen format's row marked.
class ExportierenAls : public QDialog {
    Q_OBJECT

public:
    ExportierenAls(Sitzung& sitzung, Plattform& plattform, QWidget* parent = nullptr);

    // The options as they stand; `quelle` and `datum` as the file gets them.
    [[nodiscard]] Export::Ausgabe ausgabe() const;
    // Where "Schreiben" writes.
    [[nodiscard]] QString zielPfad() const;

    // "Schreiben": the file for the whole range; the path or the reason in a message.
    void schreiben();
    // "Ordner...": another folder for the file.
    void ordnerWaehlen();

private:
    void aufbauen();
    void anordnungGewechselt();
    void aktualisieren();
    void flashZeigen(const Export::Ausgabe& ausgabe);
    [[nodiscard]] bool bereichOk() const;
    // Why nothing can be written as chosen (an empty range, a name no C compiler takes);
    // empty when it can.
    [[nodiscard]] QString hindernis() const;

    QPointer<Sitzung> sitzung_;
    Plattform& plattform_;
    QString ordner_;

    QComboBox* format_ = nullptr;
    QComboBox* anordnung_ = nullptr;
    QComboBox* bitfolge_ = nullptr;
    QSpinBox* von_ = nullptr;
    QSpinBox* bis_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* ordnerText_ = nullptr;
    QLabel* dateiText_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QLabel* ergebnis_ = nullptr;
    QLabel* vergleich_ = nullptr;
    QLabel* zeichen_ = nullptr;
    QListWidget* bytes_ = nullptr;
    QTableWidget* flash_ = nullptr;
    Pixelbild* raster_ = nullptr;
    Pixelbild* zurueck_ = nullptr;
    QPushButton* schreibenKnopf_ = nullptr;
};
