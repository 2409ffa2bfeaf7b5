#pragma once

#include <QColor>
#include <QWidget>

// One cell of the grid: a borderless square that paints its colour and reports a
// click with its index. Its state lives in Modul_ZEICHNEN::Raster.
class Pixelzelle : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Index READ index CONSTANT)

public:
    Pixelzelle(int index, QWidget* parent);

    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] QColor farbe() const { return farbe_; }
    // Repainting is left to the window: hundreds of cells changing at once are painted
    // as one area, which is far cheaper than one update per cell. True when it changed.
    bool setzeFarbe(const QColor& farbe);

signals:
    void geklickt(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_ = 0;
    QColor farbe_ = Qt::white;
    bool gedrueckt_ = false;
};
