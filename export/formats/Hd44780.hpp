#pragma once

#include "export/Geraeteschrift.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <string>
#include <string_view>
#include <vector>

// The custom characters of HD44780-type character LCDs: up to eight 5 x 8 characters (or
// four 5 x 10) in the controller's CGRAM, one byte per row with the leftmost pixel in bit 4.
// The glyphs are taken from the top left of the project's cell; a pixel outside the
// character is refused, since the display could not show it.
namespace Hd44780 {

inline constexpr int SPALTEN = 5;

struct Form {
    int zeilen = 8;         // rows of the character (8 or 10)
    int hoechstens = 8;     // characters the CGRAM holds
    int bytesJeZeichen = 8; // CGRAM bytes per character (5 x 10: 16, rows 10..15 zero)
};

// A cell of 10 or 11 rows makes 5 x 10 characters, any other 5 x 8.
[[nodiscard]] Form form(int hoehe);

// The character code that shows CGRAM character `cgram` on the display: 5 x 8 the same
// number (code bits 2..0 are CGRAM address bits 5..3), 5 x 10 twice it (code bits 2..1
// are address bits 5..4, so codes 0/1 and 8/9 both show pattern 0).
[[nodiscard]] int ddramCode(Form f, int cgram);

// Without a choice: the codes 0 up to the number the CGRAM holds, which are also the codes
// that show them on the display.
[[nodiscard]] std::vector<int> standardCodes(int hoehe);

// Everything that keeps the codes from the CGRAM, one German line each naming the code:
// too many characters, a pixel right of column 4 or below the last row, a glyph of the
// wrong length.
[[nodiscard]] std::vector<std::string> befunde(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes);

// The header: the characters as an array of rows, the same bytes as the sequence to
// send after the command 0x40 (CGRAM address 0), which project code each one is, and the
// DDRAM code that shows it.
// Refuses with the first finding.
[[nodiscard]] Ergebnis<std::string> schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes,
                                              std::string_view name, std::string_view quelle);

// The bytes the display's controller receives: bytesJeZeichen for each character.
[[nodiscard]] std::size_t geraeteBytes(int anzahl, int hoehe);

// The characters of the project as the decoder gives them back: the 5-column cell of the
// form's rows at the pen, advance 5, named by their code.
[[nodiscard]] Ergebnis<Export::GeraeteSchrift> erwartet(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                        const std::vector<int>& codes);

// Such a header read back; the rows array and the CGRAM sequence must agree.
[[nodiscard]] Ergebnis<Export::GeraeteSchrift> lesen(std::string_view text);

} // namespace Hd44780
