#include "glyphs/Bitmap.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace Glyphen {

Bitmap::Bitmap(int breite, int hoehe) : breite_(std::max(breite, 0)), hoehe_(std::max(hoehe, 0))
{
    const long long n = static_cast<long long>(breite_) * hoehe_;
    anzahl_ = static_cast<int>(std::min<long long>(n, MAX_PIXEL));
}

void Bitmap::setzeZelle(int index, bool an)
{
    if (index >= 0 && index < anzahl_) {
        bits_[static_cast<std::size_t>(index)] = an;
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
    bits_.reset();
    if (an) {
        for (int i = 0; i < anzahl_; ++i) {
            bits_.set(static_cast<std::size_t>(i));
        }
    }
}

namespace {

constexpr int WORT = 64;
constexpr int WOERTER = MAX_PIXEL / WORT;
using Woerter = std::array<std::uint64_t, WOERTER>;

// The words that hold the first `anzahl` bits; the rest stay 0.
[[nodiscard]] Woerter alsWoerter(const std::bitset<MAX_PIXEL>& bits, int anzahl)
{
    static const std::bitset<MAX_PIXEL> maske(~std::uint64_t{0});
    Woerter w{};
    std::bitset<MAX_PIXEL> rest = bits;
    for (int k = 0; k * WORT < anzahl; ++k) {
        w[static_cast<std::size_t>(k)] = (rest & maske).to_ullong();
        rest >>= WORT;
    }
    return w;
}

// `laenge` (1..64) bits from cell index `ab` on, the first in bit 0.
[[nodiscard]] std::uint64_t bitsAb(const Woerter& w, int ab, int laenge)
{
    const auto k = static_cast<std::size_t>(ab / WORT);
    const int versatz = ab % WORT;
    std::uint64_t wert = w[k] >> versatz;
    if (versatz != 0 && k + 1 < w.size()) {
        wert |= w[k + 1] << (WORT - versatz);
    }
    return laenge == WORT ? wert : wert & ((std::uint64_t{1} << laenge) - 1);
}

} // namespace

Rechteck Bitmap::rahmen() const
{
    if (bits_.none()) {
        return {};
    }
    const Woerter w = alsWoerter(bits_, anzahl_);
    int erster = -1;
    int letzter = -1;
    for (int k = 0; k < WOERTER; ++k) {
        const auto wort = w[static_cast<std::size_t>(k)];
        if (wort != 0) {
            if (erster < 0) {
                erster = k * WORT + std::countr_zero(wort);
            }
            letzter = k * WORT + WORT - 1 - std::countl_zero(wort);
        }
    }
    // A cell index counts a row from the right, so the lowest set index lies in the top row.
    const int oben = erster / breite_;
    const int unten = letzter / breite_;
    int minVonRechts = breite_;
    int maxVonRechts = -1;
    for (int zeile = oben; zeile <= unten; ++zeile) {
        const int anfang = zeile * breite_;
        const int ende = std::min(anfang + breite_, anzahl_);
        for (int ab = anfang; ab < ende; ab += WORT) {
            const int laenge = std::min(WORT, ende - ab);
            const std::uint64_t stueck = bitsAb(w, ab, laenge);
            if (stueck != 0) {
                minVonRechts = std::min(minVonRechts, ab - anfang + std::countr_zero(stueck));
                maxVonRechts = std::max(maxVonRechts, ab - anfang + WORT - 1 - std::countl_zero(stueck));
            }
        }
    }
    const int links = breite_ - 1 - maxVonRechts;
    const int rechts = breite_ - 1 - minVonRechts;
    return {links, oben, rechts - links + 1, unten - oben + 1};
}

namespace {

// Each byte with its bits in the opposite order.
constexpr std::array<std::uint8_t, 256> UMGEKEHRT = [] {
    std::array<std::uint8_t, 256> t{};
    for (unsigned w = 0; w < 256; ++w) {
        unsigned r = 0;
        for (unsigned k = 0; k < 8; ++k) {
            r |= ((w >> k) & 1U) << (7 - k);
        }
        t[w] = static_cast<std::uint8_t>(r);
    }
    return t;
}();

} // namespace

namespace {

// The pixels of eight characters of a bit text under the export rule (only "1" is set), in
// one step: the character at c[7 - j] is pixel j of the result, as the text runs backwards.
std::uint64_t achtPixel(const char* c)
{
    std::uint64_t x;
    std::memcpy(&x, c, sizeof x);
    const std::uint64_t t = x ^ 0x3131313131313131ULL; // a zero byte where the character is '1'
    constexpr std::uint64_t SIEBEN = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t null = ~(((t & SIEBEN) + SIEBEN) | t | SIEBEN); // 0x80 in each zero byte
    return ((null >> 7) * 0x8040201008040201ULL) >> 56;
}

} // namespace

Bitmap Bitmap::ausBittext(std::string_view text, int breite, int hoehe, Regel regel)
{
    Bitmap b(breite, hoehe);
    const std::size_t n = text.size();
    const std::size_t m = std::min<std::size_t>(n, static_cast<std::size_t>(b.anzahl_));
    // Gathered in words without a branch a pixel: a drawn glyph's pixels are as good as
    // random to the branch predictor, and a whole set passes through here on every export;
    // under the export rule eight characters at a time.
    std::array<std::uint64_t, MAX_PIXEL / 64> woerter{};
    std::size_t i = 0;
    if (regel == Regel::Export) {
        for (; i + 8 <= m; i += 8) {
            woerter[i / 64] |= achtPixel(text.data() + (n - 8 - i)) << (i % 64);
        }
    }
    for (; i < m; ++i) {
        woerter[i / 64] |= static_cast<std::uint64_t>(gesetzt(text[n - 1 - i], regel)) << (i % 64);
    }
    for (std::size_t k = 0; k < woerter.size(); ++k) {
        if (woerter[k] != 0) {
            b.bits_ |= std::bitset<MAX_PIXEL>(woerter[k]) << (64 * k);
        }
    }
    return b;
}

std::string Bitmap::alsBittext() const
{
    const auto n = static_cast<std::size_t>(anzahl_);
    std::string text(n, '0');
    for (std::size_t i = 0; i < n; ++i) {
        if (bits_[i]) {
            text[n - 1 - i] = '1';
        }
    }
    return text;
}

} // namespace Glyphen
