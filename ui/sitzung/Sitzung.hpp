#pragma once

#include "check/Pruefung.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Dimensionswechsel.hpp"
#include "glyphs/Metrikaenderung.hpp"
#include "glyphs/Modul_ZEICHNEN.hpp"
#include "glyphs/Zeichensatz.hpp"
#include "project/Dateistand.hpp"
#include "ui/sitzung/Befehle.hpp"
#include "ui/sitzung/Verlauf.hpp"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Schrittgruppe;
// One editing session: the only code that changes the glyph set, the dimension, the
// project identity (file, name, window title) and the grid picture. Windows ask it to change
// something and follow what it announces; any number of views can watch the same session.
//
// Every change a user makes is one step in the history (`verlauf()`, a QUndoStack whose
// texts are German), one command of Befehle.hpp per kind of change; undoing or redoing a
// step changes the state through the same signals, so a view never needs to know whether a
// change came from a command or from the history. A step of several changes is a
// `Schrittgruppe`.
//
// The session lives as long as the main window that created it (it is that window's
// child). A window beside it ends with it (Sitzungsfenster::binden).
class Sitzung : public QObject, private Befehle::Befehlsziel {
    Q_OBJECT

public:
    // `satz` is the running program's one glyph set (or a test's); it must outlive the session.
    explicit Sitzung(MODUL_ALLGEMEIN::Zeichensatz& satz, QObject* parent = nullptr);
    ~Sitzung() override;

    // ---- What views read -------------------------------------------------------------
    [[nodiscard]] const MODUL_ALLGEMEIN::Zeichensatz& satz() const { return satz_; }
    [[nodiscard]] const MODUL_ALLGEMEIN::Dimension& dimension() const { return satz_.DIMENSION2; }
    // The grid: place and visibility of the 512 cells and their colours.
    [[nodiscard]] const Modul_ZEICHNEN::Raster& raster() const { return raster_; }
    // The grid picture at the current dimension (the visible cells).
    [[nodiscard]] Glyphen::Bitmap bild() const { return raster_.bild(satz_.DIMENSION2); }
    // The glyph on the grid by its key (Glyphschluessel: a code 0..255, or an extra glyph
    // beyond them), -1 before the first is shown. "Code" below means such a key.
    [[nodiscard]] int code() const { return code_; }
    // The remark that goes with the picture (the remark field's text as bytes).
    [[nodiscard]] const std::string& bemerkung() const { return bemerkung_; }
    [[nodiscard]] const QString& titel() const { return titel_; }
    // True when picture or remark differ from what was shown or last stored: showing
    // another code now keeps them as that code's draft.
    [[nodiscard]] bool ungespeichert() const;
    // The codes whose drawn picture is kept as a draft, not stored: never the code on the
    // grid (its draft is the grid), sorted.
    [[nodiscard]] std::vector<int> entwurfCodes() const;
    // The characters drawn but not stored: every draft and the grid when it is one.
    [[nodiscard]] int ungespeicherteZeichen() const
    {
        return static_cast<int>(entwurfCodes().size()) + (ungespeichert() ? 1 : 0);
    }

    // Whether closing now would lose work: the glyph set differs from the project file as
    // read or last written (a glyph, a remark, the dimension, the file), or a drawn picture
    // is not stored (the grid's or a draft). Undoing back to the saved state makes it false
    // again.
    [[nodiscard]] bool ungesichert() const { return satzUngesichert() || ungespeicherteZeichen() > 0; }
    [[nodiscard]] bool satzUngesichert() const { return dateistand_.weichtAb(satz_); }
    // The project file as the editor knows it, to tell another program's change.
    [[nodiscard]] const Dateistand& dateistand() const { return dateistand_; }
    // The glyph set is what the project file now holds: just read or written.
    void alsGesichertMerken();

    // What the checks and views judge the glyphs against: the seed's table where it takes
    // the dimension, otherwise the layout export of the range last chosen in
    // "Exportieren als..." (all codes until one is chosen).
    [[nodiscard]] Pruefung::Exportziel exportziel() const { return Pruefung::zielFuer(satz_.DIMENSION2, layoutCodes_); }
    [[nodiscard]] Export::Codes layoutCodes() const { return layoutCodes_; }
    void layoutCodesSetzen(Export::Codes codes);

    // Where a file or folder dialog opens: the folder the user last chose a file or folder
    // in, in any of the editor's dialogs; before that the project's folder; empty when
    // neither exists (the caller's own folder then).
    [[nodiscard]] QString dialogOrdner() const;
    // A file or folder the user chose in a dialog: the next dialog opens there.
    void dialogOrdnerMerken(const QString& gewaehlt, bool istOrdner = false);

