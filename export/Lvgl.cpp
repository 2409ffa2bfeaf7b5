/*
 * Converts a device font to and from the two forms LVGL takes, C source and the binary font file.
 * Both writers check the font against LVGL's field widths, order the glyphs by code point so that
 * position i gets glyph id i + 1, and let a cost search split the code points into maps. Both
 * readers collect what they find in a Rohschrift, glyphs by id and code points by id, and a shared
 * last step turns it into a font. The vertical offset changes its sign convention on the way out
 * and back, and advances pass through sixteenths of a pixel.
 */
#include "export/Lvgl.hpp"

#include "export/CQuelltext.hpp"
#include "export/Formate.hpp"
#include "export/Zahltext.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <limits>
#include <map>

namespace Lvgl {
namespace {

using Export::GeraeteGlyphe;
using Export::GeraeteSchrift;

// The map types as LVGL numbers them (lv_font_fmt_txt_cmap_type_t and the binary file).
constexpr int TYP_BEREICH_VOLL = 0;
// The planner makes no map of this type, as a Cmap has no kind for it, but both readers accept it.
constexpr int TYP_LISTE_VOLL = 1;
constexpr int TYP_BEREICH = 2;
constexpr int TYP_LISTE = 3;

// The number goes into the binary file; typName gives the same choice as the constant's name for
// the C source. The two must agree for each kind, or the two outputs would describe different
// maps.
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

// Counterpart of typNummer for the C text. The endings of these names are what cLesen matches to
// find the type again.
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
    // The font counts y downwards from the baseline to the top row of the box, LVGL counts upwards
    // to its bottom. A box 10 high with y = -8 reaches 2 rows below the baseline: -(-8 + 10) = -2.
    // aufbauen reverses this.
    return -(g.y + g.hoehe);
}

// The glyphs in the order of their glyph ids 1..N: rising code point.
std::vector<const GeraeteGlyphe*> nachZeichen(const GeraeteSchrift& schrift)
{
    // Pointers into `schrift`, not copies, so the font has to outlive the result and keep its
    // glyph vector unchanged meanwhile.
    std::vector<const GeraeteGlyphe*> g;
    g.reserve(schrift.glyphen.size());
    for (const auto& x : schrift.glyphen) {
        g.push_back(&x);
    }
    std::stable_sort(g.begin(), g.end(), [](const auto* a, const auto* b) { return a->zeichen < b->zeichen; });
    return g;
}

// Keeps the order of its input. cmapsPlanen derives glyph ids from the positions in this list, so
// it has to come from the same sorted glyphs that are written out.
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
    // Zero needs 0 bits, 5 (binary 101) needs 3. A field that is 0 in every glyph therefore takes
    // no room in the glyph headers.
    for (; v != 0; v >>= 1) {
        ++n;
    }
    return n;
}
int bitsMitVorzeichen(int v)
{
    // One bit more than the magnitude, for the sign. A negative v is counted as -v - 1, because
    // two's complement reaches one further down: both 3 and -4 give 2 + 1 = 3 bits. The wider type
    // keeps the negation from overflowing at the lowest int.
    return v >= 0 ? bitsOhneVorzeichen(static_cast<std::uint32_t>(v)) + 1
                  : bitsOhneVorzeichen(static_cast<std::uint32_t>(-static_cast<std::int64_t>(v) - 1)) + 1;
}

// Little-endian writing and reading for the binary file.
void le(std::string& s, std::uint32_t v, int bytes)
{
    // Takes the low `bytes` bytes and drops the rest, which is also how negative values get
    // through: -3 converted to unsigned and written in 2 bytes becomes FD FF, and s16 in binLesen
    // turns it back into -3.
    for (int i = 0; i < bytes; ++i) {
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFFU));
    }
}
void auf4(std::string& s)
{
    // Pads by the length of the whole string, not of a table. That aligns a table only because the
    // ones before it also ended on a multiple of 4.
    while (s.size() % 4 != 0) {
        s.push_back('\0');
    }
}
// Overwrites four bytes that must already be there. The writers put a zero where a table's size
// belongs and fill it in once the table is complete.
void setzenLe(std::string& s, std::size_t stelle, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        s[stelle + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFFU);
    }
}

// What both files hold once read: the glyphs by id, and which code point names which id.
struct Rohglyphe {
    // Counted in bits because in the binary file the pixels follow a header of arbitrary bit
    // length. The C reader multiplies its byte index by 8 to match.
    std::size_t bitmapBit = 0; // where its pixels start
    int vorschub16 = 0; // 1/16 pixel
    int breite = 0, hoehe = 0, ofsX = 0, ofsY = 0;
};
// The common ground of cLesen and binLesen. Neither checks here whether an id exists or a box has
// a valid size; aufbauen does that once for both.
struct Rohschrift {
    std::vector<Rohglyphe> glyphen; // by id, 0 reserved
    // Filled map by map in file order, so it need not rise; aufbauen sorts its own copy.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> zuordnung; // code point, id
    int zeilenhoehe = 0, unterlaenge = 0;
};

// The glyph ids of a map, as LVGL looks code points up in it.
Status zuordnen(int typ, std::uint32_t start, std::uint32_t laenge, std::uint32_t ersteId,
                const std::vector<std::int64_t>& liste, const std::vector<std::int64_t>& ids, Rohschrift& roh)
{
    // Ranges go by `laenge`, lists by the number of entries in `liste`. The type is a number taken
    // from a file, so an unknown one is answered with a message in the default branch.
    switch (typ) {
    case TYP_BEREICH:
        for (std::uint32_t i = 0; i < laenge; ++i) {
            roh.zuordnung.emplace_back(start + i, ersteId + i);
        }
        return erledigt();
    case TYP_BEREICH_VOLL:
        // The loop below indexes `ids` up to `laenge`, so a shorter table has to be refused first.
        if (ids.size() < laenge) {
            return Status::fehler("eine Zuordnung hat weniger Einträge als Codes");
        }
        for (std::uint32_t i = 0; i < laenge; ++i) {
            // 0 past the first entry: the converter's mark for a code point without glyph.
            if (i == 0 || ids[i] != 0) {
                // With start 65, first id 1 and ids {0, 1, 0, 2}, code 65 gets id 1, 66 gets 2, 67
                // gets none and 68 gets 3. The leading 0 counts as a real offset because a range
                // begins at a code point that has a glyph.
                roh.zuordnung.emplace_back(start + i, ersteId + static_cast<std::uint32_t>(ids[i]));
            }
        }
        return erledigt();
    case TYP_LISTE:
    case TYP_LISTE_VOLL:
        // Only the full list carries its own ids, one for each code, so only there can the two
        // lengths disagree.
        if (typ == TYP_LISTE_VOLL && ids.size() < liste.size()) {
            return Status::fehler("eine Liste hat weniger Glyphen als Codes");
        }
        for (std::size_t k = 0; k < liste.size(); ++k) {
            // The short list numbers its glyphs by position, the full one adds a stored offset.
            // With start 32, list {0, 33} and first id 5, the short form gives 32 the id 5 and 65
            // the id 6.
            const auto id = typ == TYP_LISTE ? ersteId + k : ersteId + static_cast<std::uint32_t>(ids[k]);
            roh.zuordnung.emplace_back(start + static_cast<std::uint32_t>(liste[k]), static_cast<std::uint32_t>(id));
        }
        return erledigt();
    default:
        return Status::fehler("unbekannte Art der Zuordnung " + std::to_string(typ));
    }
}

