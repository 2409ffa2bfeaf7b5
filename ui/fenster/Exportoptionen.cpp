/*
 * Turns a format, a range, a name and a comparison result into the options and German sentences
 * the export dialog shows. Nothing here keeps state or writes a file, so the functions can be
 * called in any order. The format table decides which options apply, and vergleichText() asks
 * optionen() again to choose between its two sets of sentences.
 */
#include "ui/fenster/Exportoptionen.hpp"

namespace Exportoptionen {

Optionen optionen(Export::Format format)
{
    // From the table of formats, which the command line reads too.
    const Export::Formateintrag& e = Export::formatEintrag(format);
    Optionen o;
    o.layout = e.folgtLayout;
    o.leereBehalten = e.optionen.leereBehalten;
    o.bogen = e.optionen.bogen;
    o.nameImInhalt = e.optionen.nameImInhalt;
    return o;
}

// The first matching case wins: a wrong picture outranks a grid that merely differs from the
// stored glyph, so with both flags set only the wrong picture is reported.
QString vergleichText(const Export::Ausgabe& ausgabe, const Vergleich& v)
{
    using F = Export::Format;
    if (optionen(ausgabe.format).layout) {
        return v.anders         ? QStringLiteral("Die Bytes zeichnen ein anderes Bild!")
               : v.rasterAnders ? QStringLiteral("Die Bytes zeichnen die gespeicherte Glyphe, nicht das Raster.")
                                : QStringLiteral("Die Bytes zeichnen das Zeichen im Raster.");
    }
    // Two formats leave a glyph out on purpose; say why rather than "another picture".
    if (v.zurueckLeer && !v.gespeichertLeer) {
        // With leereBehalten set, this reason for a missing glyph does not apply and the general
        // sentences below answer instead.
        if (ausgabe.format == F::Bdf && !ausgabe.leereBehalten) {
            return QStringLiteral("Die Datei lässt dieses Zeichen aus: es ist noch die Vorbelegung.");
        }
        if (ausgabe.format == F::Lvgl || ausgabe.format == F::LvglBin) {
            return QStringLiteral("Die Datei lässt dieses Zeichen aus: der Code hat in der Codeseite kein Zeichen.");
        }
    }
    return v.anders         ? QStringLiteral("Die Datei zeichnet ein anderes Bild!")
           : v.rasterAnders ? QStringLiteral("Die Datei zeichnet die gespeicherte Glyphe, nicht das Raster.")
                            : QStringLiteral("Die Datei zeichnet das Zeichen im Raster.");
}

QString vorbedingung(int von, int bis, const QString& name)
{
    // Equal ends pass: 65 to 65 is one code, while 66 to 65 is refused.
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
    // A row without a byte figure explains itself through its own reason, so this test comes
    // before the one for BDF.
    if (!zeile.bytes) {
        return QString::fromStdString(zeile.grund);
    }
    // BDF reaches a device only through a converter: its figure is the bitmaps it hands over.
    return zeile.name == Export::name(Export::Format::Bdf) ? QStringLiteral("Bitmaps für ein Umsetzwerkzeug")
                                                           : QString();
}

} // namespace Exportoptionen
