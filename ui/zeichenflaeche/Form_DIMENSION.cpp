/*
 * Asks for a new cell size and for which edge or line stays put when rows are added or dropped,
 * and shows the effect before anything is applied. Each change runs pruefen, which tries the
 * conversion on the whole set, throws the resulting set away and keeps only its message or figures
 * for the preview. The set itself is not changed here; the caller reads dimension() and
 * verankerung() after acceptance.
 */
#include "ui/zeichenflaeche/Form_DIMENSION.hpp"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

Form_DIMENSION::Form_DIMENSION(const MODUL_ALLGEMEIN::Zeichensatz& satz, QWidget* parent) : QDialog(parent), satz_(satz)
{
    setObjectName(QStringLiteral("Form_DIMENSION"));
    setWindowTitle(QStringLiteral("Dimension ändern"));
    auto* formular = new QFormLayout(this);
    formular->setObjectName(QStringLiteral("Formular"));
    auto* erklaerung = new QLabel(QStringLiteral("Die Zeichen bleiben erhalten: Spalten kommen rechts dazu oder "
                                                 "entfallen dort, Zeilen wie unten gewählt."));
    erklaerung->setObjectName(QStringLiteral("Text_ERKLAERUNG"));
    erklaerung->setWordWrap(true);
    formular->addRow(erklaerung);

    const auto zahl = [this](const char* name, int wert) {
        auto* feld = new QSpinBox(this);
        feld->setObjectName(QString::fromLatin1(name));
        // The grid's limit is said in words; the fields take what a user may type.
        feld->setRange(1, MODUL_ALLGEMEIN::ANZAHL_ZELLEN);
        feld->setValue(wert);
        // Connected after setValue on purpose: the starting value would otherwise run pruefen
        // while the second field, the anchor group and the buttons are still null. The range
        // likewise precedes the value, since a new spin box would cut it at 99.
        connect(feld, &QSpinBox::valueChanged, this, &Form_DIMENSION::pruefen);
        return feld;
    };
    Zahl_BREITE = zahl("Zahl_BREITE", satz.DIMENSION2.BREITE);
    Zahl_HOEHE = zahl("Zahl_HOEHE", satz.DIMENSION2.HOEHE);
    const auto zeile = [formular](const char* name, const QString& text, QWidget* feld) {
        auto* beschriftung = new QLabel(text);
        beschriftung->setObjectName(QString::fromLatin1(name));
        beschriftung->setBuddy(feld);
        formular->addRow(beschriftung, feld);
    };
    zeile("Text_BREITE", QStringLiteral("&Breite:"), Zahl_BREITE);
    zeile("Text_HOEHE", QStringLiteral("&Höhe:"), Zahl_HOEHE);

    Gruppe_ANKER = new QButtonGroup(this);
    Gruppe_ANKER->setObjectName(QStringLiteral("Gruppe_ANKER"));
    auto* anker = new QWidget(this);
    anker->setObjectName(QStringLiteral("Anker"));
    auto* spalte = new QVBoxLayout(anker);
    spalte->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* name;
        const char* text;
        Glyphen::Verankerung art;
    } optionen[] = {
        {"Option_GRUNDLINIE", "&Grundlinie halten (Zeilen oben dazu oder weg)", Glyphen::Verankerung::Grundlinie},
        {"Option_OBEN", "&Oberkante halten (Zeilen unten)", Glyphen::Verankerung::Oben},
        {"Option_MITTE", "&Mitte halten (oben und unten)", Glyphen::Verankerung::Mitte},
    };
    for (const auto& o : optionen) {
        auto* knopf = new QRadioButton(QString::fromUtf8(o.text), anker);
        knopf->setObjectName(QString::fromLatin1(o.name));
        // The enum value serves as the button's id, so verankerung() can cast checkedId() straight
        // back without a lookup.
        Gruppe_ANKER->addButton(knopf, static_cast<int>(o.art));
        spalte->addWidget(knopf);
    }
    // Picks the first option, holding the baseline, so that one is always checked. It comes before
    // the connection below because pruefen needs the preview label and the buttons, which do not
    // exist yet.
    Gruppe_ANKER->buttons().front()->setChecked(true);
    // Switching reports both the option left and the one taken, so pruefen runs twice. It works
    // from the current state alone, so the repeat changes nothing.
    connect(Gruppe_ANKER, &QButtonGroup::idToggled, this, &Form_DIMENSION::pruefen);
    zeile("Text_ANKER", QStringLiteral("Zeilen:"), anker);

    Text_VORSCHAU = new QLabel(this);
    Text_VORSCHAU->setObjectName(QStringLiteral("Text_VORSCHAU"));
    Text_VORSCHAU->setWordWrap(true);
    formular->addRow(Text_VORSCHAU);

    Knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Knoepfe->setObjectName(QStringLiteral("Knoepfe"));
    Knoepfe->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Command_OK"));
    Knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Ändern"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Command_ABBRECHEN"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    formular->addRow(Knoepfe);
    setMinimumWidth(420);
    // Fills the preview and sets the OK button for the starting values, which sent no signal to
    // pruefen.
    pruefen();
}

MODUL_ALLGEMEIN::Dimension Form_DIMENSION::dimension() const
{
    // The fields hold int, the dimension 16 bits, so the upper limit of the fields must stay
    // within 32767.
    return {static_cast<std::int16_t>(Zahl_BREITE->value()), static_cast<std::int16_t>(Zahl_HOEHE->value())};
}

Glyphen::Verankerung Form_DIMENSION::verankerung() const
{
    return static_cast<Glyphen::Verankerung>(Gruppe_ANKER->checkedId());
}

void Form_DIMENSION::pruefen()
{
    // A full trial with the same inputs the caller will read, so the limits are judged by the
    // conversion itself and not repeated here.
    const auto w = Glyphen::mitGlyphen(satz_, dimension(), verankerung());
    Knoepfe->button(QDialogButtonBox::Ok)->setEnabled(w.ok());
    // A failed trial has no set to look into, so its message takes the place of the preview and
    // the function ends before w is dereferenced.
    if (!w) {
        Text_VORSCHAU->setText(QString::fromStdString(w.meldung()));
        return;
    }
    // Each ascent is asked for at its own set's height, old against new. Growing from 16 to 20
    // rows with the baseline held puts the added rows on top, so an ascent of 12 would read
    // "Aufstieg 12 → 16."
    const int alt = satz_.METRIK.aufstiegBei(satz_.DIMENSION2.HOEHE);
    const int neu = w->satz.METRIK.aufstiegBei(w->satz.DIMENSION2.HOEHE);
    QString text = QStringLiteral("Aufstieg %1 → %2.").arg(alt).arg(neu);
    // Loss is counted in set pixels, not in dropped rows or columns: cutting away an empty column
    // reports no loss.
    text += w->beschnitt.pixel == 0 ? QStringLiteral(" Kein gesetztes Pixel geht verloren.")
                                    : QStringLiteral(" %1 Zeichen verlieren zusammen %2 gesetzte Pixel am Rand.")
                                          .arg(w->beschnitt.zeichen)
                                          .arg(w->beschnitt.pixel);
    Text_VORSCHAU->setText(text);
}
