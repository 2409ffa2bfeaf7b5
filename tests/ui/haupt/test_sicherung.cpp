// Work is never lost unnoticed: closing with unsaved work, loading a file of another
// dimension, a file another program changed, a new dimension over a designed font and a
// save of mixed lengths, each question answered each way, and the file on disk afterwards
// checked byte for byte.
#include "tests/ui/FensterTest.hpp"

#include "project/Projektdatei.hpp"
#include "ui/haupt/Projektsicherung.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include "tests/support/Hilfen.hpp"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>

#include <functional>
#include <vector>

namespace {

using MODUL_ALLGEMEIN::Dimension;

// Every record its own glyph and remark, so any mix-up shows in the bytes.
MODUL_ALLGEMEIN::Zeichensatz gestalteterSatz(Dimension d)
{
    // Builds a full set of 256 records. For 16x24 each bit text has 384 characters and one '1' at
    // code * 7 % 384: code 65 gives 455 % 384 = 71. Since 7 and 384 share no factor, no two of the
    // 256 pictures are alike. At 8x12 there are 96 places, so pictures repeat every 96 codes (0
    // and 96 match) and the numbered remark keeps the records apart.
    MODUL_ALLGEMEIN::Zeichensatz s;
    s.DIMENSION2 = d;
    const int n = d.BREITE * d.HOEHE;
    for (int code = 0; code < 256; ++code) {
        std::string t(static_cast<std::size_t>(n), '0');
        t[static_cast<std::size_t>((code * 7) % n)] = '1';
        s.SYMBOLE[static_cast<std::size_t>(code)] = t;
        s.BEMERKUNGEN[static_cast<std::size_t>(code)] = "Nr " + std::to_string(code);
    }
    return s;
}

// Starts each test from a clean, loaded project: p.sft holds a designed 16x24 set and the window
// has it open with nothing unsaved. The tests then change the work, the file or both, and compare
// the disk with texts built by Projektdatei::text.
class Sicherung : public FensterTest {
public:
    void SetUp() override
    {
        // The base fixture goes first because the window and the fake platform used below come
        // from it. The file must be on disk before it is loaded, since a path that does not exist
        // would start a new project instead.
        FensterTest::SetUp();
        datei = pfad(QStringLiteral("p.sft"));
        // Kept as text, not as a set, so later comparisons work on the exact bytes that were
        // written here.
        original = Projektdatei::text(gestalteterSatz({16, 24}));
        schreiben(datei, original);
        laden(datei);
        // Both flags are checked: the session's own state and the mark on the window. If either
        // were set from the start, the later checks for "unsaved" would prove nothing.
        ASSERT_FALSE(fenster->sitzung().ungesichert());
        ASSERT_FALSE(fenster->isWindowModified());
    }

    void schreiben(const QString& p, const std::string& inhalt) { testhilfen::dateiSchreiben(bytes(p), inhalt); }
    [[nodiscard]] std::string inhalt(const QString& p) const
    {
        // A missing file reads as empty text. No set written here is empty, so a lost file fails
        // the byte comparison instead of passing unnoticed.
        return testhilfen::dateiFallsVorhanden(bytes(p)).value_or("");
    }
    void laden(const QString& p)
    {
        // The answer has to be queued before the click, because the file dialog is asked for while
        // the click is being handled.
        plattform.dateiAntworten.push_back(Plattform::DateiWahl{p, QFileInfo(p).fileName()});
        klick("Command_DATEI_LADEN2");
    }
    // The name must be the object name of a QAction below the main window; the result of the
    // search is used at once.
    void aktion(const char* name) { fenster->findChild<QAction*>(QString::fromLatin1(name))->trigger(); }

