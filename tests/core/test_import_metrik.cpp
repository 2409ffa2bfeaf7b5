// The metrics an import takes from the font, checked against what FreeType and the BDF
// file itself state, not against the importer's own reading.
#include "import/Import.hpp"

#include "glyphs/Windows1252.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"
#include "tests/support/Schriften.hpp"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <sstream>
#include <string>

namespace {

using importhilfen::importiert;
using importhilfen::laden;
using importhilfen::vorbelegt;
using MODUL_ALLGEMEIN::Zeichensatz;

const std::string KLEIN_BDF = std::string(ZEICHENSATZ_TESTDATEN) + "/import/klein.bdf";

// Two readings of the same font at 20 pixels are held against each other: FreeType opened directly
// here, and the import asked for that size. Every code is then compared one by one, so a wrong
// advance shows up with the code it belongs to.
TEST(ImportMetrik, DejaVuSansMonoBei20PixelnWieFreeTypeSieAngibt)
{
    FT_Library ft = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&ft), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(ft, importhilfen::DEJAVU_MONO.c_str(), 0, &face), 0);
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 20), 0);
    // FreeType gives the ascender in 1/64 pixel; adding 63 before the shift rounds up, so 1190/64
    // (about 18.6) becomes 1253 >> 6 = 19. Plain shifting would give 18 and cut the top row.
    const int ftAufstieg = static_cast<int>((face->size->metrics.ascender + 63) >> 6);

    Import::Optionen o;
    o.pixelGroesse = 20;
    const auto e = importiert(importhilfen::DEJAVU_MONO, vorbelegt(16, 24), o);
    // Pins the number itself, because the report text further down is compared with a literal 19.
    EXPECT_EQ(ftAufstieg, 19);
    EXPECT_EQ(e.satz.METRIK.aufstieg, ftAufstieg);
    EXPECT_EQ(e.satz.METRIK.name, "DejaVu Sans Mono");
    int mitGlyph = 0;
    for (int code = 0; code < 256; ++code) {
        const auto zeichen = Glyphen::windows1252(static_cast<std::uint8_t>(code));
        // Index 0 stands for both ways of having no glyph: a code Windows-1252 gives no character,
        // and a character the font lacks. Both must leave the advance unset.
        const FT_UInt index = zeichen ? FT_Get_Char_Index(face, *zeichen) : 0;
        const auto& v = e.satz.METRIK.vorschub[static_cast<std::size_t>(code)];
        if (index == 0) {
            EXPECT_EQ(v, std::nullopt) << "Code " << code;
            continue;
        }
        // The load target matters to the comparison, since hinting for black and white can change
        // the advance. In FreeType's 1/64 pixel units, 12 pixels are 768.
        ASSERT_EQ(FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO), 0);
        EXPECT_EQ(face->glyph->advance.x, 12 * 64) << "Code " << code;
        EXPECT_EQ(v, 12) << "Code " << code;
        ++mitGlyph;
    }
    // The report must count exactly the codes for which FreeType found a glyph.
    EXPECT_EQ(mitGlyph, e.bericht.uebernommen);
    const std::string bericht = Import::berichtText(e.bericht);
    EXPECT_NE(bericht.find("Aufstieg: 19 Zeilen über der Grundlinie"), std::string::npos) << bericht;
    EXPECT_NE(bericht.find("Breite: 12 Pixel für jeden übernommenen Code"), std::string::npos) << bericht;
    EXPECT_NE(bericht.find("Name: DejaVu Sans Mono"), std::string::npos) << bericht;
    // The face goes before the library that owns it; the other order would leave the face pointer
    // dangling.
    FT_Done_Face(face);
    FT_Done_FreeType(ft);
}

// ENCODING -> DWIDTH of a BDF, read from its text.
[[nodiscard]] std::map<int, int> dwidthZeilen(const std::string& bdf, int* aufstieg)
{
    std::map<int, int> breiten;
    std::istringstream ein(bdf);
    std::string zeile;
    // Stays -1 until the first ENCODING line, so a DWIDTH ahead of it is skipped. Glyphs marked
    // ENCODING -1 are skipped the same way.
    int encoding = -1;
    while (std::getline(ein, zeile)) {
        std::istringstream w(zeile);
        std::string schluessel;
        w >> schluessel;
        if (schluessel == "ENCODING") {
            w >> encoding;
        } else if (schluessel == "DWIDTH" && encoding >= 0) {
            // Takes the horizontal number alone: "DWIDTH 8 0" stores 8. If an encoding occurs
            // twice, the later width replaces the earlier one.
            w >> breiten[encoding];
        } else if (schluessel == "FONT_ASCENT") {
            // Written just when the line exists, so the caller's start value survives in a file
            // without FONT_ASCENT. The pointer must not be null.
            w >> *aufstieg;
        }
    }
    return breiten;
}

