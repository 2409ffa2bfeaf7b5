/*
 * Writes a glyph set as a C header with one table of bytes, and reads the table bytes of such a
 * header back. For writing, kodieren supplies the bytes, the bytes per glyph and the lines of the
 * opening comment; the text around them is put together here, macros first, because the array's
 * declaration uses them. Reading strips comments and preprocessor lines, then takes the numbers
 * between the first pair of braces. The entry at the end hands both functions on as function
 * pointers.
 */
#include "export/CQuelltext.hpp"
#include "export/formats/Format.hpp"
#include "export/formats/Layoutformat.hpp"

#include <algorithm>
#include <cctype>
#include <span>

// A C header with one uint8_t array, a line of values and a comment a glyph.
namespace Export {
namespace {

// C without its comments and preprocessor lines, line breaks kept so messages can name
// the line.
[[nodiscard]] std::string cOhneKommentare(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    // Stays true until something other than white space is copied on this line, so an indented #
    // still counts as a directive and one in the middle of a line does not.
    bool zeilenAnfang = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t ende = text.find("*/", i + 2);
            // An unclosed comment runs to the end of the text and is dropped, not reported.
            const std::size_t bis = ende == std::string_view::npos ? text.size() : ende + 2;
            s.append(static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(i),
                                                         text.begin() + static_cast<std::ptrdiff_t>(bis), '\n')),
                     '\n');
            s.push_back(' ');
            i = bis - 1;
        } else if ((c == '/' && i + 1 < text.size() && text[i + 1] == '/') || (c == '#' && zeilenAnfang)) {
            const std::size_t ende = text.find('\n', i);
            // Stops one short of the line break: the loop's ++i then lands on it, so it is copied
            // and starts a new line.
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

// Name, type and size of the declaration are passed over; the first { opens the table. That works
// because preprocessor lines are already gone: the _CODES macro from cSchreiben has a brace too.
// {1, 2} gives two bytes, {} an empty list and no error.
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> cLesen(std::string_view original)
{
    using E = Ergebnis<std::vector<std::uint8_t>>;
    const std::string text = cOhneKommentare(original);
    const auto zeileBei = [&text](std::size_t pos) {
        return 1 + static_cast<std::size_t>(
                       std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
    };
    const std::size_t auf = text.find('{');
    if (auf == std::string::npos) {
        return E::fehler("keine Tabelle in geschweiften Klammern gefunden");
    }
    const std::size_t zu = text.find('}', auf);
    if (zu == std::string::npos) {
        return E::fehler(zeilenFehler(zeileBei(auf), "die Tabelle endet nicht mit }"));
    }
    std::vector<std::uint8_t> bytes;
    std::size_t pos = auf + 1;
    while (pos < zu) {
        std::size_t komma = text.find(',', pos);
        // Commas behind the closing brace belong to later code, so the last value ends at zu.
        komma = komma == std::string::npos || komma > zu ? zu : komma;
        const std::string_view stueck = ohneRand(std::string_view(text).substr(pos, komma - pos));
        // A blank piece elsewhere, as in {1,,2}, goes on to byteWert like a value.
        if (stueck.empty() && komma == zu && !bytes.empty()) {
            break; // the comma after the last value
        }
        const auto wert = byteWert(stueck);
        if (!wert) {
            // The line is counted at the value itself, since pos is just behind the previous
            // comma, which may stand a line higher.
            const std::size_t erstes = text.find_first_not_of(" \t\r\n", pos);
            return E::fehler(zeilenFehler(zeileBei(std::min(erstes, komma)),
                                          "Wert " + std::to_string(bytes.size() + 1) + " ist kein Byte"));
        }
        bytes.push_back(*wert);
        pos = komma + 1;
    }
    return bytes;
}

[[nodiscard]] Ergebnis<std::string> cSchreiben(const Satz& satz, const Ausgabe& ausgabe)
{
    const auto k = kodieren(satz, ausgabe);
    if (!k) {
        return Ergebnis<std::string>::fehler(k.meldung());
    }
    const auto& bytes = k->bytes;
    const std::size_t je = k->je;
    std::string s;
    // An estimate to save reallocations, six characters a value plus room for the frame; the
    // string still grows if it falls short.
    s.reserve(bytes.size() * 6 + 4096);
    const std::string gross = CQuelltext::grossbuchstaben(ausgabe.name);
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
    s.append(" */\n\n");
    CQuelltext::waechterAnfang(s, "", ausgabe.name, "_H");
    s.append("#include <stdint.h>\n");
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
    // The array's size below is written as _COUNT * _BYTES_PER_GLYPH, so these macros have to
    // stand before it.
    define("WIDTH", satz.DIMENSION2.BREITE);
    define("HEIGHT", satz.DIMENSION2.HOEHE);
    define("FIRST_CODE", ausgabe.codes.erster);
    define("COUNT", ausgabe.codes.anzahl());
    define("BYTES_PER_GLYPH", static_cast<int>(je));
    // With codes 32, 48, 49 glyph 1 is 48, not FIRST_CODE + 1, so the reader of the table needs
    // the list.
    if (ausgabe.codes.luecken()) {
        // A list with gaps: glyph i is the code at place i of this initializer.
        s.append("/* the code of each glyph, in order: static const uint8_t codes[] = ")
            .append(gross)
            .append("_CODES; */\n");
        s.append("#define ").append(gross).append("_CODES {");
        for (int i = 0; i < ausgabe.codes.anzahl(); ++i) {
            s.append(i == 0 ? "" : ", ").append(std::to_string(ausgabe.codes.code(i)));
        }
        s.append("}\n");
    }
    s.append("\nstatic const uint8_t ").append(ausgabe.name).append("[").append(gross).append("_COUNT * ");
    s.append(gross).append("_BYTES_PER_GLYPH] ").append(gross).append("_STORAGE ").append(gross);
    s.append("_UNUSED = {\n");
    // One row a glyph: 48 bytes at 16 a glyph give three rows. The byte count must be a multiple
    // of je, because subspan needs je bytes left at each row.
    for (std::size_t g = 0; g * je < bytes.size(); ++g) {
        s.append("   ");
        CQuelltext::werteAnhaengen(s, std::span(bytes).subspan(g * je, je), ' ', ',');
        s.append(" /* ")
            .append(CQuelltext::zeichenKommentar(ausgabe.codes.code(static_cast<int>(g)), satz.METRIK.codeseite))
            .append(" */\n");
    }
    // The #endif closes the include guard begun by waechterAnfang.
    s.append("};\n\n#endif\n");
    return s;
}

} // namespace

// A const at namespace scope is local to its file; extern makes it reachable from others. Fields
// not named keep their defaults, so the format reads no options and takes no characters beyond the
// 256 codes.
extern const Formateintrag EINTRAG_C = {
    .format = Format::C,
    .name = "c",
    .endung = ".h",
    .titel = "C-Header (.h)",
    .beschreibung = "C-Header mit einem uint8_t-Array",
    .art = Art::Layout,
    .schreiben = cSchreiben,
    .bytesLesen = cLesen,
    .decodieren = layoutDecodieren,
    .geraeteBytes = layoutGeraeteBytes,
    .nameImInhalt = true,
    .grosseZellen = true,
};

} // namespace Export
