/*
 * Sets up list views that show a run of codes as a fixed grid without scroll bars. `neu` creates
 * and configures the view, `groesseSetzen` then gives it the size that holds its cells, and has to
 * be called again when the delegate's cell size changes.
 */
#include "ui/bild/Glyphenliste.hpp"

#include "glyphs/Zeichensatz.hpp"
#include "ui/bild/GlyphDelegate.hpp"
#include "ui/bild/UebersichtModell.hpp"

#include <QListView>

namespace Glyphenliste {

QListView* neu(const QString& name, UebersichtModell* modell, GlyphDelegate* delegate, int ersterCode, int anzahl)
{
    // Made without a parent, so the caller has to place or delete it. The view does not take over
    // the model or the delegate either.
    auto* v = new QListView;
    v->setObjectName(name);
    v->setModel(modell);
    v->setItemDelegate(delegate);
    v->setViewMode(QListView::IconMode);
    v->setFlow(QListView::LeftToRight);
    v->setWrapping(true);
    v->setMovement(QListView::Static);
    v->setResizeMode(QListView::Fixed);
    v->setUniformItemSizes(true);
    v->setSpacing(0);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setFrameShape(QFrame::NoFrame);
    // The model has a row for every code, so a view picks its part by hiding the others: 128 and
    // 128 leave 128 to 255 visible.
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        v->setRowHidden(code, code < ersterCode || code >= ersterCode + anzahl);
    }
    return v;
}

void groesseSetzen(QListView* liste, const GlyphDelegate& delegate, int zeilen)
{
    const QSize zelle = delegate.zellenGroesse();
    liste->setGridSize(zelle);
    // One pixel to spare, so a row holds exactly 16 cells.
    liste->setFixedSize(SPALTEN * zelle.width() + 1, zeilen * zelle.height());
    liste->doItemsLayout();
}

} // namespace Glyphenliste
