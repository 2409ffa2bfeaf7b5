/*
 * Takes projects with cells far larger than the 512-pixel grid through the command line's byte
 * layouts and checks that no pixel changes on the way. A generator fills a project with random
 * bits from a fixed seed, the project is written to a temporary folder, and each step then runs as
 * its own sft call that works on the files of the step before. Export has to come first, since
 * verify and import read the table it leaves. The project in memory stays the reference to the
 * end. A second test reads the reports of size and lint for a cell of this kind.
 */
#include "tests/cli/SftLauf.hpp"

#include "glyphs/Glyphbox.hpp"
#include "project/Projektdatei.hpp"
#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Lauf = testhilfen::ProzessLauf;

// A project of random pixels in every code.
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz zufallsProjekt(int breite, int hoehe, unsigned saat)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {static_cast<std::int16_t>(breite), static_cast<std::int16_t>(hoehe)};
    // The standard fixes the sequence mt19937 yields for a seed, so a failing case shows the same
    // pixels on each run and machine.
    std::mt19937 zufall(saat);
    for (auto& s : satz.SYMBOLE) {
        s.resize(static_cast<std::size_t>(breite * hoehe));
        for (auto& c : s) {
            c = (zufall() & 1U) != 0 ? '1' : '0';
        }
    }
    return satz;
}

// Clock digits of 48 x 64 and cells of 255 x 255 through the byte layouts and back: export,
// verify, and the table imported again (c and asm; bin has no cell nor codes to import by)
// has every chosen code's picture as the project. A changed byte is found by verify.
TEST(SftGrosseLayouts, ExportVerifyImportPixelFuerPixel)
{
    struct Fall {
        std::string format;
        std::vector<std::string> layout;
        int breite;
        int hoehe;
        std::string codes;
        std::vector<int> liste;
    };
    const std::vector<Fall> faelle = {
        {"c", {"--layout", "rows"}, 48, 64, "48-57", {48, 49, 50, 51, 52, 53, 54, 55, 56, 57}},
        {"c", {"--layout", "columns", "--bit-order", "lsb"}, 255, 255, "65,200", {65, 200}},
        {"asm", {"--layout", "pages"}, 48, 64, "48-57", {48, 49, 50, 51, 52, 53, 54, 55, 56, 57}},
        {"asm", {"--layout", "rows", "--bit-order", "lsb"}, 255, 255, "0,255", {0, 255}},
        {"bin", {"--layout", "columns", "--bit-order", "lsb"}, 48, 64, "48-57", {}},
        {"bin", {"--layout", "pages"}, 255, 255, "65,66", {}},
    };
    testhilfen::TempOrdner ordner;
    // The cases share one folder, so a later case overwrites the project, table and reimport of an
    // earlier one with the same dimension or format.
    for (const Fall& f : faelle) {
        const std::string dimension = std::to_string(f.breite) + "x" + std::to_string(f.hoehe);
        SCOPED_TRACE(f.format + " " + f.layout[1] + " " + dimension);
        const std::string projekt = ordner.datei(dimension + ".sft");
        const auto satz = zufallsProjekt(f.breite, f.hoehe, static_cast<unsigned>(f.breite + f.layout.size()));
        testhilfen::dateiSchreiben(projekt, Projektdatei::text(satz));
        const std::string datei = ordner.datei("t." + f.format);
        std::vector<std::string> aus{"export", "--format", f.format, "--codes", f.codes, "-o", datei, projekt};
        // Position 3 is just behind "export --format <format>", so the layout options land before
        // --codes. The verify call below has the same first three words and uses the same
        // position.
        aus.insert(aus.begin() + 3, f.layout.begin(), f.layout.end());
        const Lauf exportiert = testhilfen::sftLaufen(aus);
        ASSERT_EQ(exportiert.status, 0) << exportiert.fehler;
        std::vector<std::string> pruefen{"verify", "--format", f.format, "--codes", f.codes, projekt, datei};
        pruefen.insert(pruefen.begin() + 3, f.layout.begin(), f.layout.end());
        const Lauf geprueft = testhilfen::sftLaufen(pruefen);
        EXPECT_EQ(geprueft.status, 0) << geprueft.aus << geprueft.fehler;
        if (f.liste.empty()) {
            std::string bytes = testhilfen::dateiLesen(datei);
            // XOR flips the bit whatever the byte holds, so the file is sure to differ. For ten
            // codes of 384 bytes the middle is byte 1920, the first of code 53, and with 64 rows
            // to a column no bit there is padding.
            bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10);
            testhilfen::dateiSchreiben(datei, bytes);
            EXPECT_EQ(testhilfen::sftLaufen(pruefen).status, 1);
            continue;
        }
        const std::string zurueck = ordner.datei("zurueck.sft");
        std::vector<std::string> ein{"import", "--dimension", dimension, "--codes", f.codes, "-o", zurueck, datei};
        // Import takes no --format, so the layout options go directly behind the subcommand.
        ein.insert(ein.begin() + 1, f.layout.begin(), f.layout.end());
        const Lauf importiert = testhilfen::sftLaufen(ein);
        ASSERT_EQ(importiert.status, 0) << importiert.fehler;
        const auto gelesen = Projektdatei::mitEigenerDimension(testhilfen::dateiLesen(zurueck));
        ASSERT_TRUE(gelesen) << gelesen.meldung();
        ASSERT_EQ(gelesen->DIMENSION2.BREITE, f.breite);
        ASSERT_EQ(gelesen->DIMENSION2.HOEHE, f.hoehe);
        for (const int c : f.liste) {
            const auto bild = Glyphen::exportBild(satz, c);
            // Without this check, two empty pictures would compare equal below and the case would
            // pass without testing a pixel.
            EXPECT_FALSE(bild.leer()) << c;
            EXPECT_TRUE(Glyphen::exportBild(*gelesen, c) == bild) << "Code " << c;
        }
    }
}

