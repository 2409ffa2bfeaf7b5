// The import dialog on its own (options, live preview, report) and from the main
// window's "Schrift" menu: OK applies one undoable step, Cancel changes nothing.
#include "import/Installiert.hpp"
#include "ui/import/Form_IMPORT.hpp"
#include "ui/import/Form_SCHRIFTWAHL.hpp"

#include "export/seed/Export.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Schriften.hpp"
#include "tests/ui/FensterTest.hpp"
#include "tests/ui/Objektnamen.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using importhilfen::laden;

// ZEICHENSATZ_TESTDATEN is a macro from the build with the folder of the test data, so the tests
// do not depend on the directory they are started in.
const std::string KLEIN_BDF = std::string(ZEICHENSATZ_TESTDATEN) + "/import/klein.bdf";

// Reads the report as the user sees it in the dialog, which ties the tests to the displayed text
// and not just to the numbers in the result.
[[nodiscard]] QString bericht(const Form_IMPORT& d)
{
    return d.findChild<QPlainTextEdit*>(QStringLiteral("Text_BERICHT"))->toPlainText();
}

[[nodiscard]] QSpinBox* zahl(const Form_IMPORT& d, const char* name)
{
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. The failure names the missing field; a caller that goes on with
    // the pointer may check it again.
    auto* feld = d.findChild<QSpinBox*>(QString::fromLatin1(name));
    EXPECT_NE(feld, nullptr) << name;
    return feld;
}

TEST(FormImport, OptionenAendernVorschauUndBericht)
{
    // A preset 8x8 set is the target, kept in a variable so the test can compare codes the import
    // leaves alone.
    const auto ziel = importhilfen::vorbelegt(8, 8);
    Form_IMPORT d(laden(KLEIN_BDF), ziel, 'A');
    ASSERT_NE(d.findChild<QComboBox*>(QStringLiteral("Combo_SCHNITT")), nullptr);
    // Searched for directly, since zahl() would report the expected absence as a failure.
    EXPECT_EQ(d.findChild<QSpinBox*>(QStringLiteral("Spin_PIXELGROESSE")), nullptr); // a bitmap font
    ASSERT_TRUE(d.ergebnis());
    EXPECT_TRUE(bericht(d).contains(QStringLiteral("Übernommen: 3 Codes"))) << bericht(d).toStdString();
    EXPECT_EQ(importhilfen::zeilen(d.ergebnis()->satz, 'A')[0], "..#.....");

    // Moves the glyph two columns to the right: the pixel in row 0 goes from column 2 to column 4.
    // The result is new as soon as the value is set, without any button.
    zahl(d, "Spin_VERSATZ_X")->setValue(2);
    EXPECT_EQ(importhilfen::zeilen(d.ergebnis()->satz, 'A')[0], "....#...");
    zahl(d, "Spin_CODE_VON")->setValue('B');
    EXPECT_EQ(d.ergebnis()->bericht.uebernommen, 2); // "g" and the euro sign
    // With the range starting at 'B', 'A' is no longer imported and has to show the target's
    // glyph, not the one of the preview before.
    EXPECT_EQ(d.ergebnis()->satz.SYMBOLE['A'], ziel.SYMBOLE['A']);

    // A range the import refuses: the reason instead of a report, and no OK.
    zahl(d, "Spin_CODE_BIS")->setValue(10);
    // The range now runs from 66 to 10. With no result there is nothing OK could apply, so the
    // button has to be disabled too.
    EXPECT_FALSE(d.ergebnis());
    EXPECT_TRUE(bericht(d).contains(QStringLiteral("Codebereich"))) << bericht(d).toStdString();
    auto* ok = d.findChild<QPushButton*>(QStringLiteral("Command_IMPORTIEREN"));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled());
}

