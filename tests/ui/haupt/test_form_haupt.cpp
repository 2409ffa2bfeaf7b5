// The main window: its controls, the start, the grid's widgets and code navigation.
#include "tests/ui/FensterTest.hpp"

#include "glyphs/Metrikaenderung.hpp"
#include "ui/fenster/Form_ASCII_ZEICHENSATZ.hpp"
#include "ui/grund/Programmwahl.hpp"
#include "ui/start/MODUL_ALLGEMEIN.hpp"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include <cmath>

namespace {

// Rounds to the nearest pixel at 15 twips each, halves away from zero, so 372 twips (24.8) become
// 25 and 200 twips (13.33) become 13. Plain integer division would give 24 for the first and fail
// the geometry checks.
int px(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

// One expected control: its place in twips relative to its parent and its look. Whether it is a
// button or a text field is not stored; the test finds that out from the widget itself.
struct Steuerelement {
    const char* name;
    const char* text; // UTF-8
    int links, oben, breite, hoehe;
    // When this is nullptr, "punkte" and "fett" are not looked at, so their values in such a row
    // mean nothing.
    const char* schrift; // nullptr: the window's font
    double punkte;
    bool fett;
    bool grau; // text fields only
};

// Each row becomes a test of its own, and "name" serves both as the object name looked up in the
// window and as the test's name. It must therefore be unique and hold only letters, digits and
// underscores, or GoogleTest rejects the suite.
constexpr Steuerelement STEUERELEMENTE[] = {
    {"Command_DATEI_LADEN2", "PROJEKT-Datei laden / anlegen", 10620, 240, 2595, 372, nullptr, 0, false, false},
    {"Text_DATEI2", "-", 10620, 660, 2595, 228, nullptr, 0, false, true},
    {"Text_DIMENSION2", "", 10620, 900, 2595, 240, nullptr, 0, false, true},
    {"Command_DIMMENSION2", "...", 13260, 900, 372, 252, nullptr, 0, false, false},
    {"Text_BEMERKUNGEN2", "", 10620, 1200, 2595, 240, nullptr, 0, false, false},
    {"Command_RECHTS2", "----->", 14040, 1440, 1950, 312, nullptr, 0, false, false},
    {"Command_CLEAR2", "CLEAR", 14040, 1980, 1950, 312, nullptr, 0, false, false},
    {"Command_VOLL2", "VOLL", 14040, 2385, 1950, 312, nullptr, 0, false, false},
    {"Command_SYMBOL2_speichern", "Symbol speichern", 14130, 4020, 1992, 870, nullptr, 0, false, false},
    {"Command_EXPORT", "Export...", 14160, 7740, 1956, 600, "MS Sans Serif", 7.8, true, false},
    {"Text_ASCII_ZEICHEN", "X", 6636, 2448, 2508, 2220, "Arial", 100.8, true, true},
    {"Command_ASCII_MINUS", "<", 7080, 4860, 552, 612, "MS Sans Serif", 9.6, false, false},
    {"Text_ASCII_HEX", "", 7692, 4860, 492, 300, "MS Sans Serif", 9.6, false, true},
    {"Command_ASCII_PLUS", ">", 8220, 4860, 552, 612, "MS Sans Serif", 9.6, false, false},
    {"Text_ASCII_ZAHL", "65", 7680, 5160, 492, 300, "MS Sans Serif", 9.6, false, false},
    {"Command_ASCII_OK", "ok", 7080, 5520, 1692, 432, "MS Sans Serif", 9.6, false, false},
};

// A window as it stands before its start timer has fired.
class NeuesFenster : public ::testing::TestWithParam<Steuerelement> {
protected:
    MODUL_ALLGEMEIN::Zeichensatz satz;
    TestPlattform plattform;
    // Declared last because it is built from the two members above and goes on reading the
    // character set later. Members are destroyed in reverse order, so the window goes first.
    Form_HAUPT fenster{satz, plattform};
};

TEST_P(NeuesFenster, SteuerelementWieEntworfen)
{
    const Steuerelement s = GetParam();
    auto* w = fenster.findChild<QWidget*>(QString::fromLatin1(s.name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), QRect(px(s.links), px(s.oben), px(s.breite), px(s.hoehe)));
    // The cast decides which checks apply. Whatever is no QPushButton has to be a QLineEdit, so a
    // control of a third kind needs a branch of its own here.
    if (auto* k = qobject_cast<QPushButton*>(w)) {
        EXPECT_EQ(k->text(), QString::fromUtf8(s.text));
        // Neither default nor auto-default: Enter must not press a button the user did not choose.
        EXPECT_FALSE(k->isDefault());
        EXPECT_FALSE(k->autoDefault());
    } else {
        auto* f = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->text(), QString::fromUtf8(s.text));
        EXPECT_EQ(f->alignment(), Qt::AlignCenter);
        EXPECT_FALSE(f->isReadOnly());
        const QColor grund = f->palette().color(QPalette::Base);
        if (s.grau) {
            EXPECT_EQ(grund, QColor(224, 224, 224));
        } else {
            // Compared with the application's palette for this widget rather than with a fixed
            // white, so the check holds under any desktop theme.
            EXPECT_EQ(grund, QApplication::palette(f).color(QPalette::Base));
        }
    }
    const QFont schrift = w->font();
    if (s.schrift != nullptr) {
        EXPECT_EQ(schrift.families().value(0), QString::fromLatin1(s.schrift));
        EXPECT_DOUBLE_EQ(schrift.pointSizeF(), s.punkte);
        EXPECT_EQ(schrift.bold(), s.fett);
    } else {
        // Without a font of its own the control must have inherited the window's font unchanged,
        // size and weight included.
        EXPECT_EQ(schrift, fenster.font());
    }
}

INSTANTIATE_TEST_SUITE_P(Form_HAUPT, NeuesFenster, ::testing::ValuesIn(STEUERELEMENTE),
                         [](const auto& info) { return std::string(info.param.name); });

class StartFenster : public ::testing::Test {
protected:
    MODUL_ALLGEMEIN::Zeichensatz satz;
    TestPlattform plattform;
    Form_HAUPT fenster{satz, plattform};
};

TEST_F(StartFenster, FensterFlaecheTitelSymbolUndMenues)
{
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    // The inner area comes to 1131 x 586 pixels (1131.2 and 585.6 before rounding). It is measured
    // after the window is exposed, since sizes are not settled before that.
    EXPECT_EQ(fenster.centralWidget()->size(), QSize(px(16968), px(8784)));
    EXPECT_TRUE(sichtbarerTitel(fenster).isEmpty());
    EXPECT_FALSE(fenster.windowIcon().isNull());
    EXPECT_TRUE(fenster.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(fenster.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    struct Eintrag {
        const char* menue;
        const char* menueText;
        const char* aktion;
        const char* aktionText;
    };
    for (const Eintrag e : {Eintrag{"MENUE_DATEI", "Datei", "MENUE_END", "END"},
                            Eintrag{"MENUE_EXTRAS", "Extras", "MENUE_RECHNER", "Rechner"},
                            Eintrag{"MENUE_EXTRAS", "Extras", "MENUE_ASCII", "ASCII"}}) {
        auto* menue = fenster.menuBar()->findChild<QMenu*>(QString::fromLatin1(e.menue));
        ASSERT_NE(menue, nullptr) << e.menue;
        // The title as it reads; the "&" before one letter is its access key (Alt+letter).
        EXPECT_EQ(QString(menue->title()).remove(QLatin1Char('&')), QString::fromLatin1(e.menueText));
        // The comparison above strips every "&", so it would also accept a title with none or
        // several; this count makes sure there is exactly one access key.
        EXPECT_EQ(menue->title().count(QLatin1Char('&')), 1) << e.menue;
        auto* aktion = menue->findChild<QAction*>(QString::fromLatin1(e.aktion));
        ASSERT_NE(aktion, nullptr) << e.aktion;
        // Being a child of the menu only shows who owns the action. It appears in the menu only if
        // it was also added to the menu's action list.
        EXPECT_TRUE(menue->actions().contains(aktion));
        EXPECT_EQ(aktion->text(), QString::fromLatin1(e.aktionText));
        EXPECT_TRUE(aktion->shortcut().isEmpty());
    }
    QStringList menues;
    for (QAction* a : fenster.menuBar()->actions()) {
        menues << QString(a->text()).remove(QLatin1Char('&'));
    }
    // The window's own menus come first; the editing menus follow them.
    EXPECT_EQ(menues.mid(0, 2), (QStringList{QStringLiteral("Datei"), QStringLiteral("Extras")}));
}

TEST_F(StartFenster, Zeitgeber)
{
    auto* start = fenster.findChild<QTimer*>(QStringLiteral("Timer_START"));
    auto* anzeige = fenster.findChild<QTimer*>(QStringLiteral("Timer_ANZEIGE"));
    ASSERT_NE(start, nullptr);
    ASSERT_NE(anzeige, nullptr);
    EXPECT_TRUE(start->isSingleShot());
    EXPECT_EQ(start->interval(), 100);
    // No event loop has run yet in this test, so the 100 ms start timer is still pending.
    EXPECT_TRUE(start->isActive());
    EXPECT_FALSE(anzeige->isSingleShot());
    EXPECT_EQ(anzeige->interval(), 500);
    EXPECT_TRUE(anzeige->isActive());
    // Calling the handler directly does not use up the single shot. The timer is inactive
    // afterwards only if the handler stops it itself; otherwise the start would run a second time.
    fenster.Timer_START_Timer();
    EXPECT_FALSE(start->isActive());
}

TEST_F(StartFenster, ZellenLiegenVorDemAufbauWeissAmEntwurfsplatz)
{
    const auto zellen = fenster.findChildren<Pixelzelle*>(QStringLiteral("PIX2"));
    // All 512 cells exist from construction on, more than the 384 that a 16 x 24 symbol needs.
    // Building the grid places and shows or hides them.
    ASSERT_EQ(zellen.size(), 512);
    for (Pixelzelle* z : zellen) {
        const int i = z->property("Index").toInt();
        // Cell 0 has a place of its own at (867, 107); the other 511 lie stacked on one spot at
        // (852, 124) until the grid is built.
        const QPoint ort = i == 0 ? QPoint(px(13000), px(1600)) : QPoint(px(12780), px(1860));
        ASSERT_EQ(z->geometry(), QRect(ort, QSize(px(200), px(200)))) << i;
        ASSERT_EQ(z->farbe(), QColor(Qt::white)) << i;
        // isHidden() and not isVisible(): the window has not been shown, so isVisible() would be
        // false for every cell, however it was set up.
        ASSERT_FALSE(z->isHidden()) << i;
        ASSERT_EQ(z->cursor().shape(), Qt::ArrowCursor) << i;
    }
}

TEST_F(StartFenster, TabReihenfolgeUndFokusAufPlus)
{
    fenster.show();
    // The window must be active, not merely exposed, because QApplication::focusWidget() is null
    // while no window of the program has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    auto* plus = fenster.findChild<QWidget*>(QStringLiteral("Command_ASCII_PLUS"));
    EXPECT_EQ(QApplication::focusWidget(), plus);

    // The list starts and ends with the same button, so the walk below also proves that the chain
    // closes: 17 different stops and then the first one again.
    QStringList erwartet{"Command_ASCII_PLUS", "Command_ASCII_MINUS", "Command_ASCII_OK",
                         "Text_ASCII_ZAHL",    "Text_ASCII_ZEICHEN",  "Text_ASCII_HEX"};
    // The grid is one stop, its first cell until the arrow keys move it.
    erwartet << QStringLiteral("PIX2[0]");
    erwartet << "Text_DIMENSION2"
             << "Command_SYMBOL2_speichern"
             << "Command_DATEI_LADEN2"
             << "Command_CLEAR2"
             << "Command_VOLL2"
             << "Text_DATEI2"
             << "Command_EXPORT"
             << "Command_DIMMENSION2"
             << "Command_RECHTS2"
             << "Text_BEMERKUNGEN2"
             << "Command_ASCII_PLUS";
    QStringList gefunden;
    QWidget* w = plus;
    for (qsizetype n = 0; n < erwartet.size(); ++n) {
        // All cells share one object name, so the index is added to tell which of them is the
        // stop.
        gefunden << (w->objectName() == QStringLiteral("PIX2")
                         ? QStringLiteral("PIX2[%1]").arg(w->property("Index").toInt())
                         : w->objectName());
        // Qt's focus chain links every widget of the window, including those Tab would pass over.
        // Widgets without Tab focus and hidden ones are skipped here to follow what the key does.
        // The loop ends because the starting button itself qualifies.
        do {
            w = w->nextInFocusChain();
        } while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&fenster));
    }
    EXPECT_EQ(gefunden, erwartet);
}

TEST_F(StartFenster, GroesseAendernVerschiebtKeinSteuerelement)
{
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    // The first layout may still be posted when the window is exposed (a busy machine): the
    // places are taken once it has run.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Runs parallel to "kinder": entry i is the place of child i. The list of children is fetched
    // once, so both keep the same order through all resizes.
    std::vector<QRect> vorher;
    const auto kinder = fenster.centralWidget()->findChildren<QWidget*>();
    for (QWidget* w : kinder) {
        vorher.push_back(w->geometry());
    }
    // One size below and one above the designed one, so that neither shrinking nor growing may
    // move anything.
    for (const QSize groesse : {QSize(400, 300), QSize(1600, 1000)}) {
        fenster.resize(groesse);
        QCoreApplication::processEvents();
        for (qsizetype i = 0; i < kinder.size(); ++i) {
            ASSERT_EQ(kinder[i]->geometry(), vorher[static_cast<std::size_t>(i)])
                << kinder[i]->objectName().toStdString();
        }
    }
}

TEST(Main, StartwerteDannArbeitszustandDannStatusfelder)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    MODUL_ALLGEMEIN::Zeichensatz satz;
    TestPlattform plattform;
    plattform.ordner = ordner.path();
    // Held in a QPointer because the window deletes itself when closed; the pointer then turns
    // null and does not dangle.
    QPointer<Form_HAUPT> fenster = MODUL_ALLGEMEIN::Main(satz, plattform);
    ASSERT_FALSE(fenster.isNull());

