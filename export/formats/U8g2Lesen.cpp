// The reading half of the u8g2 font module: header, glyph lists, lookup, the C file.
#include "export/formats/CArray.hpp"
#include "export/formats/U8g2.hpp"

#include "export/formats/Geraeteformate.hpp"

#include <algorithm>
#include <cctype>

namespace U8g2 {
namespace {

using Export::GeraeteGlyphe;
using Export::GeraeteSchrift;

// Reads the byte as two's complement: 127 stays 127, 128 becomes -128 and 254 becomes -2.
int vorzeichen(std::uint8_t b)
{
    return b > 127 ? b - 256 : b;
}

// Big-endian, high byte first: the bytes 01 2C give 300. There is no bounds check here, so a
// caller must already know that `stelle` + 1 lies within the array.
unsigned wortLesen(std::span<const std::uint8_t> f, std::size_t stelle)
{
    return (static_cast<unsigned>(f[stelle]) << 8U) | f[stelle + 1];
}

// LSB-first fields within one glyph's bytes; nothing once they run out.
class BitLeser {
public:
    BitLeser(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    // A field may cross a byte boundary. From the byte B4 (10110100), a read of 3 bits gives 4 and
    // the next read of 5 bits gives 22. A width of 0 is valid: it gives 0 and consumes nothing.
    std::optional<unsigned> lesen(int n)
    {
        // Tested before the first bit is taken, so a failed read leaves the position where it was.
        if (bit_ + static_cast<std::size_t>(n) > bytes_.size() * 8) {
            return std::nullopt;
        }
        unsigned wert = 0;
        for (int i = 0; i < n; ++i, ++bit_) {
            wert |= ((bytes_[bit_ / 8] >> (bit_ % 8)) & 1U) << i;
        }
        return wert;
    }
    // Signed fields are stored with an offset of half their range, not as two's complement. With 5
    // bits a stored 16 means 0, 14 means -2, and the range is -16 to 15.
    std::optional<int> mitVorzeichen(int n)
    {
        const auto w = lesen(n);
        if (!w) {
            return std::nullopt;
        }
        // A width of 0 needs its own case, since the offset would otherwise be a shift by -1.
        return n == 0 ? 0 : static_cast<int>(*w) - (1 << (n - 1));
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t bit_ = 0;
};

std::string zeichenText(std::uint32_t z)
{
    std::string s = "U+";
    static constexpr char HEX[] = "0123456789ABCDEF";
    // Four digits, highest first, taken from the low 16 bits: 0x41 gives "U+0041".
    for (int i = 12; i >= 0; i -= 4) {
        s.push_back(HEX[(z >> static_cast<unsigned>(i)) & 0xFU]);
    }
    return s;
}

// One glyph from the bytes after its code and jump. The runs must fill the box exactly.
Ergebnis<GeraeteGlyphe> glyphLesen(std::span<const std::uint8_t> daten, const Kopf& k, std::uint32_t zeichen)
{
    using E = Ergebnis<GeraeteGlyphe>;
    const std::string name = "Glyphe " + zeichenText(zeichen);
    BitLeser bits(daten);
    // The five reads must stay in this order, because each one starts at the bit where the one
    // before stopped. They are checked together afterwards; one missing field is enough to reject
    // the glyph.
    const auto w = bits.lesen(k.bitsW);
    const auto h = bits.lesen(k.bitsH);
    const auto x = bits.mitVorzeichen(k.bitsX);
    const auto y = bits.mitVorzeichen(k.bitsY);
    const auto d = bits.mitVorzeichen(k.bitsD);
    if (!w || !h || !x || !y || !d) {
        return E::fehler(name + ": die Bytes enden vor den Maßen");
    }
    GeraeteGlyphe g;
    g.zeichen = zeichen;
    g.code = static_cast<int>(zeichen);
    g.vorschub = *d;
    if (*h == 0) {
        return g; // nothing drawn, whatever the width says
    }
    if (*w == 0) {
        return E::fehler(name + ": Höhe " + std::to_string(*h) + " bei Breite 0");
    }
    g.breite = static_cast<int>(*w);
    g.hoehe = static_cast<int>(*h);
    g.x = *x;
    // The font gives the box's lower edge, counted upwards from the baseline; `g.y` is the top
    // row, counted downwards. With height 7 and y = -2 the result is -5: the box starts five rows
    // above the baseline and reaches two below it.
    g.y = -(*y + g.hoehe);
    const std::size_t n = static_cast<std::size_t>(g.breite) * static_cast<std::size_t>(g.hoehe);
    g.pixel.assign(n, 0);
    std::size_t p = 0;
    // Each outer round reads one pair of runs, and the inner loop applies it again for as long as
    // the flag bit after it is 1. For a 4x2 box the pair (1, 3) with the flags 1, 0 fills all 8
    // pixels. Runs pass over row ends freely. A pair (0, 0) doesn't move `p`, but it still uses up
    // bits, so the loop ends with the data at the latest.
    while (p < n) {
        const auto a = bits.lesen(k.m0);
        const auto b = bits.lesen(k.m1);
        if (!a || !b) {
            return E::fehler(name + ": die Bytes enden vor dem letzten Pixel");
        }
        for (;;) {
            // Must come before the fill: it is what keeps the write inside `g.pixel`.
            if (p + *a + *b > n) {
                return E::fehler(name + ": die Läufe reichen über die Box " + std::to_string(g.breite) + "x" +
                                 std::to_string(g.hoehe));
            }
            p += *a;
            // Only set pixels are written; the clear run needs no more than the step of `p`, as
            // the vector starts out as zeros.
            std::fill_n(g.pixel.begin() + static_cast<std::ptrdiff_t>(p), *b, std::uint8_t{1});
            p += *b;
            // The flag is read after the last pair too, so a glyph whose data stops right at its
            // last pixel is rejected.
            const auto weiter = bits.lesen(1);
            if (!weiter) {
                return E::fehler(name + ": die Bytes enden vor dem letzten Pixel");
            }
            if (*weiter == 0) {
                break;
            }
        }
    }
    return g;
}

// Selects between the two entry layouts: one byte of character code in the first list, two bytes
// in the Unicode list.
struct Liste {
    std::size_t anfang = 0; // the first glyph, from the array's start
    bool unicode = false;
};

// Walks one list of glyphs to its end marker, each glyph into `schrift`.
Status listeLesen(std::span<const std::uint8_t> f, const Kopf& k, Liste l, GeraeteSchrift& schrift)
{
    // Length of an entry's head: the character in one or two bytes, then one byte of jump. The
    // jump counts from the start of the entry and so includes this head.
    const std::size_t kopf = l.unicode ? 3 : 2;
    std::size_t p = l.anfang;
    std::uint32_t vorher = 0;
    bool erstes = true;
    for (;;) {
        // The end marks: a jump of 0 in the first list, the character 0 in the second.
        if (p + 2 > f.size()) {
            return Status::fehler("die Glyphenliste endet ohne Endmarke");
        }
        const std::uint32_t zeichen = l.unicode ? wortLesen(f, p) : f[p];
        // Both end marks fit in two bytes, so they are tested before the full head is required. A
        // Unicode list may therefore end with its two zero bytes as the last of the array.
        if (l.unicode ? zeichen == 0 : f[p + 1] == 0) {
            return erledigt();
        }
        if (p + kopf > f.size()) {
            return Status::fehler("die Glyphenliste endet ohne Endmarke");
        }
        const std::size_t sprung = f[p + kopf - 1];
        // A jump shorter than the head would make `sprung - kopf` wrap around in the unsigned
        // subtraction below, and a jump of 0 would leave `p` standing still.
        if (sprung < kopf || p + sprung > f.size()) {
            return Status::fehler("Glyphe " + zeichenText(zeichen) + ": der Sprung " + std::to_string(sprung) +
                                  " reicht über das Array");
        }
        // Characters must rise strictly, so a duplicate is an error as well. `finden` relies on
        // the order when it enters the list at 'A' or 'a'. `erstes` is needed because the first
        // list may begin with character 0, which is not above the initial `vorher`. Each call
        // starts afresh; the order between the two lists is not compared.
        if (!erstes && zeichen <= vorher) {
            return Status::fehler("Glyphe " + zeichenText(zeichen) + " steht nach " + zeichenText(vorher) +
                                  ": die Liste steigt nicht");
        }
        auto g = glyphLesen(f.subspan(p + kopf, sprung - kopf), k, zeichen);
        if (!g) {
            return Status::fehler(g.meldung());
        }
        schrift.glyphen.push_back(std::move(*g));
        vorher = zeichen;
        erstes = false;
        p += sprung;
    }
}

std::string gross(std::string_view name)
{
    std::string g(name);
    // The lambda takes unsigned char because `std::toupper` is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(g.begin(), g.end(), g.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return g;
}

// Prefers the first array marked with the u8g2 section macro, then falls back to the first array
// at all; null when there is none. The pointer leads into `q`, which must outlive it.
const CArray::Array* fontArray(const CArray::Quelle& q)
{
    for (const auto& a : q.arrays) {
        if (std::find(a.attribute.begin(), a.attribute.end(), "U8G2_FONT_SECTION") != a.attribute.end()) {
            return &a;
        }
    }
    return q.arrays.empty() ? nullptr : &q.arrays.front();
}

} // namespace

Ergebnis<Kopf> kopfLesen(std::span<const std::uint8_t> f)
{
    if (f.size() < KOPF_BYTES + 2) {
        return Ergebnis<Kopf>::fehler("kein u8g2-Font: " + std::to_string(f.size()) + " Bytes, der Kopf allein hat 23");
    }
    Kopf k;
    k.glyphen = f[0];
    k.bbxModus = f[1];
    k.m0 = f[2];
    k.m1 = f[3];
    k.bitsW = f[4];
    k.bitsH = f[5];
    k.bitsX = f[6];
    k.bitsY = f[7];
    k.bitsD = f[8];
    k.bbxBreite = f[9];
    k.bbxHoehe = f[10];
    k.bbxX = vorzeichen(f[11]);
    k.bbxY = vorzeichen(f[12]);
    k.aufstiegA = vorzeichen(f[13]);
    k.abstiegG = vorzeichen(f[14]);
    k.aufstiegKlammer = vorzeichen(f[15]);
    k.abstiegKlammer = vorzeichen(f[16]);
    k.posA = wortLesen(f, 17);
    k.posKleinA = wortLesen(f, 19);
    k.posUnicode = wortLesen(f, 21);
    // The library reads each field with at most 8 bits; a run field of 0 bits would never end.
    const int felder[] = {k.m0, k.m1, k.bitsW, k.bitsH, k.bitsX, k.bitsY, k.bitsD};
    const bool passt = std::all_of(std::begin(felder), std::end(felder), [](int b) { return b <= 8; });
    if (!passt || k.m0 == 0 || k.m1 == 0) {
        return Ergebnis<Kopf>::fehler("kein u8g2-Font: Bitbreiten " + std::to_string(k.m0) + "/" +
                                      std::to_string(k.m1) + " der Läufe oder der Maße über 8");
    }
    // The three offsets count from the end of the header: with posA = 100, byte 123 must exist.
    // The 4 extra bytes guarantee one whole entry of the Unicode table, which `decodieren` reads
    // without a further check.
    if (KOPF_BYTES + k.posA >= f.size() || KOPF_BYTES + k.posKleinA >= f.size() ||
        KOPF_BYTES + k.posUnicode + 4 > f.size()) {
        return Ergebnis<Kopf>::fehler("kein u8g2-Font: die Offsets zu 'A', 'a' oder zur Unicode-Tabelle "
                                      "reichen über das Array");
    }
    return k;
}

// Both lists are appended to the same `schrift`, first the one-byte characters, then the Unicode
// ones. An error in either discards everything read so far.
Ergebnis<GeraeteSchrift> decodieren(std::span<const std::uint8_t> f)
{
    using E = Ergebnis<GeraeteSchrift>;
    const auto k = kopfLesen(f);
    if (!k) {
        return E::fehler(k.meldung());
    }
    GeraeteSchrift schrift;
    if (auto ok = listeLesen(f, *k, {KOPF_BYTES, false}, schrift); !ok) {
        return E::fehler(ok.meldung());
    }
    // The second list starts where the table's first entry points.
    const std::size_t tabelle = KOPF_BYTES + k->posUnicode;
    // The distance counts from the start of the table, not from the end of the entry. A table with
    // a single entry of 4 bytes directly before its list holds the distance 4.
    const std::size_t erster = tabelle + wortLesen(f, tabelle);
    // A start exactly at the array's end passes here and is then reported by `listeLesen` as a
    // missing end mark.
    if (erster > f.size()) {
        return E::fehler("die Unicode-Tabelle zeigt über das Array");
    }
    if (auto ok = listeLesen(f, *k, {erster, true}, schrift); !ok) {
        return E::fehler(ok.meldung());
    }
    schrift.zeilenhoehe = k->bbxHoehe;
    // The box's lower edge lies at `bbxY`, so -3 means a descent of 3 rows.
    schrift.unterlaenge = -k->bbxY;
    return schrift;
}

// Gives the position of the glyph's entry, that is of its character code, not of its bits. An
// unusable header and an absent character both give nothing.
std::optional<std::size_t> finden(std::span<const std::uint8_t> f, std::uint32_t zeichen)
{
    const auto k = kopfLesen(f);
    if (!k || zeichen > 0xFFFF) {
        return std::nullopt;
    }
    if (zeichen <= 255) {
        // Shortcuts into the rising list: 'b' starts at the offset for 'a', 'Z' at the one for
        // 'A', and '5' at the first glyph.
        std::size_t p = KOPF_BYTES + (zeichen >= 'a' ? k->posKleinA : zeichen >= 'A' ? k->posA : 0);
        // The jump of 0 is the end mark and also the one value that would keep `p` from advancing.
        while (p + 1 < f.size() && f[p + 1] != 0) {
            if (f[p] == zeichen) {
                return p;
            }
            p += f[p + 1];
        }
        return std::nullopt;
    }
    std::size_t p = KOPF_BYTES + k->posUnicode;
    std::size_t eintrag = p;
    // The table: add each entry's distance while its last character lies below the one sought.
    for (;;) {
        if (eintrag + 4 > f.size()) {
            return std::nullopt;
        }
        // Distances add up from entry to entry. With the entries (8, 0x03FF) and (500, 0xFFFF),
        // character 0x0416 passes the first and is sought from table + 508.
        p += wortLesen(f, eintrag);
        const unsigned letztes = wortLesen(f, eintrag + 2);
        eintrag += 4;
        if (letztes >= zeichen) {
            break;
        }
    }
    // The summed distances are not checked on their own; this condition also catches a start
    // beyond the array.
    while (p + 2 < f.size()) {
        const unsigned e = wortLesen(f, p);
        if (e == 0 || f[p + 2] == 0) {
            return std::nullopt;
        }
        if (e == zeichen) {
            return p;
        }
        p += f[p + 2];
    }
    return std::nullopt;
}

// Hands out the array's bytes as declared, without checking that they form a font.
Ergebnis<std::vector<std::uint8_t>> bytesLesen(std::string_view text)
{
    const auto q = CArray::lesen(text);
    if (!q) {
        return Ergebnis<std::vector<std::uint8_t>>::fehler(q.meldung());
    }
    const auto* a = fontArray(*q);
    if (a == nullptr) {
        return Ergebnis<std::vector<std::uint8_t>>::fehler("kein u8g2-Font: die Datei deklariert kein Array");
    }
    return a->bytes;
}

Ergebnis<GeraeteSchrift> lesen(std::string_view text)
{
    using E = Ergebnis<GeraeteSchrift>;
    const auto q = CArray::lesen(text);
    if (!q) {
        return E::fehler(q.meldung());
    }
    const auto* a = fontArray(*q);
    if (a == nullptr) {
        return E::fehler("kein u8g2-Font: die Datei deklariert kein Array");
    }
    auto schrift = decodieren(a->bytes);
    if (!schrift) {
        return E::fehler(a->name + ": " + schrift.meldung());
    }
    // The cell as the writer states it; a foreign font keeps the font's box.
    const std::string makro = gross(a->name);
    std::optional<std::int64_t> aufstieg;
    std::optional<std::int64_t> hoehe;
    for (const auto& m : q->makros) {
        if (m.name == makro + "_CELL_ASCENT") {
            aufstieg = m.wert;
        } else if (m.name == makro + "_CELL_HEIGHT") {
            hoehe = m.wert;
        }
    }
    // Both macros must be there and consistent, otherwise the box from the header stays. Height 16
    // with ascent 12 gives a descent of 4; the limits keep the descent between 0 and the height.
    if (aufstieg && hoehe && *hoehe >= 0 && *hoehe <= 0xFFFF && *aufstieg >= 0 && *aufstieg <= *hoehe) {
        schrift->zeilenhoehe = static_cast<int>(*hoehe);
        schrift->unterlaenge = static_cast<int>(*hoehe - *aufstieg);
    }
    return schrift;
}

// One bitmap per requested code, in the order of `codes` and with repeats kept. A code without a
// character or without a glyph gives a blank cell, so positions still match the request.
Ergebnis<std::vector<Glyphen::Bitmap>> zellen(std::string_view text, const std::vector<int>& codes,
                                              Glyphen::Codeseite seite, int breite, int hoehe)
{
    using E = Ergebnis<std::vector<Glyphen::Bitmap>>;
    const auto schrift = lesen(text);
    if (!schrift) {
        return E::fehler(schrift.meldung());
    }
    // Row of the baseline within the cell: height 16 and descent 4 give 12, and a glyph with y =
    // -5 then starts in row 7.
    const int aufstieg = schrift->zeilenhoehe - schrift->unterlaenge;
    std::vector<Glyphen::Bitmap> bilder;
    bilder.reserve(codes.size());
    for (const int code : codes) {
        Glyphen::Bitmap b(breite, hoehe);
        const auto z = code >= 0 && code <= 255 ? Glyphen::glyphZeichen(seite, static_cast<std::uint8_t>(code))
                                                : std::optional<char32_t>{};
        // Stands for "no character". It can't match a glyph, as the characters read from either
        // list have at most 16 bits.
        const std::uint32_t gesucht = z.has_value() ? static_cast<std::uint32_t>(z.value()) : 0xFFFFFFFFU;
        // Takes the first match, so a character present in both lists comes from the first one.
        const auto g = std::find_if(schrift->glyphen.begin(), schrift->glyphen.end(),
                                    [&](const GeraeteGlyphe& x) { return x.zeichen == gesucht; });
        if (g != schrift->glyphen.end()) {
            for (int r = 0; r < g->hoehe; ++r) {
                for (int s = 0; s < g->breite; ++s) {
                    b.setzen(aufstieg + g->y + r, g->x + s, g->gesetzt(r, s));
                }
            }
        }
        bilder.push_back(std::move(b));
    }
    return bilder;
}

// Ties `zellen` to an export entry: codes and code page come from `ausgabe`, so the characters
// looked up are those its code page assigns to the chosen codes.
Ergebnis<std::vector<Glyphen::Bitmap>> eintragDecodieren(const Export::Formateintrag& /*eintrag*/,
                                                         std::string_view inhalt, const Export::Ausgabe& ausgabe,
                                                         int breite, int hoehe)
{
    return zellen(inhalt, Export::gewaehlteCodes(ausgabe, hoehe), ausgabe.codeseite, breite, hoehe);
}

} // namespace U8g2
