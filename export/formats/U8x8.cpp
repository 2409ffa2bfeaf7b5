/*
 * Turns a character set into a u8x8 tile font as C source, and reads such fonts back into glyphs
 * and cells. For writing, `kodieren` lets `kacheln` check the cell and `gestaltete` pick the
 * codes, then lays out the bytes that `schreiben` wraps in an array. For reading, `CArray::lesen`
 * extracts the arrays, `decodieren` builds the glyphs and `zellen` draws them into one bitmap per
 * code. Both directions share one layout: four header bytes, then an equally long slot for each
 * code from the first to the last, gaps included.
 */
#include "export/formats/U8x8.hpp"

#include "export/CQuelltext.hpp"
#include "export/formats/CArray.hpp"
#include "export/formats/Geraeteformate.hpp"
#include "export/formats/U8g2.hpp"
#include "glyphs/Glyphbox.hpp"

#include <algorithm>

namespace U8x8 {
namespace {

using Export::GeraeteGlyphe;
using Export::GeraeteSchrift;

// The codes written: those chosen and designed, rising; presets and codes outside 0..255 out.
Ergebnis<std::vector<int>> gestaltete(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes)
{
    const std::string vorbelegt = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
    // A bit text holds one character per pixel, so this is the length each designed text must
    // have.
    const auto n = static_cast<std::size_t>(satz.DIMENSION2.BREITE) * static_cast<std::size_t>(satz.DIMENSION2.HOEHE);
    std::vector<int> g;
    for (const int c : codes) {
        // One code outside the range fails the whole call, while a code still at its preset is
        // just passed over.
        if (c < 0 || c >= MODUL_ALLGEMEIN::ANZAHL_CODES) {
            return Ergebnis<std::vector<int>>::fehler("Code " + std::to_string(c) + " gibt es nicht");
        }
        const auto& text = satz.SYMBOLE[static_cast<std::size_t>(c)];
        if (text == vorbelegt) {
            continue;
        }
        // `kachelnSchreiben` indexes the text without bounds checks and depends on this exact
        // length.
        if (text.size() != n) {
            return Ergebnis<std::vector<int>>::fehler(
                "Code " + std::to_string(c) + " hat " + std::to_string(text.size()) + " Zeichen statt " +
                std::to_string(n) + " für " + MODUL_ALLGEMEIN::dimensionText(satz.DIMENSION2));
        }
        g.push_back(c);
    }
    // `std::unique` removes only neighbouring duplicates, so sorting comes first: 7, 3, 7 becomes
    // 3, 7. Callers use the order too, for the first and last code and for a binary search.
    std::sort(g.begin(), g.end());
    g.erase(std::unique(g.begin(), g.end()), g.end());
    // Because an empty list is an error, `kodieren` can take `front()` and `back()` without
    // asking.
    if (g.empty()) {
        return Ergebnis<std::vector<int>>::fehler("keine Glyphe zu schreiben: kein gewählter Code ist gestaltet");
    }
    return g;
}

// One glyph's tiles from its bit text (pixel i, row by row from the top and each row from
// the right, is character n - 1 - i; only "1" set).
void kachelnSchreiben(const std::string& text, int breite, Kacheln k, std::uint8_t* ziel)
{
    // Points at pixel 0, the top right one; higher pixel numbers lie before it in the text. The
    // text must not be empty.
    const char* letztes = text.data() + text.size() - 1;
    for (int ty = 0; ty < k.hoch; ++ty) {
        for (int tx = 0; tx < k.quer; ++tx) {
            // Tiles go out row by row from the top left. Within a tile each byte is one column of
            // 8 pixels, from left to right, with the top pixel in bit 0. `decodieren` walks the
            // bytes in the same order, so the two must change together.
            for (int s = tx * 8; s < tx * 8 + 8; ++s) {
                std::uint8_t b = 0;
                for (int r = 0; r < 8; ++r) {
                    const int zeile = ty * 8 + r;
                    // For width 8, row 1 and column 2 the pixel number is 1 * 8 + 8 - 1 - 2 = 13,
                    // so the character 13 places before the last is read; in an 8x16 cell that is
                    // text[114].
                    b = static_cast<std::uint8_t>(
                        b | ((letztes[-(zeile * breite + breite - 1 - s)] == '1' ? 1U : 0U) << r));
                }
                *ziel++ = b;
            }
        }
    }
}

// The first array marked with the u8x8 section macro is decoded; without such a mark the first
// array in the source is tried.
Ergebnis<Export::GeraeteSchrift> ausArray(const CArray::Quelle& q)
{
    for (const auto& a : q.arrays) {
        if (std::find(a.attribute.begin(), a.attribute.end(), "U8X8_FONT_SECTION") != a.attribute.end()) {
            return decodieren(a.bytes);
        }
    }
    if (q.arrays.empty()) {
        return Ergebnis<Export::GeraeteSchrift>::fehler("kein u8x8-Font: die Datei deklariert kein Array");
    }
    return decodieren(q.arrays.front().bytes);
}

} // namespace

// A 16x24 cell gives 2x3 tiles. Sizes that don't divide by 8 are refused, not padded.
Ergebnis<Kacheln> kacheln(int breite, int hoehe)
{
    if (breite <= 0 || hoehe <= 0 || breite % 8 != 0 || hoehe % 8 != 0) {
        return Ergebnis<Kacheln>::fehler("Zelle " + std::to_string(breite) + "x" + std::to_string(hoehe) +
                                         ": u8x8 zeichnet in Kacheln von 8x8 Pixeln, Breite und Höhe müssen "
                                         "Vielfache von 8 sein");
    }
    const Kacheln k{breite / 8, hoehe / 8};
    // With both counts at least 1, a product of at most 255 also means that each of them fits its
    // own header byte.
    if (k.quer * k.hoch > 255) {
        return Ergebnis<Kacheln>::fehler("Zelle " + std::to_string(breite) + "x" + std::to_string(hoehe) + ": " +
                                         std::to_string(k.quer * k.hoch) +
                                         " Kacheln je Zeichen, u8x8 zählt sie mit einem Byte (höchstens 255)");
    }
    return k;
}

Ergebnis<std::vector<std::uint8_t>> kodieren(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes)
{
    using E = Ergebnis<std::vector<std::uint8_t>>;
    const auto k = kacheln(satz.DIMENSION2.BREITE, satz.DIMENSION2.HOEHE);
    if (!k) {
        return E::fehler(k.meldung());
    }
    const auto g = gestaltete(satz, codes);
    if (!g) {
        return E::fehler(g.meldung());
    }
    const int erster = g->front();
    const int letzter = g->back();
    const std::size_t jeZeichen = static_cast<std::size_t>(k->quer * k->hoch) * 8;
    // Every code between the first and the last takes up a slot, chosen or not. Codes 32 to 126
    // with one tile each need 4 + 95 * 8 = 764 bytes; choosing just 'A' and 'Z' still costs 26
    // slots.
    const std::size_t groesse = KOPF_BYTES + static_cast<std::size_t>(letzter - erster + 1) * jeZeichen;
    // u8x8 finds a tile by a 16-bit offset.
    if (groesse > 0x10000) {
        return E::fehler("die Schrift wird " + std::to_string(groesse) + " Bytes groß (Codes " +
                         std::to_string(erster) + " bis " + std::to_string(letzter) +
                         "), u8x8 erreicht mit 16 Bit höchstens 65536");
    }
    // The zeros are what make the unchosen codes within the range appear blank, since the loop
    // below writes designed glyphs only.
    std::vector<std::uint8_t> font(groesse, 0);
    font[0] = static_cast<std::uint8_t>(erster);
    font[1] = static_cast<std::uint8_t>(letzter);
    font[2] = static_cast<std::uint8_t>(k->quer);
    font[3] = static_cast<std::uint8_t>(k->hoch);
    // A slot is found by its distance from the first code: with first code 65 and one tile per
    // character, code 67 starts at byte 4 + 2 * 8 = 20.
    for (const int c : *g) {
        kachelnSchreiben(satz.SYMBOLE[static_cast<std::size_t>(c)], satz.DIMENSION2.BREITE, *k,
                         font.data() + KOPF_BYTES + static_cast<std::size_t>(c - erster) * jeZeichen);
    }
    return font;
}

Ergebnis<std::string> schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes,
                                std::string_view name, std::string_view quelle)
{
    using E = Ergebnis<std::string>;
    // Checked first, because the name goes into the source both as the array's identifier and as
    // the argument of the section macro.
    if (!Export::istCName(name)) {
        return E::fehler("„" + std::string(name) + "“ ist kein Name, den ein C-Compiler annimmt");
    }
    const auto font = kodieren(satz, codes);
    if (!font) {
        return E::fehler(font.meldung());
    }
    const std::string n(name);
    // Taken from the finished header, not from `codes`: presets at either end of the selection
    // have already been dropped and narrow the range.
    const int erster = (*font)[0];
    const int letzter = (*font)[1];
    std::vector<int> leer;
    for (int c = erster; c <= letzter; ++c) {
        // Lists the codes whose slots hold zeros because they were not chosen or are still at
        // their preset. A designed glyph without any set pixel is not counted here.
        if (std::find(codes.begin(), codes.end(), c) == codes.end() ||
            MODUL_ALLGEMEIN::istVorbelegung(satz.SYMBOLE[static_cast<std::size_t>(c)], satz.DIMENSION2)) {
            leer.push_back(c);
        }
    }
    std::string s;
    // An estimate to avoid regrowth, about six characters per byte plus room for the text around
    // them; the string can still grow beyond it.
    s.reserve(512 + font->size() * 6);
    s += "/* " + n + ": u8x8-Schrift, Codes " + std::to_string(erster) + " bis " + std::to_string(letzter) + ", " +
         std::to_string((*font)[2]) + "x" + std::to_string((*font)[3]) + " Kacheln je Zeichen, " +
         std::to_string(font->size()) + " Bytes\n";
    s += " * " + U8g2::herkunft(satz, quelle) + "\n";
    if (!leer.empty()) {
        s += " * Leer, da nicht gewählt oder nie gestaltet: Codes " + U8g2::codeBereiche(leer) + "\n";
    }
    s += " * Nach u8x8.h einbinden (Arduino: U8x8lib.h), dann u8x8.setFont(" + n + "). */\n\n";
    // The section macro written here is also the mark by which `ausArray` finds the font among
    // several arrays.
    s += "const uint8_t " + n + "[" + std::to_string(font->size()) + "] U8X8_FONT_SECTION(\"" + n + "\") = {\n";
    CQuelltext::hexZeilen(s, *font, 16);
    s += "};\n";
    return s;
}

