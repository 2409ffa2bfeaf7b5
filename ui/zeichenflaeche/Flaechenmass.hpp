#pragma once

#include "glyphs/Auswahl.hpp"
#include "glyphs/Zeichenwerkzeuge.hpp"

#include <QPointF>
#include <QRect>

#include <cmath>

// Where the drawing surface puts a cell: a margin around the picture, then `zoom` screen
// pixels a cell. A point counts for the cell its pixel lies in, so a pointer one pixel
// left of the picture, at a fractional position too, is never on column 0.
struct Flaechenmass {
    int zoom = 16;
    int rand = 12;

    [[nodiscard]] QRect zellRechteck(Glyphen::Punkt zelle) const
    {
        return {rand + zelle.spalte * zoom, rand + zelle.zeile * zoom, zoom, zoom};
    }
    [[nodiscard]] QRect bereichRechteck(const Glyphen::Bereich& bereich) const
    {
        return {rand + bereich.spalte * zoom, rand + bereich.zeile * zoom, bereich.breite * zoom, bereich.hoehe * zoom};
    }
    [[nodiscard]] Glyphen::Punkt zelleBei(QPointF punkt) const
    {
        const auto teilen = [this](double v) { return static_cast<int>(std::floor(std::floor(v - rand) / zoom)); };
        return {teilen(punkt.y()), teilen(punkt.x())};
    }
};
