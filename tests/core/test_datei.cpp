/*
 * Saves and reads real files in temporary folders and checks what the disk holds afterwards:
 * contents, modes, owners, inodes and leftover entries. The central call is
 * Datei::schreibenAtomar, which puts a new file in the target's place, or writes into the existing
 * one where the folder forbids that or the target is a pipe. The simulated full disk is
 * process-wide state, so a guard object undoes it or a child process keeps it to itself.
 * Permission and umask cases also run in a child, and cases that give files to another user are
 * skipped without root.
 */
#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"

#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using testhilfen::dateiLesen;
using testhilfen::dateiSchreiben;
using testhilfen::TempOrdner;

namespace {

// Restores normal writing however the test ends.
struct VolleFestplatte {
    // The limit is a setting of the whole process and not tied to one file or call, so it must not
    // outlive the test.
    explicit VolleFestplatte(std::size_t bytes) { Datei::simuliereVolleFestplatte(bytes); }
    ~VolleFestplatte() { Datei::simuliereVolleFestplatte(std::nullopt); }
    // A copy's destructor would lift the limit while the original still counts on it.
    VolleFestplatte(const VolleFestplatte&) = delete;
    VolleFestplatte& operator=(const VolleFestplatte&) = delete;
};

// The old content is longer than the new, so a remainder would show if the file were only
// overwritten from the start. The folder listing shows that the temporary is gone too.
TEST(DateiSchreiben, ErsetztDenInhaltUndLaesstNurDieZieldatei)
{
    TempOrdner ordner;
    const std::string ziel = ordner.datei("p.sft");
    dateiSchreiben(ziel, "alt, und l\xE4nger als das Neue");
    ASSERT_TRUE(Datei::schreibenAtomar(ziel, "neu"));
    EXPECT_EQ(dateiLesen(ziel), "neu");
    EXPECT_EQ(ordner.eintraege(), std::vector<std::string>{"p.sft"});
}

TEST(DateiSchreiben, OrdnerIstEineGewoehnlicheDatei)
{
    TempOrdner ordner;
    const std::string keinOrdner = ordner.datei("datei");
    dateiSchreiben(keinOrdner, "bleibt");
    const std::string ziel = keinOrdner + "/p.sft";
    const auto fehler = Datei::schreibenAtomar(ziel, "inhalt");
    ASSERT_FALSE(fehler);
    EXPECT_NE(fehler.meldung().find(ziel), std::string::npos) << fehler.meldung();
    EXPECT_EQ(dateiLesen(keinOrdner), "bleibt");
}

TEST(DateiSchreiben, ZielIstEinOrdner)
{
    TempOrdner ordner;
    const auto fehler = Datei::schreibenAtomar(ordner.pfad().string(), "inhalt");
    ASSERT_FALSE(fehler);
    EXPECT_NE(fehler.meldung().find(ordner.pfad().string()), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(ordner.pfad()));
}

class DateiVolleFestplatte : public ::testing::TestWithParam<std::size_t> {};

// Saves a whole project, then a changed one with the space limited to the given bytes. The old
// file must stay byte for byte and be the only entry, whether the space runs out at once or far
// into the data.
TEST_P(DateiVolleFestplatte, VorherigeDateiBleibtGanzUndKeinRestBleibtLiegen)
{
    TempOrdner ordner;
    const std::string ziel = ordner.datei("p.sft");
    MODUL_ALLGEMEIN::Zeichensatz alt;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(alt);
    ASSERT_TRUE(Projektdatei::schreiben(alt, ziel));
    const std::string vorher = dateiLesen(ziel);

    MODUL_ALLGEMEIN::Zeichensatz neu = alt;
    neu.BEMERKUNGEN[0] = "neu";
    std::string fehler;
    {
        VolleFestplatte voll(GetParam());
        fehler = Projektdatei::schreiben(neu, ziel).meldung();
    }
    ASSERT_FALSE(fehler.empty());
    EXPECT_NE(fehler.find(ziel), std::string::npos) << fehler;
    EXPECT_NE(fehler.find("kein Platz"), std::string::npos) << fehler;
    EXPECT_EQ(dateiLesen(ziel), vorher);
    EXPECT_EQ(ordner.eintraege(), std::vector<std::string>{"p.sft"});

    // The seam is gone again: the next save goes through.
    ASSERT_TRUE(Projektdatei::schreiben(neu, ziel));
    EXPECT_NE(dateiLesen(ziel), vorher);
}

// Each limit has to stay below the size of a saved project, or the save would succeed and the test
// fail.
INSTANTIATE_TEST_SUITE_P(NachBytes, DateiVolleFestplatte, ::testing::Values(0u, 1u, 100u, 65536u, 98000u));

TEST(DateiSchreiben, VolleFestplatteBeiNeuerDateiHinterlaesstNichts)
{
    TempOrdner ordner;
    VolleFestplatte voll(10);
    EXPECT_FALSE(Datei::schreibenAtomar(ordner.datei("neu.asm"), std::string(100, 'x')));
    EXPECT_TRUE(ordner.eintraege().empty());
}

TEST(DateiSchreiben, SymbolischerVerweisBleibtErhalten)
{
    TempOrdner ordner;
    std::filesystem::create_directory(ordner.pfad() / "echt");
    const std::string echt = ordner.datei("echt/p.sft");
    dateiSchreiben(echt, "alt");
    const std::string verweis = ordner.datei("verweis.sft");
    // The link text is relative, so it has to be resolved from the link's folder and not from the
    // working directory.
    std::filesystem::create_symlink("echt/p.sft", verweis);

    ASSERT_TRUE(Datei::schreibenAtomar(verweis, "neu"));
    // Renaming a new file onto the link's own path would have replaced the link.
    EXPECT_TRUE(std::filesystem::is_symlink(verweis));
    EXPECT_EQ(dateiLesen(echt), "neu");
    EXPECT_EQ(std::filesystem::read_symlink(verweis), "echt/p.sft");
}

TEST(DateiSchreiben, ErsetzteDateiBehaeltIhreRechte)
{
    TempOrdner ordner;
    const std::string ziel = ordner.datei("p.sft");
    dateiSchreiben(ziel, "alt");
    ASSERT_EQ(::chmod(ziel.c_str(), 0640), 0);
    ASSERT_TRUE(Datei::schreibenAtomar(ziel, "neu"));
    struct stat info {};
    ASSERT_EQ(::stat(ziel.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A pipe (like /dev/stdout or /dev/null) is written into; replacing it would put a
// plain file where the pipe was.
TEST(DateiSchreiben, PipeWirdBeschriebenNichtErsetzt)
{
    TempOrdner ordner;
    const std::string pipe = ordner.datei("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The reader opens first, and with O_NONBLOCK so that it does not wait for a writer. The text
    // must fit in the pipe's buffer, as the same thread reads it only after the save returns.
    const int leser = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leser, 0);

    const auto geschrieben = Datei::schreibenAtomar(pipe, "durch die Pipe");
    EXPECT_TRUE(geschrieben) << geschrieben.meldung();
    char puffer[64] = {};
    const ssize_t n = ::read(leser, puffer, sizeof puffer);
    ::close(leser);
    EXPECT_EQ(std::string(puffer, n > 0 ? static_cast<std::size_t>(n) : 0), "durch die Pipe");
    struct stat info {};
    ASSERT_EQ(::stat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A plain open for writing waits until a reader comes, which would hang the save and this test
// with it. The save must return an error and leave the pipe in place.
TEST(DateiSchreiben, PipeOhneLeserIstEinFehlerStattZuWarten)
{
    TempOrdner ordner;
    const std::string pipe = ordner.datei("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto fehler = Datei::schreibenAtomar(pipe, "niemand liest");
    ASSERT_FALSE(fehler);
    EXPECT_NE(fehler.meldung().find(pipe), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(DateiLesen, FehlendeDateiOrdnerUndPipeSindFehler)
{
    TempOrdner ordner;
    const std::string pipe = ordner.datei("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A plain open of the pipe for reading would wait for a writer, so this entry also shows that
    // lesen does not hang.
    for (const std::string& pfad : {ordner.datei("fehlt"), ordner.pfad().string(), pipe}) {
        const auto gelesen = Datei::lesen(pfad);
        ASSERT_FALSE(gelesen) << pfad;
        EXPECT_NE(gelesen.meldung().find(pfad), std::string::npos) << gelesen.meldung();
    }
}

TEST(DateiLesen, GanzeDateiMitAllenBytes)
{
    TempOrdner ordner;
    std::string alle;
    // Makes 256,000 bytes with every value, so a stop at a zero byte, a changed line end or a lost
    // block would show.
    for (int wiederholung = 0; wiederholung < 1000; ++wiederholung) {
        for (int b = 0; b < 256; ++b) {
            alle.push_back(static_cast<char>(b));
        }
    }
    const std::string pfad = ordner.datei("bytes");
    dateiSchreiben(pfad, alle);
    const auto inhalt = Datei::lesen(pfad);
    ASSERT_TRUE(inhalt) << inhalt.meldung();
    EXPECT_EQ(*inhalt, alle);
    EXPECT_EQ(Datei::laenge(pfad), alle.size());
    EXPECT_FALSE(Datei::laenge(ordner.datei("fehlt")));
}

// Write protection as an ordinary user sees it; as root every file would be writable
// and the cases would show nothing, so they run in a child that is no root.
struct Rechtefall {
    const char* name;
    // Set after the target has been created, as a folder of mode 0555 would not let an ordinary
    // user create it.
    mode_t ordner;
    std::optional<mode_t> datei; // nothing: the target does not exist yet
    bool geschrieben;
    const char* grund; // part of the message when refused
};

// googletest finds this by its name and argument types and prints the case's name in messages in
// place of its raw bytes.
void PrintTo(const Rechtefall& f, std::ostream* os)
{
    *os << f.name;
}

class DateiRechte : public ::testing::TestWithParam<Rechtefall> {};

TEST_P(DateiRechte, WieEinSchlichtesSchreiben)
{
    const auto& fall = GetParam();
    TempOrdner ordner;
    const std::string ziel = ordner.datei("p.sft");
    if (fall.datei) {
        dateiSchreiben(ziel, "alt");
        ASSERT_EQ(::chmod(ziel.c_str(), *fall.datei), 0);
    }
    ASSERT_EQ(::chmod(ordner.pfad().c_str(), fall.ordner), 0);
    struct stat vorher {};
    const bool gabEs = ::stat(ziel.c_str(), &vorher) == 0;

    // The optional is empty when the call could not run as an ordinary user; an empty string
    // inside it means the save worked.
    const auto meldung =
        testhilfen::alsGewoehnlicherNutzer([&] { return Datei::schreibenAtomar(ziel, "neu").meldung(); });
    // Opened again before the results are checked, so that an early return still leaves a folder
    // that can be cleaned up.
    ASSERT_EQ(::chmod(ordner.pfad().c_str(), 0700), 0);
    ASSERT_TRUE(meldung) << "kein gewöhnlicher Nutzer";

    if (fall.geschrieben) {
        EXPECT_EQ(*meldung, "");
        EXPECT_EQ(dateiLesen(ziel), "neu");
    } else {
        EXPECT_NE(meldung->find(ziel), std::string::npos) << *meldung;
        EXPECT_NE(meldung->find(fall.grund), std::string::npos) << *meldung;
        EXPECT_EQ(gabEs ? dateiLesen(ziel) : "(keine)", gabEs ? "alt" : "(keine)");
        EXPECT_EQ(std::filesystem::exists(ziel), gabEs);
    }
    struct stat nachher {};
    if (gabEs && ::stat(ziel.c_str(), &nachher) == 0) {
        EXPECT_EQ(nachher.st_mode & 07777, vorher.st_mode & 07777);
        // In a folder that forbids new files the file is written where it is.
        if ((fall.ordner & 0002) == 0) {
            // The same inode number means the file was written into; a replacement would have a
            // new one. Folders open to others, the sticky one included, are left out of this
            // check.
            EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        }
    }
    EXPECT_EQ(ordner.eintraege().size(), gabEs || fall.geschrieben ? 1u : 0u);
}

// Replacing a file by rename needs write permission on the folder, not on the file, so a 0444 file
// in a 0777 folder could be swapped; its refusal must come from looking at the file itself. The
// 0555 folder is the reverse: no temporary can be created there, yet a writable file can still be
// saved.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DateiRechte,
    ::testing::Values(Rechtefall{"SchreibgeschuetztImOffenenOrdner", 0777, 0444, false, "schreibgesch\xC3\xBCtzt"},
                      Rechtefall{"BeschreibbarImOffenenOrdner", 0777, 0666, true, ""},
                      Rechtefall{"BeschreibbarImGeschuetztenOrdner", 0555, 0666, true, ""},
                      Rechtefall{"SchreibgeschuetztImGeschuetztenOrdner", 0555, 0444, false, "schreibgesch\xC3\xBCtzt"},
                      Rechtefall{"NeuImGeschuetztenOrdner", 0555, std::nullopt, false, "im Ordner"},
                      Rechtefall{"NeuImOffenenOrdner", 0777, std::nullopt, true, ""},
                      // The file belongs to root; a sticky folder forbids replacing it, so
                      // it is written where it is.
                      Rechtefall{"FremdeBeschreibbareImStickyOrdner", 01777, 0666, true, ""},
                      Rechtefall{"FremdeSchreibgeschuetzteImStickyOrdner", 01777, 0444, false,
                                 "schreibgesch\xC3\xBCtzt"}),
    [](const auto& info) { return std::string(info.param.name); });

// An ordinary user saves twice into a folder of mode 0555, where the file is written in place. The
// first save shortens 100 bytes to 4; the second wants 200 with room for 10 and must fail with
// those 4 bytes intact.
TEST(DateiSchreiben, AnOrtGeschriebenUndVollePlatteMeldetDenGrund)
{
    TempOrdner ordner;
    const std::string ziel = ordner.datei("p.sft");
    dateiSchreiben(ziel, std::string(100, 'a'));
    ASSERT_EQ(::chmod(ziel.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(ordner.pfad().c_str(), 0555), 0);
    const auto meldungen = testhilfen::alsGewoehnlicherNutzer([&] {
        // Shorter content: the rest of the old file must go.
        std::string antwort = Datei::schreibenAtomar(ziel, "kurz").meldung() + "|";
        // Set in the child process only, so it needs no undoing for later tests.
        Datei::simuliereVolleFestplatte(10);
        antwort += Datei::schreibenAtomar(ziel, std::string(200, 'b')).meldung();
        return antwort;
    });
    ASSERT_EQ(::chmod(ordner.pfad().c_str(), 0700), 0);
    ASSERT_TRUE(meldungen);
    EXPECT_EQ(meldungen->substr(0, 1), "|") << *meldungen;
    EXPECT_NE(meldungen->find("kein Platz"), std::string::npos) << *meldungen;
    // The space is reserved before a byte is written: the shorter old file stays whole.
    EXPECT_EQ(dateiLesen(ziel), "kurz");
}

class DateiLangerName : public ::testing::TestWithParam<std::size_t> {};

// The parameter is the full length of the name in bytes, extension included: 240 gives 236 letters
// and .sft. The first save creates the file and the second replaces it, so both ways are covered.
TEST_P(DateiLangerName, JederGueltigeNameGeht)
{
    TempOrdner ordner;
    const std::string ziel = ordner.datei(std::string(GetParam() - 4, 'n') + ".sft");
    const auto neu = Datei::schreibenAtomar(ziel, "eins");
    ASSERT_TRUE(neu) << neu.meldung();
    const auto ersetzt = Datei::schreibenAtomar(ziel, "zwei");
    ASSERT_TRUE(ersetzt) << ersetzt.meldung();
    EXPECT_EQ(dateiLesen(ziel), "zwei");
    EXPECT_EQ(ordner.eintraege().size(), 1u);
}

// Linux file systems commonly allow 255 bytes a name. A temporary adds 12 bytes such as
// 0123abcd.tmp to its prefix, so for the longest names the prefix cannot hold the whole target
// name.
INSTANTIATE_TEST_SUITE_P(Bytes, DateiLangerName, ::testing::Values(240u, 241u, 242u, 250u, 254u, 255u));

TEST(DateiSchreiben, ZuLangerNameBleibtEinFehler)
{
    TempOrdner ordner;
    const auto e = Datei::schreibenAtomar(ordner.datei(std::string(256, 'n')), "x");
    ASSERT_FALSE(e);
    EXPECT_NE(e.meldung().find("Name zu lang"), std::string::npos) << e.meldung();
    EXPECT_TRUE(ordner.eintraege().empty());
}

// What killed saves left is removed by the next save of the same target, and nothing else.
TEST(DateiSchreiben, VerwaisteTemporaereDateienVerschwinden)
{
    TempOrdner ordner;
    const std::string ziel = ordner.datei("p.sft");
    // Of the four names only the first may go: the second is locked, the third belongs to another
    // target, and the fourth goes on after .tmp.
    const std::string eigene = Datei::tempPraefix("p.sft") + "0123abcd.tmp";
    const std::string gesperrt = Datei::tempPraefix("p.sft") + "ffffffff.tmp";
    const std::string fremde = Datei::tempPraefix("q.sft") + "0123abcd.tmp";
    const std::string aehnlich = Datei::tempPraefix("p.sft") + "0123abcd.tmp.bak";
    for (const auto& name : {eigene, gesperrt, fremde, aehnlich}) {
        dateiSchreiben(ordner.datei(name), "rest");
    }
    // A save running elsewhere holds its temporary locked.
    const int laufend = ::open(ordner.datei(gesperrt).c_str(), O_RDONLY);
    ASSERT_GE(laufend, 0);
    // flock belongs to the open file and not to the process, so the lock also holds against the
    // save made below in this same process. It must be released only after that save.
    ASSERT_EQ(::flock(laufend, LOCK_EX), 0);

    ASSERT_TRUE(Datei::schreibenAtomar(ziel, "neu"));
    ::close(laufend);
    auto namen = ordner.eintraege();
    std::sort(namen.begin(), namen.end());
    std::vector<std::string> erwartet{"p.sft", gesperrt, fremde, aehnlich};
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(namen, erwartet);
}

constexpr uid_t NOBODY = 65534;
constexpr gid_t NOGROUP = 65534;

// Links in a sticky folder everyone may write (/tmp), followed or not as the kernel's
// protected-symlinks rule says; the saver is root, the other user nobody.
struct Verweisfall {
    const char* name;
    uid_t verweisBesitzer;
    uid_t ordnerBesitzer;
    bool zielVorhanden; // else the link dangles
    bool verfolgt;
};

void PrintTo(const Verweisfall& f, std::ostream* os)
{
    *os << f.name;
}

class DateiVerweisImStickyOrdner : public ::testing::TestWithParam<Verweisfall> {};

// A link is followed when it belongs to the saver or to the owner of the sticky folder. With root
// saving, a link of NOBODY in root's folder is refused, while the same link in NOBODY's own folder
// is followed.
TEST_P(DateiVerweisImStickyOrdner, NurWieGeschuetzteVerweise)
{
    const auto& fall = GetParam();
    if (::geteuid() != 0) {
        GTEST_SKIP() << "braucht root: nur root kann einen Verweis einem anderen Nutzer geben";
    }
    TempOrdner ordner;
    const auto geteilt = ordner.pfad() / "tmp";
    std::filesystem::create_directory(geteilt);
    // Set by chmod because create_directory leaves the sticky bit off and is subject to the umask.
    ASSERT_EQ(::chmod(geteilt.c_str(), 01777), 0);
    ASSERT_EQ(::chown(geteilt.c_str(), fall.ordnerBesitzer, NOGROUP), 0);
    const std::string opfer = ordner.datei("opfer");
    if (fall.zielVorhanden) {
        dateiSchreiben(opfer, "wertvoll");
    }
    const std::string verweis = (geteilt / "p.sft").string();
    std::filesystem::create_symlink(opfer, verweis);
    // lchown changes the link and not what it points to; chown would follow it and fail where the
    // link dangles.
    ASSERT_EQ(::lchown(verweis.c_str(), fall.verweisBesitzer, NOGROUP), 0);

    const auto ergebnis = Datei::schreibenAtomar(verweis, "neu");
    EXPECT_TRUE(std::filesystem::is_symlink(verweis));
    if (fall.verfolgt) {
        EXPECT_TRUE(ergebnis) << ergebnis.meldung();
        EXPECT_EQ(dateiLesen(opfer), "neu");
    } else {
        ASSERT_FALSE(ergebnis);
        EXPECT_EQ(ergebnis.meldung(), "Die Datei kann nicht geschrieben werden (der symbolische Verweis gehört einem "
                                      "anderen Nutzer in einem Ordner, in den alle schreiben dürfen): " +
                                          verweis);
        EXPECT_EQ(testhilfen::dateiFallsVorhanden(opfer),
                  fall.zielVorhanden ? std::optional<std::string>("wertvoll") : std::nullopt);
    }
    EXPECT_EQ(testhilfen::eintraege(geteilt), std::vector<std::string>{"p.sft"});
}

INSTANTIATE_TEST_SUITE_P(Faelle, DateiVerweisImStickyOrdner,
                         ::testing::Values(Verweisfall{"FremderAufVorhandeneDatei", NOBODY, 0, true, false},
                                           Verweisfall{"FremderInsLeere", NOBODY, 0, false, false},
                                           Verweisfall{"Eigener", 0, 0, true, true},
                                           Verweisfall{"EigenerInsLeere", 0, 0, false, true},
                                           Verweisfall{"DesOrdnerbesitzers", NOBODY, NOBODY, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A loop of links fails as a plain write would, with the reason; a long name likewise.
TEST(DateiSchreiben, VerweisschleifeIstEinFehlerMitGrund)
{
    TempOrdner ordner;
    std::filesystem::create_symlink("b", ordner.pfad() / "a");
    std::filesystem::create_symlink("a", ordner.pfad() / "b");
    std::filesystem::create_symlink("selbst", ordner.pfad() / "selbst");
    for (const char* name : {"a", "selbst"}) {
        const std::string pfad = ordner.datei(name);
        const auto e = Datei::schreibenAtomar(pfad, "x");
        ASSERT_FALSE(e) << name;
        EXPECT_EQ(e.meldung(),
                  "Die Datei kann nicht geschrieben werden (symbolische Verweise bilden eine Schleife): " + pfad);
    }
    EXPECT_EQ(ordner.eintraege(), (std::vector<std::string>{"a", "b", "selbst"}));
}

// Root replacing another user's file leaves it theirs, with its mode, as a new inode.
TEST(DateiSchreiben, RootBehaeltBesitzerGruppeUndRechte)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "braucht root";
    }
    TempOrdner ordner;
    const std::string ziel = ordner.datei("p.sft");
    dateiSchreiben(ziel, "alt");
    ASSERT_EQ(::chown(ziel.c_str(), NOBODY, NOGROUP), 0);
    ASSERT_EQ(::chmod(ziel.c_str(), 0640), 0);
    struct stat vorher {};
    ASSERT_EQ(::stat(ziel.c_str(), &vorher), 0);

    ASSERT_TRUE(Datei::schreibenAtomar(ziel, "neu"));
    struct stat nachher {};
    ASSERT_EQ(::stat(ziel.c_str(), &nachher), 0);
    EXPECT_EQ(dateiLesen(ziel), "neu");
    // A new inode shows that the file was replaced. The new one would by default belong to root,
    // so owner, group and mode have to be carried over explicitly.
    EXPECT_NE(nachher.st_ino, vorher.st_ino);
    EXPECT_EQ(nachher.st_uid, NOBODY);
    EXPECT_EQ(nachher.st_gid, NOGROUP);
    EXPECT_EQ(nachher.st_mode & 07777, 0640u);
}

// While a save of a 0600 project runs, its temporary is never open to others: watched
// from outside for the whole save, its mode never has a group or other bit.
TEST(DateiSchreiben, TemporaereDateiIstNurFuerDenBesitzer)
{
    TempOrdner ordner;
    const std::string ziel = ordner.datei("p.sft");
    dateiSchreiben(ziel, "alt");
    ASSERT_EQ(::chmod(ziel.c_str(), 0600), 0);
    // 64 MiB keep the save busy long enough for the loop below to catch the temporary on disk.
    const std::string gross(std::size_t{64} << 20U, 'x');
    std::atomic<bool> fertig{false};
    std::thread speichern([&] {
        EXPECT_TRUE(Datei::schreibenAtomar(ziel, gross));
        // Reached also after a failed save, since EXPECT goes on; otherwise the loop below would
        // not end.
        fertig = true;
    });
    int gesehen = 0;
    mode_t offen = 0;
    while (!fertig) {
        for (const auto& name : ordner.eintraege()) {
            struct stat info {};
            // The temporary may vanish between listing and stat, so a failed stat is passed over.
            if (name != "p.sft" && ::stat(ordner.datei(name).c_str(), &info) == 0) {
                ++gesehen;
                // The bits are gathered with OR, so one sighting with an open mode is enough to
                // fail at the end.
                offen |= info.st_mode & 0077;
            }
        }
    }
    speichern.join();
    // Without a single sighting the mode check below would pass with nothing looked at.
    EXPECT_GT(gesehen, 0) << "die temporäre Datei war nie zu sehen";
    EXPECT_EQ(offen, 0u);
    struct stat info {};
    ASSERT_EQ(::stat(ziel.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST(DateiSchreiben, NeueDateiBekommtWasDieUmaskErlaubt)
{
    TempOrdner ordner;
    // The umask holds for the whole process, so a child changes its own. The result comes back as
    // text: 0666 without 027 is 0640, sent as the decimal 416.
    const auto modus = testhilfen::imKindprozess([&] {
        ::umask(027);
        if (!Datei::schreibenAtomar(ordner.datei("neu.sft"), "x")) {
            return std::string("Fehler");
        }
        struct stat info {};
        return ::stat(ordner.datei("neu.sft").c_str(), &info) == 0 ? std::to_string(info.st_mode & 07777)
                                                                   : std::string("fehlt");
    });
    EXPECT_EQ(modus, std::to_string(0640));
}

// In a shared folder a file with a temporary's name may be another user's: it stays.
TEST(DateiSchreiben, AufraeumenLaesstFremdeTemporaereDateien)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "braucht root, um eine Datei einem anderen Nutzer zu geben";
    }
    TempOrdner ordner;
    // Both are unlocked leftovers for the same target; what decides which one goes is the owner.
    const std::string fremd = Datei::tempPraefix("p.sft") + "0123abcd.tmp";
    const std::string eigen = Datei::tempPraefix("p.sft") + "4567abcd.tmp";
    dateiSchreiben(ordner.datei(fremd), "fremd");
    dateiSchreiben(ordner.datei(eigen), "eigen");
    ASSERT_EQ(::chown(ordner.datei(fremd).c_str(), NOBODY, NOGROUP), 0);
    ASSERT_TRUE(Datei::schreibenAtomar(ordner.datei("p.sft"), "neu"));
    EXPECT_EQ(ordner.eintraege(), (std::vector<std::string>{fremd, "p.sft"}));
}

TEST(DateiLesen, NurBisZurGewuenschtenZeile)
{
    TempOrdner ordner;
    const std::string pfad = ordner.datei("p.sft");
    std::string inhalt = "kopf\r\n";
    for (int i = 0; i < 100000; ++i) {
        inhalt += "zeile\r\n";
    }
    dateiSchreiben(pfad, inhalt);
    // Three lines with their ends are 6 + 7 + 7 = 20 bytes out of 700,006. The cut comes right
    // after the third line end, and carriage returns are kept.
    const auto drei = Datei::lesen(pfad, 3);
    ASSERT_TRUE(drei) << drei.meldung();
    EXPECT_EQ(*drei, "kopf\r\nzeile\r\nzeile\r\n");
    // Asking for more lines than the 100,001 there are is no error and gives the whole file.
    const auto kurz = Datei::lesen(pfad, 1000000);
    ASSERT_TRUE(kurz);
    EXPECT_EQ(*kurz, inhalt);
}

} // namespace
