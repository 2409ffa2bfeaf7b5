#pragma once

#include "export/Flashbedarf.hpp"
#include "export/formats/Formate.hpp"

#include <QString>

// The rules of "Exportieren als...": which options a format takes, and what the dialog says
// of the picture a file draws back. Plain functions, so tests ask them through tables.
namespace Exportoptionen {

// What of `Export::Ausgabe` the format's writer reads; the dialog shows only those controls
// (the command line refuses the same options for the other formats).
struct Optionen {
    bool layout = false;        // layout and bit order
    bool leereBehalten = false; // BDF: empty and preset glyphs written too
    bool bogen = false;         // PNG sheet: columns, scale, grid
    bool nameImInhalt = false;  // the name stands in the file (array, label); else it only names the file
    friend bool operator==(const Optionen&, const Optionen&) = default;
};

[[nodiscard]] Optionen optionen(Export::Format format);

// The glyph drawn back out of a file of one code beside the stored glyph and the grid.
struct Vergleich {
    bool zurueckLeer = false; // the file draws nothing
    bool gespeichertLeer = false;
    bool anders = false;       // the file draws another picture than the stored glyph
    bool rasterAnders = false; // the grid differs from the stored glyph
};

// One sentence for the user: the file draws the glyph on the grid, the stored one, another
// picture, or leaves the code out (and why).
[[nodiscard]] QString vergleichText(const Export::Ausgabe& ausgabe, const Vergleich& v);

// Why nothing can be written, before any writer is asked: a range from above to below, a
// name no C compiler takes (it names the file too). Empty when both are fine.
[[nodiscard]] QString vorbedingung(int von, int bis, const QString& name);

// The flash table's remark on a format: why it refuses the set, or that a font source
// reaches the device only through a converter.
[[nodiscard]] QString flashAnmerkung(const Export::Flashzeile& zeile);

} // namespace Exportoptionen
