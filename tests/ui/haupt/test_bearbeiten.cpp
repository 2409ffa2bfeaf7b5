// Drawing with the mouse, undo and redo, as the user does them in the main window.
#include "tests/ui/FensterTest.hpp"

#include "export/seed/Export.hpp"
#include "project/Projektdatei.hpp"
#include "tests/support/Hilfen.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>

#include <fstream>
#include <functional>
#include <vector>

namespace {

using MODUL_ALLGEMEIN::Dimension;

// Fixture for the editing tests: it reads the grid as a list of black cells, finds menu entries by
// object name and gives access to the window's session. The using lines make the named helpers
// public because the lambdas in the undo table are not members and get just a Bearbeiten
// reference. A lambda that needs a further helper from the base needs it listed here.
class Bearbeiten : public FensterTest {
public:
    // For the table of undo cases below.
    using FensterTest::klick;
    using FensterTest::klickZelle;
    using FensterTest::pfad;
    using FensterTest::plattform;
    using FensterTest::tippen;
    using FensterTest::zeigeCode;

protected:
    // The session behind the window. Tests count steps in its history and call undo and redo on it
    // where the menu entry itself is not what they check.
    Sitzung& sitzung() { return fenster->sitzung(); }

    // The indices of the black cells in ascending order, so an expected list must be sorted the
    // same way to compare equal.
    std::vector<int> schwarz() const
    {
        std::vector<int> aus;
        // 384 is 16 x 24. On a grid of another dimension this loop would not match the visible
        // cells, so it is for tests that stay at 16 x 24.
        for (int i = 0; i < 384; ++i) {
            if (fenster->raster().istSchwarz(i)) {
                aus.push_back(i);
            }
        }
        return aus;
    }

    // Looks up a menu entry by its object name; findChild also searches below the direct children,
    // so the menu it sits in does not matter. A missing name is reported here by a non-fatal
    // check, and the null pointer goes back to the caller.
    QAction* aktion(const char* name)
    {
        auto* a = fenster->menuBar()->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
};

// Row 2 of the 16 x 24 grid, cell c from the right.
int zelle(int zeile, int spalte)
{
    // The index of a cell at width 16, with the column counted from the right: zelle(2, 3) is 2 *
    // 16 + 3 = 35, and zelle(0, 15) = 15 is the top left corner.
    return zeile * 16 + spalte;
}

// A press on a white cell starts a black stroke, and the whole stroke from press to release is one
// undo step, however many cells it crosses.
TEST_F(Bearbeiten, StrichUeberEineZeileIstEinSchritt)
{
    klick("Command_CLEAR2");
    // Taken after the clearing, which can be a step of its own, so that the difference below
    // counts just the stroke.
    const int vorher = sitzung().verlauf().count();
    ziehen(zelle(2, 0), {mitte(zelle(2, 1)), mitte(zelle(2, 2)), mitte(zelle(2, 3))});
    EXPECT_EQ(schwarz(), (std::vector<int>{zelle(2, 0), zelle(2, 1), zelle(2, 2), zelle(2, 3)}));
    EXPECT_EQ(sitzung().verlauf().count(), vorher + 1);
    // One undo takes back the four cells together, and one redo brings the four back.
    sitzung().rueckgaengig();
    EXPECT_TRUE(schwarz().empty());
    sitzung().wiederholen();
    EXPECT_EQ(schwarz().size(), 4u);
}

// A fast mouse skips cells between two move events. The cells on the line between the two
// positions must be painted too, or the stroke would have holes.
TEST_F(Bearbeiten, SchnelleBewegungLaesstKeineLuecke)
{
    klick("Command_CLEAR2");
    // One move event from column 0 to column 10 of row 5, and one diagonally down.
    ziehen(zelle(5, 0), {mitte(zelle(5, 10)), mitte(zelle(8, 13))});
    // Built in ascending order to match schwarz(). Row 5 gives 80 to 90. The diagonal goes three
    // rows down and three columns on, so it meets one cell in each further row: 107, 124 and 141.
    std::vector<int> erwartet;
    for (int c = 0; c <= 10; ++c) {
        erwartet.push_back(zelle(5, c));
    }
    erwartet.push_back(zelle(6, 11));
    erwartet.push_back(zelle(7, 12));
    erwartet.push_back(zelle(8, 13));
    EXPECT_EQ(schwarz(), erwartet);
}

// The stroke leaves the grid on the right, moves down outside and comes back two rows lower with
// the button still held. The part outside paints nothing, and row 4 stays white.
TEST_F(Bearbeiten, AusserhalbDesRastersNichtsUndDerStrichGehtWeiter)
{
    klick("Command_CLEAR2");
    // Column 0 is the rightmost one, so 60 pixels right of its centre lies beside the grid. On the
    // way there from column 1 the stroke crosses column 0 of row 3, which is why that cell is
    // black too.
    const QPoint rechtsDaneben = mitte(zelle(3, 0)) + QPoint(60, 0);
    ziehen(zelle(3, 1), {rechtsDaneben, rechtsDaneben + QPoint(0, 30), mitte(zelle(5, 0)), mitte(zelle(5, 1))});
    // Back in at row 5 the line from outside first crosses column 0.
    EXPECT_EQ(schwarz(), (std::vector<int>{zelle(3, 0), zelle(3, 1), zelle(5, 0), zelle(5, 1)}));
}

// A press and release on the same cell must count once. If the release painted as well, the cell
// would flip back and the first check would find an empty grid.
TEST_F(Bearbeiten, KlickOhneBewegungSchaltetGenauEinmal)
{
    klick("Command_CLEAR2");
    klickZelle(40);
    EXPECT_EQ(schwarz(), std::vector<int>{40});
    // The second click starts on a black cell and so makes it white again.
    klickZelle(40);
    EXPECT_TRUE(schwarz().empty());
}

// The right button paints white whatever the colour of the pressed cell, unlike the left one,
// which takes the opposite of it.
TEST_F(Bearbeiten, RechteTasteRadiert)
{
    klick("Command_VOLL2");
    ziehen(zelle(0, 0), {mitte(zelle(0, 1)), mitte(zelle(0, 2))}, Qt::RightButton);
    for (int c = 0; c < 16; ++c) {
        // The stroke covered columns 0 to 2 of row 0; the columns from 3 on keep their black.
        EXPECT_EQ(fenster->raster().istSchwarz(zelle(0, c)), c > 2) << c;
    }
    // Right press on a white cell keeps it white.
    ziehen(zelle(0, 0), {}, Qt::RightButton);
    // Cell 0 was already white from the stroke above. A button that toggled would have made it
    // black here.
    EXPECT_FALSE(fenster->raster().istSchwarz(0));
}

// The cell under the press sets the colour for the whole stroke: it starts on black, so it paints
// white. The single move from column 4 to column 6 also covers column 5, and column 7 beyond its
// end stays black.
TEST_F(Bearbeiten, StrichAufSchwarzMaltWeiss)
{
    klick("Command_VOLL2");
    ziehen(zelle(1, 4), {mitte(zelle(1, 6))});
    EXPECT_FALSE(fenster->raster().istSchwarz(zelle(1, 4)));
    EXPECT_FALSE(fenster->raster().istSchwarz(zelle(1, 5)));
    EXPECT_FALSE(fenster->raster().istSchwarz(zelle(1, 6)));
    EXPECT_TRUE(fenster->raster().istSchwarz(zelle(1, 7)));
}

// ---- Every kind of step: undo brings back what was, redo what the action made ----------

// What the user sees and what the program keeps.
struct Zustand {
    // The records of all 256 codes, not just the one shown, so a step that changes or fails to
    // restore another code is noticed as well.
    std::array<std::string, 256> symbole, bemerkungen;
    int breite = 0, hoehe = 0;
    std::string name, datei;
    // Texts as they stand on the screen, which can differ from the stored records above while
    // something is unsaved.
    QString titel, code, bemerkungsfeld;
    // The picture on the grid, kept apart from the stored glyphs because a drawing is not in them
    // until it is saved.
    std::string bild;

