// Every glyph reachable from the main window's code field: a code, a character or
// "U+XXXX"; a character beyond the code page is an extra glyph, drawn, kept as a draft,
// stored, written and undone as a code is.
#include "tests/support/Hilfen.hpp"
#include "tests/ui/FensterTest.hpp"
#include "tests/ui/Objektnamen.hpp"

#include "glyphs/Glyphschluessel.hpp"
#include "project/Projektdatei.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include "ui/bild/Zusatzansicht.hpp"
#include "ui/fenster/Form_UEBERSICHT.hpp"
#include "ui/fenster/Form_ZEICHEN_HINZUFUEGEN.hpp"
#include "ui/zeichenflaeche/Form_ZEICHENFLAECHE.hpp"
#include "ui/zeichenflaeche/Glyphfeld.hpp"
#include "ui/zeichenflaeche/Metrikgriff.hpp"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QUndoStack>

namespace {

constexpr int ZHE = Glyphschluessel::ZUSATZ_ANFANG + 0x416;
const QString NEU = QStringLiteral("Neues Projekt wird angelegt");

class JedeGlyphe : public FensterTest {
protected:
    Sitzung& sitzung() { return fenster->sitzung(); }

    // "Schrift" -> "Zeichen hinzufügen..."
    Form_ZEICHEN_HINZUFUEGEN* hinzufuegenOeffnen()
    {
        fenster->findChild<QAction*>(QStringLiteral("MENUE_ZEICHEN_HINZUFUEGEN"))->trigger();
        return fenster->findChild<Form_ZEICHEN_HINZUFUEGEN*>(QStringLiteral("Form_ZEICHEN_HINZUFUEGEN"));
    }
    template <class T> T* im(QWidget* w, const char* name) { return w->findChild<T*>(QString::fromLatin1(name)); }
};

const char* const FONT_DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

struct FeldFall {
    const char* getippt; // UTF-8
    int schluessel;
    const char* feld; // what the code field then shows
};

class Codefeldeingabe : public JedeGlyphe, public ::testing::WithParamInterface<FeldFall> {};

TEST_P(Codefeldeingabe, OkZeigtDieGlyphe)
{
    const FeldFall f = GetParam();
    zeigeCode(QString::fromUtf8(f.getippt));
    EXPECT_EQ(sitzung().code(), f.schluessel);
    EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QString::fromUtf8(f.feld));
}

INSTANTIATE_TEST_SUITE_P(JedeGlyphe, Codefeldeingabe,
                         ::testing::Values(FeldFall{"66", 66, "66"}, FeldFall{"B", 66, "66"},
                                           FeldFall{"U+0042", 66, "66"}, FeldFall{"€", 128, "128"},
                                           FeldFall{"Ж", ZHE, "U+0416"}, FeldFall{"u+416", ZHE, "U+0416"},
                                           // A number is read as the seed reads it.
                                           FeldFall{"300", 0, "0"}, FeldFall{"abc", 0, "0"}));

