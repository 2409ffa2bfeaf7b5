#pragma once

#include <cstdint>
#include <vector>

// The run-length part of u8g2's glyphs, for the writer: a glyph's pixels as pairs (clear run,
// set run), how the pairs go out under run fields of m0 and m1 bits, and the search for the
// two widths that make a font smallest.
namespace U8g2::Laeufe {

struct Paar {
    std::uint16_t a; // clear pixels
    std::uint16_t b; // set pixels after them
};

// One glyph's pairs within the font's one list.
struct Bereich {
    std::uint32_t von = 0, bis = 0;
    unsigned maxA = 0, maxB = 0;
    int gruppen = 0; // runs of equal pairs
};

// The pairs of `n` pixels (one byte each, 0 clear), row after row: clear ones, then set ones.
[[nodiscard]] Bereich anhaengen(const std::uint8_t* pixel, std::size_t n, std::vector<Paar>& paare);

// How the pairs go out with run fields of m0 and m1 bits. A run longer than a field holds is
// split: clear pixels as (max, 0) pairs, set ones as (a, max) and (0, max); only a run beyond
// the field's maximum is split, so no pair is spent on a run that fits. Each pair costs one
// bit (the repeat flag after it) and, unless it equals the one before, m0 + m1 bits.
template <class Ausgabe> void ausgeben(const Paar* p, const Paar* ende, int m0, int m1, Ausgabe&& aus)
{
    const unsigned max0 = (1U << m0) - 1;
    const unsigned max1 = (1U << m1) - 1;
    unsigned la = ~0U;
    unsigned lb = ~0U;
    const auto paar = [&](unsigned a, unsigned b) {
        aus(a, b, a == la && b == lb);
        la = a;
        lb = b;
    };
    for (; p != ende; ++p) {
        unsigned a = p->a;
        unsigned b = p->b;
        while (a > max0) {
            paar(max0, 0);
            a -= max0;
        }
        while (b > max1) {
            paar(a, max1);
            a = 0;
            b -= max1;
        }
        paar(a, b);
    }
}

// The bits of one glyph's runs under m0 and m1, the closing flag included.
[[nodiscard]] int bits(const Bereich& g, const std::vector<Paar>& paare, int m0, int m1);

struct Wahl {
    int m0 = 0, m1 = 0;
};

// Each glyph's bytes besides its runs: the code and jump bytes, and the bits of its box and
// advance. Together with the runs, whole bytes per glyph are what the font stores.
struct Glyphkosten {
    int kopfBytes = 2;
    int feldBits = 0;
};

// The widths (1..8 each) that make the font smallest in whole bytes, every glyph within
// `hoechstens` bytes; `kleinste` gets each glyph's fewest bytes seen. Every pair of widths is
// counted in one pass over the pairs (the splits of long runs and the repeats they make or
// break, summed per width); the best few by bits are then counted glyph by glyph in whole
// bytes. Nothing when no pair keeps every glyph within the limit.
struct Suche {
    bool gefunden = false;
    Wahl wahl{};
    std::vector<int> kleinste{};
};
[[nodiscard]] Suche waehlen(const std::vector<Bereich>& glyphen, const std::vector<Glyphkosten>& kosten,
                            const std::vector<Paar>& paare, int hoechstens);

// The same choice by counting every pair of widths glyph by glyph: slower, for the rare font
// where the best few by bits leave a glyph beyond the limit, and for checking the count.
[[nodiscard]] Suche waehlenEinzeln(const std::vector<Bereich>& glyphen, const std::vector<Glyphkosten>& kosten,
                                   const std::vector<Paar>& paare, int hoechstens);

// The font's bits of runs for every pair of widths, as the one pass counts them: [m0][m1].
using Tabelle = std::vector<std::vector<long>>;
[[nodiscard]] Tabelle bitsJeBreiten(const std::vector<Bereich>& glyphen, const std::vector<Paar>& paare);

} // namespace U8g2::Laeufe
