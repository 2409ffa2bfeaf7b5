#include "glyphs/Bitmap.hpp"
#include "glyphs/Bitpacker.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Glyphen {

Bitmap::Bitmap(int breite, int hoehe) : breite_(std::max(breite, 0)), hoehe_(std::max(hoehe, 0))
{
    const long long n = static_cast<long long>(breite_) * hoehe_;
    anzahl_ = static_cast<int>(std::min<long long>(n, MAX_PIXEL));
}

void Bitmap::setzeZelle(int index, bool an)
{
    if (index < 0 || index >= anzahl_) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    const std::uint64_t bit = std::uint64_t{1} << (i % WORT);
    if (an) {
        woerter_[i / WORT] |= bit;
    } else {
        woerter_[i / WORT] &= ~bit;
    }
}

void Bitmap::setzen(int zeile, int spalte, bool an)
{
    if (zeile < 0 || zeile >= hoehe_ || spalte < 0 || spalte >= breite_) {
        return;
    }
    setzeZelle(zeile * breite_ + (breite_ - 1 - spalte), an);
}

void Bitmap::alleSetzen(bool an)
{
    woerter_.fill(0);
    if (an) {
        const auto n = static_cast<std::size_t>(anzahl_);
        for (std::size_t k = 0; k < n / WORT; ++k) {
            woerter_[k] = ~std::uint64_t{0};
        }
        if (n % WORT != 0) {
            woerter_[n / WORT] = (std::uint64_t{1} << (n % WORT)) - 1;
        }
    }
}

bool Bitmap::leer() const
{
    return std::all_of(woerter_.begin(), woerter_.end(), [](std::uint64_t w) { return w == 0; });
}

int Bitmap::gesetztAnzahl() const
{
    int n = 0;
    for (const std::uint64_t w : woerter_) {
        n += std::popcount(w);
    }
    return n;
}

std::uint64_t Bitmap::zellenBitsVorNull(int ab, int laenge) const
{
    // Only the part from cell 0 on exists.
    const std::uint64_t maske = laenge >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << laenge) - 1;
    return ab + laenge <= 0 ? 0 : (zellenBits(0, ab + laenge) << -ab) & maske;
}

std::uint64_t Bitmap::zeilenStueckRand(int zeile, int spalte, int anzahl) const
{
    std::uint64_t wert = 0;
    for (int k = 0; k < anzahl; ++k) {
        wert = (wert << 1) | static_cast<std::uint64_t>(pixel(zeile, spalte + k));
    }
    return wert;
}

Rechteck Bitmap::rahmen() const
{
    int erster = -1;
    int letzter = -1;
    for (std::size_t k = 0; k < woerter_.size(); ++k) {
        const auto wort = woerter_[k];
        if (wort != 0) {
            const int basis = static_cast<int>(k * WORT);
            if (erster < 0) {
                erster = basis + std::countr_zero(wort);
            }
            letzter = basis + static_cast<int>(WORT) - 1 - std::countl_zero(wort);
        }
    }
    if (erster < 0) {
        return {};
    }
    // A cell index counts a row from the right, so the lowest set index lies in the top row.
    const int oben = erster / breite_;
    const int unten = letzter / breite_;
    int minVonRechts = breite_;
    int maxVonRechts = -1;
    if (breite_ <= 64) {
        // Every row in one number: the columns that hold ink are the bits of their union.
        std::uint64_t spalten = 0;
        for (int zeile = oben; zeile <= unten; ++zeile) {
            spalten |= zellenBits(zeile * breite_, breite_);
        }
        minVonRechts = std::countr_zero(spalten);
        maxVonRechts = 63 - std::countl_zero(spalten);
    } else {
        for (int zeile = oben; zeile <= unten; ++zeile) {
            const int anfang = zeile * breite_;
            const int ende = std::min(anfang + breite_, anzahl_);
            for (int ab = anfang; ab < ende; ab += 64) {
                const std::uint64_t stueck = zellenBits(ab, std::min(64, ende - ab));
                if (stueck != 0) {
                    minVonRechts = std::min(minVonRechts, ab - anfang + std::countr_zero(stueck));
                    maxVonRechts = std::max(maxVonRechts, ab - anfang + 63 - std::countl_zero(stueck));
                }
            }
        }
    }
    const int links = breite_ - 1 - maxVonRechts;
    const int rechts = breite_ - 1 - minVonRechts;
    return {links, oben, rechts - links + 1, unten - oben + 1};
}

namespace {

#if defined(__SSE2__)
// The pixels of sixteen characters of a bit text in one step: the character at c[15 - j] is
// pixel j of the result, as the text runs backwards.
std::uint64_t sechzehnPixel(const char* c, Regel regel)
{
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
    __m128i an;
    if (regel == Regel::Export) {
        an = _mm_cmpeq_epi8(x, _mm_set1_epi8('1'));
    } else {
        // '1'..'9'; a byte of 0x80 and above compares as negative and stays clear.
        an = _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8('0')), _mm_cmplt_epi8(x, _mm_set1_epi8(':')));
    }
    const auto m = static_cast<unsigned>(_mm_movemask_epi8(an));
    return (static_cast<std::uint64_t>(BYTE_UMGEKEHRT[m & 0xFFU]) << 8) | BYTE_UMGEKEHRT[m >> 8];
}
#endif

} // namespace

Bitmap Bitmap::ausBittext(std::string_view text, int breite, int hoehe, Regel regel)
{
    Bitmap b(breite, hoehe);
    const std::size_t n = text.size();
    const std::size_t m = std::min<std::size_t>(n, static_cast<std::size_t>(b.anzahl_));
    // Gathered in words without a branch a pixel: a drawn glyph's pixels are as good as
    // random to the branch predictor, and a whole set passes through here on every export.
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= m; i += 16) {
        b.woerter_[i / WORT] |= sechzehnPixel(text.data() + (n - 16 - i), regel) << (i % WORT);
    }
#endif
    for (; i < m; ++i) {
        b.woerter_[i / WORT] |= static_cast<std::uint64_t>(gesetzt(text[n - 1 - i], regel)) << (i % WORT);
    }
    return b;
}

std::string Bitmap::alsBittext() const
{
    const auto n = static_cast<std::size_t>(anzahl_);
    std::string text(n, '0');
    // Only the set pixels are visited, a word's lowest first; bits beyond anzahl_ are clear.
    for (std::size_t k = 0; k < woerter_.size(); ++k) {
        for (std::uint64_t w = woerter_[k]; w != 0; w &= w - 1) {
            const std::size_t i = k * WORT + static_cast<std::size_t>(std::countr_zero(w));
            text[n - 1 - i] = '1';
        }
    }
    return text;
}

} // namespace Glyphen
