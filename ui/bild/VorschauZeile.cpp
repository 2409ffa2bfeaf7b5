/*
 * Sets a text with the glyphs decoded from the export and paints it point by point into an image
 * for a label. The work has two stages: satzNeu builds glyphen_ from the set and the target, then
 * bildNeu lays out the text with these glyphs, the draft and a running drag, leaving satzbild_ and
 * bild_. A new text, zoom, draft or drag value needs the second stage alone, a new set or target
 * both. The mouse handling reads satzbild_ back to find the glyph under the pointer, so layout and
 * picture have to come from the same bildNeu.
 */
#include "ui/bild/VorschauZeile.hpp"

#include "check/Vorschau.hpp"
#include "ui/grund/Ansi.hpp"
#include "ui/grund/AnsiPruefer.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// Margin around the line in image pixels, not zoomed. The lower one holds the pen ticks, and
// paarBei subtracts the left one from the pointer's position.
constexpr int RAND = 4;

} // namespace

// The set is held by reference and read again at each layout and each drag, so it must outlive the
// widget.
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
    // With the picture in the label's top left corner, a mouse position in the label is also a
    // position in the picture; paarBei relies on that.
    Bild_VORSCHAU->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Text_VORSCHAU_MELDUNG = new QLabel(this);
    Text_VORSCHAU_MELDUNG->setObjectName(QStringLiteral("Text_VORSCHAU_MELDUNG"));
    Text_VORSCHAU_MELDUNG->setWordWrap(true);
    Text_VORSCHAU_ENTWURF =
        new QLabel(QStringLiteral("Gelb hinterlegt: das Bild im Raster, noch nicht gespeichert."), this);
    Text_VORSCHAU_ENTWURF->setObjectName(QStringLiteral("Text_VORSCHAU_ENTWURF"));
    Text_VORSCHAU_ENTWURF->hide();
    Bild_VORSCHAU->setToolTip(QStringLiteral("Einen Glyphen seitlich ziehen: das Kerning zum Glyphen davor"));
    Bild_VORSCHAU->installEventFilter(this);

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
    spalte->addWidget(Text_VORSCHAU_ENTWURF);

    // Connected after the first text and zoom are set, so no signal draws before the glyphs exist;
    // satzNeu makes the first picture.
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
        // The former glyphs are dropped, which makes bildNeu clear the picture, the layout and the
        // draft note instead of showing an outdated line beside the message.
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

void VorschauZeile::entwurfSetzen(int code, const Glyphen::Bitmap& bild)
{
    std::optional<Satzvorschau::Entwurf> neu;
    if (code >= 0) {
        neu = Satzvorschau::Entwurf{code, bild};
    }
    // Equal when both are empty or both hold the same code and picture. `!neu` guards the access:
    // once the has_value results agree, it means that both are empty.
    const bool gleich = neu.has_value() == entwurf_.has_value() &&
                        (!neu || (neu->code == entwurf_->code && neu->bild == entwurf_->bild));
    if (!gleich) {
        entwurf_ = std::move(neu);
        bildNeu();
    }
}

void VorschauZeile::bildNeu()
{
    if (!glyphen_) {
        bild_ = QImage();
        satzbild_ = {};
        Bild_VORSCHAU->clear();
        Text_VORSCHAU_ENTWURF->hide();
        return;
    }
    const int zoom = Zoom_VORSCHAU->value();
    satzbild_ = Satzvorschau::setzen(satz_, *glyphen_, Ansi::alsBytes(Text_VORSCHAU->text()), entwurf_, zug_);
    const Satzvorschau::Satzbild& s = satzbild_;
    bild_ = QImage(std::max(s.breite, 1) * zoom + 2 * RAND, s.hoehe * zoom + 2 * RAND, QImage::Format_RGB32);
    bild_.fill(Qt::white);
    // The colour of each kind of point, in the order of Satzvorschau::Punkt; a code the export
    // does not hold is a frame.
    const std::array<QRgb, 5> farbe{QColor(Qt::white).rgb(), QColor(Qt::black).rgb(), ENTWURF_GRUND.rgb(),
                                    ENTWURF.rgb(), QColor(Qt::white).rgb()};
    // The baseline runs along the top of the first row under it, on the ground only, so
    // every pixel of a glyph stays as the device draws it.
    const int grundlinie = RAND + s.grundlinie * zoom;
    const QRgb linie = GRUNDLINIE.rgb();
    bool mitEntwurf = false;
    for (int z = 0; z < s.hoehe; ++z) {
        // Each row of points is widened once, every point `zoom` pixels wide, and then copied to
        // the zoom - 1 image rows below it.
        auto* erste = reinterpret_cast<QRgb*>(bild_.scanLine(RAND + z * zoom)) + RAND;
        for (int x = 0; x < s.breite; ++x) {
            const Satzvorschau::Punkt p = s.punkt(z, x);
            mitEntwurf =
                mitEntwurf || p == Satzvorschau::Punkt::EntwurfFrei || p == Satzvorschau::Punkt::EntwurfGesetzt;
            std::fill_n(erste + x * zoom, zoom, farbe[static_cast<std::size_t>(p)]);
        }
        for (int k = 1; k < zoom; ++k) {
            std::copy_n(erste, s.breite * zoom, reinterpret_cast<QRgb*>(bild_.scanLine(RAND + z * zoom + k)) + RAND);
        }
    }
    // A baseline at the very bottom of the line still falls into the lower margin: 24 at zoom 2 is
    // row 52 of 56. Lower ones are left out.
    if (grundlinie < bild_.height()) {
        auto* reihe = reinterpret_cast<QRgb*>(bild_.scanLine(grundlinie));
        const QRgb schwarz = farbe[1];
        const QRgb blau = farbe[3];
        for (int x = RAND; x < RAND + s.breite * zoom; ++x) {
            // Black and the draft's blue are set pixels and stay; white and the draft's yellow
            // ground take the line.
            if (reihe[x] != schwarz && reihe[x] != blau) {
                reihe[x] = linie;
            }
        }
    }
    QPainter maler(&bild_);
    maler.setPen(STIFT);
    // The last pen position is the end of the line and has no glyph, hence i + 1. One point in the
    // top row tells whether the whole cell is missing.
    for (std::size_t i = 0; i + 1 < s.stifte.size(); ++i) {
        if (s.punkte.empty() || s.punkt(0, s.stifte[i]) != Satzvorschau::Punkt::Fehlt) {
            continue;
        }
        // drawRect with a one pixel pen covers one pixel more than the given width and height, so
        // the - 1 keeps the frame inside the cell.
        maler.drawRect(RAND + s.stifte[i] * zoom, RAND, glyphen_->breite * zoom - 1, s.hoehe * zoom - 1);
    }
    // The pen's positions as ticks in the margin under the line.
    const int unten = RAND + s.hoehe * zoom;
    for (const int stift : s.stifte) {
        // The row at `unten` stays free for a baseline; the tick fills the remaining three rows of
        // the margin.
        maler.fillRect(RAND + stift * zoom, unten + 1, 1, RAND - 1, STIFT);
    }
    maler.end();
    Bild_VORSCHAU->setPixmap(QPixmap::fromImage(bild_));
    Text_VORSCHAU_ENTWURF->setVisible(mitEntwurf);
}

