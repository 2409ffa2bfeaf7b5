#include "export/Lvgl.hpp"

#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"
#include "tests/support/Schriften.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testhilfen::TempOrdner;

// LVGL's converter on DejaVu Sans Mono at 20 px, codes 32..126, into `datei` as `format`.
// Skips the test when the fixture could not install it.
#define LV_FONT_CONV_ODER_UEBERSPRINGEN()                                                                              \
    if (!std::filesystem::exists(LV_FONT_CONV)) {                                                                     \
        GTEST_SKIP() << "lv_font_conv ist nicht installiert (npm oder seine Paketquelle nicht erreichbar); "          \
                        "der Vergleich mit LVGLs eigenem Konverter entfällt";                                          \
    }

std::string lvFontConv(const TempOrdner& ordner, const std::string& format, const std::string& datei)
{
    const auto lauf = testhilfen::prozessStarten(
        LV_FONT_CONV, {"--font", importhilfen::DEJAVU_MONO, "--size", "20", "--bpp", "1", "--no-compress",
                       "--autohint-off", "--range", "0x20-0x7E", "--format", format, "-o", ordner.datei(datei)});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    return testhilfen::dateiLesen(ordner.datei(datei));
}

// Both of the converter's files, read by the project's decoders, hold the same glyphs:
// the decoders agree with an encoder that is not ours.
TEST(LvFontConv, CUndBinaerGelesenGebenDieselbenGlyphen)
{
    LV_FONT_CONV_ODER_UEBERSPRINGEN();
    TempOrdner ordner;
    const auto c = Lvgl::cLesen(lvFontConv(ordner, "lvgl", "dejavu.c"));
    const auto bin = Lvgl::binLesen(lvFontConv(ordner, "bin", "dejavu.bin"));
    ASSERT_TRUE(c) << c.meldung();
    ASSERT_TRUE(bin) << bin.meldung();
    ASSERT_EQ(c->glyphen.size(), 95U);
    EXPECT_FALSE(Export::vergleichen(*c, *bin));
    // "!" as the converter's C source states it: box 2 x 15 at ofs_x 5 on the baseline.
    const auto& ausruf = c->glyphen[1];
    EXPECT_EQ(ausruf.zeichen, 0x21U);
    EXPECT_EQ(std::make_tuple(ausruf.breite, ausruf.hoehe, ausruf.x, ausruf.y, ausruf.vorschub),
              std::make_tuple(2, 15, 5, -15, 12));
    EXPECT_EQ(bin->zeilenhoehe, c->zeilenhoehe);
    EXPECT_EQ(bin->unterlaenge, c->unterlaenge);
}

} // namespace