    const QDate heute = QDate::currentDate();
    const QString name = QStringLiteral("NEW_PROJEKT_") + heute.toString(QStringLiteral("yyyy_MM_dd"));
    EXPECT_EQ(satz.PROJEKT_NAME, name.toStdString());
    // The name is kept as UTF-8, the path in the encoding the file system expects, which need not
    // be the same.
    EXPECT_EQ(satz.PROJEKT_DATEI, QFile::encodeName(ordner.filePath(name + QStringLiteral(".sft"))).toStdString());
    EXPECT_EQ(satz.DIMENSION2.BREITE, 16);
    EXPECT_EQ(satz.DIMENSION2.HOEHE, 24);
    EXPECT_TRUE(satz.SYMBOLE[65].empty()); // the preset comes with the timer

    auto* zahl = fenster->findChild<QLineEdit*>(QStringLiteral("Text_ASCII_ZAHL"));
    auto* zeichen = fenster->findChild<QLineEdit*>(QStringLiteral("Text_ASCII_ZEICHEN"));
    auto* datei = fenster->findChild<QLineEdit*>(QStringLiteral("Text_DATEI2"));
    auto* dimension = fenster->findChild<QLineEdit*>(QStringLiteral("Text_DIMENSION2"));
    // These are still the designed values. They can be checked only here, before the waiting below
    // lets the event loop run and the timers fire.
    EXPECT_EQ(zahl->text(), QStringLiteral("65"));
    EXPECT_EQ(zeichen->text(), QStringLiteral("X"));
    EXPECT_EQ(datei->text(), QStringLiteral("-"));
    EXPECT_EQ(dimension->text(), QString());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(fenster->testAttribute(Qt::WA_DeleteOnClose));
    const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
    // The two centres may differ by a pixel in each direction, since halving odd sizes rounds.
    EXPECT_LE((fenster->geometry().center() - bildschirm.center()).manhattanLength(), 2);

