#include "cli/Befehl.hpp"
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
    std::optional<std::string> format;
    std::optional<std::string> layout;
    std::optional<std::string> bitfolge;
    std::optional<std::string> codes;
    std::optional<std::string> name;
    std::optional<std::string> ziel;
    std::optional<std::string> datum;
    bool streng = false;
    std::string projekt;
};

void optionenAnmelden(CLI::App& app, Werte& w)
{
    app.add_option("--format", w.format, "asm, c oder bin (ohne Angabe: asm)");
    app.add_option("--layout", w.layout,
                   "rows: Zeilen von oben, je Zeile Bytes von links; columns: Spalten von links, je Spalte Bytes "
                   "von oben; pages: B\xC3\xA4nder zu 8 Zeilen, ein Byte je Spalte (ohne Angabe: rows)");
    app.add_option("--bit-order", w.bitfolge,
                   "msb oder lsb: das erste Pixel eines Bytes in Bit 7 oder Bit 0 (ohne Angabe: pages lsb, sonst msb)");
    app.add_option("--codes", w.codes, "Codebereich A-B (ohne Angabe: 0-255)");
    app.add_option("--name", w.name, "Name des Arrays und der Marke, ein C-Bezeichner (ohne Angabe: zeichensatz)");
    app.add_option("-o", w.ziel,
                   "Ausgabedatei; \"-\" f\xC3\xBCr die Standardausgabe (sonst NAME.h, NAME.bin, NAME.asm)");
    app.add_option("--date", w.datum, "Datum im Kopf (sonst aus SOURCE_DATE_EPOCH oder heute, TT.MM.JJJJ)");
    app.add_flag("--strict", w.streng, "Warnungen sind Fehler: kein Export, Exit-Status 1");
    app.add_option("PROJEKT", w.projekt, "die Projektdatei (.sft)")->required();
}

// The options read into an output; a value none of them takes is a usage error.
[[nodiscard]] Ergebnis<Export::Ausgabe> ausgabeLesen(const Werte& w, const std::string& datum)
{
    using E = Ergebnis<Export::Ausgabe>;
    Export::Ausgabe a;
    a.format = Export::Format::Asm;
    if (w.format) {
        const auto f = Export::formatLesen(*w.format);
        if (!f) {
            return E::fehler(f.meldung());
        }
        a.format = *f;
    }
    if (w.layout) {
        const auto l = Export::anordnungLesen(*w.layout);
        if (!l) {
            return E::fehler(l.meldung());
        }
        a.layout.anordnung = *l;
    }
    a.layout.bitfolge = Export::ueblicheBitfolge(a.layout.anordnung);
    if (w.bitfolge) {
        const auto b = Export::bitfolgeLesen(*w.bitfolge);
        if (!b) {
            return E::fehler(b.meldung());
        }
        a.layout.bitfolge = *b;
    }
    if (w.codes) {
        const auto c = Export::codesLesen(*w.codes);
        if (!c) {
            return E::fehler(c.meldung());
        }
        a.codes = *c;
    }
    if (w.name) {
        if (!Export::istCName(*w.name)) {
            return E::fehler("--name \"" + *w.name +
                             "\" ist kein C-Bezeichner (Buchstaben, Ziffern und _, "
                             "vorn keine Ziffer, kein Schl\xC3\xBCsselwort)");
        }
        a.name = *w.name;
    }
    a.datum = datum;
    return a;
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
    const bool seedTabelle = !w.layout && !w.bitfolge && (!w.format || *w.format == "asm");
    if (seedTabelle) {
        // "--format asm" alone is the table sft2asm writes; a range or a name has no place in it.
        if (w.codes || w.name) {
            return aufrufFehler("--codes und --name gelten nur mit --layout, --bit-order oder --format c|bin");
        }
        return Sft2Asm::laufBeenden(Sft2Asm::ausfuehren({w.projekt, w.ziel, w.datum, w.streng}, *datum), k.aus,
                                    k.fehler, std::string(NAME));
    }
    const auto ausgabe = ausgabeLesen(w, *datum);
    if (!ausgabe) {
        return aufrufFehler(ausgabe.meldung());
    }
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
