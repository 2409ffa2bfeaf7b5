// The drawing surface's shapes, transforms, metric lines and cell size, through the tool
// classes, the menus and the session: each as mouse events or a menu entry on a real main
// window, the pixels it leaves, its one step and its undo.
#include "tests/support/Bilder.hpp"
#include "tests/ui/FensterTest.hpp"
#include "tests/ui/Objektnamen.hpp"

#include "ui/fenster/Form_METRIK.hpp"
#include "ui/sitzung/Sitzung.hpp"
#include "ui/zeichenflaeche/Form_BEREICH.hpp"
#include "ui/zeichenflaeche/Form_DIMENSION.hpp"
#include "ui/zeichenflaeche/Form_ZEICHENFLAECHE.hpp"
#include "ui/zeichenflaeche/Metrikgriff.hpp"
#include "ui/zeichenflaeche/Zeichenflaeche.hpp"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QUndoStack>

#include <string>
#include <vector>

namespace {

using bildhilfen::text;
using Glyphen::Punkt;
using Zeilen = std::vector<std::string>;

// Ends each row with a newline, the last one too, which is the form bildhilfen::text() gives a
// bitmap. Pictures are compared as such texts, so a failure prints both as readable rows.
std::string zeilenText(const Zeilen& zeilen)
{
    std::string aus;
    for (const auto& z : zeilen) {
        aus += z + "\n";
    }
    return aus;
}

// The width comes from the first row, so there must be at least one row and none may be shorter
// than the first; a shorter one would be read past its end. '#' sets a pixel, any other character
// clears it.
Glyphen::Bitmap zeilenBild(const Zeilen& zeilen)
{
    Glyphen::Bitmap b(static_cast<int>(zeilen.front().size()), static_cast<int>(zeilen.size()));
    for (int z = 0; z < b.hoehe(); ++z) {
        for (int s = 0; s < b.breite(); ++s) {
            b.setzen(z, s, zeilen[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)] == '#');
        }
    }
    return b;
}

// The surface on an 8 x 6 project, code 65 shown.
class Formen : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        // A failed ASSERT in the base SetUp() only returns from that function. Without this check
        // the code below would go on with a main window that may not exist.
        if (HasFatalFailure()) {
            return;
        }
        // The answer is queued before the click, because the button asks for the dimension while
        // the click is being handled.
        plattform.eingabeAntworten.push_back(QStringLiteral("8x6"));
        klick("Command_DIMMENSION2");
        fenster->findChild<QAction*>(QStringLiteral("MENUE_ZEICHENFLAECHE"))->trigger();
        // The drawing window is looked for among the application's top-level widgets and must be
        // visible, so a hidden one is not picked up.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<Form_ZEICHENFLAECHE*>(w); f != nullptr && f->isVisible()) {
                form = f;
            }
        }
        ASSERT_NE(form, nullptr);
        // Mouse positions are computed from the surface's geometry, so the window has to be on
        // screen before a test sends events.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        flaeche = &form->flaeche();
        // Every glyph white, so the tables show only what the tools draw.
        auto leer = sitzung().satz();
        for (auto& s : leer.SYMBOLE) {
            // 48 is 8 * 6, one character per pixel. A test that uses another size must not reuse
            // this number.
            s = std::string(48, '0');
        }
        sitzung().importAnwenden(leer, QStringLiteral("Vorbereitung"));
        sitzung().codeZeigen(65);
        // The import is itself a step, so the history is emptied last. Tests can then count their
        // own steps from zero.
        sitzung().verlaufLeeren();
    }

    void TearDown() override
    {
        // The drawing window goes before the base fixture takes down its own part. If SetUp()
        // stopped early the pointer is still null, which delete accepts.
        delete form;
        FensterTest::TearDown();
    }

    Sitzung& sitzung() { return fenster->sitzung(); }
    QAction* aktion(const char* name)
    {
        QAction* a = form->findChild<QAction*>(QString::fromLatin1(name));
        // This is an EXPECT because ASSERT can only be used in functions that return void. The
        // name is added to the output so that a renamed menu entry is easy to spot.
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    QLabel* meldung() { return form->findChild<QLabel*>(QStringLiteral("Text_MELDUNG")); }

    void maus(QEvent::Type typ, QPointF ort, Qt::MouseButton knopf = Qt::LeftButton, Qt::KeyboardModifiers tasten = {})
    {
        // Qt separates the button that caused an event from the buttons held during it. A move has
        // no causing button but one held, and a release has a causing button but none held any
        // more; the surface can tell a drag from a hover only if both are right.
        const Qt::MouseButtons gehalten = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knopf);
        QMouseEvent e(typ, ort, flaeche->mapToGlobal(ort), typ == QEvent::MouseMove ? Qt::NoButton : knopf, gehalten,
                      tasten);
        // sendEvent() delivers at once and returns after the handling, so a check may follow
        // directly without running the event loop.
        QApplication::sendEvent(flaeche, &e);
    }
    // A cell is given as row, then column. The rectangle is turned into a QRectF first, because
    // the centre of an integer rectangle would be rounded.
    QPointF mitte(Punkt zelle) { return QRectF(flaeche->zellRechteck(zelle)).center(); }

    // A press, the moves and a release on cells' centres.
    void zug(Punkt druck, const std::vector<Punkt>& zuege, Punkt los, Qt::KeyboardModifiers tasten = {})
    {
        maus(QEvent::MouseButtonPress, mitte(druck), Qt::LeftButton, tasten);
        // With an empty list this is a plain click: the press and the release follow each other
        // without a move.
        for (const Punkt p : zuege) {
            maus(QEvent::MouseMove, mitte(p), Qt::LeftButton, tasten);
        }
        maus(QEvent::MouseButtonRelease, mitte(los), Qt::LeftButton, tasten);
    }

    // Setting the picture adds a step of its own to the history, so a test has to read the count
    // after this call, not before.
    void vorbereiten(const Zeilen& bild) { sitzung().bildSetzen(zeilenBild(bild), QStringLiteral("Vorbereitung")); }

    // The picture as expected on the surface and in the session, one step named `schritt`
    // that undo takes back to `vorher` and redo brings again.
    void einSchritt(int schritte, const Zeilen& vorher, const Zeilen& nachher, const QString& schritt)
    {
        EXPECT_EQ(text(sitzung().bild()), zeilenText(nachher));
        EXPECT_EQ(text(flaeche->gezeigt()), zeilenText(nachher));
        ASSERT_EQ(sitzung().verlauf().count(), schritte + 1);
        EXPECT_EQ(sitzung().verlauf().undoText(), schritt);
        sitzung().rueckgaengig();
        EXPECT_EQ(text(sitzung().bild()), zeilenText(vorher));
        sitzung().wiederholen();
        EXPECT_EQ(text(sitzung().bild()), zeilenText(nachher));
    }

    Form_ZEICHENFLAECHE* form = nullptr;
    Zeichenflaeche* flaeche = nullptr;
};

