#pragma once

#include "export/Layout.hpp"
#include "export/seed/Tabellenform.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <optional>
#include <string>
#include <vector>

// The checks before an export: what the export would refuse, and what it would take
// without complaint although the font is probably not what the user meant. The editor's
// "Prüfen" list and `sft lint` show the same findings.
namespace Pruefung {

inline constexpr int EXPORT_LAENGE = Export::TABELLEN_BREITE * Export::TABELLEN_HOEHE; // 384
inline constexpr int TABELLEN_CODES = Export::TABELLEN_CODES;
inline constexpr int ERSTER_DRUCKBARER = 33;
inline constexpr int LETZTER_DRUCKBARER = 126;
inline constexpr int ERSTER_VERGLICHENER = 32; // the blank takes part in the duplicate check

enum class Schwere { Fehler, Warnung };

enum class Art {
    FalscheLaenge,     // not the length the export needs: it refuses the whole set
    KeinLayout,        // a dimension no layout export holds (a side 0, over 512 pixels)
    NichtInTabelle,    // a code the export leaves out (table: 128..255) with set pixels
    Leer,              // a printable code without a set pixel
    Vorbelegt,         // a printable code still holding the preset
    Doppelt,           // glyphs among 32..126 that draw the same
    FremdeZeichen,     // characters other than "0" and "1"
    AufstiegZuGross,   // the baseline below the cell: no format can say it
    VorschubZuGross,   // an advance beyond 255, which the formats cannot hold
    RechtsVomVorschub, // set pixels right of the advance run into the next glyph
};

struct Befund {
    Schwere schwere = Schwere::Warnung;
    Art art = Art::FalscheLaenge;
    std::vector<int> codes{}; // one code, or the group of a duplicate, rising; none for the font
    std::string text{};       // one German line, naming the code(s)

    // The (first) code named; -1 for a finding about the whole font.
    [[nodiscard]] int code() const { return codes.empty() ? -1 : codes.front(); }
};

// What the glyphs are judged against. The seed's table (OUT_16x24.asm) takes only glyphs
// of 384 pixels and only the codes 0..127; a layout export ("Exportieren als...",
// `sft export --layout`) writes the codes of its range at the set's own dimension.
struct Exportziel {
    bool tabelle = true;   // the seed's table; otherwise a layout export of `codes`
    Export::Codes codes{}; // the layout export's range (unused for the table)
    // A format made for cells beyond the byte layouts' 512 pixels (up to 255 x 255).
    bool grosseZellen = false;
    friend bool operator==(const Exportziel&, const Exportziel&) = default;
};

// Whether the seed's table takes glyphs of this dimension: 384 pixels in all.
[[nodiscard]] bool tabelleNimmt(const MODUL_ALLGEMEIN::Dimension& d);

// The export a set of this dimension goes to when nobody chose one: the table where it
// takes the dimension, otherwise the layout export of `layoutCodes`. The editor passes the
// range last chosen in "Exportieren als...", so its views judge what that dialog writes.
[[nodiscard]] Exportziel zielFuer(const MODUL_ALLGEMEIN::Dimension& d, Export::Codes layoutCodes = {});

// Whether the export writes this code at all: the table 0..127, a layout its range.
[[nodiscard]] bool imExport(const Exportziel& ziel, int code);

// All findings against `ziel`: those about the whole font (its metrics) first, then by
// the (first) code they name; for one code the errors first. Against the table: every glyph must have 384 characters,
// set pixels in 128..255 are lost. Against a layout: the dimension must be one a layout holds, the glyphs of the range
// must have BREITE x HOEHE characters, and set pixels outside the range are lost; empty, preset and duplicate glyphs
// are reported only for codes the export writes. Foreign characters are reported for every code either way.
[[nodiscard]] std::vector<Befund> pruefen(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Exportziel& ziel);

// The same against `zielFuer(satz.DIMENSION2)`: the table at 384 pixels, otherwise the
// layout export of all 256 codes.
[[nodiscard]] std::vector<Befund> pruefen(const MODUL_ALLGEMEIN::Zeichensatz& satz);

[[nodiscard]] bool hatFehler(const std::vector<Befund>& befunde);

// One line: "Fehler: ..." or "Warnung: ...".
[[nodiscard]] std::string zeile(const Befund& befund);

// Why the export would refuse the set, naming the first code it stumbles on; nothing
// when it would write the table.
[[nodiscard]] std::optional<std::string> exportHindernis(const MODUL_ALLGEMEIN::Zeichensatz& satz);
[[nodiscard]] std::optional<std::string> exportHindernis(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                         const Exportziel& ziel);

// "65 ('A')" for the printable ASCII codes, "200" otherwise: the core never decodes
// Windows-1252, and plain ASCII reads the same everywhere.
[[nodiscard]] std::string codeName(int code);

// What the overview marks per glyph. `exportierbar` without a target asks the table.
[[nodiscard]] bool istVorbelegung(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code);
[[nodiscard]] bool passtZurDimension(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code);
[[nodiscard]] bool exportierbar(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code);
// Whether the export takes this glyph as it is: a code outside a layout's range always is
// (the export does not read it); inside, its text has the length the export needs.
[[nodiscard]] bool exportierbar(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Exportziel& ziel, int code);

// How many glyphs have a bit text whose length is not BREITE x HOEHE: what a save would
// write under a first line that does not match them.
[[nodiscard]] int anzahlFalscheLaenge(const MODUL_ALLGEMEIN::Zeichensatz& satz);

} // namespace Pruefung
