/*
 * Turns a glyph set into the content of an export file and reads such content back into glyphs,
 * through a table with one entry of function pointers for each format. ausgabeText and nimmtAn
 * first pass zelleImRahmen and then hand over to the entry; bytesLesen and decodieren find the
 * entry's readers by the same lookup. The asm, c and bin formats share kodieren for writing and
 * layoutDecodieren for reading, so they differ just in how the bytes stand in the file.
 * glyphVorschau sends a single glyph through writer and reader to show what a file would hold.
 */
#include "export/Formate.hpp"

#include "export/Geraeteformate.hpp"
#include "export/Modul_ZAHLEN.hpp"
#include "export/Bdf.hpp"
#include "export/CQuelltext.hpp"
#include "export/Namenstabelle.hpp"
#include "export/Png.hpp"
#include "export/Psf.hpp"
#include "glyphs/Glyphbox.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <optional>
#include <span>

namespace Export {
namespace {

// Must stay even: asmSchreiben ends a full line at this count without looking at parity, and an
// odd width would let an assembler pad inside the table.
constexpr std::size_t ASM_WERTE_JE_ZEILE = 16;

// Keywords of C (up to C23) and C++ (up to C++20) and the types of <stdint.h>: an array of
// such a name would not compile.
// clang-format off
constexpr std::string_view SCHLUESSELWOERTER[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "atomic_cancel", "atomic_commit",
    "atomic_noexcept", "auto", "bitand", "bitor", "bool", "break", "case", "catch", "char",
    "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval",
    "constexpr", "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield",
    "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit",
    "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long",
    "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or",
    "or_eq", "private", "protected", "public", "reflexpr", "register", "reinterpret_cast",
    "requires", "restrict", "return", "short", "signed", "sizeof", "static", "static_assert",
    "static_cast", "struct", "switch", "synchronized", "template", "this", "thread_local", "throw",
    "true", "try", "typedef", "typeid", "typename", "typeof", "typeof_unqual", "union", "unsigned",
    "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq", "_Bool",
    "_Complex", "_Generic", "_Noreturn",
    // what the header's own <stdint.h> defines
    "int8_t", "int16_t", "int32_t", "int64_t", "uint8_t", "uint16_t", "uint32_t", "uint64_t",
    "intptr_t", "uintptr_t", "intmax_t", "uintmax_t",
};
// clang-format on

// Windows-1252's letters in 0x80..0x9F as Unicode; 0 where the code page has none.
constexpr std::array<char32_t, 32> CP1252_80 = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Stops at three bytes, which covers everything up to 0xFFFF; the characters passed in come from
// CP1252_80 or lie below 0x100.
void utf8Anhaengen(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // 0xE4 gives 0xE4 >> 6 = 3 and so 0xC3, then the low six bits 0x24 and so 0xA4.
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        // 0x20AC gives 2, 2 and 0x2C for its 4, 6 and 6 bits, written as E2 82 AC.
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// "65 'A'": the code, and the character where it is a visible one of Windows-1252.
[[nodiscard]] std::string zeichenKommentar(int code)
{
    // The number is written for any code; a character follows where there is one to show. Its
    // quotes also keep a '*' or '/' from joining its neighbours into the end of a C comment.
    std::string s = std::to_string(code);
    char32_t zeichen = 0;
    // Control codes, 127, the no-break space 0xA0 and the soft hyphen 0xAD match no branch and
    // leave `zeichen` at 0, as nothing would be seen between the quotes.
    if (code > 32 && code < 127) {
        zeichen = static_cast<char32_t>(code);
    } else if (code >= 0x80 && code < 0xA0) {
        // The branch limits the index to 0..31. An entry of 0 means no character, so code 0x81
        // ends up as plain "129".
        zeichen = CP1252_80[static_cast<std::size_t>(code - 0x80)];
    } else if (code > 0xA0 && code != 0xAD && code <= 0xFF) {
        zeichen = static_cast<char32_t>(code); // Latin-1 and Unicode agree here
    }
    // The blank is left out of the visible range above and written here by hand, so it still shows
    // between its quotes.
    if (code == 32) {
        s += " ' '";
    } else if (zeichen != 0) {
        s += " '";
        utf8Anhaengen(s, zeichen);
        s += "'";
    }
    return s;
}

[[nodiscard]] std::string grossbuchstaben(std::string_view text)
{
    std::string s(text);
    // The lambda takes unsigned char because std::toupper is undefined for a negative char other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// "0xHH" of every byte, so a value is one copy of four characters (a whole set is 12288).
constexpr auto HEX_WERTE = [] {
    std::array<std::array<char, 4>, 256> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
        // The upper four bits pick the first digit and the lower four the second: index 0x1F takes
        // digits 1 and 15. The array is built at compile time and has no terminating zero, so it
        // has to be copied by length.
        t[i] = {'0', 'x', Modul_ZAHLEN::HEX_ZIFFERN[i >> 4U], Modul_ZAHLEN::HEX_ZIFFERN[i & 0x0FU]};
    }
    return t;
}();

// The values as "0xHH", each with `vor` before and `nach` after it ('\0': nothing), written
// in one go.
void werteAnhaengen(std::string& s, std::span<const std::uint8_t> werte, char vor, char nach)
{
    // Has to match what the loop writes for a value, or the string would keep zero bytes at its
    // end or be overrun. With ' ' before and ',' after, a value takes 6 characters and three
    // values take 18.
    const std::size_t breite = 4 + (vor != '\0' ? 1 : 0) + (nach != '\0' ? 1 : 0);
    const std::size_t alt = s.size();
    s.resize(alt + werte.size() * breite);
    // Taken after the resize, which may move the buffer and leave an earlier pointer dangling.
    char* p = s.data() + alt;
    for (const std::uint8_t w : werte) {
        if (vor != '\0') {
            *p++ = vor;
        }
        std::memcpy(p, HEX_WERTE[w].data(), 4);
        p += 4;
        if (nach != '\0') {
            *p++ = nach;
        }
    }
}

[[nodiscard]] std::string zeilenFehler(std::size_t nummer, std::string_view grund)
{
    return "Zeile " + std::to_string(nummer) + ": " + std::string(grund);
}

// Returns a view into the same text, so that text must outlive the result. Whitespace includes
// '\r', so lines of a file with CR LF breaks read the same once split at '\n'; a text of blanks
// comes back empty.
[[nodiscard]] std::string_view ohneRand(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())) != 0) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())) != 0) {
        s.remove_suffix(1);
    }
    return s;
}