TEST(FormImport, UmrissschriftMitPixelgroesse)
{
    Form_IMPORT d(laden(importhilfen::DEJAVU_MONO), importhilfen::vorbelegt(16, 24), 'A');
    auto* groesse = zahl(d, "Spin_PIXELGROESSE");
    ASSERT_NE(groesse, nullptr);
    EXPECT_EQ(groesse->value(), 0); // the largest without a cut
    ASSERT_TRUE(d.ergebnis());
    // The automatic size must fit the 16x24 cell, so the list of cut glyphs is empty. The report
    // has to say how the size was chosen.
    EXPECT_TRUE(d.ergebnis()->bericht.beschnitten.empty());
    EXPECT_TRUE(bericht(d).contains(QStringLiteral("die größte, bei der Auf- und Abstieg der Schrift")))
        << bericht(d).toStdString();
    // 40 pixels do not fit into 24 rows. A size set by hand is kept all the same, and the report
    // names the glyphs that were cut.
    groesse->setValue(40);
    ASSERT_TRUE(d.ergebnis());
    EXPECT_EQ(d.ergebnis()->pixelGroesse, 40);
    EXPECT_TRUE(bericht(d).contains(QStringLiteral("Beschnitten:"))) << bericht(d).toStdString();
}

// Runs the import from the main window, with the file dialog answered by the fake platform.
class ImportMenue : public FensterTest {
protected:
    Form_IMPORT* dialogOeffnen(const std::string& pfad)
    {
        // Queues the chosen file and triggers the menu entry. The dialog stays open when the
        // trigger returns, so the caller can work with it; a null result means that none was
        // opened, which the tests for unreadable files rely on.
        plattform.dateiAntworten.push_back(
            Plattform::DateiWahl{QString::fromStdString(pfad), QFileInfo(QString::fromStdString(pfad)).fileName()});
        kind<QAction>("MENUE_SCHRIFT_IMPORTIEREN")->trigger();
        return fenster->findChild<Form_IMPORT*>(QStringLiteral("Form_IMPORT"));
    }
};

TEST_F(ImportMenue, OkWendetAnUndRueckgaengigNimmtZurueck)
{
    klickZelle(0); // a picture on the grid that is not stored: the import drops it, undo brings it
    // A copy, taken because satz shows the session's current state and will change with the
    // import.
    const auto vorher = satz;
    const std::string vorherBild = bild();
    Form_IMPORT* d = dialogOeffnen(importhilfen::TERMINUS_PCF);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(plattform.dateiDialoge.size(), 1U);
    EXPECT_EQ(plattform.dateiDialoge[0].filter, Form_IMPORT::dateiFilter());
    EXPECT_EQ(satz.SYMBOLE, vorher.SYMBOLE); // nothing before OK
    ASSERT_TRUE(d->ergebnis());
    // Copied before OK is clicked, so the comparison does not depend on the dialog still being
    // there.
    const auto erwartet = d->ergebnis()->satz;

    // The expected message is set before the click, since the report comes up while the click is
    // handled.
    plattform.erwarteteMeldungen.push_back(TestPlattform::Erwartung::mit(QStringLiteral("Übernommen: 246 Codes")));
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Command_IMPORTIEREN")), Qt::LeftButton);
    EXPECT_EQ(satz.SYMBOLE, erwartet.SYMBOLE);
    // An import replaces pictures and leaves the remarks alone.
    EXPECT_EQ(satz.BEMERKUNGEN, vorher.BEMERKUNGEN);
    // The grid shows the imported glyph of the code on it.
    EXPECT_EQ(bild(), erwartet.SYMBOLE[65]);

    // One undo has to bring back the stored glyphs and the unsaved picture on the grid together;
    // two steps would leave the user halfway.
    fenster->sitzung().rueckgaengig();
    EXPECT_EQ(satz.SYMBOLE, vorher.SYMBOLE);
    EXPECT_EQ(bild(), vorherBild);
    fenster->sitzung().wiederholen();
    EXPECT_EQ(satz.SYMBOLE, erwartet.SYMBOLE);
}

// A device font through the same menu: recognised by its content, placed at its baseline.
TEST_F(ImportMenue, GeraeteschriftWieJedeSchrift)
{
    // A C header and not a font file in the usual sense. It goes through the same menu entry and
    // file dialog as the others.
    Form_IMPORT* d = dialogOeffnen(std::string(ZEICHENSATZ_TESTDATEN) + "/import/geraet/gfx_fontconvert.h");
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->ergebnis()) << bericht(*d).toStdString();
    EXPECT_TRUE(bericht(*d).contains(QStringLiteral("Adafruit-GFX-Schrift"))) << bericht(*d).toStdString();
    EXPECT_EQ(d->ergebnis()->bericht.uebernommen, 3);
    // 'A' one column right (the font's 'C' reaches left of the pen), its top on row 0.
    EXPECT_EQ(importhilfen::zeilen(d->ergebnis()->satz, 'A')[0], "...#............");
    EXPECT_EQ(importhilfen::zeilen(d->ergebnis()->satz, 'A')[6], ".#...#..........");
    // Kept before OK for the comparison with the session afterwards.
    const std::string erwartet = d->ergebnis()->satz.SYMBOLE['A'];
    plattform.erwarteteMeldungen.push_back(TestPlattform::Erwartung::mit(QStringLiteral("Übernommen: 3 Codes")));
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Command_IMPORTIEREN")), Qt::LeftButton);
    EXPECT_EQ(satz.SYMBOLE['A'], erwartet);
}

