/*
 * Turns the bytes of a PSF1 or PSF2 console font into a PsfSchrift, or into an error message that
 * names the input. psfLesen picks the reader by the leading magic bytes; psf1 and psf2 then check
 * header, glyph bytes and character table in that order, so each offset rests on a bound tested
 * before it. Both readers pass the per-glyph character lists through a Zuordnung, which drops
 * characters no known code page asks for and returns the rest sorted. The binary search in
 * glyphFuer depends on that order.
 */
#include "import/Psf.hpp"

#include "glyphs/Codeseite.hpp"
#include "import/Einlesen.hpp"

#include <algorithm>
#include <array>

namespace Import {
namespace {

constexpr std::uint8_t PSF1_MAGIC[2] = {0x36, 0x04};
constexpr std::uint8_t PSF2_MAGIC[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr unsigned PSF1_MODE512 = 0x01;
constexpr unsigned PSF1_MODEHASTAB = 0x02;
constexpr unsigned PSF1_MODESEQ = 0x04;
constexpr std::uint32_t PSF2_HAS_UNICODE_TABLE = 0x01;
// Reaches to the end of the last field read, four bytes at offset 28. A file may declare a longer
// header; its glyphs then start after that length.
constexpr std::size_t PSF2_KOPF = 32;
// Far beyond any console font, small enough that glyph arithmetic stays in int.
constexpr std::uint32_t MAX_SEITE = 4096;

// Goes through std::uint8_t because char may be signed: 0xFF would otherwise arrive as -1 and
// spoil comparisons and shifts. The index is not checked here, so callers test the length first.
[[nodiscard]] std::uint8_t byteAn(std::string_view d, std::size_t i)
{
    return static_cast<std::uint8_t>(d[i]);
}

// Puts the value together byte by byte, so neither the host's byte order nor the alignment
// matters: 00 01 00 00 gives 256. The caller guarantees that i + 3 is inside `d`.
[[nodiscard]] std::uint32_t le32(std::string_view d, std::size_t i)
{
    return static_cast<std::uint32_t>(byteAn(d, i)) | (static_cast<std::uint32_t>(byteAn(d, i + 1)) << 8U) |
           (static_cast<std::uint32_t>(byteAn(d, i + 2)) << 16U) |
           (static_cast<std::uint32_t>(byteAn(d, i + 3)) << 24U);
}

// Reads one UTF-8 character at `pos`; an invalid sequence yields nothing and moves one byte on.
[[nodiscard]] std::optional<char32_t> utf8(std::string_view d, std::size_t& pos, std::size_t ende)
{
    // Expects pos < ende; the caller tests that before each call.
    const unsigned b0 = byteAn(d, pos);
    int mehr = 0;
    char32_t wert = 0;
    if (b0 < 0x80U) {
        ++pos;
        return static_cast<char32_t>(b0);
    }
    // The lead byte tells how many bytes follow and gives the top bits. For E2 98 BA two follow
    // and wert starts at 0x02, then becomes 0x98 and finally 0x263A.
    if ((b0 & 0xE0U) == 0xC0U) {
        mehr = 1;
        wert = b0 & 0x1FU;
    } else if ((b0 & 0xF0U) == 0xE0U) {
        mehr = 2;
        wert = b0 & 0x0FU;
    } else if ((b0 & 0xF8U) == 0xF0U) {
        mehr = 3;
        wert = b0 & 0x07U;
    } else {
        ++pos;
        return std::nullopt;
    }
    // ende - pos still counts the lead byte, so a character with two following bytes needs at
    // least three left.
    if (ende - pos <= static_cast<std::size_t>(mehr)) {
        ++pos;
        return std::nullopt;
    }
    for (int i = 1; i <= mehr; ++i) {
        const unsigned b = byteAn(d, pos + static_cast<std::size_t>(i));
        if ((b & 0xC0U) != 0x80U) {
            // Steps over the lead byte alone, so the byte that broke the sequence is looked at
            // again. In psf2 it may be the 0xFF that ends a glyph's list; swallowing it would
            // shift the lists of all later glyphs.
            ++pos;
            return std::nullopt;
        }
        wert = (wert << 6U) | (b & 0x3FU);
    }
    pos += static_cast<std::size_t>(mehr) + 1;
    return wert;
}

template <std::size_t N> [[nodiscard]] bool beginntMit(std::string_view d, const std::uint8_t (&magic)[N])
{
    if (d.size() < N) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (byteAn(d, i) != magic[i]) {
            return false;
        }
    }
    return true;
}

// The table as far as a code can use it: only the characters some code of a code page
// this program knows can stand for, each with the first glyph listed for it. So a table
// of any length costs at most a few thousand entries; a hostile one of 64 MiB is read once
// and kept as small as a real one.
class Zuordnung {
public:
    Zuordnung()
    {
        for (const Glyphen::Codeseite seite : Glyphen::alleCodeseiten()) {
            // An int, since a std::uint8_t counter would wrap from 255 to 0 and the loop would not
            // end.
            for (int code = 0; code < 256; ++code) {
                const auto zeichen = Glyphen::alleZeichen(seite, static_cast<std::uint8_t>(code));
                zeichen_.insert(zeichen_.end(), zeichen.alle().begin(), zeichen.alle().end());
            }
        }
        // Code pages share many characters, and std::unique removes equal neighbours only, hence
        // the sort before it. The sort also serves the binary search in eintragen.
        std::sort(zeichen_.begin(), zeichen_.end());
        zeichen_.erase(std::unique(zeichen_.begin(), zeichen_.end()), zeichen_.end());
        // -1 marks a character no glyph has claimed yet.
        glyph_.assign(zeichen_.size(), -1);
    }

