/*
 * Turns glyph pictures into the bytes of a chosen layout (rows, columns or pages, either bit
 * order, rows optionally right-aligned) and back. The general route goes through Zeilen: ausBitmap
 * fills it and schreiben lays it out, while lesen and alsBitmap go the opposite way. satzCodieren
 * takes a shorter route for cells up to 64 pixels wide, straight from the picture to the target,
 * and both routes must yield the same bytes. The functions for a whole set check the dimension
 * before they compute sizes or touch glyphs, and put the glyphs one after another in the order of
 * the codes chosen. byteOrt repeats the same index arithmetic backwards to name the pixels behind
 * a byte, so a change to the order of bytes has to be made there too.
 */
#include "export/Layout.hpp"

#include "export/Modul_ZAHLEN.hpp"
#include "export/Namenstabelle.hpp"
#include "glyphs/Bitpacker.hpp"
#include "glyphs/Codeauswahl.hpp"
#include "glyphs/Glyphbox.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace Export {
namespace {

// A glyph as rows of bytes from the left, the leftmost pixel of a byte in bit 7, unused
// bits 0, and the rows filled up with clear ones to whole bands of eight. Every layout is
// a copy, a bit reversal or an 8 x 8 transposition of this, so the work is per byte, not
// per pixel. For any dimension of at most 512 pixels it needs at most 512 bytes, held in the
// object; a bigger cell (up to 255 x 255: 8,192 bytes) takes them from the heap.
struct Zeilen {
    int breite = 0;
    int hoehe = 0;
    int jeZeile = 0; // bytes per row
    int baender = 0; // bands of eight rows
    std::array<std::uint8_t, Glyphen::MAX_PIXEL> innen{};
    std::vector<std::uint8_t> aussen;
    // Points either into this object's own array or at the heap block, so all access goes through
    // one pointer whichever holds the rows.
    std::uint8_t* bytes = innen.data();

