#pragma once

#include "glyphs/BereichAnwenden.hpp"
#include "glyphs/Dimensionswechsel.hpp"
#include "glyphs/Zeichensatz.hpp"
#include "ui/zeichenflaeche/Flaechenmenues.hpp"
#include "ui/zeichenflaeche/Zeichenflaeche.hpp"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>

class Plattform;
class Sitzung;
class QAction;
class QLabel;
class QMenu;
class QScrollArea;

namespace Import {
class Schrift;
}

// "Zeichenfläche": the session's picture large, with the drawing tools, a reference glyph
// and guides; a window beside the main one, a second view of the same session, so both
// show the same picture and share one history. It closes when the session ends.
class Form_ZEICHENFLAECHE : public QMainWindow {
    Q_OBJECT

public:
    Form_ZEICHENFLAECHE(Sitzung& sitzung, Plattform& plattform, QWidget* parent = nullptr);
    ~Form_ZEICHENFLAECHE() override;

    // The window's size when it opens on a screen with `platz` free: as large as a 16 x 24
    // picture likes, but with its frame never larger than the screen (1024 x 600 too).
    [[nodiscard]] static QSize anfangsGroesse(QSize platz);

    [[nodiscard]] Zeichenflaeche& flaeche() { return *Flaeche; }
    [[nodiscard]] const Zeichenflaeche& flaeche() const { return *Flaeche; }
    // Whether the zoom follows the window's size (until the user picks one).
    [[nodiscard]] bool zoomPasstSich() const { return zoomPasstSich_; }

    // The menus' commands (Flaechenmenues.cpp).
    void rueckgaengig();
    void wiederholen();
    void allesAuswaehlen();
    void bereichFragen();
    void kursivFragen();
    void dimensionFragen();
    void kopierenNachFragen();
    void vorigerCode() { emit vorigerCodeGewuenscht(); }
    void naechsterCode() { emit naechsterCodeGewuenscht(); }
    void symbolSpeichern() { emit symbolSpeichernGewuenscht(); }
    void vergroessern();
    void verkleinern();
    void einpassen();
    void vorlageCodeFragen();
    void vorlageSchriftFragen();
    void vorlageLageFragen();

    // "Auf Bereich anwenden" on codes `von`..`bis` as one step; the number of glyphs changed.
    // `neigung` is italic's rows per pixel.
    int bereichAnwenden(int von, int bis, Glyphen::Bereichsaenderung art, int neigung = 4);
    // An edit of the selection or the picture as one step; where it cuts set pixels off
    // (a turn, italic), the status line says how many.
    void umformenGemeldet(Glyphen::Bitmap (*umformen)(const Glyphen::Bitmap&), const QString& text);
    void umformenUmGrundlinie(Glyphen::Bitmap (*umformen)(const Glyphen::Bitmap&, int grundlinie), const QString& text);
    void kursivNeigen(int zeilenProPixel);
    // "Dimension ändern" with the glyphs kept, one step; false (said) when refused.
    bool dimensionAendern(MODUL_ALLGEMEIN::Dimension neu, Glyphen::Verankerung anker);
    // The picture shown stored under another code as one step (its remark stays).
    void zeichenKopieren(int ziel);
    // The reference: none, another code's stored glyph, or a font's glyph for the code shown.
    void vorlageKeine();
    void vorlageVonCode(int code);
    // A font file or the family of an installed font; a message when it cannot be read.
    void vorlageVonSchrift(const QString& dateiOderFamilie);
    // A font's reference at a pixel size (nothing: the import's choice) and moved by cells;
    // its baseline on the project's, whatever the font's ascent.
    void vorlageLageSetzen(std::optional<int> pixelGroesse, int rechts, int unten);

signals:
    // The main window's "<", ">" and "Symbol speichern", asked for from here.
    void vorigerCodeGewuenscht();
    void naechsterCodeGewuenscht();
    void symbolSpeichernGewuenscht();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void menuesAnlegen();
    void werkzeugeAnlegen(QMenu* menue, const Flaechenmenues::Eintrag& e);
    void statusZeigen();
    void titelZeigen();
    void zoomAnpassen();
    void zoomWaehlen(int zoom);
    void vorlageAktualisieren();
    void melden(const QString& text);
    // After an edit: how many set pixels it cut off, when any.
    void beschnittMelden(const QString& text, int vorher);
    // The font's glyphs placed as chosen; false (said) when the font cannot be read.
    bool vorlageLaden();
    // A code 0..255 asked for in an input box; nothing when cancelled or not a code (said so).
    [[nodiscard]] std::optional<int> codeFragen(const QString& aufforderung, const QString& titel,
                                                const QString& vorgabe);

    QPointer<Sitzung> sitzung_;
    Plattform& plattform_;
    QScrollArea* Bereich_FLAECHE = nullptr;
    Zeichenflaeche* Flaeche = nullptr;
    QLabel* Text_STATUS = nullptr;
    QLabel* Text_MELDUNG = nullptr;
    bool zoomPasstSich_ = true;

    // The reference follows the code shown (font) or the stored glyph (code).
    enum class Vorlagenart { Keine, Code, Schrift };
    Vorlagenart vorlagenart_ = Vorlagenart::Keine;
    int vorlagenCode_ = 0;
    std::optional<MODUL_ALLGEMEIN::Zeichensatz> schriftGlyphen_{};
    std::string schriftPfad_{};
    std::optional<int> vorlagenGroesse_{};
    int vorlageRechts_ = 0;
    int vorlageUnten_ = 0;
    // The project's baseline the font's glyphs were placed on.
    int vorlagenGrundlinie_ = 0;
};
