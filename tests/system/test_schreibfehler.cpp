// Writes that fail: the message names the path, the previous file survives whole, no
// temporary file stays behind, and the glyph set in memory is what it was.
#include "export/seed/Export.hpp"
#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/system/SchreiberInhalte.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using MODUL_ALLGEMEIN::Zeichensatz;

enum class Art { Projekt, Export };

[[nodiscard]] const char* artName(Art art)
{
    return art == Art::Projekt ? "Projekt" : "Export";
}

void PrintTo(Art art, std::ostream* aus)
{
    *aus << artName(art);
}

// The message of a failed write; nothing when it went through.
[[nodiscard]] std::optional<std::string> schreiben(Art art, const Zeichensatz& satz, const std::string& pfad)
{
    const std::string meldung = art == Art::Projekt ? Projektdatei::schreiben(satz, pfad).meldung()
                                                    : Export::schreiben(satz, pfad, SchreiberInhalte::DATUM).meldung();
    if (meldung.empty()) {
        return std::nullopt;
    }
    return meldung;
}

[[nodiscard]] std::string inhalt(Art art, const Zeichensatz& satz)
{
    if (art == Art::Projekt) {
        return Projektdatei::text(satz);
    }
    return *Export::text(satz, SchreiberInhalte::DATUM);
}

[[nodiscard]] std::string lesen(const fs::path& pfad)
{
    return testhilfen::dateiFallsVorhanden(pfad.string()).value_or("");
}

void erwarteGleich(const Zeichensatz& a, const Zeichensatz& b)
{
    EXPECT_EQ(a.SYMBOLE, b.SYMBOLE);
    EXPECT_EQ(a.BEMERKUNGEN, b.BEMERKUNGEN);
    EXPECT_EQ(a.DIMENSION2.BREITE, b.DIMENSION2.BREITE);
    EXPECT_EQ(a.DIMENSION2.HOEHE, b.DIMENSION2.HOEHE);
    EXPECT_EQ(a.PROJEKT_NAME, b.PROJEKT_NAME);
    EXPECT_EQ(a.PROJEKT_DATEI, b.PROJEKT_DATEI);
}

using testhilfen::TempOrdner;

class OrdnerIstDatei : public ::testing::TestWithParam<Art> {};

TEST_P(OrdnerIstDatei, MeldetPfadUndLaesstDieDateiStehen)
{
    const Art art = GetParam();
    TempOrdner tmp;
    ASSERT_FALSE(tmp.pfad().empty());
    const fs::path sperre = tmp.pfad() / "Ordner";
    testhilfen::dateiSchreiben(sperre.string(), "kein Ordner\r\n");
    const std::string ziel = (sperre / "Datei.sft").string();

    const auto saetze = SchreiberInhalte::saetze();
    const Zeichensatz vorher = saetze[1];
    const auto fehler = schreiben(art, saetze[1], ziel);

    ASSERT_TRUE(fehler.has_value());
    EXPECT_NE(fehler->find(ziel), std::string::npos) << *fehler;
    EXPECT_EQ(lesen(sperre), "kein Ordner\r\n");
    EXPECT_EQ(tmp.eintraege(), std::vector<std::string>{"Ordner"});
    erwarteGleich(saetze[1], vorher);
}

INSTANTIATE_TEST_SUITE_P(Arten, OrdnerIstDatei, ::testing::Values(Art::Projekt, Art::Export),
                         [](const auto& info) { return std::string(artName(info.param)); });

// The disk fills up after a number of bytes of the new file.
struct SeamFall {
    Art art;
    const char* name;
    std::size_t bytes; // SIZE_MAX: one byte short of the whole new file
};

