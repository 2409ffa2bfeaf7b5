#include "ui/import/Form_IMPORT.hpp"

#include "ui/import/ImportVorschau.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <set>

namespace {

constexpr int GROSS = 8; // zoom of the current code's picture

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
    feld->setRange(von, bis);
    feld->setValue(wert);
    return feld;
}

} // namespace

Form_IMPORT::Form_IMPORT(Import::Schrift schrift, const MODUL_ALLGEMEIN::Zeichensatz& ziel, int code, QWidget* parent)
    : QDialog(parent), schrift_(std::move(schrift)), ziel_(ziel), code_(code < 0 ? 0 : code)
{
    setObjectName(QStringLiteral("Form_IMPORT"));
    setWindowTitle(QStringLiteral("Schrift importieren"));

    Label_SCHRIFT = new QLabel(this);
    Label_SCHRIFT->setObjectName(QStringLiteral("Label_SCHRIFT"));
    Label_SCHRIFT->setText(QString::fromStdString(schrift_.beschreibung()) + QStringLiteral("\n") +
                           QString::fromStdString(schrift_.name()));
    Label_SCHRIFT->setWordWrap(true);

    auto* optionen = new QFormLayout;
    if (schrift_.art() == Import::Schrift::Art::Bitmap) {
        Combo_SCHNITT = new QComboBox(this);
        Combo_SCHNITT->setObjectName(QStringLiteral("Combo_SCHNITT"));
        schnitte_ = schrift_.schnitte();
        for (const int hoehe : schnitte_) {
            Combo_SCHNITT->addItem(QString::number(hoehe) + QStringLiteral(" Pixel hoch"));
        }
        Combo_SCHNITT->setCurrentIndex(Import::naechsterSchnitt(schnitte_, ziel_.DIMENSION2.HOEHE));
        optionen->addRow(beschriftung(this, QStringLiteral("Schnitt:"), "Label_SCHNITT"), Combo_SCHNITT);
        connect(Combo_SCHNITT, &QComboBox::currentIndexChanged, this, &Form_IMPORT::neuBerechnen);
    } else {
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
    for (QSpinBox* feld : {Spin_VERSATZ_X, Spin_VERSATZ_Y, Spin_CODE_VON, Spin_CODE_BIS}) {
        connect(feld, &QSpinBox::valueChanged, this, &Form_IMPORT::neuBerechnen);
    }

    Vorschau_CODE = new QLabel(this);
    Vorschau_CODE->setObjectName(QStringLiteral("Vorschau_CODE"));
    Vorschau_CODE->setAlignment(Qt::AlignCenter);
    Text_BERICHT = new QPlainTextEdit(this);
    Text_BERICHT->setObjectName(QStringLiteral("Text_BERICHT"));
    Text_BERICHT->setReadOnly(true);

    auto* links = new QVBoxLayout;
    links->addWidget(Label_SCHRIFT);
    links->addLayout(optionen);
    links->addWidget(Vorschau_CODE);
    links->addWidget(Text_BERICHT, 1);

    Vorschau_SATZ = new ImportVorschau(this);
    auto* oben = new QHBoxLayout;
    oben->addLayout(links, 1);
    oben->addWidget(Vorschau_SATZ);

    Knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Knoepfe->setObjectName(QStringLiteral("Knoepfe"));
    Knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Importieren"));
    Knoepfe->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Command_IMPORTIEREN"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Command_ABBRECHEN"));
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Options and previews scroll on a small screen (1024 x 600 and up); the buttons stay.
    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("Inhalt_IMPORT"));
    inhalt->setLayout(oben);
    auto* rollen = new QScrollArea(this);
    rollen->setObjectName(QStringLiteral("Bereich_IMPORT"));
    rollen->setWidget(inhalt);
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    auto* ganz = new QVBoxLayout(this);
    ganz->addWidget(rollen, 1);
    ganz->addWidget(Knoepfe);
    QSize wunsch = inhalt->sizeHint() + QSize(24, Knoepfe->sizeHint().height() + 32);
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        wunsch = wunsch.boundedTo(schirm->availableSize() * 9 / 10);
    }
    resize(wunsch);

    neuBerechnen();
}

Form_IMPORT::~Form_IMPORT() = default;

QStringList Form_IMPORT::dateiFilter()
{
    return {
        QStringLiteral("Schriften (*.psf *.psf.gz *.bdf *.pcf *.pcf.gz *.otb *.ttf *.otf *.ttc *.fnt *.fon *.TTF "
                       "*.OTF *.FNT *.FON *.asm)"),
        QStringLiteral("PSF-Konsolenschriften (*.psf *.psf.gz)"),
        QStringLiteral("BDF und PCF (*.bdf *.pcf *.pcf.gz)"),
        QStringLiteral("OpenType-Bitmap (*.otb)"),
        QStringLiteral("TrueType und OpenType (*.ttf *.otf *.ttc *.TTF *.OTF)"),
        QStringLiteral("Windows FNT/FON (*.fnt *.fon *.FNT *.FON)"),
        QStringLiteral("Export-Tabelle (*.asm)"),
    };
}

Import::Optionen Form_IMPORT::optionen() const
{
    Import::Optionen o;
    if (Combo_SCHNITT != nullptr && Combo_SCHNITT->currentIndex() >= 0) {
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

void Form_IMPORT::neuBerechnen()
{
    auto e = Import::importieren(schrift_, ziel_, optionen());
    if (!e) {
        ergebnis_.reset();
        Text_BERICHT->setPlainText(QString::fromStdString(e.meldung()));
        Knoepfe->button(QDialogButtonBox::Ok)->setEnabled(false);
        Vorschau_SATZ->zeigen(ziel_, {}, {});
        codeZeigen();
        return;
    }
    ergebnis_ = std::move(*e);
    const auto& b = ergebnis_->bericht;
    std::set<int> beschnitten;
    for (const auto& cut : b.beschnitten) {
        beschnitten.insert(cut.code);
    }
    Text_BERICHT->setPlainText(QString::fromStdString(Import::berichtText(b)));
    Knoepfe->button(QDialogButtonBox::Ok)->setEnabled(true);
    Vorschau_SATZ->zeigen(ergebnis_->satz, {b.ohneGlyph.begin(), b.ohneGlyph.end()}, std::move(beschnitten));
    codeZeigen();
}

void Form_IMPORT::codeZeigen()
{
    const auto& satz = ergebnis_ ? ergebnis_->satz : ziel_;
    const int b = satz.DIMENSION2.BREITE;
    const int h = satz.DIMENSION2.HOEHE;
    const auto bild =
        Glyphen::Bitmap::ausBittext(satz.SYMBOLE[static_cast<std::size_t>(code_)], b, h, Glyphen::Regel::Zeichnen);
    QImage pixel(std::max(b, 1), std::max(h, 1), QImage::Format_RGB32);
    pixel.fill(Qt::white);
    for (int z = 0; z < h; ++z) {
        for (int s = 0; s < b; ++s) {
            if (bild.pixel(z, s)) {
                pixel.setPixel(s, z, qRgb(0, 0, 0));
            }
        }
    }
    Vorschau_CODE->setPixmap(QPixmap::fromImage(pixel.scaled(pixel.size() * GROSS)));
    Vorschau_CODE->setToolTip(QStringLiteral("Code ") + QString::number(code_));
}
