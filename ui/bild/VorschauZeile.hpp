#pragma once

#include "check/Satzvorschau.hpp"
#include "check/Vorschau.hpp"
#include "export/seed/Tabelle.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <QImage>
#include <QWidget>

#include <optional>

class QEvent;

class QLabel;
class QLineEdit;
class QSpinBox;

// A line of text set with the font as the device sets it: the glyphs from the bytes the
// export would write, decoded back, never from the bit texts; each cell at the pen on one
// baseline (a red line), the pen moving by the glyph's advance (grey ticks under the line).
// The grid's picture of its code, when it differs from the stored glyph, stands in its place
// on a yellow ground; a code the export does not hold is a grey cell. When the export would
// refuse, the line says why instead. Dragging a glyph sideways sets the kerning pair it
// forms with the glyph before it, shown while dragging and announced once on release.
class VorschauZeile : public QWidget {
    Q_OBJECT

public:
    explicit VorschauZeile(const MODUL_ALLGEMEIN::Zeichensatz& satz, QWidget* parent = nullptr);

    // The glyph set changed: build the table again.
    void satzNeu();
    // The export the device gets: the table, or a layout export's range at the set's size.
    void zielSetzen(const Pruefung::Exportziel& ziel);

    // The grid's picture of `code`, not yet stored; a code below 0: none.
    void entwurfSetzen(int code, const Glyphen::Bitmap& bild);

    // What the picture shows, at the chosen zoom; null when there is nothing to show.
    [[nodiscard]] QImage bild() const;
    // The line as it was set for the picture.
    [[nodiscard]] const Satzvorschau::Satzbild& satzbild() const { return satzbild_; }

    // The picture drawn again (what the benchmark times).
    void bildNeu();

    // The pair being dragged with its value so far; nothing when no drag runs.
    [[nodiscard]] const std::optional<Glyphen::Kernpaar>& kernZug() const { return zug_; }

    static inline const QColor GRUNDLINIE{220, 0, 0};
    static inline const QColor STIFT{120, 120, 120};
    static inline const QColor ENTWURF_GRUND{255, 240, 170};
    static inline const QColor ENTWURF{0, 70, 200};
    static inline const QColor FEHLT{225, 225, 225};

signals:
    // A drag ended with a new value for the pair (left code, right code, pixels).
    void kernpaarGezogen(int links, int rechts, int wert);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    const MODUL_ALLGEMEIN::Zeichensatz& satz_;
    std::optional<Vorschau::Geraetesatz> glyphen_{};
    Pruefung::Exportziel ziel_{};
    std::optional<Satzvorschau::Entwurf> entwurf_{};
    Satzvorschau::Satzbild satzbild_{};
    QImage bild_{};
    // The drag: the pair, its value at the start and where the pointer was then.
    std::optional<Glyphen::Kernpaar> zug_{};
    int zugStart_ = 0;
    int zugX_ = 0;

    // The pair whose right glyph lies under column `x` of the picture; nothing over the
    // first glyph or beside the line.
    [[nodiscard]] std::optional<Glyphen::Kernpaar> paarBei(int x) const;

    QLineEdit* Text_VORSCHAU = nullptr;
    QSpinBox* Zoom_VORSCHAU = nullptr;
    QLabel* Bild_VORSCHAU = nullptr;
    QLabel* Text_VORSCHAU_MELDUNG = nullptr;
    QLabel* Text_VORSCHAU_ENTWURF = nullptr;
};
