/*
 * These tests hold the project file's writer and reader to a format of one dimension line followed
 * by one "bits;remark" record for each of the 256 codes, in code order. A glyph set is written to
 * text or to a file, read back into a second set and compared code by code. The reading target is
 * usually filled with recognisable values first, so an entry the reader skipped differs from one
 * it read as empty. Further groups feed the reader odd line ends, null bytes, overlong lines and
 * bad first lines, and check the warnings or messages as well as the set. Contents come from
 * strings, temporary folders or fixture files under DATEN.
 */
#include "project/Projektdatei.hpp"

#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <optional>

using namespace MODUL_ALLGEMEIN;
using testhilfen::STREIFEN_16x24;
using testhilfen::TempOrdner;

namespace {

// Folder of the fixture files, without a closing slash: each use adds "/" and the file name. It
// stands ahead of the parameter lists that use it, as objects at namespace scope in one file are
// initialised in the order they are defined.
const std::string DATEN = ZEICHENSATZ_TESTDATEN;

// A 16x24 set in which each code holds the stripe pattern and an empty remark. Tests change a few
// entries of it and expect the rest as it is here.
[[nodiscard]] Zeichensatz vorbelegt()
{
    Zeichensatz satz;
    SYMBOLE_VORBELEGEN(satz);
    return satz;
}

// Each code gets its own text and remark, so a record landing on the wrong code shows.
[[nodiscard]] Zeichensatz unterscheidbar()
{
    // The dimension is left as the type sets it, so a test that looks at it afterwards has to
    // assign it first.
    Zeichensatz satz;
    for (int code = 0; code < ANZAHL_CODES; ++code) {
        satz.SYMBOLE[code] = testhilfen::verketten({"S", std::to_string(code)});
        satz.BEMERKUNGEN[code] = testhilfen::verketten({"B", std::to_string(code)});
    }
    return satz;
}

// 257 lines are the dimension line plus 256 records, the last one ended by CR LF too. The single
// remark at code 65 shows that a remark is written with its own code and that the other records
// still end in ";".
TEST(ProjektdateiSchreiben, DerVorbelegteSatzGibt257ZeilenMitCrLf)
{
    Zeichensatz satz = vorbelegt();
    satz.BEMERKUNGEN[65] = "A";
    std::string erwartet = "16x24\r\n";
    for (int code = 0; code < ANZAHL_CODES; ++code) {
        erwartet += testhilfen::verketten({STREIFEN_16x24, ";", code == 65 ? "A" : "", "\r\n"});
    }
    EXPECT_EQ(Projektdatei::text(satz), erwartet);
}

// The numbers are written as they are, with a sign and without padding, even for a width no glyph
// can have.
TEST(ProjektdateiSchreiben, NegativeDimensionOhneFuehrendeNullen)
{
    Zeichensatz satz;
    satz.DIMENSION2 = {-3, 7};
    EXPECT_EQ(testhilfen::crlfZeilen(Projektdatei::text(satz)).at(0), "-3x7");
}

// Goes through a real file, so that a conversion of line ends or of the character set on the way
// would show.
TEST(ProjektdateiRundreise, JederEintragKommtUnveraendertZurueck)
{
    TempOrdner ordner;
    Zeichensatz satz = vorbelegt();
    // The writer does not check bit texts: an empty one, one of 500 characters that fits no 16x24
    // glyph, and one with characters other than 0 and 1 must all come back unchanged.
    satz.SYMBOLE[0] = "";
    satz.SYMBOLE[1] = std::string(500, '1');
    satz.SYMBOLE[2] = "012x9";
    // The first ";" of a line separates, later ones belong to the remark. Code 4's line therefore
    // ends in ";;" and must be read as the remark ";".
    satz.BEMERKUNGEN[3] = "mit;Semikolon;;";
    satz.BEMERKUNGEN[4] = ";";
    // "be" is written as \x62\x65 because both letters are hex digits and would otherwise be taken
    // into the escape \xDC.
    satz.BEMERKUNGEN[5] = "\xC4rger \xD6l \xDC\x62\x65l \xDF \x80"; // Windows-1252, not UTF-8
    // Each byte value a remark can carry through a file: CR and LF would end the record, and a
    // null byte this early makes lesen refuse the file. That leaves 253 bytes.
    std::string alleBytes;
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n') {
            alleBytes.push_back(static_cast<char>(b));
        }
    }
    satz.BEMERKUNGEN[6] = alleBytes;
    for (int code = 100; code < ANZAHL_CODES; ++code) {
        satz.BEMERKUNGEN[code] = testhilfen::verketten({"Code ", std::to_string(code)});
    }

    const std::string pfad = ordner.datei("rund.sft");
    ASSERT_TRUE(Projektdatei::schreiben(satz, pfad));
    const std::string roh = testhilfen::dateiLesen(pfad);
    // The "1" before the ";" is the last pixel of the stripe pattern. As UTF-8 the letter would be
    // the two bytes C3 84, and the search would find nothing.
    EXPECT_NE(roh.find("1;\xC4rger \xD6l"), std::string::npos) << "byte C4 must stay one byte";

    // Read into a set with other contents: an entry the reader left out would still be "S5" or
    // "B5" and fail the comparison.
    Zeichensatz gelesen = unterscheidbar();
    ASSERT_TRUE(Projektdatei::lesen(gelesen, pfad));
    for (int code = 0; code < ANZAHL_CODES; ++code) {
        EXPECT_EQ(gelesen.SYMBOLE[code], satz.SYMBOLE[code]) << "Code " << code;
        EXPECT_EQ(gelesen.BEMERKUNGEN[code], satz.BEMERKUNGEN[code]) << "Code " << code;
    }
}