TEST_F(ImportMenue, AbbrechenAendertNichts)
{
    const auto vorher = satz;
    // The glyphs alone would not show an import that was applied and undone again, so the number
    // of undo steps is compared as well.
    const auto schritte = fenster->sitzung().verlauf().count();
    Form_IMPORT* d = dialogOeffnen(importhilfen::DEJAVU_MONO);
    ASSERT_NE(d, nullptr);
    // Changes an option first, so the preview is worked out anew and still must not reach the
    // session.
    zahl(*d, "Spin_PIXELGROESSE")->setValue(12);
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Command_ABBRECHEN")), Qt::LeftButton);
    EXPECT_EQ(satz.SYMBOLE, vorher.SYMBOLE);
    EXPECT_EQ(fenster->sitzung().verlauf().count(), schritte);
}

TEST_F(ImportMenue, UnlesbareSchriftUndTabelleInFalscherDimensionSindMeldungen)
{
    const QString kaputt = pfad(QStringLiteral("kaputt.ttf"));
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The name ends in .ttf but the content is no font. The message has to name the file, and no
    // dialog may open.
    f.write("keine Schrift");
    f.close();
    plattform.erwarteteMeldungen.push_back(TestPlattform::Erwartung::mit(kaputt));
    EXPECT_EQ(dialogOeffnen(kaputt.toStdString()), nullptr);

    // The table is exported while the session is still 16x24. After the change to 8x8 it no longer
    // fits, and the message has to state the table's own dimension.
    const auto text = Export::text(satz, "01.01.2027");
    ASSERT_TRUE(text) << text.meldung();
    const std::string tabelle = bytes(pfad(QStringLiteral("OUT_16x24.asm")));
    testhilfen::dateiSchreiben(tabelle, *text);
    ASSERT_TRUE(fenster->sitzung().dimensionAendern({8, 8}));
    plattform.erwarteteMeldungen.push_back(TestPlattform::Erwartung::mit(QStringLiteral("16 × 24")));
    EXPECT_EQ(dialogOeffnen(tabelle), nullptr);
}

// The installed families in a list with a search field: words typed narrow it, the first
// match is chosen, "Importieren..." opens the import dialog on that family's file; a search
// nothing matches leaves nothing to import.
TEST_F(ImportMenue, InstallierteSchriftAusDerListe)
{
    kind<QAction>("MENUE_SCHRIFT_INSTALLIERT")->trigger();
    auto* wahl = fenster->findChild<Form_SCHRIFTWAHL*>(QStringLiteral("Form_SCHRIFTWAHL"));
    ASSERT_NE(wahl, nullptr);
    // Each control needs an object name, because tests like this one find them by it.
    EXPECT_TRUE(objektnamen::ohneNamen(wahl).isEmpty()) << objektnamen::ohneNamen(wahl).join(", ").toStdString();
    auto* liste = wahl->findChild<QListWidget*>(QStringLiteral("Liste_FAMILIEN"));
    auto* suche = wahl->findChild<QLineEdit*>(QStringLiteral("Text_SUCHE"));
    auto* importieren = wahl->findChild<QPushButton*>(QStringLiteral("Command_IMPORTIEREN"));
    EXPECT_EQ(liste->count(), static_cast<int>(Import::installierteFamilien().size()));
    // Typed key by key, so the list is narrowed as it is for a user. With no match left the button
    // must be disabled, or it would open a dialog for no family.
    QTest::keyClicks(suche, QStringLiteral("gibt es nicht"));
    EXPECT_EQ(liste->count(), 0);
    EXPECT_FALSE(importieren->isEnabled());
    suche->clear();
    QTest::keyClicks(suche, QStringLiteral("sans MONO"));
    ASSERT_GE(liste->count(), 1);
    // Upper and lower case do not matter, and the first match is selected without a click on the
    // list.
    EXPECT_EQ(wahl->familie(), QStringLiteral("DejaVu Sans Mono"));
    QTest::mouseClick(importieren, Qt::LeftButton);
    auto* d = fenster->findChild<Form_IMPORT*>(QStringLiteral("Form_IMPORT"));
    ASSERT_NE(d, nullptr);
    // Shows that the chosen family, and not some other font, arrived in the import dialog.
    EXPECT_TRUE(d->findChild<QLabel*>(QStringLiteral("Label_SCHRIFT"))->text().contains(QStringLiteral("DejaVu")));
    d->reject();
    EXPECT_TRUE(plattform.eingaben.empty()); // no name to type
}

