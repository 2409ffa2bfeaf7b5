#pragma once

#include "check/Pruefung.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <QAbstractListModel>
#include <QImage>

#include <array>
#include <set>
#include <string>
#include <vector>

// The 256 glyphs of a glyph set as a list, for the overview and the import dialog: each row
// a code, its picture as the grid draws it, and the marks the delegate paints. The model
// reads the glyph set; it is told what changed and then says so to its views.
class UebersichtModell : public QAbstractListModel {
    Q_OBJECT

public:
    enum Rolle {
        CodeRolle = Qt::UserRole + 1, // int
        BildRolle,                    // QImage, BREITE x HOEHE, set pixels black, the rest clear
        MarkenRolle,                  // int, the marks below or-ed
        VorschubRolle,                // int, the advance in pixels
    };
    enum Marke : int {
        Vorbelegt = 1 << 0,       // still the preset
        LaengeFalsch = 1 << 1,    // not BREITE x HOEHE characters
        ExportAbgelehnt = 1 << 2, // not the length the chosen export needs: it would refuse the set
        Aktuell = 1 << 3,         // the code on the grid
        Geaendert = 1 << 4,       // a picture of this code is drawn but not stored (grid or draft)
        NichtInTabelle = 1 << 5,  // a code the chosen export leaves out (the table: 128..255)
        // The import dialog's two, told by `importMarkenSetzen`:
        OhneGlyph = 1 << 6,   // the font has no glyph for the code: it keeps what it has
        Beschnitten = 1 << 7, // set pixels of the font's glyph fell outside the grid
        AlleMarken = (1 << 8) - 1,
    };

    explicit UebersichtModell(const MODUL_ALLGEMEIN::Zeichensatz& satz, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

    [[nodiscard]] int marken(int code) const;
    [[nodiscard]] const QImage& bild(int code) const;
    [[nodiscard]] int aktuell() const { return aktuell_; }

    // The stored glyph of one code changed.
    void glyphNeu(int code);
    // Every glyph, the dimension or both may have changed.
    void allesNeu();
    // What the marks judge against: the seed's table or a layout export's range.
    void zielSetzen(const Pruefung::Exportziel& ziel);
    // The code on the grid (-1: none) and whether its picture there is not stored.
    void aktuellSetzen(int code, bool geaendert);
    // The codes that hold a draft: drawn, not stored, while another code is on the grid.
    void entwuerfeSetzen(const std::vector<int>& codes);
    // Another glyph set to show (it must outlive the model or the next call).
    void satzSetzen(const MODUL_ALLGEMEIN::Zeichensatz& satz);
    // The codes an import leaves without a glyph of the font, and those it cut.
    void importMarkenSetzen(std::set<int> ohneGlyph, std::set<int> beschnitten);
    // Only these marks are told to the views.
    void markenWaehlen(int maske);

private:
    void zeileGeaendert(int code);

    [[nodiscard]] QString tooltip(int code) const;

    const MODUL_ALLGEMEIN::Zeichensatz* satz_;
    Pruefung::Exportziel ziel_{};
    std::set<int> ohneGlyph_{};
    std::set<int> beschnitten_{};
    int maske_ = AlleMarken;
    std::string vorbelegung_;
    // Pictures are made when first painted and kept until their glyph changes.
    mutable std::array<QImage, MODUL_ALLGEMEIN::ANZAHL_CODES> bilder_{};
    mutable std::array<bool, MODUL_ALLGEMEIN::ANZAHL_CODES> bildGueltig_{};
    int aktuell_ = -1;
    bool geaendert_ = false;
    std::set<int> entwuerfe_{};
};