// size and lint of a 48 x 64 project: the byte layouts count and judge it as they write it.
TEST(SftGrosseLayouts, SizeUndLintNennenDieByteLayouts)
{
    testhilfen::TempOrdner ordner;
    const std::string projekt = ordner.datei("uhr.sft");
    testhilfen::dateiSchreiben(projekt, Projektdatei::text(zufallsProjekt(48, 64, 5)));
    const Lauf groesse = testhilfen::sftLaufen({"size", projekt});
    ASSERT_EQ(groesse.status, 0) << groesse.fehler;
    // 256 codes of 64 rows of 6 bytes, or of 48 columns of 8 bytes: 98,304 bytes either way.
    for (const std::string format : {"asm", "c", "bin"}) {
        // The newline put in front lets the first line match like any other. It also shifts
        // positions by one, so the index of the newline found is the index of the line's first
        // letter in groesse.aus.
        const std::size_t anfang = ("\n" + groesse.aus).find("\n" + format + " ");
        ASSERT_NE(anfang, std::string::npos) << groesse.aus;
        const std::string zeile = groesse.aus.substr(anfang, groesse.aus.find('\n', anfang) - anfang);
        // The blanks on both sides keep a longer number that contains 98304 from matching.
        EXPECT_NE(zeile.find(" 98304 "), std::string::npos) << zeile;
    }
    for (const std::string format : {"c", "bin", "asm"}) {
        const Lauf l = testhilfen::sftLaufen({"lint", "--format", format, "--layout", "pages", projekt});
        EXPECT_EQ(l.status, 0) << format << ": " << l.aus << l.fehler;
        // The cell has 3,072 pixels. A finding that names the grid's limit of 512 would mean that
        // lint judges the byte layouts by the wrong rule.
        EXPECT_EQ(l.aus.find("512"), std::string::npos) << format << ": " << l.aus;
    }
}

} // namespace
