/*
 * Encodes glyphs in u8g2's compressed font format and writes the result as C source. auszug picks
 * the designed codes and reads out their pixels. kodieren sorts the glyphs, checks the limits,
 * splits the boxes into runs, settles the bit widths shared by the font, and only then writes the
 * header and the glyph lists. The order matters: the check for duplicates, the two lists and the
 * lookup table rely on the sorting, and each glyph's bits rely on the widths. schreiben wraps the
 * bytes in C text, while geraeteBytes goes the same way for their number alone.
 */
#include "export/formats/U8g2.hpp"

#include "export/CQuelltext.hpp"
#include "export/Zahltext.hpp"
#include "export/formats/CArray.hpp"
#include "export/formats/Geraeteformate.hpp"
#include "export/formats/U8g2Laeufe.hpp"
#include "glyphs/Glyphbox.hpp"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace U8g2 {
namespace {

using Export::GeraeteGlyphe;
using Export::GeraeteSchrift;

// Above this size u8g2's own fonts stand behind U8G2_USE_LARGE_FONTS: AVR's compiler takes
// no object of 32 KiB.
constexpr std::size_t GROSSE_SCHRIFT = 32760;

// Counts the bits up to the highest one set: 5 needs 3, and 0 needs none.
int bitsOhneVorzeichen(unsigned v)
{
    int n = 0;
    for (; v != 0; v >>= 1U) {
        ++n;
    }
    return n;
}

// The fewest bits n with -2^(n-1) <= v < 2^(n-1): the library stores v + 2^(n-1).
int bitsMitVorzeichen(int v)
{
    // -v - 1 maps the negative half onto 0, 1, 2 and so on, since that side reaches one further:
    // -4 and 3 both need 3 bits, 4 already needs 4.
    return 1 + bitsOhneVorzeichen(static_cast<unsigned>(v < 0 ? -v - 1 : v));
}

// LSB-first bit fields, as u8g2 reads them: a field's first bit in the lowest free bit.
class Bits {
public:
    // Appends to a vector owned by the caller, behind whatever it already holds; the vector has to
    // outlive the writer.
    explicit Bits(std::vector<std::uint8_t>& ziel) : ziel_(ziel) {}
    void schreiben(unsigned wert, int n)
    {
        // The value is cut to its n bits so it cannot spill into the next field. The value 5 in 3
        // bits and then 2 in 2 bits give 5 + 2 * 8 = 21. A width of 0 writes nothing; n has to
        // stay below 32 because of the shift.
        puffer_ |= static_cast<std::uint64_t>(wert & ((1U << n) - 1U)) << belegt_;
        belegt_ += n;
        while (belegt_ >= 8) {
            ziel_.push_back(static_cast<std::uint8_t>(puffer_ & 0xFFU));
            puffer_ >>= 8U;
            belegt_ -= 8;
        }
    }
    // The last byte begun, its free bits 0.
    void abschliessen()
    {
        if (belegt_ > 0) {
            ziel_.push_back(static_cast<std::uint8_t>(puffer_ & 0xFFU));
        }
        puffer_ = 0;
        belegt_ = 0;
    }

private:
    std::vector<std::uint8_t>& ziel_;
    std::uint64_t puffer_ = 0;
    // Bits waiting in `puffer_`, 0 to 7 between calls, since schreiben hands on whole bytes at
    // once.
    int belegt_ = 0;
};

using Laeufe::Paar;

// A glyph before encoding: the library's y offset and its pairs in the font's one list.
struct Glyph {
    // Points into the GeraeteSchrift given to kodieren, which has to live as long as this.
    const GeraeteGlyphe* g = nullptr;
    int yUnten = 0; // from the baseline up to the box's bottom
    Laeufe::Bereich laeufe{};
    // The box's pixels, one byte each: the glyph's own, or read out of its picture into
    // `gelesen` where a font made of the set keeps the picture instead.
    const std::vector<std::uint8_t>* pixel = nullptr;
    std::vector<std::uint8_t> gelesen{};
};

// Returns the box's pixels row by row, one byte each. The stored ones are taken if there is no
// picture and their number fits the box; otherwise each is asked for through gesetzt.
[[nodiscard]] std::vector<std::uint8_t> boxPixel(const GeraeteGlyphe& g)
{
    const auto n = static_cast<std::size_t>(g.breite) * static_cast<std::size_t>(g.hoehe);
    if (!g.bild && g.pixel.size() == n) {
        return g.pixel;
    }
    std::vector<std::uint8_t> pixel(n, 0);
    for (int r = 0; r < g.hoehe; ++r) {
        for (int sp = 0; sp < g.breite; ++sp) {
            pixel[static_cast<std::size_t>(r * g.breite + sp)] = g.gesetzt(r, sp) ? 1 : 0;
        }
    }
    return pixel;
}

// Widths in bits of the fields before a glyph's runs, the same for the whole font. The signed ones
// start at 1, because bitsMitVorzeichen gives 1 even for 0, while a font of empty boxes needs no
// bits for width and height.
struct Felder {
    int w = 0, h = 0, x = 1, y = 1, d = 1;
    [[nodiscard]] int summe() const { return w + h + x + y + d; }
};

std::string glyphText(const GeraeteGlyphe& g)
{
    return Export::glyphName(g, true);
}

// The format's limits for each glyph, before anything is encoded.
Status grenzenPruefen(const std::vector<Glyph>& glyphen)
{
    for (std::size_t i = 0; i < glyphen.size(); ++i) {
        const GeraeteGlyphe& g = *glyphen[i].g;
        if (g.zeichen > 0xFFFF) {
            return Status::fehler(glyphText(g) + ": u8g2 zählt die Zeichen mit 16 Bit");
        }
        // Comparing neighbours is enough only because kodieren has sorted the glyphs by character
        // before.
        if (i > 0 && glyphen[i - 1].g->zeichen == g.zeichen) {
            return Status::fehler(glyphText(g) + " steht zweimal in der Auswahl");
        }
        const auto feld = [&](int v) { return v >= -128 && v <= 127; };
        if (!feld(g.x) || !feld(glyphen[i].yUnten)) {
            return Status::fehler(glyphText(g) + ": Versatz " + std::to_string(g.x) + ", " +
                                  std::to_string(glyphen[i].yUnten) +
                                  " liegt außerhalb von -128 bis 127, u8g2 liest höchstens 8 Bit");
        }
        if (!feld(g.vorschub)) {
            return Status::fehler(glyphText(g) + ": Vorschub " + std::to_string(g.vorschub) +
                                  ", u8g2 hält höchstens 127");
        }
        // The library's decoder holds a glyph's width and height in an int8_t
        // (glyph_width, glyph_height): a larger box is drawn as nothing or never ends.
        if (g.breite > 127 || g.hoehe > 127) {
            return Status::fehler(glyphText(g) + ": Box " + std::to_string(g.breite) + "x" + std::to_string(g.hoehe) +
                                  ", u8g2 hält Breite und Höhe einer Glyphe in 8 Bit mit Vorzeichen, "
                                  "höchstens 127");
        }
    }
    return erledigt();
}

// Each field gets the width its most demanding glyph needs: boxes 5 and 9 wide need 3 and 4 bits,
// so every glyph spends 4 on its width.
Felder felderFuer(const std::vector<Glyph>& glyphen)
{
    Felder f;
    for (const auto& z : glyphen) {
        f.w = std::max(f.w, bitsOhneVorzeichen(static_cast<unsigned>(z.g->breite)));
        f.h = std::max(f.h, bitsOhneVorzeichen(static_cast<unsigned>(z.g->hoehe)));
        f.x = std::max(f.x, bitsMitVorzeichen(z.g->x));
        f.y = std::max(f.y, bitsMitVorzeichen(z.yUnten));
        f.d = std::max(f.d, bitsMitVorzeichen(z.g->vorschub));
    }
    return f;
}

// Whole bytes in front of a glyph's bits: the character in one byte, or two beyond 255, and the
// jump. This border has to match the one in glyphSchreiben and listenSchreiben.
int kopfBytes(const Glyph& z)
{
    return z.g->zeichen > 255 ? 3 : 2;
}

using Laeufe::Wahl;

// The run widths that make the font smallest; refused, naming the code, when a glyph stays
// beyond 255 bytes under every pair of widths.
Ergebnis<Wahl> breitenWaehlen(const std::vector<Glyph>& glyphen, const std::vector<Paar>& paare, const Felder& f)
{
    // Both lists keep the order of `glyphen`, so that `kleinste[i]` below can be traced back to
    // its glyph.
    std::vector<Laeufe::Bereich> bereiche;
    std::vector<Laeufe::Glyphkosten> kosten;
    bereiche.reserve(glyphen.size());
    kosten.reserve(glyphen.size());
    for (const auto& z : glyphen) {
        bereiche.push_back(z.laeufe);
        // What a glyph costs whatever the run widths: its leading bytes and the bits of its fixed
        // fields.
        kosten.push_back({kopfBytes(z), f.summe()});
    }
    const auto suche = Laeufe::waehlen(bereiche, kosten, paare, MAX_GLYPH_BYTES);
    if (suche.gefunden) {
        return suche.wahl;
    }
    for (std::size_t i = 0; i < glyphen.size(); ++i) {
        if (suche.kleinste[i] > MAX_GLYPH_BYTES) {
            return Ergebnis<Wahl>::fehler(glyphText(*glyphen[i].g) + ": komprimiert mindestens " +
                                          std::to_string(suche.kleinste[i]) + " Bytes, u8g2 hält höchstens " +
                                          std::to_string(MAX_GLYPH_BYTES) + " je Glyphe");
        }
    }
    // Reached when no single glyph is to blame: each fits under some pair of widths, but no one
    // pair fits them all.
    return Ergebnis<Wahl>::fehler("keine Bitbreite hält jede Glyphe in 255 Bytes");
}

// Appends one glyph: the character, the jump, the five fields, then the runs as bit fields, filled
// up to a whole byte. `f` and `w` have to be the widths the header states, as the bits cannot be
// read with others.
void glyphSchreiben(std::vector<std::uint8_t>& ziel, const Glyph& z, const std::vector<Paar>& paare, const Felder& f,
                    Wahl w)
{
    const GeraeteGlyphe& g = *z.g;
    const std::size_t anfang = ziel.size();
    if (g.zeichen > 255) {
        ziel.push_back(static_cast<std::uint8_t>(g.zeichen >> 8));
    }
    ziel.push_back(static_cast<std::uint8_t>(g.zeichen & 0xFF));
    ziel.push_back(0); // the jump, once the size is known
    Bits bits(ziel);
    // Shifts a signed value into the range from 0: -3 in 3 bits is stored as -3 + 4 = 1.
    const auto mitVorzeichen = [&](int v, int n) { bits.schreiben(static_cast<unsigned>(v + (1 << (n - 1))), n); };
    bits.schreiben(static_cast<unsigned>(g.breite), f.w);
    bits.schreiben(static_cast<unsigned>(g.hoehe), f.h);
    mitVorzeichen(g.x, f.x);
    mitVorzeichen(z.yUnten, f.y);
    mitVorzeichen(g.vorschub, f.d);
    // After each pair one flag: 1, the same pair once more; 0, a new pair follows (or the end).
    bool erstes = true;
    Laeufe::ausgeben(paare.data() + z.laeufe.von, paare.data() + z.laeufe.bis, w.m0, w.m1,
                     [&](unsigned a, unsigned b, bool wieder) {
                         if (wieder) {
                             bits.schreiben(1, 1);
                             return;
                         }
                         // The flag that ends the pair before is due only now that a new one is
                         // known to follow. The pairs P, P, Q come out as P 1 0 Q 0.
                         if (!erstes) {
                             bits.schreiben(0, 1);
                         }
                         bits.schreiben(a, w.m0);
                         bits.schreiben(b, w.m1);
                         erstes = false;
                     });
    // Ends the last pair. A glyph without any pair gets no flag at all.
    if (!erstes) {
        bits.schreiben(0, 1);
    }
    // The last byte has to be out before the size is taken for the jump.
    bits.abschliessen();
    // The jump is the glyph's whole size, counted from its first byte, and stands in the last of
    // the leading bytes. It fits one byte because breitenWaehlen refuses widths that leave a glyph
    // larger.
    ziel[anfang + static_cast<std::size_t>(kopfBytes(z)) - 1] = static_cast<std::uint8_t>(ziel.size() - anfang);
}

// x1 and y1 lie just beyond the box, so the differences are its width and height. `leer` tells a
// box not yet begun from one at the origin.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool leer = true;
};

