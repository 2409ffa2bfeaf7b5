/*
 * Runs the font's checks against the session's export target and lists the findings, one row each,
 * under a line that counts them. The constructor builds the widgets, fills the list once and lets
 * four session signals run the same check again, so the rows are built anew on each of those
 * changes. A finding's code travels in its row as item data; a click or an activation reads it
 * back and sends it out as codeGewaehlt.
 */
#include "ui/fenster/Form_PRUEFEN.hpp"

#include "check/Pruefung.hpp"
#include "ui/sitzung/Sitzung.hpp"
#include "ui/sitzung/Sitzungsfenster.hpp"

#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// neuPruefen writes under this role and the constructor's lambda reads it. Both must use the same
// one: a role never set yields 0 from toInt(), which would pass for a real code.
constexpr int CODE_ROLLE = Qt::UserRole + 1;

} // namespace

Form_PRUEFEN::Form_PRUEFEN(Sitzung& sitzung, QWidget* parent)
    : QMainWindow(parent), sitzung_(&sitzung), satz_(sitzung.satz())
{
    setObjectName(QStringLiteral("Form_PRUEFEN"));
    setWindowTitle(QStringLiteral("Pr\u00fcfen"));
    auto* innen = new QWidget(this);
    innen->setObjectName(QStringLiteral("Inhalt"));
    setCentralWidget(innen);
    auto* spalte = new QVBoxLayout(innen);
    Text_BEFUNDE = new QLabel(innen);
    Text_BEFUNDE->setObjectName(QStringLiteral("Text_BEFUNDE"));
    Liste_BEFUNDE = new QListWidget(innen);
    Liste_BEFUNDE->setObjectName(QStringLiteral("Liste_BEFUNDE"));
    Liste_BEFUNDE->setUniformItemSizes(true);
    spalte->addWidget(Text_BEFUNDE);
    spalte->addWidget(Liste_BEFUNDE, 1);
    const auto zeigen = [this](QListWidgetItem* eintrag) {
        // A finding about the whole font names no code to show.
        if (const int code = eintrag->data(CODE_ROLLE).toInt(); code >= 0) {
            emit codeGewaehlt(code);
        }
    };
    // Activation brings in the keyboard. A mouse action that also activates the row sends the same
    // code again.
    connect(Liste_BEFUNDE, &QListWidget::itemClicked, this, zeigen);
    connect(Liste_BEFUNDE, &QListWidget::itemActivated, this, zeigen);
    resize(720, 420);
    neuPruefen();
    connect(&sitzung, &Sitzung::glyphGeaendert, this, &Form_PRUEFEN::neuPruefen);
    connect(&sitzung, &Sitzung::satzGeaendert, this, &Form_PRUEFEN::neuPruefen);
    connect(&sitzung, &Sitzung::metrikGeaendert, this, &Form_PRUEFEN::neuPruefen);
    connect(&sitzung, &Sitzung::exportzielGeaendert, this, &Form_PRUEFEN::neuPruefen);
    Sitzungsfenster::binden(this, sitzung, [this] { sitzung_ = nullptr; });
}

void Form_PRUEFEN::neuPruefen()
{
    // Without a session the target is derived from the font's cell size.
    const auto befunde =
        Pruefung::pruefen(satz_, sitzung_ ? sitzung_->exportziel() : Pruefung::zielFuer(satz_.DIMENSION2));
    // clear() drops the current row, so its number is kept and set again below. It is the position
    // that returns, not the finding: if row 1 disappears, row 3 holds what was in row 4. Setting
    // it is no click, so no code goes out.
    const int zeile = Liste_BEFUNDE->currentRow();
    Liste_BEFUNDE->clear();
    int fehler = 0;
    const QIcon fehlerSymbol = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warnSymbol = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const auto& b : befunde) {
        const bool istFehler = b.schwere == Pruefung::Schwere::Fehler;
        fehler += istFehler ? 1 : 0;
        // Naming the list as parent appends the row and gives it to the list, whose clear()
        // deletes it.
        auto* eintrag = new QListWidgetItem(istFehler ? fehlerSymbol : warnSymbol,
                                            QString::fromStdString(Pruefung::zeile(b)), Liste_BEFUNDE);
        eintrag->setData(CODE_ROLLE, b.code());
    }
    if (zeile >= 0 && zeile < Liste_BEFUNDE->count()) {
        Liste_BEFUNDE->setCurrentRow(zeile);
    }
    // What is not an error counts as a warning: 5 findings with 2 errors give "2 Fehler, 3
    // Warnungen".
    const int warnungen = static_cast<int>(befunde.size()) - fehler;
    Text_BEFUNDE->setText(befunde.empty()
                              ? QStringLiteral("Keine Befunde: der Export nimmt den Zeichensatz so an.")
                              : QStringLiteral("%1 Fehler, %2 Warnungen%3")
                                    .arg(fehler)
                                    .arg(warnungen)
                                    .arg(fehler > 0 ? QStringLiteral(": der Export lehnt ab.") : QStringLiteral(".")));
}
