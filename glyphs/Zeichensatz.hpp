#pragma once

// MODUL_ALLGEMEIN spans two folders: the glyph set and its rules are core (here and in
// glyphs/DimensionLesen.hpp), the running program's start is in ui/start/MODUL_ALLGEMEIN.hpp.

#include "glyphs/Metrik.hpp"
#include "glyphs/Zusatzglyphen.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The glyph set: what the editor edits and what the project file keeps.
// Texts are the bytes of the Windows-1252 code page exactly as they stand in a file.
namespace MODUL_ALLGEMEIN {

inline constexpr int ANZAHL_CODES = 256;
// The grid has 512 cells; a dimension with more pixels cannot be shown.
inline constexpr int ANZAHL_ZELLEN = 512;

struct Dimension {
    std::int16_t BREITE = 16;
    std::int16_t HOEHE = 24;
};

struct Datum {
    int jahr = 2000;
    int monat = 1;
    int tag = 1;
};

struct Zeichensatz {
    std::array<std::string, ANZAHL_CODES> SYMBOLE{};
    std::array<std::string, ANZAHL_CODES> BEMERKUNGEN{};
    Dimension DIMENSION2{};
    std::string PROJEKT_NAME{};
    std::string PROJEKT_DATEI{};
    // Baseline, advances, name and code page; the defaults say what a project without
    // them always meant.
    Glyphen::Metrik METRIK{};
    // The glyphs of characters beyond the 256 codes, by Unicode scalar value; never one of
    // a character METRIK's code page gives a code.
    Glyphen::Zusatzglyphen ZUSATZ{};
};

// "NEW_PROJEKT_" + yyyy + "_" + mm + "_" + dd.
[[nodiscard]] std::string standardProjektName(const Datum& heute);

// Start defaults: 16 x 24, project name of the day, project file in `ordner`.
// `SYMBOLE` and `BEMERKUNGEN` stay as they are.
void STARTWERTE_SETZEN(Zeichensatz& satz, const Datum& heute, const std::string& ordner);

// Joins folder and file name with exactly one separator.
[[nodiscard]] std::string pfadVerbinden(const std::string& ordner, const std::string& name);

// `BREITE` "x" `HOEHE` in plain decimal, e.g. "16x24".
[[nodiscard]] std::string dimensionText(const Dimension& d);

// The stripe pattern for one glyph of the given dimension. Its rows are at most
// VORBELEGUNG_BREITE characters: a dimension wider than that has a shorter text than its
// pixels, as stored files have it; its picture is read as the stripes across the full width.
inline constexpr int VORBELEGUNG_BREITE = 48;
[[nodiscard]] std::string vorbelegungsSymbol(const Dimension& d);
// Whether `text` is exactly vorbelegungsSymbol(d), without building it: asked once a code by
// every writer that leaves the presets out.
[[nodiscard]] bool istVorbelegung(std::string_view text, const Dimension& d);

// Whether `text` is the preset of a dimension wider than VORBELEGUNG_BREITE: the one text
// shorter than BREITE x HOEHE that is still read as a picture.
[[nodiscard]] bool istKurzeVorbelegung(std::string_view text, const Dimension& d);

// Whether a glyph's text gives a picture of the dimension: BREITE x HOEHE characters, or the
// short preset of a wide one. Every other length is refused by what reads it for output.
[[nodiscard]] bool textPasst(std::string_view text, const Dimension& d);

// Presets every glyph for the current dimension; remarks and project stay.
void SYMBOLE_VORBELEGEN(Zeichensatz& satz);

// Bit text convention: pixel i (row from the top, column from the right) is the
// character at 0-based position n - 1 - i of a text of length n.
[[nodiscard]] constexpr std::size_t textPosition(std::size_t laenge, std::size_t pixel)
{
    return laenge - 1 - pixel;
}

[[nodiscard]] constexpr int pixelIndex(int zeile, int spalteVonRechts, int breite)
{
    return zeile * breite + spalteVonRechts;
}

} // namespace MODUL_ALLGEMEIN

namespace MODUL_ALLGEMEIN {

// The calendar date of a moment given in seconds since 1970, in UTC.
[[nodiscard]] Datum datumAusSekunden(std::int64_t sekunden);

// dd.mm.yyyy, the short date of a German system.
[[nodiscard]] std::string kurzesDatum(const Datum& d);

} // namespace MODUL_ALLGEMEIN
