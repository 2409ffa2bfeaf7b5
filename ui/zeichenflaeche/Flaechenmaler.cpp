/*
 * Paints one Stand in layers, each over the one before: cells and grid, byte borders, centre
 * lines, baseline with ascent, advance, height guides and mirror axes, cell frame, selection,
 * keyboard cursor. The order of the calls in malen is therefore what decides which mark stays
 * visible where two meet. Only the cells and the grid are cut down to the clip by hand; the rest
 * is drawn whole. All positions follow from the margin and zoom in Flaechenmass.
 */
#include "ui/zeichenflaeche/Flaechenmaler.hpp"

#include "ui/bild/Bytelage.hpp"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace Flaechenmaler {

namespace {

const QColor WEISS(255, 255, 255);
const QColor SCHWARZ(0, 0, 0);
// Light enough that a drawn pixel always stands out against the reference.
const QColor VORLAGE(168, 196, 236);
const QColor GITTER(214, 214, 214);
const QColor ZELLRAND(90, 90, 90);
const QColor BYTEGRENZE(40, 110, 220);
const QColor MITTE(30, 160, 60);
const QColor GRUNDLINIE(220, 30, 30);
const QColor VORSCHUB(235, 140, 0);
const QColor AUSWAHL(0, 120, 215);
const QColor CURSOR(230, 120, 0);
const QColor XHOEHE(0, 150, 150);
const QColor VERSALHOEHE(150, 60, 190);
const QColor UNTERLAENGE(140, 90, 30);
const QColor SPIEGELACHSE(200, 0, 140);

// x-height, cap height and descender as dotted lines across the cell and into the right
// margin, each at its row's border from the baseline; the mirror drawing's axes.
void hoehenMalen(QPainter& maler, const Stand& s)
{
    const int b = s.bild.breite();
    const int h = s.bild.hoehe();
    const int zoom = s.mass.zoom;
    const int links = s.mass.rand;
    const int oben = s.mass.rand;
    if (s.linien.hoehen && s.aufstieg) {
        const struct {
            std::optional<int> zeilen;
            int richtung;
            const QColor& farbe;
        } linien[] = {{s.xhoehe, -1, XHOEHE}, {s.versalhoehe, -1, VERSALHOEHE}, {s.unterlaenge, 1, UNTERLAENGE}};
        for (const auto& l : linien) {
            if (!l.zeilen) {
                continue;
            }
            // Row borders count from the top of the cell. With an ascent of 12, an x-height of 7
            // lands on border 5 and a descender of 3 on border 15.
            const int zeile = *s.aufstieg + l.richtung * *l.zeilen;
            // A border equal to h is allowed: it is the lower edge of the last row. Anything
            // beyond lies outside the cell and is left out.
            if (zeile < 0 || zeile > h) {
                continue;
            }
            maler.setPen(QPen(l.farbe, 2, Qt::DotLine));
            maler.drawLine(links, oben + zeile * zoom, links + b * zoom + s.mass.rand - 2, oben + zeile * zoom);
        }
    }
    if (s.linien.spiegelachsen && (s.spiegelSenkrecht || s.spiegelWaagerecht)) {
        maler.setPen(QPen(SPIEGELACHSE, 1, Qt::DashDotLine));
        if (s.spiegelSenkrecht) {
            // Multiplying before halving keeps odd widths exact: 5 columns at zoom 16 give 40, the
            // middle of column 2, where 5 / 2 * 16 would give 32, its left edge.
            maler.drawLine(links + b * zoom / 2, oben, links + b * zoom / 2, oben + h * zoom);
        }
        if (s.spiegelWaagerecht) {
            maler.drawLine(links, oben + h * zoom / 2, links + b * zoom, oben + h * zoom / 2);
        }
    }
}

// The cells and the grid between them, as far as the clip reaches.
void zellenMalen(QPainter& maler, const QRect& clip, const Stand& s)
{
    const int b = s.bild.breite();
    const int h = s.bild.hoehe();
    const int zoom = s.mass.zoom;
    const Glyphen::Punkt oben = s.mass.zelleBei(clip.topLeft());
    const Glyphen::Punkt unten = s.mass.zelleBei(clip.bottomRight());
    // The clip may reach into the margin, where zelleBei gives negative or too large cells, so the
    // range is cut to the picture. A clip wholly in the margin leaves a start behind its end, and
    // the loops do not run.
    const int z0 = std::max(oben.zeile, 0);
    const int z1 = std::min(unten.zeile, h - 1);
    const int s0 = std::max(oben.spalte, 0);
    const int s1 = std::min(unten.spalte, b - 1);
    for (int z = z0; z <= z1; ++z) {
        for (int sp = s0; sp <= s1; ++sp) {
            const bool vorlage = s.vorlage != nullptr && s.vorlage->pixel(z, sp);
            // A set pixel wins over the reference, which shows only through unset cells.
            maler.fillRect(s.mass.zellRechteck({z, sp}), s.bild.pixel(z, sp) ? SCHWARZ : (vorlage ? VORLAGE : WEISS));
        }
    }
    if (zoom < GITTER_AB_ZOOM || z0 > z1 || s0 > s1) {
        return;
    }
    const int links = s.mass.rand;
    const int oberkante = s.mass.rand;
    std::vector<QLine> linien;
    linien.reserve(static_cast<std::size_t>(b + h));
    // Each line lies on the first screen pixel of its cell, so the right border of s1 belongs to
    // the next cell and is not needed here. Column 0 gets no line, since the frame marks the outer
    // edge.
    for (int sp = std::max(s0, 1); sp <= s1; ++sp) {
        linien.emplace_back(links + sp * zoom, oberkante, links + sp * zoom, oberkante + h * zoom - 1);
    }
    for (int z = std::max(z0, 1); z <= z1; ++z) {
        linien.emplace_back(links, oberkante + z * zoom, links + b * zoom - 1, oberkante + z * zoom);
    }
    maler.setPen(QPen(GITTER, 1));
    maler.drawLines(linien.data(), static_cast<int>(linien.size()));
}

} // namespace

