// The metrics in the editor: the "Metrik..." window, each change one step of the history;
// the baseline and advance lines on the grid; the advance ticks of the overview.
#include "tests/ui/FensterTest.hpp"

#include "glyphs/Glyphbox.hpp"
#include "ui/bild/GlyphDelegate.hpp"
#include "ui/bild/UebersichtModell.hpp"
#include "ui/fenster/Form_METRIK.hpp"
#include "ui/fenster/Form_UEBERSICHT.hpp"
#include "ui/haupt/Pixelzelle.hpp"
#include "ui/haupt/Rasteransicht.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Fixture for the metrics tests. `fenster`, `satz` and `zellen` come from the base class; `metrik`
// stays null until `oeffnen()` has run, so `zahl()` and `setzen()` may only be called after it.
class Metrik : public FensterTest {
protected:
    void TearDown() override
    {
        // The window goes before the base class tears down. In a test that never opened it the
        // pointer is null and the delete does nothing.
        delete metrik;
        FensterTest::TearDown();
    }
    void oeffnen()
    {
        fenster->findChild<QAction*>(QStringLiteral("MENUE_METRIK"))->trigger();
        // The menu action hands back no pointer, so the window is picked from the top-level
        // widgets by type; hidden ones are passed over.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* m = qobject_cast<Form_METRIK*>(w); m != nullptr && m->isVisible()) {
                metrik = m;
            }
        }
        ASSERT_NE(metrik, nullptr);
    }
    QSpinBox* zahl(const char* name) { return metrik->findChild<QSpinBox*>(QString::fromLatin1(name)); }
    // `setValue` signals only when the value differs from the one shown, so a call with the
    // current value would add no step to the history.
    void setzen(const char* name, int wert)
    {
        QSpinBox* z = zahl(name);
        ASSERT_NE(z, nullptr) << name;
        z->setValue(wert);
    }

    // Turns null by itself if the window is destroyed elsewhere, which keeps the delete in
    // `TearDown()` from running twice on it.
    QPointer<Form_METRIK> metrik;
};

TEST_F(Metrik, JedeAenderungEinSchritt)
{
    oeffnen();
    Sitzung& s = fenster->sitzung();
    ASSERT_EQ(s.code(), 65);
    // Steps are counted relative to this number, so whatever the history already holds does not
    // matter.
    const int schritte = s.verlauf().count();
    EXPECT_EQ(zahl("Zahl_AUFSTIEG")->value(), 24);
    // Code 65 has no advance of its own yet; the field then shows the full glyph width.
    EXPECT_EQ(zahl("Zahl_BREITE")->value(), 16);

    setzen("Zahl_AUFSTIEG", 19);
    setzen("Zahl_BREITE", 11);
    setzen("Zahl_ABSTAND", 2);
    EXPECT_EQ(satz.METRIK.aufstieg, 19);
    EXPECT_EQ(satz.METRIK.vorschub[65], 11);
    EXPECT_EQ(satz.METRIK.abstand, 2);
    EXPECT_EQ(s.verlauf().count(), schritte + 3);
    EXPECT_EQ(s.verlauf().undoText(), QStringLiteral("Abstand 2"));

    // The preset stripes reach column 15: every code 33..40 gets 16 + 2.
    zahl("Zahl_VON")->setValue(33);
    zahl("Zahl_BIS")->setValue(40);
    QTest::mouseClick(metrik->findChild<QPushButton*>(QStringLiteral("Command_BREITEN_AUTOMATISCH")), Qt::LeftButton);
    // Eight codes are one step, and setting the range fields adds none: three single changes and
    // this one make 4.
    EXPECT_EQ(s.verlauf().count(), schritte + 4);
    for (int c = 33; c <= 40; ++c) {
        EXPECT_EQ(satz.METRIK.vorschub[static_cast<std::size_t>(c)], 18) << c;
    }
    // The range includes both ends, 33 and 40; code 41 is the first one left alone.
    EXPECT_EQ(satz.METRIK.vorschub[41], std::nullopt);

    // Undo takes back one change at a time, and the window follows.
    s.rueckgaengig();
    EXPECT_EQ(satz.METRIK.vorschub[33], std::nullopt);
    s.rueckgaengig();
    EXPECT_EQ(satz.METRIK.abstand, 1);
    EXPECT_EQ(zahl("Zahl_ABSTAND")->value(), 1);
    // Newest first: the automatic widths and the spacing are already back, so these two undo the
    // advance of 65 and then the ascent.
    s.rueckgaengig();
    s.rueckgaengig();
    EXPECT_TRUE(satz.METRIK.standard());
    EXPECT_EQ(zahl("Zahl_AUFSTIEG")->value(), 24);
    // Redo starts with the oldest undone step, the ascent of 19.
    s.wiederholen();
    EXPECT_EQ(satz.METRIK.aufstieg, 19);

    // Another code: its advance.
    zeigeCode(QStringLiteral("66"));
    EXPECT_EQ(metrik->findChild<QLabel*>(QStringLiteral("Label_BREITE"))->text(),
              QStringLiteral("Breite von Code 66:"));
    EXPECT_EQ(zahl("Zahl_BREITE")->value(), 16);
}

