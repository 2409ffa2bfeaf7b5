#pragma once

#include "export/formats/Format.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the formats of a display layout (asm, C, bin) share: the glyphs encoded in the
// layout, the header lines that describe them, and reading their bytes back.
namespace Export {

// The header lines that say in words how the bytes are laid out (without comment marks).
[[nodiscard]] std::vector<std::string> beschreibung(const Ausgabe& ausgabe, int breite, int hoehe);

// What every writer of a layout output starts from: the glyphs encoded in the layout and
// the header lines that describe them. Refuses a name that is no C identifier, a dimension
// no layout holds and a glyph of the wrong length.
struct Kodiert {
    std::vector<std::uint8_t> bytes;
    std::size_t je = 0; // bytes a glyph
    std::vector<std::string> zeilen;
};
[[nodiscard]] Ergebnis<Kodiert> kodieren(const Satz& satz, const Ausgabe& ausgabe);

// The glyphs a layout output draws: its bytes read back and decoded under the layout.
[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>>
layoutDecodieren(const Formateintrag& eintrag, std::string_view inhalt, const Ausgabe& ausgabe, int breite, int hoehe);

// Every byte of the array lands in the device's flash; a file's comments and labels do not.
[[nodiscard]] std::size_t layoutGeraeteBytes(const Satz& satz, const Ausgabe& ausgabe);

// For the readers: "Zeile N: grund", a text without its blanks at both ends, and one byte
// value as C or an assembler writes it (0x1F, 0X1f, $1F, 31, with an optional "u").
[[nodiscard]] std::string zeilenFehler(std::size_t nummer, std::string_view grund);
[[nodiscard]] std::string_view ohneRand(std::string_view s);
[[nodiscard]] std::optional<std::uint8_t> byteWert(std::string_view text);

} // namespace Export