// One byte value as C or an assembler writes it: 0x1F, 0X1f, $1F, 31, with an optional
// "u"/"U" suffix in C.
[[nodiscard]] std::optional<std::uint8_t> byteWert(std::string_view text)
{
    // The suffix goes before the base is chosen. 'u' is no hex digit, so no part of a number is
    // lost: "0x1Fu" becomes "0x1F".
    while (!text.empty() && (text.back() == 'u' || text.back() == 'U')) {
        text.remove_suffix(1);
    }
    int basis = 10;
    // Asks for more than two characters, so a bare "0x" stays decimal and is refused below, where
    // the parser stops at the 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        basis = 16;
    } else if (text.size() > 1 && text[0] == '$') {
        text.remove_prefix(1);
        basis = 16;
    }
    unsigned wert = 0;
    // from_chars skips no blanks and takes no '+', and for an unsigned target no '-' either, so
    // callers trim with ohneRand first.
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert, basis);
    // The end must be the text's end, which refuses "12a"; a number too large for unsigned arrives
    // as an error code and 256 fails the last test. "$1F" passes as 31.
    if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size() || wert > 0xFF) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(wert);
}

[[nodiscard]] bool istLabel(std::string_view zeile)
{
    // A label needs at least one character before its colon.
    if (zeile.size() < 2 || zeile.back() != ':') {
        return false;
    }
    // The second test is looser than istCName: it also lets through labels such as "1:" or
    // "_Font:", which an assembler source may hold although no C array could bear the name.
    return istCName(zeile.substr(0, zeile.size() - 1)) ||
           std::all_of(zeile.begin(), zeile.end() - 1, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Collects the values of the .db lines into one run of bytes, whatever the line lengths, so a
// glyph may begin in the middle of a line. Blank lines, comments and labels are skipped; anything
// else stops the reading with the number of its line.
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> asmLesen(std::string_view text)
{
    using E = Ergebnis<std::vector<std::uint8_t>>;
    std::vector<std::uint8_t> bytes;
    std::size_t nummer = 0;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        ende = ende == std::string_view::npos ? text.size() : ende;
        std::string_view zeile = text.substr(anfang, ende - anfang);
        // Moved on before the `continue` below, or a skipped line would be read again without end.
        // For a last line without a break it lands past the text and ends the loop.
        anfang = ende + 1;
        ++nummer;
        // The comment is cut off before trimming and the label test, so "font: ; table" still
        // counts as a label and a line with just a comment as blank.
        zeile = ohneRand(zeile.substr(0, zeile.find(';')));
        if (zeile.empty() || istLabel(zeile)) {
            continue;
        }
        // The length test protects the access to zeile[3]. As the line is already trimmed, a ".db"
        // without values has three characters and is refused here.
        if (zeile.size() < 4 || (!zeile.starts_with(".db") && !zeile.starts_with(".DB")) ||
            std::isspace(static_cast<unsigned char>(zeile[3])) == 0) {
            return E::fehler(zeilenFehler(nummer, "keine .db-Zeile"));
        }
        std::string_view rest = zeile.substr(4);
        for (int w = 1;; ++w) {
            const std::size_t komma = rest.find(',');
            // Without a further comma the rest of the line is the last value. An empty value is no
            // byte, so a comma at the line's end is an error: ".db 0x01," reports value 2.
            const auto wert = byteWert(ohneRand(rest.substr(0, komma)));
            if (!wert) {
                return E::fehler(zeilenFehler(nummer, "Wert " + std::to_string(w) + " ist kein Byte"));
            }
            bytes.push_back(*wert);
            if (komma == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(komma + 1);
        }
    }
    return bytes;
}

// C without its comments and preprocessor lines, line breaks kept so messages can name
// the line.
[[nodiscard]] std::string cOhneKommentare(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    // Stays true until the first character that is not blank, so an indented "#define" is dropped
    // too, while a '#' later in a line is copied.
    bool zeilenAnfang = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            // A comment without an end swallows the rest of the text.
            const std::size_t ende = text.find("*/", i + 2);
            const std::size_t bis = ende == std::string_view::npos ? text.size() : ende + 2;
            // Puts back as many line breaks as the comment spanned; zeileBei in cLesen counts them
            // to name a line of the original file.
            s.append(static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(i),
                                                         text.begin() + static_cast<std::ptrdiff_t>(bis), '\n')),
                     '\n');
            s.push_back(' ');
            // One short of the end, because the loop's ++i steps over the last character.
            i = bis - 1;
        } else if ((c == '/' && i + 1 < text.size() && text[i + 1] == '/') || (c == '#' && zeilenAnfang)) {
            const std::size_t ende = text.find('\n', i);
            // Stops before the line break, so the next round copies it and sets `zeilenAnfang`
            // again.
            i = (ende == std::string_view::npos ? text.size() : ende) - 1;
        } else {
            s.push_back(c);
            if (c == '\n') {
                zeilenAnfang = true;
            } else if (std::isspace(static_cast<unsigned char>(c)) == 0) {
                zeilenAnfang = false;
            }
        }
    }
    return s;
}

