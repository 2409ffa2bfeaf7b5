/*
 * Builds a dialog that asks for an edit, a range of codes and a slope, and changes no glyph
 * itself. The constructor creates the fields and connects them to pruefen, which after each change
 * decides whether the range can be applied and whether the slope counts. After acceptance the
 * caller reads the choice through the getters.
 */
#include "ui/zeichenflaeche/Form_BEREICH.hpp"

#include "glyphs/Zeichensatz.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <initializer_list>

Form_BEREICH::Form_BEREICH(int code, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_BEREICH"));
    setWindowTitle(QStringLiteral("Auf Bereich anwenden"));
    auto* formular = new QFormLayout(this);
    formular->setObjectName(QStringLiteral("Formular"));

    // Created without a parent; adding it to the form layout hands it to the dialog, which then
    // deletes it. The other fields work the same way.
    Liste_AENDERUNG = new QComboBox;
    Liste_AENDERUNG->setObjectName(QStringLiteral("Liste_AENDERUNG"));
    for (const auto& eintrag : Glyphen::bereichsaenderungen()) {
        // The edit's enum value travels as the item's data, so aenderung() does not depend on the
        // order or wording of the list.
        Liste_AENDERUNG->addItem(QString::fromUtf8(eintrag.text), static_cast<int>(eintrag.art));
    }
    const auto zahl = [code](const char* name) {
        auto* feld = new QSpinBox;
        feld->setObjectName(QString::fromLatin1(name));
        // The range has to come before the value: a new spin box ends at 99, so code 200 would be
        // cut to 99.
        feld->setRange(0, MODUL_ALLGEMEIN::ANZAHL_CODES - 1);
        feld->setValue(std::clamp(code, 0, MODUL_ALLGEMEIN::ANZAHL_CODES - 1));
        return feld;
    };
    Zahl_VON = zahl("Zahl_VON");
    Zahl_BIS = zahl("Zahl_BIS");
    const auto zeile = [formular](const char* name, const QString& text, QWidget* feld) {
        auto* beschriftung = new QLabel(text);
        beschriftung->setObjectName(QString::fromLatin1(name));
        beschriftung->setBuddy(feld);
        formular->addRow(beschriftung, feld);
    };
    zeile("Text_AENDERUNG", QStringLiteral("Ä&nderung:"), Liste_AENDERUNG);
    zeile("Text_VON", QStringLiteral("&Von Code:"), Zahl_VON);
    zeile("Text_BIS", QStringLiteral("&Bis Code:"), Zahl_BIS);
    Zahl_NEIGUNG = new QSpinBox;
    Zahl_NEIGUNG->setObjectName(QStringLiteral("Zahl_NEIGUNG"));
    Zahl_NEIGUNG->setRange(1, 64);
    Zahl_NEIGUNG->setValue(4);
    Zahl_NEIGUNG->setSuffix(QStringLiteral(" Zeilen je Pixel"));
    Zahl_NEIGUNG->setToolTip(QStringLiteral("Kursiv: ein Pixel nach rechts je so viele Zeilen über der Grundlinie"));
    zeile("Text_NEIGUNG", QStringLiteral("&Neigung:"), Zahl_NEIGUNG);
    Knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    Knoepfe->setObjectName(QStringLiteral("Knoepfe"));
    Knoepfe->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Command_OK"));
    Knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Anwenden"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Command_ABBRECHEN"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    formular->addRow(Knoepfe);

    // Each field keeps what is typed into it, digit by digit: a range that runs backwards
    // is said and cannot be applied, but neither field moves the other.
    Text_HINWEIS = new QLabel;
    Text_HINWEIS->setObjectName(QStringLiteral("Text_HINWEIS"));
    // Row 3 is right below the edit and the two codes, above the slope. A row added further up
    // must shift this number.
    formular->insertRow(3, Text_HINWEIS);
    // Connected only now, because pruefen uses the hint, the slope field and the OK button, which
    // must all exist.
    for (QSpinBox* feld : {Zahl_VON, Zahl_BIS}) {
        connect(feld, &QSpinBox::valueChanged, this, &Form_BEREICH::pruefen);
    }
    connect(Liste_AENDERUNG, &QComboBox::currentIndexChanged, this, &Form_BEREICH::pruefen);
    // The values above were set before any connection, so the first state has to be worked out by
    // hand.
    pruefen();
}

void Form_BEREICH::pruefen()
{
    // Equal ends are valid and mean a single code.
    const bool rueckwaerts = Zahl_VON->value() > Zahl_BIS->value();
    Text_HINWEIS->setText(rueckwaerts ? QStringLiteral("„Von“ liegt hinter „Bis“.") : QString());
    Text_HINWEIS->setVisible(rueckwaerts);
    Knoepfe->button(QDialogButtonBox::Ok)->setEnabled(!rueckwaerts);
    bool mitNeigung = false;
    // The slope is open only if the table of edits marks the chosen one as using it.
    for (const auto& e : Glyphen::bereichsaenderungen()) {
        mitNeigung = mitNeigung || (e.art == aenderung() && e.mitNeigung);
    }
    Zahl_NEIGUNG->setEnabled(mitNeigung);
}

int Form_BEREICH::neigung() const
{
    return Zahl_NEIGUNG->value();
}

int Form_BEREICH::von() const
{
    return Zahl_VON->value();
}

int Form_BEREICH::bis() const
{
    return Zahl_BIS->value();
}

Glyphen::Bereichsaenderung Form_BEREICH::aenderung() const
{
    return static_cast<Glyphen::Bereichsaenderung>(Liste_AENDERUNG->currentData().toInt());
}
