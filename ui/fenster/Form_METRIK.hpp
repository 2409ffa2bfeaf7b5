#pragma once

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QPushButton;
class QSpinBox;
class Sitzung;

// The font's metrics beside the main window: the ascent, the spacing, the advance of the
// code on the grid, and "Breiten automatisch" (the proportional rule) for a range of codes.
// Every change is one step of the session's history; the window follows every change,
// undo and redo included, and closes with the session.
class Form_METRIK : public QMainWindow {
    Q_OBJECT

public:
    explicit Form_METRIK(Sitzung& sitzung, QWidget* parent = nullptr);

private:
    // The fields show the session's metrics again, without sending changes.
    void zeigen();
    void aufstiegGeaendert(int wert);
    void abstandGeaendert(int wert);
    void breiteGeaendert(int wert);
    void breitenAutomatisch();
    // x-height, cap height or descender: -1 ("nicht gesetzt") removes the guide.
    void hilfslinieGeaendert(QSpinBox* feld, int wert);

    QPointer<Sitzung> sitzung_;
    QSpinBox* Zahl_AUFSTIEG = nullptr;
    QSpinBox* Zahl_ABSTAND = nullptr;
    QLabel* Label_BREITE = nullptr;
    QSpinBox* Zahl_BREITE = nullptr;
    // The drawing surface's guides, in rows from the baseline.
    QSpinBox* Zahl_XHOEHE = nullptr;
    QSpinBox* Zahl_VERSALHOEHE = nullptr;
    QSpinBox* Zahl_UNTERLAENGE = nullptr;
    QSpinBox* Zahl_VON = nullptr;
    QSpinBox* Zahl_BIS = nullptr;
    QPushButton* Command_BREITEN_AUTOMATISCH = nullptr;
    QLabel* Text_METRIK_MELDUNG = nullptr;
};
