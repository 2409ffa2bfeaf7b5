#include "export/CQuelltext.hpp"
#include "export/formats/Formate.hpp"
#include "export/formats/Layoutformat.hpp"
#include "glyphs/Glyphbox.hpp"

#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <span>
#include <sstream>
#include <utility>
#include <vector>

using Export::Anordnung;
using Export::Ausgabe;
using Export::Bitfolge;
using Export::Format;
using Export::Layout;
using testhilfen::TempOrdner;

namespace {

const Layout ALLE_LAYOUTS[] = {
    {Anordnung::Zeilen, Bitfolge::Msb},  {Anordnung::Zeilen, Bitfolge::Lsb}, {Anordnung::Spalten, Bitfolge::Msb},
    {Anordnung::Spalten, Bitfolge::Lsb}, {Anordnung::Seiten, Bitfolge::Msb}, {Anordnung::Seiten, Bitfolge::Lsb},
};

MODUL_ALLGEMEIN::Zeichensatz zufallsSatz(int breite, int hoehe, unsigned saat)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {static_cast<std::int16_t>(breite), static_cast<std::int16_t>(hoehe)};
    std::mt19937 zufall(saat);
    for (auto& s : satz.SYMBOLE) {
        s.assign(static_cast<std::size_t>(breite * hoehe), '0');
        for (auto& c : s) {
            c = (zufall() & 1U) != 0 ? '1' : '0';
        }
    }
    return satz;
}

Ausgabe ausgabe(Format f, Layout l, Export::Codes codes = {}, std::string name = "zeichensatz")
{
    return {f, l, codes, std::move(name), "projekt.sft", "24.12.2026"};
}

std::string binaer(const MODUL_ALLGEMEIN::Zeichensatz& satz, Layout l, Export::Codes codes = {})
{
    return *Export::ausgabeText(satz, ausgabe(Format::Bin, l, codes));
}

// One program that includes the header of every layout and writes each array's bytes to
// standard output, after its defines; built by the compiler the build itself uses.
TEST(Formate, CHeaderUebersetztUndGibtDieBinBytes)
{
    const auto satz = zufallsSatz(12, 10, 7);
    const Export::Codes codes{32, 127};
    TempOrdner ordner;
    std::string programm = "#include <stdio.h>\n";
    std::string rumpf;
    std::string erwartet;
    for (std::size_t i = 0; i < std::size(ALLE_LAYOUTS); ++i) {
        const std::string name = "schrift" + std::to_string(i);
        const auto text = Export::ausgabeText(satz, ausgabe(Format::C, ALLE_LAYOUTS[i], codes, name));
        ASSERT_TRUE(text) << text.meldung();
        testhilfen::dateiSchreiben(ordner.datei(name + ".h"), *text);
        programm += "#include \"" + name + ".h\"\n";
        const std::string gross = "SCHRIFT" + std::to_string(i);
        rumpf += "    printf(\"%d %d %d %d %d|\", " + gross + "_WIDTH, " + gross + "_HEIGHT, " + gross +
                 "_FIRST_CODE, " + gross + "_COUNT, " + gross + "_BYTES_PER_GLYPH);\n";
        rumpf += "    fwrite(" + name + ", 1, sizeof " + name + ", stdout);\n";
        const int je = Export::bytesJeZeichen(ALLE_LAYOUTS[i], 12, 10);
        erwartet += "12 10 32 96 " + std::to_string(je) + "|" + binaer(satz, ALLE_LAYOUTS[i], codes);
    }
    programm += "int main(void)\n{\n" + rumpf + "    return 0;\n}\n";
    testhilfen::dateiSchreiben(ordner.datei("haupt.c"), programm);

    struct Uebersetzer {
        std::vector<std::string> aufruf;
    };
    const Uebersetzer uebersetzer[] = {
        {{C_UEBERSETZER, "-std=c99", "-Wall", "-Wextra", "-pedantic", "-Werror", "-o", "c.prog", "haupt.c"}},
        {{CXX_UEBERSETZER, "-x", "c++", "-std=c++17", "-Wall", "-Wextra", "-pedantic", "-Werror", "-o", "cxx.prog",
          "haupt.c"}},
    };
    for (const auto& u : uebersetzer) {
        const std::vector<std::string> argumente(u.aufruf.begin() + 1, u.aufruf.end());
        const auto bauen = testhilfen::prozessStarten(u.aufruf.front(), argumente, {ordner.pfad()});
        ASSERT_EQ(bauen.status, 0) << bauen.fehler;
        const auto lauf = testhilfen::prozessStarten(ordner.datei(u.aufruf[u.aufruf.size() - 2]), {});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.aus, erwartet) << u.aufruf.front();
    }
}