// The font's box: around every glyph's ink, in the library's coordinates (y up).
Box fontBox(const std::vector<Glyph>& glyphen)
{
    Box b;
    for (const auto& z : glyphen) {
        const GeraeteGlyphe& g = *z.g;
        // An empty box has no ink, and its position would stretch the font's box for nothing.
        if (g.breite * g.hoehe == 0) {
            continue;
        }
        const Box e{g.x, z.yUnten, g.x + g.breite, z.yUnten + g.hoehe, false};
        b = b.leer ? e
                   : Box{std::min(b.x0, e.x0), std::min(b.y0, e.y0), std::max(b.x1, e.x1), std::max(b.y1, e.y1), false};
    }
    return b;
}

// Null if the font has no such character; callers choose their own substitute.
const Glyph* glyphZu(const std::vector<Glyph>& glyphen, std::uint32_t zeichen)
{
    for (const auto& z : glyphen) {
        if (z.g->zeichen == zeichen) {
            return &z;
        }
    }
    return nullptr;
}

// Stores 16 bits with the high byte first: 0x0123 becomes 0x01, 0x23. The two bytes have to exist
// already, and higher bits are dropped.
void wort(std::vector<std::uint8_t>& f, std::size_t stelle, std::size_t wert)
{
    f[stelle] = static_cast<std::uint8_t>(wert >> 8);
    f[stelle + 1] = static_cast<std::uint8_t>(wert & 0xFF);
}