    // The defaulted comparison takes in each field of the struct, so a field added here joins the
    // undo checks without further code; it only has to be filled in zustand().
    friend bool operator==(const Zustand&, const Zustand&) = default;
};

// One row of the undo table. The functions take a Bearbeiten reference because UndoSchritte is
// declared after this struct; a row that needs its helpers casts down, which holds because the
// test passes itself and is an UndoSchritte.
struct UndoFall {
    const char* name;
    std::function<void(Bearbeiten&)> vorbereiten; // before the state to come back to
    // Must change something that Zustand holds and make exactly one step; the test fails on an
    // action that does less or more.
    std::function<void(Bearbeiten&)> tun;
};

// Runs the rows of the undo table. It adds a snapshot of what is shown and stored, a standard
// stroke and a queued answer for the file dialog.
class UndoSchritte : public Bearbeiten, public ::testing::WithParamInterface<UndoFall> {
public:
    // Copies the values, so a snapshot stays as it was while the test goes on to change the window
    // and the glyph set.
    Zustand zustand()
    {
        Zustand z;
        z.symbole = satz.SYMBOLE;
        z.bemerkungen = satz.BEMERKUNGEN;
        z.breite = satz.DIMENSION2.BREITE;
        z.hoehe = satz.DIMENSION2.HOEHE;
        z.name = satz.PROJEKT_NAME;
        z.datei = satz.PROJEKT_DATEI;
        // From here on the values come from the window itself, so a step that restores the data
        // but leaves the display behind does not pass.
        z.titel = sichtbarerTitel(*fenster);
        z.code = feld("Text_ASCII_ZAHL")->text();
        z.bemerkungsfeld = feld("Text_BEMERKUNGEN2")->text();
        z.bild = bild();
        return z;
    }
    // A diagonal stroke in a single move: five rows down and five columns on, so it covers the six
    // cells 66, 83, 100, 117, 134 and 151.
    void zeichne() { ziehen(zelle(4, 2), {mitte(zelle(9, 7))}); }
    void waehle(const QString& pfad)
    {
        // Queues the answer before the dialog is opened by a click. The second part is the bare
        // file name, taken from the path.
        plattform.dateiAntworten.push_back(Plattform::DateiWahl{pfad, QFileInfo(pfad).fileName()});
    }
};

// Takes a snapshot before and after the action, then expects undo to give the first and redo the
// second, both through the menu entries.
TEST_P(UndoSchritte, RueckgaengigUndWiederholen)
{
    const UndoFall& f = GetParam();
    // Rows without a preparation leave the function empty, and calling an empty std::function
    // would throw.
    if (f.vorbereiten) {
        f.vorbereiten(*this);
    }
    // Both are taken after the preparation, which may itself make steps; the undo must lead back
    // to this point and not to the start of the test.
    const Zustand vorher = zustand();
    const int schritte = sitzung().verlauf().index();
    f.tun(*this);
    const Zustand nachher = zustand();
    // If the action had changed nothing, the comparisons after undo and redo would hold without
    // proving anything, so the test ends here.
    ASSERT_FALSE(nachher == vorher);
    // The index is the position in the history, so it grows by one for a new step even where older
    // steps are already there.
    EXPECT_EQ(sitzung().verlauf().index(), schritte + 1) << "ein Schritt";
    // With a step to take back, the entry carries the name of the step after the colon; without
    // one it is the bare word.
    EXPECT_TRUE(aktion("MENUE_RUECKGAENGIG")->text().startsWith(QStringLiteral("Rückgängig: ")));

    aktion("MENUE_RUECKGAENGIG")->trigger();
    EXPECT_TRUE(zustand() == vorher);
    // Picture and title are already part of the comparison above. They are compared again by
    // themselves so that a failure prints the two values instead of just false.
    EXPECT_EQ(zustand().bild, vorher.bild);
    EXPECT_EQ(zustand().titel.toStdString(), vorher.titel.toStdString());
    aktion("MENUE_WIEDERHOLEN")->trigger();
    EXPECT_TRUE(zustand() == nachher);
    EXPECT_EQ(zustand().bild, nachher.bild);
}

// The rows cover drawing, the buttons, storing, a new dimension, loading, creating a project and
// changing the code with unsaved work. A row's name becomes part of the test's name, where
// googletest takes letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Bearbeiten, UndoSchritte,
    ::testing::Values(
        UndoFall{"Strich", {}, [](Bearbeiten& t) { static_cast<UndoSchritte&>(t).zeichne(); }},
        UndoFall{"Klick", {}, [](Bearbeiten& t) { t.klickZelle(100); }},
        UndoFall{"Voll", {}, [](Bearbeiten& t) { t.klick("Command_VOLL2"); }},
        UndoFall{"Clear", {}, [](Bearbeiten& t) { t.klick("Command_CLEAR2"); }},
        UndoFall{"Rechts", {}, [](Bearbeiten& t) { t.klick("Command_RECHTS2"); }},
        UndoFall{"SymbolSpeichern",
                 [](Bearbeiten& t) {
                     // A drawing and a remark are both waiting, so the one save has to store both,
                     // and its undo has to bring both back as unsaved.
                     static_cast<UndoSchritte&>(t).zeichne();
                     t.tippen("Text_BEMERKUNGEN2", QStringLiteral("neu"));
                     // Queued in the preparation but said during the action: the project file does
                     // not exist yet when the save writes it.
                     t.plattform.erwarteteMeldungen.emplace_back(QStringLiteral("Neues Projekt wird angelegt"));
                 },
                 [](Bearbeiten& t) { t.klick("Command_SYMBOL2_speichern"); }},
        UndoFall{"Dimension",
                 [](Bearbeiten& t) {
                     // The unsaved stroke makes the program ask before the dimension changes,
                     // which is why an answer is queued along with the new size.
                     static_cast<UndoSchritte&>(t).zeichne();
                     t.plattform.eingabeAntworten.push_back(QStringLiteral("8x12"));
                     t.plattform.frageAntworten.push_back(0); // preset the drawn glyph away
                 },
                 [](Bearbeiten& t) { t.klick("Command_DIMMENSION2"); }},
        UndoFall{
            "ProjektLaden",
            [](Bearbeiten& t) {
                // A project whose glyphs are completely black, with a remark at 65, the code on
                // display. Loading it therefore changes the grid and the remark field as well as
                // the stored records.
                MODUL_ALLGEMEIN::Zeichensatz fremd;
                for (auto& s : fremd.SYMBOLE) {
                    s = std::string(384, '1');
                }
                fremd.BEMERKUNGEN[65] = "geladen";
                // The stream is a temporary and closes at the end of this statement, so the file
                // is complete on disk before the action loads it. Binary mode keeps the line ends
                // as Projektdatei::text wrote them.
                std::ofstream(QFile::encodeName(t.pfad(QStringLiteral("fremd.sft"))).toStdString(), std::ios::binary)
                    << Projektdatei::text(fremd);
                static_cast<UndoSchritte&>(t).waehle(t.pfad(QStringLiteral("fremd.sft")));
            },
            [](Bearbeiten& t) { t.klick("Command_DATEI_LADEN2"); }},
        UndoFall{"ProjektAnlegen",
                 [](Bearbeiten& t) {
                     // No such file exists, so choosing it creates the project. The message is
                     // expected twice, where a plain save to a missing file expects it once.
                     static_cast<UndoSchritte&>(t).waehle(t.pfad(QStringLiteral("neu.sft")));
                     t.plattform.erwarteteMeldungen.emplace_back(QStringLiteral("Neues Projekt wird angelegt"));
                     t.plattform.erwarteteMeldungen.emplace_back(QStringLiteral("Neues Projekt wird angelegt"));
                 },
                 [](Bearbeiten& t) { t.klick("Command_DATEI_LADEN2"); }},
        UndoFall{"WeiterBehaeltDasBildAlsEntwurf", [](Bearbeiten& t) { static_cast<UndoSchritte&>(t).zeichne(); },
                 [](Bearbeiten& t) { t.klick("Command_ASCII_PLUS"); }},
        UndoFall{"OkBehaeltDieBemerkungAlsEntwurf",
                 [](Bearbeiten& t) { t.tippen("Text_BEMERKUNGEN2", QStringLiteral("ungespeichert")); },
                 [](Bearbeiten& t) { t.zeigeCode(QStringLiteral("70")); }}),
    [](const auto& info) { return std::string(info.param.name); });

// "Export..." shows the code field's code as "ok" does: the same code, so the drawing stays on
// the grid, and no step is made.
TEST_F(UndoSchritte, ExportBehaeltDasBild)
{
    // This is a plain TEST_F on the fixture of the table, so it has no row and must not call
    // GetParam. The stroke is left unsaved on purpose: it is what the export could lose.
    zeichne();
    const Zustand vorher = zustand();
    const int schritte = sitzung().verlauf().count();
    plattform.erwarteteMeldungen.push_back(
        TestPlattform::Erwartung::mit(QStringLiteral("Erfolgreich gespeichert in: ")));
    klick("Command_EXPORT");
    EXPECT_TRUE(zustand() == vorher);
    EXPECT_EQ(sitzung().verlauf().count(), schritte);
    // The export neither stored the drawing nor dropped it, so it still counts as unsaved.
    EXPECT_TRUE(sitzung().ungespeichert());
}

// Changing the code with nothing unsaved loses nothing, so there is nothing to take back: the
// history stays as it was and the undo entry is disabled and shows its bare text.
TEST_F(Bearbeiten, CodewechselOhneUngespeichertesIstKeinSchritt)
{
    const int schritte = sitzung().verlauf().count();
    klick("Command_ASCII_PLUS");
    zeigeCode(QStringLiteral("90"));
    EXPECT_EQ(sitzung().verlauf().count(), schritte);
    EXPECT_FALSE(aktion("MENUE_RUECKGAENGIG")->isEnabled());
    EXPECT_EQ(aktion("MENUE_RUECKGAENGIG")->text(), QStringLiteral("Rückgängig"));
}

// Two steps lie on top of each other here, the click and the code change that drops the drawing.
// They must come back one at a time and in reverse order.
TEST_F(Bearbeiten, UndoDesStrichsNachCodewechselZeigtDenCodeWieder)
{
    zeigeCode(QStringLiteral("66"));
    const std::string bildVorher = bild();
    klickZelle(7);
    const std::string gezeichnet = bild();
    klick("Command_ASCII_PLUS"); // drops the picture: one step
    // The first undo takes back the code change: the field shows 66 again and the grid the unsaved
    // drawing. The second one then takes back the click.
    sitzung().rueckgaengig();
    EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QStringLiteral("66"));
    EXPECT_EQ(bild(), gezeichnet);
    sitzung().rueckgaengig();
    EXPECT_EQ(bild(), bildVorher);
}