    // Waiting this way keeps events running, which the start timer needs to fire at all.
    QTRY_VERIFY_WITH_TIMEOUT(fenster->arbeitsbereit(), 2000);
    EXPECT_EQ(zeichen->text(), QStringLiteral("A"));
    EXPECT_EQ(satz.SYMBOLE[65], MODUL_ALLGEMEIN::vorbelegungsSymbol({16, 24}));
    // Read back from the grid, so the preset must have been drawn as well as stored, and reading
    // must be the exact reverse of drawing.
    EXPECT_EQ(Modul_ZEICHNEN::erfassen(fenster->raster(), satz.DIMENSION2), satz.SYMBOLE[65]);

    // The status fields are filled by the display timer, which ticks every 500 ms, so they may lag
    // behind the ready state; 2000 ms leaves room for several ticks.
    QTRY_COMPARE_WITH_TIMEOUT(dimension->text(), QStringLiteral("16x24"), 2000);
    EXPECT_EQ(datei->text(), name);

    fenster->close();
    // Closing only schedules the deletion. No event loop follows in this test, so the posted
    // deletion has to be delivered by hand before the pointer can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
}

using Zellen = FensterTest;

TEST_F(Zellen, AufbauSetztDieWidgetsUndKlickenSchaltetUm)
{
    // The two ends of the first row, the start of the second and the last cell of a 16 x 24 grid
    // (16 * 24 - 1 = 383).
    for (const int i : {0, 15, 16, 383}) {
        const auto& z = fenster->raster().PIX2[static_cast<std::size_t>(i)];
        EXPECT_EQ(zellen[i]->geometry(), QRect(px(z.links), px(z.oben), px(200), px(200))) << i;
    }
    // Cell 0 is at the top right and the index grows leftwards, then downwards. With a step of 225
    // twips, cell 383 in column 15 and row 23 lies at 13000 - 15 * 225 = 9625 and 1600 + 23 * 225
    // = 6775.
    EXPECT_EQ(zellen[383]->pos(), QPoint(px(9625), px(6775)));
    EXPECT_TRUE(zellen[383]->isVisible());
    EXPECT_FALSE(zellen[384]->isVisible());

    // The grid starts with the preset symbol, so it is cleared first; otherwise the first click
    // might turn a black cell white.
    klick("Command_CLEAR2");
    klickZelle(20);
    EXPECT_EQ(zellen[20]->farbe(), QColor(Qt::black));
    EXPECT_TRUE(fenster->raster().istSchwarz(20));
    klickZelle(20);
    EXPECT_EQ(zellen[20]->farbe(), QColor(Qt::white));
    // The right button is no click.
    QTest::mouseClick(zellen[21], Qt::RightButton);
    EXPECT_FALSE(fenster->raster().istSchwarz(21));
}