TEST(Schriftwahl, JedesWortDerSucheMussVorkommen)
{
    const QStringList familien{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono"),
                               QStringLiteral("Liberation Mono"), QStringLiteral("Terminus")};
    // An empty search lets all families through, in their given order.
    EXPECT_EQ(Schriftwahl::passend(familien, QString()), familien);
    EXPECT_EQ(Schriftwahl::passend(familien, QStringLiteral("mono")),
              (QStringList{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")}));
    // Spaces around and between the words do not count, nor does their order. Both words must
    // occur: "Liberation Mono" lacks the one and "DejaVu Sans" the other, so one family remains.
    EXPECT_EQ(Schriftwahl::passend(familien, QStringLiteral("  MONO   dejavu ")),
              QStringList{QStringLiteral("DejaVu Sans Mono")});
    EXPECT_TRUE(Schriftwahl::passend(familien, QStringLiteral("courier")).isEmpty());
}

TEST(FormImport, JedesSteuerelementHatSeinenNamen)
{
    // A bitmap font and an outline font, since the field for the pixel size exists for outline
    // fonts but not for bitmap ones. One font alone would leave a control unchecked.
    for (const std::string& pfad : {importhilfen::TERMINUS_PCF, importhilfen::DEJAVU_MONO}) {
        Form_IMPORT d(laden(pfad), importhilfen::vorbelegt(16, 24), 'A');
        const QStringList ohne = objektnamen::ohneNamen(&d);
        EXPECT_TRUE(ohne.isEmpty()) << pfad << ": " << ohne.join(QStringLiteral(", ")).toStdString();
    }
}

} // namespace

namespace {

// The font file changes under the open dialog (a rebuild cuts it short, a copy writes
// another font over it): the preview keeps working from what it read, no crash, no message.
TEST(FormImport, VorschauUeberstehtDieSchrumpfendeSchrift)
{
    // Works on a copy in a temporary folder, because the test overwrites the font file.
    testhilfen::TempOrdner ordner;
    const std::string kopie = ordner.datei("schrift.ttf");
    testhilfen::dateiSchreiben(kopie, testhilfen::dateiLesen(importhilfen::DEJAVU_MONO));
    Form_IMPORT d(laden(kopie), importhilfen::vorbelegt(16, 24), 'A');
    auto* groesse = zahl(d, "Spin_PIXELGROESSE");
    groesse->setValue(20);
    ASSERT_TRUE(d.ergebnis());
    const std::string vorher = d.ergebnis()->satz.SYMBOLE['A'];

    // Three kinds of change: 100 zero bytes, an empty file and a valid font of another kind. The
    // last would be read without an error, so just the comparison of the glyph can reveal it.
    for (const std::string& neu : {std::string(100, '\0'), std::string(), testhilfen::dateiLesen(KLEIN_BDF)}) {
        testhilfen::dateiSchreiben(kopie, neu);
        // Setting 20 again would change nothing and start no new preview. The detour over 21
        // forces a fresh one at the size whose picture is known.
        groesse->setValue(21);
        groesse->setValue(20);
        ASSERT_TRUE(d.ergebnis()) << bericht(d).toStdString();
        EXPECT_EQ(d.ergebnis()->satz.SYMBOLE['A'], vorher);
        d.findChild<QListView*>(QStringLiteral("Liste_IMPORT"))->grab(); // painting reads nothing from the file either
    }
}

} // namespace
