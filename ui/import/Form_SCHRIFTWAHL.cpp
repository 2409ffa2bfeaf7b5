/*
 * Narrows a list of font family names by the words typed and gives back the one chosen. A change
 * of the search text runs filtern(), which refills the list from the untouched familien_ and picks
 * the current row. From there knopfPruefen() enables the import button only while familie() yields
 * a name. The dialog itself only accepts or rejects; the caller reads familie() afterwards.
 */
#include "ui/import/Form_SCHRIFTWAHL.hpp"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace Schriftwahl {

// The words may stand in any order and inside other words: "mono deja" finds "DejaVu Sans Mono".
// An empty or blank search gives no words, and std::all_of over none is true, so every family
// passes.
QStringList passend(const QStringList& familien, const QString& suche)
{
    const QStringList woerter = suche.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList aus;
    for (const QString& f : familien) {
        if (std::all_of(woerter.begin(), woerter.end(),
                        [&f](const QString& w) { return f.contains(w, Qt::CaseInsensitive); })) {
            aus << f;
        }
    }
    return aus;
}

} // namespace Schriftwahl

Form_SCHRIFTWAHL::Form_SCHRIFTWAHL(QStringList familien, QWidget* parent)
    : QDialog(parent), familien_(std::move(familien))
{
    setObjectName(QStringLiteral("Form_SCHRIFTWAHL"));
    setWindowTitle(QStringLiteral("Installierte Schrift importieren"));
    auto* spalte = new QVBoxLayout(this);
    auto* suche = new QHBoxLayout;
    auto* titel = new QLabel(QStringLiteral("&Suchen:"), this);
    titel->setObjectName(QStringLiteral("Label_SUCHE"));
    Text_SUCHE = new QLineEdit(this);
    Text_SUCHE->setObjectName(QStringLiteral("Text_SUCHE"));
    Text_SUCHE->setPlaceholderText(QStringLiteral("Teil des Namens, etwa „mono“"));
    titel->setBuddy(Text_SUCHE);
    suche->addWidget(titel);
    suche->addWidget(Text_SUCHE, 1);
    Liste_FAMILIEN = new QListWidget(this);
    Liste_FAMILIEN->setObjectName(QStringLiteral("Liste_FAMILIEN"));
    Liste_FAMILIEN->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* knoepfe = new QHBoxLayout;
    Command_IMPORTIEREN = new QPushButton(QStringLiteral("&Importieren..."), this);
    Command_IMPORTIEREN->setObjectName(QStringLiteral("Command_IMPORTIEREN"));
    // Return in the search field presses the default button, and does nothing while that button is
    // disabled.
    Command_IMPORTIEREN->setDefault(true);
    Command_ABBRECHEN = new QPushButton(QStringLiteral("Abbrechen"), this);
    Command_ABBRECHEN->setObjectName(QStringLiteral("Command_ABBRECHEN"));
    knoepfe->addStretch(1);
    knoepfe->addWidget(Command_IMPORTIEREN);
    knoepfe->addWidget(Command_ABBRECHEN);
    spalte->addLayout(suche);
    spalte->addWidget(Liste_FAMILIEN, 1);
    spalte->addLayout(knoepfe);

    connect(Text_SUCHE, &QLineEdit::textChanged, this, &Form_SCHRIFTWAHL::filtern);
    connect(Liste_FAMILIEN, &QListWidget::currentRowChanged, this, &Form_SCHRIFTWAHL::knopfPruefen);
    connect(Liste_FAMILIEN, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(Command_IMPORTIEREN, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command_ABBRECHEN, &QPushButton::clicked, this, &QDialog::reject);
    // Fills the list for the first time. It has to come after the widgets are made, since it uses
    // the search field, the list and the import button.
    filtern();
    resize(420, 480);
    Text_SUCHE->setFocus();
}

QString Form_SCHRIFTWAHL::familie() const
{
    const QListWidgetItem* eintrag = Liste_FAMILIEN->currentItem();
    return eintrag != nullptr && !Liste_FAMILIEN->isRowHidden(Liste_FAMILIEN->currentRow()) ? eintrag->text()
                                                                                            : QString();
}

void Form_SCHRIFTWAHL::filtern()
{
    // The first match is chosen, so Return after typing takes it.
    const QString bisher = familie();
    // clear() takes the current item with it, so the chosen name is read before this.
    Liste_FAMILIEN->clear();
    Liste_FAMILIEN->addItems(Schriftwahl::passend(familien_, Text_SUCHE->text()));
    const auto gleich = Liste_FAMILIEN->findItems(bisher, Qt::MatchExactly);
    // A family still in the list stays chosen, though its row may differ: "DejaVu Sans Mono"
    // survives a change from "deja" to "mono". Otherwise row 0 is taken, or -1 when nothing
    // matches.
    Liste_FAMILIEN->setCurrentRow(!bisher.isEmpty() && !gleich.isEmpty() ? Liste_FAMILIEN->row(gleich.front())
                                                                         : (Liste_FAMILIEN->count() > 0 ? 0 : -1));
    // currentRowChanged comes only when the row changes. In an empty list it can stay at -1
    // without a signal, and the button would keep its old state.
    knopfPruefen();
}

void Form_SCHRIFTWAHL::knopfPruefen()
{
    Command_IMPORTIEREN->setEnabled(!familie().isEmpty());
}
