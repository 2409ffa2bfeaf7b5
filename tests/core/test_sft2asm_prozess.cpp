// The sft2asm program as a build system runs it: a real process, its exit status,
// its output streams and the files it leaves behind.
#include "export/seed/Export.hpp"
#include "project/Projektdatei.hpp"

#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

using testhilfen::crlfZeilen;
using testhilfen::dateiLesen;
using testhilfen::dateiSchreiben;
using testhilfen::TempOrdner;

namespace {

const std::string PROGRAMM = SFT2ASM_PROGRAMM;
// Folder of the stored test files, from which the binary input below is copied.
const std::string DATEN = ZEICHENSATZ_TESTDATEN;

// Runs the program in `ordner`; SOURCE_DATE_EPOCH is removed from the environment unless
// `epoche` gives it.
// How the process runs: as an ordinary user (the test fails where it cannot), and
// with its address space limited.
struct Umstaende {
    // Needed where file permissions matter: root passes over them, and a write-protected file
    // would be written all the same.
    bool gewoehnlicherNutzer = false;
    rlim_t adressraum = 0; // bytes; 0: no limit
};

// Gives back exit status, standard output and standard error. A null epoche leaves the variable
// unset; a null standardausgabe leaves the output to be captured and not sent to a file.
[[nodiscard]] testhilfen::ProzessLauf starten(const TempOrdner& ordner, const std::vector<std::string>& argumente,
                                              const char* epoche = nullptr, const char* standardausgabe = nullptr,
                                              Umstaende umstaende = {})
{
    // The folder is the working directory, so tests use bare file names. Removing the variable
    // keeps a value set by the surrounding build from changing the dates.
    testhilfen::ProzessOptionen optionen{ordner.pfad(), {"SOURCE_DATE_EPOCH"}};
    if (epoche != nullptr) {
        optionen.dazu.push_back(std::string("SOURCE_DATE_EPOCH=") + epoche);
    }
    if (standardausgabe != nullptr) {
        optionen.ausgabeDatei = standardausgabe;
    }
    optionen.gewoehnlicherNutzer = umstaende.gewoehnlicherNutzer;
    optionen.adressraum = umstaende.adressraum;
    return testhilfen::prozessStarten(PROGRAMM, argumente, optionen);
}

// The set most tests here write and then export again for comparison. Glyph 65 differs from the
// preset. Its remark holds a semicolon, which also ends the pixels in a project line, and a byte
// outside ASCII, so both have to survive the way through the file.
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz beispielSatz()
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    satz.SYMBOLE[65] = std::string(368, '0') + "1000000000000001";
    satz.BEMERKUNGEN[65] = "A; mit \xC4";
    return satz;
}

// Returns void because ASSERT_TRUE needs that. A failure ends this helper only; the calling test
// goes on and then fails at its own checks.
void projektAnlegen(const TempOrdner& ordner, const std::string& name = "p.sft")
{
    ASSERT_TRUE(Projektdatei::schreiben(beispielSatz(), ordner.datei(name)));
}

TEST(Sft2AsmProzess, SchreibtOut16x24InDenAktuellenOrdner)
{
    TempOrdner ordner;
    projektAnlegen(ordner);
    // Without -o the name is made from the dimensions and the file lands in the working directory.
    // Epoch 0 fixes the date to 01.01.1970.
    const auto e = starten(ordner, {"p.sft"}, "0");
    ASSERT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(e.aus, "");
    EXPECT_EQ(e.fehler, "");
    EXPECT_EQ(dateiLesen(ordner.datei("OUT_16x24.asm")), *Export::text(beispielSatz(), "01.01.1970"));
}

TEST(Sft2AsmProzess, AusgabeAufDieStandardausgabe)
{
    TempOrdner ordner;
    projektAnlegen(ordner);
    const auto e = starten(ordner, {"-o", "-", "--date", "24.12.2026", "p.sft"});
    ASSERT_EQ(e.status, 0) << e.fehler;
    // The output must hold the export and nothing else, with its line ends unchanged, since a
    // build may pipe it on.
    EXPECT_EQ(e.aus, *Export::text(beispielSatz(), "24.12.2026"));
    // Nothing was written besides the project: neither the default file nor one called "-".
    EXPECT_EQ(ordner.eintraege(), std::vector<std::string>{"p.sft"});
}

