#pragma once

#include "export/Geraeteschrift.hpp"
#include "export/Layout.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Codeauswahl.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a format is to everyone who asks it: the output settings it is written with and the
// entry each format fills in its own file (export/formats/<Format>.cpp). The list of
// formats and its lookups stand in Formate.hpp.
namespace Export {

enum class Format {
#define FORMAT(wert, datei) wert,
#include "export/formats/Liste.inc"
#undef FORMAT
};

// The options a writer may read beside the layout; each has its line in the table of
// options (Optionen.hpp), a new one a value here too.
enum class Option : std::uint8_t { Spalten, Skala, Gitter, LeereBehalten, Strich };

// The options a format reads.
class Optionsmenge {
public:
    constexpr Optionsmenge() = default;
    constexpr Optionsmenge(std::initializer_list<Option> optionen)
    {
        for (const Option o : optionen) {
            bits_ |= bit(o);
        }
    }
    [[nodiscard]] constexpr bool enthaelt(Option o) const { return (bits_ & bit(o)) != 0; }
    [[nodiscard]] constexpr bool leer() const { return bits_ == 0; }

private:
    [[nodiscard]] static constexpr std::uint32_t bit(Option o) { return 1U << static_cast<unsigned>(o); }
    std::uint32_t bits_ = 0;
};

inline constexpr std::string_view STANDARD_NAME = "zeichensatz";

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
    // A sheet read back: picture pixels a cell where its cells are not the glyphs at a
    // whole scale (0: told by the picture's size).
    int zelleBreite = 0;
    int zelleHoehe = 0;
    // BDF, the pixel fonts, GFX and LVGL: empty and preset glyphs are written too.
    bool leereBehalten = false;
    // TrueType: the bitmap strike beside the outlines.
    bool strich = false;
    // The character each code stands for, for reading back a file that names glyphs by
    // character and not by code (LVGL); a writer takes the set's own.
    Glyphen::Codeseite codeseite = Glyphen::STANDARD_CODESEITE;
    // The characters beyond the 256 codes to write too (codesMitUnicodeLesen), by Unicode
    // scalar value; only a format whose entry takes them is given a non-empty list.
    std::vector<Codeauswahl::Bereich> unicode{};
};

// What a format's file is, which also says how verify compares it with the project.
enum class Art {
    Layout,        // the device's bytes in `Ausgabe::layout` (asm, C, bin): byte by byte
    Eigenform,     // a structure of its own (console font, font source, picture): picture by picture
    Geraeteschrift // a graphics library's font: box by box, with the advances
};

// One thing the target itself keeps from the set, before anything is written.
struct Zielbefund {
    bool fehler = true; // the writer refuses; otherwise written, but not quite as asked
    std::string text;
};

using Satz = MODUL_ALLGEMEIN::Zeichensatz;

// A glyph beyond the 256 codes as a file holds it, by its code point: what verify holds
// against the set's extra glyph.
struct Zusatzbild {
    char32_t codepunkt = 0;
    bool vorhanden = false; // the file has a glyph for it
    Glyphen::Bitmap bild{}; // in the cell, as the codes' glyphs are decoded
    int vorschub = -1;      // the pen's move the file gives it; -1: the format keeps none
};

