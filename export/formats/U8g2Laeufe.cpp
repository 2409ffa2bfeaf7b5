#include "export/formats/U8g2Laeufe.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace U8g2::Laeufe {
namespace {

constexpr int MAX_BITS = 8; // u8g2 reads no field wider
constexpr int KANDIDATEN = 3;

int bitsVon(unsigned v)
{
    int n = 0;
    for (; v != 0; v >>= 1U) {
        ++n;
    }
    return n;
}

unsigned hoechster(int m)
{
    return (1U << m) - 1;
}

using Feld = std::array<std::array<long, MAX_BITS + 1>, MAX_BITS + 1>;

// Where the last piece of pair p (unsplit by ones) equals the first piece of the pair q after
// it, so q repeats p instead of opening a group: q's clear run fits, p's set run fits, p's
// clear run split leaves q's, and q's set run (cut to the field) is p's. Raw equal pairs are
// the common case and go into `gleich` by the widths they need; the rest into `wieder`.
void wiederholungen(Paar p, Paar q, Feld& gleich, Feld& wieder)
{
    const int na = std::max(1, bitsVon(q.a));
    if (q.a == p.a && q.b == p.b) {
        const int nb = std::max(1, bitsVon(p.b));
        if (na <= MAX_BITS && nb <= MAX_BITS) {
            ++gleich[static_cast<std::size_t>(na)][static_cast<std::size_t>(nb)];
        }
        return;
    }
    // q's set run cut to the field equals p's only at the field's maximum.
    const int k = bitsVon(p.b);
    const bool beiMaximum = q.b > p.b && k >= 1 && k <= MAX_BITS && p.b == hoechster(k);
    if (q.a == p.a) {
        for (int m0 = na; beiMaximum && m0 <= MAX_BITS; ++m0) {
            ++wieder[static_cast<std::size_t>(m0)][static_cast<std::size_t>(k)];
        }
        return;
    }
    if (q.a > p.a) {
        return;
    }
    for (int m0 = na; m0 <= MAX_BITS && hoechster(m0) < p.a; ++m0) {
        if ((p.a - q.a) % hoechster(m0) != 0) {
            continue;
        }
        if (q.b == p.b) {
            for (int m1 = std::max(1, bitsVon(p.b)); m1 <= MAX_BITS; ++m1) {
                ++wieder[static_cast<std::size_t>(m0)][static_cast<std::size_t>(m1)];
            }
        } else if (beiMaximum) {
            ++wieder[static_cast<std::size_t>(m0)][static_cast<std::size_t>(k)];
        }
    }
}

struct Auswahl {
    long bytes = -1;
    Wahl wahl{};
};

// The font in whole bytes under m0 and m1; -1 when a glyph exceeds the limit. Counting stops
// once the sum passes `schranke` (when not -1): such widths cannot win.
long bytesBei(const std::vector<Bereich>& glyphen, const std::vector<Glyphkosten>& kosten,
              const std::vector<Paar>& paare, Wahl w, int hoechstens, long schranke, std::vector<int>& kleinste)
{
    long summe = 0;
    bool passt = true;
    for (std::size_t i = 0; i < glyphen.size(); ++i) {
        const int b = kosten[i].kopfBytes + (kosten[i].feldBits + bits(glyphen[i], paare, w.m0, w.m1) + 7) / 8;
        kleinste[i] = std::min(kleinste[i], b);
        passt = passt && b <= hoechstens;
        summe += b;
        if (schranke >= 0 && summe > schranke) {
            return -1;
        }
    }
    return passt ? summe : -1;
}

} // namespace

