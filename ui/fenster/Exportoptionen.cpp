/*
 * Turns the export formats' table entries and the current choices into what a dialog needs: which
 * options to show, the German messages and tooltips, and the rows of a flash cost table. The
 * functions keep no state between calls, so each answer follows from its arguments and the format
 * table. Extra glyphs take one path: zusatzBereiche folds them into runs of code points, and
 * zusatzTitel and zusatzHinweis turn those runs into a label and a tooltip. For a flash row,
 * flashZeile computes the figure and the flashAnmerkung overloads explain it or say why there is
 * none.
 */
#include "ui/fenster/Exportoptionen.hpp"

#include "export/CQuelltext.hpp"

#include <QStringList>

#include <algorithm>

namespace Exportoptionen {
namespace {

[[nodiscard]] QString text(std::string_view utf8)
{
    // The size goes along because a string_view need not end in a zero byte.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// "U+0410–U+044F", one character "U+20AC": as a reader writes a range.
[[nodiscard]] QString bereichText(const Codeauswahl::Bereich& b)
{
    const QString von = text(Glyphen::codepunktText(b.von));
    return b.von == b.bis ? von : von + QStringLiteral("–") + text(Glyphen::codepunktText(b.bis));
}

} // namespace

Optionen optionen(Export::Format format)
{
    // From the table of formats, which the command line reads too.
    const Export::Formateintrag& e = Export::formatEintrag(format);
    Optionen o;
    o.layout = e.folgtLayout();
    o.leereBehalten = e.liest(Export::Option::LeereBehalten);
    // One of the three sheet options is enough to set this.
    o.bogen = e.liest(Export::Option::Spalten) || e.liest(Export::Option::Skala) || e.liest(Export::Option::Gitter);
    o.nameImInhalt = e.nameImInhalt;
    return o;
}

QString vergleichText(const Export::Ausgabe& ausgabe, const Vergleich& v)
{
    const Export::Formateintrag& e = Export::formatEintrag(ausgabe.format);
    if (e.folgtLayout()) {
        // The order matters: a wrong picture outranks a grid that merely differs from the stored
        // glyph. Formats that follow a layout return here, so their omission reason is never asked
        // for.
        return v.anders         ? QStringLiteral("Die Bytes zeichnen ein anderes Bild!")
               : v.rasterAnders ? QStringLiteral("Die Bytes zeichnen die gespeicherte Glyphe, nicht das Raster.")
                                : QStringLiteral("Die Bytes zeichnen das Zeichen im Raster.");
    }
    // A format that leaves a glyph out on purpose says why, rather than "another picture".
    if (v.zurueckLeer && !v.gespeichertLeer && e.auslassGrund != nullptr) {
        // An empty reason falls through to the ordinary comparison below. The glyph must be blank
        // in the file but not in the store, since a blank stored glyph loses nothing.
        if (const std::string_view grund = e.auslassGrund(ausgabe); !grund.empty()) {
            return QStringLiteral("Die Datei lässt dieses Zeichen aus: %1.")
                .arg(QString::fromUtf8(grund.data(), static_cast<qsizetype>(grund.size())));
        }
    }
    return v.anders         ? QStringLiteral("Die Datei zeichnet ein anderes Bild!")
           : v.rasterAnders ? QStringLiteral("Die Datei zeichnet die gespeicherte Glyphe, nicht das Raster.")
                            : QStringLiteral("Die Datei zeichnet das Zeichen im Raster.");
}

QString vorbedingung(int von, int bis, const QString& name)
{
    // Equal ends pass, as a range of one code. The range is tested before the name, so with both
    // wrong the user reads about the range first.
    if (von > bis) {
        return QStringLiteral("Der Bereich ist leer: „von“ (%1) ist größer als „bis“ (%2). So wird nichts geschrieben.")
            .arg(von)
            .arg(bis);
    }
    if (!Export::istCName(name.toStdString())) {
        return QStringLiteral("Der Name muss ein C-Bezeichner sein: Buchstaben, Ziffern und _, "
                              "vorn keine Ziffer, kein Schlüsselwort.");
    }
    return {};
}

QString flashAnmerkung(const Export::Flashzeile& zeile)
{
    // Without a figure the row's own reason is the note, whatever the format table says.
    if (!zeile.bytes) {
        return QString::fromStdString(zeile.grund);
    }
    // A format whose figure is not the device's own bytes says what it is.
    const auto format = Export::formatLesen(zeile.name);
    if (!format) {
        return {};
    }
    const std::string_view anmerkung = Export::formatEintrag(*format).flashAnmerkung;
    return QString::fromUtf8(anmerkung.data(), static_cast<qsizetype>(anmerkung.size()));
}

QString flashAnmerkung(const Export::Flashzeile& zeile, std::size_t zusatz)
{
    const QString anmerkung = flashAnmerkung(zeile);
    const auto format = Export::formatLesen(zeile.name);
    // The seed's table is no format of the table of formats, and holds only codes too.
    if (!zeile.bytes || zusatz == 0 || (format && Export::formatEintrag(*format).nimmtZusatzglyphen)) {
        // A row without bytes keeps its reason alone, as "without the extra glyphs" would qualify
        // a figure that isn't there.
        return anmerkung;
    }
    const QString ohne = QStringLiteral("ohne die %1 Zusatzglyphen (hält nur Codes)").arg(zusatz);
    return anmerkung.isEmpty() ? ohne : ohne + QStringLiteral("; ") + anmerkung;
}

Export::Flashzeile flashZeile(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Export::Ausgabe& vorlage,
                              const Export::Formateintrag& eintrag)
{
    Export::Ausgabe a = vorlage;
    a.format = eintrag.format;
    // The extra code points are dropped from the copy, so the row is still computed for the codes
    // alone and `vorlage` can serve the next row unchanged.
    if (!eintrag.nimmtZusatzglyphen) {
        a.unicode.clear();
    }
    return Export::flashZeile(eintrag, satz, a, std::string(eintrag.titel));
}

std::vector<Codeauswahl::Bereich> zusatzBereiche(const Glyphen::Zusatzglyphen& zusatz)
{
    std::vector<Codeauswahl::Bereich> bereiche;
    for (const Glyphen::Zusatzglyphe& g : zusatz) {
        // Extends the last run when the code point follows it directly: U+0410, U+0411, U+0413
        // become 0410–0411 and 0413–0413. This relies on ascending input; out of order, neighbours
        // land in separate runs.
        if (!bereiche.empty() && bereiche.back().bis + 1 == g.codepunkt) {
            bereiche.back().bis = g.codepunkt;
        } else {
            bereiche.push_back({g.codepunkt, g.codepunkt});
        }
    }
    return bereiche;
}

QString zusatzTitel(const std::vector<Codeauswahl::Bereich>& bereiche, std::size_t anzahl)
{
    const auto titel = [anzahl](const QString& liste) {
        return anzahl == 1 ? QStringLiteral("Zusatzglyphe mitnehmen (1 Zeichen: %1)").arg(liste)
                           : QStringLiteral("Zusatzglyphen mitnehmen (%1 Zeichen in %2)").arg(anzahl).arg(liste);
    };
    // The first runs say which scripts these are, as many as keep the box narrow enough for
    // a netbook's screen (a box does not wrap); the rest is the tooltip's.
    constexpr qsizetype LAENGSTER = 72;
    QString liste;
    for (std::size_t i = 0; i < bereiche.size(); ++i) {
        const bool letzter = i + 1 == bereiche.size();
        const QString mit = (i == 0 ? QString() : liste + QStringLiteral(", ")) + bereichText(bereiche[i]);
        // Each candidate is measured with the ", …" it would need if the next run failed, so the
        // shortened title returned below has already been found to fit. With 100 glyphs in three
        // runs of 13 characters each, two runs plus the ellipsis make exactly 72 and stay; the
        // third gives 84 and is cut. The first run is exempt, so the title names at least one even
        // when it is too long.
        if (i > 0 && titel(mit + (letzter ? QString() : QStringLiteral(", …"))).size() > LAENGSTER) {
            return titel(liste + QStringLiteral(", …"));
        }
        liste = mit;
    }
    return titel(liste);
}

QString zusatzHinweis(Export::Format format, const std::vector<Codeauswahl::Bereich>& bereiche,
                      const Export::Codes& codes)
{
    const Export::Formateintrag& eintrag = Export::formatEintrag(format);
    if (!eintrag.nimmtZusatzglyphen) {
        QStringList andere;
        for (const Export::Formateintrag& e : Export::formate()) {
            if (e.nimmtZusatzglyphen) {
                andere << text(e.name);
            }
        }
        return QStringLiteral("%1 hält nur die 256 Codes; die Zeichen außerhalb der Codes schreiben die Formate %2")
            .arg(text(eintrag.titel), andere.join(QStringLiteral(", ")));
    }
    // Thousands of characters make a long list: the tooltip names where it starts.
    constexpr qsizetype LAENGSTE = 160;
    QString liste = text(Codeauswahl::unicodeText(bereiche));
    // The search for a comma runs backwards from the limit, so the cut falls between two entries
    // and never inside a code point.
    if (liste.size() > LAENGSTE) {
        liste = liste.left(liste.lastIndexOf(QLatin1Char(','), LAENGSTE)) + QStringLiteral(",…");
    }
    // The tooltip spells out the equivalent command, with the code range and list filled in, so a
    // shortened list shows there with its ellipsis too.
    return QStringLiteral("Die Zeichen außerhalb der 256 Codes (im Editor mit „Zeichen hinzufügen…“) werden "
                          "mitgeschrieben, wie sft export --format %1 --codes %2-%3,%4")
        .arg(text(eintrag.name))
        .arg(codes.erster)
        .arg(codes.letzter)
        .arg(liste);
}

} // namespace Exportoptionen