TEST_F(JedeGlyphe, ZusatzglypheZeichnenSpeichernUndRueckgaengig)
{
    zeigeCode(QStringLiteral("Ж"));
    ASSERT_EQ(sitzung().code(), ZHE);
    EXPECT_EQ(feld("Text_ASCII_ZEICHEN")->text(), QStringLiteral("Ж"));
    EXPECT_TRUE(feld("Text_ASCII_HEX")->text().isEmpty());
    // Not in the set yet: white.
    EXPECT_TRUE(sitzung().bild().leer());
    klickZelle(0);
    tippen("Text_BEMERKUNGEN2", QStringLiteral("Zhe"));
    EXPECT_TRUE(sitzung().ungespeichert());

    // Another glyph keeps it as a draft; back to it, it is there again.
    zeigeCode(QStringLiteral("65"));
    EXPECT_EQ(sitzung().entwurfCodes(), std::vector<int>{ZHE});
    EXPECT_TRUE(sitzung().satz().ZUSATZ.leer());
    zeigeCode(QStringLiteral("U+0416"));
    EXPECT_TRUE(sitzung().bild().pixel(0, 15));
    EXPECT_EQ(feld("Text_BEMERKUNGEN2")->text(), QStringLiteral("Zhe"));

    // "Symbol speichern" with "U+0416" in the field stores the extra glyph and writes it.
    plattform.erwarteteMeldungen = {NEU};
    klick("Command_SYMBOL2_speichern");
    const auto* g = sitzung().satz().ZUSATZ.finden(0x416);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->bild.pixel(0, 15));
    EXPECT_EQ(g->bild.gesetztAnzahl(), 1);
    EXPECT_EQ(g->bemerkung, "Zhe");
    EXPECT_FALSE(sitzung().ungesichert());
    const auto gelesen = Projektdatei::mitEigenerDimensionLesen(satz.PROJEKT_DATEI);
    ASSERT_TRUE(gelesen) << gelesen.meldung();
    ASSERT_NE(gelesen->ZUSATZ.finden(0x416), nullptr);
    EXPECT_EQ(gelesen->ZUSATZ.finden(0x416)->bild, g->bild);

    // Undone, the set has no such glyph again, and that is unsaved work.
    sitzung().rueckgaengig();
    EXPECT_TRUE(sitzung().satz().ZUSATZ.leer());
    EXPECT_TRUE(sitzung().ungesichert());
    sitzung().wiederholen();
    EXPECT_NE(sitzung().satz().ZUSATZ.finden(0x416), nullptr);
    EXPECT_FALSE(sitzung().satzUngesichert());
}

// The drafts of extra glyphs are stored with the others, in one step.
TEST_F(JedeGlyphe, EntwurfEinerZusatzglypheWirdMitGespeichert)
{
    zeigeCode(QStringLiteral("U+03A9"));
    klickZelle(17);
    zeigeCode(QStringLiteral("66"));
    ASSERT_EQ(sitzung().entwurfCodes(), std::vector<int>{Glyphschluessel::ZUSATZ_ANFANG + 0x3A9});
    const int schritte = sitzung().verlauf().count();
    sitzung().entwuerfeSpeichern();
    const auto* omega = sitzung().satz().ZUSATZ.finden(0x3A9);
    ASSERT_NE(omega, nullptr);
    EXPECT_EQ(omega->bild.gesetztAnzahl(), 1);
    EXPECT_TRUE(sitzung().entwurfCodes().empty());
    EXPECT_EQ(sitzung().verlauf().count(), schritte + 1);
    sitzung().rueckgaengig();
    EXPECT_TRUE(sitzung().satz().ZUSATZ.leer());
    EXPECT_EQ(sitzung().entwurfCodes(), std::vector<int>{Glyphschluessel::ZUSATZ_ANFANG + 0x3A9});
}

// The drawing surface's own field: Return shows the glyph typed; the main window's code
// field follows; what names no glyph is said and changes nothing.
TEST_F(JedeGlyphe, FeldDerZeichenflaeche)
{
    fenster->findChild<QAction*>(QStringLiteral("MENUE_ZEICHENFLAECHE"))->trigger();
    Form_ZEICHENFLAECHE* form = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<Form_ZEICHENFLAECHE*>(w); f != nullptr && f->isVisible()) {
            form = f;
        }
    }
    ASSERT_NE(form, nullptr);
    auto* glyphfeld = form->findChild<Glyphfeld*>(QStringLiteral("Text_GLYPHE"));
    ASSERT_NE(glyphfeld, nullptr);
    EXPECT_EQ(glyphfeld->text(), QStringLiteral("65"));
    for (const auto& [getippt, schluessel, feldtext] :
         {std::tuple{"Ж", ZHE, "U+0416"}, std::tuple{"67", 67, "67"}, std::tuple{"U+00C4", 0xC4, "196"}}) {
        glyphfeld->setText(QString::fromUtf8(getippt));
        QTest::keyClick(glyphfeld, Qt::Key_Return);
        EXPECT_EQ(sitzung().code(), schluessel) << getippt;
        EXPECT_EQ(glyphfeld->text(), QString::fromUtf8(feldtext));
        EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QString::fromUtf8(feldtext));
    }
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("Code 196")));
    glyphfeld->setText(QStringLiteral("300"));
    QTest::keyClick(glyphfeld, Qt::Key_Return);
    EXPECT_EQ(sitzung().code(), 0xC4);
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Text_MELDUNG"))->text(),
              QStringLiteral("„300“ ist kein Code von 0 bis 255, kein Zeichen und kein U+XXXX."));
    delete form;
}