// The closing ";" tells an empty remark from a missing one. Without it the reader would put the
// record number in as the remark, here "0" for code 0.
TEST(ProjektdateiRundreise, LeereBemerkungEndetMitSemikolonUndBleibtLeer)
{
    Zeichensatz satz = vorbelegt();
    const std::string text = Projektdatei::text(satz);
    const auto zeilen = testhilfen::crlfZeilen(text);
    ASSERT_EQ(zeilen.size(), 257u);
    EXPECT_EQ(zeilen[1].back(), ';');

    Zeichensatz gelesen = unterscheidbar();
    Projektdatei::einlesen(gelesen, text);
    EXPECT_EQ(gelesen.BEMERKUNGEN[0], "");
    EXPECT_EQ(gelesen.SYMBOLE[0], STREIFEN_16x24);
}

// In-memory file contents and what the reader must make of them. Codes not listed
// keep the "S<code>"/"B<code>" they had before.
struct Lesefall {
    const char* name;
    // A std::string with its own length, as one case has null bytes in the middle, where a C
    // string would end.
    std::string inhalt;
    // Bit text first, remark second.
    std::vector<std::pair<std::string, std::string>> erwartet; // codes 0.. in order
};

// GoogleTest finds this by argument type and shows the case's name in its output instead of a dump
// of its bytes.
void PrintTo(const Lesefall& f, std::ostream* os)
{
    *os << f.name;
}

class ProjektdateiLesen : public ::testing::TestWithParam<Lesefall> {};

// Checks all 256 codes, not just the expected ones, so a record too many shows as a lost
// "S<code>". The dimension is set beforehand and must survive, since einlesen fills in records and
// leaves the dimension to the caller.
TEST_P(ProjektdateiLesen, DatensaetzeNachPosition)
{
    const auto& fall = GetParam();
    Zeichensatz satz = unterscheidbar();
    satz.DIMENSION2 = {16, 24};
    Projektdatei::einlesen(satz, fall.inhalt);
    EXPECT_EQ(satz.DIMENSION2.BREITE, 16);
    EXPECT_EQ(satz.DIMENSION2.HOEHE, 24);
    for (int code = 0; code < ANZAHL_CODES; ++code) {
        const auto c = static_cast<std::size_t>(code);
        const std::string symbol =
            c < fall.erwartet.size() ? fall.erwartet[c].first : testhilfen::verketten({"S", std::to_string(code)});
        const std::string bemerkung =
            c < fall.erwartet.size() ? fall.erwartet[c].second : testhilfen::verketten({"B", std::to_string(code)});
        EXPECT_EQ(satz.SYMBOLE[code], symbol) << "Code " << code;
        EXPECT_EQ(satz.BEMERKUNGEN[code], bemerkung) << "Code " << code;
    }
}

