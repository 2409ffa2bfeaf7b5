#include "export/formats/SfntLesen.hpp"

#include "export/formats/Schriftplan.hpp"

#include <optional>
#include <string>
#include <unordered_map>

namespace Export::SfntLesen {
namespace {

using Sfnt::kennung;
using Sfnt::Leser;

// The characters of one `cmap` subtable and their glyphs.
using Zuordnung = std::unordered_map<char32_t, int>;

[[nodiscard]] bool format4Lesen(std::string_view t, std::size_t ab, Zuordnung& z)
{
    Leser l(t, ab);
    (void)l.u16();
    (void)l.u16();
    (void)l.u16();
    const unsigned segmente = l.u16() / 2;
    l.ueberspringen(6);
    const std::size_t enden = l.stelle();
    const std::size_t anfaenge = enden + 2 * segmente + 2;
    const std::size_t deltas = anfaenge + 2 * segmente;
    const std::size_t versaetze = deltas + 2 * segmente;
    for (unsigned i = 0; i < segmente; ++i) {
        Leser e(t, enden + 2 * i);
        Leser a(t, anfaenge + 2 * i);
        Leser d(t, deltas + 2 * i);
        Leser o(t, versaetze + 2 * i);
        const unsigned ende = e.u16();
        const unsigned anfang = a.u16();
        const unsigned delta = d.u16();
        const unsigned versatz = o.u16();
        if (!e.ok() || !a.ok() || !d.ok() || !o.ok()) {
            return false;
        }
        for (unsigned c = anfang; c <= ende && c != 0xFFFF; ++c) {
            unsigned g = 0;
            if (versatz == 0) {
                g = (c + delta) & 0xFFFFU;
            } else {
                Leser gl(t, versaetze + 2 * i + versatz + 2 * (c - anfang));
                g = gl.u16();
                if (!gl.ok()) {
                    return false;
                }
                g = g == 0 ? 0 : (g + delta) & 0xFFFFU;
            }
            if (g != 0) {
                z.emplace(static_cast<char32_t>(c), static_cast<int>(g));
            }
        }
    }
    return l.ok();
}

[[nodiscard]] bool format12Lesen(std::string_view t, std::size_t ab, Zuordnung& z)
{
    Leser l(t, ab + 12);
    const std::uint32_t gruppen = l.u32();
    if (!l.ok() || gruppen > t.size() / 12) {
        return false;
    }
    for (std::uint32_t i = 0; i < gruppen; ++i) {
        const std::uint32_t von = l.u32();
        const std::uint32_t bis = l.u32();
        const std::uint32_t glyph = l.u32();
        if (!l.ok() || bis < von || bis > 0x10FFFF) {
            return false;
        }
        for (std::uint32_t c = von; c <= bis; ++c) {
            z.emplace(static_cast<char32_t>(c), static_cast<int>(glyph + (c - von)));
        }
    }
    return true;
}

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
        Leser f(*t, ab);
        const unsigned format = f.u16();
        if (!l.ok() || !f.ok()) {
            return E::fehler("Die Tabelle cmap der Schrift ist abgeschnitten.");
        }
        const bool unicode = plattform == 0 || (plattform == 3 && (kodierung == 1 || kodierung == 10));
        if (unicode && format == 4 && !f4) {
            f4 = ab;
        } else if (unicode && format == 12 && !f12) {
            f12 = ab;
        }
    }
    Zuordnung z;
    if (f12 ? !format12Lesen(*t, *f12, z) : f4 ? !format4Lesen(*t, *f4, z) : true) {
        return E::fehler("Die Schrift hat keine lesbare Unicode-Tabelle (cmap Format 4 oder 12).");
    }
    return z;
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
        i = l.u16();
    }
    std::vector<std::string> eigene;
    while (l.ok() && l.stelle() < t->size()) {
        const unsigned n = l.u8();
        if (l.stelle() + n > t->size()) {
            break;
        }
        eigene.emplace_back(t->substr(l.stelle(), n));
        l.ueberspringen(n);
    }
    for (unsigned g = 0; g < anzahl; ++g) {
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
    if (!h.ok() || !hh.ok() || !m.ok() || k.einheitenJeEm == 0) {
        return E::fehler("Die Tabellen head, hhea oder maxp der Schrift sind abgeschnitten.");
    }
    return k;
}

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
            if (const auto it = z->find(zeichen.zeichen[0]); it != z->end()) {
                g = it->second;
            }
        } else {
            if (!namenGelesen) {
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

int vorschub(const Sfnt::Verzeichnis& v, const Kopfwerte& k, int glyph)
{
    const auto t = v.tabelle(kennung("hmtx"));
    if (!t || k.volleVorschuebe == 0 || glyph < 0 || glyph >= k.glyphen) {
        return -1;
    }
    Leser l(*t, 4 * static_cast<std::size_t>(std::min(glyph, k.volleVorschuebe - 1)));
    const unsigned w = l.u16();
    return l.ok() ? static_cast<int>(w) : -1;
}

} // namespace Export::SfntLesen
