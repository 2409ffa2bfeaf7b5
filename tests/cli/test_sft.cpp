// The `sft` command line itself: help, version and usage errors, run in-process.
#include "tests/cli/SftLauf.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lauf = testhilfen::ProzessLauf;

// Each test goes through this helper and judges the three parts of its result: the exit status,
// standard output (`aus`) and standard error (`fehler`).
[[nodiscard]] Lauf sft(const std::vector<std::string>& argumente)
{
    return testhilfen::sftLaufen(argumente);
}

// Both help tests loop over this list, so a subcommand missing here is checked by neither.
// `metrics`, `size` and `completion` are not in it; the completion test below names them.
const std::vector<std::string> BEFEHLE{"export", "show", "import", "verify", "lint", "diff"};

TEST(Sft, HilfeNenntJedenBefehl)
{
    const Lauf l = sft({"--help"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.fehler, "");
    EXPECT_NE(l.aus.find("Aufruf: sft"), std::string::npos) << l.aus;
    for (const auto& befehl : BEFEHLE) {
        // The line break, the two spaces and the trailing space tie the match to an entry of the
        // command list; the bare word inside a sentence would not count.
        EXPECT_NE(l.aus.find("\n  " + befehl + " "), std::string::npos) << befehl << "\n" << l.aus;
    }
}

TEST(Sft, HilfeJedesBefehls)
{
    for (const auto& befehl : BEFEHLE) {
        for (const char* option : {"--help", "-h"}) {
            const Lauf l = sft({befehl, option});
            EXPECT_EQ(l.status, 0) << befehl;
            EXPECT_EQ(l.fehler, "") << befehl;
            // `rfind` with position 0 can match only at the very start, so this demands that the
            // help opens with the usage line of this subcommand.
            EXPECT_EQ(l.aus.rfind("Aufruf: sft " + befehl + " ", 0), 0u) << befehl << "\n" << l.aus;
        }
    }
}

// What an option needs or excludes is named in German, like the rest of the help.
TEST(Sft, HilfeNenntAbhaengigkeitenDeutsch)
{
    const Lauf metrics = sft({"metrics", "--help"});
    EXPECT_NE(metrics.aus.find("Ben\xC3\xB6tigt: --proportional"), std::string::npos) << metrics.aus;
    const Lauf import = sft({"import", "--help"});
    EXPECT_NE(import.aus.find("Schlie\xC3\x9Ft aus: --pixel-size"), std::string::npos) << import.aus;
    for (const Lauf* l : {&metrics, &import}) {
        EXPECT_EQ(l->aus.find("Needs"), std::string::npos) << l->aus;
        EXPECT_EQ(l->aus.find("Excludes"), std::string::npos) << l->aus;
    }
}

TEST(Sft, Version)
{
    const Lauf l = sft({"--version"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus, std::string("sft ") + ZEICHENSATZ_VERSION + "\n");
    EXPECT_EQ(l.fehler, "");
}

struct Aufruffehler {
    std::vector<std::string> argumente;
    std::string meldung; // the first line on standard error
};

TEST(Sft, AufruffehlerMitStatusZweiUndDeutscherMeldung)
{
    // Umlauts and quotation marks are written as UTF-8 bytes. A literal is split where the next
    // character is itself a hex digit: without the break, `\x9E` followed by `0`, or `\xB6`
    // followed by `c`, would be read as one longer escape.
    const std::vector<Aufruffehler> faelle{
        {{}, "sft: kein Befehl angegeben"},
        {{"bogus"}, "sft: unbekannter Befehl: bogus"},
        {{"--bogus"}, "sft: unbekannte Option: --bogus"},
        {{"show"}, "sft show: Pflichtangabe fehlt: PROJEKT"},
        {{"show", "a.sft", "--bogus"}, "sft show: unbekannte Option: --bogus"},
        {{"import", "--pixel-size", "0", "-o", "x.sft", "f.ttf"},
         "sft import: ung\xC3\xBCltiger Wert: --pixel-size: \xE2\x80\x9E"
         "0\xE2\x80\x9C liegt nicht zwischen 1 und 1000"},
        {{"export", "--format", "png", "--scale", "abc", "a.sft"},
         "sft export: ung\xC3\xBCltiger Wert: --scale: \xE2\x80\x9E"
         "abc\xE2\x80\x9C ist keine Zahl"},
        {{"import", "--dimension", "256x256", "-o", "x.sft", "f.ttf"},
         "sft import: ung\xC3\xBCltiger Wert: --dimension: 256x256: jede Seite h\xC3\xB6"
         "chstens 255 Pixel"},
        {{"import", "--pixel-size", "9", "--strike", "9", "-o", "x.sft", "f.ttf"},
         "sft import: --pixel-size und --strike schlie\xC3\x9F"
         "en einander aus"},
    };
    for (const auto& f : faelle) {
        const Lauf l = sft(f.argumente);
        const std::string aufruf = ::testing::PrintToString(f.argumente);
        EXPECT_EQ(l.status, 2) << aufruf;
        EXPECT_EQ(l.aus, "") << aufruf;
        // Only the first line is compared exactly. If there is no line break, `find` gives `npos`
        // and `substr` takes the whole text.
        EXPECT_EQ(l.fehler.substr(0, l.fehler.find('\n')), f.meldung) << aufruf;
        // The leading line break means the pointer to the help has to stand on a line after the
        // message.
        EXPECT_NE(l.fehler.find("\nHilfe: sft "), std::string::npos) << aufruf << l.fehler;
    }
}

} // namespace

namespace {

// The completion is written from the parser's own tables: bash completes the subcommands,
// each one's options and the names of formats, layouts and bit orders.
TEST(Sft, BashVervollstaendigungAusDenOptionen)
{
    const Lauf skript = sft({"completion"});
    // Without a script there is nothing for bash to load, so the test stops here instead of
    // failing again in each case.
    ASSERT_EQ(skript.status, 0) << skript.fehler;
    testhilfen::TempOrdner ordner;
    testhilfen::dateiSchreiben(ordner.datei("sft.bash"), skript.aus);
    struct Fall {
        // Pasted unquoted into a bash array, so `''` becomes an empty last word: `sft export
        // --format ''` gives four words and COMP_CWORD 3.
        std::string woerter; // the command line so far; the last word is being completed
        std::string erwartet;
    };
    // The candidates are compared as one string, order included, so a new subcommand, format or
    // layout has to be added here at its place.
    const std::vector<Fall> faelle{
        {"sft ''", "help export show import verify lint diff metrics size completion --help --version"},
        {"sft export --format ''", "asm c bin bdf psf psf1 png gfx lvgl lvgl-bin hd44780 ttf woff2 otb u8g2 u8x8"},
        {"sft verify --layout ''", "rows columns pages"},
        {"sft lint --bit-order ''", "msb lsb"},
        {"sft export --co", "--codes --columns"},
        {"sft import --pi", "--pixel-size"},
        {"sft help ve", "verify"},
    };
    for (const auto& f : faelle) {
        // Bash normally fills COMP_WORDS and COMP_CWORD itself before it calls the completion
        // function. Here they are set by hand, `_sft` is called directly, and `[*]` joins its
        // answers with spaces. The script is sourced by its bare name, which is why the shell is
        // given the temporary folder.
        const std::string befehl = "source sft.bash; COMP_WORDS=(" + f.woerter +
                                   "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _sft; echo \"${COMPREPLY[*]}\"";
        const auto lauf = testhilfen::prozessStarten("/bin/bash", {"-c", befehl}, {ordner.pfad()});
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.aus, f.erwartet + "\n") << f.woerter;
    }
}

} // namespace
