/*
 * Checks the character table at three levels: the Zeichentabelle functions that turn a code into a
 * character and a list entry and read it back, the window Form_ASCII_ZEICHENSATZ that shows those
 * entries, and the main window's menu action that opens it. The function tests need no window. The
 * AsciiFenster tests share a fixture that shows a new window per test and finds its controls by
 * object name. Windows that close themselves are destroyed through deferred deletion, so tests
 * deliver those events by hand and watch the result through QPointer. main creates the
 * QApplication before the tests run.
 */
#include "tests/ui/TestPlattform.hpp"
#include "ui/fenster/Form_ASCII_ZEICHENSATZ.hpp"
#include "ui/haupt/Form_HAUPT.hpp"

#include <QAction>
#include <QApplication>
#include <QGlyphRun>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRawFont>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace {

struct EintragsFall {
    int code;
    const char* eintrag; // UTF-8
};

class Eintraege : public ::testing::TestWithParam<EintragsFall> {};

TEST_P(Eintraege, CodeUndZeichen)
{
    EXPECT_EQ(Zeichentabelle::eintrag(GetParam().code), QString::fromUtf8(GetParam().eintrag));
}

// Control codes appear as their picture at U+2400 plus the code, so 10 gives U+240A; 127 lies
// outside that run and has U+2421. Codes from 128 up follow Windows-1252, where 128 is the euro
// sign, and the unassigned 0x81 and 0x9D become U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Zeichentabelle, Eintraege,
    ::testing::Values(EintragsFall{0, "0------>\u2400"}, EintragsFall{10, "10------>\u240A"},
                      EintragsFall{31, "31------>\u241F"}, EintragsFall{32, "32------> "},
                      EintragsFall{65, "65------>A"}, EintragsFall{127, "127------>\u2421"},
                      EintragsFall{128, "128------>\u20AC"}, EintragsFall{0x81, "129------>\uFFFD"},
                      EintragsFall{0x9D, "157------>\uFFFD"}, EintragsFall{0x9F, "159------>\u0178"},
                      EintragsFall{0xE4, "228------>\u00E4"}, EintragsFall{255, "255------>\u00FF"}));

TEST(Zeichentabelle, JederEintragLiestSichAlsSeinCode)
{
    for (int code = 0; code <= 255; ++code) {
        // The round trip includes entries whose character could be mistaken for part of the
        // number: code 49 reads "49------>1" and must give 49, not 491.
        EXPECT_EQ(Zeichentabelle::codeAusEintrag(Zeichentabelle::eintrag(code)), code) << code;
        // size() counts UTF-16 units, so a character outside the basic plane would give 2 and fail
        // here.
        EXPECT_EQ(Zeichentabelle::zeichen(code).size(), 1) << code;
    }
}

TEST(Zeichentabelle, DruckbareZeichenSindDieBytesVonWindows1252)
{
    for (int code = 32; code <= 255; ++code) {
        // 127 is shown as a picture, and the other five codes have no character in Windows-1252,
        // so none of them can encode back to its own byte.
        if (code == 127 || code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D) {
            continue;
        }
        // A new encoder per code keeps converter state from carrying over between characters.
        QStringEncoder windows1252("windows-1252");
        const QByteArray bytes = windows1252(Zeichentabelle::zeichen(code));
        // Has to stop the test on an empty result, because the next line reads bytes[0].
        ASSERT_EQ(bytes.size(), 1) << code;
        // Where char is signed, byte 0xE4 would compare as -28 instead of 228 without the cast.
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), code);
    }
}