    [[nodiscard]] QUndoStack& verlauf() { return verlauf_.stapel(); }
    // The history keeps at least this many steps and at most this many bytes of state,
    // whatever the steps hold; beyond that the oldest steps are forgotten.
    static constexpr int MINDEST_SCHRITTE = Verlauf::MINDEST_SCHRITTE;
    static constexpr std::size_t HOECHSTENS_BYTES = Verlauf::HOECHSTENS_BYTES;
    // The bytes of state the history holds now.
    [[nodiscard]] std::size_t verlaufBytes() const { return verlauf_.bytes(); }

    // ---- The start: not steps of the history ----------------------------------------------
    // Presets every glyph for the current dimension.
    void vorbelegen();
    // Lays the grid out for a dimension, all cells white. `nachJederZeile` runs after each
    // placed row; when it gives false (the window that passes it was deleted, and with it
    // this session) the layout stops and false comes back: the caller must return at once.
    bool rasterAufbauen(int breite, int hoehe, const std::function<bool()>& nachJederZeile = {});

    // ---- Changes, each one step of the history -------------------------------------------
    // Shows a code: picture and remark from the glyph set, or the code's draft where it has
    // one. An unstored picture or remark on the grid stays as its code's draft (the same
    // code shown again keeps it on the grid). A step when drafts change (undo shows the
    // picture left as it was).
    void codeZeigen(int code);
    // "Entwurf verwerfen": the grid shows the stored glyph and remark of its code again, one
    // step; nothing unstored: nothing happens.
    void entwurfVerwerfen();
    // Every draft stored under its code, one step; the grid keeps its own picture (storing
    // it is "Symbol speichern", under the code field's code).
    void entwuerfeSpeichern();
    // The remark field was edited; not a step of its own (the field has its own undo).
    void bemerkungBearbeiten(const std::string& bemerkung);

    void zelleUmschalten(int zelle);
    void voll();
    void leeren();
    // "----->": the picture one column to the right, the leftmost column white.
    void nachRechts();

    // A whole-picture edit of the grid (a shift, a mirror, invert): `umformen` gets the
    // picture at the current dimension and gives the new one.
    void bildUmformen(Glyphen::Bitmap (*umformen)(const Glyphen::Bitmap&), const QString& text);
    // The picture at the current dimension replaced by `bild` as one step named `text`: what
    // a drawing tool made (a line, a rectangle, a fill, a moved selection). The same picture:
    // no step.
    void bildSetzen(const Glyphen::Bitmap& bild, const QString& text);
    // Puts a picture on the grid ("Einfügen"): its pixels on the cells it covers from the top
    // left, the rest of the grid white. The grid only; storing is "Symbol speichern".
    void einfuegen(const Glyphen::Bitmap& bild);

    // A stroke: the press on a cell toggles it (`loeschen`: makes it white, the right
    // button), every cell the pointer then passes gets that colour; the whole stroke is one
    // step that grows while the button is down. Cells that are not shown are passed over.
    // Any other change, undo and redo end the stroke: later moves draw nothing.
    void strichBeginnen(int zelle, bool loeschen);
    void strichZiehen(const std::vector<int>& zellen);
    void strichBeenden();
    [[nodiscard]] bool strichOffen() const { return strich_.has_value(); }

    // Stores the picture and the remark under `code` (a code 0..255 or an extra glyph's key)
    // in memory. Writing the file
    // is the caller's affair; undo restores only memory.
    void symbolSpeichern(int code);
    // New bit texts stored for several codes as ONE step, their remarks kept: pairs of code
    // (0..255) and text. Codes that already hold their text are left out; none left: no step.
    void glyphenSpeichern(const std::vector<std::pair<int, std::string>>& glyphen, const QString& text);

    // Replaces the whole glyph set (glyphs, remarks, dimension, project file and name) and
    // the window title as ONE step, e.g. for a project loaded or created, or an import:
    // undo brings back the set and the title as they were. A new dimension lays the grid out
    // again (white); otherwise the grid keeps its picture, so the caller shows a code after
    // it where it wants one. `Verwerfen`: the drafts and the grid's unstored picture belong
    // to the project left (another project loaded): they go with the same step, and the
    // next code shown is drawn from the new set. A new dimension always drops them.
    enum class Entwurfsfolge { Behalten, Verwerfen };
    void satzErsetzen(const MODUL_ALLGEMEIN::Zeichensatz& neu, const QString& titel, const QString& text,
                      Entwurfsfolge entwuerfe = Entwurfsfolge::Behalten);
    // The same, keeping the title: for an import into the open project.
    void importAnwenden(const MODUL_ALLGEMEIN::Zeichensatz& neu, const QString& text);

