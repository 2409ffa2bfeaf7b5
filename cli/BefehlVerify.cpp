#include "cli/Befehl.hpp"
#include "cli/LayoutOptionen.hpp"

#include "check/GeraetVerify.hpp"
#include "check/LayoutVerify.hpp"
#include "check/Pruefung.hpp"
#include "check/Tabellengrenze.hpp"
#include "check/Verify.hpp"
#include "export/formats/Formate.hpp"
#include "import/Auftrag.hpp"
#include "glyphs/Bildvorrat.hpp"
#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"

#include <memory>

namespace Sft {
namespace {

// An output of "sft export", compared as its format's entry says: a font for a graphics
// library glyph by glyph with the advances, a console font or a sheet through its decoder,
// a layout output byte by byte. The exit status.
int ausgabeVergleichen(Kontext& kontext, const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& text,
                       const std::string& tabelle, const Verify::LayoutPruefling& pruefling,
                       const Export::Ausgabe& ausgabe)
{
    const Export::Art art = Export::formatEintrag(pruefling.format).art;
    if (art == Export::Art::Geraeteschrift) {
        const auto unterschied = Verify::geraetVergleichen(satz, text, ausgabe);
        if (!unterschied) {
            return melden(kontext, "verify", FEHLER, tabelle + ": " + unterschied.meldung());
        }
        if (*unterschied) {
            kontext.aus << (*unterschied)->text << '\n';
        }
        return *unterschied ? FEHLER : ERFOLG;
    }
    const auto abweichungen = art == Export::Art::Layout ? Verify::layoutVergleichen(satz, text, pruefling)
                                                         : Verify::bilderVergleichen(satz, text, ausgabe);
    if (!abweichungen) {
        return melden(kontext, "verify", FEHLER, tabelle + ": " + abweichungen.meldung());
    }
    for (const auto& zeile : Verify::layoutZeilen(*abweichungen)) {
        kontext.aus << zeile << '\n';
    }
    return abweichungen->empty() ? ERFOLG : FEHLER;
}

} // namespace

// Does a written table draw its project? For builds: exit 0 only when every pixel agrees,
// 1 where they differ (or the file is no such output, or the export refuses the project),
// 2 where a file cannot be read or the call is wrong, as cmp and diff count. With layout options the file is an output
// of "sft export" in that layout.
void befehlVerify(CLI::App& sft, Kontext& kontext)
{
    CLI::App* befehl = sft.add_subcommand("verify", "prüfen, ob eine Tabelle die Glyphen des Projekts zeichnet");
    auto projekt = std::make_shared<std::string>();
    auto tabelle = std::make_shared<std::string>();
    auto layout = std::make_shared<LayoutOptionen>();
    befehl->add_option("PROJEKT", *projekt, "Projektdatei (.sft)")->required();
    befehl
        ->add_option("TABELLE", *tabelle,
                     "Export-Tabelle (.asm), mit Layout-Optionen eine Ausgabe von sft export (.h, .bin, .asm); "
                     "\"-\": die Standardeingabe")
        ->required();
    layoutOptionenAnmelden(*befehl, *layout, false);
    auto zelle = std::make_shared<std::string>();
    befehl
        ->add_option("--cell", *zelle,
                     "mit --format png: eine Zelle misst BxH Bildpixel (sonst die Dimension in ganzem "
                     "Ma\xC3\x9Fstab), wie bei sft import --sheet")
        ->check([](const std::string& t) {
            return Import::bogenLesen(t) ? std::string{} : "\"" + t + "\": erwartet BxH, etwa 16x24";
        });
    befehl->footer("Exit-Status: 0 jedes Pixel stimmt, 1 Abweichung (auch: keine Tabelle dieser Form, ein Projekt,\n"
                   "das der Export ablehnt), 2 Aufruffehler, Datei nicht lesbar oder Standardausgabe nicht\n"
                   "schreibbar.");
    befehl->callback([&kontext, befehl, projekt, tabelle, layout, zelle] {
        const auto fehler = [&kontext](int status, const std::string& text) {
            kontext.status = melden(kontext, "verify", status, text);
        };
        if (*projekt == "-" && *tabelle == "-") {
            return fehler(AUFRUF_FEHLER, "nur eine der beiden Dateien kann \"-\" sein");
        }
        std::optional<Verify::LayoutPruefling> pruefling;
        std::optional<Export::Ausgabe> ausgabe;
        if (!layout->seedTabelle()) {
            const auto a = layoutOptionenLesen(*layout);
            if (!a) {
                fehler(AUFRUF_FEHLER, a.meldung());
                kontext.fehler << "Hilfe: sft verify --help\n" << std::flush;
                return;
            }
            pruefling = Verify::LayoutPruefling{a->format, a->layout, a->codes};
            ausgabe = *a;
        }
        if (befehl->count("--cell") > 0) {
            if (!ausgabe || ausgabe->format != Export::Format::Png) {
                fehler(AUFRUF_FEHLER, "--cell gilt nur f\xC3\xBCr --format png");
                kontext.fehler << "Hilfe: sft verify --help\n" << std::flush;
                return;
            }
            const auto [b, h] = *Import::bogenLesen(*zelle);
            ausgabe->zelleBreite = b;
            ausgabe->zelleHoehe = h;
        }
        const auto satz = Projektdatei::mitEigenerDimensionLesen(*projekt);
        if (!satz) {
            return fehler(AUFRUF_FEHLER, satz.meldung());
        }
        // The export's check and the comparison read the same pictures: once each.
        const Glyphen::Bildvorrat bilder(*satz);
        // What the export refuses is the project's fault, not the table's.
        if (pruefling) {
            if (const auto glyphen = Export::glyphenLesen(*satz, pruefling->codes); !glyphen) {
                return fehler(FEHLER, *projekt + ": der Export lehnt das Projekt ab: " + glyphen.meldung());
            }
            if (!ausgabe->unicode.empty()) {
                if (const auto an = Export::nimmtAn(Export::formatEintrag(ausgabe->format), *satz, *ausgabe); !an) {
                    return fehler(FEHLER, *projekt + ": der Export lehnt das Projekt ab: " + an.meldung());
                }
            }
        } else if (const auto hindernis = Pruefung::exportHindernis(*satz)) {
            return fehler(FEHLER, *projekt + ": der Export lehnt das Projekt ab: " + *hindernis);
        }
        // Read no further than a table of the project can reach.
        const auto gelesen =
            Verify::tabelleLesen(*tabelle, Verify::groessteTabelle(*satz, ausgabe ? &*ausgabe : nullptr));
        if (!gelesen) {
            return fehler(AUFRUF_FEHLER, gelesen.meldung());
        }
        if (gelesen->zuLang) {
            return fehler(FEHLER, *tabelle + ": " + *gelesen->zuLang);
        }
        const std::string& text = gelesen->inhalt;
        if (pruefling) {
            kontext.status = ausgabeVergleichen(kontext, *satz, text, *tabelle, *pruefling, *ausgabe);
            return;
        }
        const auto abweichungen = Verify::vergleichen(*satz, text);
        if (!abweichungen) {
            return fehler(FEHLER, *tabelle + ": " + abweichungen.meldung());
        }
        for (const auto& zeile : Verify::zeilen(*abweichungen)) {
            kontext.aus << zeile << '\n';
        }
        kontext.status = abweichungen->empty() ? ERFOLG : FEHLER;
    });
}

} // namespace Sft