// The font from what a file holds, the pixels read from `bitmap` (the binary file puts a
// header of bits before each glyph's pixels, so they may start inside a byte).
Ergebnis<GeraeteSchrift> aufbauen(const Rohschrift& roh, std::span<const std::uint8_t> bitmap)
{
    using E = Ergebnis<GeraeteSchrift>;
    GeraeteSchrift schrift;
    schrift.zeilenhoehe = roh.zeilenhoehe;
    schrift.unterlaenge = roh.unterlaenge;
    auto zuordnung = roh.zuordnung;
    // Pairs sort by code point, then by id, so the font comes out in rising code order whatever
    // order the maps had.
    std::sort(zuordnung.begin(), zuordnung.end());
    for (const auto& [zeichen, id] : zuordnung) {
        // Id 0 is the reserved empty glyph, and the upper bound guards the index into the glyph
        // vector. This is where a map that points past the glyph table is caught.
        if (id == 0 || id >= roh.glyphen.size()) {
            return E::fehler(Zahltext::unicodeText(zeichen) + ": Glyph-Nummer " + std::to_string(id) + " gibt es nicht");
        }
        const auto& r = roh.glyphen[id];
        // Checked before the pixels are read, since the box size decides how many are taken from
        // the bitmap.
        if (r.breite < 0 || r.breite > 255 || r.hoehe < 0 || r.hoehe > 255) {
            return E::fehler(Zahltext::unicodeText(zeichen) + ": Box " + std::to_string(r.breite) + "x" + std::to_string(r.hoehe) +
                             " außerhalb von 0 bis 255");
        }
        GeraeteGlyphe g;
        g.zeichen = zeichen;
        g.breite = r.breite;
        g.hoehe = r.hoehe;
        g.x = r.ofsX;
        // The inverse of ofsY(): an offset of -2 with height 10 gives -(-2 + 10) = -8, the top row
        // again.
        g.y = -(r.ofsY + r.hoehe);
        // Rounds sixteenths to the nearest whole pixel, a half upwards: 120 / 16 is 7.5 and
        // becomes 128 / 16 = 8. Advances written by this code are multiples of 16 and come back
        // unchanged.
        g.vorschub = (r.vorschub16 + 8) / 16;
        const std::size_t byte = r.bitmapBit / 8;
        // Equality is allowed so that a glyph without pixels may start right at the end of the
        // bitmap. Beyond that, subspan would have undefined behaviour, hence the test before the
        // reader is built.
        bool ganz = byte <= bitmap.size();
        if (ganz) {
            Export::BitLeser bits(bitmap.subspan(byte));
            // Skips the bits of the starting byte that belong to the glyph's header, then reads
            // the pixels. For a bit start of 123 the reader begins at byte 15 and passes over 3
            // bits. From the C source the start is a multiple of 8 and nothing is skipped.
            ganz = bits.lesen(static_cast<int>(r.bitmapBit % 8)) && Export::pixelLesen(bits, g);
        }
        if (!ganz) {
            return E::fehler(Zahltext::unicodeText(zeichen) + ": die Pixel reichen über das Ende der Bitmap");
        }
        schrift.glyphen.push_back(std::move(g));
    }
    return schrift;
}

} // namespace

namespace {

// The smallest value among the last entries of a rising sequence of positions, the
// earliest of equal ones: positions enter at the back, leave at the front.
class FensterMinimum {
public:
    // Positions have to arrive in rising order, as abAb drops from the front by position.
    void hinzu(std::size_t stelle, long long wert)
    {
        // An older entry with a larger value can no longer be the minimum while the new one is in
        // the window, so it goes. Equal ones stay, which keeps the earliest in front. Values 5, 3,
        // 4 leave 3 and 4.
        while (!eintraege_.empty() && eintraege_.back().second > wert) {
            eintraege_.pop_back();
        }
        eintraege_.emplace_back(stelle, wert);
    }
    // Removes positions before `erste`. The bound may only grow from call to call: what has left
    // the window is not kept anywhere.
    void abAb(std::size_t erste)
    {
        while (!eintraege_.empty() && eintraege_.front().first < erste) {
            eintraege_.pop_front();
        }
    }
    // Position and value; the window is never empty when asked.
    [[nodiscard]] const std::pair<std::size_t, long long>& minimum() const { return eintraege_.front(); }

private:
    // From front to back the positions rise and the values do not fall, so the front is the
    // minimum. Each position enters and leaves at most once, which makes the cost linear over a
    // whole run.
    std::deque<std::pair<std::size_t, long long>> eintraege_;
};

} // namespace

