// The pixel fonts through the command line: exported by the program itself (quietly), read
// back by `sft verify`, a refusal that leaves nothing behind, a changed pixel found.
#include "glyphs/Bitmap.hpp"
#include "glyphs/Glyphbox.hpp"
#include "project/Projektdatei.hpp"

#include "tests/cli/SftLauf.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using testhilfen::sftLaufen;

struct Ausgabe {
    const char* name;
    std::vector<std::string> optionen;
};

const Ausgabe AUSGABEN[] = {
    {"ttf", {"--format", "ttf"}},
    {"ttf-strike", {"--format", "ttf", "--strike"}},
    {"woff2", {"--format", "woff2"}},
    {"otb", {"--format", "otb"}},
};

class SftPixelschrift : public testing::Test {
protected:
    void SetUp() override
    {
        // A proportional import, so the advances are the glyphs' own and not the cell's.
        const auto lauf = sftLaufen(
            {"import", "--dimension", "16x24", "-o", projekt, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    }

    [[nodiscard]] static std::vector<std::string> mit(std::vector<std::string> vorn,
                                                      const std::vector<std::string>& hinten)
    {
        vorn.insert(vorn.end(), hinten.begin(), hinten.end());
        return vorn;
    }

    testhilfen::TempOrdner ordner;
    std::string projekt = ordner.datei("p.sft");
};

// Each written by the program as a user runs it, which says only its own note on stderr; read back by
// verify with the same options, every pixel and advance agrees; a project with one pixel
// and one advance changed is named by both codes.
TEST_F(SftPixelschrift, ExportUndVerifyStimmenUndEinGeaendertesPixelFaellt)
{
    auto gelesen = Projektdatei::mitEigenerDimension(testhilfen::dateiLesen(projekt));
    ASSERT_TRUE(gelesen) << gelesen.meldung();
    MODUL_ALLGEMEIN::Zeichensatz satz = std::move(*gelesen);
    auto bild = Glyphen::exportBild(satz, 65);
    bild.setzen(0, 0, !bild.pixel(0, 0));
    satz.SYMBOLE[65] = bild.alsBittext();
    const int vorschub = Glyphen::vorschub(satz, 66);
    satz.METRIK.vorschub[66] = vorschub + 1;
    const std::string geaendert = ordner.datei("geaendert.sft");
    ASSERT_TRUE(Projektdatei::schreiben(satz, geaendert));
    std::string zeile(16, '.');
    for (int x = 0; x < 16; ++x) {
        zeile[static_cast<std::size_t>(x)] = bild.pixel(0, x) ? '#' : '.';
    }
    std::string vorher = zeile;
    vorher[0] = vorher[0] == '#' ? '.' : '#';
    // The codes the import left at the preset (those the font has no glyph for).
    const std::string preset = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
    const auto vorbelegt = std::count(std::begin(satz.SYMBOLE), std::end(satz.SYMBOLE), preset);
    ASSERT_GT(vorbelegt, 0);
    const std::string befund = "Code 65 ('A'): Zeile 0 erwartet " + zeile + ", gefunden " + vorher +
                               "\nCode 66 ('B'): Vorschub " + std::to_string(vorschub) + " statt " +
                               std::to_string(vorschub + 1) + "\n";

    for (const Ausgabe& a : AUSGABEN) {
        SCOPED_TRACE(a.name);
        const std::string datei = ordner.datei(std::string(a.name) + ".font");
        const auto lauf =
            testhilfen::prozessStarten(SFT_PROGRAMM, mit({"export"}, mit(a.optionen, {"-o", datei, projekt})));
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        // Only the program's own note on the preset codes it left out; no library's chatter.
        EXPECT_EQ(lauf.fehler, "sft export: " + projekt + ": " + std::to_string(vorbelegt) +
                                   " vorbelegte Codes weggelassen (--keep-empty schreibt sie)\n");
        EXPECT_EQ(lauf.aus, "");

        const auto gleich = sftLaufen(mit({"verify", "--format", a.optionen[1]}, {projekt, datei}));
        EXPECT_EQ(gleich.status, 0) << gleich.aus << gleich.fehler;
        EXPECT_EQ(gleich.aus, "");

        const auto anders = sftLaufen(mit({"verify", "--format", a.optionen[1]}, {geaendert, datei}));
        EXPECT_EQ(anders.status, 1) << anders.fehler;
        EXPECT_EQ(anders.aus, befund);
    }
}

// A file of one format is no file of another: verify says so instead of comparing.
TEST_F(SftPixelschrift, VerifyLehntEineDateiEinesAnderenFormatsAb)
{
    const std::string otb = ordner.datei("x.otb");
    ASSERT_EQ(sftLaufen({"export", "--format", "otb", "-o", otb, projekt}).status, 0);
    for (const char* format : {"ttf", "woff2"}) {
        const auto lauf = sftLaufen({"verify", "--format", format, projekt, otb});
        EXPECT_EQ(lauf.status, 1) << format;
        EXPECT_NE(lauf.fehler.find("keine Ausgabe im Format " + std::string(format)), std::string::npos) << lauf.fehler;
    }
}

// A cell taller than a strike's signed byte above the baseline: OTB and a TrueType font
// with its strike refuse it in their own words and leave no file, not even a temporary
// one; the TrueType font without the strike takes it.
TEST(SftPixelschriftGrenzen, AblehnungLaesstKeineDatei)
{
    testhilfen::TempOrdner ordner;
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {2, 200};
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    Glyphen::Bitmap b(2, 200);
    b.setzen(0, 0, true);
    b.setzen(199, 1, true);
    satz.SYMBOLE[65] = b.alsBittext();
    const std::string projekt = ordner.datei("hoch.sft");
    ASSERT_TRUE(Projektdatei::schreiben(satz, projekt));
    const std::string ziel = ordner.datei("x.font");
    for (const auto& optionen :
         {std::vector<std::string>{"--format", "otb"}, std::vector<std::string>{"--format", "ttf", "--strike"}}) {
        SCOPED_TRACE(optionen.back());
        std::vector<std::string> args{"export"};
        args.insert(args.end(), optionen.begin(), optionen.end());
        args.insert(args.end(), {"-o", ziel, projekt});
        const auto lauf = sftLaufen(args);
        EXPECT_EQ(lauf.status, 1);
        EXPECT_NE(lauf.fehler.find("127 über"), std::string::npos) << lauf.fehler;
        EXPECT_EQ(ordner.eintraege(), std::vector<std::string>{"hoch.sft"});
    }
    const auto ttf = sftLaufen({"export", "--format", "ttf", "-o", ziel, projekt});
    EXPECT_EQ(ttf.status, 0) << ttf.fehler;
    EXPECT_EQ(sftLaufen({"verify", "--format", "ttf", projekt, ziel}).status, 0);
}

} // namespace
