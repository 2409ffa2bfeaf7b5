/*
 * Asks for characters and, if wanted, a font file, and adds their glyphs to the session's font.
 * Text_ZEICHEN is the one source of the character list: the block button only writes a range into
 * it, and each change of the text runs pruefen, which parses it, shows a preview and switches the
 * OK button. hinzufuegen parses the text again, works on a copy of the font and hands that to the
 * session only if something new came of it. On success the dialog closes; otherwise it stays open
 * with the reason in Text_VORSCHAU. The end of the session rejects it.
 */
#include "ui/fenster/Form_ZEICHEN_HINZUFUEGEN.hpp"

#include "glyphs/Glyphschluessel.hpp"
#include "glyphs/Unicodebloecke.hpp"
#include "ui/fenster/Zeichenhinzufuegen.hpp"
#include "ui/grund/Pfadtext.hpp"
#include "ui/grund/Plattform.hpp"
#include "ui/sitzung/Sitzung.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Serves as label and as input: blockUebernehmen puts this text into Text_ZEICHEN, so it must keep
// a form that zeichenListeLesen reads, such as "U+0410-U+044F".
QString bereichText(char32_t von, char32_t bis)
{
    return QString::fromStdString(Glyphen::codepunktText(von) + "-" + Glyphen::codepunktText(bis));
}

} // namespace

