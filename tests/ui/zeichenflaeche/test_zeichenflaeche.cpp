// The drawing surface on a real main window and session: every tool as a table of mouse
// events and the pixels it leaves, its undo and redo, the grid showing the same picture,
// the keyboard, the clipboard, the range edit and the reference glyph.
#include "tests/support/Bilder.hpp"
#include "tests/ui/FensterTest.hpp"
#include "tests/ui/Objektnamen.hpp"

#include "ui/bild/Zwischenablage.hpp"
#include "ui/sitzung/Sitzung.hpp"
#include "ui/zeichenflaeche/Form_BEREICH.hpp"
#include "ui/zeichenflaeche/Form_VORLAGE.hpp"
#include "ui/zeichenflaeche/Form_ZEICHENFLAECHE.hpp"
#include "ui/zeichenflaeche/Werkzeugliste.hpp"
#include "ui/zeichenflaeche/Zeichenflaeche.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using bildhilfen::text;
using Glyphen::Punkt;
// The tools by their names in the list of tools.
namespace W {
// Compared as string_view, that is by characters, so a name from the tool list and one of these
// constants match even when they sit at different addresses. The same names with "MENUE_" in front
// are the object names of the menu entries.
constexpr std::string_view Stift = "STIFT";
constexpr std::string_view Linie = "LINIE";
constexpr std::string_view Rechteck = "RECHTECK";
constexpr std::string_view Fuellen = "FUELLEN";
constexpr std::string_view Auswahl = "AUSWAHL";
} // namespace W

// Given as the answer to the font prompt, so the tests that use it need a readable font at exactly
// this path.
const char* const FONT_DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// Opens the drawing surface beside the main window on an 8 x 6 picture with an empty undo history,
// so that a test can state a whole picture as six short strings and count steps from zero. The
// mouse helper sends events straight to the surface. The check for "shown everywhere" then
// compares the session, the surface and the grid with one text, because a change made in one view
// has to arrive in the other. A test that replaces the window must set both pointers again.
class Flaeche : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        // A failed ASSERT in the base's SetUp leaves that function but not this one. Without this
        // check the lines below would go on with a main window that may not exist.
        if (HasFatalFailure()) {
            return;
        }
        // A small picture keeps the tables readable.
        plattform.eingabeAntworten.push_back(QStringLiteral("8x6"));
        // The answer has to be queued before the click, because the size is asked for while the
        // click is being handled.
        klick("Command_DIMMENSION2");
        aktion("MENUE_ZEICHENFLAECHE")->trigger();
        // The window is looked for among the application's top-level widgets, since the trigger
        // hands back no pointer. The visibility test passes over one that exists but is not shown.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<Form_ZEICHENFLAECHE*>(w); f != nullptr && f->isVisible()) {
                form = f;
            }
        }
        ASSERT_NE(form, nullptr);
        // Several tests grab the surface's pixels or rely on its laid-out size, so the window must
        // really be on the screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        flaeche = &form->flaeche();
        // Changing the dimension above may leave its own step. Emptied here, the history lets
        // tests expect absolute counts such as 0, 1 or 3.
        sitzung().verlaufLeeren();
    }

    void TearDown() override
    {
        // The fixture owns the window and deletes it before the base takes down the main window
        // whose session it shows. After an early return from SetUp the pointer is still null, and
        // deleting null does nothing.
        delete form;
        FensterTest::TearDown();
    }

    Sitzung& sitzung() { return fenster->sitzung(); }
    QAction* aktion(const char* name)
    {
        // The main window is searched first: during SetUp the form is still null, and the entry
        // that opens the surface belongs to the main window. Entries of the surface itself are
        // found in the second search.
        QAction* a = fenster->findChild<QAction*>(QString::fromLatin1(name));
        if (a == nullptr && form != nullptr) {
            a = form->findChild<QAction*>(QString::fromLatin1(name));
        }
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one. The name in the message tells which entry was missing.
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    // A mouse event on a cell's centre, with the buttons held as a user holds them.
    void maus(QEvent::Type typ, Punkt zelle, Qt::MouseButton knopf, Qt::KeyboardModifiers tasten = {})
    {
        // The centre leaves half a cell to every side, so rounding cannot push the point into a
        // neighbouring cell. The cell's rectangle already follows the current zoom and margin.
        const QPointF ort = QRectF(flaeche->zellRechteck(zelle)).center();
        // Qt's convention: the buttons held are those after the event, so at the release the
        // button is no longer among them.
        const Qt::MouseButtons gehalten = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knopf);
        // A move is caused by no button, so its own button is NoButton while the one held stands
        // in the button set. A tool that looked at the wrong one of the two would fail here as it
        // would for a user.
        QMouseEvent e(typ, ort, flaeche->mapToGlobal(ort), typ == QEvent::MouseMove ? Qt::NoButton : knopf, gehalten,
                      tasten);
        // Delivered directly and handled before the call returns, so a test may look at the
        // picture in the next line.
        QApplication::sendEvent(flaeche, &e);
    }

    // The picture the main window's grid cells show, read from the cell widgets themselves.
    Glyphen::Bitmap rasterBild()
    {
        const auto& d = sitzung().dimension();
        Glyphen::Bitmap b(d.BREITE, d.HOEHE);
        // Both sides use the grid's own numbering, in which cell 0 is the top right one: in the 8
        // x 6 picture that is row 0, column 7. Cells past the picture's 48 are not looked at.
        for (int i = 0; i < b.anzahl(); ++i) {
            // Read from the colour painted, not from the session, so a grid that was not refreshed
            // after a change shows up as a difference.
            b.setzeZelle(i, zellen[static_cast<std::size_t>(i)]->farbe() == QColor(Qt::black));
        }
        return b;
    }

    // Both views and the session agree on the picture, and it is the one expected.
    void zeigtUeberall(const std::string& erwartet)
    {
        // Compared as text, not as bitmaps, so a failure prints the rows and the wrong pixel can
        // be seen.
        EXPECT_EQ(text(sitzung().bild()), erwartet);
        EXPECT_EQ(text(flaeche->gezeigt()), erwartet);
        EXPECT_EQ(text(rasterBild()), erwartet);
    }

    // Null until SetUp has found the window; owned by the fixture.
    Form_ZEICHENFLAECHE* form = nullptr;
    // Part of the form and gone with it, so it has to be fetched again whenever the form is
    // replaced.
    Zeichenflaeche* flaeche = nullptr;
};

struct Zug {
    QEvent::Type typ;
    Punkt zelle;
};

// One row of the tool table: a picture before, one drag with a button and keys, and the picture
// and step name it must leave. Both pictures are given whole, so a pixel set or cleared in the
// wrong place fails as well as one that is missing.
struct WerkzeugFall {
    // Becomes the end of the test's name, so it must be unique in the table and hold nothing but
    // letters and digits.
    const char* name;
    std::string_view werkzeug;
    std::vector<std::string> vorher; // empty: a white picture
    // The left button sets pixels, the right one clears them; the same button is held through the
    // whole drag.
    Qt::MouseButton knopf;
    Qt::KeyboardModifiers tasten;
    bool gefuellt;
    Punkt druck;
    // Cells passed between press and release; empty for a drag with no move event at all.
    std::vector<Punkt> zuege;
    // Given apart from the moves, because it may differ from the last of them: lines and
    // rectangles count from the press to this cell, whatever the preview showed on the way.
    Punkt los;
    std::vector<std::string> nachher;
    // The undo text. It depends on the tool and, for the pen, also on the button: "Zeichnen" or
    // "Radieren", while a line keeps "Linie" when it clears.
    const char* schritt;
};

// Ends every row, the last one too, with a line break. This must stay the same layout as that of
// bildhilfen::text, since the results of both are compared directly.
std::string zeilenText(const std::vector<std::string>& zeilen)
{
    std::string aus;
    for (const auto& z : zeilen) {
        aus += z + "\n";
    }
    return aus;
}

// The size is fixed to the fixture's 8 x 6. Every row needs at least 8 characters and there may be
// no more than 6 rows; '#' is a set pixel and any other character a white one.
Glyphen::Bitmap zeilenBild(const std::vector<std::string>& zeilen)
{
    Glyphen::Bitmap b(8, 6);
    for (int z = 0; z < static_cast<int>(zeilen.size()); ++z) {
        for (int s = 0; s < 8; ++s) {
            b.setzen(z, s, zeilen[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)] == '#');
        }
    }
    return b;
}

