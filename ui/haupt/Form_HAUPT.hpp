#pragma once

#include "glyphs/Modul_ZEICHNEN.hpp"
#include "glyphs/Zeichensatz.hpp"
#include "ui/grund/Plattform.hpp"
#include "ui/haupt/MenueBearbeiten.hpp"
#include "ui/haupt/MenueExtras.hpp"
#include "ui/haupt/MenueSchrift.hpp"
#include "ui/haupt/Rasteransicht.hpp"
#include "ui/haupt/Rollflaeche.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QMainWindow>

#include <array>
#include <functional>

class Projektablauf;
class QLineEdit;
class QPushButton;
class QTimer;

// The editor's main window: its controls, their places and tab order, the timers and the
// handlers of its buttons, which ask the session (the one owner of every change) to act.
// The grid is Rasteransicht (its data Modul_ZEICHNEN), the menus Extras, Bearbeiten and
// Schrift are MenueExtras, MenueBearbeiten and MenueSchrift, the import Importablauf,
// opening, saving and closing with unsaved work Projektablauf, the inner area scrolling on a
// small screen Rollflaeche; file work is in the core.
class Form_HAUPT : public QMainWindow {
    Q_OBJECT

public:
    Form_HAUPT(MODUL_ALLGEMEIN::Zeichensatz& satz, Plattform& plattform, QWidget* parent = nullptr);
    ~Form_HAUPT() override;

    // Inner area in twips.
    static constexpr int INNEN_BREITE = 16968;
    static constexpr int INNEN_HOEHE = 8784;

    // The window's first size: `wunsch` (the inner area and the menu bar), but no larger than
    // the screen's free area less the frame's title bar, so that on a small screen (1024 x
    // 600) the whole window is on it and its inner area scrolls.
    [[nodiscard]] static QSize startGroesse(QSize wunsch, QSize frei, int titelleiste)
    {
        return Rollflaeche::startGroesse(wunsch, frei, titelleiste);
    }

    void Timer_START_Timer();
    void Timer_ANZEIGE_Timer();

    void Command_ASCII_OK_Click();
    void Command_ASCII_MINUS_Click() { schritt(-1); }
    void Command_ASCII_PLUS_Click() { schritt(+1); }

    void PIX2_Click(int zelle) { sitzung_->zelleUmschalten(zelle); }
    void Command_VOLL2_Click() { sitzung_->voll(); }
    void Command_CLEAR2_Click() { sitzung_->leeren(); }
    void Command_RECHTS2_Click() { sitzung_->nachRechts(); }

    void Command_DATEI_LADEN2_Click();
    void Command_SYMBOL2_speichern_Click();
    void Command_DIMMENSION2_Click();
    void Command_EXPORT_Click();

    // The "Bearbeiten" menu's undo and redo.
    void rueckgaengig() { sitzung_->rueckgaengig(); }
    void wiederholen() { sitzung_->wiederholen(); }
    // The grid picture to the clipboard, and the clipboard's picture to the grid.
    void kopieren() { menueBearbeiten_->kopieren(); }
    void einfuegen() { menueBearbeiten_->einfuegen(); }

    void MENUE_END_Click() { close(); }
    void MENUE_RECHNER_Click() { menueExtras_->rechner(); }
    void MENUE_ASCII_Click() { menueExtras_->ascii(); }
    void MENUE_UEBERSICHT_Click() { menueSchrift_->uebersicht(); }
    void MENUE_PRUEFEN_Click() { menueSchrift_->pruefen(); }
    void MENUE_ZEICHENFLAECHE_Click() { menueBearbeiten_->zeichenflaeche(); }
    // "Schrift": a font from a file or installed by name, through the import dialog (the
    // entries of MenueSchrift).
    void MENUE_SCHRIFT_IMPORTIEREN_Click() { menueSchrift_->importieren(); }
    void MENUE_SCHRIFT_INSTALLIERT_Click() { menueSchrift_->installiertImportieren(); }
    void MENUE_EXPORTIEREN_ALS_Click() { menueSchrift_->exportierenAls(); }

    // Lays the grid out, letting pending events run after each row. False when the
    // window was closed and deleted meanwhile; the caller must then return at once.
    bool RASTER_AUFBAUEN(int breite, int hoehe);

