#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;

// The rule of the search field, kept apart from the window so tests can read it.
namespace Schriftwahl {

// The families that hold every word of `suche` (blanks between words), case ignored, in
// their order; all of them for an empty search.
[[nodiscard]] QStringList passend(const QStringList& familien, const QString& suche);

} // namespace Schriftwahl

// "Schrift" -> "Installierte Schrift importieren...": the installed font families in a list
// with a search field above it; "Importieren..." (or a double click, or Return) takes the
// chosen family to the import dialog.
class Form_SCHRIFTWAHL : public QDialog {
    Q_OBJECT

public:
    Form_SCHRIFTWAHL(QStringList familien, QWidget* parent = nullptr);

    // The family chosen; empty when none is.
    [[nodiscard]] QString familie() const;

private:
    void filtern();
    void knopfPruefen();

    QStringList familien_;
    QLineEdit* Text_SUCHE = nullptr;
    QListWidget* Liste_FAMILIEN = nullptr;
    QPushButton* Command_IMPORTIEREN = nullptr;
    QPushButton* Command_ABBRECHEN = nullptr;
};