// On the project's code page the table shows that page's characters, its control codes as
// pictures, and names the page in its title; Windows-1252 stays the seed's table.
TEST(Zeichentabelle, FolgtDerCodeseiteDesProjekts)
{
    using Glyphen::Codeseite;
    EXPECT_EQ(Zeichentabelle::zeichen(130, Codeseite::Cp437), QString::fromUtf8("é"));
    EXPECT_EQ(Zeichentabelle::zeichen(130, Codeseite::Windows1252), QString::fromUtf8("‚"));
    EXPECT_EQ(Zeichentabelle::zeichen(0xB0, Codeseite::Cp437), QString::fromUtf8("░"));
    EXPECT_EQ(Zeichentabelle::zeichen(1, Codeseite::Cp437), QString(QChar(0x2401)));
    EXPECT_EQ(Zeichentabelle::zeichen(1, Codeseite::Iso8859_1), QString(QChar(0x2401)));
    // 0x85 is a control code in ISO 8859-1 with no picture of its own, so the table shows U+FFFD.
    // Codes below 32 keep their pictures on this page too.
    EXPECT_EQ(Zeichentabelle::zeichen(0x85, Codeseite::Iso8859_1), QString(QChar(0xFFFD)));
    EXPECT_EQ(Zeichentabelle::zeichen(0xC4, Codeseite::Koi8R), QString::fromUtf8("д"));
    // Pins the one-argument call to Windows-1252 for the full range of codes.
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(Zeichentabelle::zeichen(code, Codeseite::Windows1252), Zeichentabelle::zeichen(code)) << code;
    }
    EXPECT_EQ(Zeichentabelle::eintrag(130, Codeseite::Cp437), QString::fromUtf8("130------>é"));
    EXPECT_EQ(Zeichentabelle::titel(Codeseite::Windows1252), QStringLiteral("Form1"));
    EXPECT_EQ(Zeichentabelle::titel(Codeseite::Cp437), QStringLiteral("Form1 – Codeseite CP437"));
}

// The open window follows a change of the page, the chosen entry still chosen.
TEST(Zeichentabelle, FensterFolgtEinerNeuenCodeseite)
{
    Form_ASCII_ZEICHENSATZ tabelle(nullptr, Glyphen::Codeseite::Cp437);
    auto* liste = tabelle.findChild<QListWidget*>(QStringLiteral("List1"));
    auto* feld = tabelle.findChild<QLineEdit*>(QStringLiteral("Text1"));
    EXPECT_EQ(liste->item(130)->text(), QString::fromUtf8("130------>é"));
    // Selecting the item without a click or key is enough to fill the field, so the field follows
    // the list's selection. The window is not even shown here.
    liste->item(130)->setSelected(true);
    EXPECT_EQ(feld->text(), QString::fromUtf8("é"));
    // Only the page changes: item 130 stays selected while its text goes from é to the low
    // quotation mark U+201A, and the field has to be refilled without a new selection.
    tabelle.codeseiteSetzen(Glyphen::Codeseite::Windows1252);
    EXPECT_EQ(tabelle.windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(liste->item(130)->text(), QString::fromUtf8("130------>‚"));
    EXPECT_EQ(feld->text(), QString::fromUtf8("‚"));
}

TEST(Zeichentabelle, EintragOhneCodeGibtNichts)
{
    // Numbers outside 0 to 255 yield no code, with or without a sign, while blanks before and
    // between the digits are skipped: " 6 5" reads as 65.
    EXPECT_EQ(Zeichentabelle::codeAusEintrag(QStringLiteral("300------>x")), std::nullopt);
    EXPECT_EQ(Zeichentabelle::codeAusEintrag(QStringLiteral("-1------>x")), std::nullopt);
    EXPECT_EQ(Zeichentabelle::codeAusEintrag(QStringLiteral(" 6 5------>A")), 65);
}

// Owns one visible window per test. The list and field pointers refer to children of that window
// and are valid only as long as it lives.
class AsciiFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenster = new Form_ASCII_ZEICHENSATZ;
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
        liste = fenster->findChild<QListWidget*>(QStringLiteral("List1"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers unchecked.
        ASSERT_NE(liste, nullptr);
        for (int i = 0; i < 4; ++i) {
            felder[i] = fenster->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 1));
            ASSERT_NE(felder[i], nullptr) << i;
        }
    }
    // If the window has already deleted itself, the QPointer is null and the delete does nothing.
    void TearDown() override { delete fenster.data(); }

    void klicke(int zeile)
    {
        QListWidgetItem* eintrag = liste->item(zeile);
        // Scrolling must come before visualItemRect: a row outside the visible part has a
        // rectangle outside the viewport, and the click would miss it. The rectangle is in
        // viewport coordinates, which is why the click goes to the viewport and not to the list.
        liste->scrollToItem(eintrag);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(eintrag).center());
    }

    void erwarteInAllenFeldern(const QString& text)
    {
        for (QLineEdit* feld : felder) {
            EXPECT_EQ(feld->text(), text) << feld->objectName().toStdString();
        }
    }

    QPointer<Form_ASCII_ZEICHENSATZ> fenster;
    QListWidget* liste = nullptr;
    std::array<QLineEdit*, 4> felder{};
};

