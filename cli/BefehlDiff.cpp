#include "cli/Befehl.hpp"
#include "cli/Sft.hpp"

#include "check/Diff.hpp"
#include "project/Projektdatei.hpp"

#include <iconv.h>

#include <cerrno>
#include <string>

namespace Sft {
namespace {

// The report is ASCII but for the remarks, which are Windows-1252 as the files hold
// them; a terminal wants UTF-8. What iconv cannot convert stays as it was.
[[nodiscard]] std::string alsUtf8(const std::string& text)
{
    iconv_t wandler = iconv_open("UTF-8", "WINDOWS-1252");
    if (wandler == reinterpret_cast<iconv_t>(-1)) {
        return text;
    }
    std::string aus(text.size() * 3 + 1, '\0');
    char* ein = const_cast<char*>(text.data());
    std::size_t einRest = text.size();
    char* ziel = aus.data();
    std::size_t zielRest = aus.size();
    while (einRest > 0) {
        if (iconv(wandler, &ein, &einRest, &ziel, &zielRest) == static_cast<std::size_t>(-1)) {
            if (errno != EILSEQ || zielRest == 0) {
                break;
            }
            // The five bytes Windows-1252 leaves undefined.
            *ziel++ = '?';
            --zielRest;
            ++ein;
            --einRest;
        }
    }
    iconv_close(wandler);
    if (einRest > 0) {
        return text;
    }
    aus.resize(aus.size() - zielRest);
    return aus;
}

} // namespace

// Two projects side by side, for reviews; exit codes as diff(1) gives them.
void befehlDiff(CLI::App& sft, Kontext& kontext)
{
    CLI::App* befehl = sft.add_subcommand("diff", "zwei Projekte vergleichen");
    auto a = std::make_shared<std::string>();
    auto b = std::make_shared<std::string>();
    befehl->add_option("A", *a, "erste Projektdatei (.sft)")->required();
    befehl->add_option("B", *b, "zweite Projektdatei (.sft)")->required();
    befehl->footer("Exit-Status: 0 gleich, 1 verschieden, 2 Aufruffehler oder Datei nicht lesbar.");
    befehl->callback([&kontext, a, b] {
        const auto satzA = Projektdatei::mitEigenerDimensionLesen(*a);
        const auto satzB = satzA ? Projektdatei::mitEigenerDimensionLesen(*b) : satzA;
        if (!satzA || !satzB) {
            kontext.fehler << "sft diff: " << (satzA ? satzB : satzA).meldung() << '\n';
            kontext.status = AUFRUF_FEHLER;
            return;
        }
        const auto vergleich = Diff::vergleichen(*satzA, *satzB);
        if (!vergleich.gleich()) {
            kontext.aus << "--- " << *a << "\n+++ " << *b << '\n' << alsUtf8(Diff::bericht(*satzA, *satzB, vergleich));
        }
        kontext.status = vergleich.gleich() ? ERFOLG : FEHLER;
    });
}

} // namespace Sft
