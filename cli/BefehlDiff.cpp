/*
 * Registers the `diff` subcommand, which reads two projects, compares them and writes a report
 * only if they differ. Registration just stores the options; reading and comparing happen in the
 * callback once the command line is parsed. Warnings and errors go to the error stream, leaving
 * standard output to the report.
 */
#include "cli/Befehl.hpp"

#include "check/Diff.hpp"
#include "project/Projektdatei.hpp"

#include <string>

namespace Sft {

// Two projects side by side, for reviews; exit codes as diff(1) gives them.
void befehlDiff(CLI::App& sft, Kontext& kontext)
{
    CLI::App* befehl = sft.add_subcommand("diff", "zwei Projekte vergleichen");
    // Shared because the strings must outlive this function: CLI11 fills them while parsing, and
    // the callback holds its own copies of the pointers.
    auto a = std::make_shared<std::string>();
    auto b = std::make_shared<std::string>();
    befehl->add_option("A", *a, "erste Projektdatei (.sft); \"-\": die Standardeingabe")->required();
    befehl->add_option("B", *b, "zweite Projektdatei (.sft)")->required();
    befehl->footer("Exit-Status: 0 gleich, 1 verschieden, 2 Aufruffehler, Datei nicht lesbar oder Standardausgabe "
                   "nicht\nschreibbar.");
    befehl->callback([&kontext, a, b] {
        if (*a == "-" && *b == "-") {
            kontext.status = melden(kontext, "diff", AUFRUF_FEHLER, "nur eine der beiden Dateien kann \"-\" sein");
            return;
        }
        std::vector<std::string> warnungen;
        const auto satzA = Projektdatei::mitEigenerDimensionLesen(*a, &warnungen);
        std::vector<std::string> warnungenB;
        // B is not read after A failed; `satzB` then repeats A's result, and the message below
        // comes from `satzA`.
        const auto satzB = satzA ? Projektdatei::mitEigenerDimensionLesen(*b, &warnungenB) : satzA;
        if (!satzA || !satzB) {
            kontext.fehler << "sft diff: " << (satzA ? satzB : satzA).meldung() << '\n';
            kontext.status = AUFRUF_FEHLER;
            return;
        }
        // Lines the reading skipped take no part in the comparison; say so.
        warnungen.insert(warnungen.end(), warnungenB.begin(), warnungenB.end());
        for (const auto& w : warnungen) {
            kontext.fehler << "sft diff: Warnung: " << w << '\n';
        }
        const auto vergleich = Diff::vergleichen(*satzA, *satzB);
        if (!vergleich.gleich()) {
            kontext.aus << "--- " << *a << "\n+++ " << *b << '\n' << Diff::bericht(*satzA, *satzB, vergleich);
        }
        // Here `FEHLER` reports a difference, not a failed run; unreadable input has already ended
        // with `AUFRUF_FEHLER` above.
        kontext.status = vergleich.gleich() ? ERFOLG : FEHLER;
    });
}

} // namespace Sft
