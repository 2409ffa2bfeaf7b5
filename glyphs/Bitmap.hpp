#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One glyph picture: BREITE x HOEHE pixels, the picture the grid shows, the overview
// paints, the clipboard carries and an import produces. The bit text stays the file
// format; this is what code works with.
namespace Glyphen {

// The seed's frame: the grid's cells, the most the byte layouts and the clipboard take. A
// picture of at most this many pixels is held inside the object, without the heap.
inline constexpr int MAX_PIXEL = 512;
// The longest side of a cell beyond that frame (the byte-wide boxes of the graphics
// libraries) and so the most pixels a picture holds.
inline constexpr int MAX_SEITE = 255;
inline constexpr int MAX_PIXEL_GROSS = MAX_SEITE * MAX_SEITE;

// Which characters of a bit text count as a set pixel. The two rules differ on purpose:
// the grid draws the digits "1".."9" black, the export sets a bit only for "1".
enum class Regel { Zeichnen, Export };

[[nodiscard]] constexpr bool gesetzt(char zeichen, Regel regel)
{
    return regel == Regel::Export ? zeichen == '1' : (zeichen >= '1' && zeichen <= '9');
}

// A rectangle of pixels: column from the left, row from the top, width and height.
struct Rechteck {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    friend bool operator==(const Rechteck&, const Rechteck&) = default;
};

class Bitmap {
public:
    Bitmap() = default;
    // A small picture is copied as its words; only a large one goes to the heap.
    Bitmap(const Bitmap& b) : breite_(b.breite_), hoehe_(b.hoehe_), anzahl_(b.anzahl_)
    {
        if (b.gross()) {
            grossKopieren(b);
        } else {
            innen_ = b.innen_;
        }
    }
    Bitmap(Bitmap&& b) noexcept : breite_(b.breite_), hoehe_(b.hoehe_), anzahl_(b.anzahl_)
    {
        // Only the member in use is read: the pointer of a large picture, the words of a
        // small one (reading the other is undefined, and the optimiser takes it so).
        if (b.gross()) {
            // The words move; what is left is an empty picture.
            aussen_ = b.aussen_;
            b.breite_ = b.hoehe_ = b.anzahl_ = 0;
            b.innen_ = {};
        } else {
            innen_ = b.innen_;
        }
    }
    Bitmap& operator=(const Bitmap& b)
    {
        if (!gross() && !b.gross()) {
            breite_ = b.breite_;
            hoehe_ = b.hoehe_;
            anzahl_ = b.anzahl_;
            innen_ = b.innen_;
            return *this;
        }
        return grossZuweisen(b);
    }
    Bitmap& operator=(Bitmap&& b) noexcept
    {
        if (this != &b) {
            freigeben();
            breite_ = b.breite_;
            hoehe_ = b.hoehe_;
            anzahl_ = b.anzahl_;
            if (b.gross()) {
                aussen_ = b.aussen_;
                b.breite_ = b.hoehe_ = b.anzahl_ = 0;
                b.innen_ = {};
            } else {
                innen_ = b.innen_;
            }
        }
        return *this;
    }
    ~Bitmap() { freigeben(); }
    // All pixels clear. A side below 0 counts as 0; a product above MAX_PIXEL_GROSS keeps
    // the sides but only the first MAX_PIXEL_GROSS pixels (row by row from the top) exist.
    // Up to MAX_PIXEL pixels take no memory beyond the object.
    Bitmap(int breite, int hoehe);

    [[nodiscard]] int breite() const { return breite_; }
    [[nodiscard]] int hoehe() const { return hoehe_; }
    // Number of pixels that exist: BREITE x HOEHE held within 0..MAX_PIXEL_GROSS.
    [[nodiscard]] int anzahl() const { return anzahl_; }

    // Pixel by row from the top and column from the left; outside the picture it is clear
    // and setting it does nothing.
    [[nodiscard]] bool pixel(int zeile, int spalte) const
    {
        if (zeile < 0 || zeile >= hoehe_ || spalte < 0 || spalte >= breite_) {
            return false;
        }
        return zelle(zeile * breite_ + (breite_ - 1 - spalte));
    }
    void setzen(int zeile, int spalte, bool an);

    // Pixel by the grid's cell index: row by row from the top, each row from the right,
    // as the bit text convention counts pixels. Outside 0..anzahl()-1: clear / ignored.
    [[nodiscard]] bool zelle(int index) const
    {
        return index >= 0 && index < anzahl_ &&
               ((woerter()[static_cast<std::size_t>(index) / WORT] >> (static_cast<unsigned>(index) % WORT)) & 1U) != 0;
    }
    void setzeZelle(int index, bool an);

    void alleSetzen(bool an);
    [[nodiscard]] bool leer() const;
    [[nodiscard]] int gesetztAnzahl() const;
    // The smallest rectangle holding every set pixel; all zero for an empty picture. Works
    // on whole words of the bits, since exports ask it for every glyph.
    [[nodiscard]] Rechteck rahmen() const;

