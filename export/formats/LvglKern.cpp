#include "export/formats/LvglKern.hpp"
#include "export/formats/LvglKerning.hpp"

#include "export/CQuelltext.hpp"
#include "export/Zahltext.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <map>

// The maps, limits and reading shared by LVGL's C source and its binary font.
namespace Lvgl {
namespace intern {
int typNummer(Cmap::Art a)
{
    switch (a) {
    case Cmap::Art::Bereich:
        return TYP_BEREICH;
    case Cmap::Art::BereichMitLuecken:
        return TYP_BEREICH_VOLL;
    case Cmap::Art::Liste:
        return TYP_LISTE;
    }
    return TYP_BEREICH;
}

const char* typName(Cmap::Art a)
{
    switch (a) {
    case Cmap::Art::Bereich:
        return "LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY";
    case Cmap::Art::BereichMitLuecken:
        return "LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL";
    case Cmap::Art::Liste:
        return "LV_FONT_FMT_TXT_CMAP_SPARSE_TINY";
    }
    return "";
}

// LVGL's offset of the box: its bottom row from the baseline, up positive.
int ofsY(const GeraeteGlyphe& g)
{
    return -(g.y + g.hoehe);
}

// The glyphs in the order of their glyph ids 1..N: rising code point.
std::vector<const GeraeteGlyphe*> nachZeichen(const GeraeteSchrift& schrift)
{
    std::vector<const GeraeteGlyphe*> g;
    g.reserve(schrift.glyphen.size());
    for (const auto& x : schrift.glyphen) {
        g.push_back(&x);
    }
    std::stable_sort(g.begin(), g.end(), [](const auto* a, const auto* b) { return a->zeichen < b->zeichen; });
    return g;
}

std::vector<std::uint32_t> zeichenListe(const std::vector<const GeraeteGlyphe*>& glyphen)
{
    std::vector<std::uint32_t> z;
    z.reserve(glyphen.size());
    for (const auto* g : glyphen) {
        z.push_back(g->zeichen);
    }
    return z;
}

// Bits a value needs, as LVGL's converter counts them.
int bitsOhneVorzeichen(std::uint32_t v)
{
    int n = 0;
    for (; v != 0; v >>= 1) {
        ++n;
    }
    return n;
}
int bitsMitVorzeichen(int v)
{
    return v >= 0 ? bitsOhneVorzeichen(static_cast<std::uint32_t>(v)) + 1
                  : bitsOhneVorzeichen(static_cast<std::uint32_t>(-static_cast<std::int64_t>(v) - 1)) + 1;
}

// Little-endian writing and reading for the binary file.
void le(std::string& s, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFFU));
    }
}
void auf4(std::string& s)
{
    while (s.size() % 4 != 0) {
        s.push_back('\0');
    }
}
void setzenLe(std::string& s, std::size_t stelle, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        s[stelle + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFFU);
    }
}