void PrintTo(const SeamFall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class VolleFestplatte : public ::testing::TestWithParam<SeamFall> {
protected:
    void TearDown() override { Datei::simuliereVolleFestplatte(std::nullopt); }
};

TEST_P(VolleFestplatte, AlteDateiBleibtGanz)
{
    const SeamFall fall = GetParam();
    TempOrdner tmp;
    ASSERT_FALSE(tmp.pfad().empty());
    const auto saetze = SchreiberInhalte::saetze();
    const std::string ziel = (tmp.pfad() / "Ziel mit Blank.sft").string();
    ASSERT_FALSE(schreiben(fall.art, saetze[0], ziel).has_value());
    const std::string alt = lesen(ziel);
    const std::string neu = inhalt(fall.art, saetze[1]);
    ASSERT_EQ(alt, inhalt(fall.art, saetze[0]));

    const Zeichensatz vorher = saetze[1];
    Datei::simuliereVolleFestplatte(fall.bytes == SIZE_MAX ? neu.size() - 1 : fall.bytes);
    const auto fehler = schreiben(fall.art, saetze[1], ziel);

    ASSERT_TRUE(fehler.has_value());
    EXPECT_NE(fehler->find(ziel), std::string::npos) << *fehler;
    EXPECT_NE(fehler->find("kein Platz auf dem Datenträger"), std::string::npos) << *fehler;
    EXPECT_EQ(lesen(ziel), alt);
    EXPECT_EQ(tmp.eintraege(), std::vector<std::string>{"Ziel mit Blank.sft"});
    erwarteGleich(saetze[1], vorher);

    // Once there is room again the same write goes through.
    Datei::simuliereVolleFestplatte(std::nullopt);
    ASSERT_FALSE(schreiben(fall.art, saetze[1], ziel).has_value());
    EXPECT_EQ(lesen(ziel), neu);
}

INSTANTIATE_TEST_SUITE_P(Faelle, VolleFestplatte,
                         ::testing::Values(SeamFall{Art::Projekt, "ProjektSofort", 0},
                                           SeamFall{Art::Projekt, "ProjektNach4096", 4096},
                                           SeamFall{Art::Projekt, "ProjektLetztesByte", SIZE_MAX},
                                           SeamFall{Art::Export, "ExportSofort", 0},
                                           SeamFall{Art::Export, "ExportLetztesByte", SIZE_MAX}),
                         [](const auto& info) { return std::string(info.param.name); });

// A real small file system (tmpfs) that runs out of space or of file entries. Mounting
// needs root; the mount lives in a mount namespace of this process where that is
// allowed, so it goes away with the process even if the test is torn down abnormally.
struct TmpfsFall {
    Art art;
    const char* name;
    bool inodesStattPlatz; // no free file entry, so not even the temporary file can be made
    bool anOrt = false;    // a writable file in a folder the saver (nobody) may not write
};

void PrintTo(const TmpfsFall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class KleinesDateisystem : public ::testing::TestWithParam<TmpfsFall> {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(tmp_.pfad().empty());
        punkt_ = tmp_.pfad() / "mnt";
        fs::create_directory(punkt_);
        if (!eigenerNamensraum_) {
            // Keeps the mount out of the machine's own mount table.
            eigenerNamensraum_ =
                ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        }
        // Room for one project file and a little more; two inodes: the root and one file.
        const char* optionen = GetParam().inodesStattPlatz ? "size=512k,nr_inodes=2" : "size=256k";
        if (::mount("tmpfs", punkt_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, optionen) != 0) {
            const int nummer = errno;
            GTEST_SKIP() << "tmpfs kann nicht eingehängt werden: " << std::strerror(nummer);
        }
        eingehaengt_ = true;
    }
    void TearDown() override
    {
        if (eingehaengt_) {
            EXPECT_EQ(::umount2(punkt_.c_str(), MNT_DETACH), 0) << std::strerror(errno);
        }
    }

    // Fills the file system until a write fails with ENOSPC.
    [[nodiscard]] bool auffuellen()
    {
        const fs::path fueller = punkt_ / "fueller";
        const int fd = ::open(fueller.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            return false;
        }
        const std::string block(4096, 'x');
        int nummer = 0;
        for (;;) {
            const ssize_t n = ::write(fd, block.data(), block.size());
            if (n < 0) {
                nummer = errno;
                break;
            }
        }
        ::close(fd);
        return nummer == ENOSPC;
    }

    static inline bool eigenerNamensraum_ = false;
    TempOrdner tmp_;
    fs::path punkt_;
    bool eingehaengt_ = false;
};

TEST_P(KleinesDateisystem, VollMeldetPfadUndAlteDateiBleibt)
{
    const TmpfsFall fall = GetParam();
    const auto saetze = SchreiberInhalte::saetze();
    const std::string ziel = (punkt_ / "Ziel.sft").string();
    ASSERT_FALSE(schreiben(fall.art, saetze[0], ziel).has_value());
    const std::string alt = lesen(ziel);
    ASSERT_EQ(alt, inhalt(fall.art, saetze[0]));
    if (!fall.inodesStattPlatz) {
        ASSERT_TRUE(auffuellen());
    }
    const auto vorherEintraege = testhilfen::eintraege(punkt_);

    const Zeichensatz vorher = saetze[1];
    std::optional<std::string> fehler;
    if (fall.anOrt) {
        // The new text is longer, so an in-place write would need blocks the disk has not.
        ASSERT_GT(inhalt(fall.art, saetze[1]).size(), alt.size());
        ASSERT_EQ(::chmod(ziel.c_str(), 0666), 0);
        ASSERT_EQ(::chmod(tmp_.pfad().c_str(), 0755), 0);
        ASSERT_EQ(::chmod(punkt_.c_str(), 0555), 0);
        const auto meldung = testhilfen::alsGewoehnlicherNutzer(
            [&] { return schreiben(fall.art, saetze[1], ziel).value_or("geschrieben"); });
        ASSERT_EQ(::chmod(punkt_.c_str(), 0755), 0);
        ASSERT_TRUE(meldung) << "kein gewöhnlicher Nutzer";
        fehler = *meldung;
    } else {
        fehler = schreiben(fall.art, saetze[1], ziel);
    }

    ASSERT_TRUE(fehler.has_value());
    EXPECT_NE(fehler->find(ziel), std::string::npos) << *fehler;
    EXPECT_NE(fehler->find("kein Platz auf dem Datenträger"), std::string::npos) << *fehler;
    EXPECT_EQ(lesen(ziel), alt);
    EXPECT_EQ(testhilfen::eintraege(punkt_), vorherEintraege);
    erwarteGleich(saetze[1], vorher);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KleinesDateisystem,
                         ::testing::Values(TmpfsFall{Art::Projekt, "ProjektKeinPlatz", false},
                                           TmpfsFall{Art::Export, "ExportKeinPlatz", false},
                                           TmpfsFall{Art::Projekt, "ProjektKeinEintrag", true},
                                           TmpfsFall{Art::Export, "ExportKeinEintrag", true},
                                           // An export keeps its length: only a project grows.
                                           TmpfsFall{Art::Projekt, "ProjektAnOrtKeinPlatz", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