    void eintragen(char32_t zeichen, int glyph)
    {
        const auto it = std::lower_bound(zeichen_.begin(), zeichen_.end(), zeichen);
        // lower_bound yields the first entry not below `zeichen`, which may be a different one;
        // characters outside the code pages end here without a trace.
        if (it != zeichen_.end() && *it == zeichen) {
            int& platz = glyph_[static_cast<std::size_t>(it - zeichen_.begin())];
            // If glyphs 5 and 9 both list a character, 5 stays.
            if (platz < 0) {
                platz = glyph;
            }
        }
    }

    // Sorted by character, as the lookup needs it.
    [[nodiscard]] std::vector<std::pair<char32_t, int>> tabelle() const
    {
        std::vector<std::pair<char32_t, int>> t;
        for (std::size_t i = 0; i < zeichen_.size(); ++i) {
            if (glyph_[i] >= 0) {
                t.emplace_back(zeichen_[i], glyph_[i]);
            }
        }
        return t;
    }

private:
    // Sorted and free of duplicates once the constructor is done; glyph_ runs parallel to it,
    // index for index.
    std::vector<char32_t> zeichen_;
    std::vector<int> glyph_;
};

[[nodiscard]] Ergebnis<PsfSchrift> psf1(std::string_view d, const std::string& name)
{
    if (d.size() < 4) {
        return Ergebnis<PsfSchrift>::fehler(schriftFehler(name, "PSF-Kopf abgeschnitten"));
    }
    const unsigned modus = byteAn(d, 2);
    PsfSchrift s;
    s.breite = 8;
    s.zeilenBytes = 1;
    s.hoehe = byteAn(d, 3);
    s.anzahl = (modus & PSF1_MODE512) != 0 ? 512 : 256;
    if (s.hoehe == 0) {
        return Ergebnis<PsfSchrift>::fehler(schriftFehler(name, "PSF-Glyphen ohne Höhe"));
    }
    // PSF1 glyphs are 8 pixels wide, one byte per row, so a glyph takes as many bytes as it has
    // rows: 256 glyphs of 16 rows make 4096 bytes.
    const std::size_t groesse = static_cast<std::size_t>(s.anzahl) * static_cast<std::size_t>(s.hoehe);
    if (d.size() - 4 < groesse) {
        return Ergebnis<PsfSchrift>::fehler(schriftFehler(name, "PSF-Glyphen abgeschnitten"));
    }
    s.bitmaps.assign(d.substr(4, groesse));
    // Either flag announces a table, also the one for sequences alone.
    s.hatTabelle = (modus & (PSF1_MODEHASTAB | PSF1_MODESEQ)) != 0;
    if (!s.hatTabelle) {
        return s;
    }
    std::size_t pos = 4 + groesse;
    Zuordnung zuordnung;
    for (int glyph = 0; glyph < s.anzahl; ++glyph) {
        bool folge = false; // after 0xFFFE come sequences, which a single code cannot use
        for (;;) {
            // pos starts at or before the end and moves by 2 only when two bytes are left, so this
            // subtraction cannot wrap.
            if (d.size() - pos < 2) {
                return Ergebnis<PsfSchrift>::fehler(schriftFehler(name, "PSF-Unicode-Tabelle abgeschnitten"));
            }
            const unsigned wert = byteAn(d, pos) | (static_cast<unsigned>(byteAn(d, pos + 1)) << 8U);
            pos += 2;
            if (wert == 0xFFFFU) {
                break;
            }
            if (wert == 0xFFFEU) {
                folge = true;
            } else if (!folge) {
                zuordnung.eintragen(static_cast<char32_t>(wert), glyph);
            }
        }
    }
    s.unicode = zuordnung.tabelle();
    return s;
}

[[nodiscard]] Ergebnis<PsfSchrift> psf2(std::string_view d, const std::string& name)
{
    if (d.size() < PSF2_KOPF) {
        return Ergebnis<PsfSchrift>::fehler(schriftFehler(name, "PSF-Kopf abgeschnitten"));
    }
    const std::uint32_t kopf = le32(d, 8);
    const std::uint32_t flags = le32(d, 12);
    const std::uint32_t anzahl = le32(d, 16);
    const std::uint32_t glyphBytes = le32(d, 20);
    const std::uint32_t hoehe = le32(d, 24);
    const std::uint32_t breite = le32(d, 28);
    // The upper bound also keeps d.size() - kopf further down from wrapping.
    if (kopf < PSF2_KOPF || kopf > d.size()) {
        return Ergebnis<PsfSchrift>::fehler(schriftFehler(name, "PSF-Kopf mit falscher Länge"));
    }
    if (breite == 0 || hoehe == 0 || breite > MAX_SEITE || hoehe > MAX_SEITE) {
        return Ergebnis<PsfSchrift>::fehler(schriftFehler(name, "PSF-Glyphen von " + std::to_string(breite) + " × " +
                                                                    std::to_string(hoehe) +
                                                                    " Pixeln (erlaubt 1 bis 4096)"));
    }
    // Rounds up to whole bytes: 12 pixels give (12 + 7) / 8 = 2.
    const std::uint32_t zeilenBytes = (breite + 7) / 8;
    // glyphDaten computes its offsets from zeilenBytes and hoehe, so the glyph size stated in the
    // file has to agree with them.
    if (glyphBytes != zeilenBytes * hoehe) {
        return Ergebnis<PsfSchrift>::fehler(schriftFehler(name, "PSF-Glyphgröße passt nicht zu Breite und Höhe"));
    }
    if (anzahl == 0) {
        return Ergebnis<PsfSchrift>::fehler(schriftFehler(name, "PSF ohne Glyphen"));
    }
    // 64 bits: 2^32 glyphs of 2^24 bytes do not wrap.
    const std::uint64_t groesse = static_cast<std::uint64_t>(anzahl) * glyphBytes;
    if (groesse > d.size() - kopf) {
        return Ergebnis<PsfSchrift>::fehler(
            schriftFehler(name, "PSF-Glyphen abgeschnitten (" + std::to_string(anzahl) + " Glyphen angegeben)"));
    }
    PsfSchrift s;
    s.breite = static_cast<int>(breite);
    s.hoehe = static_cast<int>(hoehe);
    s.zeilenBytes = static_cast<int>(zeilenBytes);
    s.anzahl = static_cast<int>(anzahl); // bounded by the file's size, which is at most 64 MiB
    s.bitmaps.assign(d.substr(kopf, static_cast<std::size_t>(groesse)));
    s.hatTabelle = (flags & PSF2_HAS_UNICODE_TABLE) != 0;
    if (!s.hatTabelle) {
        return s;
    }
    std::size_t pos = kopf + static_cast<std::size_t>(groesse);
    Zuordnung zuordnung;
    for (int glyph = 0; glyph < s.anzahl; ++glyph) {
        bool folge = false;
        for (;;) {
            if (pos >= d.size()) {
                return Ergebnis<PsfSchrift>::fehler(schriftFehler(name, "PSF-Unicode-Tabelle abgeschnitten"));
            }
            const unsigned b = byteAn(d, pos);
            // 0xFF and 0xFE do not occur in UTF-8 and so can serve as marks; they have to be
            // tested before utf8 would skip them as invalid.
            if (b == 0xFFU) {
                ++pos;
                break;
            }
            if (b == 0xFEU) {
                ++pos;
                folge = true;
                continue;
            }
            // Characters of a sequence are decoded too, though dropped, because that is what moves
            // pos on. utf8 advances by at least one byte, so the loop ends.
            const auto zeichen = utf8(d, pos, d.size());
            if (zeichen && !folge) {
                zuordnung.eintragen(*zeichen, glyph);
            }
        }
    }
    s.unicode = zuordnung.tabelle();
    return s;
}

} // namespace

std::optional<int> PsfSchrift::glyphFuer(char32_t zeichen) const
{
    // Compares the character alone; the glyph number plays no part in the order. Without a table
    // `unicode` is empty and the search ends in nothing.
    const auto it = std::lower_bound(unicode.begin(), unicode.end(), zeichen,
                                     [](const auto& eintrag, char32_t z) { return eintrag.first < z; });
    if (it == unicode.end() || it->first != zeichen) {
        return std::nullopt;
    }
    return it->second;
}

bool istPsf(std::string_view daten)
{
    return beginntMit(daten, PSF1_MAGIC) || beginntMit(daten, PSF2_MAGIC);
}

Ergebnis<PsfSchrift> psfLesen(std::string_view daten, const std::string& name)
{
    if (beginntMit(daten, PSF2_MAGIC)) {
        return psf2(daten, name);
    }
    if (beginntMit(daten, PSF1_MAGIC)) {
        return psf1(daten, name);
    }
    return Ergebnis<PsfSchrift>::fehler(schriftFehler(name, "keine PSF-Schrift"));
}

} // namespace Import
