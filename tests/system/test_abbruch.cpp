// A writer killed with SIGKILL at random moments must leave at the target either the
// whole old file or the whole new one, never a part and, once written, never nothing.
#include "export/seed/Export.hpp"
#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"
#include "tests/system/SchreiberInhalte.hpp"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int ANZAHL_ABBRUECHE = 250;

struct Art {
    const char* name;      // the writer's mode
    const char* dateiName; // target file name
};

void PrintTo(const Art& art, std::ostream* aus)
{
    *aus << art.name;
}

// The two contents the writer alternates between, as whole files.
[[nodiscard]] std::array<std::string, 2> erwarteteInhalte(const Art& art)
{
    const auto saetze = SchreiberInhalte::saetze();
    std::array<std::string, 2> inhalte;
    for (std::size_t i = 0; i < 2; ++i) {
        if (std::string(art.name) == "projekt") {
            inhalte[i] = Projektdatei::text(saetze[i]);
        } else {
            inhalte[i] = *Export::text(saetze[i], SchreiberInhalte::DATUM);
        }
    }
    return inhalte;
}

// Temporary files a killed write may leave: ".zs_" 16 hex digits "_" 8 hex digits ".tmp",
// whatever the target is called.
[[nodiscard]] bool istTempDatei(const std::string& name)
{
    const std::string anfang = ".zs_";
    const std::string ende = ".tmp";
    return name.size() == anfang.size() + 16 + 1 + 8 + ende.size() && name.compare(0, anfang.size(), anfang) == 0 &&
           name.compare(name.size() - ende.size(), ende.size(), ende) == 0;
}

[[nodiscard]] int tempDateienIn(const fs::path& ordner, const std::string& ziel)
{
    int temps = 0;
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        const std::string name = eintrag.path().filename().string();
        if (name != ziel) {
            EXPECT_TRUE(istTempDatei(name)) << "unerwartete Datei " << name;
            ++temps;
        }
    }
    return temps;
}

class Abbruch : public ::testing::TestWithParam<Art> {
protected:
    testhilfen::TempOrdner ordner_;
};

// The writer alternates the two contents at `ziel` and reports each completed write on
// its standard output.
[[nodiscard]] testhilfen::Kind starten(const std::string& art, const std::string& ziel)
{
    return testhilfen::mitRohrStarten(ZEICHENSATZ_SCHREIBER, {art, ziel});
}

// Waits until the writer reports its first completed write, at most `frist`.
[[nodiscard]] bool warteAufBereit(int fd, std::chrono::milliseconds frist)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(frist.count())) <= 0) {
        return false;
    }
    char zeichen = 0;
    return ::read(fd, &zeichen, 1) == 1;
}

TEST_P(Abbruch, ZielIstImmerGanzAltOderGanzNeu)
{
    const Art art = GetParam();
    const auto inhalte = erwarteteInhalte(art);
    ASSERT_FALSE(inhalte[0].empty());
    ASSERT_NE(inhalte[0], inhalte[1]);
    const fs::path ziel = ordner_.pfad() / art.dateiName;

    std::mt19937 zufall(std::random_device{}());
    // Mostly within one write, sometimes several writes later.
    std::uniform_int_distribution<int> wartezeitUs(0, 4000);
    std::bernoulli_distribution aufBereitWarten(0.5);

    int nichtGanz = 0;
    int gestoppteSchreibvorgaenge = 0; // kills that left a temporary file behind
    int tempDateien = 0;
    for (int lauf = 0; lauf < ANZAHL_ABBRUECHE; ++lauf) {
        testhilfen::Kind kind = starten(art.name, ziel.string());
        ASSERT_GT(kind.pid, 0) << "schreiber lässt sich nicht starten: " << ZEICHENSATZ_SCHREIBER;
        // The first run must have written once, or there would be nothing to check.
        bool bereit = true;
        if (lauf == 0 || aufBereitWarten(zufall)) {
            bereit = warteAufBereit(kind.ausgabe, std::chrono::seconds(10));
        }
        if (bereit) {
            std::this_thread::sleep_for(std::chrono::microseconds(wartezeitUs(zufall)));
        }
        ::kill(kind.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(kind.pid, &status, 0), kind.pid);
        ::close(kind.ausgabe);
        ASSERT_TRUE(bereit) << "schreiber hat in 10 s nicht einmal geschrieben";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "schreiber endete von selbst (Status " << status << ") in Lauf " << lauf;

        const auto gelesen = testhilfen::dateiFallsVorhanden(ziel.string());
        const bool vorhanden = gelesen.has_value();
        const std::string jetzt = gelesen.value_or("");
        if (!vorhanden || (jetzt != inhalte[0] && jetzt != inhalte[1])) {
            // The first few are enough to see what went wrong.
            if (++nichtGanz <= 5) {
                ADD_FAILURE() << "Lauf " << lauf << ": " << (vorhanden ? "unvollständige" : "fehlende") << " Datei, "
                              << jetzt.size() << " Bytes";
            }
        }

        const int temps = tempDateienIn(ordner_.pfad(), art.dateiName);
        // A killed write leaves at most its own temporary file.
        ASSERT_LE(temps - tempDateien, 1) << "Lauf " << lauf;
        if (temps > tempDateien) {
            ++gestoppteSchreibvorgaenge;
        }
        tempDateien = temps;
    }

    std::printf("%s: %d Abbrüche, %d nicht ganze Dateien, %d mitten im Schreiben, %d Temp-Dateien übrig\n", art.name,
                ANZAHL_ABBRUECHE, nichtGanz, gestoppteSchreibvorgaenge, tempDateien);
    RecordProperty("abbrueche", ANZAHL_ABBRUECHE);
    RecordProperty("nicht_ganz", nichtGanz);
    RecordProperty("temp_dateien", tempDateien);
    EXPECT_EQ(nichtGanz, 0);
    // The next save clears what killed saves left.
    const auto saetze = SchreiberInhalte::saetze();
    const std::string meldung = std::string(art.name) == "projekt"
                                    ? Projektdatei::schreiben(saetze[0], ziel.string()).meldung()
                                    : Export::schreiben(saetze[0], ziel.string(), SchreiberInhalte::DATUM).meldung();
    ASSERT_EQ(meldung, "");
    EXPECT_EQ(tempDateienIn(ordner_.pfad(), art.dateiName), 0);
    // Without a kill inside a write the run shows nothing about atomic writing.
    EXPECT_GT(gestoppteSchreibvorgaenge, 0) << "kein Abbruch hat einen Schreibvorgang getroffen";
}