[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> cLesen(std::string_view original)
{
    using E = Ergebnis<std::vector<std::uint8_t>>;
    // Stripping comes first because the comments beside the glyphs can hold the very signs looked
    // for below: "125 '}'" would end the table early.
    const std::string text = cOhneKommentare(original);
    const auto zeileBei = [&text](std::size_t pos) {
        return 1 + static_cast<std::size_t>(
                       std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
    };
    // Takes the first brace in what is left. The braces of a "_CODES" macro as cSchreiben writes
    // it are gone by now, since they stand on a directive line.
    const std::size_t auf = text.find('{');
    if (auf == std::string::npos) {
        return E::fehler("keine Tabelle in geschweiften Klammern gefunden");
    }
    // The first closing brace ends the table, so the initializer has to be flat, without nested
    // braces.
    const std::size_t zu = text.find('}', auf);
    if (zu == std::string::npos) {
        return E::fehler(zeilenFehler(zeileBei(auf), "die Tabelle endet nicht mit }"));
    }
    std::vector<std::uint8_t> bytes;
    std::size_t pos = auf + 1;
    while (pos < zu) {
        std::size_t komma = text.find(',', pos);
        // A comma behind the closing brace belongs to later code, so the value ends at the brace
        // instead. `pos` then becomes zu + 1 and the loop ends.
        komma = komma == std::string::npos || komma > zu ? zu : komma;
        const std::string_view stueck = ohneRand(std::string_view(text).substr(pos, komma - pos));
        // An empty piece is accepted just at the brace and after at least one value; in "1,,2" the
        // empty piece ends at a comma and is refused.
        if (stueck.empty() && komma == zu && !bytes.empty()) {
            break; // the comma after the last value
        }
        const auto wert = byteWert(stueck);
        if (!wert) {
            // Skips the line breaks after the previous comma, so the message names the line the
            // value stands on. For an empty value the search halts at the comma or brace that
            // follows.
            const std::size_t erstes = text.find_first_not_of(" \t\r\n", pos);
            return E::fehler(zeilenFehler(zeileBei(std::min(erstes, komma)),
                                          "Wert " + std::to_string(bytes.size() + 1) + " ist kein Byte"));
        }
        bytes.push_back(*wert);
        pos = komma + 1;
    }
    return bytes;
}

} // namespace

// Decides whether kodieren accepts a name, which then serves as the label in assembler, as the
// array in C and, in capitals, as the prefix of the header's macros.
bool istCName(std::string_view name)
{
    // The test for an empty name has to come first, as front() needs a character.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) != 0) {
        return false;
    }
    // Compares with the ASCII ranges instead of calling std::isalnum, so the answer does not
    // depend on the locale and the bytes of an umlaut are refused.
    const bool zeichenOk = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    // "__x" and "_X" belong to the compiler and its library.
    const bool reserviert = name.size() > 1 && name[0] == '_' && (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z'));
    // The comparison is exact, so "int" is refused and "Int" passes.
    return zeichenOk && !reserviert &&
           std::find(std::begin(SCHLUESSELWOERTER), std::end(SCHLUESSELWOERTER), name) == std::end(SCHLUESSELWOERTER);
}

std::string dateiName(const Ausgabe& ausgabe)
{
    // The extension comes from the table of formats: the name "font" gives "font.asm" for asm and
    // "font.h" for c.
    return ausgabe.name + std::string(formatEintrag(ausgabe.format).endung);
}

// Describes the table in plain lines without comment signs; asmSchreiben puts "; " and cSchreiben
// " * " in front. A line must therefore hold no break and no end of a C comment, which is why
// source and date pass through kommentarSicher.
std::vector<std::string> beschreibung(const Ausgabe& ausgabe, int breite, int hoehe)
{
    const Layout l = ausgabe.layout;
    const int je = bytesJeZeichen(l, breite, hoehe);
    const bool msb = l.bitfolge == Bitfolge::Msb;
    // Chooses singular or plural by the number: 1 gives "1 Byte", 3 gives "3 Bytes".
    const auto anzahl = [](int n, std::string_view eins, std::string_view mehr) {
        return std::to_string(n) + " " + std::string(n == 1 ? eins : mehr);
    };
    std::vector<std::string> zeilen;
    zeilen.push_back("Zeichensatz " + CQuelltext::kommentarSicher(ausgabe.quelle) + ": " + std::to_string(breite) +
                     " x " + std::to_string(hoehe) + " Pixel, Codes " + codesText(ausgabe.codes) + ", " +
                     CQuelltext::kommentarSicher(ausgabe.datum));
    zeilen.push_back("Layout " + std::string(name(l.anordnung)) + ", Bitfolge " + std::string(name(l.bitfolge)) +
                     ": die Zeichen nach steigendem Code, " + anzahl(ausgabe.codes.anzahl(), "Zeichen", "Zeichen") +
                     " zu " + anzahl(je, "Byte", "Bytes") + ", " +
                     anzahl(je * ausgabe.codes.anzahl(), "Byte", "Bytes") + " insgesamt.");
    // Stays empty when the cell fills its bytes exactly, and then no line about unused bits is
    // written.
    std::string rest;
    switch (l.anordnung) {
    case Anordnung::Zeilen:
        // Rows are padded to whole bytes: a width of 12 takes (12 + 7) / 8 = 2 bytes a row and
        // leaves 4 bits unused.
        zeilen.push_back("Je Zeichen " + anzahl(hoehe, "Zeile", "Zeilen") + " von oben, je Zeile " +
                         anzahl((breite + 7) / 8, "Byte", "Bytes") + " von links;");
        zeilen.push_back(std::string("in jedem Byte ist das linke Pixel Bit ") + (msb ? "7 (MSB)" : "0 (LSB)") +
                         ", das rechte Bit " + (msb ? "0." : "7."));
        // Alignment matters just for a width that is no multiple of 8. Right-aligned, the 4 spare
        // bits of a 12-pixel row stand at the front of its first byte instead of at the end of its
        // last.
        if (breite % 8 != 0 && l.rechtsbuendig) {
            rest = "Rechtsb\xC3\xBCndig: jede Zeile endet im letzten Bit ihres letzten Bytes, die ungenutzten Bits "
                   "vor dem linken Pixel im ersten Byte sind 0.";
        } else if (breite % 8 != 0) {
            rest = "Die ungenutzten Bits des letzten Bytes einer Zeile sind 0.";
        }
        break;
    case Anordnung::Spalten:
        // The same rounding as for rows, along the height: 24 pixels take 3 bytes a column, 20
        // pixels take 3 as well and leave 4 bits unused.
        zeilen.push_back("Je Zeichen " + anzahl(breite, "Spalte", "Spalten") + " von links, je Spalte " +
                         anzahl((hoehe + 7) / 8, "Byte", "Bytes") + " von oben;");
        zeilen.push_back(std::string("in jedem Byte ist das obere Pixel Bit ") + (msb ? "7 (MSB)" : "0 (LSB)") +
                         ", das untere Bit " + (msb ? "0." : "7."));
        if (hoehe % 8 != 0) {
            rest = "Die ungenutzten Bits des letzten Bytes einer Spalte sind 0.";
        }
        break;
    case Anordnung::Seiten:
        // A page is a strip of 8 rows with one byte for each column, so a 16 x 24 glyph has 3
        // pages of 16 bytes, 48 in all. A height of 20 also makes 3 pages, the last one half used.
        zeilen.push_back("Je Zeichen " + anzahl((hoehe + 7) / 8, "Seite", "Seiten") +
                         " zu 8 Zeilen von oben, je Seite ein Byte je Spalte von links (" +
                         anzahl(breite, "Byte", "Bytes") + ");");
        zeilen.push_back(std::string("in jedem Byte ist das obere Pixel der Seite Bit ") +
                         (msb ? "7 (MSB)" : "0 (LSB)") + ", das untere Bit " + (msb ? "0." : "7."));
        if (hoehe % 8 != 0) {
            rest = "Die ungenutzten Bits der letzten Seite sind 0.";
        }
        break;
    }
    if (!rest.empty()) {
        zeilen.push_back(rest);
    }
    zeilen.emplace_back("Ein gesetztes Pixel ist ein 1-Bit.");
    return zeilen;
}

namespace {

// What every writer of a layout output starts from: the glyphs encoded in the layout and
// the header lines that describe them.
struct Kodiert {
    // The glyphs stand back to back in the order of the codes, so glyph g starts at g * je.
    std::vector<std::uint8_t> bytes;
    std::size_t je = 0; // bytes a glyph
    // Plain text from beschreibung; binSchreiben leaves it out, as its file holds nothing but the
    // bytes.
    std::vector<std::string> zeilen;
};

[[nodiscard]] Ergebnis<Kodiert> kodieren(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe)
{
    using E = Ergebnis<Kodiert>;
    // Checked before the encoding, and for bin as well, since its writer starts here like the
    // other two.
    if (!istCName(ausgabe.name)) {
        return E::fehler("\"" + ausgabe.name + "\" ist kein C-Bezeichner (Buchstaben, Ziffern, _; keine Ziffer vorn)");
    }
    auto bytes = satzCodieren(satz, ausgabe.layout, ausgabe.codes);
    if (!bytes) {
        return E::fehler(bytes.meldung());
    }
    const int breite = satz.DIMENSION2.BREITE;
    const int hoehe = satz.DIMENSION2.HOEHE;
    // `bytes` is moved into the result, so a large set is not copied.
    return Kodiert{std::move(*bytes), static_cast<std::size_t>(bytesJeZeichen(ausgabe.layout, breite, hoehe)),
                   beschreibung(ausgabe, breite, hoehe)};
}

[[nodiscard]] Ergebnis<std::string> binSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe)
{
    const auto k = kodieren(satz, ausgabe);
    if (!k) {
        return Ergebnis<std::string>::fehler(k.meldung());
    }
    return std::string(k->bytes.begin(), k->bytes.end());
}

[[nodiscard]] Ergebnis<std::string> asmSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe)
{
    const auto k = kodieren(satz, ausgabe);
    if (!k) {
        return Ergebnis<std::string>::fehler(k.meldung());
    }
    const auto& bytes = k->bytes;
    const std::size_t je = k->je;
    std::string s;
    // A value takes five characters with its comma; the sixth and the fixed part leave room for
    // line starts and comments. A wrong estimate costs a reallocation, nothing more.
    s.reserve(bytes.size() * 6 + 4096);
    for (const auto& z : k->zeilen) {
        s.append("; ").append(z).append("\n");
    }
    // Guards the division for a glyph of no bytes; the table then has a label and no values.
    const std::size_t anzahl = je == 0 ? 0 : bytes.size() / je;
    if (je % 2 != 0) {
        s.append("; Ungerade Bytezahl je Zeichen: AVR-Assembler (avra, AVR Assembler) f\xC3\xBCllen jede .db-Zeile\n"
                 "; mit ungerader Wertezahl um ein Nullbyte auf. Darum hat jede Zeile eine gerade Zahl von Werten\n"
                 "; und l\xC3\xA4uft \xC3\xBC"
                 "ber die Zeichengrenzen weiter; ein Kommentar nennt, wo ein Zeichen beginnt.\n");
        // Three glyphs of 3 bytes make 9 values, so the last line ends odd and the assembler's own
        // zero byte follows the table, not a glyph.
        if (bytes.size() % 2 != 0) {
            s.append("; Die Gesamtzahl ist ungerade: nach dem letzten Wert folgt dort ein Nullbyte.\n");
        }
    }
    s.append("\n").append(ausgabe.name).append(":\n");
    // A line is only ended after an even number of values, so no assembler pads inside the
    // table; a glyph that starts inside a line is named at the line's end.
    std::vector<std::uint8_t> zeile;
    std::string anmerkung;
    // Writes the collected values as one line and empties both the values and the note. With
    // nothing collected it does nothing, so it may be called before a glyph without leaving an
    // empty ".db".
    const auto zeileSchreiben = [&] {
        if (zeile.empty()) {
            return;
        }
        s.append(".db ");
        // The first value goes without a comma and each later one brings its own in front, so no
        // comma is left at the end, which asmLesen would refuse.
        werteAnhaengen(s, std::span(zeile).first(1), '\0', '\0');
        werteAnhaengen(s, std::span(zeile).subspan(1), ',', '\0');
        if (!anmerkung.empty()) {
            s.append(" ;").append(anmerkung);
        }
        s.push_back('\n');
        zeile.clear();
        anmerkung.clear();
    };
    for (std::size_t g = 0; g < anzahl; ++g) {
        const std::string kommentar = zeichenKommentar(ausgabe.codes.code(static_cast<int>(g)));
        // With 3 bytes a glyph, glyph 0 starts a line, glyph 1 finds 3 values there and is noted
        // as "ab Wert 4", and glyph 2 finds 6, an even count, so the line is written and a new one
        // begins under its own comment.
        if (zeile.size() % 2 == 0) {
            zeileSchreiben();
            s.append("; ").append(kommentar).append("\n");
        } else {
            anmerkung.append(" ab Wert ").append(std::to_string(zeile.size() + 1)).append(": ").append(kommentar);
        }
        for (std::size_t i = 0; i < je; ++i) {
            // With 24 bytes a glyph the lines hold 16 and 8 values; with 17, one value is left
            // over and the next glyph joins it on the same line.
            zeile.push_back(bytes[g * je + i]);
            // A glyph of an even count ends its own line, as each line of such a table did.
            if (zeile.size() == ASM_WERTE_JE_ZEILE || (je % 2 == 0 && i + 1 == je)) {
                zeileSchreiben();
            }
        }
    }
    // Writes what is left of an odd glyph size. This is the one line that can have an odd number
    // of values, and it stands at the very end of the table.
    zeileSchreiben();
    return s;
}