// The header in a firmware of several files: two C files that read the table and one
// that only includes it, compiled apart with every warning an error and linked together;
// and the AVR option, with a stand-in for <avr/pgmspace.h> that names the section the
// real one puts PROGMEM data in.
TEST(Formate, CHeaderInZweiUebersetzungseinheitenUndImProgrammspeicher)
{
    const auto satz = zufallsSatz(8, 12, 5);
    TempOrdner ordner;
    const auto text =
        Export::ausgabeText(satz, ausgabe(Format::C, {Anordnung::Zeilen, Bitfolge::Msb}, {48, 57}, "ziffern"));
    ASSERT_TRUE(text) << text.meldung();
    EXPECT_NE(text->find("ZIFFERN_PROGMEM"), std::string::npos) << "the header comment names the option";
    testhilfen::dateiSchreiben(ordner.datei("ziffern.h"), *text);
    testhilfen::dateiSchreiben(ordner.datei("a.c"), "#include <stdio.h>\n#include \"ziffern.h\"\n"
                                                    "void zweite(void);\n"
                                                    "int main(void)\n{\n"
                                                    "    fwrite(ziffern, 1, sizeof ziffern / 2, stdout);\n"
                                                    "    zweite();\n    return 0;\n}\n");
    testhilfen::dateiSchreiben(ordner.datei("b.c"),
                               "#include <stdio.h>\n#include \"ziffern.h\"\n"
                               "void zweite(void);\n"
                               "void zweite(void)\n{\n"
                               "    fwrite(ziffern + sizeof ziffern / 2, 1, sizeof ziffern / 2, stdout);\n}\n");
    testhilfen::dateiSchreiben(ordner.datei("nur.c"), "#include \"ziffern.h\"\nint nur(void);\n"
                                                      "int nur(void)\n{\n    return ZIFFERN_COUNT;\n}\n");
    const auto c = [&](std::vector<std::string> argumente) {
        std::vector<std::string> alle = {"-std=c99", "-Wall", "-Wextra", "-pedantic", "-Werror"};
        alle.insert(alle.end(), argumente.begin(), argumente.end());
        return testhilfen::prozessStarten(C_UEBERSETZER, alle, {ordner.pfad()});
    };
    for (const char* datei : {"a", "b", "nur"}) {
        const auto lauf = c({"-c", std::string(datei) + ".c", "-o", std::string(datei) + ".o"});
        ASSERT_EQ(lauf.status, 0) << datei << ": " << lauf.fehler;
    }
    const auto binden =
        testhilfen::prozessStarten(C_UEBERSETZER, {"-o", "prog", "a.o", "b.o", "nur.o"}, {ordner.pfad()});
    ASSERT_EQ(binden.status, 0) << binden.fehler;
    const auto lauf = testhilfen::prozessStarten(ordner.datei("prog"), {});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, binaer(satz, {Anordnung::Zeilen, Bitfolge::Msb}, {48, 57}));

    std::filesystem::create_directories(ordner.datei("avr/avr"));
    testhilfen::dateiSchreiben(ordner.datei("avr/avr/pgmspace.h"),
                               "#define PROGMEM __attribute__((section(\".progmem.data\")))\n");
    for (const bool progmem : {false, true}) {
        std::vector<std::string> argumente = {"-Iavr", "-c", "a.c", "-o", "avr.o"};
        if (progmem) {
            argumente.insert(argumente.begin(), "-DZIFFERN_PROGMEM");
        }
        const auto avr = c(argumente);
        ASSERT_EQ(avr.status, 0) << avr.fehler;
        const std::string objekt = testhilfen::dateiLesen(ordner.datei("avr.o"));
        EXPECT_EQ(objekt.find(".progmem.data") != std::string::npos, progmem) << progmem;
    }
}

TEST(Formate, JedesFormatLiestSichZuDenBinBytesZurueck)
{
    const auto satz = zufallsSatz(16, 24, 3);
    for (const Layout l : ALLE_LAYOUTS) {
        const std::string bin = binaer(satz, l, {65, 90});
        ASSERT_EQ(bin.size(), 26U * 48U);
        const std::vector<std::uint8_t> bytes(bin.begin(), bin.end());
        for (const Format f : {Format::C, Format::Asm, Format::Bin}) {
            const auto text = Export::ausgabeText(satz, ausgabe(f, l, {65, 90}));
            ASSERT_TRUE(text);
            const auto gelesen = Export::bytesLesen(f, *text);
            ASSERT_TRUE(gelesen) << gelesen.meldung();
            EXPECT_EQ(*gelesen, bytes) << Export::name(f) << " " << Export::name(l.anordnung);
        }
    }
}