// Expects the code points strictly rising; both writers make sure of that with pruefen, which
// refuses duplicates, and nachZeichen, which sorts. The position in `zeichen` plus 1 is the glyph
// id the maps refer to. An empty list gives an empty plan.
std::vector<Cmap> cmapsPlanen(const std::vector<std::uint32_t>& zeichen)
{
    // Shortest path over the split points: each map costs its header (16 bytes in the
    // binary file) and its lists, as LVGL's converter weighs them. The map ending at code
    // point i and starting at j costs, besides the best way to j - 1:
    //   range with gaps  17 + (z[i] - z[j])   while z[i] - z[j] < 256
    //   range            16                   while z[j..i] has no gap (and spans < 256)
    //   list             16 + 2 (i - j + 1)   while z[i] - z[j] < 65536
    // Each is a term of j plus a term of i, over a window of j that only moves on, so the
    // best j of each comes from a sliding minimum: linear, not quadratic, in the glyphs.
    // Of equal costs the smallest j wins, then the order above, as a search over every j
    // would decide.
    struct Weg {
        // Starts at the largest value so that the first candidate offered is taken, whatever it
        // costs.
        std::size_t kosten = std::numeric_limits<std::size_t>::max();
        // Index of the first code point in the last map. The way before it is the one stored for
        // `von` - 1, which is how the plan is traced back.
        std::size_t von = 0;
        Cmap::Art art = Cmap::Art::Bereich;
    };
    const std::size_t n = zeichen.size();
    // One run without a gap is one range; the search below is for scattered code points.
    if (n > 0 && zeichen.back() - zeichen.front() == n - 1 && n <= 65535) {
        // Besides saving the search, this keeps a long run whole: 300 consecutive codes become one
        // map here, while the search limits a range to a span below 256 and would need two.
        return {Cmap{Cmap::Art::Bereich, zeichen.front(), static_cast<std::uint32_t>(n), 1, {}, {}}};
    }
    std::vector<Weg> bester(n);
    FensterMinimum luecken, bereich, liste;
    std::size_t ab256 = 0, ab65536 = 0, laufAnfang = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Cost of covering the code points before i, final by now because it was settled in the
        // previous round. It is the price of starting a new map at i.
        const auto davor = static_cast<long long>(i == 0 ? 0 : bester[i - 1].kosten);
        // Signed, because the terms below subtract a code point from a cost and go below zero.
        const auto z = [&](std::size_t k) { return static_cast<long long>(zeichen[k]); };
        // Each window gets the part of its cost formula that depends on j; the part that depends
        // on i is added when the minimum is taken. Adding i before trimming matters: the three
        // lower bounds never pass i, so the entry just added survives and minimum() has something
        // to return.
        luecken.hinzu(i, davor - z(i));
        bereich.hinzu(i, davor);
        liste.hinzu(i, davor - 2 * static_cast<long long>(i));
        // Stops at i at the latest, where the difference is 0. As the code points rise, the bound
        // stays valid for the next i and need not start over.
        while (zeichen[i] - zeichen[ab256] >= 256) {
            ++ab256;
        }
        while (zeichen[i] - zeichen[ab65536] >= 65536) {
            ++ab65536;
        }
        // A gap ends the run, so a plain range ending at i cannot begin before i.
        if (i > 0 && zeichen[i] != zeichen[i - 1] + 1) {
            laufAnfang = i;
        }
        luecken.abAb(ab256);
        // A plain range has to satisfy both limits, the span below 256 and no gap, so the later of
        // the two starts counts.
        bereich.abAb(std::max(ab256, laufAnfang));
        liste.abAb(ab65536);

        Weg& w = bester[i];
        const auto rang = [](Cmap::Art a) { return a == Cmap::Art::BereichMitLuecken ? 0 : a == Cmap::Art::Bereich ? 1 : 2; };
        const auto nehmen = [&w, &rang](long long kosten, std::size_t von, Cmap::Art art) {
            const auto k = static_cast<std::size_t>(kosten);
            // Each window already offers its earliest best start, so comparing the three offers by
            // cost, start and rank settles ties the same way on each run and keeps the output
            // reproducible.
            if (k < w.kosten || (k == w.kosten && (von < w.von || (von == w.von && rang(art) < rang(w.art))))) {
                w = {k, von, art};
            }
        };
        // For the codes 65, 66, 68 the first two cost 16 as one range. At 68 the range with gaps
        // from 65 costs 17 + 3 = 20, a new range 16 + 16 = 32 and a list from 65 costs 16 + 2 * 3
        // = 22, so one range with gaps covers them.
        const auto [jL, wL] = luecken.minimum();
        nehmen(wL + 17 + z(i), jL, Cmap::Art::BereichMitLuecken);
        const auto [jB, wB] = bereich.minimum();
        nehmen(wB + 16, jB, Cmap::Art::Bereich);
        const auto [jS, wS] = liste.minimum();
        nehmen(wS + 16 + 2 * static_cast<long long>(i + 1), jS, Cmap::Art::Liste);
    }
    std::vector<Cmap> plan;
    // Walks back from the last code point: each step takes the map that ends at i - 1 and goes on
    // where that map starts. `von` is at most i - 1, so the loop ends.
    for (std::size_t i = n; i > 0;) {
        const Weg& w = bester[i - 1];
        Cmap c;
        c.art = w.art;
        c.start = zeichen[w.von];
        c.laenge = zeichen[i - 1] - c.start + 1;
        // Ids begin at 1 because 0 is reserved, so the glyph at index `von` has id von + 1.
        c.ersteId = static_cast<std::uint16_t>(w.von + 1);
        if (c.art == Cmap::Art::BereichMitLuecken) {
            c.ids.assign(c.laenge, 0);
            for (std::size_t k = w.von; k < i; ++k) {
                // Offset from the map's first id; gaps keep the 0 from the assign above. It fits a
                // byte as the range spans fewer than 256 codes. 65, 66, 68 give {0, 1, 0, 2},
                // which zuordnen reads back to the same ids.
                c.ids[zeichen[k] - c.start] = static_cast<std::uint8_t>(k - w.von);
            }
        } else if (c.art == Cmap::Art::Liste) {
            for (std::size_t k = w.von; k < i; ++k) {
                // Offsets from the map's start, not code points. The window limit of 65536 is what
                // makes them fit 16 bits.
                c.liste.push_back(static_cast<std::uint16_t>(zeichen[k] - c.start));
            }
        }
        // Found from last to first, so each goes in front to leave the maps in rising order.
        plan.insert(plan.begin(), std::move(c));
        i = w.von;
    }
    return plan;
}

// Called by both writers before they produce anything, so a value that would be cut off in an LVGL
// field becomes a message naming the glyph instead. The readers do not use it.
Status pruefen(const GeraeteSchrift& schrift)
{
    std::map<std::uint32_t, int> gesehen;
    std::size_t bitmap = 0;
    // With the reserved id 0 this makes at most 65535 ids, so the highest one still fits the 16
    // bits of `ersteId`.
    if (schrift.glyphen.size() > 65534) {
        return Status::fehler("mehr als 65534 Glyphen");
    }
    for (const auto& g : schrift.glyphen) {
        const std::string name = Export::glyphName(g, true);
        // emplace leaves an existing entry alone and returns it, so the message can name the code
        // that claimed the code point first.
        if (const auto [stelle, neu] = gesehen.emplace(g.zeichen, g.code); !neu) {
            return Status::fehler(name + ": " + Zahltext::unicodeText(g.zeichen) + " trägt schon Code " +
                                  std::to_string(stelle->second));
        }
        if (g.breite > 255 || g.hoehe > 255) {
            return Status::fehler(name + ": Box " + std::to_string(g.breite) + "x" + std::to_string(g.hoehe) +
                                  ", LVGL hält höchstens 255 Pixel je Seite");
        }
        if (g.x < -128 || g.x > 127 || ofsY(g) < -128 || ofsY(g) > 127) {
            return Status::fehler(name + ": der Versatz der Box liegt außerhalb von -128 bis 127");
        }
        // The C form stores sixteenths in 12 bits. 255 * 16 = 4080 fits, 256 * 16 = 4096 does not.
        if (g.vorschub < 0 || g.vorschub * 16 > 4095) {
            return Status::fehler(name + ": Vorschub " + std::to_string(g.vorschub) +
                                  ", LVGL hält höchstens 255 Pixel");
        }
        bitmap += Export::gepackteBytes(g.breite, g.hoehe);
        // Tested after each glyph, so the message names the one that crosses the limit.
        if (bitmap > (1U << 20)) {
            return Status::fehler(name + ": die Bitmaps überschreiten 1 MiB, LVGL zählt nur 20 Bit");
        }
    }
    return erledigt();
}

