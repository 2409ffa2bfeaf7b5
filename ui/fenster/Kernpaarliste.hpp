#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class Sitzung;

// The font's kerning pairs in the "Metrik…" window: one line a pair, its characters, codes
// and pixels, rising by pair; the chosen ones are removed in one step. Pairs are set by
// dragging in the overview's preview line.
class Kernpaarliste : public QWidget {
    Q_OBJECT

public:
    explicit Kernpaarliste(Sitzung& sitzung, QWidget* parent = nullptr);

    // The list shows the session's pairs again.
    void zeigen();

private:
    void entfernen();

    QPointer<Sitzung> sitzung_;
    QLabel* Label_KERNING = nullptr;
    QListWidget* Liste_KERNING = nullptr;
    QPushButton* Command_KERNING_ENTFERNEN = nullptr;
};
