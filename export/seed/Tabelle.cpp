/*
 * Reads an export table's text back into pixels in two steps that can be used separately. The
 * first checks the shape strictly and collects the bytes in file order, stopping at the first
 * fault with the line's number. The second cannot refuse anything: it relies on the fixed array
 * size and takes each glyph's bytes from their places in the row blocks.
 */
#include "export/seed/Tabelle.hpp"

#include "glyphs/ZahlLesen.hpp"

#include <string>

namespace Export {
namespace {

[[nodiscard]] std::string_view ohneRand(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    // A carriage return is cut at the end only, which lets files with CRLF line ends pass.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

[[nodiscard]] std::string zeilenFehler(std::size_t nummer, std::string_view grund)
{
    return "Zeile " + std::to_string(nummer) + ": " + std::string(grund);
}

} // namespace

::Ergebnis<TabellenBytes> tabelleLesen(std::string_view text)
{
    TabellenBytes bytes{};
    int dbZeilen = 0;
    std::size_t nummer = 0;
    std::size_t anfang = 0;
    // A line break at the very end of the text starts no further line, because anfang then equals
    // the size.
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string_view::npos) {
            ende = text.size();
        }
        const std::string_view zeile = ohneRand(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
        ++nummer;
        if (zeile.empty() || zeile.front() == ';' || (nummer == 1 && zeile.starts_with("FONT:"))) {
            continue;
        }
        if (!zeile.starts_with(".db ")) {
            return ::Ergebnis<TabellenBytes>::fehler(zeilenFehler(nummer, "keine .db-Zeile einer Export-Tabelle"));
        }
        // Checked before any value is stored, which keeps the index below within the 6144 bytes.
        if (dbZeilen == TABELLEN_ZEILEN) {
            return ::Ergebnis<TabellenBytes>::fehler(
                zeilenFehler(nummer, "mehr als " + std::to_string(TABELLEN_ZEILEN) + " .db-Zeilen"));
        }
        std::string_view rest = zeile.substr(4);
        for (int w = 0; w < WERTE_JE_ZEILE; ++w) {
            const std::size_t komma = rest.find(',');
            const std::string_view wert = ohneRand(rest.substr(0, komma));
            // The length test comes first so that short values are not indexed; -1 marks a missing
            // or invalid digit.
            const int hoch = wert.size() == 4 ? Modul_ZAHLEN::hexZiffer(wert[2]) : -1;
            const int tief = wert.size() == 4 ? Modul_ZAHLEN::hexZiffer(wert[3]) : -1;
            if (wert.size() != 4 || wert[0] != '0' || (wert[1] != 'x' && wert[1] != 'X') || hoch < 0 || tief < 0) {
                return ::Ergebnis<TabellenBytes>::fehler(
                    zeilenFehler(nummer, "Wert " + std::to_string(w + 1) + " ist kein Byte der Form 0xHH"));
            }
            // The fourth value (w = 3) of the third .db line (dbZeilen = 2) goes to index 67;
            // "0x3A" is stored as 3 * 16 + 10 = 58.
            bytes[static_cast<std::size_t>(dbZeilen * WERTE_JE_ZEILE + w)] =
                static_cast<std::uint8_t>(hoch * 16 + tief);
            const bool letzter = w + 1 == WERTE_JE_ZEILE;
            // A comma must follow each value except the last: a line that stops after 31 values
            // fails at the 31st, one with a 33rd fails at the 32nd.
            if (letzter != (komma == std::string_view::npos)) {
                return ::Ergebnis<TabellenBytes>::fehler(
                    zeilenFehler(nummer, "keine " + std::to_string(WERTE_JE_ZEILE) + " Werte"));
            }
            rest = komma == std::string_view::npos ? std::string_view{} : rest.substr(komma + 1);
        }
        ++dbZeilen;
    }
    if (dbZeilen != TABELLEN_ZEILEN) {
        return ::Ergebnis<TabellenBytes>::fehler(zeilenFehler(
            nummer, "nur " + std::to_string(dbZeilen) + " von " + std::to_string(TABELLEN_ZEILEN) + " .db-Zeilen"));
    }
    return bytes;
}

TabellenGlyphen tabelleDecodieren(const TabellenBytes& bytes)
{
    TabellenGlyphen glyphen;
    for (int code = 0; code < TABELLEN_CODES; ++code) {
        Glyphen::Bitmap b(TABELLEN_BREITE, TABELLEN_HOEHE);
        for (int zeile = 0; zeile < TABELLEN_HOEHE; ++zeile) {
            // For code 65, row 2, the halves are at 577 and 705. A stored 0x18 becomes 0x81 once
            // swapped back, which sets the first and last pixel of its half.
            const unsigned links = pixelByte(bytes[static_cast<std::size_t>(linkesByte(code, zeile))]);
            const unsigned rechts = pixelByte(bytes[static_cast<std::size_t>(rechtesByte(code, zeile))]);
            for (int s = 0; s < 8; ++s) {
                const unsigned maske = 0x80U >> static_cast<unsigned>(s);
                b.setzen(zeile, s, (links & maske) != 0);
                b.setzen(zeile, 8 + s, (rechts & maske) != 0);
            }
        }
        glyphen[static_cast<std::size_t>(code)] = b;
    }
    return glyphen;
}

::Ergebnis<TabellenGlyphen> tabelleDecodieren(std::string_view text)
{
    auto bytes = tabelleLesen(text);
    if (!bytes) {
        return ::Ergebnis<TabellenGlyphen>::fehler(bytes.meldung());
    }
    return tabelleDecodieren(*bytes);
}

} // namespace Export
