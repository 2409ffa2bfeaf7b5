#pragma once

// The "Bearbeiten" menu of the main window. Its entries are one table, `eintraege()` in
// MenueBearbeiten.cpp: object name, text, shortcuts, what it does, a separator before it.
// To add an entry, add one row there; entries whose state follows something (undo texts,
// paste, the byte boundaries' check) are wired by name below the table.

#include <QObject>
#include <QPointer>

class Form_ZEICHENFLAECHE;
class Plattform;
class QAction;
class QMenuBar;
class QWidget;
class Rasteransicht;
class Sitzung;

class MenueBearbeiten : public QObject {
    Q_OBJECT

public:
    // Adds the menu to `leiste`; its actions act on `sitzung` and `raster`, and say what
    // they refuse over `fenster`.
    MenueBearbeiten(QMenuBar* leiste, QWidget* fenster, Sitzung& sitzung, Plattform& plattform, Rasteransicht& raster);

    // The grid picture to the clipboard, and the clipboard's picture to the grid.
    void kopieren();
    void einfuegen();
    // The drawing surface, opened once.
    void zeichenflaeche();

private:
    void verlaufstexte();

    QWidget* fenster_;
    Sitzung& sitzung_;
    Plattform& plattform_;
    QPointer<Form_ZEICHENFLAECHE> zeichenflaeche_{};
    QAction* rueckgaengig_ = nullptr;
    QAction* wiederholen_ = nullptr;
};