// The glyph ids of a map, as LVGL looks code points up in it.
Status zuordnen(int typ, std::uint32_t start, std::uint32_t laenge, std::uint32_t ersteId,
                const std::vector<std::int64_t>& liste, const std::vector<std::int64_t>& ids, Rohschrift& roh)
{
    // Each code point names its own glyph: the maps name no more code points than the file
    // has glyphs (id 0 reserved), so a map of 16 bytes cannot stand for 65535 pictures.
    const std::size_t glyphen = roh.glyphen.empty() ? 0 : roh.glyphen.size() - 1;
    const auto zuViele = [&] {
        return Status::fehler("die Zuordnungen nennen mehr Codes, als die Datei Glyphen hat (" +
                              std::to_string(glyphen) + ")");
    };
    if (laenge > 0 && std::uint64_t{start} + laenge - 1 > 0xFFFFFFFFU) {
        return Status::fehler("eine Zuordnung reicht über den Code U+FFFFFFFF hinaus");
    }
    // Unicode ends at U+10FFFF: a range beyond it (a file claiming a billion codes) is refused
    // before anything is mapped.
    constexpr std::uint32_t UNICODE_ENDE = 0x110000;
    if (start >= UNICODE_ENDE || laenge > UNICODE_ENDE - start) {
        return Status::fehler("der Bereich ab " + std::to_string(start) + " mit " + std::to_string(laenge) +
                              " Codes reicht \xC3\xBC"
                              "ber U+10FFFF");
    }
    switch (typ) {
    case TYP_BEREICH:
        if (roh.zuordnung.size() + laenge > glyphen) {
            return zuViele();
        }
        for (std::uint32_t i = 0; i < laenge; ++i) {
            roh.zuordnung.emplace_back(start + i, ersteId + i);
        }
        return erledigt();
    case TYP_BEREICH_VOLL:
        if (ids.size() < laenge) {
            return Status::fehler("eine Zuordnung hat weniger Einträge als Codes");
        }
        for (std::uint32_t i = 0; i < laenge; ++i) {
            // 0 past the first entry: the converter's mark for a code point without glyph.
            if (i == 0 || ids[i] != 0) {
                if (roh.zuordnung.size() >= glyphen) {
                    return zuViele();
                }
                roh.zuordnung.emplace_back(start + i, ersteId + static_cast<std::uint32_t>(ids[i]));
            }
        }
        return erledigt();
    case TYP_LISTE:
    case TYP_LISTE_VOLL:
        if (typ == TYP_LISTE_VOLL && ids.size() < liste.size()) {
            return Status::fehler("eine Liste hat weniger Glyphen als Codes");
        }
        if (roh.zuordnung.size() + liste.size() > glyphen) {
            return zuViele();
        }
        for (std::size_t k = 0; k < liste.size(); ++k) {
            const auto id = typ == TYP_LISTE ? ersteId + k : ersteId + static_cast<std::uint32_t>(ids[k]);
            roh.zuordnung.emplace_back(start + static_cast<std::uint32_t>(liste[k]), static_cast<std::uint32_t>(id));
        }
        return erledigt();
    default:
        return Status::fehler("unbekannte Art der Zuordnung " + std::to_string(typ));
    }
}

// The font from what a file holds, the pixels read from `bitmap` (the binary file puts a
// header of bits before each glyph's pixels, so they may start inside a byte). Each glyph id
// is decoded once; the pictures drawn may not hold more pixels than the bitmap has bits, as
// no two glyphs of a converter's file share their pixels.
Ergebnis<GeraeteSchrift> aufbauen(const Rohschrift& roh, std::span<const std::uint8_t> bitmap,
                                  const Export::Anfrage* anfrage)
{
    using E = Ergebnis<GeraeteSchrift>;
    GeraeteSchrift schrift;
    schrift.zeilenhoehe = roh.zeilenhoehe;
    schrift.unterlaenge = roh.unterlaenge;
    auto zuordnung = roh.zuordnung;
    std::sort(zuordnung.begin(), zuordnung.end());
    schrift.glyphen.reserve(zuordnung.size());
    std::vector<std::size_t> gelesen(roh.glyphen.size(), SIZE_MAX); // id -> its first glyph in `schrift`
    const std::uint64_t bitmapBits = std::uint64_t{8} * bitmap.size();
    std::uint64_t pixel = 0;
    Export::Auswahl auswahl(anfrage);
    for (const auto& [zeichen, id] : zuordnung) {
        if (id == 0 || id >= roh.glyphen.size()) {
            return E::fehler(Zahltext::unicodeText(zeichen) + ": Glyph-Nummer " + std::to_string(id) +
                             " gibt es nicht");
        }
        const auto& r = roh.glyphen[id];
        if (r.breite < 0 || r.breite > 255 || r.hoehe < 0 || r.hoehe > 255) {
            return E::fehler(Zahltext::unicodeText(zeichen) + ": Box " + std::to_string(r.breite) + "x" +
                             std::to_string(r.hoehe) + " außerhalb von 0 bis 255");
        }
        pixel += static_cast<std::uint64_t>(r.breite) * static_cast<std::uint64_t>(r.hoehe);
        if (pixel > bitmapBits) {
            return E::fehler(Zahltext::unicodeText(zeichen) +
                             ": die Glyphen zeichnen mehr Pixel, als die Bitmap Bits hat (" +
                             std::to_string(bitmapBits) + ")");
        }
        if (!auswahl.nehmen(zeichen)) {
            // Not drawn, but checked as a drawn one is.
            if (r.bitmapBit + static_cast<std::uint64_t>(r.breite) * static_cast<std::uint64_t>(r.hoehe) > bitmapBits) {
                return E::fehler(Zahltext::unicodeText(zeichen) + ": die Pixel reichen über das Ende der Bitmap");
            }
            continue;
        }
        if (gelesen[id] != SIZE_MAX) {
            GeraeteGlyphe g = schrift.glyphen[gelesen[id]];
            g.zeichen = zeichen;
            schrift.glyphen.push_back(std::move(g));
            continue;
        }
        GeraeteGlyphe g;
        g.zeichen = zeichen;
        g.breite = r.breite;
        g.hoehe = r.hoehe;
        g.x = r.ofsX;
        g.y = -(r.ofsY + r.hoehe);
        g.vorschub = (r.vorschub16 + 8) / 16;
        const std::size_t byte = r.bitmapBit / 8;
        bool ganz = byte <= bitmap.size();
        if (ganz) {
            Export::BitLeser bits(bitmap.subspan(byte));
            ganz = bits.lesen(static_cast<int>(r.bitmapBit % 8)) && Export::pixelLesen(bits, g);
        }
        if (!ganz) {
            return E::fehler(Zahltext::unicodeText(zeichen) + ": die Pixel reichen über das Ende der Bitmap");
        }
        gelesen[id] = schrift.glyphen.size();
        schrift.glyphen.push_back(std::move(g));
    }
    auswahl.abschliessen(schrift);
    return schrift;
}

} // namespace intern

