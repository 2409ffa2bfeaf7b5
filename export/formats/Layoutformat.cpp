/*
 * Turns a character set into the bytes of a display layout, with German header lines that explain
 * them, and turns such bytes back into glyphs. Writing goes through kodieren, which checks the
 * name, encodes the glyphs and adds the description; reading goes through layoutDecodieren, which
 * lets the format extract its bytes and then decodes them. Both directions take the layout, the
 * codes and the format's large-cell setting from their arguments, so they must be given the same
 * values for the glyphs to come back unchanged. The small text helpers serve the readers.
 */
#include "export/formats/Layoutformat.hpp"

#include "export/CQuelltext.hpp"
#include "export/formats/Formate.hpp"

#include <cctype>
#include <charconv>

namespace Export {

std::string zeilenFehler(std::size_t nummer, std::string_view grund)
{
    return "Zeile " + std::to_string(nummer) + ": " + std::string(grund);
}

// The result points into the caller's text and is valid only as long as that text is.
std::string_view ohneRand(std::string_view s)
{
    // std::isspace is undefined for negative values, which a plain char can have for UTF-8 bytes,
    // hence the cast.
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
std::optional<std::uint8_t> byteWert(std::string_view text)
{
    // The suffix goes first; u is no hex digit, so this cannot eat a part of the number.
    while (!text.empty() && (text.back() == 'u' || text.back() == 'U')) {
        text.remove_suffix(1);
    }
    int basis = 10;
    // The prefix must be removed because std::from_chars does not accept it. A bare "0x" stays
    // decimal, stops at the x and is refused below.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        basis = 16;
    } else if (text.size() > 1 && text[0] == '$') {
        text.remove_prefix(1);
        basis = 16;
    }
    unsigned wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert, basis);
    // The whole text has to be consumed: "31 " or "12;" gives nothing, and so does "256", which
    // parses but exceeds a byte.
    if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size() || wert > 0xFF) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(wert);
}

std::vector<std::string> beschreibung(const Ausgabe& ausgabe, int breite, int hoehe)
{
    const Layout l = ausgabe.layout;
    const int je = bytesJeZeichen(l, breite, hoehe);
    const bool msb = l.bitfolge == Bitfolge::Msb;
    // Only exactly 1 takes the singular, so 0 gets the plural.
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
    // Stays empty when the pixels fill their bytes exactly; then no line about unused bits is
    // written.
    std::string rest;
    switch (l.anordnung) {
    case Anordnung::Zeilen:
        // Rounds up to whole bytes: a width of 10 gives 17 / 8 = 2 bytes, of which 6 bits are
        // unused.
        zeilen.push_back("Je Zeichen " + anzahl(hoehe, "Zeile", "Zeilen") + " von oben, je Zeile " +
                         anzahl((breite + 7) / 8, "Byte", "Bytes") + " von links;");
        zeilen.push_back(std::string("in jedem Byte ist das linke Pixel Bit ") + (msb ? "7 (MSB)" : "0 (LSB)") +
                         ", das rechte Bit " + (msb ? "0." : "7."));
        // Alignment matters only when bits are left over; at a width of 8 or 16 both kinds give
        // the same bytes.
        if (breite % 8 != 0 && l.rechtsbuendig) {
            rest = "Rechtsb\xC3\xBCndig: jede Zeile endet im letzten Bit ihres letzten Bytes, die ungenutzten Bits "
                   "vor dem linken Pixel im ersten Byte sind 0.";
        } else if (breite % 8 != 0) {
            rest = "Die ungenutzten Bits des letzten Bytes einer Zeile sind 0.";
        }
        break;
    case Anordnung::Spalten:
        zeilen.push_back("Je Zeichen " + anzahl(breite, "Spalte", "Spalten") + " von links, je Spalte " +
                         anzahl((hoehe + 7) / 8, "Byte", "Bytes") + " von oben;");
        zeilen.push_back(std::string("in jedem Byte ist das obere Pixel Bit ") + (msb ? "7 (MSB)" : "0 (LSB)") +
                         ", das untere Bit " + (msb ? "0." : "7."));
        if (hoehe % 8 != 0) {
            rest = "Die ungenutzten Bits des letzten Bytes einer Spalte sind 0.";
        }
        break;
    // One page covers all columns before the next page begins: an 8 x 16 glyph is 8 bytes for the
    // upper half, then 8 for the lower. Anordnung::Spalten would finish each column first.
    case Anordnung::Seiten:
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

Ergebnis<Kodiert> kodieren(const Satz& satz, const Ausgabe& ausgabe)
{
    using E = Ergebnis<Kodiert>;
    if (!istCName(ausgabe.name)) {
        return E::fehler("\"" + ausgabe.name + "\" ist kein C-Bezeichner (Buchstaben, Ziffern, _; keine Ziffer vorn)");
    }
    auto bytes = satzCodieren(satz, ausgabe.layout, ausgabe.codes, formatEintrag(ausgabe.format).grosseZellen);
    if (!bytes) {
        return E::fehler(bytes.meldung());
    }
    const int breite = satz.DIMENSION2.BREITE;
    const int hoehe = satz.DIMENSION2.HOEHE;
    // The bytes are moved out of the result, so it must not be read after this.
    return Kodiert{std::move(*bytes), static_cast<std::size_t>(bytesJeZeichen(ausgabe.layout, breite, hoehe)),
                   beschreibung(ausgabe, breite, hoehe)};
}

// The glyphs a layout output draws: its bytes read back and decoded under the layout.
Ergebnis<std::vector<Glyphen::Bitmap>> layoutDecodieren(const Formateintrag& eintrag, std::string_view inhalt,
                                                        const Ausgabe& ausgabe, int breite, int hoehe)
{
    const auto bytes = eintrag.bytesLesen(inhalt);
    if (!bytes) {
        return Ergebnis<std::vector<Glyphen::Bitmap>>::fehler(bytes.meldung());
    }
    return satzDecodieren(*bytes, ausgabe.layout, breite, hoehe, ausgabe.codes, eintrag.grosseZellen);
}

// Every byte of the array lands in the device's flash; a file's comments and labels do not.
std::size_t layoutGeraeteBytes(const Satz& satz, const Ausgabe& ausgabe)
{
    // Computed from the dimensions alone, without encoding: 16 bytes a glyph and 95 codes make
    // 1520.
    return static_cast<std::size_t>(bytesJeZeichen(ausgabe.layout, satz.DIMENSION2.BREITE, satz.DIMENSION2.HOEHE)) *
           static_cast<std::size_t>(ausgabe.codes.anzahl());
}

} // namespace Export
