#pragma once

#include "export/Geraeteschrift.hpp"
#include "export/Layout.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The files a layout is written as: a C header, the bare bytes, or ".db" lines for an
// assembler; and the bytes read back out of each, for verifying.
namespace Export {

enum class Format { Asm, C, Bin, Bdf, Psf, Psf1, Png, Gfx, Lvgl, LvglBin, Hd44780 };

struct Ausgabe;

inline constexpr std::string_view STANDARD_NAME = "zeichensatz";

// A name a C compiler takes for the array: letters, digits and "_", not starting with a
// digit; no keyword of C or C++, no type of <stdint.h>, nothing reserved ("__x", "_X").
[[nodiscard]] bool istCName(std::string_view name);

struct Ausgabe {
    Format format = Format::C;
    Layout layout{};
    Codes codes{};
    std::string name{STANDARD_NAME}; // the array and label name; a C identifier
    std::string quelle{};            // the project's file name, for the header
    std::string datum{};             // as the export writes it
    // A PNG sheet: cells a row, pixels a glyph pixel, lines between cells.
    int spalten = 16;
    int skala = 1;
    bool gitter = false;
    // BDF: empty and preset glyphs are written too.
    bool leereBehalten = false;
    // The character each code stands for, for reading back a file that names glyphs by
    // character and not by code (LVGL); a writer takes the set's own.
    Glyphen::Codeseite codeseite = Glyphen::STANDARD_CODESEITE;
    // The characters beyond the 256 codes to write too (codesMitUnicodeLesen), by Unicode
    // scalar value; no writer takes them yet, so every one refuses a non-empty list.
    std::vector<Codeauswahl::Bereich> unicode{};
};

// Which options of `Ausgabe`, beside the layout, a format's writer reads: the command line
// refuses the others for it, the export dialog shows only these.
struct Formatoptionen {
    bool leereBehalten = false; // BDF: empty and preset glyphs written too
    bool bogen = false;         // a sheet's columns, scale and grid
    bool nameImInhalt = false;  // the name stands in the file (array, label); else it only names the file
};

// One output format: everything the command line, verify, lint and the export dialog need
// to know of it. The table itself stands in Formate.cpp, with how to add a format.
struct Formateintrag {
    Format format;
    std::string_view name;         // on the command line: --format NAME
    std::string_view endung;       // of the file written when no -o is given
    std::string_view titel;        // in the export dialog
    std::string_view beschreibung; // one line for --help
    // The file's content; refuses what the format cannot hold.
    Ergebnis<std::string> (*schreiben)(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe);
    // The bytes a device gets from such a file, in their order; anything the reader does not
    // understand is a message naming the line.
    Ergebnis<std::vector<std::uint8_t>> (*bytesLesen)(std::string_view inhalt);
    // The writer read backwards: the glyphs of `ausgabe.codes` the file draws.
    Ergebnis<std::vector<Glyphen::Bitmap>> (*decodieren)(const Formateintrag& eintrag, std::string_view inhalt,
                                                         const Ausgabe& ausgabe, int breite, int hoehe);
    // What the file costs in the device's flash, in bytes: for the fonts with tight boxes
    // that depends on the glyphs, so it is asked of the set.
    std::size_t (*geraeteBytes)(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe);
    // The file holds the glyphs in `Ausgabe::layout`, as the bin output does; otherwise
    // it has a structure of its own (console font, picture) and ignores the layout.
    bool folgtLayout = true;
    Formatoptionen optionen{};
    // The fonts of the graphics libraries: the font the file holds, box by box and with
    // the advances, which verify compares with the one the writer makes of the set.
    // nullptr for every other format.
    Ergebnis<GeraeteSchrift> (*schriftLesen)(std::string_view inhalt) = nullptr;
    // Whether the writer would take the set, asked without writing, where writing costs much
    // (a large sheet); nullptr: the writer itself is asked.
    Status (*pruefen)(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe) = nullptr;
};

// Whether the format's writer takes the set as the options say: its refusal, or done.
[[nodiscard]] Status nimmtAn(const Formateintrag& eintrag, const MODUL_ALLGEMEIN::Zeichensatz& satz,
                             const Ausgabe& ausgabe);

// Every format, in the order help texts and the dialog list them.
[[nodiscard]] std::span<const Formateintrag> formate();
[[nodiscard]] const Formateintrag& formatEintrag(Format f);
[[nodiscard]] std::string_view name(Format f);
// The format of that name; any other text is a message listing the names.
[[nodiscard]] Ergebnis<Format> formatLesen(std::string_view text);

// NAME plus the format's file ending (NAME.h, NAME.bin, NAME.asm).
[[nodiscard]] std::string dateiName(const Ausgabe& ausgabe);

// The header lines that say in words how the bytes are laid out (without comment marks).
[[nodiscard]] std::vector<std::string> beschreibung(const Ausgabe& ausgabe, int breite, int hoehe);

// The whole file. Refuses a name that is no C identifier, a dimension no layout holds
// and a glyph of the wrong length.
[[nodiscard]] Ergebnis<std::string> ausgabeText(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe);

// One glyph as a file of `ausgabe` would hold it, for a live view: the bytes read back out
// of that file's text, and the picture those bytes draw under the layout.
struct GlyphVorschau {
    std::vector<std::uint8_t> bytes;
    Glyphen::Bitmap zurueck;
};
// `metrik`: the project's, so advances, ascent and code page are the file's.
[[nodiscard]] Ergebnis<GlyphVorschau> glyphVorschau(const Glyphen::Bitmap& glyphe, const Ausgabe& ausgabe, int code,
                                                    const Glyphen::Metrik& metrik = {});

// The bytes of such a file: for "c" the values of the first array initializer, for
// "asm" every ".db" value, for "bin" the file itself. Anything the reader does not
// understand is a message naming the line.
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> bytesLesen(Format format, std::string_view inhalt);

// The glyphs of `ausgabe.codes` such a file draws, through the format's own decoder.
[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> decodieren(Format format, std::string_view inhalt,
                                                                const Ausgabe& ausgabe, int breite, int hoehe);

} // namespace Export
