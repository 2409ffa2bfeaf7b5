// Characters beyond the 256 codes and cells beyond the grid's 512 pixels, imported and
// checked glyph for glyph against what FreeType itself draws from the same font.
#include "import/Auftrag.hpp"
#include "import/Import.hpp"

#include "glyphs/Zeichenzugriff.hpp"
#include "project/Projektdatei.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"
#include "tests/support/Schriften.hpp"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using importhilfen::importiert;
using importhilfen::vorbelegt;

const std::string TERMINUS_16 = "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz";
const std::string TERMINUS_16_KOI8 = "/usr/share/fonts/X11/misc/ter-u16n_koi8-r.pcf.gz";
const std::string UNIFONT_PCF = "/usr/share/fonts/X11/misc/unifont.pcf.gz";
const std::string UNIFONT_OTF = "/usr/share/fonts/opentype/unifont/unifont.otf";

// FreeType opened on a font: its first strike, or outlines at a pixel size.
class Referenz {
public:
    explicit Referenz(const std::string& pfad)
    {
        if (FT_Init_FreeType(&ft_) != 0 || FT_New_Face(ft_, pfad.c_str(), 0, &face_) != 0) {
            throw std::runtime_error("FreeType liest " + pfad + " nicht");
        }
        if (!FT_IS_SCALABLE(face_) && FT_Select_Size(face_, 0) != 0) {
            throw std::runtime_error("kein Schnitt in " + pfad);
        }
    }
    ~Referenz()
    {
        FT_Done_Face(face_);
        FT_Done_FreeType(ft_);
    }
    Referenz(const Referenz&) = delete;
    Referenz& operator=(const Referenz&) = delete;

    void pixelGroesse(int n) { ASSERT_EQ(FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(n)), 0); }
    [[nodiscard]] FT_Face face() const { return face_; }

    // Every character of the font's Unicode map.
    [[nodiscard]] std::vector<char32_t> zeichen() const
    {
        std::vector<char32_t> alle;
        FT_UInt index = 0;
        for (FT_ULong z = FT_Get_First_Char(face_, &index); index != 0; z = FT_Get_Next_Char(face_, z, &index)) {
            alle.push_back(static_cast<char32_t>(z));
        }
        return alle;
    }

    // The cell FreeType draws for a character in black and white: its ascender (rounded up)
    // on row 0, the pen origin on column 0. `aussen` counts the set pixels beyond the cell.
    [[nodiscard]] Glyphen::Bitmap zelle(char32_t zeichen, int breite, int hoehe, int* aussen = nullptr) const
    {
        Glyphen::Bitmap bild(breite, hoehe);
        const FT_UInt index = FT_Get_Char_Index(face_, zeichen);
        const FT_Int32 laden = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | (FT_IS_SCALABLE(face_) ? FT_LOAD_NO_BITMAP : 0);
        if (index == 0 || FT_Load_Glyph(face_, index, laden) != 0) {
            throw std::runtime_error("FreeType zeichnet " + Glyphen::codepunktText(zeichen) + " nicht");
        }
        const FT_GlyphSlot slot = face_->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        const int aufstieg = static_cast<int>((face_->size->metrics.ascender + 63) >> 6);
        int draussen = 0;
        for (unsigned r = 0; r < bm.rows; ++r) {
            for (unsigned s = 0; s < bm.width; ++s) {
                const unsigned char byte = bm.buffer[static_cast<std::ptrdiff_t>(r) * bm.pitch + s / 8];
                if ((byte & (0x80U >> (s % 8))) == 0) {
                    continue;
                }
                const int y = aufstieg - slot->bitmap_top + static_cast<int>(r);
                const int x = slot->bitmap_left + static_cast<int>(s);
                if (x < 0 || y < 0 || x >= breite || y >= hoehe) {
                    ++draussen;
                } else {
                    bild.setzen(y, x, true);
                }
            }
        }
        if (aussen != nullptr) {
            *aussen = draussen;
        }
        return bild;
    }

private:
    FT_Library ft_ = nullptr;
    FT_Face face_ = nullptr;
};