TEST_F(Zellen, VollDannRechtsUeberDieKnoepfe)
{
    klick("Command_VOLL2");
    // Runs over every cell, also those past 383 that are hidden at this size: filling is not
    // limited to the visible part.
    for (Pixelzelle* z : zellen) {
        ASSERT_EQ(z->farbe(), QColor(Qt::black));
    }
    klick("Command_RECHTS2");
    std::string erwartet;
    for (int r = 0; r < 24; ++r) {
        // A white column comes in at the left edge and the black one at the right edge drops out;
        // it does not wrap round.
        erwartet += "0111111111111111";
    }
    EXPECT_EQ(bild(), erwartet);
    // Ties the text to the cells: the first character of a row is its leftmost cell, and that is
    // the one with the highest index, 15 and not 0.
    EXPECT_EQ(zellen[15]->farbe(), QColor(Qt::white));
    EXPECT_EQ(zellen[14]->farbe(), QColor(Qt::black));
    klick("Command_CLEAR2");
    EXPECT_EQ(bild(), std::string(384, '0'));
}

// An input for the code field and what the window must show for it. The input may be no number or
// out of range; "code" is what it ends up as.
struct OkFall {
    const char* eingabe;
    int code;
    char16_t zeichen;
    const char* hex;
};

// GoogleTest finds this by argument lookup and uses it in its messages; without it a case would be
// printed as raw bytes.
void PrintTo(const OkFall& f, std::ostream* aus)
{
    *aus << '"' << f.eingabe << '"';
}