TEST(Formate, AsmHatJeZeichenEineKommentarzeileUnd16WerteJeZeile)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {8, 12};
    satz.SYMBOLE.fill(std::string(96, '0'));
    satz.SYMBOLE[65] = std::string(88, '0') + "10000001"; // top row: leftmost and rightmost
    const auto text = Export::ausgabeText(satz, ausgabe(Format::Asm, {Anordnung::Spalten, Bitfolge::Msb}, {65, 66}));
    ASSERT_TRUE(text);
    const std::string daten = text->substr(text->find("\nzeichensatz:\n"));
    // Columns of 2 bytes, 8 columns: 16 bytes, one line; column 0 and column 7 hold the top pixel.
    EXPECT_EQ(daten, "\nzeichensatz:\n"
                     "; 65 'A'\n"
                     ".db 0x80,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x80,0x00\n"
                     "; 66 'B'\n"
                     ".db 0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00\n");
}

TEST(Formate, KopfSagtDasLayoutInWorten)
{
    const auto satz = zufallsSatz(12, 10, 1);
    const auto zeilen = Export::beschreibung(ausgabe(Format::C, {Anordnung::Seiten, Bitfolge::Lsb}, {32, 127}), 12, 10);
    const std::vector<std::string> erwartet = {
        "Zeichensatz projekt.sft: 12 x 10 Pixel, Codes 32..127, 24.12.2026",
        "Layout pages, Bitfolge lsb: die Zeichen nach steigendem Code, 96 Zeichen zu 24 Bytes, 2304 Bytes insgesamt.",
        "Je Zeichen 2 Seiten zu 8 Zeilen von oben, je Seite ein Byte je Spalte von links (12 Bytes);",
        "in jedem Byte ist das obere Pixel der Seite Bit 0 (LSB), das untere Bit 7.",
        "Die ungenutzten Bits der letzten Seite sind 0.",
        "Ein gesetztes Pixel ist ein 1-Bit.",
    };
    EXPECT_EQ(zeilen, erwartet);
    const auto c = *Export::ausgabeText(satz, ausgabe(Format::C, {Anordnung::Seiten, Bitfolge::Lsb}, {32, 127}));
    EXPECT_TRUE(c.starts_with("/*\n * Zeichensatz projekt.sft: 12 x 10 Pixel"));
    const auto a = *Export::ausgabeText(satz, ausgabe(Format::Asm, {Anordnung::Zeilen, Bitfolge::Msb}));
    EXPECT_TRUE(a.starts_with("; Zeichensatz projekt.sft: 12 x 10 Pixel, Codes 0..255, 24.12.2026\n"
                              "; Layout rows, Bitfolge msb:"));
    EXPECT_NE(a.find("; in jedem Byte ist das linke Pixel Bit 7 (MSB), das rechte Bit 0.\n"), std::string::npos);
}

TEST(Formate, KommentareBleibenKommentare)
{
    // A file name with "*/" and a line break must not end the comment early; the characters
    // of codes 42 ("*") and 47 ("/") stand inside their comments.
    auto a = ausgabe(Format::C, {}, {40, 50});
    a.quelle = "x*/y\nz.sft";
    const auto text = Export::ausgabeText(zufallsSatz(8, 8, 2), a);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("Zeichensatz x* /y?z.sft:"), std::string::npos);
    EXPECT_NE(text->find(" /* 42 '*' */\n"), std::string::npos);
    EXPECT_NE(text->find(" /* 47 '/' */\n"), std::string::npos);
    const auto gelesen = Export::bytesLesen(Format::C, *text);
    ASSERT_TRUE(gelesen) << gelesen.meldung();
    EXPECT_EQ(gelesen->size(), 11U * 8U);
}

TEST(Formate, ZeichenImKommentarNachWindows1252)
{
    const auto text = *Export::ausgabeText(zufallsSatz(8, 8, 2), ausgabe(Format::Asm, {}));
    for (const char* zeile : {"\n; 0\n", "\n; 32 ' '\n", "\n; 65 'A'\n", "\n; 127\n", "\n; 128 '\xE2\x82\xAC'\n",
                              "\n; 129\n", "\n; 160\n", "\n; 196 '\xC3\x84'\n", "\n; 255 '\xC3\xBF'\n"}) {
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile;
    }
}

