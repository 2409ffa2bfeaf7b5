#include "export/formats/PsfLesen.hpp"
#include "import/sources/Psf.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

void le32(std::string& s, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        s += static_cast<char>((v >> (8U * static_cast<unsigned>(i))) & 0xFFU);
    }
}

struct Psf2Kopf {
    std::uint32_t kopf = 32;
    std::uint32_t flags = 0;
    std::uint32_t anzahl = 2;
    std::uint32_t glyphBytes = 4;
    std::uint32_t hoehe = 4;
    std::uint32_t breite = 5;
};

[[nodiscard]] std::string psf2(const Psf2Kopf& k, const std::string& rest)
{
    std::string s = "\x72\xB5\x4A\x86";
    le32(s, 0);
    le32(s, k.kopf);
    le32(s, k.flags);
    le32(s, k.anzahl);
    le32(s, k.glyphBytes);
    le32(s, k.hoehe);
    le32(s, k.breite);
    return s + rest;
}

// Two glyphs of 5 x 4: a frame and a bar.
const std::string ZWEI_GLYPHEN = std::string("\xF8\x88\x88\xF8", 4) + std::string("\x00\xF8\x00\x00", 4);

TEST(Psf, Psf2MitUnicodeTabelleUndFolgen)
{
    // Glyph 0: "A" and "Ä" (two-byte UTF-8), then a sequence that a single code cannot use;
    // glyph 1: "€" (three bytes) and again "A", which stays with glyph 0.
    const std::string tabelle = std::string("A\xC3\x84\xFE"
                                            "A\xCC\x88\xFF",
                                            8) +
                                "\xE2\x82\xAC"
                                "A\xFF";
    Psf2Kopf k;
    k.flags = 1;
    const auto s = Import::psfLesen(psf2(k, ZWEI_GLYPHEN + tabelle), "t.psf");
    ASSERT_TRUE(s) << s.meldung();
    EXPECT_EQ(s->breite, 5);
    EXPECT_EQ(s->hoehe, 4);
    EXPECT_EQ(s->anzahl, 2);
    EXPECT_EQ(s->glyphFuer(U'A'), 0);
    EXPECT_EQ(s->glyphFuer(U'Ä'), 0);
    EXPECT_EQ(s->glyphFuer(U'€'), 1);
    EXPECT_EQ(s->glyphFuer(U'\u0308'), std::nullopt);
    EXPECT_EQ(s->glyphDaten(1)[1], 0xF8);
}

// A table of 64 MiB (every character of Unicode, many times over) costs no more than what
// 256 codes can use: one entry per character a code page's code can stand for.
TEST(Psf, RiesigeTabelleBleibtKlein)
{
    std::string tabelle;
    tabelle.reserve(std::size_t{64} << 20U);
    // Glyph 0 names every character once, in UTF-8; glyph 1 then names "A" again, often.
    for (char32_t z = 0x20; z < 0x10000; ++z) {
        if (z >= 0xD800 && z < 0xE000) {
            continue;
        }
        if (z < 0x80) {
            tabelle += static_cast<char>(z);
        } else if (z < 0x800) {
            tabelle += static_cast<char>(0xC0 | (z >> 6U));
            tabelle += static_cast<char>(0x80 | (z & 0x3FU));
        } else {
            tabelle += static_cast<char>(0xE0 | (z >> 12U));
            tabelle += static_cast<char>(0x80 | ((z >> 6U) & 0x3FU));
            tabelle += static_cast<char>(0x80 | (z & 0x3FU));
        }
    }
    tabelle += '\xFF';
    tabelle.append((std::size_t{64} << 20U) - tabelle.size() - 1, 'A');
    tabelle += '\xFF';
    Psf2Kopf k;
    k.flags = 1;
    const auto s = Import::psfLesen(psf2(k, ZWEI_GLYPHEN + tabelle), "t.psf");
    ASSERT_TRUE(s) << s.meldung();
    // One entry a character named, however often the table names it: 0x20..0xFFFF without
    // the surrogates, not the 64 MiB of repeats.
    EXPECT_EQ(s->unicode.size(), std::size_t{0x10000 - 0x20 - 0x800});
    EXPECT_GE(s->unicode.size(), 200U); // the printable Windows-1252 characters are all there
    EXPECT_EQ(s->glyphFuer(U'A'), 0);
    EXPECT_EQ(s->glyphFuer(U'€'), 0);
    EXPECT_EQ(s->glyphFuer(U'\u4E00'), 0);                // beyond every code page, yet named: an import by U+ takes it
    EXPECT_EQ(s->glyphFuer(U'\U00010000'), std::nullopt); // not named
}

