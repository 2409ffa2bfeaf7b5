/*
 * Turns the code field's text into a code, a glyph key or a stepped number, and lists draft codes
 * for the title. "ok" and saving read numbers with the same lenient reader but treat a code out of
 * range differently: showing wraps it, saving refuses it.
 */
#include "ui/haupt/Codefeld.hpp"

#include "glyphs/Glyphschluessel.hpp"
#include "glyphs/ZahlLesen.hpp"
#include "ui/grund/Ansi.hpp"

#include <QStringList>

#include <algorithm>

namespace Codefeld {

int zeigeCode(const QString& text)
{
    // The range is tested in 64 bits before narrowing, so a huge number cannot turn into a valid
    // code by losing its upper bits.
    const std::int64_t code = Modul_ZAHLEN::ZAHL_LESEN(Ansi::zahlText(text));
    if (code < 0) {
        return 255;
    }
    if (code > 255) {
        return 0;
    }
    return static_cast<int>(code);
}

std::optional<int> zeichenSchluessel(const QString& text, const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    return Glyphschluessel::zeichenEingabe(satz, text.toStdU32String());
}

std::optional<QString> schritt(const QString& text, int delta, QLocale gebiet)
{
    bool zahl = false;
    const double wert = gebiet.toDouble(text, &zahl);
    if (!zahl) {
        return std::nullopt;
    }
    // `gebiet` is a copy, so the option changes no locale outside. Fractions survive the step:
    // "65,5" in a German locale becomes "66,5".
    gebiet.setNumberOptions(gebiet.numberOptions() | QLocale::OmitGroupSeparator);
    return gebiet.toString(wert + delta, 'f', QLocale::FloatingPointShortest);
}

Ergebnis<int> speicherCode(const QString& text)
{
    const std::int64_t code = Modul_ZAHLEN::ZAHL_LESEN(Ansi::zahlText(text));
    if (code < 0 || code > 255) {
        return Ergebnis<int>::fehler(
            QStringLiteral("Der Code %1 liegt nicht zwischen 0 und 255. Das Symbol wurde nicht gespeichert.")
                .arg(code)
                .toStdString());
    }
    return static_cast<int>(code);
}

QString entwurfsTitel(const std::vector<int>& codes)
{
    if (codes.empty()) {
        return {};
    }
    constexpr std::size_t GENANNT = 5;
    QStringList liste;
    // Seven codes 65 to 71 give "65, 66, 67, 68, 69, …".
    for (std::size_t i = 0; i < std::min(codes.size(), GENANNT); ++i) {
        liste << QString::fromStdString(Glyphschluessel::text(codes[i]));
    }
    if (codes.size() > GENANNT) {
        liste << QStringLiteral("…");
    }
    return (codes.size() == 1 ? QStringLiteral(" – Entwurf: ") : QStringLiteral(" – Entwürfe: ")) +
           liste.join(QStringLiteral(", "));
}

} // namespace Codefeld