// A CP437 project's code 128 is "Ç" in every file: the C and asm comments as BDF's encoding.
TEST(Formate, ZeichenImKommentarNachDerCodeseiteDesProjekts)
{
    auto satz = zufallsSatz(8, 8, 3);
    satz.METRIK.codeseite = Glyphen::Codeseite::Cp437;
    struct Fall {
        Format format;
        const char* vor;
        const char* nach;
    };
    for (const Fall f : {Fall{Format::Asm, "\n; ", "\n"}, Fall{Format::C, " /* ", " */\n"}}) {
        const auto text = Export::ausgabeText(satz, ausgabe(f.format, {}));
        ASSERT_TRUE(text) << text.meldung();
        for (const char* kommentar : {"1", "65 'A'", "128 '\xC3\x87'", "176 '\xE2\x96\x91'", "225 '\xC3\x9F'", "255"}) {
            const std::string zeile = f.vor + std::string(kommentar) + f.nach;
            EXPECT_NE(text->find(zeile), std::string::npos) << Export::name(f.format) << ": " << zeile;
        }
        EXPECT_EQ(text->find("\xE2\x82\xAC"), std::string::npos) << "no Windows-1252 euro in a CP437 file";
    }
    Ausgabe bdf = ausgabe(Format::Bdf, {});
    bdf.leereBehalten = true;
    const auto text = Export::ausgabeText(satz, bdf);
    ASSERT_TRUE(text) << text.meldung();
    EXPECT_NE(text->find("ENCODING 199\n"), std::string::npos); // U+00C7, for code 128
}

TEST(Formate, VorschauEinesZeichens)
{
    // 12 x 10, top left and bottom right set, pages lsb: byte 0 bit 0, and in page 1
    // (rows 8-9) the last column's byte bit 1.
    Glyphen::Bitmap b(12, 10);
    b.setzen(0, 0, true);
    b.setzen(9, 11, true);
    for (const Format f : {Format::C, Format::Asm, Format::Bin}) {
        const auto v = Export::glyphVorschau(b, ausgabe(f, {Anordnung::Seiten, Bitfolge::Lsb}), 65);
        ASSERT_TRUE(v) << v.meldung();
        std::vector<std::uint8_t> erwartet(24, 0);
        erwartet[0] = 0x01;
        erwartet[23] = 0x02;
        EXPECT_EQ(v->bytes, erwartet) << Export::name(f);
        EXPECT_EQ(v->zurueck, b);
    }
    EXPECT_FALSE(Export::glyphVorschau(b, ausgabe(Format::C, {}, {}, "1x"), 65));
}

TEST(Formate, CBezeichner)
{
    for (const char* gut : {"zeichensatz", "font_16x24", "_intern", "F", "x9"}) {
        EXPECT_TRUE(Export::istCName(gut)) << gut;
    }
    for (const char* schlecht :
         {"", "9font", "font-16", "font 16", "int", "static", "uint8_t", "__x", "_Font", "schrift\xC3\xA4", "class"}) {
        EXPECT_FALSE(Export::istCName(schlecht)) << schlecht;
    }
    const auto text = Export::ausgabeText(zufallsSatz(8, 8, 2), ausgabe(Format::Bin, {}, {}, "9font"));
    ASSERT_FALSE(text);
    EXPECT_NE(text.meldung().find("kein C-Bezeichner"), std::string::npos);
}

TEST(Formate, DateiNamen)
{
    EXPECT_EQ(Export::dateiName(ausgabe(Format::C, {}, {}, "font")), "font.h");
    EXPECT_EQ(Export::dateiName(ausgabe(Format::Bin, {})), "zeichensatz.bin");
    EXPECT_EQ(Export::dateiName(ausgabe(Format::Asm, {})), "zeichensatz.asm");
}

TEST(Formate, LesenNenntDieZeile)
{
    struct F {
        Format format;
        const char* text;
        const char* meldung;
    };
    const F faelle[] = {
        {Format::Asm, "; x\nfont:\n.db 0x01,0x02\n.db 0x03,0x100\n", "Zeile 4: Wert 2 ist kein Byte"},
        {Format::Asm, ".db 0x01\nmov r0, r1\n", "Zeile 2: keine .db-Zeile"},
        {Format::Asm, ".db 0x01,\n", "Zeile 1: Wert 2 ist kein Byte"},
        {Format::C, "/* a\nb */\nconst uint8_t x[] = {\n 0x01, 0x02,\n 0xZZ };\n", "Zeile 5: Wert 3 ist kein Byte"},
        {Format::C, "const uint8_t x[] = { 1, 2,\n", "Zeile 1: die Tabelle endet nicht mit }"},
        {Format::C, "#define X 1\n", "keine Tabelle in geschweiften Klammern gefunden"},
    };
    for (const auto& f : faelle) {
        const auto b = Export::bytesLesen(f.format, f.text);
        ASSERT_FALSE(b) << f.text;
        EXPECT_EQ(b.meldung(), f.meldung) << f.text;
    }
    // What other tools write is read too: decimal, "$" hex, "u" suffixes, the seed's header line.
    EXPECT_EQ(*Export::bytesLesen(Format::C, "// x { 9 }\nconst unsigned char t[3] = {1, 0x1Fu, 255};"),
              (std::vector<std::uint8_t>{1, 0x1F, 255}));
    EXPECT_EQ(*Export::bytesLesen(Format::Asm, "FONT:    ;     16x24\n.db $0A, 10 ,0X0a ; zehn\n"),
              (std::vector<std::uint8_t>{10, 10, 10}));
}

} // namespace