// Ctrl+Z has two meanings: inside a text field it undoes the typing there, elsewhere in the window
// it undoes the last step on the grid.
TEST_F(Bearbeiten, TextfeldBehaeltSeineTastenkuerzel)
{
    // Keyboard focus and shortcuts depend on the window being active, so the test waits for that
    // and ends here if it does not happen.
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    klickZelle(3); // a step the window's Ctrl+Z would undo
    QLineEdit* bemerkung = feld("Text_BEMERKUNGEN2");
    bemerkung->setFocus();
    tippen("Text_BEMERKUNGEN2", QStringLiteral("abc"));
    QTest::keyClick(bemerkung, Qt::Key_Z, Qt::ControlModifier);
    // Checks just that the text changed, since how much of the typing one Ctrl+Z takes back is up
    // to QLineEdit.
    EXPECT_NE(bemerkung->text(), QStringLiteral("abc")) << "das Feld macht sein Tippen rückgängig";
    EXPECT_TRUE(fenster->raster().istSchwarz(3)) << "das Raster bleibt";

    // The focus has to leave the text field first. A button does not use Ctrl+Z itself, so the key
    // reaches the window's shortcut.
    knopf("Command_VOLL2")->setFocus();
    QTest::keyClick(knopf("Command_VOLL2"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(fenster->raster().istSchwarz(3)) << "außerhalb eines Textfelds gilt Ctrl+Z dem Raster";
}

// Tests the history on a session without a window: 250 small steps are kept in full, while large
// ones push out the oldest so that the bytes held stay under the limit.
TEST(Verlauf, MindestensZweihundertSchritteUndHoechstens64MB)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    Sitzung sitzung(satz);
    // The session needs its preset glyphs, a built grid and a code on display before cells can be
    // toggled.
    sitzung.vorbelegen();
    ASSERT_TRUE(sitzung.rasterAufbauen(16, 24));
    sitzung.codeZeigen(65);
    for (int i = 0; i < 250; ++i) {
        // 250 is less than 384, so the remainder changes nothing here and each round toggles a
        // different cell.
        sitzung.zelleUmschalten(i % 384);
    }
    EXPECT_EQ(sitzung.verlauf().count(), 250);

    // Steps of 2 MB each (a remark of a loaded file can be that long): the oldest go.
    for (int i = 0; i < 60; ++i) {
        MODUL_ALLGEMEIN::Zeichensatz neu = sitzung.satz();
        // The letter moves on with each round, so each import differs from the one before it and
        // is a real change to record.
        neu.BEMERKUNGEN[0] = std::string(1024 * 1024, static_cast<char>('a' + i % 26));
        sitzung.importAnwenden(neu, QStringLiteral("Import %1").arg(i));
        // Checked after each import and not just at the end, so the limit may not be exceeded in
        // between either. Sixty steps of 2 MB are about 120 MB, enough to force old ones out.
        ASSERT_LE(sitzung.verlaufBytes(), Sitzung::HOECHSTENS_BYTES) << i;
    }
    EXPECT_LT(sitzung.verlauf().count(), 60 + 250);
    // The step just made is the one that stays, however much has to go before it.
    EXPECT_EQ(sitzung.verlauf().undoText(), QStringLiteral("Import 59"));
    // What is kept still undoes, newest first.
    const int behalten = sitzung.verlauf().count();
    for (int i = 0; i < behalten; ++i) {
        sitzung.rueckgaengig();
    }
    EXPECT_FALSE(sitzung.verlauf().canUndo());
    // After undoing all that is kept, the remark still has its 1 MB. The steps before the first
    // imports are gone, so the way back ends at an imported state and not at the empty remark of
    // the start.
    EXPECT_EQ(sitzung.satz().BEMERKUNGEN[0].size(), 1024u * 1024u);
    for (int i = 0; i < behalten; ++i) {
        sitzung.wiederholen();
    }
    // Redoing to the end reaches the last import: 59 % 26 is 7, so the remark consists of the
    // letter h.
    EXPECT_EQ(sitzung.satz().BEMERKUNGEN[0], std::string(1024 * 1024, static_cast<char>('a' + 59 % 26)));
}

} // namespace

