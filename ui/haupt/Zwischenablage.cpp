/*
 * Carries glyphs to and from the clipboard. Copying offers one bitmap in three forms: an own type
 * with the size in front, plain text and a picture. Pasting tries the same forms in that order and
 * turns the first that fits into a Vorlage, whose pixels lie row by row. That is then cut to the
 * grid, and separate functions word the messages for a cut or a failed paste.
 */
#include "ui/haupt/Zwischenablage.hpp"

#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <QStringList>

#include <algorithm>

namespace Zwischenablage {
namespace {

// More than any grid shows is never needed; it also bounds what a pasted text costs.
constexpr int HOECHSTENS_SEITE = Glyphen::MAX_PIXEL;

// At least 1x1, since a QImage with a side of zero is a null image. Note the swapped order: the
// bitmap takes row then column, QImage takes x then y.
QImage alsBild(const Glyphen::Bitmap& bild)
{
    QImage b(std::max(bild.breite(), 1), std::max(bild.hoehe(), 1), QImage::Format_RGB32);
    b.fill(Qt::white);
    for (int z = 0; z < bild.hoehe(); ++z) {
        for (int s = 0; s < bild.breite(); ++s) {
            if (bild.pixel(z, s)) {
                b.setPixel(s, z, qRgb(0, 0, 0));
            }
        }
    }
    return b;
}

// Only the top left part up to the cap is read, but the full size is kept in quelleBreite and
// quelleHoehe so that beschnitt can report the true loss.
std::optional<Vorlage> ausBild(const QImage& bild)
{
    if (bild.isNull()) {
        return std::nullopt;
    }
    Vorlage v;
    v.breite = std::min(bild.width(), HOECHSTENS_SEITE);
    v.hoehe = std::min(bild.height(), HOECHSTENS_SEITE);
    v.quelleBreite = bild.width();
    v.quelleHoehe = bild.height();
    v.pixel.assign(static_cast<std::size_t>(v.breite) * static_cast<std::size_t>(v.hoehe), false);
    for (int z = 0; z < v.hoehe; ++z) {
        for (int s = 0; s < v.breite; ++s) {
            // The alpha test is needed because a fully transparent pixel is often stored as black,
            // which would otherwise count as set.
            const QRgb p = bild.pixel(s, z);
            // Dark and not see-through counts as set.
            v.pixel[static_cast<std::size_t>(z * v.breite + s)] = qAlpha(p) >= 128 && qGray(p) < 128;
        }
    }
    return v;
}

// The size line must hold two whole numbers that are not negative, but a picture with pixels takes
// its size from the rows themselves.
std::optional<Vorlage> ausEigenemTyp(const QByteArray& daten)
{
    // "BREITExHOEHE" on the first line, then the rows as text.
    const qsizetype ende = daten.indexOf('\n');
    if (ende < 0) {
        return std::nullopt;
    }
    const QList<QByteArray> groesse = daten.left(ende).trimmed().split('x');
    bool okB = false;
    bool okH = false;
    const int breite = groesse.size() == 2 ? groesse[0].toInt(&okB) : 0;
    const int hoehe = groesse.size() == 2 ? groesse[1].toInt(&okH) : 0;
    if (!okB || !okH || breite < 0 || hoehe < 0) {
        return std::nullopt;
    }
    auto v = ausText(QString::fromUtf8(daten.mid(ende + 1)));
    if (!v) {
        // An empty bitmap has no rows that ausText accepts: 0x3 is written as three bare newlines,
        // which it drops. Here the size line alone restores it.
        if (breite == 0 || hoehe == 0) {
            return Vorlage{breite, hoehe, {}};
        }
        return std::nullopt;
    }
    return v;
}

} // namespace

// Every row ends in a newline, the last one too, so a 3x2 glyph reads "010\n111\n".
QString alsText(const Glyphen::Bitmap& bild)
{
    QStringList zeilen;
    for (int z = 0; z < bild.hoehe(); ++z) {
        QString zeile(bild.breite(), QLatin1Char('0'));
        for (int s = 0; s < bild.breite(); ++s) {
            if (bild.pixel(z, s)) {
                zeile[s] = QLatin1Char('1');
            }
        }
        zeilen << zeile;
    }
    return zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The object has no parent, so the caller owns it until it passes it on, for example to the
// clipboard.
QMimeData* alsMimeDaten(const Glyphen::Bitmap& bild)
{
    auto* daten = new QMimeData;
    const QString text = alsText(bild);
    daten->setData(QString::fromLatin1(EIGENER_TYP),
                   QStringLiteral("%1x%2\n").arg(bild.breite()).arg(bild.hoehe()).toUtf8() + text.toUtf8());
    daten->setText(text);
    daten->setImageData(alsBild(bild));
    return daten;
}

// Rows may differ in length: the longest sets the width and shorter ones are filled with unset
// pixels. "101\n1" becomes 3 wide and 2 high, its second row 1, 0, 0.
std::optional<Vorlage> ausText(const QString& text)
{
    QStringList zeilen = text.split(QLatin1Char('\n'));
    for (QString& z : zeilen) {
        if (z.endsWith(QLatin1Char('\r'))) {
            z.chop(1);
        }
    }
    // Drops the empty piece that a final newline leaves behind. Empty lines above the last filled
    // one stay as blank rows.
    while (!zeilen.isEmpty() && zeilen.back().isEmpty()) {
        zeilen.removeLast();
    }
    // Both sides are checked against the cap before the pixels are allocated, so their product
    // stays bounded.
    if (zeilen.isEmpty() || zeilen.size() > HOECHSTENS_SEITE) {
        return std::nullopt;
    }
    Vorlage v;
    v.hoehe = static_cast<int>(zeilen.size());
    for (const QString& z : zeilen) {
        v.breite = std::max(v.breite, static_cast<int>(z.size()));
    }
    if (v.breite == 0 || v.breite > HOECHSTENS_SEITE) {
        return std::nullopt;
    }
    v.pixel.assign(static_cast<std::size_t>(v.breite) * static_cast<std::size_t>(v.hoehe), false);
    for (int r = 0; r < v.hoehe; ++r) {
        const QString& z = zeilen[r];
        for (int s = 0; s < z.size(); ++s) {
            const QChar c = z[s];
            if (c == QLatin1Char('1') || c == QLatin1Char('#') || c == QLatin1Char('X') || c == QChar(0x2588)) {
                v.pixel[static_cast<std::size_t>(r * v.breite + s)] = true;
            } else if (c != QLatin1Char('0') && c != QLatin1Char('.') && c != QLatin1Char(' ')) {
                // Any other character: this text is no picture.
                return std::nullopt;
            }
        }
    }
    return v;
}

// Picks the message by what the data holds and does not test again whether the text is a glyph, so
// it suits only data that lesen has turned down.
QString keineGlyphe(const QMimeData* daten)
{
    if (daten == nullptr || daten->formats().isEmpty()) {
        return QStringLiteral("Die Zwischenablage ist leer: nichts eingefügt.");
    }
    if (daten->hasText()) {
        QStringList zeilen = daten->text().split(QLatin1Char('\n'));
        int breiteste = 0;
        for (const QString& z : zeilen) {
            breiteste = std::max(breiteste, static_cast<int>(z.size()));
        }
        // These counts are raw, unlike those in ausText: a final newline adds an empty line and a
        // '\r' adds a character, hence the one extra allowed.
        if (zeilen.size() > HOECHSTENS_SEITE + 1 || breiteste > HOECHSTENS_SEITE + 1) {
            return QStringLiteral("Der Text in der Zwischenablage ist zu groß für eine Glyphe (%1 Zeilen, die längste "
                                  "%2 Zeichen; höchstens %3): nichts eingefügt.")
                .arg(zeilen.size())
                .arg(breiteste)
                .arg(HOECHSTENS_SEITE);
        }
        return QStringLiteral("Der Text in der Zwischenablage ist keine Glyphe: erwartet werden Zeilen aus 1 und 0 "
                              "(oder # und ., X und Leerzeichen). Nichts eingefügt.");
    }
    return QStringLiteral("Die Zwischenablage hält weder eine Glyphe noch Text oder ein Bild: nichts eingefügt.");
}

QString beschnitt(const Vorlage& vorlage, int breite, int hoehe)
{
    // A picture may already have been cut to the cap in ausBild, so the larger of the kept and the
    // source size counts.
    const int b = std::max(vorlage.breite, vorlage.quelleBreite);
    const int h = std::max(vorlage.hoehe, vorlage.quelleHoehe);
    if (b <= breite && h <= hoehe) {
        return {};
    }
    QStringList teile;
    if (b > breite) {
        // Counted from 0, the first lost column equals the grid's width: a picture 20 wide on a
        // grid of 16 keeps columns 0 to 15 and loses those from 16 on.
        teile << QStringLiteral("rechts ab Spalte %1").arg(breite);
    }
    if (h > hoehe) {
        teile << QStringLiteral("unten ab Zeile %1").arg(hoehe);
    }
    return QStringLiteral("Das eingefügte Bild ist %1x%2 Pixel, das Raster %3x%4: abgeschnitten %5 (von 0 gezählt).")
        .arg(b)
        .arg(h)
        .arg(breite)
        .arg(hoehe)
        .arg(teile.join(QStringLiteral(" und ")));
}

// A form that is present but does not parse falls through to the next, so text that is no glyph
// still lets a picture beside it be used. The own type goes first because it alone keeps the size
// of an empty bitmap.
std::optional<Vorlage> lesen(const QMimeData* daten)
{
    if (daten == nullptr) {
        return std::nullopt;
    }
    if (daten->hasFormat(QString::fromLatin1(EIGENER_TYP))) {
        if (auto v = ausEigenemTyp(daten->data(QString::fromLatin1(EIGENER_TYP)))) {
            return v;
        }
    }
    if (daten->hasText()) {
        if (auto v = ausText(daten->text())) {
            return v;
        }
    }
    if (daten->hasImage()) {
        return ausBild(qvariant_cast<QImage>(daten->imageData()));
    }
    return std::nullopt;
}

// Aligned at the top left: whatever reaches past the grid is dropped, and cells past the Vorlage
// keep the value a new Bitmap gives them.
Glyphen::Bitmap platzieren(const Vorlage& vorlage, int breite, int hoehe)
{
    Glyphen::Bitmap b(breite, hoehe);
    for (int z = 0; z < std::min(vorlage.hoehe, hoehe); ++z) {
        for (int s = 0; s < std::min(vorlage.breite, breite); ++s) {
            b.setzen(z, s, vorlage.an(z, s));
        }
    }
    return b;
}

} // namespace Zwischenablage
