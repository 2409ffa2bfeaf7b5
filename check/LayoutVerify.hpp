#pragma once

#include "check/Verify.hpp"
#include "export/formats/Formate.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <string>
#include <string_view>
#include <vector>

// Does an output in a display layout draw the glyphs of its project? The file is read
// back with the layout's own decoder and compared, code by code, with the project's
// glyphs as the export reads them (only "1" is set).
namespace Verify {

// One code whose pixels differ, with its first differing row from the top drawn as text:
// "#" set, "." clear, from the left.
struct LayoutAbweichung {
    int code = 0; // < 0: the glyph of `codepunkt`, beyond the 256 codes
    char32_t codepunkt = 0;
    int zeile = 0;
    std::string erwartet;
    std::string gefunden;
    int zeilenAnders = 0; // how many rows differ
    // Pixels agree, but a byte has bits set beyond the picture (the rest of a last byte):
    // where, in words ("Byte 7: Zeile 3, Spalten 0-4"), and its value found and written.
    std::string ungenutzt{};
    // Pixels agree, but the pen's advance differs: "Vorschub 9 statt 12".
    std::string vorschub{};
};

struct LayoutPruefling {
    Export::Format format = Export::Format::C;
    Export::Layout layout{};
    Export::Codes codes{};
};

// Codes of the range, rising; a glyph whose pixels agree but whose bytes have unused bits
// set is a finding too (the device may read them). A file that is no output of that format, or holds another
// number of bytes than the range and layout need, or a project the export would refuse,
// is a message.
[[nodiscard]] Ergebnis<std::vector<LayoutAbweichung>>
layoutVergleichen(const MODUL_ALLGEMEIN::Zeichensatz& satz, std::string_view datei, const LayoutPruefling& pruefling);

// The same for the formats with a structure of their own (BDF, PSF, PNG sheet): the file
// through the format's decoder, picture by picture. A code the format's entry says its
// writer leaves out (BDF's preset glyphs without `leereBehalten`) is expected empty; where
// the entry reads advances from the file, each glyph's is compared too. Then each extra
// glyph the set has among `ausgabe.unicode`, by its code point (the entry's zusatzLesen): it
// must be in the file with the set's picture and, where the file keeps one, its advance.
[[nodiscard]] Ergebnis<std::vector<LayoutAbweichung>>
bilderVergleichen(const MODUL_ALLGEMEIN::Zeichensatz& satz, std::string_view datei, const Export::Ausgabe& ausgabe);

// One line per code, at most MAX_ZEILEN, then one saying how many more.
[[nodiscard]] std::vector<std::string> layoutZeilen(const std::vector<LayoutAbweichung>& abweichungen);

} // namespace Verify
