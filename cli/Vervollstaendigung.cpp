/*
 * Builds a bash script as plain text from the subcommands and options registered in a CLI11 app.
 * One case branch per subcommand is collected in a string, with the option names and fixed values
 * that the helpers read out of CLI11. After that the head of the function, the list of commands
 * and the collected branches are joined. A subcommand that is not registered in the app passed in
 * is missing from the script.
 */
#include "cli/Vervollstaendigung.hpp"

#include <vector>

namespace Sft {
namespace {

// The names an option is given by: "-o", "--output".
[[nodiscard]] std::vector<std::string> namenVon(const CLI::Option& o)
{
    std::vector<std::string> namen;
    // CLI11 keeps the names without their dashes, so these are put back here and below.
    for (const auto& s : o.get_snames()) {
        namen.push_back("-" + s);
    }
    for (const auto& l : o.get_lnames()) {
        namen.push_back("--" + l);
    }
    return namen;
}

// "asm|c|bin" as "asm c bin"; empty where the values are free.
[[nodiscard]] std::string werte(const CLI::Option& o)
{
    std::string typ = o.get_type_name();
    // CLI11 appends the descriptions of validators after a ':'; they are cut off so that a '|' in
    // them is not taken for a list of values.
    typ = typ.substr(0, typ.find(':'));
    if (typ.find('|') == std::string::npos) {
        return {};
    }
    for (auto& c : typ) {
        c = c == '|' ? ' ' : c;
    }
    return typ;
}

[[nodiscard]] std::string verbinden(const std::vector<std::string>& teile)
{
    std::string s;
    for (const auto& t : teile) {
        s.append(s.empty() ? "" : " ").append(t);
    }
    return s;
}

} // namespace

std::string bashVervollstaendigung(const CLI::App& sft)
{
    // "help" is no CLI11 subcommand and has to be named by hand. It must stay first, because the
    // branch for "help" below leaves out element 0.
    std::vector<std::string> befehle{"help"};
    std::string faelle;
    for (const CLI::App* befehl : sft.get_subcommands([](const CLI::App*) { return true; })) {
        befehle.push_back(befehl->get_name());
        std::vector<std::string> optionen;
        std::string mitWert;
        for (const CLI::Option* o : befehl->get_options()) {
            if (o->get_positional()) {
                continue;
            }
            const auto namen = namenVon(*o);
            optionen.insert(optionen.end(), namen.begin(), namen.end());
            // A flag takes no value, so it gets no branch here and the word after it is completed
            // like any other.
            if (o->get_items_expected_min() > 0) {
                // bash case patterns are separated by "|".
                std::string muster;
                for (const auto& n : namen) {
                    muster.append(muster.empty() ? "" : "|").append(n);
                }
                const std::string w = werte(*o);
                mitWert.append("        ").append(muster).append(") ");
                const bool datei = o->get_type_name().rfind("DATEI", 0) == 0;
                mitWert.append(!w.empty() ? "COMPREPLY=($(compgen -W \"" + w + "\" -- \"$cur\"))"
                                          : (datei ? "COMPREPLY=($(compgen -f -- \"$cur\"))" : "COMPREPLY=()"));
                mitWert.append("; return ;;\n");
            }
        }
        faelle.append("    ").append(befehl->get_name()).append(")\n");
        // The test of the previous word comes first and returns: where an option still waits for
        // its value, option names must not be offered.
        faelle.append("      case \"$prev\" in\n").append(mitWert).append("      esac\n");
        faelle.append("      if [[ $cur == -* ]]; then\n");
        faelle.append("        COMPREPLY=($(compgen -W \"").append(verbinden(optionen)).append("\" -- \"$cur\"))\n");
        faelle.append("      else\n        COMPREPLY=($(compgen -f -- \"$cur\"))\n      fi ;;\n");
    }
    std::string s = "# bash completion for sft, written by \"sft completion\" from its own option tables.\n"
                    "_sft()\n{\n"
                    "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
                    "  if [[ $COMP_CWORD -eq 1 ]]; then\n"
                    "    COMPREPLY=($(compgen -W \"" +
                    verbinden(befehle) +
                    " --help --version\" -- \"$cur\"))\n"
                    "    return\n  fi\n"
                    "  case ${COMP_WORDS[1]} in\n"
                    "    help)\n"
                    "      COMPREPLY=($(compgen -W \"" +
                    verbinden(std::vector<std::string>(befehle.begin() + 1, befehle.end())) + "\" -- \"$cur\")) ;;\n";
    s.append(faelle);
    s.append("  esac\n}\ncomplete -o filenames -F _sft sft\n");
    return s;
}

} // namespace Sft
