#pragma once

#include "glyphs/Auswahl.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Zeichenwerkzeuge.hpp"
#include "ui/zeichenflaeche/Flaechenmaler.hpp"
#include "ui/zeichenflaeche/Flaechenmass.hpp"
#include "ui/zeichenflaeche/Metrikgriff.hpp"
#include "ui/zeichenflaeche/Werkzeug.hpp"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class Sitzung;

// The drawing surface's canvas: the session's picture at a zoom of 4 to 64 screen pixels a
// cell, the tools that change it, a selection, a keyboard cursor, a reference glyph drawn
// faintly underneath and guides over it. It paints from the session and sends every change
// through it, so the main window's grid shows the same picture. Pointer and key events go
// to the tool chosen; a tool shows its result here while the button is held and makes it
// one step of the history on release.
class Zeichenflaeche : public QWidget, private Werkzeugumgebung {
    Q_OBJECT

public:
    using Hilfslinien = ::Hilfslinien;

    static constexpr int KLEINSTER_ZOOM = 4;
    static constexpr int GROESSTER_ZOOM = 64;
    static constexpr int GITTER_AB_ZOOM = Flaechenmaler::GITTER_AB_ZOOM;
    // Room around the picture so that the cell border and a pointer just outside show.
    static constexpr int RAND = 12;

    explicit Zeichenflaeche(Sitzung& sitzung, QWidget* parent = nullptr);
    ~Zeichenflaeche() override;

    // The largest zoom within 4..64 at which a picture of `breite` x `hoehe` cells and the
    // margin fit into `platz`.
    [[nodiscard]] static int passenderZoom(QSize platz, int breite, int hoehe);

    [[nodiscard]] int zoom() const { return mass_.zoom; }
    void zoomSetzen(int zoom);

    // The tool by its name in the list of tools ("STIFT", "LINIE", ...); an unknown name
    // changes nothing.
    [[nodiscard]] std::string_view werkzeug() const;
    void werkzeugSetzen(std::string_view name);
    // Rectangles filled instead of outlined.
    [[nodiscard]] bool gefuellt() const override { return gefuellt_; }
    void gefuelltSetzen(bool gefuellt) { gefuellt_ = gefuellt; }
    // Mirror drawing: the pen and the shapes also draw across these axes.
    [[nodiscard]] Spiegelachsen spiegelachsen() const override { return spiegelachsen_; }
    void spiegelachsenSetzen(Spiegelachsen achsen);
    // The baseline or the advance while it is dragged; nothing otherwise.
    [[nodiscard]] const std::optional<Metrikgriff::Griff>& griff() const { return griff_; }

    [[nodiscard]] const Hilfslinien& hilfslinien() const { return hilfslinien_; }
    void hilfslinienSetzen(const Hilfslinien& linien);

    // The reference picture drawn faintly under the glyph; never part of it. Its pixels
    // count from the top left as the glyph's do.
    void vorlageSetzen(const std::optional<Glyphen::Bitmap>& vorlage);
    [[nodiscard]] const std::optional<Glyphen::Bitmap>& vorlage() const { return vorlage_; }

    // The picture as shown now: the session's, or a tool's result while its button is held.
    [[nodiscard]] const Glyphen::Bitmap& gezeigt() const { return gezeigt_; }
    // The selection; empty when there is none. A moved one may lie partly past the edge.
    [[nodiscard]] const Glyphen::Bereich& auswahl() const override { return auswahl_; }
    void auswahlSetzen(const Glyphen::Bereich& bereich) override;
    [[nodiscard]] Glyphen::Punkt cursor() const { return cursor_; }
    // The cell under the pointer; nothing while the pointer is not over the picture.
    [[nodiscard]] std::optional<Glyphen::Punkt> zeigerZelle() const { return zeigerZelle_; }

    // Screen rectangle of a cell, and the cell (perhaps off the picture) at a point.
    [[nodiscard]] QRect zellRechteck(Glyphen::Punkt zelle) const { return mass_.zellRechteck(zelle); }
    [[nodiscard]] Glyphen::Punkt zelleBei(QPointF punkt) const { return mass_.zelleBei(punkt); }

    // Clipboard and edits of the selection (the whole picture where an edit allows it and
    // there is no selection). Each is one step of the history.
    void kopieren();
    void ausschneiden();
    void einfuegen();
    void loeschen();
    void umformen(Glyphen::Bitmap (*umformen)(const Glyphen::Bitmap&), const QString& text);
    // An edit about the baseline (italic, scaling): it gets the part and the baseline as
    // rows above the part's top, which may lie outside the part.
    void umformen(const std::function<Glyphen::Bitmap(const Glyphen::Bitmap&, int grundlinie)>& umformen,
                  const QString& text);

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
    // What the tools are offered.
    [[nodiscard]] Sitzung* sitzung() override;
    [[nodiscard]] const Glyphen::Bitmap& bild() const override { return gezeigt_; }
    [[nodiscard]] bool aufBild(Glyphen::Punkt p) const override;
    [[nodiscard]] Glyphen::Bitmap verschoben(int dz, int ds) const override;
    void auswahlVerschieben(int dz, int ds) override;

    [[nodiscard]] int breite() const { return gezeigt_.breite(); }
    [[nodiscard]] int hoehe() const { return gezeigt_.hoehe(); }
    [[nodiscard]] QRect bereichRechteck(const Glyphen::Bereich& bereich) const;
    // The selection as painted: where the tool moves it, else where it is.
    [[nodiscard]] Glyphen::Bereich gezeigteAuswahl() const;

    // The session's picture changed: shown unless a tool holds a preview of its own.
    void sitzungGeaendert();
    // Shows `bild`, repainting only the cells that differ from what is shown.
    void zeigen(const Glyphen::Bitmap& bild);
    void groesseAnpassen();
    // After the tool had an event: its preview or the session's picture, its selection.
    void werkzeugZeigen();
    // Puts a lifted selection down: what lies past the edge is gone.
    void ablegen();

    // The tool's press, move and release at a cell, from the mouse or from the keyboard
    // (Return presses and releases at the cursor).
    void druecken(const Zug& zug);
    void ziehen(const Zug& zug);
    void loslassen();
    void abbrechen();
    void cursorSetzen(Glyphen::Punkt p);
    void pfeilTaste(int dz, int ds, bool shift);
    // The metric lines a press may grab: those shown, from the session's metrics.
    [[nodiscard]] Metrikgriff::Linien metrikLinien() const;
    // The dragged line let go: its value one step of the session.
    void griffLoslassen();

    QPointer<Sitzung> sitzung_;
    Flaechenmass mass_{16, RAND};
    std::vector<std::unique_ptr<Werkzeug>> werkzeuge_;
    std::size_t werkzeug_ = 0;
    bool gefuellt_ = false;
    Spiegelachsen spiegelachsen_{};
    std::optional<Metrikgriff::Griff> griff_{};
    Hilfslinien hilfslinien_{};
    std::optional<Glyphen::Bitmap> vorlage_{};

    Glyphen::Bitmap gezeigt_{};
    Glyphen::Bereich auswahl_{};
    // The selection's pixels while it is moved, and the picture they were last put into.
    std::optional<Glyphen::Schwebend> schwebend_{};
    Glyphen::Bereich gemalteAuswahl_{};
    Glyphen::Punkt cursor_{};
    std::optional<Glyphen::Punkt> zeigerZelle_{};
    bool perTastatur_ = false;
    // What is shown is a tool's preview, not the session's picture.
    bool vorschauGezeigt_ = false;
    // Where Shift+arrows started the selection.
    Glyphen::Punkt auswahlAnker_{};
};
