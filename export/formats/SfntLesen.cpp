/*
 * Answers questions about a font whose directory has been read: its basic measures, the glyphs of
 * codes or characters, and a glyph's advance. For glyphs, zuordnungLesen picks one subtable of
 * `cmap` and Zuordnung searches it in place; codes without a character go through the names in
 * `post` instead. kopfwerte has to come before vorschub, which needs its counts. Inside Zuordnung
 * -1 means a cut table and 0 no glyph, whereas glyphIndizes reports a cut table as a reason and
 * gives -1 for no glyph.
 */
#include "export/formats/SfntLesen.hpp"

#include "export/formats/Schriftplan.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

namespace Export::SfntLesen {
namespace {

using Sfnt::kennung;
using Sfnt::Leser;

// One Unicode subtable of `cmap`, asked character by character: a font may map every
// character there is, so its map is searched, never unpacked.
struct Zuordnung {
    // A view of the whole `cmap` table, not just the subtable, so each position below has to add
    // `ab`. The font's bytes must outlive it.
    std::string_view tabelle;
    std::size_t ab = 0;
    unsigned format = 0;

    // The glyph of a character; 0 (.notdef) for none, -1 where the subtable is cut short.
    [[nodiscard]] int glyph(char32_t c) const { return format == 12 ? glyph12(c) : glyph4(c); }

private:
    [[nodiscard]] int glyph4(char32_t c) const
    {
        if (c > 0xFFFF) {
            return 0;
        }
        Leser kopf(tabelle, ab + 6);
        const std::size_t segmente = kopf.u16() / 2;
        const std::size_t enden = ab + 14;
        // The arrays follow each other with two reserved bytes after the ends. For 3 segments at
        // `ab` 0 the ends stand at 14, the starts at 22, the deltas at 28 and the offsets at 34.
        const std::size_t anfaenge = enden + 2 * segmente + 2;
        const std::size_t deltas = anfaenge + 2 * segmente;
        const std::size_t versaetze = deltas + 2 * segmente;
        // The first run whose end is not below the character; the ends rise.
        std::size_t unten = 0;
        std::size_t oben = segmente;
        while (unten < oben) {
            const std::size_t mitte = (unten + oben) / 2;
            Leser e(tabelle, enden + 2 * mitte);
            const unsigned ende = e.u16();
            if (!e.ok()) {
                return -1;
            }
            if (ende < c) {
                unten = mitte + 1;
            } else {
                oben = mitte;
            }
        }
        if (unten == segmente) {
            return 0;
        }
        Leser a(tabelle, anfaenge + 2 * unten);
        Leser d(tabelle, deltas + 2 * unten);
        Leser o(tabelle, versaetze + 2 * unten);
        const unsigned anfang = a.u16();
        const unsigned delta = d.u16();
        const unsigned versatz = o.u16();
        if (!kopf.ok() || !a.ok() || !d.ok() || !o.ok()) {
            return -1;
        }
        // The segment found merely ends at or after the character; if it also starts after it, the
        // character lies in a gap.
        if (c < anfang) {
            return 0;
        }
        if (versatz == 0) {
            // The delta works modulo 65536 and so can count downwards: 0x41 with delta 0xFFC2
            // gives 0x10003, hence glyph 3.
            return static_cast<int>((c + delta) & 0xFFFFU);
        }
        // The offset counts in bytes from its own place in the array. An entry at 34 holding 4
        // leads, for the third character of its segment, to 34 + 4 + 4 = 42.
        Leser g(tabelle, versaetze + 2 * unten + versatz + 2 * (c - anfang));
        const unsigned glyph = g.u16();
        if (!g.ok()) {
            return -1;
        }
        // A stored 0 means no glyph and must not get the delta, which would turn it into a real
        // one.
        return glyph == 0 ? 0 : static_cast<int>((glyph + delta) & 0xFFFFU);
    }