const std::vector<std::string> LEER = {"........", "........", "........", "........", "........", "........"};
// A closed outline whose pixels meet at corners. It splits the white cells into the inside, the
// large outside reached through the free row 5, and the small corner (0, 0), (0, 1), (1, 0), which
// the outline cuts off at the top left. That corner therefore stays white when the outside is
// filled from (5, 7).
const std::vector<std::string> RAUTE = {"..#.....", ".#.#....", "#...#...", ".#.#....", "..#.....", "........"};

// The expected pixels follow from the nearest cell on the straight line. From (0, 0) to (5, 2) the
// column is row * 2 / 5, that is 0, 0.4, 0.8, 1.2, 1.6, 2, rounded to 0, 0, 1, 1, 2, 2. Shift
// snaps to the longer side: (0, 0) to (3, 4) becomes a diagonal ending at (4, 4), and a rectangle
// to (2, 5) becomes a 6 x 6 square. A rectangle may be dragged up and left, and a fill starts at
// the release, not at the press.
const WerkzeugFall WERKZEUGFAELLE[] = {
    {"StiftJedeZelleZwischenZwei",
     W::Stift,
     {},
     Qt::LeftButton,
     {},
     false,
     {0, 0},
     {{0, 3}, {3, 3}},
     {3, 3},
     {"####....", "...#....", "...#....", "...#....", "........", "........"},
     "Zeichnen"},
    {"StiftSteilInEinemZug",
     W::Stift,
     {},
     Qt::LeftButton,
     {},
     false,
     {0, 0},
     {{5, 2}},
     {5, 2},
     {"#.......", "#.......", ".#......", ".#......", "..#.....", "..#....."},
     "Zeichnen"},
    {"StiftRadiert",
     W::Stift,
     {"########", "########", "........", "........", "........", "........"},
     Qt::RightButton,
     {},
     false,
     {0, 0},
     {{1, 7}},
     {1, 7},
     {"....####", "####....", "........", "........", "........", "........"},
     "Radieren"},
    // The preview at (2, 7) is gone; only the line to the release stays.
    {"LinieSteil",
     W::Linie,
     {},
     Qt::LeftButton,
     {},
     false,
     {0, 0},
     {{2, 7}},
     {5, 2},
     {"#.......", "#.......", ".#......", ".#......", "..#.....", "..#....."},
     "Linie"},
    {"LinieMitShiftWaagerecht",
     W::Linie,
     {},
     Qt::LeftButton,
     Qt::ShiftModifier,
     false,
     {1, 1},
     {},
     {2, 6},
     {"........", ".######.", "........", "........", "........", "........"},
     "Linie"},
    {"LinieMitShiftSchraeg",
     W::Linie,
     {},
     Qt::LeftButton,
     Qt::ShiftModifier,
     false,
     {0, 0},
     {},
     {3, 4},
     {"#.......", ".#......", "..#.....", "...#....", "....#...", "........"},
     "Linie"},
    {"LinieRadiert",
     W::Linie,
     {"########", "########", "........", "........", "........", "........"},
     Qt::RightButton,
     {},
     false,
     {0, 1},
     {},
     {1, 6},
     {"#...####", "####...#", "........", "........", "........", "........"},
     "Linie"},
    {"RechteckUmriss",
     W::Rechteck,
     {},
     Qt::LeftButton,
     {},
     false,
     {1, 1},
     {{5, 7}},
     {4, 5},
     {"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"},
     "Rechteck"},
    {"RechteckQuadratMitShift",
     W::Rechteck,
     {},
     Qt::LeftButton,
     Qt::ShiftModifier,
     false,
     {0, 0},
     {},
     {2, 5},
     {"######..", "#....#..", "#....#..", "#....#..", "#....#..", "######.."},
     "Rechteck"},
    {"RechteckGefuellt",
     W::Rechteck,
     {},
     Qt::LeftButton,
     {},
     true,
     {2, 3},
     {},
     {1, 1},
     {"........", ".###....", ".###....", "........", "........", "........"},
     "Rechteck"},
    // The diamond's outline touches only at corners: a fill never steps across them.
    {"FuellenInnen",
     W::Fuellen,
     RAUTE,
     Qt::LeftButton,
     {},
     false,
     {2, 2},
     {},
     {2, 2},
     {"..#.....", ".###....", "#####...", ".###....", "..#.....", "........"},
     "Füllen"},
    {"FuellenAussen",
     W::Fuellen,
     RAUTE,
     Qt::LeftButton,
     {},
     false,
     {5, 7},
     {},
     {5, 7},
     {"..######", ".#.#####", "#...####", "##.#####", "########", "########"},
     "Füllen"},
    {"FuellenWoLosgelassen",
     W::Fuellen,
     RAUTE,
     Qt::LeftButton,
     {},
     false,
     {5, 7},
     {},
     {2, 2},
     {"..#.....", ".###....", "#####...", ".###....", "..#.....", "........"},
     "Füllen"},
};

// Joins the window fixture with the table, so each case gets a fresh main window, surface and
// history.
class FlaechenWerkzeuge : public Flaeche, public ::testing::WithParamInterface<WerkzeugFall> {};

TEST_P(FlaechenWerkzeuge, EinSchrittBeimLoslassenUndZurueck)
{
    const WerkzeugFall& f = GetParam();
    // The short form in the table is written out here, because the undo check below needs all six
    // rows as text.
    const auto vorher = f.vorher.empty() ? LEER : f.vorher;
    sitzung().bildSetzen(zeilenBild(vorher), QStringLiteral("Vorbereitung"));
    // Counted after the preparation, which is a step of its own; the drag must add exactly one to
    // it.
    const int schritte = sitzung().verlauf().count();
    flaeche->werkzeugSetzen(f.werkzeug);
    // Set for every case, also to false, though tools other than the rectangle have no use for it.
    flaeche->gefuelltSetzen(f.gefuellt);

    maus(QEvent::MouseButtonPress, f.druck, f.knopf, f.tasten);
    for (const Punkt p : f.zuege) {
        maus(QEvent::MouseMove, p, f.knopf, f.tasten);
    }
    maus(QEvent::MouseButtonRelease, f.los, f.knopf, f.tasten);

    zeigtUeberall(zeilenText(f.nachher));
    // ASSERT, because without a step of the drag the undo below would take back the preparation
    // and the next failures would mislead.
    ASSERT_EQ(sitzung().verlauf().count(), schritte + 1);
    EXPECT_EQ(sitzung().verlauf().undoText().toStdString(), f.schritt);
    // Undo must bring back the picture before the press and not some state within the drag; redo
    // must give the result again without the mouse.
    sitzung().rueckgaengig();
    zeigtUeberall(zeilenText(vorher));
    sitzung().wiederholen();
    zeigtUeberall(zeilenText(f.nachher));
}

// The generator names each case after its first field, so a failing tool can be read from the
// test's name and run alone.
INSTANTIATE_TEST_SUITE_P(Faelle, FlaechenWerkzeuge, ::testing::ValuesIn(WERKZEUGFAELLE),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Flaeche, VorschauNurAufDerFlaecheBisZumLoslassen)
{
    flaeche->werkzeugSetzen(W::Rechteck);
    maus(QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton);
    maus(QEvent::MouseMove, {2, 2}, Qt::LeftButton);
    EXPECT_EQ(text(flaeche->gezeigt()), text({"###.....", "#.#.....", "###.....", "........", "........", "........"}));
    // The session and the grid still hold the picture as it was: nothing is a step yet.
    EXPECT_TRUE(sitzung().bild().leer());
    EXPECT_TRUE(rasterBild().leer());
    EXPECT_EQ(sitzung().verlauf().count(), 0);
    // Escape drops the preview.
    QTest::keyClick(flaeche, Qt::Key_Escape);
    EXPECT_TRUE(flaeche->gezeigt().leer());
    // The button is still down when Escape is pressed, so the release arrives afterwards. It must
    // find no drag to finish, or the dropped rectangle would be drawn after all.
    maus(QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton);
    EXPECT_EQ(sitzung().verlauf().count(), 0);
}