// Writes a header that stands alone: the description, an include guard, macros for the table's
// measures and the array with one line for each glyph. cLesen can read the result back, as it
// drops the comments and directives and is left with the array.
[[nodiscard]] Ergebnis<std::string> cSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe)
{
    const auto k = kodieren(satz, ausgabe);
    if (!k) {
        return Ergebnis<std::string>::fehler(k.meldung());
    }
    const auto& bytes = k->bytes;
    const std::size_t je = k->je;
    std::string s;
    s.reserve(bytes.size() * 6 + 4096);
    // Prefix of each macro below, so two exported headers with names that differ in capitals too
    // can be included side by side.
    const std::string gross = grossbuchstaben(ausgabe.name);
    s.append("/*\n");
    for (const auto& z : k->zeilen) {
        s.append(" * ").append(z).append("\n");
    }
    // How to include it, said in the header itself: that is where a firmware developer looks.
    const std::string progmem = gross + "_PROGMEM";
    s.append(" *\n");
    s.append(" * Die Tabelle ist static const: jede C-Datei darf diesen Header einbinden. Jede, die\n");
    s.append(" * die Tabelle liest, hat eine eigene Kopie; wo der Flash knapp ist, liest sie nur eine.\n");
    s.append(" * AVR: mit #define ").append(progmem).append(" vor dem #include liegt die Tabelle im\n");
    s.append(" * Programmspeicher (PROGMEM aus <avr/pgmspace.h>); gelesen wird sie mit pgm_read_byte().\n");
    s.append(" */\n\n#ifndef ").append(gross).append("_H\n#define ").append(gross).append("_H\n\n");
    s.append("#include <stdint.h>\n");
    // The storage macro expands to PROGMEM if the including file defined the switch before its
    // #include, and to nothing otherwise, so the array's declaration is the same text in both
    // cases.
    s.append("#ifdef ").append(progmem).append("\n#include <avr/pgmspace.h>\n#define ");
    s.append(gross).append("_STORAGE PROGMEM\n#else\n#define ").append(gross).append("_STORAGE\n#endif\n");
    // A file that includes the header without reading the table must not warn.
    s.append("#if defined(__GNUC__)\n#define ").append(gross).append("_UNUSED __attribute__((unused))\n#else\n");
    s.append("#define ").append(gross).append("_UNUSED\n#endif\n\n");
    const auto define = [&](std::string_view was, int wert) {
        s.append("#define ")
            .append(gross)
            .append("_")
            .append(was)
            .append(" ")
            .append(std::to_string(wert))
            .append("\n");
    };
    define("WIDTH", satz.DIMENSION2.BREITE);
    define("HEIGHT", satz.DIMENSION2.HOEHE);
    // For codes without gaps the glyph of code c is number c - FIRST_CODE. With gaps that sum is
    // wrong, which is why the list of codes follows below.
    define("FIRST_CODE", ausgabe.codes.erster);
    define("COUNT", ausgabe.codes.anzahl());
    define("BYTES_PER_GLYPH", static_cast<int>(je));
    if (ausgabe.codes.luecken()) {
        // A list with gaps: glyph i is the code at place i of this initializer.
        s.append("/* the code of each glyph, in order: static const uint8_t codes[] = ").append(gross).append("_CODES; */\n");
        s.append("#define ").append(gross).append("_CODES {");
        // For the codes 65, 67 and 70 the macro becomes {65, 67, 70}, and glyph 1 is code 67.
        for (int i = 0; i < ausgabe.codes.anzahl(); ++i) {
            s.append(i == 0 ? "" : ", ").append(std::to_string(ausgabe.codes.code(i)));
        }
        s.append("}\n");
    }
    // The length is written as the product of two macros, so a compiler rejects the header if the
    // table holds more values than they state.
    s.append("\nstatic const uint8_t ").append(ausgabe.name).append("[").append(gross).append("_COUNT * ");
    s.append(gross).append("_BYTES_PER_GLYPH] ").append(gross).append("_STORAGE ").append(gross);
    s.append("_UNUSED = {\n");
    for (std::size_t g = 0; g * je < bytes.size(); ++g) {
        s.append("   ");
        // Each value has a blank before and a comma after it, the last one included; C allows that
        // final comma and cLesen skips it.
        werteAnhaengen(s, std::span(bytes).subspan(g * je, je), ' ', ',');
        s.append(" /* ").append(zeichenKommentar(ausgabe.codes.code(static_cast<int>(g)))).append(" */\n");
    }
    s.append("};\n\n#endif\n");
    return s;
}

