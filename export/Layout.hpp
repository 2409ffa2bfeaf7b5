#pragma once

#include "glyphs/Bitmap.hpp"
#include "glyphs/Codeauswahl.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The byte layouts display drivers expect, besides the seed's table: a glyph's pixels
// as rows, as columns, or as pages of eight rows (SSD1306-type controllers), with the
// first pixel of a byte in its most or its least significant bit. Each layout is one
// walk over the pixels that the encoder and the decoder share, so the two cannot drift
// apart.
namespace Export {

enum class Anordnung { Zeilen, Spalten, Seiten };
enum class Bitfolge { Msb, Lsb };

struct Layout {
    Anordnung anordnung = Anordnung::Zeilen;
    Bitfolge bitfolge = Bitfolge::Msb;
    // Rows only: a row narrower than its bytes sits against the low end, its rightmost
    // pixel in the last bit of the last byte (as HD44780 packs 5 pixels in bits 4-0);
    // otherwise against the high end, the unused bits at the right.
    bool rechtsbuendig = false;
    friend bool operator==(const Layout&, const Layout&) = default;
};

// The names the command line and the dialog use: rows, columns, pages; msb, lsb. Each
// enum's names stand in one table; the readers and the help list from it.
struct Anordnungseintrag {
    Anordnung wert;
    std::string_view name;
    std::string_view beschreibung;
};
struct Bitfolgeeintrag {
    Bitfolge wert;
    std::string_view name;
    std::string_view beschreibung;
};
[[nodiscard]] std::span<const Anordnungseintrag> anordnungen();
[[nodiscard]] std::span<const Bitfolgeeintrag> bitfolgen();
[[nodiscard]] std::string_view name(Anordnung a);
[[nodiscard]] std::string_view name(Bitfolge b);
[[nodiscard]] Ergebnis<Anordnung> anordnungLesen(std::string_view text);
[[nodiscard]] Ergebnis<Bitfolge> bitfolgeLesen(std::string_view text);
// The order a driver of that layout usually wants: pages lsb, rows and columns msb.
[[nodiscard]] Bitfolge ueblicheBitfolge(Anordnung a);

// The codes an export writes: a range, both ends included, or a list with gaps
// ("32-126,0xC4"), rising, whose ends are `erster` and `letzter`.
struct Codes {
    int erster = 0;
    int letzter = MODUL_ALLGEMEIN::ANZAHL_CODES - 1;
    std::bitset<MODUL_ALLGEMEIN::ANZAHL_CODES> liste{}; // none set: every code of the range
    [[nodiscard]] int anzahl() const
    {
        // A range whose start lies beyond its end holds nothing.
        return liste.none() ? std::max(0, letzter - erster + 1) : static_cast<int>(liste.count());
    }
    // The i-th code written.
    [[nodiscard]] int code(int i) const;
    // Every code written, in order: what a loop over a list wants, code(i) being a search.
    [[nodiscard]] std::vector<int> folge() const;
    [[nodiscard]] bool enthaelt(int c) const;
    [[nodiscard]] bool luecken() const { return liste.any(); }
    friend bool operator==(const Codes&, const Codes&) = default;
};

// What --codes takes (Codeauswahl::listeLesen): "32-127", "65", "32-126,0xC4,0xD6". An
// item "U+XXXX" is refused, naming it: the command does not take such characters yet.
[[nodiscard]] Ergebnis<Codes> codesLesen(std::string_view text);
// A --codes list with "U+XXXX" and "U+XXXX-U+YYYY" items: "32-126,U+0400-U+04FF,U+20AC".
// `codes` is the codes part alone, as codesLesen gives it, and holds nothing (anzahl() 0)
// when only such characters are listed; `unicode` the characters, rising and merged.
struct CodesMitUnicode {
    Codes codes{};
    std::vector<Codeauswahl::Bereich> unicode{};
};
[[nodiscard]] Ergebnis<CodesMitUnicode> codesMitUnicodeLesen(std::string_view text);
// The codes of a rising list without repeats: the range it covers, with the list where it has
// gaps; an empty list holds nothing.
[[nodiscard]] Codes codesAusListe(const std::vector<int>& liste);
// The codes as a header names them: "32..127" for a range, "32-126,196,214" for a list.
[[nodiscard]] std::string codesText(const Codes& codes);

// A dimension a layout can hold: both sides at least 1, at most 512 pixels; with
// `grosseZellen` (for a writer or reader made for big cells) also any with each side at most 255.
[[nodiscard]] Status dimensionPruefen(int breite, int hoehe, bool grosseZellen = false);

// Bytes of one glyph: rows H * ceil(W / 8), columns and pages W * ceil(H / 8).
[[nodiscard]] int bytesJeZeichen(Layout layout, int breite, int hoehe);

// Which pixels byte `index` of a glyph holds, in words: "Zeile 3, Spalten 8-15",
// "Spalte 2, Zeilen 0-7", "Seite 1 (Zeilen 8-15), Spalte 4"; ends that hold fewer than
// eight pixels name only those. Outside the glyph: empty.
[[nodiscard]] std::string byteOrt(Layout layout, int breite, int hoehe, int index);

// Writes bytesJeZeichen() bytes for the glyph to `ziel`; bits of pixels outside the
// picture (the rest of a last byte) are 0. Any cell up to 255 x 255; beyond it all 0.
void codieren(const Glyphen::Bitmap& glyphe, Layout layout, std::span<std::uint8_t> ziel);
[[nodiscard]] std::vector<std::uint8_t> codieren(const Glyphen::Bitmap& glyphe, Layout layout);

// The picture the bytes draw; bits beyond the picture are ignored. Fewer bytes than
// bytesJeZeichen() leave the missing pixels clear. Any cell up to 255 x 255; beyond it clear.
[[nodiscard]] Glyphen::Bitmap decodieren(std::span<const std::uint8_t> bytes, Layout layout, int breite, int hoehe);

// The glyphs of the codes as the export sees them (only "1" is set). A glyph whose text
// does not have BREITE x HOEHE characters is a message naming its code, as the export
// refuses a wrong length instead of guessing. `grosseZellen`: for a writer that takes cells
// beyond the layouts' 512 pixels, sides up to 255 each.
[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> glyphenLesen(const MODUL_ALLGEMEIN::Zeichensatz& satz, Codes codes,
                                                                  bool grosseZellen = false);

// What glyphenLesen refuses, for a writer that reads the bit texts themselves: a dimension
// a layout cannot hold (with `grosseZellen` one beyond 255 a side), a text of the codes whose
// length is not BREITE x HOEHE.
[[nodiscard]] Status textePruefen(const MODUL_ALLGEMEIN::Zeichensatz& satz, Codes codes, bool grosseZellen = false);

// All codes of the range, glyph after glyph in rising code order. `grosseZellen` as for
// glyphenLesen: without it a cell beyond 512 pixels is refused, as the seed's frame is.
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> satzCodieren(const MODUL_ALLGEMEIN::Zeichensatz& satz, Layout layout,
                                                               Codes codes, bool grosseZellen = false);

// The glyphs of `codes.anzahl()` glyphs of bytes; any other number of bytes is a message.
[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> satzDecodieren(std::span<const std::uint8_t> bytes, Layout layout,
                                                                    int breite, int hoehe, Codes codes,
                                                                    bool grosseZellen = false);

} // namespace Export
