/*
 * Turns a font set into ".db" lines for an assembler and reads such text back into bytes. Writing
 * takes the encoded bytes and a fixed count per glyph from kodieren, then gathers values in a line
 * buffer that one lambda flushes. Reading drops comments and labels and returns the bare byte
 * sequence, so glyph boundaries in the text carry no meaning there. The table entry at the end
 * hands both directions to the export code through function pointers.
 */
#include "export/CQuelltext.hpp"
#include "export/formats/Format.hpp"
#include "export/formats/Layoutformat.hpp"

#include <algorithm>
#include <cctype>
#include <span>

// ".db" lines for an assembler: 16 values a line, a comment naming each glyph's code.
namespace Export {
namespace {

constexpr std::size_t ASM_WERTE_JE_ZEILE = 16;

// Expects a line already stripped of its comment and outer blanks, since the colon must be the
// last character. A lone ":" is no label.
[[nodiscard]] bool istLabel(std::string_view zeile)
{
    if (zeile.size() < 2 || zeile.back() != ':') {
        return false;
    }
    // The second test also lets a name start with a digit, such as "8x16:".
    return istCName(zeile.substr(0, zeile.size() - 1)) ||
           std::all_of(zeile.begin(), zeile.end() - 1, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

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
        anfang = ende + 1;
        ++nummer;
        // The cut at ';' comes before the label test, so a label or data line may carry a trailing
        // comment.
        zeile = ohneRand(zeile.substr(0, zeile.find(';')));
        if (zeile.empty() || istLabel(zeile)) {
            continue;
        }
        // The length test guards the index 3 below. A bare ".db" has three characters and is
        // refused, as is mixed case such as ".Db".
        if (zeile.size() < 4 || (!zeile.starts_with(".db") && !zeile.starts_with(".DB")) ||
            std::isspace(static_cast<unsigned char>(zeile[3])) == 0) {
            return E::fehler(zeilenFehler(nummer, "keine .db-Zeile"));
        }
        std::string_view rest = zeile.substr(4);
        // Counts values from 1 within the line, for the error message only.
        for (int w = 1;; ++w) {
            const std::size_t komma = rest.find(',');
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

[[nodiscard]] Ergebnis<std::string> asmSchreiben(const Satz& satz, const Ausgabe& ausgabe)
{
    const auto k = kodieren(satz, ausgabe);
    if (!k) {
        return Ergebnis<std::string>::fehler(k.meldung());
    }
    const auto& bytes = k->bytes;
    const std::size_t je = k->je;
    std::string s;
    s.reserve(bytes.size() * 6 + 4096);
    for (const auto& z : k->zeilen) {
        s.append("; ").append(z).append("\n");
    }
    // A glyph size of 0 would divide by zero, so it yields no glyphs.
    const std::size_t anzahl = je == 0 ? 0 : bytes.size() / je;
    if (je % 2 != 0) {
        s.append("; Ungerade Bytezahl je Zeichen: AVR-Assembler (avra, AVR Assembler) f\xC3\xBCllen jede .db-Zeile\n"
                 "; mit ungerader Wertezahl um ein Nullbyte auf. Darum hat jede Zeile eine gerade Zahl von Werten\n"
                 "; und l\xC3\xA4uft \xC3\xBC"
                 "ber die Zeichengrenzen weiter; ein Kommentar nennt, wo ein Zeichen beginnt.\n");
        if (bytes.size() % 2 != 0) {
            s.append("; Die Gesamtzahl ist ungerade: nach dem letzten Wert folgt dort ein Nullbyte.\n");
        }
    }
    s.append("\n").append(ausgabe.name).append(":\n");
    // A line is only ended after an even number of values, so no assembler pads inside the
    // table; a glyph that starts inside a line is named at the line's end.
    std::vector<std::uint8_t> zeile;
    std::string anmerkung;
    const auto zeileSchreiben = [&] {
        if (zeile.empty()) {
            return;
        }
        s.append(".db ");
        // Needs at least one value, which the empty check ensures. The first goes separately so
        // that the comma belongs only to later ones.
        CQuelltext::werteAnhaengen(s, std::span(zeile).first(1), '\0', '\0');
        CQuelltext::werteAnhaengen(s, std::span(zeile).subspan(1), ',', '\0');
        if (!anmerkung.empty()) {
            s.append(" ;").append(anmerkung);
        }
        s.push_back('\n');
        zeile.clear();
        anmerkung.clear();
    };
    for (std::size_t g = 0; g < anzahl; ++g) {
        const std::string kommentar =
            CQuelltext::zeichenKommentar(ausgabe.codes.code(static_cast<int>(g)), satz.METRIK.codeseite);
        // With 5 bytes a glyph, the second starts at value 6 and is noted as "ab Wert 6". The
        // third finds 10 values waiting, an even count, so that line is flushed and the glyph gets
        // its own comment line.
        if (zeile.size() % 2 == 0) {
            zeileSchreiben();
            s.append("; ").append(kommentar).append("\n");
        } else {
            anmerkung.append(" ab Wert ").append(std::to_string(zeile.size() + 1)).append(": ").append(kommentar);
        }
        for (std::size_t i = 0; i < je; ++i) {
            zeile.push_back(bytes[g * je + i]);
            // A glyph of an even count ends its own line, as each line of such a table did.
            if (zeile.size() == ASM_WERTE_JE_ZEILE || (je % 2 == 0 && i + 1 == je)) {
                zeileSchreiben();
            }
        }
    }
    // Writes what an odd glyph size leaves over: three glyphs of 5 bytes end with a line of 5
    // values. After even sizes the buffer is already empty.
    zeileSchreiben();
    return s;
}

} // namespace

// Without extern a const at namespace scope would be local to this source, and no other could link
// to it.
extern const Formateintrag EINTRAG_Asm = {
    .format = Format::Asm,
    .name = "asm",
    .endung = ".asm",
    .titel = "Assembler (.asm)",
    .beschreibung = ".db-Zeilen f\xC3\xBCr einen Assembler",
    .art = Art::Layout,
    .schreiben = asmSchreiben,
    .bytesLesen = asmLesen,
    .decodieren = layoutDecodieren,
    .geraeteBytes = layoutGeraeteBytes,
    .nameImInhalt = true,
    // With a layout; the seed's table (asm without one) is written and refused elsewhere.
    .grosseZellen = true,
};

} // namespace Export
