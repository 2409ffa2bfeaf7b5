#pragma once

#include "export/formats/Schriftplan.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <string>
#include <string_view>

// The TrueType font compressed for the web (WOFF2, what a page's @font-face loads): every
// table as it stands (the null transform, also for `glyf` and `loca`), all in one Brotli
// stream. Read back the same way; a file with transformed tables is refused, naming why.
namespace Export {

[[nodiscard]] Ergebnis<std::string> woff2Schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                   const PixelschriftOptionen& optionen);

// Any TrueType font's bytes as WOFF2.
[[nodiscard]] Ergebnis<std::string> woff2AusTtf(std::string_view ttf);

// The TrueType font inside a WOFF2 file, for reading it back.
[[nodiscard]] Ergebnis<std::string> woff2Entpacken(std::string_view woff2);

// The file begins as WOFF2 does ("wOF2").
[[nodiscard]] bool istWoff2(std::string_view inhalt);

} // namespace Export
