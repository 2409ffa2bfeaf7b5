/*
 * Answers a view's queries for each code from a borrowed glyph set and from the state the setters
 * leave behind: target, current code, drafts, import sets and mask. Marks and tooltips are worked
 * out anew at every query, while pictures sit in a cache with a validity flag per code. The
 * setters change their state first and emit dataChanged afterwards, since a view may call data()
 * during the signal. The glyph set itself is not watched: after an edit glyphNeu or allesNeu must
 * be called, or the cached picture stays the old one.
 */
#include "ui/bild/UebersichtModell.hpp"

#include "glyphs/Glyphbox.hpp"

#include "ui/bild/Glyphbild.hpp"
#include "ui/grund/Ansi.hpp"

#include "check/Pruefung.hpp"
#include "glyphs/Bitmap.hpp"

UebersichtModell::UebersichtModell(const MODUL_ALLGEMEIN::Zeichensatz& satz, QObject* parent)
    : QAbstractListModel(parent), satz_(&satz), vorbelegung_(MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2))
{
}

int UebersichtModell::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row, and a row has no children.
    return parent.isValid() ? 0 : MODUL_ALLGEMEIN::ANZAHL_CODES;
}

QVariant UebersichtModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= MODUL_ALLGEMEIN::ANZAHL_CODES) {
        return {};
    }
    const int code = index.row();
    switch (role) {
    case CodeRolle:
        return code;
    case BildRolle:
        return bild(code);
    case MarkenRolle:
        return marken(code);
    case VorschubRolle:
        return Glyphen::vorschub(*satz_, code);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return tooltip(code);
    default:
        return {};
    }
}

// The tests are independent, so bits add up: the current code, drawn but not stored, with the
// preset still in the set, gives 1 + 8 + 16 = 25 when no other test fires.
int UebersichtModell::marken(int code) const
{
    const std::string& s = satz_->SYMBOLE[static_cast<std::size_t>(code)];
    int m = 0;
    m |= s == vorbelegung_ ? Vorbelegt : 0;
    m |= Pruefung::passtZurDimension(*satz_, code) ? 0 : LaengeFalsch;
    m |= Pruefung::exportierbar(*satz_, ziel_, code) ? 0 : ExportAbgelehnt;
    m |= code == aktuell_ ? Aktuell : 0;
    m |= (code == aktuell_ && geaendert_) || entwuerfe_.count(code) > 0 ? Geaendert : 0;
    m |= Pruefung::imExport(ziel_, code) ? 0 : NichtInTabelle;
    m |= ohneGlyph_.count(code) > 0 ? OhneGlyph : 0;
    m |= beschnitten_.count(code) > 0 ? Beschnitten : 0;
    // The mask acts last and reaches the tooltip too, which asks this method: a mark masked out
    // loses its line of text as well.
    return m & maske_;
}

// Decodes the glyph at the first request after its flag was cleared. The reference points into the
// cache, whose slot is written over once the glyph changes; data() hands out a QImage of its own
// instead.
const QImage& UebersichtModell::bild(int code) const
{
    const auto c = static_cast<std::size_t>(code);
    if (!bildGueltig_[c]) {
        const int breite = satz_->DIMENSION2.BREITE;
        const int hoehe = satz_->DIMENSION2.HOEHE;
        const auto b = Glyphen::Bitmap::ausBittext(satz_->SYMBOLE[c], breite, hoehe, Glyphen::Regel::Zeichnen);
        QImage& bild = bilder_[c];
        // A dimension the grid cannot show has no picture; the marks still tell.
        if (b.anzahl() > 0 && b.anzahl() == b.breite() * b.hoehe()) {
            // The old picture's memory is written over when no view holds it any more.
            Glyphbild::schreiben(b, bild, QImage::Format_ARGB32_Premultiplied, qRgb(0, 0, 0), 0);
        } else {
            bild = QImage();
        }
        // Set for the null picture as well, so a glyph that cannot be shown is not decoded again
        // at each paint.
        bildGueltig_[c] = true;
    }
    return bilder_[c];
}

void UebersichtModell::zeileGeaendert(int code)
{
    const QModelIndex i = index(code);
    emit dataChanged(i, i);
}

void UebersichtModell::glyphNeu(int code)
{
    if (code < 0 || code >= MODUL_ALLGEMEIN::ANZAHL_CODES) {
        return;
    }
    // Clearing the flag is enough; the picture is made again when a view next asks for it.
    bildGueltig_[static_cast<std::size_t>(code)] = false;
    zeileGeaendert(code);
}