using namespace intern;

namespace {

// The smallest value among the last entries of a rising sequence of positions, the
// earliest of equal ones: positions enter at the back, leave at the front.
class FensterMinimum {
public:
    void hinzu(std::size_t stelle, long long wert)
    {
        while (!eintraege_.empty() && eintraege_.back().second > wert) {
            eintraege_.pop_back();
        }
        eintraege_.emplace_back(stelle, wert);
    }
    void abAb(std::size_t erste)
    {
        while (!eintraege_.empty() && eintraege_.front().first < erste) {
            eintraege_.pop_front();
        }
    }
    // Position and value; the window is never empty when asked.
    [[nodiscard]] const std::pair<std::size_t, long long>& minimum() const { return eintraege_.front(); }

private:
    std::deque<std::pair<std::size_t, long long>> eintraege_;
};

} // namespace

// Shortest path over the split points: each map costs its header (16 bytes in the
// binary file) and its lists, as LVGL's converter weighs them. The map ending at code
// point i and starting at j costs, besides the best way to j - 1:
//   range with gaps  17 + (z[i] - z[j])   while z[i] - z[j] < 256
//   range            16                   while z[j..i] has no gap (and spans < 256)
//   list             16 + 2 (i - j + 1)   while z[i] - z[j] < 65536
// Each is a term of j plus a term of i, over a window of j that only moves on, so the
// best j of each comes from a sliding minimum: linear, not quadratic, in the glyphs.
// Of equal costs the smallest j wins, then the order above, as a search over every j
// would decide. Only a range may end right before the next code point (see below).
std::vector<Cmap> cmapsPlanen(const std::vector<std::uint32_t>& zeichen)
{
    struct Weg {
        std::size_t kosten = std::numeric_limits<std::size_t>::max();
        std::size_t von = 0;
        Cmap::Art art = Cmap::Art::Bereich;
    };
    const std::size_t n = zeichen.size();
    // One run without a gap is one range; the search below is for scattered code points.
    if (n > 0 && zeichen.back() - zeichen.front() == n - 1 && n <= 65535) {
        return {Cmap{Cmap::Art::Bereich, zeichen.front(), static_cast<std::uint32_t>(n), 1, {}, {}}};
    }
    std::vector<Weg> bester(n);
    FensterMinimum luecken, bereich, liste;
    std::size_t ab256 = 0, ab65536 = 0, laufAnfang = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto davor = static_cast<long long>(i == 0 ? 0 : bester[i - 1].kosten);
        const auto z = [&](std::size_t k) { return static_cast<long long>(zeichen[k]); };
        luecken.hinzu(i, davor - z(i));
        bereich.hinzu(i, davor);
        liste.hinzu(i, davor - 2 * static_cast<long long>(i));
        while (zeichen[i] - zeichen[ab256] >= 256) {
            ++ab256;
        }
        while (zeichen[i] - zeichen[ab65536] >= 65536) {
            ++ab65536;
        }
        if (i > 0 && zeichen[i] != zeichen[i - 1] + 1) {
            laufAnfang = i;
        }
        luecken.abAb(ab256);
        bereich.abAb(std::max(ab256, laufAnfang));
        liste.abAb(ab65536);

        Weg& w = bester[i];
        const auto rang = [](Cmap::Art a) {
            return a == Cmap::Art::BereichMitLuecken ? 0 : a == Cmap::Art::Bereich ? 1 : 2;
        };
        const auto nehmen = [&w, &rang](long long kosten, std::size_t von, Cmap::Art art) {
            const auto k = static_cast<std::size_t>(kosten);
            if (k < w.kosten || (k == w.kosten && (von < w.von || (von == w.von && rang(art) < rang(w.art))))) {
                w = {k, von, art};
            }
        };
        const auto [jB, wB] = bereich.minimum();
        nehmen(wB + 16, jB, Cmap::Art::Bereich);
        // LVGL 8 takes a map for one code point past its end as well (it tests the offset
        // with > range_length) and stops at the first map so taken: a map with gaps or a list
        // found nothing there, so none of them may end right before the next code point.
        if (i + 1 < n && zeichen[i + 1] == zeichen[i] + 1) {
            continue;
        }
        const auto [jL, wL] = luecken.minimum();
        nehmen(wL + 17 + z(i), jL, Cmap::Art::BereichMitLuecken);
        const auto [jS, wS] = liste.minimum();
        nehmen(wS + 16 + 2 * static_cast<long long>(i + 1), jS, Cmap::Art::Liste);
    }
    std::vector<Cmap> plan;
    for (std::size_t i = n; i > 0;) {
        const Weg& w = bester[i - 1];
        Cmap c;
        c.art = w.art;
        c.start = zeichen[w.von];
        c.laenge = zeichen[i - 1] - c.start + 1;
        c.ersteId = static_cast<std::uint16_t>(w.von + 1);
        if (c.art == Cmap::Art::BereichMitLuecken) {
            c.ids.assign(c.laenge, 0);
            for (std::size_t k = w.von; k < i; ++k) {
                c.ids[zeichen[k] - c.start] = static_cast<std::uint8_t>(k - w.von);
            }
        } else if (c.art == Cmap::Art::Liste) {
            for (std::size_t k = w.von; k < i; ++k) {
                c.liste.push_back(static_cast<std::uint16_t>(zeichen[k] - c.start));
            }
        }
        plan.insert(plan.begin(), std::move(c));
        i = w.von;
    }
    return plan;
}

