// The fonts as the programs that take them in the field read them: the sanitizer every
// browser runs on web fonts, the WOFF2 reference decoder, fontconfig, and a browser
// drawing a page set in the WOFF2. A program that is not installed skips its test.
#include "export/formats/Otb.hpp"
#include "export/formats/Png.hpp"
#include "export/formats/Ttf.hpp"
#include "export/formats/TtfLesen.hpp"
#include "export/formats/Woff2.hpp"
#include "tests/pixelschrift/Pixelhilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using namespace pixelhilfen;

// The stream closes on return, so a program started afterwards reads the whole file; binary mode
// keeps the font's bytes unchanged.
void schreiben(const std::string& pfad, const std::string& inhalt)
{
    std::ofstream aus(pfad, std::ios::binary);
    aus << inhalt;
}

// An empty path counts as not installed and is caught before access is asked; the pointer itself
// must not be null.
[[nodiscard]] bool vorhanden(const char* programm)
{
    return programm[0] != '\0' && ::access(programm, X_OK) == 0;
}

TEST(PixelschriftWerkzeuge, OtsSanitizeNimmtTtfUndWoff2An)
{
    if (!vorhanden(OTS_SANITIZE)) {
        GTEST_SKIP() << "ots-sanitize fehlt";
    }
    testhilfen::TempOrdner ordner;
    for (const auto& v : vorlagen()) {
        SCOPED_TRACE(v.name);
        // The copy differs from the template's options only in `strich`, so the third font below
        // goes through the sanitizer with that switch on as well.
        auto mitSchnitt = v.optionen;
        mitSchnitt.strich = true;
        // The suffix literals decay to const char*, so all entries share one pair type, which the
        // braced list needs. All three fonts are built before the first is checked, and the list
        // lives until the loop ends.
        for (const auto& [endung, inhalt] : {std::pair{".ttf", Export::ttfSchreiben(v.satz, v.optionen)},
                                             std::pair{".woff2", Export::woff2Schreiben(v.satz, v.optionen)},
                                             std::pair{"-schnitt.ttf", Export::ttfSchreiben(v.satz, mitSchnitt)}}) {
            ASSERT_TRUE(inhalt.ok()) << inhalt.meldung();
            const std::string pfad = ordner.datei(v.name + endung);
            schreiben(pfad, *inhalt);
            const auto lauf = testhilfen::prozessStarten(OTS_SANITIZE, {pfad, ordner.datei("bereinigt")});
            EXPECT_EQ(lauf.status, 0) << endung << ": " << lauf.aus << lauf.fehler;
        }
    }
}

TEST(PixelschriftWerkzeuge, Woff2DecompressGibtEineSchriftZurueckDieGleichZeichnet)
{
    if (!vorhanden(WOFF2_DECOMPRESS)) {
        GTEST_SKIP() << "woff2_decompress fehlt";
    }
    testhilfen::TempOrdner ordner;
    for (const auto& v : vorlagen()) {
        SCOPED_TRACE(v.name);
        const auto woff2 = Export::woff2Schreiben(v.satz, v.optionen);
        ASSERT_TRUE(woff2.ok()) << woff2.meldung();
        const std::string pfad = ordner.datei(v.name + ".woff2");
        schreiben(pfad, *woff2);
        // The decoder gets no output path: it writes its result beside the input under the same
        // name with .ttf, which is where the next step reads it.
        const auto lauf = testhilfen::prozessStarten(WOFF2_DECOMPRESS, {pfad});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const std::string ttf = testhilfen::dateiLesen(ordner.datei(v.name + ".ttf"));
        Gesicht g(ttf);
        // At the design height and at twice that, each pixel of the cell must come out as a block
        // of 1x1 and then 2x2; a cell 24 high is drawn at 24 and 48 pixels.
        for (int skala = 1; skala <= 2; ++skala) {
            ASSERT_EQ(FT_Set_Pixel_Sizes(g.face(), 0, static_cast<FT_UInt>(v.satz.DIMENSION2.HOEHE * skala)), 0);
            vergleichen(v, g.face(), skala, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO);
        }
    }
}