// A Unicode block from the list, added as one step; undone, the set is as before.
TEST_F(JedeGlyphe, BlockHinzufuegenInEinemSchritt)
{
    Form_ZEICHEN_HINZUFUEGEN* d = hinzufuegenOeffnen();
    ASSERT_NE(d, nullptr);
    auto* liste = im<QComboBox>(d, "Liste_BLOCK");
    const int kyrillisch = liste->findData(QStringLiteral("U+0400-U+04FF"));
    ASSERT_GE(kyrillisch, 0);
    EXPECT_EQ(liste->itemText(kyrillisch), QStringLiteral("Cyrillic (U+0400-U+04FF)"));
    liste->setCurrentIndex(kyrillisch);
    QTest::mouseClick(im<QPushButton>(d, "Command_BLOCK"), Qt::LeftButton);
    EXPECT_EQ(im<QLineEdit>(d, "Text_ZEICHEN")->text(), QStringLiteral("U+0400-U+04FF"));
    EXPECT_EQ(im<QLabel>(d, "Text_VORSCHAU")->text(), QStringLiteral("256 neue Zeichen."));
    const int schritte = sitzung().verlauf().count();
    QTest::mouseClick(im<QPushButton>(d, "Command_OK"), Qt::LeftButton);
    EXPECT_EQ(sitzung().satz().ZUSATZ.anzahl(), 256u);
    EXPECT_TRUE(sitzung().satz().ZUSATZ.finden(0x416)->bild.leer());
    EXPECT_EQ(sitzung().verlauf().count(), schritte + 1);
    EXPECT_EQ(sitzung().verlauf().undoText(), QStringLiteral("Zeichen hinzufügen (256)"));
    // The first one added is shown.
    EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QStringLiteral("U+0400"));
    EXPECT_TRUE(sitzung().satzUngesichert());
    sitzung().rueckgaengig();
    EXPECT_TRUE(sitzung().satz().ZUSATZ.leer());
}

TEST_F(JedeGlyphe, HinzufuegenSagtVorherWasEsTut)
{
    Form_ZEICHEN_HINZUFUEGEN* d = hinzufuegenOeffnen();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(objektnamen::ohneNamen(d).isEmpty()) << objektnamen::ohneNamen(d).join(", ").toStdString();
    auto* text = im<QLineEdit>(d, "Text_ZEICHEN");
    text->setText(QStringLiteral("U+0413-U+0410"));
    EXPECT_FALSE(im<QPushButton>(d, "Command_OK")->isEnabled());
    EXPECT_EQ(im<QLabel>(d, "Text_VORSCHAU")->text(), QStringLiteral("„U+0413-U+0410“ ist kein Bereich von Zeichen."));
    // "A" and "€" have codes of the page: they are drawn there.
    text->setText(QStringLiteral("A € Ж"));
    EXPECT_EQ(im<QLabel>(d, "Text_VORSCHAU")->text(),
              QStringLiteral("1 neue Zeichen, 2 mit Code der Codeseite (dort gezeichnet)."));
    d->reject();
}

