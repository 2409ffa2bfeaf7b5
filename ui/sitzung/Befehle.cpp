/*
 * Carries out, reverses and measures the steps of the undo history. undo() and redo() pass through
 * one flag and then reach zurueck() or vor(), which hand a stored state to ziel_; a group calls
 * these two on its parts directly. bytes() estimates a step's memory from object sizes, string and
 * vector capacities and large pictures; a state shared by several steps is counted in full by
 * each. umziehen() moves the states into a new command, after which the old one must not be run
 * again.
 */
#include "ui/sitzung/Befehle.hpp"

#include "glyphs/Modul_ZEICHNEN.hpp"

#include <utility>

namespace Befehle {
namespace {

// What a picture holds beyond its object: the words of one larger than the grid's frame.
std::size_t aussenBytes(const Glyphen::Bitmap& b)
{
    // Pictures up to MAX_PIXEL count as lying inside the object and add nothing. Above that, 64
    // cells go to a word of 8 bytes, and the 2 covers the remainder cut by the division with a
    // word to spare: 600 cells give 9 + 2 words, 88 bytes.
    return b.anzahl() > Glyphen::MAX_PIXEL ? (static_cast<std::size_t>(b.anzahl()) / 64 + 2) * 8 : 0;
}

} // namespace

std::size_t Ansicht::bytes() const
{
    std::size_t n = sizeof(Ansicht) + bemerkung.capacity() + gezeigtBemerkung.capacity() + aussenBytes(zellen) +
                    aussenBytes(gezeigtZellen);
    if (entwuerfe) {
        for (const auto& [code, e] : *entwuerfe) {
            n += sizeof(code) + sizeof(e) + e.bemerkung.capacity() + aussenBytes(e.zellen);
        }
    }
    return n;
}

std::size_t Satzstand::bytes() const
{
    // QString holds UTF-16, two bytes a unit.
    std::size_t n = sizeof(Satzstand) + static_cast<std::size_t>(titel.size()) * 2;
    for (int c = 0; c < MODUL_ALLGEMEIN::ANZAHL_CODES; ++c) {
        n += satz.SYMBOLE[static_cast<std::size_t>(c)].capacity();
        n += satz.BEMERKUNGEN[static_cast<std::size_t>(c)].capacity();
    }
    // The capacity covers the glyph objects, reserved places included; the loop adds only what
    // each one holds outside itself.
    n += satz.ZUSATZ.alle().capacity() * sizeof(Glyphen::Zusatzglyphe);
    for (const auto& g : satz.ZUSATZ) {
        n += aussenBytes(g.bild) + g.bemerkung.capacity();
    }
    return n + satz.PROJEKT_NAME.capacity() + satz.PROJEKT_DATEI.capacity();
}

std::size_t Satzwechsel::bytes() const
{
    return ansicht.bytes() + (satz ? satz->bytes() : 0);
}

// The exchange reads the flag and clears it at once, so exactly one call is skipped. A new command
// starts with it set: the redo run by pushing is swallowed, the next undo reaches zurueck().
void Befehl::undo()
{
    if (std::exchange(ohneWirkung_, false)) {
        return;
    }
    zurueck();
}

void Befehl::redo()
{
    if (std::exchange(ohneWirkung_, false)) {
        return;
    }
    vor();
}

// ---- Bildbefehl, Strichbefehl ---------------------------------------------------------------

Bildbefehl::Bildbefehl(Befehlsziel& ziel, Bildstand vorher, Bildstand nachher, const QString& text)
    : Befehl(ziel, text), vorher_(std::move(vorher)), nachher_(std::move(nachher))
{
}

std::size_t Bildbefehl::bytes() const
{
    return sizeof(*this) + textBytes() + aussenBytes(vorher_.zellen) + aussenBytes(nachher_.zellen);
}

// The new command starts with ohneWirkung_ set, so pushing it onto a rebuilt stack does not apply
// the picture a second time.
std::unique_ptr<Befehl> Bildbefehl::umziehen()
{
    return std::make_unique<Bildbefehl>(ziel_, std::move(vorher_), std::move(nachher_), text());
}

Metrikbefehl::Metrikbefehl(Befehlsziel& ziel, Glyphen::Metrik vorher, Glyphen::Metrik nachher, const QString& text)
    : Befehl(ziel, text), vorher_(std::move(vorher)), nachher_(std::move(nachher))
{
}

std::size_t Metrikbefehl::bytes() const
{
    std::size_t n = sizeof(*this) + textBytes() + vorher_.name.capacity() + nachher_.name.capacity();
    for (const auto* m : {&vorher_, &nachher_}) {
        for (const auto& z : m->fremdeZeilen) {
            n += sizeof(z) + z.capacity();
        }
    }
    return n;
}

std::unique_ptr<Befehl> Metrikbefehl::umziehen()
{
    return std::make_unique<Metrikbefehl>(ziel_, std::move(vorher_), std::move(nachher_), text());
}

Strichbefehl::Strichbefehl(Befehlsziel& ziel, int nummer, Bildstand vorher, Bildstand nachher, bool loeschen)
    : Bildbefehl(ziel, std::move(vorher), std::move(nachher),
                 loeschen ? QStringLiteral("Radieren") : QStringLiteral("Zeichnen")),
      nummer_(nummer), loeschen_(loeschen)
{
    // Compares the members, since the parameters have been moved from by now. QUndoStack drops an
    // obsolete command instead of keeping it, unless it was merged into the one before.
    setObsolete(vorher_ == nachher_);
}

// Keeps the first vorher_ and takes the latest nachher_; the later command's own vorher_ is lost,
// so it must equal nachher_ here. Press A to B, then moves B to C and C to A, become A to C and
// then A to A, which is obsolete and leaves the stack. Without the check of nummer_, two strokes
// in a row would be undone as one.
bool Strichbefehl::mergeWith(const QUndoCommand* anderer)
{
    const auto* weiter = dynamic_cast<const Strichbefehl*>(anderer);
    if (weiter == nullptr || weiter->nummer_ != nummer_) {
        return false;
    }
    nachher_ = weiter->nachher_;
    setObsolete(vorher_ == nachher_);
    return true;
}

// Overridden so that the moved step stays a Strichbefehl with its number; the base's version would
// make a plain Bildbefehl that cannot merge.
std::unique_ptr<Befehl> Strichbefehl::umziehen()
{
    return std::make_unique<Strichbefehl>(ziel_, nummer_, std::move(vorher_), std::move(nachher_), loeschen_);
}

// ---- Speicherbefehl, Codewechselbefehl ----------------------------------------------------

Speicherbefehl::Speicherbefehl(Befehlsziel& ziel, int code, Eintrag vorher, Eintrag nachher)
    : Befehl(ziel, QStringLiteral("Symbol %1 speichern").arg(code)), code_(code), vorher_(std::move(vorher)),
      nachher_(std::move(nachher))
{
}

std::size_t Speicherbefehl::bytes() const
{
    return sizeof(*this) + textBytes() + vorher_.symbol.capacity() + vorher_.bemerkung.capacity() +
           nachher_.symbol.capacity() + nachher_.bemerkung.capacity();
}

std::unique_ptr<Befehl> Speicherbefehl::umziehen()
{
    return std::make_unique<Speicherbefehl>(ziel_, code_, std::move(vorher_), std::move(nachher_));
}

// The three lists run in parallel and must be equally long: entry i of vorher and nachher belongs
// to codes[i].
Glyphenbefehl::Glyphenbefehl(Befehlsziel& ziel, std::vector<int> codes, std::vector<Eintrag> vorher,
                             std::vector<Eintrag> nachher, const QString& text)
    : Befehl(ziel, text), codes_(std::move(codes)), vorher_(std::move(vorher)), nachher_(std::move(nachher))
{
}

std::size_t Glyphenbefehl::bytes() const
{
    std::size_t n = sizeof(*this) + textBytes() + codes_.capacity() * sizeof(int) +
                    (vorher_.capacity() + nachher_.capacity()) * sizeof(Eintrag);
    for (const auto* liste : {&vorher_, &nachher_}) {
        for (const Eintrag& e : *liste) {
            n += e.symbol.capacity() + e.bemerkung.capacity();
        }
    }
    return n;
}

std::unique_ptr<Befehl> Glyphenbefehl::umziehen()
{
    return std::make_unique<Glyphenbefehl>(ziel_, std::move(codes_), std::move(vorher_), std::move(nachher_), text());
}

Codewechselbefehl::Codewechselbefehl(Befehlsziel& ziel, Ansicht vorher, Ansicht nachher, const QString& text)
    : Befehl(ziel, text), vorher_(std::move(vorher)), nachher_(std::move(nachher))
{
}

std::size_t Codewechselbefehl::bytes() const
{
    return sizeof(*this) + textBytes() + vorher_.bytes() + nachher_.bytes();
}

std::unique_ptr<Befehl> Codewechselbefehl::umziehen()
{
    return std::make_unique<Codewechselbefehl>(ziel_, std::move(vorher_), std::move(nachher_), text());
}

// ---- Satzbefehl, Dimensionsbefehl -----------------------------------------------------------

Satzbefehl::Satzbefehl(Befehlsziel& ziel, Satzwechsel vorher, Satzwechsel nachher, const QString& text)
    : Befehl(ziel, text), vorher_(std::move(vorher)), nachher_(std::move(nachher))
{
}

std::size_t Satzbefehl::bytes() const
{
    return sizeof(*this) + textBytes() + vorher_.bytes() + nachher_.bytes();
}

std::unique_ptr<Befehl> Satzbefehl::umziehen()
{
    return std::make_unique<Satzbefehl>(ziel_, std::move(vorher_), std::move(nachher_), text());
}

// Both states must carry a satz, as it is dereferenced unchecked. The view is applied after the
// set, so the stored grid has the last word on what is shown.
void Satzbefehl::vor()
{
    ziel_.satzAnwenden(*nachher_.satz);
    ziel_.ansichtAnwenden(nachher_.ansicht);
}

void Satzbefehl::zurueck()
{
    ziel_.satzAnwenden(*vorher_.satz);
    ziel_.ansichtAnwenden(vorher_.ansicht);
}

Dimensionsbefehl::Dimensionsbefehl(Befehlsziel& ziel, Satzwechsel vorher, MODUL_ALLGEMEIN::Dimension neu)
    : Befehl(ziel, QStringLiteral("Dimension %1").arg(QString::fromStdString(MODUL_ALLGEMEIN::dimensionText(neu)))),
      vorher_(std::move(vorher)), neu_(neu)
{
}

// Works out the after from the before alone, so redo can repeat it and nothing more need be
// stored. `vorher.satz` must not be null.
Satzwechsel Dimensionsbefehl::danach(const Satzwechsel& vorher, MODUL_ALLGEMEIN::Dimension neu)
{
    // A copy, because the old state is shared and const, and undo still needs it as it was.
    Satzstand s = *vorher.satz;
    // Set before the presets are made, which get the dimension only through this set.
    s.satz.DIMENSION2 = neu;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(s.satz);
    Satzwechsel w;
    w.satz = std::make_shared<const Satzstand>(std::move(s));
    w.ansicht = vorher.ansicht;
    w.ansicht.rasterBreite = neu.BREITE;
    w.ansicht.rasterHoehe = neu.HOEHE;
    w.ansicht.zellen = Glyphen::Bitmap(Modul_ZEICHNEN::bildZellen(neu.BREITE, neu.HOEHE), 1);
    // Shown and current picture start out equal, so the white grid does not look like an unstored
    // drawing. Code and remark stay as they were.
    w.ansicht.gezeigtZellen = w.ansicht.zellen;
    // Drafts of another dimension have no place in the new grid.
    w.ansicht.entwuerfe.reset();
    return w;
}

// Only the before is counted; the after exists just while vor() runs.
std::size_t Dimensionsbefehl::bytes() const
{
    return sizeof(*this) + textBytes() + vorher_.bytes();
}

std::unique_ptr<Befehl> Dimensionsbefehl::umziehen()
{
    return std::make_unique<Dimensionsbefehl>(ziel_, std::move(vorher_), neu_);
}

void Dimensionsbefehl::vor()
{
    const Satzwechsel nachher = danach(vorher_, neu_);
    ziel_.satzAnwenden(*nachher.satz);
    ziel_.ansichtAnwenden(nachher.ansicht);
}

void Dimensionsbefehl::zurueck()
{
    ziel_.satzAnwenden(*vorher_.satz);
    ziel_.ansichtAnwenden(vorher_.ansicht);
}

// ---- Gruppenbefehl ----------------------------------------------------------------------------

Gruppenbefehl::Gruppenbefehl(Befehlsziel& ziel, std::vector<std::unique_ptr<Befehl>> teile, const QString& text)
    : Befehl(ziel, text), teile_(std::move(teile))
{
}

std::size_t Gruppenbefehl::bytes() const
{
    std::size_t n = sizeof(*this) + textBytes();
    for (const auto& t : teile_) {
        n += t->bytes();
    }
    return n;
}

// Only the list changes hands. The parts remain the same objects, and their own flags play no
// role, since the group never calls their undo() or redo().
std::unique_ptr<Befehl> Gruppenbefehl::umziehen()
{
    return std::make_unique<Gruppenbefehl>(ziel_, std::move(teile_), text());
}

void Gruppenbefehl::vor()
{
    for (const auto& t : teile_) {
        t->vor();
    }
}

// Backwards, because a later part's before can be an earlier part's after. With parts A to B and B
// to C, the reverse order ends at A; the forward order would end at B.
void Gruppenbefehl::zurueck()
{
    for (auto it = teile_.rbegin(); it != teile_.rend(); ++it) {
        (*it)->zurueck();
    }
}

} // namespace Befehle
