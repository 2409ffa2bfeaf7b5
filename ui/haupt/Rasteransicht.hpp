#pragma once

#include "glyphs/Zeichensatz.hpp"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <array>

class Pixelzelle;
class QLabel;
class QWidget;
class Sitzung;

// The grid on the main window: its 512 cells (Pixelzelle, children of the inner area),
// which follow the session's grid; the hit-test and strokes of the mouse; the byte
// boundaries painted between the cells; each cell's tooltip; the keyboard cursor on the
// cells. The window only places it.
class Rasteransicht : public QObject {
    Q_OBJECT

public:
    // Creates the cells in `innen` in index order (so they stand in that place of the tab
    // chain) and shows the session's grid on them.
    Rasteransicht(QWidget* innen, Sitzung& sitzung);
    ~Rasteransicht() override;

    [[nodiscard]] const std::array<Pixelzelle*, MODUL_ALLGEMEIN::ANZAHL_ZELLEN>& zellen() const { return zellen_; }
    // The tooltip a cell shows: its row and column and where its bytes stand in the export.
    [[nodiscard]] QString zellenTooltip(int zelle) const;
    // Whether the lines between the bytes of each row are drawn.
    [[nodiscard]] bool bytegrenzen() const { return bytegrenzen_; }
    void bytegrenzenZeigen(bool an);
    // Whether the baseline (under row A-1) and the advance of the code on the grid (after
    // its last column) are drawn, in the gaps between the cells like the byte boundaries.
    [[nodiscard]] bool schriftlinien() const { return schriftlinien_; }
    void schriftlinienZeigen(bool an);
    static inline const QColor GRUNDLINIE{0, 110, 230};
    static inline const QColor VORSCHUB{0, 160, 60};
    // Whether the grid shows the session's dimension (at most 512 pixels). Otherwise a note
    // stands where the grid stands, saying why and where the glyph is edited instead.
    [[nodiscard]] bool zeigtDimension() const;
    [[nodiscard]] const QLabel& hinweis() const { return *hinweis_; }
    // The shown cell a point of the inner area belongs to, or -1 outside the grid. A point
    // in the gap between cells belongs to the nearest one, so a stroke passing a gap still
    // reaches the row or column behind it.
    [[nodiscard]] int zelleBei(QPoint ort) const;

signals:
    // The grid started or stopped showing the dimension (see zeigtDimension).
    void dimensionGezeigt(bool gezeigt);
    void bytegrenzenGeaendert(bool an);
    void schriftlinienGeaendert(bool an);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void zelleAktualisieren(int zelle);
    void hinweisAktualisieren();
    void malen();
    void mausGedrueckt(int zelle, Qt::MouseButton knopf);
    void mausGezogen(QPoint ort);
    // A key on a cell: the arrows move the keyboard cursor, Space toggles the cell.
    void tasteGedrueckt(int zelle, int taste);
    // The grid is one stop of the tab chain: only this cell takes Tab, the arrow keys move
    // it; it goes to the first shown cell when the grid is laid out anew without it.
    void tabZelleSetzen(int zelle);
    void tabZellePruefen();
    // The shown cell nearest a point in the inner area, at most one cell pitch away; or -1.
    [[nodiscard]] int naechsteZelle(QPoint ort) const;
    // A press, move or release on the inner area beside the cells: the stroke starts on the
    // nearest cell. True when it took the event.
    bool lueckenStrich(QEvent* ereignis);
    void bytegrenzenMalen();
    void schriftlinienMalen();

    QWidget* innen_;
    Sitzung& sitzung_;
    std::array<Pixelzelle*, MODUL_ALLGEMEIN::ANZAHL_ZELLEN> zellen_{};
    QLabel* hinweis_ = nullptr;
    bool zeigtDimension_ = true;
    // Area of the cells whose colour changed and is not yet painted.
    QRect neuZuMalen_{};
    int tabZelle_ = -1;
    // Where the pointer of the stroke in progress was last.
    QPoint strichOrt_{};
    bool bytegrenzen_ = false;
    bool schriftlinien_ = false;
    Qt::MouseButton lueckenKnopf_ = Qt::NoButton;
};
