#include "glyphs/Textbild.hpp"

#include "glyphs/Windows1252.hpp"

namespace Textbild {

std::string zeilen(const Glyphen::Bitmap& bild)
{
    std::string aus;
    aus.reserve(static_cast<std::size_t>((bild.breite() + 1) * bild.hoehe()));
    for (int zeile = 0; zeile < bild.hoehe(); ++zeile) {
        for (int spalte = 0; spalte < bild.breite(); ++spalte) {
            aus += bild.pixel(zeile, spalte) ? GESETZT : FREI;
        }
        aus += '\n';
    }
    return aus;
}

std::string glyphen(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<int>& codes)
{
    const auto& d = satz.DIMENSION2;
    std::string aus;
    for (const int code : codes) {
        if (code < 0 || code >= MODUL_ALLGEMEIN::ANZAHL_CODES) {
            continue;
        }
        const auto i = static_cast<std::size_t>(code);
        if (!aus.empty()) {
            aus += '\n';
        }
        aus.append(std::to_string(code))
            .append(" \"")
            .append(Glyphen::sichtbarAlsUtf8(std::string(1, static_cast<char>(code))))
            .append("\" ")
            .append(Glyphen::sichtbarAlsUtf8(satz.BEMERKUNGEN[i]))
            .append("\n");
        aus += zeilen(Glyphen::Bitmap::ausBittext(satz.SYMBOLE[i], d.BREITE, d.HOEHE, Glyphen::Regel::Zeichnen));
    }
    return aus;
}

} // namespace Textbild