    Zeilen(int b, int h) : breite(b), hoehe(h), jeZeile((b + 7) / 8), baender((h + 7) / 8)
    {
        // A cell of 12 x 20 has 2 bytes a row and 3 bands, so 2 * 3 * 8 = 48 bytes and stays
        // inside; 255 x 255 needs 32 * 32 * 8 = 8192 and goes to the heap. Both stores start as
        // zeros, which keeps the rows added below the picture clear without further work.
        if (const auto n = static_cast<std::size_t>(jeZeile) * static_cast<std::size_t>(baender) * 8;
            n > innen.size()) {
            aussen.assign(n, 0);
            bytes = aussen.data();
        }
    }
    // A copied `bytes` would still point into the array of the source object, so copying is ruled
    // out.
    Zeilen(const Zeilen&) = delete;
    Zeilen& operator=(const Zeilen&) = delete;
    [[nodiscard]] std::uint8_t* zeile(int z) { return bytes + static_cast<std::ptrdiff_t>(z) * jeZeile; }
    [[nodiscard]] const std::uint8_t* zeile(int z) const { return bytes + static_cast<std::ptrdiff_t>(z) * jeZeile; }
    // The bits of the last byte of a row that stand for pixels.
    [[nodiscard]] std::uint8_t randMaske() const
    {
        // Width 12 leaves 4 pixels in the last byte: 0xFF << 4, cut to a byte, is 0xF0. A width
        // divisible by 8 uses the whole byte.
        const int rest = breite % 8;
        return static_cast<std::uint8_t>(rest == 0 ? 0xFFU : 0xFFU << static_cast<unsigned>(8 - rest));
    }
};

[[nodiscard]] std::uint8_t inFolge(std::uint8_t wert, Bitfolge folge)
{
    // Reversing a byte twice gives it back, so the same call serves writing and reading.
    return folge == Bitfolge::Msb ? wert : Glyphen::BYTE_UMGEKEHRT[wert];
}

// An 8 x 8 bit block, row k in byte k from the top (most significant byte first), column
// 0 in bit 7, turned so that rows become columns.
[[nodiscard]] constexpr std::uint64_t transponiert(std::uint64_t x)
{
    // Three rounds swap bits across the diagonal: single bits within 2 x 2 squares, then pairs
    // within 4 x 4, then 2 x 2 groups of four within the whole block. A full top row,
    // 0xFF00000000000000, becomes a full left column, 0x8080808080808080. Applying it twice
    // restores the block, so lesen undoes schreiben with the same function.
    std::uint64_t t = (x ^ (x >> 7U)) & 0x00AA00AA00AA00AAULL;
    x = x ^ t ^ (t << 7U);
    t = (x ^ (x >> 14U)) & 0x0000CCCC0000CCCCULL;
    x = x ^ t ^ (t << 14U);
    t = (x ^ (x >> 28U)) & 0x00000000F0F0F0F0ULL;
    return x ^ t ^ (t << 28U);
}

[[nodiscard]] std::uint64_t block(const Zeilen& z, int band, int spaltenByte)
{
    // All eight rows can be read even in the last band, since Zeilen holds whole bands with clear
    // rows at the end.
    std::uint64_t x = 0;
    for (int k = 0; k < 8; ++k) {
        x = (x << 8U) | z.zeile(band * 8 + k)[spaltenByte];
    }
    return x;
}

// Where the byte of column `spalte` in band `band` stands.
[[nodiscard]] int spaltenIndex(Anordnung a, const Zeilen& z, int band, int spalte)
{
    // With width 10 and 2 bands, column 3 of band 1 is byte 3 * 2 + 1 = 7 by columns and byte 1 *
    // 10 + 3 = 13 by pages. spaltenSchreiben computes the same index itself and must stay in step.
    return a == Anordnung::Spalten ? spalte * z.baender + band : band * z.breite + spalte;
}

// Bits a right-aligned row is moved towards the low end: the ones its last byte leaves unused.
[[nodiscard]] int verschiebung(Layout layout, int breite)
{
    // Width 12 gives 4. The outer % 8 turns the 8 of a width like 16 into 0, which callers take as
    // no move at all. For columns and pages right alignment has no effect.
    return layout.anordnung == Anordnung::Zeilen && layout.rechtsbuendig ? (8 - breite % 8) % 8 : 0;
}

// A row of `n` bytes moved `v` bits (0 < v < 8) towards its end, or back towards its start.
void nachRechts(std::uint8_t* zeile, int n, int v)
{
    // Runs from the end so that zeile[j - 1] is still unmoved when its low bits are taken over. By
    // 4 bits, AB C0 becomes 0A BC.
    for (int j = n - 1; j >= 0; --j) {
        const unsigned links = j > 0 ? static_cast<unsigned>(zeile[j - 1]) << static_cast<unsigned>(8 - v) : 0U;
        zeile[j] = static_cast<std::uint8_t>((static_cast<unsigned>(zeile[j]) >> static_cast<unsigned>(v)) | links);
    }
}
void nachLinks(std::uint8_t* zeile, int n, int v)
{
    // Runs from the start for the same reason mirrored: zeile[j + 1] must still hold its old bits.
    // 0A BC moved by 4 becomes AB C0 again.
    for (int j = 0; j < n; ++j) {
        const unsigned rechts = j + 1 < n ? static_cast<unsigned>(zeile[j + 1]) >> static_cast<unsigned>(8 - v) : 0U;
        zeile[j] = static_cast<std::uint8_t>((static_cast<unsigned>(zeile[j]) << static_cast<unsigned>(v)) | rechts);
    }
}

void schreiben(const Zeilen& z, Layout layout, std::span<std::uint8_t> ziel)
{
    // Positions past the end of the target are dropped, so a target that is too short receives a
    // cut-off glyph instead of being overrun.
    const auto setzen = [&ziel](int index, std::uint8_t wert) {
        if (static_cast<std::size_t>(index) < ziel.size()) {
            ziel[static_cast<std::size_t>(index)] = wert;
        }
    };
    if (layout.anordnung == Anordnung::Zeilen) {
        const int v = verschiebung(layout, z.breite);
        std::array<std::uint8_t, Glyphen::MAX_PIXEL> zeile{};
        for (int r = 0; r < z.hoehe; ++r) {
            // The row is moved in a copy because `z` is const. The move has to come before
            // inFolge: it carries bits from byte to byte and counts on the leftmost pixel being in
            // bit 7.
            std::copy_n(z.zeile(r), z.jeZeile, zeile.data());
            if (v != 0) {
                nachRechts(zeile.data(), z.jeZeile, v);
            }
            for (int j = 0; j < z.jeZeile; ++j) {
                setzen(r * z.jeZeile + j, inFolge(zeile[static_cast<std::size_t>(j)], layout.bitfolge));
            }
        }
        return;
    }
    for (int band = 0; band < z.baender; ++band) {
        for (int j = 0; j < z.jeZeile; ++j) {
            const std::uint64_t x = transponiert(block(z, band, j));
            // Columns past the width are left out. In the page layout their index would fall on
            // the first columns of the next band and overwrite them.
            for (int k = 0; k < 8 && j * 8 + k < z.breite; ++k) {
                // After the turn, byte k from the top is column k of the block, with the band's
                // top row in bit 7.
                const auto wert = static_cast<std::uint8_t>(x >> static_cast<unsigned>(56 - 8 * k));
                setzen(spaltenIndex(layout.anordnung, z, band, j * 8 + k), inFolge(wert, layout.bitfolge));
            }
        }
    }
}

void lesen(std::span<const std::uint8_t> quelle, Layout layout, Zeilen& z)
{
    // Bytes missing at the end of the source read as clear pixels. The bit order is undone here,
    // so everything after it works with the first pixel in bit 7.
    const auto wert = [&quelle, &layout](int index) -> std::uint8_t {
        return static_cast<std::size_t>(index) < quelle.size()
                   ? inFolge(quelle[static_cast<std::size_t>(index)], layout.bitfolge)
                   : std::uint8_t{0};
    };
    if (layout.anordnung == Anordnung::Zeilen) {
        for (int i = 0; i < z.hoehe * z.jeZeile; ++i) {
            z.bytes[i] = wert(i);
        }
        // Bits in front of the first pixel fall off the start, as those behind the last do
        // below.
        if (const int v = verschiebung(layout, z.breite); v != 0) {
            for (int r = 0; r < z.hoehe; ++r) {
                nachLinks(z.zeile(r), z.jeZeile, v);
            }
        }
    } else {
        for (int band = 0; band < z.baender; ++band) {
            for (int j = 0; j < z.jeZeile; ++j) {
                std::uint64_t x = 0;
                for (int k = 0; k < 8; ++k) {
                    const int spalte = j * 8 + k;
                    // Columns past the width have no byte of their own; in the page layout their
                    // index would fetch one of the next band, so they enter the block as 0.
                    x = (x << 8U) | (spalte < z.breite ? wert(spaltenIndex(layout.anordnung, z, band, spalte)) : 0U);
                }
                x = transponiert(x);
                for (int k = 0; k < 8; ++k) {
                    // Writes all eight rows of the band, also those below the picture, which exist
                    // because the store is padded to whole bands.
                    z.zeile(band * 8 + k)[j] = static_cast<std::uint8_t>(x >> static_cast<unsigned>(56 - 8 * k));
                }
            }
        }
    }
    // Bits beyond the picture are no pixels.
    for (int r = 0; r < z.baender * 8; ++r) {
        if (r >= z.hoehe) {
            std::fill_n(z.zeile(r), z.jeZeile, std::uint8_t{0});
        } else {
            // Set filler bits in the source must go, because alsBitmap turns any bit it finds in
            // these rows into a pixel. At width 12 the mask F0 keeps columns 8 to 11 and clears
            // the last four bits.
            z.zeile(r)[z.jeZeile - 1] &= z.randMaske();
        }
    }
}

// The picture's rows, eight pixels a byte from the left, the leftmost in bit 7.
void ausBitmap(const Glyphen::Bitmap& b, Zeilen& z)
{
    for (int r = 0; r < z.hoehe; ++r) {
        std::uint8_t* ziel = z.zeile(r);
        // Up to 64 pixels a step, their bytes from the highest down.
        for (int s = 0; s < z.breite; s += 64) {
            const int n = std::min(64, z.breite - s);
            const int bytes = (n + 7) / 8;
            // zeilenStueck gives the pixels as a number with the last one in bit 0; the shift
            // lines the first one up with bit 7 of the first byte. For n = 12 there are 2 bytes
            // and the shift is 4, for n = 64 it is 0. Since `s` moves in steps of 64, s / 8 below
            // is always a whole byte position.
            const std::uint64_t stueck = b.zeilenStueck(r, s, n) << static_cast<unsigned>(8 * bytes - n);
            for (int k = 0; k < bytes; ++k) {
                ziel[s / 8 + k] = static_cast<std::uint8_t>(stueck >> static_cast<unsigned>(8 * (bytes - 1 - k)));
            }
        }
    }
}

// Rows of at most 64 pixels straight from the picture into the layout's bytes, without the
// rows of bytes in between: a row is one number, left- or right-aligned in its bytes.
void zeilenSchreiben(const Glyphen::Bitmap& b, Layout layout, std::span<std::uint8_t> ziel)
{
    const int breite = b.breite();
    const int jeZeile = (breite + 7) / 8;
    // Width 12 fills 2 bytes: left-aligned the number moves up by 4, right-aligned it stays and
    // the 4 unused bits lead. This is the counterpart of verschiebung, which starts from
    // left-aligned rows. The row must fit one 64-bit number, hence the limit on the width.
    const auto links = static_cast<unsigned>(layout.rechtsbuendig ? 0 : 8 * jeZeile - breite);
    std::size_t i = 0;
    // Stops before the first row that does not fit whole, so the inner loop can write without a
    // check of its own.
    for (int r = 0; r < b.hoehe() && i + static_cast<std::size_t>(jeZeile) <= ziel.size(); ++r) {
        const std::uint64_t zeile = b.zeilenStueck(r, 0, breite) << links;
        for (int k = jeZeile - 1; k >= 0; --k) {
            ziel[i++] = inFolge(static_cast<std::uint8_t>(zeile >> static_cast<unsigned>(8 * k)), layout.bitfolge);
        }
    }
}

// The column layouts of rows of at most 64 pixels straight from the picture: each band's
// eight rows as numbers, each 8 x 8 block of them turned into eight column bytes.
void spaltenSchreiben(const Glyphen::Bitmap& b, Layout layout, std::span<std::uint8_t> ziel)
{
    const int breite = b.breite();
    const int jeZeile = (breite + 7) / 8;
    const int baender = (b.hoehe() + 7) / 8;
    const auto links = static_cast<unsigned>(8 * jeZeile - breite);
    for (int band = 0; band < baender; ++band) {
        std::array<std::uint64_t, 8> zeilen{};
        for (int k = 0; k < 8; ++k) {
            // At height 12 the second band also asks for rows 12 to 15, so this counts on
            // zeilenStueck giving 0 for rows below the picture.
            zeilen[static_cast<std::size_t>(k)] = b.zeilenStueck(band * 8 + k, 0, breite) << links;
        }
        for (int j = 0; j < jeZeile; ++j) {
            std::uint64_t x = 0;
            for (const std::uint64_t zeile : zeilen) {
                // Picks byte j from the left of each row, the top row ending up in the highest
                // byte as transponiert expects. With 2 bytes a row, j = 0 shifts by 8 and j = 1 by
                // 0.
                x = (x << 8U) | ((zeile >> static_cast<unsigned>(8 * (jeZeile - 1 - j))) & 0xFFU);
            }
            x = transponiert(x);
            for (int k = 0; k < 8 && j * 8 + k < breite; ++k) {
                const int spalte = j * 8 + k;
                const auto index = static_cast<std::size_t>(
                    layout.anordnung == Anordnung::Spalten ? spalte * baender + band : band * breite + spalte);
                if (index < ziel.size()) {
                    ziel[index] =
                        inFolge(static_cast<std::uint8_t>(x >> static_cast<unsigned>(56 - 8 * k)), layout.bitfolge);
                }
            }
        }
    }
}

[[nodiscard]] Glyphen::Bitmap alsBitmap(const Zeilen& z)
{
    Glyphen::Bitmap b(z.breite, z.hoehe);
    for (int r = 0; r < z.hoehe; ++r) {
        for (int j = 0; j < z.jeZeile; ++j) {
            const unsigned wert = z.zeile(r)[j];
            // A blank byte is skipped at once. Setting bits without a check against the width
            // relies on lesen having cleared those outside the picture.
            for (int k = 0; wert != 0 && k < 8; ++k) {
                if ((wert & (0x80U >> static_cast<unsigned>(k))) != 0) {
                    b.setzen(r, j * 8 + k, true);
                }
            }
        }
    }
    return b;
}

// `code` indexes SYMBOLE directly, so it has to be a valid position there. The pixel count serves
// the message; the decision is textPasst's.
[[nodiscard]] Status laengePruefen(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code)
{
    const std::size_t pixel =
        static_cast<std::size_t>(satz.DIMENSION2.BREITE) * static_cast<std::size_t>(satz.DIMENSION2.HOEHE);
    const std::string& text = satz.SYMBOLE[static_cast<std::size_t>(code)];
    if (!MODUL_ALLGEMEIN::textPasst(text, satz.DIMENSION2)) {
        return Status::fehler("Zeichen " + std::to_string(code) + " hat " + std::to_string(text.size()) +
                              " Pixel statt " + std::to_string(pixel) + " (" +
                              MODUL_ALLGEMEIN::dimensionText(satz.DIMENSION2) + ")");
    }
    return erledigt();
}

// The names of the layouts and bit orders, each in one table that the writer, the
// command line and its help read.
constexpr Anordnungseintrag ANORDNUNGEN[] = {
    {Anordnung::Zeilen, "rows", "Zeilen von oben, je Zeile Bytes von links"},
    {Anordnung::Spalten, "columns", "Spalten von links, je Spalte Bytes von oben"},
    {Anordnung::Seiten, "pages", "B\xC3\xA4nder zu 8 Zeilen, ein Byte je Spalte"},
};
constexpr Bitfolgeeintrag BITFOLGEN[] = {
    {Bitfolge::Msb, "msb", "das erste Pixel eines Bytes in Bit 7"},
    {Bitfolge::Lsb, "lsb", "das erste Pixel eines Bytes in Bit 0"},
};

template <typename Eintrag, typename Wert> [[nodiscard]] std::string_view nameIn(std::span<const Eintrag> t, Wert w)
{
    // A value without an entry gives an empty name rather than an error.
    for (const Eintrag& e : t) {
        if (e.wert == w) {
            return e.name;
        }
    }
    return {};
}

} // namespace

