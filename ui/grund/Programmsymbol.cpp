/*
 * Draws a six by eight pixel glyph inside an eight by eight grid, once for each of five sizes, and
 * collects the pixmaps in one icon, so that Qt can take a size drawn for its purpose instead of
 * scaling a single picture.
 */
#include "ui/grund/Programmsymbol.hpp"

#include <QPainter>
#include <QPixmap>

#include <array>

namespace Programmsymbol {
namespace {

// An "A" of 6 x 8 pixels, top row first.
constexpr std::array<const char*, 8> BUCHSTABE = {
    "..##..", ".#..#.", "#....#", "#....#", "######", "#....#", "#....#", "#....#",
};

QPixmap zeichnen(int groesse)
{
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    const int spalten = 8;
    const int zelle = groesse / spalten;
    const int rand = (groesse - zelle * spalten) / 2;
    maler.fillRect(QRect(rand, rand, zelle * spalten, zelle * spalten), QColor(224, 224, 224));
    for (int r = 0; r < spalten; ++r) {
        for (int c = 0; c < spalten; ++c) {
            const bool gesetzt = c >= 1 && c <= 6 && BUCHSTABE[static_cast<std::size_t>(r)][c - 1] == '#';
            const QRect feld(rand + c * zelle, rand + r * zelle, zelle, zelle);
            // At 24 a cell is 3 pixels wide and fills 2, leaving a grey grid line; at 16 it is 2
            // wide and filled whole.
            maler.fillRect(feld.adjusted(0, 0, zelle > 2 ? -1 : 0, zelle > 2 ? -1 : 0),
                           gesetzt ? Qt::black : Qt::white);
        }
    }
    return bild;
}

} // namespace

QIcon symbol()
{
    QIcon icon;
    for (const int groesse : {16, 24, 32, 48, 64}) {
        icon.addPixmap(zeichnen(groesse));
    }
    return icon;
}

} // namespace Programmsymbol