[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> binLesen(std::string_view inhalt)
{
    // Converts char to uint8_t one by one, so a byte above 0x7F keeps its value whether char is
    // signed or not. Any content is accepted here.
    return std::vector<std::uint8_t>(inhalt.begin(), inhalt.end());
}

// The glyphs a layout output draws: its bytes read back and decoded under the layout.
[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> layoutDecodieren(const Formateintrag& eintrag,
                                                                      std::string_view inhalt,
                                                                      const Ausgabe& ausgabe, int breite, int hoehe)
{
    // Reads through the entry it is given, so one decoder serves asm, c and bin; what differs
    // between them is the reader in `bytesLesen`.
    const auto bytes = eintrag.bytesLesen(inhalt);
    if (!bytes) {
        return Ergebnis<std::vector<Glyphen::Bitmap>>::fehler(bytes.meldung());
    }
    return satzDecodieren(*bytes, ausgabe.layout, breite, hoehe, ausgabe.codes);
}

// Every byte of the array lands in the device's flash; a file's comments and labels do not.
[[nodiscard]] std::size_t layoutGeraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe)
{
    // A 16 x 24 cell in rows has 48 bytes a glyph, so 128 codes cost 6144. Padding bits count, as
    // they are stored too.
    return static_cast<std::size_t>(bytesJeZeichen(ausgabe.layout, satz.DIMENSION2.BREITE, satz.DIMENSION2.HOEHE)) *
           static_cast<std::size_t>(ausgabe.codes.anzahl());
}

// The code page the formats that name characters follow.
[[nodiscard]] Glyphen::Codeseite codeseiteDes(const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    return satz.METRIK.codeseite;
}

[[nodiscard]] Ergebnis<std::string> bdfEintragSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe)
{
    std::string name = ausgabe.quelle;
    // Cuts off the last extension for the font's name: "a.b.sft" becomes "a.b". A dot in first
    // place is kept, or a name such as ".font" would come out empty.
    if (const auto punkt = name.rfind('.'); punkt != std::string::npos && punkt > 0) {
        name.resize(punkt);
    }
    return bdfSchreiben(satz, {ausgabe.codes, ausgabe.leereBehalten, name});
}

