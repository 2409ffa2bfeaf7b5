#pragma once

#include "glyphs/Bitmap.hpp"

#include <QWidget>

// A glyph picture drawn as square cells, black for set pixels, with a thin grid: the
// small views beside the grid (the export preview) show pictures this way.
class Pixelbild : public QWidget {
    Q_OBJECT

public:
    explicit Pixelbild(QWidget* parent = nullptr);

    void setzeBild(const Glyphen::Bitmap& bild);
    [[nodiscard]] const Glyphen::Bitmap& bild() const { return bild_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    Glyphen::Bitmap bild_{};
};
