/*
 * Turns a device font into an Adafruit GFX header and reads such a header back. For writing, the
 * glyphs are sorted by code, checked against the widths of the library's fields, packed into one
 * bitmap and listed in a table with one row per code from first to last. Reading strips the
 * comments, finds the GFXfont initialiser, follows its names to the two arrays and rebuilds each
 * glyph from its row and its bits. Both directions must agree on the offset by one row, on empty
 * glyphs for gaps and on the ascent macro. The functions in Export fetch the font through auszug
 * and hand it to this code; the entry at the end makes them available as a format.
 */
#include "export/formats/Gfx.hpp"

#include "export/CQuelltext.hpp"
#include "export/Zahltext.hpp"
#include "export/formats/Geraeteformate.hpp"

#include <algorithm>
#include <cctype>

namespace Gfx {
namespace {

using Export::GeraeteGlyphe;
using Export::GeraeteSchrift;

// The limit is put on the sum of the packed glyphs, so the start of each glyph, which is never
// beyond that sum, fits the 16-bit bitmapOffset as well.
constexpr std::size_t MAX_BITMAP = 65535;

// GFX counts yOffset from the cursor row, the last row above the baseline.
int yOffset(const GeraeteGlyphe& g)
{
    // glyphAusZahlen undoes this step, so the two must change together: y = -7 is written as -6
    // and read back as -7. An empty box has no position and gives 0, whatever its y holds.
    return g.breite * g.hoehe == 0 ? 0 : g.y + 1;
}

// The text is used as code as well as in comments: schreiben puts it into the GFXfont initialiser
// for first and last, so it must remain a valid C literal.
std::string hex2(unsigned v)
{
    std::string t = "0x";
    Zahltext::hex(t, v, 2);
    return t;
}

// "0x41 'A'" for a comment; characters that would end or continue a comment are left out.
std::string codeKommentar(unsigned code)
{
    // The character is added only for visible ASCII, so 0x41 becomes 0x41 'A' while 0x20, 0x7F and
    // higher codes keep the number alone. The messages of glyphenLesen use the same text.
    std::string s = hex2(code);
    if (code > 0x20 && code < 0x7F && code != '*' && code != '/') {
        s += " '";
        s.push_back(static_cast<char>(code));
        s += "'";
    }
    return s;
}

// Sorts pointers, not glyphs, so the font stays as the caller ordered it. The pointers lead into
// schrift.glyphen and hold only while that vector lives unchanged.
std::vector<const GeraeteGlyphe*> nachCode(const GeraeteSchrift& schrift)
{
    std::vector<const GeraeteGlyphe*> g;
    for (const auto& x : schrift.glyphen) {
        g.push_back(&x);
    }
    // Sorting brings equal codes next to each other, which is what lets pruefen find duplicates by
    // looking at one predecessor.
    std::stable_sort(g.begin(), g.end(), [](const auto* a, const auto* b) { return a->zeichen < b->zeichen; });
    return g;
}

} // namespace

// Goes through the glyphs in rising order of code, so the message names the lowest code that
// breaks a limit. A font without glyphs passes here; schreiben refuses it separately. The later
// steps of schreiben rely on two results: no code occurs twice, and no code is above 0xFFFF.
Status pruefen(const GeraeteSchrift& schrift)
{
    std::size_t bitmap = 0;
    const GeraeteGlyphe* vorher = nullptr;
    for (const auto* g : nachCode(schrift)) {
        const std::string name = Export::glyphName(*g, false);
        if (vorher != nullptr && vorher->zeichen == g->zeichen) {
            return Status::fehler(name + " steht zweimal in der Auswahl");
        }
        vorher = g;
        if (g->zeichen > 0xFFFF) {
            return Status::fehler(name + ": GFX zählt first und last mit 16 Bit, höchstens U+FFFF");
        }
        if (g->breite > 255 || g->hoehe > 255) {
            return Status::fehler(name + ": Box " + std::to_string(g->breite) + "x" + std::to_string(g->hoehe) +
                                  ", GFX hält höchstens 255 Pixel je Seite");
        }
        // The value tested is the one that will be written, not y itself: y = 127 gives 128 and is
        // refused, while y = -129 gives -128 and still fits.
        if (g->x < -128 || g->x > 127 || yOffset(*g) < -128 || yOffset(*g) > 127) {
            return Status::fehler(name + ": Versatz " + std::to_string(g->x) + ", " + std::to_string(yOffset(*g)) +
                                  " liegt außerhalb von -128 bis 127 (xOffset, yOffset)");
        }
        if (g->vorschub < 0 || g->vorschub > 255) {
            return Status::fehler(name + ": Vorschub " + std::to_string(g->vorschub) +
                                  ", GFX hält höchstens 255 (xAdvance)");
        }
        // The sum grows in the order in which schreiben packs the glyphs, so the name in the
        // message is that of the glyph with which the bitmap passes the limit.
        bitmap += Export::gepackteBytes(g->breite, g->hoehe);
        if (bitmap > MAX_BITMAP) {
            return Status::fehler("die Bitmap wird " + std::to_string(bitmap) + " Bytes groß (bis " + name +
                                  "), GFX adressiert mit 16 Bit höchstens 65535 (bitmapOffset)");
        }
    }
    if (schrift.zeilenhoehe < 0 || schrift.zeilenhoehe > 255) {
        return Status::fehler("Zeilenhöhe " + std::to_string(schrift.zeilenhoehe) +
                              ", GFX hält höchstens 255 (yAdvance)");
    }
    return erledigt();
}

namespace {

// The GFXglyph rows from the first code to the last, an empty one for each gap.
void glyphTabelle(std::string& s, const std::vector<const GeraeteGlyphe*>& glyphen,
                  const std::vector<std::size_t>& stellen, unsigned erster, unsigned letzter)
{
    // i points at the next glyph not yet written and moves on only when its code is reached. With
    // codes 65 and 67, row 65 takes glyph 0, row 66 finds 67 waiting and prints an empty row with
    // the offset of glyph 1, and row 67 prints glyph 1 itself. This needs sorted glyphs without
    // duplicates, whose first and last codes are erster and letzter; otherwise i would stick or
    // run past the end.
    std::size_t i = 0;
    for (unsigned c = erster; c <= letzter; ++c) {
        // The glyph after a gap starts where the gap's empty one points.
        const bool da = glyphen[i]->zeichen == c;
        const GeraeteGlyphe leer;
        const auto& g = da ? *glyphen[i] : leer;
        s += "    {";
        Zahltext::dezimal(s, static_cast<long long>(stellen[i]), 5);
        s += ", ";
        Zahltext::dezimal(s, g.breite, 3);
        s += ", ";
        Zahltext::dezimal(s, g.hoehe, 3);
        s += ", ";
        Zahltext::dezimal(s, g.vorschub, 3);
        s += ", ";
        // An empty box gets x offset 0, as yOffset does for the y offset, so a row without pixels
        // carries no stray position.
        Zahltext::dezimal(s, g.breite * g.hoehe == 0 ? 0 : g.x, 4);
        s += ", ";
        Zahltext::dezimal(s, yOffset(g), 4);
        // The last row has no comma; the extra blank in its place keeps the comments in one
        // column.
        s += c < letzter ? "}, /* " : "}  /* ";
        s += codeKommentar(c);
        s += " */\n";
        i += da ? 1 : 0;
    }
}

} // namespace

namespace {

// "Codes 0x20 bis 0x7E", or with code points "Codepunkte U+0400 bis U+045F".
std::string bereichText(unsigned erster, unsigned letzter, bool codepunkte)
{
    return codepunkte ? "Codepunkte " + Zahltext::unicodeText(erster) + " bis " + Zahltext::unicodeText(letzter)
                      : "Codes " + hex2(erster) + " bis " + hex2(letzter);
}

// The codes between the first glyph and the last without one.
std::vector<unsigned> lueckenIn(const std::vector<const GeraeteGlyphe*>& glyphen)
{
    // Needs at least one glyph, because front and back are read unconditionally. Codes 65, 66 and
    // 69 give the gaps 67 and 68. After the last code i is one past the end, but the loop stops
    // there before using it. A duplicate would hold i back and turn later codes into false gaps,
    // so pruefen must have passed first.
    std::vector<unsigned> luecken;
    for (unsigned c = glyphen.front()->zeichen, i = 0; c <= glyphen.back()->zeichen; ++c) {
        if (glyphen[i]->zeichen == c) {
            ++i;
        } else {
            luecken.push_back(c);
        }
    }
    return luecken;
}

} // namespace

// Compares neighbours in sorted order and reports the first gap only: U+0410, U+0411, U+0413
// yields U+0412 as missing between U+0411 and U+0413. Fonts with one glyph or none pass, and so do
// duplicates, which are left to pruefen.
Status laufPruefen(const GeraeteSchrift& schrift)
{
    const auto glyphen = nachCode(schrift);
    for (std::size_t i = 1; i < glyphen.size(); ++i) {
        const std::uint32_t vorher = glyphen[i - 1]->zeichen;
        if (glyphen[i]->zeichen > vorher + 1) {
            return Status::fehler("GFX h\xC3\xA4lt einen zusammenh\xC3\xA4ngenden Bereich von Codepunkten (first bis "
                                  "last): " +
                                  Zahltext::unicodeText(vorher + 1) + " fehlt zwischen " +
                                  Zahltext::unicodeText(vorher) + " und " + Zahltext::unicodeText(glyphen[i]->zeichen) +
                                  " (nicht gew\xC3\xA4hlt, ohne Glyphe oder noch vorbelegt)");
        }
    }
    return erledigt();
}

// The refusals come first and in a fixed order, since each one prepares the next step; after them
// only text is built. The result is the whole header as one string, and a refusal passes on the
// message of the check that failed.
Ergebnis<std::string> schreiben(const GeraeteSchrift& schrift, std::string_view name,
                                const std::vector<std::string>& hinweise, bool codepunkte)
{
    using E = Ergebnis<std::string>;
    // The name becomes the C identifier of the font and the stem of the array names, the macro and
    // the include guard.
    if (!Export::istCName(name)) {
        return E::fehler("„" + std::string(name) + "“ ist kein Name, den ein C-Compiler annimmt");
    }
    // front and back below need at least one glyph.
    if (schrift.glyphen.empty()) {
        return E::fehler("kein Code gewählt");
    }
    if (auto ok = pruefen(schrift); !ok) {
        return E::fehler(ok.meldung());
    }
    // Only a font keyed by code points has to be free of gaps. With plain codes the gaps are
    // allowed and become the empty rows of glyphTabelle.
    if (auto ok = codepunkte ? laufPruefen(schrift) : erledigt(); !ok) {
        return E::fehler(ok.meldung());
    }
    const auto glyphen = nachCode(schrift);
    const unsigned erster = glyphen.front()->zeichen;
    const unsigned letzter = glyphen.back()->zeichen;
    const std::vector<unsigned> luecken = lueckenIn(glyphen);
    const std::string n(name);
    const std::string gross = CQuelltext::grossbuchstaben(n);

    std::string s;
    // Room for all of it at once: growing a text of 100 KB costs more than writing it.
    std::size_t bytes = 0;
    for (const auto* g : glyphen) {
        bytes += Export::gepackteBytes(g->breite, g->hoehe);
    }
    // An estimate, not a limit: a bitmap value such as 0xFF with comma and blank takes 6
    // characters, a table row about 80. The string still grows by itself if the text turns out
    // longer.
    s.reserve(4096 + glyphen.size() * 100 + (letzter - erster + 1) * 80 + bytes * 6);
    s += "/* " + n + ": Adafruit-GFX-Schrift (GFXfont), " + bereichText(erster, letzter, codepunkte) +
         ", Zeilenabstand " + std::to_string(schrift.zeilenhoehe) + "\n";
    if (codepunkte) {
        s += " * Die Indizes first bis last sind Unicode-Codepunkte, nicht die Codes des Projekts.\n";
    }
    for (const auto& h : hinweise) {
        // Hints are free text, and an end-of-comment mark inside one would close the head comment
        // early, so they go through kommentarSicher.
        s += " * " + CQuelltext::kommentarSicher(h) + "\n";
    }
    if (!luecken.empty()) {
        s += " * Ohne Glyphe (leer, Vorschub 0), da nicht gewählt oder vorbelegt:";
        for (std::size_t i = 0; i < luecken.size(); ++i) {
            // Twelve codes to a line, each line opened as a continuation of the head comment.
            s += (i % 12 == 0 ? "\n *   " : " ") + hex2(luecken[i]);
        }
        s += "\n";
    }
    // The formula in the head comment fits the offsets in the table: with an ascent of 13 and a
    // cell starting at row 0, the cursor goes to row 12, the last one above the baseline.
    s += " * Nach Adafruit_GFX.h einbinden, dann setFont(&" + n + "). Der Cursor steht auf der Zeile\n";
    s += " * über der Grundlinie: die Oberkante der Zelle bei Zeile T gibt setCursor(x, T + " + gross +
         "_ASCENT - 1). */\n\n";
    // Opens the include guard that the final #endif of the text closes; the conditionals for
    // PROGMEM in between are closed on their own.
    CQuelltext::waechterAnfang(s, "", n, "_GFX_H");
    // On the AVR the font belongs in flash whatever was included before: an empty PROGMEM
    // of our own would put it in RAM without a word.
    s += "#if defined(__AVR__)\n#include <avr/pgmspace.h>\n#endif\n#ifndef PROGMEM\n#define PROGMEM\n#endif\n\n";
    // lesenFuer takes the descent back out of this macro, because GFXfont has no field for it. A
    // line height of 16 with a descent of 3 gives 13.
    s += "#define " + gross + "_ASCENT " + std::to_string(schrift.zeilenhoehe - schrift.unterlaenge) + "\n\n";

    std::vector<std::uint8_t> bitmap;
    std::vector<std::size_t> stellen;
    for (const auto* g : glyphen) {
        // The size before packing is the offset of this glyph. A first glyph of 5x7 has 35 pixels
        // and fills 5 bytes, so the next one starts at 5. stellen runs parallel to glyphen, which
        // glyphTabelle relies on.
        stellen.push_back(bitmap.size());
        Export::pixelPacken(*g, bitmap);
    }
    s += "static const uint8_t " + n + "Bitmaps[] PROGMEM = {\n";
    if (bitmap.empty()) {
        bitmap.push_back(0); // C wants one value; no glyph points at it
    }
    CQuelltext::hexZeilen(s, bitmap, 12);
    s += "};\n\n";

    s += "static const GFXglyph " + n + "Glyphs[] PROGMEM = {\n";
    s += "    /* bitmapOffset, width, height, xAdvance, xOffset, yOffset */\n";
    glyphTabelle(s, glyphen, stellen, erster, letzter);
    s += "};\n\n";
    // The casts remove const, since the library declares both pointers in GFXfont as non-const.
    // The reader therefore has to find the array names behind a cast.
    s += "static const GFXfont " + n + " PROGMEM = {(uint8_t *)" + n + "Bitmaps, (GFXglyph *)" + n + "Glyphs, " +
         hex2(erster) + ", " + hex2(letzter) + ", " + std::to_string(schrift.zeilenhoehe) + "};\n\n";
    s += "#endif\n";
    return s;
}

// Computes the size without building the tables, and so has to follow the layout of schreiben: a
// bitmap of at least one byte, because an empty one gets a single zero, and a table row for gaps
// as well. Codes 0x20 to 0x7E make 95 rows, so 760 bytes of table and 16 for the font are added to
// the bitmap. The glyphs need not be sorted; an empty font counts 0.
std::size_t geraeteBytes(const GeraeteSchrift& schrift)
{
    if (schrift.glyphen.empty()) {
        return 0;
    }
    std::size_t bitmap = 0;
    std::uint32_t erster = schrift.glyphen.front().zeichen;
    std::uint32_t letzter = erster;
    for (const auto& g : schrift.glyphen) {
        bitmap += Export::gepackteBytes(g.breite, g.hoehe);
        erster = std::min(erster, g.zeichen);
        letzter = std::max(letzter, g.zeichen);
    }
    return std::max<std::size_t>(bitmap, 1) + 8 * static_cast<std::size_t>(letzter - erster + 1) + 16;
}

namespace {

// A GFXglyph's six numbers (offset, width, height, advance, x and y offset) as a glyph
// without its pixels; an empty box is none at all, an empty glyph without advance a filler.
GeraeteGlyphe glyphAusZahlen(const std::vector<std::int64_t>& w, unsigned zeichen)
{
    // Reads w[1] to w[5] without checking, so the caller must have made sure that there are six
    // numbers and that the box sides lie between 0 and 255.
    GeraeteGlyphe g;
    g.zeichen = zeichen;
    g.code = static_cast<int>(zeichen);
    g.breite = static_cast<int>(w[1]);
    g.hoehe = static_cast<int>(w[2]);
    g.vorschub = static_cast<int>(w[3]);
    g.x = static_cast<int>(w[4]);
    // The reverse of yOffset.
    g.y = static_cast<int>(w[5]) - 1;
    if (g.breite * g.hoehe == 0) {
        // A box with only one side at zero is made fully empty, so later comparisons do not see a
        // leftover size or position.
        g.breite = g.hoehe = g.x = g.y = 0;
    }
    // A space has no pixels but an advance and therefore stays a real glyph; only advance 0 marks
    // a row that stands for a gap.
    g.fueller = g.breite == 0 && g.vorschub == 0;
    return g;
}

// The value of the last "#define NAME_ASCENT n" of the code.
std::optional<int> aufstiegsMakro(const std::string& code)
{
    std::optional<int> aufstieg;
    const std::string makro = "#define ";
    for (std::size_t p = code.find(makro); p != std::string::npos; p = code.find(makro, p + 1)) {
        // On a last line without a line break ende is npos. The count computed from it is still
        // larger than the rest of the text, and substr cuts it off at the end.
        const auto ende = code.find('\n', p);
        const std::string_view zeile = std::string_view(code).substr(p + makro.size(), ende - p - makro.size());
        const auto leer = zeile.find(' ');
        // The name has to end in _ASCENT and be followed by a blank, so a macro without a value is
        // passed over. A value that is not a number leaves an earlier find in place.
        if (leer != std::string_view::npos && zeile.substr(0, leer).ends_with("_ASCENT")) {
            if (const auto a = CQuelltext::zahl(zeile.substr(leer + 1))) {
                aufstieg = static_cast<int>(*a);
            }
        }
    }
    return aufstieg;
}

} // namespace

namespace {

// The GFXglyph rows of first..last into `schrift` (of those `anfrage` asks, where it asks),
// each with its pixels out of the bitmap.
Status glyphenLesen(const std::vector<std::string_view>& eintraege, unsigned erster,
                    const std::vector<std::uint8_t>& bytes, const std::string& bitmapName,
                    const Export::Anfrage* anfrage, GeraeteSchrift& schrift)
{
    schrift.glyphen.reserve(eintraege.size());
    std::uint64_t pixel = 0;
    Export::Auswahl auswahl(anfrage);
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const auto d = CQuelltext::datensatz(eintraege[i]);
        std::vector<std::int64_t> w;
        // A row that cannot be split counts as having no fields, and a field that is not a number
        // is dropped. Both end in the count check below instead of needing messages of their own.
        for (const auto& f : d.value_or(std::vector<CQuelltext::Feld>{})) {
            if (const auto z = CQuelltext::zahl(f.wert)) {
                w.push_back(*z);
            }
        }
        // The table holds no codes; a glyph's code follows from its row. With first = 0x20, row 33
        // is 0x41.
        const unsigned zeichen = erster + static_cast<unsigned>(i);
        // The count is tested first because the other conditions index into w. The bound of 255
        // keeps the products of the sides small.
        if (w.size() != 6 || w[1] < 0 || w[1] > 255 || w[2] < 0 || w[2] > 255) {
            return Status::fehler("Glyphe " + codeKommentar(zeichen) +
                                  ": nicht sechs Zahlen in {} mit Breite und Höhe 0 bis 255");
        }
        GeraeteGlyphe g = glyphAusZahlen(w, zeichen);
        // No two glyphs of a font share their pixels: all boxes together hold no more
        // pixels than the bitmap has bits, so a line of glyph table cannot stand for a
        // picture of 255 x 255 again and again.
        pixel += static_cast<std::uint64_t>(g.breite) * static_cast<std::uint64_t>(g.hoehe);
        // A header from schreiben passes, since each glyph occupies at least as many bits as it
        // has pixels. With a bitmap of 100 bytes, 22 boxes of 5x7 use 770 of the 800 bits, and the
        // 23rd would reach 805 and is refused.
        if (pixel > 8 * static_cast<std::uint64_t>(bytes.size())) {
            return Status::fehler("Glyphe " + codeKommentar(zeichen) + ": die Glyphen zeichnen mehr Pixel, als " +
                                  bitmapName + " Bits hat (" + std::to_string(8 * bytes.size()) + ")");
        }
        // A negative offset is taken as 0 here, so the conversion to an unsigned index cannot wrap
        // round to a huge value.
        const auto stelle = static_cast<std::size_t>(std::max<std::int64_t>(0, w[0]));
        // A filler not asked for stands for nothing; another glyph not asked for is only
        // checked to lie within the bitmap.
        if (g.fueller && !auswahl.gefragt(zeichen)) {
            continue;
        }
        if (!auswahl.nehmen(zeichen)) {
            // The offset is compared with the size before the subtraction, so bytes.size() -
            // stelle cannot wrap below zero.
            if (g.breite * g.hoehe > 0 &&
                (stelle > bytes.size() || Export::gepackteBytes(g.breite, g.hoehe) > bytes.size() - stelle)) {
                return Status::fehler("Glyphe " + codeKommentar(zeichen) +
                                      ": die Pixel reichen über das Ende der Bitmap");
            }
            continue;
        }
        // An empty glyph needs no pixels, so its offset may lie anywhere. For the same reason the
        // offset is cut to the size below: subspan must not start past the end.
        bool ganz = stelle <= bytes.size() || g.breite * g.hoehe == 0;
        if (ganz) {
            Export::BitLeser bits(std::span<const std::uint8_t>(bytes).subspan(std::min(stelle, bytes.size())));
            ganz = Export::pixelLesen(bits, g);
        }
        if (!ganz) {
            return Status::fehler("Glyphe " + codeKommentar(zeichen) + ": die Pixel reichen über das Ende der Bitmap");
        }
        schrift.glyphen.push_back(std::move(g));
    }
    auswahl.abschliessen(schrift);
    return erledigt();
}

// The shared reader: anfrage is null when the whole font is wanted. Each step needs the one before
// it, from the font's name to its fields to the arrays they name, and the first that fails ends
// the reading with a message.
Ergebnis<GeraeteSchrift> lesenFuer(std::string_view text, const Export::Anfrage* anfrage)
{
    using E = Ergebnis<GeraeteSchrift>;
    // Comments must go before anything is split at commas and braces: schreiben puts the
    // characters themselves into the row comments, among them the comma and the curly brackets.
    const auto ohne = CQuelltext::ohneKommentare(text);
    if (!ohne) {
        return E::fehler(ohne.meldung());
    }
    const std::string code = CQuelltext::ersteZweige(*ohne);
    const auto fontName = CQuelltext::variableVomTyp(code, "GFXfont");
    const auto fontInhalt = fontName ? CQuelltext::initialisierer(code, *fontName) : std::nullopt;
    if (!fontInhalt) {
        return E::fehler("keine GFX-Schrift: kein GFXfont mit Initialisierer");
    }
    const auto felder = CQuelltext::elemente(*fontInhalt);
    // Fewer than five fields cannot be a GFXfont; fields after the fifth are not looked at.
    if (felder.size() < 5) {
        return E::fehler("GFXfont " + *fontName + ": " + std::to_string(felder.size()) +
                         " Felder statt bitmap, glyph, first, last, yAdvance");
    }
    const auto wert = [&](std::size_t i) { return CQuelltext::feld(felder[i]).wert; };
    const auto erster = CQuelltext::zahl(wert(2));
    const auto letzter = CQuelltext::zahl(wert(3));
    const auto zeilenhoehe = CQuelltext::zahl(wert(4));
    // The bounds make the later conversions lossless: first is not negative, last is at least
    // first and at most 0xFFFF, so the count below lies between 1 and 65536.
    if (!erster || !letzter || !zeilenhoehe || *erster < 0 || *letzter < *erster || *letzter > 0xFFFF) {
        return E::fehler("GFXfont " + *fontName + ": first, last oder yAdvance ist keine passende Zahl");
    }
    const auto bitmapInhalt = CQuelltext::initialisierer(code, CQuelltext::name(wert(0)));
    const auto glyphInhalt = CQuelltext::initialisierer(code, CQuelltext::name(wert(1)));
    if (!bitmapInhalt || !glyphInhalt) {
        return E::fehler("GFXfont " + *fontName + ": die Bitmap oder die Glyphen stehen nicht in der Datei");
    }
    // Values outside 0 to 0xFF are refused here, so the copy into bytes loses nothing.
    const auto bitmap = CQuelltext::zahlen(*bitmapInhalt, 0, 0xFF);
    if (!bitmap) {
        return E::fehler(std::string(CQuelltext::name(wert(0))) + ": " + bitmap.meldung());
    }
    const std::vector<std::uint8_t> bytes(bitmap->begin(), bitmap->end());
    const auto eintraege = CQuelltext::elemente(*glyphInhalt);
    const auto anzahl = static_cast<std::size_t>(*letzter - *erster + 1);
    if (eintraege.size() != anzahl) {
        return E::fehler(std::string(CQuelltext::name(wert(1))) + " hält " + std::to_string(eintraege.size()) +
                         " Glyphen, first bis last sind " + std::to_string(anzahl));
    }
    GeraeteSchrift schrift;
    schrift.zeilenhoehe = static_cast<int>(*zeilenhoehe);
    // Our own macro, where the file has it; a foreign file leaves the baseline under the line.
    if (const auto a = aufstiegsMakro(*ohne)) {
        // Reverses the macro of schreiben: line height 16 and ascent 13 leave a descent of 3.
        schrift.unterlaenge = schrift.zeilenhoehe - *a;
    }
    const std::string bitmapName(CQuelltext::name(wert(0)));
    if (auto ok = glyphenLesen(eintraege, static_cast<unsigned>(*erster), bytes, bitmapName, anfrage, schrift); !ok) {
        return E::fehler(ok.meldung());
    }
    return schrift;
}

} // namespace

