// "Exportieren als...": the dialog on a session of its own, with a test platform.
#include "export/Flashbedarf.hpp"
#include "export/formats/Bdf.hpp"
#include "export/formats/Formate.hpp"
#include "ui/bild/Pixelbild.hpp"
#include "ui/fenster/ExportierenAls.hpp"
#include "ui/fenster/Exportoptionen.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include "project/Projektdatei.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"
#include "tests/ui/FensterTest.hpp"
#include "tests/ui/TestPlattform.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <set>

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
        fertig();
    }
    void TearDown() override
    {
        dialog.reset();
        plattform.allesGefragt();
    }

    // The flash table is computed off the GUI thread: its figures, the chosen format's
    // refusal and "Schreiben" as it follows are there once every row is in.
    void fertig()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->flashFertig(); }, 60000));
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
        fertig();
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

    // The flash table's row of a format, by its command-line name; -1 where there is none.
    [[nodiscard]] int flashZeile(const QString& name)
    {
        auto* t = kind<QTableWidget>("tblFlash");
        for (int i = 0; i < t->rowCount(); ++i) {
            if (t->item(i, 0)->data(Qt::UserRole).toString() == name) {
                return i;
            }
        }
        return -1;
    }
    [[nodiscard]] Glyphen::Bitmap gespeichert(int code) const
    {
        const auto& d = satz.DIMENSION2;
        return Glyphen::Bitmap::ausBittext(satz.SYMBOLE[static_cast<std::size_t>(code)], d.BREITE, d.HOEHE,
                                           Glyphen::Regel::Export);
    }
    // "Schreiben" as the user presses it; the file's content, which is then removed so the
    // next case starts from an empty folder.
    [[nodiscard]] std::string schreibenUndLesen()
    {
        fertig();
        const QString pfad = dialog->zielPfad();
        plattform.erwarteteMeldungen.push_back(QStringLiteral("Erfolgreich gespeichert in: ") +
                                               QDir::toNativeSeparators(pfad));
        QTest::mouseClick(kind<QPushButton>("cmdSchreiben"), Qt::LeftButton);
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QFileInfo(pfad).fileName()});
        std::string inhalt = testhilfen::dateiLesen(QFile::encodeName(pfad).toStdString());
        QFile::remove(pfad);
        return inhalt;
    }
    void codes(int von, int bis)
    {
        kind<QSpinBox>("spnVon")->setValue(von);
        kind<QSpinBox>("spnBis")->setValue(bis);
        fertig();
    }

    // Extra glyphs beside the codes, as "Zeichen hinzufügen..." leaves them: one for each
    // character of the runs, each with a picture of its own.
    void zusatzSetzen(const std::vector<Codeauswahl::Bereich>& laeufe)
    {
        MODUL_ALLGEMEIN::Zeichensatz neu = satz;
        const auto& d = neu.DIMENSION2;
        Glyphen::Zusatzglyphen::Liste liste;
        for (const auto& [von, bis] : laeufe) {
            for (char32_t c = von; c <= bis; ++c) {
                Glyphen::Bitmap b(d.BREITE, d.HOEHE);
                b.setzen(static_cast<int>(c % static_cast<char32_t>(d.HOEHE)), 0, true);
                b.setzen(0, static_cast<int>(c % static_cast<char32_t>(d.BREITE)), true);
                liste.push_back({c, std::move(b), std::nullopt, {}});
            }
        }
        ASSERT_TRUE(neu.ZUSATZ.alleSetzen(std::move(liste), neu.METRIK.codeseite));
        sitzung.importAnwenden(neu, QStringLiteral("Zeichen hinzufügen"));
        fertig();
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
    fertig();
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
              QStringLiteral(
                  "Die Datei lässt dieses Zeichen aus: es ist noch die Vorbelegung oder leer und nimmt keinen Platz."));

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
    fertig();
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
    fertig();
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

