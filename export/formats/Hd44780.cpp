/*
 * Turns chosen codes of a character set into a C header of custom characters for HD44780 displays
 * and reads such a header back. Writing checks the codes first, then packs each glyph into row
 * bytes and emits the same pattern twice, as rows per character and as a flat CGRAM image. Reading
 * finds the arrays by their names and accepts them only if both copies agree. Both the expected
 * font and the one read back are built by the same helper, so they can be compared. The entry at
 * the end hooks these functions into the export's table of formats through thin adapters.
 */
#include "export/formats/Hd44780.hpp"

#include "export/CQuelltext.hpp"
#include "export/Layout.hpp"
#include "export/formats/Geraeteformate.hpp"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace Hd44780 {
namespace {

std::string codeText(int code)
{
    return "Code " + std::to_string(code);
}

// The glyph of one code as the export reads it; a message naming the code otherwise.
Ergebnis<Glyphen::Bitmap> glyphe(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code)
{
    // Checked before the read so that a code outside the set gets its own message instead of
    // reaching glyphenLesen.
    if (code < 0 || code >= MODUL_ALLGEMEIN::ANZAHL_CODES) {
        return Ergebnis<Glyphen::Bitmap>::fehler(codeText(code) + " gibt es nicht");
    }
    // The range names the same code at both ends, so a successful read yields the one glyph that
    // is taken from the front below.
    auto glyphen = Export::glyphenLesen(satz, {code, code});
    if (!glyphen) {
        return Ergebnis<Glyphen::Bitmap>::fehler(glyphen.meldung());
    }
    return std::move(glyphen->front());
}

// Packs the first SPALTEN pixels of a row into the low bits, leftmost column highest. With five
// columns, pixels in columns 0 and 4 give 0x10 | 0x01 = 0x11, and columns 1 to 3 give 0x0E. Pixels
// further right are dropped without notice; befunde is what reports them.
std::uint8_t zeilenByte(const Glyphen::Bitmap& g, int zeile)
{
    std::uint8_t b = 0;
    for (int s = 0; s < SPALTEN; ++s) {
        if (g.pixel(zeile, s)) {
            b = static_cast<std::uint8_t>(b | (1U << (SPALTEN - 1 - s)));
        }
    }
    return b;
}

// The CGRAM bytes of all characters, one after the other.
std::vector<std::uint8_t> cgram(const std::vector<Glyphen::Bitmap>& glyphen, Form f)
{
    std::vector<std::uint8_t> bytes;
    for (const auto& g : glyphen) {
        for (int z = 0; z < f.bytesJeZeichen; ++z) {
            // A 5x10 character occupies 16 bytes, so rows 10 to 15 are filled with 0. Without this
            // padding the second character would start at byte 10 instead of 16.
            bytes.push_back(z < f.zeilen ? zeilenByte(g, z) : 0);
        }
    }
    return bytes;
}

// Unpacks row bytes into one 0 or 1 per pixel, row by row from the top, reversing zeilenByte. The
// height is the number of bytes passed, so callers must leave out the CGRAM padding: 16 bytes
// would make a glyph 16 rows high.
Export::GeraeteGlyphe zeichen(int code, std::span<const std::uint8_t> zeilen)
{
    Export::GeraeteGlyphe g;
    g.zeichen = static_cast<std::uint32_t>(code);
    g.code = code;
    g.breite = SPALTEN;
    g.hoehe = static_cast<int>(zeilen.size());
    g.y = -g.hoehe; // the whole character above the baseline, as the display has no descent
    g.vorschub = SPALTEN;
    for (const std::uint8_t b : zeilen) {
        for (int s = 0; s < SPALTEN; ++s) {
            g.pixel.push_back(static_cast<std::uint8_t>((b >> (SPALTEN - 1 - s)) & 1U));
        }
    }
    return g;
}

} // namespace

