// `zeichensatz PROJEKT.sft`: the project named on the command line, opened by the start
// timer at the dimension of its first line; and the command line itself.
#include "project/Projektdatei.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/ui/TestPlattform.hpp"
#include "ui/grund/Programmordner.hpp"
#include "ui/haupt/Form_HAUPT.hpp"
#include "ui/sitzung/Sitzung.hpp"
#include "ui/start/MODUL_ALLGEMEIN.hpp"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace {

// One start with a project named: what lies at the path beforehand and what the window must hold
// afterwards. `dimension` wins over `inhalt`; with neither set, no file is written.
struct Startfall {
    const char* name;
    std::optional<MODUL_ALLGEMEIN::Dimension> dimension; // the file's; nothing: no file
    const char* inhalt;                                  // instead of a project, when set
    MODUL_ALLGEMEIN::Dimension erwartet;
    bool geladen; // PROJEKT_DATEI is the file afterwards
    bool meldung; // a message was shown
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's name instead
// of the struct's raw bytes.
void PrintTo(const Startfall& f, std::ostream* os)
{
    *os << f.name;
}

class StartProjekt : public ::testing::TestWithParam<Startfall> {};

TEST_P(StartProjekt, NachDemStartTimer)
{
    const auto& fall = GetParam();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("p.sft"));
    const std::string bytes = QFile::encodeName(pfad).toStdString();
    MODUL_ALLGEMEIN::Zeichensatz datei;
    if (fall.dimension) {
        // The dimension is set before the glyphs are filled, because a glyph's text is width times
        // height characters long.
        datei.DIMENSION2 = *fall.dimension;
        MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(datei);
        datei.BEMERKUNGEN[65] = "aus der Datei";
        ASSERT_TRUE(Projektdatei::schreiben(datei, bytes));
    } else if (fall.inhalt != nullptr) {
        // The length is passed because the binary case has a NUL at index 7, where a plain C
        // string would end. Twelve is also the full length of "Hallo Welt\r\n".
        testhilfen::dateiSchreiben(bytes, std::string(fall.inhalt, 12));
    }

    TestPlattform plattform;
    plattform.ordner = ordner.path();
    if (fall.meldung) {
        // The message must be announced before the timer runs, since the load that causes it
        // happens inside that call.
        plattform.erwarteteMeldungen.push_back(TestPlattform::Erwartung::mit(pfad));
    }
    MODUL_ALLGEMEIN::Zeichensatz satz;
    MODUL_ALLGEMEIN::STARTWERTE_SETZEN(satz, {2026, 12, 21}, QFile::encodeName(ordner.path()).toStdString());
    // Kept from before the load, so that a refused file can be shown to leave the project's file
    // name alone.
    const std::string vorherDatei = satz.PROJEKT_DATEI;
    auto fenster = std::make_unique<Form_HAUPT>(satz, plattform);
    fenster->startProjekt = pfad;
    // The timer's handler is called directly, so the test neither waits for a real timer nor
    // depends on its interval.
    fenster->Timer_START_Timer();
    ASSERT_TRUE(fenster->arbeitsbereit());

    const auto& jetzt = fenster->sitzung().satz();
    EXPECT_EQ(jetzt.DIMENSION2.BREITE, fall.erwartet.BREITE);
    EXPECT_EQ(jetzt.DIMENSION2.HOEHE, fall.erwartet.HOEHE);
    // A missing file still counts as loaded: its path becomes the project's file name, ready for
    // the first save. A file that cannot be read as a project leaves the earlier name.
    EXPECT_EQ(jetzt.PROJEKT_DATEI, fall.geladen ? bytes : vorherDatei);
    EXPECT_EQ(plattform.meldungen.isEmpty(), !fall.meldung)
        << plattform.meldungen.join(QStringLiteral("|")).toStdString();
    if (fall.meldung) {
        EXPECT_TRUE(plattform.meldungen.front().contains(pfad)) << plattform.meldungen.front().toStdString();
    }
    if (fall.geladen) {
        EXPECT_EQ(sichtbarerTitel(*fenster), QStringLiteral("p.sft"));
        EXPECT_EQ(fenster->findChild<QLineEdit*>(QStringLiteral("Text_ASCII_ZAHL"))->text(), QStringLiteral("65"));
    }
    if (fall.dimension) {
        // The remark exists only in the written file, so it proves that the content was read and
        // not just the dimension. The glyph length is 16 * 24 = 384 or 8 * 12 = 96.
        EXPECT_EQ(jetzt.BEMERKUNGEN[65], "aus der Datei");
        EXPECT_EQ(jetzt.SYMBOLE[65].size(), static_cast<std::size_t>(fall.dimension->BREITE * fall.dimension->HOEHE));
    }
    // Nothing of the start can be undone.
    EXPECT_EQ(fenster->sitzung().verlauf().count(), 0);
    EXPECT_EQ(fenster->sitzung().verlaufBytes(), 0U);
    EXPECT_FALSE(fenster->findChild<QAction*>(QStringLiteral("MENUE_RUECKGAENGIG"))->isEnabled());
    // A missing file is not created before the first save.
    EXPECT_EQ(std::filesystem::exists(bytes), fall.dimension.has_value() || fall.inhalt != nullptr);
    // The window is destroyed before the last check, so whatever it asks of the platform while
    // closing is covered too.
    fenster.reset();
    plattform.allesGefragt();
}