[[nodiscard]] std::vector<std::string> zeilen(const Glyphen::Bitmap& b)
{
    return testhilfen::zeilen(Textbild::zeilen(b), "\n");
}

// Terminus 8x16's Cyrillic beside ASCII, through the whole import into a project file and
// read back: every code and every character FreeType draws from the PCF, pixel for pixel.
TEST(ImportUnicode, TerminusKyrillischNebenAsciiWieFreeTypeZeichnet)
{
    testhilfen::TempOrdner ordner;
    Import::Auftrag a;
    a.schrift = TERMINUS_16;
    a.dimension = MODUL_ALLGEMEIN::Dimension{8, 16};
    a.ausgabe = ordner.datei("kyrillisch.sft");
    a.optionen.von = 32;
    a.optionen.bis = 126;
    a.optionen.unicode = {{0x0400, 0x04FF}};
    const auto bericht = Import::ausfuehren(a);
    ASSERT_TRUE(bericht) << bericht.meldung();
    const auto satz = Projektdatei::mitEigenerDimensionLesen(a.ausgabe);
    ASSERT_TRUE(satz) << satz.meldung();

    const Referenz ft(TERMINUS_16);
    for (char32_t z = 32; z <= 126; ++z) {
        EXPECT_EQ(zeilen(*Glyphen::zeichenBild(*satz, z)), zeilen(ft.zelle(z, 8, 16)))
            << "Code " << static_cast<int>(z);
    }
    int hat = 0;
    std::vector<Codeauswahl::Bereich> fehlend;
    for (char32_t z = 0x0400; z <= 0x04FF; ++z) {
        if (FT_Get_Char_Index(ft.face(), z) == 0) {
            if (!fehlend.empty() && fehlend.back().bis + 1 == z) {
                fehlend.back().bis = z;
            } else {
                fehlend.push_back({z, z});
            }
            EXPECT_EQ(satz->ZUSATZ.finden(z), nullptr);
            continue;
        }
        ++hat;
        const auto* g = satz->ZUSATZ.finden(z); // Windows-1252 gives none of them a code
        ASSERT_NE(g, nullptr) << Glyphen::codepunktText(z);
        EXPECT_EQ(zeilen(g->bild), zeilen(ft.zelle(z, 8, 16))) << Glyphen::codepunktText(z);
        EXPECT_EQ(g->vorschub, 8);
    }
    EXPECT_GT(hat, 150);
    EXPECT_FALSE(fehlend.empty());
    EXPECT_EQ(satz->ZUSATZ.anzahl(), static_cast<std::size_t>(hat));
    EXPECT_EQ(bericht->zeichenUebernommen, hat);
    EXPECT_EQ(bericht->alsZusatzglyphen, hat);
    EXPECT_EQ(bericht->ohneZeichen, fehlend);
    EXPECT_EQ(bericht->uebernommen, 95);
    const std::string text = Import::berichtText(*bericht);
    EXPECT_NE(text.find("Unicode-Zeichen: " + std::to_string(hat) + " übernommen, davon " + std::to_string(hat) +
                        " als Zusatzglyphen"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Ohne Glyph (Unicode): " + std::to_string(256 - hat) + " Zeichen in " +
                        Import::zeichenBereiche(fehlend)),
              std::string::npos)
        << text;
}