// ---- Transforms, copy and paste, byte boundaries, tooltip -------------------------------------

namespace {

// Adds a small start picture for the tests of transforms and the clipboard. It is not symmetric,
// so a shift or mirror in the wrong direction gives a different list of cells.
class Werkzeuge : public Bearbeiten {
protected:
    // A picture with one pixel in the top left corner and one below it: row 0 and row 1,
    // the leftmost column (cells 15 and 31).
    void ecke()
    {
        // Cleared first because a click toggles: on a grid that already had these cells black it
        // would turn them white.
        klick("Command_CLEAR2");
        klickZelle(15);
        klickZelle(31);
    }
};

// A menu entry and the cells that must be black after it was applied to the corner picture.
struct UmformFall {
    const char* aktion;
    std::vector<int> schwarz;
};

class Umformungen : public Werkzeuge, public ::testing::WithParamInterface<UmformFall> {};

// Applies one transform to the corner picture from the menu, checks the cells, and expects a
// single step whose undo restores the picture.
TEST_P(Umformungen, AusDemMenueEinSchritt)
{
    ecke();
    const int schritte = sitzung().verlauf().index();
    aktion(GetParam().aktion)->trigger();
    // Inverting leaves 384 - 2 = 382 black cells. They are counted instead of listed, and the
    // empty list in that row of the table is not used.
    if (std::string(GetParam().aktion) == "MENUE_INVERTIEREN") {
        EXPECT_EQ(schwarz().size(), 382u);
        EXPECT_FALSE(fenster->raster().istSchwarz(15));
    } else {
        EXPECT_EQ(schwarz(), GetParam().schwarz);
    }
    EXPECT_EQ(sitzung().verlauf().index(), schritte + 1);
    sitzung().rueckgaengig();
    EXPECT_EQ(schwarz(), (std::vector<int>{15, 31}));
}

// Columns count from the right, so a shift to the right lowers the index: 15 and 31 become 14 and
// 30. Pixels pushed over an edge are lost and do not come in on the other side, so the shift left
// empties the grid and the shift up keeps just 15. Mirroring left to right moves column 15 to
// column 0; mirroring top to bottom moves rows 0 and 1 to rows 23 and 22, cells 383 and 367.
INSTANTIATE_TEST_SUITE_P(Bearbeiten, Umformungen,
                         ::testing::Values(UmformFall{"MENUE_NACH_RECHTS", {14, 30}},
                                           UmformFall{"MENUE_NACH_LINKS", {}}, UmformFall{"MENUE_NACH_UNTEN", {31, 47}},
                                           UmformFall{"MENUE_NACH_OBEN", {15}},
                                           UmformFall{"MENUE_WAAGERECHT_SPIEGELN", {0, 16}},
                                           UmformFall{"MENUE_SENKRECHT_SPIEGELN", {22 * 16 + 15, 23 * 16 + 15}},
                                           UmformFall{"MENUE_INVERTIEREN", {}}),
                         [](const auto& info) { return std::string(info.param.aktion); });

// A copy puts the same picture on the clipboard as the editor's own type, as text and as an image,
// so that other programs can use it too.
TEST_F(Werkzeuge, KopierenLegtDreiFormenAb)
{
    ecke();
    aktion("MENUE_KOPIEREN")->trigger();
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    ASSERT_TRUE(daten->hasFormat(QStringLiteral("application/x-zeichensatz-zeichen")));
    EXPECT_TRUE(daten->data(QStringLiteral("application/x-zeichensatz-zeichen")).startsWith("16x24\n1000"));
    // The text ends with a line break; without SkipEmptyParts an empty piece after it would count
    // as a 25th row.
    const QStringList zeilen = daten->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 24);
    EXPECT_EQ(zeilen[0], QStringLiteral("1000000000000000"));
    EXPECT_EQ(zeilen[1], QStringLiteral("1000000000000000"));
    EXPECT_EQ(zeilen[2], QStringLiteral("0000000000000000"));
    // The image has one pixel per cell and runs from the left, so cell 15 is at (0, 0). A set
    // pixel is black and an unset one white.
    const QImage bild = qvariant_cast<QImage>(daten->imageData());
    ASSERT_EQ(bild.size(), QSize(16, 24));
    EXPECT_EQ(bild.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(1, 0), qRgb(255, 255, 255));
}