TEST_F(AsciiFenster, ListeHat256EintraegeInReihenfolge)
{
    ASSERT_EQ(liste->count(), 256);
    EXPECT_TRUE(liste->item(0)->text().startsWith(QStringLiteral("0------>")));
    EXPECT_EQ(liste->item(65)->text(), QStringLiteral("65------>A"));
    EXPECT_TRUE(liste->item(255)->text().startsWith(QStringLiteral("255------>")));
    EXPECT_EQ(liste->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(AsciiFenster, StartZustand)
{
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Form1"));
    fenster->activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, so
    // activation has to finish before the focus is checked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    EXPECT_EQ(QApplication::focusWidget(), liste);
    erwarteInAllenFeldern(QString());
    EXPECT_TRUE(liste->selectedItems().isEmpty());
    // The inner area below the menu bar is 8580 x 10368 twips.
    EXPECT_EQ(fenster->centralWidget()->size(), QSize(572, 691));
}

TEST_F(AsciiFenster, SteuerelementeAnIhrenPlaetzenAuchNachGroessenaenderung)
{
    struct Platz {
        const char* name;
        QRect rechteck;
        const char* familie;
        double punkte;
        bool fett;
    };
    const std::array<Platz, 5> plaetze{{
        {"List1", {72, 24, 285, 595}, "System", 9.6, true},
        {"Text1", {405, 33, 82, 40}, "MS Sans Serif", 24.0, false},
        {"Text2", {408, 87, 82, 40}, "System", 9.6, true},
        {"Text3", {411, 144, 82, 40}, "Arial", 18.0, false},
        {"Text4", {414, 195, 82, 40}, "Courier", 15.0, false},
    }};
    // The starting size, one too small to hold the controls and one larger than needed: the
    // positions are fixed, so no size may move or stretch a control.
    for (const QSize groesse : {fenster->size(), QSize(300, 200), QSize(1000, 900)}) {
        fenster->resize(groesse);
        QCoreApplication::processEvents();
        for (const Platz& p : plaetze) {
            const auto* w = fenster->findChild<QWidget*>(QString::fromLatin1(p.name));
            ASSERT_NE(w, nullptr) << p.name;
            EXPECT_EQ(w->geometry(), p.rechteck) << p.name;
            // family() returns the name that was requested, not the font the system matched, so
            // this holds on machines without these fonts.
            EXPECT_EQ(w->font().family(), QString::fromLatin1(p.familie)) << p.name;
            EXPECT_DOUBLE_EQ(w->font().pointSizeF(), p.punkte) << p.name;
            EXPECT_EQ(w->font().bold(), p.fett) << p.name;
        }
    }
    for (QLineEdit* feld : felder) {
        EXPECT_EQ(feld->alignment(), Qt::AlignCenter);
        EXPECT_FALSE(feld->isReadOnly());
    }
}

// The control pictures and U+FFFD come from a fallback font (Symbola in the installed
// dependencies); without one they would show as empty boxes.
TEST_F(AsciiFenster, JedesZeichenHatInJederSchriftEineGlyphe)
{
    for (const QString name : {"List1", "Text1", "Text2", "Text3", "Text4"}) {
        const QFont schrift = fenster->findChild<QWidget*>(name)->font();
        for (int code = 0; code <= 255; ++code) {
            const QString z = Zeichentabelle::zeichen(code);
            if (z == QStringLiteral(" ") || z == QStringLiteral("\u00A0")) {
                continue; // blanks have nothing to draw
            }
            // Laying the text out applies font fallback just as drawing does. One character may
            // therefore come from a font other than the requested one, and the message below names
            // the font actually used.
            QTextLayout layout(z, schrift);
            layout.beginLayout();
            // Without a line created between beginLayout and endLayout there would be no glyph
            // runs to inspect.
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> laeufe = layout.glyphRuns();
            ASSERT_FALSE(laeufe.isEmpty()) << name.toStdString() << " " << code;
            for (const QGlyphRun& lauf : laeufe) {
                for (const quint32 glyphe : lauf.glyphIndexes()) {
                    // Index 0 is a font's glyph for missing characters, the empty box.
                    EXPECT_NE(glyphe, 0u) << name.toStdString() << ": keine Glyphe für Code " << code << " in "
                                          << lauf.rawFont().familyName().toStdString();
                }
            }
        }
    }
}

TEST_F(AsciiFenster, KlickAuf65ZeigtAInAllenVierFeldern)
{
    klicke(65);
    EXPECT_EQ(liste->currentRow(), 65);
    erwarteInAllenFeldern(QStringLiteral("A"));
}

TEST_F(AsciiFenster, PfeilNachUntenWaehltDenNaechstenUndZeigtIhn)
{
    klicke(65);
    QTest::keyClick(liste, Qt::Key_Down);
    ASSERT_EQ(liste->selectedItems().size(), 1);
    EXPECT_EQ(liste->selectedItems().front()->text(), QStringLiteral("66------>B"));
    erwarteInAllenFeldern(QStringLiteral("B"));
    // Two steps up from 66 end at 64, the "@", one above the row first clicked.
    QTest::keyClick(liste, Qt::Key_Up);
    QTest::keyClick(liste, Qt::Key_Up);
    erwarteInAllenFeldern(QStringLiteral("@"));
}

TEST_F(AsciiFenster, ErsterPfeilOhneAuswahlWaehltDenErstenEintrag)
{
    // With nothing selected, the first Down must land on row 0 and not skip to row 1.
    QTest::keyClick(liste, Qt::Key_Down);
    EXPECT_EQ(liste->currentRow(), 0);
    erwarteInAllenFeldern(QString(QChar(0x2400)));
    QTest::keyClick(liste, Qt::Key_End);
    erwarteInAllenFeldern(QStringLiteral("\u00FF"));
}

TEST_F(AsciiFenster, TabulatorReihenfolge)
{
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    ASSERT_EQ(QApplication::focusWidget(), liste);
    for (QLineEdit* feld : felder) {
        // The key goes to whichever widget has the focus now, since each Tab moves it on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), feld) << feld->objectName().toStdString();
    }
}

TEST_F(AsciiFenster, ZurueckSchliesstUndLoeschtDasFenster)
{
    auto* zurueck = fenster->findChild<QAction*>(QStringLiteral("MENUE_ZURUECK"));
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(zurueck->text(), QStringLiteral("zurück"));
    zurueck->trigger();
    // The window must still exist here: the action hides it at once, but the deletion waits for
    // the posted event delivered on the next line.
    EXPECT_FALSE(fenster->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
}

// Counts visible tables only, so one that is hidden and waiting for deletion is left out.
[[nodiscard]] QList<Form_ASCII_ZEICHENSATZ*> offeneTabellen()
{
    QList<Form_ASCII_ZEICHENSATZ*> offen;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<Form_ASCII_ZEICHENSATZ*>(w); t != nullptr && t->isVisible()) {
            offen << t;
        }
    }
    return offen;
}

TEST(AsciiAusDemHauptfenster, EinFensterWieOftAuchImmerUndUnabhaengigVomHauptfenster)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    MODUL_ALLGEMEIN::Zeichensatz satz;
    TestPlattform plattform;
    plattform.ordner = tmp.path();
    QPointer<Form_HAUPT> haupt = new Form_HAUPT(satz, plattform);
    haupt->show();
    auto* ascii = haupt->findChild<QAction*>(QStringLiteral("MENUE_ASCII"));
    ASSERT_NE(ascii, nullptr);

    ascii->trigger();
    // The second trigger must reuse the open window; the count of 1 below fails if it builds
    // another.
    ascii->trigger();
    QCoreApplication::processEvents();
    QList<Form_ASCII_ZEICHENSATZ*> offen = offeneTabellen();
    ASSERT_EQ(offen.size(), 1);
    QPointer<Form_ASCII_ZEICHENSATZ> erstes = offen.front();
    EXPECT_EQ(erstes->findChild<QListWidget*>(QStringLiteral("List1"))->count(), 256);

    // "zurück" discards the window; the next "ASCII" builds a new one with a fresh list.
    erstes->findChild<QAction*>(QStringLiteral("MENUE_ZURUECK"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(erstes.isNull());
    ascii->trigger();
    offen = offeneTabellen();
    ASSERT_EQ(offen.size(), 1);
    QPointer<Form_ASCII_ZEICHENSATZ> zweites = offen.front();
    EXPECT_EQ(zweites->findChild<QListWidget*>(QStringLiteral("List1"))->count(), 256);

    // Closing the main window leaves the table open.
    haupt->close();
    // Delivers pending deletions first, so a table that went down with the main window would be
    // noticed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(zweites.isNull());
    EXPECT_TRUE(zweites->isVisible());
    // The table outlives the main window, so the test has to delete it. If closing already
    // destroyed the main window, its QPointer is null and the second delete does nothing.
    delete zweites.data();
    delete haupt.data();
}

} // namespace

int main(int argc, char** argv)
{
    // Must run before QApplication is constructed, which reads the variable. A platform already
    // set by the caller is kept.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
