// Adding a subcommand: write cli/Befehl<Name>.cpp (and name it in cli/CMakeLists.txt) defining
// `void Sft::befehl<Name>(CLI::App&, Kontext&)` that wires CLI11 options to a function of the
// layer it drives, and add one line X(<Name>, "<name on the command line>", <status of a failed
// write>) to SFT_BEFEHLE below.
// A shared group of options is one file too (cli/LayoutOptionen.hpp): a struct of values, a
// function that adds them to a subcommand and one that reads them.
#include "cli/Sft.hpp"

#include "cli/Befehl.hpp"
#include "cli/Hilfe.hpp"

#include <algorithm>
#include <exception>
#include <iterator>
#include <new>
#include <string_view>

// clang-format off
// The third column: the exit status when standard output cannot be written. verify, diff and
// lint answer 1 for "different" or "findings", so for them it is trouble, 2, as for cmp and diff.
#define SFT_BEFEHLE(X)                  \
    X(Export, "export", FEHLER)         \
    X(Show, "show", FEHLER)             \
    X(Import, "import", FEHLER)         \
    X(Verify, "verify", AUFRUF_FEHLER)  \
    X(Lint, "lint", AUFRUF_FEHLER)      \
    X(Diff, "diff", AUFRUF_FEHLER)      \
    X(Metrics, "metrics", FEHLER)       \
    X(Size, "size", FEHLER)             \
    X(Completion, "completion", FEHLER)
// clang-format on