std::span<const Anordnungseintrag> anordnungen()
{
    return ANORDNUNGEN;
}

std::span<const Bitfolgeeintrag> bitfolgen()
{
    return BITFOLGEN;
}

std::string_view name(Anordnung a)
{
    return nameIn(anordnungen(), a);
}

std::string_view name(Bitfolge b)
{
    return nameIn(bitfolgen(), b);
}

Ergebnis<Anordnung> anordnungLesen(std::string_view text)
{
    // The result holds a pointer to the table entry, hence the double access below; a failed
    // lookup passes its message on unchanged.
    const auto e = namenLesen(anordnungen(), text, "unbekannte Anordnung");
    if (!e) {
        return Ergebnis<Anordnung>::fehler(e.meldung());
    }
    return (*e)->wert;
}

Ergebnis<Bitfolge> bitfolgeLesen(std::string_view text)
{
    const auto e = namenLesen(bitfolgen(), text, "unbekannte Bitfolge");
    if (!e) {
        return Ergebnis<Bitfolge>::fehler(e.meldung());
    }
    return (*e)->wert;
}

Bitfolge ueblicheBitfolge(Anordnung a)
{
    // Pages put the top row of a band in bit 0; rows and columns put their first pixel in bit 7.
    return a == Anordnung::Seiten ? Bitfolge::Lsb : Bitfolge::Msb;
}

