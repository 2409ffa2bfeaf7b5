#pragma once

#include "export/Geraeteschrift.hpp"
#include "export/formats/Format.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <string>
#include <string_view>
#include <vector>

// What the fonts of the graphics libraries (Adafruit GFX, LVGL C and binary, HD44780) share:
// each takes its boxes from the one box function; verify compares the font a writer makes
// of the set with the one a file holds.
namespace Export {

// The device font of the codes: each glyph's box and advance from the box function, the
// line height the cell's and the descent below the set's ascent. Named by the code, or
// (`unicode`) by its character in the set's code page; codes without one are left out and
// listed. A glyph of the wrong length is a message naming its code.
struct Schriftauszug {
    GeraeteSchrift schrift;
    std::vector<int> ohneZeichen;
    std::vector<int> vorbelegt; // never designed, left out by `auszug` unless asked to keep them
};
[[nodiscard]] Ergebnis<Schriftauszug> geraeteSchrift(const Satz& satz, const std::vector<int>& codes, bool unicode);

// The codes an output takes: the range chosen; without a choice (the whole range) the
// format's own default codes where its entry names them (HD44780: the CGRAM's 0..7).
[[nodiscard]] std::vector<int> gewaehlteCodes(const Ausgabe& ausgabe, int hoehe);

// The device font of the output's codes, keyed as its format's entry says. Codes still
// holding the preset are no characters anyone drew: left out and listed, unless
// `ausgabe.leereBehalten`. The set's extra glyphs of `ausgabe.unicode` follow, keyed by
// their code points (code -1), with their own advances and boxes.
[[nodiscard]] Ergebnis<Schriftauszug> auszug(const Satz& satz, const Ausgabe& ausgabe);

// Whether a code still holds the preset of the set's cell.
[[nodiscard]] bool istVorbelegt(const Satz& satz, int code);

// The lines of a font file's head comment: where it comes from, the code page its
// characters follow, the codes left out.
[[nodiscard]] std::vector<std::string> kopfHinweise(const Satz& satz, const Ausgabe& ausgabe, const Schriftauszug& a);

// The device's bytes of a C file: the values of the first uint8_t array whose name is
// `typ` (or, `endetMit`, ends with it).
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> arrayBytes(std::string_view inhalt, std::string_view typ,
                                                             bool endetMit);

// The glyphs of `ausgabe.codes` a file draws in cells of breite x hoehe, read by the
// entry's `schriftLesen`: each box placed at the baseline the file states (LVGL's
// base_line, GFX's NAME_ASCENT; HD44780 at the top left), found by the code or, where the
// entry keys by character, by the output's code page.
[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>>
geraetDecodieren(const Formateintrag& eintrag, std::string_view inhalt, const Ausgabe& ausgabe, int breite, int hoehe);

// The font a file holds, of the code points `anfrage` asks for where the entry can read so.
[[nodiscard]] Ergebnis<GeraeteSchrift> gefragtLesen(const Formateintrag& eintrag, std::string_view inhalt,
                                                    const Anfrage& anfrage);

// The font a writer makes of the set, and the one a file holds.
[[nodiscard]] Ergebnis<GeraeteSchrift> schriftErwartet(const Formateintrag& eintrag, const Satz& satz,
                                                       const Ausgabe& ausgabe);
// The default of an entry's `schriftErwartet`: the font of `auszug`.
[[nodiscard]] Ergebnis<GeraeteSchrift> auszugsSchrift(const Satz& satz, const Ausgabe& ausgabe);

// The findings of a font checked by `pruefen` (GFX's, LVGL's limits), and the codes its
// code page leaves out.
[[nodiscard]] std::vector<Zielbefund> schriftBefunde(const Satz& satz, const Ausgabe& ausgabe,
                                                     Status (*pruefen)(const GeraeteSchrift& schrift));

// For the entries that key glyphs by character: a code without one on the project's page
// is left out, and why.
[[nodiscard]] bool ohneZeichenLaesstAus(const Satz& satz, const Ausgabe& ausgabe, int code);
[[nodiscard]] std::string_view ohneZeichenGrund(const Ausgabe& ausgabe);

// For the entries that write what `auszug` gives: a preset code is left out (unless kept),
// and with `nachZeichen` one without a character too; and why.
[[nodiscard]] bool auszugLaesstAus(const Satz& satz, const Ausgabe& ausgabe, int code);
[[nodiscard]] std::string_view auszugGrund(const Ausgabe& ausgabe);

// "1-31, 127, 129": codes as ranges, for a comment or a message.
[[nodiscard]] std::string codeBereichText(const std::vector<int>& codes);

} // namespace Export
