#include "tests/support/Schriften.hpp"
#include "ui/fenster/Form_ASCII_ZEICHENSATZ.hpp"
#include "ui/import/Form_IMPORT.hpp"
#include <QMenu>
#include <iostream>
// The overview, its preview and the findings window, on a real main window and session.
#include "tests/ui/FensterTest.hpp"
#include "tests/ui/Objektnamen.hpp"

#include "check/Pruefung.hpp"
#include "export/seed/Export.hpp"
#include "export/seed/Tabelle.hpp"
#include "project/Projektdatei.hpp"
#include "ui/bild/UebersichtModell.hpp"
#include "ui/bild/VorschauZeile.hpp"
#include "ui/fenster/ExportierenAls.hpp"
#include "ui/fenster/Form_PRUEFEN.hpp"
#include "ui/fenster/Form_UEBERSICHT.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSpinBox>

namespace {

using M = UebersichtModell;

class Uebersicht : public FensterTest {
protected:
    void TearDown() override
    {
        delete uebersicht;
        delete pruefen;
        FensterTest::TearDown();
    }

    template <class T> T* oberstes()
    {
        T* gefunden = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* t = qobject_cast<T*>(w); t != nullptr && t->isVisible()) {
                EXPECT_EQ(gefunden, nullptr) << "zwei Fenster";
                gefunden = t;
            }
        }
        EXPECT_NE(gefunden, nullptr);
        return gefunden;
    }
    void oeffnen()
    {
        fenster->findChild<QAction*>(QStringLiteral("MENUE_UEBERSICHT"))->trigger();
        uebersicht = oberstes<Form_UEBERSICHT>();
        ASSERT_NE(uebersicht, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(uebersicht));
    }
    [[nodiscard]] int marken(int code) { return uebersicht->modell().marken(code); }

    QPointer<Form_UEBERSICHT> uebersicht;
    QPointer<Form_PRUEFEN> pruefen;
};

TEST_F(Uebersicht, MenueSchriftNachBearbeitenUndEinFenster)
{
    const auto menues = fenster->menuBar()->actions();
    ASSERT_GE(menues.size(), 4);
    QStringList namen;
    for (QAction* a : menues) {
        namen << QString(a->text()).remove(QLatin1Char('&'));
    }
    EXPECT_EQ(namen.indexOf(QStringLiteral("Schrift")), namen.indexOf(QStringLiteral("Bearbeiten")) + 1)
        << namen.join(",").toStdString();
    oeffnen();
    fenster->findChild<QAction*>(QStringLiteral("MENUE_UEBERSICHT"))->trigger();
    EXPECT_EQ(oberstes<Form_UEBERSICHT>(), uebersicht.data());
    EXPECT_GE(uebersicht->zoom(), 2);
    EXPECT_EQ(uebersicht->modell().rowCount(), 256);
}