// Produces the complete source text. The order of its parts matters to a C compiler: bitmap, glyph
// descriptors and lists come before the maps and descriptors that name them. Name and font are
// checked first, so a refusal returns no partial text.
Ergebnis<std::string> cSchreiben(const GeraeteSchrift& schrift, std::string_view name,
                                 const std::vector<std::string>& hinweise)
{
    using E = Ergebnis<std::string>;
    if (!Export::istCName(name)) {
        return E::fehler("„" + std::string(name) + "“ ist kein Name, den ein C-Compiler annimmt");
    }
    if (auto ok = pruefen(schrift); !ok) {
        return E::fehler(ok.meldung());
    }
    const auto glyphen = nachZeichen(schrift);
    const std::string n(name);
    std::string gross = n;
    // Through unsigned char, because toupper is undefined for a negative char.
    std::transform(gross.begin(), gross.end(), gross.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });

    std::string s;
    // Room for all of it at once: growing a text of 100 KB costs more than writing it.
    std::size_t bitmapBytes = 0;
    for (const auto* g : glyphen) {
        bitmapBytes += Export::gepackteBytes(g->breite, g->hoehe);
    }
    // An estimate, not a limit: six characters for each bitmap byte, as in "0x00, ", 200 for each
    // glyph's entries and a fixed share for the frame. A longer text still grows as usual.
    s.reserve(8192 + glyphen.size() * 200 + bitmapBytes * 6);
    s += "/*******************************************************************************\n";
    s += " * " + n + ": LVGL-Schrift, 1 Bit je Pixel, unkomprimiert, für LVGL 8 und 9\n";
    s += " * Zeilenhöhe " + std::to_string(schrift.zeilenhoehe) + ", Grundlinie " +
         std::to_string(schrift.unterlaenge) + " über der Unterkante, " + std::to_string(glyphen.size()) +
         " Glyphen\n";
    for (const auto& h : hinweise) {
        // The hint ends up inside the header comment, where an end mark in its text would close
        // the comment too early.
        s += " * " + CQuelltext::kommentarSicher(h) + "\n";
    }
    s += " ******************************************************************************/\n\n";
    s += "#ifdef LV_LVGL_H_INCLUDE_SIMPLE\n#include \"lvgl.h\"\n#else\n#include \"lvgl/lvgl.h\"\n#endif\n\n";
    s += "#ifndef " + gross + "\n#define " + gross + " 1\n#endif\n\n#if " + gross + "\n\n";

    std::vector<std::size_t> stellen;
    std::vector<std::uint8_t> bytes;
    s += "static LV_ATTRIBUTE_LARGE_CONST const uint8_t glyph_bitmap[] = {\n";
    for (const auto* g : glyphen) {
        // Taken before packing, so it is the byte where this glyph starts and becomes its
        // bitmap_index. A glyph that adds no bytes shares its index with the next one, which does
        // no harm as its box is empty.
        stellen.push_back(bytes.size());
        const std::size_t vorher = bytes.size();
        Export::pixelPacken(*g, bytes);
        if (bytes.size() > vorher) {
            s += "    /* ";
            Zahltext::unicode(s, g->zeichen);
            s += " */\n";
            CQuelltext::hexZeilen(s, std::span(bytes).subspan(vorher), 12);
        }
    }
    if (bytes.empty()) {
        s += "    0x00, /* no glyph has a pixel; C wants one value */\n";
    }
    s += "};\n\n";

    s += "static const lv_font_fmt_txt_glyph_dsc_t glyph_dsc[] = {\n";
    // Id 0 means "no glyph" to LVGL, so a blank entry comes first and shifts the real glyphs to 1
    // and up. Without it each map would point one glyph too far.
    s += "    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0} /* id 0 reserved */";
    for (std::size_t i = 0; i < glyphen.size(); ++i) {
        const auto* g = glyphen[i];
        s += ",\n    {.bitmap_index = ";
        Zahltext::dezimal(s, static_cast<long long>(stellen[i]));
        s += ", .adv_w = ";
        // LVGL wants sixteenths of a pixel here, so 8 pixels become 128.
        Zahltext::dezimal(s, g->vorschub * 16);
        s += ", .box_w = ";
        Zahltext::dezimal(s, g->breite);
        s += ", .box_h = ";
        Zahltext::dezimal(s, g->hoehe);
        s += ", .ofs_x = ";
        Zahltext::dezimal(s, g->x);
        s += ", .ofs_y = ";
        Zahltext::dezimal(s, ofsY(*g));
        s += "} /* ";
        Zahltext::unicode(s, g->zeichen);
        s += " */";
    }
    s += "\n};\n\n";

    const auto plan = cmapsPlanen(zeichenListe(glyphen));
    // The arrays carry the index k of their map in the name. The loop that writes `cmaps` runs
    // over the same plan and forms the names from the same k.
    for (std::size_t k = 0; k < plan.size(); ++k) {
        const auto& c = plan[k];
        if (c.art == Cmap::Art::Liste) {
            s += "static const uint16_t unicode_list_" + std::to_string(k) + "[] = {\n    ";
            for (std::size_t i = 0; i < c.liste.size(); ++i) {
                // No separator after the last value, a line break after each twelfth, otherwise a
                // comma and a space.
                s += std::to_string(c.liste[i]) + (i + 1 < c.liste.size() ? (i % 12 == 11 ? ",\n    " : ", ") : "");
            }
            s += "\n};\n\n";
        } else if (c.art == Cmap::Art::BereichMitLuecken) {
            s += "static const uint8_t glyph_id_ofs_list_" + std::to_string(k) + "[] = {\n    ";
            for (std::size_t i = 0; i < c.ids.size(); ++i) {
                s += std::to_string(c.ids[i]) + (i + 1 < c.ids.size() ? (i % 12 == 11 ? ",\n    " : ", ") : "");
            }
            s += "\n};\n\n";
        }
    }
    s += "static const lv_font_fmt_txt_cmap_t cmaps[] = {\n";
    for (std::size_t k = 0; k < plan.size(); ++k) {
        const auto& c = plan[k];
        const std::string nr = std::to_string(k);
        // A plain range has neither list nor ids and gets 0, a range with gaps the number of its
        // id offsets.
        const std::size_t eintraege = c.art == Cmap::Art::Liste ? c.liste.size() : c.ids.size();
        s += "    {.range_start = " + std::to_string(c.start) + ", .range_length = " + std::to_string(c.laenge) +
             ", .glyph_id_start = " + std::to_string(c.ersteId) +
             ", .unicode_list = " + (c.art == Cmap::Art::Liste ? "unicode_list_" + nr : std::string("NULL")) +
             ", .glyph_id_ofs_list = " +
             (c.art == Cmap::Art::BereichMitLuecken ? "glyph_id_ofs_list_" + nr : std::string("NULL")) +
             ", .list_length = " + std::to_string(eintraege) + ", .type = " + typName(c.art) + "}" +
             (k + 1 < plan.size() ? ",\n" : "\n");
    }
    // A font without glyphs still needs one element in the array. cmap_num below is then 0, and
    // cLesen passes over a map of length 0.
    if (plan.empty()) {
        s += "    {.range_start = 0, .range_length = 0, .glyph_id_start = 0, .unicode_list = NULL, "
             ".glyph_id_ofs_list = NULL, .list_length = 0, .type = LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY}\n";
    }
    s += "};\n\n";

    // The cache is written at run time, so for LVGL 8 it stands apart from the font descriptor,
    // which is const from that version on.
    s += "#if LVGL_VERSION_MAJOR == 8\nstatic lv_font_fmt_txt_glyph_cache_t cache;\n#endif\n\n";
    s += "#if LVGL_VERSION_MAJOR >= 8\nstatic const lv_font_fmt_txt_dsc_t font_dsc = {\n#else\n"
         "static lv_font_fmt_txt_dsc_t font_dsc = {\n#endif\n";
    s += "    .glyph_bitmap = glyph_bitmap,\n    .glyph_dsc = glyph_dsc,\n    .cmaps = cmaps,\n"
         "    .kern_dsc = NULL,\n    .kern_scale = 0,\n    .cmap_num = " +
         std::to_string(plan.size()) +
         ",\n    .bpp = 1,\n    .kern_classes = 0,\n    .bitmap_format = 0,\n"
         "#if LVGL_VERSION_MAJOR == 8\n    .cache = &cache\n#endif\n};\n\n";
    s += "#if LVGL_VERSION_MAJOR >= 8\nconst lv_font_t " + n + " = {\n#else\nlv_font_t " + n + " = {\n#endif\n";
    s += "    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,\n    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,\n";
    s += "    .line_height = " + std::to_string(schrift.zeilenhoehe) + ",\n    .base_line = " +
         std::to_string(schrift.unterlaenge) + ",\n";
    s += "#if !(LVGL_VERSION_MAJOR == 6 && LVGL_VERSION_MINOR == 0)\n    .subpx = LV_FONT_SUBPX_NONE,\n#endif\n";
    s += "#if LV_VERSION_CHECK(7, 4, 0) || LVGL_VERSION_MAJOR >= 8\n    .underline_position = " +
         std::to_string(schrift.unterlaenge > 0 ? -1 : 0) + ",\n    .underline_thickness = 1,\n#endif\n";
    s += "    .dsc = &font_dsc,\n";
    s += "#if LV_VERSION_CHECK(8, 2, 0) || LVGL_VERSION_MAJOR >= 9\n    .fallback = NULL,\n#endif\n";
    s += "    .user_data = NULL,\n};\n\n#endif /* " + gross + " */\n";
    return s;
}

