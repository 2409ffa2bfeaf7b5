#pragma once

#include "export/Flashbedarf.hpp"
#include "export/formats/Formate.hpp"
#include "glyphs/Codeauswahl.hpp"
#include "glyphs/Zusatzglyphen.hpp"

#include <QString>

#include <cstddef>
#include <vector>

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
// The same for a set whose `zusatz` extra glyphs were chosen too: a format that holds only
// codes says that its figure leaves them out.
[[nodiscard]] QString flashAnmerkung(const Export::Flashzeile& zeile, std::size_t zusatz);

// One row of the flash table: what `eintrag`'s format costs for the set with `vorlage`'s
// options, or why it refuses the set. A format that holds only codes is asked without the
// extra glyphs, so that its row still says what the codes cost.
[[nodiscard]] Export::Flashzeile flashZeile(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Export::Ausgabe& vorlage,
                                            const Export::Formateintrag& eintrag);

// The extra glyphs' characters as runs of consecutive code points, rising: what the export
// is given to write them all (as `sft export --codes ...,U+0410-U+044F` names them); a
// GFX font, which holds one run, gets one where the characters follow each other.
[[nodiscard]] std::vector<Codeauswahl::Bereich> zusatzBereiche(const Glyphen::Zusatzglyphen& zusatz);

// The title of the box that takes the extra glyphs along, naming how many and the first
// runs: "Zusatzglyphen mitnehmen (64 Zeichen in U+0410–U+044F)".
[[nodiscard]] QString zusatzTitel(const std::vector<Codeauswahl::Bereich>& bereiche, std::size_t anzahl);

// The box's tooltip for the format: the command line that writes the same file, or, for a
// format that holds only codes, which formats take the extra glyphs (from the table of
// formats).
[[nodiscard]] QString zusatzHinweis(Export::Format format, const std::vector<Codeauswahl::Bereich>& bereiche,
                                    const Export::Codes& codes);

} // namespace Exportoptionen
