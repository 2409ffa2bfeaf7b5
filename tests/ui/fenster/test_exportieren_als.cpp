// "Exportieren als...": the dialog on a session of its own, with a test platform.
#include "export/Bdf.hpp"
#include "export/Formate.hpp"
#include "ui/fenster/ExportierenAls.hpp"
#include "ui/bild/Pixelbild.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include "tests/support/Hilfen.hpp"
#include "tests/ui/FensterTest.hpp"
#include "tests/ui/TestPlattform.hpp"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ExportierenAlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        plattform.ordner = ordner.path();
        MODUL_ALLGEMEIN::STARTWERTE_SETZEN(satz, {2026, 12, 21}, QFile::encodeName(ordner.path()).toStdString());
        sitzung.vorbelegen();
        ASSERT_TRUE(sitzung.rasterAufbauen(16, 24));
        sitzung.codeZeigen(65);
        // On the grid: the top left pixel (cell 15) and row 9, column 3 (cell 9 * 16 + 12).
        sitzung.leeren();
        sitzung.zelleUmschalten(15);
        sitzung.zelleUmschalten(156);
        // Stored: the dialog shows what the file gets, the stored glyph.
        sitzung.symbolSpeichern(65);
        dialog = std::make_unique<ExportierenAls>(sitzung, plattform);
        dialog->show();
    }
    void TearDown() override
    {
        dialog.reset();
        plattform.allesGefragt();
    }

    template <class T> T* kind(const char* name)
    {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void waehlen(const char* box, int wert)
    {
        auto* b = kind<QComboBox>(box);
        b->setCurrentIndex(b->findData(wert));
    }
    [[nodiscard]] QStringList bytes()
    {
        QStringList zeilen;
        auto* liste = kind<QListWidget>("lstBytes");
        for (int i = 0; i < liste->count(); ++i) {
            zeilen << liste->item(i)->text();
        }
        return zeilen;
    }

    QTemporaryDir ordner;
    TestPlattform plattform;
    MODUL_ALLGEMEIN::Zeichensatz satz;
    Sitzung sitzung{satz};
    std::unique_ptr<ExportierenAls> dialog;
};

TEST_F(ExportierenAlsTest, ZeigtDieBytesDesZeichensImRasterUndSeinBildAusIhnen)
{
    // Rows, msb: 48 bytes; byte 0 holds the top left pixel in bit 7, byte 18 row 9's column 3.
    const QStringList zeilen = bytes();
    ASSERT_EQ(zeilen.size(), 48);
    EXPECT_EQ(zeilen[0], QStringLiteral("  0  0x80  10000000  Zeile 0, Spalten 0-7"));
    EXPECT_EQ(zeilen[1], QStringLiteral("  1  0x00  00000000  Zeile 0, Spalten 8-15"));
    EXPECT_EQ(zeilen[18], QStringLiteral(" 18  0x10  00010000  Zeile 9, Spalten 0-7"));
    EXPECT_EQ(kind<Pixelbild>("bildRaster")->bild(), sitzung.bild());
    EXPECT_EQ(kind<Pixelbild>("bildZurueck")->bild(), sitzung.bild());
    EXPECT_EQ(kind<QLabel>("lblVergleich")->text(), QStringLiteral("Die Bytes zeichnen das Zeichen im Raster."));
    EXPECT_EQ(kind<QLabel>("lblDatei")->text(), QStringLiteral("zeichensatz.h"));
}

// The flash table follows the codes and the format: a row per format, the bytes of the
// range (here two 16 x 24 glyphs, 48 bytes each in rows), the chosen format in bold.
TEST_F(ExportierenAlsTest, FlashTabelleFolgtCodesUndFormat)
{
    const auto zeile = [this](const QString& name) {
        auto* t = kind<QTableWidget>("tblFlash");
        for (int i = 0; i < t->rowCount(); ++i) {
            if (t->item(i, 0)->data(Qt::UserRole).toString() == name) {
                return i;
            }
        }
        return -1;
    };
    auto* t = kind<QTableWidget>("tblFlash");
    const int c = zeile(QStringLiteral("c"));
    ASSERT_GE(c, 0);
    EXPECT_EQ(t->item(c, 1)->text(), QStringLiteral("12288"));
    EXPECT_TRUE(t->item(c, 0)->font().bold());
    kind<QSpinBox>("spnVon")->setValue(65);
    kind<QSpinBox>("spnBis")->setValue(66);
    EXPECT_EQ(t->item(c, 1)->text(), QStringLiteral("96"));
    EXPECT_EQ(t->item(zeile(QStringLiteral("tabelle")), 1)->text(), QStringLiteral("6144"));
    const int lcd = zeile(QStringLiteral("hd44780"));
    EXPECT_EQ(t->item(lcd, 1)->text(), QStringLiteral("–"));
    EXPECT_TRUE(t->item(lcd, 2)->text().contains(QStringLiteral("Code 65"))) << t->item(lcd, 2)->text().toStdString();
    waehlen("cboFormat", static_cast<int>(Export::Format::Bin));
    EXPECT_FALSE(t->item(c, 0)->font().bold());
    EXPECT_TRUE(t->item(zeile(QStringLiteral("bin")), 0)->font().bold());
}