Ergebnis<GeraeteSchrift> lesen(std::string_view text)
{
    return lesenFuer(text, nullptr);
}

Ergebnis<GeraeteSchrift> lesenGefragt(std::string_view text, const Export::Anfrage& anfrage)
{
    return lesenFuer(text, &anfrage);
}

} // namespace Gfx

namespace Export {
namespace {

// Uses one auszug for both the glyphs and the hints, so the codes the head comment lists as left
// out are those missing from the table.
Ergebnis<std::string> gfxSchreiben(const Satz& satz, const Ausgabe& ausgabe)
{
    const auto a = auszug(satz, ausgabe);
    if (!a) {
        return Ergebnis<std::string>::fehler(a.meldung());
    }
    // With characters beyond the codes the font's indices are code points; without, the codes
    // as they always were.
    return Gfx::schreiben(a->schrift, ausgabe.name, kopfHinweise(satz, ausgabe, *a), !ausgabe.unicode.empty());
}

Ergebnis<std::vector<std::uint8_t>> gfxBytesLesen(std::string_view inhalt)
{
    // schreiben names the bitmap after the font with this ending, hence the search by the end of
    // the name.
    return arrayBytes(inhalt, "Bitmaps", true);
}

std::size_t gfxGeraeteBytes(const Satz& satz, const Ausgabe& ausgabe)
{
    const auto a = auszug(satz, ausgabe);
    // A font that cannot be made counts as 0 bytes; the reason is not passed on here.
    return a ? Gfx::geraeteBytes(a->schrift) : 0;
}

// GFX's limits, and the codes a range with gaps fills with empty glyphs; with characters
// beyond the codes, a gap is refused.
std::vector<Zielbefund> gfxBefunde(const Satz& satz, const Ausgabe& ausgabe)
{
    auto befunde = schriftBefunde(satz, ausgabe, Gfx::pruefen);
    const auto a = auszug(satz, ausgabe);
    if (!a) {
        return befunde;
    }
    if (!ausgabe.unicode.empty()) {
        if (const auto lauf = Gfx::laufPruefen(a->schrift); !lauf) {
            // The flag is true because schreiben refuses such a font. The finding about gaps
            // between codes below carries false, since there the header is still written.
            befunde.push_back({true, lauf.meldung()});
        }
        return befunde;
    }
    std::vector<int> codes;
    for (const auto& g : a->schrift.glyphen) {
        codes.push_back(g.code);
    }
    if (!codes.empty()) {
        const auto [klein, gross] = std::minmax_element(codes.begin(), codes.end());
        // Codes 65, 66 and 70 are three, but 65 to 70 spans six, so three empty glyphs will be
        // added and the finding is reported.
        if (static_cast<int>(codes.size()) != *gross - *klein + 1) {
            befunde.push_back({false, "GFX hält einen zusammenhängenden Bereich: die Codes ohne Glyphe von " +
                                          std::to_string(*klein) + " bis " + std::to_string(*gross) +
                                          " werden leere Glyphen mit Vorschub 0"});
        }
    }
    return befunde;
}

} // namespace

// A const object at namespace scope would be visible in this source file only; extern gives it the
// external linkage other files need to refer to it.
extern const Formateintrag EINTRAG_Gfx = {
    .format = Format::Gfx,
    .name = "gfx",
    .endung = ".h",
    .titel = "Adafruit GFX (.h)",
    .beschreibung = "GFXfont f\xC3\xBCr Adafruit GFX: knappe Boxen, ein Codebereich",
    .art = Art::Geraeteschrift,
    .schreiben = gfxSchreiben,
    .bytesLesen = gfxBytesLesen,
    .decodieren = geraetDecodieren,
    .geraeteBytes = gfxGeraeteBytes,
    .optionen = {Option::LeereBehalten},
    .nameImInhalt = true,
    .schriftLesen = Gfx::lesen,
    .schriftGefragtLesen = Gfx::lesenGefragt,
    .zielBefunde = gfxBefunde,
    .laesstAus = auszugLaesstAus,
    .auslassGrund = auszugGrund,
    .grosseZellen = true,
    .nimmtZusatzglyphen = true,
};

} // namespace Export
