/*
 * Lets the user import a font into a glyph set and see the outcome before accepting it. The
 * constructor builds the controls, the preview list and the buttons, then shows a first result.
 * From then on a change to an option runs the whole import again: optionen() reads the controls,
 * Import::importieren computes, and ergebnisZeigen() passes the outcome to the report, the list,
 * the picture of the current code and the import button. `ziel_` is the starting point of each
 * run, while `ergebnis_` holds the latest success or nothing.
 */
#include "ui/import/Form_IMPORT.hpp"

#include "glyphs/Glyphschluessel.hpp"
#include "ui/bild/GlyphDelegate.hpp"
#include "ui/bild/Glyphbild.hpp"
#include "ui/bild/Glyphenliste.hpp"
#include "ui/bild/UebersichtModell.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {

constexpr int GROSS = 8;  // zoom of the current code's picture
constexpr int ZOOM = 2;   // of the glyph set
constexpr int ZEILEN = 8; // rows of the glyph set in sight; the rest scrolls

[[nodiscard]] QLabel* beschriftung(QWidget* eltern, const QString& text, const char* name)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

[[nodiscard]] QSpinBox* zahlFeld(QWidget* eltern, const char* name, int von, int bis, int wert)
{
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    // The range has to come before the value: a new QSpinBox ends at 99 and would clamp the
    // starting 255 of Spin_CODE_BIS to 99.
    feld->setRange(von, bis);
    feld->setValue(wert);
    return feld;
}

} // namespace

// A `code` that is no valid code falls back to 0. `erstes` is a result the caller already has; it
// is shown as it stands, without another run, so it should come from the same font and target with
// the options of anfangsOptionen(), which the controls display.
Form_IMPORT::Form_IMPORT(Import::Schrift schrift, MODUL_ALLGEMEIN::Zeichensatz ziel, int code, QWidget* parent,
                         std::optional<Import::Importiert> erstes)
    : QDialog(parent), schrift_(std::move(schrift)), ziel_(std::move(ziel)),
      code_(Glyphschluessel::istCode(code) ? code : 0)
{
    // Reads the members, since the parameters `schrift` and `ziel` have been moved from by now.
    const Import::Optionen anfang = anfangsOptionen(schrift_, ziel_.DIMENSION2);
    setObjectName(QStringLiteral("Form_IMPORT"));
    setWindowTitle(QStringLiteral("Schrift importieren"));

    QVBoxLayout* links = linkeSpalte(anfang);
    glyphensatzAnlegen();
    auto* oben = new QHBoxLayout;
    oben->addLayout(links, 1);
    oben->addWidget(Liste_IMPORT);

    // The buttons must exist before rollbereichSetzen(), which places and measures them, and
    // before the first result, which switches the import button.
    knoepfeAnlegen();
    rollbereichSetzen(oben);

    if (erstes) {
        ergebnisZeigen(std::move(*erstes));
    } else {
        neuBerechnen();
    }
}

QVBoxLayout* Form_IMPORT::linkeSpalte(const Import::Optionen& anfang)
{
    Label_SCHRIFT = new QLabel(this);
    Label_SCHRIFT->setObjectName(QStringLiteral("Label_SCHRIFT"));
    Label_SCHRIFT->setText(QString::fromStdString(schrift_.beschreibung()) + QStringLiteral("\n") +
                           QString::fromStdString(schrift_.name()));
    Label_SCHRIFT->setWordWrap(true);

    QFormLayout* optionen = optionenAnlegen(anfang);

    Label_CODEBILD = new QLabel(this);
    Label_CODEBILD->setObjectName(QStringLiteral("Label_CODEBILD"));
    Label_CODEBILD->setAlignment(Qt::AlignCenter);
    Text_BERICHT = new QPlainTextEdit(this);
    Text_BERICHT->setObjectName(QStringLiteral("Text_BERICHT"));
    Text_BERICHT->setReadOnly(true);

    auto* links = new QVBoxLayout;
    links->addWidget(Label_SCHRIFT);
    links->addLayout(optionen);
    links->addWidget(Label_CODEBILD);
    links->addWidget(Text_BERICHT, 1);
    return links;
}

