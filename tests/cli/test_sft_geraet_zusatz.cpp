// The graphics libraries' fonts (GFX, u8g2) with the extra glyphs beside the 256 codes and
// with cells beyond the grid: `sft export` writes them, `sft verify` finds the project in
// them, and `sft import` with the same --codes takes every glyph back as the project has it.
#include "glyphs/Glyphbox.hpp"
#include "glyphs/Zeichenzugriff.hpp"
#include "project/Projektdatei.hpp"

#include "tests/cli/SftLauf.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Schriften.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testhilfen::sftLaufen;

const char* const TERMINUS_16 = "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz";

// A character's glyph against the pen and the baseline: its box, advance and the box's rows.
struct Gestalt {
    int w = 0, h = 0, links = 0, oberkante = 0, vorschub = 0;
    std::string zeilen;
    friend bool operator==(const Gestalt&, const Gestalt&) = default;
};

std::ostream& operator<<(std::ostream& aus, const Gestalt& g)
{
    return aus << g.w << "x" << g.h << " bei " << g.links << "," << g.oberkante << " Vorschub " << g.vorschub << " "
               << g.zeilen;
}

[[nodiscard]] Gestalt gestalt(const MODUL_ALLGEMEIN::Zeichensatz& satz, char32_t z)
{
    const auto bild = Glyphen::zeichenBild(satz, z);
    const auto code = Glyphen::zeichenCode(satz, z);
    const auto* extra = satz.ZUSATZ.finden(z);
    if (!bild || (!code && extra == nullptr)) {
        return {-1, 0, 0, 0, 0, {}};
    }
    const int vorschub = code ? Glyphen::vorschub(satz, *code) : Glyphen::vorschub(satz, *extra);
    const auto box = Glyphen::box(*bild, Glyphen::aufstieg(satz), vorschub);
    Gestalt g{box.w, box.h, box.links, box.oberkante, box.vorschub, {}};
    for (int r = box.y; r < box.y + box.h; ++r) {
        for (int s = box.x; s < box.x + box.w; ++s) {
            g.zeilen += bild->pixel(r, s) ? '#' : '.';
        }
        g.zeilen += '/';
    }
    return g;
}

// Terminus' Cyrillic as one run (GFX) and beside ASCII with more extras than one entry of
// u8g2's lookup table covers; DejaVu Sans Mono's digits in a 48 x 64 cell. Each exported,
// verified, and imported again with the same codes into the same cell.
TEST(GeraetZusatz, ExportVerifyUndImportWieImProjekt)
{
    struct Fall {
        std::string format;
        std::vector<std::string> import;
        std::string codes;
        std::vector<std::pair<char32_t, char32_t>> zeichen;
        std::size_t zusatz; // extra glyphs the project has among them
        bool gleicheZelle;  // the glyphs reach the ascent line: the import's cell is the project's
    };
    const std::vector<Fall> faelle = {
        {"gfx", {"--dimension", "8x16", TERMINUS_16}, "U+0400-U+045F", {{0x400, 0x45F}}, 96, true},
        {"u8g2", {"--dimension", "8x16", TERMINUS_16}, "32-126,U+0400-U+04FF", {{32, 126}, {0x400, 0x4FF}}, 175, true},
        {"gfx",
         {"--dimension", "48x64", "--pixel-size", "48", importhilfen::DEJAVU_MONO},
         "48-57",
         {{48, 57}},
         0,
         false},
        {"u8g2",
         {"--dimension", "48x64", "--pixel-size", "48", importhilfen::DEJAVU_MONO},
         "48-57",
         {{48, 57}},
         0,
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.format + " " + f.codes);
        testhilfen::TempOrdner ordner;
        const std::string projekt = ordner.datei("p.sft");
        const std::string datei = ordner.datei("schrift." + f.format);
        const std::string zurueck = ordner.datei("q.sft");
        std::vector<std::string> import{"import", "-o", projekt, "--codes", f.codes};
        import.insert(import.end(), f.import.begin(), f.import.end());
        ASSERT_EQ(sftLaufen(import).status, 0);
        const auto lauf = sftLaufen({"export", "--format", f.format, "--codes", f.codes, "-o", datei, projekt});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const auto pruefung = sftLaufen({"verify", "--format", f.format, "--codes", f.codes, projekt, datei});
        EXPECT_EQ(pruefung.status, 0) << pruefung.aus << pruefung.fehler;
        const std::string zelle = f.import[1];
        const auto wieder = sftLaufen({"import", "-o", zurueck, "--codes", f.codes, "--dimension", zelle, datei});
        ASSERT_EQ(wieder.status, 0) << wieder.fehler;

        const auto p = Projektdatei::mitEigenerDimensionLesen(projekt);
        const auto q = Projektdatei::mitEigenerDimensionLesen(zurueck);
        ASSERT_TRUE(p && q);
        ASSERT_EQ(p->ZUSATZ.anzahl(), f.zusatz);
        EXPECT_EQ(q->ZUSATZ.anzahl(), f.zusatz);
        int tinte = 0;
        for (const auto& [von, bis] : f.zeichen) {
            for (char32_t z = von; z <= bis; ++z) {
                const auto soll = gestalt(*p, z);
                if (soll.w < 0) {
                    EXPECT_EQ(gestalt(*q, z).w, -1) << static_cast<unsigned>(z); // absent in both
                    continue;
                }
                EXPECT_EQ(gestalt(*q, z), soll) << static_cast<unsigned>(z);
                if (f.gleicheZelle) {
                    EXPECT_EQ(Glyphen::zeichenBild(*q, z), Glyphen::zeichenBild(*p, z)) << static_cast<unsigned>(z);
                }
                tinte += soll.w > 0 ? 1 : 0;
            }
        }
        EXPECT_GE(tinte, 10);
    }
}

} // namespace
