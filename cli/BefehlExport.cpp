#include "cli/Befehl.hpp"
#include "cli/LayoutOptionen.hpp"

#include "export/seed/LayoutExport.hpp"
#include "export/seed/Sft2Asm.hpp"

#include <memory>
#include <optional>

namespace Sft {
namespace {

struct Werte {
    LayoutOptionen layout;
    std::optional<std::string> ziel;
    std::optional<std::string> datum;
    bool streng = false;
    std::string projekt;
};

// The export once CLI11 has read every option: the seed table as sft2asm writes it, or a
// display layout; the work is done by the core, the messages are sft2asm's.
[[nodiscard]] int exportieren(Kontext& k, const Werte& w)
{
    const auto aufrufFehler = [&k](const std::string& text) {
        melden(k, "export", AUFRUF_FEHLER, text);
        k.fehler << "Hilfe: sft export --help\n" << std::flush;
        return AUFRUF_FEHLER;
    };
    if (w.datum && !Sft2Asm::datumZulaessig(*w.datum)) {
        return aufrufFehler(std::string(Sft2Asm::MELDUNG_DATUM_STEUERZEICHEN));
    }
    const auto datum = Sft2Asm::datumBestimmen(w.datum);
    if (!datum) {
        return melden(k, "export", AUFRUF_FEHLER, datum.meldung());
    }
    const std::string name = "sft export";
    if (w.layout.seedTabelle()) {
        auto lauf = Sft2Asm::ausfuehren({w.projekt, w.ziel, w.datum, w.streng}, *datum);
        // The table holds one cell size; any other is the layout export's, which says how.
        if (lauf.andereDimension) {
            lauf.meldung += "; die Tabelle hält nur 16x24 (384 Pixel), " + *lauf.andereDimension +
                            " schreibt sft export mit --layout rows, columns oder pages (--format asm, c oder bin)";
        }
        return Sft2Asm::laufBeenden(lauf, k.aus, k.fehler, name);
    }
    auto ausgabe = layoutOptionenLesen(w.layout);
    if (!ausgabe) {
        return aufrufFehler(ausgabe.meldung());
    }
    ausgabe->datum = *datum;
    return Sft2Asm::laufBeenden(LayoutExport::ausfuehren({w.projekt, *ausgabe, w.ziel, w.streng}), k.aus, k.fehler,
                                name);
}

} // namespace

// One parser for every option: sft2asm's (-o, --date, --strict) and the layouts'. Without a
// layout option the output is sft2asm's table, byte for byte, with its messages and exit codes.
void befehlExport(CLI::App& sft, Kontext& kontext)
{
    CLI::App* befehl =
        sft.add_subcommand("export", "Tabelle schreiben: wie sft2asm, oder in einem Format und Byte-Layout aus der "
                                     "Tabelle der Formate (--format, --layout, --bit-order)");
    auto w = std::make_shared<Werte>();
    layoutOptionenAnmelden(*befehl, w->layout, true);
    befehl
        ->add_option("-o,--output", w->ziel,
                     "Ausgabedatei; \"-\" f\xC3\xBCr die Standardausgabe (sonst OUT_<BREITE>x<HOEHE>.asm, NAME.h, "
                     "NAME.bin, NAME.asm)")
        ->type_name("DATEI");
    befehl->add_option("--date", w->datum, "Datum im Kopf (sonst aus SOURCE_DATE_EPOCH oder heute, TT.MM.JJJJ)");
    befehl->add_flag("--strict", w->streng, "Warnungen sind Fehler: kein Export, Exit-Status 1");
    befehl->add_option("PROJEKT", w->projekt, "die Projektdatei (.sft)")->required();
    befehl->footer(
        "Ohne Layout-Optionen die Assembler-Tabelle OUT_<BREITE>x<HOEHE>.asm wie sft2asm, auch mit --format asm\n"
        "allein. Mit --layout oder --bit-order, mit einem anderen Format, oder mit --codes oder --name (dann\n"
        "ohne --layout: rows) die Bytes im Display-Layout.\n"
        "Exit-Status: 0 Erfolg, 1 Export abgelehnt oder Datei nicht lesbar/schreibbar, 2 Aufruffehler.");
    befehl->callback([&kontext, w] { kontext.status = exportieren(kontext, *w); });
}

} // namespace Sft
