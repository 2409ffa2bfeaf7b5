#include "ui/bild/Zwischenablage.hpp"

#include "ui/bild/Angebotsgroesse.hpp"
#include "ui/bild/Glyphbild.hpp"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSize>
#include <QStringList>

#include <algorithm>

namespace Zwischenablage {
namespace {

// More than any grid shows is never needed; it also bounds what a pasted text costs.
constexpr int HOECHSTENS_SEITE = Glyphen::MAX_PIXEL;
// The most bytes a text picture can have: every row of the largest grid in characters of
// up to three bytes ("█") and CR LF, and the own type's size line. Anything longer (100 MB
// another program offers) is no picture, which is known without reading it as one.
constexpr qsizetype HOECHSTENS_BYTES = (3 * HOECHSTENS_SEITE + 2) * HOECHSTENS_SEITE + 32;
// The most bytes an image is fetched with: far more than a picture of any grid needs (one
// of 512 × 512 pixels is 1 MB as a bitmap), and still a bound on what an offer costs.
constexpr qint64 HOECHSTENS_BILD_BYTES = qint64{32} << 20U;

// What another program offers in `format`, asked without fetching more of it than
// `hoechstens`; nothing where it cannot be asked: data not from the clipboard, the
// editor's own, other platforms.
[[nodiscard]] std::optional<Angebotsgroesse::Groesse> angeboten(const QMimeData* daten, const QString& format,
                                                                qint64 hoechstens)
{
    const QClipboard* ablage = QGuiApplication::clipboard();
    if (ablage == nullptr || daten != ablage->mimeData() || ablage->ownsClipboard()) {
        return std::nullopt;
    }
    return Angebotsgroesse::bytes(format, hoechstens);
}

// The bytes of `format`, fetched only when the offer is known to be no larger than
// `hoechstens` or cannot be asked; `zuGross` gets the size that was too large.
[[nodiscard]] std::optional<QByteArray> begrenzt(const QMimeData* daten, const QString& format, qint64 hoechstens,
                                                 Angebotsgroesse::Groesse* zuGross = nullptr)
{
    if (const auto g = angeboten(daten, format, hoechstens); g && g->bytes > hoechstens) {
        if (zuGross != nullptr) {
            *zuGross = *g;
        }
        return std::nullopt;
    }
    QByteArray roh = daten->data(format);
    if (roh.size() > hoechstens) {
        if (zuGross != nullptr) {
            *zuGross = {roh.size(), false};
        }
        return std::nullopt;
    }
    return roh;
}

// "12345 Bytes", or "mehr als 12345 Bytes" where only that much was measured.
[[nodiscard]] QString bytesText(const Angebotsgroesse::Groesse& g)
{
    return (g.mindestens ? QStringLiteral("mehr als %1 Bytes") : QStringLiteral("%1 Bytes")).arg(g.bytes);
}

// The size of the image form another program offers when it is too large to fetch; the
// one asked for is the form Qt decodes first (PNG where there is one).
[[nodiscard]] std::optional<Angebotsgroesse::Groesse> bildZuGross(const QMimeData* daten)
{
    const QStringList formen = daten->formats();
    QString form = QStringLiteral("image/png");
    if (!formen.contains(form)) {
        const auto bild = std::find_if(formen.begin(), formen.end(),
                                       [](const QString& f) { return f.startsWith(QLatin1String("image/")); });
        if (bild == formen.end()) {
            return std::nullopt;
        }
        form = *bild;
    }
    if (const auto g = angeboten(daten, form, HOECHSTENS_BILD_BYTES); g && g->bytes > HOECHSTENS_BILD_BYTES) {
        return g;
    }
    return std::nullopt;
}

[[nodiscard]] bool gesetzt(QChar c)
{
    return c == QLatin1Char('1') || c == QLatin1Char('#') || c == QLatin1Char('X') || c == QChar(0x2588);
}

[[nodiscard]] bool frei(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('.') || c == QLatin1Char(' ');
}

// The size of the picture a text shows, found in one pass that builds nothing: rows split
// at LF (a CR before it dropped), empty rows at the end ignored. Nothing when it shows none.
[[nodiscard]] std::optional<QSize> textMasse(QStringView text)
{
    int zeilen = 0;   // rows up to the last one with content
    int gezaehlt = 0; // rows so far
    int breite = 0;
    int laenge = 0; // of the row being read
    bool crAmEnde = false;
    const auto zeileEnde = [&] {
        const int l = laenge - (crAmEnde ? 1 : 0);
        ++gezaehlt;
        if (l > 0) {
            zeilen = gezaehlt;
            breite = std::max(breite, l);
        }
        laenge = 0;
        crAmEnde = false;
    };
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            zeileEnde();
            if (gezaehlt > HOECHSTENS_SEITE && zeilen == gezaehlt) {
                return std::nullopt;
            }
            continue;
        }
        if (crAmEnde) {
            return std::nullopt; // a CR inside a row
        }
        if (c == QLatin1Char('\r')) {
            crAmEnde = true;
            ++laenge;
            continue;
        }
        if (!gesetzt(c) && !frei(c)) {
            return std::nullopt;
        }
        if (++laenge > HOECHSTENS_SEITE) {
            return std::nullopt;
        }
    }
    if (laenge > 0) {
        zeileEnde();
    }
    if (zeilen == 0 || zeilen > HOECHSTENS_SEITE || breite == 0) {
        return std::nullopt;
    }
    return QSize(breite, zeilen);
}