Status pruefen(const GeraeteSchrift& schrift)
{
    std::map<std::uint32_t, int> gesehen;
    std::size_t bitmap = 0;
    if (schrift.glyphen.size() > 65534) {
        return Status::fehler("mehr als 65534 Glyphen");
    }
    for (const auto& g : schrift.glyphen) {
        const std::string name = Export::glyphName(g, true);
        if (const auto [stelle, neu] = gesehen.emplace(g.zeichen, g.code); !neu) {
            return Status::fehler(name + ": " + Zahltext::unicodeText(g.zeichen) + " trägt schon Code " +
                                  std::to_string(stelle->second));
        }
        if (g.breite > 255 || g.hoehe > 255) {
            return Status::fehler(name + ": Box " + std::to_string(g.breite) + "x" + std::to_string(g.hoehe) +
                                  ", LVGL hält höchstens 255 Pixel je Seite");
        }
        if (g.x < -128 || g.x > 127 || ofsY(g) < -128 || ofsY(g) > 127) {
            return Status::fehler(name + ": der Versatz der Box (ofs_x " + std::to_string(g.x) + ", ofs_y " +
                                  std::to_string(ofsY(g)) +
                                  ") liegt außerhalb von -128 bis 127, LVGL hält ihn in einem Byte");
        }
        if (g.vorschub < 0 || g.vorschub * 16 > 4095) {
            return Status::fehler(name + ": Vorschub " + std::to_string(g.vorschub) +
                                  ", LVGL hält höchstens 255 Pixel");
        }
        bitmap += Export::gepackteBytes(g.breite, g.hoehe);
        if (bitmap > (1U << 20)) {
            return Status::fehler(name + ": die Bitmaps überschreiten 1 MiB, LVGL zählt nur 20 Bit");
        }
    }
    // lv_font_fmt_txt_dsc_t counts the maps in 9 bits (cmap_num), the binary file's loader too.
    if (const auto karten = cmapsPlanen(zeichenListe(nachZeichen(schrift))).size(); karten > MAX_CMAPS) {
        return Status::fehler("die Zeichen brauchen " + std::to_string(karten) +
                              " Zuordnungen (cmaps), LVGL zählt höchstens " + std::to_string(MAX_CMAPS) +
                              " (cmap_num, 9 Bit)");
    }
    return kernPruefen(schrift);
}

} // namespace Lvgl