// The fixture is already a GoogleTest class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Ok : public FensterTest, public ::testing::WithParamInterface<OkFall> {};

TEST_P(Ok, ZeigtDenCodeMitZeichenHexBemerkungUndSymbol)
{
    const OkFall f = GetParam();
    // The text is read from its end, so this last "1" is cell 0 and every other cell stays white.
    satz.SYMBOLE[static_cast<std::size_t>(f.code)] = std::string(383, '0') + "1";
    // Remarks are stored as Windows-1252 bytes: E4 is "ä" and 80 is "€". Taken as UTF-8 they would
    // be invalid.
    satz.BEMERKUNGEN[static_cast<std::size_t>(f.code)] = "Bemerkung \xE4\x80";
    zeigeCode(QString::fromUtf8(f.eingabe));
    EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QString::number(f.code));
    EXPECT_EQ(feld("Text_ASCII_ZEICHEN")->text(), QString(QChar(f.zeichen)));
    EXPECT_EQ(feld("Text_ASCII_HEX")->text(), QString::fromLatin1(f.hex));
    EXPECT_EQ(feld("Text_BEMERKUNGEN2")->text(), QString::fromUtf8("Bemerkung ä€"));
    EXPECT_EQ(bild(), satz.SYMBOLE[static_cast<std::size_t>(f.code)]);
}

// Values above 255 become 0 and values below 0 become 255, even when they exceed 16 bits or any
// integer type. Spaces inside the number are ignored, "&H" starts a hexadecimal number, text that
// is no number counts as 0, and 64.5 gives 64 and not 65.
INSTANTIATE_TEST_SUITE_P(Form_HAUPT, Ok,
                         ::testing::Values(OkFall{"300", 0, u'\0', "x00"}, OkFall{"-5", 255, u'\u00FF', "xFF"},
                                           OkFall{"abc", 0, u'\0', "x00"}, OkFall{"65", 65, u'A', "x41"},
                                           OkFall{"6.5E1", 65, u'A', "x41"}, OkFall{" 6 6 ", 66, u'B', "x42"},
                                           OkFall{"&H41", 65, u'A', "x41"}, OkFall{"64.5", 64, u'@', "x40"},
                                           OkFall{"10", 10, u'\n', "x0A"}, OkFall{"128", 128, u'\u20AC', "x80"},
                                           OkFall{"40000", 0, u'\0', "x00"}, OkFall{"-40000", 255, u'\u00FF', "xFF"},
                                           OkFall{"99999999999999999999999", 0, u'\0', "x00"}));

TEST_F(FensterTest, EinTextUeber512ZeichenWirdGezeichnetOhneAbsturz)
{
    satz.SYMBOLE[70] = std::string(1000, '1') + std::string(512, '0');
    // The text now has 1512 characters, and only its last 512 fit the cells. Cell i is character
    // 1511 - i: cell 0 is this "1" and cell 511 is character 1000, the first "0". Reading from the
    // front would paint cell 1 black.
    satz.SYMBOLE[70].back() = '1';
    zeigeCode(QStringLiteral("70"));
    EXPECT_TRUE(fenster->raster().istSchwarz(0));
    EXPECT_FALSE(fenster->raster().istSchwarz(1));
    EXPECT_FALSE(fenster->raster().istSchwarz(511));
}

TEST_F(FensterTest, KurzerTextAendertNurSeineZellen)
{
    // A black background makes visible which cells the short text touches. Its ten zeros whiten
    // cells 0 to 9, while cells 10 to 383 must keep what they had, as drawing does not clear the
    // grid first.
    klick("Command_VOLL2");
    satz.SYMBOLE[70] = "0000000000";
    zeigeCode(QStringLiteral("70"));
    for (int i = 0; i < 384; ++i) {
        ASSERT_EQ(fenster->raster().istSchwarz(i), i >= 10) << i;
    }
}

// One press of "<" or ">" under a given locale: what stands in the code field before and after.
struct SchrittFall {
    const char* gebiet;
    const char* vorher; // UTF-8
    const char* knopf;
    const char* nachher;
};

void PrintTo(const SchrittFall& f, std::ostream* aus)
{
    *aus << f.gebiet << " \"" << f.vorher << "\" " << f.knopf;
}

class Schritt : public FensterTest, public ::testing::WithParamInterface<SchrittFall> {
protected:
    void TearDown() override
    {
        // The default locale belongs to the whole process, so it is put back here; otherwise later
        // tests would parse and write numbers by the last case's rules.
        QLocale::setDefault(QLocale::system());
        FensterTest::TearDown();
    }
};

TEST_P(Schritt, StrengImGebietsschemaDannOk)
{
    const SchrittFall f = GetParam();
    // The window already exists at this point, so the button has to use the locale in force when
    // it is clicked.
    QLocale::setDefault(QLocale(QString::fromLatin1(f.gebiet)));
    tippen("Text_ASCII_ZAHL", QString::fromUtf8(f.vorher));
    klick(f.knopf);
    EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QString::fromLatin1(f.nachher));
}

