#pragma once

#include "glyphs/Zeichensatz.hpp"
#include "import/Import.hpp"
#include "import/Schrift.hpp"

#include <QDialog>

#include <optional>

class GlyphDelegate;
class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QListView;
class UebersichtModell;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QVBoxLayout;

// "Schrift importieren": the options of an import (strike or pixel size, offset, codes), the
// glyph set as it would become (the overview's model and delegate, with the import's two
// marks), the current code's glyph large, and the report. The dialog knows no session and
// changes nothing itself: on OK its caller applies `ergebnis()`.
class Form_IMPORT : public QDialog {
    Q_OBJECT

public:
    // `ziel` is the glyph set as it is now, `code` the code on the grid (shown large).
    // `erstes`, when given, is the import with `anfangsOptionen` already made: the dialog
    // shows it instead of importing again.
    Form_IMPORT(Import::Schrift schrift, MODUL_ALLGEMEIN::Zeichensatz ziel, int code, QWidget* parent = nullptr,
                std::optional<Import::Importiert> erstes = {});
    ~Form_IMPORT() override;

    // The import as the options stand now; nothing when they give none (the dialog says why).
    [[nodiscard]] const std::optional<Import::Importiert>& ergebnis() const { return ergebnis_; }
    [[nodiscard]] Import::Optionen optionen() const;

    // File filters for the font file dialog.
    [[nodiscard]] static QStringList dateiFilter();
    // The options the dialog opens with: for a bitmap font the strike nearest the grid's
    // height, the rest as `Import::Optionen` has them.
    [[nodiscard]] static Import::Optionen anfangsOptionen(const Import::Schrift& schrift,
                                                          const MODUL_ALLGEMEIN::Dimension& dimension);

private:
    // The constructor's steps, in the order it takes them.
    // The font's name, the options, the current code's picture and the report, top to bottom.
    [[nodiscard]] QVBoxLayout* linkeSpalte(const Import::Optionen& anfang);
    // Strike or pixel size, offset and codes, each recomputing the import when changed.
    [[nodiscard]] QFormLayout* optionenAnlegen(const Import::Optionen& anfang);
    // The glyph set as it would become, ZEILEN rows in sight.
    void glyphensatzAnlegen();
    void knoepfeAnlegen();
    // Options and previews scroll, the buttons below them stay; the first size fits the screen.
    void rollbereichSetzen(QHBoxLayout* oben);

    void neuBerechnen();
    void ergebnisZeigen(Ergebnis<Import::Importiert> e);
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
    UebersichtModell* modell_ = nullptr;
    GlyphDelegate* delegate_ = nullptr;
    QListView* Liste_IMPORT = nullptr;
    QLabel* Label_CODEBILD = nullptr;
    QPlainTextEdit* Text_BERICHT = nullptr;
    QDialogButtonBox* Knoepfe = nullptr;
};
