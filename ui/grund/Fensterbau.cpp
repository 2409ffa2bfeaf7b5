/*
 * Turns twips into pixels and makes fonts, buttons and text fields with their name and place
 * already set.
 */
#include "ui/grund/Fensterbau.hpp"

#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace Fensterbau {

int px(int twips)
{
    // Dividing by 15.0 keeps the fraction for rounding: 100 twips give 7 pixels, where
    // whole-number division would give 6.
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect twipsRechteck(int links, int oben, int breite, int hoehe)
{
    // Each value is rounded by itself, so edges can shift by a pixel: left 20 and width 20 end at
    // 1 + 1 = 2, while px(40) is 3.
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

QPushButton* knopf(QWidget* innen, const char* name, const QString& text, QRect ort)
{
    auto* k = new QPushButton(text, innen);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(ort);
    k->setAutoDefault(false);
    return k;
}

QLineEdit* feld(QWidget* innen, const char* name, const QString& text, QRect ort, bool grau)
{
    auto* f = new QLineEdit(text, innen);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(ort);
    f->setAlignment(Qt::AlignCenter);
    if (grau) {
        // Only the background changes; the field still takes input unless the caller makes it
        // read-only.
        QPalette farben = f->palette();
        farben.setColor(QPalette::Base, QColor(224, 224, 224));
        f->setPalette(farben);
    }
    return f;
}

} // namespace Fensterbau