    // The original file with code 65's record as the grid holds it after cell 0 was
    // toggled: pixel 0 is the last character of the bit text.
    [[nodiscard]] std::string mitZelle0() const
    {
        // Built from a fresh set and not from the session, so the expected bytes do not depend on
        // the code under test. For code 65 the '1' sits at index 71, so the last character, index
        // 383, goes from '0' to '1'.
        auto s = gestalteterSatz({16, 24});
        auto& t = s.SYMBOLE[65];
        t.back() = t.back() == '1' ? '0' : '1';
        return Projektdatei::text(s);
    }

public:
    // What the table's cases do, through the fixture.
    void zelle0() { klickZelle(0); }
    // The table's lambdas are not members of a test class, so they cannot reach protected members.
    // These public forwards, several with a trailing underscore to keep them apart from the member
    // they pass on to, open just what the cases need.
    void knopf(const char* n) { klick(n); }
    void menue(const char* n) { aktion(n); }
    void schliessen() { fenster->close(); }
    void dimension(const char* d)
    {
        // The dimension is typed into an input dialog, so its text is queued before the button
        // that opens the dialog is clicked.
        plattform.eingabeAntworten.push_back(QString::fromLatin1(d));
        klick("Command_DIMMENSION2");
    }
    Form_HAUPT& haupt() { return *fenster; }
    [[nodiscard]] QString datei_() const { return datei; }
    [[nodiscard]] QString pfad_(const char* n) const { return pfad(QString::fromLatin1(n)); }
    [[nodiscard]] std::string original_() const { return original; }
    [[nodiscard]] std::string bytes_(const QString& p) const { return bytes(p); }
    void schreiben_(const QString& p, const std::string& i) { schreiben(p, i); }
    void laden_(const QString& p) { laden(p); }

protected:
    QString datei;
    std::string original;
};

// One row of the table: what is done, which buttons answer the questions, and what must hold
// afterwards. The test compares the number of questions with fragenBeginnen, so an empty list
// there states that nothing may be asked.
struct Fall {
    const char* name;
    // May also hold checks of its own for things the common part does not look at, such as the
    // dimension or the project path.
    std::function<void(Sicherung&)> tun; // the work and the action that may ask
    // Button positions counted from 0. Their meaning depends on the question: 0 saves in the close
    // question but reloads in the one about a foreign change.
    std::vector<int> antworten;          // the buttons pressed, in order
    QStringList fragenBeginnen;          // how each question starts
    bool offen;                          // the window is still open afterwards
    // A function and not a text, because the expected bytes come from the running fixture. It
    // describes p.sft even when the case opens another file.
    std::function<std::string(Sicherung&)> dateiDanach;
    // Compared just for cases whose window stays open; for the others the value has no effect.
    bool ungesichertDanach;
};

// Joins the loaded project of Sicherung with one row of the table, so each row runs on its own
// window and its own file.
class Faelle : public Sicherung, public ::testing::WithParamInterface<Fall> {};
// Another program writes the project: one glyph and one byte more.
std::string fremdFassung()
{
    // Differs from the original in the remark of code 70 alone. Code 65, which the tests draw on,
    // stays the same, so a lost foreign change and a lost drawing show up in different records.
    auto s = gestalteterSatz({16, 24});
    s.BEMERKUNGEN[70] = "anderes Programm!";
    return Projektdatei::text(s);
}

std::string achtMalZwoelf()
{
    // A project of 96 characters per glyph against the editor's 384, so opening it has to raise
    // the question about the dimension.
    return Projektdatei::text(gestalteterSatz({8, 12}));
}

TEST_P(Faelle, FrageUndDateiDanach)
{
    const Fall& f = GetParam();
    // All answers are queued before the work starts, since the questions come up while the action
    // runs.
    plattform.frageAntworten.assign(f.antworten.begin(), f.antworten.end());
    f.tun(*this);
    // Stops here on a wrong count, which keeps the index in the loop below within both lists. The
    // message prints the questions that were really asked.
    ASSERT_EQ(plattform.fragen.size(), static_cast<std::size_t>(f.fragenBeginnen.size()))
        << plattform.fragen.join("|").toStdString();
    for (qsizetype i = 0; i < f.fragenBeginnen.size(); ++i) {
        // Compares beginnings, so the rest of a question, such as a file name, may change without
        // touching the table.
        EXPECT_TRUE(plattform.fragen[i].startsWith(f.fragenBeginnen[i])) << plattform.fragen[i].toStdString();
    }
    // Closing hides the window but the fixture still owns it, so it can be asked after the close.
    EXPECT_EQ(fenster->isVisible(), f.offen);
    EXPECT_EQ(inhalt(datei), f.dateiDanach(*this)); // byte for byte
    if (f.offen) {
        EXPECT_EQ(fenster->sitzung().ungesichert(), f.ungesichertDanach);
        EXPECT_EQ(fenster->isWindowModified(), f.ungesichertDanach);
    }
}

// The beginnings of the questions, one per reason to ask. The two with 8x12 fix the numbers too,
// so a question that mixed up the dimension of the file with that of the editor would not match.
const QString SCHLIESSEN = QStringLiteral("Es gibt ungespeicherte Änderungen");
const QString FREMD = QStringLiteral("Die Datei ");
const QString LADEN = QStringLiteral("Die Datei hat 8x12, der Editor 16x24.");
const QString DIMENSION = QStringLiteral("Mit der Dimension 8x12 wird jede Glyphe neu vorbelegt");
const QString LAENGE = QStringLiteral("1 Glyphe hat nicht die Länge");

INSTANTIATE_TEST_SUITE_P(
    Sicherung, Faelle,
    ::testing::Values(Fall{"SchliessenOhneAenderung",
                           [](Sicherung& t) { t.schliessen(); },
                           {},
                           {},
                           false,
                           [](Sicherung& t) { return t.original_(); },
                           false},
                      Fall{"SchliessenSpeichern",
                           [](Sicherung& t) {
                               // Toggling cell 0 makes unsaved work. Answer 0 saves it and lets
                               // the close go on, so the window is gone and the file holds code 65
                               // with its last pixel changed.
                               t.zelle0();
                               t.schliessen();
                           },
                           {0},
                           {SCHLIESSEN},
                           false,
                           [](Sicherung& t) { return t.mitZelle0(); },
                           false},
                      Fall{"SchliessenVerwerfen",
                           [](Sicherung& t) {
                               // Answer 1 drops the work: the window closes just as after saving,
                               // and only the untouched file tells the two apart.
                               t.zelle0();
                               t.schliessen();
                           },
                           {1},
                           {SCHLIESSEN},
                           false,
                           [](Sicherung& t) { return t.original_(); },
                           false},
                      Fall{"SchliessenAbbrechenBehaeltDieArbeit",
                           [](Sicherung& t) {
                               // Answer 2 stops the close. The work must remain marked as unsaved,
                               // or a second close would lose it without a question.
                               t.zelle0();
                               t.schliessen();
                           },
                           {2},
                           {SCHLIESSEN},
                           true,
                           [](Sicherung& t) { return t.original_(); },
                           true},
                      Fall{"EndeAbbrechen",
                           [](Sicherung& t) {
                               // The menu entry has to take the same way as closing the window,
                               // with the same question and the same effect of cancelling.
                               t.zelle0();
                               t.menue("MENUE_END");
                           },
                           {2},
                           {SCHLIESSEN},
                           true,
                           [](Sicherung& t) { return t.original_(); },
                           true},
                      Fall{"RueckgaengigBisZumGespeichertenFragtNicht",
                           [](Sicherung& t) {
                               // Unsaved means different from the file, not "something was done".
                               // After the undo the picture equals the saved one again, so the
                               // close has nothing to ask.
                               t.zelle0();
                               t.haupt().rueckgaengig();
                               t.schliessen();
                           },
                           {},
                           {},
                           false,
                           [](Sicherung& t) { return t.original_(); },
                           false},
                      Fall{"SpeichernSchliesstNachDemSchreiben",
                           [](Sicherung& t) {
                               // The button both stores the glyph and writes the project. If it
                               // stored without writing, the close would ask and the count of
                               // questions would be wrong.
                               t.zelle0();
                               t.knopf("Command_SYMBOL2_speichern");
                               t.schliessen();
                           },
                           {},
                           {},
                           false,
                           [](Sicherung& t) { return t.mitZelle0(); },
                           false},
                      Fall{"FremdGeaendertUeberschreiben",
                           [](Sicherung& t) {
                               // The foreign write comes after the load in SetUp and before the
                               // save, so the file no longer has the content the session read.
                               // Answer 1 overwrites it: the foreign remark of code 70 is gone and
                               // the drawing is in the file.
                               t.schreiben_(t.datei_(), fremdFassung());
                               t.zelle0();
                               t.knopf("Command_SYMBOL2_speichern");
                           },
                           {1},
                           {FREMD},
                           true,
                           [](Sicherung& t) { return t.mitZelle0(); },
                           false},
                      Fall{"FremdGeaendertNeuLaden",
                           [](Sicherung& t) {
                               // Answer 0 takes the file's version. The drawing is given up,
                               // nothing is written, and the session counts as saved because it
                               // equals the file.
                               t.schreiben_(t.datei_(), fremdFassung());
                               t.zelle0();
                               t.knopf("Command_SYMBOL2_speichern");
                               // Needed because the file looks the same after cancelling. That the
                               // session now carries the foreign remark proves the reload took
                               // place.
                               EXPECT_EQ(t.haupt().sitzung().satz().BEMERKUNGEN[70], "anderes Programm!");
                           },
                           {0},
                           {FREMD},
                           true,
                           [](Sicherung&) { return fremdFassung(); },
                           false},
                      Fall{"FremdGeaendertAbbrechen",
                           [](Sicherung& t) {
                               // Answer 2 leaves both sides alone: the foreign bytes stay on disk
                               // and the drawing stays in the editor as unsaved work.
                               t.schreiben_(t.datei_(), fremdFassung());
                               t.zelle0();
                               t.knopf("Command_SYMBOL2_speichern");
                           },
                           {2},
                           {FREMD},
                           true,
                           [](Sicherung&) { return fremdFassung(); },
                           true},
                      Fall{"FremdGeaendertBeimSchliessenAbbrechen",
                           [](Sicherung& t) {
                               // Two questions in a row: 0 says save in the close question, then 2
                               // cancels at the foreign change. A save that was called off must
                               // call off the close as well, or the drawing would go down with the
                               // window.
                               t.schreiben_(t.datei_(), fremdFassung());
                               t.zelle0();
                               t.schliessen();
                           },
                           {0, 2},
                           {SCHLIESSEN, FREMD},
                           true,
                           [](Sicherung&) { return fremdFassung(); },
                           true},
                      Fall{"LadenAndererDimensionOeffnetSie",
                           [](Sicherung& t) {
                               // Nothing is unsaved here, so the one question is about the
                               // dimension. Answer 0 switches the editor to 8x12 with the glyphs
                               // of q.sft.
                               const QString q = t.pfad_("q.sft");
                               t.schreiben_(q, achtMalZwoelf());
                               t.laden_(q);
                               EXPECT_EQ(t.haupt().sitzung().dimension().BREITE, 8);
                               EXPECT_EQ(t.haupt().sitzung().satz().SYMBOLE, gestalteterSatz({8, 12}).SYMBOLE);
                               // The save must go to q.sft. The table's own check of p.sft then
                               // shows that the project opened before was not written to.
                               t.knopf("Command_SYMBOL2_speichern"); // 65 unchanged: the same bytes again
                               EXPECT_EQ(testhilfen::dateiLesen(QFile::encodeName(q).toStdString()), achtMalZwoelf());
                           },
                           {0},
                           {LADEN},
                           true,
                           [](Sicherung& t) { return t.original_(); },
                           false},
                      Fall{"LadenAndererDimensionAbgebrochen",
                           [](Sicherung& t) {
                               const QString q = t.pfad_("q.sft");
                               t.schreiben_(q, achtMalZwoelf());
                               t.laden_(q);
                               EXPECT_EQ(t.haupt().sitzung().dimension().BREITE, 16);
                               // After the refusal the session must still point to p.sft. If the
                               // path had already moved on, the next save would write 16x24 glyphs
                               // into the 8x12 file.
                               EXPECT_EQ(t.haupt().sitzung().satz().PROJEKT_DATEI, t.bytes_(t.datei_()));
                           },
                           {1},
                           {LADEN},
                           true,
                           [](Sicherung& t) { return t.original_(); },
                           false},
                      Fall{"NeueDimensionUeberGestaltetAbgebrochen",
                           [](Sicherung& t) {
                               // Work is at stake although nothing is unsaved: the designed glyphs
                               // would be replaced. Answer 1 keeps the dimension and leaves the
                               // session equal to the file.
                               t.dimension("8x12");
                               EXPECT_EQ(t.haupt().sitzung().dimension().BREITE, 16);
                           },
                           {1},
                           {DIMENSION},
                           true,
                           [](Sicherung& t) { return t.original_(); },
                           false},
                      Fall{"NeueDimensionUeberGestaltetVorbelegt",
                           [](Sicherung& t) {
                               // Answer 0 goes ahead. The glyphs are preset in memory while p.sft
                               // keeps its 16x24 content until the next save.
                               t.dimension("8x12");
                               EXPECT_EQ(t.haupt().sitzung().dimension().BREITE, 8);
                               t.haupt().rueckgaengig(); // undo keeps working
                               EXPECT_EQ(t.haupt().sitzung().satz().SYMBOLE, gestalteterSatz({16, 24}).SYMBOLE);
                               // Redo brings back the 8x12 state, which the row expects to count
                               // as unsaved. Left at the undone state, the session would hold the
                               // loaded glyphs again.
                               t.haupt().wiederholen();
                           },
                           {0},
                           {DIMENSION},
                           true,
                           [](Sicherung& t) { return t.original_(); },
                           true},
                      Fall{"GemischteLaengenAbgebrochen",
                           [](Sicherung& t) {
                               // Works on a copy and hands it over as an import, which is how a
                               // glyph of the wrong length gets into the session. Code 5 then has
                               // 96 characters where 16x24 needs 384.
                               auto s = t.haupt().sitzung().satz();
                               s.SYMBOLE[5] = std::string(96, '1');
                               t.haupt().sitzung().importAnwenden(s, QStringLiteral("Import"));
                               // The save has to notice the one glyph before it writes. Answer 1
                               // calls it off, so the file keeps its bytes and the import stays
                               // unsaved.
                               t.knopf("Command_SYMBOL2_speichern");
                           },
                           {1},
                           {LAENGE},
                           true,
                           [](Sicherung& t) { return t.original_(); },
                           true},
                      Fall{"GemischteLaengenTrotzdem",
                           [](Sicherung& t) {
                               // The same mixed set as in the case before, but answer 0 saves it
                               // all the same.
                               auto s = t.haupt().sitzung().satz();
                               s.SYMBOLE[5] = std::string(96, '1');
                               t.haupt().sitzung().importAnwenden(s, QStringLiteral("Import"));
                               t.knopf("Command_SYMBOL2_speichern");
                           },
                           {0},
                           {LAENGE},
                           true,
                           [](Sicherung&) {
                               // The short glyph is expected in the file exactly as it is, neither
                               // filled up to 384 characters nor left out, and the other 255
                               // records unchanged.
                               auto s = gestalteterSatz({16, 24});
                               s.SYMBOLE[5] = std::string(96, '1');
                               return Projektdatei::text(s);
                           },
                           false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Schliessenfrage, SagtWoranInKorrektemDeutsch)
{
    // Without a name the sentence speaks of the project ("am Projekt"); with one it needs another
    // preposition and German quotation marks. Testing the text function directly needs no window.
    EXPECT_EQ(Projektsicherung::schliessenFrage(QString()),
              QStringLiteral("Es gibt ungespeicherte Änderungen am Projekt.\nVor dem Beenden speichern?"));
    EXPECT_EQ(Projektsicherung::schliessenFrage(QStringLiteral("OUT.sft")),
              QStringLiteral("Es gibt ungespeicherte Änderungen an „OUT.sft“.\nVor dem Beenden speichern?"));
}

TEST_F(Sicherung, TitelTraegtDieMarke)
{
    // "[*]" is Qt's placeholder in a window title: it shows as a star while the window is marked
    // modified and as nothing otherwise. Without it in the raw title, setting the mark would not
    // be visible.
    EXPECT_TRUE(fenster->windowTitle().endsWith(QStringLiteral("[*]")));
    EXPECT_EQ(sichtbarerTitel(*fenster), QStringLiteral("p.sft"));
    klickZelle(0);
    EXPECT_EQ(sichtbarerTitel(*fenster), QStringLiteral("p.sft*"));
    klick("Command_SYMBOL2_speichern");
    EXPECT_EQ(sichtbarerTitel(*fenster), QStringLiteral("p.sft"));
    // Stored and written; undo of the store differs from the file again.
    fenster->rueckgaengig();
    // The file holds the toggled cell by now, so going back to the loaded picture is itself a
    // difference. The star follows the comparison with the file, not the direction of the step.
    EXPECT_EQ(sichtbarerTitel(*fenster), QStringLiteral("p.sft*"));
    // A remark typed differs from the stored glyph's.
    fenster->wiederholen();
    // The redo before this made the session equal to the file again, so the typed remark, "neu" in
    // place of "Nr 65", is all that can set the mark.
    tippen("Text_BEMERKUNGEN2", QStringLiteral("neu"));
    EXPECT_TRUE(fenster->isWindowModified());
}

TEST_F(Sicherung, GetippterCodeOhneOkIstSichtbarAnders)
{
    auto* zeichen = feld("Text_ASCII_ZEICHEN");
    EXPECT_TRUE(zeichen->isEnabled());
    // Typing alone does not change the code: the grid and the character field stay with 65 until
    // OK is clicked. The greyed field and its tooltip keep the user from taking 65's character for
    // that of 66.
    tippen("Text_ASCII_ZAHL", QStringLiteral("66"));
    EXPECT_FALSE(zeichen->isEnabled()); // greyed: it still shows 65
    EXPECT_TRUE(zeichen->toolTip().contains(QStringLiteral("Code 65")));
    klick("Command_ASCII_OK");
    EXPECT_TRUE(zeichen->isEnabled());
}

TEST_F(Sicherung, TastaturZeichnetOhneMaus)
{
    // Cells are numbered from the top right, row by row towards the left, 16 to a row. One step
    // left adds 1 and one step down adds 16.
    Pixelzelle* start = zellen[0];
    start->setFocus();
    // Cell 0 is the top right; Left goes one column towards the left, Down one row.
    QTest::keyClick(start, Qt::Key_Left);
    // The key goes to whatever has the focus now, not to the start cell, because the step before
    // is supposed to have moved the focus on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Left and Down from cell 0 give 0 + 1 + 16 = 17. Stopping here if it fails keeps the space
    // key from drawing in some other cell.
    ASSERT_EQ(QApplication::focusWidget(), zellen[16 + 1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Cell 17 is character 383 - 17 = 366 of the bit text, since the text runs the other way
    // round. Comparing with "not as before" tests that Space toggles.
    EXPECT_TRUE(fenster->raster().istSchwarz(17) != (gestalteterSatz({16, 24}).SYMBOLE[65][383 - 17] == '1'));
    // Right at the right edge stays.
    zellen[0]->setFocus();
    // Column 0 has no neighbour to the right. The focus must neither wrap to another row nor leave
    // the grid.
    QTest::keyClick(zellen[0], Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), zellen[0]);
    // Ctrl+S is "Symbol speichern".
    QTest::keyClick(fenster.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(fenster->isWindowModified());
    // The text of a project starts with its dimension, so this shows that a complete file was
    // written, and the next line that the drawing is in it.
    EXPECT_EQ(inhalt(datei).substr(0, 5), "16x24");
    EXPECT_NE(inhalt(datei), original);
}

// The overview says when another program changed the project file, and stops saying it
// once the editor wrote it again.
TEST_F(Sicherung, UebersichtSagtFremdeAenderung)
{
    aktion("MENUE_UEBERSICHT");
    QLabel* fremd = nullptr;
    // The overview is a window of its own, so its label is looked for through all top-level
    // windows. If the menu entry opened nothing, the pointer stays null and the test stops below.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* l = w->findChild<QLabel*>(QStringLiteral("Text_FREMD"))) {
            fremd = l;
        }
    }
    ASSERT_NE(fremd, nullptr);
    // Asks whether the label itself is shown within its window, whatever the state of the window
    // is.
    EXPECT_FALSE(fremd->isVisibleTo(fremd->window()));
    schreiben(datei, fremdFassung());
    // The news of the changed file arrives through the event loop, so the test keeps events
    // running and looks again until the label appears or 5 seconds are over.
    QTRY_VERIFY_WITH_TIMEOUT(fremd->isVisibleTo(fremd->window()), 5000);
    EXPECT_TRUE(fremd->text().contains(QStringLiteral("anderen Programm")));
    // The file on disk is foreign now, so the save asks first. Without a queued answer the click
    // could not get as far as writing.
    plattform.frageAntworten.push_back(1); // overwrite
    klick("Command_SYMBOL2_speichern");
    // The editor's own write must not be reported as foreign: the label has to disappear although
    // the file has just changed once more.
    QTRY_VERIFY_WITH_TIMEOUT(!fremd->isVisibleTo(fremd->window()), 5000);
}

// Every window beside the main one ends with the session it reads: at once it is closed and
// its file watcher gone, so a file written afterwards reaches nothing of it; then it is deleted.
TEST_F(Sicherung, SeitenfensterEndenMitIhrerSitzung)
{
    for (const char* name :
         {"MENUE_UEBERSICHT", "MENUE_PRUEFEN", "MENUE_EXPORTIEREN_ALS", "MENUE_METRIK", "MENUE_ZEICHENFLAECHE"}) {
        aktion(name);
    }
    // QPointer turns null by itself when its widget is deleted, so the list can still be asked
    // after the main window and its session are gone.
    std::vector<QPointer<QWidget>> seitenfenster;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Other top-level widgets may exist as well, so the five are picked by object name, and by
        // being visible.
        if (w != fenster.get() && w->isVisible() &&
            QStringList{"Form_UEBERSICHT", "Form_PRUEFEN", "ExportierenAls", "Form_METRIK", "Form_ZEICHENFLAECHE"}
                .contains(w->objectName())) {
            seitenfenster.emplace_back(w);
        }
    }
    ASSERT_EQ(seitenfenster.size(), 5u);
    // Counts the file watchers in the windows still alive; a deleted window adds 0. The count must
    // be above 0 before the session ends, or the later 0 would show nothing.
    const auto wachen = [&seitenfenster] {
        qsizetype n = 0;
        for (const QPointer<QWidget>& w : seitenfenster) {
            n += w ? w->findChildren<QFileSystemWatcher*>().size() : 0;
        }
        return n;
    };
    ASSERT_GT(wachen(), 0); // the overview's

    // Destroys the main window. The side windows may live a little longer until their deletion is
    // carried out, so the loop below checks those that remain for being hidden.
    fenster.reset();
    for (const QPointer<QWidget>& w : seitenfenster) {
        if (w) {
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(wachen(), 0);
    schreiben(datei, fremdFassung());
    // Gives a late file notification time to arrive. A side window that still listened would then
    // read a session that no longer exists.
    QTest::qWait(200);
    // Carries out the pending deleteLater calls here and now, so the check for null pointers does
    // not depend on when the event loop gets to them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget>& w : seitenfenster) {
        EXPECT_TRUE(w.isNull());
    }
}

} // namespace

namespace {

// Loading another project over unsaved work asks as closing does; each answer, and the
// files afterwards byte for byte.
struct LadeFall {
    const char* name;
    // Position of the pressed button, the same as in the close question: 0 saves, 1 drops, 2
    // cancels.
    int antwort;
    bool geladen;     // the other project is open afterwards
    bool gespeichert; // the work went into the old file first
};

// Uses the same loaded p.sft as the other tests, with the three possible answers as its parameter.
class Laden : public Sicherung, public ::testing::WithParamInterface<LadeFall> {};

TEST_P(Laden, FragtVorDemErsetzen)
{
    const LadeFall& f = GetParam();
    const QString andere = pfad_("andere.sft");
    // Has the editor's own dimension, so no question about 16x24 comes on top and exactly one is
    // expected.
    const std::string andererInhalt = fremdFassung();
    schreiben_(andere, andererInhalt);
    zelle0();
    plattform.frageAntworten.push_back(f.antwort);
    laden_(andere);
    ASSERT_EQ(plattform.fragen.size(), 1u);
    EXPECT_EQ(plattform.fragen[0], Projektsicherung::ladenUeberFrage(QStringLiteral("p.sft"), 1));
    // The buttons must be those of the close question in the same order, or the same position
    // would mean something else here.
    EXPECT_EQ(plattform.frageKnoepfe[0], Projektsicherung::SCHLIESSEN_KNOEPFE);
    EXPECT_EQ(haupt().sitzung().satz().PROJEKT_DATEI, bytes_(f.geladen ? andere : datei_()));
    // The old project is written in one case of three, when the answer was to save. Dropping and
    // cancelling both leave its bytes as they were.
    EXPECT_EQ(inhalt(datei_()), f.gespeichert ? mitZelle0() : original_());
    EXPECT_EQ(inhalt(andere), andererInhalt);
    // A freshly loaded project equals its file. If the load was cancelled, the drawing is still
    // there and still unsaved.
    EXPECT_EQ(haupt().sitzung().ungesichert(), !f.geladen);
    if (f.geladen) {
        // Undo brings the work back as it was left.
        haupt().rueckgaengig();
        // The path has to return together with the glyphs. Otherwise a save after the undo would
        // write the old project over the other file.
        EXPECT_EQ(haupt().sitzung().satz().PROJEKT_DATEI, bytes_(datei_()));
        // Cell 0 must show the toggled pixel, so even work that was dropped at the question can be
        // fetched back.
        EXPECT_EQ(haupt().raster().istSchwarz(0), gestalteterSatz({16, 24}).SYMBOLE[65].back() != '1');
        // If the work was saved first, the undo lands on what p.sft already holds; if it was
        // dropped, it lands on a drawing that was never stored.
        EXPECT_EQ(haupt().sitzung().ungespeichert(), !f.gespeichert);
    }
}

// The three answers with their effect: save loads and writes, drop loads without writing, cancel
// does neither.
INSTANTIATE_TEST_SUITE_P(Sicherung, Laden,
                         ::testing::Values(LadeFall{"Speichern", 0, true, true}, LadeFall{"Verwerfen", 1, true, false},
                                           LadeFall{"Abbrechen", 2, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that does not exist yet becomes a new project with the glyphs as they are: nothing
// is replaced, so nothing is asked.
TEST_F(Sicherung, NeuesProjektFragtNicht)
{
    // Leaves unsaved work on the grid on purpose, because loading an existing project in this
    // state would ask.
    zelle0();
    plattform.erwarteteMeldungen = {QStringLiteral("Neues Projekt wird angelegt"),
                                    QStringLiteral("Neues Projekt wird angelegt")};
    laden(pfad(QStringLiteral("neu.sft")));
    EXPECT_TRUE(plattform.fragen.isEmpty());
    // The new file holds the drawing on the grid too, not just the glyphs stored so far. That is
    // why nothing can get lost and no question is needed.
    EXPECT_EQ(inhalt(pfad(QStringLiteral("neu.sft"))), mitZelle0());
}

// A drawing left by "<", ">" or "ok" stays as its code's draft: shown again with its code,
// named in the title, counted by the close question, stored by "Speichern" there.
TEST_F(Sicherung, EntwuerfeBleibenUndDerSchlussZaehltSie)
{
    zelle0(); // 65
    klick("Command_ASCII_PLUS");
    zelle0(); // 66
    zeigeCode(QStringLiteral("67"));
    zelle0();
    const std::string gezeichnet67 = bild();
    // Lists the drafts that are not on the grid. Code 67 is drawn as well but is on the grid at
    // this point, so it is missing here.
    EXPECT_EQ(fenster->sitzung().entwurfCodes(), (std::vector<int>{65, 66}));
    // The title names the same two codes, and the star behind them is the ordinary mark for
    // unsaved work.
    EXPECT_EQ(sichtbarerTitel(*fenster), QStringLiteral("p.sft – Entwürfe: 65, 66*"));
    EXPECT_EQ(satz.SYMBOLE, gestalteterSatz({16, 24}).SYMBOLE); // nothing stored

    // One step back from 67 to 66. The draft of 66 moves onto the grid and leaves the list, while
    // the drawing of 67 becomes a draft in turn.
    klick("Command_ASCII_MINUS"); // 66 with its draft
    EXPECT_TRUE(fenster->raster().istSchwarz(0) != (gestalteterSatz({16, 24}).SYMBOLE[66].back() == '1'));
    EXPECT_EQ(fenster->sitzung().entwurfCodes(), (std::vector<int>{65, 67}));
    zeigeCode(QStringLiteral("66")); // "ok" on the same code keeps it
    // The code was already 66, so OK must not reload the stored glyph over the drawing.
    EXPECT_TRUE(fenster->sitzung().ungespeichert());
    zeigeCode(QStringLiteral("67"));
    // Leaving 67 and coming back gives the very picture that was left, not the stored one.
    EXPECT_EQ(bild(), gezeichnet67);

    plattform.frageAntworten.push_back(0); // Speichern
    fenster->close();
    // The text says 3: the drafts of 65 and 66 and the drawing of 67 on the grid. Counting the
    // list of drafts alone would give 2.
    ASSERT_EQ(plattform.fragen.size(), 1u);
    EXPECT_EQ(plattform.fragen[0], QStringLiteral("Es gibt ungespeicherte Änderungen an „p.sft“.\n3 Zeichen "
                                                  "gezeichnet, aber nicht gespeichert.\nVor dem Beenden speichern?"));
    auto erwartet = gestalteterSatz({16, 24});
    // Each of the three was toggled at cell 0, the last character of the bit text, and each has to
    // arrive under its own code.
    for (const int code : {65, 66, 67}) {
        auto& t = erwartet.SYMBOLE[static_cast<std::size_t>(code)];
        t.back() = t.back() == '1' ? '0' : '1';
    }
    EXPECT_EQ(inhalt(datei), Projektdatei::text(erwartet));
}

// "Symbol speichern" stores the draft on the grid; "Entwurf verwerfen" drops it (undoably).
TEST_F(Sicherung, EntwurfSpeichernOderVerwerfen)
{
    // Leaves two drawings: 65 goes back onto the grid and 66 stays behind as a draft.
    zelle0(); // 65
    klick("Command_ASCII_PLUS");
    zelle0(); // 66
    klick("Command_ASCII_MINUS");
    klick("Command_SYMBOL2_speichern");
    EXPECT_EQ(inhalt(datei), mitZelle0());
    // Saving takes the glyph on the grid, so the draft of 66 is neither written nor dropped, and
    // the window has to remain marked as modified.
    EXPECT_EQ(fenster->sitzung().entwurfCodes(), std::vector<int>{66});
    EXPECT_TRUE(fenster->isWindowModified());

    klick("Command_ASCII_PLUS");
    const std::string entwurf = bild();
    aktion("MENUE_ENTWURF_VERWERFEN");
    // The grid falls back to the stored glyph of 66. With 65 already in the file, nothing unsaved
    // is left and the title loses both the draft and the star.
    EXPECT_EQ(bild(), satz.SYMBOLE[66]);
    EXPECT_TRUE(fenster->sitzung().entwurfCodes().empty());
    EXPECT_FALSE(fenster->isWindowModified());
    EXPECT_EQ(sichtbarerTitel(*fenster), QStringLiteral("p.sft"));
    fenster->rueckgaengig();
    EXPECT_EQ(bild(), entwurf);
    EXPECT_TRUE(fenster->isWindowModified());
    // Drops the draft again that the undo brought back, so the test ends without unsaved work.
    aktion("MENUE_ENTWURF_VERWERFEN");
}

} // namespace

namespace {

// A "touch" of the project (only its time changes) is no change by another program: the
// save asks nothing and the overview says nothing.
TEST_F(Sicherung, NurBeruehrtIstKeineFremdeAenderung)
{
    // Access and modification time, both set to 2,000,000,000 seconds after 1970, which lies in
    // May 2033. The content stays the same, so a comparison by time alone would report a change
    // here.
    const timespec zeiten[2] = {{2'000'000'000, 0}, {2'000'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, bytes(datei).c_str(), zeiten, 0), 0);
    EXPECT_FALSE(fenster->sitzung().dateistand().vonAussenGeaendert(bytes(datei)));
    zelle0();
    klick("Command_SYMBOL2_speichern");
    // A question would mean that the touched file was taken for a foreign version. The bytes below
    // show that the save went through.
    EXPECT_TRUE(plattform.fragen.isEmpty());
    EXPECT_EQ(inhalt(datei), mitZelle0());
}

} // namespace

namespace {

// The overview closed, then opened again while a new dimension lays the grid out (events run
// between its rows): the closed one reads nothing any more, the new one follows the session
// and its watcher sees another program's change.
TEST_F(Sicherung, UebersichtZuUndWiederAufWaehrendDasProjektWechselt)
{
    aktion("MENUE_UEBERSICHT");
    // A QPointer, because the closed overview is to be deleted during the test and its end has to
    // be noticed without touching freed memory.
    QPointer<QWidget> alt;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("Form_UEBERSICHT") && w->isVisible()) {
            alt = w;
        }
    }
    ASSERT_TRUE(alt);
    alt->close();
    // Queued with a delay of 0, so the menu entry is triggered at the next run of the event loop.
    // That falls into the change of dimension below, while the session is between its two states.
    QTimer::singleShot(0, fenster.get(), [this] { aktion("MENUE_UEBERSICHT"); });
    plattform.eingabeAntworten.push_back(QStringLiteral("8x12"));
    plattform.frageAntworten.push_back(0); // preset the designed glyphs away
    klick("Command_DIMMENSION2");
    // Finishes the deletion of the closed overview, so the next check is about its end and not
    // about timing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alt.isNull());
    QLabel* fremd = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The test for visibility makes sure that the label comes from the overview opened last
        // and not from a closed one.
        if (w->objectName() == QStringLiteral("Form_UEBERSICHT") && w->isVisible()) {
            fremd = w->findChild<QLabel*>(QStringLiteral("Text_FREMD"));
        }
    }
    ASSERT_NE(fremd, nullptr);
    // The project is still p.sft after the change of dimension, so the new overview must notice a
    // foreign write to that file.
    schreiben(datei, fremdFassung());
    QTRY_VERIFY_WITH_TIMEOUT(fremd->isVisibleTo(fremd->window()), 5000);
}

} // namespace

namespace {

// "Speichern" in the close question stores the drafts under their codes without showing
// them: the grid still goes under the code typed in the code field, as "Symbol speichern"
// stores it.
TEST_F(Sicherung, SpeichernDerEntwuerfeLaesstDasCodefeld)
{
    zelle0(); // 65
    klick("Command_ASCII_PLUS");
    zelle0(); // 66
    // Typed without OK: the grid still shows the drawing of 66 while the code field says 70. The
    // draft of 65 is waiting in the background.
    tippen("Text_ASCII_ZAHL", QStringLiteral("70"));
    plattform.frageAntworten.push_back(0);
    fenster->close();
    auto erwartet = gestalteterSatz({16, 24});
    // Takes the text by value, so the entry passed in stays as it is. That matters for 66, whose
    // stored glyph must not change.
    const auto umgeschaltet = [](std::string t) {
        t.back() = t.back() == '1' ? '0' : '1';
        return t;
    };
    erwartet.SYMBOLE[65] = umgeschaltet(erwartet.SYMBOLE[65]);
    // The drawing begun on 66 is stored under 70, the code in the field, and record 66 keeps its
    // old glyph. Had saving the draft of 65 reset the code field, the drawing would end up
    // elsewhere.
    erwartet.SYMBOLE[70] = umgeschaltet(erwartet.SYMBOLE[66]);
    erwartet.BEMERKUNGEN[70] = erwartet.BEMERKUNGEN[66]; // the remark field goes with the grid
    EXPECT_EQ(inhalt(datei), Projektdatei::text(erwartet));
}

} // namespace