// Every entry of the table of formats: its writer read back by its own decoder gives the
// glyphs, its bytes are the bin output's, and what it costs on the device is that many.
TEST(Formate, JederEintragLiestSeinenSchreiberZurueck)
{
    const auto satz = zufallsSatz(7, 9, 4);
    const Export::Codes codes{30, 140};
    for (const Export::Formateintrag& e : Export::formate()) {
        EXPECT_EQ(Export::formatLesen(e.name).wert(), e.format) << e.name;
        if (!e.folgtLayout()) {
            continue; // below, at a size each of them holds
        }
        for (const Layout l : ALLE_LAYOUTS) {
            const auto a = ausgabe(e.format, l, codes);
            const auto text = Export::ausgabeText(satz, a);
            ASSERT_TRUE(text) << e.name << ": " << text.meldung();
            const auto glyphen = Export::decodieren(e.format, *text, a, 7, 9);
            ASSERT_TRUE(glyphen) << e.name << ": " << glyphen.meldung();
            EXPECT_EQ(*glyphen, *Export::glyphenLesen(satz, codes)) << e.name;
            EXPECT_EQ(e.geraeteBytes(satz, a), binaer(satz, l, codes).size()) << e.name;
        }
    }
    // Console fonts and pictures have a structure of their own: their writer read back by their
    // decoder at a cell PSF1 holds too, and a device size that grows with the glyphs.
    const auto acht = zufallsSatz(8, 9, 5);
    const auto hoch = zufallsSatz(8, 18, 5);
    for (const Export::Formateintrag& e : Export::formate()) {
        // The fonts of the graphics libraries have tests of their own (codes a format cannot
        // name, the CGRAM's eight characters).
        if (e.folgtLayout() || e.schriftLesen != nullptr) {
            continue;
        }
        const auto a = ausgabe(e.format, {}, codes);
        const auto text = Export::ausgabeText(acht, a);
        ASSERT_TRUE(text) << e.name << ": " << text.meldung();
        const auto glyphen = Export::decodieren(e.format, *text, a, 8, 9);
        ASSERT_TRUE(glyphen) << e.name << ": " << glyphen.meldung();
        EXPECT_EQ(*glyphen, *Export::glyphenLesen(acht, codes)) << e.name;
        EXPECT_LT(e.geraeteBytes(acht, a), e.geraeteBytes(hoch, a)) << e.name;
    }
    // BDF is a converter's input: on the device its bitmaps, each tight box in rows of whole
    // bytes; a 10 x 2 box takes 2 rows of 2 bytes, a single pixel 1, an empty glyph nothing.
    MODUL_ALLGEMEIN::Zeichensatz klein;
    klein.DIMENSION2 = {12, 9};
    for (auto& g : klein.SYMBOLE) {
        g.assign(12 * 9, '0');
    }
    Glyphen::Bitmap breit(12, 9);
    for (int spalte = 1; spalte <= 10; ++spalte) {
        breit.setzen(2, spalte, true);
        breit.setzen(3, spalte, true);
    }
    Glyphen::Bitmap punkt(12, 9);
    punkt.setzen(8, 11, true);
    klein.SYMBOLE[65] = breit.alsBittext();
    klein.SYMBOLE[66] = punkt.alsBittext();
    auto bdf = ausgabe(Format::Bdf, {}, Export::Codes{65, 67});
    EXPECT_EQ(Export::formatEintrag(Format::Bdf).geraeteBytes(klein, bdf), 5U);
    const auto falsch = Export::formatLesen("pdf");
    ASSERT_FALSE(falsch);
    EXPECT_NE(falsch.meldung().find("asm, c, bin"), std::string::npos) << falsch.meldung();
}

