#pragma once

#include "glyphs/Codeauswahl.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"
#include "glyphs/Zusatzglyphen.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Does a written table draw the glyphs of its project? The table is decoded back into
// pixels and compared, code by code, with the project's glyphs as the export reads them.
namespace Verify {

inline constexpr std::size_t MAX_ZEILEN = 20;

// One code whose pixels differ; the bytes are those of its first differing row, as the
// table file writes them (nibbles swapped), left half first.
struct Abweichung {
    int code = 0;
    int zeile = 0;
    std::uint8_t erwartetLinks = 0;
    std::uint8_t erwartetRechts = 0;
    std::uint8_t gefundenLinks = 0;
    std::uint8_t gefundenRechts = 0;
    int zeilenAnders = 0; // how many of the 24 rows differ
};

// Codes 0..127, rising. A text that is no table, or a project the export would refuse,
// is a message.
[[nodiscard]] Ergebnis<std::vector<Abweichung>> vergleichen(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                            std::string_view tabelle);

// One line per code, at most MAX_ZEILEN, then one saying how many more.
[[nodiscard]] std::vector<std::string> zeilen(const std::vector<Abweichung>& abweichungen);

// "Code C: Zeile Z <vergleich>", with how many rows differ when more than one; the same
// after another name ("U+0416") for a glyph beyond the codes.
[[nodiscard]] std::string codeZeile(int code, int zeile, std::string_view vergleich, int zeilenAnders);
[[nodiscard]] std::string codeZeile(std::string_view name, int zeile, std::string_view vergleich, int zeilenAnders);

// "Code 65 ('A')" for a code (0..255), "U+0416" for a glyph beyond the codes (code < 0).
[[nodiscard]] std::string glyphName(int code, char32_t codepunkt);

// The set's extra glyphs among the characters chosen, rising by code point.
[[nodiscard]] std::vector<const Glyphen::Zusatzglyphe*> zusatzGlyphen(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                                      const std::vector<Codeauswahl::Bereich>& unicode);

// The lines of every kind of verify: one per differing code (anything with code, zeile
// and zeilenAnders), at most MAX_ZEILEN, then one saying how many more; vergleich(a) says
// what was expected and found in its own terms.
template <class A, class Vergleich>
[[nodiscard]] std::vector<std::string> begrenzteZeilen(const std::vector<A>& abweichungen, Vergleich vergleich)
{
    std::vector<std::string> aus;
    for (const auto& a : abweichungen) {
        if (aus.size() == MAX_ZEILEN) {
            const std::size_t mehr = abweichungen.size() - MAX_ZEILEN;
            aus.push_back("... und " + std::to_string(mehr) + (mehr == 1 ? " weiterer Code" : " weitere Codes"));
            break;
        }
        if constexpr (requires { a.codepunkt; }) {
            aus.push_back(codeZeile(glyphName(a.code, a.codepunkt), a.zeile, vergleich(a), a.zeilenAnders));
        } else {
            aus.push_back(codeZeile(a.code, a.zeile, vergleich(a), a.zeilenAnders));
        }
    }
    return aus;
}

} // namespace Verify
