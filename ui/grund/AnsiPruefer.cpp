#include "ui/grund/AnsiPruefer.hpp"

#include "ui/grund/Ansi.hpp"

QValidator::State AnsiPruefer::validate(QString& text, int&) const
{
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        return Invalid;
    }
    return Ansi::darstellbar(text) ? Acceptable : Invalid;
}
