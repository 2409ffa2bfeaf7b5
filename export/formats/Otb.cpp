/*
 * Writes a pixel font as an OpenType file with bitmaps and no outlines, and reads such files back
 * into cells of a given size. For writing, otbAusPlan checks a Schriftplan, has strichTabellen
 * build EBDT (the images) and EBLC (their index), and adds the base tables. bilderSchreiben has to
 * run before indexSchreiben, which needs its offsets and extremes. For reading, otbLesen picks a
 * strike, finden follows its index to a glyph's bytes, and bildLesen places the pixels in the cell
 * by the strike's ascent. The reader accepts more index and image formats than the writer
 * produces.
 */
#include "export/formats/Otb.hpp"

#include "export/formats/Grundtabellen.hpp"
#include "export/formats/Sfnt.hpp"
#include "glyphs/Glyphbox.hpp"
#include "glyphs/Zusatzglyphen.hpp"

#include <algorithm>

namespace Export {
namespace {

using Sfnt::kennung;
using Sfnt::Leser;

constexpr int BITMAP_KOPF = 8;         // EBLC and EBDT: version, then the strikes
constexpr int GROESSENEINTRAG = 48;    // one BitmapSize record
constexpr int INDEXFORMAT_VERSATZ = 1; // 32-bit offsets, each glyph its own metrics
constexpr int BILDFORMAT_KLEIN = 1;    // small metrics, rows padded to bytes
constexpr int MAX_BYTE = 255;
constexpr int MAX_VORZEICHENBYTE = 127;

// Extremes over the glyphs of the strike, gathered by bilderSchreiben. The descender is negative
// below the baseline. The last four stay 0 if no glyph has a set pixel.
struct Strichmasse {
    int ascender = 0, descender = 0, breitester = 0, minLinks = 0, minRechts = 0, maxOben = 0, minUnten = 0;
};

// Appends 12 bytes in the fixed order of OpenType's line metrics. Negative values become two's
// complement bytes: a descender of -4 is written as 0xFC.
void zeilenmetrik(std::string& s, const Strichmasse& m)
{
    for (const int w : {m.ascender, m.descender}) {
        Sfnt::u8(s, static_cast<unsigned>(w) & 0xFFU);
    }
    Sfnt::u8(s, static_cast<unsigned>(m.breitester));
    for (const int w : {1, 0, 0, m.minLinks, m.minRechts, m.maxOben, m.minUnten, 0, 0}) {
        Sfnt::u8(s, static_cast<unsigned>(w) & 0xFFU); // caret upright, then the extremes
    }
}

// Keeps what is later written as a single byte within its range. A cell 255 high with ascent 127
// just passes, as its descender is -128. The space left of a glyph is checked in bilderSchreiben,
// where its box is known.
[[nodiscard]] Status strichPruefen(const Schriftplan& plan)
{
    if (plan.hoehe > MAX_BYTE || plan.breite > MAX_BYTE || plan.aufstieg > MAX_VORZEICHENBYTE ||
        plan.hoehe - plan.aufstieg > MAX_VORZEICHENBYTE + 1) {
        return Status::fehler("Die Zelle " + std::to_string(plan.breite) + "x" + std::to_string(plan.hoehe) +
                              " mit dem Aufstieg " + std::to_string(plan.aufstieg) +
                              " passt nicht in eine OpenType-Bitmapschrift: höchstens 255 Pixel je Seite, "
                              "127 über und 128 unter der Grundlinie.");
    }
    for (const Planglyph& g : plan.glyphen) {
        if (g.vorschub > MAX_BYTE) {
            return Status::fehler("Glyphe " + g.name + ": Vorschub über 255 Pixel.");
        }
    }
    return erledigt();
}

struct Strichbilder {
    std::string ebdt;
    std::vector<std::uint32_t> versatz; // of each glyph in EBDT after its version, one more at the end
    Strichmasse masse;
};

// Each glyph's tight box with its small metrics, rows padded to whole bytes.
[[nodiscard]] Ergebnis<Strichbilder> bilderSchreiben(const Schriftplan& plan)
{
    using E = Ergebnis<Strichbilder>;
    Strichbilder s;
    // Version 2.0 takes 4 bytes; the offsets below subtract them, and indexSchreiben adds them
    // back through its base offset.
    Sfnt::u16(s.ebdt, 2);
    Sfnt::u16(s.ebdt, 0);
    s.versatz.reserve(plan.glyphen.size() + 1);
    Strichmasse& m = s.masse;
    // The descender follows from the cell: ascent 12 in a height of 16 gives -4.
    m = {plan.aufstieg, plan.aufstieg - plan.hoehe, 0, 0, 0, 0, 0};
    bool erste = true;
    for (const Planglyph& g : plan.glyphen) {
        s.versatz.push_back(static_cast<std::uint32_t>(s.ebdt.size() - 4));
        const auto b = Glyphen::box(g.bild, plan.aufstieg, g.vorschub);
        if (b.links > MAX_VORZEICHENBYTE) {
            // The left bearing is a signed byte, so a box starting at column 128 could not be told
            // from a negative one.
            return E::fehler("Glyphe " + g.name + " beginnt in Spalte " + std::to_string(b.links) +
                             "; eine OpenType-Bitmapschrift fasst höchstens 127 Pixel vor einer Glyphe.");
        }
        // Five bytes in the order that image format 1 prescribes: height, width, left bearing, top
        // bearing, advance. bildLesen reads them back in this order.
        Sfnt::u8(s.ebdt, static_cast<unsigned>(b.h));
        Sfnt::u8(s.ebdt, static_cast<unsigned>(b.w));
        Sfnt::u8(s.ebdt, static_cast<unsigned>(b.links) & 0xFFU);
        Sfnt::u8(s.ebdt, static_cast<unsigned>(b.oberkante) & 0xFFU);
        Sfnt::u8(s.ebdt, static_cast<unsigned>(g.vorschub));
        // The box counts too, since the pixels may reach further than the advance.
        m.breitester = std::max(m.breitester, std::max(g.vorschub, b.w));
        // A blank glyph keeps its five metric bytes, so its range in the index is not empty and
        // the reader finds it with its advance. It is left out of the extremes, which describe set
        // pixels.
        if (b.leer()) {
            continue;
        }
        // The first glyph with pixels sets the extremes outright. Starting from 0, a smallest left
        // bearing of 2 would never show.
        m.minLinks = erste ? b.links : std::min(m.minLinks, b.links);
        m.minRechts = erste ? g.vorschub - b.rechts() : std::min(m.minRechts, g.vorschub - b.rechts());
        m.maxOben = erste ? b.oberkante : std::max(m.maxOben, b.oberkante);
        m.minUnten = erste ? b.unterkante : std::min(m.minUnten, b.unterkante);
        erste = false;
        for (int y = 0; y < b.h; ++y) {
            for (int ab = 0; ab < b.w; ab += 8) {
                const int n = std::min(8, b.w - ab);
                // Pixels fill a byte from its high bit. A row 10 wide ends in a piece of 2 pixels,
                // shifted left by 6, so two set pixels give 0xC0.
                Sfnt::u8(s.ebdt, static_cast<unsigned>(g.bild.zeilenStueck(b.y + y, b.x + ab, n) << (8 - n)));
            }
        }
    }
    // The closing offset gives the last glyph its length, as a reader takes the distance to the
    // next entry.
    s.versatz.push_back(static_cast<std::uint32_t>(s.ebdt.size() - 4));
    return s;
}

// The one strike: its size record, then one index subtable of 32-bit offsets for all glyphs.
[[nodiscard]] std::string indexSchreiben(const Schriftplan& plan, const Strichbilder& s)
{
    // Ids run from 0 to anzahl - 1, so the plan must hold at least one glyph; with none the
    // subtraction would wrap.
    const auto anzahl = static_cast<unsigned>(plan.glyphen.size());
    std::string eblc;
    Sfnt::u16(eblc, 2);
    Sfnt::u16(eblc, 0);
    Sfnt::u32(eblc, 1);
    // The index array begins at byte 56, right behind the head and the single size record.
    Sfnt::u32(eblc, BITMAP_KOPF + GROESSENEINTRAG);
    // Size of the index: 8 bytes of array entry, 8 of subtable head and 4 for each offset. 95
    // glyphs have 96 offsets and take 400 bytes.
    Sfnt::u32(eblc, 8 + 8 + 4 * (anzahl + 1));
    Sfnt::u32(eblc, 1);
    Sfnt::u32(eblc, 0);
    // Horizontal metrics first, then the vertical ones with the same values. The reader relies on
    // the position of the first set for the ascent.
    zeilenmetrik(eblc, s.masse);
    zeilenmetrik(eblc, s.masse);
    Sfnt::u16(eblc, 0);
    Sfnt::u16(eblc, anzahl - 1);
    // Pixels per em across and down, both the cell height. otbLesen finds a strike by the second
    // of these bytes.
    Sfnt::u8(eblc, static_cast<unsigned>(plan.hoehe));
    Sfnt::u8(eblc, static_cast<unsigned>(plan.hoehe));
    Sfnt::u8(eblc, 1); // one bit a pixel
    Sfnt::u8(eblc, 1); // horizontal metrics
    Sfnt::u16(eblc, 0);
    Sfnt::u16(eblc, anzahl - 1);
    Sfnt::u32(eblc, 8); // the one subtable right after this array
    Sfnt::u16(eblc, INDEXFORMAT_VERSATZ);
    Sfnt::u16(eblc, BILDFORMAT_KLEIN);
    Sfnt::u32(eblc, 4); // the glyphs begin after EBDT's version
    for (const std::uint32_t v : s.versatz) {
        Sfnt::u32(eblc, v);
    }
    return eblc;
}

} // namespace

Ergebnis<Strichtabellen> strichTabellen(const Schriftplan& plan)
{
    using E = Ergebnis<Strichtabellen>;
    if (auto ok = strichPruefen(plan); !ok) {
        return E::fehler(ok.meldung());
    }
    auto bilder = bilderSchreiben(plan);
    if (!bilder) {
        return E::fehler(bilder.meldung());
    }
    // The index is built from the offsets and extremes before the image bytes are moved out;
    // braces evaluate from left to right.
    return Strichtabellen{indexSchreiben(plan, *bilder), std::move(bilder->ebdt)};
}

// The plan is checked before any table is built, and the first message ends the work.
Ergebnis<std::string> otbAusPlan(const Schriftplan& plan)
{
    using E = Ergebnis<std::string>;
    if (auto ok = planPruefen(plan); !ok) {
        return E::fehler(ok.meldung());
    }
    auto strich = strichTabellen(plan);
    if (!strich) {
        return E::fehler(strich.meldung());
    }
    const auto anzahl = static_cast<unsigned>(plan.glyphen.size());
    std::string eblc = std::move(strich->eblc);
    std::string ebdt = std::move(strich->ebdt);
    const auto masse = Grundtabellen::masse(plan);
    std::string maxp;
    Sfnt::u32(maxp, 0x00005000); // no outlines: the short version
    Sfnt::u16(maxp, anzahl);
    std::vector<Sfnt::Tabelle> t;
    t.push_back({kennung("head"), Grundtabellen::kopf(plan, masse, false)});
    t.push_back({kennung("hhea"), Grundtabellen::horizontalKopf(plan, masse)});
    t.push_back({kennung("maxp"), std::move(maxp)});
    t.push_back({kennung("OS/2"), Grundtabellen::os2(plan, masse)});
    t.push_back({kennung("hmtx"), Grundtabellen::horizontalMetrik(plan, masse)});
    t.push_back({kennung("cmap"), Grundtabellen::zeichenzuordnung(plan)});
    t.push_back({kennung("EBDT"), std::move(ebdt)});
    t.push_back({kennung("EBLC"), std::move(eblc)});
    t.push_back({kennung("name"), Grundtabellen::namen(plan)});
    t.push_back({kennung("post"), Grundtabellen::postskript(plan)});
    // A font without kerning gets no kern table at all, rather than an empty one.
    if (auto kern = Grundtabellen::kerning(plan); !kern.empty()) {
        t.push_back({kennung("kern"), std::move(kern)});
    }
    return Sfnt::zusammenbauen(t);
}

Ergebnis<std::string> otbSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const PixelschriftOptionen& optionen)
{
    auto plan = schriftPlanen(satz, optionen);
    if (!plan) {
        return Ergebnis<std::string>::fehler(plan.meldung());
    }
    return otbAusPlan(*plan);
}