TEST_F(Metrik, GeaenderteMetrikIstUngesichert)
{
    oeffnen();
    Sitzung& s = fenster->sitzung();
    // Starts from a saved state, so that only the change below can make the set count as unsaved.
    s.alsGesichertMerken();
    ASSERT_FALSE(s.ungesichert());
    setzen("Zahl_AUFSTIEG", 20);
    EXPECT_TRUE(s.ungesichert());
}

// The grid's lines in the gaps: the baseline under row A - 1, the advance after its column.
TEST_F(Metrik, SchriftlinienAufDemRaster)
{
    satz.METRIK.aufstieg = 20;
    satz.METRIK.vorschub[65] = 10;
    auto* schalter = fenster->findChild<QAction*>(QStringLiteral("MENUE_SCHRIFTLINIEN"));
    ASSERT_NE(schalter, nullptr);
    EXPECT_FALSE(schalter->isChecked());
    // The lines lie in the gaps between the cells, which belong to the parent widget; grabbing a
    // single cell would not show them.
    QWidget* innen = zellen[0]->parentWidget();
    // Grabs a new picture at each call, so every check sees the current state of the switch.
    const auto farbeBei = [innen](QPoint p) {
        const QImage bild = innen->grab().toImage();
        return bild.pixelColor(p);
    };
    // Cells by row and column from the left.
    const auto zelle = [this](int zeile, int spalte) {
        // Cells are numbered from the right within a row: row 19, column 4 is 19 * 16 + 15 - 4 =
        // 315.
        return zellen[static_cast<std::size_t>(zeile * 16 + 15 - spalte)]->geometry();
    };
    // `bottom()` is the last pixel row inside the cell, so + 1 is the first of the gap. An ascent
    // of 20 puts rows 0..19 above the baseline.
    const QPoint unterZeile19((zelle(19, 4).left() + zelle(19, 4).right()) / 2, zelle(19, 4).bottom() + 1);
    // An advance of 10 covers columns 0..9, so its line is looked for just right of column 9.
    const QPoint nachSpalte9(zelle(5, 9).right() + 1, (zelle(5, 9).top() + zelle(5, 9).bottom()) / 2);
    EXPECT_NE(farbeBei(unterZeile19), Rasteransicht::GRUNDLINIE);
    schalter->trigger();
    EXPECT_TRUE(schalter->isChecked());
    EXPECT_EQ(farbeBei(unterZeile19), Rasteransicht::GRUNDLINIE);
    EXPECT_EQ(farbeBei(nachSpalte9), Rasteransicht::VORSCHUB);
    // No cell moved.
    EXPECT_EQ(zelle(19, 4).bottom() + 1, unterZeile19.y());
    schalter->trigger();
    EXPECT_NE(farbeBei(unterZeile19), Rasteransicht::GRUNDLINIE);
}