// 256 equal checkered glyphs pack far beyond the ratio browsers accept (100 to 1); the
// writer pads the file to it, so the reference decoder and ours take it.
TEST(PixelschriftWerkzeuge, Woff2GleicherGlyphenBleibtImVerhaeltnisDerBrowser)
{
    if (!vorhanden(WOFF2_DECOMPRESS)) {
        GTEST_SKIP() << "woff2_decompress fehlt";
    }
    auto satz = leer(16, 16);
    std::vector<std::string> karo(16, std::string(16, '.'));
    for (int y = 0; y < 16; ++y) {
        // Even rows start at column 0 and odd ones at column 1, so each row has 8 set pixels and
        // the glyph 128, no two of them sharing an edge.
        for (int x = (y % 2); x < 16; x += 2) {
            karo[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
        }
    }
    for (int code = 0; code < 256; ++code) {
        zeichnen(satz, code, karo);
    }
    const auto ttf = Export::ttfSchreiben(satz, {});
    const auto woff2 = Export::woff2Schreiben(satz, {});
    ASSERT_TRUE(ttf.ok() && woff2.ok());
    // Multiplying the packed size avoids the rounding of an integer division. The 204 bytes taken
    // off are the 12-byte header and twelve directory records of 16 bytes; tables of 100,000 bytes
    // therefore need a WOFF2 of at least 1,000.
    EXPECT_GE(woff2->size() * 100, ttf->size() - 12 - 16 * 12); // the tables, without the directory
    testhilfen::TempOrdner ordner;
    schreiben(ordner.datei("karo.woff2"), *woff2);
    const auto lauf = testhilfen::prozessStarten(WOFF2_DECOMPRESS, {ordner.datei("karo.woff2")});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // Our own reader must take the padded file too, and a code from the upper half must come back
    // pixel for pixel.
    const auto g = Export::ttfLesen(*woff2, 16, 16, {}, satz.METRIK.codeseite);
    ASSERT_TRUE(g.ok()) << g.meldung();
    EXPECT_EQ(g->bilder[200], Glyphen::exportBild(satz, 200));
}

// The reference encoder transforms glyf and loca; verify reads only what sft writes and
// says why it refuses the rest.
TEST(PixelschriftWerkzeuge, Woff2MitUmgeformtenTabellenWirdMitGrundAbgelehnt)
{
    if (!vorhanden(WOFF2_COMPRESS)) {
        GTEST_SKIP() << "woff2_compress fehlt";
    }
    const auto v = vorlagen().front();
    const auto ttf = Export::ttfSchreiben(v.satz, v.optionen);
    ASSERT_TRUE(ttf.ok()) << ttf.meldung();
    testhilfen::TempOrdner ordner;
    schreiben(ordner.datei("fremd.ttf"), *ttf);
    // The encoder likewise names its output after the input, so fremd.ttf becomes fremd.woff2 in
    // the same folder.
    const auto lauf = testhilfen::prozessStarten(WOFF2_COMPRESS, {ordner.datei("fremd.ttf")});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const auto fremd = Export::woff2Entpacken(testhilfen::dateiLesen(ordner.datei("fremd.woff2")));
    ASSERT_FALSE(fremd.ok());
    // A bare failure would also fit a damaged file; the message must name the transformed table as
    // the reason.
    EXPECT_NE(fremd.meldung().find("Tabelle glyf umgeformt"), std::string::npos) << fremd.meldung();
}

// fontconfig's view: the family from the project's name, the design size in the full
// name, and "mono" (spacing 100) exactly for a font whose glyphs share one advance.
TEST(PixelschriftWerkzeuge, FcQueryNenntFamilieUndErkenntFesteBreite)
{
    if (!vorhanden(FC_QUERY)) {
        GTEST_SKIP() << "fc-query fehlt";
    }
    testhilfen::TempOrdner ordner;
    struct Fall {
        std::string vorlage;
        std::string familie;
        std::string vollerName;
        std::string abstand;
    };
    // The first column must match a template's name exactly, since the rows are looked up by it.
    // An empty last column means that fontconfig reports no spacing at all, as for a proportional
    // font.
    const std::vector<Fall> faelle = {
        {"Zufall16x24", "Zufall", "Zufall 24px", "100"},
        {"Terminus16x32Fett", "Terminus", "Terminus Bold 32px", "100"},
        {"DejaVuSansProportional", "DejaVu Sans", "DejaVu Sans 24px", ""},
        {"Randglyphen", "Rand", "Rand 12px", ""},
    };
    // Kept in a variable because the iterator found below points into it and is used for the rest
    // of the loop body.
    const auto alle = vorlagen();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.vorlage);
        const auto v = std::find_if(alle.begin(), alle.end(), [&](const Vorlage& x) { return x.name == f.vorlage; });
        ASSERT_NE(v, alle.end());
        for (const auto& [endung, inhalt] : {std::pair{".ttf", Export::ttfSchreiben(v->satz, v->optionen)},
                                             std::pair{".otb", Export::otbSchreiben(v->satz, v->optionen)}}) {
            ASSERT_TRUE(inhalt.ok()) << inhalt.meldung();
            const std::string pfad = ordner.datei(f.vorlage + endung);
            schreiben(pfad, *inhalt);
            const auto lauf =
                testhilfen::prozessStarten(FC_QUERY, {"-f", "%{family}|%{fullname}|%{spacing}|%{weight}", pfad});
            ASSERT_EQ(lauf.status, 0) << lauf.fehler;
            // Splitting at the bar keeps empty fields: "Rand|Rand 12px||80" gives an empty spacing
            // and the weight 80, where splitting at blanks would also tear the names apart.
            std::istringstream ein(lauf.aus);
            std::string familie, voll, abstand, gewicht;
            std::getline(ein, familie, '|');
            std::getline(ein, voll, '|');
            std::getline(ein, abstand, '|');
            std::getline(ein, gewicht);
            EXPECT_EQ(familie, f.familie) << endung;
            EXPECT_EQ(voll, f.vollerName) << endung;
            EXPECT_EQ(abstand, f.abstand) << endung;
            EXPECT_EQ(gewicht, v->optionen.gewicht >= 700 ? "200" : "80") << endung; // fontconfig's bold, regular
        }
    }
}

