// The built `sft` program as a build or a terminal runs it.
#include "cli/Sft.hpp"
#include "glyphs/Bitmap.hpp"
#include "project/Projektdatei.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"
#include "tests/support/Schriften.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

// Folder of the fixtures. The paths built from it must work from any folder, since the first test
// starts its programs in temporary ones.
const std::string DATEN = ZEICHENSATZ_TESTDATEN;

TEST(SftProzess, ExportInDenAktuellenOrdnerUndAufruffehler)
{
    testhilfen::TempOrdner sft;
    testhilfen::TempOrdner sft2asm;
    const std::string projekt = DATEN + "/16x24_export.sft";
    // Both programs run with SOURCE_DATE_EPOCH=0, the usual way to pin a build's date, so the
    // clock cannot make their tables differ.
    const testhilfen::ProzessOptionen epoche{sft.pfad(), {"SOURCE_DATE_EPOCH"}, {"SOURCE_DATE_EPOCH=0"}};
    const auto lauf = testhilfen::prozessStarten(SFT_PROGRAMM, {"export", projekt}, epoche);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(lauf.fehler, "");
    ASSERT_EQ(sft.eintraege(), std::vector<std::string>{"OUT_16x24.asm"});

    // Only the folder changes; both programs choose the same file name.
    auto vergleich = epoche;
    vergleich.ordner = sft2asm.pfad();
    ASSERT_EQ(testhilfen::prozessStarten(SFT2ASM_PROGRAMM, {projekt}, vergleich).status, 0);
    EXPECT_EQ(testhilfen::dateiLesen(sft.datei("OUT_16x24.asm")),
              testhilfen::dateiLesen(sft2asm.datei("OUT_16x24.asm")));

    const auto show = testhilfen::prozessStarten(SFT_PROGRAMM, {"show", projekt, "A"});
    EXPECT_EQ(show.status, 0) << show.fehler;
    // The literal is split because "b" is a hex digit and would be read as part of \x9F.
    EXPECT_EQ(show.aus.substr(0, show.aus.find('\n')), "65 \"A\" A; Gro\xC3\x9F"
                                                       "buchstabe");
    // One title line and 24 rows; a project without metrics gets no line for them.
    EXPECT_EQ(std::count(show.aus.begin(), show.aus.end(), '\n'), 25);

    const auto ohne = testhilfen::prozessStarten(SFT_PROGRAMM, {});
    EXPECT_EQ(ohne.status, 2);
    EXPECT_EQ(ohne.aus, "");
    EXPECT_EQ(ohne.fehler, "sft: kein Befehl angegeben\nHilfe: sft --help\n");
}

// The program opens FreeType, libpng and zlib only when a command needs them: as a process, a
// TrueType and a packed PSF import write the very projects the command writes in this test
// (which links the libraries), and a sheet is written and read back by verify and the import.
TEST(SftProzess, SchriftUndPngLesenMitDenErstBeiBedarfGeoeffnetenBibliotheken)
{
    testhilfen::TempOrdner ordner;
    const auto import = testhilfen::prozessStarten(
        SFT_PROGRAMM, {"import", "--pixel-size", "20", "-o", ordner.datei("prozess.sft"), importhilfen::DEJAVU_MONO});
    ASSERT_EQ(import.status, 0) << import.fehler;
    std::ostringstream aus;
    std::ostringstream fehler;
    ASSERT_EQ(
        Sft::ausfuehren({"import", "--pixel-size", "20", "-o", ordner.datei("hier.sft"), importhilfen::DEJAVU_MONO},
                        aus, fehler),
        0)
        << fehler.str();
    EXPECT_EQ(testhilfen::dateiLesen(ordner.datei("prozess.sft")), testhilfen::dateiLesen(ordner.datei("hier.sft")));

    const std::string projekt = DATEN + "/16x24_export.sft";
    const std::string bogen = ordner.datei("bogen.png");
    ASSERT_EQ(testhilfen::prozessStarten(SFT_PROGRAMM, {"export", "--format", "png", "-o", bogen, projekt}).status, 0);
    const auto verify = testhilfen::prozessStarten(SFT_PROGRAMM, {"verify", "--format", "png", projekt, bogen});
    EXPECT_EQ(verify.status, 0) << verify.aus << verify.fehler;
    const auto zurueck = testhilfen::prozessStarten(
        SFT_PROGRAMM, {"import", "--sheet", "16x16", "-o", ordner.datei("bogen.sft"), bogen});
    EXPECT_EQ(zurueck.status, 0) << zurueck.fehler;
    const auto vorher = Projektdatei::mitEigenerDimensionLesen(projekt);
    const auto nachher = Projektdatei::mitEigenerDimensionLesen(ordner.datei("bogen.sft"));
    ASSERT_TRUE(vorher && nachher);
    for (std::size_t c = 0; c < 256; ++c) {
        EXPECT_EQ(Glyphen::Bitmap::ausBittext(nachher->SYMBOLE[c], 16, 24, Glyphen::Regel::Export),
                  Glyphen::Bitmap::ausBittext(vorher->SYMBOLE[c], 16, 24, Glyphen::Regel::Export))
            << "Code " << c;
    }

    // A packed console font goes through zlib, opened on first use too.
    const auto gepackt =
        testhilfen::prozessStarten(SFT_PROGRAMM, {"import", "-o", ordner.datei("psf.sft"), importhilfen::TERMINUS_PSF});
    ASSERT_EQ(gepackt.status, 0) << gepackt.fehler;
    std::ostringstream psfAus;
    std::ostringstream psfFehler;
    ASSERT_EQ(
        Sft::ausfuehren({"import", "-o", ordner.datei("psf-hier.sft"), importhilfen::TERMINUS_PSF}, psfAus, psfFehler),
        0)
        << psfFehler.str();
    EXPECT_EQ(testhilfen::dateiLesen(ordner.datei("psf.sft")), testhilfen::dateiLesen(ordner.datei("psf-hier.sft")));

    const std::string kaputt = ordner.datei("kaputt.png");
    testhilfen::dateiSchreiben(kaputt, "\x89PNG");
    const auto falsch = testhilfen::prozessStarten(SFT_PROGRAMM, {"verify", "--format", "png", projekt, kaputt});
    EXPECT_EQ(falsch.status, 1);
    EXPECT_NE(falsch.fehler.find("kein lesbares PNG"), std::string::npos) << falsch.fehler;
}