// The plain text on the clipboard, or nothing when there is none or it is too long to be
// a picture: its length is looked at before it is decoded.
[[nodiscard]] std::optional<QString> kurzerText(const QMimeData* daten)
{
    if (!daten->hasText()) {
        return std::nullopt;
    }
    const auto roh = begrenzt(daten, QStringLiteral("text/plain"), HOECHSTENS_BYTES);
    if (!roh) {
        return std::nullopt;
    }
    return roh->isEmpty() ? daten->text() : QString::fromUtf8(*roh);
}

// The own type's bytes, when it is there and no larger than it can be.
[[nodiscard]] std::optional<QByteArray> eigenerTyp(const QMimeData* daten)
{
    if (!daten->hasFormat(QString::fromLatin1(EIGENER_TYP))) {
        return std::nullopt;
    }
    return begrenzt(daten, QString::fromLatin1(EIGENER_TYP), HOECHSTENS_BYTES);
}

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
            const QRgb p = bild.pixel(s, z);
            // Dark and not see-through counts as set.
            v.pixel[static_cast<std::size_t>(z * v.breite + s)] = qAlpha(p) >= 128 && qGray(p) < 128;
        }
    }
    return v;
}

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
        if (breite == 0 || hoehe == 0) {
            return Vorlage{breite, hoehe, {}};
        }
        return std::nullopt;
    }
    return v;
}

} // namespace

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

QMimeData* alsMimeDaten(const Glyphen::Bitmap& bild)
{
    auto* daten = new QMimeData;
    const QString text = alsText(bild);
    daten->setData(QString::fromLatin1(EIGENER_TYP),
                   QStringLiteral("%1x%2\n").arg(bild.breite()).arg(bild.hoehe()).toUtf8() + text.toUtf8());
    daten->setText(text);
    daten->setImageData(Glyphbild::bild(bild));
    return daten;
}

std::optional<Vorlage> ausText(const QString& text)
{
    if (text.size() > HOECHSTENS_BYTES) {
        return std::nullopt;
    }
    const auto masse = textMasse(text);
    if (!masse) {
        return std::nullopt;
    }
    Vorlage v;
    v.breite = masse->width();
    v.hoehe = masse->height();
    v.pixel.assign(static_cast<std::size_t>(v.breite) * static_cast<std::size_t>(v.hoehe), false);
    int r = 0;
    int s = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            ++r;
            s = 0;
        } else if (r < v.hoehe && s < v.breite) {
            v.pixel[static_cast<std::size_t>(r * v.breite + s)] = gesetzt(c);
            ++s;
        }
    }
    return v;
}

bool einfuegbar(const QMimeData* daten)
{
    if (daten == nullptr) {
        return false;
    }
    if (const auto eigen = eigenerTyp(daten); eigen && ausEigenemTyp(*eigen)) {
        return true;
    }
    if (const auto text = kurzerText(daten); text && textMasse(*text)) {
        return true;
    }
    // An image is only decoded when it is pasted.
    return daten->hasImage() && !bildZuGross(daten);
}

QString keineGlyphe(const QMimeData* daten)
{
    if (daten == nullptr || daten->formats().isEmpty()) {
        return QStringLiteral("Die Zwischenablage ist leer: nichts eingefügt.");
    }
    if (const auto bild = bildZuGross(daten); bild && !daten->hasText()) {
        return QStringLiteral("Das Bild in der Zwischenablage ist zu groß (%1; höchstens %2): nichts eingefügt.")
            .arg(bytesText(*bild))
            .arg(HOECHSTENS_BILD_BYTES);
    }
    if (daten->hasText()) {
        // Measured before it is fetched where the platform tells, and before it is read as
        // text anyway: 100 MB another program offers are neither fetched nor split.
        Angebotsgroesse::Groesse groesse;
        const auto roh = begrenzt(daten, QStringLiteral("text/plain"), HOECHSTENS_BYTES, &groesse);
        if (!roh) {
            return QStringLiteral("Der Text in der Zwischenablage ist zu groß für eine Glyphe (%1; höchstens %2 "
                                  "Zeilen zu %2 Zeichen): nichts eingefügt.")
                .arg(bytesText(groesse))
                .arg(HOECHSTENS_SEITE);
        }
        QStringList zeilen = (roh->isEmpty() ? daten->text() : QString::fromUtf8(*roh)).split(QLatin1Char('\n'));
        while (!zeilen.isEmpty() && zeilen.back().isEmpty()) {
            zeilen.removeLast(); // as the reading ignores them
        }
        int breiteste = 0;
        for (const QString& z : zeilen) {
            breiteste = std::max(breiteste, static_cast<int>(z.size()));
        }
        if (zeilen.size() > HOECHSTENS_SEITE || breiteste > HOECHSTENS_SEITE + 1) { // a row may end in CR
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
    const int b = std::max(vorlage.breite, vorlage.quelleBreite);
    const int h = std::max(vorlage.hoehe, vorlage.quelleHoehe);
    if (b <= breite && h <= hoehe) {
        return {};
    }
    QStringList teile;
    if (b > breite) {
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

std::optional<Vorlage> lesen(const QMimeData* daten)
{
    if (daten == nullptr) {
        return std::nullopt;
    }
    if (const auto eigen = eigenerTyp(daten)) {
        if (auto v = ausEigenemTyp(*eigen)) {
            return v;
        }
    }
    if (const auto text = kurzerText(daten)) {
        if (auto v = ausText(*text)) {
            return v;
        }
    }
    if (daten->hasImage() && !bildZuGross(daten)) {
        return ausBild(qvariant_cast<QImage>(daten->imageData()));
    }
    return std::nullopt;
}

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