// CR LF, LF and CR each end one line, also when mixed. So "1;a\r\r\n2;b" holds an empty line
// between the two records, and that line counts: code 1 gets an empty bit text and its record
// number "1" as remark, and "2;b" moves on to code 2. The line end after the last record opens no
// further record.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ProjektdateiLesen,
    ::testing::Values(
        Lesefall{"NullBytes", "", {}}, Lesefall{"NurErsteZeile", "16x24\r\n", {}},
        Lesefall{"NurErsteZeileOhneZeilenende", "16x24", {}},
        Lesefall{"RemarkNachErstemSemikolon", "16x24\r\n101;a;b;\r\n", {{"101", "a;b;"}}},
        // A line without ";" gets its record number: the third record gets "2".
        Lesefall{"OhneSemikolon", "16x24\r\n1;a\r\n2;b\r\n111\r\n", {{"1", "a"}, {"2", "b"}, {"111", "2"}}},
        Lesefall{"LeereZeileIstEinDatensatz", "16x24\r\n1;a\r\n\r\n3;c\r\n", {{"1", "a"}, {"", "1"}, {"3", "c"}}},
        Lesefall{"LeereLetzteZeile", "16x24\r\n1;a\r\n\r\n", {{"1", "a"}, {"", "1"}}},
        Lesefall{"LetzteZeileOhneZeilenende", "16x24\r\n1;a\r\n2;b", {{"1", "a"}, {"2", "b"}}},
        Lesefall{"NacktesLf", "16x24\n1;a\n2;b\n", {{"1", "a"}, {"2", "b"}}},
        Lesefall{"GemischteZeilenenden", "16x24\n1;a\r\n2;b\n", {{"1", "a"}, {"2", "b"}}},
        // A file cut right after the CR of its last line end.
        Lesefall{"CrAmDateiende", "16x24\r\n1;a\r", {{"1", "a"}}},
        // Old Mac files end their lines in CR alone.
        Lesefall{"EinzelnesCrIstEinZeilenende", "16x24\r\n1;a\rb\r\n", {{"1", "a"}, {"b", "1"}}},
        Lesefall{"NurCr", "16x24\r1;a\r2;b\r", {{"1", "a"}, {"2", "b"}}},
        Lesefall{"CrCrLfIstEineLeereZeile", "16x24\r\n1;a\r\r\n2;b\r\n", {{"1", "a"}, {"", "1"}, {"2", "b"}}},
        Lesefall{"NulBytesBleibenErhalten",
                 std::string("16x24\r\n1\0;\0x\r\n", 13),
                 {{std::string("1\0", 2), std::string("\0x", 2)}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Looks at both sides of the border: record 99 is taken over, while codes 100 to 255 keep what
// they had, as a short file does not clear the rest.
TEST(ProjektdateiLesenGross, HundertDatensaetzeErsetzenNurDieCodes0Bis99)
{
    std::string inhalt = "16x24\r\n";
    for (int k = 0; k < 100; ++k) {
        inhalt += testhilfen::verketten({"N", std::to_string(k), ";n", std::to_string(k), "\r\n"});
    }
    Zeichensatz satz = unterscheidbar();
    Projektdatei::einlesen(satz, inhalt);
    EXPECT_EQ(satz.SYMBOLE[0], "N0");
    EXPECT_EQ(satz.BEMERKUNGEN[99], "n99");
    EXPECT_EQ(satz.SYMBOLE[100], "S100");
    EXPECT_EQ(satz.BEMERKUNGEN[255], "B255");
}

// Records beyond the 256th have no code and must neither fail the read nor land on another code.
// The bit texts just alternate between 0 and 1, so it is the remark "r<code>" that proves the
// position.
TEST(ProjektdateiLesenGross, DreihundertDatensaetzeAbCode256Ignoriert)
{
    Zeichensatz satz = unterscheidbar();
    ASSERT_TRUE(Projektdatei::lesen(satz, DATEN + "/300_datensaetze.sft"));
    for (int code = 0; code < ANZAHL_CODES; ++code) {
        ASSERT_EQ(satz.SYMBOLE[code], std::to_string(code % 2));
        ASSERT_EQ(satz.BEMERKUNGEN[code], testhilfen::verketten({"r", std::to_string(code)}));
    }
}

// Fixture files as other programs and systems leave them.
TEST(ProjektdateiLesenDateien, NacktesLfUndOhneLetztesZeilenende)
{
    Zeichensatz satz = unterscheidbar();
    ASSERT_TRUE(Projektdatei::lesen(satz, DATEN + "/bare_lf.sft"));
    EXPECT_EQ(satz.SYMBOLE[0], "111");
    EXPECT_EQ(satz.BEMERKUNGEN[0], "eins");
    EXPECT_EQ(satz.SYMBOLE[1], "0");
    EXPECT_EQ(satz.BEMERKUNGEN[1], "");
    EXPECT_EQ(satz.BEMERKUNGEN[2], "x;y");
    // Code 3 keeps its old text: the last line end was not taken for a fourth record.
    EXPECT_EQ(satz.SYMBOLE[3], "S3");

    Zeichensatz zweiter = unterscheidbar();
    ASSERT_TRUE(Projektdatei::lesen(zweiter, DATEN + "/ohne_letztes_zeilenende.sft"));
    EXPECT_EQ(zweiter.SYMBOLE[1], "2");
    EXPECT_EQ(zweiter.BEMERKUNGEN[1], "b");
    // Code 1's record counts although no line end follows it, and the end of the file adds none
    // for code 2.
    EXPECT_EQ(zweiter.SYMBOLE[2], "S2");
}

// The 8x12 texts of 96 characters are stored as they are in a set that stays 16x24. Whoever wants
// the file's size has to ask for it with dimension or rasterDimension. The remark "2" is the
// record number of a line without ";".
TEST(ProjektdateiLesenDateien, AndereDimensionAendertDieDimensionNicht)
{
    Zeichensatz satz = vorbelegt();
    ASSERT_TRUE(Projektdatei::lesen(satz, DATEN + "/nur_bitmuster_8x12.sft"));
    EXPECT_EQ(satz.DIMENSION2.BREITE, 16);
    EXPECT_EQ(satz.DIMENSION2.HOEHE, 24);
    EXPECT_EQ(satz.SYMBOLE[0], std::string(96, '1'));
    EXPECT_EQ(satz.SYMBOLE[1], testhilfen::wiederholt("01010101", 12));
    EXPECT_EQ(satz.BEMERKUNGEN[2], "2");
    EXPECT_EQ(satz.SYMBOLE[3], STREIFEN_16x24);
}

TEST(ProjektdateiLesenDateien, Windows1252BytesBleibenBytes)
{
    Zeichensatz satz;
    ASSERT_TRUE(Projektdatei::lesen(satz, DATEN + "/windows1252.sft"));
    EXPECT_EQ(satz.BEMERKUNGEN[0], "\xC4rger mit \xFC und \x80");
}

// On Linux a directory can be opened for reading and fails at the first read, so it tests a later
// failure than the missing file does. In both cases the message names the path and the set stays
// untouched.
TEST(ProjektdateiLesenFehler, FehlendeDateiUndOrdnerLassenDenSatzStehen)
{
    TempOrdner ordner;
    for (const std::string& pfad : {ordner.datei("fehlt.sft"), ordner.pfad().string()}) {
        Zeichensatz satz = unterscheidbar();
        const auto fehler = Projektdatei::lesen(satz, pfad);
        ASSERT_FALSE(fehler) << pfad;
        EXPECT_NE(fehler.meldung().find(pfad), std::string::npos) << fehler.meldung();
        EXPECT_EQ(satz.SYMBOLE[0], "S0");
        EXPECT_EQ(satz.BEMERKUNGEN[255], "B255");
    }
}

TEST(ProjektdateiErsteZeile, OhneZeilenende)
{
    EXPECT_EQ(Projektdatei::ersteZeile("24x16\r\nrest"), "24x16");
    EXPECT_EQ(Projektdatei::ersteZeile("8x12\n"), "8x12");
    EXPECT_EQ(Projektdatei::ersteZeile(""), "");
}

struct Nullfall {
    const char* name;
    std::string inhalt;
    // Whether lesen must accept the contents.
    bool projekt;
};

void PrintTo(const Nullfall& f, std::ostream* os)
{
    *os << f.name;
}

[[nodiscard]] std::string zeilenMitNullIn(int zeile)
{
    std::string inhalt;
    for (int z = 1; z <= 300; ++z) {
        inhalt += z == 1 ? "16x24" : "1;r";
        if (z == zeile) {
            // Added as a char: the string literal "\0" would count as empty and add nothing.
            inhalt += '\0';
        }
        inhalt += "\r\n";
    }
    return inhalt;
}

class ProjektdateiNullBytes : public ::testing::TestWithParam<Nullfall> {};

// A refused file must leave the set as it was, so the null bytes have to be noticed before the
// first record is stored.
TEST_P(ProjektdateiNullBytes, InDenErsten257ZeilenKeinProjekt)
{
    TempOrdner ordner;
    const std::string pfad = ordner.datei("p.sft");
    testhilfen::dateiSchreiben(pfad, GetParam().inhalt);
    Zeichensatz satz = unterscheidbar();
    const auto gelesen = Projektdatei::lesen(satz, pfad);
    EXPECT_EQ(gelesen.ok(), GetParam().projekt) << gelesen.meldung();
    if (!GetParam().projekt) {
        EXPECT_EQ(gelesen.meldung(), pfad + " ist keine Projektdatei (sie enth\xC3\xA4lt Null-Bytes).");
        EXPECT_EQ(satz.SYMBOLE[0], "S0");
        EXPECT_EQ(satz.BEMERKUNGEN[255], "B255");
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, ProjektdateiNullBytes,
                         ::testing::Values(Nullfall{"Binaer", testhilfen::dateiLesen(DATEN + "/binaer.bin"), false},
                                           Nullfall{"ErsteZeile", zeilenMitNullIn(1), false},
                                           Nullfall{"Zeile257", zeilenMitNullIn(257), false},
                                           Nullfall{"Zeile258", zeilenMitNullIn(258), true},
                                           Nullfall{"OhneNull", zeilenMitNullIn(0), true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One line longer than the memory there is: a message, and the set stays as it was.
// A line of any length costs no more than its cap: 96 MB of bit text are read within 64 MB
// of address space, cut, and the cut is a warning naming the code.
TEST(ProjektdateiLesenGrenzen, RiesigeZeileGehtInKleinenSpeicher)
{
    TempOrdner ordner;
    const std::string pfad = ordner.datei("riesig.sft");
    testhilfen::dateiSchreiben(pfad, "16x24\r\n" + std::string(std::size_t{96} << 20U, '1') + ";Rest\r\n2;b\r\n");
    // Runs in a child process because the lowered limit holds for the whole process and would hit
    // the tests after it. The big file is written before that, as its contents alone need more
    // than the 64 MB.
    const auto antwort = testhilfen::imKindprozess([&] {
        // The address space in use now, and 64 MB more.
        std::ifstream statm("/proc/self/statm");
        // The first number in statm is the size of the address space in pages, hence the
        // multiplication by the page size below.
        std::size_t seiten = 0;
        statm >> seiten;
        const rlim_t grenze = seiten * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (rlim_t{64} << 20U);
        const rlimit r{grenze, grenze};
        if (::setrlimit(RLIMIT_AS, &r) != 0) {
            // Comes back as the answer and fails the comparison below with a text that names the
            // cause.
            return std::string("setrlimit");
        }
        Zeichensatz satz = unterscheidbar();
        std::vector<std::string> warnungen;
        const auto gelesen = Projektdatei::lesen(satz, pfad, &warnungen);
        // The message is empty on success, so a good answer begins with "|".
        std::string antwort = gelesen.meldung() + "|" + std::to_string(satz.SYMBOLE[0].size()) + "|" +
                              satz.BEMERKUNGEN[0] + "|" + satz.SYMBOLE[1];
        for (const auto& w : warnungen) {
            antwort += "|" + w;
        }
        return antwort;
    });
    ASSERT_TRUE(antwort);
    // The bit text is cut to 513 characters, yet "Rest" and the second record arrive: the reader
    // skips the surplus up to the ";" instead of giving up the line.
    EXPECT_EQ(*antwort, "|513|Rest|2|Zeile 2 (Code 0): der Bit-Text ist länger als 513 Zeichen und wurde gekürzt|"
                        "nur 2 von 256 Datensätzen gelesen");
}

// Each kind of line has its cap; what stays within it is read as it is.
struct Grenzfall {
    const char* name;
    std::string inhalt;
    std::size_t bitLaenge;       // of code 0
    std::size_t bemerkungLaenge; // of code 0
    // Compared as a whole, so wording, number and order count.
    std::vector<std::string> warnungen;
};

void PrintTo(const Grenzfall& f, std::ostream* os)
{
    *os << f.name;
}

class ProjektdateiGrenzen : public ::testing::TestWithParam<Grenzfall> {};

// Takes the two steps separately: anfangLesen applies the caps and reports the cuts, einlesen then
// assigns the records. The cases hold two records each, yet expect no warning about the number of
// records; that one appears when lesen is used.
TEST_P(ProjektdateiGrenzen, KuerztMitWarnung)
{
    const auto& fall = GetParam();
    TempOrdner ordner;
    const std::string pfad = ordner.datei("p.sft");
    testhilfen::dateiSchreiben(pfad, fall.inhalt);
    std::vector<std::string> warnungen;
    const auto inhalt = Projektdatei::anfangLesen(pfad, &warnungen);
    ASSERT_TRUE(inhalt) << inhalt.meldung();
    Zeichensatz satz = unterscheidbar();
    Projektdatei::einlesen(satz, *inhalt);
    EXPECT_EQ(satz.SYMBOLE[0].size(), fall.bitLaenge);
    EXPECT_EQ(satz.BEMERKUNGEN[0].size(), fall.bemerkungLaenge);
    EXPECT_EQ(warnungen, fall.warnungen);
    EXPECT_EQ(satz.SYMBOLE[1], "1"); // the next record is where it was
}

// Texts exactly as long as the caps allow. The expected warnings spell the numbers out (513, 4096,
// 8192), so a changed constant needs changed texts there too.
const std::string BITS_GRENZE(Projektdatei::MAX_BITTEXT, '0');
const std::string BEMERKUNG_GRENZE(Projektdatei::MAX_BEMERKUNG, 'b');

// The caps are inclusive: a text at its cap passes without a warning, one character more is cut.
// With both parts too long the bit text is reported first. The overlong first line has 5 + 8192 =
// 8197 bytes, and its cut does not shift the records after it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ProjektdateiGrenzen,
    ::testing::Values(Grenzfall{"GenauAnDenGrenzen",
                                "16x24\r\n" + BITS_GRENZE + ";" + BEMERKUNG_GRENZE + "\r\n1;x\r\n",
                                Projektdatei::MAX_BITTEXT,
                                Projektdatei::MAX_BEMERKUNG,
                                {}},
                      Grenzfall{"BitTextZuLang",
                                "16x24\r\n" + BITS_GRENZE + "01;b\r\n1;x\r\n",
                                Projektdatei::MAX_BITTEXT,
                                1,
                                {"Zeile 2 (Code 0): der Bit-Text ist länger als 513 Zeichen und wurde gekürzt"}},
                      Grenzfall{"BemerkungZuLang",
                                "16x24\n0;" + BEMERKUNG_GRENZE + "bb\n1;x\n",
                                1,
                                Projektdatei::MAX_BEMERKUNG,
                                {"Zeile 2 (Code 0): die Bemerkung ist länger als 4096 Bytes, gekürzt"}},
                      Grenzfall{"BeidesZuLangNurCr",
                                "16x24\r" + BITS_GRENZE + "0;" + BEMERKUNG_GRENZE + "b\r1;x\r",
                                Projektdatei::MAX_BITTEXT,
                                Projektdatei::MAX_BEMERKUNG,
                                {"Zeile 2 (Code 0): der Bit-Text ist länger als 513 Zeichen und wurde gekürzt",
                                 "Zeile 2 (Code 0): die Bemerkung ist länger als 4096 Bytes, gekürzt"}},
                      Grenzfall{"ErsteZeileZuLang",
                                "16x24" + std::string(Projektdatei::MAX_ZEILE, ' ') + "\r\n0;a\r\n1;x\r\n",
                                1,
                                1,
                                {"Zeile 1: länger als 8192 Bytes, gekürzt"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Kopffall {
    std::string inhalt;
    std::optional<Dimension> dimension; // nothing: refused
};

class ProjektdateiDimension : public ::testing::TestWithParam<Kopffall> {};

TEST_P(ProjektdateiDimension, AusDerErstenZeile)
{
    const auto d = Projektdatei::dimension(GetParam().inhalt);
    // Stops the test on a mismatch, so that the branch below does not reach into an empty
    // optional.
    ASSERT_EQ(d.ok(), GetParam().dimension.has_value()) << d.meldung();
    if (d) {
        EXPECT_EQ(d->BREITE, GetParam().dimension->BREITE);
        EXPECT_EQ(d->HOEHE, GetParam().dimension->HOEHE);
    } else {
        EXPECT_FALSE(d.meldung().empty());
    }
}

// The byte order mark is skipped, and its literal is split because "\xBF16" would read the digits
// as part of the escape. A missing width counts as 0, but a line without numbers is refused even
// if a good one follows. By size, 255x255 = 65025 pixels still passes and 256x256 = 65536 does
// not.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ProjektdateiDimension,
    ::testing::Values(Kopffall{"16x24\r\nrest", Dimension{16, 24}},
                      Kopffall{"\xEF\xBB\xBF"
                               "16x24\r\n",
                               Dimension{16, 24}},
                      Kopffall{"\xEF\xBB\xBF"
                               "8x12",
                               Dimension{8, 12}},
                      Kopffall{" 8 x 12\n", Dimension{8, 12}}, Kopffall{"x24\r\n", Dimension{0, 24}},
                      Kopffall{"abc\r\n16x24\r\n", std::nullopt}, Kopffall{"", std::nullopt},
                      Kopffall{"\xEF\xBB\xBF\r\n", std::nullopt}, Kopffall{"30x30\r\n", Dimension{30, 30}},
                      Kopffall{"255x255\r\n", Dimension{255, 255}}, Kopffall{"512x1\r\n", Dimension{512, 1}},
                      Kopffall{"256x256\r\n", std::nullopt}));

// rasterDimension is stricter than dimension: 16x32 and 512x1 are exactly 512 pixels and pass,
// while 30x30 = 900 is refused here though dimension accepts it. What dimension refuses, such as
// "abc", is refused here as well.
TEST(ProjektdateiDimension, DasRasterZeigtHoechstens512Pixel)
{
    EXPECT_EQ(Projektdatei::rasterDimension("16x32\r\n")->HOEHE, 32);
    EXPECT_EQ(Projektdatei::rasterDimension("512x1\r\n")->BREITE, 512);
    const auto gross = Projektdatei::rasterDimension("30x30\r\n");
    ASSERT_FALSE(gross);
    EXPECT_NE(gross.meldung().find("512"), std::string::npos) << gross.meldung();
    EXPECT_FALSE(Projektdatei::rasterDimension("abc\r\n"));
}

} // namespace
