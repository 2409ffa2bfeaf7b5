#include "cli/Befehl.hpp"
#include "cli/LayoutOptionen.hpp"
#include "cli/Sft.hpp"

#include "export/LayoutExport.hpp"
#include "export/Sft2Asm.hpp"

#include <algorithm>
#include <optional>

namespace Sft {
namespace {

constexpr std::string_view NAME = "sft export";
constexpr std::string_view LAYOUT_OPTIONEN[] = {"--format", "--layout", "--bit-order", "--codes", "--name"};

// Whether the arguments ask for a display layout. Without one, the arguments are
// sft2asm's and so is everything the command writes.
[[nodiscard]] bool mitLayout(const std::vector<std::string>& argumente)
{
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "--") {
            return false;
        }
        if (a == "-o" || a == "--date") {
            ++i; // its value may look like anything
            continue;
        }
        for (const auto option : LAYOUT_OPTIONEN) {
            if (a == option || a.starts_with(std::string(option) + "=")) {
                return true;
            }
        }
    }
    return false;
}

struct Werte {
    LayoutOptionen layout;
    std::optional<std::string> ziel;
    std::optional<std::string> datum;
    bool streng = false;
    std::string projekt;
};

void optionenAnmelden(CLI::App& app, Werte& w)
{
    layoutOptionenAnmelden(app, w.layout, true);
    app.add_option("-o", w.ziel,
                   "Ausgabedatei; \"-\" f\xC3\xBCr die Standardausgabe (sonst NAME.h, NAME.bin, NAME.asm)");
    app.add_option("--date", w.datum, "Datum im Kopf (sonst aus SOURCE_DATE_EPOCH oder heute, TT.MM.JJJJ)");
    app.add_flag("--strict", w.streng, "Warnungen sind Fehler: kein Export, Exit-Status 1");
    app.add_option("PROJEKT", w.projekt, "die Projektdatei (.sft)")->required();
}

// The export in a display layout: the options read by CLI11, the work done by the core.
[[nodiscard]] int layoutExport(Kontext& k)
{
    const auto melden = [&k](int status, const std::string& text) { return Sft::melden(k, "export", status, text); };
    const auto aufrufFehler = [&](const std::string& text) {
        melden(AUFRUF_FEHLER, text);
        k.fehler << "Hilfe: " << NAME << " --format c --help\n" << std::flush;
        return AUFRUF_FEHLER;
    };
    CLI::App app("Schreibt die Glyphen eines Zeichensatz-Projekts in einem Byte-Layout f\xC3\xBCr Display-Treiber:\n"
                 "als C-Header, als reine Bytes oder als .db-Zeilen. Ohne --format, --layout und --bit-order\n"
                 "schreibt sft export die Assembler-Tabelle wie sft2asm.",
                 std::string(NAME));
    deutscheHilfe(app);
    Werte w;
    optionenAnmelden(app, w);
    app.footer("Exit-Status: 0 Erfolg, 1 Export abgelehnt oder Datei nicht lesbar/schreibbar, 2 Aufruffehler.");
    std::vector<std::string> argumente = k.eigeneArgumente;
    std::reverse(argumente.begin(), argumente.end()); // CLI11 takes the last argument first
    try {
        app.parse(argumente);
    } catch (const CLI::CallForHelp&) {
        k.aus << app.help() << std::flush;
        return ERFOLG;
    } catch (const CLI::ParseError& e) {
        return aufrufFehler(deutsch(e));
    }

    if (w.datum && !Sft2Asm::datumZulaessig(*w.datum)) {
        return aufrufFehler(std::string(Sft2Asm::MELDUNG_DATUM_STEUERZEICHEN));
    }
    const auto datum = Sft2Asm::datumBestimmen(w.datum);
    if (!datum) {
        return melden(AUFRUF_FEHLER, datum.meldung());
    }
    if (w.layout.seedTabelle()) {
        // "--format asm" alone is the table sft2asm writes; a range or a name has no place in it.
        if (w.layout.codes || w.layout.name) {
            return aufrufFehler("--codes und --name gelten nur mit --layout, --bit-order oder --format c|bin");
        }
        return Sft2Asm::laufBeenden(Sft2Asm::ausfuehren({w.projekt, w.ziel, w.datum, w.streng}, *datum), k.aus,
                                    k.fehler, std::string(NAME));
    }
    auto ausgabe = layoutOptionenLesen(w.layout);
    if (!ausgabe) {
        return aufrufFehler(ausgabe.meldung());
    }
    ausgabe->datum = *datum;
    return Sft2Asm::laufBeenden(LayoutExport::ausfuehren({w.projekt, *ausgabe, w.ziel, w.streng}), k.aus, k.fehler,
                                std::string(NAME));
}

} // namespace

// Without a layout option sft2asm under another name: the same reader, messages and exit
// codes, so its options and help are sft2asm's own.
void befehlExport(CLI::App& sft, Kontext& kontext)
{
    CLI::App* befehl = sft.add_subcommand(
        "export", "Tabelle schreiben: wie sft2asm, mit --format/--layout/--bit-order als C, bin oder asm in "
                  "Display-Layouts (sft export --format c --help)");
    befehl->set_help_flag();
    befehl->prefix_command();
    befehl->callback([&kontext] {
        kontext.status = mitLayout(kontext.eigeneArgumente)
                             ? layoutExport(kontext)
                             : Sft2Asm::programm(kontext.eigeneArgumente, kontext.aus, kontext.fehler,
                                                 std::string(NAME), kontext.version);
    });
}

} // namespace Sft
