#pragma once

#include "export/Geraeteschrift.hpp"
#include "export/formats/Formate.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// u8x8's fonts, drawn straight into the display's 8x8 tiles without a frame buffer: a 4-byte
// header (first and last code, tiles across and down), then for every code from first to last
// its tiles row after row, each tile 8 bytes, one per column with the top pixel in bit 0.
// Named by the project's code, as DrawString passes bytes; codes not chosen in between are
// blank tiles. Only cells whose width and height are multiples of 8 fit.
namespace U8x8 {

inline constexpr std::size_t KOPF_BYTES = 4;

// The cell as tiles; refused, saying why, unless both sides are multiples of 8 and the tiles
// of one glyph fit u8x8's one-byte count.
struct Kacheln {
    int quer = 0;
    int hoch = 0;
};
[[nodiscard]] Ergebnis<Kacheln> kacheln(int breite, int hoehe);

// The array's bytes for the codes (presets count as not chosen). Refused: a cell that is no
// grid of tiles, no code, a font beyond u8x8's 16-bit offsets.
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> kodieren(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                           const std::vector<int>& codes);

// The C source: a comment and the array in U8X8_FONT_SECTION.
[[nodiscard]] Ergebnis<std::string> schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes,
                                              std::string_view name, std::string_view quelle = {});

// The array's size; 0 when the writer refuses.
[[nodiscard]] std::size_t geraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes);

// The font the bytes hold: every code from first to last as its whole cell (box the cell, at
// the top left, advance the cell's width). A size that does not match the header is a message.
[[nodiscard]] Ergebnis<Export::GeraeteSchrift> decodieren(std::span<const std::uint8_t> font);
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> bytesLesen(std::string_view text);
[[nodiscard]] Ergebnis<Export::GeraeteSchrift> lesen(std::string_view text);

// The pictures of the codes in cells of breite x hoehe; a code outside the font is empty.
[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> zellen(std::string_view text, const std::vector<int>& codes,
                                                            int breite, int hoehe);

// The font the writer makes of the set, in the reader's form, for verify.
[[nodiscard]] Ergebnis<Export::GeraeteSchrift> erwartetFuer(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                            const std::vector<int>& codes);

// For an entry of the table of formats.
[[nodiscard]] Ergebnis<std::string> eintragSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                     const Export::Ausgabe& ausgabe);
[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> eintragDecodieren(const Export::Formateintrag& eintrag,
                                                                       std::string_view inhalt,
                                                                       const Export::Ausgabe& ausgabe, int breite,
                                                                       int hoehe);
[[nodiscard]] std::size_t eintragGeraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Export::Ausgabe& ausgabe);
[[nodiscard]] Ergebnis<Export::GeraeteSchrift> erwartet(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                        const Export::Ausgabe& ausgabe);

} // namespace U8x8