TEST_F(Uebersicht, MarkenNachSpeichernDimensionUndLaden)
{
    oeffnen();
    // Start: every glyph the preset, 65 on the grid.
    EXPECT_EQ(marken(66), M::Vorbelegt);
    EXPECT_EQ(marken(200), M::Vorbelegt | M::NichtInTabelle);
    EXPECT_EQ(marken(65), M::Vorbelegt | M::Aktuell);

    klickZelle(0);
    EXPECT_EQ(marken(65), M::Vorbelegt | M::Aktuell | M::Geaendert);
    plattform.erwarteteMeldungen = {QStringLiteral("Neues Projekt wird angelegt")};
    klick("Command_SYMBOL2_speichern");
    EXPECT_EQ(marken(65), M::Aktuell);
    EXPECT_EQ(uebersicht->modell().bild(65).pixelColor(15, 0).alpha(), 0); // cell 0 (top right) now clear

    // A new dimension over a stored glyph asks once; every glyph the preset of 8 x 12. The
    // table takes none of them, so the marks follow the layout export ("Exportieren als...",
    // all 256 codes): nothing is refused, nothing lies outside.
    plattform.eingabeAntworten.push_back(QStringLiteral("8x12"));
    plattform.frageAntworten.push_back(0);
    klick("Command_DIMMENSION2");
    EXPECT_EQ(marken(66), M::Vorbelegt);
    EXPECT_EQ(marken(200), M::Vorbelegt);
    EXPECT_EQ(uebersicht->modell().bild(66).size(), QSize(8, 12));

    // A 16 x 24 file opens at its own dimension after a question: 66 is the wrong length for
    // it and the table refuses it.
    MODUL_ALLGEMEIN::Zeichensatz fremd;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(fremd);
    fremd.SYMBOLE[66] = std::string(96, '1');
    const QString datei = pfad(QStringLiteral("fremd.sft"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(Projektdatei::text(fremd)));
    f.close();
    plattform.dateiAntworten.push_back(Plattform::DateiWahl{datei, QFileInfo(datei).fileName()});
    plattform.frageAntworten = {1, 0}; // discard the new dimension's unsaved set, then open at 16x24
    klick("Command_DATEI_LADEN2");
    ASSERT_EQ(plattform.fragen.size(), 3);
    EXPECT_TRUE(plattform.fragen[1].endsWith(QStringLiteral("Vor dem Laden eines anderen Projekts speichern?")));
    EXPECT_EQ(satz.DIMENSION2.BREITE, 16);
    EXPECT_EQ(marken(66), M::LaengeFalsch | M::ExportAbgelehnt);
    EXPECT_EQ(marken(67), M::Vorbelegt);
    EXPECT_EQ(marken(200), M::Vorbelegt | M::NichtInTabelle);

    // Undo brings the previous set back, at 8 x 12.
    fenster->rueckgaengig();
    EXPECT_EQ(marken(67), M::Vorbelegt);
    EXPECT_EQ(satz.DIMENSION2.BREITE, 8);
}

TEST_F(Uebersicht, KlickZeigtDenCodeWieOk)
{
    oeffnen();
    klickZelle(3); // an unstored picture of 65 ...
    auto* liste = uebersicht->findChild<QListView*>(QStringLiteral("Liste_TABELLE"));
    ASSERT_NE(liste, nullptr);
    const QRect r = liste->visualRect(uebersicht->modell().index(66));
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QStringLiteral("66"));
    EXPECT_EQ(feld("Text_ASCII_HEX")->text(), QStringLiteral("x42"));
    EXPECT_EQ(bild(), satz.SYMBOLE[66]);
    EXPECT_EQ(marken(66), M::Vorbelegt | M::Aktuell);
    EXPECT_EQ(marken(65) & M::Aktuell, 0);
    // ... is dropped as "ok" drops it, and undo brings it back.
    fenster->rueckgaengig();
    EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QStringLiteral("65"));
    EXPECT_NE(bild(), satz.SYMBOLE[65]);

    // Sixteen to a row, codes 128..255 in the second list.
    EXPECT_EQ(liste->visualRect(uebersicht->modell().index(16)).left(),
              liste->visualRect(uebersicht->modell().index(0)).left());
    EXPECT_GT(liste->visualRect(uebersicht->modell().index(16)).top(), r.top() - r.height() * 4 - 1);
    EXPECT_EQ(liste->visualRect(uebersicht->modell().index(15)).top(),
              liste->visualRect(uebersicht->modell().index(0)).top());
    auto* oben = uebersicht->findChild<QListView*>(QStringLiteral("Liste_OBEN"));
    QTest::mouseClick(oben->viewport(), Qt::LeftButton, {}, oben->visualRect(uebersicht->modell().index(200)).center());
    EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QStringLiteral("200"));
}