Status dimensionPruefen(int breite, int hoehe, bool grosseZellen)
{
    // A big cell's sides up to 255 each, beside every cell of the seed's frame (as 1 x 512).
    const bool rahmen = breite >= 1 && hoehe >= 1 && static_cast<long long>(breite) * hoehe <= Glyphen::MAX_PIXEL;
    // The product above is formed in long long, so huge sides cannot overflow before they are
    // refused. 1 x 512 passes with or without `grosseZellen`, 40 x 20 (800 pixels) only with it,
    // and 300 x 2 (600 pixels) in neither case, as one side exceeds 255.
    if (grosseZellen && !rahmen) {
        if (breite < 1 || hoehe < 1 || breite > Glyphen::MAX_SEITE || hoehe > Glyphen::MAX_SEITE) {
            return Status::fehler("Dimension " + std::to_string(breite) + "x" + std::to_string(hoehe) +
                                  " kann nicht ausgegeben werden (jede Seite 1 bis " +
                                  std::to_string(Glyphen::MAX_SEITE) + " Pixel)");
        }
        return erledigt();
    }
    if (!rahmen) {
        return Status::fehler("Dimension " + std::to_string(breite) + "x" + std::to_string(hoehe) +
                              " kann nicht ausgegeben werden (jede Seite mindestens 1 Pixel, h\xC3\xB6"
                              "chstens 512 Pixel je Glyphe)");
    }
    return erledigt();
}