// Pixels meeting only at a corner: the outline touches itself there, which FontForge's
// validation reports as a self-intersection; no outline of exactly these pixels avoids it.
[[nodiscard]] bool eckenBeruehrung(const Vorlage& v)
{
    // Looks at every 2x2 block of each picture and stops at the first with ink on just one
    // diagonal. Codes without an expected picture or without a character in the codepage are
    // passed over, so they cannot change the verdict expected of FontForge.
    for (int code = 0; code < 256; ++code) {
        if (!erwartet(v, code, 1) ||
            Glyphen::alleZeichen(v.satz.METRIK.codeseite, static_cast<std::uint8_t>(code)).anzahl == 0) {
            continue;
        }
        const auto b = Glyphen::exportBild(v.satz, code);
        // Stopping one short of the last row and column keeps the lower right pixel inside the
        // picture. Nothing is missed, as two pixels that touch at a corner always lie in one such
        // block.
        for (int y = 0; y + 1 < b.hoehe(); ++y) {
            for (int x = 0; x + 1 < b.breite(); ++x) {
                const bool a = b.pixel(y, x), c = b.pixel(y, x + 1), d = b.pixel(y + 1, x), e = b.pixel(y + 1, x + 1);
                // "#." above ".#" counts, and so does its mirror image; "#." above "##" does not,
                // because the third pixel joins the two along edges.
                if ((a && e && !c && !d) || (c && d && !a && !e)) {
                    return true;
                }
            }
        }
    }
    return false;
}

TEST(PixelschriftWerkzeuge, FontForgeOeffnetAlleDreiOhneWarnung)
{
    if (!vorhanden(FONTFORGE)) {
        GTEST_SKIP() << "fontforge fehlt";
    }
    testhilfen::TempOrdner ordner;
    for (const auto& v : vorlagen()) {
        SCOPED_TRACE(v.name);
        // Worked out once per template, since it depends on the pictures and not on the format
        // written.
        const bool ecken = eckenBeruehrung(v);
        auto mitSchnitt = v.optionen;
        mitSchnitt.strich = true;
        for (const auto& [endung, inhalt] : {std::pair{".ttf", Export::ttfSchreiben(v.satz, v.optionen)},
                                             std::pair{".woff2", Export::woff2Schreiben(v.satz, v.optionen)},
                                             std::pair{".otb", Export::otbSchreiben(v.satz, v.optionen)},
                                             std::pair{"-schnitt.ttf", Export::ttfSchreiben(v.satz, mitSchnitt)}}) {
            ASSERT_TRUE(inhalt.ok()) << inhalt.meldung();
            const std::string pfad = ordner.datei(v.name + endung);
            schreiben(pfad, *inhalt);
            // The script prints two answers, the font's name and the result of its validation; $1
            // stands for the path passed last.
            const auto lauf = testhilfen::prozessStarten(
                FONTFORGE, {"-quiet", "-lang=ff", "-c", "Open($1); Print($fontname); Print(Validate(1))", pfad});
            ASSERT_EQ(lauf.status, 0) << lauf.aus << lauf.fehler;
            // Only what FontForge says on every start, then the answers.
            std::vector<std::string> zeilen;
            // Both output streams are joined, so a warning on either one adds a line and breaks
            // the exact comparison below.
            std::istringstream ein(lauf.fehler + lauf.aus);
            for (std::string z; std::getline(ein, z);) {
                // The first two lines are matched whole, the third only by its beginning because a
                // path follows it.
                if (z != "PythonUI_Init()" && z != "copyUIMethodsToBaseTable()" && z.rfind("Program root: ", 0) != 0) {
                    zeilen.push_back(z);
                }
            }
            std::string name;
            for (const char c : v.satz.METRIK.name) {
                if (c != ' ') {
                    name.push_back(c);
                }
            }
            // The expected name is the project's without spaces plus the style: "DejaVu Sans" at
            // weight 400 gives DejaVuSans-Regular.
            const std::string stil = v.optionen.gewicht >= 600 ? "-Bold" : "-Regular";
            // The result is a set of bits, 4 being the self-intersection, so equality also rules
            // out any other complaint. The OTB must give 0 even where corners touch. Wrapping
            // ".otb" in a string compares the text and not two pointers.
            const std::string pruefung = endung != std::string(".otb") && ecken ? "4" : "0";
            EXPECT_EQ(zeilen, (std::vector<std::string>{name + stil, pruefung})) << endung;
        }
    }
}

} // namespace