// Under a code page that has Cyrillic, a character it maps is its code's glyph, never an
// extra one; a remark the base has there stays.
TEST(ImportUnicode, ZeichenDerCodeseiteLandenAnIhremCode)
{
    auto basis = vorbelegt(8, 16);
    basis.METRIK.codeseite = Glyphen::Codeseite::Windows1251;
    basis.BEMERKUNGEN[0xC6] = "Zhe";
    Import::Optionen o;
    o.ohneCodes = true;
    o.unicode = {{0x0400, 0x04FF}};
    const auto e = importiert(TERMINUS_16, basis, o);
    const Referenz ft(TERMINUS_16);
    // U+0416 is 0xC6 in Windows-1251.
    EXPECT_EQ(importhilfen::zeilen(e.satz, 0xC6), zeilen(ft.zelle(0x0416, 8, 16)));
    EXPECT_EQ(e.satz.BEMERKUNGEN[0xC6], "Zhe");
    EXPECT_EQ(e.satz.ZUSATZ.finden(0x0416), nullptr);
    EXPECT_EQ(e.bericht.uebernommen, 0); // no code was listed
    int ohneCode = 0;
    for (char32_t z = 0x0400; z <= 0x04FF; ++z) {
        if (FT_Get_Char_Index(ft.face(), z) != 0 && !Glyphen::codeDerSeite(Glyphen::Codeseite::Windows1251, z)) {
            ++ohneCode;
        }
    }
    EXPECT_EQ(e.satz.ZUSATZ.anzahl(), static_cast<std::size_t>(ohneCode));
    EXPECT_EQ(e.bericht.alsZusatzglyphen, ohneCode);
    EXPECT_GT(e.bericht.zeichenUebernommen, ohneCode);
}

// A font without a Unicode map has no character to give by code point: each is missing,
// and the report says why.
TEST(ImportUnicode, OhneUnicodeZuordnungFehltJedesZeichen)
{
    Import::Optionen o;
    o.unicode = {{0x0416, 0x0416}, {0x20AC, 0x20AC}};
    const auto e = importiert(TERMINUS_16_KOI8, vorbelegt(8, 16), o);
    EXPECT_TRUE(e.satz.ZUSATZ.leer());
    EXPECT_EQ(e.bericht.ohneZeichenAnzahl, 2U);
    EXPECT_GT(e.bericht.uebernommen, 0); // the codes by position, as before
    EXPECT_NE(Import::berichtText(e.bericht).find("keine Unicode-Zuordnung"), std::string::npos);
}

// A PSF's Unicode table gives every character it lists, as psfgettable reads the table.
TEST(ImportUnicode, PsfTabelleGibtJedesZeichenDasSieNennt)
{
    const std::string psf = "/usr/share/consolefonts/Uni2-Terminus16.psf.gz";
    testhilfen::TempOrdner ordner;
    const std::string entpackt = ordner.datei("schrift.psf");
    const std::string tabelle = ordner.datei("tabelle.txt");
    const auto gzip = testhilfen::prozessStarten("/bin/gzip", {"-dc", psf});
    ASSERT_EQ(gzip.status, 0) << gzip.fehler;
    testhilfen::dateiSchreiben(entpackt, gzip.aus);
    const auto lauf = testhilfen::prozessStarten("/usr/bin/psfgettable", {entpackt, tabelle});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    std::vector<char32_t> erwartet;
    std::istringstream ein(testhilfen::dateiLesen(tabelle));
    for (std::string zeile; std::getline(ein, zeile);) {
        std::istringstream w(zeile);
        std::string glyph;
        w >> glyph;
        for (std::string u; w >> u;) {
            // Single characters only ("U+0416"); a sequence names no one character.
            if (u.size() < 6 || u.size() > 8 || u.rfind("U+", 0) != 0) {
                continue;
            }
            const auto z = static_cast<char32_t>(std::stoul(u.substr(2), nullptr, 16));
            if (z >= 0x0100) {
                erwartet.push_back(z);
            }
        }
    }
    std::sort(erwartet.begin(), erwartet.end());
    erwartet.erase(std::unique(erwartet.begin(), erwartet.end()), erwartet.end());
    ASSERT_GT(erwartet.size(), 300U);

    Import::Optionen o;
    o.ohneCodes = true;
    o.unicode = {{0x0100, Glyphen::MAX_CODEPUNKT}};
    auto satz = vorbelegt(8, 16);
    satz.METRIK.codeseite = Glyphen::Codeseite::Cp437;
    const auto e = importiert(psf, satz, o);
    std::vector<char32_t> genommen;
    for (char32_t z : erwartet) {
        if (Glyphen::zeichenBild(e.satz, z)) {
            genommen.push_back(z);
        }
    }
    EXPECT_EQ(genommen, erwartet);
    EXPECT_EQ(static_cast<std::size_t>(e.bericht.zeichenUebernommen), erwartet.size());
}

