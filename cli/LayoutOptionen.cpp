/*
 * Declares the layout options on a CLI11 app and later turns what was given into an
 * Export::Ausgabe. layoutOptionenAnmelden binds each option to a field of a LayoutOptionen, the
 * parser fills these fields, and layoutOptionenLesen then checks them and merges them with the
 * defaults. An empty optional means the option was not given, which matters both for defaults and
 * for rejecting options that do not fit the format. Format names, help texts and the options a
 * format reads come from the Export tables.
 */
#include "cli/LayoutOptionen.hpp"

namespace Sft {

namespace {

// "asm: .db-Zeilen ...; c: ...": a help line built from a table of names.
template <typename Eintrag> [[nodiscard]] std::string auswahlHilfe(std::span<const Eintrag> tabelle)
{
    std::string s;
    for (const Eintrag& e : tabelle) {
        // The separator goes in front of an entry once the text is no longer empty, so there is
        // none at either end.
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

} // namespace

void layoutOptionenAnmelden(CLI::App& app, LayoutOptionen& o, bool mitName)
{
    // CLI11 keeps a reference to the field and writes to it while parsing, so `o` must outlive the
    // parse and stay where it is.
    app.add_option("--format", o.format, auswahlHilfe(Export::formate()) + " (ohne Angabe: asm)")
        ->type_name(namen(Export::formate()));
    app.add_option("--layout", o.layout, auswahlHilfe(Export::anordnungen()) + " (ohne Angabe: rows)")
        ->type_name(namen(Export::anordnungen()));
    app.add_option("--bit-order", o.bitfolge, auswahlHilfe(Export::bitfolgen()) + " (ohne Angabe: pages lsb, sonst msb)")
        ->type_name(namen(Export::bitfolgen()));
    // The literal is broken after \xB6 because the "c" that follows is a hex digit and would be
    // swallowed by the escape.
    app.add_option("--align", o.ausrichtung,
                   "rows: Zeilen, die ihre Bytes nicht f\xC3\xBCllen; left: ab dem h\xC3\xB6" "chsten Bit, die freien "
                   "Bits rechts; right: bis zum letzten Bit, wie HD44780 (ohne Angabe: left)")
        ->type_name("left|right");
    app.add_option("--codes", o.codes,
                   "Codes und Bereiche, dezimal oder 0x hexadezimal, durch Kommas getrennt, etwa "
                   "32-126,0xC4,0xD6 (ohne Angabe: 0-255)")
        ->type_name("LISTE");
    app.add_option("--columns", o.spalten, "PNG: Zellen je Zeile des Bogens (ohne Angabe: 16)");
    app.add_option("--scale", o.skala, "PNG: Bildpixel je Glyphenpixel, 1 bis 64 (ohne Angabe: 1)");
    app.add_flag("--grid", o.gitter, "PNG: 1 Pixel breite graue Linien zwischen den Zellen");
    app.add_flag("--keep-empty", o.leereBehalten, "BDF: auch leere und vorbelegte Zeichen schreiben");
    // Without this option o.name stays empty, and layoutOptionenLesen leaves the name at its
    // default.
    if (mitName) {
        app.add_option("--name", o.name, "Name des Arrays und der Marke, ein C-Bezeichner (ohne Angabe: zeichensatz)");
    }
}

Ergebnis<Export::Ausgabe> layoutOptionenLesen(const LayoutOptionen& o)
{
    using E = Ergebnis<Export::Ausgabe>;
    // Fields whose option is missing keep the defaults of Ausgabe. The values are read one after
    // the other, and the first bad one ends the function with its own message.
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
    // The usual bit order depends on the layout, so this has to come after --layout is read and
    // before an explicit --bit-order replaces it. As the help puts it, pages alone means lsb,
    // while pages with --bit-order msb stays msb.
    a.layout.bitfolge = Export::ueblicheBitfolge(a.layout.anordnung);
    if (o.bitfolge) {
        const auto b = Export::bitfolgeLesen(*o.bitfolge);
        if (!b) {
            return E::fehler(b.meldung());
        }
        a.layout.bitfolge = *b;
    }
    if (o.ausrichtung) {
        if (*o.ausrichtung != "left" && *o.ausrichtung != "right") {
            return E::fehler("--align \"" + *o.ausrichtung + "\": erlaubt sind left und right");
        }
        a.layout.rechtsbuendig = *o.ausrichtung == "right";
    }
    if (o.codes) {
        const auto c = Export::codesLesen(*o.codes);
        if (!c) {
            return E::fehler(c.meldung());
        }
        a.codes = *c;
    }
    // Which format reads which option, the table of formats says.
    const auto formateMit = [](bool Export::Formatoptionen::*option) {
        // The pointer to member picks the flag to ask about, so one loop serves each option; the
        // result is a list such as "a, b" for the error message.
        std::string namen;
        for (const Export::Formateintrag& e : Export::formate()) {
            if (e.optionen.*option) {
                namen += (namen.empty() ? "" : ", ") + std::string(e.name);
            }
        }
        return namen;
    };
    const Export::Formatoptionen& liest = Export::formatEintrag(a.format).optionen;
    // What counts is whether --columns or --scale was given, not its value: --columns 16 is
    // refused for a format without a sheet although 16 is the default.
    if ((o.spalten || o.skala || o.gitter) && !liest.bogen) {
        return E::fehler("--columns, --scale und --grid gelten nur f\xC3\xBCr --format " +
                         formateMit(&Export::Formatoptionen::bogen));
    }
    if (o.leereBehalten && !liest.leereBehalten) {
        return E::fehler("--keep-empty gilt nur f\xC3\xBCr --format " +
                         formateMit(&Export::Formatoptionen::leereBehalten));
    }
    // Needs the final format and layout, so it stands after both have been read. --align left
    // passes with any format, since it is the same as giving nothing.
    if (a.layout.rechtsbuendig && (a.layout.anordnung != Export::Anordnung::Zeilen ||
                                   !Export::formatEintrag(a.format).folgtLayout)) {
        return E::fehler("--align right gilt nur f\xC3\xBCr --layout rows mit --format asm, c oder bin");
    }
    a.leereBehalten = o.leereBehalten;
    // value_or falls back to the default already in `a`, so the number is not repeated here.
    a.spalten = o.spalten.value_or(a.spalten);
    a.skala = o.skala.value_or(a.skala);
    a.gitter = o.gitter;
    if (o.name) {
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