// One clipboard content and what the paste makes of it. For a row that cannot be pasted the
// message is required, since the test compares it with the entry's tooltip.
struct EinfuegeFall {
    const char* name;
    // A function and not a finished object: the clipboard takes ownership of the QMimeData, so it
    // has to be created afresh when the test runs.
    std::function<QMimeData*()> daten;
    std::vector<int> schwarz; // nothing pasteable: empty and the entry disabled
    // Needed beside the list of cells, because an empty list can also be a good paste: the largest
    // picture has its black pixels in column 511, which is cut off.
    bool einfuegbar = true;
    const char* meldung = nullptr; // what the paste says (a cut), or why the entry is disabled
};

class Einfuegen : public Werkzeuge, public ::testing::WithParamInterface<EinfuegeFall> {};

// Puts one content on the clipboard and checks the menu entry, then the pasted grid and its undo.
TEST_P(Einfuegen, ErsteFormDieEinBildHat)
{
    // Starting from a black grid shows that a paste replaces the whole picture: cells the content
    // does not cover must come out white.
    klick("Command_VOLL2");
    QGuiApplication::clipboard()->setMimeData(GetParam().daten());
    EXPECT_EQ(aktion("MENUE_EINFUEGEN")->isEnabled(), GetParam().einfuegbar);
    if (!GetParam().einfuegbar) {
        // A disabled entry cannot say anything when clicked, so the reason stands in its tooltip.
        EXPECT_EQ(aktion("MENUE_EINFUEGEN")->toolTip().toStdString(), GetParam().meldung);
        return;
    }
    if (GetParam().meldung != nullptr) {
        // Queued before the paste, which reports the cut while it runs.
        plattform.erwarteteMeldungen.push_back(QString::fromUtf8(GetParam().meldung));
    }
    aktion("MENUE_EINFUEGEN")->trigger();
    EXPECT_EQ(schwarz(), GetParam().schwarz);
    sitzung().rueckgaengig();
    EXPECT_EQ(schwarz().size(), 384u);
}

