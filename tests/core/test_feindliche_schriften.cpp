#include "export/formats/Gfx.hpp"
#include "export/formats/Lvgl.hpp"

#include "tests/support/Feindlich.hpp"
#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <functional>

namespace {

// The peak of resident memory so far, in KiB, as the kernel counts it.
long spitzeKib()
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile)) {
        if (zeile.rfind("VmHWM:", 0) == 0) {
            return std::stol(zeile.substr(6));
        }
    }
    return -1;
}

struct Messung {
    std::string meldung; // the reader's refusal; empty when it read the file
    long mehrKib = 0;    // how much the peak of resident memory grew while it read
};

// Reads in a child process held to 256 MiB more address space than it has: a reader that
// wants more fails there (and the test with it), not on the machine.
std::optional<Messung> gemessen(const std::function<Ergebnis<Export::GeraeteSchrift>()>& lesen)
{
    const auto antwort = testhilfen::imKindprozess([&] {
        std::ifstream statm("/proc/self/statm");
        std::size_t seiten = 0;
        statm >> seiten;
        const rlim_t grenze = seiten * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (rlim_t{256} << 20U);
        const rlimit r{grenze, grenze};
        if (::setrlimit(RLIMIT_AS, &r) != 0) {
            return std::string("setrlimit");
        }
        const long vorher = spitzeKib();
        try {
            const auto schrift = lesen();
            return std::to_string(spitzeKib() - vorher) + "|" + (schrift ? std::string() : schrift.meldung());
        } catch (const std::bad_alloc&) {
            return std::string("bad_alloc");
        }
    });
    if (!antwort || antwort->find('|') == std::string::npos) {
        return std::nullopt;
    }
    const auto strich = antwort->find('|');
    return Messung{antwort->substr(strich + 1), std::stol(antwort->substr(0, strich))};
}

struct FeindFall {
    const char* name;
    std::function<std::string()> datei;
    bool binaer; // LVGL's binary file, else C source (LVGL or GFX as `gfx` says)
    bool gfx;
    const char* meldung;
};

void PrintTo(const FeindFall& f, std::ostream* os)
{
    *os << f.name;
}

class FeindlicheSchrift : public ::testing::TestWithParam<FeindFall> {};

// Files of 20 to 400 KB whose maps and glyph tables name a picture of 255 x 255 pixels
// tens of thousands of times (each would be 64 KiB once drawn): the reader refuses each,
// naming the bound, within a few MiB and without drawing a single one twice.
TEST_P(FeindlicheSchrift, KostetNurWasDieDateiHaelt)
{
    const FeindFall& f = GetParam();
    const std::string inhalt = f.datei();
    const auto m = gemessen([&] {
        return f.gfx ? Gfx::lesen(inhalt) : f.binaer ? Lvgl::binLesen(inhalt) : Lvgl::cLesen(inhalt);
    });
    ASSERT_TRUE(m) << "der Leser brauchte mehr als 256 MiB (" << inhalt.size() << " Bytes Datei)";
    EXPECT_NE(m->meldung.find(f.meldung), std::string::npos) << m->meldung;
    EXPECT_LT(m->mehrKib, 16 * 1024) << inhalt.size() << " Bytes Datei";
}