const Zeilen LEER = {"........", "........", "........", "........", "........", "........"};

// One drag with a shape tool on the empty picture. `werkzeug` is the menu entry's object name
// without its "MENUE_" prefix, and `druck` and `los` are cells as row, column.
struct FormFall {
    const char* name;
    const char* werkzeug;
    bool gefuellt;
    Qt::KeyboardModifiers tasten;
    Punkt druck;
    Punkt los;
    Zeilen nachher;
    const char* schritt;
};

// The parameter comes in through WithParamInterface, because Formen already is a fixture and
// TestWithParam would bring in a second Test base.
class FormWerkzeuge : public Formen, public ::testing::WithParamInterface<FormFall> {};

TEST_P(FormWerkzeuge, EinSchrittUndZurueck)
{
    const FormFall& f = GetParam();
    const int schritte = sitzung().verlauf().count();
    aktion((std::string("MENUE_") + f.werkzeug).c_str())->trigger();
    // Triggering the entry flips its state, so it is triggered only when the state differs from
    // the one wanted.
    if (aktion("MENUE_GEFUELLT")->isChecked() != f.gefuellt) {
        aktion("MENUE_GEFUELLT")->trigger();
    }
    // The preview at (5, 7) is let go; the shape is the one to the release.
    zug(f.druck, {{5, 7}}, f.los, f.tasten);
    einSchritt(schritte, LEER, f.nachher, QString::fromUtf8(f.schritt));
}

