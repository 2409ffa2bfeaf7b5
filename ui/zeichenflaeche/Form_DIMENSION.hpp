#pragma once

#include "glyphs/Dimensionswechsel.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <QDialog>

class QButtonGroup;
class QDialogButtonBox;
class QLabel;
class QSpinBox;

// "Dimension ändern": a new cell size that keeps the glyphs, padded or cut about the pen's
// origin and the row the user keeps (top, baseline or centre). It says beforehand what the
// change does to the ascent and how many pixels it cuts, and refuses a size the grid cannot
// show. The window that opens it makes the change when the dialog is accepted.
class Form_DIMENSION : public QDialog {
    Q_OBJECT

public:
    // `satz` is read for the preview while the dialog is open; it must outlive it.
    Form_DIMENSION(const MODUL_ALLGEMEIN::Zeichensatz& satz, QWidget* parent = nullptr);

    [[nodiscard]] MODUL_ALLGEMEIN::Dimension dimension() const;
    [[nodiscard]] Glyphen::Verankerung verankerung() const;

private:
    void pruefen();

    const MODUL_ALLGEMEIN::Zeichensatz& satz_;
    QSpinBox* Zahl_BREITE = nullptr;
    QSpinBox* Zahl_HOEHE = nullptr;
    QButtonGroup* Gruppe_ANKER = nullptr;
    QLabel* Text_VORSCHAU = nullptr;
    QDialogButtonBox* Knoepfe = nullptr;
};
