// Load or create a project, save, dimension and export, as the user does them.
#include "tests/ui/FensterTest.hpp"

#include "export/seed/Export.hpp"
#include "project/Projektdatei.hpp"
#include "ui/fenster/ExportierenAls.hpp"

#include "tests/support/Hilfen.hpp"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <vector>

namespace {

using MODUL_ALLGEMEIN::Dimension;

// The message for a project file that is not there yet or is empty. The tests expect it once when
// a save creates the file, and twice when the file dialog does.
const QString NEU = QStringLiteral("Neues Projekt wird angelegt");

// What a user's file holds; "" when there is none.
std::string dateiInhalt(const QString& pfad)
{
    // A missing file and an empty one give the same result here; tests that must tell them apart
    // check the folder or the file's existence. encodeName turns the name into the bytes the file
    // system uses.
    return testhilfen::dateiFallsVorhanden(QFile::encodeName(pfad).toStdString()).value_or("");
}

// Writes the content as given, with no line ends added, so a test can also produce files the
// editor would not write.
void schreibeDatei(const QString& pfad, const std::string& inhalt)
{
    testhilfen::dateiSchreiben(QFile::encodeName(pfad).toStdString(), inhalt);
}

// The lines of a file the editor wrote, each of which must end in CR LF.
std::vector<std::string> zeilen(const std::string& inhalt)
{
    // An empty content passes, because it has no line that could end wrongly; the caller's count
    // of the lines then finds the missing ones.
    EXPECT_TRUE(inhalt.empty() || inhalt.ends_with("\r\n")) << "Zeile ohne CR LF";
    return testhilfen::crlfZeilen(inhalt);
}

// The preset picture of a glyph at 16 x 24, taken from the program's own function so that the
// tests follow a change of the preset.
std::string streifen()
{
    return MODUL_ALLGEMEIN::vorbelegungsSymbol(Dimension{16, 24});
}

// Fixture for the commands that work on files. It answers the file dialog in advance and produces
// the content of a project whose glyphs can be told apart.
class Befehle : public FensterTest {
protected:
    void waehle(const QString& pfad)
    {
        // An answer is used up by the dialog that asks for it, so a test queues one for each
        // dialog; std::nullopt in the same queue stands for cancelling.
        plattform.dateiAntworten.push_back(Plattform::DateiWahl{pfad, QFileInfo(pfad).fileName()});
    }

