/*
 * Shows the kerning pairs of the session's set as rows and removes the chosen ones. Row n stands
 * for pair n of METRIK.kerning and carries no other link to it, so zeigen rebuilds the whole list
 * whenever the session reports a changed set or changed metrics. entfernen leaves the rows alone:
 * it hands the session a change and relies on those signals for the redraw.
 */
#include "ui/fenster/Kernpaarliste.hpp"

#include "glyphs/Metrikaenderung.hpp"
#include "glyphs/Windows1252.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// "„AV“  65 86: -1"
[[nodiscard]] QString zeile(const Glyphen::Kernpaar& p)
{
    // The array has no closing zero, so the view built from it must be given its length of 2.
    const char paar[2] = {static_cast<char>(p.links), static_cast<char>(p.rechts)};
    return QStringLiteral("\u201E") + QString::fromStdString(Glyphen::sichtbarAlsUtf8(std::string_view(paar, 2))) +
           QStringLiteral("\u201C  %1 %2: %3").arg(p.links).arg(p.rechts).arg(p.wert);
}

} // namespace

Kernpaarliste::Kernpaarliste(Sitzung& sitzung, QWidget* parent) : QWidget(parent), sitzung_(&sitzung)
{
    Label_KERNING = new QLabel(this);
    Label_KERNING->setObjectName(QStringLiteral("Label_KERNING"));
    Liste_KERNING = new QListWidget(this);
    Liste_KERNING->setObjectName(QStringLiteral("Liste_KERNING"));
    Liste_KERNING->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Liste_KERNING->setToolTip(QStringLiteral("Paare setzen: in der Vorschau der Übersicht den rechten Glyphen ziehen"));
    Command_KERNING_ENTFERNEN = new QPushButton(QStringLiteral("Gewählte Paare entfernen"), this);
    Command_KERNING_ENTFERNEN->setObjectName(QStringLiteral("Command_KERNING_ENTFERNEN"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(Label_KERNING);
    spalte->addWidget(Liste_KERNING, 1);
    spalte->addWidget(Command_KERNING_ENTFERNEN);
    connect(Command_KERNING_ENTFERNEN, &QPushButton::clicked, this, &Kernpaarliste::entfernen);
    connect(Liste_KERNING, &QListWidget::itemSelectionChanged, this,
            [this] { Command_KERNING_ENTFERNEN->setEnabled(!Liste_KERNING->selectedItems().isEmpty()); });
    // Both signals have the same pointer type, which lets one loop connect them.
    for (auto signal : {&Sitzung::satzGeaendert, &Sitzung::metrikGeaendert}) {
        connect(&sitzung, signal, this, &Kernpaarliste::zeigen);
    }
    zeigen();
}

void Kernpaarliste::zeigen()
{
    // The QPointer turns null when the session is deleted, which this widget may outlive.
    if (!sitzung_) {
        return;
    }
    const auto& paare = sitzung_->satz().METRIK.kerning;
    Label_KERNING->setText(QStringLiteral("Kerningpaare: %1").arg(paare.size()));
    Liste_KERNING->clear();
    for (const auto& p : paare) {
        Liste_KERNING->addItem(zeile(p));
    }
    // The new rows are unselected, so there is nothing to remove until the selection changes.
    Command_KERNING_ENTFERNEN->setEnabled(false);
}

void Kernpaarliste::entfernen()
{
    if (!sitzung_) {
        return;
    }
    const auto& paare = sitzung_->satz().METRIK.kerning;
    Glyphen::Metrikaenderung a;
    for (const auto* eintrag : Liste_KERNING->selectedItems()) {
        // row() gives -1 for an item outside the list; the cast makes that a huge number, which
        // the bounds test drops.
        const auto zeile = static_cast<std::size_t>(Liste_KERNING->row(eintrag));
        if (zeile < paare.size()) {
            // A pair to be removed goes into the change with the value 0.
            a.kerning.push_back({paare[zeile].links, paare[zeile].rechts, 0});
        }
    }
    if (a.kerning.empty()) {
        return;
    }
    const QString text = a.kerning.size() == 1
                             ? QString::fromStdString(Glyphen::kernpaarText(a.kerning[0].links, a.kerning[0].rechts)) +
                                   QStringLiteral(" entfernt")
                             : QStringLiteral("%1 Kerningpaare entfernt").arg(a.kerning.size());
    // `paare` refers into the session's own set, so everything needed from it is copied into `a`
    // before this call changes the set.
    sitzung_->metrikAendern(a, text);
}