namespace {

// The strike that was chosen for reading. The ascent is the number of cell rows above the
// baseline.
struct Strich {
    std::size_t eintrag = 0; // the BitmapSize record in EBLC
    int aufstieg = 0;
};

// `oben` is the height of the top row above the baseline. With ascent 12 and oben 9 the image
// starts in row 3 of the cell.
struct Bildmetrik {
    int h = 0, w = 0, links = 0, oben = 0, vorschub = 0;
};

// Where a glyph's image lies in EBDT and in which format; its metrics when the index
// holds them (formats 2 and 5).
struct Fundstelle {
    // False means that the font has no image for the glyph, which is a result and not an error.
    bool da = false;
    // Both bounds count from the start of EBDT; `bis` is the first byte after the image.
    std::size_t ab = 0;
    std::size_t bis = 0;
    int bildformat = 0;
    Bildmetrik metrik{};
};

// Reads 8 bytes. The last three belong to vertical text and are skipped, which leaves the reader
// at the data that follows, be it pixels or a list of ids.
[[nodiscard]] Bildmetrik grosseMetrik(Leser& l)
{
    Bildmetrik m;
    m.h = static_cast<int>(l.u8());
    m.w = static_cast<int>(l.u8());
    m.links = l.i8();
    m.oben = l.i8();
    m.vorschub = static_cast<int>(l.u8());
    l.ueberspringen(3);
    return m;
}

// Searches the strike's index array for the first range that holds the glyph, then reads the
// subtable it points to. A glyph in no range gives a Fundstelle with `da` false; an unknown index
// format or a table cut short gives a message.
[[nodiscard]] Ergebnis<Fundstelle> finden(std::string_view eblc, const Strich& s, int glyph)
{
    using E = Ergebnis<Fundstelle>;
    Leser l(eblc, s.eintrag);
    const std::uint32_t feld = l.u32();
    (void)l.u32();
    const std::uint32_t tabellen = l.u32();
    for (std::uint32_t i = 0; i < tabellen && l.ok(); ++i) {
        Leser a(eblc, feld + 8 * static_cast<std::size_t>(i));
        const int erster = static_cast<int>(a.u16());
        const int letzter = static_cast<int>(a.u16());
        const std::uint32_t zusatz = a.u32();
        if (!a.ok()) {
            break;
        }
        if (glyph < erster || glyph > letzter) {
            continue;
        }
        // Subtables are addressed from the start of the index array, not of EBLC.
        Leser k(eblc, feld + zusatz);
        const unsigned index = k.u16();
        Fundstelle f;
        f.bildformat = static_cast<int>(k.u16());
        const std::uint32_t daten = k.u32();
        const auto n = static_cast<std::size_t>(glyph - erster);
        // Formats 1 and 3 differ only in the width of their offsets. The glyph's own offset and
        // the next one bound its image: with offsets 0, 5, 14 the second glyph has bytes 5 to 14.
        // Equal offsets mean no image.
        if (index == 1 || index == 3) {
            const int breite = index == 1 ? 4 : 2;
            k.ueberspringen(n * static_cast<std::size_t>(breite));
            const std::uint32_t von = k.zahl(breite);
            const std::uint32_t bis = k.zahl(breite);
            f = {bis > von, daten + std::size_t{von}, daten + std::size_t{bis}, f.bildformat, {}};
        } else if (index == 2 || index == 5) {
            // Here the images have one common size and one set of metrics, so the position is a
            // multiplication.
            const std::uint32_t groesse = k.u32();
            f.metrik = grosseMetrik(k);
            std::size_t stelle = n;
            if (index == 5) {
                const std::uint32_t zahl = k.u32();
                // `zahl` is no valid position and so marks a glyph as not found. Format 5 lists
                // the ids it holds, and the place in that list replaces the distance from the
                // first id. The loop also ends once the table runs out, whatever count it claims.
                stelle = zahl;
                for (std::uint32_t g = 0; g < zahl && k.ok(); ++g) {
                    if (static_cast<int>(k.u16()) == glyph) {
                        stelle = g;
                    }
                }
                if (stelle == zahl) {
                    return f;
                }
            }
            f.da = true;
            f.ab = daten + stelle * groesse;
            f.bis = f.ab + groesse;
        } else {
            return E::fehler("Das Indexformat " + std::to_string(index) +
                             " der Bitmapschrift liest diese Prüfung nicht.");
        }
        if (!k.ok()) {
            return E::fehler("Die Tabelle EBLC der Schrift ist abgeschnitten.");
        }
        return f;
    }
    return Fundstelle{};
}

// Returns the glyph drawn into a full cell and its advance. `f` must be a found place; its own
// metrics are used for image format 5, which stores none beside the pixels.
[[nodiscard]] Ergebnis<std::pair<Glyphen::Bitmap, int>> bildLesen(std::string_view ebdt, const Fundstelle& f,
                                                                  const Strich& s, int breite, int hoehe)
{
    using E = Ergebnis<std::pair<Glyphen::Bitmap, int>>;
    if (f.bis > ebdt.size() || f.ab > f.bis) {
        return E::fehler("Ein Bild der Bitmapschrift liegt außerhalb der Tabelle EBDT.");
    }
    // The view ends with the glyph's image, so a read beyond it fails instead of taking bytes of
    // the next glyph.
    Leser l(ebdt.substr(0, f.bis), f.ab);
    Bildmetrik m = f.metrik;
    const int fmt = f.bildformat;
    if (fmt == 1 || fmt == 2) {
        m.h = static_cast<int>(l.u8());
        m.w = static_cast<int>(l.u8());
        m.links = l.i8();
        m.oben = l.i8();
        m.vorschub = static_cast<int>(l.u8());
    } else if (fmt == 6 || fmt == 7) {
        m = grosseMetrik(l);
    } else if (fmt != 5) {
        return E::fehler("Das Bildformat " + std::to_string(fmt) + " der Bitmapschrift liest diese Prüfung nicht.");
    }
    // In these formats the rows follow each other without padding; in 1 and 6 each row starts on a
    // new byte.
    const bool bitweise = fmt == 2 || fmt == 5 || fmt == 7;
    const std::size_t anfang = l.stelle();
    Glyphen::Bitmap b(breite, hoehe);
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
            // For a width of 10, row 1, column 3 is bit 13 when packed. With padded rows of 2
            // bytes it is bit 19: byte 2, shifted down by 4.
            const std::size_t bit = bitweise
                                        ? static_cast<std::size_t>(y * m.w + x)
                                        : static_cast<std::size_t>(y) * static_cast<std::size_t>((m.w + 7) / 8) * 8 +
                                              static_cast<std::size_t>(x);
            Leser byte(ebdt.substr(0, f.bis), anfang + bit / 8);
            const bool an = ((byte.u8() >> (7 - bit % 8)) & 1U) != 0;
            if (!byte.ok()) {
                return E::fehler("Ein Bild der Bitmapschrift ist abgeschnitten.");
            }
            const int zeile = s.aufstieg - m.oben + y;
            const int spalte = m.links + x;
            // Only a set pixel outside the cell is an error; a blank margin of the box may reach
            // over the edge.
            if (an && (zeile < 0 || zeile >= hoehe || spalte < 0 || spalte >= breite)) {
                return E::fehler("Eine Glyphe der Bitmapschrift ragt aus der Zelle " + std::to_string(breite) + "x" +
                                 std::to_string(hoehe) + ".");
            }
            b.setzen(zeile, spalte, an);
        }
    }
    // For a box without pixels the loops read nothing, so this is the check that the metrics were
    // complete.
    if (!l.ok()) {
        return E::fehler("Ein Bild der Bitmapschrift ist abgeschnitten.");
    }
    return std::pair{b, m.vorschub};
}

} // namespace