// The header's reference heights: 'A' (else '1'), 'g', '(' (else those of 'A' and 'g'), as
// the library's text placement reads them. Each a signed byte.
Status hoehenSchreiben(std::vector<std::uint8_t>& f, const std::vector<Glyph>& glyphen)
{
    // The top edge above the baseline; 0 stands for a missing glyph, as it does in `unten`.
    const auto oben = [&](char c) {
        const Glyph* z = glyphZu(glyphen, static_cast<unsigned char>(c));
        return z == nullptr ? 0 : z->yUnten + z->g->hoehe;
    };
    const auto unten = [&](char c) {
        const Glyph* z = glyphZu(glyphen, static_cast<unsigned char>(c));
        return z == nullptr ? 0 : z->yUnten;
    };
    // '1' steps in if 'A' is missing, and also if 'A' does not rise above the baseline.
    const int a = oben('A') > 0 ? oben('A') : oben('1');
    const bool klammer = glyphZu(glyphen, '(') != nullptr;
    const int werte[] = {a, unten('g'), klammer ? oben('(') : a, klammer ? unten('(') : unten('g')};
    for (std::size_t i = 0; i < 4; ++i) {
        if (werte[i] < -128 || werte[i] > 127) {
            return Status::fehler("Höhe " + std::to_string(werte[i]) +
                                  " von 'A', 'g' oder '(' passt nicht in u8g2s Kopf (-128 bis 127)");
        }
        // Header bytes 13 to 16 in the order of `werte`. A negative height is stored in two's
        // complement: -3 becomes 253.
        f[13 + i] = static_cast<std::uint8_t>(werte[i]);
    }
    return erledigt();
}

