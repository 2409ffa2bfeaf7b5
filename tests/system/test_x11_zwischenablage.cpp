// The clipboard under a real X server, offered by another program (xclip): a text far
// larger than any glyph is refused by the size its owner announces, without fetching it,
// and a small one is pasted as ever.
#include "ui/bild/Zwischenablage.hpp"

#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

// xclip owning the clipboard with a file's content, until the test ends.
class Anbieter {
public:
    explicit Anbieter(const std::string& datei)
    {
        std::string programm = "xclip";
        std::string a1 = "-quiet";
        std::string a2 = "-selection";
        std::string a3 = "clipboard";
        std::string a4 = "-i";
        std::string a5 = datei;
        char* argv[] = {programm.data(), a1.data(), a2.data(), a3.data(), a4.data(), a5.data(), nullptr};
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (::posix_spawnp(&pid_, "xclip", &aktionen, nullptr, argv, environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&aktionen);
    }
    ~Anbieter()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Anbieter(const Anbieter&) = delete;
    Anbieter& operator=(const Anbieter&) = delete;
    [[nodiscard]] bool laeuft() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

// Waits until another program owns the clipboard with text.
[[nodiscard]] bool warteAufAngebot()
{
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < ende) {
        QCoreApplication::processEvents();
        const QClipboard* ablage = QGuiApplication::clipboard();
        if (!ablage->ownsClipboard() && ablage->mimeData() != nullptr && ablage->mimeData()->hasText()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

[[nodiscard]] long spitzeKb()
{
    rusage nutzung{};
    ::getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss;
}

class X11Zwischenablage : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "braucht einen X-Server (xvfb-run)";
        }
    }
    testhilfen::TempOrdner ordner_;
};

TEST_F(X11Zwischenablage, RiesigerTextWirdNachSeinerGroesseAbgelehntOhneIhnZuHolen)
{
    const std::string datei = ordner_.datei("gross.txt");
    constexpr std::size_t BYTES = std::size_t{100} << 20U;
    {
        std::ofstream aus(datei, std::ios::binary);
        const std::string zeile = std::string(1023, '1') + "\n";
        for (std::size_t n = 0; n < BYTES; n += zeile.size()) {
            aus << zeile;
        }
    }
    Anbieter anbieter(datei);
    ASSERT_TRUE(anbieter.laeuft()) << "xclip fehlt (scripts/install-deps)";
    ASSERT_TRUE(warteAufAngebot());
    const long vorher = spitzeKb();
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    EXPECT_FALSE(Zwischenablage::einfuegbar(daten));
    EXPECT_FALSE(Zwischenablage::lesen(daten));
    const QString meldung = Zwischenablage::keineGlyphe(daten);
    // xclip announces no size for what it sends in pieces: its pieces are counted.
    EXPECT_TRUE(meldung.startsWith(
        QStringLiteral("Der Text in der Zwischenablage ist zu groß für eine Glyphe (%1 Bytes;").arg(BYTES)))
        << meldung.toStdString();
    // Not kept: 100 MB of text would raise the peak by far more than this.
    EXPECT_LT(spitzeKb() - vorher, 20 * 1024L);
    // And the offer is still there for others, whole.
    const auto danach = testhilfen::prozessStarten("/usr/bin/xclip", {"-o", "-selection", "clipboard"});
    EXPECT_EQ(danach.status, 0);
    EXPECT_EQ(danach.aus.size(), BYTES);
}

TEST_F(X11Zwischenablage, KleinerTextWirdEingefuegt)
{
    const std::string datei = ordner_.datei("klein.txt");
    testhilfen::dateiSchreiben(datei, "101\n010\n");
    Anbieter anbieter(datei);
    ASSERT_TRUE(anbieter.laeuft()) << "xclip fehlt (scripts/install-deps)";
    ASSERT_TRUE(warteAufAngebot());
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(Zwischenablage::einfuegbar(daten));
    const auto vorlage = Zwischenablage::lesen(daten);
    ASSERT_TRUE(vorlage);
    EXPECT_EQ(vorlage->breite, 3);
    EXPECT_EQ(vorlage->hoehe, 2);
    EXPECT_EQ(vorlage->pixel, (std::vector<bool>{true, false, true, false, true, false}));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