// Builds the four tables head, cmap, loca and glyf in one string. The glyph data is packed first
// although it comes last in the file, because head and loca need to know its size and its offsets.
Ergebnis<std::string> binSchreiben(const GeraeteSchrift& schrift)
{
    using E = Ergebnis<std::string>;
    if (auto ok = pruefen(schrift); !ok) {
        return E::fehler(ok.meldung());
    }
    const auto glyphen = nachZeichen(schrift);
    // With one advance for all glyphs, the value is stored once in head and left out of the glyph
    // headers. An advance width of 0 bits tells the reader so. An empty font counts as not fixed,
    // since there is no first glyph to take the value from.
    const bool festeBreite =
        !glyphen.empty() &&
        std::all_of(glyphen.begin(), glyphen.end(), [&](const auto* g) { return g->vorschub == glyphen[0]->vorschub; });
    int xyBits = 0, whBits = 0, vorschubBits = 0;
    int minY = 0, maxY = 0;
    for (std::size_t i = 0; i < glyphen.size(); ++i) {
        const auto& g = *glyphen[i];
        // The widths are shared by all glyphs, so the widest value of the font decides. x and y
        // offsets use one common width, and so do width and height.
        xyBits = std::max({xyBits, bitsMitVorzeichen(g.x), bitsMitVorzeichen(ofsY(g))});
        whBits = std::max({whBits, bitsOhneVorzeichen(static_cast<std::uint32_t>(g.breite)),
                           bitsOhneVorzeichen(static_cast<std::uint32_t>(g.hoehe))});
        // Counted with a sign bit although advances are not negative here, because the reader
        // takes the field as signed: an advance of 8 in 4 bits would come back as -8, in 5 bits it
        // stays 8.
        vorschubBits = std::max(vorschubBits, bitsMitVorzeichen(g.vorschub));
        // The first glyph sets the start value. Beginning at 0 would falsify the bounds of a font
        // that lies wholly above or below the baseline.
        minY = i == 0 ? ofsY(g) : std::min(minY, ofsY(g));
        maxY = i == 0 ? ofsY(g) + g.hoehe : std::max(maxY, ofsY(g) + g.hoehe);
    }

    // glyf: per glyph its header bits and pixels, each glyph on a byte boundary.
    std::vector<std::uint8_t> glyf;
    // Offsets count from the start of the glyf table, whose size and label take the first 8 bytes.
    // Glyphs of 5 and 7 bytes give 8 and 13; the 20 after the second is dropped below.
    std::vector<std::size_t> stellen = {8};
    for (const auto* g : glyphen) {
        Export::BitSchreiber bits(glyf);
        // The order of these fields is the format: advance, x, y, width, height, pixels. binLesen
        // reads them in the same order with the widths stored in head.
        if (!festeBreite) {
            bits.schreiben(static_cast<std::uint32_t>(g->vorschub), vorschubBits);
        }
        bits.schreiben(static_cast<std::uint32_t>(g->x), xyBits);
        bits.schreiben(static_cast<std::uint32_t>(ofsY(*g)), xyBits);
        bits.schreiben(static_cast<std::uint32_t>(g->breite), whBits);
        bits.schreiben(static_cast<std::uint32_t>(g->hoehe), whBits);
        Export::pixelSchreiben(bits, *g);
        stellen.push_back(8 + glyf.size());
    }
    stellen.pop_back(); // the end of the last glyph starts nothing
    // Rounded up to a multiple of 4, as auf4 pads the file at the end: 9 bytes of glyphs make 17
    // with the header and 20 in the table.
    const std::size_t glyfGroesse = (8 + glyf.size() + 3) / 4 * 4;
    // Offsets lie within the table, so when its size fits 16 bits they do too, and loca can use
    // the short form.
    const bool langeStellen = glyfGroesse > 65535;

    std::string s;
    // head
    const int oben = schrift.zeilenhoehe - schrift.unterlaenge;
    // 48 is the sum of the fields written below, and binLesen fetches them by fixed offsets. A
    // field added, removed or resized here shifts those that follow.
    le(s, 48, 4);
    s += "head";
    le(s, 1, 4);                                                   // version
    le(s, 3, 2);                                                   // tables: no kerning
    le(s, static_cast<std::uint32_t>(schrift.zeilenhoehe), 2);     // size in pixels
    le(s, static_cast<std::uint32_t>(oben), 2);                    // ascent
    // Negative below the baseline. With line height 16 and 3 rows below, ascent is 13 and descent
    // -3; the reader gets 16 back as 13 - (-3).
    le(s, static_cast<std::uint32_t>(-schrift.unterlaenge), 2);    // descent
    le(s, static_cast<std::uint32_t>(oben), 2);                    // typo ascent
    le(s, static_cast<std::uint32_t>(-schrift.unterlaenge), 2);    // typo descent
    le(s, 0, 2);                                                   // typo line gap
    le(s, static_cast<std::uint32_t>(minY), 2);
    le(s, static_cast<std::uint32_t>(maxY), 2);
    le(s, festeBreite ? static_cast<std::uint32_t>(glyphen[0]->vorschub) : 0U, 2);
    le(s, 16, 2);                                                  // kerning scale 1.0 in FP12.4
    le(s, langeStellen ? 1 : 0, 1);                                // index to loc format
    le(s, glyphen.size() > 255 ? 1 : 0, 1);                        // glyph id format
    le(s, 0, 1);                                                   // advances in whole pixels
    le(s, 1, 1);                                                   // bits per pixel
    le(s, static_cast<std::uint32_t>(xyBits), 1);
    le(s, static_cast<std::uint32_t>(whBits), 1);
    le(s, festeBreite ? 0U : static_cast<std::uint32_t>(vorschubBits), 1);
    le(s, 0, 1);                                                   // no compression
    le(s, 0, 1);                                                   // no subpixels
    le(s, 0, 1);
    le(s, static_cast<std::uint32_t>(schrift.unterlaenge > 0 ? -1 : 0), 2); // underline position
    le(s, 1, 2);                                                   // underline thickness

    // cmap
    const std::size_t cmapAnfang = s.size();
    const auto plan = cmapsPlanen(zeichenListe(glyphen));
    // Room for the table's size, known only after the map data is appended.
    le(s, 0, 4);
    s += "cmap";
    le(s, static_cast<std::uint32_t>(plan.size()), 4);
    std::vector<std::string> daten;
    // Where the first map's data starts, counted from the table: 12 bytes of table header and one
    // 16-byte entry for each map. The entries come first and the data after them, so offsets are
    // worked out ahead and the data is held in `daten` until then.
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
        auf4(d);
        // A plain range has no data and gets 0. With two maps the data starts at 12 + 32 = 44; if
        // the first holds 5 ids, padded to 8 bytes, the second begins at 52.
        le(s, static_cast<std::uint32_t>(d.empty() ? 0 : datenStelle), 4);
        le(s, c.start, 4);
        le(s, c.laenge, 2);
        le(s, c.ersteId, 2);
        // For a list the number of its codes, which the reader needs to know how much to read, as
        // `laenge` only tells how far the codes spread.
        le(s, static_cast<std::uint32_t>(c.art == Cmap::Art::Liste ? c.liste.size() : c.laenge), 2);
        le(s, static_cast<std::uint32_t>(typNummer(c.art)), 1);
        le(s, 0, 1);
        datenStelle += d.size();
        daten.push_back(std::move(d));
    }
    // In the same order as the entries, as the offsets above assume.
    for (const auto& d : daten) {
        s += d;
    }
    setzenLe(s, cmapAnfang, static_cast<std::uint32_t>(s.size() - cmapAnfang));

    // loca: where each glyph id starts in glyf
    const std::size_t locaAnfang = s.size();
    le(s, 0, 4);
    s += "loca";
    // One more than the glyphs, for the reserved id 0, whose offset is written ahead of the
    // others.
    le(s, static_cast<std::uint32_t>(glyphen.size() + 1), 4);
    le(s, 8, langeStellen ? 4 : 2); // id 0, empty
    for (const std::size_t st : stellen) {
        le(s, static_cast<std::uint32_t>(st), langeStellen ? 4 : 2);
    }
    // Short offsets can leave the table at an odd half of 4 bytes. The padding comes before the
    // size is set, so the size includes it and the next table is found right behind.
    auf4(s);
    setzenLe(s, locaAnfang, static_cast<std::uint32_t>(s.size() - locaAnfang));

    // glyf
    le(s, static_cast<std::uint32_t>(glyfGroesse), 4);
    s += "glyf";
    s.append(glyf.begin(), glyf.end());
    auf4(s);
    return s;
}