// Creates clipboard data with just a text. The caller owns it until it is handed to the clipboard.
QMimeData* text(const char* t)
{
    auto* d = new QMimeData;
    d->setText(QString::fromUtf8(t));
    return d;
}

// Pictures are laid in from the top left, which is cell 15. The text 01 over 10 thus gives cells
// 14 and 31. In the row ZuBreit the 16th character lands on cell 0 and the 17th is cut. For text
// the limit is 512 rows of 512 characters: 513 rows or a row of 600 is refused, as are 5 * 2^20
// lines of two bytes, 10485760 in all.
INSTANTIATE_TEST_SUITE_P(
    Bearbeiten, Einfuegen,
    ::testing::Values(EinfuegeFall{"EinsNull", [] { return text("01\n10\n"); }, {14, 31}},
                      EinfuegeFall{"RauteUndPunkt", [] { return text("#.\r\n.#"); }, {15, 30}},
                      EinfuegeFall{"XUndLeer", [] { return text("X\n X"); }, {15, 30}},
                      EinfuegeFall{"Block", [] { return text("\u2588 \n \u2588"); }, {15, 30}},
                      // Wider than the grid: cut at column 16.
                      EinfuegeFall{"ZuBreit",
                                   [] { return text("00000000000000011\n"); },
                                   {0},
                                   true,
                                   "Das eingefügte Bild ist 17x1 Pixel, das Raster 16x24: "
                                   "abgeschnitten rechts ab Spalte 16 (von 0 gezählt)."},
                      EinfuegeFall{"BildZuGross",
                                   [] {
                                       QImage b(20, 30, QImage::Format_RGB32);
                                       b.fill(Qt::white);
                                       // The one black pixel lies in the corner that survives the
                                       // cut, so the result is cell 15 on a white grid.
                                       b.setPixel(0, 0, qRgb(0, 0, 0));
                                       auto* d = new QMimeData;
                                       d->setImageData(b);
                                       return d;
                                   },
                                   {15},
                                   true,
                                   "Das eingefügte Bild ist 20x30 Pixel, das Raster 16x24: "
                                   "abgeschnitten rechts ab Spalte 16 und unten ab Zeile 24 "
                                   "(von 0 gezählt)."},
                      EinfuegeFall{"EigenerTypVorText",
                                   [] {
                                       // Text and own type disagree on purpose. The text would
                                       // give cells 15 and 14, the own type just 14, so the result
                                       // tells which one was read.
                                       auto* d = text("11");
                                       d->setData(QStringLiteral("application/x-zeichensatz-zeichen"), "2x1\n01\n");
                                       return d;
                                   },
                                   {14}},
                      EinfuegeFall{"Bild",
                                   [] {
                                       QImage b(3, 2, QImage::Format_RGB32);
                                       b.fill(Qt::white);
                                       // Column 2 from the left in row 1 is column 13 from the
                                       // right, so the pixel lands on 16 + 13 = 29.
                                       b.setPixel(2, 1, qRgb(0, 0, 0));
                                       auto* d = new QMimeData;
                                       d->setImageData(b);
                                       return d;
                                   },
                                   {29}},
                      EinfuegeFall{"KeinBild",
                                   [] { return text("Hallo"); },
                                   {},
                                   false,
                                   "Der Text in der Zwischenablage ist keine Glyphe: erwartet "
                                   "werden Zeilen aus 1 und 0 (oder # und ., X und "
                                   "Leerzeichen). Nichts eingefügt."},
                      EinfuegeFall{"ZuGrosserText",
                                   [] { return text(std::string(600, '1').c_str()); },
                                   {},
                                   false,
                                   "Der Text in der Zwischenablage ist zu groß für eine Glyphe "
                                   "(1 Zeilen, die längste 600 Zeichen; höchstens 512): nichts "
                                   "eingefügt."},
                      // The largest grid's picture is one; a row or a
                      // byte more than any picture can have is none,
                      // known without reading it as one.
                      EinfuegeFall{
                          "GroesstesBild",
                          [] { return text(testhilfen::wiederholt(std::string(511, '0') + "1\r\n", 512).c_str()); },
                          {},
                          true,
                          "Das eingefügte Bild ist 512x512 Pixel, das Raster 16x24: "
                          "abgeschnitten rechts ab Spalte 16 und unten ab Zeile 24 (von "
                          "0 gezählt)."},
                      EinfuegeFall{"EineZeileZuViel",
                                   [] { return text(testhilfen::wiederholt("1\n", 513).c_str()); },
                                   {},
                                   false,
                                   "Der Text in der Zwischenablage ist zu groß für eine Glyphe "
                                   "(513 Zeilen, die längste 1 Zeichen; höchstens 512): nichts "
                                   "eingefügt."},
                      EinfuegeFall{"ZehnMegabyte",
                                   [] { return text(testhilfen::wiederholt("0\n", std::size_t{5} << 20U).c_str()); },
                                   {},
                                   false,
                                   "Der Text in der Zwischenablage ist zu groß für eine Glyphe "
                                   "(10485760 Bytes; höchstens 512 Zeilen zu 512 Zeichen): "
                                   "nichts eingefügt."}),
    [](const auto& info) { return std::string(info.param.name); });