// The code the display must hold to show a CGRAM character. For 5x10 the pattern number sits in
// bits 2 and 1, hence the doubling: character 3 becomes code 6, binary 110. For 5x8 the number is
// the code itself.
int ddramCode(Form f, int cgram)
{
    return f.zeilen == 10 ? 2 * cgram : cgram;
}

// Picks the character form from the cell height: 10 and 11 give ten rows, at most 4 characters and
// 16 bytes each. Any other height, even 16, falls back to the default form. An 11-row cell
// therefore passes only while its last row is blank, as befunde reports ink from row 10 on.
Form form(int hoehe)
{
    if (hoehe == 10 || hoehe == 11) {
        return {10, 4, 16};
    }
    return {};
}

// Codes 0 upwards, as many as the CGRAM holds in the form for this height; for height 10 that is
// 0, 1, 2, 3.
std::vector<int> standardCodes(int hoehe)
{
    std::vector<int> codes(static_cast<std::size_t>(form(hoehe).hoechstens));
    for (std::size_t i = 0; i < codes.size(); ++i) {
        codes[i] = static_cast<int>(i);
    }
    return codes;
}

// Collects every reason why the codes cannot be written, in Hd44780 terms, and does not stop at
// the first. An empty result is the precondition schreiben relies on. Repeated codes are not
// reported; each occurrence takes its own CGRAM place.
std::vector<std::string> befunde(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes)
{
    std::vector<std::string> aus;
    const Form f = form(satz.DIMENSION2.HOEHE);
    const std::string groesse = "5x" + std::to_string(f.zeilen);
    // What the glyph was compared with: the character's corner of the project's cell.
    const std::string verglichen = ", verglichen mit den " + groesse + " Pixeln oben links der Zelle " +
                                   MODUL_ALLGEMEIN::dimensionText(satz.DIMENSION2);
    if (codes.empty()) {
        aus.push_back("kein Code gewählt");
    }
    // The index hoechstens is the first place beyond the limit, and the size check guarantees that
    // it exists. With a limit of 4 and six codes chosen, the message names codes[4], the fifth.
    if (static_cast<int>(codes.size()) > f.hoechstens) {
        aus.push_back(std::to_string(codes.size()) + " Codes gewählt, das CGRAM hält höchstens " +
                      std::to_string(f.hoechstens) + " Zeichen " + groesse +
                      " (erster zu viel: " + codeText(codes[static_cast<std::size_t>(f.hoechstens)]) + ")");
    }
    for (const int code : codes) {
        const auto g = glyphe(satz, code);
        if (!g) {
            aus.push_back(g.meldung());
            continue;
        }
        // The start value -1 keeps a glyph without ink below both limits, so a blank character is
        // accepted. The whole cell is scanned, not just the 5-pixel corner, because ink outside
        // that corner is what has to be found.
        int rechts = -1;
        int unten = -1;
        for (int z = 0; z < g->hoehe(); ++z) {
            for (int s = 0; s < g->breite(); ++s) {
                if (g->pixel(z, s)) {
                    rechts = std::max(rechts, s);
                    unten = std::max(unten, z);
                }
            }
        }
        // Column numbers start at 0, so a pixel in column 5 is already the sixth. Width and height
        // are tested independently, and one glyph can yield both messages.
        if (rechts >= SPALTEN) {
            aus.push_back(codeText(code) + " ist breiter als 5 Pixel (gesetzt bis Spalte " + std::to_string(rechts) +
                          "), ein HD44780-Zeichen hat die Spalten 0 bis 4" + verglichen);
        }
        if (unten >= f.zeilen) {
            aus.push_back(codeText(code) + " ist höher als " + std::to_string(f.zeilen) +
                          " Zeilen (gesetzt bis Zeile " + std::to_string(unten) + "), ein HD44780-Zeichen " + groesse +
                          " hat die Zeilen 0 bis " + std::to_string(f.zeilen - 1) + verglichen);
        }
    }
    return aus;
}