INSTANTIATE_TEST_SUITE_P(Leser, FeindlicheSchrift,
                         ::testing::Values(
                             // 16 maps of 30000 code points over 30000 ids of one glyph: 69 KB, 31 GB drawn.
                             FeindFall{"LvglBinSechzehnKarten", [] { return feindlich::lvglBin(30000, 16, 30000); },
                                       true, false,
                                       "die Zuordnungen nennen mehr Codes, als die Datei Glyphen hat (30000)"},
                             // One map, each id its own code point, all sharing one picture's bits.
                             FeindFall{"LvglBinEineKarte", [] { return feindlich::lvglBin(30000, 1, 30000); }, true,
                                       false, "die Glyphen zeichnen mehr Pixel, als die Bitmap Bits hat"},
                             FeindFall{"LvglCAchtKarten", [] { return feindlich::lvglC(6000, 8, 6000); }, false, false,
                                       "die Zuordnungen nennen mehr Codes, als die Datei Glyphen hat (6000)"},
                             FeindFall{"LvglCEineKarte", [] { return feindlich::lvglC(6000, 1, 6000); }, false, false,
                                       "die Glyphen zeichnen mehr Pixel, als die Bitmap Bits hat"},
                             // range_length as LVGL cannot hold it: 2^32 - 1 code points of one glyph.
                             FeindFall{"LvglCRiesigeLaenge", [] { return feindlich::lvglC(1, 1, 0xFFFFFFFFU); }, false,
                                       false, "range_length 4294967295"},
                             FeindFall{"GfxGleicheStelle", [] { return feindlich::gfx(20000); }, false, true,
                                       "die Glyphen zeichnen mehr Pixel, als schriftBitmaps Bits hat"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same files with one glyph are fonts as any other: read whole.
TEST(FeindlicheSchrift, EineGlypheIstEineSchrift)
{
    for (const auto& [name, schrift] : {std::pair{"lvgl-bin", Lvgl::binLesen(feindlich::lvglBin(1, 1, 1))},
                                        std::pair{"lvgl", Lvgl::cLesen(feindlich::lvglC(1, 1, 1))},
                                        std::pair{"gfx", Gfx::lesen(feindlich::gfx(1))}}) {
        ASSERT_TRUE(schrift) << name << ": " << schrift.meldung();
        ASSERT_EQ(schrift->glyphen.size(), 1U) << name;
        const auto& g = schrift->glyphen[0];
        EXPECT_EQ(std::make_pair(g.breite, g.hoehe), std::make_pair(255, 255)) << name;
        EXPECT_EQ(std::count(g.pixel.begin(), g.pixel.end(), 1), 255 * 255) << name;
    }
}

// LVGL's binary file as its tables, by label, in the file's order.
std::vector<std::pair<std::string, std::string>> tabellen(const std::string& datei)
{
    std::vector<std::pair<std::string, std::string>> t;
    for (std::size_t stelle = 0; stelle + 8 <= datei.size();) {
        std::uint32_t groesse = 0;
        for (int i = 3; i >= 0; --i) {
            groesse = (groesse << 8U) | static_cast<unsigned char>(datei[stelle + static_cast<std::size_t>(i)]);
        }
        t.emplace_back(datei.substr(stelle + 4, 4), datei.substr(stelle, groesse));
        stelle += groesse;
    }
    return t;
}

// A table of only its header of size and label, in any place of the file: the reader
// names the table and what it lacks, and reads nothing beyond it (neither past the file's
// end nor into the next table).
TEST(LvglBinLesen, TabelleNurAusKopfIstEineMeldung)
{
    const auto teile = tabellen(feindlich::lvglBin(1, 1, 1));
    ASSERT_EQ(teile.size(), 4U);
    struct Fall {
        std::vector<std::string> ordnung;
        std::string nurKopf;
        std::string meldung;
    };
    const std::string cmapFehlt = "die Tabelle cmap hält nur ihren Kopf von 8 Bytes: die Zahl ihrer Zuordnungen fehlt";
    const std::string locaFehlt = "die Tabelle loca hält nur ihren Kopf von 8 Bytes: die Zahl ihrer Glyphen fehlt";
    for (const auto& f : {Fall{{"head", "loca", "glyf", "cmap"}, "cmap", cmapFehlt},
                          Fall{{"head", "cmap", "glyf", "loca"}, "loca", locaFehlt},
                          Fall{{"head", "cmap", "loca", "glyf"}, "loca", locaFehlt},
                          Fall{{"head", "cmap", "loca", "glyf"}, "cmap", cmapFehlt}}) {
        std::string datei;
        for (const auto& name : f.ordnung) {
            const auto t = std::find_if(teile.begin(), teile.end(), [&](const auto& x) { return x.first == name; });
            datei += name == f.nurKopf ? std::string("\x08\0\0\0", 4) + name : t->second;
        }
        const auto gelesen = Lvgl::binLesen(datei);
        ASSERT_FALSE(gelesen) << f.nurKopf << " vor " << f.ordnung.back();
        EXPECT_EQ(gelesen.meldung(), f.meldung);
    }
}

} // namespace
