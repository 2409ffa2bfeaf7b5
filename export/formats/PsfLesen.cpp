/*
 * Turns the bytes of a PSF1 or PSF2 console font into a PsfDatei and walks its Unicode table.
 * psfDateiLesen picks psf1 or psf2 by the opening bytes; each checks the header before cutting the
 * input into glyph bytes and the rest behind them. PsfUmfang decides whether a file with too few
 * glyph bytes is refused or shortened by aufVorhandene. The table is read separately:
 * psfTabelleLesen takes the finished PsfDatei and reports character by character through a
 * callback, so damage in the table shows up only there.
 */
#include "export/formats/PsfLesen.hpp"

#include <optional>
#include <string>

namespace Export {
namespace {

using namespace PsfKennung;

// Far beyond any console font, small enough that glyph arithmetic stays in int.
constexpr std::uint32_t MAX_SEITE = 4096;

// The cast keeps bytes from 0x80 up positive where char is signed; without it the mark comparisons
// and shifts would go wrong. The index is not checked, so callers test the length first.
[[nodiscard]] unsigned byteAn(std::string_view d, std::size_t i)
{
    return static_cast<unsigned char>(d[i]);
}

// Least significant byte first: 20 01 00 00 gives 0x120, 288. Needs four bytes from i on.
[[nodiscard]] std::uint32_t le32(std::string_view d, std::size_t i)
{
    return byteAn(d, i) | (byteAn(d, i + 1) << 8U) | (byteAn(d, i + 2) << 16U) |
           (static_cast<std::uint32_t>(byteAn(d, i + 3)) << 24U);
}

template <std::size_t N> [[nodiscard]] bool beginntMit(std::string_view d, const std::array<std::uint8_t, N>& magie)
{
    if (d.size() < N) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (byteAn(d, i) != magie[i]) {
            return false;
        }
    }
    return true;
}

// One character at `pos` in UTF-8's shortest form. Anything else yields nothing and moves
// one byte on: a stray byte, a sequence cut by the end or by a byte that does not continue
// it, a value another sequence writes shorter (C1 81 is no "A"), a surrogate, a value past
// U+10FFFF.
[[nodiscard]] std::optional<char32_t> utf8(std::string_view d, std::size_t& pos)
{
    const unsigned b0 = byteAn(d, pos);
    if (b0 < 0x80U) {
        ++pos;
        return static_cast<char32_t>(b0);
    }
    int mehr = 0;
    char32_t wert = 0;
    char32_t kleinster = 0; // the least value that needs this many bytes
    if ((b0 & 0xE0U) == 0xC0U) {
        mehr = 1;
        wert = b0 & 0x1FU;
        kleinster = 0x80;
    } else if ((b0 & 0xF0U) == 0xE0U) {
        mehr = 2;
        wert = b0 & 0x0FU;
        kleinster = 0x800;
    } else if ((b0 & 0xF8U) == 0xF0U) {
        mehr = 3;
        wert = b0 & 0x07U;
        kleinster = 0x10000;
    } else {
        ++pos;
        return std::nullopt;
    }
    // The lead byte and mehr more must be there: with two bytes left, a three-byte sequence (mehr
    // 2) is cut.
    if (d.size() - pos <= static_cast<std::size_t>(mehr)) {
        ++pos;
        return std::nullopt;
    }
    for (int i = 1; i <= mehr; ++i) {
        const unsigned b = byteAn(d, pos + static_cast<std::size_t>(i));
        // Moving on by just one byte leaves the offending byte to be read afresh, so a table's end
        // mark right after a cut sequence still ends its glyph.
        if ((b & 0xC0U) != 0x80U) {
            ++pos;
            return std::nullopt;
        }
        wert = (wert << 6U) | (b & 0x3FU);
    }
    // C1 81 arrives here as 0x41, below 0x80; ED A0 80 as 0xD800, a surrogate.
    if (wert < kleinster || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) {
        ++pos;
        return std::nullopt;
    }
    pos += static_cast<std::size_t>(mehr) + 1;
    return wert;
}

// Fewer glyphs than stated, where the caller takes as many whole ones as there are: the
// glyphs present and no table.
void aufVorhandene(PsfDatei& s, std::string_view d, std::size_t kopf)
{
    // Needs the cell size already set and kopf no larger than the data. The division drops a
    // partial last glyph: 100 bytes at 16 a glyph give 6. With nothing behind the header the count
    // is 0, and reading still succeeds.
    s.anzahl = static_cast<int>((d.size() - kopf) / s.glyphBytes()); // fewer than stated
    s.glyphen = d.substr(kopf, static_cast<std::size_t>(s.anzahl) * s.glyphBytes());
    s.rest = {};
    s.hatTabelle = false;
}

[[nodiscard]] Ergebnis<PsfDatei> psf1(std::string_view d, PsfUmfang umfang)
{
    using E = Ergebnis<PsfDatei>;
    if (d.size() < PSF1_KOPF) {
        return E::fehler("PSF-Kopf abgeschnitten");
    }
    const unsigned modus = byteAn(d, 2);
    PsfDatei s;
    s.version = 1;
    s.breite = 8;
    s.zeilenBytes = 1;
    s.hoehe = static_cast<int>(byteAn(d, 3));
    s.anzahl = (modus & PSF1_512) != 0 ? 512 : 256;
    // Also keeps the glyph size from being 0, by which aufVorhandene divides.
    if (s.hoehe == 0) {
        return E::fehler("PSF-Glyphen ohne Höhe");
    }
    const std::size_t groesse = static_cast<std::size_t>(s.anzahl) * s.glyphBytes();
    if (d.size() - PSF1_KOPF < groesse && umfang == PsfUmfang::Vorhanden) {
        aufVorhandene(s, d, PSF1_KOPF);
        return s;
    }
    if (d.size() - PSF1_KOPF < groesse) {
        return E::fehler("PSF-Glyphen abgeschnitten");
    }
    s.glyphen = d.substr(PSF1_KOPF, groesse);
    s.rest = d.substr(PSF1_KOPF + groesse);
    // Either bit announces a table; psf1Tabelle copes with sequences in both cases.
    s.hatTabelle = (modus & (PSF1_TABELLE | PSF1_FOLGEN)) != 0;
    return s;
}

[[nodiscard]] Ergebnis<PsfDatei> psf2(std::string_view d, PsfUmfang umfang)
{
    using E = Ergebnis<PsfDatei>;
    if (d.size() < PSF2_KOPF) {
        return E::fehler("PSF-Kopf abgeschnitten");
    }
    const std::uint32_t kopf = le32(d, 8);
    const std::uint32_t flags = le32(d, 12);
    const std::uint32_t anzahl = le32(d, 16);
    const std::uint32_t glyphBytes = le32(d, 20);
    const std::uint32_t hoehe = le32(d, 24);
    const std::uint32_t breite = le32(d, 28);
    // The glyphs start where the header says it ends, so a longer header is skipped over. The
    // upper bound keeps d.size() - kopf below from wrapping.
    if (kopf < PSF2_KOPF || kopf > d.size()) {
        return E::fehler("PSF-Kopf mit falscher Länge");
    }
    if (breite == 0 || hoehe == 0 || breite > MAX_SEITE || hoehe > MAX_SEITE) {
        return E::fehler("PSF-Glyphen von " + std::to_string(breite) + " × " + std::to_string(hoehe) +
                         " Pixeln (erlaubt 1 bis 4096)");
    }
    // A row fills whole bytes: 12 pixels take 2, so a 12 x 24 glyph must state 48 bytes. The limit
    // on both sides, checked before, keeps this product within 32 bits.
    const std::uint32_t zeilenBytes = (breite + 7) / 8;
    if (glyphBytes != zeilenBytes * hoehe) {
        return E::fehler("PSF-Glyphgröße passt nicht zu Breite und Höhe");
    }
    if (anzahl == 0) {
        return E::fehler("PSF ohne Glyphen");
    }
    // 64 bits: 2^32 glyphs of 2^24 bytes do not wrap.
    const std::uint64_t groesse = static_cast<std::uint64_t>(anzahl) * glyphBytes;
    PsfDatei s;
    s.breite = static_cast<int>(breite);
    s.hoehe = static_cast<int>(hoehe);
    s.zeilenBytes = static_cast<int>(zeilenBytes);
    if (groesse > d.size() - kopf && umfang == PsfUmfang::Vorhanden) {
        aufVorhandene(s, d, kopf);
        return s;
    }
    if (groesse > d.size() - kopf) {
        return E::fehler("PSF-Glyphen abgeschnitten (" + std::to_string(anzahl) + " Glyphen angegeben)");
    }
    s.anzahl = static_cast<int>(anzahl); // bounded by the bytes present
    s.glyphen = d.substr(kopf, static_cast<std::size_t>(groesse));
    s.rest = d.substr(kopf + static_cast<std::size_t>(groesse));
    s.hatTabelle = (flags & PSF2_TABELLE) != 0;
    return s;
}

// Values are two bytes, low byte first, and each glyph's list runs to its end mark. Entries before
// a cut have already been reported when the error comes back, so a caller must then discard them.
[[nodiscard]] Status psf1Tabelle(const PsfDatei& s, const std::function<void(int, char32_t)>& eintrag)
{
    const std::string_view d = s.rest;
    std::size_t pos = 0;
    for (int glyph = 0; glyph < s.anzahl; ++glyph) {
        bool folge = false; // after the sequence mark come sequences, no single characters
        for (;;) {
            if (d.size() - pos < 2) {
                return Status::fehler("PSF-Unicode-Tabelle abgeschnitten");
            }
            const unsigned wert = byteAn(d, pos) | (byteAn(d, pos + 1) << 8U);
            pos += 2;
            if (wert == PSF1_ENDE) {
                break;
            }
            if (wert == PSF1_FOLGE) {
                folge = true;
            } else if (!folge) {
                eintrag(glyph, static_cast<char32_t>(wert));
            }
        }
    }
    return erledigt();
}

[[nodiscard]] Status psf2Tabelle(const PsfDatei& s, const std::function<void(int, char32_t)>& eintrag)
{
    const std::string_view d = s.rest;
    std::size_t pos = 0;
    for (int glyph = 0; glyph < s.anzahl; ++glyph) {
        bool folge = false;
        for (;;) {
            if (pos >= d.size()) {
                return Status::fehler("PSF-Unicode-Tabelle abgeschnitten");
            }
            const unsigned b = byteAn(d, pos);
            if (b == PSF2_ENDE) {
                ++pos;
                break;
            }
            if (b == PSF2_FOLGE) {
                ++pos;
                folge = true;
                continue;
            }
            // Called within sequences too, since it is what moves pos on. Malformed bytes are
            // passed over without an error.
            const auto zeichen = utf8(d, pos);
            if (zeichen && !folge) {
                eintrag(glyph, *zeichen);
            }
        }
    }
    return erledigt();
}

} // namespace

// Looks at the opening bytes alone; psfDateiLesen may still refuse the file.
bool istPsf(std::string_view daten)
{
    return beginntMit(daten, PSF1_MAGIE) || beginntMit(daten, PSF2_MAGIE);
}

Ergebnis<PsfDatei> psfDateiLesen(std::string_view daten, PsfUmfang umfang)
{
    if (beginntMit(daten, PSF2_MAGIE)) {
        return psf2(daten, umfang);
    }
    if (beginntMit(daten, PSF1_MAGIE)) {
        return psf1(daten, umfang);
    }
    return Ergebnis<PsfDatei>::fehler("keine PSF-Schrift");
}

// No table counts as success without a call to eintrag. Glyphs come in rising order, and a
// character listed under several is reported for each, so the caller chooses which one counts.
Status psfTabelleLesen(const PsfDatei& datei, const std::function<void(int glyph, char32_t zeichen)>& eintrag)
{
    if (!datei.hatTabelle) {
        return erledigt();
    }
    return datei.version == 1 ? psf1Tabelle(datei, eintrag) : psf2Tabelle(datei, eintrag);
}

} // namespace Export