    [[nodiscard]] const Modul_ZEICHNEN::Raster& raster() const { return sitzung_->raster(); }
    // The tooltip a cell shows: its row and column and where its bytes stand in the export.
    [[nodiscard]] QString zellenTooltip(int zelle) const { return raster_->zellenTooltip(zelle); }
    // Whether the lines between the bytes of each row are drawn ("Bytegrenzen zeigen").
    [[nodiscard]] bool bytegrenzen() const { return raster_->bytegrenzen(); }
    void bytegrenzenZeigen(bool an) { raster_->bytegrenzenZeigen(an); }
    // The session this window edits; other views follow the same one.
    [[nodiscard]] Sitzung& sitzung() const { return *sitzung_; }
    // True once the start timer has preset the glyphs and shown the first code.
    [[nodiscard]] bool arbeitsbereit() const { return arbeitsbereit_; }
    // Told when the working state is reached, for whoever waits for it.
    std::function<void()> beiArbeitsbereit{};
    // A project named on the command line (a file manager's double-click), opened by the
    // start timer at the dimension its first line names.
    QString startProjekt{};

protected:
    // With unsaved work, asks once whether to save, discard or stay (Projektablauf).
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void codeAnzeigen(int code);
    void schritt(int delta);
    [[nodiscard]] std::function<bool()> zeilenweiseMalen();
    // Shows a code as typing it into the code field and pressing "ok" does.
    void codeWaehlen(int code);
    // The code field names another code than the one shown: the character field says so.
    void codefeldVergleichen();
    void titelSetzen();
    // The constructor's steps, in the order it takes them.
    // The controls of the inner area, created in tab order.
    void steuerelementeAnlegen(QWidget* innen);
    void schriftenSetzen();
    // The tab chain: the code controls, the grid's cells, then the buttons on the right.
    void tabKetteSetzen();
    // Datei and Extras as the original window had them, then Bearbeiten and Schrift.
    void menuesAnlegen();
    void knoepfeVerbinden();
    // The code, title, code page and saved state shown as the session changes them.
    void sitzungVerbinden();
    // Ctrl+S, Page Up / Page Down and Alt+arrows for the codes; the tooltips of the wordless
    // buttons.
    void tastenUndHinweise();
    // The start timer (once) and the display timer (the file name and dimension).
    void zeitgeberStarten();

    Sitzung* sitzung_ = nullptr;
    Plattform& plattform_;
    bool arbeitsbereit_ = false;

    Rasteransicht* raster_ = nullptr;
    MenueExtras* menueExtras_ = nullptr;
    MenueBearbeiten* menueBearbeiten_ = nullptr;
    MenueSchrift* menueSchrift_ = nullptr;
    // Opening, saving and closing with unsaved work.
    Projektablauf* ablauf_ = nullptr;
    // The inner area with every control; inside `rollen_` once the window got smaller than it
    // (Rollflaeche).
    QWidget* innen_ = nullptr;
    class QScrollArea* rollen_ = nullptr;
    QPushButton* Command_DATEI_LADEN2 = nullptr;
    QLineEdit* Text_DATEI2 = nullptr;
    QLineEdit* Text_DIMENSION2 = nullptr;
    QPushButton* Command_DIMMENSION2 = nullptr;
    QLineEdit* Text_BEMERKUNGEN2 = nullptr;
    QPushButton* Command_RECHTS2 = nullptr;
    QPushButton* Command_CLEAR2 = nullptr;
    QPushButton* Command_VOLL2 = nullptr;
    QPushButton* Command_SYMBOL2_speichern = nullptr;
    QPushButton* Command_EXPORT = nullptr;
    QLineEdit* Text_ASCII_ZEICHEN = nullptr;
    QPushButton* Command_ASCII_MINUS = nullptr;
    QLineEdit* Text_ASCII_HEX = nullptr;
    QPushButton* Command_ASCII_PLUS = nullptr;
    QLineEdit* Text_ASCII_ZAHL = nullptr;
    QPushButton* Command_ASCII_OK = nullptr;
    QTimer* Timer_START = nullptr;
    QTimer* Timer_ANZEIGE = nullptr;
};