TEST_F(Uebersicht, VorschauIstDieDecodierteTabelle)
{
    MODUL_ALLGEMEIN::Zeichensatz neu = satz;
    for (int code = 0; code < 256; ++code) {
        std::string& s = neu.SYMBOLE[static_cast<std::size_t>(code)];
        for (std::size_t i = 0; i < s.size(); ++i) {
            s[i] = (i * 7 + static_cast<std::size_t>(code)) % 5 == 0 ? '1' : (i % 11 == 0 ? '7' : '0');
        }
    }
    fenster->sitzung().satzErsetzen(neu, QStringLiteral("x"), {});
    // The grid shows the stored glyph of its code, so the line is the table's alone (the
    // grid's unstored picture in the line has a test of its own).
    fenster->sitzung().codeZeigen(fenster->sitzung().code());
    oeffnen();
    auto* text = uebersicht->findChild<QLineEdit*>(QStringLiteral("Text_VORSCHAU"));
    auto* zoom = uebersicht->findChild<QSpinBox*>(QStringLiteral("Zoom_VORSCHAU"));
    auto* vorschau = uebersicht->findChild<VorschauZeile*>();
    ASSERT_TRUE(text && zoom && vorschau);
    text->setText(QStringLiteral("AB\u00e4"));
    zoom->setValue(1);
    const QImage b = vorschau->bild();
    const auto tabelle = Export::tabelleDecodieren(*Export::text(satz, "x"));
    ASSERT_TRUE(tabelle);
    // 4 pixels of margin, then the glyphs side by side; "ä" (228) is not in the table.
    ASSERT_EQ(b.size(), QSize(3 * 16 + 8, 24 + 8));
    for (int g = 0; g < 2; ++g) {
        for (int z = 0; z < 24; ++z) {
            for (int s = 0; s < 16; ++s) {
                const bool schwarz = b.pixelColor(4 + g * 16 + s, 4 + z) == Qt::black;
                ASSERT_EQ(schwarz, tabelle->at(static_cast<std::size_t>(65 + g)).pixel(z, s))
                    << g << " " << z << " " << s;
            }
        }
    }
    EXPECT_NE(b.pixelColor(4 + 32, 4), QColor(Qt::white)); // the frame
    EXPECT_EQ(b.pixelColor(4 + 32 + 8, 4 + 12), QColor(Qt::white));

    // A glyph the export refuses: the preview says why.
    neu.SYMBOLE[9].resize(5);
    fenster->sitzung().satzErsetzen(neu, QStringLiteral("x"), {});
    EXPECT_TRUE(vorschau->bild().isNull());
    auto* meldung = uebersicht->findChild<QLabel*>(QStringLiteral("Text_VORSCHAU_MELDUNG"));
    EXPECT_EQ(meldung->text(), QStringLiteral("Keine Vorschau, der Export lehnt ab: Code 9 hat 5 statt 384 Zeichen."));
}

// The line set with the advances on one baseline; the grid's unstored picture in it, marked.
TEST_F(Uebersicht, VorschauSetztMitBreitenUndZeigtDasRasterbild)
{
    MODUL_ALLGEMEIN::Zeichensatz neu = satz;
    for (auto& s : neu.SYMBOLE) {
        s = std::string(384, '0');
    }
    Glyphen::Bitmap a(16, 24);
    a.setzen(0, 0, true);
    a.setzen(23, 3, true);
    neu.SYMBOLE['A'] = a.alsBittext();
    neu.METRIK.vorschub['A'] = 5;
    neu.METRIK.aufstieg = 20;
    fenster->sitzung().satzErsetzen(neu, QStringLiteral("x"), {});
    fenster->sitzung().codeZeigen('B');
    oeffnen();
    auto* text = uebersicht->findChild<QLineEdit*>(QStringLiteral("Text_VORSCHAU"));
    auto* zoom = uebersicht->findChild<QSpinBox*>(QStringLiteral("Zoom_VORSCHAU"));
    auto* vorschau = uebersicht->findChild<VorschauZeile*>();
    auto* entwurf = uebersicht->findChild<QLabel*>(QStringLiteral("Text_VORSCHAU_ENTWURF"));
    ASSERT_TRUE(text && zoom && vorschau && entwurf);
    zoom->setValue(2);
    text->setText(QStringLiteral("AAB"));
    EXPECT_EQ(vorschau->satzbild().stifte, (std::vector<int>{0, 5, 10, 26}));
    QImage b = vorschau->bild();
    // 4 pixels of margin; each "A" 5 pixels after the last, zoom 2.
    EXPECT_EQ(b.size(), QSize(26 * 2 + 8, 24 * 2 + 8));
    for (const int links : {0, 5}) {
        EXPECT_EQ(b.pixelColor(4 + links * 2, 4), QColor(Qt::black));
        EXPECT_EQ(b.pixelColor(4 + (links + 3) * 2 + 1, 4 + 23 * 2 + 1), QColor(Qt::black));
    }
    // The baseline under row 19, on the ground; the pen's ticks under the line.
    EXPECT_EQ(b.pixelColor(4 + 20, 4 + 20 * 2), VorschauZeile::GRUNDLINIE);
    EXPECT_EQ(b.pixelColor(4 + 10 * 2, 4 + 48 + 2), VorschauZeile::STIFT);
    EXPECT_FALSE(entwurf->isVisible());

    // A cell toggled on "B" in the grid: its picture stands in the line, marked, unstored.
    auto& sitzung = fenster->sitzung();
    sitzung.zelleUmschalten(15); // row 0, column 0
    b = vorschau->bild();
    EXPECT_EQ(b.pixelColor(4 + 10 * 2, 4), VorschauZeile::ENTWURF);
    EXPECT_EQ(b.pixelColor(4 + 12 * 2, 4), VorschauZeile::ENTWURF_GRUND);
    EXPECT_TRUE(entwurf->isVisible());
}

