// The desktop side: conversions at the text fields, the programs started, the date of an
// export, and the file dialog as the load command sets it up.
#include "tests/ui/TestPlattform.hpp"
#include "ui/grund/Ansi.hpp"
#include "ui/grund/Programmwahl.hpp"
#include "ui/start/MODUL_ALLGEMEIN.hpp"
#include "ui/start/QtPlattform.hpp"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Sends the byte values 0 to 255 through alsText() and back through alsBytes(). A size of 256
// shows that each byte became exactly one UTF-16 unit, so no byte was dropped, merged or turned
// into a surrogate pair.
TEST(Ansi, AlleBytesHinUndZurueck)
{
    std::string alle;
    // The counter is an int because a char could not reach 256 and the loop would not end. The
    // first byte appended is NUL, so the conversions have to go by the string's length, not by a
    // terminator.
    for (int b = 0; b < 256; ++b) {
        alle += static_cast<char>(b);
    }
    const QString text = Ansi::alsText(alle);
    EXPECT_EQ(text.size(), 256);
    EXPECT_TRUE(Ansi::darstellbar(text));
    EXPECT_EQ(Ansi::alsBytes(text), alle);
    // The round trip alone would also pass with another one-byte code page. 0x80 as the euro sign
    // is what tells Windows-1252 from Latin-1, which has a control character there.
    EXPECT_EQ(Ansi::zeichen(0x80), QString(QChar(0x20AC)));
    EXPECT_EQ(Ansi::zeichen(0xE4), QString::fromUtf8("ä"));
}

TEST(Ansi, NichtDarstellbaresWirdFragezeichen)
{
    // U+4E2D is one UTF-16 unit in a QString, U+1F600 is a surrogate pair of two. The expected
    // "a?b?c" asks for one question mark per character, so the pair must not give two.
    const QString text = QString::fromUtf8("a\u4E2Db\U0001F600c");
    EXPECT_FALSE(Ansi::darstellbar(text));
    EXPECT_EQ(Ansi::alsBytes(text), "a?b?c");
}

struct ZahlFall {
    const char* eingabe; // UTF-8
    const char* gelesen;
};

class Zahltext : public ::testing::TestWithParam<ZahlFall> {};

TEST_P(Zahltext, FuerDieNachsichtigeLesart)
{
    EXPECT_EQ(Ansi::zahlText(QString::fromUtf8(GetParam().eingabe)), GetParam().gelesen);
}

// The literals are split after a hex escape because the escape would otherwise swallow the digit
// behind it, as in \x92 followed by 1. The minus sign U+2212 becomes "-", the letter mark is
// dropped, and Arabic digits become ASCII ones, so U+0666 U+0665 gives "65". The "ä" turns into
// "?" here although the code page has it, and "&H41" passes unchanged.
INSTANTIATE_TEST_SUITE_P(Ansi, Zahltext,
                         ::testing::Values(ZahlFall{"65", "65"},
                                           ZahlFall{"\xE2\x88\x92"
                                                    "1",
                                                    "-1"},                      // U+2212
                                           ZahlFall{"\xD8\x9C-\xD9\xA1", "-1"}, // Arabic letter mark, Arabic one
                                           ZahlFall{"\xD9\xA6\xD9\xA5", "65"},
                                           ZahlFall{"6\xC3\xA4"
                                                    "5",
                                                    "6?5"},
                                           ZahlFall{"&H41", "&H41"}));

struct DatumFall {
    const char* gebiet;
    const char* text;
};

class KurzesDatum : public ::testing::TestWithParam<DatumFall> {};