int bytesJeZeichen(Layout layout, int breite, int hoehe)
{
    // Sides below 1 count as no bytes, which also keeps a negative product from becoming a huge
    // size in codieren. At 12 x 16, rows need 16 * 2 = 32 bytes, columns and pages 12 * 2 = 24.
    if (breite < 1 || hoehe < 1) {
        return 0;
    }
    return layout.anordnung == Anordnung::Zeilen ? hoehe * ((breite + 7) / 8) : breite * ((hoehe + 7) / 8);
}

std::string byteOrt(Layout layout, int breite, int hoehe, int index)
{
    // An index outside the glyph gives an empty text. It also covers sides below 1, as their byte
    // count is 0, so the divisions further down never meet a zero.
    if (index < 0 || index >= bytesJeZeichen(layout, breite, hoehe)) {
        return {};
    }
    // Eight pixels from `anfang` on, as many as the side of `laenge` still has.
    const auto spanne = [](int anfang, int laenge) {
        // `ende` is the last pixel itself: from 8 at a length of 12 this gives "8-11", at a length
        // of 9 just "8".
        const int ende = std::min(anfang + 8, laenge) - 1;
        return ende == anfang ? std::to_string(anfang) : std::to_string(anfang) + "-" + std::to_string(ende);
    };
    const auto mehrzahl = [](int anfang, int laenge, std::string_view eins, std::string_view mehr) {
        return std::string(std::min(anfang + 8, laenge) - 1 == anfang ? eins : mehr);
    };
    const int jeZeile = (breite + 7) / 8;
    const int baender = (hoehe + 7) / 8;
    switch (layout.anordnung) {
    case Anordnung::Zeilen: {
        if (const int v = verschiebung(layout, breite); v != 0) {
            // Right-aligned: the first byte holds fewer pixels, the last a whole eight.
            const int ende = (index % jeZeile) * 8 + 7 - v;
            // At width 12, v is 4: byte 0 ends at column 3 and its start is raised from -4 to 0,
            // byte 1 covers columns 4 to 11. At width 9 the first byte holds column 0 alone, which
            // takes the singular.
            const int anfang = std::max(0, ende - 7);
            return "Zeile " + std::to_string(index / jeZeile) + ", " + (anfang == ende ? "Spalte " : "Spalten ") +
                   (anfang == ende ? std::to_string(anfang) : std::to_string(anfang) + "-" + std::to_string(ende));
        }
        const int anfang = (index % jeZeile) * 8;
        return "Zeile " + std::to_string(index / jeZeile) + ", " + mehrzahl(anfang, breite, "Spalte ", "Spalten ") +
               spanne(anfang, breite);
    }
    case Anordnung::Spalten: {
        // Undoes spaltenIndex for columns: at height 16 there are 2 bands, so index 7 is column 3,
        // rows 8-15.
        const int anfang = (index % baender) * 8;
        return "Spalte " + std::to_string(index / baender) + ", " + mehrzahl(anfang, hoehe, "Zeile ", "Zeilen ") +
               spanne(anfang, hoehe);
    }
    case Anordnung::Seiten: {
        // Undoes spaltenIndex for pages: at width 10, index 13 is page 1, column 3.
        const int anfang = (index / breite) * 8;
        return "Seite " + std::to_string(index / breite) + " (" + mehrzahl(anfang, hoehe, "Zeile ", "Zeilen ") +
               spanne(anfang, hoehe) + "), Spalte " + std::to_string(index % breite);
    }
    }
    return {};
}

