#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStyledItemDelegate>

#include <array>

// Paints one glyph of the overview: its picture at an integer zoom, its code, and the
// marks the legend explains. One painter for all 256 cells, no widget per glyph.
class GlyphDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit GlyphDelegate(QObject* parent = nullptr);

    // The picture's size in glyph pixels; with the zoom it sets every cell's size.
    void massSetzen(int breite, int hoehe, int zoom);
    [[nodiscard]] int zoom() const { return zoom_; }
    [[nodiscard]] QSize zellenGroesse() const;
    // The cell size a zoom gives, for choosing the zoom that fits.
    [[nodiscard]] QSize zellenGroesse(int zoom) const;

    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The colours of the marks, for the legend.
    static inline const QColor VORBELEGT{255, 236, 150};
    static inline const QColor LAENGE{230, 120, 0};
    static inline const QColor ABGELEHNT{200, 0, 0};
    static inline const QColor AKTUELL{0, 90, 220};
    static inline const QColor GEAENDERT{200, 0, 160};
    static inline const QColor AUSSERHALB{222, 222, 222};
    // The import dialog's marks: a code the font has no glyph for, greyed; one it cut, framed.
    static inline const QColor OHNE_GLYPH_GRUND{225, 225, 225};
    static inline const QColor OHNE_GLYPH{140, 140, 140};
    static inline const QColor BESCHNITTEN{200, 0, 0};
    // The advance: a tick under the picture where the pen stands after the glyph.
    static inline const QColor VORSCHUB{0, 160, 60};

private:
    // A glyph's picture at the zoom on its background, copied into the cell as it is.
    struct Vergroessert {
        qint64 schluessel = 0; // cacheKey of the picture it was made from
        int zoom = 0;
        QRgb grund = 0;
        QRgb tinte = 0; // 0: the picture's own colour
        QImage bild;
    };
    [[nodiscard]] const QImage& vergroessert(int code, const QImage& bild, QRgb grund, QRgb tinte) const;

    // Made when a picture, the zoom or the background changed: scaling every picture at
    // each paint costs more than the rest of the cell.
    mutable std::array<Vergroessert, 256> vergroessert_{};
    // The code line's font, made from the font of the view it was made for.
    mutable QFont schriftVon_;
    mutable QFont klein_;
    mutable bool schriftGesetzt_ = false;
    int breite_ = 16;
    int hoehe_ = 24;
    int zoom_ = 2;
    int beschriftung_ = 12; // height of the code line
};