// Copies in one editor and pastes in a second one with its own glyph set; the clipboard is the way
// the picture gets across.
TEST_F(Werkzeuge, ZwischenZweiEditorenMitDemEigenenTyp)
{
    ecke();
    aktion("MENUE_KOPIEREN")->trigger();
    // A second editor on its own glyph set takes the picture.
    MODUL_ALLGEMEIN::Zeichensatz andererSatz;
    MODUL_ALLGEMEIN::STARTWERTE_SETZEN(andererSatz, {2026, 12, 21}, bytes(ordner.path()));
    Form_HAUPT anderes(andererSatz, plattform);
    // Called directly, so the second editor is set up before the paste without waiting for its
    // timer.
    anderes.Timer_START_Timer();
    anderes.findChild<QAction*>(QStringLiteral("MENUE_EINFUEGEN"))->trigger();
    EXPECT_EQ(anderes.sitzung().bild(), sitzung().bild());
}

// Compares a screenshot before and after the switch. The line is drawn in the gap between two
// cells, so the cells themselves must not move.
TEST_F(Werkzeuge, BytegrenzenZwischenDenZellenOhneZuVerschieben)
{
    const QRect vorher = zellen[8]->geometry();
    const QImage ohne = fenster->centralWidget()->grab().toImage();
    aktion("MENUE_BYTEGRENZEN")->trigger();
    EXPECT_TRUE(fenster->bytegrenzen());
    const QImage mit = fenster->centralWidget()->grab().toImage();
    EXPECT_EQ(zellen[8]->geometry(), vorher);
    // Between column 7 and 8 from the left: cells 8 and 7 (index from the right).
    const int x = zellen[8]->geometry().right() + 1;
    // Halfway down the cell, so the probe meets the vertical gap beside it and not the gap between
    // two rows.
    const int y = zellen[8]->geometry().center().y();
    EXPECT_EQ(mit.pixelColor(x, y), QColor(220, 0, 0));
    EXPECT_NE(ohne.pixelColor(x, y), QColor(220, 0, 0));
    // Nowhere else between the columns.
    const int anderer = zellen[4]->geometry().right() + 1;
    // The gap between cells 4 and 3 lies inside a byte and must stay without the red line.
    EXPECT_NE(mit.pixelColor(anderer, y), QColor(220, 0, 0));
    aktion("MENUE_BYTEGRENZEN")->trigger();
    EXPECT_FALSE(fenster->bytegrenzen());
}

