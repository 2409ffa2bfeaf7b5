/*
 * Writes a device font as an LVGL binary font file, reads such a file back, and registers both
 * directions as an export format. Writing checks the font, packs the glyph bits into a separate
 * buffer, and then emits head, cmap, loca, glyf and kerning, since head states widths and limits
 * that are known only after packing. Reading indexes the tables by label, decodes head, collects
 * glyph headers and code point maps in a `Rohschrift`, and lets `aufbauen` draw the pixels. Both
 * directions depend on the same field order and on offsets counted from a table's start, its
 * 8-byte header included, so a layout change has to be made on both sides.
 */
#include "export/formats/Lvgl.hpp"
#include "export/formats/LvglKern.hpp"
#include "export/formats/LvglKerning.hpp"

#include "export/CQuelltext.hpp"
#include "export/Zahltext.hpp"
#include "export/formats/Format.hpp"
#include "export/formats/Geraeteformate.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <limits>
#include <map>

namespace Lvgl {

using namespace intern;

namespace {

// The bits of the glyph headers' fields and the boxes' vertical reach, over all glyphs.
struct Feldbreiten {
    int xy = 0, wh = 0, vorschub = 0;
    int minY = 0, maxY = 0;
};

// One width per field serves the whole font, as head has room for just one of each, so the widest
// value decides. With x = 4 (3 bits and a sign) and ofsY = -3 (2 bits and a sign), xy becomes 4. A
// font without glyphs keeps zeros.
Feldbreiten feldbreiten(const std::vector<const GeraeteGlyphe*>& glyphen)
{
    Feldbreiten f;
    for (std::size_t i = 0; i < glyphen.size(); ++i) {
        const auto& g = *glyphen[i];
        f.xy = std::max({f.xy, bitsMitVorzeichen(g.x), bitsMitVorzeichen(ofsY(g))});
        f.wh = std::max({f.wh, bitsOhneVorzeichen(static_cast<std::uint32_t>(g.breite)),
                         bitsOhneVorzeichen(static_cast<std::uint32_t>(g.hoehe))});
        f.vorschub = std::max(f.vorschub, bitsMitVorzeichen(g.vorschub));
        // The first glyph sets both limits. Starting from 0 would be wrong for a font whose boxes
        // all float above the baseline: bottoms at 2 and 5 must give minY 2, not 0.
        f.minY = i == 0 ? ofsY(g) : std::min(f.minY, ofsY(g));
        f.maxY = i == 0 ? ofsY(g) + g.hoehe : std::max(f.maxY, ofsY(g) + g.hoehe);
    }
    return f;
}

// The table cmap: the maps of the code points to glyph ids, then their data.
void cmapSchreiben(std::string& s, const std::vector<const GeraeteGlyphe*>& glyphen)
{
    const std::size_t cmapAnfang = s.size();
    const auto plan = cmapsPlanen(zeichenListe(glyphen));
    // Placeholder for the table's size, filled in at the end once the data lengths are known.
    le(s, 0, 4);
    s += "cmap";
    le(s, static_cast<std::uint32_t>(plan.size()), 4);
    std::vector<std::string> daten;
    // Data offsets count from the table's start and begin behind the 12 bytes of size, label and
    // count and the 16 bytes per map: with two maps the first data lies at 44.
    std::size_t datenStelle = 12 + 16 * plan.size();
    for (const auto& c : plan) {
        std::string d;
        if (c.art == Cmap::Art::BereichMitLuecken) {
            d.assign(c.ids.begin(), c.ids.end());
        } else if (c.art == Cmap::Art::Liste) {
            for (const auto v : c.liste) {
                le(d, v, 2);
            }
        }
        // Padding each block, not just the table's end, keeps every following offset a multiple of
        // 4, since 12 + 16 n already is one.
        auf4(d);
        // A range without gaps has no data and states offset 0; its glyph ids follow from the
        // first id alone.
        le(s, static_cast<std::uint32_t>(d.empty() ? 0 : datenStelle), 4);
        le(s, c.start, 4);
        le(s, c.laenge, 2);
        le(s, c.ersteId, 2);
        // The entry count is the number of listed code points for a list and the full span for
        // both kinds of range, gaps included.
        le(s, static_cast<std::uint32_t>(c.art == Cmap::Art::Liste ? c.liste.size() : c.laenge), 2);
        le(s, static_cast<std::uint32_t>(typNummer(c.art)), 1);
        le(s, 0, 1);
        datenStelle += d.size();
        daten.push_back(std::move(d));
    }
    for (const auto& d : daten) {
        s += d;
    }
    setzenLe(s, cmapAnfang, static_cast<std::uint32_t>(s.size() - cmapAnfang));
}

// Each glyph's header bits and pixels into `glyf`; where each starts, counted from the
// table's start (8), and where the last ends.
std::vector<std::size_t> glyfSchreiben(std::vector<std::uint8_t>& glyf,
                                       const std::vector<const GeraeteGlyphe*>& glyphen, const Feldbreiten& f,
                                       bool festeBreite)
{
    // Ends up with one entry more than there are glyphs, because each pass adds the end of its
    // glyph, which is the start of the next.
    std::vector<std::size_t> stellen = {8};
    for (const auto* g : glyphen) {
        // A packer of its own for each glyph makes it start on a whole byte, which the byte
        // offsets in `stellen` rely on.
        Glyphen::Bitpacker bits(glyf);
        // With a fixed width the advance is left out here and stated once in head, whose advance
        // width of 0 bits tells the reader so.
        if (!festeBreite) {
            bits.schreiben(static_cast<std::uint32_t>(g->vorschub), f.vorschub);
        }
        // The order x, y, width, height is the one `glyphenLesen` expects. The cast keeps the
        // two's complement pattern, so the low bits carry the sign: -3 in 3 bits is 101.
        bits.schreiben(static_cast<std::uint32_t>(g->x), f.xy);
        bits.schreiben(static_cast<std::uint32_t>(ofsY(*g)), f.xy);
        bits.schreiben(static_cast<std::uint32_t>(g->breite), f.wh);
        bits.schreiben(static_cast<std::uint32_t>(g->hoehe), f.wh);
        Export::pixelSchreiben(bits, *g);
        stellen.push_back(8 + glyf.size());
    }
    return stellen;
}

} // namespace

// Glyphs are packed before the first byte of the file is written: head needs the field widths, the
// vertical reach and the size of the loca offsets, all of which come from the glyphs.
Ergebnis<std::string> binSchreiben(const GeraeteSchrift& schrift)
{
    using E = Ergebnis<std::string>;
    // Must come first: it bounds the glyph count, box sides, offsets and advances, so the narrow
    // fields written below can hold them.
    if (auto ok = pruefen(schrift); !ok) {
        return E::fehler(ok.meldung());
    }
    const auto glyphen = nachZeichen(schrift);
    // An empty font does not count as fixed width; that keeps `glyphen[0]` from being read when
    // head is written.
    const bool festeBreite = !glyphen.empty() && std::all_of(glyphen.begin(), glyphen.end(), [&](const auto* g) {
        return g->vorschub == glyphen[0]->vorschub;
    });
    const Feldbreiten f = feldbreiten(glyphen);
    const int xyBits = f.xy, whBits = f.wh, vorschubBits = f.vorschub, minY = f.minY, maxY = f.maxY;

    // glyf: per glyph its header bits and pixels, each glyph on a byte boundary.
    std::vector<std::uint8_t> glyf;
    std::vector<std::size_t> stellen = glyfSchreiben(glyf, glyphen, f, festeBreite);
    stellen.pop_back(); // the end of the last glyph starts nothing
    // Header and glyph bytes rounded up to a multiple of 4: 13 bytes of glyphs give 21, stated as
    // 24. This agrees with the padding by `auf4` at the end because the tables before glyf also
    // end on multiples of 4.
    const std::size_t glyfGroesse = (8 + glyf.size() + 3) / 4 * 4;
    // Decided by the size of the whole table, which no offset in it exceeds, so two bytes suffice
    // for each offset up to 65535.
    const bool langeStellen = glyfGroesse > 65535;

    const auto kern = kernPlanen(schrift);
    const auto kernSkala = static_cast<std::uint32_t>(kern.skala);
    std::string s;
    // head
    const int oben = schrift.zeilenhoehe - schrift.unterlaenge;
    // The size is written outright because the fields below always add up to 48 bytes. `kopfLesen`
    // finds them by fixed position, so adding or resizing one shifts everything after it.
    le(s, 48, 4);
    s += "head";
    le(s, 1, 4);                                                // version
    le(s, kern.leer() ? 3 : 4, 2);                              // tables: kern after glyf
    le(s, static_cast<std::uint32_t>(schrift.zeilenhoehe), 2);  // size in pixels
    le(s, static_cast<std::uint32_t>(oben), 2);                 // ascent
    le(s, static_cast<std::uint32_t>(-schrift.unterlaenge), 2); // descent
    le(s, static_cast<std::uint32_t>(oben), 2);                 // typo ascent
    le(s, static_cast<std::uint32_t>(-schrift.unterlaenge), 2); // typo descent
    le(s, 0, 2);                                                // typo line gap
    le(s, static_cast<std::uint32_t>(minY), 2);
    le(s, static_cast<std::uint32_t>(maxY), 2);
    // The advance shared by all glyphs, or 0 when each glyph carries its own.
    le(s, festeBreite ? static_cast<std::uint32_t>(glyphen[0]->vorschub) : 0U, 2);
    le(s, kernSkala, 2);                    // kerning scale in FP12.4
    le(s, langeStellen ? 1 : 0, 1);         // index to loc format
    le(s, glyphen.size() > 255 ? 1 : 0, 1); // glyph id format
    le(s, 0, 1);                            // advances in whole pixels
    le(s, 1, 1);                            // bits per pixel
    le(s, static_cast<std::uint32_t>(xyBits), 1);
    le(s, static_cast<std::uint32_t>(whBits), 1);
    // 0 bits mean that the glyph headers hold no advance and the default one above applies.
    le(s, festeBreite ? 0U : static_cast<std::uint32_t>(vorschubBits), 1);
    le(s, 0, 1); // no compression
    le(s, 0, 1); // no subpixels
    le(s, 0, 1);
    // The underline goes one row below the baseline only if the font has rows there.
    le(s, static_cast<std::uint32_t>(schrift.unterlaenge > 0 ? -1 : 0), 2); // underline position
    le(s, 1, 2);                                                            // underline thickness

    cmapSchreiben(s, glyphen);

    // loca: where each glyph id starts in glyf
    const std::size_t locaAnfang = s.size();
    le(s, 0, 4);
    s += "loca";
    // One more than the glyphs, for the reserved id 0.
    le(s, static_cast<std::uint32_t>(glyphen.size() + 1), 4);
    // Id 0 takes the same offset as id 1 and so spans no bytes. Two glyphs of 5 and 7 bytes give a
    // count of 3 and the offsets 8, 8, 13.
    le(s, 8, langeStellen ? 4 : 2); // id 0, empty
    for (const std::size_t st : stellen) {
        le(s, static_cast<std::uint32_t>(st), langeStellen ? 4 : 2);
    }
    auf4(s);
    setzenLe(s, locaAnfang, static_cast<std::uint32_t>(s.size() - locaAnfang));

    // glyf
    le(s, static_cast<std::uint32_t>(glyfGroesse), 4);
    s += "glyf";
    s.append(glyf.begin(), glyf.end());
    auf4(s);
    s += kernBin(kern);
    return s;
}

std::size_t binBytes(const GeraeteSchrift& schrift)
{
    // Builds the complete file just to measure it, so the size covers padding and kerning; a font
    // that cannot be written counts 0 bytes.
    const auto bin = binSchreiben(schrift);
    return bin ? bin->size() : 0;
}

namespace {

// Beyond any font's advance, and small enough to count in sixteenths in an int.
constexpr std::int32_t MAX_VORSCHUB_PIXEL = 1 << 20;

// A little-endian number of the file; nothing past its end.
struct Leser {
    // Borrowed bytes: the file's buffer has to outlive the reader.
    const std::uint8_t* b;
    std::size_t n;
    [[nodiscard]] std::optional<std::uint32_t> operator()(std::size_t stelle, int bytes) const
    {
        // Tested before any byte is touched; callers that dereference the result without a test
        // must have checked the range themselves.
        if (stelle + static_cast<std::size_t>(bytes) > n) {
            return std::nullopt;
        }
        std::uint32_t v = 0;
        // Runs from the last byte to the first, so the first ends up lowest: the bytes 34 12 (hex)
        // give 0x1234.
        for (int i = bytes - 1; i >= 0; --i) {
            v = (v << 8) | b[stelle + static_cast<std::size_t>(i)];
        }
        return v;
    }
};

// The fields of the table head (its size checked before).
struct Kopf {
    // `standardVorschub` is the advance of glyphs whose header has none, that is, when
    // `vorschubBits` is 0.
    int ascent = 0, descent = 0, standardVorschub = 0;
    bool langeStellen = false, vorschubInSechzehnteln = false;
    int bpp = 0, xyBits = 0, whBits = 0, vorschubBits = 0, kompression = 0;
    // 16 is a factor of 1 in FP12.4; `kopfLesen` replaces it with the file's value.
    int kernSkala = 16;
    bool breiteIds = false;
};

Kopf kopfLesen(const Leser& u, std::size_t kopf)
{
    // Dereferences without a test, which holds because the caller has made sure that head has at
    // least 48 bytes within the file; the last byte read here is at 41.
    const auto zahl = [&](std::size_t stelle, int bytes) { return static_cast<int>(*u(kopf + stelle, bytes)); };
    Kopf k;
    k.ascent = zahl(16, 2);
    // The detour through 16 signed bits restores the sign: a stored 0xFFFD must become -3, not
    // 65533.
    k.descent = static_cast<int>(static_cast<std::int16_t>(*u(kopf + 18, 2)));
    k.standardVorschub = zahl(30, 2);
    k.kernSkala = zahl(32, 2);
    k.langeStellen = zahl(34, 1) != 0;
    k.breiteIds = zahl(35, 1) != 0;
    k.vorschubInSechzehnteln = zahl(36, 1) != 0;
    k.bpp = zahl(37, 1);
    k.xyBits = zahl(38, 1);
    k.whBits = zahl(39, 1);
    k.vorschubBits = zahl(40, 1);
    k.kompression = zahl(41, 1);
    return k;
}

// A table's place and size in the file (its 8-byte header of size and label included).
struct Tabelle {
    // Points at the table's header, not its content, since the offsets stored in cmap and loca
    // count from there.
    std::size_t stelle = 0;
    std::size_t groesse = 0;
};

// The bytes of the table kern after its size and label; none without the table.
std::span<const std::uint8_t> kernTabelle(const std::map<std::string, Tabelle>& tabellen, const std::uint8_t* b)
{
    // Subtracting 8 below cannot wrap, as the walk over the tables refuses sizes under 8.
    const auto kern = tabellen.find("kern");
    return kern == tabellen.end() ? std::span<const std::uint8_t>{}
                                  : std::span(b + kern->second.stelle + 8, kern->second.groesse - 8);
}

// The count a table states after its header, within the table itself: a table of only its
// header has none, and a count read past it would be some other table's bytes.
Ergebnis<std::uint32_t> anzahlLesen(const Leser& u, const Tabelle& t, std::string_view name, std::string_view was)
{
    // 12 bytes are the header of 8 and the count of 4.
    if (t.groesse < 12) {
        return Ergebnis<std::uint32_t>::fehler("die Tabelle " + std::string(name) + " hält nur ihren Kopf von " +
                                               std::to_string(t.groesse) + " Bytes: die Zahl " + std::string(was) +
                                               " fehlt");
    }
    return *u(t.stelle + 8, 4);
}

// The table cmap read into the glyph ids of `roh` (its glyphs read before).
Status cmapLesen(const Leser& u, const Tabelle& t, Rohschrift& roh)
{
    const auto gezaehlt = anzahlLesen(u, t, "cmap", "ihrer Zuordnungen");
    if (!gezaehlt) {
        return Status::fehler(gezaehlt.meldung());
    }
    const std::uint32_t anzahl = *gezaehlt;
    const std::size_t cmap = t.stelle;
    const std::size_t cmapGroesse = t.groesse;
    // The count is widened before multiplying: 0x10000000 maps times 16 would come out as 0 in 32
    // bits. Once this holds, the fields of each map header can be read below without a test.
    if (12 + static_cast<std::size_t>(anzahl) * 16 > cmapGroesse) {
        return Status::fehler("die Tabelle cmap hält " + std::to_string(cmapGroesse) + " Bytes, zu wenige für die " +
                              std::to_string(anzahl) + " Zuordnungen, die sie nennt");
    }
    for (std::uint32_t k = 0; k < anzahl; ++k) {
        const std::size_t h = cmap + 12 + 16 * static_cast<std::size_t>(k);
        const std::size_t daten = cmap + *u(h, 4);
        const auto start = *u(h + 4, 4);
        const auto laenge = *u(h + 8, 2);
        const auto erste = *u(h + 10, 2);
        const auto eintraege = *u(h + 12, 2);
        const int typ = static_cast<int>(*u(h + 14, 1));
        std::vector<std::int64_t> liste, ids;
        // Appends `viele` numbers of `breite` bytes to `ziel`, stopping with false at the first
        // that leaves the file or this table. The offset `daten` comes unchecked from the file, so
        // this is where it is held to the table's end.
        const auto werte = [&](std::size_t von, std::uint32_t viele, int breite, std::vector<std::int64_t>& ziel) {
            for (std::uint32_t i = 0; i < viele; ++i) {
                const auto v = u(von + static_cast<std::size_t>(i) * static_cast<std::size_t>(breite), breite);
                if (!v || von + (i + 1U) * static_cast<std::size_t>(breite) > cmap + cmapGroesse) {
                    return false;
                }
                ziel.push_back(*v);
            }
            return true;
        };
        // Stays true for kinds that read no data: a range without gaps needs none, and an unknown
        // kind is refused by `zuordnen`.
        bool ganz = true;
        if (typ == TYP_BEREICH_VOLL) {
            ganz = werte(daten, laenge, 1, ids);
        } else if (typ == TYP_LISTE || typ == TYP_LISTE_VOLL) {
            // A full list stores its glyph ids right behind its code points, 2 bytes each: with 3
            // entries the ids start 6 bytes after the data.
            ganz = werte(daten, eintraege, 2, liste) &&
                   (typ == TYP_LISTE || werte(daten + 2U * eintraege, eintraege, 2, ids));
        }
        if (!ganz) {
            return Status::fehler("cmap: Zuordnung " + std::to_string(k) + " reicht über ihre Tabelle");
        }
        if (auto ok = zuordnen(typ, start, laenge, erste, liste, ids, roh); !ok) {
            return Status::fehler("cmap: " + ok.meldung());
        }
    }
    return erledigt();
}

// The glyphs of loca and glyf into `roh`: each id's header bits, and where its pixels start.
Status glyphenLesen(const Leser& u, const Kopf& k, const Tabelle& loca, const Tabelle& glyf, Rohschrift& roh)
{
    const auto gezaehlt = anzahlLesen(u, loca, "loca", "ihrer Glyphen");
    if (!gezaehlt) {
        return Status::fehler(gezaehlt.meldung());
    }
    const std::uint32_t ids = *gezaehlt;
    // The stated count includes id 0, hence the + 1. Subtracting 1 in the message cannot wrap,
    // since this branch is reached only with a count above the limit.
    if (ids > MAX_GLYPHEN + 1) {
        return Status::fehler("die Tabelle loca nennt " + std::to_string(ids - 1) +
                              " Glyphen, LVGLs Zuordnungen erreichen höchstens " + std::to_string(MAX_GLYPHEN));
    }
    const int breite = k.langeStellen ? 4 : 2;
    if (12 + static_cast<std::size_t>(ids) * static_cast<std::size_t>(breite) > loca.groesse) {
        return Status::fehler("die Tabelle loca hält " + std::to_string(loca.groesse) + " Bytes, zu wenige für die " +
                              std::to_string(ids) + " Glyphen, die sie nennt");
    }
    // Begins at the table's header, so loca's offsets index it as they are; the first glyph's 8 is
    // the first byte after the header.
    const std::span<const std::uint8_t> glyfBytes(u.b + glyf.stelle, glyf.groesse);
    roh.glyphen.reserve(ids);
    for (std::uint32_t id = 0; id < ids; ++id) {
        const auto stelle =
            *u(loca.stelle + 12 + static_cast<std::size_t>(id) * static_cast<std::size_t>(breite), breite);
        Rohglyphe r;
        // Id 0 gets an empty entry instead of being skipped, so that a glyph id is also its index
        // in `roh.glyphen`.
        if (id == 0) {
            roh.glyphen.push_back(r);
            continue;
        }
        if (stelle > glyf.groesse) {
            return Status::fehler("Glyphe " + std::to_string(id) + " beginnt hinter der Tabelle glyf");
        }
        Export::BitLeser bits(glyfBytes, stelle);
        // Starting with the default lets the test below treat a default advance and one read from
        // the glyph alike.
        std::optional<std::int32_t> vorschub = k.standardVorschub;
        if (k.vorschubBits > 0) {
            vorschub = bits.lesenMitVorzeichen(k.vorschubBits);
        }
        const auto x = bits.lesenMitVorzeichen(k.xyBits);
        const auto y = bits.lesenMitVorzeichen(k.xyBits);
        const auto w = bits.lesen(k.whBits);
        const auto h = bits.lesen(k.whBits);
        // Five reads, one test: whichever field lacks its bits, the glyph is refused before a
        // value is used.
        if (!vorschub || !x || !y || !w || !h) {
            return Status::fehler("Glyphe " + std::to_string(id) + " reicht über die Tabelle glyf");
        }
        // An advance in whole pixels counts in sixteenths; a hostile one must not overflow.
        if (!k.vorschubInSechzehnteln && (*vorschub > MAX_VORSCHUB_PIXEL || *vorschub < -MAX_VORSCHUB_PIXEL)) {
            return Status::fehler("Glyphe " + std::to_string(id) + ": Vorschub " + std::to_string(*vorschub) +
                                  " Pixel liegt au\xC3\x9F"
                                  "erhalb jeder Schrift");
        }
        // `aufbauen` rounds sixteenths back to whole pixels, so 7 pixels become 112 and then 7
        // again, while a file's own 120 (7.5) becomes 8.
        r.vorschub16 = k.vorschubInSechzehnteln ? *vorschub : *vorschub * 16;
        r.ofsX = *x;
        r.ofsY = *y;
        r.breite = static_cast<int>(*w);
        r.hoehe = static_cast<int>(*h);
        // The pixels follow the header bits without a gap: their start in bits.
        const int kopfBits = (k.vorschubBits > 0 ? k.vorschubBits : 0) + 2 * k.xyBits + 2 * k.whBits;
        // A glyph at byte 13 with 5 advance bits, xyBits 4 and whBits 4 has 5 + 8 + 8 = 21 header
        // bits, so its pixels start at bit 125. `aufbauen` splits that into byte 15 and 5 bits to
        // skip.
        r.bitmapBit = stelle * 8 + static_cast<std::size_t>(kopfBits);
        roh.glyphen.push_back(r);
    }
    return erledigt();
}

// Common path of both public readers; `anfrage` is null when no selection was asked for and is
// handed on to `aufbauen`, which draws the chosen code points but checks the others too.
Ergebnis<GeraeteSchrift> binLesenFuer(std::string_view datei, const Export::Anfrage* anfrage)
{
    using E = Ergebnis<GeraeteSchrift>;
    const auto* b = reinterpret_cast<const std::uint8_t*>(datei.data());
    const std::size_t n = datei.size();
    const Leser u{b, n};
    // The tables one after the other, each with its size and label.
    std::map<std::string, Tabelle> tabellen;
    // Each size includes its own header, so adding it lands on the next table. Fewer than 8 bytes
    // left at the end cannot hold a header and are ignored.
    for (std::size_t stelle = 0; stelle + 8 <= n;) {
        const auto groesse = *u(stelle, 4);
        // A size under 8 could not even cover the header, and 0 would keep the loop on the same
        // spot forever.
        if (groesse < 8 || stelle + groesse > n) {
            return E::fehler("Tabelle bei Byte " + std::to_string(stelle) + " reicht über das Dateiende");
        }
        // Tables with other labels are stored but not looked at; of two with the same label the
        // later one counts.
        tabellen[std::string(datei.substr(stelle + 4, 4))] = {stelle, groesse};
        stelle += groesse;
    }
    // kern is not required: without it `kernTabelle` yields an empty span.
    for (const char* t : {"head", "cmap", "loca", "glyf"}) {
        if (tabellen.count(t) == 0) {
            return E::fehler(std::string("keine LVGL-Schriftdatei: die Tabelle ") + t + " fehlt");
        }
    }
    const Tabelle kopf = tabellen["head"];
    if (kopf.groesse < 48) {
        return E::fehler("die Tabelle head ist zu kurz");
    }
    const Kopf k = kopfLesen(u, kopf.stelle);
    if (k.bpp != 1 || k.kompression != 0) {
        return E::fehler("nur LVGL-Schriften mit 1 Bit je Pixel ohne Kompression werden gelesen");
    }
    Rohschrift roh;
    // The descent is negative below the baseline, so this undoes the writer's split: a height of
    // 16 with 3 rows below is stored as 13 and -3 and read as 13 + 3 = 16 and 3.
    roh.zeilenhoehe = k.ascent - k.descent;
    roh.unterlaenge = -k.descent;
    const Tabelle glyf = tabellen["glyf"];
    // Has to run before `cmapLesen`: `zuordnen` limits the mapped code points by the number of
    // glyphs in `roh`, and with none there it would refuse every non-empty map.
    if (auto ok = glyphenLesen(u, k, tabellen["loca"], glyf, roh); !ok) {
        return E::fehler(ok.meldung());
    }
    if (auto ok = cmapLesen(u, tabellen["cmap"], roh); !ok) {
        return E::fehler(ok.meldung());
    }
    // The pixel positions in `roh` count from glyf's header, so this span must start there as
    // well, not at the first glyph.
    return mitKerningBin(aufbauen(roh, std::span<const std::uint8_t>(b + glyf.stelle, glyf.groesse), anfrage),
                         kernTabelle(tabellen, b), k.breiteIds, k.kernSkala, roh);
}

} // namespace

Ergebnis<GeraeteSchrift> binLesen(std::string_view datei)
{
    return binLesenFuer(datei, nullptr);
}

Ergebnis<GeraeteSchrift> binLesenGefragt(std::string_view datei, const Export::Anfrage& anfrage)
{
    return binLesenFuer(datei, &anfrage);
}

} // namespace Lvgl

