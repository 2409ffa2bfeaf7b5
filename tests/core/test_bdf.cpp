// The BDF writer as its readers need the file: which glyphs it holds, in which order, with
// which properties and names; checked on the text itself (the programs that read it are
// run in tests/cli/test_sft_bdf_leser.cpp).
#include "check/LayoutVerify.hpp"
#include "export/formats/Bdf.hpp"
#include "export/formats/Formate.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Glyphbox.hpp"

#include "tests/support/Bildsatz.hpp"
#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Export::Format;
using testhilfen::Bild;

const Bild PUNKT = {"........", "...##...", "...##...", "........", "........", "........", "........", "........"};

[[nodiscard]] std::string bdf(const MODUL_ALLGEMEIN::Zeichensatz& satz, bool leereBehalten = false,
                              const std::string& name = std::string(Export::STANDARD_NAME))
{
    Export::Ausgabe a;
    a.format = Format::Bdf;
    a.leereBehalten = leereBehalten;
    a.name = name;
    a.quelle = "probe.sft";
    auto text = Export::ausgabeText(satz, a);
    EXPECT_TRUE(text) << text.meldung();
    return text ? *text : std::string{};
}

[[nodiscard]] bool hatEncoding(const std::string& text, long zeichen)
{
    return text.find("\nENCODING " + std::to_string(zeichen) + "\n") != std::string::npos;
}

// The value of a header line ("SPACING", "FONT"), without its key.
[[nodiscard]] std::string wert(const std::string& text, const std::string& schluessel)
{
    const auto p = text.find("\n" + schluessel + " ");
    if (p == std::string::npos) {
        return {};
    }
    const auto a = p + schluessel.size() + 2;
    return text.substr(a, text.find('\n', a) - a);
}