    // A new dimension: every glyph preset, the grid laid out white (as `rasterAufbauen`,
    // with the same meaning of `nachJederZeile` and the result). One step; undo restores the
    // dimension, every glyph, the grid and the picture that was on it.
    bool dimensionAendern(MODUL_ALLGEMEIN::Dimension neu, const std::function<bool()>& nachJederZeile = {});

    // A new dimension with the glyphs kept (Glyphen::mitGlyphen), the code shown again and
    // a picture not yet stored carried over as well: one step. A dimension the rule refuses
    // is the message returned, and nothing changes; otherwise it is empty.
    QString dimensionMitGlyphen(MODUL_ALLGEMEIN::Dimension neu, Glyphen::Verankerung anker);

    // The font's metrics changed as asked, one step; a value out of range is the message
    // returned (and nothing changes), otherwise it is empty. No change: no step.
    QString metrikAendern(const Glyphen::Metrikaenderung& aenderung, const QString& text);

    // The history's undo and redo.
    void rueckgaengig();
    void wiederholen();

    // Forgets every step: what the program did at its start is no user's change to undo.
    void verlaufLeeren();

signals:
    // ---- What changed. Each is told after the state has changed, once per change. ----------
    // A cell's colour, visibility or place changed (the grid widget repaints that cell).
    // Many of them come in a row; the others below say when a change is complete.
    void zelleGeaendert(int zelle);
    // The grid picture changed (drawing, a transform, a code shown, undo of those).
    void bildGeaendert();
    // The stored glyph or remark of one code changed ("Symbol speichern" and its undo).
    void glyphGeaendert(int code);
    // The whole glyph set may have changed (load, new project, dimension, import, their undo):
    // views read every glyph again.
    void satzGeaendert();
    // The dimension changed; `satzGeaendert` comes with it.
    void dimensionGeaendert();
    // A code was shown (also the same code again); picture and remark are those to show.
    void codeGeaendert(int code);
    // Project file, project name or title changed.
    void projektGeaendert();
    // `ungesichert()` changed.
    void gesichertGeaendert(bool ungesichert);
    // The layout export's range changed (the dimension comes with `dimensionGeaendert`).
    void exportzielGeaendert();
    // The ascent, the spacing or advances changed (also by undo and redo); a load or an
    // import, which bring their own, come with `satzGeaendert`.
    void metrikGeaendert();
    // The drafts changed (kept, shown again, stored, dropped; also by undo and redo).
    void entwuerfeGeaendert();
    // The session is ending (its destructor has begun): a view lets go of it now.
    void endet();

private:
    friend class Schrittgruppe;

    // ---- The appliers the commands change the state through ----------------------------
    void bildAnwenden(const Befehle::Bildstand& bild) override;
    void eintragAnwenden(int code, const Befehle::Eintrag& eintrag) override;
    void eintraegeAnwenden(const std::vector<int>& codes, const std::vector<Befehle::Eintrag>& eintraege) override;
    void ansichtAnwenden(const Befehle::Ansicht& ansicht) override;
    void satzAnwenden(const Befehle::Satzstand& satz) override;
    void metrikAnwenden(const Glyphen::Metrik& metrik) override;

    [[nodiscard]] Befehle::Befehlsziel& ziel() { return *this; }
    [[nodiscard]] Befehle::Ansicht ansicht() const;
    [[nodiscard]] Befehle::Satzwechsel satzwechsel() const;
    [[nodiscard]] Befehle::Bildstand bildstand() const { return {code_, raster_.zellen()}; }
    // A change already made, into the history; any but a stroke's ends the open stroke.
    void aufnehmen(std::unique_ptr<Befehle::Befehl> befehl);
    void bildBearbeiten(const QString& text, const std::function<void(Modul_ZEICHNEN::Raster&)>& aenderung);
    void gesichertPruefen();
    void entwuerfeSetzen(std::shared_ptr<const Befehle::Entwuerfe> neu);

    MODUL_ALLGEMEIN::Zeichensatz& satz_;
    Dateistand dateistand_{};
    bool warUngesichert_ = false;
    Export::Codes layoutCodes_{};
    Modul_ZEICHNEN::Raster raster_{};
    int code_ = -1;
    std::string bemerkung_{};
    QString titel_{};
    // What was on the grid when the code was shown or last stored.
    Glyphen::Bitmap gezeigtZellen_{Glyphen::MAX_PIXEL, 1};
    std::string gezeigtBemerkung_{};
    std::shared_ptr<const Befehle::Entwuerfe> entwuerfe_{};
    QString dialogOrdner_{};

    Verlauf verlauf_{};
    // The stroke while the button is down: its number tells its moves from another stroke's.
    struct Strich {
        int nummer = 0;
        int code = -1;
        bool schwarz = true;
        bool loeschen = false;
    };
    std::optional<Strich> strich_{};
    int strichNummer_ = 0;
};
