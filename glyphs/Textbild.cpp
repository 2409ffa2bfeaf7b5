/*
 * Builds UTF-8 text for a terminal from glyph pictures and their metrics. The overload of glyphen
 * for codes writes a heading per glyph, then the optional metrics, then the picture through
 * zeilen; the overload for extra glyphs takes that text as its start and appends entries of the
 * same shape. The metric lines come from a Glyphbox, so codes and extra glyphs share one wording.
 */
#include "glyphs/Textbild.hpp"

#include "glyphs/Glyphbox.hpp"
#include "glyphs/Windows1252.hpp"

namespace Textbild {

std::string zeilen(const Glyphen::Bitmap& bild)
{
    std::string aus;
    // One more than the width for the line break: 8 by 14 pixels need 9 * 14 = 126 characters.
    aus.reserve(static_cast<std::size_t>((bild.breite() + 1) * bild.hoehe()));
    for (int zeile = 0; zeile < bild.hoehe(); ++zeile) {
        for (int spalte = 0; spalte < bild.breite(); ++spalte) {
            aus += bild.pixel(zeile, spalte) ? GESETZT : FREI;
        }
        aus += '\n';
    }
    return aus;
}

std::string schrift(const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    const int a = Glyphen::aufstieg(satz);
    // The descent is derived as height less ascent: 24 rows with an ascent of 19 leave 5.
    std::string aus = "Aufstieg ";
    aus.append(std::to_string(a))
        .append(" (Unterl\xC3\xA4nge ")
        .append(std::to_string(satz.DIMENSION2.HOEHE - a))
        .append("), Abstand ")
        .append(std::to_string(satz.METRIK.abstand))
        .append(", Name \"")
        .append(Glyphen::sichtbarAlsUtf8(Glyphen::schriftName(satz)))
        .append("\", Codepage ")
        .append(Glyphen::codeseitenName(satz.METRIK.codeseite));
    return aus;
}

std::string glyphMetrik(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code)
{
    return glyphMetrik(Glyphen::box(satz, code));
}

std::string glyphMetrik(const Glyphen::Glyphbox& b)
{
    std::string aus = "Breite ";
    aus.append(std::to_string(b.vorschub));
    if (b.leer()) {
        return aus.append(", leer");
    }
    // The last literal is split before "ber" because b and e are hex digits and would be read into
    // the escape before them.
    aus.append(", Box ")
        .append(std::to_string(b.x))
        .append(",")
        .append(std::to_string(b.y))
        .append(" ")
        .append(std::to_string(b.w))
        .append("\xC3\x97")
        .append(std::to_string(b.h))
        .append(", vom Stift ")
        .append(std::to_string(b.links))
        .append(", Unterkante ")
        .append(std::to_string(b.unterkante))
        .append(" und Oberkante ")
        .append(std::to_string(b.oberkante))
        .append(" \xC3\xBC"
                "ber der Grundlinie");
    return aus;
}

std::string glyphen(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes, bool mitMetrik)
{
    const auto& d = satz.DIMENSION2;
    std::string aus;
    if (mitMetrik) {
        aus.append(schrift(satz)).append("\n");
    }
    for (const int code : codes) {
        // Must come before the indexing below; a code outside the table is dropped without a trace
        // in the text.
        if (code < 0 || code >= MODUL_ALLGEMEIN::ANZAHL_CODES) {
            continue;
        }
        const auto i = static_cast<std::size_t>(code);
        // The picture before already ended its last row, so this one break makes a blank line; the
        // font's line is set apart the same way.
        if (!aus.empty()) {
            aus += '\n';
        }
        aus.append(std::to_string(code))
            .append(" \"")
            .append(Glyphen::sichtbarAlsUtf8(std::string(1, static_cast<char>(code))))
            .append("\" ")
            .append(Glyphen::sichtbarAlsUtf8(satz.BEMERKUNGEN[i]))
            .append("\n");
        if (mitMetrik) {
            aus.append(glyphMetrik(satz, code)).append("\n");
        }
        aus += zeilen(Glyphen::Bitmap::ausBittext(satz.SYMBOLE[i], d.BREITE, d.HOEHE, Glyphen::Regel::Zeichnen));
    }
    return aus;
}

std::string glyphen(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes,
                    const std::vector<const Glyphen::Zusatzglyphe*>& zusatz, bool mitMetrik)
{
    // With no codes this still yields the font's line when mitMetrik is set.
    std::string aus = glyphen(satz, codes, mitMetrik);
    for (const Glyphen::Zusatzglyphe* g : zusatz) {
        if (g == nullptr) {
            continue;
        }
        if (!aus.empty()) {
            aus += '\n';
        }
        aus.append(Glyphen::codepunktText(g->codepunkt)).append(" \"");
        // Below 0x20 and from 0x7F to 0x9F the quotes stay empty, so no control character is
        // written here; the code point before them still names the glyph.
        if (g->codepunkt >= 0x20 && (g->codepunkt < 0x7F || g->codepunkt > 0x9F)) {
            Glyphen::utf8Anhaengen(aus, g->codepunkt);
        }
        aus.append("\" ").append(Glyphen::sichtbarAlsUtf8(g->bemerkung)).append("\n");
        if (mitMetrik) {
            aus.append(glyphMetrik(Glyphen::box(satz, *g))).append("\n");
        }
        aus += zeilen(g->bild);
    }
    return aus;
}

} // namespace Textbild
