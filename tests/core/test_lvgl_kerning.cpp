// LVGL's kerning pairs in its C source and its binary font, read back by the project's own
// readers, and verify naming a pair that differs.
#include "check/GeraetVerify.hpp"
#include "export/formats/Formate.hpp"
#include "export/formats/Lvgl.hpp"

#include "tests/support/Bildsatz.hpp"

#include <gtest/gtest.h>

namespace {

using Export::Format;
using Export::GeraeteKernpaar;

[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz satz(const std::vector<Glyphen::Kernpaar>& paare,
                                                Glyphen::Codeseite seite = Glyphen::STANDARD_CODESEITE)
{
    auto s = testhilfen::bildsatz(8, 8, {});
    s.METRIK.codeseite = seite;
    for (auto& t : s.SYMBOLE) {
        t[9] = '1'; // one pixel each, so no glyph is left out
    }
    for (int c = 0; c < MODUL_ALLGEMEIN::ANZAHL_CODES; ++c) {
        s.METRIK.vorschub[static_cast<std::size_t>(c)] = 10;
    }
    s.METRIK.kerning = paare;
    return s;
}

[[nodiscard]] Export::Ausgabe ausgabe(Format f, const char* codes)
{
    Export::Ausgabe a;
    a.format = f;
    a.name = "schrift";
    a.codes = *Export::codesLesen(codes);
    return a;
}

struct LvglKernfall {
    const char* name;
    const char* codes;
    std::vector<Glyphen::Kernpaar> paare;
    std::vector<GeraeteKernpaar> gelesen; // by Unicode, as the file holds them
    const char* kernScale;                // in the C source
    Glyphen::Codeseite seite = Glyphen::STANDARD_CODESEITE;
};

class LvglKerning : public ::testing::TestWithParam<LvglKernfall> {};

TEST_P(LvglKerning, CUndBinaerGebenDiePaareZurueck)
{
    const auto& f = GetParam();
    const auto projekt = satz(f.paare, f.seite);
    const auto c = Export::ausgabeText(projekt, ausgabe(Format::Lvgl, f.codes));
    const auto bin = Export::ausgabeText(projekt, ausgabe(Format::LvglBin, f.codes));
    ASSERT_TRUE(c && bin) << c.meldung() << bin.meldung();
    EXPECT_NE(c->find(std::string(".kern_scale = ") + f.kernScale + ","), std::string::npos);
    const bool breit = projekt.METRIK.codeseite == Glyphen::Codeseite::Cp437;
    EXPECT_NE(c->find(breit ? "uint16_t kern_pair_glyph_ids" : "uint8_t kern_pair_glyph_ids"), std::string::npos);
    for (const auto& [datei, lesen] : {std::pair{&*c, &Lvgl::cLesen}, std::pair{&*bin, &Lvgl::binLesen}}) {
        const auto schrift = (*lesen)(*datei);
        ASSERT_TRUE(schrift) << schrift.meldung();
        EXPECT_TRUE(schrift->mitKerning);
        EXPECT_EQ(schrift->kerning, f.gelesen);
    }
    for (const auto format : {Format::Lvgl, Format::LvglBin}) {
        const auto a = ausgabe(format, f.codes);
        const auto text = format == Format::Lvgl ? *c : *bin;
        const auto gleich = Verify::geraetVergleichen(projekt, text, a);
        ASSERT_TRUE(gleich) << gleich.meldung();
        EXPECT_FALSE(*gleich) << (*gleich)->text;
        // The project with its first pair one pixel wider: verify names that pair.
        auto anders = f.paare;
        anders.front().wert += 1;
        const auto u = Verify::geraetVergleichen(satz(anders, f.seite), text, a);
        ASSERT_TRUE(u && *u);
        EXPECT_NE((*u)->text.find("Kerning"), std::string::npos) << (*u)->text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LvglKerning,
    ::testing::Values(
        // 'B' is not written: its pair is left out.
        LvglKernfall{"KleineWerte",
                     "65,86,84,111",
                     {{65, 86, -1}, {84, 111, -7}, {86, 65, 7}, {66, 65, -1}},
                     {{'A', 'V', -1}, {'T', 'o', -7}, {'V', 'A', 7}},
                     "16"},
        // Beyond ±7 pixels the values need a scale: still exact.
        LvglKernfall{"GrosseWerte", "65,86", {{65, 86, -8}, {86, 65, 100}}, {{'A', 'V', -8}, {'V', 'A', 100}}, "256"},
        // All 256 codes of CP437 have a character: ids up to 256 take 16 bits. 0xC4 is
        // U+2500, 0xFF U+00A0.
        LvglKernfall{"SechzehnBitIds",
                     "0-255",
                     {{0xC4, 0xFF, -2}, {65, 86, -1}},
                     {{'A', 'V', -1}, {0x2500, 0xA0, -2}},
                     "16",
                     Glyphen::Codeseite::Cp437}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LvglKerningOhnePaare, DieDateiBleibtWieSieWar)
{
    const auto c = Export::ausgabeText(satz({}), ausgabe(Format::Lvgl, "65-70"));
    ASSERT_TRUE(c);
    EXPECT_NE(c->find(".kern_dsc = NULL,\n    .kern_scale = 0,"), std::string::npos);
    EXPECT_EQ(c->find("kern_pair"), std::string::npos);
    const auto bin = Export::ausgabeText(satz({}), ausgabe(Format::LvglBin, "65-70"));
    ASSERT_TRUE(bin);
    EXPECT_EQ(bin->find("kern"), std::string::npos);
}

// LVGL adds the pair to the advance without a sign: a pair beyond the left advance is refused
// by both writers and named by lint.
TEST(LvglKerningOhnePaare, NegativerVorschubAbgelehnt)
{
    const auto projekt = satz({{65, 86, -11}}); // 'A' advances 10
    for (const auto format : {Format::Lvgl, Format::LvglBin}) {
        const auto text = Export::ausgabeText(projekt, ausgabe(format, "65,86"));
        ASSERT_FALSE(text);
        EXPECT_NE(text.meldung().find("Kerning U+0041 U+0056 -11"), std::string::npos) << text.meldung();
    }
    EXPECT_TRUE(Export::ausgabeText(satz({{65, 86, -10}}), ausgabe(Format::Lvgl, "65,86")));
}

// A file whose map gives one glyph 60000 characters and kerns that glyph with itself would
// stand for 3.6 billion pairs: refused, not held.
TEST(LvglKerningOhnePaare, GeteilteGlyphenNichtOhneGrenze)
{
    std::string c = *Export::ausgabeText(satz({{65, 66, -1}}), ausgabe(Format::Lvgl, "65,66"));
    const auto ids = c.find("kern_pair_glyph_ids[] = {\n    1, 2,");
    ASSERT_NE(ids, std::string::npos) << c;
    c.replace(ids, 33, "kern_pair_glyph_ids[] = {\n    1, 1,");
    const auto karte = c.find("{.range_start = ");
    ASSERT_NE(karte, std::string::npos) << c;
    std::string versatz = "static const uint8_t riesig[] = {";
    for (int i = 0; i < 60000; ++i) {
        versatz += "1,"; // glyph 1 for every code point
    }
    c.replace(karte, c.find('}', karte) + 1 - karte,
              "{.range_start = 65, .range_length = 60000, .glyph_id_start = 0, .unicode_list = NULL, "
              ".glyph_id_ofs_list = riesig, .list_length = 60000, .type = LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL}");
    c.insert(c.find("static const lv_font_fmt_txt_cmap_t"), versatz + "};\n");
    // Refused by the maps' own bound or by the pairs'.
    EXPECT_FALSE(Lvgl::cLesen(c));
}

} // namespace
