#pragma once

#include "glyphs/Zeichensatz.hpp"

#include <QMainWindow>
#include <QPointer>

class QLabel;
class Sitzung;
class QListWidget;

// The findings of the checks, one line each; clicking one shows its code. A window
// beside the main one that follows every change of the session and closes with it.
class Form_PRUEFEN : public QMainWindow {
    Q_OBJECT

public:
    explicit Form_PRUEFEN(Sitzung& sitzung, QWidget* parent = nullptr);

    // Runs the checks again and shows what they find.
    void neuPruefen();

signals:
    void codeGewaehlt(int code);

private:
    QPointer<Sitzung> sitzung_;
    const MODUL_ALLGEMEIN::Zeichensatz& satz_;
    QLabel* Text_BEFUNDE = nullptr;
    QListWidget* Liste_BEFUNDE = nullptr;
};