// The 8x12 case shows that the size comes from the file, as 16x24 is also what the cases without a
// usable project end up with. "Binaerdatei" starts with a valid dimension line and is still
// refused for what follows it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, StartProjekt,
    ::testing::Values(Startfall{"Projekt16x24", MODUL_ALLGEMEIN::Dimension{16, 24}, nullptr, {16, 24}, true, false},
                      Startfall{"Projekt8x12", MODUL_ALLGEMEIN::Dimension{8, 12}, nullptr, {8, 12}, true, false},
                      Startfall{"Fehlt", std::nullopt, nullptr, {16, 24}, true, false},
                      Startfall{"Binaerdatei", std::nullopt, "16x24\r\n\0\x01\x02\x03\r\n", {16, 24}, false, true},
                      Startfall{"OhneDimension", std::nullopt, "Hallo Welt\r\n", {16, 24}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct Aufruffall {
    QStringList argumente;
    bool ok;
    QString projekt;
    bool hilfe;
    bool version;
};

class ZeichensatzAufruf : public ::testing::TestWithParam<Aufruffall> {};

TEST_P(ZeichensatzAufruf, Fall)
{
    const auto e = MODUL_ALLGEMEIN::aufrufLesen(GetParam().argumente);
    ASSERT_EQ(e.ok(), GetParam().ok) << e.meldung();
    // The fields are read only when the command line was accepted; a refused one has just its
    // message, printed above if the outcome is not the expected one.
    if (e) {
        EXPECT_EQ(e->projekt, GetParam().projekt);
        EXPECT_EQ(e->hilfe, GetParam().hilfe);
        EXPECT_EQ(e->version, GetParam().version);
    }
}

// After "--" a name may begin with a dash, so "-a.sft" is a project and not an unknown option. An
// empty command line is valid and names no project, while a second file name is refused.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZeichensatzAufruf,
    ::testing::Values(
        Aufruffall{{}, true, {}, false, false},
        Aufruffall{{QStringLiteral("a.sft")}, true, QStringLiteral("a.sft"), false, false},
        Aufruffall{{QStringLiteral("--"), QStringLiteral("-a.sft")}, true, QStringLiteral("-a.sft"), false, false},
        Aufruffall{{QStringLiteral("--help")}, true, {}, true, false},
        Aufruffall{{QStringLiteral("--version")}, true, {}, false, true},
        Aufruffall{{QStringLiteral("--bogus")}, false, {}, false, false},
        Aufruffall{{QStringLiteral("a.sft"), QStringLiteral("b.sft")}, false, {}, false, false}));

TEST(Programmordner, SystemOrdnerWerdenNieGenutzt)
{
    // A trailing slash must make no difference, and a program's own bin folder below /opt counts
    // as well.
    for (const char* o : {"/usr/bin", "/usr/local/bin", "/opt/zeichensatz/bin", "/usr/bin/"}) {
        EXPECT_TRUE(Programmordner::istSystemOrdner(QString::fromLatin1(o))) << o;
    }
    // The counterexamples: a folder named bin in a home directory is not a system folder, and
    // neither is /opt itself nor a sibling of bin under /usr.
    for (const char* o : {"/home/anna/bin", "/work/build/app", "/opt", "/usr/lib"}) {
        EXPECT_FALSE(Programmordner::istSystemOrdner(QString::fromLatin1(o))) << o;
    }
}

} // namespace