// The two lists of glyphs, the lookup table between them and the header's offsets into them.
Status listenSchreiben(std::vector<std::uint8_t>& font, const std::vector<Glyph>& glyphen,
                       const std::vector<Paar>& paare, const Felder& f, Wahl wahl)
{
    // Offsets in the header count from its end, hence KOPF_BYTES taken off each time. They mark
    // the first glyph at or after 'A' and 'a', not necessarily those letters: in a font that
    // begins with 'b', both point to it.
    std::optional<std::size_t> stelleA;
    std::optional<std::size_t> stelleKleinA;
    std::size_t i = 0;
    // Leaves `i` at the first glyph beyond 255, where the second list goes on.
    for (; i < glyphen.size() && glyphen[i].g->zeichen <= 255; ++i) {
        const auto zeichen = glyphen[i].g->zeichen;
        if (!stelleA && zeichen >= 'A') {
            stelleA = font.size() - KOPF_BYTES;
        }
        if (!stelleKleinA && zeichen >= 'a') {
            stelleKleinA = font.size() - KOPF_BYTES;
        }
        glyphSchreiben(font, glyphen[i], paare, f, wahl);
    }
    // The end of the first list: a glyph whose jump is 0. Searches past the last glyph end there.
    const std::size_t ende = font.size() - KOPF_BYTES;
    font.push_back(0);
    font.push_back(0);
    // Offset of the lookup table, which follows the first list's end directly.
    const std::size_t unicode = font.size() - KOPF_BYTES;
    // The lookup table: per block of glyphs its distance from the block before (the first
    // from the table) and its last character; the last entry 0xFFFF catches every search.
    const std::size_t eintraege = std::max<std::size_t>(1, (glyphen.size() - i) / GLYPHEN_JE_EINTRAG);
    // Room is made for the table now and filled in later, since the distances are known only as
    // the blocks are written. The division above rounds down and the last block takes the rest;
    // with no glyph beyond 255 one entry still remains.
    const std::size_t tabelle = font.size();
    font.resize(font.size() + 4 * eintraege, 0);
    // The first distance is measured from the table itself, so it equals the table's size, 4 bytes
    // to each entry.
    std::size_t blockAnfang = tabelle;
    for (std::size_t e = 0; e < eintraege; ++e) {
        const std::size_t start = font.size();
        const std::size_t bis = e + 1 == eintraege ? glyphen.size() : i + GLYPHEN_JE_EINTRAG;
        std::uint32_t letztes = 0xFFFF;
        for (; i < bis; ++i) {
            glyphSchreiben(font, glyphen[i], paare, f, wahl);
            letztes = glyphen[i].g->zeichen;
        }
        wort(font, tabelle + 4 * e, start - blockAnfang);
        wort(font, tabelle + 4 * e + 2, e + 1 == eintraege ? 0xFFFF : letztes);
        blockAnfang = start;
    }
    font.push_back(0); // the end of the second list: character 0
    font.push_back(0);
    // The offsets of 'A', 'a' and the first list's end are not greater than this one, so testing
    // it covers the three words written below.
    if (unicode > 0xFFFF) {
        return Status::fehler("die Schrift wird " + std::to_string(font.size()) +
                              " Bytes groß, u8g2s Offsets reichen nur über 65535");
    }
    // Without a glyph from 'A' or 'a' on, the offset leads to the end marker, and a search
    // starting there finds nothing.
    wort(font, 17, stelleA.value_or(ende));
    wort(font, 19, stelleKleinA.value_or(ende));
    wort(font, 21, unicode);
    return erledigt();
}

