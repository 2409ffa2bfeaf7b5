/*
 * Changes an extra glyph's width by editing a copy of the session's set and handing that back
 * whole; a refused or unchanged value returns before the copy is made.
 */
#include "ui/sitzung/Zusatzvorschub.hpp"

#include "glyphs/Glyphbox.hpp"
#include "glyphs/Glyphschluessel.hpp"
#include "ui/sitzung/Sitzung.hpp"

namespace Zusatzvorschub {

QString setzen(Sitzung& sitzung, int schluessel, int wert, const QString& text)
{
    const auto* g = Glyphschluessel::istZusatz(schluessel)
                        ? sitzung.satz().ZUSATZ.finden(Glyphschluessel::zeichen(schluessel))
                        : nullptr;
    if (g == nullptr) {
        return QStringLiteral("Das Projekt hat keine Glyphe %1.")
            .arg(QString::fromStdString(Glyphschluessel::text(schluessel)));
    }
    if (wert < 0 || wert > Glyphen::MAX_VORSCHUB) {
        return QStringLiteral("Die Breite muss zwischen 0 und %1 liegen.").arg(Glyphen::MAX_VORSCHUB);
    }
    if (Glyphen::vorschub(sitzung.satz(), *g) == wert) {
        return {};
    }
    MODUL_ALLGEMEIN::Zeichensatz neu = sitzung.satz();
    // The glyph is looked up again in the copy, because g comes from the session's own set and the
    // change must not be made there directly.
    neu.ZUSATZ.finden(g->codepunkt)->vorschub = wert;
    sitzung.importAnwenden(neu, text);
    return {};
}

} // namespace Zusatzvorschub