std::optional<Glyphen::Kernpaar> VorschauZeile::paarBei(int x) const
{
    const std::string bytes = Ansi::alsBytes(Text_VORSCHAU->text());
    const int zoom = Zoom_VORSCHAU->value();
    // The margin is tested before dividing, as (3 - 4) / 2 would round to 0 and count as the first
    // column. The pen positions must number one more than the bytes, or the layout does not belong
    // to this text.
    if (!glyphen_ || x < RAND || bytes.size() < 2 || satzbild_.stifte.size() != bytes.size() + 1) {
        return std::nullopt;
    }
    const int spalte = (x - RAND) / zoom;
    // The last glyph starting at or left of the column: where glyphs overlap, the right one.
    for (std::size_t i = bytes.size() - 1; i >= 1; --i) {
        // With two glyphs, pens at 0, 10 and 22, a width of 16 and zoom 2, x = 28 is column 12,
        // which lies in 10..25, so the pair is found. Index 0 is not tried: the first glyph has no
        // left neighbour.
        const int start = satzbild_.stifte[i];
        if (start <= spalte && spalte < start + std::max(glyphen_->breite, 1)) {
            // Through unsigned char, codes from 128 on stay positive where char is signed.
            const auto links = static_cast<unsigned char>(bytes[i - 1]);
            const auto rechts = static_cast<unsigned char>(bytes[i]);
            return Glyphen::Kernpaar{links, rechts, Glyphen::kernwert(satz_.METRIK.kerning, links, rechts)};
        }
    }
    return std::nullopt;
}

bool VorschauZeile::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt != Bild_VORSCHAU) {
        return QWidget::eventFilter(objekt, ereignis);
    }
    const auto typ = ereignis->type();
    if (typ != QEvent::MouseButtonPress && typ != QEvent::MouseMove && typ != QEvent::MouseButtonRelease) {
        // Passed on to the label, which has to paint itself and show its tooltip.
        return false;
    }
    const auto* maus = static_cast<QMouseEvent*>(ereignis);
    const int x = static_cast<int>(maus->position().x());
    if (typ == QEvent::MouseButtonPress && maus->button() == Qt::LeftButton) {
        zug_ = paarBei(x);
        zugStart_ = zug_ ? zug_->wert : 0;
        zugX_ = x;
        // A press that hits no pair is not consumed, and with zug_ empty the moves after it are
        // passed on as well.
        return zug_.has_value();
    }
    if (!zug_) {
        return false;
    }
    const int zoom = Zoom_VORSCHAU->value();
    // Measured from the press and not from the last move, so rounding does not add up. From a
    // value of -1, pressed at 40 and now at 47 with zoom 2, 7 / 2 gives 3 and the value is 2,
    // before the limits apply.
    const int wert = std::clamp(zugStart_ + (x - zugX_) / zoom, -Glyphen::MAX_KERNWERT, Glyphen::MAX_KERNWERT);
    if (typ == QEvent::MouseMove) {
        if (wert != zug_->wert) {
            zug_->wert = wert;
            bildNeu();
        }
        return true;
    }
    const Glyphen::Kernpaar fertig{zug_->links, zug_->rechts, wert};
    // The drag is cleared before drawing and signalling, so a slot finds none running. The picture
    // returns to the stored kerning until the new value is stored and the line drawn again.
    zug_.reset();
    bildNeu();
    // A click without movement, or a drag back to the initial value, announces nothing.
    if (fertig.wert != zugStart_) {
        emit kernpaarGezogen(fertig.links, fertig.rechts, fertig.wert);
    }
    return true;
}