// A mouse event on the preview's picture, at column `x` of the label.
void maus(QWidget* bild, QEvent::Type typ, int x)
{
    const QPointF stelle(x, 10);
    QMouseEvent e(typ, stelle, bild->mapToGlobal(stelle), Qt::LeftButton,
                  typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bild, &e);
}

// Dragging "V" two pixels towards "A" in the preview sets the pair AV to -2: shown while
// dragging, one step of the session when released, undone in one.
TEST_F(Uebersicht, VorschauZiehenSetztDasKerningAlsEinenSchritt)
{
    MODUL_ALLGEMEIN::Zeichensatz neu = satz;
    Glyphen::Bitmap a(16, 24);
    a.setzen(0, 0, true);
    neu.SYMBOLE.fill(a.alsBittext());
    neu.METRIK.vorschub['A'] = 5;
    neu.METRIK.vorschub['V'] = 5;
    auto& sitzung = fenster->sitzung();
    sitzung.satzErsetzen(neu, QStringLiteral("x"), {});
    oeffnen();
    auto* text = uebersicht->findChild<QLineEdit*>(QStringLiteral("Text_VORSCHAU"));
    auto* zoom = uebersicht->findChild<QSpinBox*>(QStringLiteral("Zoom_VORSCHAU"));
    auto* vorschau = uebersicht->findChild<VorschauZeile*>();
    auto* bild = uebersicht->findChild<QLabel*>(QStringLiteral("Bild_VORSCHAU"));
    ASSERT_TRUE(text && zoom && vorschau && bild);
    zoom->setValue(2);
    text->setText(QStringLiteral("AVA"));
    ASSERT_EQ(vorschau->satzbild().stifte, (std::vector<int>{0, 5, 10, 15}));
    const int schritte = sitzung.verlauf().count();

    // "V" starts at column 5: 4 pixels of margin, zoom 2.
    maus(bild, QEvent::MouseButtonPress, 4 + 6 * 2);
    ASSERT_TRUE(vorschau->kernZug());
    maus(bild, QEvent::MouseMove, 4 + 5 * 2);
    maus(bild, QEvent::MouseMove, 4 + 4 * 2);
    EXPECT_EQ(vorschau->satzbild().stifte, (std::vector<int>{0, 3, 8, 13}));
    EXPECT_EQ(sitzung.verlauf().count(), schritte); // nothing stored while dragging
    maus(bild, QEvent::MouseButtonRelease, 4 + 4 * 2);
    EXPECT_FALSE(vorschau->kernZug());
    EXPECT_EQ(sitzung.satz().METRIK.kerning, (std::vector<Glyphen::Kernpaar>{{'A', 'V', -2}}));
    EXPECT_EQ(sitzung.verlauf().count(), schritte + 1);
    EXPECT_EQ(sitzung.verlauf().undoText(), QStringLiteral("Kerning \u201EAV\u201C"));
    EXPECT_EQ(vorschau->satzbild().stifte, (std::vector<int>{0, 3, 8, 13}));

    // Over the first glyph there is no pair to drag.
    maus(bild, QEvent::MouseButtonPress, 4 + 1 * 2);
    EXPECT_FALSE(vorschau->kernZug());
    maus(bild, QEvent::MouseButtonRelease, 4);

    sitzung.rueckgaengig();
    EXPECT_TRUE(sitzung.satz().METRIK.kerning.empty());
    EXPECT_EQ(vorschau->satzbild().stifte, (std::vector<int>{0, 5, 10, 15}));
}

