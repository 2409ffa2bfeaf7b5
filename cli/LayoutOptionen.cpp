#include "cli/LayoutOptionen.hpp"

namespace Sft {

void layoutOptionenAnmelden(CLI::App& app, LayoutOptionen& o, bool mitName)
{
    app.add_option("--format", o.format, "asm, c oder bin (ohne Angabe: asm)");
    app.add_option("--layout", o.layout,
                   "rows: Zeilen von oben, je Zeile Bytes von links; columns: Spalten von links, je Spalte Bytes "
                   "von oben; pages: B\xC3\xA4nder zu 8 Zeilen, ein Byte je Spalte (ohne Angabe: rows)");
    app.add_option("--bit-order", o.bitfolge,
                   "msb oder lsb: das erste Pixel eines Bytes in Bit 7 oder Bit 0 (ohne Angabe: pages lsb, sonst msb)");
    app.add_option("--codes", o.codes, "Codebereich A-B (ohne Angabe: 0-255)");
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
    a.layout.bitfolge = Export::ueblicheBitfolge(a.layout.anordnung);
    if (o.bitfolge) {
        const auto b = Export::bitfolgeLesen(*o.bitfolge);
        if (!b) {
            return E::fehler(b.meldung());
        }
        a.layout.bitfolge = *b;
    }
    if (o.codes) {
        const auto c = Export::codesLesen(*o.codes);
        if (!c) {
            return E::fehler(c.meldung());
        }
        a.codes = *c;
    }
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
