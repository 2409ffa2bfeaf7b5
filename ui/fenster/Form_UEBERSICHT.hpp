#pragma once

#include "glyphs/Zeichensatz.hpp"

#include <QMainWindow>

class GlyphDelegate;
class Sitzung;
class QLabel;
class QListView;
class QScrollArea;
class UebersichtModell;
class VorschauZeile;
class Zusatzansicht;

// All 256 stored glyphs at once, 16 x 16, codes 128..255 apart because the table leaves
// them out, and below them the extra glyphs by Unicode block; under them a line drawn as the device draws it. A window
// beside the main one that follows every change of the session and tells which code the user clicked. It closes when
// the session ends.
class Form_UEBERSICHT : public QMainWindow {
    Q_OBJECT

public:
    explicit Form_UEBERSICHT(Sitzung& sitzung, QWidget* parent = nullptr);

    [[nodiscard]] UebersichtModell& modell() { return *modell_; }
    [[nodiscard]] int zoom() const;
    [[nodiscard]] Zusatzansicht& zusatz() { return *Zusatz_ANSICHT; }

signals:
    void codeGewaehlt(int code);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The constructor's steps, in the order it takes them.
    // Codes 0..127, 128..255 and the extra glyphs, one above the other in a scroll area.
    void glyphenbereichAnlegen(QWidget* innen);
    // The legend, the note that another program changed the file, and the preview line.
    void texteUndVorschauAnlegen(QWidget* innen);
    // The smallest zoom's cells, 16 x 16 of them, at most nine tenths of the screen.
    void startgroesseSetzen();
    // Every change of the session shown, and the project file watched for other programs.
    void sitzungVerbinden();

    void glyphNeuZeigen(int code);
    void allesNeuZeigen();
    void zusatzZeigen();
    void legendeSetzen();
    // Whether another program changed the project file; says so above the glyphs.
    void fremdPruefen();
    // The code on the grid, and whether the picture there differs from the stored one.
    void rasterGeaendert();
    void zoomAnpassen();
    [[nodiscard]] QListView* ansicht(const QString& name, int ersterCode);

    // Null once the session has ended (the window is then closing).
    Sitzung* sitzung_ = nullptr;
    const MODUL_ALLGEMEIN::Zeichensatz& satz_;
    UebersichtModell* modell_ = nullptr;
    GlyphDelegate* delegate_ = nullptr;
    QScrollArea* Bereich_GLYPHEN = nullptr;
    QListView* Liste_TABELLE = nullptr; // 0..127
    QListView* Liste_OBEN = nullptr;    // 128..255
    QLabel* Text_OBEN = nullptr;
    // The extra glyphs beyond the 256 codes, by Unicode block.
    QLabel* Text_ZUSATZ = nullptr;
    Zusatzansicht* Zusatz_ANSICHT = nullptr;
    QLabel* Text_LEGENDE = nullptr;
    QLabel* Text_FREMD = nullptr;
    class QFileSystemWatcher* wache_ = nullptr;
    VorschauZeile* Vorschau = nullptr;
};
