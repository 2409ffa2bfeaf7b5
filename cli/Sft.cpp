// Adding a subcommand: write cli/Befehl<Name>.cpp (it is built by its name) defining
// `void Sft::befehl<Name>(CLI::App&, Kontext&)` that wires CLI11 options to a function of the
// layer it drives, and add one line X(<Name>, "<name on the command line>") to SFT_BEFEHLE below.
#include "cli/Sft.hpp"

#include "cli/Befehl.hpp"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string_view>

// clang-format off
#define SFT_BEFEHLE(X)    \
    X(Export, "export") \
    X(Show, "show")     \
    X(Import, "import") \
    X(Verify, "verify") \
    X(Lint, "lint")     \
    X(Diff, "diff")
// clang-format on

namespace Sft {

#define SFT_DEKLARATION(NAME, AUFRUF) Anmeldung befehl##NAME;
SFT_BEFEHLE(SFT_DEKLARATION)
#undef SFT_DEKLARATION

namespace {

struct Befehlseintrag {
    std::string_view aufruf;
    Anmeldung* anmelden;
};

#define SFT_EINTRAG(NAME, AUFRUF) Befehlseintrag{AUFRUF, befehl##NAME},
constexpr Befehlseintrag ALLE_BEFEHLE[] = {SFT_BEFEHLE(SFT_EINTRAG)};
#undef SFT_EINTRAG

// The subcommand the first argument names, if it names one. Building every subcommand with
// all its options is most of what a start costs; a call that names one needs only that one.
[[nodiscard]] const Befehlseintrag* gewaehlterBefehl(const std::vector<std::string>& argumente)
{
    if (argumente.empty()) {
        return nullptr;
    }
    const auto* treffer = std::find_if(std::begin(ALLE_BEFEHLE), std::end(ALLE_BEFEHLE),
                                       [&](const Befehlseintrag& b) { return b.aufruf == argumente[0]; });
    return treffer == std::end(ALLE_BEFEHLE) ? nullptr : treffer;
}

// The part of a CLI11 message after its last ": ", which names what was given.
[[nodiscard]] std::string nachDoppelpunkt(const std::string& text)
{
    const auto p = text.rfind(": ");
    return p == std::string::npos ? text : text.substr(p + 2);
}

} // namespace

// CLI11 speaks English; the user gets German. (Its errors carry the subcommand's name, not
// their kind, so the kind is told by type.)
std::string deutsch(const CLI::ParseError& e)
{
    const std::string text = e.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
        return (text.find("arguments were") != std::string::npos ? "unerwartete Argumente: "
                                                                 : "unerwartetes Argument: ") +
               nachDoppelpunkt(text);
    }
    if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr) {
        if (text.rfind("A subcommand", 0) == 0) {
            return "kein Befehl angegeben";
        }
        const auto p = text.find(" is required");
        return "Pflichtangabe fehlt: " + (p == std::string::npos ? text : text.substr(0, p));
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
        const auto p = text.find(':');
        return p == std::string::npos ? "falsche Anzahl Werte: " + text
                                      : "Option " + text.substr(0, p) + " braucht einen Wert";
    }
    if (dynamic_cast<const CLI::ConversionError*>(&e) != nullptr ||
        dynamic_cast<const CLI::ValidationError*>(&e) != nullptr) {
        return "ung\xC3\xBCltiger Wert: " + text;
    }
    return "ung\xC3\xBCltiger Aufruf: " + text;
}

namespace {

// CLI11's help with the usage line first, as sft2asm's help has it.
class Hilfeformat : public CLI::Formatter {
public:
    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override
    {
        if (mode == CLI::AppFormatMode::Sub) {
            return make_expanded(app);
        }
        std::string text = make_usage(app, std::move(name));
        const std::string beschreibung = make_description(app);
        if (!beschreibung.empty()) {
            text.append("\n").append(beschreibung);
        }
        return text.append(make_positionals(app))
            .append(make_groups(app, mode))
            .append(make_subcommands(app, mode))
            .append("\n")
            .append(make_footer(app));
    }
};

} // namespace