// The header's first 17 bytes: count, mode, field widths, the font's box, reference heights.
Status kopfSchreiben(std::vector<std::uint8_t>& font, const std::vector<Glyph>& glyphen, const Felder& f, Wahl wahl)
{
    // Overwrites bytes that kodieren has already laid out and appends none; the three offsets from
    // byte 17 on are left to listenSchreiben.
    const Box box = fontBox(glyphen);
    // The header's box is four int8_t (max_char_width, max_char_height, x_offset, y_offset).
    if (box.x1 - box.x0 > 127 || box.y1 - box.y0 > 127) {
        return Status::fehler("die Box um alle Glyphen wird " + std::to_string(box.x1 - box.x0) + "x" +
                              std::to_string(box.y1 - box.y0) +
                              ", u8g2s Kopf hält sie in 8 Bit mit Vorzeichen, höchstens 127 je Seite");
    }
    // One byte holds the count, so 300 glyphs are stated as 255.
    font[0] = static_cast<std::uint8_t>(std::min<std::size_t>(glyphen.size(), 255));
    font[1] = 0; // every box as tight as its pixels
    // These widths go to bytes 2 to 8 in just this order; they are the ones glyphSchreiben packs
    // with.
    const int felder[] = {wahl.m0, wahl.m1, f.w, f.h, f.x, f.y, f.d};
    for (std::size_t i = 0; i < 7; ++i) {
        font[2 + i] = static_cast<std::uint8_t>(felder[i]);
    }
    // The size of the box, then its lower left corner, whose coordinates may be negative and are
    // stored in two's complement.
    font[9] = static_cast<std::uint8_t>(box.x1 - box.x0);
    font[10] = static_cast<std::uint8_t>(box.y1 - box.y0);
    font[11] = static_cast<std::uint8_t>(box.x0);
    font[12] = static_cast<std::uint8_t>(box.y0);
    return hoehenSchreiben(font, glyphen);
}

} // namespace