// Counts the padding too: four 5x10 characters take 4 * 16 = 64 bytes. A negative count is treated
// as 0, since the conversion to size_t would otherwise turn it into a huge number.
std::size_t geraeteBytes(int anzahl, int hoehe)
{
    return static_cast<std::size_t>(std::max(0, anzahl)) * static_cast<std::size_t>(form(hoehe).bytesJeZeichen);
}

// Builds the font that lesen should return for the same codes, without going through text. It
// packs and unpacks the rows with the same helpers as the export, but does not call befunde: ink
// outside the character's corner is cut off here, not refused.
Ergebnis<Export::GeraeteSchrift> erwartet(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes)
{
    const Form f = form(satz.DIMENSION2.HOEHE);
    Export::GeraeteSchrift schrift;
    schrift.zeilenhoehe = f.zeilen;
    for (const int code : codes) {
        const auto g = glyphe(satz, code);
        if (!g) {
            return Ergebnis<Export::GeraeteSchrift>::fehler(g.meldung());
        }
        std::vector<std::uint8_t> zeilen;
        for (int z = 0; z < f.zeilen; ++z) {
            zeilen.push_back(zeilenByte(*g, z));
        }
        schrift.glyphen.push_back(zeichen(code, zeilen));
    }
    return schrift;
}

Ergebnis<std::string> schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes,
                                std::string_view name, std::string_view quelle)
{
    using E = Ergebnis<std::string>;
    if (!Export::istCName(name)) {
        return E::fehler("„" + std::string(name) + "“ ist kein Name, den ein C-Compiler annimmt");
    }
    // Only the first finding becomes the error message. Passing this point also means that each
    // code has been read successfully once.
    if (const auto b = befunde(satz, codes); !b.empty()) {
        return E::fehler(b.front());
    }
    const Form f = form(satz.DIMENSION2.HOEHE);
    std::vector<Glyphen::Bitmap> glyphen;
    for (const int code : codes) {
        // Dereferenced without a test because befunde has just read the same codes and would have
        // reported a failure.
        glyphen.push_back(*glyphe(satz, code));
    }
    const std::string n(name);
    const std::string anzahl = std::to_string(codes.size());
    const std::string groesse = "5x" + std::to_string(f.zeilen);
    const auto bytes = cgram(glyphen, f);

    std::string s;
    s += "/* " + n + ": " + anzahl + " eigene Zeichen " + groesse + " für HD44780-Anzeigen";
    if (!quelle.empty()) {
        s += ", aus " + CQuelltext::kommentarSicher(quelle);
    }
    s += ".\n * Je Zeile ein Byte von oben, die linke Spalte in Bit 4.\n";
    s += " * Laden: Befehl 0x40 (CGRAM-Adresse 0), dann die Bytes von " + n + "_cgram als Daten.\n";
    if (f.zeilen == 10) {
        // 5 x 10: character code bits 2 and 1 pick the pattern, bits 3 and 0 are ignored.
        s += " * Zeigen: CGRAM-Zeichen i ist im DDRAM der Code 2*i (ebenso 2*i+1, 2*i+8, 2*i+9), siehe\n";
        s += " * " + n + "_ddram; 5x10 belegt 16 Bytes je Zeichen, die Zeilen 10 bis 15 sind 0. */\n";
    } else {
        s += " * Zeigen: CGRAM-Zeichen i ist im DDRAM der Code i (ebenso i+8), siehe " + n + "_ddram. */\n";
    }
    // Opens the include guard; the matching #endif is the last line appended to the text.
    CQuelltext::waechterAnfang(s, "HD44780_", n, "_H");
    s += "#include <stdint.h>\n\n";
    s += "static const uint8_t " + n + "[" + anzahl + "][" + std::to_string(f.zeilen) + "] = {\n";
    for (std::size_t i = 0; i < glyphen.size(); ++i) {
        // Takes only the visible rows of a character from the padded image. For character 1 in
        // 5x10 that is bytes 16 to 25, leaving out 26 to 31.
        std::vector<std::uint8_t> zeilen(bytes.begin() + static_cast<std::ptrdiff_t>(i * f.bytesJeZeichen),
                                         bytes.begin() + static_cast<std::ptrdiff_t>(i * f.bytesJeZeichen + f.zeilen));
        std::string reihe;
        CQuelltext::hexZeilen(reihe, zeilen, zeilen.size());
        reihe.pop_back(); // the line break, for the comment
        reihe.pop_back(); // the comma inside the braces
        // hexZeilen indents its line by four spaces, which substr(4) removes so that the values
        // sit directly inside the braces.
        s += "    {" + reihe.substr(4) + "}, /* CGRAM " + std::to_string(i) + ": " + codeText(codes[i]) + " */\n";
    }
    s += "};\n\n";
    s += "static const uint8_t " + n + "_cgram[" + std::to_string(bytes.size()) + "] = {\n";
    // One line of output per character, padding included, so line i of the array is CGRAM
    // character i.
    CQuelltext::hexZeilen(s, bytes, f.bytesJeZeichen);
    s += "};\n\n";
    s += "/* Der Code im Projekt zu jedem CGRAM-Zeichen. */\n";
    s += "static const uint8_t " + n + "_codes[" + anzahl + "] = {";
    for (std::size_t i = 0; i < codes.size(); ++i) {
        s += (i == 0 ? "" : ", ") + std::to_string(codes[i]);
    }
    s += "};\n\n";
    s += "/* Der Code, den das DDRAM für jedes CGRAM-Zeichen hält, damit die Anzeige es zeigt. */\n";
    s += "static const uint8_t " + n + "_ddram[" + anzahl + "] = {";
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // The index i is the CGRAM place, not the project's code: in 5x10 the array reads 0, 2, 4,
        // 6 whichever codes were chosen.
        s += (i == 0 ? "" : ", ") + std::to_string(ddramCode(f, static_cast<int>(i)));
    }
    s += "};\n\n#endif\n";
    return s;
}