// DejaVu Sans Mono in cells of 32 x 32 and 64 x 64: the size the import picks and every
// glyph of 33..126 as FreeType renders it there, the cut pixels as the report counts them.
TEST(ImportUnicode, DejaVuInGrossenZellenWieFreeTypeRendert)
{
    for (const std::int16_t seite : {std::int16_t{32}, std::int16_t{64}}) {
        Import::Optionen o;
        o.von = 33;
        o.bis = 126;
        const auto e = importiert(importhilfen::DEJAVU_MONO, vorbelegt(seite, seite), o);
        EXPECT_GT(e.pixelGroesse, seite / 2) << seite;
        Referenz ft(importhilfen::DEJAVU_MONO);
        ft.pixelGroesse(e.pixelGroesse);
        for (int code = 33; code <= 126; ++code) {
            int aussen = 0;
            const auto erwartet = ft.zelle(static_cast<char32_t>(code), seite, seite, &aussen);
            EXPECT_EQ(importhilfen::zeilen(e.satz, code), zeilen(erwartet)) << seite << " Code " << code;
            int beschnitten = 0;
            for (const auto& b : e.bericht.beschnitten) {
                beschnitten += b.code == code ? b.pixel : 0;
            }
            EXPECT_EQ(beschnitten, aussen) << seite << " Code " << code;
        }
        EXPECT_EQ(e.bericht.uebernommen, 94);
    }
}

TEST(ImportUnicode, DimensionBis255)
{
    EXPECT_TRUE(Import::dimensionPruefen("64x64"));
    EXPECT_TRUE(Import::dimensionPruefen("255x255"));
    EXPECT_TRUE(Import::dimensionPruefen("512x1"));
    const auto zuGross = Import::dimensionPruefen("256x256");
    ASSERT_FALSE(zuGross);
    EXPECT_NE(zuGross.meldung().find("255"), std::string::npos) << zuGross.meldung();
    auto schrift = importhilfen::laden(importhilfen::DEJAVU_MONO);
    EXPECT_FALSE(Import::importieren(schrift, vorbelegt(256, 256), {}));
}

// All of GNU Unifont from its PCF: every glyph of FreeType's map kept, at its code or as an
// extra glyph, each equal to FreeType's drawing.
TEST(ImportUnicode, GanzUnifontJederGlyphBleibt)
{
    Import::Optionen o;
    o.ohneCodes = true;
    o.unicode = {{0, Glyphen::MAX_CODEPUNKT}};
    const auto e = importiert(UNIFONT_PCF, vorbelegt(16, 16), o);
    const Referenz ft(UNIFONT_PCF);
    const auto alle = ft.zeichen();
    // FreeType counts one glyph more than the map names: the PCF's default glyph.
    EXPECT_EQ(alle.size() + 1, static_cast<std::size_t>(ft.face()->num_glyphs));
    EXPECT_EQ(alle.size(), 57086U); // as Debian's xfonts-unifont 15 states
    EXPECT_EQ(e.bericht.zeichenUebernommen, static_cast<int>(alle.size()));
    EXPECT_TRUE(e.bericht.zeichenBeschnitten.empty());
    std::size_t abweichend = 0;
    for (const char32_t z : alle) {
        const auto bild = Glyphen::zeichenBild(e.satz, z);
        if (!bild || zeilen(*bild) != zeilen(ft.zelle(z, 16, 16))) {
            ADD_FAILURE_AT(__FILE__, __LINE__) << Glyphen::codepunktText(z);
            if (++abweichend > 10) {
                break;
            }
        }
    }
    // Those Windows-1252 gives a code are at their codes, every other one an extra glyph.
    const auto mitCode = std::count_if(alle.begin(), alle.end(), [](char32_t z) {
        return Glyphen::codeDerSeite(Glyphen::Codeseite::Windows1252, z).has_value();
    });
    EXPECT_EQ(e.satz.ZUSATZ.anzahl(), alle.size() - static_cast<std::size_t>(mitCode));
    EXPECT_EQ(e.bericht.alsZusatzglyphen, static_cast<int>(e.satz.ZUSATZ.anzahl()));
}

} // namespace

