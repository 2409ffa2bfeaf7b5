#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"

#include "tests/support/Hilfen.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using testhilfen::dateiLesen;
using testhilfen::dateiSchreiben;
using testhilfen::TempOrdner;

namespace {

// Restores normal writing however the test ends.
struct VolleFestplatte {
    explicit VolleFestplatte(std::size_t bytes) { Datei::simuliereVolleFestplatte(bytes); }
    ~VolleFestplatte() { Datei::simuliereVolleFestplatte(std::nullopt); }
    VolleFestplatte(const VolleFestplatte&) = delete;
    VolleFestplatte& operator=(const VolleFestplatte&) = delete;
};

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
    std::filesystem::create_symlink("echt/p.sft", verweis);

    ASSERT_TRUE(Datei::schreibenAtomar(verweis, "neu"));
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

} // namespace