TEST_F(Metrik, UebersichtZeigtDieBreiteAlsStrich)
{
    satz.METRIK.vorschub[70] = 5;
    fenster->findChild<QAction*>(QStringLiteral("MENUE_UEBERSICHT"))->trigger();
    Form_UEBERSICHT* u = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<Form_UEBERSICHT*>(w); f != nullptr && f->isVisible()) {
            u = f;
        }
    }
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->modell().index(70).data(UebersichtModell::VorschubRolle).toInt(), 5);
    // Without an advance of its own, code 66 reports the glyph width.
    EXPECT_EQ(u->modell().index(66).data(UebersichtModell::VorschubRolle).toInt(), 16);
    // Painted: the tick under the picture, 5 zoomed pixels from its left edge.
    GlyphDelegate delegate;
    delegate.massSetzen(16, 24, 2);
    QImage bild(delegate.zellenGroesse(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    QStyleOptionViewItem option;
    // The cell fills the whole image, so positions in the image are positions in the cell.
    option.rect = bild.rect();
    delegate.paint(&maler, option, u->modell().index(70));
    maler.end();
    int gruen = 0;
    for (int x = 0; x < bild.width(); ++x) {
        gruen += bild.pixelColor(x, bild.height() - 3) == GlyphDelegate::VORSCHUB ? 1 : 0;
    }
    // One glyph pixel wide at zoom 2; the count also rules out a second tick in this row.
    EXPECT_EQ(gruen, 2);
    // The picture is centred: half of what 16 columns at zoom 2 leave free lies to its left.
    const int links = (bild.width() - 16 * 2) / 2;
    EXPECT_EQ(bild.pixelColor(links + 5 * 2 - 1, bild.height() - 3), GlyphDelegate::VORSCHUB);
    delete u;
}

// The pairs listed in "Metrik…", rising; the chosen ones removed in one step, undone in one.
TEST_F(Metrik, KerningpaareListeUndEntfernenAlsEinSchritt)
{
    auto& sitzung = fenster->sitzung();
    Glyphen::Metrikaenderung a;
    // Deliberately out of order; by code the list must read 65 86, 84 111, 86 65, which puts "To"
    // in the middle.
    a.kerning = {{'V', 'A', -2}, {'A', 'V', -1}, {'T', 'o', -3}};
    // An empty result means the session accepted the change.
    ASSERT_TRUE(sitzung.metrikAendern(a, QStringLiteral("Paare")).isEmpty());
    oeffnen();
    auto* liste = metrik->findChild<QListWidget*>(QStringLiteral("Liste_KERNING"));
    auto* entfernen = metrik->findChild<QPushButton*>(QStringLiteral("Command_KERNING_ENTFERNEN"));
    ASSERT_TRUE(liste && entfernen);
    ASSERT_EQ(liste->count(), 3);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("\u201E"
                                                     "AV\u201C  65 86: -1"));
    EXPECT_EQ(liste->item(2)->text(), QStringLiteral("\u201E"
                                                     "VA\u201C  86 65: -2"));
    EXPECT_FALSE(entfernen->isEnabled());
    const int schritte = sitzung.verlauf().count();
    liste->item(0)->setSelected(true);
    liste->item(2)->setSelected(true);
    EXPECT_TRUE(entfernen->isEnabled());
    entfernen->click();
    // Rows 0 and 2 were chosen, so the middle pair must remain; this ties list rows to the right
    // pairs.
    EXPECT_EQ(sitzung.satz().METRIK.kerning, (std::vector<Glyphen::Kernpaar>{{'T', 'o', -3}}));
    EXPECT_EQ(sitzung.verlauf().count(), schritte + 1);
    EXPECT_EQ(sitzung.verlauf().undoText(), QStringLiteral("2 Kerningpaare entfernt"));
    EXPECT_EQ(liste->count(), 1);
    sitzung.rueckgaengig();
    EXPECT_EQ(liste->count(), 3);
    EXPECT_EQ(sitzung.satz().METRIK.kerning.size(), 3U);
}

} // namespace