TEST_F(Flaeche, AuswahlVerschiebenLochWirdWeiss)
{
    sitzung().bildSetzen(zeilenBild({"##......", "#.......", "........", "........", "........", "......#."}),
                         QStringLiteral("Vorbereitung"));
    flaeche->werkzeugSetzen(W::Auswahl);
    // Nothing is selected yet, so this press starts a new selection. A press inside an existing
    // one, as further down, takes hold of it instead.
    maus(QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton);
    maus(QEvent::MouseMove, {1, 1}, Qt::LeftButton);
    maus(QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton);
    // The range is row, column, number of rows, number of columns. Press (0, 0) and release (1, 1)
    // both count, which gives 2 x 2.
    EXPECT_EQ(flaeche->auswahl(), (Glyphen::Bereich{0, 0, 2, 2}));
    EXPECT_EQ(sitzung().verlauf().count(), 1); // selecting is no step
    EXPECT_NE(form->findChild<QLabel*>(QStringLiteral("Text_STATUS"))->text().indexOf(QStringLiteral("Auswahl 2 × 2")),
              -1);

    // The shift is release minus press, (5, 6) - (1, 1) = (4, 5); the move to (3, 3) is just a
    // preview. White pixels of the selection are moved too: its lower right one lands on (5, 6)
    // and clears the pixel set there.
    maus(QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton);
    maus(QEvent::MouseMove, {3, 3}, Qt::LeftButton);
    maus(QEvent::MouseButtonRelease, {5, 6}, Qt::LeftButton);
    // Moved by 4 rows and 5 columns, over the pixel that was there.
    zeigtUeberall(text({"........", "........", "........", "........", ".....##.", ".....#.."}));
    EXPECT_EQ(flaeche->auswahl(), (Glyphen::Bereich{4, 5, 2, 2}));
    EXPECT_EQ(sitzung().verlauf().undoText().toStdString(), "Auswahl verschieben");
    // One undo restores both places, the hole left behind and the pixel that was covered.
    sitzung().rueckgaengig();
    zeigtUeberall(text({"##......", "#.......", "........", "........", "........", "......#."}));

    // The arrow keys move the selection's pixels one step each.
    sitzung().wiederholen();
    flaeche->setFocus();
    // The selection survived undo and redo and still lies at (4, 5), so the arrow key moves its
    // pixels instead of the cursor.
    QTest::keyClick(flaeche, Qt::Key_Left);
    zeigtUeberall(text({"........", "........", "........", "........", "....##..", "....#..."}));
    EXPECT_EQ(sitzung().verlauf().undoText().toStdString(), "Auswahl verschieben");
    QTest::keyClick(flaeche, Qt::Key_Escape);
    EXPECT_TRUE(flaeche->auswahl().leer());
}

TEST_F(Flaeche, TastaturOhneMaus)
{
    // The cursor starts at (0, 0), so one step down and one right put it on (1, 1).
    flaeche->setFocus();
    // Space toggles the cell under the cursor; the arrows move it.
    QTest::keyClick(flaeche, Qt::Key_Down);
    QTest::keyClick(flaeche, Qt::Key_Right);
    QTest::keyClick(flaeche, Qt::Key_Space);
    EXPECT_EQ(flaeche->cursor(), (Punkt{1, 1}));
    zeigtUeberall(text({"........", ".#......", "........", "........", "........", "........"}));
    // A line: Return at its start, the arrows, Return at its end.
    flaeche->werkzeugSetzen(W::Linie);
    // Changing the tool leaves the cursor where it was: the line starts at (2, 1) and, after four
    // steps right and one down, ends at (3, 5).
    QTest::keyClick(flaeche, Qt::Key_Down);
    QTest::keyClick(flaeche, Qt::Key_Return);
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(flaeche, Qt::Key_Right);
    }
    QTest::keyClick(flaeche, Qt::Key_Down);
    QTest::keyClick(flaeche, Qt::Key_Return);
    // The line falls one row over four columns. Column 3 lies exactly halfway, at row 2.5, and
    // belongs to row 3; columns 1 and 2 stay in row 2.
    zeigtUeberall(text({"........", ".#......", ".##.....", "...###..", "........", "........"}));
    EXPECT_EQ(sitzung().verlauf().undoText().toStdString(), "Linie");
    // Shift+arrows select from the cursor; Delete clears the selection.
    QTest::keyClick(flaeche, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(flaeche, Qt::Key_Up, Qt::ShiftModifier);
    // The cursor stood on (3, 5), and that cell stays in the selection while the other corner goes
    // to (2, 4): rows 2 to 3, columns 4 to 5.
    EXPECT_EQ(flaeche->auswahl(), (Glyphen::Bereich{2, 4, 2, 2}));
    aktion("MENUE_FLAECHE_LOESCHEN")->trigger();
    zeigtUeberall(text({"........", ".#......", ".##.....", "...#....", "........", "........"}));
    // The toggled cell, the line and the deletion. Moving the cursor, changing the tool and
    // selecting leave no step.
    EXPECT_EQ(sitzung().verlauf().count(), 3);
}