// A press first steps the number, read strictly by the locale, and then treats the field as "ok"
// does. So 0 goes to -1 and on to 255, and 255 goes to 256 and on to 0. Text that is no strict
// number is not stepped: "7abc" stays and "ok" reads it as 7.
INSTANTIATE_TEST_SUITE_P(Form_HAUPT, Schritt,
                         ::testing::Values(SchrittFall{"C", "0", "Command_ASCII_MINUS", "255"},
                                           SchrittFall{"C", "255", "Command_ASCII_PLUS", "0"},
                                           SchrittFall{"C", "65", "Command_ASCII_PLUS", "66"},
                                           SchrittFall{"C", "abc", "Command_ASCII_PLUS", "0"},
                                           SchrittFall{"C", "7abc", "Command_ASCII_MINUS", "7"},
                                           SchrittFall{"C", "32767", "Command_ASCII_PLUS", "0"},
                                           SchrittFall{"C", "1e300", "Command_ASCII_PLUS", "0"},
                                           // Swedish writes -1 with U+2212, Egyptian Arabic with its own digits.
                                           SchrittFall{"sv_SE", "0", "Command_ASCII_MINUS", "255"},
                                           SchrittFall{"ar_EG", "0", "Command_ASCII_MINUS", "255"},
                                           SchrittFall{"de_DE", "2,5", "Command_ASCII_PLUS", "3"},
                                           // No number in German: left as it is for "ok".
                                           SchrittFall{"de_DE", "2.5", "Command_ASCII_PLUS", "2"},
                                           SchrittFall{"de_DE", "40000", "Command_ASCII_PLUS", "0"}));

TEST_F(FensterTest, UngespeicherteBemerkungBleibtBeimCodewechselAlsEntwurf)
{
    // Set before the step so that code 66 has a remark of its own; a field that merely kept the
    // typed text would then be noticed.
    satz.BEMERKUNGEN[66] = "zweite";
    tippen("Text_BEMERKUNGEN2", QStringLiteral("getippt"));
    klick("Command_ASCII_PLUS");
    EXPECT_EQ(feld("Text_BEMERKUNGEN2")->text(), QStringLiteral("zweite"));
    klick("Command_ASCII_MINUS");
    EXPECT_EQ(feld("Text_BEMERKUNGEN2")->text(), QStringLiteral("getippt"));
    // The typed text came back from a draft kept apart from the character set, whose own entry
    // stays empty until the symbol is saved.
    EXPECT_EQ(satz.BEMERKUNGEN[65], "");
}

TEST_F(FensterTest, BemerkungNimmtNurWindows1252Zeichen)
{
    tippen("Text_BEMERKUNGEN2", QString::fromUtf8("Grüße €\u4E2D!"));
    EXPECT_EQ(feld("Text_BEMERKUNGEN2")->text(), QString::fromUtf8("Grüße €!"));
    feld("Text_BEMERKUNGEN2")->selectAll();
    // Puts the whole text over the selection in one go. Only the absence of the line break is
    // checked, so dropping it and refusing the text would both pass.
    feld("Text_BEMERKUNGEN2")->insert(QStringLiteral("eins\nzwei"));
    EXPECT_FALSE(feld("Text_BEMERKUNGEN2")->text().contains(QLatin1Char('\n')));
}

TEST_F(FensterTest, StatusfelderFolgenDemZeichensatz)
{
    // Unlike the remarks, the project name is UTF-8.
    satz.PROJEKT_NAME = "Grüße";
    satz.DIMENSION2 = {8, 12};
    // Nothing tells the window about the change; the display timer has to pick it up. The name is
    // then read without a further wait, which relies on the same tick filling both fields.
    QTRY_COMPARE_WITH_TIMEOUT(feld("Text_DIMENSION2")->text(), QStringLiteral("8x12"), 2000);
    EXPECT_EQ(feld("Text_DATEI2")->text(), QString::fromUtf8("Grüße"));
}

TEST_F(FensterTest, EnterImCodefeldTutNichts)
{
    tippen("Text_ASCII_ZAHL", QStringLiteral("66"));
    QTest::keyClick(feld("Text_ASCII_ZAHL"), Qt::Key_Return);
    // The character still belongs to code 65 although the field says 66: a typed code takes effect
    // only through a button.
    EXPECT_EQ(feld("Text_ASCII_ZEICHEN")->text(), QStringLiteral("A"));
}

