// What a save refuses in folders everyone may write, as the kernel's protection rules do,
// and what it makes durable before the rename.
#include "project/Datei.hpp"

#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

using testhilfen::dateiLesen;
using testhilfen::dateiSchreiben;
using testhilfen::TempOrdner;

namespace {

constexpr uid_t NOBODY = 65534;
constexpr gid_t NOGROUP = 65534;

enum class Art { Datei, Pipe };

// Another user's file or pipe in a sticky folder everyone may write; the saver is root.
struct Fremdfall {
    const char* name;
    Art art;
    uid_t ordnerBesitzer;
    bool geschrieben; // only where that user owns the folder, as the kernel allows
};

void PrintTo(const Fremdfall& f, std::ostream* os)
{
    *os << f.name;
}

class DateiFremdImStickyOrdner : public ::testing::TestWithParam<Fremdfall> {};

TEST_P(DateiFremdImStickyOrdner, NurWieGeschuetzteDateienUndPipes)
{
    const auto& fall = GetParam();
    if (::geteuid() != 0) {
        GTEST_SKIP() << "braucht root: nur root kann eine Datei einem anderen Nutzer geben";
    }
    TempOrdner ordner;
    const auto geteilt = ordner.pfad() / "tmp";
    std::filesystem::create_directory(geteilt);
    ASSERT_EQ(::chmod(geteilt.c_str(), 01777), 0);
    ASSERT_EQ(::chown(geteilt.c_str(), fall.ordnerBesitzer, NOGROUP), 0);
    const std::string ziel = (geteilt / "p.sft").string();
    if (fall.art == Art::Datei) {
        dateiSchreiben(ziel, "von nobody");
        ASSERT_EQ(::chmod(ziel.c_str(), 0666), 0);
    } else {
        ASSERT_EQ(::mkfifo(ziel.c_str(), 0666), 0);
    }
    ASSERT_EQ(::chown(ziel.c_str(), NOBODY, NOGROUP), 0);
    // A reader waits at the pipe, so a write into it would go through.
    const int lesen = fall.art == Art::Pipe ? ::open(ziel.c_str(), O_RDONLY | O_NONBLOCK) : -1;

    const auto ergebnis = Datei::schreibenAtomar(ziel, "von root");
    std::string angekommen(64, '\0');
    if (lesen >= 0) {
        const ssize_t n = ::read(lesen, angekommen.data(), angekommen.size());
        angekommen.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        ::close(lesen);
    }
    struct stat info {};
    ASSERT_EQ(::lstat(ziel.c_str(), &info), 0);
    if (fall.geschrieben) {
        EXPECT_TRUE(ergebnis) << ergebnis.meldung();
        EXPECT_EQ(fall.art == Art::Datei ? dateiLesen(ziel) : angekommen, "von root");
    } else {
        ASSERT_FALSE(ergebnis);
        EXPECT_EQ(ergebnis.meldung(), "Die Datei kann nicht geschrieben werden (sie gehört dem Nutzer nobody (65534) "
                                      "in einem Ordner, in den alle schreiben dürfen): " +
                                          ziel);
        EXPECT_EQ(fall.art == Art::Datei ? dateiLesen(ziel) : angekommen, fall.art == Art::Datei ? "von nobody" : "");
    }
    EXPECT_EQ(info.st_uid, NOBODY);
    EXPECT_EQ(testhilfen::eintraege(geteilt), std::vector<std::string>{"p.sft"});
}

INSTANTIATE_TEST_SUITE_P(Faelle, DateiFremdImStickyOrdner,
                         ::testing::Values(Fremdfall{"FremdeDatei", Art::Datei, 0, false},
                                           Fremdfall{"FremdePipe", Art::Pipe, 0, false},
                                           Fremdfall{"DateiDesOrdnerbesitzers", Art::Datei, NOBODY, true},
                                           Fremdfall{"PipeDesOrdnerbesitzers", Art::Pipe, NOBODY, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A link to a folder on the way, not only the last one: another user's link `dir` in a
// sticky folder must not lead root's save into a private folder.
struct Wegfall {
    const char* name;
    uid_t verweisBesitzer;
    bool verfolgt;
};

void PrintTo(const Wegfall& f, std::ostream* os)
{
    *os << f.name;
}

class DateiVerweisAufDemWeg : public ::testing::TestWithParam<Wegfall> {};

TEST_P(DateiVerweisAufDemWeg, JederVerweisWirdGeprueft)
{
    const auto& fall = GetParam();
    if (::geteuid() != 0) {
        GTEST_SKIP() << "braucht root: nur root kann einen Verweis einem anderen Nutzer geben";
    }
    TempOrdner ordner;
    const auto geteilt = ordner.pfad() / "tmp";
    const auto privat = ordner.pfad() / "privat";
    std::filesystem::create_directory(geteilt);
    std::filesystem::create_directory(privat);
    ASSERT_EQ(::chmod(geteilt.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(privat.c_str(), 0700), 0);
    const auto verweis = geteilt / "dir";
    // Relative, and reached through a second link of root's own: each one is checked.
    std::filesystem::create_symlink("../privat", verweis);
    ASSERT_EQ(::lchown(verweis.c_str(), fall.verweisBesitzer, NOGROUP), 0);
    std::filesystem::create_symlink(geteilt, ordner.pfad() / "kurz");

    const std::string ziel = (ordner.pfad() / "kurz" / "dir" / "p.sft").string();
    const auto ergebnis = Datei::schreibenAtomar(ziel, "neu");
    if (fall.verfolgt) {
        EXPECT_TRUE(ergebnis) << ergebnis.meldung();
        EXPECT_EQ(testhilfen::dateiFallsVorhanden((privat / "p.sft").string()), "neu");
    } else {
        ASSERT_FALSE(ergebnis);
        EXPECT_EQ(ergebnis.meldung(), "Die Datei kann nicht geschrieben werden (der symbolische Verweis gehört einem "
                                      "anderen Nutzer in einem Ordner, in den alle schreiben dürfen): " +
                                          verweis.string());
        EXPECT_TRUE(testhilfen::eintraege(privat).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, DateiVerweisAufDemWeg,
                         ::testing::Values(Wegfall{"Fremder", NOBODY, false}, Wegfall{"Eigener", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a save asks the system to make durable, in order: the file's content before the
// rename that makes it the target, then the folder that holds the new name. Recorded by
// the inode each call met.
struct Aufruf {
    std::string was;
    ino_t inode;
    friend bool operator==(const Aufruf&, const Aufruf&) = default;
};

void PrintTo(const Aufruf& a, std::ostream* os)
{
    *os << a.was << " (Inode " << a.inode << ")";
}

std::vector<Aufruf> protokoll;

int fsyncProtokolliert(int fd)
{
    struct stat info {};
    ::fstat(fd, &info);
    const int rc = ::fsync(fd);
    if (rc == 0) {
        protokoll.push_back({S_ISDIR(info.st_mode) ? "Ordner gesichert" : "Datei gesichert", info.st_ino});
    }
    return rc;
}

int renameatProtokolliert(int altOrdner, const char* alt, int neuOrdner, const char* neu)
{
    struct stat info {};
    ::fstatat(altOrdner, alt, &info, AT_SYMLINK_NOFOLLOW);
    const int rc = ::renameat(altOrdner, alt, neuOrdner, neu);
    if (rc == 0) {
        protokoll.push_back({"umbenannt", info.st_ino});
    }
    return rc;
}

// Restores the system's calls however the test ends.
struct Protokolliert {
    Protokolliert()
    {
        protokoll.clear();
        Datei::systemaufrufeErsetzen({fsyncProtokolliert, renameatProtokolliert});
    }
    ~Protokolliert() { Datei::systemaufrufeErsetzen({}); }
    Protokolliert(const Protokolliert&) = delete;
    Protokolliert& operator=(const Protokolliert&) = delete;
};

[[nodiscard]] ino_t inode(const std::string& pfad)
{
    struct stat info {};
    return ::stat(pfad.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(DateiSchreiben, DateiUndOrdnerGesichertUmDieUmbenennung)
{
    TempOrdner ordner;
    const std::string ziel = ordner.datei("p.sft");
    for (const bool gabEs : {false, true}) {
        Protokolliert p;
        ASSERT_TRUE(Datei::schreibenAtomar(ziel, gabEs ? "neu" : "erst"));
        const ino_t neu = inode(ziel);
        const std::vector<Aufruf> erwartet{
            {"Datei gesichert", neu}, {"umbenannt", neu}, {"Ordner gesichert", inode(ordner.pfad().string())}};
        EXPECT_EQ(protokoll, erwartet) << (gabEs ? "ersetzt" : "neu");
    }
}

TEST(DateiSchreiben, AnOrtGeschriebenIstGesichert)
{
    TempOrdner ordner;
    const std::string ziel = ordner.datei("p.sft");
    dateiSchreiben(ziel, "alt");
    ASSERT_EQ(::chmod(ziel.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(ordner.pfad().c_str(), 0555), 0);
    const auto antwort = testhilfen::alsGewoehnlicherNutzer([&] {
        Protokolliert p;
        const auto meldung = Datei::schreibenAtomar(ziel, "neu").meldung();
        return meldung + "|" + std::to_string(protokoll.size()) + "|" +
               (protokoll.empty() ? "" : protokoll[0].was + " " + std::to_string(protokoll[0].inode));
    });
    ASSERT_EQ(::chmod(ordner.pfad().c_str(), 0700), 0);
    ASSERT_TRUE(antwort);
    EXPECT_EQ(*antwort, "|1|Datei gesichert " + std::to_string(inode(ziel)));
    EXPECT_EQ(dateiLesen(ziel), "neu");
}

// Another holds the target's lock, as an in-place save does while it writes: a save by
// rename waits and replaces the file only once the lock is free, and one that cannot get
// it in time fails naming why, the file as it was.
TEST(DateiSchreiben, UmbenennungWartetAufDieSperreDesZiels)
{
    TempOrdner ordner;
    const std::string ziel = ordner.datei("p.sft");
    dateiSchreiben(ziel, "alt");
    const int halter = ::open(ziel.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(halter, 0);
    ASSERT_EQ(::flock(halter, LOCK_EX), 0);
    std::atomic<bool> fertig{false};
    std::thread speichern([&] {
        EXPECT_TRUE(Datei::schreibenAtomar(ziel, "neu"));
        fertig = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fertig.load());
    EXPECT_EQ(dateiLesen(ziel), "alt");
    ::flock(halter, LOCK_UN);
    speichern.join();
    EXPECT_EQ(dateiLesen(ziel), "neu");

    ASSERT_EQ(::flock(halter, LOCK_EX), 0); // the old inode, no longer the target
    const int neuHalter = ::open(ziel.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(neuHalter, LOCK_EX), 0);
    Datei::simuliereSperrfrist(std::chrono::milliseconds(50));
    const auto e = Datei::schreibenAtomar(ziel, "zu spät");
    Datei::simuliereSperrfrist(std::nullopt);
    ::close(neuHalter);
    ::close(halter);
    ASSERT_FALSE(e);
    EXPECT_EQ(e.meldung(),
              "Die Datei kann nicht geschrieben werden (ein anderes Programm hält die Datei gesperrt): " + ziel);
    EXPECT_EQ(dateiLesen(ziel), "neu");
    EXPECT_EQ(ordner.eintraege(), std::vector<std::string>{"p.sft"});
}

} // namespace