    // A glyph set that differs from the preset in every record.
    std::string fremdesProjekt(Dimension d)
    {
        MODUL_ALLGEMEIN::Zeichensatz fremd;
        fremd.DIMENSION2 = d;
        // The length of a record in characters, one for each pixel.
        const int n = d.BREITE * d.HOEHE;
        for (int code = 0; code < 256; ++code) {
            std::string s(static_cast<std::size_t>(n), '0');
            // The remainder keeps the position inside the record at small sizes: at 8 x 12 there
            // are 96 characters, so code 100 sets position 4.
            s[static_cast<std::size_t>(code % n)] = '1';
            fremd.SYMBOLE[static_cast<std::size_t>(code)] = s;
            // The remark contains the semicolon that also separates picture and remark in the
            // file, and three bytes above 127, so that reading and writing must keep both intact.
            fremd.BEMERKUNGEN[static_cast<std::size_t>(code)] = "Code " + std::to_string(code) + "; \xE4\x80\xFF";
        }
        return Projektdatei::text(fremd);
    }
};

// Choosing a file that does not exist creates the project there and writes what is on the grid
// together with the preset glyphs.
TEST_F(Befehle, NeuesProjektMitDemVorgeschlagenenNamen)
{
    // The preset name without an extension names the new file as it stands.
    const QString datei = pfad(QStringLiteral("NEW_PROJEKT_2026_12_21"));
    waehle(datei);
    plattform.erwarteteMeldungen = {NEU, NEU};
    klick("Command_CLEAR2");
    klickZelle(0);
    klickZelle(17);
    tippen("Text_BEMERKUNGEN2", QStringLiteral("großes A"));
    klick("Command_DATEI_LADEN2");

    ASSERT_EQ(plattform.dateiDialoge.size(), 1u);
    EXPECT_EQ(plattform.dateiDialoge[0].titel, QStringLiteral("Datei-Laden"));
    EXPECT_EQ(plattform.dateiDialoge[0].ordner, ordner.path());
    // The suggested name comes without an extension, and the checks below show that none is added
    // to the file or the title.
    EXPECT_EQ(plattform.dateiDialoge[0].name, QStringLiteral("NEW_PROJEKT_2026_12_21"));

    const auto z = zeilen(dateiInhalt(datei));
    ASSERT_EQ(z.size(), 257u);
    EXPECT_EQ(z[0], "16x24");
    std::string a(384, '0');
    // A record runs against the cell index: cell 0 is the last character, 383, and cell 17 is
    // character 366.
    a[383] = '1';
    a[383 - 17] = '1';
    // The file holds the sharp s as the single byte DF. The literal is split because the e after
    // it would otherwise be read as a further hex digit.
    EXPECT_EQ(z[1 + 65], a + ";gro\xDF"
                             "es A");
    EXPECT_EQ(z[1 + 64], streifen() + ";");
    EXPECT_EQ(z[1 + 0], streifen() + ";");
    EXPECT_EQ(satz.PROJEKT_DATEI, bytes(datei));
    EXPECT_EQ(satz.PROJEKT_NAME, "NEW_PROJEKT_2026_12_21");
    EXPECT_EQ(sichtbarerTitel(*fenster), QStringLiteral("NEW_PROJEKT_2026_12_21"));
    // The field gets its text with a delay, so it is polled for up to two seconds instead of being
    // read once.
    QTRY_COMPARE_WITH_TIMEOUT(feld("Text_DATEI2")->text(), QStringLiteral("NEW_PROJEKT_2026_12_21"), 2000);

    // The next dialog offers that name; saving again asks nothing.
    plattform.dateiAntworten.push_back(std::nullopt);
    klick("Command_DATEI_LADEN2");
    EXPECT_EQ(plattform.dateiDialoge.back().name, QStringLiteral("NEW_PROJEKT_2026_12_21"));
    klick("Command_SYMBOL2_speichern");
}

// An empty file has nothing to load and is treated like a missing one: the full project is written
// into it.
TEST_F(Befehle, LeereDateiWirdAlsNeuesProjektAngelegt)
{
    const QString datei = pfad(QStringLiteral("leer.sft"));
    schreibeDatei(datei, "");
    waehle(datei);
    plattform.erwarteteMeldungen = {NEU, NEU};
    klick("Command_DATEI_LADEN2");
    EXPECT_EQ(zeilen(dateiInhalt(datei)).size(), 257u);
}

// A cancelled dialog leaves the project's file name and the title alone and writes nothing to the
// folder.
TEST_F(Befehle, AbbrechenAendertNichts)
{
    const auto vorher = satz.PROJEKT_DATEI;
    plattform.dateiAntworten.push_back(std::nullopt);
    klick("Command_DATEI_LADEN2");
    EXPECT_EQ(satz.PROJEKT_DATEI, vorher);
    EXPECT_TRUE(sichtbarerTitel(*fenster).isEmpty());
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

// Loads a project and saves it without a change. The file must come back byte for byte, including
// the semicolons in the remarks and the characters above 127.
TEST_F(Befehle, LadenDannSpeichernSchreibtDenselbenInhalt)
{
    const QString datei = pfad(QStringLiteral("fremd.sft"));
    const std::string inhalt = fremdesProjekt({16, 24});
    schreibeDatei(datei, inhalt);
    waehle(datei);
    klick("Command_DATEI_LADEN2");

    EXPECT_EQ(sichtbarerTitel(*fenster), QStringLiteral("fremd.sft"));
    EXPECT_EQ(satz.PROJEKT_NAME, "fremd.sft");
    // In the file these are the bytes E4, 80 and FF; the field shows the Windows-1252 characters
    // for them.
    EXPECT_EQ(feld("Text_BEMERKUNGEN2")->text(), QString::fromUtf8("Code 65; ä€ÿ"));
    EXPECT_EQ(bild(), satz.SYMBOLE[65]);
    // Code 65 has its single 1 at position 65, so this also shows that the records were not
    // shifted against their codes.
    EXPECT_EQ(satz.SYMBOLE[65][65], '1');

    klick("Command_SYMBOL2_speichern");
    EXPECT_EQ(dateiInhalt(datei), inhalt);
}

// A file of another dimension opens at its own after a question, so glyphs and first line
// agree: a save writes it back as it was (the seed kept 16x24 and wrote a mixed file).
TEST_F(Befehle, DateiEinerAnderenDimensionOeffnetMitIhrer)
{
    const QString datei = pfad(QStringLiteral("klein.sft"));
    const std::string inhalt = fremdesProjekt({8, 12});
    schreibeDatei(datei, inhalt);
    waehle(datei);
    // Answers with the first button, which opens the file at its own dimension.
    plattform.frageAntworten.push_back(0);
    klick("Command_DATEI_LADEN2");
    ASSERT_EQ(plattform.fragen.size(), 1u);
    EXPECT_EQ(plattform.fragen[0], QStringLiteral("Die Datei hat 8x12, der Editor 16x24.\nMit 8x12 öffnen?"));
    EXPECT_EQ(plattform.frageKnoepfe[0], (QStringList{QStringLiteral("Mit 8x12 öffnen"), QStringLiteral("Abbrechen")}));
    EXPECT_EQ(satz.DIMENSION2.BREITE, 8);
    // 8 * 12 = 96 characters for each glyph, so the records now fit the dimension that is written
    // in the first line.
    EXPECT_EQ(satz.SYMBOLE[66].size(), 96u);

    klick("Command_SYMBOL2_speichern");
    EXPECT_EQ(dateiInhalt(datei), inhalt);
}

// A project of a cell no editor takes (a side above 255 beyond the grid's 512 pixels) is not
// opened; nothing changes. Larger cells up to 255 x 255 open on the drawing surface.
TEST_F(Befehle, DateiMitZuGrosserZelleWirdNichtGeoeffnet)
{
    const QString datei = pfad(QStringLiteral("gross.sft"));
    // 300 x 2 breaks both limits: the width is above 255 and its 600 pixels are more than the
    // grid's 512.
    schreibeDatei(datei, fremdesProjekt({300, 2}));
    const auto vorher = satz.PROJEKT_DATEI;
    waehle(datei);
    plattform.erwarteteMeldungen = {
        TestPlattform::Erwartung::mit(QStringLiteral("Breite und Höhe dürfen höchstens 255 sein"))};
    klick("Command_DATEI_LADEN2");
    // The file is refused before the question about its dimension, so the user is not asked about
    // something that cannot be opened.
    EXPECT_TRUE(plattform.fragen.empty());
    EXPECT_EQ(satz.DIMENSION2.BREITE, 16);
    EXPECT_EQ(satz.PROJEKT_DATEI, vorher);
}

// The glyphs beyond the 256 codes, which the editor does not show, survive its save.
TEST_F(Befehle, ZusatzglyphenBleibenBeimSpeichernErhalten)
{
    const QString datei = pfad(QStringLiteral("zusatz.sft"));
    // The extra glyph has 96 hex digits, and at four bits each that makes the 384 pixels of 16 x
    // 24.
    const std::string inhalt =
        fremdesProjekt({16, 24}) + "SFT-GLYPHS 1 1\r\nU+0416 - " + std::string(96, 'F') + ";Zhe\r\n";
    schreibeDatei(datei, inhalt);
    waehle(datei);
    klick("Command_DATEI_LADEN2");
    // Shows that the glyph was read; the comparison after the save then shows that it was also
    // written back unchanged.
    ASSERT_EQ(satz.ZUSATZ.anzahl(), 1u);
    klick("Command_SYMBOL2_speichern");
    EXPECT_EQ(dateiInhalt(datei), inhalt);
}

// A folder can be chosen but not read as a project. The message names the reason, and the project
// that was open stays open.
TEST_F(Befehle, EinOrdnerWirdNichtGeladenUndDasProjektBleibt)
{
    const QString unter = pfad(QStringLiteral("Unterordner"));
    ASSERT_TRUE(QDir().mkdir(unter));
    const auto vorher = satz.PROJEKT_DATEI;
    waehle(unter);
    plattform.erwarteteMeldungen = {QStringLiteral("Die Datei kann nicht gelesen werden (keine gewöhnliche Datei): ") +
                                    unter + QStringLiteral("\nEs wurde nichts geladen.")};
    klick("Command_DATEI_LADEN2");
    EXPECT_EQ(satz.PROJEKT_DATEI, vorher);
    EXPECT_TRUE(sichtbarerTitel(*fenster).isEmpty());
}

// A file that loads but is not whole says so before a save writes all 256 glyphs: fewer
// records, and lines cut to their cap naming the code. CR-only line ends are whole.
TEST_F(Befehle, UnvollstaendigeDateiWirdGeladenMitWarnung)
{
    const QString kurz = pfad(QStringLiteral("kurz.sft"));
    // Lines end in CR alone, and the second record has 600 characters instead of 384. Both faults
    // of the file, the long line and the missing records, are expected in a single message.
    testhilfen::dateiSchreiben(bytes(kurz), "16x24\r1;a\r" + std::string(600, '1') + ";b\r");
    waehle(kurz);
    plattform.erwarteteMeldungen = {QStringLiteral("Warnung beim Lesen von ") + kurz +
                                    QStringLiteral(":\nZeile 3 (Code 1): der Bit-Text ist länger als 513 Zeichen und "
                                                   "wurde gekürzt\nnur 2 von 256 Datensätzen gelesen\nDas nächste "
                                                   "Speichern schreibt das Projekt, wie der Editor es jetzt zeigt.")};
    klick("Command_DATEI_LADEN2");
    EXPECT_EQ(satz.PROJEKT_DATEI, bytes(kurz));
    EXPECT_EQ(satz.BEMERKUNGEN[0], "a");
    // Cut to 513 characters, the length named in the message, and not to the 384 of the dimension.
    EXPECT_EQ(satz.SYMBOLE[1].size(), 513u);

    // The same project with CR-only line ends, whole: no word.
    const QString ganz = pfad(QStringLiteral("ganz.sft"));
    std::string text = Projektdatei::text(satz);
    // Removing the line feeds leaves CR as the only line end. The text was written from the loaded
    // set, so it has its 256 records again and nothing is left to warn about.
    std::erase(text, '\n');
    testhilfen::dateiSchreiben(bytes(ganz), text);
    waehle(ganz);
    klick("Command_DATEI_LADEN2");
    EXPECT_EQ(satz.PROJEKT_DATEI, bytes(ganz));
    EXPECT_EQ(satz.BEMERKUNGEN[0], "a");
}

// A save before any project was chosen goes to the preset name, this time with its extension. It
// creates the file and so expects the message once.
TEST_F(Befehle, SpeichernVorJedemProjektSchreibtDieStandarddatei)
{
    plattform.erwarteteMeldungen = {NEU};
    klick("Command_SYMBOL2_speichern");
    const QString standard = pfad(QStringLiteral("NEW_PROJEKT_2026_12_21.sft"));
    EXPECT_EQ(satz.PROJEKT_DATEI, bytes(standard));
    EXPECT_EQ(zeilen(dateiInhalt(standard)).size(), 257u);
    // The file is there now: no second message.
    klick("Command_SYMBOL2_speichern");
}

// A code outside 0 to 255 has no record to store to. The save is refused as a whole: no glyph
// changes and no file appears.
TEST_F(Befehle, CodeAusserhalbWirdNichtGespeichert)
{
    tippen("Text_ASCII_ZAHL", QStringLiteral("300"));
    klick("Command_VOLL2");
    plattform.erwarteteMeldungen = {
        QStringLiteral("Der Code 300 liegt nicht zwischen 0 und 255. Das Symbol wurde nicht gespeichert.")};
    klick("Command_SYMBOL2_speichern");
    for (const auto& s : satz.SYMBOLE) {
        ASSERT_EQ(s, streifen());
    }
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

// With no project file set, the save still takes picture and remark into memory and then says that
// there is nowhere to write them.
TEST_F(Befehle, OhneProjektdateiBleibtDasSymbolImSpeicher)
{
    satz.PROJEKT_DATEI.clear();
    klick("Command_VOLL2");
    tippen("Text_BEMERKUNGEN2", QStringLiteral("voll"));
    plattform.erwarteteMeldungen = {QStringLiteral("Keine Projekt-Datei ausgewählt")};
    klick("Command_SYMBOL2_speichern");
    EXPECT_EQ(satz.SYMBOLE[65], std::string(384, '1'));
    EXPECT_EQ(satz.BEMERKUNGEN[65], "voll");
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

TEST_F(Befehle, SpeichernDasNichtSchreibenKannWirdGemeldet)
{
    // A folder that is a regular file fails for root too.
    const QString keinOrdner = pfad(QStringLiteral("datei"));
    schreibeDatei(keinOrdner, "x");
    const QString ziel = keinOrdner + QStringLiteral("/projekt.sft");
    satz.PROJEKT_DATEI = bytes(ziel);
    klick("Command_VOLL2");
    // The file cannot exist under a path through a regular file, so the save first announces a new
    // project and then reports that writing it failed.
    plattform.erwarteteMeldungen = {NEU, TestPlattform::Erwartung::mit(ziel)};
    klick("Command_SYMBOL2_speichern");
    ASSERT_EQ(plattform.meldungen.size(), 2);
    EXPECT_TRUE(plattform.meldungen[1].startsWith(QStringLiteral("Das Projekt wurde nicht gespeichert.\n")));
    // The failed write does not cost the user the glyph: it stays stored in memory.
    EXPECT_EQ(satz.SYMBOLE[65], std::string(384, '1'));
    EXPECT_TRUE(fenster->isVisible());
}

// The project is to be created where nothing can be written. The failure is reported once, by the
// save, and the chosen name still becomes the project's file.
TEST_F(Befehle, AnlegenDasNichtSchreibenKannWirdVomSpeichernGemeldet)
{
    const QString keinOrdner = pfad(QStringLiteral("datei"));
    schreibeDatei(keinOrdner, "x");
    const QString ziel = keinOrdner + QStringLiteral("/neu.sft");
    waehle(ziel);
    // The save reports its failure itself; the load adds nothing.
    plattform.erwarteteMeldungen = {NEU, NEU, TestPlattform::Erwartung::mit(ziel)};
    klick("Command_DATEI_LADEN2");
    EXPECT_EQ(satz.PROJEKT_DATEI, bytes(ziel));
    EXPECT_EQ(sichtbarerTitel(*fenster), QStringLiteral("neu.sft*")); // nothing written: unsaved
}

// An answer to the dimension dialog, the dimension it must give, and the number of cells visible
// afterwards, which is width times height.
struct DimensionFall {
    const char* antwort;
    int breite, hoehe, sichtbar;
};

// googletest finds this by its name and uses it to print a row; without it the struct would be
// shown as raw bytes.
void PrintTo(const DimensionFall& f, std::ostream* aus)
{
    *aus << '"' << f.antwort << '"';
}

class Dimensionen : public Befehle, public ::testing::WithParamInterface<DimensionFall> {};

// A new dimension replaces all glyphs with the preset for that size and rebuilds the grid, which
// then starts out white.
TEST_P(Dimensionen, NeueDimensionBelegtVorUndBautAuf)
{
    const DimensionFall f = GetParam();
    klick("Command_VOLL2");
    plattform.eingabeAntworten.push_back(QString::fromLatin1(f.antwort));
    plattform.frageAntworten.push_back(0); // the full grid is lost: asked once
    klick("Command_DIMMENSION2");
    ASSERT_EQ(plattform.eingaben.size(), 1u);
    EXPECT_EQ(plattform.eingaben[0].aufforderung, QStringLiteral("max 400 Pixel"));
    EXPECT_EQ(plattform.eingaben[0].titel, QStringLiteral("DIMENSION"));
    // The dialog offers the current dimension as its default.
    EXPECT_EQ(plattform.eingaben[0].vorgabe, QStringLiteral("16x24"));

    EXPECT_EQ(satz.DIMENSION2.BREITE, f.breite);
    EXPECT_EQ(satz.DIMENSION2.HOEHE, f.hoehe);
    const std::string vorbelegt = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
    for (const auto& s : satz.SYMBOLE) {
        ASSERT_EQ(s, vorbelegt);
    }
    int sichtbar = 0;
    // The window has 512 cells and shows as many of them as the dimension needs. The hidden ones
    // must be white too, so that no old pixel reappears at a larger size.
    for (int i = 0; i < 512; ++i) {
        sichtbar += zellen[static_cast<std::size_t>(i)]->isVisible() ? 1 : 0;
        ASSERT_FALSE(fenster->raster().istSchwarz(i)) << i;
    }
    EXPECT_EQ(sichtbar, f.sichtbar);
    QTRY_COMPARE_WITH_TIMEOUT(feld("Text_DIMENSION2")->text(), QStringLiteral("%1x%2").arg(f.breite).arg(f.hoehe),
                              2000);
}

// Only a small x separates the two numbers: 16X24 comes out as 16 x 16 with 256 cells. Blanks give
// 0 x 0 with no cell visible, and spaces around the numbers do no harm. 20 x 25 needs 500 cells,
// close to the 512 there are.
INSTANTIATE_TEST_SUITE_P(Befehle, Dimensionen,
                         ::testing::Values(DimensionFall{"8x12", 8, 12, 96}, DimensionFall{"16X24", 16, 16, 256},
                                           DimensionFall{"   ", 0, 0, 0}, DimensionFall{"16x24", 16, 24, 384},
                                           DimensionFall{" 20 x 25 ", 20, 25, 500}));

// 30 x 30 would need 900 cells, and the other two have a negative or a far too large side. In each
// case the old dimension, glyphs and picture stay.
TEST_F(Befehle, DimensionDieDasRasterNichtZeigenKannAendertNichts)
{
    for (const char* antwort : {"30x30", "-4x8", "70000x1"}) {
        klick("Command_VOLL2");
        // A marker of the wrong length: had the refused dimension still filled in the preset
        // glyphs, it would be gone.
        satz.SYMBOLE[3] = "1";
        plattform.eingabeAntworten.push_back(QString::fromLatin1(antwort));
        plattform.erwarteteMeldungen = {TestPlattform::Erwartung::mit(QStringLiteral("\nDie Dimension bleibt 16x24."))};
        klick("Command_DIMMENSION2");
        EXPECT_EQ(satz.DIMENSION2.BREITE, 16);
        EXPECT_EQ(satz.DIMENSION2.HOEHE, 24);
        EXPECT_EQ(satz.SYMBOLE[3], "1");
        EXPECT_EQ(bild(), std::string(384, '1'));
    }
    // The first message belongs to 30x30, the answer that fails by the number of its pixels.
    EXPECT_TRUE(plattform.meldungen[0].startsWith(QString::fromUtf8("Das Raster hat nur 512 Pixel")));
}

TEST_F(Befehle, DimensionAbbrechenAendertNichts)
{
    klick("Command_VOLL2");
    // A null string stands for a cancelled dialog, unlike an answer of blanks, which counts as a
    // dimension of 0 x 0.
    plattform.eingabeAntworten.push_back(QString());
    klick("Command_DIMMENSION2");
    EXPECT_EQ(satz.DIMENSION2.HOEHE, 24);
    EXPECT_EQ(bild(), std::string(384, '1'));
}

// After a change of dimension the saved file must have the new size throughout, in its first line
// as well as in the glyphs nobody has drawn.
TEST_F(Befehle, NachNeuerDimensionSpeichernSchreibtVorbelegteSymbole)
{
    plattform.eingabeAntworten.push_back(QStringLiteral("8x12"));
    klick("Command_DIMMENSION2");
    zeigeCode(QStringLiteral("66"));
    // Cell 95 is the last of the 96 cells, and since a record runs against the cell index it is
    // the first character.
    klickZelle(95);
    plattform.erwarteteMeldungen = {NEU};
    klick("Command_SYMBOL2_speichern");
    const auto z = zeilen(dateiInhalt(pfad(QStringLiteral("NEW_PROJEKT_2026_12_21.sft"))));
    ASSERT_EQ(z.size(), 257u);
    EXPECT_EQ(z[0], "8x12");
    const std::string vorbelegt = MODUL_ALLGEMEIN::vorbelegungsSymbol({8, 12});
    EXPECT_EQ(z[1 + 66], "1" + vorbelegt.substr(1) + ";");
    EXPECT_EQ(z[1 + 65], vorbelegt + ";");
    EXPECT_EQ(z[1 + 255], vorbelegt + ";");
}

// The export writes the stored glyphs. A drawing that was not saved is left out of the file but
// stays on the grid.
TEST_F(Befehle, ExportNimmtDasGespeicherteSymbolNichtDasBild)
{
    satz.SYMBOLE[65] = std::string(383, '0') + "1";
    zeigeCode(QStringLiteral("65"));
    klick("Command_VOLL2");
    tippen("Text_BEMERKUNGEN2", QStringLiteral("ungespeichert"));
    const QString datei = pfad(QStringLiteral("OUT_16x24.asm"));
    plattform.erwarteteMeldungen = {QStringLiteral("Erfolgreich gespeichert in: ") + datei};
    klick("Command_EXPORT");

    // The expected text is made from the stored set with the fixed date of the tests, so the whole
    // file can be compared.
    EXPECT_EQ(dateiInhalt(datei), *Export::text(satz, "21.12.2026"));
    // The drawing and the remark stay on the grid, not stored.
    EXPECT_EQ(bild(), std::string(384, '1'));
    EXPECT_EQ(feld("Text_BEMERKUNGEN2")->text(), QStringLiteral("ungespeichert"));
    EXPECT_EQ(satz.SYMBOLE[65], std::string(383, '0') + "1");
    // No viewer program on this system: the desktop's handler gets the file.
    EXPECT_EQ(plattform.geoeffnet, QStringList{datei});
}

// The export reads the code field as the display does, so a value below 0 is brought into range:
// -7 becomes 255.
TEST_F(Befehle, ExportWrapptDasCodefeld)
{
    tippen("Text_ASCII_ZAHL", QStringLiteral("-7"));
    plattform.erwarteteMeldungen = {QStringLiteral("Erfolgreich gespeichert in: ") +
                                    pfad(QStringLiteral("OUT_16x24.asm"))};
    klick("Command_EXPORT");
    EXPECT_EQ(feld("Text_ASCII_ZAHL")->text(), QStringLiteral("255"));
}

TEST_F(Befehle, ExportMitFalscherSymbollaengeOhneBestaetigung)
{
    // Four characters instead of 384: a single bad record is enough to stop the whole export.
    satz.SYMBOLE[3] = "0101";
    plattform.erwarteteMeldungen = {QString::fromUtf8(Export::MELDUNG_ZEILENLAENGE.data(),
                                                      static_cast<qsizetype>(Export::MELDUNG_ZEILENLAENGE.size()))};
    klick("Command_EXPORT");
    // After a refused export nothing is opened or started, the program keeps running, and no
    // partial file is left behind.
    EXPECT_TRUE(plattform.geoeffnet.isEmpty());
    EXPECT_TRUE(plattform.starts.empty());
    EXPECT_EQ(plattform.beendet, 0);
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("OUT_16x24.asm"))));
}

TEST_F(Befehle, ExportDerNichtSchreibenKannWirdGemeldet)
{
    const QString keinOrdner = pfad(QStringLiteral("datei"));
    schreibeDatei(keinOrdner, "x");
    // The output folder is a regular file, so the path below it cannot be written. The message
    // must name that path, and there is nothing to open.
    plattform.ordner = keinOrdner;
    plattform.erwarteteMeldungen = {TestPlattform::Erwartung::mit(keinOrdner + QStringLiteral("/OUT_16x24.asm"))};
    klick("Command_EXPORT");
    EXPECT_FALSE(plattform.meldungen[0].startsWith(QStringLiteral("Erfolgreich")));
    EXPECT_TRUE(plattform.geoeffnet.isEmpty());
    EXPECT_TRUE(plattform.starts.empty());
}

// Names a shell would take apart or expand; here they are only names.
class Pfadnamen : public Befehle, public ::testing::WithParamInterface<const char*> {};

// Uses the same odd name for the folder and the project file, then creates, loads and exports
// there. The names must reach the file system unchanged.
TEST_P(Pfadnamen, AnlegenLadenUndExportierenUnterGenauDiesemNamen)
{
    const QString name = QString::fromUtf8(GetParam());
    const QString projektOrdner = pfad(name);
    ASSERT_TRUE(QDir().mkpath(projektOrdner));
    // The export writes to this folder, so the odd name is part of its path as well.
    plattform.ordner = projektOrdner;
    const QString datei = projektOrdner + QLatin1Char('/') + name + QStringLiteral(".sft");

    waehle(datei);
    plattform.erwarteteMeldungen = {NEU, NEU};
    klick("Command_VOLL2");
    klick("Command_DATEI_LADEN2");
    EXPECT_EQ(sichtbarerTitel(*fenster), name + QStringLiteral(".sft"));
    ASSERT_EQ(zeilen(dateiInhalt(datei)).size(), 257u);

    // Moves to another code and loads the file again, so the black glyph seen at 65 comes from the
    // file and not from what was still on the grid.
    zeigeCode(QStringLiteral("66"));
    waehle(datei);
    klick("Command_DATEI_LADEN2");
    zeigeCode(QStringLiteral("65"));
    EXPECT_EQ(bild(), std::string(384, '1'));

    const QString ausgabe = projektOrdner + QStringLiteral("/OUT_16x24.asm");
    plattform.erwarteteMeldungen = {QStringLiteral("Erfolgreich gespeichert in: ") + ausgabe};
    klick("Command_EXPORT");
    EXPECT_EQ(plattform.geoeffnet, QStringList{ausgabe});
    // Nothing was run: the folder holds exactly what the editor wrote.
    QStringList dateien = QDir(projektOrdner).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    // Both lists are sorted because the place of the project file beside the export depends on the
    // name under test.
    dateien.sort();
    QStringList erwartet{QStringLiteral("OUT_16x24.asm"), name + QStringLiteral(".sft")};
    erwartet.sort();
    EXPECT_EQ(dateien, erwartet);
    // The folder above holds nothing but the one entry. A name split at a space or run as a
    // command would have left something else here.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{name});
}

// The rows hold spaces, quotes, a semicolon, a command substitution, a line break and umlauts.
// googletest does not accept such characters in a test's name, so the rows are numbered instead.
INSTANTIATE_TEST_SUITE_P(Befehle, Pfadnamen,
                         ::testing::Values("mit Leer zeichen", "An\"f\xC3\xBChrung's", "semi;kolon", "$(touch angriff)",
                                           "Zeilen\numbruch",
                                           "Gr\xC3\xBC\xC3\x9F"
                                           "e \xC3\x84\xC3\x96\xC3\x9C"),
                         [](const auto& info) { return "Name" + std::to_string(info.index); });

} // namespace

