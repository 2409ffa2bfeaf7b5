/*
 * Lets the user pick the project's code page from a list and hands the choice to the session as
 * one named change. The list starts on the page the session has now. The session's answer decides
 * how the dialog goes on: an empty string closes it as accepted, any other text is shown and the
 * dialog stays open for another try.
 */
#include "ui/fenster/Form_CODESEITE.hpp"

#include "glyphs/Codeseite.hpp"
#include "glyphs/Metrikaenderung.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

[[nodiscard]] QString name(Glyphen::Codeseite seite)
{
    const std::string_view n = Glyphen::codeseitenName(seite);
    return QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
}

} // namespace

Form_CODESEITE::Form_CODESEITE(Sitzung& sitzung, QWidget* parent) : QDialog(parent), sitzung_(&sitzung)
{
    setObjectName(QStringLiteral("Form_CODESEITE"));
    setWindowTitle(QStringLiteral("Codeseite"));

    Combo_CODESEITE = new QComboBox(this);
    Combo_CODESEITE->setObjectName(QStringLiteral("Combo_CODESEITE"));
    Combo_CODESEITE->setToolTip(QStringLiteral("Welches Zeichen jeder Code darstellt; keine Glyphe ändert sich"));
    const Glyphen::Codeseite jetzt = sitzung.satz().METRIK.codeseite;
    for (const Glyphen::Codeseite seite : Glyphen::alleCodeseiten()) {
        // The page itself travels as the entry's data, as an int, and `uebernehmen` casts it back.
        // The order or wording of the list can therefore change without changing which page is
        // chosen.
        Combo_CODESEITE->addItem(name(seite), static_cast<int>(seite));
        if (seite == jetzt) {
            // The entry just added is the last one, so its index is the count minus one.
            Combo_CODESEITE->setCurrentIndex(Combo_CODESEITE->count() - 1);
        }
    }
    auto* beschriftung = new QLabel(QStringLiteral("&Codeseite:"), this);
    beschriftung->setObjectName(QStringLiteral("Label_CODESEITE"));
    beschriftung->setBuddy(Combo_CODESEITE);

    Text_CODESEITE_MELDUNG = new QLabel(this);
    Text_CODESEITE_MELDUNG->setObjectName(QStringLiteral("Text_CODESEITE_MELDUNG"));
    Text_CODESEITE_MELDUNG->setWordWrap(true);
    // Hidden, the label takes no room in the layout until there is a message to show.
    Text_CODESEITE_MELDUNG->hide();

    Command_OK = new QPushButton(QStringLiteral("OK"), this);
    Command_OK->setObjectName(QStringLiteral("Command_OK"));
    Command_OK->setDefault(true);
    Command_ABBRECHEN = new QPushButton(QStringLiteral("Abbrechen"), this);
    Command_ABBRECHEN->setObjectName(QStringLiteral("Command_ABBRECHEN"));
    connect(Command_OK, &QPushButton::clicked, this, &Form_CODESEITE::uebernehmen);
    connect(Command_ABBRECHEN, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(beschriftung, Combo_CODESEITE);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Command_OK);
    knoepfe->addWidget(Command_ABBRECHEN);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(form);
    spalte->addWidget(Text_CODESEITE_MELDUNG);
    spalte->addLayout(knoepfe);
}

void Form_CODESEITE::uebernehmen()
{
    // The QPointer turns null when the session is destroyed while the dialog is open. There is
    // nothing left to change then, so the dialog closes as cancelled.
    if (sitzung_ == nullptr) {
        reject();
        return;
    }
    Glyphen::Metrikaenderung a;
    // Only the code page is filled in; the other fields of the change stay as they are
    // constructed.
    a.codeseite = static_cast<Glyphen::Codeseite>(Combo_CODESEITE->currentData().toInt());
    const QString fehler =
        sitzung_->metrikAendern(a, QStringLiteral("Codeseite %1").arg(Combo_CODESEITE->currentText()));
    if (!fehler.isEmpty()) {
        Text_CODESEITE_MELDUNG->setText(fehler);
        Text_CODESEITE_MELDUNG->show();
        return;
    }
    accept();
}
