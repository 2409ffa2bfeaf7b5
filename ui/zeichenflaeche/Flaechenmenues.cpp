/*
 * Holds the drawing surface's menus as data, together with the small functions its rows point to.
 * Whoever builds the menus walks eintraege() in order; on a trigger the row's wirkung is called
 * with the window, the row itself and the new check state. Because the row is passed back in, one
 * function can serve many rows and read from the row what to act on: an edit, a baseline edit or a
 * guide. Functions either call the window or reach through flaeche() to the surface. The table
 * keeps no state of its own; the check boxes read theirs from the surface through stand.
 */
#include "ui/zeichenflaeche/Flaechenmenues.hpp"

#include "glyphs/Transformationen.hpp"
#include "ui/zeichenflaeche/Form_ZEICHENFLAECHE.hpp"

namespace Flaechenmenues {

namespace {

using F = Form_ZEICHENFLAECHE;

// Wraps a window method without arguments as a wirkung. The method is a template argument, not a
// value stored in the row, so every instance is an ordinary function whose address fits the
// function pointer in Eintrag. The row and the check state are ignored, so this suits commands,
// not check boxes.
template <void (F::*befehl)()> void rufen(F& f, const Eintrag&, bool)
{
    (f.*befehl)();
}

// Like rufen, but for a method of the surface, which is fetched from the window at each call
// instead of being kept in the table.
template <void (Zeichenflaeche::*befehl)()> void aufFlaeche(F& f, const Eintrag&, bool)
{
    (f.flaeche().*befehl)();
}

// Runs the row's picture edit on the surface. The row must set umformen, as the pointer is passed
// on unchecked. The menu text goes along with the edit, so changing a row's text also changes what
// the surface is given; fromUtf8 is needed for its umlauts and the degree sign.
void umformen(F& f, const Eintrag& e, bool)
{
    f.flaeche().umformen(e.umformen, QString::fromUtf8(e.text));
}

// Takes the same kind of row as umformen but goes through the window instead of straight to the
// surface. Swapping the two in a row still compiles, since both have the same signature and read
// the same field.
void gemeldet(F& f, const Eintrag& e, bool)
{
    f.umformenGemeldet(e.umformen, QString::fromUtf8(e.text));
}

// For edits with a second argument, the baseline. The row cannot know that number, so only the
// function is passed and the window has to supply the baseline. Such a row fills umGrundlinie, not
// umformen, whose type takes the picture alone.
void grundlinie(F& f, const Eintrag& e, bool)
{
    f.umformenUmGrundlinie(e.umGrundlinie, QString::fromUtf8(e.text));
}

// Reads both axes, changes one and writes both back, so the other keeps its state: with the
// horizontal axis already on, switching on the vertical one leaves both on.
void spiegelnSetzen(F& f, bool senkrecht, bool an)
{
    auto a = f.flaeche().spiegelachsen();
    (senkrecht ? a.senkrecht : a.waagerecht) = an;
    f.flaeche().spiegelachsenSetzen(a);
}

// Sets one guide and leaves the others as they are, by changing a copy of all of them and handing
// it back. Which guide is meant comes from the row's pointer to member: with &Hilfslinien::mitte,
// h.*e.linie is h.mitte. The row must therefore set linie; following a null one is undefined.
void linieSetzen(F& f, const Eintrag& e, bool an)
{
    auto h = f.flaeche().hilfslinien();
    h.*e.linie = an;
    f.flaeche().hilfslinienSetzen(h);
}

// The reading side of linieSetzen, through the same pointer to member. A row uses both with a
// single linie, so the box shown and the guide switched cannot drift apart.
bool linieGezeigt(const F& f, const Eintrag& e)
{
    return f.flaeche().hilfslinien().*e.linie;
}

// Combines the key with Qt's CTRL modifier, which Qt maps to the Command key on macOS by default.
constexpr QKeyCombination STRG(Qt::Key k)
{
    return Qt::CTRL | k;
}
// Joins both modifiers first and then adds the key, giving one combination and not a sequence of
// two.
constexpr QKeyCombination STRG_UMSCHALT(Qt::Key k)
{
    return Qt::CTRL | Qt::SHIFT | k;
}

// Fields must be named in the order Eintrag declares them, or the row does not compile. Those left
// out keep their defaults: a command, no keys, no separator, null pointers. What a row must fill
// depends on its wirkung: umformen and gemeldet need .umformen, grundlinie needs .umGrundlinie,
// linieSetzen and linieGezeigt need .linie. The compiler does not check this pairing. Rows for a
// menu or for the tools have no wirkung, so art has to be looked at before calling it. Check boxes
// set stand as well. An entry belongs to the nearest menu row above it.
const Eintrag EINTRAEGE[] = {
    {.art = Art::Menue, .name = "MENUE_FLAECHE_BEARBEITEN", .text = "&Bearbeiten"},
    {.name = "MENUE_FLAECHE_RUECKGAENGIG",
     .text = "Rückgängig",
     .taste = STRG(Qt::Key_Z),
     .wirkung = &rufen<&F::rueckgaengig>},
    {.name = "MENUE_FLAECHE_WIEDERHOLEN",
     .text = "Wiederholen",
     .taste = STRG(Qt::Key_Y),
     .zweite = STRG_UMSCHALT(Qt::Key_Z),
     .wirkung = &rufen<&F::wiederholen>},
    {.name = "MENUE_FLAECHE_KOPIEREN",
     .text = "Kopieren",
     .taste = STRG(Qt::Key_C),
     .trennlinie = true,
     .wirkung = &aufFlaeche<&Zeichenflaeche::kopieren>},
    {.name = "MENUE_FLAECHE_AUSSCHNEIDEN",
     .text = "Ausschneiden",
     .taste = STRG(Qt::Key_X),
     .wirkung = &aufFlaeche<&Zeichenflaeche::ausschneiden>},
    {.name = "MENUE_FLAECHE_EINFUEGEN",
     .text = "Einfügen",
     .taste = STRG(Qt::Key_V),
     .wirkung = &aufFlaeche<&Zeichenflaeche::einfuegen>},
    {.name = "MENUE_FLAECHE_LOESCHEN",
     .text = "Auswahl löschen",
     .taste = Qt::Key_Delete,
     .wirkung = &aufFlaeche<&Zeichenflaeche::loeschen>},
    {.name = "MENUE_FLAECHE_ALLES",
     .text = "Alles auswählen",
     .taste = STRG(Qt::Key_A),
     .wirkung = &rufen<&F::allesAuswaehlen>},
    // The main window's edits with its keys, here on the selection when there is one.
    {.name = "MENUE_FLAECHE_NACH_LINKS",
     .text = "Nach links schieben",
     .taste = STRG(Qt::Key_Left),
     .trennlinie = true,
     .wirkung = &umformen,
     .umformen = &Glyphen::nachLinks},
    {.name = "MENUE_FLAECHE_NACH_RECHTS",
     .text = "Nach rechts schieben",
     .taste = STRG(Qt::Key_Right),
     .wirkung = &umformen,
     .umformen = &Glyphen::nachRechts},
    {.name = "MENUE_FLAECHE_NACH_OBEN",
     .text = "Nach oben schieben",
     .taste = STRG(Qt::Key_Up),
     .wirkung = &umformen,
     .umformen = &Glyphen::nachOben},
    {.name = "MENUE_FLAECHE_NACH_UNTEN",
     .text = "Nach unten schieben",
     .taste = STRG(Qt::Key_Down),
     .wirkung = &umformen,
     .umformen = &Glyphen::nachUnten},
    {.name = "MENUE_FLAECHE_WAAGERECHT",
     .text = "Waagerecht spiegeln",
     .taste = STRG_UMSCHALT(Qt::Key_H),
     .wirkung = &umformen,
     .umformen = &Glyphen::waagerechtSpiegeln},
    {.name = "MENUE_FLAECHE_SENKRECHT",
     .text = "Senkrecht spiegeln",
     .taste = STRG_UMSCHALT(Qt::Key_V),
     .wirkung = &umformen,
     .umformen = &Glyphen::senkrechtSpiegeln},
    {.name = "MENUE_FLAECHE_INVERTIEREN",
     .text = "Invertieren",
     .taste = STRG(Qt::Key_I),
     .wirkung = &umformen,
     .umformen = &Glyphen::invertieren},
    // A turn or italic that cuts set pixels off says how many.
    {.name = "MENUE_FLAECHE_RECHTS_DREHEN",
     .text = "90° rechts drehen",
     .taste = STRG(Qt::Key_R),
     .trennlinie = true,
     .wirkung = &gemeldet,
     .umformen = &Glyphen::rechtsDrehen},
    {.name = "MENUE_FLAECHE_LINKS_DREHEN",
     .text = "90° links drehen",
     .taste = STRG_UMSCHALT(Qt::Key_R),
     .wirkung = &gemeldet,
     .umformen = &Glyphen::linksDrehen},
    {.name = "MENUE_FLAECHE_KURSIV", .text = "Kursiv neigen...", .wirkung = &rufen<&F::kursivFragen>},
    {.name = "MENUE_FLAECHE_DOPPELT",
     .text = "Doppelte Größe",
     .wirkung = &grundlinie,
     .umGrundlinie = &Glyphen::verdoppeln},
    {.name = "MENUE_FLAECHE_HALB", .text = "Halbe Größe", .wirkung = &grundlinie, .umGrundlinie = &Glyphen::halbieren},
    {.name = "MENUE_FLAECHE_BEREICH",
     .text = "Auf Bereich anwenden...",
     .taste = STRG_UMSCHALT(Qt::Key_B),
     .trennlinie = true,
     .wirkung = &rufen<&F::bereichFragen>},
    {.name = "MENUE_FLAECHE_KOPIEREN_NACH",
     .text = "Zeichen kopieren nach...",
     .taste = STRG_UMSCHALT(Qt::Key_K),
     .wirkung = &rufen<&F::kopierenNachFragen>},

    // The main window's code steps and "Symbol speichern", from here.
    {.art = Art::Menue, .name = "MENUE_FLAECHE_ZEICHEN", .text = "&Zeichen"},
    {.name = "MENUE_FLAECHE_VORIGER",
     .text = "Voriger Code",
     .taste = Qt::Key_PageUp,
     .zweite = Qt::ALT | Qt::Key_Left,
     .wirkung = &rufen<&F::vorigerCode>},
    {.name = "MENUE_FLAECHE_NAECHSTER",
     .text = "Nächster Code",
     .taste = Qt::Key_PageDown,
     .zweite = Qt::ALT | Qt::Key_Right,
     .wirkung = &rufen<&F::naechsterCode>},
    {.name = "MENUE_FLAECHE_SPEICHERN",
     .text = "Symbol speichern",
     .taste = STRG(Qt::Key_S),
     .trennlinie = true,
     .wirkung = &rufen<&F::symbolSpeichern>},
    {.name = "MENUE_FLAECHE_DIMENSION",
     .text = "Dimension ändern (Zeichen erhalten)...",
     .trennlinie = true,
     .wirkung = &rufen<&F::dimensionFragen>},

    {.art = Art::Menue, .name = "MENUE_WERKZEUG", .text = "&Werkzeug"},
    {.art = Art::Werkzeuge, .name = "Werkzeuge"},
    {.art = Art::Schalter,
     .name = "MENUE_GEFUELLT",
     .text = "Formen gefüllt",
     .taste = Qt::Key_G,
     .trennlinie = true,
     .wirkung = [](F& f, const Eintrag&, bool an) { f.flaeche().gefuelltSetzen(an); },
     .stand = [](const F& f, const Eintrag&) { return f.flaeche().gefuellt(); }},
    // Mirror drawing: the pen draws across the picture's centre lines too.
    {.art = Art::Schalter,
     .name = "MENUE_SPIEGELN_SENKRECHT",
     .text = "Spiegelnd zeichnen (senkrechte Achse)",
     .taste = Qt::Key_M,
     .wirkung = [](F& f, const Eintrag&, bool an) { spiegelnSetzen(f, true, an); },
     .stand = [](const F& f, const Eintrag&) { return f.flaeche().spiegelachsen().senkrecht; }},
    {.art = Art::Schalter,
     .name = "MENUE_SPIEGELN_WAAGERECHT",
     .text = "Spiegelnd zeichnen (waagerechte Achse)",
     .taste = Qt::SHIFT | Qt::Key_M,
     .wirkung = [](F& f, const Eintrag&, bool an) { spiegelnSetzen(f, false, an); },
     .stand = [](const F& f, const Eintrag&) { return f.flaeche().spiegelachsen().waagerecht; }},

    {.art = Art::Menue, .name = "MENUE_ANSICHT", .text = "&Ansicht"},
    {.name = "MENUE_VERGROESSERN",
     .text = "Vergrößern",
     .taste = STRG(Qt::Key_Plus),
     .zweite = STRG(Qt::Key_Equal),
     .wirkung = &rufen<&F::vergroessern>},
    {.name = "MENUE_VERKLEINERN",
     .text = "Verkleinern",
     .taste = STRG(Qt::Key_Minus),
     .wirkung = &rufen<&F::verkleinern>},
    {.name = "MENUE_EINPASSEN", .text = "Einpassen", .taste = STRG(Qt::Key_0), .wirkung = &rufen<&F::einpassen>},
    {.art = Art::Schalter,
     .name = "MENUE_ZELLRAND",
     .text = "Zellrand",
     .trennlinie = true,
     .wirkung = &linieSetzen,
     .stand = &linieGezeigt,
     .linie = &Hilfslinien::zellrand},
    {.art = Art::Schalter,
     .name = "MENUE_GRUNDLINIE",
     .text = "Grundlinie und Oberlänge",
     .wirkung = &linieSetzen,
     .stand = &linieGezeigt,
     .linie = &Hilfslinien::grundlinie},
    {.art = Art::Schalter,
     .name = "MENUE_VORSCHUB",
     .text = "Vorschub",
     .wirkung = &linieSetzen,
     .stand = &linieGezeigt,
     .linie = &Hilfslinien::vorschub},
    {.art = Art::Schalter,
     .name = "MENUE_HOEHEN",
     .text = "x-Höhe, Versalhöhe, Unterlänge",
     .wirkung = &linieSetzen,
     .stand = &linieGezeigt,
     .linie = &Hilfslinien::hoehen},
    {.art = Art::Schalter,
     .name = "MENUE_FLAECHE_BYTEGRENZEN",
     .text = "Bytegrenzen",
     .wirkung = &linieSetzen,
     .stand = &linieGezeigt,
     .linie = &Hilfslinien::bytegrenzen},
    {.art = Art::Schalter,
     .name = "MENUE_MITTELLINIE",
     .text = "Mittellinie",
     .wirkung = &linieSetzen,
     .stand = &linieGezeigt,
     .linie = &Hilfslinien::mitte},

    {.art = Art::Menue, .name = "MENUE_VORLAGE", .text = "&Vorlage"},
    {.name = "MENUE_VORLAGE_KEINE", .text = "Keine", .wirkung = &rufen<&F::vorlageKeine>},
    {.name = "MENUE_VORLAGE_CODE", .text = "Zeichen eines Codes...", .wirkung = &rufen<&F::vorlageCodeFragen>},
    {.name = "MENUE_VORLAGE_SCHRIFT", .text = "Zeichen einer Schrift...", .wirkung = &rufen<&F::vorlageSchriftFragen>},
    {.name = "MENUE_VORLAGE_LAGE", .text = "Größe und Lage der Schrift...", .wirkung = &rufen<&F::vorlageLageFragen>},
};

} // namespace

// The span points into the constant table and owns nothing. The rows live until the program ends,
// so references to them can be kept, for instance in a handler that later calls wirkung.
std::span<const Eintrag> eintraege()
{
    return EINTRAEGE;
}

} // namespace Flaechenmenues