    // `anzahl` (0..64) pixels of a row from column `spalte` rightwards in one number, the
    // leftmost in bit anzahl - 1: the order in which packed fonts store a row, most
    // significant bit first. Pixels outside the picture are clear. The exports take their
    // rows from here, a word at a time rather than a pixel at a time.
    [[nodiscard]] std::uint64_t zeilenStueck(int zeile, int spalte, int anzahl) const
    {
        anzahl = std::clamp(anzahl, 0, 64);
        if (zeile < 0 || zeile >= hoehe_ || anzahl == 0) {
            return 0;
        }
        if (spalte >= 0 && spalte + anzahl <= breite_) {
            // A row counts its cells from the right: the piece's rightmost pixel is its first cell.
            return zellenBits(zeile * breite_ + breite_ - spalte - anzahl, anzahl);
        }
        return zeilenStueckRand(zeile, spalte, anzahl);
    }
    // The reverse: sets `anzahl` (0..64) pixels of a row from column `spalte` rightwards to
    // the bits of `wert`, the leftmost from bit anzahl - 1. Pixels outside the picture and
    // bits above anzahl - 1 are ignored.
    void zeilenStueckSetzen(int zeile, int spalte, int anzahl, std::uint64_t wert);

    // The picture of a bit text under a rule. Pixel i is the character at position
    // n - 1 - i of a text of length n; pixels beyond the text stay clear, and of a text
    // longer than the picture only its last anzahl() characters count.
    [[nodiscard]] static Bitmap ausBittext(std::string_view text, int breite, int hoehe, Regel regel);
    // The bit text of the picture: "1" set, "0" clear, anzahl() characters.
    [[nodiscard]] std::string alsBittext() const;

    friend bool operator==(const Bitmap& a, const Bitmap& b)
    {
        if (a.breite_ != b.breite_ || a.hoehe_ != b.hoehe_) {
            return false;
        }
        // Equal sides give an equal number of pixels, so both are small or both large.
        return a.gross() ? gleicheWoerter(a, b) : a.innen_ == b.innen_;
    }

private:
    static constexpr std::size_t WORT = 64;
    static constexpr std::size_t INNEN_WOERTER = MAX_PIXEL / WORT;

    [[nodiscard]] bool gross() const { return anzahl_ > MAX_PIXEL; }
    void grossKopieren(const Bitmap& b);
    [[nodiscard]] static bool gleicheWoerter(const Bitmap& a, const Bitmap& b);
    Bitmap& grossZuweisen(const Bitmap& b);
    void freigeben()
    {
        if (gross()) {
            delete[] aussen_;
        }
    }
    [[nodiscard]] const std::uint64_t* woerter() const { return gross() ? aussen_ : innen_.data(); }
    [[nodiscard]] std::uint64_t* woerter() { return gross() ? aussen_ : innen_.data(); }
    // Words in use: all inner ones for a small picture (they stay clear beyond anzahl_).
    [[nodiscard]] std::size_t wortAnzahl() const
    {
        return gross() ? (static_cast<std::size_t>(anzahl_) + WORT - 1) / WORT : INNEN_WOERTER;
    }

    // `laenge` (0..64) cells from cell index `ab` on, the first in bit 0; cells outside the
    // picture are clear.
    [[nodiscard]] std::uint64_t zellenBits(int ab, int laenge) const
    {
        if (laenge <= 0 || ab >= anzahl_) {
            return 0;
        }
        if (ab < 0) {
            return zellenBitsVorNull(ab, laenge);
        }
        const std::uint64_t maske = laenge >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << laenge) - 1;
        const auto k = static_cast<std::size_t>(ab) / WORT;
        const auto versatz = static_cast<unsigned>(ab) % WORT;
        const std::uint64_t* w = woerter();
        std::uint64_t wert = w[k] >> versatz;
        // A large picture's words end in a clear one, so the next word always exists there.
        if (versatz != 0 && (gross() || k + 1 < INNEN_WOERTER)) {
            wert |= w[k + 1] << (WORT - versatz);
        }
        return wert & maske;
    }
    [[nodiscard]] std::uint64_t zellenBitsVorNull(int ab, int laenge) const;
    // A piece reaching beyond the picture's sides, pixel by pixel.
    [[nodiscard]] std::uint64_t zeilenStueckRand(int zeile, int spalte, int anzahl) const;

    int breite_ = 0;
    int hoehe_ = 0;
    int anzahl_ = 0;
    // By cell index, 64 to a word; bits at anzahl_ and beyond are always clear (on the heap
    // one more word than they fill, always clear, follows). A picture of
    // up to MAX_PIXEL pixels lives in innen_; a larger one in words on the heap, which
    // aussen_ owns. One or the other, so a small picture stays as small and as quick to
    // copy as it always was.
    union {
        std::array<std::uint64_t, INNEN_WOERTER> innen_{};
        std::uint64_t* aussen_;
    };
};

} // namespace Glyphen