TEST(Sft2AsmProzess, DatumAusSourceDateEpochUndDateOption)
{
    TempOrdner ordner;
    projektAnlegen(ordner);
    const auto epoche = starten(ordner, {"-o", "a.asm", "p.sft"}, "0");
    ASSERT_EQ(epoche.status, 0) << epoche.fehler;
    EXPECT_EQ(crlfZeilen(dateiLesen(ordner.datei("a.asm"))).at(0), "FONT:    ;    16x24         01.01.1970");

    // --date wins over the environment.
    const auto datum = starten(ordner, {"--date", "24.12.2026", "-o", "b.asm", "p.sft"}, "0");
    ASSERT_EQ(datum.status, 0) << datum.fehler;
    EXPECT_EQ(crlfZeilen(dateiLesen(ordner.datei("b.asm"))).at(0), "FONT:    ;    16x24         24.12.2026");

    // Without either: today, as dd.mm.yyyy.
    const auto heute = starten(ordner, {"-o", "c.asm", "p.sft"});
    ASSERT_EQ(heute.status, 0) << heute.fehler;
    const std::string kopf = crlfZeilen(dateiLesen(ordner.datei("c.asm"))).at(0);
    // The day is not known here, so only the shape is checked. The text before the date is 28
    // characters long and the date 10, which makes 38; its dots are at 28 + 2 and 28 + 5.
    ASSERT_EQ(kopf.size(), 38u);
    EXPECT_EQ(kopf[30], '.');
    EXPECT_EQ(kopf[33], '.');
}

TEST(Sft2AsmProzess, AbgelehnterExportMitMeldungUndOhneDatei)
{
    TempOrdner ordner;
    MODUL_ALLGEMEIN::Zeichensatz satz = beispielSatz();
    // Glyph 200 loses one pixel, 383 instead of 384. Saving accepts that, the export does not.
    satz.SYMBOLE[200].pop_back();
    ASSERT_TRUE(Projektdatei::schreiben(satz, ordner.datei("kurz.sft")));
    // The default file, a named file and standard output: the refusal has to come before any of
    // them receives a byte.
    for (const std::vector<std::string>& argumente :
         {std::vector<std::string>{"kurz.sft"}, std::vector<std::string>{"-o", "x.asm", "kurz.sft"},
          std::vector<std::string>{"-o", "-", "kurz.sft"}}) {
        const auto e = starten(ordner, argumente, "0");
        EXPECT_EQ(e.status, 1);
        EXPECT_EQ(e.aus, "");
        EXPECT_EQ(e.fehler, "sft2asm: kurz.sft: Export abgelehnt: Fehler in Zeilenl\xC3\xA4nge ---> EXIT\n");
        // The listing would also show an empty output or a temporary file left behind.
        EXPECT_EQ(ordner.eintraege(), std::vector<std::string>{"kurz.sft"});
    }
}

TEST(Sft2AsmProzess, AusgabeNichtSchreibbar)
{
    TempOrdner ordner;
    projektAnlegen(ordner);
    dateiSchreiben(ordner.datei("datei"), "x");
    // "datei" is a regular file, so no path can exist below it. This fails for root as well,
    // unlike a folder with its write permission removed.
    const auto e = starten(ordner, {"-o", "datei/out.asm", "p.sft"}, "0");
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.fehler.find("datei/out.asm"), std::string::npos) << e.fehler;
    // The file in the way must not be replaced by a folder or by the output.
    EXPECT_EQ(dateiLesen(ordner.datei("datei")), "x");
}

TEST(Sft2AsmProzess, VolleStandardausgabeIstEinFehler)
{
    // On Linux each write to this device fails for lack of space. Other systems may not have it,
    // so the test is skipped there.
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "kein /dev/full";
    }
    TempOrdner ordner;
    projektAnlegen(ordner);
    const auto e = starten(ordner, {"-o", "-", "p.sft"}, "0", "/dev/full");
    // Text lost on standard output must show in the exit status, or a build would go on with a cut
    // file.
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.fehler.find("Standardausgabe"), std::string::npos) << e.fehler;
}

// An input the program must turn down. The function pointer takes lambdas without captures, and it
// is called only when the test runs and its folder exists.
struct Eingabefall {
    const char* name;
    // Puts the input into the folder and gives its name.
    std::string (*anlegen)(const TempOrdner&);
};

