#pragma once

#include "export/Formate.hpp"
#include "export/Geraeteschrift.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <string>
#include <string_view>
#include <vector>

// The fonts of the graphics libraries as entries of the table of formats: Adafruit GFX,
// LVGL (C and binary) and HD44780 character LCDs. Each takes its boxes from the one box
// function; verify compares the font a writer makes of the set with the one a file holds.
namespace Export {

// The device font of the codes: each glyph's box and advance from the box function, the
// line height the cell's and the descent below the set's ascent. Named by the code, or
// (`unicode`) by its character in the set's code page; codes without one are left out and
// listed. A glyph of the wrong length is a message naming its code.
struct Schriftauszug {
    GeraeteSchrift schrift;
    std::vector<int> ohneZeichen;
};
[[nodiscard]] Ergebnis<Schriftauszug> geraeteSchrift(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                    const std::vector<int>& codes, bool unicode);

// The codes an output takes: the range chosen; for HD44780 without a choice (the whole
// range) the CGRAM's codes 0..7 (0..3 at 5 x 10).
[[nodiscard]] std::vector<int> gewaehlteCodes(const Ausgabe& ausgabe, int hoehe);

// The entries' functions (see the table in Formate.cpp).
[[nodiscard]] Ergebnis<std::string> gfxSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe);
[[nodiscard]] Ergebnis<std::string> lvglSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe);
[[nodiscard]] Ergebnis<std::string> lvglBinSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe);
[[nodiscard]] Ergebnis<std::string> hd44780Schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe);

// The bytes of the device in the file: GFX's and LVGL's bitmap, the binary font itself,
// HD44780's CGRAM sequence.
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> gfxBytesLesen(std::string_view inhalt);
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> lvglBytesLesen(std::string_view inhalt);
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> lvglBinBytesLesen(std::string_view inhalt);
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> hd44780BytesLesen(std::string_view inhalt);

// The glyphs of `ausgabe.codes` a file draws in cells of breite x hoehe: each box placed
// at the baseline the file states (LVGL's base_line, GFX's NAME_ASCENT; HD44780 at the top
// left). LVGL names characters: they are taken as the default code page's here; verify
// goes by the project's own page.
[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> geraetDecodieren(const Formateintrag& eintrag,
                                                                      std::string_view inhalt,
                                                                      const Ausgabe& ausgabe, int breite, int hoehe);

// The font a writer makes of the set, and the one a file holds.
[[nodiscard]] Ergebnis<GeraeteSchrift> schriftErwartet(const Formateintrag& eintrag,
                                                       const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                       const Ausgabe& ausgabe);
[[nodiscard]] Ergebnis<GeraeteSchrift> gfxSchriftLesen(std::string_view inhalt);
[[nodiscard]] Ergebnis<GeraeteSchrift> lvglSchriftLesen(std::string_view inhalt);
[[nodiscard]] Ergebnis<GeraeteSchrift> lvglBinSchriftLesen(std::string_view inhalt);
[[nodiscard]] Ergebnis<GeraeteSchrift> hd44780SchriftLesen(std::string_view inhalt);

[[nodiscard]] std::size_t gfxGeraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe);
[[nodiscard]] std::size_t lvglGeraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe);
[[nodiscard]] std::size_t lvglBinGeraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe);
[[nodiscard]] std::size_t hd44780GeraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe);

// What keeps the set from the target before anything is written, one German line each:
// the format's own limits (GFX: range, offsets, 16-bit bitmap; LVGL: sizes, characters;
// HD44780: 5 columns, 8 characters).
struct Zielbefund {
    bool fehler = true; // the writer refuses; otherwise written, but not quite as asked
    std::string text;
};
[[nodiscard]] std::vector<Zielbefund> zielBefunde(Format format, const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                 const Ausgabe& ausgabe);

} // namespace Export