// One output format: everything the command line, verify, lint, size and the export dialog
// need to know of it. Filled in the format's own file, named in Liste.inc.
struct Formateintrag {
    Format format;
    std::string_view name;         // on the command line: --format NAME
    std::string_view endung;       // of the file written when no -o is given
    std::string_view titel;        // in the export dialog
    std::string_view beschreibung; // one line for --help and the manual
    Art art = Art::Layout;
    // The file's content; refuses what the format cannot hold.
    Ergebnis<std::string> (*schreiben)(const Satz& satz, const Ausgabe& ausgabe) = nullptr;
    // The bytes a device gets from such a file, in their order; anything the reader does not
    // understand is a message naming the line.
    Ergebnis<std::vector<std::uint8_t>> (*bytesLesen)(std::string_view inhalt) = nullptr;
    // The writer read backwards: the glyphs of the output's codes the file draws.
    Ergebnis<std::vector<Glyphen::Bitmap>> (*decodieren)(const Formateintrag& eintrag, std::string_view inhalt,
                                                         const Ausgabe& ausgabe, int breite, int hoehe) = nullptr;
    // What the file costs in the device's flash, in bytes: for the fonts with tight boxes
    // that depends on the glyphs, so it is asked of the set.
    std::size_t (*geraeteBytes)(const Satz& satz, const Ausgabe& ausgabe) = nullptr;
    // The options of the table of options its writer reads: the command line
    // refuses the others for it, the export dialog shows only these.
    Optionsmenge optionen{};
    bool nameImInhalt = false; // the name stands in the file (array, label); else it only names the file
    // Its glyphs are keyed by the code page's character, not by the code: a code without one
    // is left out.
    bool nachZeichen = false;
    // The codes written when the whole range is chosen; nullptr: the range itself.
    std::vector<int> (*standardCodes)(int hoehe) = nullptr;
    // A graphics library's font (Art::Geraeteschrift): the one the file holds, and the one
    // the writer makes of the set, which verify compares.
    Ergebnis<GeraeteSchrift> (*schriftLesen)(std::string_view inhalt) = nullptr;
    // The same, building only the glyphs asked for (verify asks the project's), so a file
    // costs what the project can ask of it; nullptr: `schriftLesen` builds them all.
    Ergebnis<GeraeteSchrift> (*schriftGefragtLesen)(std::string_view inhalt, const Anfrage& anfrage) = nullptr;
    Ergebnis<GeraeteSchrift> (*schriftErwartet)(const Satz& satz, const Ausgabe& ausgabe) = nullptr;
    // What lint says of the target: its own limits; nullptr: the writer's refusal, if any.
    std::vector<Zielbefund> (*zielBefunde)(const Satz& satz, const Ausgabe& ausgabe) = nullptr;
    // Whether the writer leaves a code out on purpose (verify expects nothing there), and
    // why, for the dialog: empty where these options leave nothing out. nullptr: every code
    // is written.
    bool (*laesstAus)(const Satz& satz, const Ausgabe& ausgabe, int code) = nullptr;
    std::string_view (*auslassGrund)(const Ausgabe& ausgabe) = nullptr;
    // The advance the file gives each code of the output (-1: none), for verify; nullptr:
    // the file holds none of its own.
    Ergebnis<std::vector<int>> (*vorschuebeLesen)(std::string_view inhalt, const Ausgabe& ausgabe, int breite,
                                                  int hoehe) = nullptr;
    // What the figure of `geraeteBytes` is where it is not the device's own bytes (a font
    // source reaches the device only through a converter); empty otherwise.
    std::string_view flashAnmerkung{};
    // Whether the writer would take the set, asked without writing, where writing costs much
    // (a large sheet); nullptr: the writer itself is asked.
    Status (*pruefen)(const Satz& satz, const Ausgabe& ausgabe) = nullptr;

    // The writer takes cells beyond the grid's 512 pixels (up to 255 x 255), and the
    // characters beyond the 256 codes in `Ausgabe::unicode`; otherwise both are refused
    // before anything is written.
    bool grosseZellen = false;
    bool nimmtZusatzglyphen = false;
    // The file holds the set's kerning pairs; lint says of any other font format that it
    // leaves them out.
    bool haeltKerning = false;
    // The file read for the characters beyond the 256 codes (a format with a structure of
    // its own, Art::Eigenform): one Zusatzbild for each code point of `gefragt` (rising), in
    // its order. nullptr: the file holds none. A graphics library's font needs none: its
    // `schriftLesen` gives every glyph by its character, the extra ones too.
    Ergebnis<std::vector<Zusatzbild>> (*zusatzLesen)(std::string_view inhalt, const Ausgabe& ausgabe,
                                                     std::span<const char32_t> gefragt, int breite,
                                                     int hoehe) = nullptr;

    [[nodiscard]] bool folgtLayout() const { return art == Art::Layout; }
    [[nodiscard]] bool liest(Option o) const { return optionen.enthaelt(o); }
};

// For the formats whose file holds no bytes a device reads as they stand (a picture).
[[nodiscard]] inline Ergebnis<std::vector<std::uint8_t>> keineBytes(std::string_view /*inhalt*/)
{
    return Ergebnis<std::vector<std::uint8_t>>::fehler("dieses Format enthält keine Tabellenbytes");
}

} // namespace Export