void codieren(const Glyphen::Bitmap& glyphe, Layout layout, std::span<std::uint8_t> ziel)
{
    // Clearing comes first, so a refused dimension leaves zeros, as do target bytes beyond the
    // glyph's own.
    std::fill(ziel.begin(), ziel.end(), std::uint8_t{0});
    // Big cells are admitted here whatever the caller's setting; the narrower limit is applied by
    // the functions that take `grosseZellen`.
    if (!dimensionPruefen(glyphe.breite(), glyphe.hoehe(), true)) {
        return;
    }
    Zeilen z(glyphe.breite(), glyphe.hoehe());
    ausBitmap(glyphe, z);
    schreiben(z, layout, ziel);
}

std::vector<std::uint8_t> codieren(const Glyphen::Bitmap& glyphe, Layout layout)
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(bytesJeZeichen(layout, glyphe.breite(), glyphe.hoehe())));
    codieren(glyphe, layout, bytes);
    return bytes;
}

Glyphen::Bitmap decodieren(std::span<const std::uint8_t> bytes, Layout layout, int breite, int hoehe)
{
    // A refused dimension returns the new picture without reading any bytes. Otherwise missing
    // bytes count as clear pixels and surplus ones are ignored; satzDecodieren checks the length
    // beforehand.
    if (!dimensionPruefen(breite, hoehe, true)) {
        return Glyphen::Bitmap(breite, hoehe);
    }
    Zeilen z(breite, hoehe);
    lesen(bytes, layout, z);
    return alsBitmap(z);
}

