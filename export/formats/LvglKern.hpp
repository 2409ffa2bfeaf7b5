#pragma once

#include "export/Geraeteschrift.hpp"
#include "glyphs/Ergebnis.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

// What LVGL's C source and its binary font share: the character maps, LVGL's limits, and for
// the two files that write and read them the helpers of `intern`.
namespace Lvgl {

// A character map: a run of code points with its first glyph id. A range maps every
// code point from `start` on (`ids`: the glyph id offsets of a range with holes), a list
// the code points of `liste` (offsets from `start`).
struct Cmap {
    enum class Art { Bereich, BereichMitLuecken, Liste };
    Art art = Art::Bereich;
    std::uint32_t start = 0;
    std::uint32_t laenge = 0; // code points covered: last - start + 1
    std::uint16_t ersteId = 0;
    std::vector<std::uint8_t> ids{};    // BereichMitLuecken: one per code point, 0 none
    std::vector<std::uint16_t> liste{}; // Liste: code point - start of each glyph
};

// The fewest bytes of maps for the code points (rising, without duplicates, glyph ids
// 1..N in that order): runs as ranges, scattered code points as lists.
[[nodiscard]] std::vector<Cmap> cmapsPlanen(const std::vector<std::uint32_t>& zeichen);

// The most maps LVGL's font counts (cmap_num, 9 bits).
inline constexpr std::size_t MAX_CMAPS = 511;

// LVGL's limits for the glyphs, checked by both writers and by lint: a message naming the
// first code beyond them, or a code point given twice, or the maps beyond MAX_CMAPS.
[[nodiscard]] Status pruefen(const Export::GeraeteSchrift& schrift);

} // namespace Lvgl

namespace Lvgl::intern {

using Export::GeraeteGlyphe;
using Export::GeraeteSchrift;

// The map types as LVGL numbers them (lv_font_fmt_txt_cmap_type_t and the binary file).
inline constexpr int TYP_BEREICH_VOLL = 0;
inline constexpr int TYP_LISTE_VOLL = 1;
inline constexpr int TYP_BEREICH = 2;
inline constexpr int TYP_LISTE = 3;

[[nodiscard]] int typNummer(Cmap::Art a);
[[nodiscard]] const char* typName(Cmap::Art a);
// LVGL's offset of the box: its bottom row from the baseline, up positive.
[[nodiscard]] int ofsY(const GeraeteGlyphe& g);
// The glyphs in the order of their glyph ids 1..N: rising code point.
[[nodiscard]] std::vector<const GeraeteGlyphe*> nachZeichen(const GeraeteSchrift& schrift);
[[nodiscard]] std::vector<std::uint32_t> zeichenListe(const std::vector<const GeraeteGlyphe*>& glyphen);
// Bits a value needs, as LVGL's converter counts them.
[[nodiscard]] int bitsOhneVorzeichen(std::uint32_t v);
[[nodiscard]] int bitsMitVorzeichen(int v);
// Little-endian writing for the binary file.
void le(std::string& s, std::uint32_t v, int bytes);
void auf4(std::string& s);
void setzenLe(std::string& s, std::size_t stelle, std::uint32_t v);

// What both files hold once read: the glyphs by id, and which code point names which id.
struct Rohglyphe {
    std::size_t bitmapBit = 0; // where its pixels start
    int vorschub16 = 0;        // 1/16 pixel
    int breite = 0, hoehe = 0, ofsX = 0, ofsY = 0;
};
struct Rohschrift {
    std::vector<Rohglyphe> glyphen;                                 // by id, 0 reserved
    std::vector<std::pair<std::uint32_t, std::uint32_t>> zuordnung; // code point, id
    int zeilenhoehe = 0, unterlaenge = 0;
};

// The glyph ids of a map, as LVGL looks code points up in it.
[[nodiscard]] Status zuordnen(int typ, std::uint32_t start, std::uint32_t laenge, std::uint32_t ersteId,
                              const std::vector<std::int64_t>& liste, const std::vector<std::int64_t>& ids,
                              Rohschrift& roh);
// The most glyph ids LVGL's maps can reach: a first id of 16 bits plus an offset of 16.
inline constexpr std::size_t MAX_GLYPHEN = 65535 + 65535;

// The font of what was read: each code point's glyph (of those `anfrage` asks, where it
// asks) with its pixels out of the bitmap.
[[nodiscard]] Ergebnis<GeraeteSchrift> aufbauen(const Rohschrift& roh, std::span<const std::uint8_t> bitmap,
                                                const Export::Anfrage* anfrage = nullptr);

} // namespace Lvgl::intern
