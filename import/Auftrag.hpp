#pragma once

#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"
#include "import/Import.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// A whole import from font file to project file, as `sft import` runs it, and the
// readers of its option texts.
namespace Import {

struct Auftrag {
    std::string schrift{};
    std::optional<std::string> basis{};                    // a project file
    std::optional<MODUL_ALLGEMEIN::Dimension> dimension{}; // else the base's, else 16 x 24
    Optionen optionen{};
    std::string ausgabe{};
    // The font is a PNG sheet of glyphs (`sft import --sheet`), its first cell the first code.
    std::optional<Schrift::Bogenangabe> bogen{};
    // The font is a table of fixed cells in this layout (`sft import --layout`); its cell is
    // the dimension (or the base's), else the file's own; its codes those of --codes.
    std::optional<Export::Layout> tabelle{};
};

// Why the output may not be written: it is the font or the base itself (the same device
// and inode, however the path spells or links it), which the output would replace.
// Nothing when it names no input.
[[nodiscard]] std::optional<std::string> ausgabeIstEingabe(const Auftrag& auftrag);

// Reads the base (or presets a glyph set of the dimension), imports the font into it.
// Without a dimension and a base, a font that states a cell of its own (a device font, a
// table) gives it: the smallest holding every glyph at the font's baseline; one beyond the
// grid's 512 pixels is refused, naming it.
// and writes the result as the editor writes a project, atomically. Nothing is written
// when the font or the base cannot be read. The report on success.
// The font "-" is read from standard input; the output "-" is the project's text in
// `standardAusgabe` instead of a file.
[[nodiscard]] Ergebnis<Bericht> ausfuehren(const Auftrag& auftrag, std::string* standardAusgabe = nullptr);

// A base of another dimension than --dimension asks for would give a project of glyphs of
// two lengths: refused, naming both.
[[nodiscard]] Status basisPruefen(const Auftrag& auftrag);

// "16x24": width and height 1 to 255 (or a cell of at most 512 pixels, as 512x1);
// otherwise the reason ("256x256: jede Seite höchstens 255 Pixel").
[[nodiscard]] Ergebnis<MODUL_ALLGEMEIN::Dimension> dimensionPruefen(std::string_view text);
// The same without the reason.
[[nodiscard]] std::optional<MODUL_ALLGEMEIN::Dimension> dimensionLesen(std::string_view text);
// "32-126" or one code "65", within 0..255.
[[nodiscard]] std::optional<std::pair<int, int>> codesLesen(std::string_view text);
// "16x16": columns and rows of a sheet, each 1 and up.
[[nodiscard]] std::optional<std::pair<int, int>> bogenLesen(std::string_view text);
// "X,Y", each an integer that may be negative.
[[nodiscard]] std::optional<Versatz> versatzLesen(std::string_view text);

} // namespace Import
