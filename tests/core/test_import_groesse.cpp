// Which size an outline or strike font is imported at: the font's own measure, read here
// straight from FreeType, and the strikes a TrueType font carries beside its outlines.
#include "glyphs/Windows1252.hpp"
#include "import/Import.hpp"
#include "tests/support/Schriften.hpp"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

using importhilfen::importiert;
using importhilfen::laden;
using importhilfen::vorbelegt;

const std::string FREESANS = "/usr/share/fonts/truetype/freefont/FreeSans.ttf";
const std::string DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string TERMINUS_TTF = "/usr/share/fonts/truetype/terminus/TerminusTTF-4.46.0.ttf";
const std::string TERMINUS_PCF_16 = "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz";

// FreeType's size metrics at `pixel`: ascent + descent, and the widest advance of the
// glyphs of all 256 codes (by their Windows-1252 character).
struct Mass {
    int hoehe = 0;
    int breite = 0;
};

[[nodiscard]] Mass freeTypeMass(const std::string& pfad, int pixel)
{
    FT_Library bibliothek = nullptr;
    FT_Face f = nullptr;
    Mass m;
    if (FT_Init_FreeType(&bibliothek) != 0 || FT_New_Face(bibliothek, pfad.c_str(), 0, &f) != 0 ||
        FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixel)) != 0) {
        ADD_FAILURE() << pfad;
        return m;
    }
    m.hoehe = static_cast<int>(((f->size->metrics.ascender + 63) >> 6) + ((-f->size->metrics.descender + 63) >> 6));
    for (int code = 0; code < 256; ++code) {
        const auto zeichen = Glyphen::windows1252(static_cast<std::uint8_t>(code));
        if (zeichen && FT_Get_Char_Index(f, *zeichen) != 0 && FT_Load_Char(f, *zeichen, FT_LOAD_TARGET_MONO) == 0) {
            m.breite = std::max(m.breite, static_cast<int>((f->glyph->advance.x + 63) >> 6));
        }
    }
    FT_Done_Face(f);
    FT_Done_FreeType(bibliothek);
    return m;
}

// The default size is the largest whose ascent + descent fit the grid's 24 rows and whose
// widest advance fits its 16 columns; one large glyph no longer shrinks the whole font
// (FreeSans was taken at 4 px because of "Å"). What is still cut is reported by code.
TEST(ImportGroesse, StandardIstDasMassDerSchrift)
{
    for (const std::string& pfad : {FREESANS, DEJAVU_SANS}) {
        const auto e = importiert(pfad, vorbelegt(16, 24));
        const int n = e.pixelGroesse;
        const Mass bei = freeTypeMass(pfad, n);
        const Mass darueber = freeTypeMass(pfad, n + 1);
        EXPECT_LE(bei.hoehe, 24) << pfad << " " << n;
        EXPECT_LE(bei.breite, 16) << pfad << " " << n;
        EXPECT_TRUE(darueber.hoehe > 24 || darueber.breite > 16) << pfad << " " << n;
        EXPECT_GE(n, 10) << pfad;
        // The glyphs that do not fit are named with their code and their lost pixels.
        const std::string bericht = Import::berichtText(e.bericht);
        for (const auto& b : e.bericht.beschnitten) {
            EXPECT_NE(bericht.find(std::to_string(b.code) + " (" + std::to_string(b.pixel) + " Pixel)"),
                      std::string::npos)
                << bericht;
        }
        EXPECT_NE(bericht.find("in 24 Zeilen passen"), std::string::npos) << bericht;
    }
    // FreeSans' capitals with accents reach above its ascender: they are reported.
    const auto frei = importiert(FREESANS, vorbelegt(16, 24));
    EXPECT_TRUE(std::any_of(frei.bericht.beschnitten.begin(), frei.bericht.beschnitten.end(),
                            [](const Import::Beschnitt& b) { return b.code == 0xC5; }));
}

// TerminusTTF has nine strikes beside its outlines. At 8x16 its 16-pixel strike is the
// design and gives the glyphs of the Terminus PCF of that size; a pixel size draws the
// outlines instead, and --strike picks another strike.
TEST(ImportGroesse, TerminusTtfNimmtDenSchnittDerRasterhoehe)
{
    const auto ttf = importiert(TERMINUS_TTF, vorbelegt(8, 16));
    const auto pcf = importiert(TERMINUS_PCF_16, vorbelegt(8, 16));
    EXPECT_NE(ttf.bericht.groesse.find("Schnitt 16 Pixel hoch"), std::string::npos) << ttf.bericht.groesse;
    EXPECT_TRUE(ttf.bericht.beschnitten.empty());
    EXPECT_EQ(ttf.satz.METRIK.aufstieg, pcf.satz.METRIK.aufstieg);
    int gleich = 0;
    for (int code = 32; code < 256; ++code) {
        // "~" is drawn differently in the PCF build of Debian's Terminus; and the TTF has no
        // glyph for the few codes Windows-1252 leaves empty.
        const auto c = static_cast<std::size_t>(code);
        if (code == '~' || ttf.satz.SYMBOLE[c] == vorbelegt(8, 16).SYMBOLE[c]) {
            continue;
        }
        EXPECT_EQ(ttf.satz.SYMBOLE[c], pcf.satz.SYMBOLE[c]) << "Code " << code;
        ++gleich;
    }
    EXPECT_GT(gleich, 200);

    Import::Optionen umriss;
    umriss.pixelGroesse = 16;
    const auto u = importiert(TERMINUS_TTF, vorbelegt(8, 16), umriss);
    EXPECT_EQ(u.bericht.groesse, "Pixelgr\xC3\xB6\xC3\x9F"
                                 "e 16");
    EXPECT_NE(u.satz.SYMBOLE['A'], ttf.satz.SYMBOLE['A']);

    Import::Optionen schnitt;
    schnitt.schnittHoehe = 14;
    const auto s = importiert(TERMINUS_TTF, vorbelegt(8, 16), schnitt);
    EXPECT_NE(s.bericht.groesse.find("Schnitt 14 Pixel hoch"), std::string::npos) << s.bericht.groesse;
}

// A font without a Unicode map is taken by position; the report says in which encoding,
// for every format FreeType reads as for PSF.
TEST(ImportGroesse, KodierungOhneUnicodeImBericht)
{
    struct Fall {
        std::string pfad;
        std::string kodierung; // empty: a Unicode map
    };
    const Fall faelle[] = {
        {"/usr/share/fonts/X11/misc/ter-u16n_iso-8859-2.pcf.gz", "ISO 8859-2"},
        {"/usr/share/fonts/X11/misc/ter-u16n_koi8-r.pcf.gz", "KOI8-R"},
        {TERMINUS_PCF_16, ""},
        {importhilfen::TERMINUS_PSF, ""},
        {TERMINUS_TTF, ""},
    };
    for (const auto& f : faelle) {
        const auto e = importiert(f.pfad, vorbelegt(8, 16));
        EXPECT_EQ(e.bericht.kodierung, f.kodierung) << f.pfad;
        const std::string text = Import::berichtText(e.bericht);
        EXPECT_EQ(text.find("Kodierung der Schrift: " + f.kodierung +
                            ", nach Position \xC3\xBC"
                            "bernommen\n") != std::string::npos,
                  !f.kodierung.empty())
            << text;
    }
}

} // namespace
