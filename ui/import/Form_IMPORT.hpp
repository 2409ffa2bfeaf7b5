#pragma once

#include "glyphs/Zeichensatz.hpp"
#include "import/Import.hpp"
#include "import/Schrift.hpp"

#include <QDialog>

#include <optional>

class ImportVorschau;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;

// "Schrift importieren": the options of an import (strike or pixel size, offset, codes)
// with a live preview of the glyph set as it would become and the report. The dialog
// changes nothing itself: on OK its caller applies `ergebnis()`.
class Form_IMPORT : public QDialog {
    Q_OBJECT

public:
    // `ziel` is the glyph set as it is now, `code` the code on the grid (shown large).
    Form_IMPORT(Import::Schrift schrift, const MODUL_ALLGEMEIN::Zeichensatz& ziel, int code, QWidget* parent = nullptr);
    ~Form_IMPORT() override;

    // The import as the options stand now; nothing when they give none (the dialog says why).
    [[nodiscard]] const std::optional<Import::Importiert>& ergebnis() const { return ergebnis_; }
    [[nodiscard]] Import::Optionen optionen() const;

    // File filters for the font file dialog.
    [[nodiscard]] static QStringList dateiFilter();

private:
    void neuBerechnen();
    void codeZeigen();

    Import::Schrift schrift_;
    MODUL_ALLGEMEIN::Zeichensatz ziel_;
    int code_ = 0;
    std::optional<Import::Importiert> ergebnis_{};
    std::vector<int> schnitte_{};

    QLabel* Label_SCHRIFT = nullptr;
    QComboBox* Combo_SCHNITT = nullptr;
    QSpinBox* Spin_PIXELGROESSE = nullptr;
    QSpinBox* Spin_VERSATZ_X = nullptr;
    QSpinBox* Spin_VERSATZ_Y = nullptr;
    QSpinBox* Spin_CODE_VON = nullptr;
    QSpinBox* Spin_CODE_BIS = nullptr;
    ImportVorschau* Vorschau_SATZ = nullptr;
    QLabel* Vorschau_CODE = nullptr;
    QPlainTextEdit* Text_BERICHT = nullptr;
    QDialogButtonBox* Knoepfe = nullptr;
};
