#pragma once

// The steps of the editing history: one QUndoCommand subclass per kind of change, each with
// a typed state before and after and its own size in bytes.
//
// A command is made by the session after it has made its change, so the redo that pushing
// runs does nothing; undo and redo then go through the session's appliers (`Befehlsziel`),
// which announce every change with the session's signals.
//
// To add a kind of change:
//   1. derive a class from `Befehl` here, holding what it needs before and after;
//   2. implement `vor()` (apply the after), `zurueck()` (apply the before), `bytes()` and
//      `umziehen()` (the same step in a new command, data moved: one line, see the others);
//   3. in Sitzung, make the change and hand the command to `aufnehmen(...)`.
// Where the appliers below do not reach the state it changes, add one to `Befehlsziel` and
// implement it in Sitzung.

#include "glyphs/Bitmap.hpp"
#include "glyphs/Glyphschluessel.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <QString>
#include <QUndoCommand>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Befehle {

// The grid's picture as drawn on a code: all 512 cells.
struct Bildstand {
    int code = -1;
    Glyphen::Bitmap zellen{Glyphen::MAX_PIXEL, 1};
    [[nodiscard]] bool operator==(const Bildstand&) const = default;
};

// One glyph's stored bit text and remark, by its key (a code or an extra glyph).
using Eintrag = Glyphschluessel::Eintrag;

// A picture drawn on a code but not stored, kept when another code is shown: its cells and
// the remark typed with it.
struct Entwurf {
    Glyphen::Bitmap zellen{Glyphen::MAX_PIXEL, 1};
    std::string bemerkung{};
    [[nodiscard]] bool operator==(const Entwurf&) const = default;
};
// The drafts by code; never the code on the grid, whose draft is the grid itself. Shared:
// the steps that keep them hold one copy.
using Entwuerfe = std::map<int, Entwurf>;

// Everything the grid shows: the code, the layout, every cell, the remark, and what was on
// the grid when the code was shown or last stored; and the other codes' drafts.
struct Ansicht {
    int code = -1;
    int rasterBreite = -1;
    int rasterHoehe = -1;
    Glyphen::Bitmap zellen{Glyphen::MAX_PIXEL, 1};
    std::string bemerkung{};
    Glyphen::Bitmap gezeigtZellen{Glyphen::MAX_PIXEL, 1};
    std::string gezeigtBemerkung{};
    std::shared_ptr<const Entwuerfe> entwuerfe{};
    [[nodiscard]] std::size_t bytes() const;
};

// The whole glyph set with the window title that goes with it. Shared: a state is held by
// the step that leaves it and the step that returns to it.
struct Satzstand {
    MODUL_ALLGEMEIN::Zeichensatz satz{};
    QString titel{};
    [[nodiscard]] std::size_t bytes() const;
};

// What a command changes the session through. Each applier sets its part of the state and
// sends the signals that say so.
class Befehlsziel {
public:
    // The picture drawn on `code`; another code than the shown one is shown again first.
    virtual void bildAnwenden(const Bildstand& bild) = 0;
    virtual void eintragAnwenden(int code, const Eintrag& eintrag) = 0;
    // Several codes' glyphs at once (`codes[i]` gets `eintraege[i]`), told as one change.
    virtual void eintraegeAnwenden(const std::vector<int>& codes, const std::vector<Eintrag>& eintraege) = 0;
    virtual void ansichtAnwenden(const Ansicht& ansicht) = 0;
    virtual void satzAnwenden(const Satzstand& satz) = 0;
    virtual void metrikAnwenden(const Glyphen::Metrik& metrik) = 0;

protected:
    ~Befehlsziel() = default;
};

// The base of every step: undo and redo apply `zurueck()` and `vor()`, except the first
// redo (the change is already made) and a run the history asks to have no effect.
class Befehl : public QUndoCommand {
public:
    Befehl(Befehlsziel& ziel, const QString& text) : QUndoCommand(text), ziel_(ziel) {}

    void undo() final;
    void redo() final;

    // The bytes of state this step holds.
    [[nodiscard]] virtual std::size_t bytes() const = 0;
    // The same step in a new command, its data moved over (this one is left empty): the
    // history rebuilds its stack from these when it forgets its oldest steps. The new
    // command counts as done.
    [[nodiscard]] virtual std::unique_ptr<Befehl> umziehen() = 0;
    // The next undo or redo changes nothing: the history moves its index without the
    // state following.
    void einmalOhneWirkung() { ohneWirkung_ = true; }

protected:
    virtual void vor() = 0;
    virtual void zurueck() = 0;
    [[nodiscard]] std::size_t textBytes() const { return static_cast<std::size_t>(text().size()) * 2; }

    Befehlsziel& ziel_;

private:
    // A group runs its parts' vor() and zurueck() itself.
    friend class Gruppenbefehl;
    bool ohneWirkung_ = true;
};

// A picture edit on one code: a pixel toggled, VOLL, CLEAR, a shift, a mirror, paste.
class Bildbefehl : public Befehl {
public:
    Bildbefehl(Befehlsziel& ziel, Bildstand vorher, Bildstand nachher, const QString& text);
    [[nodiscard]] std::size_t bytes() const override;
    [[nodiscard]] std::unique_ptr<Befehl> umziehen() override;

protected:
    void vor() override { ziel_.bildAnwenden(nachher_); }
    void zurueck() override { ziel_.bildAnwenden(vorher_); }

    Bildstand vorher_;
    Bildstand nachher_;
};