QFormLayout* Form_IMPORT::optionenAnlegen(const Import::Optionen& anfang)
{
    auto* optionen = new QFormLayout;
    if (schrift_.art() == Import::Schrift::Art::Bitmap) {
        Combo_SCHNITT = new QComboBox(this);
        Combo_SCHNITT->setObjectName(QStringLiteral("Combo_SCHNITT"));
        schnitte_ = schrift_.schnitte();
        for (const int hoehe : schnitte_) {
            Combo_SCHNITT->addItem(QString::number(hoehe) + QStringLiteral(" Pixel hoch"));
        }
        // An unset height is searched as -1. When nothing matches, the box stays without a
        // selection and optionen() leaves schnittHoehe unset. With heights 8, 14 and 16 and a
        // start of 16, the index is 2.
        const auto gewaehlt = std::find(schnitte_.begin(), schnitte_.end(), anfang.schnittHoehe.value_or(-1));
        Combo_SCHNITT->setCurrentIndex(gewaehlt == schnitte_.end() ? -1
                                                                   : static_cast<int>(gewaehlt - schnitte_.begin()));
        optionen->addRow(beschriftung(this, QStringLiteral("Schnitt:"), "Label_SCHNITT"), Combo_SCHNITT);
        // Connected only after the selection is made, because neuBerechnen() needs the report, the
        // list and the buttons, which are built later.
        connect(Combo_SCHNITT, &QComboBox::currentIndexChanged, this, &Form_IMPORT::neuBerechnen);
    } else {
        // QSpinBox shows its special text in place of the minimum, here 0, and optionen() turns
        // that 0 into an unset pixelGroesse.
        Spin_PIXELGROESSE = zahlFeld(this, "Spin_PIXELGROESSE", 0, 200, 0);
        // 0: the largest size at which nothing is cut.
        Spin_PIXELGROESSE->setSpecialValueText(QStringLiteral("nach dem Maß der Schrift"));
        optionen->addRow(beschriftung(this, QStringLiteral("Pixelgröße:"), "Label_PIXELGROESSE"), Spin_PIXELGROESSE);
        connect(Spin_PIXELGROESSE, &QSpinBox::valueChanged, this, &Form_IMPORT::neuBerechnen);
    }
    Spin_VERSATZ_X = zahlFeld(this, "Spin_VERSATZ_X", -64, 64, 0);
    Spin_VERSATZ_Y = zahlFeld(this, "Spin_VERSATZ_Y", -64, 64, 0);
    auto* versatz = new QHBoxLayout;
    versatz->addWidget(beschriftung(this, QStringLiteral("rechts"), "Label_VERSATZ_X"));
    versatz->addWidget(Spin_VERSATZ_X);
    versatz->addWidget(beschriftung(this, QStringLiteral("unten"), "Label_VERSATZ_Y"));
    versatz->addWidget(Spin_VERSATZ_Y);
    optionen->addRow(beschriftung(this, QStringLiteral("Versatz:"), "Label_VERSATZ"), versatz);
    Spin_CODE_VON = zahlFeld(this, "Spin_CODE_VON", 0, 255, 0);
    Spin_CODE_BIS = zahlFeld(this, "Spin_CODE_BIS", 0, 255, 255);
    auto* codes = new QHBoxLayout;
    codes->addWidget(Spin_CODE_VON);
    codes->addWidget(beschriftung(this, QStringLiteral("bis"), "Label_CODE_BIS"));
    codes->addWidget(Spin_CODE_BIS);
    optionen->addRow(beschriftung(this, QStringLiteral("Codes:"), "Label_CODES"), codes);
    // The four fields that both kinds of font share. A spin box reports while the user types, so
    // entering 100 over a selected value runs the import for 1, 10 and 100.
    for (QSpinBox* feld : {Spin_VERSATZ_X, Spin_VERSATZ_Y, Spin_CODE_VON, Spin_CODE_BIS}) {
        connect(feld, &QSpinBox::valueChanged, this, &Form_IMPORT::neuBerechnen);
    }
    return optionen;
}

