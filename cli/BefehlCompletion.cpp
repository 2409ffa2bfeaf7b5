#include "cli/Befehl.hpp"
#include "cli/Vervollstaendigung.hpp"

namespace Sft {

// The bash completion on standard output, for the package and for "source <(sft completion)".
void befehlCompletion(CLI::App& sft, Kontext& kontext)
{
    CLI::App* befehl = sft.add_subcommand("completion", "die Vervollständigung für die bash ausgeben");
    befehl->footer("Laden: source <(sft completion); das Paket legt sie in den Ordner der bash-completion.");
    befehl->callback([&kontext, &sft] {
        kontext.aus << bashVervollstaendigung(sft);
        kontext.status = ERFOLG;
    });
}

} // namespace Sft