// Runs the full encoding to get the size, so it agrees with what `schreiben` puts out. A font that
// can't be encoded counts as 0 bytes.
std::size_t geraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes)
{
    const auto font = kodieren(satz, codes);
    return font ? font->size() : 0;
}

Ergebnis<GeraeteSchrift> decodieren(std::span<const std::uint8_t> f)
{
    using E = Ergebnis<GeraeteSchrift>;
    if (f.size() < KOPF_BYTES) {
        return E::fehler("kein u8x8-Font: weniger als 4 Bytes");
    }
    const int erster = f[0];
    const int letzter = f[1];
    const int quer = f[2];
    const int hoch = f[3];
    const std::size_t jeZeichen = static_cast<std::size_t>(quer * hoch) * 8;
    // A zero in either tile count makes `jeZeichen` zero, so this covers both. The order of the
    // codes has to hold before the unsigned size is computed from their difference.
    if (letzter < erster || jeZeichen == 0) {
        return E::fehler("kein u8x8-Font: Codes " + std::to_string(erster) + " bis " + std::to_string(letzter) + ", " +
                         std::to_string(quer) + "x" + std::to_string(hoch) + " Kacheln");
    }
    // Checking the total against the header once lets the loops below step through the slots
    // without bounds checks of their own.
    const std::size_t noetig = KOPF_BYTES + static_cast<std::size_t>(letzter - erster + 1) * jeZeichen;
    // A string literal's own final 0 may stand behind the data.
    if (f.size() != noetig && !(f.size() == noetig + 1 && f.back() == 0)) {
        return E::fehler("kein u8x8-Font: " + std::to_string(f.size()) + " Bytes, der Kopf verlangt " +
                         std::to_string(noetig));
    }
    GeraeteSchrift s;
    s.zeilenhoehe = hoch * 8;
    const int breite = quer * 8;
    // Gaps can't be told from designed blanks in the bytes, so every code in the range becomes a
    // glyph with the full cell as its box.
    for (int c = erster; c <= letzter; ++c) {
        GeraeteGlyphe g;
        g.zeichen = static_cast<std::uint32_t>(c);
        g.code = c;
        g.breite = breite;
        g.hoehe = hoch * 8;
        // The whole cell stands above the baseline, and the advance equals the cell's width.
        g.y = -g.hoehe;
        g.vorschub = breite;
        g.pixel.assign(static_cast<std::size_t>(g.breite * g.hoehe), 0);
        const std::uint8_t* t = f.data() + KOPF_BYTES + static_cast<std::size_t>(c - erster) * jeZeichen;
        for (int ty = 0; ty < hoch; ++ty) {
            for (int tx = 0; tx < quer; ++tx) {
                for (int i = 0; i < 8; ++i, ++t) {
                    for (int r = 0; r < 8; ++r) {
                        // Puts bit r of column i back in its place. In a cell 16 wide, tile row 1,
                        // tile column 1, i = 3 and r = 2 give row 10, column 11, which is index
                        // 171.
                        g.pixel[static_cast<std::size_t>((ty * 8 + r) * breite + tx * 8 + i)] = (*t >> r) & 1U;
                    }
                }
            }
        }
        s.glyphen.push_back(std::move(g));
    }
    return s;
}

