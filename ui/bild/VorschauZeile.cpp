#include "ui/bild/VorschauZeile.hpp"

#include "check/Vorschau.hpp"
#include "ui/grund/Ansi.hpp"
#include "ui/grund/AnsiPruefer.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int RAND = 4;

} // namespace

VorschauZeile::VorschauZeile(const MODUL_ALLGEMEIN::Zeichensatz& satz, QWidget* parent) : QWidget(parent), satz_(satz)
{
    Text_VORSCHAU = new QLineEdit(this);
    Text_VORSCHAU->setObjectName(QStringLiteral("Text_VORSCHAU"));
    Text_VORSCHAU->setPlaceholderText(QStringLiteral("Text f\u00fcr die Vorschau"));
    Text_VORSCHAU->setValidator(new AnsiPruefer(Text_VORSCHAU));
    Text_VORSCHAU->setText(QStringLiteral("Zeichensatz 0123456789"));
    Zoom_VORSCHAU = new QSpinBox(this);
    Zoom_VORSCHAU->setObjectName(QStringLiteral("Zoom_VORSCHAU"));
    Zoom_VORSCHAU->setRange(1, 4);
    Zoom_VORSCHAU->setValue(2);
    Zoom_VORSCHAU->setPrefix(QStringLiteral("Zoom "));
    Bild_VORSCHAU = new QLabel(this);
    Bild_VORSCHAU->setObjectName(QStringLiteral("Bild_VORSCHAU"));
    Bild_VORSCHAU->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Text_VORSCHAU_MELDUNG = new QLabel(this);
    Text_VORSCHAU_MELDUNG->setObjectName(QStringLiteral("Text_VORSCHAU_MELDUNG"));
    Text_VORSCHAU_MELDUNG->setWordWrap(true);

    auto* eingabe = new QHBoxLayout;
    auto* titel = new QLabel(QStringLiteral("Vorschau wie im Ger\u00e4t:"), this);
    titel->setObjectName(QStringLiteral("Label_VORSCHAU"));
    eingabe->addWidget(titel);
    eingabe->addWidget(Text_VORSCHAU, 1);
    eingabe->addWidget(Zoom_VORSCHAU);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addLayout(eingabe);
    spalte->addWidget(Text_VORSCHAU_MELDUNG);
    spalte->addWidget(Bild_VORSCHAU);

    connect(Text_VORSCHAU, &QLineEdit::textChanged, this, &VorschauZeile::bildNeu);
    connect(Zoom_VORSCHAU, &QSpinBox::valueChanged, this, &VorschauZeile::bildNeu);
    satzNeu();
}

void VorschauZeile::satzNeu()
{
    auto glyphen = Vorschau::wieDasGeraet(satz_, ziel_);
    if (glyphen) {
        glyphen_ = std::move(*glyphen);
        Text_VORSCHAU_MELDUNG->clear();
        Text_VORSCHAU_MELDUNG->hide();
    } else {
        glyphen_.reset();
        Text_VORSCHAU_MELDUNG->setText(QStringLiteral("Keine Vorschau, ") + QString::fromStdString(glyphen.meldung()) +
                                       QStringLiteral("."));
        Text_VORSCHAU_MELDUNG->show();
    }
    bildNeu();
}

void VorschauZeile::zielSetzen(const Pruefung::Exportziel& ziel)
{
    if (!(ziel == ziel_)) {
        ziel_ = ziel;
        satzNeu();
    }
}

QImage VorschauZeile::bild() const
{
    return bild_;
}

void VorschauZeile::bildNeu()
{
    if (!glyphen_) {
        bild_ = QImage();
        Bild_VORSCHAU->clear();
        return;
    }
    const int zoom = Zoom_VORSCHAU->value();
    const auto zeile = Vorschau::zeile(*glyphen_, Ansi::alsBytes(Text_VORSCHAU->text()));
    const int b = glyphen_->breite;
    const int h = glyphen_->hoehe;
    const int anzahl = std::max<int>(static_cast<int>(zeile.size()), 1);
    bild_ = QImage(anzahl * b * zoom + 2 * RAND, h * zoom + 2 * RAND, QImage::Format_RGB32);
    bild_.fill(Qt::white);
    QPainter maler(&bild_);
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const int links = RAND + static_cast<int>(i) * b * zoom;
        if (!zeile[i]) {
            maler.setPen(QColor(150, 150, 150));
            maler.drawRect(links, RAND, b * zoom - 1, h * zoom - 1);
            continue;
        }
        for (int z = 0; z < h; ++z) {
            for (int s = 0; s < b; ++s) {
                if (zeile[i]->pixel(z, s)) {
                    maler.fillRect(links + s * zoom, RAND + z * zoom, zoom, zoom, Qt::black);
                }
            }
        }
    }
    maler.end();
    Bild_VORSCHAU->setPixmap(QPixmap::fromImage(bild_));
}