[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> bdfEintragDecodieren(const Formateintrag& /*eintrag*/,
                                                                          std::string_view inhalt,
                                                                          const Ausgabe& ausgabe, int breite, int hoehe)
{
    return bdfDecodieren(inhalt, breite, hoehe, ausgabe.codes);
}

// A font source, converted for the device by another tool: its bitmaps as the file holds
// them, each glyph's tight box in rows of whole bytes, the data any converter starts from.
[[nodiscard]] std::size_t bdfGeraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe)
{
    const std::string vorbelegt = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
    std::size_t bytes = 0;
    // folge() gives codes from 0 up to ANZAHL_CODES - 1 whatever the range says, so they can index
    // SYMBOLE directly.
    for (const int c : ausgabe.codes.folge()) {
        // A glyph that still equals the preset symbol of this dimension counts as empty and costs
        // nothing, unless empty glyphs are to be kept.
        if (!ausgabe.leereBehalten && satz.SYMBOLE[static_cast<std::size_t>(c)] == vorbelegt) {
            continue;
        }
        const Glyphen::Rechteck r = Glyphen::exportBild(satz, c).rahmen();
        // Rows of the tight box are rounded up to bytes: a box 10 wide and 12 high costs 12 * 2 =
        // 24. A box without width or height adds 0.
        bytes += static_cast<std::size_t>(r.h) * static_cast<std::size_t>((r.w + 7) / 8);
    }
    return bytes;
}

[[nodiscard]] Ergebnis<std::string> psf2Schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe)
{
    return psfSchreiben(satz, PsfVersion::Psf2, codeseiteDes(satz), ausgabe.codes);
}

[[nodiscard]] Ergebnis<std::string> psf1Schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe)
{
    return psfSchreiben(satz, PsfVersion::Psf1, codeseiteDes(satz), ausgabe.codes);
}

// A console font's device bytes are its glyphs, rows of whole bytes, the leftmost pixel in bit 7.
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> psfBytesLesen(std::string_view inhalt)
{
    return psfGlyphBytes(inhalt);
}

[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> psfEintragDecodieren(const Formateintrag& /*eintrag*/,
                                                                          std::string_view inhalt,
                                                                          const Ausgabe& ausgabe, int breite, int hoehe)
{
    return psfDecodieren(inhalt, breite, hoehe, ausgabe.codes);
}

// What the kernel keeps of a console font: the header and 256 glyphs.
[[nodiscard]] std::size_t psf2GeraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& /*ausgabe*/)
{
    // The chosen codes play no part, as the font always counts 256 glyphs. At 8 x 16 that is 32 +
    // 256 * 16 = 4128 bytes.
    return 32 + 256 * static_cast<std::size_t>(bytesJeZeichen({}, satz.DIMENSION2.BREITE, satz.DIMENSION2.HOEHE));
}

[[nodiscard]] std::size_t psf1GeraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& /*ausgabe*/)
{
    // The same sum with the 4-byte header of PSF1: 8 x 16 gives 4100 bytes.
    return 4 + 256 * static_cast<std::size_t>(bytesJeZeichen({}, satz.DIMENSION2.BREITE, satz.DIMENSION2.HOEHE));
}

[[nodiscard]] BogenOptionen bogenOptionen(const Ausgabe& ausgabe)
{
    // Used by the writer, the check and the cost alike, so the three work from the same sheet
    // geometry. The values are given by position and must follow the order of the members.
    return {ausgabe.spalten, ausgabe.skala, ausgabe.gitter, ausgabe.codes};
}

[[nodiscard]] Ergebnis<std::string> pngBogenSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe)
{
    return pngSchreiben(satz, bogenOptionen(ausgabe));
}

// A picture holds no bytes a device reads as they stand.
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> keineBytes(std::string_view /*inhalt*/)
{
    // Fills the `bytesLesen` place of BDF and PNG, so asking either for bytes ends in a message
    // and not in a call through a null pointer.
    return Ergebnis<std::vector<std::uint8_t>>::fehler("dieses Format enthält keine Tabellenbytes");
}

