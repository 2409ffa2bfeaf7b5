// A cell larger than the grid's 512 pixels: the project opens, the main window says where
// the glyph is edited, the drawing surface is the editor, and the grid's commands, storing,
// drafts and undo act on the session's picture.
#include "tests/support/Bilder.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/ui/FensterTest.hpp"

#include "project/Projektdatei.hpp"
#include "ui/sitzung/Sitzung.hpp"
#include "ui/zeichenflaeche/Form_ZEICHENFLAECHE.hpp"
#include "ui/zeichenflaeche/Zeichenflaeche.hpp"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QUndoStack>

namespace {

using bildhilfen::text;
using Glyphen::Punkt;

constexpr MODUL_ALLGEMEIN::Dimension GROSS{48, 64};

// A 48 x 64 project whose "A" (65) has its top row and its left column set.
MODUL_ALLGEMEIN::Zeichensatz grossesProjekt()
{
    MODUL_ALLGEMEIN::Zeichensatz s;
    s.DIMENSION2 = GROSS;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(s);
    Glyphen::Bitmap a(GROSS.BREITE, GROSS.HOEHE);
    for (int i = 0; i < GROSS.BREITE; ++i) {
        a.setzen(0, i, true);
    }
    for (int z = 0; z < GROSS.HOEHE; ++z) {
        a.setzen(z, 0, true);
    }
    s.SYMBOLE[65] = a.alsBittext();
    s.BEMERKUNGEN[65] = "gro\xDF"; // Windows-1252, as every remark
    return s;
}

class GrosseZelle : public FensterTest {
protected:
    Sitzung& sitzung() { return fenster->sitzung(); }

    Form_ZEICHENFLAECHE* flaechenfenster()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<Form_ZEICHENFLAECHE*>(w); f != nullptr && f->isVisible()) {
                return f;
            }
        }
        return nullptr;
    }

    QAction* aktion(const char* name) { return fenster->findChild<QAction*>(QString::fromLatin1(name)); }

    void maus(Zeichenflaeche& f, QEvent::Type typ, Punkt zelle)
    {
        const QPointF ort = QRectF(f.zellRechteck(zelle)).center();
        const Qt::MouseButtons gehalten = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(typ, ort, f.mapToGlobal(ort), typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, gehalten,
                      {});
        QApplication::sendEvent(&f, &e);
    }

    // Loads the 48 x 64 project through "PROJEKT-Datei laden / anlegen", answering the
    // question about its dimension with "open".
    QString grossLaden()
    {
        const QString datei = pfad(QStringLiteral("gross.sft"));
        testhilfen::dateiSchreiben(bytes(datei), Projektdatei::text(grossesProjekt()));
        plattform.dateiAntworten.push_back(Plattform::DateiWahl{datei, QStringLiteral("gross.sft")});
        plattform.frageAntworten.push_back(0);
        klick("Command_DATEI_LADEN2");
        return datei;
    }
};

