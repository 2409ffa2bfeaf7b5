// Every kind of change through the main window: done, undone and redone, the whole state
// compared each time with what it was.
#include "tests/ui/FensterTest.hpp"

#include "project/Projektdatei.hpp"
#include "ui/sitzung/Schrittgruppe.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <fstream>
#include <functional>
#include <vector>

namespace {

// Everything a step may change: the glyph set, the project, the title, the grid (layout,
// every cell, which cells show), the shown code and the fields that show it.
struct Schnappschuss {
    std::array<std::string, 256> symbole, bemerkungen;
    int breite = 0, hoehe = 0;
    std::string name, datei;
    QString titel;
    int rasterBreite = 0, rasterHoehe = 0;
    // Three views of the same 512 cells: black or not, the grid's own visibility flag, and whether
    // the widget is hidden. Flag and widget are kept apart so that a step which restores one but
    // not the other is noticed.
    std::vector<bool> zellen, sichtbar, widgetSichtbar;
    int code = -1;
    QString codeFeld, bemerkungsFeld;
    // The codes that have an unsaved draft.
    std::vector<int> entwuerfe;

    // Defaulted, so a field added to the struct joins the comparison by itself.
    friend bool operator==(const Schnappschuss&, const Schnappschuss&) = default;
};

// The using declarations make the helpers public here, because the lambdas in the table of cases
// are not members and call them from outside.
class Verlaufsfenster : public FensterTest {
public:
    using FensterTest::klick;
    using FensterTest::klickZelle;
    using FensterTest::mitte;
    using FensterTest::pfad;
    using FensterTest::plattform;
    using FensterTest::tippen;
    using FensterTest::zeigeCode;
    using FensterTest::ziehen;

    Sitzung& sitzung() { return fenster->sitzung(); }

    // Reads the set, the grid and the widgets separately instead of deriving one from another, so
    // an undo that restores the data but leaves a field or the title behind shows up as a
    // difference.
    Schnappschuss schnappschuss()
    {
        Schnappschuss s;
        s.symbole = satz.SYMBOLE;
        s.bemerkungen = satz.BEMERKUNGEN;
        s.breite = satz.DIMENSION2.BREITE;
        s.hoehe = satz.DIMENSION2.HOEHE;
        s.name = satz.PROJEKT_NAME;
        s.datei = satz.PROJEKT_DATEI;
        s.titel = fenster->windowTitle();
        const Modul_ZEICHNEN::Raster& r = fenster->raster();
        s.rasterBreite = r.breite;
        s.rasterHoehe = r.hoehe;
        // All 512 cells, more than the 384 of a 16x24 grid, so the cells outside the current
        // dimension are compared as well.
        for (int i = 0; i < 512; ++i) {
            s.zellen.push_back(r.istSchwarz(i));
            s.sichtbar.push_back(r.PIX2[static_cast<std::size_t>(i)].sichtbar);
            // isHidden() tells the widget's own state; isVisible() would also depend on whether
            // the windows around it are shown.
            s.widgetSichtbar.push_back(!zellen[static_cast<std::size_t>(i)]->isHidden());
        }
        s.code = sitzung().code();
        s.codeFeld = feld("Text_ASCII_ZAHL")->text();
        s.bemerkungsFeld = feld("Text_BEMERKUNGEN2")->text();
        s.entwuerfe = sitzung().entwurfCodes();
        return s;
    }

    [[nodiscard]] int sichtbareZellen() const
    {
        return static_cast<int>(
            std::count_if(zellen.begin(), zellen.end(), [](const Pixelzelle* z) { return !z->isHidden(); }));
    }

    // Cells are numbered row by row, 16 to a row: row 3, column 1 is 3 * 16 + 1 = 49.
    [[nodiscard]] static int zelle(int zeile, int spalte) { return zeile * 16 + spalte; }
    // Finds the action by its object name. The assertion leaves just this helper when the name is
    // unknown; the calling case goes on and fails through the recorded error.
    void menue(const char* name)
    {
        auto* a = fenster->menuBar()->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }

    // The columns come in ascending order, which the stroke checks need when they take front() and
    // back() as the ends of a run.
    [[nodiscard]] std::vector<int> schwarzInZeile(int zeile) const
    {
        std::vector<int> spalten;
        for (int s = 0; s < 16; ++s) {
            if (fenster->raster().istSchwarz(zelle(zeile, s))) {
                spalten.push_back(s);
            }
        }
        return spalten;
    }

    void projektDatei(const char* name, const MODUL_ALLGEMEIN::Zeichensatz& inhalt)
    {
        // Binary, so that the line ends reach the file as Projektdatei::text wrote them. The
        // stream is a temporary and closes at the end of the statement, so the file is complete
        // before anything loads it.
        std::ofstream(bytes(pfad(QString::fromLatin1(name))), std::ios::binary) << Projektdatei::text(inhalt);
    }
    // Puts the answer for a file dialog in the queue, so it has to be called before the click that
    // opens the dialog. The file need not exist; that is how a new project is chosen.
    void waehle(const char* name)
    {
        const QString p = pfad(QString::fromLatin1(name));
        plattform.dateiAntworten.push_back(Plattform::DateiWahl{p, QFileInfo(p).fileName()});
    }
};

struct Fall {
    const char* name;
    std::function<void(Verlaufsfenster&)> vorbereiten; // before the state to come back to
    std::function<void(Verlaufsfenster&)> tun;
    // The default lets a case leave the check out altogether.
    std::function<void(Verlaufsfenster&)> pruefen{}; // what the change made, where it matters
};

class JedeArt : public Verlaufsfenster, public ::testing::WithParamInterface<Fall> {};

// The pattern for each kind of change: prepare, snapshot, change, snapshot, then undo, redo and
// undo again. A case must change something, add exactly one step and be restored completely in
// both directions.
TEST_P(JedeArt, TunRueckgaengigWiederholen)
{
    const Fall& f = GetParam();
    // An empty std::function must not be called, it would throw; cases without preparation give
    // {}.
    if (f.vorbereiten) {
        f.vorbereiten(*this);
    }
    const Schnappschuss vorher = schnappschuss();
    // Taken after the preparation, whose own clicks may already have added steps.
    const int index = sitzung().verlauf().index();
    f.tun(*this);
    if (f.pruefen) {
        f.pruefen(*this);
    }
    const Schnappschuss nachher = schnappschuss();
    // Without a difference the comparisons after undo and redo would hold even if neither did
    // anything.
    ASSERT_FALSE(nachher == vorher) << "die Änderung ändert etwas";
    EXPECT_EQ(sitzung().verlauf().index(), index + 1) << "ein Schritt";
    // The count equals the index, so the new step is the last one and nothing is left to redo
    // behind it.
    EXPECT_EQ(sitzung().verlauf().count(), index + 1);

    sitzung().rueckgaengig();
    EXPECT_TRUE(schnappschuss() == vorher) << "rückgängig";
    sitzung().wiederholen();
    EXPECT_TRUE(schnappschuss() == nachher) << "wiederholt";
    // The second undo shows that the redo left the step in a state from which it can be taken back
    // once more.
    sitzung().rueckgaengig();
    EXPECT_TRUE(schnappschuss() == vorher) << "noch einmal rückgängig";
}

// Empties the grid, so the black cells found afterwards come from the stroke alone.
void leer(Verlaufsfenster& t)
{
    t.klick("Command_CLEAR2");
}

INSTANTIATE_TEST_SUITE_P(
    Verlauf, JedeArt,
    ::testing::Values(
        Fall{"PixelKlick", {}, [](Verlaufsfenster& t) { t.klickZelle(100); }},
        Fall{
            "StrichWaagerecht", leer,
            [](Verlaufsfenster& t) { t.ziehen(Verlaufsfenster::zelle(3, 1), {t.mitte(Verlaufsfenster::zelle(3, 9))}); },
            [](Verlaufsfenster& t) {
                // One move from column 1 to column 9 blackens both ends and the seven cells
                // between, nine in all.
                EXPECT_EQ(t.schwarzInZeile(3), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
            }},
        // One move event from row 2 to row 20 of one column: every row between is painted.
        Fall{"StrichSenkrecht", leer,
             [](Verlaufsfenster& t) {
                 t.ziehen(Verlaufsfenster::zelle(2, 5), {t.mitte(Verlaufsfenster::zelle(20, 5))});
             },
             [](Verlaufsfenster& t) {
                 for (int z = 0; z < 24; ++z) {
                     // Rows 2 to 20 hold column 5 and nothing else, the others are empty; the
                     // stroke neither leaves gaps nor runs past its ends.
                     EXPECT_EQ(t.schwarzInZeile(z), z >= 2 && z <= 20 ? std::vector<int>{5} : std::vector<int>{})
                         << "Zeile " << z;
                 }
             }},
        // Steep: 20 rows down, 3 columns over, in one move. Every row it passes is painted,
        // each in one run of cells that goes on where the row above ended.
        Fall{"StrichSteil", leer,
             [](Verlaufsfenster& t) {
                 t.ziehen(Verlaufsfenster::zelle(1, 3), {t.mitte(Verlaufsfenster::zelle(21, 6))});
             },
             [](Verlaufsfenster& t) {
                 // The column where the row above ended, at first the column where the stroke
                 // starts.
                 int ende = 3;
                 for (int z = 1; z <= 21; ++z) {
                     const auto spalten = t.schwarzInZeile(z);
                     // Must be fatal, since front() and back() on an empty vector are undefined.
                     ASSERT_FALSE(spalten.empty()) << "Zeile " << z;
                     // Holds if the run has no gap: columns 4 and 5 give 5 - 4 + 1 = 2 for two
                     // cells, whereas 4 and 6 would give 3.
                     EXPECT_EQ(spalten.back() - spalten.front() + 1, static_cast<int>(spalten.size())) << "Zeile " << z;
                     // The row goes on in the same column or one to the right: after a row that
                     // ended in 4 it may begin at 4 or 5.
                     EXPECT_TRUE(spalten.front() == ende || spalten.front() == ende + 1) << "Zeile " << z;
                     ende = spalten.back();
                 }
                 EXPECT_EQ(t.schwarzInZeile(1).front(), 3);
                 EXPECT_EQ(t.schwarzInZeile(21).back(), 6);
                 EXPECT_TRUE(t.schwarzInZeile(0).empty());
                 EXPECT_TRUE(t.schwarzInZeile(22).empty());
             }},
        Fall{"Radieren", [](Verlaufsfenster& t) { t.klick("Command_VOLL2"); },
             [](Verlaufsfenster& t) {
                 // The right button erases, which is why the grid is filled beforehand; on empty
                 // cells the stroke would change nothing. Rows 0 to 6 make seven cells.
                 t.ziehen(Verlaufsfenster::zelle(0, 0), {t.mitte(Verlaufsfenster::zelle(6, 0))}, Qt::RightButton);
             }},
        Fall{"Voll", {}, [](Verlaufsfenster& t) { t.klick("Command_VOLL2"); }},
        Fall{"Clear", {}, [](Verlaufsfenster& t) { t.klick("Command_CLEAR2"); }},
        Fall{"Rechts", {}, [](Verlaufsfenster& t) { t.klick("Command_RECHTS2"); }},
        Fall{"Invertieren", {}, [](Verlaufsfenster& t) { t.menue("MENUE_INVERTIEREN"); }},
        Fall{"SenkrechtSpiegeln", [](Verlaufsfenster& t) { t.klickZelle(3); },
             [](Verlaufsfenster& t) { t.menue("MENUE_SENKRECHT_SPIEGELN"); }},
        Fall{"Einfuegen",
             [](Verlaufsfenster&) { QGuiApplication::clipboard()->setText(QStringLiteral("1111\n1001\n1111")); },
             [](Verlaufsfenster& t) { t.menue("MENUE_EINFUEGEN"); }},
        Fall{"SymbolSpeichern",
             [](Verlaufsfenster& t) {
                 t.klickZelle(50);
                 t.tippen("Text_BEMERKUNGEN2", QStringLiteral("gespeichert"));
                 // Announced in the preparation, because the message comes with the click that is
                 // the step itself.
                 t.plattform.erwarteteMeldungen.emplace_back(QStringLiteral("Neues Projekt wird angelegt"));
             },
             [](Verlaufsfenster& t) { t.klick("Command_SYMBOL2_speichern"); }},
        // The drafts stored as one step, the grid and its code as they were.
        Fall{"EntwuerfeSpeichern",
             [](Verlaufsfenster& t) {
                 // Leaves a draft on each of two codes: one cell is toggled, the plus button goes
                 // on to the next code, and the same again. The two presses lead from 65 to 67,
                 // where the grid stays.
                 t.klickZelle(20);
                 t.klick("Command_ASCII_PLUS");
                 t.klickZelle(21);
                 t.klick("Command_ASCII_PLUS");
             },
             [](Verlaufsfenster& t) { t.sitzung().entwuerfeSpeichern(); },
             [](Verlaufsfenster& t) {
                 // Storing uses up the drafts but does not move the shown code.
                 EXPECT_TRUE(t.sitzung().entwurfCodes().empty());
                 EXPECT_EQ(t.sitzung().code(), 67);
             }},
        Fall{"CodewechselUeberUngespeichertes", [](Verlaufsfenster& t) { t.klickZelle(20); },
             [](Verlaufsfenster& t) { t.zeigeCode(QStringLiteral("90")); }},
        Fall{"Import",
             {},
             [](Verlaufsfenster& t) {
                 // Starts from the current set, so glyph and remark of 65 are the whole
                 // difference.
                 MODUL_ALLGEMEIN::Zeichensatz neu = t.sitzung().satz();
                 neu.SYMBOLE[65] = std::string(384, '1');
                 neu.BEMERKUNGEN[65] = "importiert";
                 // Joins the import and the showing after it into one step. It ends with the
                 // lambda, before the test counts the steps.
                 const Schrittgruppe schritt(t.sitzung(), QStringLiteral("Schrift importieren"));
                 t.sitzung().importAnwenden(neu, QStringLiteral("Schrift importieren"));
                 // The import by itself does not touch the grid, so the shown code is shown again
                 // to bring the imported glyph into it.
                 t.sitzung().codeZeigen(t.sitzung().code());
             }},
        Fall{"ProjektLaden",
             [](Verlaufsfenster& t) {
                 MODUL_ALLGEMEIN::Zeichensatz fremd;
                 for (auto& s : fremd.SYMBOLE) {
                     // 384 digits fit the window's 16x24, so no question about the dimension comes
                     // up and no answer is queued.
                     s = std::string(384, '1');
                 }
                 fremd.BEMERKUNGEN[65] = "geladen";
                 t.projektDatei("fremd.sft", fremd);
                 t.waehle("fremd.sft");
             },
             [](Verlaufsfenster& t) { t.klick("Command_DATEI_LADEN2"); }},
        // Another dimension: the question, then the grid laid out anew; undo gives back the old
        // grid at the old dimension (the group's parts undone last to first).
        Fall{"ProjektAndererDimensionLaden",
             [](Verlaufsfenster& t) {
                 // Each glyph has 8 * 12 = 96 digits to match the dimension. Glyph 65 alone is
                 // black, so the check can tell that the grid really took its picture from the
                 // file.
                 MODUL_ALLGEMEIN::Zeichensatz fremd;
                 fremd.DIMENSION2 = {8, 12};
                 for (auto& s : fremd.SYMBOLE) {
                     s = std::string(96, '0');
                 }
                 fremd.SYMBOLE[65] = std::string(96, '1');
                 t.projektDatei("klein.sft", fremd);
                 t.waehle("klein.sft");
                 t.plattform.frageAntworten.push_back(0); // open at 8x12
             },
             [](Verlaufsfenster& t) { t.klick("Command_DATEI_LADEN2"); },
             [](Verlaufsfenster& t) {
                 // Counts the widgets on show, while the next lines ask the session; both must
                 // have followed the new dimension.
                 EXPECT_EQ(t.sichtbareZellen(), 8 * 12);
                 EXPECT_EQ(t.sitzung().raster().breite, 8);
                 EXPECT_EQ(t.sitzung().bild(),
                           Glyphen::Bitmap::ausBittext(std::string(96, '1'), 8, 12, Glyphen::Regel::Zeichnen));
             }},
        Fall{"ProjektAnlegen",
             [](Verlaufsfenster& t) {
                 // No such file is written, so choosing it starts a new project. The notice is
                 // expected twice, hence two entries.
                 t.waehle("neu.sft");
                 t.plattform.erwarteteMeldungen.emplace_back(QStringLiteral("Neues Projekt wird angelegt"));
                 t.plattform.erwarteteMeldungen.emplace_back(QStringLiteral("Neues Projekt wird angelegt"));
             },
             [](Verlaufsfenster& t) { t.klick("Command_DATEI_LADEN2"); }},
        // 16x24 to 16x20 with a picture in the last rows: undo shows all 24 rows again.
        Fall{"DimensionWenigerZeilen",
             [](Verlaufsfenster& t) {
                 t.klick("Command_CLEAR2");
                 // With 20 rows the last one is row 19, so cells in rows 23 and 21 fall outside
                 // the new grid. Their numbers, 368 and 343, lie beyond 16 * 20 = 320.
                 t.klickZelle(Verlaufsfenster::zelle(23, 0));
                 t.klickZelle(Verlaufsfenster::zelle(21, 7));
                 // The dialogs are answered from queues: first the typed dimension, then the
                 // question about the glyphs already drawn. Both must be filled before the click.
                 t.plattform.eingabeAntworten.push_back(QStringLiteral("16x20"));
                 t.plattform.frageAntworten.push_back(0); // preset the drawn glyphs away
             },
             [](Verlaufsfenster& t) { t.klick("Command_DIMMENSION2"); },
             [](Verlaufsfenster& t) { EXPECT_EQ(t.sichtbareZellen(), 16 * 20); }},
        Fall{"DimensionKleiner",
             [](Verlaufsfenster& t) {
                 // Cell 7 is row 0, column 7 and still lies inside 8x12, unlike the cells of the
                 // case before.
                 t.klickZelle(7);
                 t.plattform.eingabeAntworten.push_back(QStringLiteral("8x12"));
                 t.plattform.frageAntworten.push_back(0);
             },
             [](Verlaufsfenster& t) { t.klick("Command_DIMMENSION2"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The same loss of rows as in the table, but checked on named cells and on the dimension field, so
// a failure says more than two unequal snapshots.
TEST_F(Verlaufsfenster, DimensionZurueckZeigtAlleVierundzwanzigZeilen)
{
    klick("Command_CLEAR2");
    klickZelle(zelle(23, 0));
    // Makes sure the cell was black before the change; otherwise the check after the undo would
    // prove nothing.
    ASSERT_TRUE(fenster->raster().istSchwarz(zelle(23, 0)));
    plattform.eingabeAntworten.push_back(QStringLiteral("16x20"));
    plattform.frageAntworten.push_back(0); // preset the drawn glyphs away
    klick("Command_DIMMENSION2");
    EXPECT_EQ(sichtbareZellen(), 16 * 20);
    sitzung().rueckgaengig();
    EXPECT_EQ(sichtbareZellen(), 16 * 24);
    EXPECT_TRUE(fenster->raster().istSchwarz(zelle(23, 0)));
    // Called by hand, so that the field shows the restored dimension without waiting for the
    // timer.
    fenster->Timer_ANZEIGE_Timer();
    EXPECT_EQ(feld("Text_DIMENSION2")->text(), QStringLiteral("16x24"));
}

// Draw and store on 66, show 67, undo twice: 66 is shown again with its old picture, and
// nothing of it lands on 67.
TEST_F(Verlaufsfenster, RueckgaengigUeberCodesHinweg)
{
    zeigeCode(QStringLiteral("66"));
    // Pictures and stored glyphs are noted before drawing, since each undo is compared with them.
    const std::string bild66 = bild();
    const std::string gespeichert66 = satz.SYMBOLE[66];
    const std::string gespeichert67 = satz.SYMBOLE[67];
    ziehen(zelle(4, 2), {mitte(zelle(9, 7))});
    const std::string gezeichnet = bild();
    // A stroke that changed nothing would make the later comparisons meaningless.
    ASSERT_NE(gezeichnet, bild66);
    plattform.erwarteteMeldungen.emplace_back(QStringLiteral("Neues Projekt wird angelegt"));
    klick("Command_SYMBOL2_speichern");
    ASSERT_EQ(satz.SYMBOLE[66], gezeichnet);
    // Adds no step, because 66 has just been stored and leaves no draft; the next undo therefore
    // meets the store.
    zeigeCode(QStringLiteral("67"));
    const std::string bild67 = bild();

    sitzung().rueckgaengig(); // the store
    EXPECT_EQ(satz.SYMBOLE[66], gespeichert66);
    // Undoing the store changes the set for 66 and leaves the view on 67 alone.
    EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QStringLiteral("67"));
    EXPECT_EQ(bild(), bild67);
    // The stroke belongs to the grid of 66, so the undo first has to bring that code back;
    // restoring the cells under 67 would put the picture on the wrong code.
    sitzung().rueckgaengig(); // the stroke, drawn on 66
    EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QStringLiteral("66"));
    EXPECT_EQ(sitzung().code(), 66);
    EXPECT_EQ(bild(), bild66);
    EXPECT_EQ(satz.SYMBOLE[66], gespeichert66);
    EXPECT_EQ(satz.SYMBOLE[67], gespeichert67);
    EXPECT_FALSE(sitzung().ungespeichert());

    // Redone in the old order, stroke and then store, so the drawing ends up under 66 again
    // although 67 was shown when the undoing began.
    sitzung().wiederholen();
    sitzung().wiederholen();
    EXPECT_EQ(satz.SYMBOLE[66], gezeichnet);
    EXPECT_EQ(satz.SYMBOLE[67], gespeichert67);
}

// A stroke is one step however many moves it has; the next stroke is another.
TEST_F(Verlaufsfenster, ZweiStricheZweiSchritte)
{
    klick("Command_CLEAR2");
    const int index = sitzung().verlauf().index();
    // Three moves with one press: along row 1 to column 6, then down to row 4.
    ziehen(zelle(1, 0), {mitte(zelle(1, 3)), mitte(zelle(1, 6)), mitte(zelle(4, 6))});
    ziehen(zelle(10, 0), {mitte(zelle(10, 5))});
    EXPECT_EQ(sitzung().verlauf().index(), index + 2);
    EXPECT_EQ(sitzung().verlauf().undoText(), QStringLiteral("Zeichnen"));
    // Takes back the second stroke and leaves the first whole: row 1 still has columns 0 to 6,
    // seven cells.
    sitzung().rueckgaengig();
    EXPECT_TRUE(schwarzInZeile(10).empty());
    EXPECT_EQ(schwarzInZeile(1).size(), 7u);
    sitzung().rueckgaengig();
    EXPECT_TRUE(schwarzInZeile(1).empty());
}

// A step of several changes that changes nothing is no step; an early return closes it.
TEST_F(Verlaufsfenster, SchrittgruppeOhneAenderungKeinSchritt)
{
    // The count is compared, so an empty step would be noticed even if it had no visible effect.
    const int anzahl = sitzung().verlauf().count();
    {
        // The group ends with its scope, so it needs a name; an unnamed temporary would be gone at
        // the semicolon.
        const Schrittgruppe leer(sitzung(), QStringLiteral("nichts"));
    }
    EXPECT_EQ(sitzung().verlauf().count(), anzahl);
    {
        // Two changes that would each be a step of their own come out as one, under the text of
        // the group and not of its parts.
        const Schrittgruppe zwei(sitzung(), QStringLiteral("zwei"));
        sitzung().voll();
        sitzung().nachRechts();
    }
    EXPECT_EQ(sitzung().verlauf().count(), anzahl + 1);
    EXPECT_EQ(sitzung().verlauf().undoText(), QStringLiteral("zwei"));
    sitzung().voll();
    EXPECT_EQ(sitzung().verlauf().count(), anzahl + 2) << "nach der Gruppe wieder eigene Schritte";
}

} // namespace