// The bytes of an Intel HEX file (record types 00 data, 02 segment, 04 linear, 01 end),
// from address 0 on, gaps as 0xFF.
std::vector<std::uint8_t> intelHex(const std::string& text)
{
    std::vector<std::uint8_t> bytes;
    std::size_t basis = 0;
    std::istringstream zeilen(text);
    for (std::string z; std::getline(zeilen, z);) {
        if (z.empty() || z[0] != ':') {
            continue;
        }
        const auto b = [&z](std::size_t i) {
            return static_cast<std::size_t>(std::stoul(z.substr(1 + 2 * i, 2), nullptr, 16));
        };
        const std::size_t n = b(0);
        const std::size_t adresse = b(1) * 256 + b(2);
        const std::size_t art = b(3);
        if (art == 2) {
            basis = (b(4) * 256 + b(5)) * 16;
        } else if (art == 4) {
            basis = (b(4) * 256 + b(5)) << 16U;
        } else if (art == 0) {
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t ziel = basis + adresse + i;
                if (bytes.size() <= ziel) {
                    bytes.resize(ziel + 1, 0xFF);
                }
                bytes[ziel] = static_cast<std::uint8_t>(b(4 + i));
            }
        }
    }
    return bytes;
}

// avra pads every .db line of an odd number of values with a zero byte; the asm output
// must still assemble to exactly the bin output's bytes, at any dimension and layout (an odd
// total ends with the one pad byte the header names).
TEST(Formate, AsmAssembliertMitAvraZuDenBinBytes)
{
    TempOrdner ordner;
    for (const auto& [breite, hoehe] : {std::pair{5, 7}, std::pair{7, 9}, std::pair{12, 10}}) {
        const auto satz = zufallsSatz(breite, hoehe, static_cast<unsigned>(breite));
        for (const Layout l : ALLE_LAYOUTS) {
            for (const Export::Codes codes : {Export::Codes{}, Export::Codes{32, 126}}) {
                const std::string fall = std::to_string(breite) + "x" + std::to_string(hoehe) + " " +
                                         std::string(Export::name(l.anordnung)) + "/" +
                                         std::string(Export::name(l.bitfolge)) + " " + std::to_string(codes.anzahl()) +
                                         " Codes";
                const auto text = Export::ausgabeText(satz, ausgabe(Format::Asm, l, codes));
                ASSERT_TRUE(text) << fall << text.meldung();
                testhilfen::dateiSchreiben(ordner.datei("t.asm"), *text);
                std::filesystem::remove(ordner.datei("t.hex"));
                const auto lauf = testhilfen::prozessStarten(AVRA_PROGRAMM, {"t.asm"}, {ordner.pfad()});
                ASSERT_EQ(lauf.status, 0) << fall << lauf.aus << lauf.fehler;
                const std::string bin = binaer(satz, l, codes);
                std::vector<std::uint8_t> erwartet(bin.begin(), bin.end());
                if (erwartet.size() % 2 != 0) {
                    erwartet.push_back(0); // the one pad byte after the last value
                    EXPECT_NE(text->find("Nullbyte"), std::string::npos) << fall;
                }
                EXPECT_EQ(intelHex(testhilfen::dateiLesen(ordner.datei("t.hex"))), erwartet) << fall;
            }
        }
    }
}

// LVGL names glyphs by character: read back, a code is looked up by the project's code
// page, in the file and in the dialog's preview alike. On KOI8-R code 0x81 is "│" and 0xC1
// "а"; Windows-1252 has no character at 0x81 and puts "Á" at 0xC1.
TEST(Formate, LvglZurueckNachDerCodeseiteDesProjekts)
{
    auto satz = zufallsSatz(8, 9, 11);
    satz.METRIK.codeseite = Glyphen::Codeseite::Koi8R;
    for (const Format f : {Format::Lvgl, Format::LvglBin}) {
        auto a = ausgabe(f, {}, Export::Codes{0x80, 0xC1});
        const auto text = Export::ausgabeText(satz, a);
        ASSERT_TRUE(text) << text.meldung();
        a.codeseite = Glyphen::Codeseite::Koi8R;
        const auto glyphen = Export::decodieren(f, *text, a, 8, 9);
        ASSERT_TRUE(glyphen) << glyphen.meldung();
        EXPECT_EQ(*glyphen, *Export::glyphenLesen(satz, a.codes)) << Export::name(f);

        const auto bild = Glyphen::Bitmap::ausBittext(satz.SYMBOLE[0x81], 8, 9, Glyphen::Regel::Export);
        ASSERT_FALSE(bild.leer());
        const auto vorschau = Export::glyphVorschau(bild, ausgabe(f, {}), 0x81, satz.METRIK);
        ASSERT_TRUE(vorschau) << vorschau.meldung();
        EXPECT_EQ(vorschau->zurueck, bild) << Export::name(f);
    }
}