TEST_P(KurzesDatum, VierstelligesJahr)
{
    // With day 3 and month 1 the expected texts show both the order of the parts and the leading
    // zeros: "1/3/2026" has the month first and no padding, "03.01.2026" the day first with
    // padding. The "C" locale gets the same text as de_DE.
    EXPECT_EQ(Programmwahl::kurzesDatum(QLocale(QString::fromLatin1(GetParam().gebiet)), QDate(2026, 1, 3)),
              QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Programmwahl, KurzesDatum,
                         ::testing::Values(DatumFall{"C", "03.01.2026"}, DatumFall{"de_DE", "03.01.2026"},
                                           DatumFall{"en_US", "1/3/2026"}, DatumFall{"sv_SE", "2026-01-03"},
                                           // Arabic digits have no place in the file's code page.
                                           DatumFall{"ar_EG", "03.01.2026"}));

// The candidates are taken in the order of the list. The first name has no entry in `programme`
// and is passed over, kcalc is found, and xcalc is not started although it is there too.
TEST(Programmwahl, RechnerDerErsteGefundene)
{
    TestPlattform p;
    p.programme[QStringLiteral("kcalc")] = QStringLiteral("/usr/bin/kcalc");
    p.programme[QStringLiteral("xcalc")] = QStringLiteral("/usr/bin/xcalc");
    EXPECT_TRUE(Programmwahl::rechnerStarten(
        p, {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("xcalc")}));
    ASSERT_EQ(p.starts.size(), 1u);
    EXPECT_EQ(p.starts[0].programm, QStringLiteral("/usr/bin/kcalc"));
    EXPECT_TRUE(p.starts[0].argumente.isEmpty());
}

// False has two causes here: no candidate is found, or one is found and its start fails. The
// second needs the entry for xcalc, otherwise it would only repeat the first.
TEST(Programmwahl, OhneRechnerNichtsGestartet)
{
    TestPlattform p;
    EXPECT_FALSE(Programmwahl::rechnerStarten(p, Programmwahl::rechnerKandidaten()));
    p.programme[QStringLiteral("xcalc")] = QStringLiteral("/usr/bin/xcalc");
    p.startGelingt = false;
    EXPECT_FALSE(Programmwahl::rechnerStarten(p, {QStringLiteral("xcalc")}));
}

TEST(Programmwahl, TextanzeigerBekommtDenPfadAlsEinArgument)
{
    const QString notepad = QStringLiteral("C:\\WINDOWS\\NOTEPAD.EXE");
    // Blanks, a quote, a semicolon and a command substitution would each be split or interpreted
    // by a shell. The path has to come out as one unchanged element of the argument list.
    const QString pfad = QStringLiteral("/tmp/a b/\"x\";$(rm -rf ~)/Grüße/OUT_16x24.asm");
    TestPlattform p;
    p.programme[notepad] = notepad;
    EXPECT_TRUE(Programmwahl::textAnzeigen(p, pfad, {notepad}));
    ASSERT_EQ(p.starts.size(), 1u);
    EXPECT_EQ(p.starts[0].programm, notepad);
    EXPECT_EQ(p.starts[0].argumente, QStringList{pfad});
    // A viewer that was started must keep the desktop from opening the file a second time.
    EXPECT_TRUE(p.geoeffnet.isEmpty());
}

TEST(Programmwahl, OhneTextanzeigerOeffnetDerDesktop)
{
    const QString pfad = QStringLiteral("/tmp/a b/OUT_16x24.asm");
    TestPlattform p;
    // `programme` is empty, so the viewer named here is not found and the path goes to the desktop
    // instead. That still counts as success.
    EXPECT_TRUE(Programmwahl::textAnzeigen(p, pfad, {QStringLiteral("C:\\WINDOWS\\NOTEPAD.EXE")}));
    EXPECT_TRUE(p.starts.empty());
    EXPECT_EQ(p.geoeffnet, QStringList{pfad});
}

TEST(QtPlattform, ProgrammSuchenNurAusfuehrbare)
{
    QtPlattform p;
    EXPECT_FALSE(p.programmSuchen(QStringLiteral("sh")).isEmpty());
    EXPECT_TRUE(p.programmSuchen(QStringLiteral("/gibt/es/nicht")).isEmpty());
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(QStringLiteral("nur_text"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file exists now but was created without execute permission, so an empty result means
    // that existence alone is not enough, even for a full path.
    f.close();
    EXPECT_TRUE(p.programmSuchen(datei).isEmpty());
}

TEST(QtPlattform, LadedialogWieDasLadenIhnBraucht)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    for (const char* name : {"projekt.sft", "ohnepunkt", "anderes.txt"}) {
        QFile f(tmp.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The dialog gets no parent, so the unique_ptr is its sole owner.
    std::unique_ptr<QFileDialog> d(QtPlattform::dateiDialogErstellen(
        nullptr, {QStringLiteral("Datei-Laden"), tmp.path(), QStringLiteral("NEW_PROJEKT_2026_12_21")}));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Datei-Laden"));
    EXPECT_EQ(d->directory().absolutePath(), QDir(tmp.path()).absolutePath());
    EXPECT_EQ(d->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
    // The checks further down reach into the widgets and the model of Qt's own dialog. A native
    // dialog would have neither the combo box nor the file system model to find.
    EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
    // With a default suffix set, Qt would append it to a typed name without a dot, and the name
    // accepted at the end would no longer match.
    EXPECT_TRUE(d->defaultSuffix().isEmpty());
    EXPECT_EQ(d->selectedNameFilter(), QStringLiteral("sft (*.sft)"));

    auto* typen = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(typen, nullptr);
    ASSERT_EQ(typen->count(), 2);
    EXPECT_EQ(typen->itemText(0), QStringLiteral("sft (*.sft)"));
    EXPECT_EQ(typen->itemText(1), QStringLiteral("alle (*.*)"));

    d->show();
    auto* modell = d->findChild<QFileSystemModel*>();
    ASSERT_NE(modell, nullptr);
    const QModelIndex ohnePunkt = modell->index(tmp.filePath(QStringLiteral("ohnepunkt")));
    QTRY_VERIFY(ohnePunkt.isValid());
    // *.sft leaves the name without a dot out; "alle (*.*)" lists it.
    EXPECT_EQ(modell->nameFilters(), QStringList{QStringLiteral("*.sft")});
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user. The
    // dialog changes its filter on that signal, so it is emitted by hand.
    typen->setCurrentIndex(1);
    emit typen->activated(1);
    // The pattern in force is "*", not the "*.*" of the label, which would demand a dot in the
    // name.
    EXPECT_EQ(modell->nameFilters(), QStringList{QStringLiteral("*")});
    EXPECT_TRUE(modell->flags(ohnePunkt).testFlag(Qt::ItemIsEnabled));
    EXPECT_EQ(typen->currentText(), QStringLiteral("alle (*.*)"));

    // A name of a file that does not exist yet is accepted as it stands, without ".sft".
    d->selectFile(QStringLiteral("NEW_PROJEKT_2026_12_21"));
    // accept() is protected in QFileDialog, so it is called by name through the meta-object. The
    // direct connection runs it before the next line reads the result.
    QMetaObject::invokeMethod(d.get(), "accept", Qt::DirectConnection);
    ASSERT_EQ(d->selectedFiles().size(), 1);
    EXPECT_EQ(d->selectedFiles()[0], QDir(tmp.path()).absoluteFilePath(QStringLiteral("NEW_PROJEKT_2026_12_21")));
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST(QtPlattform, QtsEigeneDialogeSprechenDeutsch)
{
    QTranslator* uebersetzung = MODUL_ALLGEMEIN::qtAufDeutsch(*QCoreApplication::instance());
    ASSERT_NE(uebersetzung, nullptr) << "Qt's German translation (qt6-translations-l10n) is missing";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("Datei&name:"));
    // The translator is installed in the application that all tests of this process share. It is
    // taken out and deleted here, as the caller owns it, so later tests see Qt's source texts
    // again.
    QCoreApplication::removeTranslator(uebersetzung);
    delete uebersetzung;
}

} // namespace
