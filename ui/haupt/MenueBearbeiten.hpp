#pragma once

// The "Bearbeiten" menu of the main window. Its entries are one table, `eintraege()` in
// MenueBearbeiten.cpp: object name, text, shortcuts, what it does, a separator before it.
// To add an entry, add one row there; entries whose state follows something (undo texts,
// paste, the byte boundaries' check) are wired by name below the table.

#include <QObject>

class QAction;
class QMenuBar;
class Rasteransicht;
class Sitzung;

class MenueBearbeiten : public QObject {
    Q_OBJECT

public:
    // Adds the menu to `leiste`; its actions act on `sitzung` and `raster`.
    MenueBearbeiten(QMenuBar* leiste, Sitzung& sitzung, Rasteransicht& raster);

    // The grid picture to the clipboard, and the clipboard's picture to the grid.
    static void kopieren(const Sitzung& sitzung);
    static void einfuegen(Sitzung& sitzung);

private:
    void verlaufstexte();

    Sitzung& sitzung_;
    QAction* rueckgaengig_ = nullptr;
    QAction* wiederholen_ = nullptr;
};
