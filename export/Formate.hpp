#pragma once

#include "export/Layout.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The files a layout is written as: a C header, the bare bytes, or ".db" lines for an
// assembler; and the bytes read back out of each, for verifying.
namespace Export {

enum class Format { Asm, C, Bin };

[[nodiscard]] std::string_view name(Format f);
[[nodiscard]] Ergebnis<Format> formatLesen(std::string_view text);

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
};

// NAME.h, NAME.bin or NAME.asm.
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
[[nodiscard]] Ergebnis<GlyphVorschau> glyphVorschau(const Glyphen::Bitmap& glyphe, const Ausgabe& ausgabe, int code);

// The bytes of such a file: for "c" the values of the first array initializer, for
// "asm" every ".db" value, for "bin" the file itself. Anything the reader does not
// understand is a message naming the line.
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> bytesLesen(Format format, std::string_view inhalt);

} // namespace Export