// Every format of the table of formats, in its order and with its title; each shows only
// the options its writer reads, names the file with its ending, is the one row marked in
// the flash table, and draws the glyph on the grid back or says why it cannot.
TEST_F(ExportierenAlsTest, JedesFormatMitSeinenOptionenSeinerDateiUndSeinerFlashZeile)
{
    auto* box = kind<QComboBox>("cboFormat");
    const auto formate = Export::formate();
    ASSERT_EQ(box->count(), static_cast<int>(formate.size()));
    auto* t = kind<QTableWidget>("tblFlash");
    // An option's control is hidden and disabled both, or neither.
    const auto gezeigt = [this](const char* name) {
        auto* w = kind<QWidget>(name);
        EXPECT_EQ(w->isVisibleTo(dialog.get()), w->isEnabled()) << name;
        return w->isVisibleTo(dialog.get());
    };
    std::set<std::string> dateien;
    for (int i = 0; i < box->count(); ++i) {
        const Export::Formateintrag& e = formate[static_cast<std::size_t>(i)];
        SCOPED_TRACE(std::string(e.name));
        EXPECT_EQ(box->itemText(i).toStdString(), e.titel);
        box->setCurrentIndex(i);
        fertig();
        const std::string datei = kind<QLabel>("lblDatei")->text().toStdString();
        EXPECT_TRUE(datei.starts_with("zeichensatz") && datei.ends_with(e.endung)) << datei;
        EXPECT_TRUE(dateien.insert(datei).second) << datei << " gehört schon einem anderen Format";
        QStringList fett;
        for (int r = 0; r < t->rowCount(); ++r) {
            if (t->item(r, 0)->font().bold()) {
                fett << t->item(r, 0)->data(Qt::UserRole).toString();
            }
        }
        EXPECT_EQ(fett, QStringList{QString::fromLatin1(e.name.data(), static_cast<qsizetype>(e.name.size()))});

        const Exportoptionen::Optionen o = Exportoptionen::optionen(e.format);
        EXPECT_EQ(gezeigt("cboLayout"), o.layout);
        EXPECT_EQ(gezeigt("cboBitfolge"), o.layout);
        EXPECT_EQ(gezeigt("chkLeereBehalten"), o.leereBehalten);
        for (const char* name : {"spnSpalten", "spnSkala", "chkGitter"}) {
            EXPECT_EQ(gezeigt(name), o.bogen) << name;
        }
        EXPECT_EQ(kind<QWidget>("lstBytes")->isVisibleTo(dialog.get()), o.layout);
        EXPECT_TRUE(gezeigt("txtName")); // it names the file in every format

        // The whole set at 16 x 24: PSF1 (8 pixels wide) and HD44780 (5 columns) refuse it,
        // in the writer's words, and nothing can be written; the others take it.
        const int zeile = flashZeile(QString::fromLatin1(e.name.data(), static_cast<qsizetype>(e.name.size())));
        ASSERT_GE(zeile, 0);
        const bool nimmt = t->item(zeile, 1)->text() != QStringLiteral("–");
        EXPECT_EQ(nimmt, e.format != Export::Format::Psf1 && e.format != Export::Format::Hd44780);
        EXPECT_EQ(kind<QPushButton>("cmdSchreiben")->isEnabled(), nimmt);
        const QString hinweis = kind<QLabel>("lblHinweis")->text();
        EXPECT_EQ(hinweis.isEmpty(), nimmt) << hinweis.toStdString();
        if (!nimmt) {
            EXPECT_TRUE(hinweis.contains(t->item(zeile, 2)->toolTip())) << hinweis.toStdString();
        }
        // The glyph on the grid, code 65, as the file draws it; PSF1 cannot hold it at all.
        const QString vergleich = kind<QLabel>("lblVergleich")->text();
        if (e.format == Export::Format::Psf1) {
            EXPECT_TRUE(vergleich.startsWith(QStringLiteral("PSF1 hält nur Zeichen von 8 Pixeln Breite")))
                << vergleich.toStdString();
            EXPECT_TRUE(kind<Pixelbild>("bildZurueck")->bild().leer());
        } else if (e.format == Export::Format::Hd44780) {
            // Code 65 holds row 9, below an HD44780 character's 8.
            EXPECT_TRUE(vergleich.startsWith(QStringLiteral("Code 65 ist höher als 8 Zeilen")))
                << vergleich.toStdString();
            EXPECT_TRUE(kind<QLabel>("lblZeichen")->text().contains(QStringLiteral("nicht unter den Codes der Datei")));
        } else {
            EXPECT_TRUE(vergleich.endsWith(QStringLiteral("zeichnen das Zeichen im Raster.")) ||
                        vergleich.endsWith(QStringLiteral("zeichnet das Zeichen im Raster.")))
                << vergleich.toStdString();
            EXPECT_EQ(kind<Pixelbild>("bildZurueck")->bild(), sitzung.bild());
        }
    }
}

