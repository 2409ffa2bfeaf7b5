#pragma once

#include "glyphs/Ergebnis.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

// Reading a Linux console font (PSF1 or PSF2): the header, the glyph bitmaps (rows top down,
// bit 7 of each byte the leftmost pixel, rows padded to whole bytes) and the optional table
// of the Unicode characters each glyph shows. One reader for every caller: the import, the
// check of a written file and the device preview.
namespace Export {

// The format's constants, for the reader and the writer alike.
namespace PsfKennung {
inline constexpr std::array<std::uint8_t, 2> PSF1_MAGIE{0x36, 0x04};
inline constexpr std::array<std::uint8_t, 4> PSF2_MAGIE{0x72, 0xB5, 0x4A, 0x86};
inline constexpr unsigned PSF1_512 = 0x01;     // mode: 512 glyphs, else 256
inline constexpr unsigned PSF1_TABELLE = 0x02; // mode: a Unicode table follows
inline constexpr unsigned PSF1_FOLGEN = 0x04;  // mode: the table holds sequences
inline constexpr std::size_t PSF1_KOPF = 4;
inline constexpr std::uint32_t PSF2_TABELLE = 0x01; // flags: a Unicode table follows
inline constexpr std::size_t PSF2_KOPF = 32;
inline constexpr unsigned PSF1_ENDE = 0xFFFF;  // a glyph's list ends
inline constexpr unsigned PSF1_FOLGE = 0xFFFE; // sequences follow in the list
inline constexpr unsigned PSF2_ENDE = 0xFF;
inline constexpr unsigned PSF2_FOLGE = 0xFE;
} // namespace PsfKennung

struct PsfDatei {
    int version = 2; // 1 or 2
    int breite = 0;
    int hoehe = 0;
    int anzahl = 0;      // glyphs
    int zeilenBytes = 0; // bytes per glyph row
    bool hatTabelle = false;
    std::string_view glyphen{}; // anzahl glyphs of hoehe * zeilenBytes bytes
    std::string_view rest{};    // what follows the glyphs: the table, where there is one

    [[nodiscard]] std::size_t glyphBytes() const
    {
        return static_cast<std::size_t>(hoehe) * static_cast<std::size_t>(zeilenBytes);
    }
    [[nodiscard]] const std::uint8_t* glyph(int index) const
    {
        return reinterpret_cast<const std::uint8_t*>(glyphen.data()) + static_cast<std::size_t>(index) * glyphBytes();
    }
};

// Starts with the PSF1 or PSF2 magic.
[[nodiscard]] bool istPsf(std::string_view daten);

// How many glyphs a file must hold: every one its header states (a font to import), or as
// many whole ones as are there (a written file checked for the codes asked of it, whose
// glyphs stand in code order: a file cut after them still answers for them; its table,
// cut off, is left out).
enum class PsfUmfang { Angegeben, Vorhanden };

// The header and the glyphs of an unpacked file, as views into `daten`. Every size the
// header claims is checked against the bytes that are really there, so a cut file or a
// header claiming 2^32 glyphs is a reason (without the file's name), never a read past the
// end or a huge allocation.
[[nodiscard]] Ergebnis<PsfDatei> psfDateiLesen(std::string_view daten, PsfUmfang umfang = PsfUmfang::Angegeben);

// Calls `eintrag` with every single character the table names for a glyph, in the file's
// order; sequences of characters (a base and its combining marks) are left out. A byte
// sequence that is no character in UTF-8's shortest form (a stray byte, an overlong form
// such as C1 81 for "A", a surrogate, a value past U+10FFFF) names none. A table that ends
// before its last glyph is a reason.
[[nodiscard]] Status psfTabelleLesen(const PsfDatei& datei,
                                     const std::function<void(int glyph, char32_t zeichen)>& eintrag);

} // namespace Export