void Form_IMPORT::glyphensatzAnlegen()
{
    modell_ = new UebersichtModell(ziel_, this);
    modell_->markenWaehlen(UebersichtModell::OhneGlyph | UebersichtModell::Beschnitten | UebersichtModell::Aktuell);
    modell_->aktuellSetzen(code_, false);
    delegate_ = new GlyphDelegate(this);
    // The delegate gets its measure before the list is sized by it below.
    delegate_->massSetzen(ziel_.DIMENSION2.BREITE, ziel_.DIMENSION2.HOEHE, ZOOM);
    Liste_IMPORT =
        Glyphenliste::neu(QStringLiteral("Liste_IMPORT"), modell_, delegate_, 0, MODUL_ALLGEMEIN::ANZAHL_CODES);
    Liste_IMPORT->setParent(this);
    Glyphenliste::groesseSetzen(Liste_IMPORT, *delegate_, ZEILEN);
    // All 16 rows of glyphs, ZEILEN of them at a time.
    Liste_IMPORT->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Widened by the scroll bar's own width, which would otherwise be taken from the glyph
    // columns. This builds on the width groesseSetzen() has just set.
    Liste_IMPORT->setFixedWidth(Liste_IMPORT->width() + Liste_IMPORT->verticalScrollBar()->sizeHint().width());
}

void Form_IMPORT::knoepfeAnlegen()
{
    Knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Knoepfe->setObjectName(QStringLiteral("Knoepfe"));
    Knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Importieren"));
    Knoepfe->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Command_IMPORTIEREN"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Command_ABBRECHEN"));
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void Form_IMPORT::rollbereichSetzen(QHBoxLayout* oben)
{
    // Options and previews scroll on a small screen (1024 x 600 and up); the buttons stay.
    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("Inhalt_IMPORT"));
    // Setting the layout also makes its widgets, created as children of the dialog, children of
    // `inhalt`; that is why they scroll with it. `inhalt` itself has no parent until the scroll
    // area takes ownership of it.
    inhalt->setLayout(oben);
    auto* rollen = new QScrollArea(this);
    rollen->setObjectName(QStringLiteral("Bereich_IMPORT"));
    rollen->setWidget(inhalt);
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    auto* ganz = new QVBoxLayout(this);
    ganz->addWidget(rollen, 1);
    ganz->addWidget(Knoepfe);
    // The buttons stand outside the scroll area, so their height is added to that of the content.
    QSize wunsch = inhalt->sizeHint() + QSize(24, Knoepfe->sizeHint().height() + 32);
    // At most nine tenths of the free screen: 1024 x 600 allows 922 x 540. Without a primary
    // screen the wish stays uncapped.
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        wunsch = wunsch.boundedTo(schirm->availableSize() * 9 / 10);
    }
    resize(wunsch);
}

Form_IMPORT::~Form_IMPORT() = default;

// The first entry joins the patterns of all the others, so a new format belongs both there and in
// an entry of its own. Upper-case endings are listed separately because file name matching can
// depend on case.
QStringList Form_IMPORT::dateiFilter()
{
    return {
        QStringLiteral("Schriften (*.psf *.psf.gz *.bdf *.pcf *.pcf.gz *.otb *.ttf *.otf *.ttc *.fnt *.fon *.TTF "
                       "*.OTF *.FNT *.FON *.asm *.h *.c *.bin)"),
        QStringLiteral("PSF-Konsolenschriften (*.psf *.psf.gz)"),
        QStringLiteral("BDF und PCF (*.bdf *.pcf *.pcf.gz)"),
        QStringLiteral("OpenType-Bitmap (*.otb)"),
        QStringLiteral("TrueType und OpenType (*.ttf *.otf *.ttc *.TTF *.OTF)"),
        QStringLiteral("Windows FNT/FON (*.fnt *.fon *.FNT *.FON)"),
        QStringLiteral("Export-Tabelle (*.asm)"),
        QStringLiteral("Geräteschriften: Adafruit GFX, u8g2, u8x8, LVGL, glcdfont (*.h *.c *.bin)"),
    };
}

