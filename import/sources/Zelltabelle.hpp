#pragma once

#include "import/Quelle.hpp"

#include <memory>
#include <string_view>

// Tables of fixed cells as C or asm source: the bytes of the first initializer (a C array)
// or the .db lines, glyph after glyph in a stated layout; the project's own layout export
// and the classic 5x7 glcdfont of the display drivers are such tables.
namespace Import {

// The table's glyphs. The cell comes from the statement, else from the file's own macros
// (NAME_WIDTH, NAME_HEIGHT, as the layout export writes them); the codes from the statement,
// else from NAME_CODES or NAME_FIRST_CODE, else from 0, one glyph for every whole cell of
// bytes. Refused with the reason: no cell, bytes that are no whole number of cells or more
// cells than codes, codes beyond 255.
[[nodiscard]] Ergebnis<std::unique_ptr<Quelle>> tabelleOeffnen(std::string_view text, const Tabellenangabe& angabe,
                                                               const Anfrage& anfrage, std::string_view was);

} // namespace Import
