/*
 * Builds a form with spin boxes for a reference font's pixel size and its shift in cells, and
 * hands the entries back through plain getters. A size of 0 stands for no size chosen and is an
 * empty optional outside the dialog. The buttons only accept or reject, so whoever opens the form
 * reads the getters once it is accepted.
 */
#include "ui/zeichenflaeche/Form_VORLAGE.hpp"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The largest size and move that can matter on the largest cell.
constexpr int GROESSTE = 255;

} // namespace

Form_VORLAGE::Form_VORLAGE(std::optional<int> pixelGroesse, int rechts, int unten, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_VORLAGE"));
    setWindowTitle(QStringLiteral("Größe und Lage der Vorlage"));
    auto* formular = new QFormLayout(this);
    formular->setObjectName(QStringLiteral("Formular"));
    const auto zahl = [](const char* name, int von, int wert) {
        auto* feld = new QSpinBox;
        feld->setObjectName(QString::fromLatin1(name));
        // The range has to come before the value: a spin box clamps to its range, and with Qt's
        // default of 0 to 99 a size of 120 would become 99 and a shift of -3 would become 0.
        feld->setRange(von, GROESSTE);
        feld->setValue(wert);
        return feld;
    };
    Zahl_GROESSE = zahl("Zahl_GROESSE", 0, pixelGroesse.value_or(0));
    // Qt shows this text instead of the number at the box's minimum, so it stands for 0 only while
    // the range starts at 0.
    Zahl_GROESSE->setSpecialValueText(QStringLiteral("wie beim Import"));
    Zahl_RECHTS = zahl("Zahl_RECHTS", -GROESSTE, rechts);
    Zahl_UNTEN = zahl("Zahl_UNTEN", -GROESSTE, unten);
    const auto zeile = [formular](const char* name, const QString& text, QWidget* feld) {
        auto* beschriftung = new QLabel(text);
        beschriftung->setObjectName(QString::fromLatin1(name));
        beschriftung->setBuddy(feld);
        formular->addRow(beschriftung, feld);
    };
    zeile("Text_GROESSE", QStringLiteral("&Pixelgröße:"), Zahl_GROESSE);
    zeile("Text_RECHTS", QStringLiteral("Nach &rechts (Spalten):"), Zahl_RECHTS);
    zeile("Text_UNTEN", QStringLiteral("Nach &unten (Zeilen, ab der Grundlinie):"), Zahl_UNTEN);

    Knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    Knoepfe->setObjectName(QStringLiteral("Knoepfe"));
    Knoepfe->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Command_OK"));
    Knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Übernehmen"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Command_ABBRECHEN"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    formular->addRow(Knoepfe);
}

std::optional<int> Form_VORLAGE::pixelGroesse() const
{
    // Undoes the constructor's value_or(0): 12 comes back as 12, 0 as nothing.
    return Zahl_GROESSE->value() > 0 ? std::optional(Zahl_GROESSE->value()) : std::nullopt;
}

int Form_VORLAGE::rechts() const
{
    return Zahl_RECHTS->value();
}

int Form_VORLAGE::unten() const
{
    return Zahl_UNTEN->value();
}
