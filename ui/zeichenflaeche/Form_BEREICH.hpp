#pragma once

#include "glyphs/BereichAnwenden.hpp"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QSpinBox;

// "Auf Bereich anwenden": which edit, from which code to which. The window that opens it
// applies the edit when the dialog is accepted.
class Form_BEREICH : public QDialog {
    Q_OBJECT

public:
    // The range starts at `code` (the one shown), both ends.
    Form_BEREICH(int code, QWidget* parent = nullptr);

    [[nodiscard]] int von() const;
    [[nodiscard]] int bis() const;
    [[nodiscard]] Glyphen::Bereichsaenderung aenderung() const;
    // Italic's rows per pixel; only italic takes it.
    [[nodiscard]] int neigung() const;

private:
    void pruefen();

    QLabel* Text_HINWEIS = nullptr;
    QComboBox* Liste_AENDERUNG = nullptr;
    QSpinBox* Zahl_VON = nullptr;
    QSpinBox* Zahl_BIS = nullptr;
    QSpinBox* Zahl_NEIGUNG = nullptr;
    QDialogButtonBox* Knoepfe = nullptr;
};