// From a font, at the cell's height on the project's baseline; removing a drawn glyph asks,
// and it is one step.
TEST_F(JedeGlyphe, AusSchriftHinzufuegenUndEntfernen)
{
    if (!QFile::exists(QString::fromLatin1(FONT_DEJAVU))) {
        GTEST_SKIP() << FONT_DEJAVU << " fehlt";
    }
    Form_ZEICHEN_HINZUFUEGEN* d = hinzufuegenOeffnen();
    ASSERT_NE(d, nullptr);
    im<QLineEdit>(d, "Text_ZEICHEN")->setText(QStringLiteral("Ж, U+4E00"));
    im<QLineEdit>(d, "Text_SCHRIFT")->setText(QString::fromLatin1(FONT_DEJAVU));
    // DejaVu Sans Mono has Zhe, not the CJK ideograph: that one comes white, and it is said.
    plattform.erwarteteMeldungen = {TestPlattform::Erwartung::mit(QStringLiteral("1 hat die Schrift nicht"))};
    ASSERT_TRUE(d->hinzufuegen());
    const auto* zhe = sitzung().satz().ZUSATZ.finden(0x416);
    ASSERT_NE(zhe, nullptr);
    EXPECT_GT(zhe->bild.gesetztAnzahl(), 20);
    EXPECT_TRUE(sitzung().satz().ZUSATZ.finden(0x4E00)->bild.leer());
    EXPECT_EQ(sitzung().code(), ZHE);
    EXPECT_EQ(sitzung().bild(), zhe->bild);

    // The ideograph is white: removed without a question.
    zeigeCode(QStringLiteral("U+4E00"));
    const int schritte = sitzung().verlauf().count();
    fenster->findChild<QAction*>(QStringLiteral("MENUE_ZEICHEN_ENTFERNEN"))->trigger();
    EXPECT_EQ(sitzung().satz().ZUSATZ.finden(0x4E00), nullptr);
    EXPECT_EQ(sitzung().verlauf().count(), schritte + 1);
    // Zhe is drawn: asked; "Abbrechen" keeps it, "Entfernen" removes it.
    zeigeCode(QStringLiteral("Ж"));
    plattform.frageAntworten = {1, 0};
    fenster->findChild<QAction*>(QStringLiteral("MENUE_ZEICHEN_ENTFERNEN"))->trigger();
    EXPECT_NE(sitzung().satz().ZUSATZ.finden(0x416), nullptr);
    fenster->findChild<QAction*>(QStringLiteral("MENUE_ZEICHEN_ENTFERNEN"))->trigger();
    EXPECT_EQ(sitzung().satz().ZUSATZ.finden(0x416), nullptr);
    EXPECT_EQ(plattform.fragen.size(), 2);
    EXPECT_TRUE(plattform.fragen[0].startsWith(QStringLiteral("U+0416 ist gezeichnet.")));
    EXPECT_TRUE(sitzung().bild().leer());
    sitzung().rueckgaengig();
    ASSERT_NE(sitzung().satz().ZUSATZ.finden(0x416), nullptr);
    EXPECT_FALSE(sitzung().satz().ZUSATZ.finden(0x416)->bild.leer());
    // A code is no extra glyph: said, nothing removed.
    zeigeCode(QStringLiteral("65"));
    plattform.erwarteteMeldungen = {TestPlattform::Erwartung::mit(QStringLiteral("die 256 Codes bleiben"))};
    fenster->findChild<QAction*>(QStringLiteral("MENUE_ZEICHEN_ENTFERNEN"))->trigger();
}

// The overview shows the extra glyphs below the 256 codes, by block under its name; a
// click shows the glyph, and the one shown is framed.
TEST_F(JedeGlyphe, UebersichtNachBloecken)
{
    Form_ZEICHEN_HINZUFUEGEN* d = hinzufuegenOeffnen();
    ASSERT_NE(d, nullptr);
    im<QLineEdit>(d, "Text_ZEICHEN")->setText(QStringLiteral("U+0400-U+04FF Ω U+E000"));
    ASSERT_TRUE(d->hinzufuegen());
    fenster->findChild<QAction*>(QStringLiteral("MENUE_UEBERSICHT"))->trigger();
    Form_UEBERSICHT* u = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<Form_UEBERSICHT*>(w); f != nullptr && f->isVisible()) {
            u = f;
        }
    }
    ASSERT_NE(u, nullptr);
    Zusatzansicht& z = u->zusatz();
    EXPECT_EQ(z.ueberschriften(), (QStringList{QStringLiteral("Greek and Coptic (U+0370-U+03FF): 1"),
                                               QStringLiteral("Cyrillic (U+0400-U+04FF): 256"),
                                               QStringLiteral("Private Use Area (U+E000-U+F8FF): 1")}));
    EXPECT_EQ(u->findChild<QLabel*>(QStringLiteral("Text_ZUSATZ"))->text(),
              QStringLiteral("Weitere Zeichen nach Unicode-Block: 258"));
    // Zhe is the 23rd of Cyrillic: row 1, column 6 of its block.
    const QRect zhe = z.zellRechteck(0x416);
    const QRect a = z.zellRechteck(0x400);
    EXPECT_EQ(zhe.left() - a.left(), 6 * zhe.width());
    EXPECT_EQ(zhe.top() - a.top(), zhe.height());
    EXPECT_EQ(z.schluesselBei(zhe.center()), ZHE);
    EXPECT_EQ(z.schluesselBei(QPoint(2, 2)), -1); // a heading
    QTest::mouseClick(&z, Qt::LeftButton, {}, zhe.center());
    EXPECT_EQ(sitzung().code(), ZHE);
    EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QStringLiteral("U+0416"));
    // Painted: the framed cell shows the glyph's white picture.
    const QImage bild = z.grab().toImage();
    EXPECT_EQ(bild.pixelColor(zhe.center()), QColor(Qt::white));
    // A glyph stored anew is shown anew.
    klickZelle(0);
    plattform.erwarteteMeldungen = {NEU};
    klick("Command_SYMBOL2_speichern");
    const QImage danach = z.grab().toImage();
    const QRect innen = zhe.adjusted(2, 2, -2, -2);
    // Cell 0 is the top right pixel.
    EXPECT_EQ(danach.pixelColor(innen.right() - 1, innen.top() + 1), QColor(Qt::black));
    delete u;
}