// FreeType, Brotli, libpng and zlib are opened on first use only while no call of the
// program goes to them directly: a function added to the import, the PNG or the WOFF2 code
// without its stand-in in app/ would bind the library at every start again, which only this
// shows.
TEST(SftProzess, StartetOhneFreeTypeBrotliPngUndZlib)
{
    const auto elf = testhilfen::prozessStarten("/usr/bin/readelf", {"-d", "-W", SFT_PROGRAMM});
    ASSERT_EQ(elf.status, 0) << elf.fehler;
    ASSERT_NE(elf.aus.find("(NEEDED)"), std::string::npos) << elf.aus;
    for (const char* bibliothek :
         {"libfreetype", "libbrotlienc", "libbrotlidec", "libfontconfig", "libpng", "libz.so"}) {
        EXPECT_EQ(elf.aus.find(bibliothek), std::string::npos) << bibliothek << "\n" << elf.aus;
    }
}

// Both programs start without the shared C++ runtime and the maths library: loading and
// relocating them took a third of a run of sft2asm.
TEST(SftProzess, StartenOhneGeteilteCxxLaufzeitUndLibm)
{
    for (const char* programm : {SFT_PROGRAMM, SFT2ASM_PROGRAMM}) {
        const auto elf = testhilfen::prozessStarten("/usr/bin/readelf", {"-d", "-W", programm});
        ASSERT_EQ(elf.status, 0) << elf.fehler;
        ASSERT_NE(elf.aus.find("(NEEDED)"), std::string::npos) << elf.aus;
        for (const char* bibliothek : {"libstdc++", "libgcc_s", "libm.so"}) {
            EXPECT_EQ(elf.aus.find(bibliothek), std::string::npos) << programm << ": " << bibliothek << "\n" << elf.aus;
        }
    }
}

// sft2asm writes to its descriptors and builds no stream: setting up iostreams and the C++
// locale was a tenth of its start. A stream somewhere on its way (an include of <iostream>,
// a string stream) links that set-up in again, which this shows.
TEST(SftProzess, Sft2AsmOhneIostreams)
{
    const auto symbole = testhilfen::prozessStarten("/usr/bin/readelf", {"-s", "-W", SFT2ASM_PROGRAMM});
    ASSERT_EQ(symbole.status, 0) << symbole.fehler;
    ASSERT_NE(symbole.aus.find("main"), std::string::npos) << "keine Symbole";
    for (const char* symbol : {"_ZNSt8ios_base4InitC", "_ZNSt6locale13_S_initialize"}) {
        EXPECT_EQ(symbole.aus.find(symbol), std::string::npos) << symbol;
    }
}

} // namespace
