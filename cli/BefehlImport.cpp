/*
 * Adds the import subcommand, which turns a font file, a PNG sheet or a table of cells into a
 * project. CLI11 checks the option texts while parsing and stores them in a shared Texte, with
 * output and font name going straight into a shared order. The callback then copies that order,
 * reads the checked texts into the copy and hands it to the run. The reading dereferences results
 * without testing them, so it depends on the parse-time checks having passed. Clashes that need
 * several options at once are found after parsing, and the outcome is left in kontext.status.
 */
#include "cli/Befehl.hpp"

#include "export/Layout.hpp"
#include "glyphs/Codeauswahl.hpp"
#include "glyphs/Codeseite.hpp"
#include "import/Auftrag.hpp"

#include <memory>
#include <optional>

namespace Sft {
namespace {

// A CLI11 check from one of the import's option readers: a text it cannot read is a usage error.
template <typename Leser> [[nodiscard]] CLI::Validator pruefer(Leser leser, std::string form)
{
    // CLI11 takes an empty string as passed and other text as the error message. Reader and form
    // are captured by value because the validator is run at parsing, long after this function has
    // returned.
    return CLI::Validator(
        [leser, form](std::string& text) {
            return leser(text) ? std::string{} : "„" + text + "“ hat nicht die Form " + form;
        },
        form);
}

// The same from a reader that says why: its own message.
template <typename Leser> [[nodiscard]] CLI::Validator grundPruefer(Leser leser, std::string form)
{
    return CLI::Validator(
        [leser](std::string& text) {
            // The value read here is dropped and just its success counts; the text is read again
            // when the order is built.
            const auto gelesen = leser(text);
            return gelesen ? std::string{} : gelesen.meldung();
        },
        form);
}

// "rows|columns|pages": a table's value names, for the help and the shell completion.
template <typename Eintrag> [[nodiscard]] std::string wertNamen(std::span<const Eintrag> tabelle)
{
    std::string s;
    for (const Eintrag& e : tabelle) {
        // The bar goes in front of a name once s holds something, so rows, columns and pages give
        // "rows|columns|pages" with no bar at either end.
        s.append(s.empty() ? "" : "|").append(e.name);
    }
    return s;
}

// The help starts with the call, as every subcommand's does; the description follows it.
class AufrufZuerst : public CLI::Formatter {
public:
    // Copying the formatter in use keeps its settings, such as column width and labels; a fresh
    // one would lose them.
    explicit AufrufZuerst(const CLI::Formatter& vorlage) : CLI::Formatter(vorlage) {}
    // The base class prints the description ahead of the usage. It is emptied here and put back by
    // make_usage, otherwise it would appear twice.
    std::string make_description(const CLI::App*) const override { return {}; }
    std::string make_usage(const CLI::App* app, std::string name) const override
    {
        // The qualified call reaches the base version; an unqualified one would land in the
        // override above and return nothing.
        return CLI::Formatter::make_usage(app, std::move(name)) + "\n" + CLI::Formatter::make_description(app);
    }
};

// The option texts as given; read into the order once CLI11 has checked them.
struct Texte {
    // CLI11 keeps references to these fields and fills them during parsing, so the object must
    // stay alive and in place until then.
    std::string dimension, basis, offset, codes, codeseite, bogen, zelle, layout, bitfolge, ausrichtung;
    // The zeros are mere starting values. Whether an option was given is asked with count(), so
    // they do not reach the order.
    int pixel = 0, strike = 0;
};

// What is read and how it lands in the grid: cell, base, size, shift and the codes taken.
void quelleOptionen(CLI::App* befehl, Texte& t)
{
    befehl
        ->add_option("--dimension", t.dimension,
                     "BREITExHOEHE, sonst die der Basis, sonst die kleinste Zelle, die jedes Zeichen einer "
                     "Ger\xC3\xA4teschrift an ihrer Grundlinie h\xC3\xA4lt, sonst 16x24")
        ->check(grundPruefer(Import::dimensionPruefen, "BREITExHOEHE"));
    befehl
        ->add_option("--base", t.basis,
                     "Projekt, dessen Glyphen und Bemerkungen bleiben, wo die Schrift "
                     "keinen Glyphen hat")
        ->type_name("DATEI");
    befehl
        ->add_option("--pixel-size", t.pixel,
                     "Umrissschriften: Pixelgröße, zeichnet die Umrisse auch, wo die Schrift einen Bitmap-Schnitt "
                     "dieser Größe hat (sonst: ein Schnitt in Rasterhöhe, wo es ihn gibt, sonst die größte Größe, "
                     "bei der Auf- und Abstieg der Schrift in die Rasterhöhe und ihr breitester Vorschub in die "
                     "Rasterbreite passen; was dann noch übersteht, nennt der Bericht nach Code)")
        ->check(bereich(1, 1000));
    // excludes looks its partner up by name, so --pixel-size must already be registered. CLI11
    // enters the exclusion on both options, which makes the order on the command line irrelevant.
    befehl
        ->add_option(
            "--strike", t.strike,
            "Bitmap-Schnitte (auch neben Umrissen, etwa TerminusTTF): der Schnitt, dessen Höhe N am nächsten ist")
        ->check(bereich(1, 10000))
        ->excludes("--pixel-size");
    befehl->add_option("--offset", t.offset, "X,Y verschiebt die Zelle (rechts und unten positiv)")
        ->check(pruefer(Import::versatzLesen, "X,Y"));
    befehl
        ->add_option("--codes", t.codes,
                     "nur diese Codes übernehmen: Liste aus Codes und Bereichen, dezimal oder 0x hexadezimal, "
                     "etwa 32-126,0xC4,0xD6; dazu Unicode-Zeichen U+XXXX und Bereiche U+XXXX-U+YYYY, jedes, das die "
                     "Schrift hat (eines, dem die Codeseite einen Code gibt, an diesem Code, sonst als Zusatzglyphe)")
        ->check(grundPruefer(Codeauswahl::listeMitUnicodeLesen, "LISTE"));
}

// The forms a font comes in besides a font file (a PNG sheet, a table of fixed cells), and the
// code page its codes are in.
void formOptionen(CLI::App* befehl, Texte& t)
{
    befehl
        ->add_option("--sheet", t.bogen,
                     "die Schrift ist ein PNG-Bogen aus SPALTENxZEILEN Zellen in Code-Reihenfolge "
                     "(ein Pixel ist gesetzt, wenn es dunkler als die H\xC3\xA4lfte ist)")
        ->check(pruefer(Import::bogenLesen, "SPALTENxZEILEN"));
    // Has the same two-number form as --sheet and so shares its reader. That it needs --sheet is
    // tested in formLesen, after parsing.
    befehl
        ->add_option("--cell", t.zelle,
                     "mit --sheet: eine Zelle misst BxH Bildpixel (sonst die Dimension in ganzem Ma\xC3\x9Fstab)")
        ->check(pruefer(Import::bogenLesen, "BxH"));
    // The check carries an empty description because type_name already lists the permitted names
    // in the help.
    befehl
        ->add_option("--layout", t.layout,
                     "die Schrift ist eine Tabelle fester Zellen (C oder asm, etwa von sft export) in diesem Layout; "
                     "die Zelle nennt --dimension (sonst die Makros der Datei), die Codes --codes (sonst die der "
                     "Datei, sonst ab 0)")
        ->check(grundPruefer(Export::anordnungLesen, ""))
        ->type_name(wertNamen(Export::anordnungen()));
    befehl
        ->add_option("--bit-order", t.bitfolge,
                     "mit --layout: die Bitfolge (sonst die \xC3\xBC"
                     "bliche des Layouts)")
        ->check(grundPruefer(Export::bitfolgeLesen, ""))
        ->type_name(wertNamen(Export::bitfolgen()));
    // The lambda's t is the option text and hides the Texte parameter of the same name, which is
    // not captured.
    befehl->add_option("--align", t.ausrichtung, "mit --layout rows: left oder right wie beim Export")
        ->check(CLI::Validator(
            [](std::string& t) {
                return t == "left" || t == "right" ? std::string{}
                                                   : "\xE2\x80\x9E" + t + "\xE2\x80\x9C ist weder left noch right";
            },
            ""))
        ->type_name("left|right");
    // An accepted name is one codeseiteAusName can resolve, so auftragLesen can call it again
    // without handling a failure.
    befehl
        ->add_option("--code-page", t.codeseite,
                     "Codeseite der Codes (" + Glyphen::codeseitenNamen() +
                         "); sonst die einer BDF-Datei dieses Programms, sonst die der Basis")
        ->check([](const std::string& t) {
            return Glyphen::codeseiteAusName(t)
                       ? std::string{}
                       : "unbekannte Codeseite \"" + t + "\" (m\xC3\xB6glich: " + Glyphen::codeseitenNamen() + ")";
        });
}

// A sheet or a table from their options; the text of a usage error where they do not go together.
[[nodiscard]] std::optional<std::string> formLesen(const CLI::App* befehl, const Texte& t, Import::Auftrag& a)
{
    if (befehl->count("--sheet") > 0) {
        // Dereferenced without a test because bogenLesen has already accepted this very text as
        // the option's check.
        const auto [spalten, zeilen] = *Import::bogenLesen(t.bogen);
        // The cell starts out unset and is filled below if --cell was given, so the import can
        // tell a stated cell size from a missing one.
        a.bogen = Import::Schrift::Bogenangabe{spalten, zeilen, std::nullopt, 0};
        if (befehl->count("--cell") > 0) {
            const auto [b, h] = *Import::bogenLesen(t.zelle);
            a.bogen->zelle = Export::Zellgroesse{b, h};
        }
    } else if (befehl->count("--cell") > 0) {
        return "--cell gilt nur mit --sheet";
    }
    // By now a.bogen may already be set. That does no harm, since the caller gives up its copy of
    // the order on an error.
    if (befehl->count("--layout") > 0 && befehl->count("--sheet") > 0) {
        return "--layout gilt nicht mit --sheet";
    }
    if (befehl->count("--layout") > 0) {
        const auto anordnung = *Export::anordnungLesen(t.layout);
        // The default bit order depends on the arrangement, which is why the layout is read first.
        const auto folge =
            befehl->count("--bit-order") > 0 ? *Export::bitfolgeLesen(t.bitfolge) : Export::ueblicheBitfolge(anordnung);
        // A missing --align leaves the text empty, which compares unequal to "right" and so means
        // the same as left.
        a.tabelle = Export::Layout{anordnung, folge, t.ausrichtung == "right"};
    } else if (befehl->count("--bit-order") > 0 || befehl->count("--align") > 0) {
        return "--bit-order und --align gelten nur mit --layout";
    }
    return std::nullopt;
}

// --codes: the codes and Unicode characters to take, or none at all for an empty list.
void codesLesen(const Texte& t, Import::Auftrag& a)
{
    auto liste = *Codeauswahl::listeMitUnicodeLesen(t.codes);
    const auto& codes = liste.codes;
    if (codes.empty()) {
        // Without this flag, a list that yields no codes would leave the order looking as if
        // --codes had not been given, because auswahl stays untouched in both cases.
        a.optionen.ohneCodes = true;
    } else {
        // The first and last entries serve as limits, which relies on the list being in ascending
        // order. For "32-126,0xC4" von becomes 32 and bis 196, while auswahl below marks the 96
        // codes really named, so the gap from 127 to 195 stays out.
        a.optionen.von = codes.front();
        a.optionen.bis = codes.back();
    }
    for (const int c : codes) {
        a.optionen.auswahl.set(static_cast<std::size_t>(c));
    }
    // Moved out last; codes refers to the other member of liste and is not affected.
    a.optionen.unicode = std::move(liste.unicode);
}

// The order from the checked option texts; the text of a usage error where options clash.
[[nodiscard]] std::optional<std::string> auftragLesen(const CLI::App* befehl, const Texte& t, Import::Auftrag& a)
{
    // Here and below, count() decides whether a field is touched. An option left out keeps the
    // order's own default instead of an empty text or a zero.
    if (befehl->count("--dimension") > 0) {
        a.dimension = Import::dimensionLesen(t.dimension);
    }
    if (befehl->count("--base") > 0) {
        a.basis = t.basis;
    }
    if (befehl->count("--pixel-size") > 0) {
        a.optionen.pixelGroesse = t.pixel;
    }
    if (befehl->count("--strike") > 0) {
        a.optionen.schnittHoehe = t.strike;
    }
    if (befehl->count("--offset") > 0) {
        a.optionen.versatz = *Import::versatzLesen(t.offset);
    }
    // The first clash ends the reading with a partly filled order, which must not be run.
    if (auto fehler = formLesen(befehl, t, a)) {
        return fehler;
    }
    if (befehl->count("--code-page") > 0) {
        a.optionen.codeseite = Glyphen::codeseiteAusName(t.codeseite);
    }
    if (befehl->count("--codes") > 0) {
        codesLesen(t, a);
    }
    return std::nullopt;
}

// Runs the import: the project to standard output, the report to standard error.
void importAusfuehren(Kontext& kontext, const Import::Auftrag& a)
{
    // Tested before the import starts, so that an output naming one of the inputs is refused while
    // that input is still intact.
    if (const auto eingabe = Import::ausgabeIstEingabe(a)) {
        kontext.status = melden(kontext, "import", AUFRUF_FEHLER, *eingabe);
        return;
    }
    // A base refused here ends with AUFRUF_FEHLER, whereas a failure of the run itself further
    // down ends with FEHLER.
    if (auto basis = Import::basisPruefen(a); !basis) {
        kontext.status = melden(kontext, "import", AUFRUF_FEHLER, basis.meldung());
        return;
    }
    std::string projekt;
    // Text that the run places in projekt goes to standard output below; if it stays empty,
    // nothing is printed there.
    const auto bericht = Import::ausfuehren(a, &projekt);
    if (!bericht) {
        kontext.fehler << "sft import: " << bericht.meldung() << '\n' << std::flush;
        kontext.status = FEHLER;
        return;
    }
    // Project and report use separate streams, so redirecting standard output to a file does not
    // mix the report into the project.
    kontext.aus << projekt;
    kontext.fehler << Import::berichtText(*bericht) << std::flush;
    kontext.status = ERFOLG;
}

} // namespace

// Parsing happens after this function has returned. The texts and the order are therefore held by
// shared pointers that the callback captures, while kontext is captured by reference and must
// outlive the parse.
void befehlImport(CLI::App& sft, Kontext& kontext)
{
    CLI::App* befehl = sft.add_subcommand("import", "Schrift (PSF, BDF, PCF, OTB, TrueType, OpenType, FNT/FON, "
                                                    "Adafruit GFX, u8g2, u8x8, LVGL, glcdfont oder eine Tabelle) "
                                                    "in ein Projekt importieren");
    // The cast fails for a formatter that does not derive from CLI::Formatter; the subcommand then
    // keeps the one it has.
    if (const auto vorlage = std::dynamic_pointer_cast<CLI::Formatter>(befehl->get_formatter())) {
        befehl->formatter(std::make_shared<AufrufZuerst>(*vorlage));
    }
    auto texte = std::make_shared<Texte>();
    auto auftrag = std::make_shared<Import::Auftrag>();
    quelleOptionen(befehl, *texte);
    formOptionen(befehl, *texte);
    // Output and font name need no conversion, so they are bound directly to the order instead of
    // passing through Texte.
    befehl->add_option("-o,--output", auftrag->ausgabe, "das Projekt, das geschrieben wird; \"-\": die Standardausgabe")
        ->required()
        ->type_name("DATEI");
    befehl->add_option("FONT", auftrag->schrift, "die Schriftdatei; \"-\": die Standardeingabe")->required();
    befehl->footer("Der Bericht geht auf die Standardfehlerausgabe.\n"
                   "Exit-Status: 0 Erfolg, 1 Schrift oder Basis nicht lesbar, 2 Aufruffehler (auch: -o nennt die "
                   "Schrift oder die Basis).");

    befehl->callback([&kontext, befehl, texte, auftrag] {
        // The copy has to be made here, once parsing has filled in output and font. Working on a
        // copy also keeps a failed or repeated reading from leaving traces in the shared order.
        Import::Auftrag a = *auftrag;
        if (const auto fehler = auftragLesen(befehl, *texte, a)) {
            kontext.status = melden(kontext, "import", AUFRUF_FEHLER, *fehler);
            return;
        }
        importAusfuehren(kontext, a);
    });
}

} // namespace Sft
