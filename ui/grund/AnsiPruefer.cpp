/*
 * Checks a field's whole text at each edit: line breaks first, then the first character
 * Windows-1252 lacks.
 */
#include "ui/grund/AnsiPruefer.hpp"

#include "ui/grund/Ansi.hpp"

QString AnsiPruefer::grund(const QString& text)
{
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        return QStringLiteral(
            "Ein Zeilenumbruch passt nicht in eine Zeile der Projektdatei; er wurde nicht übernommen.");
    }
    const QString c = Ansi::ersteNichtDarstellbare(text);
    if (c.isEmpty()) {
        return {};
    }
    // toUcs4 joins a surrogate pair into one code point. "Ж" gives 416 in hex, padded to U+0416.
    return QStringLiteral("„%1“ (U+%2) gibt es in Windows-1252 nicht, der Zeichensatz der Projektdatei; "
                          "der Text wurde nicht übernommen.")
        .arg(c, QString::number(c.toUcs4().value(0), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

QValidator::State AnsiPruefer::validate(QString& text, int&) const
{
    const QString warum = grund(text);
    if (warum.isEmpty()) {
        return Acceptable;
    }
    // Invalid makes the field keep its former text.
    emit abgelehnt(warum);
    return Invalid;
}
