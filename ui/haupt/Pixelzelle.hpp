#pragma once

#include <QColor>
#include <QWidget>

// One cell of the grid: a borderless square that paints its colour and reports a press
// on it, the moves while the button is held (the cell keeps the mouse until release) and the
// release. Its state lives in Modul_ZEICHNEN::Raster.
class Pixelzelle : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Index READ index CONSTANT)

public:
    Pixelzelle(int index, QWidget* parent);

    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] QColor farbe() const { return farbe_; }
    // Repainting is left to the window: hundreds of cells changing at once are painted
    // as one area, which is far cheaper than one update per cell. True when it changed.
    bool farbeZeigen(const QColor& farbe);

signals:
    // The left or right button went down on this cell.
    void gedrueckt(int index, Qt::MouseButton knopf);
    // The pointer moved with that button held; `ort` in the parent's coordinates.
    void gezogen(QPoint ort);
    // That button was released.
    void losgelassen();
    // Arrow keys or Space with the cell focused: the keyboard cursor of the grid.
    void taste(int index, int taste);
    // The cell's tooltip is due at `ort` (global); its text changes with the picture.
    void tooltipGefragt(QPoint ort);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_ = 0;
    QColor farbe_ = Qt::white;
    Qt::MouseButton knopf_ = Qt::NoButton;
};