TEST_F(ExportierenAlsTest, LayoutWechselNimmtSeineBitfolgeUndZeigtDieBytesNeu)
{
    waehlen("cboLayout", static_cast<int>(Export::Anordnung::Seiten));
    EXPECT_EQ(kind<QComboBox>("cboBitfolge")->currentData().toInt(), static_cast<int>(Export::Bitfolge::Lsb));
    // Pages, lsb: page 0 column 0 bit 0; row 9 is page 1 (bit 1), column 3: byte 16 + 3.
    QStringList zeilen = bytes();
    ASSERT_EQ(zeilen.size(), 48);
    EXPECT_EQ(zeilen[0], QStringLiteral("  0  0x01  00000001  Seite 0 (Zeilen 0-7), Spalte 0"));
    EXPECT_EQ(zeilen[19], QStringLiteral(" 19  0x02  00000010  Seite 1 (Zeilen 8-15), Spalte 3"));
    waehlen("cboBitfolge", static_cast<int>(Export::Bitfolge::Msb));
    zeilen = bytes();
    EXPECT_EQ(zeilen[0], QStringLiteral("  0  0x80  10000000  Seite 0 (Zeilen 0-7), Spalte 0"));
    EXPECT_EQ(kind<Pixelbild>("bildZurueck")->bild(), sitzung.bild());
    // The grid changes: its picture follows, the bytes stay the stored glyph's (what the
    // file gets) and the dialog says the grid differs; once stored, the bytes follow.
    sitzung.zelleUmschalten(15);
    EXPECT_EQ(bytes()[0], QStringLiteral("  0  0x80  10000000  Seite 0 (Zeilen 0-7), Spalte 0"));
    EXPECT_EQ(kind<Pixelbild>("bildRaster")->bild(), sitzung.bild());
    EXPECT_TRUE(kind<QLabel>("lblZeichen")->text().contains(QStringLiteral("das Raster weicht")));
    EXPECT_EQ(kind<QLabel>("lblVergleich")->text(),
              QStringLiteral("Die Bytes zeichnen die gespeicherte Glyphe, nicht das Raster."));
    sitzung.symbolSpeichern(65);
    EXPECT_EQ(bytes()[0], QStringLiteral("  0  0x00  00000000  Seite 0 (Zeilen 0-7), Spalte 0"));
    EXPECT_FALSE(kind<QLabel>("lblZeichen")->text().contains(QStringLiteral("das Raster weicht")));
}

TEST_F(ExportierenAlsTest, SchreibtDenBereichInDenProgrammordnerUndMeldetDenPfad)
{
    waehlen("cboFormat", static_cast<int>(Export::Format::Bin));
    kind<QSpinBox>("spnVon")->setValue(32);
    kind<QSpinBox>("spnBis")->setValue(127);
    kind<QLineEdit>("txtName")->setText(QStringLiteral("font"));
    const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("font.bin"));
    plattform.erwarteteMeldungen.push_back(QStringLiteral("Erfolgreich gespeichert in: ") + pfad);
    QTest::mouseClick(kind<QPushButton>("cmdSchreiben"), Qt::LeftButton);
    EXPECT_EQ(kind<QLabel>("lblErgebnis")->text(), QStringLiteral("Erfolgreich gespeichert in: ") + pfad);
    // The stored glyphs, not the grid's unsaved picture; the seed's export is not written.
    const std::string inhalt = testhilfen::dateiLesen(QFile::encodeName(pfad).toStdString());
    ASSERT_EQ(inhalt.size(), 96U * 48U);
    const std::vector<std::uint8_t> gelesen(inhalt.begin(), inhalt.end());
    const auto glyphen = Export::satzDecodieren(gelesen, {}, 16, 24, {32, 127});
    ASSERT_TRUE(glyphen);
    EXPECT_EQ(glyphen->at(65 - 32), Glyphen::Bitmap::ausBittext(satz.SYMBOLE[65], 16, 24, Glyphen::Regel::Export));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("font.bin")});
}

