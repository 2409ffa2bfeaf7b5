#pragma once

#include "export/Tabelle.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <optional>
#include <string_view>
#include <vector>

// The preview shows what the firmware gets: the bytes the export would write, decoded
// back by the one table decoder, never the bit texts themselves.
namespace Vorschau {

// Codes 0..127 as the table draws them, or why the export would refuse.
[[nodiscard]] Ergebnis<Export::TabellenGlyphen> wieDasGeraet(const MODUL_ALLGEMEIN::Zeichensatz& satz);

// The glyphs of a line of Windows-1252 bytes; a code the table does not hold (128..255)
// has none and is shown as an empty frame.
[[nodiscard]] std::vector<std::optional<Glyphen::Bitmap>> zeile(const Export::TabellenGlyphen& glyphen,
                                                                std::string_view bytes);

} // namespace Vorschau
