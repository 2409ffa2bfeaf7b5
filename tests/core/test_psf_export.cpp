/*
 * Checks the PSF writer in both versions against bytes worked out by hand and against two readers.
 * A test builds a character set with chosen cell dimensions, has it written to a string, then
 * compares header, glyph bytes and Unicode table at fixed offsets, or hands the string to the
 * import's reader and to the export's decoder. The later tests feed refused dimensions, short
 * glyphs and altered or cut files, and look at the message as well as the refusal. Nothing is
 * shared between tests; each builds its own set.
 */
#include "export/formats/Psf.hpp"
#include "export/formats/PsfLesen.hpp"
#include "import/sources/Psf.hpp"
#include <algorithm>
#include <tuple>

#include "tests/support/Zufallssatz.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Export::PsfVersion;
using Glyphen::Codeseite;

// Forces the random set into the wanted cell: a glyph text that is too long is cut, a shorter one
// is filled with '0'. Every glyph thus has exactly breite * hoehe characters, so a refusal has to
// come from the dimensions and not from a glyph's length.
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz satzVon(int breite, int hoehe, unsigned saat)
{
    MODUL_ALLGEMEIN::Zeichensatz satz = testhilfen::zufallsSatz(saat);
    satz.DIMENSION2 = {static_cast<std::int16_t>(breite), static_cast<std::int16_t>(hoehe)};
    for (auto& s : satz.SYMBOLE) {
        s.resize(static_cast<std::size_t>(breite * hoehe), '0');
    }
    return satz;
}

// Takes int because values such as 0xFF do not fit a signed char and would be a narrowing error in
// a list of char. Zero bytes are kept, as the string is built by push_back and not from a C
// string.
[[nodiscard]] std::string bytes(std::initializer_list<int> b)
{
    std::string s;
    for (const int x : b) {
        s.push_back(static_cast<char>(x));
    }
    return s;
}

// The header and one glyph, worked out by hand: a 10 x 2 cell needs two bytes a row.
TEST(PsfExport, Psf2KopfUndZeilenAufGanzeBytes)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {10, 2};
    for (auto& s : satz.SYMBOLE) {
        s.assign(20, '0');
    }
    Glyphen::Bitmap a(10, 2);
    // Arguments are row, then column. Row 0 has columns 0 and 9, giving 0x80 0x40; row 1 has
    // column 8, the first bit of its second byte, giving 0x00 0x80.
    a.setzen(0, 0, true);
    a.setzen(0, 9, true);
    a.setzen(1, 8, true);
    satz.SYMBOLE[65] = a.alsBittext();
    const auto psf = Export::psfSchreiben(satz, PsfVersion::Psf2, Codeseite::Windows1252);
    ASSERT_TRUE(psf) << psf.meldung();
    // Little-endian 32-bit fields: magic, version 0, header length 32, flags 1 (a Unicode table
    // follows), 256 glyphs, 4 bytes a glyph, height 2, width 10.
    const std::string kopf = bytes(
        {0x72, 0xB5, 0x4A, 0x86, 0, 0, 0, 0, 32, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 10, 0, 0, 0});
    EXPECT_EQ(psf->substr(0, 32), kopf);
    EXPECT_EQ(psf->substr(32 + 65 * 4, 4), bytes({0x80, 0x40, 0x00, 0x80}));
    // Unicode table: one entry a glyph, the page's character in UTF-8, then 0xFF.
    const std::string tabelle = psf->substr(32 + 256 * 4);
    EXPECT_EQ(tabelle.substr(0, 4), bytes({0x00, 0xFF, 0x01, 0xFF}));
    // The leading 0xFF is the end of the entry before, so the match is a whole entry holding this
    // character alone.
    EXPECT_NE(tabelle.find(bytes({0xFF, 0xE2, 0x82, 0xAC, 0xFF})), std::string::npos) << "0x80 is the euro sign";
    // 0xFF never occurs in UTF-8, so two in a row can only be an entry without characters.
    EXPECT_NE(tabelle.find(bytes({0xFF, 0xFF})), std::string::npos) << "0x81 has no character: an empty entry";
}

