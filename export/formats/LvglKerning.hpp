#pragma once

#include "export/CQuelltext.hpp"
#include "export/formats/LvglKern.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// LVGL's kerning pairs, for its C source and its binary font: glyph ids left and right,
// sorted by them as LVGL searches them, each value a signed byte in 1/16 pixel (4.4) that
// LVGL multiplies by kern_scale (12.4, 16 is 1.0). Whole pixels up to ±7 fit at scale 1;
// larger ones take the smallest power of two as scale that keeps every value exact.
namespace Lvgl::intern {

struct Kernplan {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ids{};
    std::vector<int> werte{}; // the signed bytes
    int skala = 16;           // kern_scale
    bool breiteIds = false;   // 16-bit glyph ids: more than 255 glyphs

    [[nodiscard]] bool leer() const { return ids.empty(); }
};

// LVGL adds a pair's value to the left glyph's advance without a sign: a pair that makes
// it negative is a message naming the pair.
[[nodiscard]] Status kernPruefen(const GeraeteSchrift& schrift);

// The pairs of the font by the glyph ids of `nachZeichen`.
[[nodiscard]] Kernplan kernPlanen(const GeraeteSchrift& schrift);

// The C arrays and the lv_font_fmt_txt_kern_pair_t `kern_pairs`; empty without pairs.
[[nodiscard]] std::string kernC(const Kernplan& plan);
// The binary font's table `kern` of format 0; empty without pairs.
[[nodiscard]] std::string kernBin(const Kernplan& plan);

// The pairs of a C source (the fields of lv_font_fmt_txt_dsc_t in `dsc`) or of the binary
// table `kern` (its bytes after the 8-byte head), into `schrift`, whose characters `roh`
// maps to glyph ids. Marks the font as one that holds kerning.
[[nodiscard]] Status kernCLesen(const std::string& code, const std::vector<CQuelltext::Feld>& dsc,
                                const Rohschrift& roh, GeraeteSchrift& schrift);
[[nodiscard]] Status kernBinLesen(std::span<const std::uint8_t> tabelle, bool breiteIds, int skala,
                                  const Rohschrift& roh, GeraeteSchrift& schrift);
// The same for a font just built: the font with its pairs, or the first message.
[[nodiscard]] Ergebnis<GeraeteSchrift> mitKerningC(Ergebnis<GeraeteSchrift> schrift, const std::string& code,
                                                   const std::vector<CQuelltext::Feld>& dsc, const Rohschrift& roh);
[[nodiscard]] Ergebnis<GeraeteSchrift> mitKerningBin(Ergebnis<GeraeteSchrift> schrift,
                                                     std::span<const std::uint8_t> tabelle, bool breiteIds, int skala,
                                                     const Rohschrift& roh);

} // namespace Lvgl::intern