Form_ZEICHEN_HINZUFUEGEN::Form_ZEICHEN_HINZUFUEGEN(Sitzung& sitzung, Plattform& plattform, QWidget* parent)
    : QDialog(parent), sitzung_(&sitzung), plattform_(plattform)
{
    setObjectName(QStringLiteral("Form_ZEICHEN_HINZUFUEGEN"));
    setWindowTitle(QStringLiteral("Zeichen hinzufügen"));
    auto* formular = new QFormLayout(this);
    formular->setObjectName(QStringLiteral("Formular"));

    Text_ZEICHEN = new QLineEdit(this);
    Text_ZEICHEN->setObjectName(QStringLiteral("Text_ZEICHEN"));
    Text_ZEICHEN->setPlaceholderText(QStringLiteral("Ж Ω, U+0410-U+044F, А-я"));
    auto* zeichenText = new QLabel(QStringLiteral("&Zeichen oder Bereiche:"), this);
    zeichenText->setObjectName(QStringLiteral("Text_ZEICHEN_BESCHRIFTUNG"));
    zeichenText->setBuddy(Text_ZEICHEN);
    formular->addRow(zeichenText, Text_ZEICHEN);

    auto* blockZeile = new QWidget(this);
    blockZeile->setObjectName(QStringLiteral("Blockzeile"));
    auto* blockLage = new QHBoxLayout(blockZeile);
    blockLage->setContentsMargins(0, 0, 0, 0);
    Liste_BLOCK = new QComboBox(blockZeile);
    Liste_BLOCK->setObjectName(QStringLiteral("Liste_BLOCK"));
    for (const Glyphen::Unicodeblock& b : Glyphen::unicodeBloecke()) {
        // The visible entry carries name and range, the item data the range alone, which is what
        // blockUebernehmen takes. The name is passed with its length, so it needs no terminating
        // zero.
        Liste_BLOCK->addItem(QString::fromUtf8(b.name.data(), static_cast<qsizetype>(b.name.size())) +
                                 QStringLiteral(" (") + bereichText(b.von, b.bis) + QStringLiteral(")"),
                             bereichText(b.von, b.bis));
    }
    Command_BLOCK = new QPushButton(QStringLiteral("&Block übernehmen"), blockZeile);
    Command_BLOCK->setObjectName(QStringLiteral("Command_BLOCK"));
    blockLage->addWidget(Liste_BLOCK, 1);
    blockLage->addWidget(Command_BLOCK);
    auto* blockText = new QLabel(QStringLiteral("Unicode-B&lock:"), this);
    blockText->setObjectName(QStringLiteral("Text_BLOCK"));
    blockText->setBuddy(Liste_BLOCK);
    formular->addRow(blockText, blockZeile);

    auto* schriftZeile = new QWidget(this);
    schriftZeile->setObjectName(QStringLiteral("Schriftzeile"));
    auto* schriftLage = new QHBoxLayout(schriftZeile);
    schriftLage->setContentsMargins(0, 0, 0, 0);
    Text_SCHRIFT = new QLineEdit(schriftZeile);
    Text_SCHRIFT->setObjectName(QStringLiteral("Text_SCHRIFT"));
    Text_SCHRIFT->setPlaceholderText(QStringLiteral("leer: weiße Glyphen"));
    Command_SCHRIFT = new QPushButton(QStringLiteral("&Datei..."), schriftZeile);
    Command_SCHRIFT->setObjectName(QStringLiteral("Command_SCHRIFT"));
    schriftLage->addWidget(Text_SCHRIFT, 1);
    schriftLage->addWidget(Command_SCHRIFT);
    auto* schriftText = new QLabel(QStringLiteral("Glyphen aus &Schrift:"), this);
    schriftText->setObjectName(QStringLiteral("Text_SCHRIFT_BESCHRIFTUNG"));
    schriftText->setBuddy(Text_SCHRIFT);
    formular->addRow(schriftText, schriftZeile);

    Text_VORSCHAU = new QLabel(this);
    Text_VORSCHAU->setObjectName(QStringLiteral("Text_VORSCHAU"));
    Text_VORSCHAU->setWordWrap(true);
    formular->addRow(Text_VORSCHAU);

    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->setObjectName(QStringLiteral("Knoepfe"));
    Command_OK = knoepfe->addButton(QStringLiteral("&Hinzufügen"), QDialogButtonBox::AcceptRole);
    Command_OK->setObjectName(QStringLiteral("Command_OK"));
    QPushButton* abbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    abbrechen->setObjectName(QStringLiteral("Command_ABBRECHEN"));
    formular->addRow(knoepfe);

    connect(Text_ZEICHEN, &QLineEdit::textChanged, this, &Form_ZEICHEN_HINZUFUEGEN::pruefen);
    connect(Command_BLOCK, &QPushButton::clicked, this, &Form_ZEICHEN_HINZUFUEGEN::blockUebernehmen);
    connect(Command_SCHRIFT, &QPushButton::clicked, this, &Form_ZEICHEN_HINZUFUEGEN::schriftWaehlen);
    // The click is handled here and the button box's accepted signal is left unconnected, so the
    // dialog closes only when hinzufuegen reports success.
    connect(Command_OK, &QPushButton::clicked, this, [this] {
        if (hinzufuegen()) {
            accept();
        }
    });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(&sitzung, &Sitzung::endet, this, &QDialog::reject);
    // The field is still empty, which sends no textChanged; this call puts the OK button into its
    // disabled state from the start.
    pruefen();
}

// An empty result means either unreadable text or no characters, so callers look at fehler first.
// It must not be null and should come in empty, since it is written only on failure. The text is
// converted to whole code points, so a character above U+FFFF, two units in a QString, counts as
// one.
std::vector<char32_t> Form_ZEICHEN_HINZUFUEGEN::zeichen(QString* fehler) const
{
    const auto gelesen = Glyphen::zeichenListeLesen(Text_ZEICHEN->text().toStdU32String());
    if (!gelesen) {
        *fehler = QString::fromStdString(gelesen.meldung());
        return {};
    }
    return *gelesen;
}

void Form_ZEICHEN_HINZUFUEGEN::pruefen()
{
    QString fehler;
    const std::vector<char32_t> liste = zeichen(&fehler);
    // With a readable text but no session, fehler is empty and the preview is simply cleared; the
    // button is disabled in both cases.
    if (!fehler.isEmpty() || !sitzung_) {
        Text_VORSCHAU->setText(fehler);
        Command_OK->setEnabled(false);
        return;
    }
    Text_VORSCHAU->setText(QString::fromStdString(Zeichenhinzufuegen::vorschau(sitzung_->satz(), liste)));
    Command_OK->setEnabled(!liste.empty());
}

