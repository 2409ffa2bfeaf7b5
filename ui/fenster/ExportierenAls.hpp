#pragma once

#include "export/formats/Formate.hpp"
#include "glyphs/Codeauswahl.hpp"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class Flashtabelle;
class Plattform;
class Pixelbild;
class Sitzung;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// "Schrift" -> "Exportieren als...": the glyph set in any format of the table of formats (a
// display layout as a C header, bare bytes or ".db" lines, BDF, console fonts, a PNG sheet,
// the graphics libraries' fonts), with only the options the chosen format takes. Beside them
// it shows the glyph on the grid drawn back out of such a file (for a layout also its bytes,
// one row per byte) next to the grid's picture, so a wrong choice shows before anything is
// written, and what the format refuses of the set before "Schreiben" is pressed. It writes
// atomically into the program folder or a folder the user picks, and never touches what
// "Export..." writes. A table beside the options says what the font costs in the device's
// flash in every format, for the codes chosen, the chosen format's row marked. The glyphs a
// project holds beyond the 256 codes go along where the format takes them.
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
    // Every row of the flash table is in (it is computed off the GUI thread).
    [[nodiscard]] bool flashFertig() const;

private:
    void aufbauen();
    // The choices of format, layout and bit order.
    void auswahlAufbauen();
    QHBoxLayout* bereichAufbauen();
    // The flash table's group, and the glyph's preview beside the options.
    QGroupBox* flashAufbauen();
    QGroupBox* vorschauAufbauen();
    // A row for each option of the table of options.
    void optionenAufbauen(QFormLayout& formular);
    void anordnungGewechselt();
    // Everything after a change of the options or of the stored glyphs.
    void aktualisieren();
    // Only the controls the chosen format takes.
    void optionenZeigen();
    // The glyph on the grid and what the file draws of it; the grid and the code shown
    // change nothing else.
    void vorschauZeigen();
    // The box that takes the extra glyphs along: there when the project has some, usable
    // where the format takes them.
    void zusatzZeigen();
    // The reason nothing can be written as chosen, and "Schreiben" as it follows.
    void hinweisZeigen();
    [[nodiscard]] bool bereichOk() const;
    // Why nothing can be written as chosen, before the writer is asked (an empty range, a
    // name no C compiler takes); empty when it can.
    [[nodiscard]] QString vorbedingung() const;

    QPointer<Sitzung> sitzung_;
    Plattform& plattform_;
    QString ordner_;

    QComboBox* format_ = nullptr;
    QComboBox* anordnung_ = nullptr;
    QComboBox* bitfolge_ = nullptr;
    QSpinBox* von_ = nullptr;
    QSpinBox* bis_ = nullptr;
    QCheckBox* zusatz_ = nullptr;
    // The user's wish for the extra glyphs, kept while a format that holds only codes is
    // chosen; the project's extra glyphs as runs of code points.
    bool zusatzGewuenscht_ = true;
    std::vector<Codeauswahl::Bereich> zusatzBereiche_;
    QLineEdit* name_ = nullptr;
    // One control per option of the table of options, in its order: a QSpinBox for a
    // number, a QCheckBox for a switch.
    std::vector<QWidget*> optionsFelder_;
    QFormLayout* formular_ = nullptr;
    QLabel* ordnerText_ = nullptr;
    QLabel* dateiText_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QLabel* ergebnis_ = nullptr;
    QLabel* vergleich_ = nullptr;
    QLabel* zeichen_ = nullptr;
    QListWidget* bytes_ = nullptr;
    Flashtabelle* flash_ = nullptr;
    Pixelbild* raster_ = nullptr;
    Pixelbild* zurueck_ = nullptr;
    QPushButton* schreibenKnopf_ = nullptr;
    // The set as the flash table reads it on another thread: a copy, made again when the
    // session says the set changed.
    std::shared_ptr<const MODUL_ALLGEMEIN::Zeichensatz> stand_;
};
