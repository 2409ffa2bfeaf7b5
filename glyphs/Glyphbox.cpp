/*
 * Works out a glyph's box and its metrics. The overloads of box that take a set fetch picture,
 * ascent and advance and pass them to the first one, which does the arithmetic. Unset metrics fall
 * back to the set's dimension in aufstieg and vorschub.
 */
#include "glyphs/Glyphbox.hpp"

#include "glyphs/Bildvorrat.hpp"

namespace Glyphen {

Glyphbox box(const Bitmap& bild, int aufstieg, int vorschub)
{
    Glyphbox b;
    b.vorschub = vorschub;
    const Rechteck r = bild.rahmen();
    if (r.w == 0) {
        return b;
    }
    b.x = r.x;
    b.y = r.y;
    b.w = r.w;
    b.h = r.h;
    b.links = r.x;
    // With ascent 12, a box at row 5 of height 9 gives unterkante 12 - 14 = -2, oberkante 7 and
    // gfxY 5 - 11 = -6.
    b.unterkante = aufstieg - (r.y + r.h);
    b.oberkante = aufstieg - r.y;
    b.gfxY = r.y - (aufstieg - 1);
    return b;
}

Bitmap exportBild(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code)
{
    if (const Bitmap* b = Bildvorrat::bild(satz, code)) {
        return *b;
    }
    const auto& d = satz.DIMENSION2;
    // code indexes SYMBOLE unchecked, so it has to be a valid code here.
    return Bitmap::ausBittext(satz.SYMBOLE[static_cast<std::size_t>(code)], d.BREITE, d.HOEHE, Regel::Export);
}

Glyphbox box(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code)
{
    return box(exportBild(satz, code), aufstieg(satz), vorschub(satz, code));
}

Glyphbox box(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Zusatzglyphe& glyphe)
{
    return box(glyphe.bild, aufstieg(satz), vorschub(satz, glyphe));
}

int vorschub(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Zusatzglyphe& glyphe)
{
    return glyphe.vorschub.value_or(satz.DIMENSION2.BREITE);
}

int aufstieg(const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    return satz.METRIK.aufstiegBei(satz.DIMENSION2.HOEHE);
}

int vorschub(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code)
{
    return satz.METRIK.vorschubBei(code, satz.DIMENSION2.BREITE);
}

std::string schriftName(const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    if (!satz.METRIK.name.empty()) {
        return satz.METRIK.name;
    }
    std::string_view datei = satz.PROJEKT_DATEI;
    // The folder goes first, so that a dot in a folder's name is not taken for the extension:
    // "a.b/font" stays "font".
    if (const auto strich = datei.rfind('/'); strich != std::string_view::npos) {
        datei.remove_prefix(strich + 1);
    }
    // A leading dot starts a hidden file's name, not its extension.
    if (const auto punkt = datei.rfind('.'); punkt != std::string_view::npos && punkt > 0) {
        datei = datei.substr(0, punkt);
    }
    return std::string(datei);
}

} // namespace Glyphen
