#include "ui/grund/Fensterbau.hpp"

#include <cmath>

namespace Fensterbau {

int px(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect twipsRechteck(int links, int oben, int breite, int hoehe)
{
    return {px(links), px(oben), px(breite), px(hoehe)};
}

QFont schrift(const QString& familie, double punkte, bool fett)
{
    QFont f(familie);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

QFont schriftMitErsatz(const QString& familie, double punkte, bool fett)
{
    QFont f;
    f.setFamilies(QStringList{familie, QStringLiteral("Liberation Sans")});
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

} // namespace Fensterbau