namespace {

// NAME of the first array NAME_codes with an initializer.
std::optional<std::string> basisName(const std::string& code)
{
    std::optional<std::string> basis;
    for (std::size_t i = code.find("_codes"); i != std::string::npos; i = code.find("_codes", i + 1)) {
        std::size_t anfang = i;
        // Walks back over identifier characters to the start of the name that ends in _codes.
        while (anfang > 0 &&
               (std::isalnum(static_cast<unsigned char>(code[anfang - 1])) != 0 || code[anfang - 1] == '_')) {
            --anfang;
        }
        // The 6 is the length of "_codes". For "lcd_codes" at the start of the text, i is 3 and
        // the name tested is the nine characters from 0. A mention without an initializer is
        // passed over and the search goes on.
        if (CQuelltext::initialisierer(code, code.substr(anfang, i + 6 - anfang))) {
            basis = code.substr(anfang, i - anfang);
            break;
        }
    }
    return basis;
}

} // namespace

// Reads a written header back into a font and checks it on the way. Comments are removed first, so
// the names and numbers in them cannot be mistaken for data. NAME_ddram is not consulted; the
// glyphs carry the project's codes from NAME_codes.
Ergebnis<Export::GeraeteSchrift> lesen(std::string_view text)
{
    using E = Ergebnis<Export::GeraeteSchrift>;
    const auto code = CQuelltext::ohneKommentare(text);
    if (!code) {
        return E::fehler(code.meldung());
    }
    // The arrays are found by the names the writer gives them: NAME, NAME_cgram, NAME_codes.
    const std::optional<std::string> basis = basisName(*code);
    if (!basis) {
        return E::fehler("keine HD44780-Ausgabe: das Feld NAME_codes fehlt");
    }
    const auto zeilenFeld = CQuelltext::initialisierer(*code, *basis);
    const auto cgramFeld = CQuelltext::initialisierer(*code, *basis + "_cgram");
    const auto codesFeld = CQuelltext::initialisierer(*code, *basis + "_codes");
    if (!zeilenFeld || !cgramFeld) {
        return E::fehler("keine HD44780-Ausgabe: " + *basis + " oder " + *basis + "_cgram fehlt");
    }
    const auto codes = CQuelltext::zahlen(*codesFeld, 0, MODUL_ALLGEMEIN::ANZAHL_CODES - 1);
    const auto cgramBytes = CQuelltext::zahlen(*cgramFeld, 0, 0xFF);
    if (!codes || !cgramBytes) {
        return E::fehler((codes ? *basis + "_cgram: " + cgramBytes.meldung() : *basis + "_codes: " + codes.meldung()));
    }
    std::vector<std::vector<std::int64_t>> reihen;
    // Each element must be a braced row list. Its values are joined with commas again so that the
    // same number parser can check them, here against 0x1F, as a row has five pixels.
    for (const auto element : CQuelltext::elemente(*zeilenFeld)) {
        const auto s = CQuelltext::datensatz(element);
        if (!s) {
            return E::fehler(*basis + ": Zeichen " + std::to_string(reihen.size()) + " steht nicht in {}");
        }
        std::string werte;
        for (const auto& f : *s) {
            werte += std::string(f.wert) + ",";
        }
        auto zahlen = CQuelltext::zahlen(werte, 0, 0x1F);
        if (!zahlen) {
            return E::fehler(*basis + ": Zeichen " + std::to_string(reihen.size()) + ": " + zahlen.meldung());
        }
        reihen.push_back(std::move(*zahlen));
    }
    // Every character needs its code. Refusing an empty list here also makes front() below valid.
    if (reihen.size() != codes->size() || reihen.empty()) {
        return E::fehler(*basis + " hält " + std::to_string(reihen.size()) + " Zeichen, " + *basis + "_codes nennt " +
                         std::to_string(codes->size()));
    }
    // The first character decides the form; the others are held to the same row count in the loop
    // below.
    const int zeilen = static_cast<int>(reihen.front().size());
    if (zeilen != 8 && zeilen != 10) {
        return E::fehler(*basis + ": ein Zeichen hat " + std::to_string(zeilen) + " Zeilen, nicht 8 oder 10");
    }
    const Form f = form(zeilen);
    // This size check keeps the index into the CGRAM bytes in range: row 3 of 5x10 character 1 is
    // byte 1 * 16 + 3 = 19.
    if (cgramBytes->size() != reihen.size() * static_cast<std::size_t>(f.bytesJeZeichen)) {
        return E::fehler(*basis + "_cgram hält " + std::to_string(cgramBytes->size()) + " Bytes statt " +
                         std::to_string(reihen.size() * static_cast<std::size_t>(f.bytesJeZeichen)));
    }
    Export::GeraeteSchrift schrift;
    schrift.zeilenhoehe = zeilen;
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        // Has to come before the comparison, which indexes this character's rows up to the common
        // count.
        if (static_cast<int>(reihen[i].size()) != zeilen) {
            return E::fehler(*basis + ": Zeichen " + std::to_string(i) + " hat " + std::to_string(reihen[i].size()) +
                             " Zeilen statt " + std::to_string(zeilen));
        }
        std::vector<std::uint8_t> bytes;
        for (int z = 0; z < f.bytesJeZeichen; ++z) {
            const auto im = (*cgramBytes)[i * static_cast<std::size_t>(f.bytesJeZeichen) + static_cast<std::size_t>(z)];
            // Both copies of the pattern must match, and bytes past the last row must be 0. One
            // changed value in either array thus fails the read instead of silently choosing one
            // copy.
            if (im != (z < zeilen ? reihen[i][static_cast<std::size_t>(z)] : 0)) {
                return E::fehler(*basis + "_cgram weicht bei Zeichen " + std::to_string(i) + ", Zeile " +
                                 std::to_string(z) + " von " + *basis + " ab");
            }
            // Padding is compared but not kept, since zeichen takes the glyph's height from the
            // number of bytes.
            if (z < zeilen) {
                bytes.push_back(static_cast<std::uint8_t>(im));
            }
        }
        schrift.glyphen.push_back(zeichen(static_cast<int>((*codes)[i]), bytes));
    }
    return schrift;
}

} // namespace Hd44780