Status textePruefen(const MODUL_ALLGEMEIN::Zeichensatz& satz, Codes codes, bool grosseZellen)
{
    if (auto ok = dimensionPruefen(satz.DIMENSION2.BREITE, satz.DIMENSION2.HOEHE, grosseZellen); !ok) {
        return ok;
    }
    // Ends at the first text that does not fit, so the message names the earliest such code in the
    // order of the selection.
    for (const int code : codes.folge()) {
        if (auto ok = laengePruefen(satz, code); !ok) {
            return ok;
        }
    }
    return erledigt();
}

Ergebnis<std::vector<Glyphen::Bitmap>> glyphenLesen(const MODUL_ALLGEMEIN::Zeichensatz& satz, Codes codes,
                                                    bool grosseZellen)
{
    using E = Ergebnis<std::vector<Glyphen::Bitmap>>;
    // All texts are checked before the first picture is built, so a failure returns the message
    // and no partial list.
    if (auto ok = textePruefen(satz, codes, grosseZellen); !ok) {
        return E::fehler(ok.meldung());
    }
    std::vector<Glyphen::Bitmap> glyphen;
    glyphen.reserve(static_cast<std::size_t>(codes.anzahl()));
    for (const int code : codes.folge()) {
        glyphen.push_back(Glyphen::exportBild(satz, code));
    }
    return glyphen;
}

