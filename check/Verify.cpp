/*
 * Checks a written table against its project by decoding the table back into pixels and building
 * the project's glyphs under the export's reading rule. `vergleichen` goes code by code and
 * reduces each mismatch to its first differing row plus a count. The other functions serve the
 * reports: `zeilen` supplies the byte wording, and the template in the header adds names, row
 * numbers and the limit.
 */
#include "check/Verify.hpp"

#include "check/Pruefung.hpp"
#include "export/seed/Tabelle.hpp"

#include <cstdio>

namespace Verify {
namespace {

// The two pixel bytes of a row, as the table file writes them.
struct Zeile {
    std::uint8_t links = 0;
    std::uint8_t rechts = 0;
};

// Packs 16 columns into two bytes, the leftmost pixel in the highest bit: columns 0 and 3 give
// 0x80 | 0x10 = 0x90. `pixelByte` then puts each half into the table's byte form, so a message can
// be matched with the file's text.
[[nodiscard]] Zeile geschrieben(const Glyphen::Bitmap& b, int zeile)
{
    unsigned links = 0;
    unsigned rechts = 0;
    for (int s = 0; s < 8; ++s) {
        const unsigned maske = 0x80U >> static_cast<unsigned>(s);
        links |= b.pixel(zeile, s) ? maske : 0U;
        rechts |= b.pixel(zeile, 8 + s) ? maske : 0U;
    }
    return {Export::pixelByte(static_cast<std::uint8_t>(links)), Export::pixelByte(static_cast<std::uint8_t>(rechts))};
}

[[nodiscard]] std::string hex(std::uint8_t wert)
{
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "0x%02X", wert);
    return puffer;
}

} // namespace

Ergebnis<std::vector<Abweichung>> vergleichen(const MODUL_ALLGEMEIN::Zeichensatz& satz, std::string_view tabelle)
{
    // Must come first: further down each bit text is read at the table's fixed size, which only
    // suits a set the export accepts.
    if (auto hindernis = Pruefung::exportHindernis(satz)) {
        return Ergebnis<std::vector<Abweichung>>::fehler(std::move(*hindernis));
    }
    auto bytes = Export::tabelleLesen(tabelle);
    if (!bytes) {
        return Ergebnis<std::vector<Abweichung>>::fehler("keine Export-Tabelle: " + bytes.meldung());
    }
    const Export::TabellenGlyphen gefunden = Export::tabelleDecodieren(*bytes);

    std::vector<Abweichung> abweichungen;
    for (int code = 0; code < Export::TABELLEN_CODES; ++code) {
        const auto c = static_cast<std::size_t>(code);
        const auto erwartet = Glyphen::Bitmap::ausBittext(satz.SYMBOLE[c], Export::TABELLEN_BREITE,
                                                          Export::TABELLEN_HOEHE, Glyphen::Regel::Export);
        if (erwartet == gefunden[c]) {
            continue;
        }
        Abweichung a;
        a.code = code;
        // -1 means no differing row yet; 0 would pass for the first row and block the `a.zeile <
        // 0` test below.
        a.zeile = -1;
        for (int z = 0; z < Export::TABELLEN_HOEHE; ++z) {
            const Zeile soll = geschrieben(erwartet, z);
            const Zeile ist = geschrieben(gefunden[c], z);
            if (soll.links == ist.links && soll.rechts == ist.rechts) {
                continue;
            }
            // Counts on after the bytes are fixed: with rows 3 and 7 different, `zeile` stays 3
            // and `zeilenAnders` ends at 2.
            ++a.zeilenAnders;
            if (a.zeile < 0) {
                a.zeile = z;
                a.erwartetLinks = soll.links;
                a.erwartetRechts = soll.rechts;
                a.gefundenLinks = ist.links;
                a.gefundenRechts = ist.rechts;
            }
        }
        abweichungen.push_back(a);
    }
    return abweichungen;
}

std::string codeZeile(int code, int zeile, std::string_view vergleich, int zeilenAnders)
{
    return codeZeile(glyphName(code, 0), zeile, vergleich, zeilenAnders);
}

std::string codeZeile(std::string_view name, int zeile, std::string_view vergleich, int zeilenAnders)
{
    std::string z = std::string(name) + ": Zeile " + std::to_string(zeile) + " ";
    z.append(vergleich);
    if (zeilenAnders > 1) {
        z.append(" (" + std::to_string(zeilenAnders) + " Zeilen anders)");
    }
    return z;
}

std::string glyphName(int code, char32_t codepunkt)
{
    return code >= 0 ? "Code " + Pruefung::codeName(code) : Glyphen::codepunktText(codepunkt);
}

std::vector<const Glyphen::Zusatzglyphe*> zusatzGlyphen(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                        const std::vector<Codeauswahl::Bereich>& unicode)
{
    // Holds addresses, not copies, so the result must not outlive the set's extra glyphs. Ranges
    // are taken in the given order without sorting or merging; overlapping ones would list a glyph
    // twice.
    std::vector<const Glyphen::Zusatzglyphe*> glyphen;
    for (const Codeauswahl::Bereich& b : unicode) {
        for (const Glyphen::Zusatzglyphe& z : satz.ZUSATZ.bereich(b.von, b.bis)) {
            glyphen.push_back(&z);
        }
    }
    return glyphen;
}

std::vector<std::string> zeilen(const std::vector<Abweichung>& abweichungen)
{
    return begrenzteZeilen(abweichungen, [](const Abweichung& a) {
        return "erwartet " + hex(a.erwartetLinks) + " " + hex(a.erwartetRechts) + ", gefunden " + hex(a.gefundenLinks) +
               " " + hex(a.gefundenRechts);
    });
}

} // namespace Verify