TEST(Psf, Psf1Mit512GlyphenUndTabelle)
{
    std::string d = "\x36\x04";
    d += '\x03'; // 512 glyphs, with table
    d += '\x02'; // 2 rows
    std::string glyphen(512 * 2, '\0');
    glyphen[511 * 2] = '\x81';
    d += glyphen;
    for (int g = 0; g < 512; ++g) {
        if (g == 511) {
            d += std::string("\xAC\x20", 2); // U+20AC
        }
        d += std::string("\xFF\xFF", 2);
    }
    const auto s = Import::psfLesen(d, "t.psf");
    ASSERT_TRUE(s) << s.meldung();
    EXPECT_EQ(s->anzahl, 512);
    EXPECT_EQ(s->breite, 8);
    EXPECT_EQ(s->glyphFuer(U'€'), 511);
    EXPECT_EQ(s->glyphDaten(511)[0], 0x81);
}

TEST(Psf, FeindlicheKoepfeSindMeldungenMitDemNamen)
{
    Psf2Kopf riesig;
    riesig.anzahl = 0xFFFFFFFFU;
    Psf2Kopf breit;
    breit.breite = 65535;
    breit.glyphBytes = 8192 * 4;
    Psf2Kopf falscheGroesse;
    falscheGroesse.glyphBytes = 3;
    Psf2Kopf kopfZuLang;
    kopfZuLang.kopf = 1000;
    Psf2Kopf mitTabelle;
    mitTabelle.flags = 1;
    const std::vector<std::string> faelle = {
        psf2(riesig, ZWEI_GLYPHEN),
        psf2(breit, ZWEI_GLYPHEN),
        psf2(falscheGroesse, ZWEI_GLYPHEN),
        psf2(kopfZuLang, ZWEI_GLYPHEN),
        psf2(Psf2Kopf{}, ZWEI_GLYPHEN.substr(0, 7)), // cut in the glyphs
        psf2(mitTabelle, ZWEI_GLYPHEN + "A\xFF"
                                        "B"), // cut in the table
        std::string("\x72\xB5\x4A\x86\x00", 5),
        std::string("\x36\x04\x00", 3),
        std::string("\x36\x04\x00\x10", 4) + std::string(100, '\0'),
    };
    for (const auto& daten : faelle) {
        const auto s = Import::psfLesen(daten, "/tmp/böse.psf");
        ASSERT_FALSE(s) << "Fall der Länge " << daten.size();
        EXPECT_NE(s.meldung().find("/tmp/böse.psf"), std::string::npos) << s.meldung();
    }
}

// UTF-8 in its shortest form only: an overlong form, a surrogate or a value past U+10FFFF
// names no character, as every UTF-8 reader must treat it; what follows is still read.
TEST(Psf, Psf2TabelleNimmtNurWohlgeformtesUtf8)
{
    struct Fall {
        std::string bytes;
        std::vector<char32_t> zeichen;
    };
    const std::vector<Fall> faelle = {
        {"\xC1\x81"
         "B",
         {U'B'}},                         // "A" in two bytes
        {"\xC0\x80", {}},                 // NUL in two bytes
        {"\xE0\x81\x81", {}},             // "A" in three bytes
        {"\xE0\x82\xAC", {}},             // "¬" in three bytes
        {"\xF0\x80\x81\x81", {}},         // "A" in four bytes
        {"\xF0\x82\x82\xAC", {}},         // "€" in four bytes
        {"\xED\xA0\x80\xED\xBF\xBF", {}}, // surrogates
        {"\xF4\x90\x80\x80", {}},         // past U+10FFFF
        {"\xC3\x84\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", {U'Ä', U'€', U'\U0001F600', U'\U0010FFFF'}},
        {"\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", {U'\u0080', U'\u0800', U'\U00010000'}}, // the least of each length
    };
    for (const Fall& f : faelle) {
        Psf2Kopf k;
        k.flags = 1;
        const std::string daten = psf2(k, ZWEI_GLYPHEN + f.bytes + "\xFF\xFF");
        const auto datei = Export::psfDateiLesen(daten);
        ASSERT_TRUE(datei) << datei.meldung();
        std::vector<char32_t> gelesen;
        const auto status = Export::psfTabelleLesen(*datei, [&gelesen](int glyph, char32_t z) {
            EXPECT_EQ(glyph, 0);
            gelesen.push_back(z);
        });
        ASSERT_TRUE(status) << status.meldung();
        EXPECT_EQ(gelesen, f.zeichen) << "Fall der Länge " << f.bytes.size();
    }
    // Through the import: C1 81 gives no glyph for "A".
    Psf2Kopf k;
    k.flags = 1;
    const auto s = Import::psfLesen(psf2(k, ZWEI_GLYPHEN + "\xC1\x81\xFF" + "B\xFF"), "t.psf");
    ASSERT_TRUE(s) << s.meldung();
    EXPECT_EQ(s->glyphFuer(U'A'), std::nullopt);
    EXPECT_EQ(s->glyphFuer(U'B'), 1);
}

} // namespace