[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> pngBogenDecodieren(const Formateintrag& /*eintrag*/,
                                                                        std::string_view inhalt,
                                                                        const Ausgabe& ausgabe, int breite, int hoehe)
{
    using E = Ergebnis<std::vector<Glyphen::Bitmap>>;
    const auto bild = pngLesen(inhalt);
    if (!bild) {
        return E::fehler(bild.meldung());
    }
    const int n = ausgabe.codes.anzahl();
    // A sheet is no wider than its number of glyphs: 16 columns asked for 10 glyphs become 10.
    const int spalten = std::clamp(ausgabe.spalten, 1, n);
    // The rows are rounded up so that a part-filled last row counts: 100 glyphs in 16 columns need
    // (100 + 15) / 16 = 7.
    const auto raster = bogenRaster(*bild, spalten, (n + spalten - 1) / spalten, std::nullopt, breite, hoehe);
    if (!raster) {
        return E::fehler(raster.meldung());
    }
    std::vector<Glyphen::Bitmap> glyphen;
    glyphen.reserve(static_cast<std::size_t>(n));
    for (int z = 0; z < n; ++z) {
        glyphen.push_back(*zelleAlsGlyph(*bild, *raster, z, breite, hoehe));
    }
    return glyphen;
}

// A picture of 8-bit grey as an image library holds it in memory.
[[nodiscard]] std::size_t pngGeraeteBytes(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe)
{
    const auto r = bogenRaster(satz, bogenOptionen(ausgabe));
    // One byte for each pixel of the sheet. A geometry that bogenRaster refuses counts as 0;
    // flashZeile does not get that far, as pngPruefen refuses it first.
    return r ? static_cast<std::size_t>(r->bildBreite()) * static_cast<std::size_t>(r->bildHoehe()) : 0;
}

// A sheet is refused for its geometry or a glyph's length, both known before drawing: a large
// scale costs the flash table no drawing then.
[[nodiscard]] Status pngPruefen(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe)
{
    const auto r = bogenRaster(satz, bogenOptionen(ausgabe));
    return r ? erledigt() : Status::fehler(r.meldung());
}

// THE TABLE OF FORMATS. Adding a format: a value in `enum class Format` (Formate.hpp), its
// writer (glyph set and options to the file's content) and decoder (the content back to
// glyphs; with `bytesLesen` where the file holds the device's bytes) in a file of its own
// in export/, and one entry here. The command line (--format, its help and completion),
// verify, lint and the export dialog all read their formats from this table.
constexpr Formatoptionen KEINE{};
// The flags are given by position: empty glyphs can be kept, the sheet's columns, scale and grid
// apply, a name goes into the file. Another member in Formatoptionen has to be added behind these
// or here too.
constexpr Formatoptionen MIT_NAMEN{false, false, true};
constexpr Formatoptionen LEERE_BEHALTEN{true, false, false};
constexpr Formatoptionen BOGEN{false, true, false};

// clang-format off
constexpr Formateintrag FORMATE[] = {
    {Format::Asm, "asm", ".asm", "Assembler (.asm)", ".db-Zeilen f\xC3\xBCr einen Assembler",
     asmSchreiben, asmLesen, layoutDecodieren, layoutGeraeteBytes, true, MIT_NAMEN, nullptr},
    {Format::C,   "c",   ".h",   "C-Header (.h)",    "C-Header mit einem uint8_t-Array",
     cSchreiben,   cLesen,   layoutDecodieren, layoutGeraeteBytes, true, MIT_NAMEN, nullptr},
    {Format::Bin, "bin", ".bin", "Bin\xC3\xA4r (.bin)",   "die Bytes selbst, wie sie im Flash stehen",
     binSchreiben, binLesen, layoutDecodieren, layoutGeraeteBytes, true, KEINE, nullptr},
    {Format::Bdf, "bdf", ".bdf", "BDF 2.1 (.bdf)", "X11-Bitmapschrift BDF 2.1 mit Unicode, Vorschub und engem Rahmen (--keep-empty)",
     bdfEintragSchreiben, keineBytes, bdfEintragDecodieren, bdfGeraeteBytes, false, LEERE_BEHALTEN, nullptr},
    {Format::Psf, "psf", ".psf", "Konsolenschrift PSF2 (.psf)", "Linux-Konsolenschrift PSF2 mit Unicode-Tabelle (setfont)",
     psf2Schreiben, psfBytesLesen, psfEintragDecodieren, psf2GeraeteBytes, false, KEINE, nullptr},
    {Format::Psf1, "psf1", ".psf", "Konsolenschrift PSF1 (.psf)", "PSF1 f\xC3\xBCr 8 Pixel breite Zeichen bis 32 Pixel H\xC3\xB6he",
     psf1Schreiben, psfBytesLesen, psfEintragDecodieren, psf1GeraeteBytes, false, KEINE, nullptr},
    {Format::Png, "png", ".png", "PNG-Bogen (.png)", "alle Zeichen als Bild, schwarz auf wei\xC3\x9F (--columns, --scale, --grid)",
     pngBogenSchreiben, keineBytes, pngBogenDecodieren, pngGeraeteBytes, false, BOGEN, nullptr, pngPruefen},
    {Format::Gfx, "gfx", ".h", "Adafruit GFX (.h)", "GFXfont f\xC3\xBCr Adafruit GFX: knappe Boxen, ein Codebereich",
     gfxSchreiben, gfxBytesLesen, geraetDecodieren, gfxGeraeteBytes, false, MIT_NAMEN, gfxSchriftLesen},
    {Format::Lvgl, "lvgl", ".c", "LVGL-Schrift (.c)", "lv_font_t als C-Quelltext f\xC3\xBCr LVGL 8 und 9, 1 Bit je Pixel",
     lvglSchreiben, lvglBytesLesen, geraetDecodieren, lvglGeraeteBytes, false, MIT_NAMEN, lvglSchriftLesen},
    {Format::LvglBin, "lvgl-bin", ".bin", "LVGL-Schriftdatei (.bin)", "LVGLs Bin\xC3\xA4rschrift f\xC3\xBCr lv_font_load",
     lvglBinSchreiben, lvglBinBytesLesen, geraetDecodieren, lvglBinGeraeteBytes, false, KEINE, lvglBinSchriftLesen},
    {Format::Hd44780, "hd44780", ".h", "HD44780-Zeichen (.h)", "bis 8 eigene Zeichen 5x8 (4 zu 5x10) f\xC3\xBCr Text-LCDs",
     hd44780Schreiben, hd44780BytesLesen, geraetDecodieren, hd44780GeraeteBytes, false, MIT_NAMEN, hd44780SchriftLesen},
};
// clang-format on

} // namespace

std::span<const Formateintrag> formate()
{
    // A view of the constant array, valid for the whole run of the program; its order is the order
    // in which the formats are listed.
    return FORMATE;
}

