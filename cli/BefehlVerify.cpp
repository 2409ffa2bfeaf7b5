#include "cli/Befehl.hpp"
#include "cli/LayoutOptionen.hpp"

#include "check/GeraetVerify.hpp"
#include "check/LayoutVerify.hpp"
#include "check/Pruefung.hpp"
#include "check/Tabellengrenze.hpp"
#include "check/Verify.hpp"
#include "export/formats/Formate.hpp"
#include "glyphs/Bildvorrat.hpp"
#include "import/Auftrag.hpp"
#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"

#include <memory>
#include <optional>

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

// The output of "sft export" the layout options name, or none for a table of the seed's own
// form; options that do not go together are a usage error.
[[nodiscard]] Ergebnis<std::optional<Export::Ausgabe>>
ausgabeLesen(const CLI::App* befehl, const LayoutOptionen& layout, const std::string& zelle)
{
    using E = Ergebnis<std::optional<Export::Ausgabe>>;
    std::optional<Export::Ausgabe> ausgabe;
    if (!layout.seedTabelle()) {
        const auto a = layoutOptionenLesen(layout);
        if (!a) {
            return E::fehler(a.meldung());
        }
        ausgabe = *a;
    }
    if (befehl->count("--cell") > 0) {
        // A cell of its own is what a sheet read back may have: the formats whose writer lays
        // glyphs out in a sheet's columns, as their entries say.
        if (!ausgabe || !Export::formatEintrag(ausgabe->format).liest(Export::Option::Spalten)) {
            std::string bogen;
            for (const auto& e : Export::formate()) {
                if (e.liest(Export::Option::Spalten)) {
                    bogen += std::string(bogen.empty() ? "--format " : ", ") + std::string(e.name);
                }
            }
            return E::fehler("--cell gilt nur f\xC3\xBCr " + bogen);
        }
        const auto [b, h] = *Import::bogenLesen(zelle);
        ausgabe->zelleBreite = b;
        ausgabe->zelleHoehe = h;
    }
    return ausgabe;
}

// What the export refuses is the project's fault, not the table's: the reason, or none.
[[nodiscard]] std::optional<std::string> exportAblehnung(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                         const std::optional<Export::Ausgabe>& ausgabe)
{
    if (!ausgabe) {
        return Pruefung::exportHindernis(satz);
    }
    const Export::Formateintrag& eintrag = Export::formatEintrag(ausgabe->format);
    if (const auto glyphen = Export::glyphenLesen(satz, ausgabe->codes, eintrag.grosseZellen); !glyphen) {
        return glyphen.meldung();
    }
    // Beyond the grid's frame the format's own entry says what it takes.
    const long long pixel = static_cast<long long>(satz.DIMENSION2.BREITE) * satz.DIMENSION2.HOEHE;
    if (!ausgabe->unicode.empty() || pixel > MODUL_ALLGEMEIN::ANZAHL_ZELLEN) {
        if (const auto an = Export::nimmtAn(eintrag, satz, *ausgabe); !an) {
            return an.meldung();
        }
    }
    return std::nullopt;
}

// Reads both files and compares them; the exit status.
[[nodiscard]] int verifyAusfuehren(Kontext& kontext, const std::string& projekt, const std::string& tabelle,
                                   std::optional<Export::Ausgabe> ausgabe)
{
    const auto satz = Projektdatei::mitEigenerDimensionLesen(projekt);
    if (!satz) {
        return melden(kontext, "verify", AUFRUF_FEHLER, satz.meldung());
    }
    if (ausgabe) {
        Export::zeichenAufCodes(*satz, *ausgabe);
    }
    // The export's check and the comparison read the same pictures: once each.
    const Glyphen::Bildvorrat bilder(*satz);
    if (const auto ablehnung = exportAblehnung(*satz, ausgabe)) {
        return melden(kontext, "verify", FEHLER, projekt + ": der Export lehnt das Projekt ab: " + *ablehnung);
    }
    // Read no further than a table of the project can reach.
    const auto gelesen = Verify::tabelleLesen(tabelle, Verify::groessteTabelle(*satz, ausgabe ? &*ausgabe : nullptr));
    if (!gelesen) {
        return melden(kontext, "verify", AUFRUF_FEHLER, gelesen.meldung());
    }
    if (gelesen->zuLang) {
        return melden(kontext, "verify", FEHLER, tabelle + ": " + *gelesen->zuLang);
    }
    const std::string& text = gelesen->inhalt;
    if (ausgabe) {
        const Verify::LayoutPruefling pruefling{ausgabe->format, ausgabe->layout, ausgabe->codes};
        return ausgabeVergleichen(kontext, *satz, text, tabelle, pruefling, *ausgabe);
    }
    const auto abweichungen = Verify::vergleichen(*satz, text);
    if (!abweichungen) {
        return melden(kontext, "verify", FEHLER, tabelle + ": " + abweichungen.meldung());
    }
    for (const auto& zeile : Verify::zeilen(*abweichungen)) {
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
        if (*projekt == "-" && *tabelle == "-") {
            kontext.status = melden(kontext, "verify", AUFRUF_FEHLER, "nur eine der beiden Dateien kann \"-\" sein");
            return;
        }
        const auto ausgabe = ausgabeLesen(befehl, *layout, *zelle);
        if (!ausgabe) {
            kontext.status = melden(kontext, "verify", AUFRUF_FEHLER, ausgabe.meldung());
            kontext.fehler << "Hilfe: sft verify --help\n" << std::flush;
            return;
        }
        kontext.status = verifyAusfuehren(kontext, *projekt, *tabelle, *ausgabe);
    });
}

} // namespace Sft