namespace Export {

namespace {

// Writes the extract that `auszug` makes of the set for this output; its error is passed on
// unchanged.
Ergebnis<std::string> lvglBinSchreiben(const Satz& satz, const Ausgabe& ausgabe)
{
    const auto a = auszug(satz, ausgabe);
    if (!a) {
        return Ergebnis<std::string>::fehler(a.meldung());
    }
    return Lvgl::binSchreiben(a->schrift);
}

// Parses the content only to find out whether it is a readable font; the parsed font is dropped
// and the bytes are returned as they came.
Ergebnis<std::vector<std::uint8_t>> lvglBinBytesLesen(std::string_view inhalt)
{
    if (const auto s = Lvgl::binLesen(inhalt); !s) {
        return Ergebnis<std::vector<std::uint8_t>>::fehler(s.meldung());
    }
    return std::vector<std::uint8_t>(inhalt.begin(), inhalt.end());
}

// Measures the same extract that `lvglBinSchreiben` writes, so both agree; 0 if there is no
// extract or it is refused.
std::size_t lvglBinGeraeteBytes(const Satz& satz, const Ausgabe& ausgabe)
{
    const auto a = auszug(satz, ausgabe);
    return a ? Lvgl::binBytes(a->schrift) : 0;
}

// Hands over the check that `binSchreiben` starts with, so findings and writing follow the same
// limits.
std::vector<Zielbefund> lvglBinBefunde(const Satz& satz, const Ausgabe& ausgabe)
{
    return schriftBefunde(satz, ausgabe, Lvgl::pruefen);
}

} // namespace

// Without `extern` a constant at namespace scope would be visible in this translation unit only.
// The designated initializers must keep the order in which `Formateintrag` declares its members.
extern const Formateintrag EINTRAG_LvglBin = {
    .format = Format::LvglBin,
    .name = "lvgl-bin",
    .endung = ".bin",
    .titel = "LVGL-Schriftdatei (.bin)",
    .beschreibung = "LVGLs Bin\xC3\xA4rschrift f\xC3\xBCr lv_font_load",
    .art = Art::Geraeteschrift,
    .schreiben = lvglBinSchreiben,
    .bytesLesen = lvglBinBytesLesen,
    .decodieren = geraetDecodieren,
    .geraeteBytes = lvglBinGeraeteBytes,
    .optionen = {Option::LeereBehalten},
    .nachZeichen = true,
    .schriftLesen = Lvgl::binLesen,
    .schriftGefragtLesen = Lvgl::binLesenGefragt,
    .zielBefunde = lvglBinBefunde,
    .laesstAus = auszugLaesstAus,
    .auslassGrund = auszugGrund,
    .grosseZellen = true,
    .nimmtZusatzglyphen = true,
    .haeltKerning = true,
};

} // namespace Export