Ergebnis<std::vector<std::uint8_t>> satzCodieren(const MODUL_ALLGEMEIN::Zeichensatz& satz, Layout layout, Codes codes,
                                                 bool grosseZellen)
{
    using E = Ergebnis<std::vector<std::uint8_t>>;
    const int breite = satz.DIMENSION2.BREITE;
    const int hoehe = satz.DIMENSION2.HOEHE;
    if (auto ok = dimensionPruefen(breite, hoehe, grosseZellen); !ok) {
        return E::fehler(ok.meldung());
    }
    const auto je = static_cast<std::size_t>(bytesJeZeichen(layout, breite, hoehe));
    std::vector<std::uint8_t> bytes(je * static_cast<std::size_t>(codes.anzahl()));
    const auto folge = codes.folge();
    for (std::size_t i = 0; i < folge.size(); ++i) {
        // The place in the output follows the position in the selection, not the code: with codes
        // 65 to 67 at 16 bytes each, code 66 starts at byte 16.
        const int code = folge[i];
        if (auto ok = laengePruefen(satz, code); !ok) {
            return E::fehler(ok.meldung());
        }
        const auto ziel = std::span(bytes).subspan(i * je, je);
        // Up to 64 pixels a row fits one number, which spares the detour through Zeilen; wider
        // cells need it. Both branches get a target of exactly `je` bytes, so the bounds checks in
        // the writers cut nothing off.
        if (breite <= 64) {
            if (layout.anordnung == Anordnung::Zeilen) {
                zeilenSchreiben(Glyphen::exportBild(satz, code), layout, ziel);
            } else {
                spaltenSchreiben(Glyphen::exportBild(satz, code), layout, ziel);
            }
            continue;
        }
        Zeilen z(breite, hoehe);
        ausBitmap(Glyphen::exportBild(satz, code), z);
        schreiben(z, layout, ziel);
    }
    return bytes;
}

Ergebnis<std::vector<Glyphen::Bitmap>> satzDecodieren(std::span<const std::uint8_t> bytes, Layout layout, int breite,
                                                      int hoehe, Codes codes, bool grosseZellen)
{
    using E = Ergebnis<std::vector<Glyphen::Bitmap>>;
    if (auto ok = dimensionPruefen(breite, hoehe, grosseZellen); !ok) {
        return E::fehler(ok.meldung());
    }
    const auto je = static_cast<std::size_t>(bytesJeZeichen(layout, breite, hoehe));
    const std::size_t erwartet = je * static_cast<std::size_t>(codes.anzahl());
    // The length must match exactly, so the pieces cut out below always lie within `bytes`. Three
    // codes of 16 bytes need 48; 47 or 49 are refused with both counts in the message.
    if (bytes.size() != erwartet) {
        return E::fehler(std::to_string(bytes.size()) + " Bytes statt " + std::to_string(erwartet) + " (" +
                         std::to_string(codes.anzahl()) + " Zeichen zu " + std::to_string(je) + " Bytes)");
    }
    std::vector<Glyphen::Bitmap> glyphen;
    glyphen.reserve(static_cast<std::size_t>(codes.anzahl()));
    for (std::size_t i = 0; i < static_cast<std::size_t>(codes.anzahl()); ++i) {
        glyphen.push_back(decodieren(bytes.subspan(i * je, je), layout, breite, hoehe));
    }
    return glyphen;
}

} // namespace Export