// optionenAnlegen() builds either the strike box or the pixel size field, and the null checks skip
// the one that is absent. A choice left open stays unset in the options instead of getting a
// substitute number.
Import::Optionen Form_IMPORT::optionen() const
{
    Import::Optionen o;
    if (Combo_SCHNITT != nullptr && Combo_SCHNITT->currentIndex() >= 0) {
        // The entries were added in the order of `schnitte_`, so the box's index is valid for
        // both.
        o.schnittHoehe = schnitte_[static_cast<std::size_t>(Combo_SCHNITT->currentIndex())];
    }
    if (Spin_PIXELGROESSE != nullptr && Spin_PIXELGROESSE->value() > 0) {
        o.pixelGroesse = Spin_PIXELGROESSE->value();
    }
    o.versatz = {Spin_VERSATZ_X->value(), Spin_VERSATZ_Y->value()};
    o.von = Spin_CODE_VON->value();
    o.bis = Spin_CODE_BIS->value();
    return o;
}

// Works from its arguments alone, so the constructor can call it before any control exists. Only a
// bitmap font gets a preset, the strike picked for the target's height; other fonts start with an
// unset pixel size, matching the field's 0.
Import::Optionen Form_IMPORT::anfangsOptionen(const Import::Schrift& schrift,
                                              const MODUL_ALLGEMEIN::Dimension& dimension)
{
    Import::Optionen o;
    if (schrift.art() == Import::Schrift::Art::Bitmap) {
        const std::vector<int> schnitte = schrift.schnitte();
        const int i = Import::naechsterSchnitt(schnitte, dimension.HOEHE);
        // naechsterSchnitt() gives an index, not a height. The check leaves schnittHoehe unset
        // when the index fits no strike, as with an empty list.
        if (i >= 0 && i < static_cast<int>(schnitte.size())) {
            o.schnittHoehe = schnitte[static_cast<std::size_t>(i)];
        }
    }
    return o;
}

void Form_IMPORT::neuBerechnen()
{
    // Starts from `ziel_`, not from the last result, so glyphs of an earlier attempt with other
    // options do not pile up.
    ergebnisZeigen(Import::importieren(schrift_, ziel_, optionen()));
}

// Keeps one rule: the import button is enabled exactly while `ergebnis_` holds a result. On
// failure the message takes the report's place, and the list returns to the unchanged target
// without import marks, so nothing of an earlier success stays in sight.
void Form_IMPORT::ergebnisZeigen(Ergebnis<Import::Importiert> e)
{
    if (!e) {
        ergebnis_.reset();
        Text_BERICHT->setPlainText(QString::fromStdString(e.meldung()));
        Knoepfe->button(QDialogButtonBox::Ok)->setEnabled(false);
        modell_->satzSetzen(ziel_);
        modell_->importMarkenSetzen({}, {});
        codeZeigen();
        return;
    }
    ergebnis_ = std::move(*e);
    // Refers into `ergebnis_`, so it is bound only after the move.
    const auto& b = ergebnis_->bericht;
    // A set, because the list marks a code once, however many cuts the report names for it.
    std::set<int> beschnitten;
    for (const auto& cut : b.beschnitten) {
        beschnitten.insert(cut.code);
    }
    Text_BERICHT->setPlainText(QString::fromStdString(Import::berichtText(b)));
    Knoepfe->button(QDialogButtonBox::Ok)->setEnabled(true);
    modell_->satzSetzen(ergebnis_->satz);
    modell_->importMarkenSetzen({b.ohneGlyph.begin(), b.ohneGlyph.end()}, std::move(beschnitten));
    codeZeigen();
}

// Call it after `ergebnis_` has been set or cleared, since that decides whether the picture comes
// from the imported set or from the target. `code_` was checked in the constructor and serves as
// an index here.
void Form_IMPORT::codeZeigen()
{
    const auto& satz = ergebnis_ ? ergebnis_->satz : ziel_;
    const int b = satz.DIMENSION2.BREITE;
    const int h = satz.DIMENSION2.HOEHE;
    const auto bild =
        Glyphen::Bitmap::ausBittext(satz.SYMBOLE[static_cast<std::size_t>(code_)], b, h, Glyphen::Regel::Zeichnen);
    Label_CODEBILD->setPixmap(QPixmap::fromImage(Glyphbild::bild(bild, GROSS)));
    Label_CODEBILD->setToolTip(QStringLiteral("Code ") + QString::number(code_));
}