// Each format writes through the same atomic path, and what it wrote its own decoder reads
// back as the stored glyphs; the two that refuse 16 x 24 are written at a size they hold.
TEST_F(ExportierenAlsTest, JedesFormatSchreibtDieGespeichertenGlyphen)
{
    using F = Export::Format;
    struct Fall {
        F format;
        int breite, hoehe, von, bis;
        std::string datei; // no two formats share a default name
    };
    const Fall faelle[] = {
        {F::Asm, 16, 24, 32, 126, "probe.asm"},
        {F::C, 16, 24, 32, 126, "probe.h"},
        {F::Bin, 16, 24, 32, 126, "probe.bin"},
        {F::Bdf, 16, 24, 32, 126, "probe.bdf"},
        {F::Psf, 16, 24, 32, 126, "probe.psf"},
        {F::Png, 16, 24, 32, 126, "probe.png"},
        {F::Gfx, 16, 24, 32, 126, "probe_gfx.h"},
        {F::Lvgl, 16, 24, 32, 126, "probe.c"},
        {F::LvglBin, 16, 24, 32, 126, "probe_lvgl.bin"},
        // Before the dimension changes below preset every glyph: u8g2 leaves presets out
        // whatever the options say.
        {F::U8g2, 16, 24, 32, 126, "probe_u8g2.c"},
        {F::U8x8, 16, 24, 32, 126, "probe_u8x8.c"},
        {F::Psf1, 8, 16, 0, 255, "probe_psf1.psf"},
        {F::Hd44780, 5, 8, 0, 7, "probe_hd44780.h"},
        {F::Ttf, 16, 24, 32, 126, "probe.ttf"},
        {F::Woff2, 16, 24, 32, 126, "probe.woff2"},
        {F::Otb, 16, 24, 32, 126, "probe.otb"},
    };
    ASSERT_EQ(std::size(faelle), Export::formate().size());
    kind<QLineEdit>("txtName")->setText(QStringLiteral("probe"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(Export::name(f.format));
        if (sitzung.dimension().BREITE != f.breite || sitzung.dimension().HOEHE != f.hoehe) {
            ASSERT_TRUE(
                sitzung.dimensionAendern({static_cast<std::int16_t>(f.breite), static_cast<std::int16_t>(f.hoehe)}));
        }
        waehlen("cboFormat", static_cast<int>(f.format));
        codes(f.von, f.bis);
        // BDF, the pixel fonts, GFX and LVGL would leave the preset glyphs out: kept, every code comes back.
        kind<QCheckBox>("chkLeereBehalten")
            ->setChecked(Export::formatEintrag(f.format).liest(Export::Option::LeereBehalten));
        fertig();
        ASSERT_TRUE(kind<QPushButton>("cmdSchreiben")->isEnabled()) << kind<QLabel>("lblHinweis")->text().toStdString();
        EXPECT_EQ(QFileInfo(dialog->zielPfad()).fileName().toStdString(), f.datei);
        const std::string inhalt = schreibenUndLesen();
        const auto glyphen = Export::decodieren(f.format, inhalt, dialog->ausgabe(), f.breite, f.hoehe);
        ASSERT_TRUE(glyphen) << glyphen.meldung();
        ASSERT_EQ(glyphen->size(), static_cast<std::size_t>(f.bis - f.von + 1));
        // What the format leaves out on purpose (u8g2: the presets) comes back empty.
        const auto& eintrag = Export::formatEintrag(f.format);
        for (int c = f.von; c <= f.bis; ++c) {
            const bool aus = eintrag.laesstAus != nullptr && eintrag.laesstAus(satz, dialog->ausgabe(), c);
            EXPECT_EQ(glyphen->at(static_cast<std::size_t>(c - f.von)),
                      aus ? Glyphen::Bitmap(f.breite, f.hoehe) : gespeichert(c))
                << "Code " << c;
        }
    }
}

// "leere und vorbelegte Glyphen behalten" is --keep-empty: without it the preset glyphs
// are left out of the file, with it they are written; the preview says which.
TEST_F(ExportierenAlsTest, BdfBehaeltLeereUndVorbelegteGlyphenAufWunsch)
{
    waehlen("cboFormat", static_cast<int>(Export::Format::Bdf));
    codes(60, 70);
    sitzung.codeZeigen(66);
    const auto zeichen = [](const std::string& bdf) {
        std::size_t n = 0;
        for (std::size_t p = bdf.find("\nSTARTCHAR "); p != std::string::npos; p = bdf.find("\nSTARTCHAR ", p + 1)) {
            ++n;
        }
        return n;
    };
    std::string inhalt = schreibenUndLesen();
    EXPECT_EQ(zeichen(inhalt), 1U); // only code 65 is drawn
    auto glyphen = Export::decodieren(Export::Format::Bdf, inhalt, dialog->ausgabe(), 16, 24);
    ASSERT_TRUE(glyphen) << glyphen.meldung();
    EXPECT_EQ(glyphen->at(5), gespeichert(65));
    EXPECT_TRUE(glyphen->at(6).leer());
    EXPECT_EQ(kind<QLabel>("lblVergleich")->text(),
              QStringLiteral(
                  "Die Datei lässt dieses Zeichen aus: es ist noch die Vorbelegung oder leer und nimmt keinen Platz."));

    kind<QCheckBox>("chkLeereBehalten")->setChecked(true);
    EXPECT_EQ(kind<Pixelbild>("bildZurueck")->bild(), gespeichert(66));
    EXPECT_EQ(kind<QLabel>("lblVergleich")->text(), QStringLiteral("Die Datei zeichnet das Zeichen im Raster."));
    inhalt = schreibenUndLesen();
    EXPECT_EQ(zeichen(inhalt), 11U);
    glyphen = Export::decodieren(Export::Format::Bdf, inhalt, dialog->ausgabe(), 16, 24);
    ASSERT_TRUE(glyphen) << glyphen.meldung();
    for (int c = 60; c <= 70; ++c) {
        EXPECT_EQ(glyphen->at(static_cast<std::size_t>(c - 60)), gespeichert(c)) << "Code " << c;
    }
}

// A PNG sheet in columns, at a scale, with grid lines: the picture has the size those make,
// the flash table follows them, and the sheet reads back as the stored glyphs.
TEST_F(ExportierenAlsTest, PngBogenMitSpaltenMassstabUndGitter)
{
    waehlen("cboFormat", static_cast<int>(Export::Format::Png));
    codes(32, 126);
    kind<QSpinBox>("spnSpalten")->setValue(10);
    kind<QSpinBox>("spnSkala")->setValue(3);
    kind<QCheckBox>("chkGitter")->setChecked(true);
    fertig();
    // 95 glyphs in 10 columns are 10 rows; cells of 48 x 72 with a line between two.
    const std::uint32_t breite = 10 * 16 * 3 + 9;
    const std::uint32_t hoehe = 10 * 24 * 3 + 9;
    EXPECT_EQ(kind<QTableWidget>("tblFlash")->item(flashZeile(QStringLiteral("png")), 1)->text(),
              QString::number(breite * hoehe));
    const std::string inhalt = schreibenUndLesen();
    ASSERT_GT(inhalt.size(), 24U);
    const auto gross = [&inhalt](std::size_t ab) {
        std::uint32_t w = 0;
        for (std::size_t i = ab; i < ab + 4; ++i) {
            w = (w << 8U) | static_cast<unsigned char>(inhalt[i]);
        }
        return w;
    };
    EXPECT_EQ(inhalt.substr(12, 4), "IHDR");
    EXPECT_EQ(gross(16), breite);
    EXPECT_EQ(gross(20), hoehe);
    const auto glyphen = Export::decodieren(Export::Format::Png, inhalt, dialog->ausgabe(), 16, 24);
    ASSERT_TRUE(glyphen) << glyphen.meldung();
    for (int c = 32; c <= 126; ++c) {
        EXPECT_EQ(glyphen->at(static_cast<std::size_t>(c - 32)), gespeichert(c)) << "Code " << c;
    }
}

// What a format cannot hold is the writer's refusal, shown before "Schreiben" and said
// again if it is called all the same; nothing is written.
TEST_F(ExportierenAlsTest, WasDasFormatNichtHaeltSperrtSchreiben)
{
    using F = Export::Format;
    struct Fall {
        F format;
        int breite, hoehe, von, bis, skala;
        const char* grund;
    };
    const Fall faelle[] = {
        {F::Psf1, 16, 24, 0, 255, 1, "PSF1 hält nur Zeichen von 8 Pixeln Breite und 1 bis 32 Pixeln Höhe"},
        {F::Hd44780, 16, 24, 65, 66, 1, "Code 65 ist höher als 8 Zeilen"},
        {F::Hd44780, 16, 24, 66, 66, 1, "Code 66 ist breiter als 5 Pixel"},
        {F::Png, 16, 24, 0, 255, 64, "der Bogen hätte"},
        {F::Hd44780, 5, 8, 0, 8, 1, "9 Codes gewählt, das CGRAM hält höchstens 8 Zeichen"},
        // A glyph 200 pixels high starts 199 above the baseline: beyond GFX's signed byte.
        {F::Gfx, 2, 200, 0, 255, 1, "Versatz 1, -199 liegt außerhalb von -128 bis 127"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        if (sitzung.dimension().BREITE != f.breite || sitzung.dimension().HOEHE != f.hoehe) {
            ASSERT_TRUE(
                sitzung.dimensionAendern({static_cast<std::int16_t>(f.breite), static_cast<std::int16_t>(f.hoehe)}));
        }
        waehlen("cboFormat", static_cast<int>(f.format));
        codes(f.von, f.bis);
        kind<QSpinBox>("spnSkala")->setValue(f.skala);
        // The tall glyph is the preset's stripes, which GFX writes only when kept.
        kind<QCheckBox>("chkLeereBehalten")->setChecked(f.format == F::Gfx);
        fertig();
        const QString grund = QString::fromUtf8(f.grund);
        EXPECT_FALSE(kind<QPushButton>("cmdSchreiben")->isEnabled());
        EXPECT_TRUE(kind<QLabel>("lblHinweis")->text().contains(grund))
            << kind<QLabel>("lblHinweis")->text().toStdString();
        plattform.erwarteteMeldungen.push_back(TestPlattform::Erwartung::mit(grund));
        dialog->schreiben();
        EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files).isEmpty());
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

// BDF and PSF2 hide the layout's rows; back at the C header both are there again, and lsb
// can be chosen at once.
TEST_F(ExportierenAlsTest, BitfolgeNachBdfUndPsfWiederDa)
{
    using F = Export::Format;
    for (const F f : {F::Bdf, F::Psf, F::C}) {
        waehlen("cboFormat", static_cast<int>(f));
    }
    auto* bitfolge = kind<QComboBox>("cboBitfolge");
    EXPECT_TRUE(bitfolge->isVisibleTo(dialog.get()));
    EXPECT_TRUE(bitfolge->isEnabled());
    EXPECT_TRUE(kind<QComboBox>("cboLayout")->isVisibleTo(dialog.get()));
    waehlen("cboBitfolge", static_cast<int>(Export::Bitfolge::Lsb));
    EXPECT_EQ(dialog->ausgabe().layout.bitfolge, Export::Bitfolge::Lsb);
    EXPECT_EQ(bitfolge->currentData().toInt(), static_cast<int>(Export::Bitfolge::Lsb));
}

// Every format's options fit a screen of 1024 x 600 with the window's frame, and the dialog
// opens no larger than its screen.
TEST_F(ExportierenAlsTest, PasstAufEinenBildschirmVon1024Mal600)
{
    const QSize frei = dialog->screen()->availableGeometry().size();
    EXPECT_LE(dialog->width(), frei.width());
    EXPECT_LE(dialog->height(), frei.height());
    auto* format = kind<QComboBox>("cboFormat");
    // Also with the box for the extra glyphs, its title as long as it gets.
    for (const bool zusatz : {false, true}) {
        if (zusatz) {
            zusatzSetzen({{0x10000, 0x1000E}, {0x10010, 0x1001E}, {0x10020, 0x1002E}, {0x10030, 0x10030}});
        }
        for (int i = 0; i < format->count(); ++i) {
            format->setCurrentIndex(i);
            QApplication::processEvents();
            const QSize kleinste = dialog->minimumSizeHint();
            EXPECT_LE(kleinste.width(), 1000) << format->itemText(i).toStdString();
            EXPECT_LE(kleinste.height(), 560) << format->itemText(i).toStdString();
            EXPECT_LE(dialog->minimumSize().height(), 560);
        }
    }
}

namespace {

// A file already there is replaced only after a question: "Abbrechen" leaves it byte for
// byte, "Ersetzen" writes the export.
TEST_F(ExportierenAlsTest, VorhandeneDateiNurNachFrage)
{
    const QString pfad = dialog->zielPfad();
    testhilfen::dateiSchreiben(QFile::encodeName(pfad).toStdString(), "fremd");
    plattform.frageAntworten.push_back(1);
    QTest::mouseClick(kind<QPushButton>("cmdSchreiben"), Qt::LeftButton);
    ASSERT_EQ(plattform.fragen.size(), 1u);
    EXPECT_EQ(plattform.fragen[0], QStringLiteral("Die Datei %1 gibt es schon.\nErsetzen?").arg(pfad));
    EXPECT_EQ(plattform.frageKnoepfe[0], (QStringList{QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen")}));
    EXPECT_EQ(testhilfen::dateiLesen(QFile::encodeName(pfad).toStdString()), "fremd");

    plattform.frageAntworten.push_back(0);
    plattform.erwarteteMeldungen.push_back(QStringLiteral("Erfolgreich gespeichert in: ") + pfad);
    QTest::mouseClick(kind<QPushButton>("cmdSchreiben"), Qt::LeftButton);
    EXPECT_EQ(plattform.fragen.size(), 2u);
    EXPECT_EQ(testhilfen::dateiLesen(QFile::encodeName(pfad).toStdString()),
              *Export::ausgabeText(satz, dialog->ausgabe()));
}

} // namespace

namespace {

const std::vector<Codeauswahl::Bereich> KYRILLISCH_UND_PFEILE{{0x410, 0x44F}, {0x2190, 0x2193}};

// The box for the extra glyphs: hidden without them; with them usable and checked for each
// format whose entry takes them, where the output gets their runs; for the others disabled,
// naming the formats that take them. The user's choice outlasts a format that cannot.
TEST_F(ExportierenAlsTest, KastenZusatzglyphenJeFormat)
{
    auto* kasten = kind<QCheckBox>("chkZusatzglyphen");
    EXPECT_FALSE(kasten->isVisibleTo(dialog.get()));
    EXPECT_TRUE(dialog->ausgabe().unicode.empty());
    zusatzSetzen(KYRILLISCH_UND_PFEILE);
    EXPECT_TRUE(kasten->isVisibleTo(dialog.get()));
    EXPECT_EQ(kasten->text(), QStringLiteral("Zusatzglyphen mitnehmen (68 Zeichen in U+0410–U+044F, U+2190–U+2193)"));
    for (const Export::Formateintrag& e : Export::formate()) {
        SCOPED_TRACE(std::string(e.name));
        waehlen("cboFormat", static_cast<int>(e.format));
        EXPECT_EQ(kasten->isEnabled(), e.nimmtZusatzglyphen);
        EXPECT_EQ(kasten->isChecked(), e.nimmtZusatzglyphen);
        EXPECT_EQ(dialog->ausgabe().unicode,
                  e.nimmtZusatzglyphen ? KYRILLISCH_UND_PFEILE : std::vector<Codeauswahl::Bereich>{});
        const QString tipp = kasten->toolTip();
        if (e.nimmtZusatzglyphen) {
            EXPECT_TRUE(
                tipp.endsWith(QStringLiteral("sft export --format %1 --codes 0-255,U+0410-U+044F,U+2190-U+2193")
                                  .arg(QString::fromLatin1(e.name.data(), static_cast<qsizetype>(e.name.size())))))
                << tipp.toStdString();
        } else {
            EXPECT_TRUE(tipp.endsWith(
                QStringLiteral("schreiben die Formate bdf, psf, png, gfx, lvgl, lvgl-bin, ttf, woff2, otb, u8g2")))
                << tipp.toStdString();
        }
    }
    waehlen("cboFormat", static_cast<int>(Export::Format::Bdf));
    kasten->setChecked(false);
    waehlen("cboFormat", static_cast<int>(Export::Format::Psf1));
    waehlen("cboFormat", static_cast<int>(Export::Format::Bdf));
    EXPECT_FALSE(kasten->isChecked());
    EXPECT_TRUE(dialog->ausgabe().unicode.empty());
}

// The flash table with the extra glyphs taken along says what sft size says: the formats
// that take them with them, the others without them, which their note says; unchecked,
// every row is the codes' alone. Changes in a row without waiting end in the last one's
// figures only.
TEST_F(ExportierenAlsTest, FlashTabelleMitZusatzglyphenWieSftSize)
{
    zusatzSetzen(KYRILLISCH_UND_PFEILE);
    auto* t = kind<QTableWidget>("tblFlash");
    for (const bool mit : {true, false}) {
        SCOPED_TRACE(mit ? "mit" : "ohne");
        for (const int von : {10, 20, 65}) {
            kind<QSpinBox>("spnVon")->setValue(von);
        }
        waehlen("cboFormat", static_cast<int>(Export::Format::Bdf));
        kind<QCheckBox>("chkZusatzglyphen")->setChecked(mit);
        fertig();
        Export::Ausgabe a = dialog->ausgabe();
        ASSERT_EQ(a.unicode.empty(), !mit);
        const auto mitZusatz = Export::flashbedarf(satz, a);
        a.unicode.clear();
        const auto ohneZusatz = Export::flashbedarf(satz, a);
        ASSERT_EQ(static_cast<int>(mitZusatz.size()), t->rowCount());
        for (int i = 0; i < t->rowCount(); ++i) {
            const auto& z = mitZusatz[static_cast<std::size_t>(i)];
            SCOPED_TRACE(z.name);
            const auto format = Export::formatLesen(z.name);
            const bool nimmt = format && Export::formatEintrag(*format).nimmtZusatzglyphen;
            const auto& erwartet = nimmt ? z : ohneZusatz[static_cast<std::size_t>(i)];
            EXPECT_EQ(t->item(i, 1)->text(), erwartet.bytes ? QString::number(*erwartet.bytes) : QStringLiteral("–"));
            EXPECT_EQ(t->item(i, 2)->text().contains(QStringLiteral("ohne die 68 Zusatzglyphen")),
                      mit && !nimmt && erwartet.bytes.has_value())
                << t->item(i, 2)->text().toStdString();
        }
    }
}

// What the dialog writes with the extra glyphs is byte for byte what sft export writes for
// the same project with the codes and the runs of the extras on --codes.
TEST_F(ExportierenAlsTest, ZusatzglyphenWieSftExportSieSchreibt)
{
    zusatzSetzen(KYRILLISCH_UND_PFEILE);
    QTemporaryDir projektOrdner;
    const std::string projekt =
        QFile::encodeName(projektOrdner.filePath(QFileInfo(QString::fromStdString(satz.PROJEKT_DATEI)).fileName()))
            .toStdString();
    ASSERT_TRUE(Projektdatei::schreiben(satz, projekt));
    struct Fall {
        Export::Format format;
        int von, bis;
        const char* codes;
    };
    const Fall faelle[] = {
        {Export::Format::Bdf, 0, 255, "0-255,U+0410-U+044F,U+2190-U+2193"},
        {Export::Format::Lvgl, 32, 126, "32-126,U+0410-U+044F,U+2190-U+2193"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.codes);
        waehlen("cboFormat", static_cast<int>(f.format));
        codes(f.von, f.bis);
        const std::string imDialog = schreibenUndLesen();
        const std::string datei = projekt + ".aus";
        const auto lauf = testhilfen::prozessStarten(
            SFT_PROGRAMM, {"export", "--format", std::string(Export::name(f.format)), "--codes", f.codes, "--date",
                           "21.12.2026", "-o", datei, projekt});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(imDialog, testhilfen::dateiLesen(datei));
        // Without the box the file is another, smaller one: the extras were in it.
        kind<QCheckBox>("chkZusatzglyphen")->setChecked(false);
        EXPECT_LT(schreibenUndLesen().size(), imDialog.size());
        kind<QCheckBox>("chkZusatzglyphen")->setChecked(true);
    }
}

// GFX holds one run of code points: codes and extras that follow each other are written,
// a gap is the writer's refusal in the dialog's hint, and "Schreiben" stays closed.
TEST_F(ExportierenAlsTest, GfxNimmtEinenLaufUndLehntLueckenAb)
{
    zusatzSetzen({{0x100, 0x10F}});
    waehlen("cboFormat", static_cast<int>(Export::Format::Gfx));
    kind<QCheckBox>("chkLeereBehalten")->setChecked(true);
    struct Fall {
        int von, bis;
        const char* luecke; // nullptr: written
    };
    const Fall faelle[] = {{240, 255, nullptr}, {32, 126, "U+007F fehlt zwischen U+007E und U+0100"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.von);
        codes(f.von, f.bis);
        const QString hinweis = kind<QLabel>("lblHinweis")->text();
        EXPECT_EQ(kind<QPushButton>("cmdSchreiben")->isEnabled(), f.luecke == nullptr) << hinweis.toStdString();
        if (f.luecke != nullptr) {
            EXPECT_TRUE(hinweis.contains(QString::fromUtf8(f.luecke))) << hinweis.toStdString();
            continue;
        }
        const std::string inhalt = schreibenUndLesen();
        // first and last of the GFXfont: one run from code 0xF0 to U+010F.
        EXPECT_NE(inhalt.find("Glyphs, 0xF0, 0x10F, "), std::string::npos) << inhalt.substr(inhalt.size() - 300);
    }
}

// The dialog closed while a large project's table is still computed goes at once, and the
// rows still on their way reach nothing; a new dialog computes its own.
TEST_F(ExportierenAlsTest, SchliessenWaehrendDieTabelleRechnet)
{
    MODUL_ALLGEMEIN::Zeichensatz neu = satz;
    neu.DIMENSION2 = {255, 255};
    for (int code = 0; code < 256; ++code) {
        Glyphen::Bitmap b(255, 255);
        for (int z = 0; z < 255; z += 2) {
            b.setzen(z, (z + code) % 255, true);
        }
        neu.SYMBOLE[static_cast<std::size_t>(code)] = b.alsBittext();
    }
    sitzung.importAnwenden(neu, QStringLiteral("groß"));
    EXPECT_FALSE(dialog->flashFertig());
    dialog.reset();
    QTest::qWait(50);
    dialog = std::make_unique<ExportierenAls>(sitzung, plattform);
    fertig();
    const int ttf = flashZeile(QStringLiteral("ttf"));
    ASSERT_GE(ttf, 0);
    Export::Ausgabe a = dialog->ausgabe();
    a.format = Export::Format::Ttf;
    EXPECT_EQ(kind<QTableWidget>("tblFlash")->item(ttf, 1)->text(),
              QString::number(Export::formatEintrag(Export::Format::Ttf).geraeteBytes(satz, a)));
}

} // namespace
