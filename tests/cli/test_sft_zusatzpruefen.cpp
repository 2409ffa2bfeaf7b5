// "sft verify", "sft lint" and "sft show" of a project with glyphs beyond the 256 codes and
// of cells beyond the grid's 512 pixels.
#include "tests/cli/SftLauf.hpp"

#include "project/Projektdatei.hpp"
#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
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
        // Where a format tells it otherwise: a graphics library's font names the pixel, PSF and
        // the sheet keep no advance, and the sheet has a white cell for every listed character.
        std::map<std::string, std::string> anders{};
    };
    const std::vector<Aenderung> aenderungen = {
        {"keine", [](MODUL_ALLGEMEIN::Zeichensatz&) {}, ""},
        {"Pixel",
         [](MODUL_ALLGEMEIN::Zeichensatz& s) {
             auto* z = s.ZUSATZ.finden(0x417);
             z->bild.setzen(0, 0, !z->bild.pixel(0, 0));
         },
         "U+0417: Zeile 0 erwartet #",
         {{"u8g2", "U+0417: Pixel in Zeile 0, Spalte 0 fehlt"},
          {"lvgl", "U+0417: Pixel in Zeile 0, Spalte 0 fehlt"},
          {"lvgl-bin", "U+0417: Pixel in Zeile 0, Spalte 0 fehlt"}}},
        {"Vorschub",
         [](MODUL_ALLGEMEIN::Zeichensatz& s) { s.ZUSATZ.finden(0x2190)->vorschub = 3; },
         "U+2190: Vorschub ",
         {{"psf", ""}, {"png", ""}}},
        {"neu",
         [](MODUL_ALLGEMEIN::Zeichensatz& s) {
             const auto& d = s.DIMENSION2;
             ASSERT_TRUE(s.ZUSATZ.einsetzen({0x418, muster(d.BREITE, d.HOEHE, 4), {}, {}}, s.METRIK.codeseite));
         },
         "U+0418: fehlt in der Datei",
         {{"png", "U+0418: Zeile "}}},
    };
    struct Zelle {
        int breite;
        int hoehe;
        std::vector<std::string> formate;
    };
    for (const Zelle& zelle :
         {Zelle{8, 16, {"bdf", "ttf", "woff2", "otb", "psf", "png", "lvgl", "lvgl-bin", "u8g2"}},
          Zelle{64, 64, {"bdf", "ttf", "woff2", "otb", "psf", "png", "lvgl", "lvgl-bin", "u8g2"}}}) {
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
                const auto eigen = a.anders.find(format);
                const std::string zeile = eigen == a.anders.end() ? a.zeile : eigen->second;
                if (zeile.empty()) {
                    EXPECT_EQ(geprueft.status, 0);
                    EXPECT_EQ(geprueft.aus, "");
                } else {
                    EXPECT_EQ(geprueft.status, 1);
                    EXPECT_EQ(geprueft.aus.rfind(zeile, 0), 0U) << geprueft.aus;
                }
            }
        }
    }
}