// Gives the finished font bytes, or an error naming what the format cannot hold. `schrift` is only
// read, but the working list points into it throughout.
Ergebnis<std::vector<std::uint8_t>> kodieren(const GeraeteSchrift& schrift)
{
    using E = Ergebnis<std::vector<std::uint8_t>>;
    std::vector<Glyph> glyphen;
    glyphen.reserve(schrift.glyphen.size());
    std::size_t pixel = 0;
    for (const auto& g : schrift.glyphen) {
        Glyph z;
        z.g = &g;
        // The device glyph's y runs downwards from the baseline to the top of its box: y = -7 with
        // height 9 ends 2 rows below the baseline, so yUnten is -2. An empty box gets 0, so that
        // it does not widen the y field for the font.
        z.yUnten = g.breite * g.hoehe == 0 ? 0 : -(g.y + g.hoehe);
        if (g.bild) {
            z.gelesen = boxPixel(g);
        }
        // Only an estimate for the reserve further down is drawn from this sum.
        pixel += g.bild ? z.gelesen.size() : g.pixel.size();
        glyphen.push_back(std::move(z));
    }
    // Up to 255 first, then beyond; each part rising, as the lookup walks them.
    std::stable_sort(glyphen.begin(), glyphen.end(), [](const Glyph& a, const Glyph& b) {
        const bool ua = a.g->zeichen > 255;
        const bool ub = b.g->zeichen > 255;
        return ua != ub ? ub : a.g->zeichen < b.g->zeichen;
    });
    // Comes before the runs and fields, so the steps below deal with values known to fit the
    // format.
    if (auto ok = grenzenPruefen(glyphen); !ok) {
        return E::fehler(ok.meldung());
    }
    std::vector<Paar> paare;
    paare.reserve(pixel / 4 + glyphen.size());
    for (auto& z : glyphen) {
        // Pointed to only now: sorting moves the glyphs and what they hold.
        z.pixel = z.g->bild ? &z.gelesen : &z.g->pixel;
        // The runs of all glyphs go into one list, and each glyph keeps just its range in it.
        // Indices stay valid while the list grows, which pointers would not.
        z.laeufe = Laeufe::anhaengen(z.pixel->data(), z.pixel->size(), paare);
    }
    const Felder f = felderFuer(glyphen);
    const auto wahl = breitenWaehlen(glyphen, paare, f);
    if (!wahl) {
        return E::fehler(wahl.meldung());
    }
    // The header is laid out as zeros first, so that the glyphs follow at their final place and
    // the header's bytes can be set by index.
    std::vector<std::uint8_t> font(KOPF_BYTES, 0);
    font.reserve(KOPF_BYTES + glyphen.size() * 24 + 64);
    if (auto ok = kopfSchreiben(font, glyphen, f, *wahl); !ok) {
        return E::fehler(ok.meldung());
    }
    if (auto ok = listenSchreiben(font, glyphen, paare, f, *wahl); !ok) {
        return E::fehler(ok.meldung());
    }
    return font;
}

// Collects the glyphs to be written, and beside them the codes left out: those never designed and
// those without a character in the code page. schreiben reports both in the font's comment.
Ergebnis<Auszug> auszug(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes,
                        const std::vector<Codeauswahl::Bereich>& unicode)
{
    const auto& d = satz.DIMENSION2;
    if (d.BREITE < 1 || d.HOEHE < 1 || d.BREITE > Glyphen::MAX_SEITE || d.HOEHE > Glyphen::MAX_SEITE) {
        return Ergebnis<Auszug>::fehler("Zelle " + MODUL_ALLGEMEIN::dimensionText(d) + ": jede Seite 1 bis " +
                                        std::to_string(Glyphen::MAX_SEITE) + " Pixel");
    }
    const std::string vorbelegt = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
    std::vector<int> gestaltet;
    Auszug a;
    gestaltet.reserve(codes.size());
    for (const int c : codes) {
        // A code counts as never designed if its symbol equals the preset one for this cell. Codes
        // outside the table are not looked up here and go on to geraeteSchrift with the rest.
        if (c >= 0 && c < MODUL_ALLGEMEIN::ANZAHL_CODES && satz.SYMBOLE[static_cast<std::size_t>(c)] == vorbelegt) {
            a.vorbelegt.push_back(c);
        } else {
            gestaltet.push_back(c);
        }
    }
    auto roh = Export::geraeteSchrift(satz, gestaltet, true);
    if (!roh) {
        return Ergebnis<Auszug>::fehler(roh.meldung());
    }
    a.schrift = std::move(roh->schrift);
    a.ohneZeichen = std::move(roh->ohneZeichen);
    Export::zusatzglyphenAnhaengen(satz, unicode, a.schrift);
    // The runs are counted over the box's pixels one byte each, so each box is read out of
    // its picture once here.
    for (auto& g : a.schrift.glyphen) {
        // The picture can be dropped only after its pixels are read. Without it, kodieren takes
        // `pixel` as it stands and makes no second copy.
        g.pixel = boxPixel(g);
        g.bild.reset();
    }
    return a;
}