// "<" and ">" on an extra glyph go to the set's extra glyphs before and after it; the
// title names a draft of one by its U+XXXX.
TEST_F(JedeGlyphe, VorUndZurueckUnterDenZusatzglyphen)
{
    Form_ZEICHEN_HINZUFUEGEN* d = hinzufuegenOeffnen();
    ASSERT_NE(d, nullptr);
    im<QLineEdit>(d, "Text_ZEICHEN")->setText(QStringLiteral("Ω Ж"));
    ASSERT_TRUE(d->hinzufuegen());
    EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QStringLiteral("U+03A9"));
    klick("Command_ASCII_PLUS");
    EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QStringLiteral("U+0416"));
    klick("Command_ASCII_PLUS"); // the last one: it stays
    EXPECT_EQ(sitzung().code(), ZHE);
    klickZelle(0);
    klick("Command_ASCII_MINUS");
    EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QStringLiteral("U+03A9"));
    EXPECT_TRUE(fenster->windowTitle().contains(QStringLiteral("Entwurf: U+0416")))
        << fenster->windowTitle().toStdString();
    klick("Command_ASCII_MINUS"); // before the first: the last code
    EXPECT_EQ(sitzung().code(), 255);
}

// An extra glyph keeps its own advance: dragged on the surface (one step), undone.
TEST_F(JedeGlyphe, VorschubEinerZusatzglyphe)
{
    Form_ZEICHEN_HINZUFUEGEN* d = hinzufuegenOeffnen();
    ASSERT_NE(d, nullptr);
    im<QLineEdit>(d, "Text_ZEICHEN")->setText(QStringLiteral("Ж"));
    ASSERT_TRUE(d->hinzufuegen());
    ASSERT_EQ(sitzung().code(), ZHE);
    EXPECT_EQ(Metrikgriff::gezeigterVorschub(sitzung(), 16), 16);
    const auto metrik = sitzung().satz().METRIK;
    const int schritte = sitzung().verlauf().count();
    Metrikgriff::uebernehmen(sitzung(), {Metrikgriff::Linie::Vorschub, 16, 11});
    EXPECT_EQ(sitzung().satz().ZUSATZ.finden(0x416)->vorschub, 11);
    EXPECT_EQ(Metrikgriff::gezeigterVorschub(sitzung(), 16), 11);
    EXPECT_EQ(sitzung().satz().METRIK, metrik); // the codes' advances stay
    EXPECT_EQ(sitzung().verlauf().count(), schritte + 1);
    EXPECT_EQ(sitzung().verlauf().undoText(), QStringLiteral("Vorschub ziehen: Code U+0416, Breite 11"));
    sitzung().rueckgaengig();
    EXPECT_EQ(sitzung().satz().ZUSATZ.finden(0x416)->vorschub, std::nullopt);
}

} // namespace