// The first two ellipses fill the box of rows 1 to 3 and columns 0 to 6, and filling changes only
// the middle row. With Shift the drag from (0, 0) to (1, 4) spans 2 rows and 5 columns, so the box
// grows to 5 x 5. The circle is drawn from its centre: the release two columns beside (2, 3) gives
// radius 2, which covers rows 0 to 4 and columns 1 to 5.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FormWerkzeuge,
    ::testing::Values(FormFall{"Ellipse",
                               "ELLIPSE",
                               false,
                               {},
                               {1, 0},
                               {3, 6},
                               {"........", ".#####..", "#.....#.", ".#####..", "........", "........"},
                               "Ellipse"},
                      FormFall{"EllipseGefuellt",
                               "ELLIPSE",
                               true,
                               {},
                               {1, 0},
                               {3, 6},
                               {"........", ".#####..", "#######.", ".#####..", "........", "........"},
                               "Ellipse"},
                      // Shift: the box is a square, its side the longer one.
                      FormFall{"EllipseMitShiftKreis",
                               "ELLIPSE",
                               false,
                               Qt::ShiftModifier,
                               {0, 0},
                               {1, 4},
                               {".###....", "#...#...", "#...#...", "#...#...", ".###....", "........"},
                               "Ellipse"},
                      FormFall{"KreisUmDieMitte",
                               "KREIS",
                               false,
                               {},
                               {2, 3},
                               {2, 5},
                               {"..###...", ".#...#..", ".#...#..", ".#...#..", "..###...", "........"},
                               "Kreis"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Formen, SpiegelndZeichnenMitDemStift)
{
    aktion("MENUE_STIFT")->trigger();
    aktion("MENUE_SPIEGELN_SENKRECHT")->trigger();
    EXPECT_TRUE(flaeche->spiegelachsen().senkrecht);
    // On 8 columns the mirror image of column s is 7 - s, so drawing columns 0 to 2 also sets 7, 6
    // and 5. All six pixels belong to one step.
    zug({0, 0}, {{0, 2}}, {0, 2});
    einSchritt(0, LEER, {"###..###", "........", "........", "........", "........", "........"},
               QStringLiteral("Zeichnen"));
    // Both axes: four cells for each; the right button erases them all alike.
    aktion("MENUE_SPIEGELN_WAAGERECHT")->trigger();
    // Rows are mirrored as 5 - z. The cell (1, 1) therefore brings (1, 6), (4, 1) and (4, 6) with
    // it.
    zug({1, 1}, {}, {1, 1});
    EXPECT_EQ(text(sitzung().bild()),
              zeilenText({"###..###", ".#....#.", "........", "........", ".#....#.", "........"}));
    // The press is on one of the mirrored copies, not on the cell first drawn, to show that
    // erasing works from any of the four.
    maus(QEvent::MouseButtonPress, mitte({4, 6}), Qt::RightButton);
    maus(QEvent::MouseButtonRelease, mitte({4, 6}), Qt::RightButton);
    EXPECT_EQ(text(sitzung().bild()),
              zeilenText({"###..###", "........", "........", "........", "........", "........"}));
    EXPECT_EQ(sitzung().verlauf().undoText(), QStringLiteral("Radieren"));
    // The three steps are the stroke, the mirrored click and the erasing; the mirrored cells add
    // none of their own.
    EXPECT_EQ(sitzung().verlauf().count(), 3);
    // The shapes are mirrored too, across both axes, in the same step.
    aktion("MENUE_LINIE")->trigger();
    // The release at column 2 decides, not the move to column 3, so the line is (1, 0), (2, 1),
    // (3, 2). Its copies fill columns 7, 6, 5 and, from row 4 upwards, the same cells once more.
    zug({1, 0}, {{3, 3}}, {3, 2});
    EXPECT_EQ(text(sitzung().bild()),
              zeilenText({"###..###", "#......#", ".##..##.", ".##..##.", "#......#", "........"}));
    EXPECT_EQ(sitzung().verlauf().undoText(), QStringLiteral("Linie"));
    // Takes the line away again, which leaves the six pixels of the top row for the count at the
    // end.
    sitzung().rueckgaengig();
    aktion("MENUE_STIFT")->trigger();
    // Off again: one cell.
    aktion("MENUE_SPIEGELN_SENKRECHT")->trigger();
    aktion("MENUE_SPIEGELN_WAAGERECHT")->trigger();
    zug({5, 7}, {}, {5, 7});
    // Six pixels from the first stroke plus one. With an axis still on, the click in the corner
    // would have added more.
    EXPECT_EQ(sitzung().bild().gesetztAnzahl(), 7);
}

// One menu entry applied to a prepared picture. `vorher` is also what undo has to bring back,
// including pixels that the change cut off.
struct MenueFall {
    const char* name;
    const char* menue;
    Zeilen vorher;
    Zeilen nachher;
    const char* schritt;
    const char* meldung; // what the status line says after it; empty: nothing
};

class Umformen : public Formen, public ::testing::WithParamInterface<MenueFall> {};

// The table's cases change the glyph about the baseline. In "Doppelt" the pixel at (4, 0) becomes
// the block of rows 2 and 3 and columns 0 and 1, and the bottom row stays at the bottom, as it
// stands on the baseline. "Halb" is the same pair of pictures the other way round.
TEST_P(Umformen, AufDemGlyphEinSchrittMitEigenemNamen)
{
    const MenueFall& f = GetParam();
    vorbereiten(f.vorher);
    const int schritte = sitzung().verlauf().count();
    aktion(f.menue)->trigger();
    // The status line is read before einSchritt(), which undoes and redoes the step and so is no
    // longer the state right after the menu entry.
    EXPECT_EQ(meldung()->text(), QString::fromUtf8(f.meldung));
    einSchritt(schritte, f.vorher, f.nachher, QString::fromUtf8(f.schritt));
}

// The project's baseline is under the last row (6) unless a case says otherwise.
INSTANTIATE_TEST_SUITE_P(Faelle, Umformen,
                         ::testing::Values(
                             // 8 wide, 6 high: the turned picture (6 wide, 8 high) stands in columns 1..6 and
                             // rows -1..6: the left stroke turns into its row -1 and the foot's last pixel into
                             // row 6, both cut (seven pixels); the foot's other pixels are column 1.
                             MenueFall{"RechtsDrehen",
                                       "MENUE_FLAECHE_RECHTS_DREHEN",
                                       {"#.......", "#.......", "#.......", "#.......", "#.......", "########"},
                                       {".#......", ".#......", ".#......", ".#......", ".#......", ".#......"},
                                       "90° rechts drehen",
                                       "90° rechts drehen: 7 gesetzte Pixel abgeschnitten"},
                             // A corner opening right and down turns into one opening up and right.
                             MenueFall{"LinksDrehen",
                                       "MENUE_FLAECHE_LINKS_DREHEN",
                                       {"........", "..##....", "..#.....", "........", "........", "........"},
                                       {"........", "........", "........", "..#.....", "..##....", "........"},
                                       "90° links drehen",
                                       ""},
                             MenueFall{"Doppelt",
                                       "MENUE_FLAECHE_DOPPELT",
                                       {"........", "........", "........", "........", "#.......", "##......"},
                                       {"........", "........", "##......", "##......", "####....", "####...."},
                                       "Doppelte Größe",
                                       ""},
                             MenueFall{"Halb",
                                       "MENUE_FLAECHE_HALB",
                                       {"........", "........", "##......", "##......", "####....", "####...."},
                                       {"........", "........", "........", "........", "#.......", "##......"},
                                       "Halbe Größe",
                                       ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Formen, KursivGefragtUmDieGrundlinieAuchInDerAuswahl)
{
    auto neu = sitzung().satz();
    // An ascent of 4 puts the baseline between rows 3 and 4, so the picture has rows on both sides
    // of it and the slant has to work in both directions.
    neu.METRIK.aufstieg = 4;
    sitzung().importAnwenden(neu, QStringLiteral("Grundlinie"));
    const Zeilen vorher = {"#......#", "#......#", "#......#", "#......#", "#......#", "#......#"};
    vorbereiten(vorher);
    // One pixel per two rows above the baseline, to the left below it (past the edge: cut).
    plattform.eingabeAntworten.push_back(QStringLiteral("2"));
    // At one pixel per two rows, rows 0 and 1 move right by 1, rows 2 and 3 stay, and rows 4 and 5
    // move left by 1. The stroke in column 7 loses two pixels at the top and the one in column 0
    // two at the bottom, which makes the four in the message.
    aktion("MENUE_FLAECHE_KURSIV")->trigger();
    EXPECT_EQ(meldung()->text(), QStringLiteral("Kursiv neigen (1 Pixel je 2 Zeilen): 4 gesetzte Pixel abgeschnitten"));
    // Two steps came before this one: the import that set the baseline and the picture from
    // vorbereiten().
    einSchritt(2, vorher, {".#......", ".#......", "#......#", "#......#", "......#.", "......#."},
               QStringLiteral("Kursiv neigen (1 Pixel je 2 Zeilen)"));
    sitzung().rueckgaengig();
    // On a selection of the right half (columns 4..7): the baseline is still the project's.
    flaeche->auswahlSetzen({0, 4, 6, 4});
    plattform.eingabeAntworten.push_back(QStringLiteral("2"));
    aktion("MENUE_FLAECHE_KURSIV")->trigger();
    EXPECT_EQ(text(sitzung().bild()),
              zeilenText({"#.......", "#.......", "#......#", "#......#", "#.....#.", "#.....#."}));
    // No number: said, nothing changes.
    const int schritte = sitzung().verlauf().count();
    plattform.eingabeAntworten.push_back(QStringLiteral("steil"));
    // The message is announced before the entry is triggered, as it is shown during that call. The
    // count taken above then proves that a refused input leaves no step.
    plattform.erwarteteMeldungen.push_back(QStringLiteral("„steil“ ist keine Zeilenzahl von 1 bis 64."));
    aktion("MENUE_FLAECHE_KURSIV")->trigger();
    EXPECT_EQ(plattform.meldungen.back(), QStringLiteral("„steil“ ist keine Zeilenzahl von 1 bis 64."));
    EXPECT_EQ(sitzung().verlauf().count(), schritte);
}

TEST_F(Formen, KursivUeberEinenBereichMitNeigungAusDemDialog)
{
    auto neu = sitzung().satz();
    for (auto& s : neu.SYMBOLE) {
        s = std::string(48, '0');
    }
    // Code 66 alone has set pixels, so it is the one glyph a slant over the range can change.
    neu.SYMBOLE[66] = zeilenBild({"..#.....", "..#.....", "..#.....", "..#.....", "..#.....", "..#....."}).alsBittext();
    sitzung().importAnwenden(neu, QStringLiteral("Vorbereitung"));
    // A copy of all glyphs, so that undo is checked for the whole project and not just for the
    // glyph that was slanted.
    const auto vorher = sitzung().satz().SYMBOLE;
    const int schritte = sitzung().verlauf().count();
    aktion("MENUE_FLAECHE_BEREICH")->trigger();
    // The code goes on after the trigger while the dialog is open, so it can be found as a child
    // of the drawing window and filled in like a user would.
    auto* dialog = form->findChild<Form_BEREICH*>(QStringLiteral("Form_BEREICH"));
    ASSERT_NE(dialog, nullptr);
    auto* neigung = dialog->findChild<QSpinBox*>(QStringLiteral("Zahl_NEIGUNG"));
    ASSERT_NE(neigung, nullptr);
    // The slope means nothing for the change preselected in the list, so its box stays disabled
    // until slanting is chosen.
    EXPECT_FALSE(neigung->isEnabled());
    auto* liste = dialog->findChild<QComboBox*>(QStringLiteral("Liste_AENDERUNG"));
    liste->setCurrentIndex(liste->findText(QStringLiteral("Kursiv neigen")));
    EXPECT_TRUE(neigung->isEnabled());
    // One pixel per three rows with the baseline at 6: rows 0 to 2 move right by 1 and rows 3 to 5
    // stay where they are.
    neigung->setValue(3);
    dialog->findChild<QSpinBox*>(QStringLiteral("Zahl_VON"))->setValue(60);
    dialog->findChild<QSpinBox*>(QStringLiteral("Zahl_BIS"))->setValue(70);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command_OK")), Qt::LeftButton);
    EXPECT_EQ(sitzung().satz().SYMBOLE[66],
              zeilenBild({"...#....", "...#....", "...#....", "..#.....", "..#.....", "..#....."}).alsBittext());
    ASSERT_EQ(sitzung().verlauf().count(), schritte + 1);
    // The range 60 to 70 covers eleven codes, but the number in the step's name counts the glyphs
    // that really changed, here one.
    EXPECT_EQ(sitzung().verlauf().undoText(), QStringLiteral("Auf Bereich anwenden: Kursiv neigen (1 Zeichen)"));
    sitzung().rueckgaengig();
    EXPECT_EQ(sitzung().satz().SYMBOLE, vorher);
    // The other new edits over the range, each one step.
    EXPECT_EQ(form->bereichAnwenden(66, 66, Glyphen::Bereichsaenderung::RechtsDrehen), 1);
    EXPECT_EQ(sitzung().verlauf().undoText(), QStringLiteral("Auf Bereich anwenden: 90° rechts drehen (1 Zeichen)"));
    sitzung().rueckgaengig();
    EXPECT_EQ(form->bereichAnwenden(66, 66, Glyphen::Bereichsaenderung::Verdoppeln), 1);
    sitzung().rueckgaengig();
    EXPECT_EQ(form->bereichAnwenden(66, 66, Glyphen::Bereichsaenderung::Halbieren), 1);
    EXPECT_EQ(sitzung().verlauf().undoText(), QStringLiteral("Auf Bereich anwenden: Halbe Größe (1 Zeichen)"));
    // A turn that cuts says how many set pixels: the top left pixel turns past the top.
    sitzung().glyphenSpeichern(
        {{67, zeilenBild({"#.......", "........", "........", "........", "........", "........"}).alsBittext()}},
        QStringLiteral("Vorbereitung"));
    EXPECT_EQ(form->bereichAnwenden(66, 67, Glyphen::Bereichsaenderung::RechtsDrehen), 2);
    EXPECT_EQ(meldung()->text(), QStringLiteral("90° rechts drehen, Codes 66 bis 67: 2 Zeichen geändert, 1 gesetzte "
                                                "Pixel abgeschnitten"));
}

// ---- Metrics on the canvas ----------------------------------------------------------------

TEST_F(Formen, GrundlinieZiehenEinSchrittOhneZuZeichnen)
{
    const int zoom = flaeche->zoom();
    // Positions on the surface are the margin plus the row or column times the zoom. The margin is
    // kept as a double so that half cells come out exactly.
    const double R = Zeichenflaeche::RAND;
    // The baseline under the last row; a press one pixel above it, in column 2, grabs it.
    const QPointF ort(R + 2.5 * zoom, R + 6 * zoom - 1);
    maus(QEvent::MouseButtonPress, ort);
    ASSERT_TRUE(flaeche->griff().has_value());
    // Three pixels below the line at 4 still gives 4: the dragged guide snaps to the nearest edge
    // between two rows.
    maus(QEvent::MouseMove, {ort.x(), R + 4 * zoom + 3});
    EXPECT_EQ(flaeche->griff()->wert, 4);
    EXPECT_TRUE(form->findChild<QLabel*>(QStringLiteral("Text_STATUS"))->text().endsWith(QStringLiteral("Aufstieg 4")));
    // Only shown while dragged: nothing is a step yet.
    EXPECT_EQ(sitzung().satz().METRIK.aufstieg, std::nullopt);
    maus(QEvent::MouseButtonRelease, {ort.x(), R + 4 * zoom + 3});
    EXPECT_FALSE(flaeche->griff().has_value());
    EXPECT_EQ(sitzung().satz().METRIK.aufstieg, 4);
    // The press was on a cell, yet no pixel may be set, since the whole gesture belongs to the
    // guide.
    EXPECT_TRUE(sitzung().bild().leer());
    ASSERT_EQ(sitzung().verlauf().count(), 1);
    EXPECT_EQ(sitzung().verlauf().undoText(), QStringLiteral("Grundlinie ziehen: Aufstieg 4"));
    sitzung().rueckgaengig();
    EXPECT_EQ(sitzung().satz().METRIK.aufstieg, std::nullopt);

    // Past the cell it stops at its edge; Escape drops the drag.
    maus(QEvent::MouseButtonPress, ort);
    // The pointer is far above the surface here; the value is held at 0, the top edge, instead of
    // turning negative.
    maus(QEvent::MouseMove, {ort.x(), -50});
    EXPECT_EQ(flaeche->griff()->wert, 0);
    // Key events reach the surface as the focused widget. The release that follows finds no drag
    // any more and must store nothing.
    flaeche->setFocus();
    QTest::keyClick(flaeche, Qt::Key_Escape);
    maus(QEvent::MouseButtonRelease, {ort.x(), -50});
    EXPECT_EQ(sitzung().satz().METRIK.aufstieg, std::nullopt);
    // The index is checked and not the count, because the step undone above is still kept for
    // redo. An index of 0 means that the dropped drag added no step.
    EXPECT_EQ(sitzung().verlauf().index(), 0);
}

TEST_F(Formen, VorschubZiehenFuerDenGezeigtenCode)
{
    const int zoom = flaeche->zoom();
    const double R = Zeichenflaeche::RAND;
    // The advance stands after the last column; the press is in the top margin beside it.
    const QPointF ort(R + 8 * zoom + 1, R / 2);
    maus(QEvent::MouseButtonPress, ort);
    // Two pixels short of the edge after column 4 snaps to it, which gives a width of 5.
    maus(QEvent::MouseMove, {R + 5 * zoom - 2, R / 2});
    maus(QEvent::MouseButtonRelease, {R + 5 * zoom - 2, R / 2});
    EXPECT_EQ(sitzung().satz().METRIK.vorschub[65], 5);
    EXPECT_EQ(sitzung().verlauf().undoText(), QStringLiteral("Vorschub ziehen: Code 65, Breite 5"));
    // A press in a cell's middle draws, also on the line's column.
    aktion("MENUE_STIFT")->trigger();
    // The right edge of this cell is the guide itself. Its centre is half a cell away, which is
    // beyond the grab distance, so the pen gets the press.
    zug({2, 4}, {}, {2, 4});
    EXPECT_TRUE(sitzung().bild().pixel(2, 4));
    // A guide that is hidden cannot be grabbed: the press at its place draws.
    aktion("MENUE_VORSCHUB")->trigger();
    // One pixel to the right of the guide at 5 and in the middle of row 3. With the guide visible
    // this would grab it; hidden, the press sets the cell (3, 5).
    const QPointF linie(R + 5 * zoom + 1, R + 3.5 * zoom);
    maus(QEvent::MouseButtonPress, linie);
    maus(QEvent::MouseButtonRelease, linie);
    EXPECT_FALSE(flaeche->griff().has_value());
    EXPECT_TRUE(sitzung().bild().pixel(3, 5));
    // The advance keeps its value while its guide is hidden; the menu entry changes the display
    // and not the metrics.
    EXPECT_EQ(sitzung().satz().METRIK.vorschub[65], 5);
}

TEST(Metrikgriff, FangweiteUndWert)
{
    // The three values fit a quarter of the zoom, held at 4 at the top: 4 gives 1, 12 gives 3, and
    // 64 would give 16. Small cells thus keep room for drawing between the guides.
    EXPECT_EQ(Metrikgriff::fangweite(4), 1);
    EXPECT_EQ(Metrikgriff::fangweite(12), 3);
    EXPECT_EQ(Metrikgriff::fangweite(64), 4);
    // Zoom 10 and margin 12 put the baseline at 12 + 5 * 10 = 62 and the advance at 12 + 3 * 10 =
    // 42.
    const Flaechenmass m{10, 12};
    const Metrikgriff::Linien linien{5, 3};
    // At the baseline (y = 62) and the advance (x = 42); too far from both.
    EXPECT_EQ(Metrikgriff::greifen({20, 60}, m, linien)->linie, Metrikgriff::Linie::Grundlinie);
    EXPECT_EQ(Metrikgriff::greifen({44, 20}, m, linien)->linie, Metrikgriff::Linie::Vorschub);
    // x = 47 is 5 pixels from the advance, while the hits above are 2 pixels from their guides.
    // The next line takes the baseline away, and the point that hit it before finds nothing.
    EXPECT_FALSE(Metrikgriff::greifen({47, 20}, m, linien).has_value());
    EXPECT_FALSE(Metrikgriff::greifen({20, 60}, m, {std::nullopt, 3}).has_value());
    // (76 - 12) / 10 is 6.4 and rounds to 6. For the baseline, (500 - 12) / 10 is far past the
    // cell, so the limit given as the last argument applies.
    EXPECT_EQ(Metrikgriff::wertBei(Metrikgriff::Linie::Vorschub, {76, 0}, m, 255), 6);
    EXPECT_EQ(Metrikgriff::wertBei(Metrikgriff::Linie::Grundlinie, {0, 500}, m, 6), 6);
}

TEST_F(Formen, HilfslinienAusDemMetrikfensterAufDerFlaeche)
{
    Form_METRIK metrik(sitzung());
    // Lists the widgets that have no object name. The findChild() calls in these tests depend on
    // such names.
    EXPECT_TRUE(objektnamen::ohneNamen(&metrik).isEmpty()) << objektnamen::ohneNamen(&metrik).join(", ").toStdString();
    auto* x = metrik.findChild<QSpinBox*>(QStringLiteral("Zahl_XHOEHE"));
    auto* unter = metrik.findChild<QSpinBox*>(QStringLiteral("Zahl_UNTERLAENGE"));
    ASSERT_NE(x, nullptr);
    ASSERT_NE(unter, nullptr);
    // The spin box shows this text for its value -1, which stands for a metric that is not set.
    // The end of the test uses the same value to remove one.
    EXPECT_EQ(x->text(), QStringLiteral("nicht gesetzt"));
    auto neu = sitzung().satz();
    // Both heights are measured from the baseline. With an ascent of 5, the x-height of 3 lies at
    // 5 - 3 = 2 and the descender of 1 at 5 + 1 = 6.
    neu.METRIK.aufstieg = 5;
    sitzung().importAnwenden(neu, QStringLiteral("Grundlinie"));
    const int schritte = sitzung().verlauf().count();
    // The window has no separate apply step here: each change of a value goes to the session at
    // once and is a step of its own.
    x->setValue(3);
    unter->setValue(1);
    EXPECT_EQ(sitzung().satz().METRIK.xhoehe, 3);
    EXPECT_EQ(sitzung().satz().METRIK.unterlaenge, 1);
    EXPECT_EQ(sitzung().verlauf().count(), schritte + 2);
    EXPECT_EQ(sitzung().verlauf().undoText(), QStringLiteral("Unterlänge 1"));

    // The x-height's line at the top of row 2, the descender's under row 5, in the right margin.
    const int zoom = flaeche->zoom();
    const int R = Zeichenflaeche::RAND;
    // Renders the surface anew on each call, so a check made after a menu entry sees the new
    // state.
    const auto farbe = [this](int x, int y) { return flaeche->grab().toImage().pixelColor(x, y); };
    // Three pixels to the right of the last column, in the margin, where neither glyph pixels nor
    // the cell grid can hide the guide's colour.
    const int rechts = R + 8 * zoom + 3;
    EXPECT_EQ(farbe(rechts, R + 2 * zoom), QColor(0, 150, 150));
    EXPECT_EQ(farbe(rechts, R + 6 * zoom), QColor(140, 90, 30));
    aktion("MENUE_HOEHEN")->trigger();
    EXPECT_NE(farbe(rechts, R + 2 * zoom), QColor(0, 150, 150));

    // Undo and "nicht gesetzt" take the guide away again.
    sitzung().rueckgaengig();
    EXPECT_EQ(sitzung().satz().METRIK.unterlaenge, std::nullopt);
    EXPECT_EQ(unter->value(), -1);
    x->setValue(-1);
    EXPECT_EQ(sitzung().satz().METRIK.xhoehe, std::nullopt);
    EXPECT_EQ(sitzung().verlauf().undoText(), QStringLiteral("x-Höhe entfernt"));
}

// ---- A new cell size that keeps the glyphs --------------------------------------------------

TEST_F(Formen, DimensionAendernBehaeltDieZeichenEinSchritt)
{
    auto neu = sitzung().satz();
    neu.SYMBOLE[65] = zeilenBild({"........", "..##....", ".#..#...", ".####...", ".#..#...", "........"}).alsBittext();
    // Code 66 holds the default symbol for 8 x 6. After the change it must be the default symbol
    // for the new size, not a cropped or padded copy of the old one.
    neu.SYMBOLE[66] = MODUL_ALLGEMEIN::vorbelegungsSymbol({8, 6});
    neu.METRIK.aufstieg = 5;
    sitzung().importAnwenden(neu, QStringLiteral("Vorbereitung"));
    sitzung().codeZeigen(65);
    // A full copy, as undo has to bring back glyphs, metrics and size together.
    const auto vorher = sitzung().satz();
    const int schritte = sitzung().verlauf().count();

    aktion("MENUE_FLAECHE_DIMENSION")->trigger();
    auto* dialog = form->findChild<Form_DIMENSION*>(QStringLiteral("Form_DIMENSION"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(objektnamen::ohneNamen(dialog).isEmpty()) << objektnamen::ohneNamen(dialog).join(", ").toStdString();
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("Command_OK"));
    auto* vorschau = dialog->findChild<QLabel*>(QStringLiteral("Text_VORSCHAU"));
    // Beyond 255 x 255: said, and it cannot be applied.
    dialog->findChild<QSpinBox*>(QStringLiteral("Zahl_BREITE"))->setValue(300);
    dialog->findChild<QSpinBox*>(QStringLiteral("Zahl_HOEHE"))->setValue(30);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(
        vorschau->text(),
        QStringLiteral("Breite und Höhe dürfen höchstens 255 sein; 300x30 ist zu groß. Die Dimension bleibt 8x6."));
    dialog->findChild<QSpinBox*>(QStringLiteral("Zahl_BREITE"))->setValue(6);
    dialog->findChild<QSpinBox*>(QStringLiteral("Zahl_HOEHE"))->setValue(8);
    EXPECT_TRUE(ok->isEnabled());
    // The height grows by 8 - 6 = 2 rows, all above the baseline, so the ascent goes from 5 to 7
    // and the one row below it stays one row. The preview gives this before anything is changed.
    EXPECT_EQ(vorschau->text(), QStringLiteral("Aufstieg 5 → 7. Kein gesetztes Pixel geht verloren."));
    QTest::mouseClick(ok, Qt::LeftButton);

    // About the baseline: two rows more at the top; columns 6 and 7 go (they were empty).
    EXPECT_EQ(sitzung().dimension().BREITE, 6);
    EXPECT_EQ(sitzung().dimension().HOEHE, 8);
    // The letter's rows 1 to 4 are now rows 3 to 6, still directly above the baseline.
    const Zeilen neuesA = {"......", "......", "......", "..##..", ".#..#.", ".####.", ".#..#.", "......"};
    EXPECT_EQ(sitzung().satz().SYMBOLE[65], zeilenBild(neuesA).alsBittext());
    EXPECT_EQ(sitzung().satz().METRIK.aufstieg, 7);
    EXPECT_EQ(text(flaeche->gezeigt()), zeilenText(neuesA));
    EXPECT_EQ(sitzung().satz().SYMBOLE[66], MODUL_ALLGEMEIN::vorbelegungsSymbol({6, 8}));
    EXPECT_EQ(sitzung().code(), 65);
    ASSERT_EQ(sitzung().verlauf().count(), schritte + 1);
    EXPECT_EQ(sitzung().verlauf().undoText(), QStringLiteral("Dimension 6x8 mit Zeichen"));
    sitzung().rueckgaengig();
    EXPECT_EQ(sitzung().satz().SYMBOLE, vorher.SYMBOLE);
    EXPECT_EQ(sitzung().satz().METRIK, vorher.METRIK);
    EXPECT_EQ(sitzung().dimension().HOEHE, 6);
    // The old text has to be read with the old size, 8 wide and 6 high; both sizes have 48 pixels,
    // so a mix-up would not show in the length.
    EXPECT_EQ(text(flaeche->gezeigt()),
              text(Glyphen::Bitmap::ausBittext(vorher.SYMBOLE[65], 8, 6, Glyphen::Regel::Zeichnen)));
    sitzung().wiederholen();
    EXPECT_EQ(text(flaeche->gezeigt()), zeilenText(neuesA));
}

TEST_F(Formen, DimensionAendernNimmtDasUngespeicherteBildMit)
{
    // Drawn, not stored: it comes along as the unstored picture; kept at the top, one row goes.
    vorbereiten({"#.......", "........", "........", "........", "........", "#......."});
    // An empty string means that the change was made; otherwise the string is the reason for the
    // refusal. With the top kept, the bottom row goes together with its set pixel, without a
    // question from the session.
    EXPECT_EQ(sitzung().dimensionMitGlyphen({8, 5}, Glyphen::Verankerung::Oben), QString());
    EXPECT_EQ(text(sitzung().bild()), zeilenText({"#.......", "........", "........", "........", "........"}));
    // The picture was carried over as unstored: changing the size does not store it in the
    // project's glyphs on the way.
    EXPECT_TRUE(sitzung().ungespeichert());
    EXPECT_EQ(sitzung().dimensionMitGlyphen({8, 5}, Glyphen::Verankerung::Oben),
              QStringLiteral("Die Dimension ist schon 8x5."));
    // Refused through the window: said as a message, nothing changes.
    const int schritte = sitzung().verlauf().count();
    // The session only returns the reason, while the window's dimensionAendern() shows it as a
    // message and returns false. The message therefore has to be announced here but not for the
    // calls above.
    plattform.erwarteteMeldungen.push_back(
        QStringLiteral("Breite und Höhe dürfen höchstens 255 sein; 320x32 ist zu groß. Die Dimension bleibt 8x5."));
    EXPECT_FALSE(form->dimensionAendern({320, 32}, Glyphen::Verankerung::Mitte));
    EXPECT_EQ(
        plattform.meldungen.back(),
        QStringLiteral("Breite und Höhe dürfen höchstens 255 sein; 320x32 ist zu groß. Die Dimension bleibt 8x5."));
    EXPECT_EQ(sitzung().verlauf().count(), schritte);
    sitzung().rueckgaengig();
    EXPECT_EQ(sitzung().dimension().HOEHE, 6);
    // Undo brings back the pixel of the cut row too, although this picture was never stored as a
    // glyph.
    EXPECT_EQ(text(sitzung().bild()),
              zeilenText({"#.......", "........", "........", "........", "........", "#......."}));
}

// The same from the main window's "Schrift" menu, about the centre; its grid follows.
TEST_F(Formen, DimensionAendernAuchAusDemHauptfenster)
{
    auto neu = sitzung().satz();
    neu.SYMBOLE[65] = zeilenBild({"#.......", "........", "........", "........", "........", "#......."}).alsBittext();
    sitzung().importAnwenden(neu, QStringLiteral("Vorbereitung"));
    sitzung().codeZeigen(65);
    fenster->findChild<QAction*>(QStringLiteral("MENUE_DIMENSION_GLYPHEN"))->trigger();
    auto* dialog = fenster->findChild<Form_DIMENSION*>(QStringLiteral("Form_DIMENSION"));
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QSpinBox*>(QStringLiteral("Zahl_HOEHE"))->setValue(8);
    // About the centre the two new rows are shared out, one at the top and one at the bottom, so
    // the pixels of rows 0 and 5 move to rows 1 and 6.
    dialog->findChild<QRadioButton*>(QStringLiteral("Option_MITTE"))->click();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command_OK")), Qt::LeftButton);
    const Zeilen erwartet = {"........", "#.......", "........", "........",
                             "........", "........", "#.......", "........"};
    EXPECT_EQ(sitzung().satz().SYMBOLE[65], zeilenBild(erwartet).alsBittext());
    // bild() is read from the main window and gezeigt() from the drawing surface. Both views have
    // to follow the new size, whichever window the change came from.
    EXPECT_EQ(bild(), zeilenBild(erwartet).alsBittext());
    EXPECT_EQ(text(flaeche->gezeigt()), zeilenText(erwartet));
    sitzung().rueckgaengig();
    EXPECT_EQ(sitzung().dimension().HOEHE, 6);
    EXPECT_EQ(bild(), neu.SYMBOLE[65]);
}

TEST_F(Formen, NeueMenueeintraegeBenanntMitTasten)
{
    // The two turns differ by Shift alone, while the tools and the mirror switch use bare letters.
    // A new shortcut must not collide with any of these, since Qt triggers neither of two entries
    // with the same key.
    EXPECT_EQ(aktion("MENUE_FLAECHE_RECHTS_DREHEN")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(aktion("MENUE_FLAECHE_LINKS_DREHEN")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    EXPECT_EQ(aktion("MENUE_ELLIPSE")->shortcut(), QKeySequence(Qt::Key_E));
    EXPECT_EQ(aktion("MENUE_KREIS")->shortcut(), QKeySequence(Qt::Key_K));
    EXPECT_EQ(aktion("MENUE_SPIEGELN_SENKRECHT")->shortcut(), QKeySequence(Qt::Key_M));
    // The height guides are on from the start; the test of the metrics window relies on that when
    // it looks for their colours and then switches them off.
    EXPECT_TRUE(aktion("MENUE_HOEHEN")->isChecked());
    EXPECT_TRUE(objektnamen::ohneNamen(form).isEmpty()) << objektnamen::ohneNamen(form).join(", ").toStdString();
}

} // namespace