const Formateintrag& formatEintrag(Format f)
{
    const auto* e =
        std::find_if(std::begin(FORMATE), std::end(FORMATE), [f](const Formateintrag& x) { return x.format == f; });
    // A value without an entry falls back to the first one, asm, so the reference is valid in any
    // case. A new Format value without its entry would therefore quietly write assembler.
    return e == std::end(FORMATE) ? FORMATE[0] : *e;
}

std::string_view name(Format f)
{
    return formatEintrag(f).name;
}

Ergebnis<Format> formatLesen(std::string_view text)
{
    // Finds the entry by its name in the table, so a new entry can be chosen without a change
    // here.
    const auto f = namenLesen(formate(), text, "unbekanntes Format");
    if (!f) {
        return Ergebnis<Format>::fehler(f.meldung());
    }
    return (*f)->format;
}

namespace {

// The writers still count on a glyph of the grid's frame; a larger cell is refused before
// anything is written, until a format is made for it.
[[nodiscard]] Status zelleImRahmen(const Formateintrag& eintrag, const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                   const Ausgabe& ausgabe)
{
    // Tested before the size, so a set that fails both tests is told about the characters outside
    // the codes.
    if (!ausgabe.unicode.empty()) {
        return Status::fehler(std::string(eintrag.name) +
                              " nimmt noch keine Zeichen au\xC3\x9F"
                              "erhalb der 256 Codes: " +
                              Codeauswahl::unicodeText(ausgabe.unicode));
    }
    const auto& d = satz.DIMENSION2;
    // Counts pixels, not sides, so a narrow, tall cell passes as long as its product stays within
    // the limit. The limit itself is still allowed.
    const long long pixel = static_cast<long long>(d.BREITE) * d.HOEHE;
    if (pixel <= Glyphen::MAX_PIXEL) {
        return erledigt();
    }
    return Status::fehler(std::string(eintrag.name) + " nur bis " + std::to_string(Glyphen::MAX_PIXEL) +
                          " Pixel je Glyphe: " + MODUL_ALLGEMEIN::dimensionText(d) + " hat " + std::to_string(pixel));
}

} // namespace

Status nimmtAn(const Formateintrag& eintrag, const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe)
{
    // Comes first, because the writers and the check behind it count on a cell within the frame.
    if (const auto rahmen = zelleImRahmen(eintrag, satz, ausgabe); !rahmen) {
        return rahmen;
    }
    // In the table just the PNG entry sets `pruefen`; its check answers without drawing a sheet.
    if (eintrag.pruefen != nullptr) {
        return eintrag.pruefen(satz, ausgabe);
    }
    // Without a check of its own, a format answers by writing the whole file, which is then thrown
    // away. That costs a full export, but the refusal is the very one the export would give.
    const auto text = eintrag.schreiben(satz, ausgabe);
    return text ? erledigt() : Status::fehler(text.meldung());
}

Ergebnis<std::string> ausgabeText(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe)
{
    const auto& eintrag = formatEintrag(ausgabe.format);
    // The same test as in nimmtAn, repeated because callers may come here without asking first.
    if (const auto rahmen = zelleImRahmen(eintrag, satz, ausgabe); !rahmen) {
        return Ergebnis<std::string>::fehler(rahmen.meldung());
    }
    return eintrag.schreiben(satz, ausgabe);
}

Ergebnis<GlyphVorschau> glyphVorschau(const Glyphen::Bitmap& glyphe, const Ausgabe& ausgabe, int code,
                                      const Glyphen::Metrik& metrik)
{
    using E = Ergebnis<GlyphVorschau>;
    // A throwaway set that carries the one glyph, so the preview runs through the same writer as a
    // real export and cannot drift from it.
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {static_cast<std::int16_t>(glyphe.breite()), static_cast<std::int16_t>(glyphe.hoehe())};
    satz.METRIK = metrik;
    // Keeps the index into SYMBOLE valid. The clamped code is also the one exported, so 300 is
    // previewed as the last code.
    const int c = std::clamp(code, 0, MODUL_ALLGEMEIN::ANZAHL_CODES - 1);
    satz.SYMBOLE[static_cast<std::size_t>(c)] = glyphe.alsBittext();
    Ausgabe eine = ausgabe;
    // A range of one code, set in a copy, so the caller's options stay as they are.
    eine.codes = {c, c};
    eine.codeseite = metrik.codeseite;
    const auto text = ausgabeText(satz, eine);
    if (!text) {
        return E::fehler(text.meldung());
    }
    // A file of its own structure (BDF) has no device bytes: its picture is read back
    // through its own decoder.
    if (!formatEintrag(ausgabe.format).folgtLayout) {
        auto glyphen = decodieren(ausgabe.format, *text, eine, glyphe.breite(), glyphe.hoehe());
        if (!glyphen) {
            return E::fehler(glyphen.meldung());
        }
        // Makes sure front() has an element, and that the picture shown is the one that was
        // written.
        if (glyphen->size() != 1) {
            return E::fehler("Die Datei zeichnet nicht genau ein Zeichen.");
        }
        // The bytes stay empty here; what comes back is the picture alone.
        return GlyphVorschau{{}, std::move(glyphen->front())};
    }
    auto bytes = bytesLesen(ausgabe.format, *text);
    if (!bytes) {
        return E::fehler(bytes.meldung());
    }
    // Decoded before the return moves `bytes` away. The result is the picture as the file holds
    // it, not the glyph passed in.
    auto zurueck = decodieren(*bytes, ausgabe.layout, glyphe.breite(), glyphe.hoehe());
    return GlyphVorschau{std::move(*bytes), std::move(zurueck)};
}

Ergebnis<std::vector<std::uint8_t>> bytesLesen(Format format, std::string_view inhalt)
{
    // For a format without device bytes the table leads to keineBytes, and the caller gets its
    // message.
    return formatEintrag(format).bytesLesen(inhalt);
}

Ergebnis<std::vector<Glyphen::Bitmap>> decodieren(Format format, std::string_view inhalt, const Ausgabe& ausgabe,
                                                  int breite, int hoehe)
{
    const Formateintrag& e = formatEintrag(format);
    // The entry is passed to its own function because layoutDecodieren needs its `bytesLesen`; the
    // BDF, PSF and PNG decoders here ignore it.
    return e.decodieren(e, inhalt, ausgabe, breite, hoehe);
}

} // namespace Export
