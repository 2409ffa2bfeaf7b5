#pragma once

#include "export/Geraeteschrift.hpp"
#include "import/Quelle.hpp"

#include <memory>
#include <string>

// What the device fonts (Adafruit GFX, u8g2, u8x8, LVGL as C and binary, tables of fixed
// cells) share once their reader has drawn them: a font of tight boxes against the pen and
// the baseline, each glyph keyed by the project's code or by its Unicode character.
namespace Import {

struct Geraeteangabe {
    std::string beschreibung; // "Adafruit-GFX-Schrift", in the report
    bool unicode = false;     // keyed by Unicode character (u8g2, LVGL), else by code
    bool mitMetrik = true;    // a table of cells states no baseline nor advances
    std::string familie{};    // the font's C name, which the project takes as its name
    // Keyed by code, those keys beyond 255 being Unicode code points, taken as characters
    // beyond the codes (GFX, whose export writes such a font by code point).
    bool jenseitsUnicode = false;
};

// The source of a font a reader gave: the cell is the smallest holding every glyph a code
// of the chosen code page or a listed character reaches at the font's baseline (ascent line on row 0; where a box
// reaches left of the pen, every glyph moves right by as much, so text keeps its spacing and the advances stay);
// fillers (a GFX range's gaps) count as no glyph.
[[nodiscard]] std::unique_ptr<Quelle> geraeteQuelle(Export::GeraeteSchrift schrift, Geraeteangabe angabe);

// The message of a reader's refusal, naming the file.
[[nodiscard]] Ergebnis<std::unique_ptr<Quelle>> geraeteFehler(const Anfrage& anfrage, std::string_view was,
                                                              const std::string& grund);

// Whether a C text is declarations of data only: each a type and its qualifiers, the name,
// an array's size and attributes (`PROGMEM`, `U8G2_FONT_SECTION("...")`), and an initializer
// of numbers, strings, names, casts and designators; preprocessor lines are kept as they are.
// A function, a type's definition or a statement is refused naming its line: the readers take
// the text as data, and what is none is not silently passed over.
[[nodiscard]] Status nurDaten(std::string_view text);

// The font's name in its C text: the variable of type `typ` (GFXfont, lv_font_t), or the
// first name that starts with `vorsilbe` (u8g2_font_); empty where there is none.
[[nodiscard]] std::string variablenName(std::string_view text, std::string_view typ);
[[nodiscard]] std::string nameMitVorsilbe(std::string_view text, std::string_view vorsilbe);

// Whether the text holds `wort` as a whole C name (not inside a longer one).
[[nodiscard]] bool nenntName(std::string_view text, std::string_view wort);

// Whether the bytes may be C text at all: a binary font (TrueType, OpenType, WOFF, PCF, ...)
// has a NUL among its first eight bytes, which no source file has, and is then not searched
// through for the names of the C sources.
[[nodiscard]] bool kannQuelltextSein(std::string_view daten);

} // namespace Import