// Computes the size of the C form without building the text. It does not call pruefen, so it also
// answers for a font the writer would refuse.
std::size_t cBytes(const GeraeteSchrift& schrift)
{
    // On a 32-bit target: glyph descriptor 8 bytes, map 20, lv_font_fmt_txt_dsc_t 24,
    // lv_font_t of LVGL 8 28.
    const auto glyphen = nachZeichen(schrift);
    // The extra descriptor is the one for the reserved id 0.
    std::size_t bytes = 8 * (glyphen.size() + 1) + 24 + 28;
    for (const auto* g : glyphen) {
        bytes += Export::gepackteBytes(g->breite, g->hoehe);
    }
    for (const auto& c : cmapsPlanen(zeichenListe(glyphen))) {
        // Id offsets take one byte each, list entries two; a map has at most one of the two.
        bytes += 20 + c.ids.size() + 2 * c.liste.size();
    }
    return bytes;
}

// Builds the whole file to measure it, so it costs as much as writing. 0 means the font was
// refused.
std::size_t binBytes(const GeraeteSchrift& schrift)
{
    const auto bin = binSchreiben(schrift);
    return bin ? bin->size() : 0;
}

// Follows the names in the source: from the font descriptor to the arrays it refers to, and from
// each map to its lists. The arrays may therefore have other names than those cSchreiben gives
// them.
Ergebnis<GeraeteSchrift> cLesen(std::string_view text)
{
    using E = Ergebnis<GeraeteSchrift>;
    const auto ohne = CQuelltext::ohneKommentare(text);
    if (!ohne) {
        return E::fehler(ohne.meldung());
    }
    const std::string code = CQuelltext::ersteZweige(*ohne);
    const auto fontName = CQuelltext::variableVomTyp(code, "lv_font_t");
    const auto dscName = CQuelltext::variableVomTyp(code, "lv_font_fmt_txt_dsc_t");
    if (!fontName || !dscName) {
        return E::fehler("keine LVGL-Schrift: lv_font_t oder lv_font_fmt_txt_dsc_t fehlt");
    }
    const auto fontWert = CQuelltext::initialisierer(code, *fontName);
    const auto dscWert = CQuelltext::initialisierer(code, *dscName);
    if (!fontWert || !dscWert) {
        return E::fehler("keine LVGL-Schrift: lv_font_t oder lv_font_fmt_txt_dsc_t ohne Initialisierer");
    }
    // The fields point into these texts, so they live as long as the fields are read.
    const std::string fontText = "{" + std::string(*fontWert) + "}";
    const std::string dscText = "{" + std::string(*dscWert) + "}";
    const auto font = CQuelltext::datensatz(fontText);
    const auto dsc = CQuelltext::datensatz(dscText);
    if (!font || !dsc) {
        return E::fehler("keine LVGL-Schrift: lv_font_t oder lv_font_fmt_txt_dsc_t unlesbar");
    }
    // A missing field and one that is not a number both give an empty result, so the caller
    // decides between a default and a refusal.
    const auto zahlFeld = [](const std::vector<CQuelltext::Feld>& felder, std::string_view name) {
        const auto w = CQuelltext::wert(felder, name);
        return w ? CQuelltext::zahl(*w) : std::nullopt;
    };
    const auto bpp = zahlFeld(*dsc, "bpp");
    const auto format = zahlFeld(*dsc, "bitmap_format");
    // The bit depth has to be stated, while a missing bitmap_format passes as uncompressed.
    if (!bpp || *bpp != 1 || (format && *format != 0)) {
        return E::fehler("nur LVGL-Schriften mit 1 Bit je Pixel ohne Kompression werden gelesen");
    }
    Rohschrift roh;
    roh.zeilenhoehe = static_cast<int>(zahlFeld(*font, "line_height").value_or(0));
    roh.unterlaenge = static_cast<int>(zahlFeld(*font, "base_line").value_or(0));

    const auto feldName = [&](std::string_view feld) {
        const auto w = CQuelltext::wert(*dsc, feld);
        return w ? std::string(CQuelltext::name(*w)) : std::string{};
    };
    const auto bitmapText = CQuelltext::initialisierer(code, feldName("glyph_bitmap"));
    const auto glyphText = CQuelltext::initialisierer(code, feldName("glyph_dsc"));
    const auto cmapText = CQuelltext::initialisierer(code, feldName("cmaps"));
    if (!bitmapText || !glyphText || !cmapText) {
        return E::fehler("keine LVGL-Schrift: glyph_bitmap, glyph_dsc oder cmaps fehlt");
    }
    const auto bitmap = CQuelltext::zahlen(*bitmapText, 0, 0xFF);
    if (!bitmap) {
        return E::fehler("glyph_bitmap: " + bitmap.meldung());
    }
    // The reserved first entry is read like the others, which keeps the position in the vector
    // equal to the glyph id.
    for (const auto element : CQuelltext::elemente(*glyphText)) {
        const auto d = CQuelltext::datensatz(element);
        if (!d) {
            return E::fehler("glyph_dsc: Eintrag " + std::to_string(roh.glyphen.size()) + " steht nicht in {}");
        }
        Rohglyphe r;
        // Looks for the field by name first. Failing that, it takes the value at its place, but
        // only if that one carries no name, so both ways of initialising a struct in C are read. A
        // field given in neither way is 0, as in C.
        const auto feld = [&](std::string_view name, std::size_t position) {
            auto w = zahlFeld(*d, name);
            if (!w && position < d->size() && (*d)[position].name.empty()) {
                w = CQuelltext::zahl((*d)[position].wert);
            }
            return static_cast<int>(w.value_or(0));
        };
        // The lower bound keeps a negative index from turning into a huge unsigned one.
        r.bitmapBit = static_cast<std::size_t>(std::max(0, feld("bitmap_index", 0))) * 8;
        r.vorschub16 = feld("adv_w", 1);
        r.breite = feld("box_w", 2);
        r.hoehe = feld("box_h", 3);
        r.ofsX = feld("ofs_x", 4);
        r.ofsY = feld("ofs_y", 5);
        roh.glyphen.push_back(r);
    }
    for (const auto element : CQuelltext::elemente(*cmapText)) {
        const auto c = CQuelltext::datensatz(element);
        if (!c) {
            return E::fehler("cmaps: ein Eintrag steht nicht in {}");
        }
        const auto typText = CQuelltext::wert(*c, "type").value_or("");
        // Stays -1 if no ending matches, which zuordnen reports as an unknown type.
        int typ = -1;
        for (const auto& [t, n] : {std::pair{TYP_BEREICH, "FORMAT0_TINY"}, std::pair{TYP_BEREICH_VOLL, "FORMAT0_FULL"},
                                   std::pair{TYP_LISTE, "SPARSE_TINY"}, std::pair{TYP_LISTE_VOLL, "SPARSE_FULL"}}) {
            // Comparing the ending leaves the prefix of the constant open, so different spellings
            // of it are accepted.
            if (typText.ends_with(n)) {
                typ = t;
            }
        }
        // A list the map names, read as numbers; an empty one for NULL.
        const auto liste = [&](std::string_view feld) -> Ergebnis<std::vector<std::int64_t>> {
            const auto w = CQuelltext::wert(*c, feld);
            if (!w || CQuelltext::name(*w) == "NULL") {
                return std::vector<std::int64_t>{};
            }
            const auto inhalt = CQuelltext::initialisierer(code, CQuelltext::name(*w));
            if (!inhalt) {
                return Ergebnis<std::vector<std::int64_t>>::fehler(std::string(CQuelltext::name(*w)) + " fehlt");
            }
            return CQuelltext::zahlen(*inhalt, 0, 65535);
        };
        const auto codes = liste("unicode_list");
        const auto ids = liste("glyph_id_ofs_list");
        if (!codes || !ids) {
            return E::fehler("cmaps: " + (codes ? ids.meldung() : codes.meldung()));
        }
        const auto start = zahlFeld(*c, "range_start").value_or(0);
        const auto laenge = zahlFeld(*c, "range_length").value_or(0);
        const auto erste = zahlFeld(*c, "glyph_id_start").value_or(0);
        // An empty map assigns nothing, and the filler cSchreiben puts into a font without glyphs
        // is one. Skipped before its type is looked at.
        if (laenge == 0) {
            continue;
        }
        if (auto ok = zuordnen(typ, static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(laenge),
                               static_cast<std::uint32_t>(erste), *codes, *ids, roh);
            !ok) {
            return E::fehler("cmaps: " + ok.meldung());
        }
    }
    std::vector<std::uint8_t> bytes(bitmap->begin(), bitmap->end());
    return aufbauen(roh, bytes);
}

