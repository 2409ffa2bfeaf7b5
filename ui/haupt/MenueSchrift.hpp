#pragma once

// The "Schrift" menu of the main window: the side windows on the glyph set (each opened
// once) and the font import. Its entries are one table, `eintraege()` in MenueSchrift.cpp:
// object name, text, shortcut, what it does, a separator before it. To add an entry, add
// one row there (a new side window: a QPointer member and `Seitenfenster::einmal`).

#include <QObject>
#include <QPointer>

#include <functional>

class ExportierenAls;
class Form_METRIK;
class Form_ZEICHEN_HINZUFUEGEN;
class Form_PRUEFEN;
class Form_UEBERSICHT;
class Plattform;
class QMenuBar;
class QWidget;
class Sitzung;

class MenueSchrift : public QObject {
    Q_OBJECT

public:
    // Adds the menu to `leiste`. The side windows edit `sitzung`; a code chosen in one of
    // them goes to `codeWaehlen`. Dialogs open over `fenster`.
    MenueSchrift(QMenuBar* leiste, QWidget* fenster, Sitzung& sitzung, Plattform& plattform,
                 std::function<void(int)> codeWaehlen);

    void uebersicht();
    void pruefen();
    void exportierenAls();
    void metrik();
    void codeseite();
    void dimensionAendern();
    void importieren();
    void installiertImportieren();
    // Extra glyphs beyond the 256 codes: characters or a block added (one step), and the
    // extra glyph shown removed, asked first when it is drawn (one step).
    void zeichenHinzufuegen();
    void zeichenEntfernen();

private:
    QWidget* fenster_;
    Sitzung& sitzung_;
    Plattform& plattform_;
    std::function<void(int)> codeWaehlen_;
    QPointer<Form_UEBERSICHT> uebersicht_{};
    QPointer<Form_PRUEFEN> pruefen_{};
    QPointer<ExportierenAls> exportierenAls_{};
    QPointer<Form_METRIK> metrik_{};
    QPointer<Form_ZEICHEN_HINZUFUEGEN> hinzufuegen_{};
};
