/*
 * Checks how a file's remembered state, with its size and checksum, is compared with what is on
 * disk later. Each table case starts from the same ten bytes and modification time, takes the
 * snapshot, lets a small function act on the file, and then asks whether it counts as changed.
 * Content decides the answer; a new time alone does not. A missing file or a folder yields no
 * snapshot, which is itself a valid state to compare from.
 */
#include "project/Dateikennung.hpp"

#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

namespace {

using testhilfen::TempOrdner;

// Sets access and modification time alike, to whole seconds. A failing ASSERT leaves only this
// helper: the test is marked failed, but its caller runs on.
void mtimeSetzen(const std::string& pfad, long sekunden)
{
    const timespec zeiten[2] = {{sekunden, 0}, {sekunden, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, pfad.c_str(), zeiten, 0), 0);
}

// What another program may do to the file, and whether the editor notices.
TEST(Dateikennung, BemerktJedeAenderungAnderer)
{
    struct Fall {
        const char* name;
        void (*tun)(const std::string& pfad);
        bool geaendert;
    };
    const Fall faelle[] = {
        {"nichts", [](const std::string&) {}, false},
        {"gleich neu geschrieben, alte Zeit",
         [](const std::string& p) {
             testhilfen::dateiSchreiben(p, "16x24\r\nabc");
             mtimeSetzen(p, 1'000'000);
         },
         false},
        {"ein Byte anders, gleiche Größe und Zeit",
         [](const std::string& p) {
             // Still ten bytes with the old time, so comparing size and time alone would miss this
             // change.
             testhilfen::dateiSchreiben(p, "16x24\r\nabd");
             mtimeSetzen(p, 1'000'000);
         },
         true},
        {"gekürzt",
         [](const std::string& p) {
             testhilfen::dateiSchreiben(p, "16x24");
             mtimeSetzen(p, 1'000'000);
         },
         true},
        // Only the time differs: the content says nothing changed (a "touch", a backup tool).
        {"nur berührt", [](const std::string& p) { mtimeSetzen(p, 2'000'000); }, false},
        {"berührt und ein Byte anders",
         [](const std::string& p) {
             testhilfen::dateiSchreiben(p, "16x24\r\nabd");
             mtimeSetzen(p, 2'000'000);
         },
         true},
        {"gelöscht", [](const std::string& p) { std::filesystem::remove(p); }, true},
    };
    for (const auto& f : faelle) {
        TempOrdner ordner;
        const std::string pfad = ordner.datei("p.sft");
        testhilfen::dateiSchreiben(pfad, "16x24\r\nabc");
        mtimeSetzen(pfad, 1'000'000);
        const auto vorher = Dateikennung::lesen(pfad);
        ASSERT_TRUE(vorher);
        // 5 for "16x24", 2 for the line end, 3 for "abc".
        EXPECT_EQ(vorher->groesse, 10U);
        EXPECT_EQ(vorher->pruefsumme, Dateikennung::pruefsumme("16x24\r\nabc"));
        f.tun(pfad);
        EXPECT_EQ(Dateikennung::geaendert(vorher, pfad), f.geaendert) << f.name;
    }
}

// An empty snapshot stands for "there was no file": still none is unchanged, one that has appeared
// is a change.
TEST(Dateikennung, KeineDateiIstKeineKennung)
{
    TempOrdner ordner;
    EXPECT_FALSE(Dateikennung::lesen(ordner.datei("fehlt.sft")));
    EXPECT_FALSE(Dateikennung::lesen(ordner.pfad())); // a folder
    EXPECT_FALSE(Dateikennung::geaendert(std::nullopt, ordner.datei("fehlt.sft")));
    testhilfen::dateiSchreiben(ordner.datei("neu.sft"), "x");
    EXPECT_TRUE(Dateikennung::geaendert(std::nullopt, ordner.datei("neu.sft"))); // made by another program
}

} // namespace
