// "Schrift" -> "Codeseite...": the choice is one step of the history that changes no glyph,
// and the code field and the overview name each code's character on the chosen page.
#include "tests/ui/FensterTest.hpp"

#include "ui/bild/UebersichtModell.hpp"
#include "ui/fenster/Form_CODESEITE.hpp"
#include "ui/fenster/Form_UEBERSICHT.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

namespace {

using Glyphen::Codeseite;

// Drives the code page dialog through the menu of the fixture's main window and reads the results
// from the project data, the history and the code field.
class CodeseiteWahl : public FensterTest {
protected:
    // Opens the dialog, picks `name` and answers with `knopfName`.
    void waehlen(const QString& name, const char* knopfName)
    {
        fenster->findChild<QAction*>(QStringLiteral("MENUE_CODESEITE"))->trigger();
        // The dialog is looked up right after the trigger, so the action must return while the
        // dialog is still open instead of blocking until it is answered.
        auto* dialog = fenster->findChild<Form_CODESEITE*>(QStringLiteral("Form_CODESEITE"));
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("Combo_CODESEITE"));
        ASSERT_NE(combo, nullptr);
        const int i = combo->findText(name);
        // findText gives -1 for an unknown name, and setting that index would clear the choice
        // instead of failing.
        ASSERT_GE(i, 0) << name.toStdString();
        combo->setCurrentIndex(i);
        auto* knopf = dialog->findChild<QPushButton*>(QString::fromLatin1(knopfName));
        ASSERT_NE(knopf, nullptr) << knopfName;
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        // Either button hides the dialog and leaves its deletion pending. Delivering it here makes
        // sure the next call finds a new dialog under the same object name, not the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(fenster->findChild<Form_CODESEITE*>(), nullptr);
    }
    [[nodiscard]] QString zeichenfeld() { return feld("Text_ASCII_ZEICHEN")->text(); }
};

TEST_F(CodeseiteWahl, EinSchrittOhneGlyphUndZeichenFolgen)
{
    fenster->findChild<QAction*>(QStringLiteral("MENUE_UEBERSICHT"))->trigger();
    Form_UEBERSICHT* uebersicht = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* u = qobject_cast<Form_UEBERSICHT*>(w); u != nullptr && u->isVisible()) {
            uebersicht = u;
        }
    }
    ASSERT_NE(uebersicht, nullptr);
    // Reads the first line of the tooltip for 0x8E, which is 142, the code shown in the main
    // window. It asks the model anew on each call, so it sees the overview's current state.
    const auto codezeile = [uebersicht] {
        return uebersicht->modell()
            .data(uebersicht->modell().index(0x8E), Qt::ToolTipRole)
            .toString()
            .section(QLatin1Char('\n'), 0, 0);
    };

    Sitzung& s = fenster->sitzung();
    // Code 142 tells the two pages apart: it is Ž in Windows-1252 and Ä in CP437.
    zeigeCode(QStringLiteral("142"));
    EXPECT_EQ(satz.METRIK.codeseite, Codeseite::Windows1252);
    EXPECT_EQ(zeichenfeld(), QStringLiteral("Ž"));
    EXPECT_EQ(codezeile(), QStringLiteral("Code 142 „Ž“"));
    // A full copy, because satz itself is changed by the steps below. The step count is likewise
    // taken as a starting value, so the checks don't depend on how many steps came before.
    const MODUL_ALLGEMEIN::Zeichensatz vorher = satz;
    const int schritte = s.verlauf().count();

    // "Abbrechen" changes nothing.
    waehlen(QStringLiteral("CP437"), "Command_ABBRECHEN");
    EXPECT_EQ(satz.METRIK.codeseite, Codeseite::Windows1252);
    EXPECT_EQ(s.verlauf().count(), schritte);

    waehlen(QStringLiteral("CP437"), "Command_OK");
    EXPECT_EQ(satz.METRIK.codeseite, Codeseite::Cp437);
    EXPECT_EQ(s.verlauf().count(), schritte + 1);
    EXPECT_EQ(s.verlauf().undoText(), QStringLiteral("Codeseite CP437"));
    EXPECT_TRUE(s.ungesichert());
    EXPECT_EQ(satz.SYMBOLE, vorher.SYMBOLE);
    EXPECT_EQ(satz.BEMERKUNGEN, vorher.BEMERKUNGEN);
    // The old metrics with only the page replaced: comparing the whole structure shows that the
    // step altered none of the other compared values.
    Glyphen::Metrik erwartet = vorher.METRIK;
    erwartet.codeseite = Codeseite::Cp437;
    EXPECT_EQ(satz.METRIK, erwartet);
    EXPECT_EQ(zeichenfeld(), QStringLiteral("Ä"));
    EXPECT_EQ(codezeile(), QStringLiteral("Code 142 „Ä“"));
    const MODUL_ALLGEMEIN::Zeichensatz gewaehlt = satz;

    // The same page again is no further step.
    waehlen(QStringLiteral("CP437"), "Command_OK");
    EXPECT_EQ(s.verlauf().count(), schritte + 1);

    // Undo and redo must restore the data and also refresh both displays, the code field and the
    // overview, without the code being chosen again.
    s.rueckgaengig();
    EXPECT_EQ(satz.METRIK, vorher.METRIK);
    EXPECT_EQ(satz.SYMBOLE, vorher.SYMBOLE);
    EXPECT_EQ(zeichenfeld(), QStringLiteral("Ž"));
    EXPECT_EQ(codezeile(), QStringLiteral("Code 142 „Ž“"));
    s.wiederholen();
    EXPECT_EQ(satz.METRIK, gewaehlt.METRIK);
    EXPECT_EQ(satz.SYMBOLE, gewaehlt.SYMBOLE);
    EXPECT_EQ(zeichenfeld(), QStringLiteral("Ä"));
    EXPECT_EQ(codezeile(), QStringLiteral("Code 142 „Ä“"));

    // Another code follows the page too; a code the page leaves undefined shows nothing.
    zeigeCode(QStringLiteral("1"));
    // The code field shows the raw control character, unlike the character table, which puts a
    // picture in its place.
    EXPECT_EQ(zeichenfeld(), QStringLiteral("\u0001"));
    waehlen(QStringLiteral("Windows-1251"), "Command_OK");
    // 152 is 0x98, the one code Windows-1251 leaves unassigned, so the field is empty.
    zeigeCode(QStringLiteral("152"));
    EXPECT_EQ(zeichenfeld(), QString());
    zeigeCode(QStringLiteral("192"));
    // 192 is 0xC0, the Cyrillic А at U+0410, which only looks like the Latin letter.
    EXPECT_EQ(zeichenfeld(), QStringLiteral("А"));
}

// The dialog opens on the project's page and lists every page.
TEST_F(CodeseiteWahl, ZeigtDieSeiteDesProjekts)
{
    // Set directly in the project, without a history step and before the dialog opens, so the
    // dialog has to take its selection from the project's current page.
    satz.METRIK.codeseite = Codeseite::Koi8R;
    fenster->findChild<QAction*>(QStringLiteral("MENUE_CODESEITE"))->trigger();
    auto* dialog = fenster->findChild<Form_CODESEITE*>(QStringLiteral("Form_CODESEITE"));
    ASSERT_NE(dialog, nullptr);
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("Combo_CODESEITE"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("KOI8-R"));
    EXPECT_EQ(combo->count(), static_cast<int>(Glyphen::alleCodeseiten().size()));
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Windows-1252"));
    // Answers the dialog so that it isn't left open when the fixture is torn down.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command_ABBRECHEN")), Qt::LeftButton);
}

} // namespace