// The tooltip says where a pixel ends up in the exported table. The test checks the text and then
// looks up the same place in a real export.
TEST_F(Werkzeuge, TooltipNenntZeileSpalteBytesUndOrt)
{
    ecke();
    // Cell 15: row 0, column 0 from the left; code 65.
    const QString text = fenster->zellenTooltip(15);
    EXPECT_TRUE(text.contains(QStringLiteral("Zeile 0, Spalte 0"))) << text.toStdString();
    // Pixel byte 0x80 is written nibble-swapped as 0x08; the right half is 0x00.
    EXPECT_TRUE(text.contains(QStringLiteral("0x08 (Spalten 0–7), 0x00 (Spalten 8–15)"))) << text.toStdString();
    // Each number named as what it is: the pixels as drawn, the table's values swapped.
    EXPECT_TRUE(text.contains(QStringLiteral("wie gezeichnet (Bit 7 links): 0x80 (Spalten 0–7), 0x00 (Spalten 8–15)")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Halbbytes getauscht: 0x08 (Spalten 0–7)"))) << text.toStdString();
    // Code 65, row 0: value 65 of the first block, so line 2 + 65 / 32 = 4, value 2 (its
    // "0x" at column 5 + 5); the right half 4 lines further down.
    EXPECT_TRUE(text.contains(QStringLiteral("Zeile 4 und Zeile 8, jeweils Wert 2 (ab Spalte 10)")))
        << text.toStdString();
    // The left half of a row, columns 0 to 7, goes to the first of the two places named.
    EXPECT_TRUE(text.contains(QStringLiteral("ersten der beiden")));
    // The export itself writes it there once the picture is stored.
    MODUL_ALLGEMEIN::Zeichensatz gespeichert;
    // The export refuses records of the wrong length, so the other codes need 384 characters as
    // well before the one under test can be written.
    for (auto& s : gespeichert.SYMBOLE) {
        s = std::string(384, '0');
    }
    gespeichert.SYMBOLE[65] = Modul_ZEICHNEN::erfassen(fenster->raster(), satz.DIMENSION2);
    const auto tabelle = Export::text(gespeichert, "21.12.2026");
    ASSERT_TRUE(tabelle) << tabelle.meldung();
    const QStringList zeilen = QString::fromStdString(*tabelle).split(QStringLiteral("\r\n"));
    EXPECT_EQ(zeilen[3].mid(9, 4), QStringLiteral("0x08"));
    EXPECT_EQ(zeilen[7].mid(9, 4), QStringLiteral("0x00"));
    // Cell 0 is the rightmost column, so it belongs to the right half and to the second place.
    EXPECT_TRUE(fenster->zellenTooltip(0).contains(QStringLiteral("zweiten der beiden")));

    plattform.eingabeAntworten.push_back(QStringLiteral("8x12"));
    // The corner picture is still unsaved, so the change of dimension asks first; 0 picks the
    // first button.
    plattform.frageAntworten.push_back(0);
    klick("Command_DIMMENSION2");
    EXPECT_TRUE(fenster->zellenTooltip(0).contains(QStringLiteral("Der Export braucht die Dimension 16x24")));
    // What "Exportieren als" writes at 8 x 12: cell 0 is the top row's right pixel (column 7),
    // byte 0, bit 0; cell 8 the next row's, byte 1.
    EXPECT_TRUE(fenster->zellenTooltip(0).contains(QStringLiteral("Byte 0 von Code 65, Bit 0.")))
        << fenster->zellenTooltip(0).toStdString();
    // The grid is now 8 wide, so cell 8 is the rightmost pixel of row 1, and with one byte per row
    // that is byte 1.
    EXPECT_TRUE(fenster->zellenTooltip(8).contains(QStringLiteral("Byte 1 von Code 65, Bit 0.")));
    // With the codes limited to 48 to 57, code 65 has no place in that output, and the tooltip
    // must say so instead of naming a byte.
    fenster->sitzung().layoutCodesSetzen({48, 57});
    EXPECT_TRUE(fenster->zellenTooltip(0).contains(QStringLiteral("Code 65 liegt außerhalb der Codes 48..57")));
}

// The remark field refuses what Windows-1252 cannot hold and says which character; a
// press in the gap between cells paints the nearest one.
TEST_F(Werkzeuge, AbgelehntesZeichenUndDruckZwischenZellen)
{
    // The last character is not in Windows-1252, so the field stays at the text it held before it.
    tippen("Text_BEMERKUNGEN2", QStringLiteral("ab\u0142"));
    EXPECT_EQ(feld("Text_BEMERKUNGEN2")->text(), QStringLiteral("ab"));
    EXPECT_EQ(
        feld("Text_BEMERKUNGEN2")->toolTip(),
        QStringLiteral("„\u0142“ (U+0142) gibt es in Windows-1252 nicht, der Zeichensatz der Projektdatei; der Text "
                       "wurde nicht übernommen."));

    klick("Command_CLEAR2");
    // Halfway between cell 0 (top right) and cell 1 left of it, in the inner area.
    const QPoint luecke = (mitte(0) + mitte(1)) / 2 + QPoint(0, 0);
    // Makes sure that the point hits the central widget and not a cell. Otherwise the click below
    // would be an ordinary click on a cell and prove nothing about the gap.
    ASSERT_EQ(fenster->childAt(fenster->centralWidget()->mapTo(fenster.get(), luecke)), fenster->centralWidget());
    QTest::mouseClick(fenster->centralWidget(), Qt::LeftButton, {}, luecke);
    // Exactly one: a press between two cells must not paint both neighbours.
    EXPECT_EQ(schwarz().size(), 1u);
    // Far from the grid a press paints nothing.
    QTest::mouseClick(fenster->centralWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(schwarz().size(), 1u);
}

} // namespace
