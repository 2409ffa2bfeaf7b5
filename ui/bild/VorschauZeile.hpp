#pragma once

#include "check/Vorschau.hpp"
#include "export/Tabelle.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <QImage>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QSpinBox;

// A line of text drawn with the font as the device draws it: from the bytes the export
// would write, decoded back, never from the bit texts. A code the table does not hold is
// an empty frame; when the export would refuse, the line says why instead.
class VorschauZeile : public QWidget {
    Q_OBJECT

public:
    explicit VorschauZeile(const MODUL_ALLGEMEIN::Zeichensatz& satz, QWidget* parent = nullptr);

    // The glyph set changed: build the table again.
    void satzNeu();
    // The export the device gets: the table, or a layout export's range at the set's size.
    void zielSetzen(const Pruefung::Exportziel& ziel);

    // What the picture shows, at the chosen zoom; null when there is nothing to show.
    [[nodiscard]] QImage bild() const;

private:
    void bildNeu();

    const MODUL_ALLGEMEIN::Zeichensatz& satz_;
    std::optional<Vorschau::Geraetesatz> glyphen_{};
    Pruefung::Exportziel ziel_{};
    QImage bild_{};

    QLineEdit* Text_VORSCHAU = nullptr;
    QSpinBox* Zoom_VORSCHAU = nullptr;
    QLabel* Bild_VORSCHAU = nullptr;
    QLabel* Text_VORSCHAU_MELDUNG = nullptr;
};