namespace {

// "Projekt laden", the font import and the export's folder all open where the user last
// chose something, in any of them; the first in the project's folder.
TEST_F(Befehle, DateidialogeBeginnenImProjektordnerDannWoDerNutzerWar)
{
    const QString projekte = pfad(QStringLiteral("projekte"));
    const QString ausgabe = pfad(QStringLiteral("ausgabe"));
    ASSERT_TRUE(QDir().mkpath(projekte) && QDir().mkpath(ausgabe));
    const QString projekt = projekte + QStringLiteral("/a.sft");
    schreibeDatei(projekt, Projektdatei::text(satz));
    waehle(projekt);
    klick("Command_DATEI_LADEN2");
    ASSERT_EQ(plattform.dateiDialoge.size(), 1u);
    // Compared as QDir and not as text, so that two spellings of the same folder count as equal.
    EXPECT_EQ(QDir(plattform.dateiDialoge[0].ordner), QDir(ordner.path())); // the project's folder

    // The font import is cancelled; what matters is the folder its dialog was given, the one the
    // project was just loaded from.
    plattform.dateiAntworten.push_back(std::nullopt);
    fenster->findChild<QAction*>(QStringLiteral("MENUE_SCHRIFT_IMPORTIEREN"))->trigger();
    ASSERT_EQ(plattform.dateiDialoge.size(), 2u);
    EXPECT_EQ(plattform.dateiDialoge[1].ordner, projekte);

    fenster->findChild<QAction*>(QStringLiteral("MENUE_EXPORTIEREN_ALS"))->trigger();
    ExportierenAls* dialog = nullptr;
    // The entry opens its own window, which the test does not get handed, so it is searched for
    // among the visible top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<ExportierenAls*>(w); d && d->isVisible()) {
            dialog = d;
        }
    }
    ASSERT_NE(dialog, nullptr);
    plattform.ordnerAntworten.push_back(ausgabe);
    dialog->ordnerWaehlen();
    ASSERT_EQ(plattform.ordnerDialoge.size(), 1u);
    // Still the project's folder: the cancelled import chose nothing and so did not move the
    // starting point.
    EXPECT_EQ(plattform.ordnerDialoge[0].ordner, projekte);
    EXPECT_EQ(QFileInfo(dialog->zielPfad()).absolutePath(), ausgabe);

    plattform.dateiAntworten.push_back(std::nullopt);
    klick("Command_DATEI_LADEN2");
    ASSERT_EQ(plattform.dateiDialoge.size(), 3u);
    // The folder chosen in the export dialog is now the starting point for loading too, so the
    // dialogs share one memory of the last place.
    EXPECT_EQ(plattform.dateiDialoge[2].ordner, ausgabe);
}

} // namespace