// What was never designed stays out by default; the space, and every other empty printable
// character that takes room, is written with its advance.
TEST(Bdf, HaeltDasLeerzeichenUndLaesstNurNieGestaltetesAus)
{
    auto satz = testhilfen::bildsatz(8, 8, {{65, PUNKT}, {2, PUNKT}});
    satz.SYMBOLE[66] = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
    satz.METRIK.vorschub[68] = 0;
    satz.METRIK.vorschub[0xA0] = 5;
    const std::string text = bdf(satz);
    struct Fall {
        long encoding;
        bool drin;
        const char* warum;
    };
    const Fall faelle[] = {
        {32, true, "the space, empty"},
        {0xA0, true, "NBSP, empty"},
        {65, true, "drawn"},
        {67, true, "empty 'C' with an advance"},
        {68, false, "empty 'D' without an advance"},
        {66, false, "still the preset"},
        {1, false, "empty control code"},
        {2, true, "drawn control code"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(hatEncoding(text, f.encoding), f.drin) << f.warum;
    }
    EXPECT_EQ(text.find("\nENCODING -1 129\n"), std::string::npos) << "an empty code the page leaves undefined";
    EXPECT_NE(text.find("STARTCHAR U+0020\nENCODING 32\nSWIDTH 1000 0\nDWIDTH 8 0\nBBX 0 0 0 0\nBITMAP\nENDCHAR\n"),
              std::string::npos);
    EXPECT_NE(text.find("STARTCHAR U+00A0\nENCODING 160\nSWIDTH 625 0\nDWIDTH 5 0\nBBX 0 0 0 0\n"), std::string::npos);

    // Asked to, it keeps every code; verify expects what the writer leaves out to be empty.
    EXPECT_EQ(wert(bdf(satz, true), "CHARS"), "256");
    const auto& e = Export::formatEintrag(Format::Bdf);
    Export::Ausgabe a;
    a.format = Format::Bdf;
    EXPECT_TRUE(e.laesstAus(satz, a, 66));
    EXPECT_TRUE(e.laesstAus(satz, a, 1));
    EXPECT_FALSE(e.laesstAus(satz, a, 32));
    EXPECT_FALSE(e.laesstAus(satz, a, 2));
}

// Verify names a glyph the writer writes that the file lacks, the empty space too.
TEST(Bdf, VerifyVermisstDasLeerzeichen)
{
    const auto satz = testhilfen::bildsatz(8, 8, {{65, PUNKT}});
    std::string text = bdf(satz);
    Export::Ausgabe a;
    a.format = Format::Bdf;
    const auto gleich = Verify::bilderVergleichen(satz, text, a);
    ASSERT_TRUE(gleich) << gleich.meldung();
    EXPECT_TRUE(gleich->empty());
    const auto anfang = text.find("STARTCHAR U+0020\n");
    ASSERT_NE(anfang, std::string::npos);
    text.erase(anfang, text.find("ENDCHAR\n", anfang) + 8 - anfang);
    const auto ohne = Verify::bilderVergleichen(satz, text, a);
    ASSERT_TRUE(ohne) << ohne.meldung();
    ASSERT_EQ(ohne->size(), 1U);
    EXPECT_EQ((*ohne)[0].code, 32);
    EXPECT_EQ((*ohne)[0].vorschub, "fehlt in der Datei (Vorschub 8)");
}

// Lint says which printable characters the file would lack.
TEST(Bdf, LintNenntFehlendeDruckbareZeichen)
{
    auto satz = testhilfen::bildsatz(8, 8, {{65, PUNKT}});
    satz.SYMBOLE[66] = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
    satz.SYMBOLE[5] = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
    satz.METRIK.vorschub[70] = 0;
    Export::Ausgabe a;
    a.format = Format::Bdf;
    const auto befunde = Export::zielBefunde(Format::Bdf, satz, a);
    ASSERT_EQ(befunde.size(), 1U);
    EXPECT_FALSE(befunde[0].fehler);
    EXPECT_NE(befunde[0].text.find("fehlen 2 druckbare Zeichen"), std::string::npos) << befunde[0].text;
    EXPECT_NE(befunde[0].text.find("Codes 66,70"), std::string::npos) << befunde[0].text;
    a.leereBehalten = true;
    EXPECT_TRUE(Export::zielBefunde(Format::Bdf, satz, a).empty());
}

// By rising ENCODING (Windows-1252's € at 0x80 after ¡ at 0xA1), the unencoded codes last.
TEST(Bdf, GlyphenNachSteigendemEncoding)
{
    std::vector<std::pair<int, Bild>> alle;
    for (int c = 0; c < 256; ++c) {
        alle.push_back({c, PUNKT});
    }
    const std::string text = bdf(testhilfen::bildsatz(8, 8, alle));
    long vorher = -1;
    bool unkodiert = false;
    int anzahl = 0;
    for (std::size_t p = text.find("\nENCODING "); p != std::string::npos; p = text.find("\nENCODING ", p + 1)) {
        const long e = std::stol(text.substr(p + 10));
        ++anzahl;
        if (e < 0) {
            unkodiert = true;
            continue;
        }
        EXPECT_FALSE(unkodiert) << "encoded glyph " << e << " after an unencoded one";
        EXPECT_GT(e, vorher);
        vorher = e;
    }
    EXPECT_EQ(anzahl, 256);
    EXPECT_TRUE(unkodiert);
    EXPECT_LT(text.find("\nENCODING 161\n"), text.find("\nENCODING 8364\n"));
}

// Only properties with a value (fonttosfnt crashes on an empty COPYRIGHT); the XLFD's empty
// ADD_STYLE_NAME stays, a field of the name. The count is the lines'.
TEST(Bdf, EigenschaftenNurMitWert)
{
    const std::string text = bdf(testhilfen::bildsatz(8, 8, {{65, PUNKT}}));
    const auto anfang = text.find("STARTPROPERTIES ");
    const auto ende = text.find("ENDPROPERTIES\n");
    ASSERT_NE(anfang, std::string::npos);
    ASSERT_NE(ende, std::string::npos);
    const auto zeilen = testhilfen::zeilen(text.substr(anfang, ende - anfang), "\n");
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen.front(), "STARTPROPERTIES " + std::to_string(zeilen.size() - 1));
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        if (zeilen[i] != "ADD_STYLE_NAME \"\"") {
            EXPECT_EQ(zeilen[i].find("\"\""), std::string::npos) << zeilen[i];
        }
    }
    EXPECT_EQ(text.find("COPYRIGHT"), std::string::npos);
    EXPECT_NE(text.find("ADD_STYLE_NAME \"\"\n"), std::string::npos);
    EXPECT_NE(wert(text, "FONT").find("-Normal--8-"), std::string::npos) << "the empty style field stays in the name";
}

// One advance for all is monospaced even where a glyph overhangs it; a cell when every box
// fits within it; else proportional. The FONT name says the same.
TEST(Bdf, SpacingNachDenVorschueben)
{
    const Bild breit = {"........", "########", "........", "........", "........", "........", "........", "........"};
    struct Fall {
        const char* name;
        int vorschub65; // of the wide glyph; every other keeps the width
        int vorschubAlle;
        char abstand;
    };
    const Fall faelle[] = {
        {"cell", 8, 8, 'C'},
        {"one advance, a box over it", 6, 6, 'M'},
        {"two advances", 6, 8, 'P'},
    };
    for (const Fall& f : faelle) {
        auto satz = testhilfen::bildsatz(8, 8, {{65, breit}, {66, PUNKT}});
        for (auto& v : satz.METRIK.vorschub) {
            v = f.vorschubAlle;
        }
        satz.METRIK.vorschub[65] = f.vorschub65;
        const std::string text = bdf(satz);
        EXPECT_EQ(wert(text, "SPACING"), std::string("\"") + f.abstand + "\"") << f.name;
        EXPECT_NE(wert(text, "FONT").find(std::string("-72-72-") + f.abstand + "-"), std::string::npos) << f.name;
    }
}