namespace {

std::string gross(std::string_view name)
{
    std::string g(name);
    // Taken as unsigned char because std::toupper is undefined for negative values other than EOF.
    std::transform(g.begin(), g.end(), g.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return g;
}

} // namespace

// Joins neighbouring codes into ranges: 65, 66, 67, 70 become "65-67, 70". Only codes rising by
// one are joined, so the list is expected in ascending order.
std::string codeBereiche(const std::vector<int>& codes)
{
    std::string s;
    std::size_t stuecke = 0;
    for (std::size_t i = 0; i < codes.size();) {
        std::size_t j = i;
        while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1) {
            ++j;
        }
        if (stuecke > 0) {
            // After 12 pieces a new line begins with the star of the surrounding C comment, which
            // the text is meant for.
            s += stuecke % 12 == 0 ? ",\n *   " : ", ";
        }
        s += std::to_string(codes[i]);
        if (j > i) {
            s += '-';
            s += std::to_string(codes[j]);
        }
        ++stuecke;
        i = j + 1;
    }
    return s;
}

// Names the given source, else the set's own font name; with neither, only the cell is stated. The
// name passes through kommentarSicher because it ends up inside a C comment.
std::string herkunft(const MODUL_ALLGEMEIN::Zeichensatz& satz, std::string_view quelle)
{
    const std::string name = quelle.empty() ? Glyphen::schriftName(satz) : std::string(quelle);
    return (name.empty() ? std::string() : "Aus " + CQuelltext::kommentarSicher(name) + ", ") + "Zelle " +
           MODUL_ALLGEMEIN::dimensionText(satz.DIMENSION2);
}

