/*
 * Puts the outcome of an import into German text. berichtText builds it line by line from a filled
 * Bericht, leaving out most statements that have nothing to tell, and passes the longer parts to
 * helpers. Lists of codes and characters are shortened in two ways: neighbours are joined into
 * ranges, and long character lists are cut off with the number of the rest. The functions only
 * read their arguments and keep no state between calls.
 */
#include "import/Bericht.hpp"

#include "glyphs/Windows1252.hpp"
#include "glyphs/Zusatzglyphen.hpp"

#include <cstdio>

namespace Import {

std::string codeBereiche(const std::vector<int>& codes)
{
    std::string text;
    for (std::size_t i = 0; i < codes.size();) {
        std::size_t j = i;
        // Extends the run while the next code is exactly one higher, so the codes should come
        // rising and without duplicates: 0, 1, 2, 127 gives "0-2, 127", but 5, 5 would give "5,
        // 5". The outer loop then goes on behind the run.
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

std::string zeichenBereiche(const std::vector<Codeauswahl::Bereich>& bereiche, std::size_t hoechstens)
{
    std::string text;
    for (std::size_t i = 0; i < bereiche.size() && i < hoechstens; ++i) {
        text += (i == 0 ? "" : ", ") + Codeauswahl::unicodeText({bereiche[i]});
    }
    // With 40 ranges and a limit of 32, the text ends in " und 8 weitere Bereiche". What is
    // counted is ranges, not the characters in them.
    if (bereiche.size() > hoechstens) {
        text += " und " + std::to_string(bereiche.size() - hoechstens) + " weitere Bereiche";
    }
    return text;
}

namespace {

[[nodiscard]] std::string beschnittText(const std::vector<Beschnitt>& liste, bool zeichen)
{
    // The flag settles the heading, the notation and the limit together, since Beschnitt holds
    // codes and code points in the same int field.
    std::string text = zeichen ? "Beschnitten (Unicode):" : "Beschnitten:";
    // Codes are at most 256; of characters, which may be thousands, the first few.
    const std::size_t hoechstens = zeichen ? 32 : liste.size();
    for (std::size_t i = 0; i < liste.size() && i < hoechstens; ++i) {
        const std::string name =
            zeichen ? Glyphen::codepunktText(static_cast<char32_t>(liste[i].code)) : std::to_string(liste[i].code);
        text += (i == 0 ? " " : ", ") + name + " (" + std::to_string(liste[i].pixel) + " Pixel)";
    }
    // Can only hold for characters, because the limit for codes is the length of the list itself.
    if (liste.size() > hoechstens) {
        text += " und " + std::to_string(liste.size() - hoechstens) + " weitere";
    }
    return text + "\n";
}

// What became of the characters listed by code point.
[[nodiscard]] std::string zeichenText(const Bericht& b)
{
    std::string text = "Unicode-Zeichen: " + std::to_string(b.zeichenUebernommen) +
                       " \xC3\xBC"
                       "bernommen";
    // The extra glyphs are part of the number before, not added to it: 10 taken with 4 as extra
    // glyphs means 6 went to codes of the page.
    if (b.zeichenUebernommen > 0) {
        text += ", davon " + std::to_string(b.alsZusatzglyphen) + " als Zusatzglyphen";
    }
    text += "\n";
    if (b.ohneUnicodeZuordnung) {
        text += "Die Schrift hat keine Unicode-Zuordnung: kein Zeichen ist nach Code-Punkt auffindbar\n";
    }
    if (b.ohneZeichenAnzahl > 0) {
        // The count comes from its own field, as the ranges do not show it: U+0500-U+05FF is one
        // range but 256 characters.
        text += "Ohne Glyph (Unicode): " + std::to_string(b.ohneZeichenAnzahl) +
                (b.ohneZeichenAnzahl == 1 ? " Zeichen: " : " Zeichen in ") + zeichenBereiche(b.ohneZeichen) + "\n";
    }
    if (!b.zeichenBeschnitten.empty()) {
        text += beschnittText(b.zeichenBeschnitten, true);
    }
    return text;
}

std::string zeichenName(std::uint32_t z, bool unicode)
{
    if (!unicode) {
        return std::to_string(z);
    }
    // Room enough for any value: "U+", at most 8 hex digits and the closing zero make 11 bytes.
    // Short values are padded to four digits, so 0x416 becomes U+0416, while 0x1F600 keeps its
    // five.
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "U+%04X", static_cast<unsigned>(z));
    return puffer;
}

// The keys as ranges, "U+0401-U+040C, U+0490".
std::string schluesselBereiche(const std::vector<std::uint32_t>& schluessel, bool unicode)
{
    std::string text;
    for (std::size_t i = 0; i < schluessel.size();) {
        std::size_t j = i;
        // Joins neighbours as codeBereiche does, but each end is named by zeichenName: 256, 257,
        // 300 gives "256-257, 300" for plain codes. No limit applies here, so every key appears,
        // alone or within a range.
        while (j + 1 < schluessel.size() && schluessel[j + 1] == schluessel[j] + 1) {
            ++j;
        }
        text += (text.empty() ? "" : ", ") + zeichenName(schluessel[i], unicode);
        if (j > i) {
            text.append("-").append(zeichenName(schluessel[j], unicode));
        }
        i = j + 1;
    }
    return text;
}

} // namespace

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
    // Tests whether an ascent was taken, not its value, so an ascent of 0 still gets its line.
    if (b.aufstieg) {
        text += "Aufstieg: " + std::to_string(*b.aufstieg) + " Zeilen über der Grundlinie\n";
    }
    if (b.kleinsteBreite && b.groessteBreite) {
        // Equal bounds mean that all imported glyphs advance alike, and one number is enough;
        // otherwise the span is given and the font called proportional.
        text += *b.kleinsteBreite == *b.groessteBreite
                    ? "Breite: " + std::to_string(*b.kleinsteBreite) + " Pixel für jeden übernommenen Code\n"
                    : "Breiten: " + std::to_string(*b.kleinsteBreite) + " bis " + std::to_string(*b.groessteBreite) +
                          " Pixel (proportional)\n";
    }
    if (b.kernpaare > 0) {
        text += "Kerning: " + std::to_string(b.kernpaare) + " Paare übernommen\n";
    }
    if (!b.name.empty()) {
        // The name is converted for display, unlike the font's name and size above, which go into
        // the text as they are.
        text += "Name: " + Glyphen::sichtbarAlsUtf8(b.name) + "\n";
    }
    if (!b.ohneGlyph.empty()) {
        text += "Ohne Glyph (unverändert): " + codeBereiche(b.ohneGlyph) + "\n";
    }
    if (!b.beschnitten.empty()) {
        text += beschnittText(b.beschnitten, false);
    }
    // Depends on the flag, not on a count, so that listed characters of which none was taken are
    // still reported.
    if (b.mitZeichen) {
        text += zeichenText(b);
    }
    // The same flag picks the sentence and the notation of the keys, so the two cannot disagree:
    // code points as U+0490, font codes as decimal numbers.
    if (!b.ohneCode.empty()) {
        text += b.ohneCodeUnicode ? "Zeichen ohne Code in der Codeseite, nicht \xC3\xBC"
                                    "bernommen: "
                                  : "Codes der Schrift \xC3\xBC"
                                    "ber 255, nicht \xC3\xBC"
                                    "bernommen: ";
        text += schluesselBereiche(b.ohneCode, b.ohneCodeUnicode) + "\n";
    }
    return text;
}

} // namespace Import