// A long family: the FONT name within FreeType's 254 bytes, the family whole in FAMILY_NAME;
// the name given for the export names the family. The reader refuses what FreeType refuses.
TEST(Bdf, LangerNameUndGegebenerName)
{
    auto satz = testhilfen::bildsatz(8, 8, {{65, PUNKT}});
    satz.METRIK.name = std::string(200, 'N');
    const std::string text = bdf(satz);
    const std::string font = wert(text, "FONT");
    EXPECT_LE(font.size(), 254U);
    EXPECT_GE(font.size(), 250U) << "as much of the family as fits";
    EXPECT_NE(font.find("-Zeichensatz-NNNN"), std::string::npos) << font;
    EXPECT_NE(font.find("N-Medium-R-Normal--8-80-72-72-C-80-ISO10646-1"), std::string::npos) << font;
    EXPECT_EQ(wert(text, "FAMILY_NAME"), "\"" + satz.METRIK.name + "\"");
    ASSERT_TRUE(Export::bdfLesen(text, 8, 8, Export::Codes{}));

    EXPECT_EQ(wert(bdf(satz, false, "Probe"), "FAMILY_NAME"), "\"Probe\"");
    EXPECT_NE(wert(bdf(satz, false, "Probe"), "FONT").find("-Zeichensatz-Probe-Medium-"), std::string::npos);

    const auto mitName = [&text](std::size_t laenge) {
        std::string t = text;
        const auto a = t.find("\nFONT ") + 6;
        t.replace(a, t.find('\n', a) - a, "-" + std::string(laenge - 1, 'x'));
        return t;
    };
    EXPECT_TRUE(Export::bdfLesen(mitName(254), 8, 8, Export::Codes{}));
    const auto zuLang = Export::bdfLesen(mitName(255), 8, 8, Export::Codes{});
    ASSERT_FALSE(zuLang);
    EXPECT_NE(zuLang.meldung().find("Zeile 2: FONT-Name l\xC3\xA4nger als 254 Bytes"), std::string::npos)
        << zuLang.meldung();
    std::string langeZeile = text;
    langeZeile.insert(langeZeile.find("\nSIZE"), "\nCOMMENT " + std::string(65536, 'x'));
    EXPECT_FALSE(Export::bdfLesen(langeZeile, 8, 8, Export::Codes{}));
}

// CP437's control codes by the PC's pictures, which a font can draw and a text can hold;
// read back they are the control codes' glyphs again, as a file naming the codes still is.
TEST(Bdf, Cp437SteuercodesAlsBilder)
{
    auto satz = testhilfen::bildsatz(8, 8, {{1, PUNKT}, {0x7F, PUNKT}, {0x0D, PUNKT}});
    satz.METRIK.codeseite = Glyphen::Codeseite::Cp437;
    const std::string text = bdf(satz);
    EXPECT_TRUE(hatEncoding(text, 0x263A));
    EXPECT_TRUE(hatEncoding(text, 0x2302));
    EXPECT_TRUE(hatEncoding(text, 0x266A));
    EXPECT_FALSE(hatEncoding(text, 1));
    EXPECT_FALSE(hatEncoding(text, 0x7F));
    const auto gelesen = Export::bdfDecodieren(text, 8, 8, Export::Codes{});
    ASSERT_TRUE(gelesen) << gelesen.meldung();
    for (const int c : {1, 0x0D, 0x7F}) {
        EXPECT_EQ((*gelesen)[static_cast<std::size_t>(c)], Glyphen::exportBild(satz, c)) << c;
    }
    std::string alt = text;
    alt.replace(alt.find("\nENCODING 9786\n"), 15, "\nENCODING 1\n");
    const auto altGelesen = Export::bdfDecodieren(alt, 8, 8, Export::Codes{});
    ASSERT_TRUE(altGelesen);
    EXPECT_EQ((*altGelesen)[1], Glyphen::exportBild(satz, 1));

    // LVGL names its glyphs by character too.
    for (const Format f : {Format::Lvgl, Format::LvglBin}) {
        Export::Ausgabe a;
        a.format = f;
        a.codes = *Export::codesLesen("1,13,65,127");
        const auto datei = Export::ausgabeText(satz, a);
        ASSERT_TRUE(datei) << datei.meldung();
        const auto schrift = Export::formatEintrag(f).schriftLesen(*datei);
        ASSERT_TRUE(schrift) << schrift.meldung();
        std::vector<std::uint32_t> zeichen;
        for (const auto& g : schrift->glyphen) {
            zeichen.push_back(g.zeichen);
        }
        EXPECT_EQ(zeichen, (std::vector<std::uint32_t>{'A', 0x2302, 0x263A, 0x266A})) << Export::name(f);
    }
}

} // namespace