void Form_ZEICHEN_HINZUFUEGEN::blockUebernehmen()
{
    const QString bereich = Liste_BLOCK->currentData().toString();
    const QString bisher = Text_ZEICHEN->text().trimmed();
    // Appends instead of replacing, so several blocks can be gathered: "Ж" becomes "Ж,
    // U+0400-U+04FF". setText sends textChanged, which brings the preview up to date through
    // pruefen.
    Text_ZEICHEN->setText(bisher.isEmpty() ? bereich : bisher + QStringLiteral(", ") + bereich);
}

void Form_ZEICHEN_HINZUFUEGEN::schriftWaehlen()
{
    // The session's folder is preferred; the program's folder steps in when the session names none
    // or is gone.
    const QString ordner = sitzung_ ? sitzung_->dialogOrdner() : QString();
    const auto wahl = plattform_.dateiWaehlen(
        this, {QStringLiteral("Schrift wählen"),
               ordner.isEmpty() ? plattform_.programmOrdner() : ordner,
               QString(),
               {QStringLiteral("Schriften (*.ttf *.otf *.bdf *.pcf *.pcf.gz *.psf *.psf.gz *.fon *.fnt)")}});
    // Without a choice the field keeps its text. A chosen path also goes to the session as the
    // starting point for later dialogs.
    if (wahl) {
        if (sitzung_) {
            sitzung_->dialogOrdnerMerken(wahl->pfad);
        }
        Text_SCHRIFT->setText(wahl->pfad);
    }
}

bool Form_ZEICHEN_HINZUFUEGEN::hinzufuegen()
{
    QString fehler;
    const std::vector<char32_t> liste = zeichen(&fehler);
    // Tested again although pruefen governs the button, because the list is parsed afresh here and
    // the steps below need a session and at least one character.
    if (!fehler.isEmpty() || !sitzung_ || liste.empty()) {
        Text_VORSCHAU->setText(fehler);
        return false;
    }
    // The glyphs are added to a copy, so the early returns below leave the session's font as it
    // was.
    MODUL_ALLGEMEIN::Zeichensatz neu = sitzung_->satz();
    const auto ausgang = Zeichenhinzufuegen::hinzufuegen(neu, liste, Pfadtext::bytes(Text_SCHRIFT->text().trimmed()));
    if (!ausgang) {
        Text_VORSCHAU->setText(QString::fromStdString(ausgang.meldung()));
        return false;
    }
    // When each character already has its glyph, returning here keeps a change that adds nothing
    // out of the session.
    if (ausgang->neu == 0) {
        Text_VORSCHAU->setText(QStringLiteral("Keine neuen Zeichen: jedes hat schon seine Glyphe."));
        return false;
    }
    sitzung_->importAnwenden(neu, QStringLiteral("Zeichen hinzufügen (%1)").arg(ausgang->neu));
    // Only one key is announced, that of the first listed character stored as an extra glyph;
    // characters that fall on one of the ordinary codes are passed over. The lookup has to follow
    // importAnwenden, because it reads the session's font, which has the new glyphs only from then
    // on.
    for (const char32_t c : liste) {
        if (const auto k = Glyphschluessel::vonZeichen(sitzung_->satz(), c); k && Glyphschluessel::istZusatz(*k)) {
            emit hinzugefuegt(*k);
            break;
        }
    }
    // Only a notice: the characters are already in. With 10 added, 2 missing from the font file
    // and no pixels cut off, the message appears and the result is still true, so the dialog
    // closes.
    if (ausgang->ohneGlyph > 0 || ausgang->beschnitten > 0) {
        plattform_.meldung(this, QStringLiteral("%1 Zeichen hinzugefügt; %2 hat die Schrift nicht (weiß), %3 gesetzte "
                                                "Pixel lagen außerhalb der Zelle.")
                                     .arg(ausgang->neu)
                                     .arg(ausgang->ohneGlyph)
                                     .arg(ausgang->beschnitten));
    }
    return true;
}
