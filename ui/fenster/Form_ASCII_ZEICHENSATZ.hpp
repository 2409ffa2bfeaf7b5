#pragma once

#include "glyphs/Codeseite.hpp"

#include <QMainWindow>
#include <QString>

#include <optional>

class QLineEdit;
class QListWidget;

// What the character table shows, kept apart from the window so tests can read it.
namespace Zeichentabelle {

// The character of a code 0..255 in Windows-1252, as it is shown: control codes 0..31
// and 127 as their Unicode control pictures (U+2400 + code, U+2421), the five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) as U+FFFD, because the
// codec gives them as invisible C1 controls; every other code as its own character.
[[nodiscard]] QString zeichen(int code);
// The same on a project's code page: Windows-1252 as above; on another page the character
// the page gives the code, its control codes (0..31, 127, 128..159) as control pictures or
// U+FFFD as above, a code the page leaves undefined as U+FFFD.
[[nodiscard]] QString zeichen(int code, Glyphen::Codeseite seite);

// The list entry of a code: decimal code, "------>", the character ("65------>A").
[[nodiscard]] QString eintrag(int code, Glyphen::Codeseite seite = Glyphen::STANDARD_CODESEITE);

// The window's title: the seed's "Form1", and the page's name beside it where the project
// has a page of its own.
[[nodiscard]] QString titel(Glyphen::Codeseite seite);

// The code an entry stands for, read the lenient way (reading stops at the first "-");
// nothing when the number is no code 0..255.
[[nodiscard]] std::optional<int> codeAusEintrag(const QString& eintrag);

} // namespace Zeichentabelle

// The second window: all 256 codes in a list, the chosen one in four fonts, on the project's
// code page (the system's, Windows-1252, where the project has none). It deletes itself on
// close, so the next opening builds the list again.
class Form_ASCII_ZEICHENSATZ : public QMainWindow {
    Q_OBJECT

public:
    explicit Form_ASCII_ZEICHENSATZ(QWidget* parent = nullptr, Glyphen::Codeseite seite = Glyphen::STANDARD_CODESEITE);

    // The project's page changed (another project, "Codeseite..."): list, fields and title
    // follow, the chosen entry stays chosen.
    void codeseiteSetzen(Glyphen::Codeseite seite);
    [[nodiscard]] Glyphen::Codeseite codeseite() const { return seite_; }

    void Form_Load();
    void List1_Click();
    void MENUE_ZURUECK_Click();

private:
    QListWidget* List1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    Glyphen::Codeseite seite_ = Glyphen::STANDARD_CODESEITE;
};
