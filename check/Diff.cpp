#include "check/Diff.hpp"

#include "check/Pruefung.hpp"
#include "glyphs/Windows1252.hpp"

#include <algorithm>

namespace Diff {
namespace {

[[nodiscard]] char kunst(char c)
{
    if (c == '1') {
        return '#';
    }
    if (c == '0') {
        return '.';
    }
    const auto b = static_cast<unsigned char>(c);
    return b > 0x20 && b < 0x7F ? c : '?';
}

constexpr std::string_view EINRUECKUNG = "    ";
constexpr std::string_view ZWISCHENRAUM = "   |   ";

} // namespace

Vergleich vergleichen(const MODUL_ALLGEMEIN::Zeichensatz& a, const MODUL_ALLGEMEIN::Zeichensatz& b)
{
    Vergleich v;
    v.dimensionAnders = a.DIMENSION2.BREITE != b.DIMENSION2.BREITE || a.DIMENSION2.HOEHE != b.DIMENSION2.HOEHE;
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        const auto c = static_cast<std::size_t>(code);
        const Unterschied u{code, a.SYMBOLE[c] != b.SYMBOLE[c], a.BEMERKUNGEN[c] != b.BEMERKUNGEN[c]};
        if (u.glyph || u.bemerkung) {
            v.codes.push_back(u);
        }
    }
    return v;
}

std::vector<std::string> textArt(std::string_view symbol, int breite)
{
    std::vector<std::string> zeilen;
    if (breite <= 0) {
        breite = std::max<int>(static_cast<int>(symbol.size()), 1);
    }
    const auto b = static_cast<std::size_t>(breite);
    // Row r (from the top) is the text's r-th block of `breite` counted from its end.
    for (std::size_t ende = symbol.size(); ende > 0; ende = ende > b ? ende - b : 0) {
        const std::size_t anfang = ende > b ? ende - b : 0;
        std::string zeile(b - (ende - anfang), ' ');
        for (std::size_t i = anfang; i < ende; ++i) {
            zeile += kunst(symbol[i]);
        }
        zeilen.push_back(std::move(zeile));
    }
    if (zeilen.empty()) {
        zeilen.emplace_back("(leer)");
    }
    return zeilen;
}

std::string bericht(const MODUL_ALLGEMEIN::Zeichensatz& a, const MODUL_ALLGEMEIN::Zeichensatz& b,
                    const Vergleich& vergleich)
{
    std::string aus;
    if (vergleich.dimensionAnders) {
        aus += "Dimension: " + MODUL_ALLGEMEIN::dimensionText(a.DIMENSION2) + " | " +
               MODUL_ALLGEMEIN::dimensionText(b.DIMENSION2) + "\n";
    }
    for (const auto& u : vergleich.codes) {
        const auto c = static_cast<std::size_t>(u.code);
        aus += "Code " + Pruefung::codeName(u.code) + ": ";
        aus += u.glyph && u.bemerkung ? "Glyph und Bemerkung anders" : (u.glyph ? "Glyph anders" : "Bemerkung anders");
        aus += '\n';
        if (u.glyph) {
            const auto links = textArt(a.SYMBOLE[c], a.DIMENSION2.BREITE);
            const auto rechts = textArt(b.SYMBOLE[c], b.DIMENSION2.BREITE);
            std::size_t spalte = 0;
            for (const auto& z : links) {
                spalte = std::max(spalte, z.size());
            }
            for (std::size_t i = 0; i < std::max(links.size(), rechts.size()); ++i) {
                std::string z(EINRUECKUNG);
                z += i < links.size() ? links[i] : std::string();
                z.resize(EINRUECKUNG.size() + spalte, ' ');
                z += ZWISCHENRAUM;
                z += i < rechts.size() ? rechts[i] : std::string();
                while (!z.empty() && z.back() == ' ') {
                    z.pop_back();
                }
                aus += z + '\n';
            }
        }
        if (u.bemerkung) {
            aus += std::string(EINRUECKUNG) + "Bemerkung: \"" + Glyphen::sichtbarAlsUtf8(a.BEMERKUNGEN[c]) + "\" | \"" +
                   Glyphen::sichtbarAlsUtf8(b.BEMERKUNGEN[c]) + "\"\n";
        }
    }
    return aus;
}

} // namespace Diff
