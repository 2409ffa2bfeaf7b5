#include "ui/fenster/Exportoptionen.hpp"

#include "export/CQuelltext.hpp"

namespace Exportoptionen {

Optionen optionen(Export::Format format)
{
    // From the table of formats, which the command line reads too.
    const Export::Formateintrag& e = Export::formatEintrag(format);
    Optionen o;
    o.layout = e.folgtLayout();
    o.leereBehalten = e.liest(Export::Option::LeereBehalten);
    o.bogen = e.liest(Export::Option::Spalten) || e.liest(Export::Option::Skala) || e.liest(Export::Option::Gitter);
    o.nameImInhalt = e.nameImInhalt;
    return o;
}

QString vergleichText(const Export::Ausgabe& ausgabe, const Vergleich& v)
{
    const Export::Formateintrag& e = Export::formatEintrag(ausgabe.format);
    if (e.folgtLayout()) {
        return v.anders         ? QStringLiteral("Die Bytes zeichnen ein anderes Bild!")
               : v.rasterAnders ? QStringLiteral("Die Bytes zeichnen die gespeicherte Glyphe, nicht das Raster.")
                                : QStringLiteral("Die Bytes zeichnen das Zeichen im Raster.");
    }
    // A format that leaves a glyph out on purpose says why, rather than "another picture".
    if (v.zurueckLeer && !v.gespeichertLeer && e.auslassGrund != nullptr) {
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

} // namespace Exportoptionen