void PrintTo(const Eingabefall& f, std::ostream* os)
{
    *os << f.name;
}

class Sft2AsmUnlesbar : public ::testing::TestWithParam<Eingabefall> {};

TEST_P(Sft2AsmUnlesbar, KlaresErgebnisOhneAbsturzOderHaengen)
{
    TempOrdner ordner;
    const std::string eingabe = GetParam().anlegen(ordner);
    // Listed after the input was put in place, so any difference later is the program's doing. For
    // the missing file the list is empty.
    const auto vorher = ordner.eintraege();
    const auto e = starten(ordner, {eingabe}, "0");
    // 1 stands for a project that could not be converted; 2 is kept for a wrong command line.
    EXPECT_EQ(e.status, 1) << "stderr: " << e.fehler;
    EXPECT_EQ(e.aus, "");
    // One line, naming the input.
    EXPECT_EQ(e.fehler.rfind("sft2asm: ", 0), 0u) << e.fehler;
    // Exactly one line end: no second message follows, and a line of the input is not quoted in
    // pieces.
    EXPECT_EQ(std::count(e.fehler.begin(), e.fehler.end(), '\n'), 1) << e.fehler;
    EXPECT_NE(e.fehler.find(eingabe), std::string::npos) << e.fehler;
    EXPECT_EQ(ordner.eintraege(), vorher);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Sft2AsmUnlesbar,
    ::testing::Values(Eingabefall{"Binaerdatei",
                                  [](const TempOrdner& o) {
                                      std::filesystem::copy_file(DATEN + "/binaer.bin", o.datei("binaer.sft"));
                                      return std::string("binaer.sft");
                                  }},
                      Eingabefall{"ZehnMegabyteEineZeile",
                                  [](const TempOrdner& o) {
                                      // Ten megabytes without a line end where the dimensions
                                      // should be.
                                      dateiSchreiben(o.datei("lang.sft"), std::string(10 * 1024 * 1024, '1'));
                                      return std::string("lang.sft");
                                  }},
                      Eingabefall{"ZehnMegabyteEinGlyph",
                                  [](const TempOrdner& o) {
                                      // Here the dimensions are valid and the first glyph is far
                                      // too long, so the reader gets past the first line before it
                                      // meets the problem.
                                      dateiSchreiben(o.datei("glyph.sft"),
                                                     "16x24\r\n" + std::string(10 * 1024 * 1024, '1'));
                                      return std::string("glyph.sft");
                                  }},
                      Eingabefall{"NullBytes",
                                  [](const TempOrdner& o) {
                                      dateiSchreiben(o.datei("leer.sft"), "");
                                      return std::string("leer.sft");
                                  }},
                      Eingabefall{"NullByteImKopf",
                                  [](const TempOrdner& o) {
                                      // The length is given because a string built from a plain
                                      // literal would stop at the NUL byte.
                                      dateiSchreiben(o.datei("null.sft"), std::string("16x24\r\n\0;x\r\n", 11));
                                      return std::string("null.sft");
                                  }},
                      Eingabefall{"ErsteZeileOhneZahl",
                                  [](const TempOrdner& o) {
                                      MODUL_ALLGEMEIN::Zeichensatz satz;
                                      MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
                                      std::string text = Projektdatei::text(satz);
                                      // Replaces the first line up to its CR by a word; the 256
                                      // records behind it stay as they were, so only the missing
                                      // dimensions can cause the refusal.
                                      dateiSchreiben(o.datei("ohne.sft"), "Dimension" + text.substr(text.find('\r')));
                                      return std::string("ohne.sft");
                                  }},
                      Eingabefall{"FehlendeDatei", [](const TempOrdner&) { return std::string("fehlt.sft"); }},
                      Eingabefall{"Ordner",
                                  [](const TempOrdner& o) {
                                      // On Linux a folder can be opened for reading and fails only
                                      // at the read, so it has to be noticed apart from a missing
                                      // file.
                                      std::filesystem::create_directory(o.pfad() / "ordner.sft");
                                      return std::string("ordner.sft");
                                  }},
                      Eingabefall{"Pipe",
                                  [](const TempOrdner& o) {
                                      // Opening a pipe for reading waits until someone opens it
                                      // for writing, and nobody does here. The program has to
                                      // recognise it beforehand or it would hang.
                                      if (::mkfifo(o.datei("pipe.sft").c_str(), 0600) != 0) {
                                          // GoogleTest turns the exception into a failure of this
                                          // case, so a system without pipes is not taken for a
                                          // program error.
                                          throw std::runtime_error("mkfifo");
                                      }
                                      return std::string("pipe.sft");
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// A wrong call, from the arguments or from the environment. epoche is null where the variable
// stays unset.
struct Aufruffehlerfall {
    const char* name;
    std::vector<std::string> argumente;
    const char* epoche;
};

void PrintTo(const Aufruffehlerfall& f, std::ostream* os)
{
    *os << f.name;
}

class Sft2AsmAufruffehler : public ::testing::TestWithParam<Aufruffehlerfall> {};

TEST_P(Sft2AsmAufruffehler, StatusZweiUndNichtsGeschrieben)
{
    TempOrdner ordner;
    // The project exists and is valid, so the status can come only from the call itself and not
    // from a missing file.
    projektAnlegen(ordner);
    const auto e = starten(ordner, GetParam().argumente, GetParam().epoche);
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.aus, "");
    EXPECT_EQ(e.fehler.rfind("sft2asm: ", 0), 0u) << e.fehler;
    // No OUT_16x24.asm: the call is checked as a whole before any output is made.
    EXPECT_EQ(ordner.eintraege(), std::vector<std::string>{"p.sft"});
}

// The same project given twice still counts as two. SOURCE_DATE_EPOCH takes bare digits, without
// sign, blank or line end. The date goes into the first line of the assembler text, where a line
// feed or CR would break that line in two; a tab is refused as well.
INSTANTIATE_TEST_SUITE_P(Faelle, Sft2AsmAufruffehler,
                         ::testing::Values(Aufruffehlerfall{"OhneArgumente", {}, nullptr},
                                           Aufruffehlerfall{"UnbekannteOption", {"--bogus", "p.sft"}, nullptr},
                                           Aufruffehlerfall{"OhneWert", {"p.sft", "-o"}, nullptr},
                                           Aufruffehlerfall{"ZweiProjekte", {"p.sft", "p.sft"}, nullptr},
                                           Aufruffehlerfall{"KaputteEpoche", {"p.sft"}, "gestern"},
                                           Aufruffehlerfall{"EpocheMitPlus", {"p.sft"}, "+86400"},
                                           Aufruffehlerfall{"EpocheMitLeerzeichen", {"p.sft"}, " 86400"},
                                           Aufruffehlerfall{"EpocheMitZeilenende", {"p.sft"}, "86400\n"},
                                           Aufruffehlerfall{"DatumMitLf", {"--date", "1.1.\n2027", "p.sft"}, nullptr},
                                           Aufruffehlerfall{"DatumMitCr", {"--date", "1.1.2027\r", "p.sft"}, nullptr},
                                           Aufruffehlerfall{"DatumMitTab", {"--date", "\t1.1.2027", "p.sft"}, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sft2AsmProzess, HilfeUndVersion)
{
    TempOrdner ordner;
    // The folder is empty, so this shows too that neither option asks for a project.
    const auto hilfe = starten(ordner, {"--help"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_EQ(hilfe.aus.rfind("Aufruf: sft2asm [-o DATEI] [--date TEXT] PROJEKT.sft\n", 0), 0u) << hilfe.aus;
    // Help that was asked for goes to standard output alone, where it can be piped.
    EXPECT_EQ(hilfe.fehler, "");

    const auto version = starten(ordner, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.aus, std::string("sft2asm ") + ZEICHENSATZ_VERSION + "\n");
    EXPECT_TRUE(ordner.eintraege().empty());
}

// Cut files and CR-only line ends: exported as the editor would, with a warning; with
// --strict refused.
struct Kurzfall {
    const char* name;
    std::string inhalt;
    // The number of records the program must report as read; the line with the dimensions does not
    // count.
    int datensaetze;
};

void PrintTo(const Kurzfall& f, std::ostream* os)
{
    *os << f.name;
}

// The text of the sample project as saved, with CR LF line ends, for the tests that cut or change
// it before writing.
[[nodiscard]] std::string vollesProjekt()
{
    return Projektdatei::text(beispielSatz());
}

// The first `zeilen` lines, each with its CR LF.
[[nodiscard]] std::string ersteZeilen(const std::string& text, int zeilen)
{
    std::size_t ende = 0;
    for (int z = 0; z < zeilen; ++z) {
        // Continues behind the CR LF just found: for "16x24\r\n" the first round gives 5 + 2 = 7.
        // The text must have at least `zeilen` lines, as the sum would wrap round on a search that
        // finds nothing.
        ende = text.find("\r\n", ende) + 2;
    }
    return text.substr(0, ende);
}

// Takes out every LF, so each CR LF becomes a single CR. The text is passed by value and the
// caller's copy stays whole.
[[nodiscard]] std::string nurCr(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
}

class Sft2AsmUnvollstaendig : public ::testing::TestWithParam<Kurzfall> {};

TEST_P(Sft2AsmUnvollstaendig, WarnungOderMitStrictAbgelehnt)
{
    TempOrdner ordner;
    dateiSchreiben(ordner.datei("p.sft"), GetParam().inhalt);
    const auto e = starten(ordner, {"p.sft"}, "0");
    ASSERT_EQ(e.status, 0) << e.fehler;
    // The literal is split after \xBC because a hex escape takes in all hex digits that follow,
    // and the "b" of the next word is one.
    EXPECT_EQ(e.fehler, "sft2asm: p.sft: Warnung: nur " + std::to_string(GetParam().datensaetze) +
                            " von 256 Datens\xC3\xA4tzen gelesen; die \xC3\xBC"
                            "brigen Zeichen sind vorbelegt\n");
    MODUL_ALLGEMEIN::Zeichensatz wieImEditor;
    // Preset first, then read: records missing from the text keep the preset glyph. In the other
    // order the presets would wipe out what was read.
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(wieImEditor);
    Projektdatei::einlesen(wieImEditor, GetParam().inhalt);
    EXPECT_EQ(dateiLesen(ordner.datei("OUT_16x24.asm")), *Export::text(wieImEditor, "01.01.1970"));

    // Without this the file of the first run would still be there, and the listing at the end
    // could not show that --strict writes nothing.
    std::filesystem::remove(ordner.datei("OUT_16x24.asm"));
    const auto streng = starten(ordner, {"--strict", "p.sft"}, "0");
    EXPECT_EQ(streng.status, 1);
    // The same count as in the warning, now given as the reason for the refusal.
    EXPECT_NE(streng.fehler.find("nur " + std::to_string(GetParam().datensaetze) + " von 256"), std::string::npos)
        << streng.fehler;
    EXPECT_EQ(ordner.eintraege(), std::vector<std::string>{"p.sft"});
}

// 101 lines are the dimensions and 100 records. With the dimensions alone no record is read and
// all glyphs are presets. The last case shows that records are counted alike when lines end in CR
// only.
INSTANTIATE_TEST_SUITE_P(Faelle, Sft2AsmUnvollstaendig,
                         ::testing::Values(Kurzfall{"Abgeschnitten", ersteZeilen(vollesProjekt(), 101), 100},
                                           Kurzfall{"NurKopf", "16x24\r\n", 0},
                                           Kurzfall{"NurCrAbgeschnitten", nurCr(ersteZeilen(vollesProjekt(), 101)),
                                                    100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sft2AsmProzess, VollstaendigOhneWarnungAuchMitStrict)
{
    TempOrdner ordner;
    projektAnlegen(ordner);
    // --strict turns only the warning into a refusal; a complete project passes with the same
    // output as without it.
    const auto e = starten(ordner, {"--strict", "p.sft"}, "0");
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.fehler, "");
    EXPECT_EQ(dateiLesen(ordner.datei("OUT_16x24.asm")), *Export::text(beispielSatz(), "01.01.1970"));
}

TEST(Sft2AsmProzess, ByteOrderMarkWirdUebersprungen)
{
    TempOrdner ordner;
    // The three bytes are the UTF-8 byte order mark that some editors put at the start. If they
    // were read as part of the first line, the dimensions would not be recognised.
    dateiSchreiben(ordner.datei("bom.sft"), "\xEF\xBB\xBF" + vollesProjekt());
    const auto e = starten(ordner, {"bom.sft"}, "0");
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(e.fehler, "");
    // The project and the output under its usual name, so the dimensions were read as 16x24.
    EXPECT_EQ(ordner.eintraege().size(), 2u);
    EXPECT_EQ(dateiLesen(ordner.datei("OUT_16x24.asm")), *Export::text(beispielSatz(), "01.01.1970"));
}

// As an ordinary user: a write-protected output stays; a writable one in a folder that
// forbids new files is written in place.
TEST(Sft2AsmProzess, SchreibschutzDerAusgabeBleibt)
{
    TempOrdner ordner;
    projektAnlegen(ordner);
    dateiSchreiben(ordner.datei("OUT_16x24.asm"), "geschuetzt");
    ASSERT_EQ(::chmod(ordner.datei("OUT_16x24.asm").c_str(), 0444), 0);
    // Everyone may create and replace files in the folder. The refusal must therefore come from
    // the protection of the file itself, which writing a new file and renaming it over the old one
    // would get round.
    ASSERT_EQ(::chmod(ordner.pfad().c_str(), 0777), 0);
    // The braces set the ordinary user and no memory limit.
    const auto e = starten(ordner, {"p.sft"}, "0", nullptr, {true, 0});
    EXPECT_EQ(e.status, 1) << e.fehler;
    EXPECT_NE(e.fehler.find("schreibgesch\xC3\xBCtzt"), std::string::npos) << e.fehler;
    EXPECT_NE(e.fehler.find("OUT_16x24.asm"), std::string::npos) << e.fehler;
    EXPECT_EQ(dateiLesen(ordner.datei("OUT_16x24.asm")), "geschuetzt");

    ASSERT_EQ(::chmod(ordner.datei("OUT_16x24.asm").c_str(), 0666), 0);
    // Now the other way round: the file may be written, but the folder takes no new entry. A
    // temporary file beside the output is impossible, so the old file has to be written directly.
    ASSERT_EQ(::chmod(ordner.pfad().c_str(), 0555), 0);
    const auto anOrt = starten(ordner, {"p.sft"}, "0", nullptr, {true, 0});
    // Given back before the results are checked, so that a failed check cannot leave a folder
    // behind whose entries cannot be removed.
    ASSERT_EQ(::chmod(ordner.pfad().c_str(), 0700), 0);
    EXPECT_EQ(anOrt.status, 0) << anOrt.fehler;
    EXPECT_EQ(dateiLesen(ordner.datei("OUT_16x24.asm")), *Export::text(beispielSatz(), "01.01.1970"));
}

// One line larger than the memory the process may have: a message and exit 1, no abort.
// A 96 MB line is read within 64 MB of address space: cut to one more pixel than any grid
// has, so the export refuses it by its length instead of running out of memory.
TEST(Sft2AsmProzess, RiesigeZeileKostetKeinenSpeicher)
{
    TempOrdner ordner;
    // 96 << 20 is 100663296 characters in a single glyph line, far more than the 384 that belong
    // there.
    dateiSchreiben(ordner.datei("riesig.sft"), "16x24\r\n" + std::string(std::size_t{96} << 20U, '1'));
    // The limit of 64 << 20 bytes covers the whole process, program and libraries included, so the
    // line cannot be held in memory even once.
    const auto e = starten(ordner, {"riesig.sft"}, "0", nullptr, {false, rlim_t{64} << 20U});
    EXPECT_EQ(e.status, 1) << e.fehler;
    // The words come from the export's length check; a failed allocation would have ended in
    // another message or an abort.
    EXPECT_NE(e.fehler.find("riesig.sft: Export abgelehnt"), std::string::npos) << e.fehler;
    EXPECT_EQ(ordner.eintraege(), std::vector<std::string>{"riesig.sft"});
}

// A file with CR-only line ends (an old Mac editor's) is the whole project, no warning.
TEST(Sft2AsmProzess, NurCrIstDasGanzeProjekt)
{
    TempOrdner ordner;
    dateiSchreiben(ordner.datei("p.sft"), nurCr(vollesProjekt()));
    // --strict would refuse the file if even one of the 256 records were missed, so status 0
    // proves that each CR was taken as a line end.
    const auto e = starten(ordner, {"--strict", "p.sft"}, "0");
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(e.fehler, "");
    MODUL_ALLGEMEIN::Zeichensatz wieImEditor;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(wieImEditor);
    // The comparison set is read from the text with CR LF; both kinds of line end must lead to the
    // same output.
    Projektdatei::einlesen(wieImEditor, vollesProjekt());
    EXPECT_EQ(dateiLesen(ordner.datei("OUT_16x24.asm")), *Export::text(wieImEditor, "01.01.1970"));
}

} // namespace
