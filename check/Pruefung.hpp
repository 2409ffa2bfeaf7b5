#pragma once

#include "export/Tabellenform.hpp"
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
    FalscheLaenge,  // not 384 characters: the export refuses the whole set
    NichtInTabelle, // a code 128..255 with set pixels
    Leer,           // a printable code without a set pixel
    Vorbelegt,      // a printable code still holding the preset
    Doppelt,        // glyphs among 32..126 that draw the same
    FremdeZeichen,  // characters other than "0" and "1"
};

struct Befund {
    Schwere schwere = Schwere::Warnung;
    Art art = Art::FalscheLaenge;
    std::vector<int> codes{}; // one code, or the group of a duplicate, rising
    std::string text{};       // one German line, naming the code(s)

    [[nodiscard]] int code() const { return codes.front(); }
};

// All findings, by the (first) code they name; for one code the errors first.
[[nodiscard]] std::vector<Befund> pruefen(const MODUL_ALLGEMEIN::Zeichensatz& satz);

[[nodiscard]] bool hatFehler(const std::vector<Befund>& befunde);

// One line: "Fehler: ..." or "Warnung: ...".
[[nodiscard]] std::string zeile(const Befund& befund);

// Why the export would refuse the set, naming the first code it stumbles on; nothing
// when it would write the table.
[[nodiscard]] std::optional<std::string> exportHindernis(const MODUL_ALLGEMEIN::Zeichensatz& satz);

// "65 ('A')" for the printable ASCII codes, "200" otherwise: the core never decodes
// Windows-1252, and plain ASCII reads the same everywhere.
[[nodiscard]] std::string codeName(int code);

// What the overview marks per glyph.
[[nodiscard]] bool istVorbelegung(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code);
[[nodiscard]] bool passtZurDimension(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code);
[[nodiscard]] bool exportierbar(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code);

} // namespace Pruefung
