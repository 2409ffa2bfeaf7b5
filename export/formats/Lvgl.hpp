#pragma once

#include "export/Geraeteschrift.hpp"
#include "export/formats/LvglKern.hpp"
#include "glyphs/Ergebnis.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// LVGL's fonts: the C source of an `lv_font_t` with `lv_font_fmt_txt_dsc_t` (LVGL 8 and 9
// alike), and the binary file `lv_font_load` reads. Both 1 bit per pixel, uncompressed,
// glyph ids rising with the Unicode code point as LVGL's own converter numbers them, so
// the files of both agree glyph for glyph.
namespace Lvgl {

// The C source; `name` is the lv_font_t (a C identifier). `hinweise` go into the head
// comment, one line each.
[[nodiscard]] Ergebnis<std::string> cSchreiben(const Export::GeraeteSchrift& schrift, std::string_view name,
                                               const std::vector<std::string>& hinweise);
// The binary font file, its bytes in a string.
[[nodiscard]] Ergebnis<std::string> binSchreiben(const Export::GeraeteSchrift& schrift);

// The bytes a device holds: for C the data arrays and the descriptors on a 32-bit
// target, for the binary file its size.
[[nodiscard]] std::size_t cBytes(const Export::GeraeteSchrift& schrift);
[[nodiscard]] std::size_t binBytes(const Export::GeraeteSchrift& schrift);

// Either file read back: every glyph named by its code point (the project's code is
// unknown to the file and left 0), the advance in whole pixels. Only 1 bit per pixel
// without compression is read; anything else is a message.
[[nodiscard]] Ergebnis<Export::GeraeteSchrift> cLesen(std::string_view text);
[[nodiscard]] Ergebnis<Export::GeraeteSchrift> binLesen(std::string_view bytes);
// The same, building only the glyphs `anfrage` asks for (verify: the project's).
[[nodiscard]] Ergebnis<Export::GeraeteSchrift> cLesenGefragt(std::string_view text, const Export::Anfrage& anfrage);
[[nodiscard]] Ergebnis<Export::GeraeteSchrift> binLesenGefragt(std::string_view bytes, const Export::Anfrage& anfrage);

} // namespace Lvgl
