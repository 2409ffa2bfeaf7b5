#include "cli/Befehl.hpp"

#include "export/Sft2Asm.hpp"

namespace Sft {

// sft2asm under another name: the same reader, messages and exit codes, so its options
// and help are sft2asm's own.
void befehlExport(CLI::App& sft, Kontext& kontext)
{
    CLI::App* befehl = sft.add_subcommand("export", "Assembler-Tabelle schreiben, wie sft2asm");
    befehl->set_help_flag();
    befehl->prefix_command();
    befehl->callback([&kontext] {
        kontext.status =
            Sft2Asm::programm(kontext.eigeneArgumente, kontext.aus, kontext.fehler, "sft export", kontext.version);
    });
}

} // namespace Sft