// Finds the tables by walking the file, then reads head for the field widths, cmap for the code
// points and loca with glyf for the glyphs. head has to come first, as the glyph headers cannot be
// taken apart without its bit widths.
Ergebnis<GeraeteSchrift> binLesen(std::string_view datei)
{
    using E = Ergebnis<GeraeteSchrift>;
    const auto* b = reinterpret_cast<const std::uint8_t*>(datei.data());
    const std::size_t n = datei.size();
    // Reads a little-endian number, highest byte first so that each step shifts the rest up.
    // Returns nothing when the bytes would run past the end of the file.
    const auto u = [&](std::size_t stelle, int bytes) -> std::optional<std::uint32_t> {
        if (stelle + static_cast<std::size_t>(bytes) > n) {
            return std::nullopt;
        }
        std::uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) {
            v = (v << 8) | b[stelle + static_cast<std::size_t>(i)];
        }
        return v;
    };
    const auto s16 = [&](std::size_t stelle) { return static_cast<int>(static_cast<std::int16_t>(*u(stelle, 2))); };
    // The tables one after the other, each with its size and label.
    std::map<std::string, std::pair<std::size_t, std::size_t>> tabellen;
    for (std::size_t stelle = 0; stelle + 8 <= n;) {
        const auto groesse = *u(stelle, 4);
        // A table holds at least its own size and label. Refusing less than 8 also keeps the loop
        // moving, since a size of 0 would leave it at the same place forever.
        if (groesse < 8 || stelle + groesse > n) {
            return E::fehler("Tabelle bei Byte " + std::to_string(stelle) + " reicht über das Dateiende");
        }
        tabellen[std::string(datei.substr(stelle + 4, 4))] = {stelle, groesse};
        stelle += groesse;
    }
    for (const char* t : {"head", "cmap", "loca", "glyf"}) {
        if (tabellen.count(t) == 0) {
            return E::fehler(std::string("keine LVGL-Schriftdatei: die Tabelle ") + t + " fehlt");
        }
    }
    const auto [kopf, kopfGroesse] = tabellen["head"];
    // Covers the fixed offsets below, the last of which is byte 41.
    if (kopfGroesse < 48) {
        return E::fehler("die Tabelle head ist zu kurz");
    }
    const int ascent = static_cast<int>(*u(kopf + 16, 2));
    const int descent = s16(kopf + 18);
    const int standardVorschub = static_cast<int>(*u(kopf + 30, 2));
    const bool langeStellen = *u(kopf + 34, 1) != 0;
    const bool vorschubInSechzehnteln = *u(kopf + 36, 1) != 0;
    const int bpp = static_cast<int>(*u(kopf + 37, 1));
    const int xyBits = static_cast<int>(*u(kopf + 38, 1));
    const int whBits = static_cast<int>(*u(kopf + 39, 1));
    const int vorschubBits = static_cast<int>(*u(kopf + 40, 1));
    const int kompression = static_cast<int>(*u(kopf + 41, 1));
    if (bpp != 1 || kompression != 0) {
        return E::fehler("nur LVGL-Schriften mit 1 Bit je Pixel ohne Kompression werden gelesen");
    }
    Rohschrift roh;
    roh.zeilenhoehe = ascent - descent;
    roh.unterlaenge = -descent;

    // Plain names, not a structured binding: the lambda below takes them.
    const std::size_t cmap = tabellen["cmap"].first;
    const std::size_t cmapGroesse = tabellen["cmap"].second;
    const auto anzahl = *u(cmap + 8, 4);
    if (12 + static_cast<std::size_t>(anzahl) * 16 > cmapGroesse) {
        return E::fehler("die Tabelle cmap ist zu kurz für " + std::to_string(anzahl) + " Zuordnungen");
    }
    for (std::uint32_t k = 0; k < anzahl; ++k) {
        const std::size_t h = cmap + 12 + 16 * static_cast<std::size_t>(k);
        // The stored offset counts from the start of the cmap table, not of the file.
        const std::size_t daten = cmap + *u(h, 4);
        const auto start = *u(h + 4, 4);
        const auto laenge = *u(h + 8, 2);
        const auto erste = *u(h + 10, 2);
        const auto eintraege = *u(h + 12, 2);
        const int typ = static_cast<int>(*u(h + 14, 1));
        std::vector<std::int64_t> liste, ids;
        const auto werte = [&](std::size_t von, std::uint32_t viele, int breite, std::vector<std::int64_t>& ziel) {
            for (std::uint32_t i = 0; i < viele; ++i) {
                const auto v = u(von + static_cast<std::size_t>(i) * static_cast<std::size_t>(breite), breite);
                // Two limits: the end of the file, and the end of the cmap table, so that a map
                // cannot take its values from the table behind it.
                if (!v || von + (i + 1U) * static_cast<std::size_t>(breite) > cmap + cmapGroesse) {
                    return false;
                }
                ziel.push_back(*v);
            }
            return true;
        };
        bool ganz = true;
        if (typ == TYP_BEREICH_VOLL) {
            // One byte for each code of the range, gaps included, hence `laenge` and not the entry
            // count.
            ganz = werte(daten, laenge, 1, ids);
        } else if (typ == TYP_LISTE || typ == TYP_LISTE_VOLL) {
            // Code offsets of two bytes each; in the full list the glyph offsets follow directly
            // behind them. A plain range has no data and an unknown type is left to zuordnen, so
            // both pass here.
            ganz = werte(daten, eintraege, 2, liste) &&
                   (typ == TYP_LISTE || werte(daten + 2U * eintraege, eintraege, 2, ids));
        }
        if (!ganz) {
            return E::fehler("cmap: Zuordnung " + std::to_string(k) + " reicht über ihre Tabelle");
        }
        if (auto ok = zuordnen(typ, start, laenge, erste, liste, ids, roh); !ok) {
            return E::fehler("cmap: " + ok.meldung());
        }
    }

    const auto [loca, locaGroesse] = tabellen["loca"];
    const auto ids = *u(loca + 8, 4);
    const int breite = langeStellen ? 4 : 2;
    if (12 + static_cast<std::size_t>(ids) * static_cast<std::size_t>(breite) > locaGroesse) {
        return E::fehler("die Tabelle loca ist zu kurz für " + std::to_string(ids) + " Glyphen");
    }
    const auto [glyf, glyfGroesse] = tabellen["glyf"];
    // The span includes the table's 8-byte header because the offsets in loca count from there.
    const std::span<const std::uint8_t> glyfBytes(b + glyf, glyfGroesse);
    for (std::uint32_t id = 0; id < ids; ++id) {
        const auto stelle = *u(loca + 12 + static_cast<std::size_t>(id) * static_cast<std::size_t>(breite), breite);
        Rohglyphe r;
        // Id 0 has no data worth reading, but its place is filled so that the vector index stays
        // the id.
        if (id == 0) {
            roh.glyphen.push_back(r);
            continue;
        }
        if (stelle > glyfGroesse) {
            return E::fehler("Glyphe " + std::to_string(id) + " beginnt hinter der Tabelle glyf");
        }
        Export::BitLeser bits(glyfBytes, stelle);
        // Used as it stands when the glyph headers hold no advance, the case binSchreiben makes
        // for a font of fixed width.
        std::optional<std::int32_t> vorschub = standardVorschub;
        if (vorschubBits > 0) {
            vorschub = bits.lesenMitVorzeichen(vorschubBits);
        }
        const auto x = bits.lesenMitVorzeichen(xyBits);
        const auto y = bits.lesenMitVorzeichen(xyBits);
        const auto w = bits.lesen(whBits);
        const auto h = bits.lesen(whBits);
        if (!vorschub || !x || !y || !w || !h) {
            return E::fehler("Glyphe " + std::to_string(id) + " reicht über die Tabelle glyf");
        }
        // Brought to sixteenths in either case, the unit aufbauen expects: 8 whole pixels become
        // 128.
        r.vorschub16 = vorschubInSechzehnteln ? *vorschub : *vorschub * 16;
        r.ofsX = *x;
        r.ofsY = *y;
        r.breite = static_cast<int>(*w);
        r.hoehe = static_cast<int>(*h);
        // The pixels follow the header bits without a gap: their start in bits.
        const int kopfBits = (vorschubBits > 0 ? vorschubBits : 0) + 2 * xyBits + 2 * whBits;
        // With widths of 5 bits for the advance, 3 for offsets and 4 for sizes the header has 5 +
        // 6 + 8 = 19 bits. A glyph at byte 13 then has its pixels at bit 104 + 19 = 123.
        r.bitmapBit = stelle * 8 + static_cast<std::size_t>(kopfBits);
        roh.glyphen.push_back(r);
    }
    return aufbauen(roh, glyfBytes);
}

} // namespace Lvgl