Bereich anhaengen(const std::uint8_t* pixel, std::size_t n, std::vector<Paar>& paare)
{
    // The pixels as bits, so that a run is found word by word and not pixel by pixel.
    thread_local std::vector<std::uint64_t> woerter;
    woerter.resize((n + 63) / 64);
    for (std::size_t k = 0; k < woerter.size(); ++k) {
        const std::size_t bis = std::min<std::size_t>(64, n - k * 64);
        const std::uint8_t* p = pixel + k * 64;
        std::uint64_t w = 0;
        std::size_t j = 0;
        // Eight pixels at a time: each byte folded to its bit 0, the eight gathered by one product.
        for (; j + 8 <= bis; j += 8) {
            std::uint64_t x = 0;
            std::memcpy(&x, p + j, 8);
            x |= x >> 1U;
            x |= x >> 2U;
            x |= x >> 4U;
            x &= 0x0101010101010101ULL;
            if constexpr (std::endian::native == std::endian::big) {
                x = __builtin_bswap64(x);
            }
            w |= ((x * 0x0102040810204080ULL) >> 56U) << j;
        }
        for (; j < bis; ++j) {
            w |= static_cast<std::uint64_t>(p[j] != 0 ? 1U : 0U) << j;
        }
        woerter[k] = w;
    }
    // The length of the run of `wert` from `p`, to at most the last pixel.
    const auto lauf = [&](std::size_t p, bool wert) {
        std::size_t q = p;
        while (q < n) {
            const std::uint64_t w = (wert ? ~woerter[q / 64] : woerter[q / 64]) >> (q % 64);
            const auto frei = static_cast<std::size_t>(64 - q % 64);
            const auto gleich = w == 0 ? frei : static_cast<std::size_t>(std::countr_zero(w));
            q += std::min(gleich, frei);
            if (gleich < frei) {
                break;
            }
        }
        return std::min(q, n) - p;
    };
    Bereich z;
    z.von = static_cast<std::uint32_t>(paare.size());
    std::size_t i = 0;
    while (i < n) {
        const std::size_t a = lauf(i, false);
        const std::size_t b = lauf(i + a, true);
        i += a + b;
        const Paar p{static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
        z.maxA = std::max<unsigned>(z.maxA, p.a);
        z.maxB = std::max<unsigned>(z.maxB, p.b);
        if (paare.size() == z.von || paare.back().a != p.a || paare.back().b != p.b) {
            ++z.gruppen;
        }
        paare.push_back(p);
    }
    z.bis = static_cast<std::uint32_t>(paare.size());
    return z;
}

int bits(const Bereich& g, const std::vector<Paar>& paare, int m0, int m1)
{
    if (g.von == g.bis) {
        return 0;
    }
    const int felder = m0 + m1;
    if (g.maxA <= hoechster(m0) && g.maxB <= hoechster(m1)) {
        return g.gruppen * felder + static_cast<int>(g.bis - g.von);
    }
    int n = 0;
    ausgeben(paare.data() + g.von, paare.data() + g.bis, m0, m1,
             [&](unsigned, unsigned, bool wieder) { n += wieder ? 1 : 1 + felder; });
    return n;
}

Tabelle bitsJeBreiten(const std::vector<Bereich>& glyphen, const std::vector<Paar>& paare)
{
    unsigned maxA = 0;
    unsigned maxB = 0;
    for (const auto& p : paare) {
        maxA = std::max<unsigned>(maxA, p.a);
        maxB = std::max<unsigned>(maxB, p.b);
    }
    // Clear runs by length and whether no set run follows (the glyph's last pair); set runs by
    // length and whether clear pixels stand before them.
    std::vector<std::array<long, 2>> nullen(maxA + 1, {0, 0});
    std::vector<std::array<long, 2>> einsen(maxB + 1, {0, 0});
    Feld gleich{};
    Feld wieder{};
    long paareGesamt = 0;
    for (const auto& g : glyphen) {
        for (std::uint32_t i = g.von; i < g.bis; ++i) {
            const Paar q = paare[i];
            ++paareGesamt;
            ++nullen[q.a][q.b == 0 ? 1 : 0];
            ++einsen[q.b][q.a != 0 ? 1 : 0];
            if (i > g.von) {
                wiederholungen(paare[i - 1], q, gleich, wieder);
            }
        }
    }
    // Per width of the clear field: the extra pairs its splits make, and the groups they open
    // (the (max, 0) pieces, then the rest of the run, unless it is one more (max, 0)).
    std::array<long, MAX_BITS + 1> extra0{};
    std::array<long, MAX_BITS + 1> neu0{};
    std::array<long, MAX_BITS + 1> extra1{};
    std::array<long, MAX_BITS + 1> neu1{};
    for (int m = 1; m <= MAX_BITS; ++m) {
        const unsigned h = hoechster(m);
        const auto mi = static_cast<std::size_t>(m);
        for (unsigned a = h + 1; a <= maxA; ++a) {
            const auto& n = nullen[a];
            extra0[mi] += (n[0] + n[1]) * static_cast<long>((a - 1) / h);
            neu0[mi] += n[0] + (a % h != 0 ? n[1] : 0);
        }
        // Set runs: (a, max) opens a group; then the (0, max) pieces, if any, one more unless
        // no clear pixels stood before; then the rest, unless it is one more (0, max).
        for (unsigned b = h + 1; b <= maxB; ++b) {
            const auto& n = einsen[b];
            const unsigned k = (b - 1) / h;
            const long rest = b % h != 0 ? 1 : 0;
            extra1[mi] += (n[0] + n[1]) * static_cast<long>(k);
            neu1[mi] += n[1] * (k >= 2 ? 1 + rest : 1) + n[0] * rest;
        }
    }
    Tabelle t(MAX_BITS + 1, std::vector<long>(MAX_BITS + 1, 0));
    for (int m0 = 1; m0 <= MAX_BITS; ++m0) {
        for (int m1 = 1; m1 <= MAX_BITS; ++m1) {
            long wiederholt = wieder[static_cast<std::size_t>(m0)][static_cast<std::size_t>(m1)];
            for (int x = 1; x <= m0; ++x) {
                for (int y = 1; y <= m1; ++y) {
                    wiederholt += gleich[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                }
            }
            const auto i0 = static_cast<std::size_t>(m0);
            const auto i1 = static_cast<std::size_t>(m1);
            const long gruppen = paareGesamt - wiederholt + neu0[i0] + neu1[i1];
            t[i0][i1] = paareGesamt + extra0[i0] + extra1[i1] + (m0 + m1) * gruppen;
        }
    }
    return t;
}

Suche waehlen(const std::vector<Bereich>& glyphen, const std::vector<Glyphkosten>& kosten,
              const std::vector<Paar>& paare, int hoechstens)
{
    const Tabelle t = bitsJeBreiten(glyphen, paare);
    std::vector<Wahl> folge;
    for (int m0 = 1; m0 <= MAX_BITS; ++m0) {
        for (int m1 = 1; m1 <= MAX_BITS; ++m1) {
            folge.push_back({m0, m1});
        }
    }
    std::stable_sort(folge.begin(), folge.end(), [&](Wahl x, Wahl y) {
        return t[static_cast<std::size_t>(x.m0)][static_cast<std::size_t>(x.m1)] <
               t[static_cast<std::size_t>(y.m0)][static_cast<std::size_t>(y.m1)];
    });
    // Whole bytes per glyph can reorder pairs of widths whose bits lie close: the best few
    // are counted exactly.
    Suche s;
    s.kleinste.assign(glyphen.size(), 1 << 30);
    Auswahl beste;
    for (int i = 0; i < KANDIDATEN; ++i) {
        const Wahl w = folge[static_cast<std::size_t>(i)];
        const long b = bytesBei(glyphen, kosten, paare, w, hoechstens, beste.bytes, s.kleinste);
        if (b >= 0 && (beste.bytes < 0 || b < beste.bytes)) {
            beste = {b, w};
        }
    }
    if (beste.bytes < 0) {
        return waehlenEinzeln(glyphen, kosten, paare, hoechstens);
    }
    s.gefunden = true;
    s.wahl = beste.wahl;
    return s;
}

Suche waehlenEinzeln(const std::vector<Bereich>& glyphen, const std::vector<Glyphkosten>& kosten,
                     const std::vector<Paar>& paare, int hoechstens)
{
    Suche s;
    s.kleinste.assign(glyphen.size(), 1 << 30);
    Auswahl beste;
    for (int m0 = 1; m0 <= MAX_BITS; ++m0) {
        for (int m1 = 1; m1 <= MAX_BITS; ++m1) {
            const long b = bytesBei(glyphen, kosten, paare, {m0, m1}, hoechstens, -1, s.kleinste);
            if (b >= 0 && (beste.bytes < 0 || b < beste.bytes)) {
                beste = {b, {m0, m1}};
            }
        }
    }
    s.gefunden = beste.bytes >= 0;
    s.wahl = beste.wahl;
    return s;
}

} // namespace U8g2::Laeufe