// A stroke while the button is down: the press and every move of the same stroke (the same
// `nummer`) merge into this one command, which then reaches from the picture before the
// press to the last move. A stroke that ends where it began is no step.
class Strichbefehl : public Bildbefehl {
public:
    static constexpr int ID = 1;
    Strichbefehl(Befehlsziel& ziel, int nummer, Bildstand vorher, Bildstand nachher, bool loeschen);
    [[nodiscard]] int id() const override { return ID; }
    bool mergeWith(const QUndoCommand* anderer) override;
    [[nodiscard]] std::unique_ptr<Befehl> umziehen() override;

private:
    int nummer_ = 0;
    bool loeschen_ = false;
};

// "Symbol speichern": one code's glyph and remark.
class Speicherbefehl : public Befehl {
public:
    Speicherbefehl(Befehlsziel& ziel, int code, Eintrag vorher, Eintrag nachher);
    [[nodiscard]] std::size_t bytes() const override;
    [[nodiscard]] std::unique_ptr<Befehl> umziehen() override;

protected:
    void vor() override { ziel_.eintragAnwenden(code_, nachher_); }
    void zurueck() override { ziel_.eintragAnwenden(code_, vorher_); }

private:
    int code_ = 0;
    Eintrag vorher_;
    Eintrag nachher_;
};

// The stored glyphs of several codes at once, their remarks untouched: "Auf Bereich
// anwenden", a glyph copied to another code. Only the codes that changed, each before and
// after.
class Glyphenbefehl : public Befehl {
public:
    Glyphenbefehl(Befehlsziel& ziel, std::vector<int> codes, std::vector<Eintrag> vorher, std::vector<Eintrag> nachher,
                  const QString& text);
    [[nodiscard]] std::size_t bytes() const override;
    [[nodiscard]] std::unique_ptr<Befehl> umziehen() override;

protected:
    void vor() override { ziel_.eintraegeAnwenden(codes_, nachher_); }
    void zurueck() override { ziel_.eintraegeAnwenden(codes_, vorher_); }

private:
    std::vector<int> codes_;
    std::vector<Eintrag> vorher_;
    std::vector<Eintrag> nachher_;
};

// Showing another code over an unstored picture or remark (undo shows them again), or any
// code shown inside a step of several changes.
class Codewechselbefehl : public Befehl {
public:
    Codewechselbefehl(Befehlsziel& ziel, Ansicht vorher, Ansicht nachher, const QString& text);
    [[nodiscard]] std::size_t bytes() const override;
    [[nodiscard]] std::unique_ptr<Befehl> umziehen() override;

protected:
    void vor() override { ziel_.ansichtAnwenden(nachher_); }
    void zurueck() override { ziel_.ansichtAnwenden(vorher_); }

private:
    Ansicht vorher_;
    Ansicht nachher_;
};

// The glyph set and the grid as a whole, with what the grid showed before and after.
struct Satzwechsel {
    std::shared_ptr<const Satzstand> satz{};
    Ansicht ansicht{};
    [[nodiscard]] std::size_t bytes() const;
};

// The font's metrics: the ascent, the spacing, one code's advance or a range's by the rule.
class Metrikbefehl : public Befehl {
public:
    Metrikbefehl(Befehlsziel& ziel, Glyphen::Metrik vorher, Glyphen::Metrik nachher, const QString& text);
    [[nodiscard]] std::size_t bytes() const override;
    [[nodiscard]] std::unique_ptr<Befehl> umziehen() override;

protected:
    void vor() override { ziel_.metrikAnwenden(nachher_); }
    void zurueck() override { ziel_.metrikAnwenden(vorher_); }

private:
    Glyphen::Metrik vorher_;
    Glyphen::Metrik nachher_;
};

// The whole glyph set replaced: a project loaded or created, an import.
class Satzbefehl : public Befehl {
public:
    Satzbefehl(Befehlsziel& ziel, Satzwechsel vorher, Satzwechsel nachher, const QString& text);
    [[nodiscard]] std::size_t bytes() const override;
    [[nodiscard]] std::unique_ptr<Befehl> umziehen() override;

protected:
    void vor() override;
    void zurueck() override;

private:
    Satzwechsel vorher_;
    Satzwechsel nachher_;
};

// A new dimension: before, the whole set and grid; after, only the dimension, since every
// glyph is then its preset and the grid white (made again on redo).
class Dimensionsbefehl : public Befehl {
public:
    Dimensionsbefehl(Befehlsziel& ziel, Satzwechsel vorher, MODUL_ALLGEMEIN::Dimension neu);
    [[nodiscard]] std::size_t bytes() const override;
    [[nodiscard]] std::unique_ptr<Befehl> umziehen() override;
    // The state right after the change: the set preset for `neu`, the grid white.
    [[nodiscard]] static Satzwechsel danach(const Satzwechsel& vorher, MODUL_ALLGEMEIN::Dimension neu);

protected:
    void vor() override;
    void zurueck() override;

private:
    Satzwechsel vorher_;
    MODUL_ALLGEMEIN::Dimension neu_{};
};

// Several changes as one step (see Schrittgruppe): undone last first, redone in order.
class Gruppenbefehl : public Befehl {
public:
    Gruppenbefehl(Befehlsziel& ziel, std::vector<std::unique_ptr<Befehl>> teile, const QString& text);
    [[nodiscard]] std::size_t bytes() const override;
    [[nodiscard]] std::unique_ptr<Befehl> umziehen() override;

protected:
    void vor() override;
    void zurueck() override;

private:
    std::vector<std::unique_ptr<Befehl>> teile_;
};

} // namespace Befehle