// Our own reader of console fonts (the import's) reads what the writer wrote: same pixels,
// and the table leads every character to its code, on each page.
TEST(PsfExport, ImportLiestJedeSeiteZurueck)
{
    for (const Codeseite seite : Glyphen::alleCodeseiten()) {
        // 12 pixels leave four padding bits in each row's second byte; PSF1 has one byte a row, so
        // its cell is 8 wide.
        for (const auto& [version, breite, hoehe] :
             {std::tuple{PsfVersion::Psf2, 12, 24}, std::tuple{PsfVersion::Psf1, 8, 16}}) {
            const auto satz = satzVon(breite, hoehe, 7);
            const auto psf = Export::psfSchreiben(satz, version, seite);
            ASSERT_TRUE(psf) << psf.meldung();
            const auto gelesen = Import::psfLesen(*psf, "x.psf");
            ASSERT_TRUE(gelesen) << gelesen.meldung();
            EXPECT_TRUE(gelesen->hatTabelle);
            ASSERT_EQ(gelesen->anzahl, 256);
            for (int c = 0; c < 256; ++c) {
                const auto code = static_cast<std::uint8_t>(c);
                const auto liste = Glyphen::alleZeichen(seite, code);
                // A code may stand for several characters, and each of them has to lead back to
                // it.
                for (const char32_t z : liste.alle()) {
                    EXPECT_EQ(gelesen->glyphFuer(z), c) << Glyphen::codeseitenName(seite) << " code " << c;
                }
            }
            const auto glyphen = Export::psfDecodieren(*psf, breite, hoehe, {});
            ASSERT_TRUE(glyphen) << glyphen.meldung();
            for (int c = 0; c < 256; ++c) {
                // The expected side goes through the export's own reading rule too, so pixels are
                // compared and not the raw glyph texts.
                EXPECT_EQ((*glyphen)[static_cast<std::size_t>(c)].alsBittext(),
                          Glyphen::Bitmap::ausBittext(satz.SYMBOLE[static_cast<std::size_t>(c)], breite, hoehe,
                                                      Glyphen::Regel::Export)
                              .alsBittext())
                    << c;
            }
        }
    }
}

TEST(PsfExport, Psf1KopfUndTabelleIn16Bit)
{
    const auto satz = satzVon(8, 14, 3);
    const auto psf = Export::psfSchreiben(satz, PsfVersion::Psf1, Codeseite::Cp437);
    ASSERT_TRUE(psf) << psf.meldung();
    // Magic 0x36 0x04, mode 2 for a Unicode table with 256 glyphs, then 14 bytes a glyph.
    EXPECT_EQ(psf->substr(0, 4), bytes({0x36, 0x04, 0x02, 14}));
    // Each entry has its character and an end mark, two 16-bit units; codes 1 to 31 and 127 add a
    // picture. That is 4 + 3584 + 544 * 2 = 4676 bytes.
    ASSERT_EQ(psf->size(), 4 + 256 * 14 + (256 * 2 + 31 + 1) * 2 + 0U) << "CP437: 32 glyphs with a picture too";
    // Code 1: U+0001 and ☺ U+263A, then the end mark.
    EXPECT_EQ(psf->substr(4 + 256 * 14 + 2, 8), bytes({0xFF, 0xFF, 0x01, 0x00, 0x3A, 0x26, 0xFF, 0xFF}));
}

TEST(PsfExport, CodesAusserhalbLeerUndOhneZeichen)
{
    const auto satz = satzVon(8, 8, 5);
    // The range includes both ends: 65 and 66 are written, 67 ('C') is not.
    const auto psf = Export::psfSchreiben(satz, PsfVersion::Psf2, Codeseite::Koi8R, Export::Codes{65, 66});
    ASSERT_TRUE(psf) << psf.meldung();
    const auto gelesen = Import::psfLesen(*psf, "x.psf");
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->glyphFuer(U'A'), 65);
    EXPECT_EQ(gelesen->glyphFuer(U'C'), std::nullopt);
    // Glyph 0 keeps its place but is blank, so code 65 is still glyph 65 in the file.
    EXPECT_EQ(psf->substr(32, 8), std::string(8, '\0'));
    const auto glyphen = Export::psfDecodieren(*psf, 8, 8, {65, 66});
    ASSERT_TRUE(glyphen);
    // The decoded list starts at the first code asked for, so index 0 is code 65.
    EXPECT_EQ((*glyphen)[0], Glyphen::Bitmap::ausBittext(satz.SYMBOLE[65], 8, 8, Glyphen::Regel::Export));
}