TEST_F(FensterTest, EndSchliesstOhneFrageUndSpeichertNichts)
{
    auto* ende = fenster->findChild<QAction*>(QStringLiteral("MENUE_END"));
    ASSERT_NE(ende, nullptr);
    ende->trigger();
    EXPECT_FALSE(fenster->isVisible());
    // The folder the project file would be written to is still empty after closing.
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

TEST_F(FensterTest, RechnerStartetDenErstenGefundenen)
{
    const QStringList kandidaten = Programmwahl::rechnerKandidaten();
    ASSERT_GE(kandidaten.size(), 2);
    // Only the second candidate can be found, so the search must go on after a miss and start what
    // the lookup returned, not the candidate's name.
    plattform.programme[kandidaten[1]] = QStringLiteral("/opt/rechner");
    fenster->findChild<QAction*>(QStringLiteral("MENUE_RECHNER"))->trigger();
    ASSERT_EQ(plattform.starts.size(), 1u);
    EXPECT_EQ(plattform.starts[0].programm, QStringLiteral("/opt/rechner"));
    EXPECT_TRUE(plattform.starts[0].argumente.isEmpty());
}

TEST_F(FensterTest, OhneRechnerEineMeldungUndWeiter)
{
    // Registered before the trigger, because the test platform has to know the message by the time
    // it is shown. No program is entered, so every candidate fails and the text lists them all in
    // search order.
    plattform.erwarteteMeldungen.push_back(QStringLiteral("Es ließ sich kein Rechner starten. Gesucht wurden: ") +
                                           Programmwahl::rechnerKandidaten().join(QStringLiteral(", ")) +
                                           QStringLiteral("."));
    fenster->findChild<QAction*>(QStringLiteral("MENUE_RECHNER"))->trigger();
    EXPECT_TRUE(plattform.starts.empty());
    EXPECT_TRUE(fenster->isVisible());
}

TEST_F(FensterTest, AsciiFensterEinmalUndUnabhaengig)
{
    auto* ascii = fenster->findChild<QAction*>(QStringLiteral("MENUE_ASCII"));
    ascii->trigger();
    // The second trigger must bring back the existing table and not open another.
    ascii->trigger();
    QList<Form_ASCII_ZEICHENSATZ*> tabellen;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<Form_ASCII_ZEICHENSATZ*>(w); t && t->isVisible()) {
            tabellen << t;
        }
    }
    ASSERT_EQ(tabellen.size(), 1);
    QPointer<Form_ASCII_ZEICHENSATZ> tabelle = tabellen[0];
    EXPECT_EQ(tabelle->parent(), nullptr);
    // Destroys the main window. The table has no parent, so it is not taken along and must go on
    // without it.
    fenster.reset();
    EXPECT_TRUE(tabelle->isVisible());
    tabelle->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tabelle.isNull());
}

TEST(Aufbau, FensterSchliessenWaehrendDesAufbausGehtGut)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    TestPlattform plattform;
    // Created on the heap because closing deletes it; a window on the stack would be destroyed
    // twice.
    QPointer<Form_HAUPT> fenster = new Form_HAUPT(satz, plattform);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    // The window is the timer's context object, so the call is dropped if the window is gone
    // before it fires.
    fenster->show();
    // A queued click on END arrives while the layout lets events run.
    QTimer::singleShot(0, fenster, [&] { fenster->close(); });
    const bool weiter = fenster->RASTER_AUFBAUEN(16, 24);
    // The return value tells the caller whether the window still exists. After false it must not
    // touch any member. Both outcomes are accepted here, as long as the answer matches.
    EXPECT_EQ(weiter, !fenster.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
}

} // namespace

