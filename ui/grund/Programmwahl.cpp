/*
 * Finds an outside program by asking the platform for candidate names in order, starts it, and
 * separately formats a date for a locale. The candidate lists depend on the system, while the
 * search takes any list, so a caller can pass its own.
 */
#include "ui/grund/Programmwahl.hpp"

#include "ui/grund/Ansi.hpp"
#include "ui/grund/Plattform.hpp"

#include <QRegularExpression>

namespace Programmwahl {

QStringList rechnerKandidaten()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("C:\\WINDOWS\\system32\\CALC.EXE")};
#else
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),     QStringLiteral("qalculate-gtk"),
            QStringLiteral("galculator"),       QStringLiteral("mate-calc"), QStringLiteral("xcalc")};
#endif
}

QStringList textAnzeigerKandidaten()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("C:\\WINDOWS\\NOTEPAD.EXE")};
#else
    return {};
#endif
}

bool rechnerStarten(Plattform& plattform, const QStringList& kandidaten)
{
    for (const QString& kandidat : kandidaten) {
        const QString programm = plattform.programmSuchen(kandidat);
        if (!programm.isEmpty()) {
            // The first candidate found decides: if it does not start, the result is false and
            // later ones are not tried.
            return plattform.starten(programm, {});
        }
    }
    return false;
}

bool textAnzeigen(Plattform& plattform, const QString& pfad, const QStringList& kandidaten)
{
    for (const QString& kandidat : kandidaten) {
        const QString programm = plattform.programmSuchen(kandidat);
        if (!programm.isEmpty()) {
            return plattform.starten(programm, {pfad});
        }
    }
    return plattform.mitStandardprogrammOeffnen(pfad);
}

QString kurzesDatum(const QLocale& gebiet, const QDate& datum)
{
    const QString deutsch = datum.toString(QStringLiteral("dd.MM.yyyy"));
    if (gebiet.language() == QLocale::C) {
        return deutsch;
    }
    QString format = gebiet.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression jahr(QStringLiteral("y+"));
    // Widens the year only: dd.MM.yy becomes dd.MM.yyyy, so 31.12.24 is written as 31.12.2024,
    // while order and separators stay the locale's.
    format.replace(jahr, QStringLiteral("yyyy"));
    const QString text = gebiet.toString(datum, format);
    return Ansi::darstellbar(text) ? text : deutsch;
}

} // namespace Programmwahl
