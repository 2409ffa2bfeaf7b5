/*
 * Registers the "size" subcommand, which prints what a project's font takes in the device's flash
 * in each export format. befehlSize binds the command line to a shared Werte. When the command
 * runs, its callback turns the code list into an Export::Ausgabe and the two comma lists into
 * layouts, then loads the project and hands all of it to Export::flashbedarf. A step that fails
 * reports through melden, sets the exit status and ends the callback before anything reaches
 * kontext.aus.
 */
#include "cli/Befehl.hpp"

#include "export/Flashbedarf.hpp"
#include "export/formats/Formate.hpp"
#include "project/Projektdatei.hpp"

#include <memory>

namespace Sft {
namespace {

// "rows,pages" read one by one with `lesen`; an empty list or item is refused as `lesen` refuses.
template <typename T, typename Lesen>
[[nodiscard]] Ergebnis<std::vector<T>> listeLesen(const std::string& text, Lesen lesen)
{
    // For "rows,pages" the first round finds the comma at 4 and reads "rows", the second starts at
    // 5, finds no comma and reads the rest. The list returned thus has at least one entry;
    // duplicates stay, in the order given.
    std::vector<T> werte;
    std::size_t von = 0;
    while (true) {
        const std::size_t komma = text.find(',', von);
        const auto wert = lesen(std::string_view(text).substr(von, komma == std::string::npos ? komma : komma - von));
        if (!wert) {
            return Ergebnis<std::vector<T>>::fehler(wert.meldung());
        }
        werte.push_back(*wert);
        if (komma == std::string::npos) {
            return werte;
        }
        // After a trailing comma `von` equals the text's length, which substr still accepts:
        // `lesen` then gets an empty item instead of substr throwing.
        von = komma + 1;
    }
}

// The optionals tell an option left out from one given, since only a missing one selects the
// default named in the help.
struct Werte {
    std::string projekt;
    std::optional<std::string> codes;
    std::optional<std::string> layouts;
    std::optional<std::string> bitfolgen;
};

// Every layout with every bit order given; without bit orders each layout's usual one.
[[nodiscard]] Ergebnis<std::vector<Export::Layout>> layoutsLesen(const Werte& w)
{
    using E = Ergebnis<std::vector<Export::Layout>>;
    // Without --layout the list holds rows alone, so the loops below need no special case.
    const auto anordnungen =
        w.layouts ? listeLesen<Export::Anordnung>(*w.layouts, Export::anordnungLesen)
                  : Ergebnis<std::vector<Export::Anordnung>>(std::vector<Export::Anordnung>{Export::Anordnung::Zeilen});
    if (!anordnungen) {
        return E::fehler(anordnungen.meldung());
    }
    // Stays empty without --bit-order, because the default depends on each layout and can only be
    // chosen in the loop.
    std::optional<std::vector<Export::Bitfolge>> bitfolgen;
    if (w.bitfolgen) {
        auto b = listeLesen<Export::Bitfolge>(*w.bitfolgen, Export::bitfolgeLesen);
        if (!b) {
            return E::fehler(b.meldung());
        }
        bitfolgen = std::move(*b);
    }
    std::vector<Export::Layout> layouts;
    for (const auto a : *anordnungen) {
        // "rows,pages" with "msb,lsb" gives four layouts: rows msb, rows lsb, pages msb, pages
        // lsb. value_or copies the list, so it is there again for the next layout.
        for (const auto b : bitfolgen.value_or(std::vector<Export::Bitfolge>{Export::ueblicheBitfolge(a)})) {
            Export::Layout l;
            l.anordnung = a;
            l.bitfolge = b;
            layouts.push_back(l);
        }
    }
    return layouts;
}

} // namespace

// What the font costs in the device's flash in each format, before choosing one.
void befehlSize(CLI::App& sft, Kontext& kontext)
{
    CLI::App* befehl = sft.add_subcommand("size", "die Bytes im Flash des Geräts für jedes Format");
    // CLI11 writes into these members while parsing, after this function has returned; the copy of
    // the pointer in the callback keeps them alive until then.
    auto w = std::make_shared<Werte>();
    befehl->add_option("PROJEKT", w->projekt, "Projektdatei (.sft); \"-\": die Standardeingabe")->required();
    befehl
        ->add_option("--codes", w->codes,
                     "Codes und Bereiche wie bei sft export, etwa 32-126,0xC4, auch U+XXXX-U+YYYY (ohne Angabe: 0-255; "
                     "HD44780: 0-7)")
        ->type_name("LISTE");
    befehl
        ->add_option("--layout", w->layouts,
                     "asm, c und bin in diesen Layouts, durch Kommas getrennt: rows, columns, pages (ohne Angabe: "
                     "rows)")
        ->type_name("LISTE");
    befehl
        ->add_option("--bit-order", w->bitfolgen,
                     "und in diesen Bitfolgen: msb, lsb (ohne Angabe: die übliche des Layouts)")
        ->type_name("LISTE");
    befehl->footer(
        "Je Format: der Name für --format, die Bytes der Schriftdaten auf dem Gerät (nicht die Größe der\n"
        "Datei), der Titel; \"-\" mit dem Grund, wo das Format das Projekt ablehnt. GFX und LVGL auf einem\n"
        "32-Bit-Ziel samt Glyphen-Tabellen und Beschreibern, ohne die Codes, die die Datei ausl\xC3\xA4sst.\n"
        "Mehrere Layouts oder Bitfolgen: eine Zeile je Layout für asm, c und bin.\n"
        "Exit-Status: 0 Erfolg, 2 Aufruffehler oder Datei nicht lesbar.");
    befehl->callback([&kontext, w] {
        Export::Ausgabe vorlage;
        if (w->codes) {
            const auto c = Export::codesMitUnicodeLesen(*w->codes);
            if (!c) {
                kontext.status = melden(kontext, "size", AUFRUF_FEHLER, c.meldung());
                return;
            }
            vorlage.codes = c->codes;
            vorlage.unicode = c->unicode;
        }
        // Read before the project, so a wrong option is reported without touching the file or the
        // standard input.
        const auto layouts = layoutsLesen(*w);
        if (!layouts) {
            kontext.status = melden(kontext, "size", AUFRUF_FEHLER, layouts.meldung());
            return;
        }
        const auto satz = Projektdatei::mitEigenerDimensionLesen(w->projekt);
        if (!satz) {
            kontext.status = melden(kontext, "size", AUFRUF_FEHLER, satz.meldung());
            return;
        }
        // Needs the loaded project, and has to run before flashbedarf reads the codes in
        // `vorlage`.
        Export::zeichenAufCodes(*satz, vorlage);
        kontext.aus << Export::flashText(Export::flashbedarf(*satz, vorlage, *layouts)) << std::flush;
        kontext.status = ERFOLG;
    });
}

} // namespace Sft
