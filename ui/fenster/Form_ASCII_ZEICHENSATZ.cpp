/*
 * Lists the 256 codes of a code page and puts the character of the picked one into four fields of
 * different fonts. An entry's text carries the data: a selection reads the code back out of the
 * entry's number and maps it to a character again, by the same functions that built the entry.
 * List, title and fields depend on the one page held in `seite_`, so a change of page rewrites the
 * texts in place and then runs the selection handler once more.
 */
#include "ui/fenster/Form_ASCII_ZEICHENSATZ.hpp"

#include "glyphs/ZahlLesen.hpp"
#include "ui/grund/Ansi.hpp"
#include "ui/grund/Fensterbau.hpp"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>

#include <array>

namespace Zeichentabelle {

namespace {

constexpr char32_t STEUERZEICHEN_BILDER = 0x2400; // U+2400 SYMBOL FOR NULL .. U+241F
constexpr char32_t BILD_DEL = 0x2421;             // SYMBOL FOR DELETE
constexpr char32_t ERSATZZEICHEN = 0xFFFD;        // REPLACEMENT CHARACTER

[[nodiscard]] bool undefiniert(int code)
{
    return code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D;
}

// The length 1 is passed because a single char32_t has no terminator. Reading it as UCS-4 also
// lets a character above U+FFFF become its surrogate pair.
[[nodiscard]] QString einZeichen(char32_t zeichen)
{
    return QString::fromUcs4(&zeichen, 1);
}

} // namespace

// The order of the tests matters: control codes and the undefined bytes are caught first, and only
// what is left goes to the codec. A number outside 0..255 gives an empty string.
QString zeichen(int code)
{
    if (code < 0 || code > 255) {
        return {};
    }
    if (code < 32) {
        // Code 10 becomes 0x2400 + 0x0A = U+240A, the picture for line feed.
        return einZeichen(STEUERZEICHEN_BILDER + static_cast<char32_t>(code));
    }
    if (code == 127) {
        return einZeichen(BILD_DEL);
    }
    if (undefiniert(code)) {
        return einZeichen(ERSATZZEICHEN);
    }
    return Ansi::zeichen(code);
}

QString zeichen(int code, Glyphen::Codeseite seite)
{
    // Numbers outside 0..255 leave here too, and the other overload answers them with an empty
    // string. Without that the cast below would wrap, and 256 would show the character of code 0.
    if (seite == Glyphen::Codeseite::Windows1252 || code < 0 || code > 255) {
        return zeichen(code);
    }
    const auto z = Glyphen::zeichen(seite, static_cast<std::uint8_t>(code));
    if (!z) {
        return einZeichen(ERSATZZEICHEN);
    }
    // From here on the tests look at the character the page gave, not at the code, so a control
    // character is caught whatever code the page puts it on.
    if (*z < 0x20) {
        return einZeichen(STEUERZEICHEN_BILDER + *z);
    }
    if (*z == 0x7F) {
        return einZeichen(BILD_DEL);
    }
    if (*z >= 0x80 && *z < 0xA0) {
        return einZeichen(ERSATZZEICHEN);
    }
    return einZeichen(*z);
}

QString eintrag(int code, Glyphen::Codeseite seite)
{
    return QString::number(code) + QStringLiteral("------>") + zeichen(code, seite);
}

QString titel(Glyphen::Codeseite seite)
{
    if (seite == Glyphen::STANDARD_CODESEITE) {
        return QStringLiteral("Form1");
    }
    // The view's length goes along, since a string_view need not end in a null byte.
    const std::string_view name = Glyphen::codeseitenName(seite);
    return QStringLiteral("Form1 – Codeseite ") + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

std::optional<int> codeAusEintrag(const QString& eintrag)
{
    const QByteArray bytes = eintrag.toUtf8();
    // The arrow keeps the character out of the number: "53------>5" is read as 53, not 535. The
    // range is checked on the 64-bit result, before it is narrowed to int.
    const std::int64_t code = Modul_ZAHLEN::ZAHL_LESEN(std::string_view(bytes.constData(), bytes.size()));
    if (code < 0 || code > 255) {
        return std::nullopt;
    }
    return static_cast<int>(code);
}

} // namespace Zeichentabelle

namespace {

using Fensterbau::px;
using Fensterbau::schrift;
using Fensterbau::twipsRechteck;

// Measures in twips, like the rectangles below; they become pixels through `px` and
// `twipsRechteck`.
constexpr int INNEN_BREITE = 8580;
constexpr int INNEN_HOEHE = 10368;
constexpr int FELD_BREITE = 1230;
constexpr int FELD_HOEHE = 600;

} // namespace

Form_ASCII_ZEICHENSATZ::Form_ASCII_ZEICHENSATZ(QWidget* parent, Glyphen::Codeseite seite)
    : QMainWindow(parent), seite_(seite)
{
    setObjectName(QStringLiteral("Form_ASCII_ZEICHENSATZ"));
    // Closing frees the window, so it has to be created with new, and a plain pointer kept
    // elsewhere dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Zeichentabelle::titel(seite_));

    // No layout: the controls keep their places when the frame is resized.
    auto* innen = new QWidget(this);
    innen->setObjectName(QStringLiteral("Innenflaeche"));
    setCentralWidget(innen);

    List1 = new QListWidget(innen);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setGeometry(twipsRechteck(1080, 360, 4272, 8928));
    List1->setFont(schrift(QStringLiteral("System"), 9.6, true));

    // `ziel` points at the member that receives the field, so one loop can both build the four
    // fields and fill Text1 to Text4.
    struct Feld {
        QLineEdit** ziel;
        const char* name;
        int links;
        int oben;
        const char* familie;
        double punkte;
        bool fett;
    };
    const std::array<Feld, 4> felder{{
        {&Text1, "Text1", 6075, 495, "MS Sans Serif", 24.0, false},
        {&Text2, "Text2", 6120, 1305, "System", 9.6, true},
        {&Text3, "Text3", 6165, 2160, "Arial", 18.0, false},
        {&Text4, "Text4", 6210, 2925, "Courier", 15.0, false},
    }};
    for (const Feld& f : felder) {
        auto* feld = new QLineEdit(innen);
        feld->setObjectName(QString::fromLatin1(f.name));
        feld->setGeometry(twipsRechteck(f.links, f.oben, FELD_BREITE, FELD_HOEHE));
        feld->setFont(schrift(QString::fromLatin1(f.familie), f.punkte, f.fett));
        feld->setAlignment(Qt::AlignCenter);
        *f.ziel = feld;
    }

    setTabOrder(List1, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);

    QAction* zurueck = menuBar()->addAction(QStringLiteral("zurück"));
    zurueck->setObjectName(QStringLiteral("MENUE_ZURUECK"));
    connect(zurueck, &QAction::triggered, this, &Form_ASCII_ZEICHENSATZ::MENUE_ZURUECK_Click);

    // Selection, not the current row: the list gets a current row on its own when it takes
    // the focus, and the fields stay empty until the user picks an entry.
    connect(List1, &QListWidget::itemSelectionChanged, this, &Form_ASCII_ZEICHENSATZ::List1_Click);

    // The menu bar takes its height from the window, so it is added on top of the inner height;
    // otherwise the lower end of the list would lose that much room.
    resize(px(INNEN_BREITE), px(INNEN_HOEHE) + menuBar()->sizeHint().height());
    if (const QScreen* bildschirm = screen()) {
        const QRect frei = bildschirm->availableGeometry();
        move(frei.center() - QPoint(width() / 2, height() / 2));
    }

    Form_Load();
    // Without a current row the first arrow key selects the first entry.
    List1->setCurrentIndex(QModelIndex());
    List1->setFocus();
}

// Entries are added in rising order from 0, so an entry's row is its code. `codeseiteSetzen`
// relies on this when it fetches items by code.
void Form_ASCII_ZEICHENSATZ::Form_Load()
{
    List1->clear();
    for (int code = 0; code <= 255; ++code) {
        List1->addItem(Zeichentabelle::eintrag(code, seite_));
    }
}

void Form_ASCII_ZEICHENSATZ::codeseiteSetzen(Glyphen::Codeseite seite)
{
    if (seite == seite_) {
        return;
    }
    seite_ = seite;
    setWindowTitle(Zeichentabelle::titel(seite_));
    // The items are kept and only their text changes, so the selection survives. List1's own
    // signals are held back meanwhile, and the fields are refreshed by the one direct call at the
    // end.
    const QSignalBlocker still(List1);
    for (int code = 0; code <= 255; ++code) {
        List1->item(code)->setText(Zeichentabelle::eintrag(code, seite_));
    }
    List1_Click();
}

void Form_ASCII_ZEICHENSATZ::List1_Click()
{
    // With nothing selected the fields keep what they show; after a change of page that means they
    // stay empty until the first pick.
    const QList<QListWidgetItem*> gewaehlt = List1->selectedItems();
    if (gewaehlt.isEmpty()) {
        return;
    }
    const std::optional<int> code = Zeichentabelle::codeAusEintrag(gewaehlt.front()->text());
    if (!code) {
        return;
    }
    const QString z = Zeichentabelle::zeichen(*code, seite_);
    for (QLineEdit* feld : {Text1, Text2, Text3, Text4}) {
        feld->setText(z);
    }
}

void Form_ASCII_ZEICHENSATZ::MENUE_ZURUECK_Click()
{
    close();
}
