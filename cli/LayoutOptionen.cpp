/*
 * Declares the layout options that commands share and turns what was given into an
 * Export::Ausgabe. layoutOptionenAnmelden builds options and help texts from the tables in Export,
 * so a new table entry appears in both. CLI11 then fills the LayoutOptionen, and
 * layoutOptionenLesen checks them one after another and returns the first refusal or the finished
 * Ausgabe. Both functions use the index in Export::optionen() as the index in
 * LayoutOptionen::werte, so the two must keep the same order and length.
 */
#include "cli/LayoutOptionen.hpp"

#include "export/CQuelltext.hpp"

#include <map>

namespace Sft {

namespace {

// "asm: .db-Zeilen ...; c: ...": a help line built from a table of names.
template <typename Eintrag> [[nodiscard]] std::string auswahlHilfe(std::span<const Eintrag> tabelle)
{
    // Eintrag is deduced from the span, so the caller has to pass a std::span of const entries; a
    // vector or an array would not be converted.
    std::string s;
    for (const Eintrag& e : tabelle) {
        s.append(s.empty() ? "" : "; ").append(e.name).append(": ").append(e.beschreibung);
    }
    return s;
}

// "asm|c|bin": the value names, for the help's value column and the shell completion.
template <typename Eintrag> [[nodiscard]] std::string namen(std::span<const Eintrag> tabelle)
{
    std::string s;
    for (const Eintrag& e : tabelle) {
        s.append(s.empty() ? "" : "|").append(e.name);
    }
    return s;
}

// "--columns, --scale und --grid"
[[nodiscard]] std::string aufzaehlung(const std::vector<std::string_view>& namen)
{
    std::string s;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        // The last name is joined by " und ", those between by a comma; a single name stands
        // alone, because i == 0 is tested first.
        s.append(i == 0 ? "" : (i + 1 == namen.size() ? " und " : ", ")).append(namen[i]);
    }
    return s;
}

// The refusal of the first option given that the format does not read, naming with it
// every option read by the same formats, and those formats: "--columns, --scale und --grid
// gelten nur für --format png". Empty when the format reads all that are given.
[[nodiscard]] std::string optionenAblehnen(const LayoutOptionen& o, const Export::Formateintrag& format)
{
    const auto tabelle = Export::optionen();
    // Lists the formats that read an option, in the order of Export::formate(). Thanks to that
    // fixed order, two options have the same readers exactly when their lists compare equal.
    const auto leser = [](Export::Option option) {
        std::vector<std::string_view> namen;
        for (const Export::Formateintrag& e : Export::formate()) {
            if (e.liest(option)) {
                namen.push_back(e.name);
            }
        }
        return namen;
    };
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        // Passes over options that were not given and those the chosen format reads; the first one
        // left decides the message.
        if (!o.werte[i] || format.liest(tabelle[i].option)) {
            continue;
        }
        const auto formate = leser(tabelle[i].option);
        std::vector<std::string_view> gruppe;
        // Collects by equal readers and not by what was given, so the message may name options the
        // user did not type. The refused option is always among them, so `gruppe` is not empty.
        for (const Export::Optionseintrag& e : tabelle) {
            if (leser(e.option) == formate) {
                gruppe.push_back(e.name);
            }
        }
        std::string namen;
        for (const auto n : formate) {
            namen += (namen.empty() ? "" : ", ") + std::string(n);
        }
        return aufzaehlung(gruppe) + (gruppe.size() == 1 ? " gilt" : " gelten") + " nur f\xC3\xBCr --format " + namen;
    }
    return {};
}

} // namespace

// CLI11 keeps references into `o` and writes there while parsing, so `o` has to live at least
// until then. With `mitName` false there is no --name, and o.name is left as it was.
void layoutOptionenAnmelden(CLI::App& app, LayoutOptionen& o, bool mitName)
{
    app.add_option("--format", o.format, auswahlHilfe(Export::formate()) + " (ohne Angabe: asm)")
        ->type_name(namen(Export::formate()));
    app.add_option("--layout", o.layout, auswahlHilfe(Export::anordnungen()) + " (ohne Angabe: rows)")
        ->type_name(namen(Export::anordnungen()));
    app.add_option("--bit-order", o.bitfolge,
                   auswahlHilfe(Export::bitfolgen()) + " (ohne Angabe: pages lsb, sonst msb)")
        ->type_name(namen(Export::bitfolgen()));
    app.add_option("--align", o.ausrichtung,
                   "rows: Zeilen, die ihre Bytes nicht f\xC3\xBCllen; left: ab dem h\xC3\xB6"
                   "chsten Bit, die freien "
                   "Bits rechts; right: bis zum letzten Bit, wie HD44780 (ohne Angabe: left)")
        ->type_name("left|right");
    app.add_option("--codes", o.codes,
                   "Codes und Bereiche, dezimal oder 0x hexadezimal, durch Kommas getrennt, etwa "
                   "32-126,0xC4,0xD6, dazu Unicode-Zeichen U+XXXX und Bereiche U+XXXX-U+YYYY (ohne Angabe: 0-255)")
        ->type_name("LISTE");
    const auto tabelle = Export::optionen();
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        const Export::Optionseintrag& e = tabelle[i];
        const std::string name(e.name);
        const std::string hilfe(e.hilfe);
        if (e.schalter) {
            // Captures `i` by value, since the loop variable is gone when the flag is parsed. The
            // 1 only marks the switch as given; one left out keeps its slot empty.
            app.add_flag_callback(
                name, [&o, i] { o.werte[i] = 1; }, hilfe);
        } else {
            app.add_option(name, o.werte[i], hilfe);
        }
    }
    if (mitName) {
        app.add_option("--name", o.name, "Name des Arrays und der Marke, ein C-Bezeichner (ohne Angabe: zeichensatz)");
    }
}