namespace Sft {

#define SFT_DEKLARATION(NAME, AUFRUF, SCHREIBFEHLER) Anmeldung befehl##NAME;
SFT_BEFEHLE(SFT_DEKLARATION)
#undef SFT_DEKLARATION

namespace {

struct Befehlseintrag {
    std::string_view aufruf;
    Anmeldung* anmelden;
    int schreibFehler;
};

#define SFT_EINTRAG(NAME, AUFRUF, SCHREIBFEHLER) Befehlseintrag{AUFRUF, befehl##NAME, SCHREIBFEHLER},
constexpr Befehlseintrag ALLE_BEFEHLE[] = {SFT_BEFEHLE(SFT_EINTRAG)};
#undef SFT_EINTRAG

// The subcommand the first argument names, if it names one. Building every subcommand with
// all its options is most of what a start costs; a call that names one needs only that one.
[[nodiscard]] const Befehlseintrag* gewaehlterBefehl(const std::vector<std::string>& argumente)
{
    if (argumente.empty()) {
        return nullptr;
    }
    // The completion is written from every subcommand, so it needs them all.
    if (argumente[0] == "completion") {
        return nullptr;
    }
    const auto* treffer = std::find_if(std::begin(ALLE_BEFEHLE), std::end(ALLE_BEFEHLE),
                                       [&](const Befehlseintrag& b) { return b.aufruf == argumente[0]; });
    return treffer == std::end(ALLE_BEFEHLE) ? nullptr : treffer;
}

} // namespace

namespace {

// "sft help" and "sft help BEFEHL" are the help of sft and of that command.
[[nodiscard]] std::vector<std::string> hilfeUmschreiben(const std::vector<std::string>& argumente)
{
    if (argumente.empty() || argumente[0] != "help" || argumente.size() > 2) {
        return argumente;
    }
    if (argumente.size() == 1) {
        return {"--help"};
    }
    return {argumente[1], "--help"};
}

// What went to standard output must have arrived: a full disk or a closed pipe is an
// error, whatever the command found; its status is the command's own for that.
[[nodiscard]] int ausgabePruefen(std::ostream& aus, std::ostream& fehler, const CLI::App& sft, int status)
{
    aus.flush();
    if (!aus) {
        const auto gewaehlt = sft.get_subcommands();
        const std::string befehl = gewaehlt.empty() ? std::string() : gewaehlt[0]->get_name();
        fehler << (befehl.empty() ? "sft" : "sft " + befehl) << ": die Standardausgabe kann nicht geschrieben werden\n"
               << std::flush;
        const auto* e = std::find_if(std::begin(ALLE_BEFEHLE), std::end(ALLE_BEFEHLE),
                                     [&](const Befehlseintrag& b) { return b.aufruf == befehl; });
        return e == std::end(ALLE_BEFEHLE) ? FEHLER : e->schreibFehler;
    }
    return status;
}

} // namespace

int ausfuehren(const std::vector<std::string>& eingabe, std::ostream& aus, std::ostream& fehler)
{
    const std::vector<std::string> argumente = hilfeUmschreiben(eingabe);
    Kontext kontext{aus, fehler, ZEICHENSATZ_VERSION};
    CLI::App sft("Zeichensatz-Projekte (.sft) auf der Kommandozeile.", "sft");
    deutscheHilfe(sft);
    sft.set_version_flag("--version", "sft " + kontext.version, "Version");
    sft.require_subcommand(1);
    sft.footer("Hilfe zu einem Befehl: sft help BEFEHL oder sft BEFEHL --help\n"
               "Dateiname \"-\": die Standardeingabe, bei -o die Standardausgabe.\n"
               "Exit-Status: 0 Erfolg, 1 Fehler, 2 Aufruffehler; verify, diff und lint wie cmp und diff:\n"
               "0 gleich oder ohne Befund, 1 verschieden oder Befunde, 2 Datei nicht lesbar, Aufruffehler oder\n"
               "Standardausgabe nicht schreibbar.");
    // Without a subcommand's name (help, version, a usage error) all are there: the help lists them.
    if (const Befehlseintrag* gewaehlt = gewaehlterBefehl(argumente)) {
        gewaehlt->anmelden(sft, kontext);
    } else {
        for (const Befehlseintrag& befehl : ALLE_BEFEHLE) {
            befehl.anmelden(sft, kontext);
        }
    }
    for (CLI::App* befehl : sft.get_subcommands([](const CLI::App*) { return true; })) {
        befehl->group("Befehle");
        befehl->set_version_flag("--version", "sft " + befehl->get_name() + " " + kontext.version, "Version");
        // Each subcommand makes its help flag before it takes the group name over.
        if (CLI::Option* hilfe = befehl->get_help_ptr()) {
            hilfe->group("Optionen");
        }
        if (CLI::Option* version = befehl->get_version_ptr()) {
            version->group("Optionen");
        }
    }

    if (!argumente.empty() && argumente[0].rfind('-', 0) != 0 &&
        sft.get_subcommands([&](const CLI::App* befehl) { return befehl->check_name(argumente[0]); }).empty()) {
        fehler << "sft: unbekannter Befehl: " << argumente[0] << "\nHilfe: sft --help\n" << std::flush;
        return AUFRUF_FEHLER;
    }
    std::vector<std::string> fuerCli11 = argumente;
    std::reverse(fuerCli11.begin(), fuerCli11.end()); // CLI11 takes the last argument first

    const auto gewaehlterName = [&sft] {
        const auto gewaehlt = sft.get_subcommands();
        return gewaehlt.empty() ? std::string("sft") : "sft " + gewaehlt[0]->get_name();
    };
    try {
        sft.parse(fuerCli11);
    } catch (const CLI::CallForHelp&) {
        aus << sft.help();
        return ausgabePruefen(aus, fehler, sft, ERFOLG);
    } catch (const CLI::CallForAllHelp&) {
        aus << sft.help("", CLI::AppFormatMode::All);
        return ausgabePruefen(aus, fehler, sft, ERFOLG);
    } catch (const CLI::CallForVersion& e) {
        aus << e.what() << '\n';
        return ausgabePruefen(aus, fehler, sft, ERFOLG);
    } catch (const CLI::ParseError& e) {
        if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr && !sft.remaining().empty() &&
            sft.get_subcommands().empty()) {
            // CLI11 misses the subcommand before it gets to what it did not understand.
            fehler << "sft: unbekannte Option: " << sft.remaining()[0] << "\nHilfe: sft --help\n" << std::flush;
            return AUFRUF_FEHLER;
        }
        const std::string wer = gewaehlterName();
        fehler << wer << ": " << deutsch(e) << "\nHilfe: " << wer << " --help\n" << std::flush;
        return AUFRUF_FEHLER;
    } catch (const std::bad_alloc&) {
        fehler << gewaehlterName() << ": zu wenig Arbeitsspeicher\n" << std::flush;
        return FEHLER;
    } catch (const std::exception& e) {
        // Whatever a subcommand did not expect ends the program with a message, not a crash.
        fehler << gewaehlterName() << ": " << e.what() << '\n' << std::flush;
        return FEHLER;
    }
    return ausgabePruefen(aus, fehler, sft, kontext.status);
}

} // namespace Sft