TEST_F(GrosseZelle, ProjektOeffnetSichAufDerZeichenflaeche)
{
    grossLaden();
    ASSERT_EQ(satz.DIMENSION2.BREITE, 48);
    ASSERT_EQ(satz.DIMENSION2.HOEHE, 64);
    EXPECT_EQ(sitzung().code(), 65);
    // Where the grid stands, the main window says why it shows nothing and where to draw.
    const auto* hinweis = fenster->findChild<QLabel*>(QStringLiteral("Text_RASTER_HINWEIS"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().startsWith(QStringLiteral("Das Raster zeigt höchstens 512 Pixel; 48 x 64 hat 3072.")))
        << hinweis->text().toStdString();
    EXPECT_TRUE(std::none_of(zellen.begin(), zellen.end(), [](const Pixelzelle* z) { return z->isVisible(); }));
    // The grid's own lines cannot be shown; said in the entry's tooltip.
    QAction* bytegrenzen = aktion("MENUE_BYTEGRENZEN");
    ASSERT_NE(bytegrenzen, nullptr);
    EXPECT_FALSE(bytegrenzen->isEnabled());
    EXPECT_TRUE(bytegrenzen->toolTip().contains(QStringLiteral("zeigt diese Dimension nicht")));
    // The surface opened with the project and shows the code's whole glyph.
    Form_ZEICHENFLAECHE* form = flaechenfenster();
    ASSERT_NE(form, nullptr);
    const Glyphen::Bitmap a =
        Glyphen::Bitmap::ausBittext(grossesProjekt().SYMBOLE[65], 48, 64, Glyphen::Regel::Zeichnen);
    EXPECT_EQ(text(form->flaeche().gezeigt()), text(a));
    EXPECT_EQ(text(sitzung().bild()), text(a));
    EXPECT_FALSE(sitzung().ungespeichert());
    delete form;
}

TEST_F(GrosseZelle, ZeichnenSpeichernUndRueckgaengigAufDemGanzenBild)
{
    const QString datei = grossLaden();
    Form_ZEICHENFLAECHE* form = flaechenfenster();
    ASSERT_NE(form, nullptr);
    Zeichenflaeche& f = form->flaeche();
    const Glyphen::Bitmap vorher = sitzung().bild();
    const int schritte = sitzung().verlauf().count();

    // A pen stroke in the lower right, far beyond cell 511: one step.
    maus(f, QEvent::MouseButtonPress, {60, 40});
    maus(f, QEvent::MouseMove, {60, 44});
    maus(f, QEvent::MouseMove, {63, 47});
    maus(f, QEvent::MouseButtonRelease, {63, 47});
    Glyphen::Bitmap erwartet = vorher;
    for (const Punkt p : {Punkt{60, 40}, Punkt{60, 41}, Punkt{60, 42}, Punkt{60, 43}, Punkt{60, 44}, Punkt{61, 45},
                          Punkt{62, 46}, Punkt{63, 47}}) {
        erwartet.setzen(p.zeile, p.spalte, true);
    }
    EXPECT_EQ(text(sitzung().bild()), text(erwartet));
    EXPECT_EQ(text(f.gezeigt()), text(erwartet));
    EXPECT_EQ(sitzung().verlauf().count(), schritte + 1);
    EXPECT_TRUE(sitzung().ungespeichert());

    // Another code keeps it as a draft; coming back shows it again.
    zeigeCode(QStringLiteral("66"));
    EXPECT_EQ(sitzung().entwurfCodes(), std::vector<int>{65});
    zeigeCode(QStringLiteral("65"));
    EXPECT_EQ(text(sitzung().bild()), text(erwartet));

    // "Symbol speichern" stores all 3072 pixels and writes them to the file.
    klick("Command_SYMBOL2_speichern");
    EXPECT_EQ(satz.SYMBOLE[65], erwartet.alsBittext());
    const auto gelesen = Projektdatei::mitEigenerDimensionLesen(bytes(datei));
    ASSERT_TRUE(gelesen) << gelesen.meldung();
    EXPECT_EQ(gelesen->SYMBOLE[65], erwartet.alsBittext());
    EXPECT_EQ(gelesen->DIMENSION2.BREITE, 48);

    // The grid's commands act on the surface's picture.
    klick("Command_VOLL2");
    EXPECT_EQ(sitzung().bild().gesetztAnzahl(), 48 * 64);
    EXPECT_EQ(f.gezeigt().gesetztAnzahl(), 48 * 64);
    klick("Command_CLEAR2");
    EXPECT_TRUE(sitzung().bild().leer());
    sitzung().rueckgaengig();
    klick("Command_RECHTS2");
    // Full, shifted right: the leftmost column is white.
    EXPECT_EQ(sitzung().bild().gesetztAnzahl(), 47 * 64);
    EXPECT_FALSE(sitzung().bild().pixel(10, 0));
    EXPECT_TRUE(sitzung().bild().pixel(10, 47));

    // Copied and pasted whole: all 48 x 64 pixels come back.
    const Glyphen::Bitmap verschoben = sitzung().bild();
    fenster->kopieren();
    klick("Command_CLEAR2");
    fenster->einfuegen();
    EXPECT_EQ(sitzung().bild(), verschoben);
    sitzung().rueckgaengig(); // Einfügen
    sitzung().rueckgaengig(); // CLEAR

    // Undone step by step down to the loaded glyph.
    sitzung().rueckgaengig(); // ----->
    sitzung().rueckgaengig(); // VOLL
    sitzung().rueckgaengig(); // stored
    EXPECT_EQ(satz.SYMBOLE[65], grossesProjekt().SYMBOLE[65]);
    EXPECT_EQ(text(sitzung().bild()), text(erwartet));
    while (sitzung().verlauf().index() > schritte) {
        sitzung().rueckgaengig();
    }
    EXPECT_EQ(text(sitzung().bild()), text(vorher));
    EXPECT_EQ(text(f.gezeigt()), text(vorher));
    delete form;
}

// "Dimension ändern" takes the cell beyond the grid and back; the grid and its entries
// come back with a dimension it shows.
TEST_F(GrosseZelle, DimensionAendernUeberDasRasterHinausUndZurueck)
{
    zeigeCode(QStringLiteral("65"));
    klick("Command_VOLL2");
    plattform.erwarteteMeldungen = {QStringLiteral("Neues Projekt wird angelegt")};
    klick("Command_SYMBOL2_speichern");
    EXPECT_EQ(sitzung().dimensionMitGlyphen({64, 64}, Glyphen::Verankerung::Oben), QString());
    EXPECT_EQ(satz.SYMBOLE[65].size(), 64u * 64u);
    const Glyphen::Bitmap gross = sitzung().bild();
    EXPECT_EQ(gross.gesetztAnzahl(), 16 * 24);
    EXPECT_TRUE(gross.pixel(23, 15));
    EXPECT_FALSE(gross.pixel(24, 15));
    Form_ZEICHENFLAECHE* form = flaechenfenster();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->flaeche().gezeigt().breite(), 64);
    const auto* hinweis = fenster->findChild<QLabel*>(QStringLiteral("Text_RASTER_HINWEIS"));
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_FALSE(aktion("MENUE_BYTEGRENZEN")->isEnabled());

    sitzung().rueckgaengig();
    EXPECT_EQ(satz.DIMENSION2.BREITE, 16);
    EXPECT_FALSE(hinweis->isVisible());
    EXPECT_TRUE(aktion("MENUE_BYTEGRENZEN")->isEnabled());
    EXPECT_EQ(std::count_if(zellen.begin(), zellen.end(), [](const Pixelzelle* z) { return z->isVisible(); }), 384);
    EXPECT_EQ(bild(), std::string(384, '1'));
    delete form;
}

} // namespace
