/*
 * Picks an export's default file name by finding the first format in the table with the same
 * ending, and words the question asked before replacing a file.
 */
#include "ui/fenster/Exportdatei.hpp"

#include <QDir>

#include <string_view>

namespace Exportdatei {

std::string name(const Export::Ausgabe& ausgabe)
{
    const Export::Formateintrag& eintrag = Export::formatEintrag(ausgabe.format);
    for (const Export::Formateintrag& f : Export::formate()) {
        if (f.endung != eintrag.endung) {
            continue;
        }
        if (f.format == ausgabe.format) {
            break; // the first with this ending
        }
        // "lvgl-bin" is LVGL's binary font: the ending says the rest.
        std::string_view kurz = eintrag.name;
        // For "lvgl-bin" and ".bin" the part after the last dash equals the ending without its
        // dot, which leaves "lvgl". substr(1) needs an ending that is not empty.
        if (const auto strich = kurz.rfind('-');
            strich != std::string_view::npos && kurz.substr(strich + 1) == eintrag.endung.substr(1)) {
            kurz = kurz.substr(0, strich);
        }
        std::string datei = ausgabe.name;
        datei += '_';
        datei += kurz;
        datei += eintrag.endung;
        return datei;
    }
    return ausgabe.name + std::string(eintrag.endung);
}

QString ersetzenFrage(const QString& pfad)
{
    return QStringLiteral("Die Datei %1 gibt es schon.\nErsetzen?").arg(QDir::toNativeSeparators(pfad));
}

} // namespace Exportdatei