Ergebnis<Export::Ausgabe> layoutOptionenLesen(const LayoutOptionen& o)
{
    using E = Ergebnis<Export::Ausgabe>;
    Export::Ausgabe a;
    a.format = Export::Format::Asm;
    if (o.format) {
        const auto f = Export::formatLesen(*o.format);
        if (!f) {
            return E::fehler(f.meldung());
        }
        a.format = *f;
    }
    if (o.layout) {
        const auto l = Export::anordnungLesen(*o.layout);
        if (!l) {
            return E::fehler(l.meldung());
        }
        a.layout.anordnung = *l;
    }
    // The usual bit order follows from the layout, so it is set once --layout is known and before
    // --bit-order may replace it. With pages and no --bit-order the result is lsb, as the help
    // says.
    a.layout.bitfolge = Export::ueblicheBitfolge(a.layout.anordnung);
    if (o.bitfolge) {
        const auto b = Export::bitfolgeLesen(*o.bitfolge);
        if (!b) {
            return E::fehler(b.meldung());
        }
        a.layout.bitfolge = *b;
    }
    // Checked here by hand: type_name only shows "left|right" in the help and refuses nothing.
    if (o.ausrichtung) {
        if (*o.ausrichtung != "left" && *o.ausrichtung != "right") {
            return E::fehler("--align \"" + *o.ausrichtung + "\": erlaubt sind left und right");
        }
        a.layout.rechtsbuendig = *o.ausrichtung == "right";
    }
    if (o.codes) {
        const auto c = Export::codesMitUnicodeLesen(*o.codes);
        if (!c) {
            return E::fehler(c.meldung());
        }
        a.codes = c->codes;
        a.unicode = c->unicode;
    }
    // Which format reads which option, the formats' entries say.
    if (const auto grund = optionenAblehnen(o, Export::formatEintrag(a.format)); !grund.empty()) {
        return E::fehler(grund);
    }
    // Right alignment concerns rows that do not fill their bytes, so another layout, or a format
    // that does not follow the layout, is refused instead of ignoring the option.
    if (a.layout.rechtsbuendig &&
        (a.layout.anordnung != Export::Anordnung::Zeilen || !Export::formatEintrag(a.format).folgtLayout())) {
        return E::fehler("--align right gilt nur f\xC3\xBCr --layout rows mit --format asm, c oder bin");
    }
    const auto tabelle = Export::optionen();
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        if (!o.werte[i]) {
            continue;
        }
        // A number outside the option's range is a wrong call, as any other value there.
        const Export::Optionseintrag& e = tabelle[i];
        // Both limits are allowed. A switch has no number from the user, only the 1 set when it
        // was registered, and skips the check.
        if (!e.schalter && (*o.werte[i] < e.min || *o.werte[i] > e.max)) {
            return E::fehler(std::string(e.name) + " " + std::to_string(*o.werte[i]) + ": erlaubt sind " +
                             std::to_string(e.min) + " bis " + std::to_string(e.max));
        }
        // The table entry itself knows which field of the Ausgabe its value belongs to, so a new
        // option needs no code here.
        e.setzen(a, *o.werte[i]);
    }
    if (o.name) {
        // The name becomes an identifier in the generated source, so it is checked before it is
        // taken over; without --name the Ausgabe keeps its own default.
        if (!Export::istCName(*o.name)) {
            return E::fehler("--name \"" + *o.name +
                             "\" ist kein C-Bezeichner (Buchstaben, Ziffern und _, "
                             "vorn keine Ziffer, kein Schl\xC3\xBCsselwort)");
        }
        a.name = *o.name;
    }
    return a;
}

} // namespace Sft
