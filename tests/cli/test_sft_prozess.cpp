// The built `sft` program as a build or a terminal runs it.
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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

} // namespace
