#include "import/Bericht.hpp"

#include "glyphs/Windows1252.hpp"

namespace Import {

std::string codeBereiche(const std::vector<int>& codes)
{
    std::string text;
    for (std::size_t i = 0; i < codes.size();) {
        std::size_t j = i;
        while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1) {
            ++j;
        }
        if (!text.empty()) {
            text += ", ";
        }
        text += std::to_string(codes[i]);
        if (j > i) {
            text.append("-").append(std::to_string(codes[j])); // a plain hyphen, so scripts can read it
        }
        i = j + 1;
    }
    return text;
}

std::string berichtText(const Bericht& b)
{
    std::string text = "Schrift: " + b.schrift + ", " + b.groesse + "\n";
    if (!b.kodierung.empty()) {
        // No Unicode map: code n is the font's glyph at position n, whatever it draws.
        text += "Kodierung der Schrift: " + b.kodierung +
                ", nach Position \xC3\xBC"
                "bernommen\n";
    }
    text += "Übernommen: " + std::to_string(b.uebernommen) + (b.uebernommen == 1 ? " Code\n" : " Codes\n");
    if (b.aufstieg) {
        text += "Aufstieg: " + std::to_string(*b.aufstieg) + " Zeilen über der Grundlinie\n";
    }
    if (b.kleinsteBreite && b.groessteBreite) {
        text += *b.kleinsteBreite == *b.groessteBreite
                    ? "Breite: " + std::to_string(*b.kleinsteBreite) + " Pixel für jeden übernommenen Code\n"
                    : "Breiten: " + std::to_string(*b.kleinsteBreite) + " bis " + std::to_string(*b.groessteBreite) +
                          " Pixel (proportional)\n";
    }
    if (b.kernpaare > 0) {
        text += "Kerning: " + std::to_string(b.kernpaare) + " Paare übernommen\n";
    }
    if (!b.name.empty()) {
        text += "Name: " + Glyphen::sichtbarAlsUtf8(b.name) + "\n";
    }
    if (!b.ohneGlyph.empty()) {
        text += "Ohne Glyph (unverändert): " + codeBereiche(b.ohneGlyph) + "\n";
    }
    if (!b.beschnitten.empty()) {
        text += "Beschnitten:";
        for (std::size_t i = 0; i < b.beschnitten.size(); ++i) {
            text += (i == 0 ? " " : ", ") + std::to_string(b.beschnitten[i].code) + " (" +
                    std::to_string(b.beschnitten[i].pixel) + " Pixel)";
        }
        text += "\n";
    }
    return text;
}

} // namespace Import