INSTANTIATE_TEST_SUITE_P(Schreiber, Abbruch,
                         ::testing::Values(Art{"projekt", "Projekt.sft"}, Art{"export", "OUT_16x24.asm"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Several editors saving the same file at once: no save fails because of another (one
// save's cleanup must never take another's new temporary), the target is a whole version
// whenever it is read, and nothing is left once they are done.
TEST(Gleichzeitig, SpeichernStoertSichNicht)
{
    testhilfen::TempOrdner ordner;
    const Art art{"projekt", "Projekt.sft"};
    const auto inhalte = erwarteteInhalte(art);
    const fs::path ziel = ordner.pfad() / art.dateiName;
    constexpr int SCHREIBER = 4;
    std::vector<testhilfen::Kind> kinder;
    for (int i = 0; i < SCHREIBER; ++i) {
        kinder.push_back(starten(art.name, ziel.string()));
        ASSERT_GT(kinder.back().pid, 0);
    }
    for (const auto& kind : kinder) {
        ASSERT_TRUE(warteAufBereit(kind.ausgabe, std::chrono::seconds(10)));
    }
    int gelesen = 0;
    int nichtGanz = 0;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < ende) {
        const auto jetzt = testhilfen::dateiFallsVorhanden(ziel.string());
        ++gelesen;
        if (!jetzt || (*jetzt != inhalte[0] && *jetzt != inhalte[1])) {
            ++nichtGanz;
        }
    }
    for (const auto& kind : kinder) {
        ::kill(kind.pid, SIGKILL);
    }
    for (const auto& kind : kinder) {
        int status = 0;
        ASSERT_EQ(::waitpid(kind.pid, &status, 0), kind.pid);
        ::close(kind.ausgabe);
        // A writer ends by itself only when a save failed (its message is on stderr).
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "ein Speichern schlug fehl";
    }
    EXPECT_GT(gelesen, 0);
    EXPECT_EQ(nichtGanz, 0) << "von " << gelesen;
    ASSERT_EQ(Projektdatei::schreiben(SchreiberInhalte::saetze()[0], ziel.string()).meldung(), "");
    EXPECT_EQ(tempDateienIn(ordner.pfad(), art.dateiName), 0);
}

// Saves written in place (a folder the saver may not make files in) running at once, a
// long one and a short one, again and again: each reports success and the file is
// always one of them whole, never the start of one with the other's end.
TEST(Gleichzeitig, AnOrtSpeichernIstImmerGanz)
{
    testhilfen::TempOrdner ordner;
    const std::string ziel = ordner.datei("p.sft");
    const std::array<std::string, 2> inhalte{std::string(100000, 'L'), std::string(20000, 'k')};
    testhilfen::dateiSchreiben(ziel, inhalte[1]);
    ASSERT_EQ(::chmod(ziel.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(ordner.pfad().c_str(), 0555), 0);
    const auto bericht = testhilfen::alsGewoehnlicherNutzer([&] {
        constexpr int RUNDEN = 200;
        int nichtGanz = 0;
        std::string fehler;
        for (int runde = 0; runde < RUNDEN; ++runde) {
            std::atomic<int> bereit{0};
            std::array<std::string, 2> meldungen;
            const auto speichern = [&](std::size_t i) {
                ++bereit;
                while (bereit.load() < 2) {
                }
                meldungen[i] =
                    Datei::schreibenAtomar(ziel, inhalte[(i + static_cast<std::size_t>(runde)) % 2]).meldung();
            };
            std::thread a(speichern, 0);
            std::thread b(speichern, 1);
            a.join();
            b.join();
            for (const auto& m : meldungen) {
                fehler += m.empty() ? "" : m + "\n";
            }
            const auto jetzt = testhilfen::dateiLesen(ziel);
            nichtGanz += jetzt != inhalte[0] && jetzt != inhalte[1] ? 1 : 0;
        }
        return std::to_string(nichtGanz) + " von " + std::to_string(RUNDEN) + " nicht ganz\n" + fehler;
    });
    ASSERT_EQ(::chmod(ordner.pfad().c_str(), 0700), 0);
    ASSERT_TRUE(bericht) << "kein gewöhnlicher Nutzer";
    EXPECT_EQ(*bericht, "0 von 200 nicht ganz\n");
    EXPECT_EQ(ordner.eintraege(), std::vector<std::string>{"p.sft"});
}

} // namespace