TEST_F(Flaeche, WerkzeugTastenUndZoomTasten)
{
    // The keys belong to menu entries, and Qt triggers shortcuts just in the active window.
    // Without the wait the key clicks could come to nothing.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    flaeche->setFocus();
    // Neighbours in the list differ, so from the second key on a key without effect leaves the
    // previous tool and is noticed.
    const struct {
        Qt::Key taste;
        std::string_view werkzeug;
    } tasten[] = {{Qt::Key_L, W::Linie},
                  {Qt::Key_R, W::Rechteck},
                  {Qt::Key_F, W::Fuellen},
                  {Qt::Key_S, W::Auswahl},
                  {Qt::Key_P, W::Stift}};
    for (const auto& t : tasten) {
        QTest::keyClick(flaeche, t.taste);
        EXPECT_EQ(flaeche->werkzeug(), t.werkzeug) << t.taste;
    }
    const int zoom = flaeche->zoom();
    QTest::keyClick(flaeche, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(flaeche->zoom(), zoom);
    // Choosing a zoom by hand ends the automatic fitting; otherwise the next resize would undo the
    // user's choice.
    EXPECT_FALSE(form->zoomPasstSich());
    QTest::keyClick(flaeche, Qt::Key_Plus, Qt::ControlModifier);
    // Steps down and up need not cancel out exactly, so one less than the starting zoom is
    // accepted.
    EXPECT_GE(flaeche->zoom(), zoom - 1);
    // An angle of -120 is one notch of a common wheel, turned towards the user. The Control key
    // held with it makes it a zoom instead of scrolling.
    QWheelEvent rad(QPointF(5, 5), flaeche->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
    const int vorRad = flaeche->zoom();
    QApplication::sendEvent(flaeche, &rad);
    EXPECT_LT(flaeche->zoom(), vorRad);
}

// Needs no window: the zoom is worked out from the size available and the picture's columns and
// rows alone.
TEST(Zoom, GroessterGanzzahligerDerPasst)
{
    // The margin lies on both sides, so it is taken off twice in each direction.
    const int R = 2 * Zeichenflaeche::RAND;
    // Height is the tighter side here: 24 rows share 1000 pixels while 16 columns have 1600. The
    // integer division rounds down, so the picture never ends up larger than its space.
    EXPECT_EQ(Zeichenflaeche::passenderZoom({1600, 1000}, 16, 24), (1000 - R) / 24);
    // An exact fit still counts as fitting; with one pixel less in width, in the line after it,
    // the zoom falls to 19.
    EXPECT_EQ(Zeichenflaeche::passenderZoom({16 * 20 + R, 24 * 20 + R}, 16, 24), 20);
    EXPECT_EQ(Zeichenflaeche::passenderZoom({16 * 20 + R - 1, 24 * 20 + R}, 16, 24), 19);
    // The two limits: 50 pixels do not hold 24 rows at zoom 4, yet the zoom goes no lower, and
    // 8000 pixels would allow far more than the 64 it stops at.
    EXPECT_EQ(Zeichenflaeche::passenderZoom({50, 50}, 16, 24), 4);
    EXPECT_EQ(Zeichenflaeche::passenderZoom({8000, 8000}, 16, 24), 64);
}

TEST_F(Flaeche, GitterAbZoomAchtUndHilfslinien)
{
    // Sets the zoom and leaves it set, so the checks of the centre line further down still run at
    // 8. The pixel read is on the left edge of cell (2, 3), where a vertical grid line is drawn,
    // at half height and so away from the horizontal ones.
    const auto farbeZwischen = [this](int zoom) {
        flaeche->zoomSetzen(zoom);
        const QImage b = flaeche->grab().toImage();
        // The line between columns 2 and 3 of row 2, inside the white picture.
        const QRect r = flaeche->zellRechteck({2, 3});
        return b.pixelColor(r.left(), r.center().y());
    };
    auto h = flaeche->hilfslinien();
    // Switched off so that a byte line cannot be taken for a line of the grid.
    h.bytegrenzen = false;
    flaeche->hilfslinienSetzen(h);
    EXPECT_EQ(farbeZwischen(4), QColor(Qt::white));
    EXPECT_NE(farbeZwischen(8), QColor(Qt::white));
    // The grid must also differ from black, or it could not be told from set pixels.
    EXPECT_NE(farbeZwischen(8), QColor(Qt::black));
    // No byte boundary inside an 8-wide picture; the centre line at column 4 when asked.
    const auto mitte = [this] {
        const QImage b = flaeche->grab().toImage();
        const QRect r = flaeche->zellRechteck({1, 4});
        // Two pixels below the cell's top, to stay clear of the horizontal grid line.
        return b.pixelColor(r.left(), r.top() + 2);
    };
    // At this zoom the ordinary grid line already runs here, so the centre line is compared with
    // that colour and not with white.
    const QColor ohne = mitte();
    h.mitte = true;
    flaeche->hilfslinienSetzen(h);
    EXPECT_NE(mitte(), ohne);
}

TEST_F(Flaeche, GrundlinieUndVorschubAusDerMetrik)
{
    // A copy: metrics are changed outside the session and handed back whole, so the views are told
    // of the change in the same way as after an import.
    auto neu = sitzung().satz();
    neu.METRIK.aufstieg = 4;
    // Set for 65 because that is the code shown; the advance drawn is that of the shown glyph.
    neu.METRIK.vorschub[65] = 5;
    sitzung().importAnwenden(neu, QStringLiteral("Metrik"));
    const int zoom = flaeche->zoom();
    const int R = Zeichenflaeche::RAND;
    // Any pixel of a short run in that colour: the advance is dashed.
    const auto irgendwo = [this](QPoint von, QPoint bis, const QColor& farbe) {
        const QImage b = flaeche->grab().toImage();
        for (int x = von.x(); x <= bis.x(); ++x) {
            for (int y = von.y(); y <= bis.y(); ++y) {
                if (b.pixelColor(x, y) == farbe) {
                    return true;
                }
            }
        }
        return false;
    };
    const QColor rot(220, 30, 30);
    const QColor orange(235, 140, 0);
    // The baseline under row 3 reaches into the right margin; the ascent bar stands left.
    const int y = R + 4 * zoom;
    // Looked for in the margin right of the last column, where no cell or grid line can cover it.
    // One pixel up and down allows for the line's width.
    EXPECT_TRUE(irgendwo({8 * zoom + R + 2, y - 1}, {8 * zoom + R + 4, y + 1}, rot));
    EXPECT_TRUE(irgendwo({R / 2 - 1, R + zoom}, {R / 2 + 1, R + zoom}, rot));
    // One row below the baseline the bar in the left margin has ended: it shows the ascent, not
    // the whole height.
    EXPECT_FALSE(irgendwo({R / 2 - 1, y + zoom}, {R / 2 + 1, y + zoom}, rot));
    // An advance of 5 ends after column 4, at five cells from the margin. The full height of the
    // top margin is searched, since one point alone could fall into a gap between two dashes.
    EXPECT_TRUE(irgendwo({R + 5 * zoom - 1, 0}, {R + 5 * zoom + 1, R - 1}, orange));
    auto h = flaeche->hilfslinien();
    h.grundlinie = false;
    h.vorschub = false;
    flaeche->hilfslinienSetzen(h);
    EXPECT_FALSE(irgendwo({8 * zoom + R + 2, y - 1}, {8 * zoom + R + 4, y + 1}, rot));
    EXPECT_FALSE(irgendwo({R + 5 * zoom - 1, 0}, {R + 5 * zoom + 1, R - 1}, orange));
}

TEST_F(Flaeche, ZwischenablageWieDasRaster)
{
    sitzung().bildSetzen(zeilenBild({"##......", "#.......", "........", "........", "........", "........"}),
                         QStringLiteral("Vorbereitung"));
    flaeche->auswahlSetzen({0, 0, 2, 2});
    aktion("MENUE_FLAECHE_KOPIEREN")->trigger();
    // The clipboard keeps ownership, and the pointer may become invalid as soon as its content
    // changes. It is not used after the cut further down.
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    EXPECT_TRUE(daten->hasFormat(QString::fromLatin1(Zwischenablage::EIGENER_TYP)));
    // The text form holds the selection's 2 x 2 pixels and not the whole picture.
    EXPECT_EQ(daten->text(), Zwischenablage::alsText(bildhilfen::bild({"##", "#."})));

    // The selection's upper left corner is where the paste goes; its size of 1 x 1 does not cut
    // the 2 x 2 piece. Afterwards the selection covers what was pasted, so it can be moved at
    // once.
    flaeche->auswahlSetzen({3, 5, 1, 1});
    aktion("MENUE_FLAECHE_EINFUEGEN")->trigger();
    zeigtUeberall(text({"##......", "#.......", "........", ".....##.", ".....#..", "........"}));
    EXPECT_EQ(sitzung().verlauf().undoText().toStdString(), "Einfügen");
    EXPECT_EQ(flaeche->auswahl(), (Glyphen::Bereich{3, 5, 2, 2}));

    // One row of two columns: the pixel at (1, 0) is outside and must survive the cut.
    flaeche->auswahlSetzen({0, 0, 1, 2});
    aktion("MENUE_FLAECHE_AUSSCHNEIDEN")->trigger();
    zeigtUeberall(text({"........", "#.......", "........", ".....##.", ".....#..", "........"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Zwischenablage::alsText(bildhilfen::bild({"##"})));

    // What the grid's Einfügen would take, pasted by the main window.
    aktion("MENUE_EINFUEGEN")->trigger();
    // The main window's paste replaces the whole picture: the piece lands at the top left, and (1,
    // 0) as well as the piece pasted earlier are gone.
    zeigtUeberall(text({"##......", "........", "........", "........", "........", "........"}));
}

TEST_F(Flaeche, UmformenNurInDerAuswahl)
{
    sitzung().bildSetzen(zeilenBild({"##......", "#.......", "........", "........", "........", "........"}),
                         QStringLiteral("Vorbereitung"));
    // Two rows of three columns, so the mirror axis is column 1 of the selection: "##." turns into
    // ".##" and "#.." into "..#". Mirrored over the whole width the pixels would land at the right
    // edge.
    flaeche->auswahlSetzen({0, 0, 2, 3});
    aktion("MENUE_FLAECHE_WAAGERECHT")->trigger();
    zeigtUeberall(text({".##.....", "..#.....", "........", "........", "........", "........"}));
    aktion("MENUE_FLAECHE_INVERTIEREN")->trigger();
    // Inverting stops at the selection too: ".##" becomes "#.." and "..#" becomes "##.", while
    // columns 3 to 7 stay white.
    zeigtUeberall(text({"#.......", "##......", "........", "........", "........", "........"}));
    EXPECT_EQ(sitzung().verlauf().undoText().toStdString(), "Invertieren");
    // Without a selection: the whole picture.
    QTest::keyClick(flaeche, Qt::Key_Escape);
    aktion("MENUE_FLAECHE_NACH_RECHTS")->trigger();
    zeigtUeberall(text({".#......", ".##.....", "........", "........", "........", "........"}));
}

TEST_F(Flaeche, AufBereichAnwendenEinSchrittMitAnzahl)
{
    // Codes 64..66 hold pictures, the others the empty picture of the new dimension's preset.
    auto neu = sitzung().satz();
    for (auto& s : neu.SYMBOLE) {
        // One character for each of the 8 * 6 pixels, '0' for white, so the glyphs not set below
        // cannot add to the number of changes.
        s = std::string(48, '0');
    }
    neu.SYMBOLE[64] = zeilenBild({"#.......", "........", "........", "........", "........", "........"}).alsBittext();
    neu.SYMBOLE[65] = zeilenBild({"........", ".#......", "........", "........", "........", "........"}).alsBittext();
    neu.SYMBOLE[66] = zeilenBild({"........", "........", "........", "........", "........", ".......#"}).alsBittext();
    // 67 is as 65, but its advance is 2: bold stops there.
    neu.SYMBOLE[67] = neu.SYMBOLE[65];
    neu.METRIK.vorschub[67] = 2;
    sitzung().importAnwenden(neu, QStringLiteral("Vorbereitung"));
    sitzung().codeZeigen(65);
    // A copy of all glyphs, needed after the session has changed to compare each one and to check
    // the undo.
    const auto vorher = sitzung().satz().SYMBOLE;
    const int schritte = sitzung().verlauf().count();

    // Through the dialog: bold on 64..70; 66's pixel has no right neighbour in the cell.
    aktion("MENUE_FLAECHE_BEREICH")->trigger();
    auto* dialog = form->findChild<Form_BEREICH*>(QStringLiteral("Form_BEREICH"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(objektnamen::ohneNamen(dialog).isEmpty()) << objektnamen::ohneNamen(dialog).join(", ").toStdString();
    auto* liste = dialog->findChild<QComboBox*>(QStringLiteral("Liste_AENDERUNG"));
    // Chosen by its text, so the test does not depend on the order of the entries.
    liste->setCurrentIndex(liste->findText(QStringLiteral("Fett")));
    dialog->findChild<QSpinBox*>(QStringLiteral("Zahl_VON"))->setValue(64);
    dialog->findChild<QSpinBox*>(QStringLiteral("Zahl_BIS"))->setValue(70);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command_OK")), Qt::LeftButton);

    // Only 64 and 65 count. 66 has its pixel in the last column, 68 to 70 are empty, and 67 has an
    // advance of 2: its pixel in column 1 would grow into column 2, outside the advance.
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Text_MELDUNG"))->text(),
              QStringLiteral("Fett, Codes 64 bis 70: 2 Zeichen geändert"));
    EXPECT_EQ(sitzung().satz().SYMBOLE[67], vorher[67]);
    // One step for the whole range, however many glyphs changed, so that a single undo takes it
    // back.
    ASSERT_EQ(sitzung().verlauf().count(), schritte + 1);
    EXPECT_EQ(sitzung().verlauf().undoText(), QStringLiteral("Auf Bereich anwenden: Fett (2 Zeichen)"));
    EXPECT_EQ(sitzung().satz().SYMBOLE[64],
              zeilenBild({"##......", "........", "........", "........", "........", "........"}).alsBittext());
    EXPECT_EQ(sitzung().satz().SYMBOLE[66], vorher[66]);
    // The code shown had nothing unstored: both views show its new glyph.
    zeigtUeberall(text({"........", ".##.....", "........", "........", "........", "........"}));

    sitzung().rueckgaengig();
    EXPECT_EQ(sitzung().satz().SYMBOLE, vorher);
    zeigtUeberall(text({"........", ".#......", "........", "........", "........", "........"}));

    // Counted are glyphs that really changed: 64 to 67 hold a pixel and move, while an empty glyph
    // moved up is the same as before. Inverting changes an empty glyph as well, hence 256.
    EXPECT_EQ(form->bereichAnwenden(0, 255, Glyphen::Bereichsaenderung::NachOben), 4);
    EXPECT_EQ(form->bereichAnwenden(0, 255, Glyphen::Bereichsaenderung::Invertieren), 256);
}

TEST_F(Flaeche, ZeichenKopierenUndAlsVorlage)
{
    sitzung().bildSetzen(zeilenBild({"..##....", ".#..#...", ".####...", ".#..#...", "........", "........"}),
                         QStringLiteral("A"));
    plattform.eingabeAntworten.push_back(QStringLiteral("196"));
    // Copies the picture as shown, though it has not been stored under 65 yet.
    aktion("MENUE_FLAECHE_KOPIEREN_NACH")->trigger();
    const std::string a = sitzung().bild().alsBittext();
    EXPECT_EQ(sitzung().satz().SYMBOLE[196], a);
    EXPECT_EQ(sitzung().verlauf().undoText(), QStringLiteral("Zeichen nach 196 kopieren"));
    // Undoes the copy, reads what 196 held before and leaves the session in that state; the redo
    // further down brings the copy back.
    const std::string vorher = [this] {
        sitzung().rueckgaengig();
        return sitzung().satz().SYMBOLE[196];
    }();
    EXPECT_NE(vorher, a);
    sitzung().wiederholen();
    EXPECT_EQ(sitzung().satz().SYMBOLE[196], a);

    // "Ä" starts from "A": code 196 shown, "A" (65, stored now) beneath it.
    sitzung().symbolSpeichern(65);
    sitzung().codeZeigen(196);
    sitzung().leeren();
    plattform.eingabeAntworten.push_back(QStringLiteral("65"));
    aktion("MENUE_VORLAGE_CODE")->trigger();
    ASSERT_TRUE(flaeche->vorlage().has_value());
    EXPECT_EQ(flaeche->vorlage()->alsBittext(), a);
    // It is never part of the glyph.
    EXPECT_TRUE(sitzung().bild().leer());
    EXPECT_TRUE(flaeche->gezeigt().leer());
    const QImage b = flaeche->grab().toImage();
    // In the "A", cell (0, 2) is set and (0, 0) is not. The reference must stand out from an empty
    // cell and also from black, or it would look like a drawn pixel.
    const QColor vorlage = b.pixelColor(flaeche->zellRechteck({0, 2}).center());
    const QColor frei = b.pixelColor(flaeche->zellRechteck({0, 0}).center());
    EXPECT_NE(vorlage, frei);
    EXPECT_NE(vorlage, QColor(Qt::black));

    plattform.eingabeAntworten.push_back(QStringLiteral("300"));
    // Announced before the trigger, since the message appears while the entry is being handled.
    plattform.erwarteteMeldungen.push_back(QStringLiteral("„300“ ist kein Code von 0 bis 255."));
    aktion("MENUE_VORLAGE_CODE")->trigger();
    aktion("MENUE_VORLAGE_KEINE")->trigger();
    EXPECT_FALSE(flaeche->vorlage().has_value());
}

TEST_F(Flaeche, VorlageAusEinerSchriftFolgtDemCode)
{
    plattform.eingabeAntworten.push_back(QString::fromLatin1(FONT_DEJAVU));
    aktion("MENUE_VORLAGE_SCHRIFT")->trigger();
    ASSERT_TRUE(flaeche->vorlage().has_value());
    const Glyphen::Bitmap a = *flaeche->vorlage();
    EXPECT_GT(a.gesetztAnzahl(), 4);
    // The font is kept, not just its picture: another code must fetch that code's glyph from the
    // same font.
    sitzung().codeZeigen(66);
    ASSERT_TRUE(flaeche->vorlage().has_value());
    EXPECT_FALSE(*flaeche->vorlage() == a);
    EXPECT_TRUE(flaeche->gezeigt() == sitzung().bild());

    plattform.eingabeAntworten.push_back(QStringLiteral("Keine Solche Schrift Xyz"));
    // Matches by a part of the message, the name typed in, and leaves its wording free.
    plattform.erwarteteMeldungen.push_back(TestPlattform::Erwartung::mit(QStringLiteral("Xyz")));
    aktion("MENUE_VORLAGE_SCHRIFT")->trigger();
}

TEST_F(Flaeche, RasterAenderungErscheintAufDerFlaeche)
{
    klickZelle(0); // the grid's top right cell
    zeigtUeberall(text({".......#", "........", "........", "........", "........", "........"}));
    klick("Command_VOLL2");
    EXPECT_EQ(flaeche->gezeigt().gesetztAnzahl(), 48);
    sitzung().rueckgaengig();
    zeigtUeberall(text({".......#", "........", "........", "........", "........", "........"}));
}

TEST_F(Flaeche, JedesSteuerelementBenannt)
{
    EXPECT_TRUE(objektnamen::ohneNamen(form).isEmpty()) << objektnamen::ohneNamen(form).join(", ").toStdString();
    // One window, however often it is asked for.
    aktion("MENUE_ZEICHENFLAECHE")->trigger();
    int offen = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        offen += qobject_cast<Form_ZEICHENFLAECHE*>(w) != nullptr && w->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(offen, 1);
    EXPECT_EQ(aktion("MENUE_ZEICHENFLAECHE")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
}

// A press in any margin, at a whole or fractional position, never paints an edge cell:
// the cell of a point is the one its pixel lies in.
TEST_F(Flaeche, DruckImRandMaltKeineKante)
{
    // Floating point on purpose, because the positions tried lie at fractions of a pixel on both
    // sides of the edge.
    const double R = Zeichenflaeche::RAND;
    const double z = flaeche->zoom();
    // The first position to the right of the last column; the same holds for the lower edge in the
    // next line.
    const double rechts = R + 8 * z;
    const double unten = R + 6 * z;
    // Inside row or column 2, so that with one coordinate in the margin the other cannot be the
    // reason why nothing is painted.
    const double mitte = R + 2.5 * z;
    // Half a pixel left of the picture, dividing by the zoom gives a small negative number. Cut
    // off towards zero that would be column 0, and rounding R - 0.1 to a whole pixel would also
    // land in it. Both would paint the edge cell; the position has to be rounded down instead.
    const QPointF orte[] = {
        {R - 1, mitte},  {R - 0.5, mitte},      {R - 0.1, mitte},     {mitte, R - 1},     {mitte, R - 0.4},
        {rechts, mitte}, {rechts + 0.5, mitte}, {mitte, unten + 0.4}, {R - 0.5, R - 0.5}, {rechts + 0.2, unten + 0.2}};
    // The selection tool is left out, as it sets no pixel by selecting.
    for (const auto werkzeug : {W::Stift, W::Linie, W::Rechteck, W::Fuellen}) {
        flaeche->werkzeugSetzen(werkzeug);
        for (const QPointF ort : orte) {
            // A full click, because line, rectangle and fill act at the release.
            for (const auto typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent e(typ, ort, flaeche->mapToGlobal(ort), Qt::LeftButton,
                              typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
                QApplication::sendEvent(flaeche, &e);
            }
            EXPECT_TRUE(sitzung().bild().leer()) << werkzeug << " bei " << ort.x() << ", " << ort.y();
        }
    }
    EXPECT_EQ(sitzung().verlauf().count(), 0);
    // Just inside, the pen paints the corner cell.
    flaeche->werkzeugSetzen(W::Stift);
    const QPointF innen(R + 0.2, R + 0.2);
    QMouseEvent e(QEvent::MouseButtonPress, innen, flaeche->mapToGlobal(innen), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(flaeche, &e);
    // No release is sent: the pen writes into the session's picture at the press already, unlike
    // the rectangle, whose preview stays on the surface.
    EXPECT_TRUE(sitzung().bild().pixel(0, 0));
}

// Typed digit by digit, as a user types "90" after "65": neither field moves the other.
TEST_F(Flaeche, BereichFelderBewegenSichNicht)
{
    aktion("MENUE_FLAECHE_BEREICH")->trigger();
    auto* dialog = form->findChild<Form_BEREICH*>(QStringLiteral("Form_BEREICH"));
    ASSERT_NE(dialog, nullptr);
    auto* von = dialog->findChild<QSpinBox*>(QStringLiteral("Zahl_VON"));
    auto* bis = dialog->findChild<QSpinBox*>(QStringLiteral("Zahl_BIS"));
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("Command_OK"));
    // Each key is an event of its own, so the field passes through every value in between. While
    // "90" is typed the end is 9 for a moment, below the start of 65; fields that kept themselves
    // in order would then pull the start down to 9.
    const auto tippen = [](QSpinBox* feld, const QString& text) {
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, text);
    };
    tippen(von, QStringLiteral("65"));
    tippen(bis, QStringLiteral("90"));
    EXPECT_EQ(von->value(), 65);
    EXPECT_EQ(bis->value(), 90);
    EXPECT_TRUE(ok->isEnabled());
    tippen(von, QStringLiteral("120"));
    EXPECT_EQ(bis->value(), 90);
    // Backwards: said, and not to be applied.
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(dialog->findChild<QLabel*>(QStringLiteral("Text_HINWEIS"))->text().isEmpty());
    tippen(von, QStringLiteral("70"));
    EXPECT_TRUE(ok->isEnabled());
    // Read before the click and used in the expected message, so the test holds for whichever
    // change the dialog offers first.
    const QString art = dialog->findChild<QComboBox*>(QStringLiteral("Liste_AENDERUNG"))->currentText();
    QTest::mouseClick(ok, Qt::LeftButton);
    // The number of changed glyphs is left open, because it depends on what the codes hold.
    EXPECT_TRUE(form->findChild<QLabel*>(QStringLiteral("Text_MELDUNG"))
                    ->text()
                    .startsWith(art + QStringLiteral(", Codes 70 bis 90: ")));
}

// The main window's keys for the code shown and "Symbol speichern", on the surface too.
TEST_F(Flaeche, TastenFuerCodeUndSpeichern)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    flaeche->setFocus();
    ASSERT_EQ(sitzung().code(), 65);
    // The steps build on each other: 65, 66, 67, 66, 65, 66. The last code, 66, is the one drawn
    // on and stored below.
    const struct {
        Qt::Key taste;
        Qt::KeyboardModifiers tasten;
        int code;
    } schritte[] = {{Qt::Key_PageDown, {}, 66},
                    {Qt::Key_PageDown, {}, 67},
                    {Qt::Key_PageUp, {}, 66},
                    {Qt::Key_Left, Qt::AltModifier, 65},
                    {Qt::Key_Right, Qt::AltModifier, 66}};
    for (const auto& s : schritte) {
        QTest::keyClick(flaeche, s.taste, s.tasten);
        EXPECT_EQ(sitzung().code(), s.code) << s.taste;
    }
    // Alt+arrows are not the cursor's.
    EXPECT_EQ(flaeche->cursor(), (Punkt{0, 0}));

    QTest::keyClick(flaeche, Qt::Key_Space);
    ASSERT_TRUE(sitzung().ungespeichert());
    plattform.erwarteteMeldungen.push_back(TestPlattform::Erwartung::mit(QStringLiteral("Projekt")));
    // With Control the S stores the symbol; alone the same key picks the selection tool.
    QTest::keyClick(flaeche, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(sitzung().satz().SYMBOLE[66], sitzung().bild().alsBittext());
    EXPECT_FALSE(sitzung().ungespeichert());
}

// On any screen the window fits with its frame, on a small one (1024 x 600, a panel taking
// some of it) too; on a large one it keeps its size.
TEST_F(Flaeche, FenstergroessePasstAufDenBildschirm)
{
    const QRect platz = form->screen()->availableGeometry();
    EXPECT_TRUE(platz.contains(form->frameGeometry())) << form->width() << " x " << form->height();
    // Calculated for sizes the test machine need not have, which is why the start size is a static
    // function of the screen's size.
    for (const QSize bildschirm : {QSize(1024, 600), QSize(1024, 570), QSize(800, 480)}) {
        const QSize g = Form_ZEICHENFLAECHE::anfangsGroesse(bildschirm);
        // Frame and title of a common desktop: a few pixels a side, some 30 above.
        EXPECT_LE(g.width() + 16, bildschirm.width());
        EXPECT_LE(g.height() + 40, bildschirm.height());
        // The window must not become needlessly small either: for 600 pixels of height the two
        // limits leave 540 to 560.
        EXPECT_GE(g.height(), bildschirm.height() - 60);
    }
    EXPECT_EQ(Form_ZEICHENFLAECHE::anfangsGroesse({1920, 1080}), QSize(900, 760));
}

// The largest zoom that fits: no scroll bars, and one more would not fit; also after the
// window shrank under a picture that no longer fitted (when scroll bars stood in the way).
TEST_F(Flaeche, OeffnetMitDemGroesstenZoomDerPasst)
{
    // Opened anew on a 16 x 24 picture, then made smaller and larger.
    plattform.eingabeAntworten.push_back(QStringLiteral("16x24"));
    klick("Command_DIMMENSION2");
    // The window from SetUp would only be brought up again with the size it has. Deleted first,
    // the trigger has to open a new one that picks its zoom for 16 x 24.
    delete form;
    aktion("MENUE_ZEICHENFLAECHE")->trigger();
    // Cleared before the search, so that a window not found fails the assertion below and TearDown
    // does not delete the old one a second time.
    form = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<Form_ZEICHENFLAECHE*>(w); f != nullptr && f->isVisible()) {
            form = f;
        }
    }
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    flaeche = &form->flaeche();
    auto* bereich = form->findChild<QScrollArea*>(QStringLiteral("Bereich_FLAECHE"));
    ASSERT_NE(bereich, nullptr);
    // The empty size is not valid and stands for the size the window opens with. The others go
    // down, up and down again, so the zoom has to follow in both directions.
    for (const QSize groesse : {QSize(), QSize(700, 560), QSize(520, 420), QSize(600, 500), QSize(430, 330)}) {
        if (groesse.isValid()) {
            form->resize(groesse);
        }
        // Resizing takes effect through events; the zoom and the visible area are read after these
        // are handled.
        QApplication::processEvents();
        const QSize sicht = bereich->viewport()->size();
        const int z = flaeche->zoom();
        const int R = 2 * Zeichenflaeche::RAND;
        EXPECT_FALSE(bereich->verticalScrollBar()->isVisible()) << groesse.height();
        EXPECT_FALSE(bereich->horizontalScrollBar()->isVisible()) << groesse.height();
        EXPECT_LE(16 * z + R, sicht.width());
        EXPECT_LE(24 * z + R, sicht.height());
        // Either the upper limit is reached, or one step more would be too wide or too high.
        // Together with the two checks above this allows exactly one zoom for each size.
        EXPECT_TRUE(z == Zeichenflaeche::GROESSTER_ZOOM || 16 * (z + 1) + R > sicht.width() ||
                    24 * (z + 1) + R > sicht.height())
            << "Zoom " << z << " in " << sicht.width() << " x " << sicht.height();
    }
}

// A message speaks of what was just done; the next change or another code clears it.
TEST_F(Flaeche, MeldungVeraltetNicht)
{
    auto* meldung = form->findChild<QLabel*>(QStringLiteral("Text_MELDUNG"));
    plattform.eingabeAntworten.push_back(QStringLiteral("196"));
    aktion("MENUE_FLAECHE_KOPIEREN_NACH")->trigger();
    EXPECT_EQ(meldung->text(), QStringLiteral("Zeichen unter Code 196 gespeichert"));
    // Any change of the picture will do; toggling one cell is the smallest.
    sitzung().zelleUmschalten(0);
    EXPECT_TRUE(meldung->text().isEmpty());
    EXPECT_EQ(form->bereichAnwenden(0, 255, Glyphen::Bereichsaenderung::Invertieren), 256);
    EXPECT_FALSE(meldung->text().isEmpty());
    // Here nothing is changed, just another code shown, and the message about the range has to go
    // as well.
    sitzung().codeZeigen(70);
    EXPECT_TRUE(meldung->text().isEmpty());
}

// A selection moved past the edge floats: its pixels come back when it is moved back, until
// it is put down.
TEST_F(Flaeche, AuswahlUeberDenRandBehaeltIhrePixel)
{
    sitzung().bildSetzen(zeilenBild({"##......", "#.......", "........", "........", "........", "........"}),
                         QStringLiteral("Vorbereitung"));
    const std::string vorher = text(sitzung().bild());
    flaeche->werkzeugSetzen(W::Auswahl);
    flaeche->setFocus();
    flaeche->auswahlSetzen({0, 0, 2, 2});
    QTest::keyClick(flaeche, Qt::Key_Left);
    // The left column has gone over the edge: from "##" the second pixel is left in column 0, and
    // the single pixel of the row below is out of sight.
    zeigtUeberall(text({"#.......", "........", "........", "........", "........", "........"}));
    // The column is allowed to be negative. The range keeps its full 2 x 2 size, and with it the
    // pixels that are outside for now.
    EXPECT_EQ(flaeche->auswahl(), (Glyphen::Bereich{0, -1, 2, 2}));
    QTest::keyClick(flaeche, Qt::Key_Left);
    QTest::keyClick(flaeche, Qt::Key_Up);
    // Now at row -1, column -2, fully outside to the left: the picture is empty, but the selection
    // still holds its three pixels.
    EXPECT_TRUE(sitzung().bild().leer());
    QTest::keyClick(flaeche, Qt::Key_Down);
    QTest::keyClick(flaeche, Qt::Key_Right);
    QTest::keyClick(flaeche, Qt::Key_Right);
    zeigtUeberall(vorher);
    EXPECT_EQ(sitzung().verlauf().undoText().toStdString(), "Auswahl verschieben");

    // With the mouse: past the right edge and back in one drag, then past it and let go.
    maus(QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton);
    // Seven columns right puts the selection at column 7, so its right half is beyond the edge and
    // the left column shows in both rows.
    maus(QEvent::MouseMove, {0, 7}, Qt::LeftButton);
    EXPECT_EQ(text(flaeche->gezeigt()), text({".......#", ".......#", "........", "........", "........", "........"}));
    // One column back and then the release at 7 again: the shift counts from the press, so moves
    // on the way do not add up.
    maus(QEvent::MouseMove, {0, 6}, Qt::LeftButton);
    maus(QEvent::MouseButtonRelease, {0, 7}, Qt::LeftButton);
    zeigtUeberall(text({".......#", ".......#", "........", "........", "........", "........"}));
    // Taken hold of at its visible column 7 and moved two to the left. The upper right pixel,
    // outside since the last drag, comes back.
    maus(QEvent::MouseButtonPress, {0, 7}, Qt::LeftButton);
    maus(QEvent::MouseButtonRelease, {0, 5}, Qt::LeftButton);
    zeigtUeberall(text({".....##.", ".....#..", "........", "........", "........", "........"}));

    // Put down past the edge (Escape), the part outside is gone.
    QTest::keyClick(flaeche, Qt::Key_Right);
    QTest::keyClick(flaeche, Qt::Key_Right);
    // Puts the selection down at column 7, which ends the floating. The new selection afterwards
    // takes up what the picture holds, so the pixel that was outside does not return in the move
    // to the left.
    QTest::keyClick(flaeche, Qt::Key_Escape);
    EXPECT_TRUE(flaeche->auswahl().leer());
    flaeche->auswahlSetzen({0, 7, 2, 1});
    QTest::keyClick(flaeche, Qt::Key_Left);
    zeigtUeberall(text({"......#.", "......#.", "........", "........", "........", "........"}));
    // Each move is one step.
    sitzung().rueckgaengig();
    zeigtUeberall(text({".......#", ".......#", "........", "........", "........", "........"}));
}

// A paste reaching each edge keeps every column and row that fits, its last one too.
TEST_F(Flaeche, EinfuegenAnJedemRand)
{
    // Must stay equal to the piece put on the clipboard in the next line; the expected pictures
    // are built from it.
    const std::vector<std::string> stueck = {"#.#", ".##"};
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(Zwischenablage::alsMimeDaten(bildhilfen::bild({"#.#", ".##"})));
    // Corner of the paste and the selection expected after it, which is the piece cut to the 6
    // rows and 8 columns. At (4, 5) the 2 x 3 piece just fits up to the last row and column; at
    // (5, 7) a single pixel is left.
    const struct {
        Punkt ecke;
        Glyphen::Bereich auswahl;
    } faelle[] = {
        {{0, 0}, {0, 0, 2, 3}}, {{0, 5}, {0, 5, 2, 3}}, {{4, 0}, {4, 0, 2, 3}}, {{4, 5}, {4, 5, 2, 3}},
        {{0, 6}, {0, 6, 2, 2}}, {{0, 7}, {0, 7, 2, 1}}, {{5, 0}, {5, 0, 1, 3}}, {{5, 7}, {5, 7, 1, 1}},
    };
    for (const auto& f : faelle) {
        // A white picture for each case, or pixels of the paste before would remain in the result.
        sitzung().bildSetzen(Glyphen::Bitmap(8, 6), QStringLiteral("Vorbereitung"));
        flaeche->auswahlSetzen({f.ecke.zeile, f.ecke.spalte, 1, 1});
        aktion("MENUE_FLAECHE_EINFUEGEN")->trigger();
        std::vector<std::string> erwartet = LEER;
        for (int z = 0; z < 2; ++z) {
            for (int s = 0; s < 3; ++s) {
                const int zeile = f.ecke.zeile + z;
                const int spalte = f.ecke.spalte + s;
                // The same cut as the surface has to make: what falls outside is dropped, not
                // moved inwards.
                if (zeile < 6 && spalte < 8) {
                    erwartet[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)] =
                        stueck[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)];
                }
            }
        }
        zeigtUeberall(zeilenText(erwartet));
        // Unlike a selection moved past the edge, the pasted one covers just the cells inside the
        // picture.
        EXPECT_EQ(flaeche->auswahl(), f.auswahl) << f.ecke.zeile << ", " << f.ecke.spalte;
    }
}

// The lowest row of a picture that holds a set pixel; -1 when none does.
int untersteZeile(const Glyphen::Bitmap& b)
{
    // From the bottom up, so the first pixel met is in the lowest row.
    for (int z = b.hoehe() - 1; z >= 0; --z) {
        for (int s = 0; s < b.breite(); ++s) {
            if (b.pixel(z, s)) {
                return z;
            }
        }
    }
    return -1;
}

// Goes through the picture column by column, so the first pixel met is in the leftmost column that
// holds one; -1 for an empty picture.
int ersteSpalte(const Glyphen::Bitmap& b)
{
    for (int s = 0; s < b.breite(); ++s) {
        for (int z = 0; z < b.hoehe(); ++z) {
            if (b.pixel(z, s)) {
                return s;
            }
        }
    }
    return -1;
}

// A font's reference stands on the project's baseline ("H" has no descender: its last row
// is the one above the baseline), follows it, and takes the size and place chosen.
TEST_F(Flaeche, VorlageAufDerGrundlinieDesProjekts)
{
    plattform.eingabeAntworten.push_back(QStringLiteral("16x24"));
    klick("Command_DIMMENSION2");
    // 72 is "H", a letter standing with straight feet on the baseline, so its last row can be
    // calculated.
    sitzung().codeZeigen(72);
    const auto grundlinie = [this](int aufstieg) {
        auto neu = sitzung().satz();
        neu.METRIK.aufstieg = aufstieg;
        sitzung().importAnwenden(neu, QStringLiteral("Metrik"));
    };
    grundlinie(18);
    plattform.eingabeAntworten.push_back(QString::fromLatin1(FONT_DEJAVU));
    aktion("MENUE_VORLAGE_SCHRIFT")->trigger();
    ASSERT_TRUE(flaeche->vorlage().has_value());
    // With an ascent of 18, rows 0 to 17 are above the baseline and 17 is the last of them; with
    // 20 it is row 19.
    EXPECT_EQ(untersteZeile(*flaeche->vorlage()), 17);
    grundlinie(20);
    ASSERT_TRUE(flaeche->vorlage().has_value());
    EXPECT_EQ(untersteZeile(*flaeche->vorlage()), 19);
    // A copy of the reference at its original size and place, to measure the later ones against.
    const Glyphen::Bitmap gewaehlt = *flaeche->vorlage();

    // Moved one row up and two columns right; then twice as large, still on the baseline.
    aktion("MENUE_VORLAGE_LAGE")->trigger();
    auto* dialog = form->findChild<Form_VORLAGE*>(QStringLiteral("Form_VORLAGE"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(objektnamen::ohneNamen(dialog).isEmpty()) << objektnamen::ohneNamen(dialog).join(", ").toStdString();
    // This field counts downwards, so -1 is one row up: 19 becomes 18.
    dialog->findChild<QSpinBox*>(QStringLiteral("Zahl_UNTEN"))->setValue(-1);
    dialog->findChild<QSpinBox*>(QStringLiteral("Zahl_RECHTS"))->setValue(2);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command_OK")), Qt::LeftButton);
    ASSERT_TRUE(flaeche->vorlage().has_value());
    EXPECT_EQ(untersteZeile(*flaeche->vorlage()), 18);
    EXPECT_EQ(ersteSpalte(*flaeche->vorlage()), ersteSpalte(gewaehlt) + 2);
    // The same number of pixels shows that the glyph was shifted, not drawn at another size and
    // not cut off at an edge.
    EXPECT_EQ(flaeche->vorlage()->gesetztAnzahl(), gewaehlt.gesetztAnzahl());

    // Size 8 with both offsets back at 0: fewer pixels than the size chosen at first, and the last
    // row is on the baseline's row 19 again.
    form->vorlageLageSetzen(8, 0, 0);
    ASSERT_TRUE(flaeche->vorlage().has_value());
    EXPECT_EQ(untersteZeile(*flaeche->vorlage()), 19);
    EXPECT_LT(flaeche->vorlage()->gesetztAnzahl(), gewaehlt.gesetztAnzahl());

    // A font that cannot be read leaves the reference, its size and place as they were.
    const Glyphen::Bitmap klein = *flaeche->vorlage();
    QTemporaryDir ordner;
    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.ttf"));
    // The name ends like a font's but the content is none, so reading fails at the content and not
    // because the file is missing.
    QFile datei(kaputt);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("keine Schrift");
    // Closed before the prompt is answered, so that what was written is in the file when the font
    // is read.
    datei.close();
    plattform.eingabeAntworten.push_back(kaputt);
    plattform.erwarteteMeldungen.push_back(TestPlattform::Erwartung::mit(QStringLiteral("kaputt.ttf")));
    aktion("MENUE_VORLAGE_SCHRIFT")->trigger();
    ASSERT_TRUE(flaeche->vorlage().has_value());
    EXPECT_TRUE(*flaeche->vorlage() == klein);
    // The picture being unchanged does not yet prove that font and size were kept. Moving the
    // baseline makes the reference anew, and it must again be the small "H", now ending in row 20.
    grundlinie(21);
    ASSERT_TRUE(flaeche->vorlage().has_value());
    EXPECT_EQ(untersteZeile(*flaeche->vorlage()), 20);
    EXPECT_EQ(flaeche->vorlage()->gesetztAnzahl(), klein.gesetztAnzahl());
}

// Each tool of the list has its menu entry and key, one of a group, and its own step name.
TEST_F(Flaeche, JedesWerkzeugDerListeImMenue)
{
    // The step names seen so far, to find two tools that would share one.
    std::vector<QString> schritte;
    for (const Werkzeugliste::Eintrag& e : Werkzeugliste::eintraege()) {
        // The entry is found by the tool's name in the list, so a tool added there without its
        // menu entry fails here.
        QAction* a = aktion((std::string("MENUE_") + e.name).c_str());
        ASSERT_NE(a, nullptr) << e.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(e.text));
        EXPECT_EQ(a->shortcut(), QKeySequence(e.taste));
        ASSERT_NE(a->actionGroup(), nullptr);
        // Triggered like a click in the menu; tool and check mark must both follow, so the menu
        // shows the tool really in use.
        a->trigger();
        EXPECT_EQ(flaeche->werkzeug(), e.name);
        EXPECT_TRUE(a->isChecked());
        const QString schritt = e.machen()->schritt();
        EXPECT_FALSE(schritt.isEmpty()) << e.name;
        // Counted before the name is added, so a hit means an earlier tool has it. With the same
        // name the undo entry could not tell which of the two was used.
        EXPECT_EQ(std::count(schritte.begin(), schritte.end(), schritt), 0) << e.name;
        schritte.push_back(schritt);
    }
}

} // namespace