namespace Export {
namespace {

// The adapters for writing, size, expected font and findings all get their codes from
// gewaehlteCodes with the cell height, so they speak of the same characters in the same order.
Ergebnis<std::string> hd44780Schreiben(const Satz& satz, const Ausgabe& ausgabe)
{
    return Hd44780::schreiben(satz, gewaehlteCodes(ausgabe, satz.DIMENSION2.HOEHE), ausgabe.name, ausgabe.quelle);
}

// Takes the padded _cgram array rather than the rows, which matches the 16 bytes per 5x10
// character counted by hd44780GeraeteBytes.
Ergebnis<std::vector<std::uint8_t>> hd44780BytesLesen(std::string_view inhalt)
{
    return arrayBytes(inhalt, "_cgram", true);
}

std::size_t hd44780GeraeteBytes(const Satz& satz, const Ausgabe& ausgabe)
{
    return Hd44780::geraeteBytes(static_cast<int>(gewaehlteCodes(ausgabe, satz.DIMENSION2.HOEHE).size()),
                                 satz.DIMENSION2.HOEHE);
}

Ergebnis<GeraeteSchrift> hd44780Erwartet(const Satz& satz, const Ausgabe& ausgabe)
{
    return Hd44780::erwartet(satz, gewaehlteCodes(ausgabe, satz.DIMENSION2.HOEHE));
}

// Findings from Hd44780::befunde carry true: each of them also makes schreiben fail. The note on
// preset codes carries false, since writing goes ahead regardless.
std::vector<Zielbefund> hd44780Befunde(const Satz& satz, const Ausgabe& ausgabe)
{
    std::vector<Zielbefund> befunde;
    const auto codes = gewaehlteCodes(ausgabe, satz.DIMENSION2.HOEHE);
    for (auto& t : Hd44780::befunde(satz, codes)) {
        befunde.push_back({true, std::move(t)});
    }
    // The CGRAM's places follow the codes, so a preset one cannot be left out: said instead.
    std::vector<int> vorbelegt;
    std::copy_if(codes.begin(), codes.end(), std::back_inserter(vorbelegt),
                 [&](int c) { return istVorbelegt(satz, c); });
    // The note appears only when nothing else was found, and its wording switches between singular
    // and plural by the number of preset codes.
    if (befunde.empty() && !vorbelegt.empty()) {
        befunde.push_back({false, (vorbelegt.size() == 1 ? "Code " : "Die Codes ") + codeBereichText(vorbelegt) +
                                      (vorbelegt.size() == 1 ? " ist" : " sind") +
                                      " noch vorbelegt: das CGRAM erhält die Streifen der Vorbelegung"});
    }
    return befunde;
}

} // namespace

// A const object at namespace scope has internal linkage by default; extern makes the entry
// visible to other translation units. In the description, the escapes spell the two UTF-8 bytes of
// "ü", and the following "r" ends the second one because it is not a hex digit.
extern const Formateintrag EINTRAG_Hd44780 = {
    .format = Format::Hd44780,
    .name = "hd44780",
    .endung = ".h",
    .titel = "HD44780-Zeichen (.h)",
    .beschreibung = "bis 8 eigene Zeichen 5x8 (4 zu 5x10) f\xC3\xBCr Text-LCDs",
    .art = Art::Geraeteschrift,
    .schreiben = hd44780Schreiben,
    .bytesLesen = hd44780BytesLesen,
    .decodieren = geraetDecodieren,
    .geraeteBytes = hd44780GeraeteBytes,
    .nameImInhalt = true,
    .standardCodes = Hd44780::standardCodes,
    .schriftLesen = Hd44780::lesen,
    .schriftErwartet = hd44780Erwartet,
    .zielBefunde = hd44780Befunde,
};

} // namespace Export
