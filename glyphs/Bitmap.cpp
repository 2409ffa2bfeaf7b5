#include "glyphs/Bitmap.hpp"
#include "glyphs/Bitpacker.hpp"
#include "glyphs/Zeichensatz.hpp"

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
    anzahl_ = static_cast<int>(std::min<long long>(n, MAX_PIXEL_GROSS));
    if (gross()) {
        aussen_ = new std::uint64_t[wortAnzahl() + 1]{};
    }
}

void Bitmap::grossKopieren(const Bitmap& b)
{
    aussen_ = new std::uint64_t[wortAnzahl() + 1];
    std::copy(b.aussen_, b.aussen_ + wortAnzahl() + 1, aussen_);
}

Bitmap& Bitmap::grossZuweisen(const Bitmap& b)
{
    if (this == &b) {
        return *this;
    }
    if (gross() && b.gross() && wortAnzahl() == b.wortAnzahl()) {
        std::copy(b.aussen_, b.aussen_ + wortAnzahl(), aussen_);
        breite_ = b.breite_;
        hoehe_ = b.hoehe_;
        anzahl_ = b.anzahl_;
        return *this;
    }
    // A copy first, so that running out of memory leaves this picture as it was.
    Bitmap kopie(b);
    *this = std::move(kopie);
    return *this;
}

bool Bitmap::gleicheWoerter(const Bitmap& a, const Bitmap& b)
{
    return std::equal(a.woerter(), a.woerter() + a.wortAnzahl(), b.woerter());
}

void Bitmap::setzeZelle(int index, bool an)
{
    if (index < 0 || index >= anzahl_) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    const std::uint64_t bit = std::uint64_t{1} << (i % WORT);
    if (an) {
        woerter()[i / WORT] |= bit;
    } else {
        woerter()[i / WORT] &= ~bit;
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
    std::uint64_t* w = woerter();
    std::fill(w, w + wortAnzahl(), 0);
    if (an) {
        const auto n = static_cast<std::size_t>(anzahl_);
        for (std::size_t k = 0; k < n / WORT; ++k) {
            w[k] = ~std::uint64_t{0};
        }
        if (n % WORT != 0) {
            w[n / WORT] = (std::uint64_t{1} << (n % WORT)) - 1;
        }
    }
}

bool Bitmap::leer() const
{
    const std::uint64_t* w = woerter();
    return std::all_of(w, w + wortAnzahl(), [](std::uint64_t wort) { return wort == 0; });
}

int Bitmap::gesetztAnzahl() const
{
    int n = 0;
    const std::uint64_t* w = woerter();
    for (std::size_t k = 0; k < wortAnzahl(); ++k) {
        n += std::popcount(w[k]);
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

void Bitmap::zeilenStueckSetzen(int zeile, int spalte, int anzahl, std::uint64_t wert)
{
    anzahl = std::clamp(anzahl, 0, 64);
    if (zeile < 0 || zeile >= hoehe_ || anzahl == 0) {
        return;
    }
    if (spalte < 0 || spalte + anzahl > breite_ || zeile * breite_ + breite_ > anzahl_) {
        for (int k = 0; k < anzahl; ++k) {
            setzen(zeile, spalte + k, ((wert >> (anzahl - 1 - k)) & 1U) != 0);
        }
        return;
    }
    // The piece's rightmost pixel is its first cell; it spans one word or two.
    const std::uint64_t maske = anzahl >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << anzahl) - 1;
    wert &= maske;
    const auto ab = static_cast<std::size_t>(zeile * breite_ + breite_ - spalte - anzahl);
    const auto k = ab / WORT;
    const auto versatz = static_cast<unsigned>(ab % WORT);
    std::uint64_t* w = woerter();
    w[k] = (w[k] & ~(maske << versatz)) | (wert << versatz);
    if (versatz != 0 && versatz + static_cast<unsigned>(anzahl) > WORT) {
        const unsigned rest = WORT - versatz;
        w[k + 1] = (w[k + 1] & ~(maske >> rest)) | (wert >> rest);
    }
}

Rechteck Bitmap::rahmen() const
{
    // The first and the last word with ink, searched from either end.
    const std::uint64_t* w = woerter();
    const std::size_t n = wortAnzahl();
    std::size_t a = 0;
    while (a < n && w[a] == 0) {
        ++a;
    }
    if (a == n) {
        return {};
    }
    std::size_t e = n - 1;
    while (w[e] == 0) {
        --e;
    }
    const int erster = static_cast<int>(a * WORT) + std::countr_zero(w[a]);
    const int letzter = static_cast<int>(e * WORT + WORT - 1) - std::countl_zero(w[e]);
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
    // The preset of a wide cell keeps its short rows in the text; its picture has the
    // stripes across the whole width: counted from the right, every even column is set.
    if (breite > MODUL_ALLGEMEIN::VORBELEGUNG_BREITE && breite <= MAX_SEITE &&
        MODUL_ALLGEMEIN::istKurzeVorbelegung(
            text, {static_cast<std::int16_t>(breite), static_cast<std::int16_t>(std::min(hoehe, 0x7FFF))})) {
        for (int zeile = 0; zeile < hoehe; ++zeile) {
            for (int spalte = (breite - 1) % 2; spalte < breite; spalte += 2) {
                b.setzen(zeile, spalte, true);
            }
        }
        return b;
    }
    const std::size_t n = text.size();
    const std::size_t m = std::min<std::size_t>(n, static_cast<std::size_t>(b.anzahl_));
    // Gathered in words without a branch a pixel: a drawn glyph's pixels are as good as
    // random to the branch predictor, and a whole set passes through here on every export.
    std::size_t i = 0;
    std::uint64_t* w = b.woerter();
#if defined(__SSE2__)
    for (; i + 16 <= m; i += 16) {
        w[i / WORT] |= sechzehnPixel(text.data() + (n - 16 - i), regel) << (i % WORT);
    }
#endif
    for (; i < m; ++i) {
        w[i / WORT] |= static_cast<std::uint64_t>(gesetzt(text[n - 1 - i], regel)) << (i % WORT);
    }
    return b;
}

std::string Bitmap::alsBittext() const
{
    const auto n = static_cast<std::size_t>(anzahl_);
    std::string text(n, '0');
    // Only the set pixels are visited, a word's lowest first; bits beyond anzahl_ are clear.
    const std::uint64_t* woerter = this->woerter();
    for (std::size_t k = 0; k < wortAnzahl(); ++k) {
        for (std::uint64_t w = woerter[k]; w != 0; w &= w - 1) {
            const std::size_t i = k * WORT + static_cast<std::size_t>(std::countr_zero(w));
            text[n - 1 - i] = '1';
        }
    }
    return text;
}

} // namespace Glyphen
