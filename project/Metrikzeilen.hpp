#pragma once

#include "glyphs/Metrik.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The metrics part of a project file: the lines after the 257 that hold the dimension and
// the glyphs, which readers of the 257-line format read past. Only values that differ from
// the defaults are written, so a project without metrics has no such part at all.
//
//   SFT-METRICS 1            the marker: format and version, always line 258
//   ascent=19                rows above the baseline
//   spacing=1                what the proportional rule adds
//   name=DejaVu Sans Mono    the family
//   codepage=CP437           the code page by its name (glyphs/Codeseite.hpp)
//   xheight=11               the guides: x-height and cap height above the baseline,
//   capheight=15               the descender below it, in rows
//   descender=4
//   advance 65=12            the pen's move after code 65
//   kern 65 86=-1            the kerning pair A, V: one pixel closer (codes, pixels ±127)
//
// Plain text, CR LF, Windows-1252 like the rest of the file. Blanks around keys and
// values are allowed. A later version only adds keys; keys this program does not know,
// and lines starting with "#", are kept and written back unchanged after the known ones,
// as many as fit beside every known key in the lines the reader takes: what is written is
// always read back whole. A line that is none of these is reported by its number and
// skipped.
namespace Metrikzeilen {

inline constexpr std::string_view KENNUNG = "SFT-METRICS";
inline constexpr int VERSION = 1;
// The most lines read after the marker: every advance, every kerning pair, the font's keys
// and room for keys of later versions, and still a bound on what a file can make the
// reader hold.
inline constexpr std::size_t MAX_ZEILEN = 4096 + Glyphen::MAX_KERNPAARE;
// The known keys written at most: ascent, spacing, name, code page, every advance and
// every kerning pair.
inline constexpr std::size_t MAX_EIGENE = 4 + Glyphen::ANZAHL_VORSCHUEBE + Glyphen::MAX_KERNPAARE;
// The foreign lines (unknown keys, "#" lines) kept at most, so that they and every known
// key together never exceed what the reader takes.
inline constexpr std::size_t MAX_FREMDE = MAX_ZEILEN - MAX_EIGENE;
// Line number of the marker in the file.
inline constexpr int ERSTE_ZEILE = 258;

// The lines with their CR LF for glyphs of `dimension`: only values that differ from
// what they default to there (an ascent equal to the height, an advance equal to the
// width are not written); empty when nothing differs.
[[nodiscard]] std::string text(const Glyphen::Metrik& metrik, const MODUL_ALLGEMEIN::Dimension& dimension);

struct Gelesen {
    Glyphen::Metrik metrik{};
    // One German line per line that was skipped, naming its number in the file.
    std::vector<std::string> hinweise{};
};

// The metrics from the lines after line 257 (without their line ends, the marker first).
// No marker there: the defaults, and the lines are not looked at, as before metrics.
[[nodiscard]] Gelesen lesen(const std::vector<std::string_view>& zeilen);

} // namespace Metrikzeilen