void UebersichtModell::allesNeu()
{
    // The preset text depends on the dimension. It has to be renewed before the signal, or the
    // views would compare the glyphs with the preset of the former size.
    vorbelegung_ = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz_->DIMENSION2);
    bildGueltig_.fill(false);
    emit dataChanged(index(0), index(MODUL_ALLGEMEIN::ANZAHL_CODES - 1));
}

void UebersichtModell::zielSetzen(const Pruefung::Exportziel& ziel)
{
    if (ziel == ziel_) {
        return;
    }
    // The target enters the marks and the tooltip but not the pictures, so the cache stays valid.
    ziel_ = ziel;
    emit dataChanged(index(0), index(MODUL_ALLGEMEIN::ANZAHL_CODES - 1));
}

QString UebersichtModell::tooltip(int code) const
{
    // The marks in words, judged as the chosen export judges them.
    QString t = QStringLiteral("Code %1").arg(code);
    // The character the code stands for on the project's code page.
    if (const QString z = Ansi::zeichen(code, satz_->METRIK.codeseite); !z.isEmpty() && z.at(0).isPrint()) {
        t += QStringLiteral(" „%1“").arg(z);
    }
    const int m = marken(code);
    // A layout export at 16 x 24 wants 384 characters. The cast makes the product a long long,
    // beyond the range of int.
    const long long soll = ziel_.tabelle ? Pruefung::EXPORT_LAENGE
                                         : static_cast<long long>(satz_->DIMENSION2.BREITE) * satz_->DIMENSION2.HOEHE;
    // A refusal goes first because it names both lengths; the dimension is mentioned when the
    // export would still take the glyph.
    if ((m & ExportAbgelehnt) != 0) {
        t += QStringLiteral("\n%1 statt %2 Zeichen: der Export lehnt ab")
                 .arg(satz_->SYMBOLE[static_cast<std::size_t>(code)].size())
                 .arg(soll);
    } else if ((m & LaengeFalsch) != 0) {
        t += QStringLiteral("\npasst nicht zur Dimension %1")
                 .arg(QString::fromStdString(MODUL_ALLGEMEIN::dimensionText(satz_->DIMENSION2)));
    }
    if ((m & NichtInTabelle) != 0) {
        t += ziel_.tabelle
                 ? QStringLiteral("\nnicht in der Tabelle (nur 0..127)")
                 : QStringLiteral("\nnicht im Export (Codes %1..%2)").arg(ziel_.codes.erster).arg(ziel_.codes.letzter);
    }
    if ((m & Geaendert) != 0) {
        t += code == aktuell_ ? QStringLiteral("\nim Raster gezeichnet, nicht gespeichert")
                              : QStringLiteral("\nEntwurf: gezeichnet, nicht gespeichert");
    }
    if ((m & Vorbelegt) != 0) {
        t += QStringLiteral("\nnoch die Vorbelegung");
    }
    return t;
}

void UebersichtModell::aktuellSetzen(int code, bool geaendert)
{
    const int vorher = aktuell_;
    aktuell_ = code >= 0 && code < MODUL_ALLGEMEIN::ANZAHL_CODES ? code : -1;
    geaendert_ = geaendert;
    if (vorher >= 0 && vorher != aktuell_) {
        zeileGeaendert(vorher);
    }
    // Announced even when the code is the same as before, because the changed flag may have
    // flipped.
    if (aktuell_ >= 0) {
        zeileGeaendert(aktuell_);
    }
}

void UebersichtModell::entwuerfeSetzen(const std::vector<int>& codes)
{
    std::set<int> neu(codes.begin(), codes.end());
    if (neu == entwuerfe_) {
        return;
    }
    // After the swap `neu` holds the former drafts. Both sets are announced, so codes that lost
    // their draft are repainted too: from {65, 66} to {66, 67}, rows 65, 66 and 67 are told.
    std::swap(neu, entwuerfe_);
    for (const std::set<int>* liste : {&neu, &entwuerfe_}) {
        for (const int code : *liste) {
            zeileGeaendert(code);
        }
    }
}

void UebersichtModell::satzSetzen(const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    // Only the pointer is exchanged. allesNeu must follow at once, since the cached pictures and
    // the preset still belong to the former set.
    satz_ = &satz;
    allesNeu();
}

void UebersichtModell::importMarkenSetzen(std::set<int> ohneGlyph, std::set<int> beschnitten)
{
    ohneGlyph_ = std::move(ohneGlyph);
    beschnitten_ = std::move(beschnitten);
    emit dataChanged(index(0), index(MODUL_ALLGEMEIN::ANZAHL_CODES - 1));
}

void UebersichtModell::markenWaehlen(int maske)
{
    maske_ = maske;
    emit dataChanged(index(0), index(MODUL_ALLGEMEIN::ANZAHL_CODES - 1));
}
