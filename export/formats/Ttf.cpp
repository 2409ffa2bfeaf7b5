/*
 * Turns a glyph plan into the bytes of a TrueType font held in one string. ttfAusPlan checks the
 * plan, takes its measures and has umrisseSchreiben trace the glyphs first, because `maxp`, `loca`
 * and `head` depend on what that pass yields: the largest counts, the offsets and the size of
 * `glyf`. Then it collects the tables and hands them to Sfnt::zusammenbauen. ttfSchreiben plans a
 * character set first and goes the same way. A refusal on the way is passed on as an error instead
 * of a font.
 */
#include "export/formats/Ttf.hpp"

#include "export/formats/Grundtabellen.hpp"
#include "export/formats/Otb.hpp"
#include "export/formats/Sfnt.hpp"
#include "export/formats/Umriss.hpp"

#include <algorithm>
#include <array>

namespace Export {
namespace {

using Sfnt::kennung;

// Dropout control at every size (SCANCTRL 0x01FF), smart rules without stubs (SCANTYPE 5):
// at the design size and its multiples no run falls between two pixel centres, so it
// changes nothing there and keeps thin strokes at the sizes in between.
constexpr std::array<unsigned char, 7> PREP{0xB8, 0x01, 0xFF, 0x85, 0xB0, 0x05, 0x8D};
// `maxp` declares this stack depth, so it has to follow when PREP is changed to push more at once.
constexpr unsigned PREP_STAPEL = 1;

// Flag bits of a point in `glyf`. A GLEICH bit without its KURZ bit says that the coordinate stays
// as it was and has no bytes; with neither bit a signed 16-bit step follows.
constexpr unsigned AUF_KURVE = 0x01;
constexpr unsigned X_KURZ = 0x02;
constexpr unsigned Y_KURZ = 0x04;
constexpr unsigned WIEDERHOLT = 0x08;
constexpr unsigned X_GLEICH = 0x10; // with X_KURZ: the short step is positive
constexpr unsigned Y_GLEICH = 0x20;

// Point numbers and counts are unsigned 16-bit fields, but the contour count is signed: a negative
// one marks a composite glyph.
constexpr int MAX_PUNKTE = 0xFFFF;
constexpr int MAX_KONTUREN = 0x7FFF;

// One simple glyph of `glyf`: contours, bounding box, no instructions, only points on
// the outline (pixel edges are straight).
void glyphSchreiben(std::string& s, const Umriss& u, const Grundtabellen::Glyphmass& m)
{
    Sfnt::i16(s, static_cast<int>(u.enden.size()));
    Sfnt::i16(s, m.xMin);
    Sfnt::i16(s, m.yMin);
    Sfnt::i16(s, m.xMax);
    Sfnt::i16(s, m.yMax);
    for (const int e : u.enden) {
        Sfnt::u16(s, static_cast<unsigned>(e));
    }
    Sfnt::u16(s, 0);
    // The format wants the glyph's flags first, then its x steps, then its y steps, so one pass
    // over the points fills three strings.
    std::string flaggen;
    std::string xs;
    std::string ys;
    flaggen.reserve(u.punkte.size());
    Punkt vorher{};
    for (const Punkt& p : u.punkte) {
        const int dx = p.x - vorher.x;
        const int dy = p.y - vorher.y;
        vorher = p;
        unsigned f = AUF_KURVE;
        if (dx == 0) {
            f |= X_GLEICH;
        } else if (dx >= -255 && dx <= 255) {
            // A step of 100 becomes the byte 100 with X_GLEICH set, -100 the same byte without it;
            // 300 takes two bytes and neither bit.
            f |= X_KURZ | (dx > 0 ? X_GLEICH : 0U);
            Sfnt::u8(xs, static_cast<unsigned>(dx > 0 ? dx : -dx));
        } else {
            Sfnt::i16(xs, dx);
        }
        if (dy == 0) {
            f |= Y_GLEICH;
        } else if (dy >= -255 && dy <= 255) {
            f |= Y_KURZ | (dy > 0 ? Y_GLEICH : 0U);
            Sfnt::u8(ys, static_cast<unsigned>(dy > 0 ? dy : -dy));
        } else {
            Sfnt::i16(ys, dy);
        }
        Sfnt::u8(flaggen, f);
    }
    // A run of equal flags is the flag once and how often it repeats, up to 255 times.
    for (std::size_t i = 0; i < flaggen.size();) {
        std::size_t j = i + 1;
        // Stops at 256 flags, the flag itself and 255 repeats: 300 equal flags become a run of 256
        // (repeat byte 255) and one of 44 (repeat byte 43).
        while (j < flaggen.size() && flaggen[j] == flaggen[i] && j - i <= 255) {
            ++j;
        }
        const auto f = static_cast<unsigned char>(flaggen[i]);
        if (j - i > 1) {
            Sfnt::u8(s, f | WIEDERHOLT);
            Sfnt::u8(s, static_cast<unsigned>(j - i - 1));
        } else {
            Sfnt::u8(s, f);
        }
        i = j;
    }
    s += xs;
    s += ys;
    // `s` is the whole table so far. Each glyph has to begin at an even offset, because the short
    // `loca` stores half of it.
    if (s.size() % 2 != 0) {
        Sfnt::u8(s, 0);
    }
}

// What the outline pass leaves for the other tables. `punkte` and `konturen` are the largest
// counts found in a single glyph, not sums over the font.
struct Umrisse {
    std::string glyf;
    std::vector<std::uint32_t> versatz; // one more than glyphs
    unsigned punkte = 0;
    unsigned konturen = 0;
};

[[nodiscard]] Ergebnis<Umrisse> umrisseSchreiben(const Schriftplan& plan, const Grundtabellen::Masse& m)
{
    using E = Ergebnis<Umrisse>;
    Umrisse u;
    u.versatz.reserve(plan.glyphen.size() + 1);
    u.glyf.reserve(plan.glyphen.size() * 64);
    Umreisser umreisser;
    for (std::size_t i = 0; i < plan.glyphen.size(); ++i) {
        // Noted before the test for an empty outline, so that a glyph without one still has its
        // entry: its offset equals the next, which is how `loca` says "no bytes".
        u.versatz.push_back(static_cast<std::uint32_t>(u.glyf.size()));
        const Planglyph& g = plan.glyphen[i];
        const Umriss& umriss = umreisser.umreissen(g.bild, plan.aufstieg, plan.einheiten);
        if (umriss.leer()) {
            continue; // no outline: no bytes, its advance alone counts
        }
        // Tested before anything is written, since larger counts would not fit their 16-bit
        // fields.
        if (umriss.punkte.size() > static_cast<std::size_t>(MAX_PUNKTE) ||
            umriss.enden.size() > static_cast<std::size_t>(MAX_KONTUREN)) {
            return E::fehler("Glyphe " + g.name + " hat " + std::to_string(umriss.punkte.size()) + " Umrisspunkte in " +
                             std::to_string(umriss.enden.size()) + " Konturen; eine TrueType-Glyphe fasst höchstens " +
                             std::to_string(MAX_PUNKTE) + " Punkte und " + std::to_string(MAX_KONTUREN) + " Konturen.");
        }
        u.punkte = std::max(u.punkte, static_cast<unsigned>(umriss.punkte.size()));
        u.konturen = std::max(u.konturen, static_cast<unsigned>(umriss.enden.size()));
        glyphSchreiben(u.glyf, umriss, m.glyphen[i]);
    }
    // The closing offset, from which the last glyph's length follows.
    u.versatz.push_back(static_cast<std::uint32_t>(u.glyf.size()));
    return u;
}

[[nodiscard]] std::string maxp(const Schriftplan& plan, const Umrisse& u)
{
    std::string s;
    // Version 1.0, the one that carries the limits for TrueType outlines; the fields below have a
    // fixed order.
    Sfnt::u32(s, 0x00010000);
    Sfnt::u16(s, static_cast<unsigned>(plan.glyphen.size()));
    Sfnt::u16(s, u.punkte);
    Sfnt::u16(s, u.konturen);
    Sfnt::u16(s, 0); // no composite glyphs
    Sfnt::u16(s, 0);
    Sfnt::u16(s, 2); // the twilight zone exists, holding nothing
    for (int i = 0; i < 4; ++i) {
        Sfnt::u16(s, 0); // twilight points, storage, functions, instruction definitions
    }
    Sfnt::u16(s, PREP_STAPEL);
    for (int i = 0; i < 3; ++i) {
        Sfnt::u16(s, 0); // glyph instructions, components, their depth
    }
    return s;
}

// `lang` must be the value that `head` was written with, or readers take the entries at the wrong
// width. The short form stores halves: offset 130 becomes 65.
[[nodiscard]] std::string loca(const Umrisse& u, bool lang)
{
    std::string s;
    s.reserve(u.versatz.size() * (lang ? 4 : 2));
    for (const std::uint32_t v : u.versatz) {
        if (lang) {
            Sfnt::u32(s, v);
        } else {
            Sfnt::u16(s, v / 2);
        }
    }
    return s;
}

[[nodiscard]] std::string gasp()
{
    // Every size grid-fitted and never smoothed: a pixel font is black and white.
    std::string s;
    // Version 1 of the table defines the symmetric flag 0x0004 used below; the single range ends
    // at 0xFFFF and so covers the sizes there are.
    Sfnt::u16(s, 1);
    Sfnt::u16(s, 1);
    Sfnt::u16(s, 0xFFFF);
    Sfnt::u16(s, 0x0001 | 0x0004);
    return s;
}

} // namespace

Ergebnis<std::string> ttfAusPlan(const Schriftplan& plan, bool strich)
{
    using E = Ergebnis<std::string>;
    if (auto ok = planPruefen(plan); !ok) {
        return E::fehler(ok.meldung());
    }
    const auto m = Grundtabellen::masse(plan);
    auto u = umrisseSchreiben(plan, m);
    if (!u) {
        return E::fehler(u.meldung());
    }
    // Halved offsets in 16 bits reach 2 * 65535 = 131070 bytes; a larger `glyf` needs the long
    // form.
    const bool lang = u->glyf.size() > 2 * 0xFFFFU;
    std::vector<Sfnt::Tabelle> t;
    t.reserve(14);
    t.push_back({kennung("head"), Grundtabellen::kopf(plan, m, lang)});
    t.push_back({kennung("hhea"), Grundtabellen::horizontalKopf(plan, m)});
    t.push_back({kennung("maxp"), maxp(plan, *u)});
    t.push_back({kennung("OS/2"), Grundtabellen::os2(plan, m)});
    t.push_back({kennung("hmtx"), Grundtabellen::horizontalMetrik(plan, m)});
    t.push_back({kennung("cmap"), Grundtabellen::zeichenzuordnung(plan)});
    t.push_back({kennung("prep"), std::string(PREP.begin(), PREP.end())});
    t.push_back({kennung("loca"), loca(*u, lang)});
    // Moves the outlines out of `u`, so their size has to be read before this.
    t.push_back({kennung("glyf"), std::move(u->glyf)});
    t.push_back({kennung("name"), Grundtabellen::namen(plan)});
    t.push_back({kennung("post"), Grundtabellen::postskript(plan)});
    t.push_back({kennung("gasp"), gasp()});
    if (auto kern = Grundtabellen::kerning(plan); !kern.empty()) {
        t.push_back({kennung("kern"), std::move(kern)});
    }
    if (strich) {
        auto s = strichTabellen(plan);
        if (!s) {
            return E::fehler("--strike: " + s.meldung());
        }
        t.push_back({kennung("EBDT"), std::move(s->ebdt)});
        t.push_back({kennung("EBLC"), std::move(s->eblc)});
    }
    return Sfnt::zusammenbauen(t);
}

Ergebnis<std::string> ttfSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const PixelschriftOptionen& optionen)
{
    auto plan = schriftPlanen(satz, optionen);
    if (!plan) {
        return Ergebnis<std::string>::fehler(plan.meldung());
    }
    return ttfAusPlan(*plan, optionen.strich);
}

} // namespace Export
