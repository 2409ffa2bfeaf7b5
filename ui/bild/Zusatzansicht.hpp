#pragma once

#include "glyphs/Zeichensatz.hpp"

#include <QHash>
#include <QImage>
#include <QWidget>

#include <vector>

// The extra glyphs of a set below the overview's 256 codes, grouped by Unicode block, each
// block under its name: 16 glyphs a row. It holds one line of layout per block row and
// paints only the rows a paint event asks for, each glyph's picture made when first painted
// (so 65,536 glyphs scroll as quickly as 256). A click on a glyph tells its key.
class Zusatzansicht : public QWidget {
    Q_OBJECT

public:
    explicit Zusatzansicht(const MODUL_ALLGEMEIN::Zeichensatz& satz, QWidget* parent = nullptr);

    static constexpr int SPALTEN = 16;

    // The glyphs or the dimension changed: the layout is made again, the pictures dropped.
    void allesNeu();
    // Pixels on the screen per glyph pixel.
    void zoomSetzen(int zoom);
    // The glyph on the grid, framed; -1 for none.
    void aktuellSetzen(int schluessel);

    // The key of the glyph at a point, -1 where there is none.
    [[nodiscard]] int schluesselBei(QPoint ort) const;
    // Where a glyph's cell stands, empty when the set has no such extra glyph.
    [[nodiscard]] QRect zellRechteck(char32_t zeichen) const;
    // The block heading of each group, in order ("Cyrillic (U+0400-U+04FF): 256").
    [[nodiscard]] QStringList ueberschriften() const;
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void schluesselGewaehlt(int schluessel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // A glyph's tooltip: its U+XXXX and the character.
    bool event(QEvent* event) override;

private:
    // One line of the layout: a block's heading, or a row of up to 16 of its glyphs.
    struct Zeile {
        int oben = 0;
        bool kopf = false;
        std::size_t erste = 0; // index into the set's extra glyphs
        std::size_t anzahl = 0;
        QString text{};
    };
    [[nodiscard]] QSize zelle() const;
    [[nodiscard]] const QImage& bild(std::size_t index) const;
    // The first line at or below y.
    [[nodiscard]] std::size_t zeileBei(int y) const;

    const MODUL_ALLGEMEIN::Zeichensatz& satz_;
    std::vector<Zeile> zeilen_{};
    int hoehe_ = 0;
    int zoom_ = 2;
    int kopfHoehe_ = 20;
    int aktuell_ = -1;
    mutable QHash<char32_t, QImage> bilder_{};
};
