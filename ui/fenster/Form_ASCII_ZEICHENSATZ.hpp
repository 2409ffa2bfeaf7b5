#pragma once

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

// The list entry of a code: decimal code, "------>", the character ("65------>A").
[[nodiscard]] QString eintrag(int code);

// The code an entry stands for, read the lenient way (reading stops at the first "-");
// nothing when the number is no code 0..255.
[[nodiscard]] std::optional<int> codeAusEintrag(const QString& eintrag);

} // namespace Zeichentabelle

// The second window: all 256 codes in a list, the chosen one in four fonts.
// It deletes itself on close, so the next opening builds the list again.
class Form_ASCII_ZEICHENSATZ : public QMainWindow {
    Q_OBJECT

public:
    explicit Form_ASCII_ZEICHENSATZ(QWidget* parent = nullptr);

    void Form_Load();
    void List1_Click();
    void MENUE_ZURUECK_Click();

private:
    QListWidget* List1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
};