namespace {

// A report of thousands of characters stays readable: the first ranges and cuts, then how
// many more.
TEST(ImportUnicode, BerichtNenntDieErstenBereicheUndDenRest)
{
    Import::Bericht b;
    b.mitZeichen = true;
    for (char32_t z = 0; z < 40; ++z) {
        b.ohneZeichen.push_back({0x1000 + 2 * z, 0x1000 + 2 * z});
        b.zeichenBeschnitten.push_back({static_cast<int>(0x2000 + z), 1});
    }
    b.ohneZeichenAnzahl = 40;
    const std::string text = Import::berichtText(b);
    EXPECT_NE(text.find("Ohne Glyph (Unicode): 40 Zeichen in U+1000, U+1002, "), std::string::npos) << text;
    EXPECT_NE(text.find("U+103E und 8 weitere Bereiche\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Beschnitten (Unicode): U+2000 (1 Pixel), "), std::string::npos) << text;
    EXPECT_NE(text.find("U+201F (1 Pixel) und 8 weitere\n"), std::string::npos) << text;
}

} // namespace

namespace {

// With characters listed, their advances count in the size search as the codes' do: the
// wide Zhe of DejaVu Sans decides the size of a narrow cell.
TEST(ImportUnicode, GroessensucheMisstDieGelistetenZeichen)
{
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    Import::Optionen o;
    o.ohneCodes = true;
    o.unicode = {{0x0416, 0x0416}};
    const auto e = importiert(dejavu, vorbelegt(8, 24), o);
    Referenz ft(dejavu);
    const auto vorschub = [&ft](int pixel) {
        ft.pixelGroesse(pixel);
        EXPECT_EQ(FT_Load_Glyph(ft.face(), FT_Get_Char_Index(ft.face(), 0x0416), FT_LOAD_TARGET_MONO), 0);
        return static_cast<int>((ft.face()->glyph->advance.x + 63) >> 6);
    };
    EXPECT_LE(vorschub(e.pixelGroesse), 8) << e.pixelGroesse;
    EXPECT_GT(vorschub(e.pixelGroesse + 1), 8) << e.pixelGroesse;
    EXPECT_EQ(e.bericht.zeichenUebernommen, 1);
}

} // namespace

namespace {

// Unifont's outlines at 16 px, the benchmark's job: every character of the map kept, each as
// FreeType renders it, the pixels beyond the cell (combining marks left of the pen) counted.
TEST(ImportUnicode, UnifontUmrisseBei16PixelnWieFreeTypeRendert)
{
    Import::Optionen o;
    o.ohneCodes = true;
    o.pixelGroesse = 16;
    o.unicode = {{0, Glyphen::MAX_CODEPUNKT}};
    const auto e = importiert(UNIFONT_OTF, vorbelegt(16, 16), o);
    Referenz ft(UNIFONT_OTF);
    ft.pixelGroesse(16);
    const auto alle = ft.zeichen();
    EXPECT_EQ(e.bericht.zeichenUebernommen, static_cast<int>(alle.size()));
    std::size_t abweichend = 0;
    long long aussen = 0;
    for (const char32_t z : alle) {
        int hier = 0;
        const auto bild = Glyphen::zeichenBild(e.satz, z);
        if (!bild || zeilen(*bild) != zeilen(ft.zelle(z, 16, 16, &hier))) {
            ADD_FAILURE_AT(__FILE__, __LINE__) << Glyphen::codepunktText(z);
            if (++abweichend > 10) {
                break;
            }
        }
        aussen += hier;
    }
    long long beschnitten = 0;
    for (const auto& b : e.bericht.zeichenBeschnitten) {
        beschnitten += b.pixel;
    }
    EXPECT_EQ(beschnitten, aussen);
}

} // namespace
