#pragma once

#include <QDialog>

#include <optional>

class QDialogButtonBox;
class QSpinBox;

// "Größe und Lage der Schrift": the pixel size of a font's reference (0: as the import
// chooses it) and how far it is moved from the project's baseline, right and down.
class Form_VORLAGE : public QDialog {
    Q_OBJECT

public:
    Form_VORLAGE(std::optional<int> pixelGroesse, int rechts, int unten, QWidget* parent = nullptr);

    [[nodiscard]] std::optional<int> pixelGroesse() const;
    [[nodiscard]] int rechts() const;
    [[nodiscard]] int unten() const;

private:
    QSpinBox* Zahl_GROESSE = nullptr;
    QSpinBox* Zahl_RECHTS = nullptr;
    QSpinBox* Zahl_UNTEN = nullptr;
    QDialogButtonBox* Knoepfe = nullptr;
};