// A range whose start lies beyond its end holds no code: nothing to write, no crash.
TEST(Formate, UmgekehrterBereichHaeltNichts)
{
    const Export::Codes umgekehrt{100, 50};
    EXPECT_EQ(umgekehrt.anzahl(), 0);
    EXPECT_TRUE(umgekehrt.folge().empty());
    const auto satz = zufallsSatz(8, 9, 3);
    for (const Export::Formateintrag& e : Export::formate()) {
        const auto text = Export::ausgabeText(satz, ausgabe(e.format, {}, umgekehrt));
        if (text) {
            EXPECT_TRUE(Export::glyphenLesen(satz, umgekehrt)->empty()) << e.name;
        } else {
            EXPECT_FALSE(text.meldung().empty()) << e.name;
        }
    }
}

// Asked without writing, a sheet is refused exactly where its writer refuses it.
TEST(Formate, BogenGeprueftWieGeschrieben)
{
    auto satz = zufallsSatz(16, 24, 4);
    struct Fall {
        int spalten, skala;
        bool gitter;
        Export::Codes codes;
    };
    const Fall faelle[] = {
        {16, 1, false, {}}, {0, 1, false, {}},  {257, 1, false, {}}, {16, 0, false, {}},     {16, 65, false, {}},
        {16, 64, true, {}}, {1, 20, false, {}}, {16, 20, true, {}},  {16, 1, false, {9, 3}}, {3, 5, true, {65, 65}},
    };
    const auto& png = Export::formatEintrag(Format::Png);
    for (const bool kaputt : {false, true}) {
        if (kaputt) {
            satz.SYMBOLE[70].pop_back(); // a glyph of the wrong length
        }
        for (const auto& f : faelle) {
            auto a = ausgabe(Format::Png, {}, f.codes);
            a.spalten = f.spalten;
            a.skala = f.skala;
            a.gitter = f.gitter;
            const auto geschrieben = png.schreiben(satz, a);
            const auto geprueft = Export::nimmtAn(png, satz, a);
            EXPECT_EQ(static_cast<bool>(geprueft), static_cast<bool>(geschrieben))
                << f.spalten << " " << f.skala << " " << kaputt;
            if (!geschrieben) {
                EXPECT_EQ(geprueft.meldung(), geschrieben.meldung());
            }
        }
    }
}

namespace {

// Pixel (x, y) of glyph `g` by the addressing the header's comment states, not through the
// decoder: rows y * ceil(W/8) + x/8, columns x * ceil(H/8) + y/8, pages (y/8) * W + x; the
// first pixel of a byte in bit 7 (msb) or bit 0 (lsb).
bool pixelNachAdresse(std::span<const std::uint8_t> bytes, Layout l, int w, int h, int g, int x, int y)
{
    const int je = l.anordnung == Anordnung::Zeilen ? h * ((w + 7) / 8) : w * ((h + 7) / 8);
    const int i = l.anordnung == Anordnung::Zeilen    ? y * ((w + 7) / 8) + x / 8
                  : l.anordnung == Anordnung::Spalten ? x * ((h + 7) / 8) + y / 8
                                                      : (y / 8) * w + x;
    const int stelle = l.anordnung == Anordnung::Zeilen ? x % 8 : y % 8;
    const int bit = l.bitfolge == Bitfolge::Msb ? 7 - stelle : stelle;
    return ((bytes[static_cast<std::size_t>(g * je + i)] >> bit) & 1) != 0;
}

// The project's picture of a code, row after row from the top, each from the left.
std::string bildText(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code)
{
    const auto bild = Glyphen::exportBild(satz, code);
    std::string s;
    for (int y = 0; y < bild.hoehe(); ++y) {
        for (int x = 0; x < bild.breite(); ++x) {
            s += bild.pixel(y, x) ? '1' : '0';
        }
    }
    return s;
}

struct GrosseZelle {
    Layout layout;
    int breite;
    int hoehe;
    std::vector<int> codes;
};

const GrosseZelle GROSSE_ZELLEN[] = {
    {{Anordnung::Zeilen, Bitfolge::Msb}, 48, 64, {48, 49, 50, 51, 52, 53, 54, 55, 56, 57}},
    {{Anordnung::Spalten, Bitfolge::Lsb}, 48, 64, {48, 49, 50, 51, 52, 53, 54, 55, 56, 57}},
    {{Anordnung::Seiten, Bitfolge::Lsb}, 48, 64, {48, 57}},
    {{Anordnung::Zeilen, Bitfolge::Lsb}, 255, 255, {65, 200}},
    {{Anordnung::Seiten, Bitfolge::Msb}, 255, 255, {0, 255}},
};

} // namespace