// Builds the whole C text: a comment on the font's origin and gaps, two macros for the cell, and
// the array itself.
Ergebnis<std::string> schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes,
                                std::string_view name, std::string_view quelle,
                                const std::vector<Codeauswahl::Bereich>& unicode)
{
    using E = Ergebnis<std::string>;
    // The name becomes the array's identifier and, in capitals, the beginning of both macros, so
    // it is checked before any work is done.
    if (!Export::istCName(name)) {
        return E::fehler("„" + std::string(name) + "“ ist kein Name, den ein C-Compiler annimmt");
    }
    const auto a = auszug(satz, codes, unicode);
    if (!a) {
        return E::fehler(a.meldung());
    }
    if (a->schrift.glyphen.empty()) {
        return E::fehler("keine Glyphe zu schreiben: kein gewählter Code ist gestaltet und hat ein Zeichen");
    }
    const auto font = kodieren(a->schrift);
    if (!font) {
        return E::fehler(font.meldung());
    }
    // Read back from the encoded bytes, so the comment states what the header really holds.
    const auto kopf = kopfLesen(*font);
    const std::string n(name);
    const std::string makro = gross(name);
    const int aufstieg = Glyphen::aufstieg(satz);
    std::string s;
    s.reserve(1024 + font->size() * 3);
    s += "/* " + n + ": u8g2-Schrift, " + std::to_string(a->schrift.glyphen.size()) + " Glyphen, " +
         std::to_string(font->size()) + " Bytes, Zeichen nach " +
         std::string(Glyphen::codeseitenName(satz.METRIK.codeseite)) + "\n";
    // Rows count from 0: with an ascent of 12 the baseline lies under row 11.
    s += " * " + herkunft(satz, quelle) + ", Grundlinie unter Zeile " + std::to_string(aufstieg - 1) + "\n";
    s += " * Lauflängen " + std::to_string(kopf->m0) + "/" + std::to_string(kopf->m1) + " Bit, Box " +
         std::to_string(kopf->bbxBreite) + "x" + std::to_string(kopf->bbxHoehe) + " bei " + std::to_string(kopf->bbxX) +
         ", " + std::to_string(kopf->bbxY) + "\n";
    if (!a->ohneZeichen.empty()) {
        s += " * Ohne Zeichen in der Codeseite, weggelassen: Codes " + codeBereiche(a->ohneZeichen) + "\n";
    }
    if (!a->vorbelegt.empty()) {
        s += " * Nie gestaltet (vorbelegt), weggelassen: Codes " + codeBereiche(a->vorbelegt) + "\n";
    }
    if (!unicode.empty()) {
        // Glyphs that come from the Unicode ranges carry a negative code, which tells them from
        // those of the set.
        const auto zusatz = std::count_if(a->schrift.glyphen.begin(), a->schrift.glyphen.end(),
                                          [](const GeraeteGlyphe& g) { return g.code < 0; });
        s += " * Dazu " + std::to_string(zusatz) + " Glyphen außerhalb der 256 Codes aus " +
             Codeauswahl::unicodeText(unicode) + "\n";
    }
    s += " * Nach u8g2.h einbinden (Arduino: U8g2lib.h), dann u8g2.setFont(" + n +
         "); Zeichen über 0x7F zeichnet drawUTF8.\n";
    s += " * Die Makros nennen die Zelle: Zeilen über der Grundlinie und Höhe (kein Flash). */\n\n";
    s += "#define " + makro + "_CELL_ASCENT " + std::to_string(aufstieg) + "\n";
    s += "#define " + makro + "_CELL_HEIGHT " + std::to_string(satz.DIMENSION2.HOEHE) + "\n\n";
    const bool grosseSchrift = font->size() > GROSSE_SCHRIFT;
    if (grosseSchrift) {
        s += "#ifdef U8G2_USE_LARGE_FONTS /* wie u8g2s eigene Schriften über 32 KiB */\n";
    }
    // The last byte is always 0: the literal's own end stands for it.
    s += "const uint8_t " + n + "[" + std::to_string(font->size()) + "] U8G2_FONT_SECTION(\"" + n + "\") =\n";
    CArray::textLiteral(s, *font, true);
    s += ";\n";
    // Has to follow the same condition as the #ifdef above, or the two would not pair up.
    if (grosseSchrift) {
        s += "#endif\n";
    }
    return s;
}

// Runs the full encoding and keeps just the size. 0 stands both for a selection with no glyphs and
// for a font that is refused; the reason is to be had from schreiben.
std::size_t geraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes,
                         const std::vector<Codeauswahl::Bereich>& unicode)
{
    const auto a = auszug(satz, codes, unicode);
    if (!a || a->schrift.glyphen.empty()) {
        return 0;
    }
    const auto font = kodieren(a->schrift);
    return font ? font->size() : 0;
}

Ergebnis<std::string> eintragSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Export::Ausgabe& ausgabe)
{
    return schreiben(satz, Export::gewaehlteCodes(ausgabe, satz.DIMENSION2.HOEHE), ausgabe.name, ausgabe.quelle,
                     ausgabe.unicode);
}

// Chooses the codes just as eintragSchreiben does, so the size belongs to the font that one
// writes.
std::size_t eintragGeraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Export::Ausgabe& ausgabe)
{
    return geraeteBytes(satz, Export::gewaehlteCodes(ausgabe, satz.DIMENSION2.HOEHE), ausgabe.unicode);
}

// The glyphs of an entry as they stand before encoding, from the same selection as
// eintragSchreiben, so that a font read back can be compared with them.
Ergebnis<GeraeteSchrift> erwartet(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Export::Ausgabe& ausgabe)
{
    auto a = auszug(satz, Export::gewaehlteCodes(ausgabe, satz.DIMENSION2.HOEHE), ausgabe.unicode);
    if (!a) {
        return Ergebnis<GeraeteSchrift>::fehler(a.meldung());
    }
    return std::move(a->schrift);
}

} // namespace U8g2
