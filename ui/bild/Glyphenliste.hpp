#pragma once

#include <QString>

class GlyphDelegate;
class QListView;
class UebersichtModell;

// A view of glyphs in rows of 16 over the overview's model and delegate: the overview's two
// halves and the import dialog's glyph set are such views.
namespace Glyphenliste {

inline constexpr int SPALTEN = 16;

// A list view named `name` showing the codes `ersterCode` .. `ersterCode + anzahl - 1`,
// without selection or editing; its size is the caller's (see `groesseSetzen`).
[[nodiscard]] QListView* neu(const QString& name, UebersichtModell* modell, GlyphDelegate* delegate, int ersterCode,
                             int anzahl);

// The cells at the delegate's size, 16 a row, `zeilen` rows high.
void groesseSetzen(QListView* liste, const GlyphDelegate& delegate, int zeilen);

} // namespace Glyphenliste
