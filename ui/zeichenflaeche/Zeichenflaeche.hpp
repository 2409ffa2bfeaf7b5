#pragma once

#include "glyphs/Auswahl.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Zeichenwerkzeuge.hpp"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class Sitzung;

// The drawing surface's canvas: the session's picture at a zoom of 4 to 64 screen pixels a
// cell, the tools that change it, a selection, a keyboard cursor, a reference glyph drawn
// faintly underneath and guides over it. It paints from the session and sends every change
// through it, so the main window's grid shows the same picture; a tool shows its result
// here while the button is held and makes it one step of the history on release.
class Zeichenflaeche : public QWidget {
    Q_OBJECT

public:
    enum class Werkzeug { Stift, Linie, Rechteck, Fuellen, Auswahl };

    // Which guides are drawn. Baseline and ascent, and the advance of the code shown, come
    // from the set's metrics (their defaults where the project has none).
    struct Hilfslinien {
        bool zellrand = true;
        bool grundlinie = true;
        bool vorschub = true;
        bool bytegrenzen = true;
        bool mitte = false;
    };

    static constexpr int KLEINSTER_ZOOM = 4;
    static constexpr int GROESSTER_ZOOM = 64;
    // From this zoom up a thin grid separates the cells.
    static constexpr int GITTER_AB_ZOOM = 8;
    // Room around the picture so that the cell border and a pointer just outside show.
    static constexpr int RAND = 12;

    explicit Zeichenflaeche(Sitzung& sitzung, QWidget* parent = nullptr);

    // The largest zoom within 4..64 at which a picture of `breite` x `hoehe` cells and the
    // margin fit into `platz`.
    [[nodiscard]] static int passenderZoom(QSize platz, int breite, int hoehe);

    [[nodiscard]] int zoom() const { return zoom_; }
    void zoomSetzen(int zoom);

    [[nodiscard]] Werkzeug werkzeug() const { return werkzeug_; }
    void werkzeugSetzen(Werkzeug werkzeug);
    // Rectangles filled instead of outlined.
    [[nodiscard]] bool gefuellt() const { return gefuellt_; }
    void gefuelltSetzen(bool gefuellt) { gefuellt_ = gefuellt; }

    [[nodiscard]] const Hilfslinien& hilfslinien() const { return hilfslinien_; }
    void hilfslinienSetzen(const Hilfslinien& linien);

    // The reference picture drawn faintly under the glyph; never part of it. Its pixels
    // count from the top left as the glyph's do.
    void vorlageSetzen(const std::optional<Glyphen::Bitmap>& vorlage);
    [[nodiscard]] const std::optional<Glyphen::Bitmap>& vorlage() const { return vorlage_; }

    // The picture as shown now: the session's, or a tool's result while its button is held.
    [[nodiscard]] const Glyphen::Bitmap& gezeigt() const { return gezeigt_; }
    // The selection; empty when there is none.
    [[nodiscard]] const Glyphen::Bereich& auswahl() const { return auswahl_; }
    void auswahlSetzen(const Glyphen::Bereich& bereich);
    [[nodiscard]] Glyphen::Punkt cursor() const { return cursor_; }
    // The cell under the pointer; nothing while the pointer is not over the picture.
    [[nodiscard]] std::optional<Glyphen::Punkt> zeigerZelle() const { return zeigerZelle_; }

    // Screen rectangle of a cell, and the cell (perhaps off the picture) at a point.
    [[nodiscard]] QRect zellRechteck(Glyphen::Punkt zelle) const;
    [[nodiscard]] Glyphen::Punkt zelleBei(QPoint punkt) const;

    // Clipboard and edits of the selection (the whole picture where an edit allows it and
    // there is no selection). Each is one step of the history.
    void kopieren();
    void ausschneiden();
    void einfuegen();
    void loeschen();
    void umformen(Glyphen::Bitmap (*umformen)(const Glyphen::Bitmap&), const QString& text);

    [[nodiscard]] QSize sizeHint() const override;

signals:
    // Cell under the pointer, selection or zoom changed: the status line follows.
    void zustandGeaendert();
    // The user asked for another zoom (Ctrl+wheel, Ctrl+Plus, Ctrl+Minus).
    void zoomGewuenscht(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Vorgang { Keiner, Strich, Form, Verschieben, Aufziehen };

    [[nodiscard]] int breite() const;
    [[nodiscard]] int hoehe() const;
    [[nodiscard]] bool aufBild(Glyphen::Punkt p) const;
    [[nodiscard]] int zellIndex(Glyphen::Punkt p) const;
    [[nodiscard]] QRect bereichRechteck(const Glyphen::Bereich& bereich) const;

    // The session's picture changed: shown unless a tool holds a preview of its own.
    void sitzungGeaendert();
    // Shows `bild`, repainting only the cells that differ from what is shown.
    void zeigen(const Glyphen::Bitmap& bild);
    void groesseAnpassen();

    // A tool's press, move and release at a cell, from the mouse or from the keyboard
    // (Return presses and releases at the cursor).
    void druecken(Glyphen::Punkt p, bool loeschen, bool einrasten);
    void ziehen(Glyphen::Punkt p, bool einrasten);
    void loslassen();
    void abbrechen();
    // The result of the shape tool from the anchor to `p`.
    [[nodiscard]] Glyphen::Bitmap form(Glyphen::Punkt p, bool einrasten) const;
    void auswahlVerschieben(int dz, int ds);
    void cursorSetzen(Glyphen::Punkt p);

    QPointer<Sitzung> sitzung_;
    int zoom_ = 16;
    Werkzeug werkzeug_ = Werkzeug::Stift;
    bool gefuellt_ = false;
    Hilfslinien hilfslinien_{};
    std::optional<Glyphen::Bitmap> vorlage_{};

    Glyphen::Bitmap gezeigt_{};
    Glyphen::Bereich auswahl_{};
    Glyphen::Punkt cursor_{};
    std::optional<Glyphen::Punkt> zeigerZelle_{};

    // The tool at work: its start, the picture it started from, its last cell.
    Vorgang vorgang_ = Vorgang::Keiner;
    bool perTastatur_ = false;
    bool loeschen_ = false;
    Glyphen::Punkt anker_{};
    Glyphen::Punkt letzte_{};
    // Where Shift+arrows started the selection.
    Glyphen::Punkt auswahlAnker_{};
    Glyphen::Bitmap ausgang_{};
    std::optional<Glyphen::Bitmap> vorschau_{};
};