TEST(ImportMetrik, ProportionaleBdfUndPcfGebenIhreDwidth)
{
    testhilfen::TempOrdner ordner;
    const std::string bdf = ordner.datei("dejavu14.bdf");
    const std::string pcf = ordner.datei("dejavu14.pcf");
    // 14 points at 72 dots per inch are exactly 14 pixels per em.
    const auto a = testhilfen::prozessStarten(
        "/usr/bin/otf2bdf", {"-p", "14", "-r", "72", "-o", bdf, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    // otf2bdf ends with a status other than 0 also when it wrote the whole font.
    ASSERT_NE(testhilfen::dateiLesen(bdf).find("ENDFONT"), std::string::npos) << a.fehler;
    const auto b = testhilfen::prozessStarten("/usr/bin/bdftopcf", {"-o", pcf, bdf});
    ASSERT_EQ(b.status, 0) << b.fehler;
    int fontAscent = -1;
    const auto dwidth = dwidthZeilen(testhilfen::dateiLesen(bdf), &fontAscent);
    // Fails here if the BDF named no ascent, as the start value is -1.
    ASSERT_GT(fontAscent, 0);

    // The expected values come from the BDF text for both files, so the PCF reader is measured
    // against the source the PCF was made from.
    for (const std::string& datei : {bdf, pcf}) {
        const auto e = importiert(datei, vorbelegt(16, 24));
        EXPECT_EQ(e.satz.METRIK.aufstieg, fontAscent) << datei;
        int verglichen = 0;
        for (int code = 0; code < 256; ++code) {
            // Below 256 the BDF's Unicode encodings are Windows-1252's codes except at 128..159.
            if (code >= 128 && code < 160) {
                continue;
            }
            const auto it = dwidth.find(code);
            const auto& v = e.satz.METRIK.vorschub[static_cast<std::size_t>(code)];
            if (it == dwidth.end()) {
                EXPECT_EQ(v, std::nullopt) << datei << " Code " << code;
                continue;
            }
            EXPECT_EQ(v, it->second) << datei << " Code " << code;
            ++verglichen;
        }
        // Keeps the loop from passing without comparing much: with 128 to 159 left out, at most
        // 224 codes can count.
        EXPECT_GT(verglichen, 180) << datei;
        // Proportional indeed.
        EXPECT_LT(*e.satz.METRIK.vorschub['i'], *e.satz.METRIK.vorschub['W']) << datei;
        EXPECT_NE(Import::berichtText(e.bericht).find(" Pixel (proportional)"), std::string::npos);
    }
}

TEST(ImportMetrik, VersatzPsfUndTabelle)
{
    // klein.bdf: FONT_ASCENT 6, every glyph DWIDTH 6.
    Import::Optionen o;
    // The first number shifts sideways and the second up: the advance becomes 6 + 1 = 7 and the
    // ascent 6 + 2 = 8.
    o.versatz = {1, 2};
    const auto bdf = importiert(KLEIN_BDF, vorbelegt(8, 8), o);
    EXPECT_EQ(bdf.satz.METRIK.aufstieg, 8);
    EXPECT_EQ(bdf.satz.METRIK.vorschub['A'], 7);
    EXPECT_EQ(bdf.satz.METRIK.vorschub['B'], std::nullopt); // no glyph: the base's
    // A shift of -9 would take both values to 6 - 9 = -3; they stop at 0 instead of going
    // negative.
    o.versatz = {-9, -9};
    const auto links = importiert(KLEIN_BDF, vorbelegt(8, 8), o);
    EXPECT_EQ(links.satz.METRIK.aufstieg, 0);
    EXPECT_EQ(links.satz.METRIK.vorschub['A'], 0);

    // A PSF states no baseline: the cell's foot; the advance is the cell width. The name
    // stays the base's, since a PSF has none.
    Zeichensatz basis = vorbelegt(16, 24);
    // A name of the base's own makes a kept name distinguishable from an overwritten one.
    basis.METRIK.name = "Basis";
    const auto psf = importiert(importhilfen::TERMINUS_PSF, basis);
    EXPECT_EQ(psf.satz.METRIK.aufstieg, 24);
    // 12 is the width of the font's cell, not of the 16 pixel wide cell it is imported into.
    EXPECT_EQ(psf.satz.METRIK.vorschub['A'], 12);
    EXPECT_EQ(psf.satz.METRIK.name, "Basis");
}

} // namespace