// The result has three parallel lists: first the codes in their order, then the additional
// characters. A missing glyph keeps its place with a blank cell and an advance of -1.
Ergebnis<PixelschriftGlyphen> otbLesen(std::string_view inhalt, int breite, int hoehe, Codes codes,
                                       Glyphen::Codeseite seite, std::span<const char32_t> zusatz)
{
    using E = Ergebnis<PixelschriftGlyphen>;
    const auto v = Sfnt::verzeichnisLesen(inhalt);
    if (!v) {
        return E::fehler(v.meldung());
    }
    const auto eblc = v->tabelle(kennung("EBLC"));
    const auto ebdt = v->tabelle(kennung("EBDT"));
    if (!eblc || !ebdt) {
        return E::fehler("Die Schrift hat keine Bitmaps (Tabellen EBLC und EBDT).");
    }
    Leser l(*eblc, 4);
    const std::uint32_t groessen = l.u32();
    if (!l.ok() || groessen == 0) {
        return E::fehler("Die Bitmapschrift hat keinen Schnitt.");
    }
    // Compared by division, so a huge count cannot overflow. The read at byte 4 has shown that the
    // table has at least 8 bytes, so the subtraction does not wrap. 104 bytes hold two records.
    if (groessen > (eblc->size() - BITMAP_KOPF) / GROESSENEINTRAG) {
        return E::fehler("Die Tabelle EBLC der Schrift ist abgeschnitten: sie nennt mehr Schnitte, als sie fasst.");
    }
    // The first strike is the fallback when none has the wanted height; bildLesen then reports
    // glyphs that do not fit the cell.
    Strich s{BITMAP_KOPF, 0};
    for (std::uint32_t i = 0; i < groessen; ++i) {
        // Byte 45 of a size record is its vertical pixels per em, the second of the two heights
        // indexSchreiben writes.
        Leser g(*eblc, BITMAP_KOPF + GROESSENEINTRAG * static_cast<std::size_t>(i) + 45);
        if (static_cast<int>(g.u8()) == hoehe && g.ok()) {
            s.eintrag = BITMAP_KOPF + GROESSENEINTRAG * static_cast<std::size_t>(i);
            break;
        }
    }
    // The ascender is the first byte of the horizontal line metrics, behind four 32-bit fields.
    Leser a(*eblc, s.eintrag + 16);
    s.aufstieg = a.i8();
    if (!a.ok()) {
        return E::fehler("Die Tabelle EBLC der Schrift ist abgeschnitten.");
    }
    auto indizes = SfntLesen::glyphIndizes(*v, codes, seite);
    const auto zusatzIndizes = SfntLesen::glyphIndizes(*v, zusatz);
    if (!indizes || !zusatzIndizes) {
        return E::fehler(indizes ? zusatzIndizes.meldung() : indizes.meldung());
    }
    // One list lets one loop serve both groups; the error message below tells them apart by the
    // length of `folge`.
    indizes->insert(indizes->end(), zusatzIndizes->begin(), zusatzIndizes->end());
    PixelschriftGlyphen ergebnis;
    const auto folge = codes.folge();
    for (std::size_t n = 0; n < indizes->size(); ++n) {
        const int g = (*indizes)[n];
        // A negative index stands for a character the font does not map, and is treated like a
        // glyph without an image.
        const auto f = g < 0 ? Ergebnis<Fundstelle>(Fundstelle{}) : finden(*eblc, s, g);
        if (!f) {
            return E::fehler(f.meldung());
        }
        ergebnis.vorhanden.push_back(f->da);
        if (!f->da) {
            ergebnis.bilder.emplace_back(breite, hoehe);
            ergebnis.vorschuebe.push_back(-1);
            continue;
        }
        auto bild = bildLesen(*ebdt, *f, s, breite, hoehe);
        if (!bild) {
            const std::string name = n < folge.size() ? "Code " + std::to_string(folge[n])
                                                      : Glyphen::codepunktText(zusatz[n - folge.size()]);
            return E::fehler(name + ": " + bild.meldung());
        }
        ergebnis.bilder.push_back(bild->first);
        ergebnis.vorschuebe.push_back(bild->second);
    }
    return ergebnis;
}

// Passes on the images alone, so a missing glyph looks the same as a blank one here; otbLesen
// tells them apart.
Ergebnis<std::vector<Glyphen::Bitmap>> otbDecodieren(std::string_view inhalt, int breite, int hoehe, Codes codes,
                                                     Glyphen::Codeseite seite)
{
    auto g = otbLesen(inhalt, breite, hoehe, codes, seite);
    if (!g) {
        return Ergebnis<std::vector<Glyphen::Bitmap>>::fehler(g.meldung());
    }
    return std::move(g->bilder);
}

} // namespace Export
