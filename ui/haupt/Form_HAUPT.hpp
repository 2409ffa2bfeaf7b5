#pragma once

#include "glyphs/Zeichensatz.hpp"
#include "glyphs/Modul_ZEICHNEN.hpp"
#include "ui/haupt/Projektsicherung.hpp"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>

class Form_ASCII_ZEICHENSATZ;
class Form_PRUEFEN;
class Form_UEBERSICHT;
class Form_ZEICHENFLAECHE;
class Pixelzelle;
class Plattform;
class ExportierenAls;
class Sitzung;
class QAction;
class QLineEdit;
class QPushButton;
class QTimer;

// The editor's main window. It shows the editing session's state and turns clicks into the
// handlers below, which ask the session (the one owner of every change) to act; the grid's
// logic lives in Modul_ZEICHNEN, file work in the core.
class Form_HAUPT : public QMainWindow {
    Q_OBJECT

public:
    Form_HAUPT(MODUL_ALLGEMEIN::Zeichensatz& satz, Plattform& plattform, QWidget* parent = nullptr);
    ~Form_HAUPT() override;

    // Inner area in twips.
    static constexpr int INNEN_BREITE = 16968;
    static constexpr int INNEN_HOEHE = 8784;

    void Timer_START_Timer();
    void Timer_ANZEIGE_Timer();

    void Command_ASCII_OK_Click();
    void Command_ASCII_MINUS_Click();
    void Command_ASCII_PLUS_Click();

    void PIX2_Click(int zelle);
    void Command_VOLL2_Click();
    void Command_CLEAR2_Click();
    void Command_RECHTS2_Click();

    void Command_DATEI_LADEN2_Click();
    void Command_SYMBOL2_speichern_Click();
    void Command_DIMMENSION2_Click();
    void Command_EXPORT_Click();

    // The "Bearbeiten" menu's undo and redo.
    void rueckgaengig();
    void wiederholen();
    // The grid picture to the clipboard, and the clipboard's picture to the grid.
    void kopieren();
    void einfuegen();

    void MENUE_END_Click();
    void MENUE_RECHNER_Click();
    void MENUE_ASCII_Click();
    void MENUE_UEBERSICHT_Click();
    void MENUE_ZEICHENFLAECHE_Click();
    void MENUE_PRUEFEN_Click();
    // "Schrift": a font from a file or installed by name, through the import dialog.
    void MENUE_SCHRIFT_IMPORTIEREN_Click();
    void MENUE_SCHRIFT_INSTALLIERT_Click();
    void MENUE_EXPORTIEREN_ALS_Click();

    // Lays the grid out, letting pending events run after each row. False when the
    // window was closed and deleted meanwhile; the caller must then return at once.
    bool RASTER_AUFBAUEN(int breite, int hoehe);

    [[nodiscard]] const Modul_ZEICHNEN::Raster& raster() const;
    // The tooltip a cell shows: its row and column and where its bytes stand in the export.
    [[nodiscard]] QString zellenTooltip(int zelle) const;
    // Whether the lines between the bytes of each row are drawn ("Bytegrenzen zeigen").
    [[nodiscard]] bool bytegrenzen() const { return bytegrenzen_; }
    void bytegrenzenZeigen(bool an);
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
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // With unsaved work, asks once whether to save, discard or stay.
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void bytegrenzenMalen();
    void zellenErstellen(QWidget* innen);
    void zelleAktualisieren(int zelle);
    void rasterMalen();
    void codeAnzeigen(int code);
    void schritt(int delta);
    void melden(const QString& text);
    // False when the window was deleted meanwhile.
    [[nodiscard]] bool startProjektOeffnen();
    [[nodiscard]] std::function<bool()> zeilenweiseMalen();
    void menueBearbeitenAnlegen();
    // The menu "Schrift": every entry of it is added here.
    void menueSchriftAnlegen();
    // Shows a code as typing it into the code field and pressing "ok" does.
    void codeWaehlen(int code);
    // Shows a window beside this one, bringing it to the front if it is open.
    static void zeigen(QWidget* fenster);
    void importOeffnen(const QString& pfad);
    // The shown cell under a point of the inner area, or -1 (a gap, outside the grid).
    [[nodiscard]] int zelleBei(QPoint ort) const;
    void strichBeginnen(int zelle, Qt::MouseButton knopf);
    void strichZiehen(QPoint ort);
    // The shown cell nearest a point in the inner area, at most one cell pitch away; or -1.
    [[nodiscard]] int naechsteZelle(QPoint ort) const;
    // A press, move or release on the inner area beside the cells: the stroke starts on the
    // nearest cell. True when it took the event.
    bool lueckenStrich(QEvent* ereignis);
    // A key on a grid cell: the arrows move the keyboard cursor, Space toggles the cell.
    void zellenTaste(int zelle, int taste);

    // "Symbol speichern": the grid under the code field's code, then the project file.
    Projektsicherung::Ausgang symbolSpeichernUndSchreiben();
    // "Speichern" in the close question: the grid stored first when it is not yet.
    Projektsicherung::Ausgang sichernVorDemSchliessen();
    // Opens a project file as "PROJEKT-Datei laden / anlegen" does: a file of another
    // dimension only after asking, at that dimension; one the grid cannot show not at all.
    void projektOeffnen(const QString& pfad, const QString& titel);
    // The code field names another code than the one shown: the character field says so.
    void codefeldVergleichen();
    void titelSetzen();

    Sitzung* sitzung_ = nullptr;
    Plattform& plattform_;
    bool arbeitsbereit_ = false;
    // Area of the cells whose colour changed and is not yet painted.
    QRect neuZuMalen_{};

    std::array<Pixelzelle*, MODUL_ALLGEMEIN::ANZAHL_ZELLEN> PIX2_{};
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

    QPointer<Form_ASCII_ZEICHENSATZ> ascii_{};
    QPointer<Form_UEBERSICHT> uebersicht_{};
    QPointer<Form_ZEICHENFLAECHE> zeichenflaeche_{};
    QPointer<Form_PRUEFEN> pruefen_{};
    QPointer<ExportierenAls> exportierenAls_{};
    // Where the pointer of the stroke in progress was last.
    QPoint strichOrt_{};
    QAction* MENUE_RUECKGAENGIG = nullptr;
    QAction* MENUE_WIEDERHOLEN = nullptr;
    QAction* MENUE_EINFUEGEN = nullptr;
    QAction* MENUE_BYTEGRENZEN = nullptr;
    bool bytegrenzen_ = false;
    // The close question was answered: a second close (the desktop's logout, then the
    // window's) does not ask again.
    bool schliessenBestaetigt_ = false;
    Qt::MouseButton lueckenKnopf_ = Qt::NoButton;
    // The inner area with every control; inside `rollen_` once the window got smaller than it.
    QWidget* innen_ = nullptr;
    class QScrollArea* rollen_ = nullptr;
};