// BDF: no layout and no device bytes, the picture read back out of the file; the file
// written draws the stored glyphs.
TEST_F(ExportierenAlsTest, BdfOhneLayoutUndAusDerDateiGelesen)
{
    waehlen("cboFormat", static_cast<int>(Export::Format::Bdf));
    EXPECT_FALSE(kind<QComboBox>("cboLayout")->isEnabled());
    EXPECT_FALSE(kind<QComboBox>("cboBitfolge")->isEnabled());
    EXPECT_TRUE(bytes().isEmpty());
    EXPECT_EQ(kind<Pixelbild>("bildZurueck")->bild(), sitzung.bild());
    EXPECT_EQ(kind<QLabel>("lblVergleich")->text(), QStringLiteral("Die Datei zeichnet das Zeichen im Raster."));
    EXPECT_EQ(kind<QLabel>("lblDatei")->text(), QStringLiteral("zeichensatz.bdf"));
    EXPECT_EQ(kind<QLabel>("lblAusDenBytes")->text(), QStringLiteral("aus der Datei"));
    // A preset glyph is left out of the file, and the dialog says why it draws nothing.
    sitzung.codeZeigen(66);
    kind<QSpinBox>("spnVon")->setValue(1);
    EXPECT_TRUE(kind<Pixelbild>("bildZurueck")->bild().leer());
    EXPECT_EQ(kind<QLabel>("lblVergleich")->text(),
              QStringLiteral("Die Datei lässt dieses Zeichen aus: es ist noch die Vorbelegung."));

    kind<QSpinBox>("spnVon")->setValue(32);
    kind<QSpinBox>("spnBis")->setValue(127);
    const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("zeichensatz.bdf"));
    plattform.erwarteteMeldungen.push_back(QStringLiteral("Erfolgreich gespeichert in: ") + pfad);
    QTest::mouseClick(kind<QPushButton>("cmdSchreiben"), Qt::LeftButton);
    const std::string inhalt = testhilfen::dateiLesen(QFile::encodeName(pfad).toStdString());
    ASSERT_EQ(inhalt.rfind("STARTFONT 2.1\n", 0), 0U) << inhalt.substr(0, 40);
    const auto glyphen = Export::bdfDecodieren(inhalt, 16, 24, {32, 127});
    ASSERT_TRUE(glyphen) << glyphen.meldung();
    EXPECT_EQ(glyphen->at(65 - 32), Glyphen::Bitmap::ausBittext(satz.SYMBOLE[65], 16, 24, Glyphen::Regel::Export));

    // Back to a layout format: its controls return.
    waehlen("cboFormat", static_cast<int>(Export::Format::C));
    EXPECT_TRUE(kind<QComboBox>("cboLayout")->isEnabled());
    EXPECT_EQ(bytes().size(), 48);
    EXPECT_EQ(kind<QLabel>("lblAusDenBytes")->text(), QStringLiteral("aus den Bytes"));
}

TEST_F(ExportierenAlsTest, OrdnerWaehlenUndAbbrechen)
{
    QTemporaryDir anderer;
    plattform.ordnerAntworten.push_back(std::nullopt);
    QTest::mouseClick(kind<QPushButton>("cmdOrdner"), Qt::LeftButton);
    EXPECT_EQ(dialog->zielPfad(), QDir(ordner.path()).filePath(QStringLiteral("zeichensatz.h")));
    plattform.ordnerAntworten.push_back(anderer.path());
    QTest::mouseClick(kind<QPushButton>("cmdOrdner"), Qt::LeftButton);
    ASSERT_EQ(plattform.ordnerDialoge.size(), 2U);
    EXPECT_EQ(plattform.ordnerDialoge[1].ordner, ordner.path());
    EXPECT_EQ(kind<QLabel>("lblOrdner")->text(), QDir::toNativeSeparators(anderer.path()));
    const QString pfad = QDir(anderer.path()).filePath(QStringLiteral("zeichensatz.h"));
    plattform.erwarteteMeldungen.push_back(QStringLiteral("Erfolgreich gespeichert in: ") + pfad);
    dialog->schreiben();
    EXPECT_TRUE(QFile::exists(pfad));
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportierenAlsTest, UngueltigerNameSperrtSchreiben)
{
    for (const char* name : {"9font", "int", "font-16", ""}) {
        kind<QLineEdit>("txtName")->setText(QString::fromLatin1(name));
        EXPECT_FALSE(kind<QPushButton>("cmdSchreiben")->isEnabled()) << name;
        EXPECT_FALSE(kind<QLabel>("lblHinweis")->text().isEmpty()) << name;
        EXPECT_EQ(bytes().size(), 48) << name;
    }
    kind<QLineEdit>("txtName")->setText(QStringLiteral("font_16x24"));
    EXPECT_TRUE(kind<QPushButton>("cmdSchreiben")->isEnabled());
    EXPECT_TRUE(kind<QLabel>("lblHinweis")->text().isEmpty());
}

