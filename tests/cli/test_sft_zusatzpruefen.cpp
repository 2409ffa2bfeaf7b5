// "sft verify", "sft lint" and "sft show" of a project with glyphs beyond the 256 codes and
// of cells beyond the grid's 512 pixels.
#include "tests/cli/SftLauf.hpp"

#include "project/Projektdatei.hpp"
#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Lauf = testhilfen::ProzessLauf;

[[nodiscard]] Lauf sft(const std::vector<std::string>& argumente)
{
    return testhilfen::sftLaufen(argumente);
}

// A picture that differs from glyph to glyph: a frame and a diagonal of slope `art`.
[[nodiscard]] Glyphen::Bitmap muster(int breite, int hoehe, int art)
{
    Glyphen::Bitmap b(breite, hoehe);
    for (int z = 1; z < hoehe - 1; ++z) {
        b.setzen(z, 1, true);
        b.setzen(z, (z * art) % (breite - 1), true);
    }
    for (int s = 1; s < breite - 1; ++s) {
        b.setzen(hoehe - 2, s, true);
    }
    return b;
}

// A preset project with 'A' drawn and three extra glyphs, one of its own advance.
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz satzMitZusatz(int breite, int hoehe)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {static_cast<std::int16_t>(breite), static_cast<std::int16_t>(hoehe)};
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    satz.SYMBOLE[65] = muster(breite, hoehe, 1).alsBittext();
    for (const auto& [zeichen, art, vorschub] :
         {std::tuple{char32_t{0x416}, 2, std::optional<int>{}}, std::tuple{char32_t{0x417}, 3, std::optional<int>{}},
          std::tuple{char32_t{0x2190}, 5, std::optional<int>{breite - 2}}}) {
        EXPECT_TRUE(satz.ZUSATZ.einsetzen({zeichen, muster(breite, hoehe, art), vorschub, {}}, satz.METRIK.codeseite));
    }
    return satz;
}

const std::string CODES = "65,U+0400-U+04FF,U+2190";

// Each extra glyph listed is compared by its code point with the project's picture and
// advance: the file as written agrees; a project changed after the export is told by the
// extra glyph's name, as a code is, with exit status 1.
TEST(SftZusatzPruefen, VerifyVergleichtDieZusatzglyphen)
{
    struct Aenderung {
        std::string name;
        std::function<void(MODUL_ALLGEMEIN::Zeichensatz&)> anwenden;
        std::string zeile; // the start of the line verify writes; empty: none
    };
    const std::vector<Aenderung> aenderungen = {
        {"keine", [](MODUL_ALLGEMEIN::Zeichensatz&) {}, ""},
        {"Pixel",
         [](MODUL_ALLGEMEIN::Zeichensatz& s) {
             auto* z = s.ZUSATZ.finden(0x417);
             z->bild.setzen(0, 0, !z->bild.pixel(0, 0));
         },
         "U+0417: Zeile 0 erwartet #"},
        {"Vorschub", [](MODUL_ALLGEMEIN::Zeichensatz& s) { s.ZUSATZ.finden(0x2190)->vorschub = 3; },
         "U+2190: Vorschub "},
        {"neu",
         [](MODUL_ALLGEMEIN::Zeichensatz& s) {
             const auto& d = s.DIMENSION2;
             ASSERT_TRUE(s.ZUSATZ.einsetzen({0x418, muster(d.BREITE, d.HOEHE, 4), {}, {}}, s.METRIK.codeseite));
         },
         "U+0418: fehlt in der Datei"},
    };
    struct Zelle {
        int breite;
        int hoehe;
        std::vector<std::string> formate;
    };
    for (const Zelle& zelle : {Zelle{8, 16, {"bdf", "ttf", "woff2", "otb"}}, Zelle{64, 64, {"bdf", "ttf", "woff2"}}}) {
        for (const std::string& format : zelle.formate) {
            for (const Aenderung& a : aenderungen) {
                SCOPED_TRACE(format + " " + std::to_string(zelle.breite) + "x" + std::to_string(zelle.hoehe) + " " +
                             a.name);
                testhilfen::TempOrdner ordner;
                const std::string projekt = ordner.datei("p.sft");
                const std::string datei = ordner.datei("p." + format);
                auto satz = satzMitZusatz(zelle.breite, zelle.hoehe);
                testhilfen::dateiSchreiben(projekt, Projektdatei::text(satz));
                const Lauf exportiert = sft({"export", "--format", format, "--codes", CODES, "-o", datei, projekt});
                ASSERT_EQ(exportiert.status, 0) << exportiert.fehler;
                a.anwenden(satz);
                testhilfen::dateiSchreiben(projekt, Projektdatei::text(satz));
                const Lauf geprueft = sft({"verify", "--format", format, "--codes", CODES, projekt, datei});
                EXPECT_EQ(geprueft.fehler, "");
                if (a.zeile.empty()) {
                    EXPECT_EQ(geprueft.status, 0);
                    EXPECT_EQ(geprueft.aus, "");
                } else {
                    EXPECT_EQ(geprueft.status, 1);
                    EXPECT_EQ(geprueft.aus.rfind(a.zeile, 0), 0U) << geprueft.aus;
                }
            }
        }
    }
}

// A format that takes only the 256 codes writes nothing when extra characters are listed,
// and says so, naming them and the formats that take them; verify refuses the same.
TEST(SftZusatzPruefen, NurDie256CodesWirdAbgelehnt)
{
    testhilfen::TempOrdner ordner;
    const std::string projekt = ordner.datei("p.sft");
    testhilfen::dateiSchreiben(projekt, Projektdatei::text(satzMitZusatz(8, 16)));
    for (const std::string format : {"asm", "c", "bin"}) {
        const std::string datei = ordner.datei("p." + format);
        const Lauf l = sft({"export", "--format", format, "--codes", CODES, "-o", datei, projekt});
        EXPECT_EQ(l.status, 1) << format;
        EXPECT_NE(l.fehler.find(format + " nimmt keine Zeichen au\xC3\x9F"
                                         "erhalb der 256 Codes: U+0400-U+04FF,U+2190 (es h\xC3\xA4lt nur die 256 "
                                         "Codes; diese Zeichen schreiben die Formate bdf, "),
                  std::string::npos)
            << l.fehler;
        EXPECT_FALSE(std::filesystem::exists(datei)) << format;
    }
}

} // namespace