// Clock digits of 48 x 64 and a cell of 255 x 255 as a firmware reads them: a C program built
// by the build's compiler includes each header and prints every glyph's pixels by the
// addressing the header states, equal to the project's.
TEST(Formate, GrosseZelleImCProgrammWieImProjekt)
{
    TempOrdner ordner;
    std::string programm = "#include <stdio.h>\n";
    std::string rumpf;
    std::string erwartet;
    for (std::size_t i = 0; i < std::size(GROSSE_ZELLEN); ++i) {
        const GrosseZelle& f = GROSSE_ZELLEN[i];
        const auto satz = zufallsSatz(f.breite, f.hoehe, static_cast<unsigned>(i + 1));
        const std::string name = "gross" + std::to_string(i);
        const std::string g = "GROSS" + std::to_string(i);
        const auto text = Export::ausgabeText(satz, ausgabe(Format::C, f.layout, Export::codesAusListe(f.codes), name));
        ASSERT_TRUE(text) << name << ": " << text.meldung();
        testhilfen::dateiSchreiben(ordner.datei(name + ".h"), *text);
        programm += "#include \"" + name + ".h\"\n";
        const std::string w = g + "_WIDTH";
        const std::string h = g + "_HEIGHT";
        const std::string index = f.layout.anordnung == Anordnung::Zeilen    ? "y * ((" + w + " + 7) / 8) + x / 8"
                                  : f.layout.anordnung == Anordnung::Spalten ? "x * ((" + h + " + 7) / 8) + y / 8"
                                                                             : "(y / 8) * " + w + " + x";
        const std::string stelle = f.layout.anordnung == Anordnung::Zeilen ? "x % 8" : "y % 8";
        const std::string bit = f.layout.bitfolge == Bitfolge::Msb ? "7 - " + stelle : stelle;
        rumpf += "    for (int g = 0; g < " + g + "_COUNT; ++g) {\n        const uint8_t *p = " + name + " + g * " + g +
                 "_BYTES_PER_GLYPH;\n        for (int y = 0; y < " + h + "; ++y)\n            for (int x = 0; x < " +
                 w + "; ++x)\n                putchar('0' + ((p[" + index + "] >> (" + bit +
                 ")) & 1));\n        putchar('\\n');\n    }\n";
        for (const int c : f.codes) {
            erwartet += bildText(satz, c) + "\n";
        }
    }
    programm += "int main(void)\n{\n" + rumpf + "    return 0;\n}\n";
    testhilfen::dateiSchreiben(ordner.datei("haupt.c"), programm);
    const auto bauen = testhilfen::prozessStarten(
        C_UEBERSETZER, {"-std=c99", "-Wall", "-Wextra", "-pedantic", "-Werror", "-o", "prog", "haupt.c"},
        {ordner.pfad()});
    ASSERT_EQ(bauen.status, 0) << bauen.fehler;
    const auto lauf = testhilfen::prozessStarten(ordner.datei("prog"), {});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus.size(), erwartet.size());
    EXPECT_TRUE(lauf.aus == erwartet);
}

// asm with a layout at 48 x 64: avra assembles it to the bytes whose pixels, by the stated
// addressing, are the project's.
TEST(Formate, GrosseZelleAsmMitAvraWieImProjekt)
{
    TempOrdner ordner;
    const GrosseZelle& f = GROSSE_ZELLEN[1];
    const auto satz = zufallsSatz(f.breite, f.hoehe, 11);
    const auto text = Export::ausgabeText(satz, ausgabe(Format::Asm, f.layout, Export::codesAusListe(f.codes)));
    ASSERT_TRUE(text) << text.meldung();
    testhilfen::dateiSchreiben(ordner.datei("t.asm"), *text);
    const auto lauf = testhilfen::prozessStarten(AVRA_PROGRAMM, {"t.asm"}, {ordner.pfad()});
    ASSERT_EQ(lauf.status, 0) << lauf.aus << lauf.fehler;
    const auto bytes = intelHex(testhilfen::dateiLesen(ordner.datei("t.hex")));
    ASSERT_EQ(bytes.size(), f.codes.size() * static_cast<std::size_t>(f.breite * ((f.hoehe + 7) / 8)));
    for (std::size_t g = 0; g < f.codes.size(); ++g) {
        std::string bild;
        for (int y = 0; y < f.hoehe; ++y) {
            for (int x = 0; x < f.breite; ++x) {
                bild += pixelNachAdresse(bytes, f.layout, f.breite, f.hoehe, static_cast<int>(g), x, y) ? '1' : '0';
            }
        }
        EXPECT_TRUE(bild == bildText(satz, f.codes[g])) << "Code " << f.codes[g];
    }
}
