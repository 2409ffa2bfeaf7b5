#pragma once

#include "check/Pruefung.hpp"
#include "export/Layout.hpp"
#include "export/seed/Tabelle.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <array>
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

// What the device gets from any export: for each code the picture its bytes draw, none
// for a code the export leaves out.
struct Geraetesatz {
    int breite = Export::TABELLEN_BREITE;
    int hoehe = Export::TABELLEN_HOEHE;
    std::array<std::optional<Glyphen::Bitmap>, MODUL_ALLGEMEIN::ANZAHL_CODES> glyphen{};
};

// The table's codes 0..127 decoded back, or a layout export's range encoded in `layout`
// and decoded back; or why that export would refuse the set.
[[nodiscard]] Ergebnis<Geraetesatz> wieDasGeraet(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                 const Pruefung::Exportziel& ziel, Export::Layout layout = {});

[[nodiscard]] std::vector<std::optional<Glyphen::Bitmap>> zeile(const Geraetesatz& glyphen, std::string_view bytes);

} // namespace Vorschau