TEST_F(ExportierenAlsTest, FehlerWerdenGemeldetUndNichtsIstGeschrieben)
{
    // A glyph the export refuses.
    satz.SYMBOLE[70].pop_back();
    plattform.erwarteteMeldungen.push_back(QStringLiteral("Zeichen 70 hat 383 Pixel statt 384 (16x24)"));
    dialog->schreiben();
    satz.SYMBOLE[70].push_back('0');
    // A folder that is gone.
    plattform.ordnerAntworten.push_back(QDir(ordner.path()).filePath(QStringLiteral("fehlt")));
    dialog->ordnerWaehlen();
    plattform.erwarteteMeldungen.push_back(TestPlattform::Erwartung::mit(QStringLiteral("fehlt")));
    dialog->schreiben();
    EXPECT_TRUE(kind<QLabel>("lblErgebnis")->text().isEmpty());
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files).isEmpty());
}

// Typing in one range field never moves the other; from above to below is an error shown
// in the dialog, and nothing is written.
TEST_F(ExportierenAlsTest, BereichFelderBewegenSichNichtGegenseitig)
{
    auto* von = kind<QSpinBox>("spnVon");
    auto* bis = kind<QSpinBox>("spnBis");
    // 32, Tab, 127: on the way "bis" passes 1 and 12, below "von".
    von->setFocus();
    von->selectAll();
    QTest::keyClicks(von, QStringLiteral("32"));
    QTest::keyClick(von, Qt::Key_Tab);
    bis->selectAll();
    QTest::keyClicks(bis, QStringLiteral("127"));
    EXPECT_EQ(dialog->ausgabe().codes, (Export::Codes{32, 127}));
    EXPECT_TRUE(kind<QPushButton>("cmdSchreiben")->isEnabled());
    EXPECT_EQ(sitzung.layoutCodes(), (Export::Codes{32, 127})); // the checks follow it

    von->setValue(100);
    bis->setValue(40);
    EXPECT_EQ(von->value(), 100);
    EXPECT_EQ(bis->value(), 40);
    EXPECT_FALSE(kind<QPushButton>("cmdSchreiben")->isEnabled());
    const QString fehler = QStringLiteral("Der Bereich ist leer: „von“ (100) ist größer als „bis“ (40). So wird "
                                          "nichts geschrieben.");
    EXPECT_EQ(kind<QLabel>("lblHinweis")->text(), fehler);
    plattform.erwarteteMeldungen.push_back(fehler);
    dialog->schreiben();
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(sitzung.layoutCodes(), (Export::Codes{100, 127})); // the last range that was one
}

// The layouts and bit orders in German; the command line's term in the tooltip.
TEST_F(ExportierenAlsTest, DeutscheWorteFachbegriffImTooltip)
{
    for (const char* name : {"cboLayout", "cboBitfolge"}) {
        auto* b = kind<QComboBox>(name);
        for (int i = 0; i < b->count(); ++i) {
            const QString t = b->itemText(i);
            for (const char* englisch : {"rows", "columns", "pages", "msb", "lsb"}) {
                EXPECT_FALSE(t.contains(QString::fromLatin1(englisch))) << t.toStdString();
            }
            EXPECT_FALSE(b->itemData(i, Qt::ToolTipRole).toString().isEmpty()) << t.toStdString();
        }
    }
}

// From the main window: "Schrift" -> "Exportieren als..." opens one dialog that follows the
// grid; closing the main window closes it.
class ExportierenAlsImFenster : public FensterTest {};

TEST_F(ExportierenAlsImFenster, EinDialogAusDemMenueSchrift)
{
    auto* eintrag = fenster->findChild<QAction*>(QStringLiteral("MENUE_EXPORTIEREN_ALS"));
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(eintrag->text(), QStringLiteral("Exportieren als..."));
    eintrag->trigger();
    eintrag->trigger();
    QList<ExportierenAls*> offen;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<ExportierenAls*>(w); d != nullptr && d->isVisible()) {
            offen << d;
        }
    }
    ASSERT_EQ(offen.size(), 1);
    QPointer<ExportierenAls> dialog = offen.front();
    klickZelle(15);
    plattform.erwarteteMeldungen = {QStringLiteral("Neues Projekt wird angelegt")};
    klick("Command_SYMBOL2_speichern");
    EXPECT_EQ(dialog->findChild<Pixelbild*>(QStringLiteral("bildRaster"))->bild(), fenster->sitzung().bild());
    EXPECT_EQ(dialog->findChild<Pixelbild*>(QStringLiteral("bildZurueck"))->bild(), fenster->sitzung().bild());
    fenster.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

} // namespace
