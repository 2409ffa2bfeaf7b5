#pragma once

#include "export/Geraeteschrift.hpp"
#include "export/formats/Formate.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Codeauswahl.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// u8g2's compressed fonts (the graphics library of most monochrome displays on Arduino and ESP
// boards): a 23-byte header, then each glyph's tight box and advance in bit fields of widths
// the font chooses and its pixels run-length encoded, row after row from the top; the glyphs
// up to 255 in one list (entered at 'A' and 'a' by two offsets), those beyond behind a small
// lookup table. Glyphs are named by their Unicode character, as drawUTF8 looks them up. The C
// array is a string literal as u8g2's own fonts are, in U8G2_FONT_SECTION.
namespace U8g2 {

inline constexpr std::size_t KOPF_BYTES = 23;
inline constexpr int MAX_GLYPH_BYTES = 255;    // the jump to the next glyph is one byte
inline constexpr int GLYPHEN_JE_EINTRAG = 100; // glyphs beyond 255 behind one lookup entry

// The header's fields, as the format states them.
struct Kopf {
    int glyphen = 0; // the number of glyphs, 255 standing for 255 and more
    int bbxModus = 0;
    int m0 = 0; // bits of a run of clear pixels
    int m1 = 0; // bits of a run of set pixels
    int bitsW = 0, bitsH = 0, bitsX = 0, bitsY = 0, bitsD = 0;
    int bbxBreite = 0, bbxHoehe = 0, bbxX = 0, bbxY = 0; // the box around every glyph's
    int aufstiegA = 0, abstiegG = 0, aufstiegKlammer = 0, abstiegKlammer = 0;
    unsigned posA = 0, posKleinA = 0, posUnicode = 0; // from the end of the header
};
[[nodiscard]] Ergebnis<Kopf> kopfLesen(std::span<const std::uint8_t> font);

// What the writer takes of a set: the codes asked for, named by their character in the
// set's code page; codes without one and presets (never designed) left out and listed; then
// the set's extra glyphs of the characters `unicode` lists, by their code point.
struct Auszug {
    Export::GeraeteSchrift schrift;
    std::vector<int> ohneZeichen;
    std::vector<int> vorbelegt;
};
[[nodiscard]] Ergebnis<Auszug> auszug(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes,
                                      const std::vector<Codeauswahl::Bereich>& unicode = {});

// The font's bytes, in the smallest encoding: every pair of run widths is tried. Refused
// before anything is made, naming the code: a glyph larger than 255 bytes however encoded,
// a box wider or higher than 127 (the library's decoder holds both in an int8_t), an offset
// or advance beyond the format's fields, a character beyond U+FFFF or twice; and a box
// around all glyphs beyond the header's int8_t fields.
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> kodieren(const Export::GeraeteSchrift& schrift);

// The C source: a comment, the cell's ascent and height as macros (no flash) and the array.
// The name must be a C identifier.
[[nodiscard]] Ergebnis<std::string> schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes,
                                              std::string_view name, std::string_view quelle = {},
                                              const std::vector<Codeauswahl::Bereich>& unicode = {});

// The array's size, what the font costs in flash; 0 when the writer refuses the set.
[[nodiscard]] std::size_t geraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes,
                                       const std::vector<Codeauswahl::Bereich>& unicode = {});

// The font the bytes hold: every glyph of both lists, boxes placed as in GeraeteGlyphe (the
// library's y offset counts up to the box's bottom). Bounded by the bytes: a jump past the
// end, a glyph whose runs overflow its box or whose bits run out, codes out of order are
// messages. Line height and descent from the font's box.
[[nodiscard]] Ergebnis<Export::GeraeteSchrift> decodieren(std::span<const std::uint8_t> font);

// Where u8g2's lookup finds the glyph of `zeichen`, as the library walks the font (from 'A'
// or 'a' for codes up to 255, through the lookup table beyond): the offset of the glyph's
// first byte in the array, nothing where it finds none. Bounded like the decoder.
[[nodiscard]] std::optional<std::size_t> finden(std::span<const std::uint8_t> font, std::uint32_t zeichen);

// A C file holding such a font (the array in a string literal or as numbers): its bytes.
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> bytesLesen(std::string_view text);

// The font of such a file; the cell's ascent and height from the writer's macros where the
// file has them, else from the font's box.
[[nodiscard]] Ergebnis<Export::GeraeteSchrift> lesen(std::string_view text);

// The pictures in cells of breite x hoehe for the codes (characters by `seite`), each box at
// the baseline the file states; a code the file lacks gives an empty cell.
[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> zellen(std::string_view text, const std::vector<int>& codes,
                                                            Glyphen::Codeseite seite, int breite, int hoehe);

// For the head comments: codes as ranges ("32-126, 196"), and where the glyphs come from
// ("Aus NAME, Zelle 16x24").
[[nodiscard]] std::string codeBereiche(const std::vector<int>& codes);
[[nodiscard]] std::string herkunft(const MODUL_ALLGEMEIN::Zeichensatz& satz, std::string_view quelle);

// For an entry of the table of formats.
[[nodiscard]] Ergebnis<std::string> eintragSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                     const Export::Ausgabe& ausgabe);
[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> eintragDecodieren(const Export::Formateintrag& eintrag,
                                                                       std::string_view inhalt,
                                                                       const Export::Ausgabe& ausgabe, int breite,
                                                                       int hoehe);
[[nodiscard]] std::size_t eintragGeraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Export::Ausgabe& ausgabe);
// The font the writer makes of the set, for verify to compare with lesen().
[[nodiscard]] Ergebnis<Export::GeraeteSchrift> erwartet(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                        const Export::Ausgabe& ausgabe);

} // namespace U8g2