TEST(PsfExport, Verweigert)
{
    struct Fall {
        int breite, hoehe;
        PsfVersion version;
        const char* teil;
    };
    for (const Fall& f : {Fall{16, 24, PsfVersion::Psf1, "PSF1"}, Fall{8, 33, PsfVersion::Psf1, "PSF1"},
                          Fall{0, 8, PsfVersion::Psf2, ""}}) {
        // For width 0 the glyph texts are empty and so match the cell; only the width itself is
        // left to refuse.
        const auto r = Export::psfSchreiben(satzVon(f.breite, f.hoehe, 1), f.version, Codeseite::Windows1252);
        ASSERT_FALSE(r) << f.breite << "x" << f.hoehe;
        EXPECT_NE(r.meldung().find(f.teil), std::string::npos) << r.meldung();
    }
    // PSF1 holds no character beyond the codes, though the caller names some.
    const auto ohne =
        Export::psfSchreiben(satzVon(8, 16, 1), PsfVersion::Psf1, Codeseite::Windows1252, {}, {{0x410, 0x44F}});
    ASSERT_FALSE(ohne);
    EXPECT_NE(ohne.meldung().find("U+0410-U+044F"), std::string::npos) << ohne.meldung();
    auto kurz = satzVon(8, 16, 1);
    // 3 of 128 characters; the message has to name the code.
    kurz.SYMBOLE[9].resize(3);
    const auto r = Export::psfSchreiben(kurz, PsfVersion::Psf2, Codeseite::Windows1252);
    ASSERT_FALSE(r);
    EXPECT_NE(r.meldung().find("Zeichen 9"), std::string::npos) << r.meldung();
}

TEST(PsfExport, DecoderVerweigertFremdes)
{
    const auto psf = Export::psfSchreiben(satzVon(8, 16, 1), PsfVersion::Psf2, Codeseite::Windows1252);
    ASSERT_TRUE(psf);
    EXPECT_FALSE(Export::psfDecodieren("kein psf", 8, 16, {}));
    EXPECT_FALSE(Export::psfDecodieren(*psf, 8, 14, {}));
    // Cut after glyph 99: asking for all codes fails, while the range 0 to 99 is complete and
    // decodes.
    EXPECT_FALSE(Export::psfDecodieren(psf->substr(0, 32 + 100 * 16), 8, 16, {}));
    EXPECT_TRUE(Export::psfDecodieren(psf->substr(0, 32 + 100 * 16), 8, 16, {0, 99}));
    std::string nullZeilen = *psf;
    nullZeilen[20] = 0; // bytes a glyph: 0
    EXPECT_FALSE(Export::psfDecodieren(nullZeilen, 8, 16, {}));
}

// Verify and the device preview read a written file with the import's reader: a header
// the import refuses (a header length short of the header, a cell without width, a glyph
// size other than the cell's rows, no glyphs) is refused with the same reason, not taken
// as glyph bytes; a file cut short still gives its whole glyphs, in code order.
TEST(PsfExport, GeraetebytesMitDemLeserDesImports)
{
    const auto psf = Export::psfSchreiben(satzVon(8, 16, 1), PsfVersion::Psf2, Codeseite::Windows1252);
    ASSERT_TRUE(psf);
    // Changes one byte in a copy, leaving the written file as it is for the next case.
    const auto mitFeld = [&](std::size_t stelle, int wert) {
        std::string d = *psf;
        d[stelle] = static_cast<char>(wert);
        return d;
    };
    struct Fall {
        std::string datei;
        const char* meldung;
    };
    // Offsets: 8 header length, 16 glyph count, 20 bytes a glyph, 28 width. The count 256 is
    // stored as 0, 1, 0, 0, so clearing byte 17 makes it zero.
    for (const auto& f :
         {Fall{mitFeld(8, 0), "PSF-Kopf mit falscher Länge"}, Fall{mitFeld(28, 0), "PSF-Glyphen von 0 × 16 Pixeln"},
          Fall{mitFeld(20, 17), "PSF-Glyphgröße passt nicht zu Breite und Höhe"},
          Fall{mitFeld(17, 0), "PSF ohne Glyphen"}}) {
        const auto geraet = Export::psfGlyphBytes(f.datei);
        ASSERT_FALSE(geraet) << f.meldung;
        EXPECT_EQ(geraet.meldung().rfind(f.meldung, 0), 0U) << geraet.meldung();
        EXPECT_EQ(geraet.meldung(), Export::psfDateiLesen(f.datei).meldung());
        EXPECT_FALSE(Export::psfDecodieren(f.datei, 8, 16, {0, 0}));
    }
    // The five bytes of glyph 100 are not a whole glyph and are dropped; 100 * 16 bytes remain.
    const auto kurz = Export::psfGlyphBytes(psf->substr(0, 32 + 100 * 16 + 5));
    ASSERT_TRUE(kurz) << kurz.meldung();
    EXPECT_EQ(*kurz, std::vector<std::uint8_t>(psf->begin() + 32, psf->begin() + 32 + 100 * 16));
}

} // namespace
