#pragma once

#include "glyphs/Auswahl.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Zeichenwerkzeuge.hpp"

#include <QString>

#include <optional>

class Sitzung;

// One press, move or release of a tool at a cell (perhaps off the picture): from the mouse,
// or from the keyboard at the cursor.
struct Zug {
    Glyphen::Punkt zelle{};
    // The right button: the tool draws white.
    bool loeschen = false;
    // Shift: lines keep to 0, 45 or 90 degrees, rectangles are squares.
    bool einrasten = false;
};

// Mirror drawing: the axes, through the picture's centre, across which the pen and the shapes also draw.
struct Spiegelachsen {
    bool senkrecht = false;
    bool waagerecht = false;
};

// What the drawing surface offers a tool: the picture, the session every change goes
// through, the selection and the options of the tools.
class Werkzeugumgebung {
public:
    // Nothing once the session is gone.
    [[nodiscard]] virtual Sitzung* sitzung() = 0;
    // The picture as shown when the tool starts: the session's.
    [[nodiscard]] virtual const Glyphen::Bitmap& bild() const = 0;
    [[nodiscard]] virtual bool aufBild(Glyphen::Punkt p) const = 0;
    // Rectangles filled instead of outlined.
    [[nodiscard]] virtual bool gefuellt() const = 0;
    [[nodiscard]] virtual Spiegelachsen spiegelachsen() const = 0;

    [[nodiscard]] virtual const Glyphen::Bereich& auswahl() const = 0;
    // A new selection; a lifted one is put down first.
    virtual void auswahlSetzen(const Glyphen::Bereich& bereich) = 0;
    // The picture with the selection's pixels moved by (dz, ds), as a preview; and the move
    // made, as one step. A selection moved past the edge keeps its pixels until it is put down.
    [[nodiscard]] virtual Glyphen::Bitmap verschoben(int dz, int ds) const = 0;
    virtual void auswahlVerschieben(int dz, int ds) = 0;

protected:
    ~Werkzeugumgebung() = default;
};

// A drawing tool: what a press, the moves and the release do, what Escape undoes, the
// picture it shows while at work, and the name of the step it leaves in the history. The
// surface passes every pointer and key event to the tool chosen and paints what it shows;
// a tool changes the picture only through the session. To add one: a class derived from
// this one and a line in the list of tools (Werkzeugliste.cpp).
class Werkzeug {
public:
    virtual ~Werkzeug() = default;

    virtual void druecken(Werkzeugumgebung& u, const Zug& zug) = 0;
    virtual void ziehen(Werkzeugumgebung& u, const Zug& zug) = 0;
    virtual void loslassen(Werkzeugumgebung& u) = 0;
    // Escape or another tool while at work: what is not yet a step is dropped.
    virtual void abbrechen(Werkzeugumgebung& u) = 0;
    // Between press and release.
    [[nodiscard]] virtual bool aktiv() const = 0;
    // From the keyboard: whether the press waits for a second Return at another cell (a
    // line's end) or is done at once (a fill).
    [[nodiscard]] virtual bool zweiterPunkt() const { return false; }

    // The picture while at work, when it is not yet the session's; nothing otherwise.
    [[nodiscard]] virtual const Glyphen::Bitmap* vorschau() const { return nullptr; }
    // Where the selection is shown while the tool moves it.
    [[nodiscard]] virtual std::optional<Glyphen::Bereich> auswahlVorschau() const { return std::nullopt; }
    // The name of the step a gesture with the left button leaves in the history.
    [[nodiscard]] virtual QString schritt() const = 0;

    // An arrow key while not at work; false when the tool leaves it to the cursor.
    virtual bool pfeil(Werkzeugumgebung& u, int dz, int ds)
    {
        (void)u;
        (void)dz;
        (void)ds;
        return false;
    }
    // The session's picture changed from elsewhere (the grid, an undo): a preview made from
    // the old picture is let go.
    virtual void fremdGeaendert() {}
};