    [[nodiscard]] int glyph12(char32_t c) const
    {
        Leser kopf(tabelle, ab + 12);
        const std::uint32_t gruppen = kopf.u32();
        if (!kopf.ok()) {
            return -1;
        }
        // The last group starting at or below the character; the starts rise.
        std::size_t unten = 0;
        // A group takes 12 bytes, so the table can't hold more than this, whatever count it
        // states.
        std::size_t oben = std::min<std::size_t>(gruppen, tabelle.size() / 12);
        while (unten < oben) {
            const std::size_t mitte = (unten + oben) / 2;
            Leser g(tabelle, ab + 16 + 12 * mitte);
            const std::uint32_t start = g.u32();
            if (!g.ok()) {
                return -1;
            }
            if (start <= c) {
                unten = mitte + 1;
            } else {
                oben = mitte;
            }
        }
        if (unten == 0) {
            return 0;
        }
        // The search ended one past the group wanted.
        Leser g(tabelle, ab + 16 + 12 * (unten - 1));
        const std::uint32_t start = g.u32();
        const std::uint32_t ende = g.u32();
        const std::uint32_t glyph = g.u32();
        if (!g.ok()) {
            return -1;
        }
        // A group from 0x1F600 starting at glyph 500 gives 502 for 0x1F602. A character after the
        // group's end, or a sum beyond 16 bits, has no glyph.
        return c <= ende && glyph + (c - start) <= 0xFFFFU ? static_cast<int>(glyph + (c - start)) : 0;
    }
};

// The best Unicode subtable: format 12 of the full repertoire, else format 4.
[[nodiscard]] Ergebnis<Zuordnung> zuordnungLesen(const Sfnt::Verzeichnis& v)
{
    using E = Ergebnis<Zuordnung>;
    const auto t = v.tabelle(kennung("cmap"));
    if (!t) {
        return E::fehler("Die Schrift hat keine Tabelle cmap: kein Zeichen ist einer Glyphe zugeordnet.");
    }
    Leser l(*t, 2);
    const unsigned anzahl = l.u16();
    std::optional<std::size_t> f4;
    std::optional<std::size_t> f12;
    for (unsigned i = 0; i < anzahl; ++i) {
        const unsigned plattform = l.u16();
        const unsigned kodierung = l.u16();
        const std::uint32_t ab = l.u32();
        // A reader of its own, so `l` stays in the list of subtables.
        Leser f(*t, ab);
        const unsigned format = f.u16();
        if (!l.ok() || !f.ok()) {
            return E::fehler("Die Tabelle cmap der Schrift ist abgeschnitten.");
        }
        // Platform 0 is Unicode, platform 3 is Windows with encoding 1 for the first plane and 10
        // for the full repertoire. Subtables of other formats, such as the variation sequences of
        // format 14, drop out at the format test.
        const bool unicode = plattform == 0 || (plattform == 3 && (kodierung == 1 || kodierung == 10));
        if (unicode && format == 4 && !f4) {
            f4 = ab;
        } else if (unicode && format == 12 && !f12) {
            f12 = ab;
        }
    }
    if (!f4 && !f12) {
        return E::fehler("Die Schrift hat keine lesbare Unicode-Tabelle (cmap Format 4 oder 12).");
    }
    return Zuordnung{*t, f12 ? *f12 : *f4, f12 ? 12U : 4U};
}

// The glyph names of `post` version 2 that the font gives itself, by name.
[[nodiscard]] std::unordered_map<std::string, int> postNamen(const Sfnt::Verzeichnis& v)
{
    std::unordered_map<std::string, int> namen;
    const auto t = v.tabelle(kennung("post"));
    if (!t) {
        return namen;
    }
    Leser l(*t);
    if (l.u32() != 0x00020000) {
        return namen;
    }
    l.springen(32);
    const unsigned anzahl = l.u16();
    std::vector<unsigned> index(anzahl);
    for (auto& i : index) {
        // If the list is cut short, the missing entries become 0 and the failed reader keeps the
        // loop below from reading names.
        i = l.u16();
    }
    std::vector<std::string> eigene;
    while (l.ok() && l.stelle() < t->size()) {
        const unsigned n = l.u8();
        // A name running past the table ends the reading; the complete ones before it still count.
        if (l.stelle() + n > t->size()) {
            break;
        }
        eigene.emplace_back(t->substr(l.stelle(), n));
        l.ueberspringen(n);
    }
    for (unsigned g = 0; g < anzahl; ++g) {
        // Indices below 258 mean the standard Macintosh names, so 260 is the font's third own
        // name. If two glyphs share a name, the lower one keeps it.
        if (index[g] >= 258 && index[g] - 258 < eigene.size()) {
            namen.emplace(eigene[index[g] - 258], static_cast<int>(g));
        }
    }
    return namen;
}

} // namespace

Ergebnis<Kopfwerte> kopfwerte(const Sfnt::Verzeichnis& v)
{
    using E = Ergebnis<Kopfwerte>;
    const auto head = v.tabelle(kennung("head"));
    const auto hhea = v.tabelle(kennung("hhea"));
    const auto maxp = v.tabelle(kennung("maxp"));
    if (!head || !hhea || !maxp) {
        return E::fehler("Der Schrift fehlt eine der Tabellen head, hhea und maxp.");
    }
    Kopfwerte k;
    Leser h(*head, 18);
    k.einheitenJeEm = static_cast<int>(h.u16());
    h.springen(50);
    k.langeLoca = h.i16() == 1;
    Leser hh(*hhea, 4);
    k.aufstieg = hh.i16();
    hh.springen(34);
    k.volleVorschuebe = static_cast<int>(hh.u16());
    Leser m(*maxp, 4);
    k.glyphen = static_cast<int>(m.u16());
    // A failed reader stays failed, so one check covers all reads above. An em of 0 is refused
    // because nothing can be scaled by it.
    if (!h.ok() || !hh.ok() || !m.ok() || k.einheitenJeEm == 0) {
        return E::fehler("Die Tabellen head, hhea oder maxp der Schrift sind abgeschnitten.");
    }
    return k;
}

// Gives one entry per code, in the order of codes.folge(), so callers can match them by position.
// Only the first character the code page lists for a code is looked up.
Ergebnis<std::vector<int>> glyphIndizes(const Sfnt::Verzeichnis& v, Codes codes, Glyphen::Codeseite seite)
{
    using E = Ergebnis<std::vector<int>>;
    const auto z = zuordnungLesen(v);
    if (!z) {
        return E::fehler(z.meldung());
    }
    std::unordered_map<std::string, int> namen;
    bool namenGelesen = false;
    std::vector<int> indizes;
    for (const int c : codes.folge()) {
        const auto zeichen = Glyphen::alleZeichen(seite, static_cast<std::uint8_t>(c));
        int g = -1;
        if (zeichen.anzahl > 0) {
            const int gefunden = z->glyph(zeichen.zeichen[0]);
            if (gefunden < 0) {
                return E::fehler("Die Tabelle cmap der Schrift ist abgeschnitten.");
            }
            g = gefunden == 0 ? -1 : gefunden;
        } else {
            if (!namenGelesen) {
                // Read at most once, and only when a code without a character turns up. The flag
                // is needed because an empty map is a valid result and would otherwise be read
                // again for each such code.
                namen = postNamen(v);
                namenGelesen = true;
            }
            if (const auto it = namen.find(codeName(c)); it != namen.end()) {
                g = it->second;
            }
        }
        indizes.push_back(g);
    }
    return indizes;
}

// Gives one entry per character in the order given; here `post` is not consulted.
Ergebnis<std::vector<int>> glyphIndizes(const Sfnt::Verzeichnis& v, std::span<const char32_t> zeichen)
{
    using E = Ergebnis<std::vector<int>>;
    const auto z = zuordnungLesen(v);
    if (!z) {
        return E::fehler(z.meldung());
    }
    std::vector<int> indizes;
    indizes.reserve(zeichen.size());
    for (const char32_t c : zeichen) {
        const int gefunden = z->glyph(c);
        if (gefunden < 0) {
            return E::fehler("Die Tabelle cmap der Schrift ist abgeschnitten.");
        }
        indizes.push_back(gefunden == 0 ? -1 : gefunden);
    }
    return indizes;
}

int vorschub(const Sfnt::Verzeichnis& v, const Kopfwerte& k, int glyph)
{
    const auto t = v.tabelle(kennung("hmtx"));
    // A count of 0 has to be caught here, as the position below would be computed from entry -1.
    // The result -1 stays distinct from a real advance of 0.
    if (!t || k.volleVorschuebe == 0 || glyph < 0 || glyph >= k.glyphen) {
        return -1;
    }
    // Full entries are 4 bytes, advance and side bearing, and glyphs after the last one share its
    // advance: with a single entry, glyph 40 reads entry 0.
    Leser l(*t, 4 * static_cast<std::size_t>(std::min(glyph, k.volleVorschuebe - 1)));
    const unsigned w = l.u16();
    return l.ok() ? static_cast<int>(w) : -1;
}

} // namespace Export::SfntLesen
