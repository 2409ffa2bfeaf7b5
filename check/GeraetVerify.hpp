#pragma once

#include "export/Geraeteschrift.hpp"
#include "export/formats/Formate.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <optional>
#include <string_view>

// Does a font for a graphics library (GFX, LVGL, HD44780) hold the glyphs of its project?
// The file is read by the format's own decoder and compared, glyph by glyph, with the
// font the writer makes of the set: pixels, box and advance.
namespace Verify {

// The first code that differs; nothing when every glyph agrees. A file the decoder cannot
// read, or a project the export would refuse, is a message.
[[nodiscard]] Ergebnis<std::optional<Export::Unterschied>>
geraetVergleichen(const MODUL_ALLGEMEIN::Zeichensatz& satz, std::string_view datei, const Export::Ausgabe& ausgabe);

} // namespace Verify