namespace {

// One Tab stop for the whole grid: the arrow keys move within it, Tab leaves it and comes
// back to the cell left; Space toggles that cell.
TEST_F(FensterTest, RasterIstEinTabHaltMitPfeiltastenInnen)
{
    int halte = 0;
    for (Pixelzelle* z : zellen) {
        // Exactly one cell takes part in the Tab order at a time; the others can be reached only
        // with the arrow keys or the mouse.
        halte += (z->focusPolicy() & Qt::TabFocus) != 0 ? 1 : 0;
    }
    EXPECT_EQ(halte, 1);
    zellen[0]->setFocus();
    QTest::keyClick(zellen[0], Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    // Down goes from cell 0 to 16, one row of 16 further, and Left to 17, because the index grows
    // leftwards.
    ASSERT_EQ(QApplication::focusWidget(), zellen[17]);
    QTest::keyClick(zellen[17], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Text_DIMENSION2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // The stop has moved along with the arrow keys, so coming back lands on cell 17 and not on
    // cell 0.
    EXPECT_EQ(QApplication::focusWidget(), zellen[17]);
    const bool vorher = fenster->raster().istSchwarz(17);
    QTest::keyClick(zellen[17], Qt::Key_Space);
    EXPECT_NE(fenster->raster().istSchwarz(17), vorher);
}

// Bild auf / Bild ab and Alt+Links / Alt+Rechts show the previous and next code from
// anywhere in the window, as "<" and ">" do.
TEST_F(FensterTest, BildtastenWechselnDenCode)
{
    struct Fall {
        QKeyCombination taste;
        int code;
    };
    // The cases build on each other, starting from code 65: 66, 67, 66, 65. Their order must not
    // be changed without adjusting the codes.
    for (const Fall f : {Fall{Qt::Key_PageDown, 66}, Fall{Qt::ALT | Qt::Key_Right, 67}, Fall{Qt::Key_PageUp, 66},
                         Fall{Qt::ALT | Qt::Key_Left, 65}}) {
        // Set anew in each round: the keys have to work even while a text field, which handles
        // many keys itself, has the focus.
        feld("Text_BEMERKUNGEN2")->setFocus();
        QTest::keySequence(fenster.get(), QKeySequence(f.taste));
        EXPECT_EQ(fenster->sitzung().code(), f.code);
        EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QString::number(f.code));
    }
}

// What the buttons without words do is said in their tooltips.
TEST_F(FensterTest, KnoepfeSagenWasSieTun)
{
    for (const char* name : {"Command_RECHTS2", "Command_DIMMENSION2", "Command_CLEAR2", "Command_VOLL2"}) {
        EXPECT_FALSE(knopf(name)->toolTip().isEmpty()) << name;
    }
    // Only the decisive word is looked for, so the rest of the wording may change.
    EXPECT_TRUE(knopf("Command_RECHTS2")->toolTip().contains(QStringLiteral("nach rechts")));
    EXPECT_TRUE(knopf("Command_DIMMENSION2")->toolTip().contains(QStringLiteral("Dimension")));
    EXPECT_TRUE(knopf("Command_CLEAR2")->toolTip().contains(QStringLiteral("weiß")));
    EXPECT_TRUE(knopf("Command_VOLL2")->toolTip().contains(QStringLiteral("schwarz")));
}

} // namespace

namespace {

// Extras -> ASCII shows the project's code page and follows a change of it; once the main
// window is gone it keeps the page it had.
TEST_F(FensterTest, AsciiFolgtDerCodeseiteDesProjekts)
{
    Glyphen::Metrikaenderung seite;
    seite.codeseite = Glyphen::Codeseite::Cp437;
    // An empty text means the change was accepted. It is made before the table is opened, so the
    // table must also start with the right page and not only follow later changes.
    ASSERT_TRUE(fenster->sitzung().metrikAendern(seite, QStringLiteral("Codeseite")).isEmpty());
    fenster->findChild<QAction*>(QStringLiteral("MENUE_ASCII"))->trigger();
    QPointer<Form_ASCII_ZEICHENSATZ> tabelle;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<Form_ASCII_ZEICHENSATZ*>(w); t && t->isVisible()) {
            tabelle = t;
        }
    }
    ASSERT_TRUE(tabelle);
    auto* liste = tabelle->findChild<QListWidget*>(QStringLiteral("List1"));
    EXPECT_EQ(tabelle->windowTitle(), QStringLiteral("Form1 – Codeseite CP437"));
    EXPECT_EQ(liste->item(130)->text(), QString::fromUtf8("130------>é"));
    // Undo goes back to Windows-1252, where 130 is a low quotation mark, while in CP437 it is "é".
    // The table must follow at once, since no events are processed in between.
    fenster->sitzung().rueckgaengig();
    EXPECT_EQ(tabelle->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(liste->item(130)->text(), QString::fromUtf8("130------>‚"));
    // Redone so that the project is on CP437 when the window goes. With the default page, keeping
    // the page and falling back to the default would look the same.
    fenster->sitzung().wiederholen();
    fenster.reset();
    EXPECT_EQ(tabelle->codeseite(), Glyphen::Codeseite::Cp437);
    EXPECT_TRUE(tabelle->isVisible());
}

} // namespace

namespace {

// On a screen as small as 1024 x 600 the main window fits, frame and all, and its inner
// area scrolls; on a larger one it keeps its size.
TEST(Hauptfenster, PasstAufDenBildschirm)
{
    const QSize wunsch(1131, 605);
    struct Fall {
        QSize frei;
        QSize erwartet;
    };
    // The 30 pixels for the frame come off the free height only: 600 - 30 = 570 and 576 - 30 =
    // 546, while 800 - 30 = 770 still holds 605. The width is cut from 1131 to 1024. An invalid
    // size, as when no screen is known, leaves the wish unchanged.
    for (const Fall& f : {Fall{{1600, 1170}, wunsch}, Fall{{1024, 600}, {1024, 570}}, Fall{{1024, 576}, {1024, 546}},
                          Fall{{1280, 800}, wunsch}, Fall{{}, wunsch}}) {
        EXPECT_EQ(Form_HAUPT::startGroesse(wunsch, f.frei, 30), f.erwartet) << f.frei.width() << "x" << f.frei.height();
    }
}

TEST_F(FensterTest, KleinesFensterRolltSeineInnenflaeche)
{
    fenster->resize(Form_HAUPT::startGroesse(fenster->size(), {1024, 600}, 30));
    QCoreApplication::processEvents();
    auto* rollen = fenster->findChild<QScrollArea*>(QStringLiteral("Bereich_INNEN"));
    ASSERT_NE(rollen, nullptr);
    EXPECT_LE(fenster->height(), 570);
    EXPECT_LE(fenster->width(), 1024);
    // Every control can be scrolled to: the "Export..." button at the bottom right too.
    auto* export_ = knopf("Command_EXPORT");
    // The button's right edge is at 944 + 130 = 1074 pixels, beyond a window 1024 wide, so it
    // cannot be seen whole without scrolling.
    rollen->ensureWidgetVisible(export_);
    QCoreApplication::processEvents();
    // Viewport and button have different parents, so both are converted to screen coordinates
    // before they are compared. The whole button has to lie inside, not just a corner.
    const QRect sichtbar(rollen->viewport()->mapToGlobal(QPoint(0, 0)), rollen->viewport()->size());
    EXPECT_TRUE(sichtbar.contains(QRect(export_->mapToGlobal(QPoint(0, 0)), export_->size()))) << sichtbar.width();
}

} // namespace