TEST_F(Uebersicht, PruefenListetDieBefundeUndZeigtDenCode)
{
    MODUL_ALLGEMEIN::Zeichensatz neu = satz;
    neu.SYMBOLE[5].resize(96);
    neu.SYMBOLE[200] = std::string(384, '1');
    fenster->sitzung().satzErsetzen(neu, QStringLiteral("x"), {});
    // Code 5's length is asked about at every save.
    plattform.frageAntworten.push_back(0);
    fenster->findChild<QAction*>(QStringLiteral("MENUE_PRUEFEN"))->trigger();
    pruefen = oberstes<Form_PRUEFEN>();
    ASSERT_NE(pruefen, nullptr);
    auto* liste = pruefen->findChild<QListWidget*>(QStringLiteral("Liste_BEFUNDE"));
    const auto befunde = Pruefung::pruefen(satz);
    ASSERT_EQ(liste->count(), static_cast<int>(befunde.size()));
    // 5 wrong length, 33..126 presets, 200 outside the table.
    EXPECT_EQ(liste->count(), 1 + 94 + 1);
    EXPECT_EQ(liste->item(0)->text(),
              QString::fromUtf8("Fehler: Code 5: 96 statt 384 Zeichen, der Export lehnt den Zeichensatz ab"));
    EXPECT_TRUE(liste->item(liste->count() - 1)->text().startsWith(QStringLiteral("Warnung: Code 200: ")));
    EXPECT_EQ(pruefen->findChild<QLabel*>(QStringLiteral("Text_BEFUNDE"))->text(),
              QStringLiteral("1 Fehler, 95 Warnungen: der Export lehnt ab."));

    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QStringLiteral("5"));

    // It follows a store: 65 is no longer the preset.
    zeigeCode(QStringLiteral("65"));
    klickZelle(0);
    plattform.erwarteteMeldungen = {QStringLiteral("Neues Projekt wird angelegt")};
    klick("Command_SYMBOL2_speichern");
    EXPECT_EQ(liste->count(), 1 + 93 + 1);
}

// At 8 x 12 the table takes nothing; "Prüfen" and the device preview follow the layout
// export instead of refusing all 256 codes.
TEST_F(Uebersicht, BeiAndererDimensionGegenDenLayoutExport)
{
    plattform.eingabeAntworten.push_back(QStringLiteral("8x12"));
    klick("Command_DIMMENSION2");
    fenster->findChild<QAction*>(QStringLiteral("MENUE_PRUEFEN"))->trigger();
    pruefen = oberstes<Form_PRUEFEN>();
    ASSERT_NE(pruefen, nullptr);
    auto* liste = pruefen->findChild<QListWidget*>(QStringLiteral("Liste_BEFUNDE"));
    ASSERT_EQ(liste->count(), 94); // 33..126 still the preset, nothing refused
    for (int i = 0; i < liste->count(); ++i) {
        ASSERT_TRUE(liste->item(i)->text().startsWith(QStringLiteral("Warnung: "))) << i;
    }
    oeffnen();
    auto* vorschau = uebersicht->findChild<VorschauZeile*>(QStringLiteral("Vorschau"));
    ASSERT_NE(vorschau, nullptr);
    EXPECT_FALSE(vorschau->bild().isNull());          // drawn from the layout export's bytes
    EXPECT_EQ(vorschau->bild().height(), 12 * 2 + 8); // 12 rows at zoom 2 and the margins
}