// German headings for CLI11's help; the subcommands copy the formatter when added.
void deutscheHilfe(CLI::App& sft)
{
    auto formatierer = std::make_shared<Hilfeformat>();
    formatierer->label("Usage", "Aufruf");
    formatierer->label("OPTIONS", "OPTIONEN");
    formatierer->label("Positionals", "Argumente");
    formatierer->label("SUBCOMMAND", "BEFEHL");
    formatierer->label("SUBCOMMANDS", "BEFEHLE");
    formatierer->label("REQUIRED", "(Pflicht)");
    formatierer->column_width(24);
    sft.formatter(formatierer);
    sft.option_defaults()->group("Optionen");
    sft.set_help_flag("-h,--help", "diese Hilfe");
}

int ausfuehren(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler)
{
    Kontext kontext{aus, fehler, ZEICHENSATZ_VERSION};
    CLI::App sft("Zeichensatz-Projekte (.sft) auf der Kommandozeile.", "sft");
    deutscheHilfe(sft);
    sft.set_version_flag("--version", "sft " + kontext.version, "Version");
    sft.require_subcommand(1);
    sft.footer("Hilfe zu einem Befehl: sft BEFEHL --help\n"
               "Exit-Status: 0 Erfolg, 1 Fehler, 2 Aufruffehler.");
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
        // Each subcommand makes its help flag before it takes the group name over.
        if (CLI::Option* hilfe = befehl->get_help_ptr()) {
            hilfe->group("Optionen");
        }
    }

    std::vector<std::string> fuerCli11 = argumente;
    if (!argumente.empty() && argumente[0].rfind('-', 0) != 0) {
        const auto passend =
            sft.get_subcommands([&](const CLI::App* befehl) { return befehl->check_name(argumente[0]); });
        if (passend.empty()) {
            fehler << "sft: unbekannter Befehl: " << argumente[0] << "\nHilfe: sft --help\n" << std::flush;
            return AUFRUF_FEHLER;
        }
        // A subcommand that reads its own arguments gets them as they are: CLI11 would
        // take "--" or a file named like a subcommand for its own.
        if (passend[0]->get_prefix_command()) {
            kontext.eigeneArgumente.assign(argumente.begin() + 1, argumente.end());
            fuerCli11.resize(1);
        }
    }
    std::reverse(fuerCli11.begin(), fuerCli11.end()); // CLI11 takes the last argument first

    try {
        sft.parse(fuerCli11);
    } catch (const CLI::CallForHelp&) {
        aus << sft.help() << std::flush;
        return ERFOLG;
    } catch (const CLI::CallForAllHelp&) {
        aus << sft.help("", CLI::AppFormatMode::All) << std::flush;
        return ERFOLG;
    } catch (const CLI::CallForVersion& e) {
        aus << e.what() << '\n' << std::flush;
        return ERFOLG;
    } catch (const CLI::ParseError& e) {
        if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr && !sft.remaining().empty() &&
            sft.get_subcommands().empty()) {
            // CLI11 misses the subcommand before it gets to what it did not understand.
            fehler << "sft: unbekannte Option: " << sft.remaining()[0] << "\nHilfe: sft --help\n" << std::flush;
            return AUFRUF_FEHLER;
        }
        const auto gewaehlt = sft.get_subcommands();
        const std::string hilfe = gewaehlt.empty() ? "sft --help" : "sft " + gewaehlt[0]->get_name() + " --help";
        fehler << "sft: " << deutsch(e) << "\nHilfe: " << hilfe << '\n' << std::flush;
        return AUFRUF_FEHLER;
    } catch (const std::exception& e) {
        // Whatever a subcommand did not expect ends the program with a message, not a crash.
        fehler << "sft: " << e.what() << '\n' << std::flush;
        return FEHLER;
    }
    return kontext.status;
}

} // namespace Sft