// Gives the bytes of the first array without testing the header; that check belongs to
// `decodieren`.
Ergebnis<std::vector<std::uint8_t>> bytesLesen(std::string_view text)
{
    const auto q = CArray::lesen(text);
    if (!q) {
        return Ergebnis<std::vector<std::uint8_t>>::fehler(q.meldung());
    }
    if (q->arrays.empty()) {
        return Ergebnis<std::vector<std::uint8_t>>::fehler("kein u8x8-Font: die Datei deklariert kein Array");
    }
    return q->arrays.front().bytes;
}

Ergebnis<GeraeteSchrift> lesen(std::string_view text)
{
    const auto q = CArray::lesen(text);
    if (!q) {
        return Ergebnis<GeraeteSchrift>::fehler(q.meldung());
    }
    return ausArray(*q);
}

// Glyphs are matched by code directly, with no code page in between. The result has one bitmap per
// requested code, in the same order, and a code outside the font's range stays blank.
Ergebnis<std::vector<Glyphen::Bitmap>> zellen(std::string_view text, const std::vector<int>& codes, int breite,
                                              int hoehe)
{
    const auto s = lesen(text);
    if (!s) {
        return Ergebnis<std::vector<Glyphen::Bitmap>>::fehler(s.meldung());
    }
    std::vector<Glyphen::Bitmap> bilder;
    for (const int c : codes) {
        Glyphen::Bitmap b(breite, hoehe);
        for (const auto& g : s->glyphen) {
            if (g.code != c) {
                continue;
            }
            // Drawn from the cell's top left corner without a baseline shift, as a u8x8 glyph
            // fills its whole cell.
            for (int r = 0; r < g.hoehe; ++r) {
                for (int sp = 0; sp < g.breite; ++sp) {
                    b.setzen(r, sp, g.gesetzt(r, sp));
                }
            }
        }
        bilder.push_back(std::move(b));
    }
    return bilder;
}