// A listed character the project's code page gives a code is that code's glyph: every format
// writes the same file as for the code itself, and only the others count as extra glyphs.
TEST(SftZusatzPruefen, ZeichenDerCodeseiteSindIhreCodes)
{
    struct Fall {
        Glyphen::Codeseite seite;
        std::string zeichen; // listed as characters
        std::string codes;   // the same as codes of that page
    };
    const std::vector<Fall> faelle = {
        {Glyphen::Codeseite::Windows1252, "U+20AC", "128"},
        {Glyphen::Codeseite::Windows1251, "65,U+0410-U+0411", "65,192-193"},
    };
    for (const Fall& f : faelle) {
        testhilfen::TempOrdner ordner;
        auto satz = satzMitZusatz(8, 16);
        satz.METRIK.codeseite = f.seite;
        for (const int c : {128, 192, 193}) {
            satz.SYMBOLE[static_cast<std::size_t>(c)] = muster(8, 16, c % 7 + 1).alsBittext();
        }
        const std::string projekt = ordner.datei("p.sft");
        testhilfen::dateiSchreiben(projekt, Projektdatei::text(satz));
        for (const std::string format : {"bdf", "c", "lvgl", "psf"}) {
            SCOPED_TRACE(format + " " + f.zeichen);
            const std::string alsZeichen = ordner.datei("z." + format);
            const std::string alsCodes = ordner.datei("c." + format);
            const Lauf z = sft({"export", "--format", format, "--codes", f.zeichen, "-o", alsZeichen, projekt});
            const Lauf c = sft({"export", "--format", format, "--codes", f.codes, "-o", alsCodes, projekt});
            ASSERT_EQ(z.status, 0) << z.fehler;
            ASSERT_EQ(c.status, 0) << c.fehler;
            EXPECT_EQ(testhilfen::dateiLesen(alsZeichen), testhilfen::dateiLesen(alsCodes));
            const Lauf v = sft({"verify", "--format", format, "--codes", f.zeichen, projekt, alsZeichen});
            EXPECT_EQ(v.status, 0) << v.aus << v.fehler;
            const Lauf l = sft({"lint", "--format", format, "--codes", f.zeichen, projekt});
            EXPECT_EQ(l.aus.find("au\xC3\x9F"
                                 "erhalb der 256 Codes"),
                      std::string::npos)
                << l.aus;
        }
    }
    // Beside an extra glyph: only that one is refused by a format of the 256 codes.
    testhilfen::TempOrdner ordner;
    const std::string projekt = ordner.datei("p.sft");
    testhilfen::dateiSchreiben(projekt, Projektdatei::text(satzMitZusatz(8, 16)));
    const Lauf c = sft({"export", "--format", "c", "--codes", "U+0416,U+20AC", "-o", ordner.datei("p.c"), projekt});
    EXPECT_EQ(c.status, 1);
    EXPECT_NE(c.fehler.find("Codes: U+0416 ("), std::string::npos) << c.fehler;
    const std::string bdf = ordner.datei("p.bdf");
    const Lauf b = sft({"export", "--format", "bdf", "--keep-empty", "--codes", "U+0416,U+20AC", "-o", bdf, projekt});
    ASSERT_EQ(b.status, 0) << b.fehler;
    const std::string text = testhilfen::dateiLesen(bdf);
    EXPECT_NE(text.find("ENCODING 1046\n"), std::string::npos);
    EXPECT_NE(text.find("ENCODING 8364\n"), std::string::npos);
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

// Lint sees the extra glyphs: with their ranges listed, a format that takes them judges each
// by its character; one that does not says so. Without ranges it says that the export
// leaves them out. A cell beyond 512 pixels is judged where the format takes it.
TEST(SftZusatzPruefen, LintSiehtDieZusatzglyphen)
{
    testhilfen::TempOrdner ordner;
    const std::string projekt = ordner.datei("p.sft");
    auto satz = satzMitZusatz(8, 16);
    ASSERT_TRUE(satz.ZUSATZ.einsetzen({0x418, Glyphen::Bitmap(8, 16), {}, {}}, satz.METRIK.codeseite));
    testhilfen::dateiSchreiben(projekt, Projektdatei::text(satz));
    const std::string gross = ordner.datei("gross.sft");
    testhilfen::dateiSchreiben(gross, Projektdatei::text(satzMitZusatz(64, 64)));
    struct Fall {
        std::vector<std::string> argumente;
        int status;
        std::string zeile; // a whole line of the output
    };
    const std::vector<Fall> faelle = {
        {{"--format", "bdf", "--codes", CODES, projekt}, 0, "Warnung: U+0418: leer, das Zeichen bleibt unsichtbar"},
        {{"--format", "ttf", "--codes", CODES, "--strict", projekt},
         1,
         "Warnung: U+0418: leer, das Zeichen bleibt unsichtbar"},
        {{"--format", "c", "--codes", CODES, projekt},
         1,
         "Fehler: c nimmt keine Zeichen au\xC3\x9F"
         "erhalb der 256 Codes"},
        {{"--format", "c", projekt},
         0,
         "Warnung: 4 Zusatzglyphen in U+0416-U+0418,U+2190: c nimmt keine Zeichen au\xC3\x9F"
         "erhalb der 256 Codes und schreibt sie nicht"},
        {{"--format", "bdf", projekt},
         0,
         "Warnung: 4 Zusatzglyphen in U+0416-U+0418,U+2190: bdf schreibt sie nur, wenn --codes ihre Bereiche "
         "nennt (alle: --codes 0-255,U+0416-U+2190)"},
        {{"--format", "bdf", "--codes", CODES, gross},
         0,
         "Warnung: U+2190: Pixel bis Spalte 62 rechts der Breite 62, sie ragen in das n\xC3\xA4"
         "chste Zeichen"},
        {{"--format", "hd44780", "--codes", "65", gross}, 1, "Fehler: Dimension 64x64 kann nicht ausgegeben werden"},
        {{"--format", "c", "--codes", "65", gross}, 0, ""},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> argumente{"lint"};
        argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
        const Lauf l = sft(argumente);
        SCOPED_TRACE(l.aus);
        EXPECT_EQ(l.status, f.status);
        if (f.zeile.empty()) {
            EXPECT_EQ(l.aus, "");
        } else {
            EXPECT_NE(("\n" + l.aus).find("\n" + f.zeile), std::string::npos);
        }
    }
}

// "sft show" of every code names the extra glyphs beside them, and how to show them.
TEST(SftZusatzPruefen, ShowNenntDieZusatzglyphen)
{
    testhilfen::TempOrdner ordner;
    const std::string projekt = ordner.datei("p.sft");
    testhilfen::dateiSchreiben(projekt, Projektdatei::text(satzMitZusatz(8, 16)));
    const Lauf alle = sft({"show", projekt});
    EXPECT_EQ(alle.status, 0) << alle.fehler;
    const std::string schluss =
        "\n3 Zusatzglyphen in U+0416-U+0417,U+2190 (zeigen: sft show " + projekt + " U+0416-U+2190)\n";
    ASSERT_GE(alle.aus.size(), schluss.size());
    EXPECT_EQ(alle.aus.substr(alle.aus.size() - schluss.size()), schluss);
    const Lauf codes = sft({"show", projekt, "65"});
    EXPECT_EQ(codes.aus.find("Zusatzglyphen"), std::string::npos) << codes.aus;
}

// A font whose listed characters would give more extra glyphs than an import takes is
// refused before any is read, naming the bound; the same font at a small cell is taken whole.
TEST(SftZusatzPruefen, ImportBegrenztDieZusatzglyphen)
{
    testhilfen::TempOrdner ordner;
    // A PSF2 font of one glyph that its Unicode table gives to 70,000 characters.
    constexpr int ANZAHL = 70000;
    std::string psf = "\x72\xb5\x4a\x86";
    for (const std::uint32_t wert : {0U, 32U, 1U, 1U, 8U, 8U, 8U}) {
        for (int b = 0; b < 4; ++b) {
            psf += static_cast<char>((wert >> (8 * b)) & 0xFFU);
        }
    }
    psf += std::string("\x80\x40\x20\x10\x08\x04\x02\x01", 8);
    for (char32_t z = 0x10000; z < 0x10000 + ANZAHL; ++z) {
        psf += static_cast<char>(0xF0 | (z >> 18));
        psf += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
        psf += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        psf += static_cast<char>(0x80 | (z & 0x3F));
    }
    psf += '\xFF';
    const std::string schrift = ordner.datei("viele.psf");
    testhilfen::dateiSchreiben(schrift, psf);
    const std::string projekt = ordner.datei("p.sft");
    const Lauf gross = sft({"import", "--dimension", "255x255", "--codes", "U+10000-U+2FFFF", "-o", projekt, schrift});
    EXPECT_EQ(gross.status, 1);
    EXPECT_NE(gross.fehler.find("70.000 Zusatzglyphen zu 255 \xC3\x97 255 Pixeln; ein Import nimmt h\xC3\xB6"
                                "chstens 512 MiB an Pixeln der Zusatzglyphen"),
              std::string::npos)
        << gross.fehler;
    EXPECT_FALSE(std::filesystem::exists(projekt));
    const Lauf klein = sft({"import", "--dimension", "8x8", "--codes", "U+10000-U+2FFFF", "-o", projekt, schrift});
    EXPECT_EQ(klein.status, 0) << klein.fehler;
    const auto satz = Projektdatei::mitEigenerDimension(testhilfen::dateiLesen(projekt));
    ASSERT_TRUE(satz) << satz.meldung();
    EXPECT_EQ(satz->ZUSATZ.anzahl(), static_cast<std::size_t>(ANZAHL));
}

} // namespace