void malen(QPainter& maler, const QRect& clip, const Stand& s, int breite)
{
    const int b = s.bild.breite();
    const int h = s.bild.hoehe();
    // An empty picture has no cells to place guides against, so nothing at all is painted.
    if (b <= 0 || h <= 0) {
        return;
    }
    zellenMalen(maler, clip, s);
    const int zoom = s.mass.zoom;
    const int rand = s.mass.rand;
    const int links = rand;
    const int rechts = rand + b * zoom;
    const int oberkante = rand;
    const int unterkante = rand + h * zoom;
    if (s.linien.bytegrenzen) {
        maler.setPen(QPen(BYTEGRENZE, 2));
        for (const int sp : Bytelage::grenzen(b)) {
            maler.drawLine(links + sp * zoom, oberkante, links + sp * zoom, unterkante);
        }
    }
    if (s.linien.mitte) {
        maler.setPen(QPen(MITTE, 1));
        maler.drawLine(links + b * zoom / 2, oberkante, links + b * zoom / 2, unterkante);
        maler.drawLine(links, oberkante + h * zoom / 2, rechts, oberkante + h * zoom / 2);
    }
    if (s.aufstieg && s.linien.grundlinie) {
        // The baseline reaches into the margin on both sides; the ascent is a bar in the
        // left margin from the top of the cell down to it.
        const int y = oberkante + *s.aufstieg * zoom;
        maler.setPen(QPen(GRUNDLINIE, 2));
        maler.drawLine(links - rand + 2, y, rechts + rand - 2, y);
        maler.drawLine(links - rand / 2, oberkante, links - rand / 2, y);
    }
    if (s.vorschub && s.linien.vorschub) {
        // A wide advance would fall outside the widget, so the line stops 2 pixels before its
        // right edge. With margin 12, zoom 16 and advance 10, x is 172, but 148 in a widget 150
        // wide.
        const int x = std::min(links + *s.vorschub * zoom, breite - 2);
        maler.setPen(QPen(VORSCHUB, 2, Qt::DashLine));
        maler.drawLine(x, oberkante - rand + 2, x, unterkante + rand - 2);
    }
    hoehenMalen(maler, s);
    if (s.linien.zellrand) {
        maler.setPen(QPen(ZELLRAND, 2));
        // drawRect puts the right and bottom edges at x + width and y + height, so the frame's
        // path runs just outside the cells on all four sides.
        maler.drawRect(QRect(links - 1, oberkante - 1, b * zoom + 1, h * zoom + 1));
    }
    if (!s.auswahl.leer()) {
        const QRect r = s.mass.bereichRechteck(s.auswahl);
        QColor toenung = AUSWAHL;
        // Mostly transparent, so the pixels under the selection stay readable.
        toenung.setAlpha(40);
        maler.fillRect(r, toenung);
        maler.setPen(QPen(AUSWAHL, 2, Qt::DashLine));
        maler.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // The cursor can lie outside the picture, for which no cell is drawn; it is then skipped.
    if (s.cursor && s.cursor->zeile >= 0 && s.cursor->zeile < h && s.cursor->spalte >= 0 && s.cursor->spalte < b) {
        maler.setPen(QPen(CURSOR, 2));
        maler.drawRect(s.mass.zellRechteck(*s.cursor).adjusted(1, 1, -1, -1));
    }
}

} // namespace Flaechenmaler
