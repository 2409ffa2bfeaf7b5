#include "export/Geraeteschrift.hpp"

#include "export/Zahltext.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Export {
namespace {

std::string boxText(const GeraeteGlyphe& g)
{
    return std::to_string(g.breite) + "x" + std::to_string(g.hoehe) + " bei (" + std::to_string(g.x) + ", " +
           std::to_string(g.y) + ")";
}

// A row of a box up to 64 pixels wide as one number, the leftmost pixel highest.
std::uint64_t zeilenWert(const GeraeteGlyphe& g, int zeile)
{
    if (g.bild) {
        return g.bild->zeilenStueck(g.bildY + zeile, g.bildX, g.breite);
    }
    std::uint64_t wert = 0;
    const std::uint8_t* p = g.pixel.data() + static_cast<std::ptrdiff_t>(zeile) * g.breite;
    for (int s = 0; s < g.breite; ++s) {
        wert = (wert << 1) | static_cast<std::uint64_t>(p[s] != 0);
    }
    return wert;
}

// What differs between two glyphs of one code; nothing when they draw alike. Pixels are
// named by row and column of the cell, as the grid counts them (`aufstieg` rows above the
// baseline).
std::optional<std::string> glyphUnterschied(const GeraeteGlyphe& e, const GeraeteGlyphe& g, int aufstieg)
{
    if (e.breite != g.breite || e.hoehe != g.hoehe || e.x != g.x || e.y != g.y) {
        return "Box " + boxText(g) + " statt " + boxText(e);
    }
    for (int z = 0; z < e.hoehe; ++z) {
        // Rows that agree whole are passed at once; a differing one is searched pixel by pixel.
        if (e.breite <= 64 && zeilenWert(e, z) == zeilenWert(g, z)) {
            continue;
        }
        for (int s = 0; s < e.breite; ++s) {
            if (e.gesetzt(z, s) != g.gesetzt(z, s)) {
                return "Pixel in Zeile " + std::to_string(aufstieg + e.y + z) + ", Spalte " + std::to_string(e.x + s) +
                       (e.gesetzt(z, s) ? " fehlt" : " zu viel");
            }
        }
    }
    if (e.vorschub != g.vorschub) {
        return "Vorschub " + std::to_string(g.vorschub) + " statt " + std::to_string(e.vorschub);
    }
    return std::nullopt;
}

// The first pair the two fonts do not hold alike, by its characters, under the code of its
// left glyph.
Unterschied kernUnterschied(const GeraeteSchrift& e, const GeraeteSchrift& g)
{
    const auto code = [&](std::uint32_t zeichen) {
        for (const auto& x : e.glyphen) {
            if (x.zeichen == zeichen) {
                return x.code;
            }
        }
        return static_cast<int>(zeichen);
    };
    const auto wert = [](const GeraeteSchrift& s, std::uint32_t l, std::uint32_t r) {
        for (const auto& p : s.kerning) {
            if (p.links == l && p.rechts == r) {
                return std::to_string(p.wert);
            }
        }
        return std::string("keins");
    };
    for (const auto* s : {&e, &g}) {
        for (const auto& p : s->kerning) {
            const auto a = wert(e, p.links, p.rechts);
            const auto b = wert(g, p.links, p.rechts);
            if (a != b) {
                return Unterschied{code(p.links), "Kerning " + Zahltext::unicodeText(p.links) + " " +
                                                      Zahltext::unicodeText(p.rechts) + ": " + b + " statt " + a};
            }
        }
    }
    return Unterschied{0, "Kerning in anderer Reihenfolge"};
}

} // namespace

std::string glyphName(const GeraeteGlyphe& g, bool unicode)
{
    if (g.code < 0) { // an extra glyph beside the codes: only its character names it
        return Zahltext::unicodeText(g.zeichen);
    }
    std::string name = "Code " + std::to_string(g.code);
    if (g.code >= 0x21 && g.code <= 0x7E && g.zeichen == static_cast<std::uint32_t>(g.code)) {
        name += std::string(" ('") + static_cast<char>(g.code) + "')";
    } else if (unicode && g.zeichen != static_cast<std::uint32_t>(g.code)) {
        name += " (" + Zahltext::unicodeText(g.zeichen) + ")";
    }
    return name;
}

void Auswahl::abschliessen(GeraeteSchrift& schrift) const
{
    if (ersteWeitere_) {
        GeraeteGlyphe g;
        g.zeichen = *ersteWeitere_;
        g.code = static_cast<int>(*ersteWeitere_);
        schrift.glyphen.push_back(std::move(g));
    }
}