TEST_F(Uebersicht, JedesSteuerelementDerSchriftFensterHatSeinenNamen)
{
    for (const char* menue : {"MENUE_UEBERSICHT", "MENUE_PRUEFEN", "MENUE_EXPORTIEREN_ALS"}) {
        fenster->findChild<QAction*>(QString::fromLatin1(menue))->trigger();
    }
    int fenster = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<Form_UEBERSICHT*>(w) != nullptr || qobject_cast<Form_PRUEFEN*>(w) != nullptr ||
            qobject_cast<ExportierenAls*>(w) != nullptr) {
            ++fenster;
            const QStringList ohne = objektnamen::ohneNamen(w);
            EXPECT_TRUE(ohne.isEmpty()) << w->objectName().toStdString() << ": "
                                        << ohne.join(QStringLiteral(", ")).toStdString();
            w->close();
        }
    }
    EXPECT_EQ(fenster, 3);
}

} // namespace

namespace {

// Every window fits a 1366 x 768 screen as it opens.
class Fenstergroessen : public FensterTest {};

TEST_F(Fenstergroessen, PassenAuf1366x768)
{
    for (const char* menue : {"MENUE_UEBERSICHT", "MENUE_PRUEFEN", "MENUE_EXPORTIEREN_ALS", "MENUE_ASCII"}) {
        fenster->findChild<QAction*>(QString::fromLatin1(menue))->trigger();
    }
    Form_IMPORT import(importhilfen::laden(importhilfen::DEJAVU_MONO), satz, 'A');
    import.show();
    QList<QWidget*> alle{fenster.get(), &import};
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->isWindow() && !alle.contains(w) && qobject_cast<QMenu*>(w) == nullptr) {
            alle << w;
        }
    }
    ASSERT_GE(alle.size(), 6);
    for (QWidget* w : alle) {
        const std::string name = w->objectName().toStdString();
        EXPECT_LE(w->width(), 1366) << name;
        EXPECT_LE(w->height(), 768 - 40) << name; // a panel takes some
    }
    // At 1024 x 600 (less a title bar and a panel) no button is lost: each lies inside the
    // window or inside a scroll area that brings it into view.
    for (QWidget* w : alle) {
        const std::string name = w->objectName().toStdString();
        w->resize(w->size().boundedTo(QSize(1024, 600 - 60)));
        QCoreApplication::processEvents();
        EXPECT_LE(w->minimumSizeHint().height(), 600 - 60) << name;
        for (QAbstractButton* k : w->findChildren<QAbstractButton*>()) {
            if (!k->isVisibleTo(w) || k->window() != w) {
                continue;
            }
            bool rollbar = false;
            for (QWidget* p = k->parentWidget(); p != nullptr && p != w; p = p->parentWidget()) {
                rollbar = rollbar || qobject_cast<QScrollArea*>(p) != nullptr;
            }
            const QRect ort(k->mapTo(w, QPoint(0, 0)), k->size());
            // Half of it at least is on the window: a button cut at the edge still takes a click.
            const QRect sichtbar = ort.intersected(w->rect());
            EXPECT_TRUE(rollbar || (sichtbar.width() * 2 >= ort.width() && sichtbar.height() * 2 >= ort.height()))
                << name << ": " << k->objectName().toStdString() << " bei " << ort.x() << "," << ort.y();
        }
    }
}

} // namespace

namespace {

// A drawing left on another code is marked as not stored until it is stored or dropped.
TEST_F(Uebersicht, EntwurfIstMarkiert)
{
    oeffnen();
    klickZelle(0);
    klick("Command_ASCII_PLUS");
    EXPECT_EQ(marken(65), M::Vorbelegt | M::Geaendert);
    EXPECT_EQ(marken(66), M::Vorbelegt | M::Aktuell);
    EXPECT_TRUE(uebersicht->modell()
                    .data(uebersicht->modell().index(65), Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("Entwurf: gezeichnet, nicht gespeichert")));
    klick("Command_ASCII_MINUS");
    fenster->findChild<QAction*>(QStringLiteral("MENUE_ENTWURF_VERWERFEN"))->trigger();
    EXPECT_EQ(marken(65), M::Vorbelegt | M::Aktuell);
}

} // namespace