// Builds the glyphs that reading the font should yield, for comparison. `decodieren` supplies
// codes, boxes and advances, while the pixels come from the bit texts, so a mistake in the tile
// order doesn't show up on both sides.
Ergebnis<GeraeteSchrift> erwartetFuer(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes)
{
    const auto font = kodieren(satz, codes);
    if (!font) {
        return Ergebnis<GeraeteSchrift>::fehler(font.meldung());
    }
    // Not the tiles read back: each chosen glyph's pixels straight from its bit text.
    auto s = decodieren(*font);
    if (!s) {
        return s;
    }
    // Not checked for an error: `kodieren` has already succeeded with the same arguments, and it
    // runs the same selection.
    const auto g = gestaltete(satz, codes);
    for (auto& x : s->glyphen) {
        // Clearing comes before the test, so codes in a gap remain as blank glyphs and are not
        // dropped.
        std::fill(x.pixel.begin(), x.pixel.end(), std::uint8_t{0});
        if (!std::binary_search(g->begin(), g->end(), x.code)) {
            continue;
        }
        const auto& text = satz.SYMBOLE[static_cast<std::size_t>(x.code)];
        const std::size_t n = text.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The inverse of the index in `kachelnSchreiben`: with width 8, i = 13 gives row 1 and
            // column 8 - 1 - 5 = 2.
            const auto r = static_cast<int>(i) / x.breite;
            const auto sp = x.breite - 1 - static_cast<int>(i) % x.breite;
            x.pixel[static_cast<std::size_t>(r * x.breite + sp)] = text[n - 1 - i] == '1' ? 1 : 0;
        }
    }
    return s;
}

// The cell height takes part in choosing the codes. The size and the expected glyphs below are
// computed from the same selection, so the three refer to the same font.
Ergebnis<std::string> eintragSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Export::Ausgabe& ausgabe)
{
    return schreiben(satz, Export::gewaehlteCodes(ausgabe, satz.DIMENSION2.HOEHE), ausgabe.name, ausgabe.quelle);
}

// There is no character set at hand here, so the height for choosing the codes is the one passed
// in.
Ergebnis<std::vector<Glyphen::Bitmap>> eintragDecodieren(const Export::Formateintrag& /*eintrag*/,
                                                         std::string_view inhalt, const Export::Ausgabe& ausgabe,
                                                         int breite, int hoehe)
{
    return zellen(inhalt, Export::gewaehlteCodes(ausgabe, hoehe), breite, hoehe);
}

std::size_t eintragGeraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Export::Ausgabe& ausgabe)
{
    return geraeteBytes(satz, Export::gewaehlteCodes(ausgabe, satz.DIMENSION2.HOEHE));
}

Ergebnis<GeraeteSchrift> erwartet(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Export::Ausgabe& ausgabe)
{
    return erwartetFuer(satz, Export::gewaehlteCodes(ausgabe, satz.DIMENSION2.HOEHE));
}

} // namespace U8x8