std::optional<Unterschied> vergleichen(const GeraeteSchrift& erwartet, const GeraeteSchrift& gefunden)
{
    std::vector<const GeraeteGlyphe*> nachZeichen;
    nachZeichen.reserve(gefunden.glyphen.size());
    for (const auto& g : gefunden.glyphen) {
        nachZeichen.push_back(&g);
    }
    const auto kleiner = [](const GeraeteGlyphe* a, const GeraeteGlyphe* b) { return a->zeichen < b->zeichen; };
    std::sort(nachZeichen.begin(), nachZeichen.end(), kleiner);
    std::vector<bool> genutzt(nachZeichen.size(), false);
    for (const auto& e : erwartet.glyphen) {
        const auto stelle = std::lower_bound(nachZeichen.begin(), nachZeichen.end(), &e, kleiner);
        if (stelle == nachZeichen.end() || (*stelle)->zeichen != e.zeichen || (*stelle)->fueller) {
            const bool leerUndOhneVorschub = e.breite * e.hoehe == 0 && e.vorschub == 0;
            // A gap a GFX file fills is exactly such a glyph.
            if (stelle != nachZeichen.end() && (*stelle)->zeichen == e.zeichen && leerUndOhneVorschub) {
                genutzt[static_cast<std::size_t>(stelle - nachZeichen.begin())] = true;
                continue;
            }
            return Unterschied{e.code, glyphName(e, true) + ": fehlt in der Datei"};
        }
        genutzt[static_cast<std::size_t>(stelle - nachZeichen.begin())] = true;
        if (const auto was = glyphUnterschied(e, **stelle, erwartet.zeilenhoehe - erwartet.unterlaenge)) {
            return Unterschied{e.code, glyphName(e, true) + ": " + *was};
        }
    }
    for (std::size_t i = 0; i < nachZeichen.size(); ++i) {
        if (!genutzt[i] && !nachZeichen[i]->fueller) {
            const auto z = nachZeichen[i]->zeichen;
            return Unterschied{static_cast<int>(z),
                               Zahltext::unicodeText(z) + ": steht in der Datei, gehört aber zu keinem gewählten Code"};
        }
    }
    if (gefunden.mitKerning && gefunden.kerning != erwartet.kerning) {
        return kernUnterschied(erwartet, gefunden);
    }
    return std::nullopt;
}

std::optional<std::uint32_t> BitLeser::lesen(int bits)
{
    // A field wider than the value holds comes only from a broken file's header.
    if (bits < 0 || bits > 32 || bit_ + static_cast<std::size_t>(bits) > bytes_.size() * 8) {
        return std::nullopt;
    }
    // As many bits a step as the current byte still holds.
    std::uint64_t wert = 0;
    for (int rest = bits; rest > 0;) {
        const int frei = 8 - static_cast<int>(bit_ % 8);
        const int n = std::min(frei, rest);
        const unsigned stueck = (static_cast<unsigned>(bytes_[bit_ / 8]) >> (frei - n)) & ((1U << n) - 1U);
        wert = (wert << n) | stueck;
        bit_ += static_cast<std::size_t>(n);
        rest -= n;
    }
    return static_cast<std::uint32_t>(wert);
}

std::optional<std::int32_t> BitLeser::lesenMitVorzeichen(int bits)
{
    const auto wert = lesen(bits);
    if (!wert) {
        return std::nullopt;
    }
    // Two's complement: 5 bits 11110 read as 30 and become 30 - 32 = -2. The 64-bit step is needed
    // for a field of 32 bits, and the test for bits > 0 avoids a negative shift.
    if (bits > 0 && ((*wert >> (bits - 1)) & 1U) != 0) {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(*wert) - (std::int64_t{1} << bits));
    }
    return static_cast<std::int32_t>(*wert);
}

void pixelSchreiben(Glyphen::Bitpacker& bits, const GeraeteGlyphe& g)
{
    if (g.bild) {
        for (int z = 0; z < g.hoehe; ++z) {
            bits.zeile(*g.bild, g.bildY + z, g.bildX, g.breite);
        }
        bits.abschliessen();
        return;
    }
    const std::size_t n = g.pixel.size();
    const std::uint8_t* p = g.pixel.data();
    // Eight pixels (bytes of 0 or 1) to a byte in one multiplication, the first in bit 7;
    // six such bytes to the packer at once.
    const auto acht = [p](std::size_t i) {
        std::uint64_t w = 0;
        std::memcpy(&w, p + i, 8);
        if constexpr (std::endian::native == std::endian::big) {
            w = __builtin_bswap64(w);
        }
        w &= 0x0101010101010101ULL;
        return (w * 0x8040201008040201ULL) >> 56;
    };
    std::size_t i = 0;
    for (; i + 48 <= n; i += 48) {
        bits.schreiben((acht(i) << 40) | (acht(i + 8) << 32) | (acht(i + 16) << 24) | (acht(i + 24) << 16) |
                           (acht(i + 32) << 8) | acht(i + 40),
                       48);
    }
    for (; i + 8 <= n; i += 8) {
        bits.schreiben(acht(i), 8);
    }
    for (; i < n; ++i) {
        bits.schreiben(p[i] != 0 ? 1U : 0U, 1);
    }
    bits.abschliessen();
}

void pixelPacken(const GeraeteGlyphe& g, std::vector<std::uint8_t>& ziel)
{
    Glyphen::Bitpacker bits(ziel);
    pixelSchreiben(bits, g);
}

std::size_t gepackteBytes(int breite, int hoehe)
{
    // Rounds up once for the whole glyph, not per row: 5 x 7 is 35 bits, so 5 bytes. Negative
    // sizes count as 0.
    return (static_cast<std::size_t>(std::max(0, breite)) * static_cast<std::size_t>(std::max(0, hoehe)) + 7) / 8;
}

bool pixelLesen(BitLeser& bits, GeraeteGlyphe& g)
{
    const std::size_t n = static_cast<std::size_t>(g.breite) * static_cast<std::size_t>(g.hoehe);
    g.pixel.assign(n, 0);
    // Up to 32 pixels a read, then one at a time where the bytes end, so the pixels read
    // before a short end are kept as ever.
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const auto wert = bits.lesen(32);
        if (!wert) {
            break;
        }
        for (std::size_t k = 0; k < 32; ++k) {
            g.pixel[i + k] = static_cast<std::uint8_t>((*wert >> (31 - k)) & 1U);
        }
    }
    for (; i < n; ++i) {
        const auto bit = bits.lesen(1);
        if (!bit) {
            return false;
        }
        g.pixel[i] = static_cast<std::uint8_t>(*bit);
    }
    return true;
}

} // namespace Export
