/*
 * Builds the German text for a failed file operation from an error number. text() frames the
 * sentence and takes the cause from grund() unless the caller passes its own. Neither looks at
 * errno, so the caller has to save the number before another call overwrites it.
 */
#include "project/Dateifehler.hpp"

#include <cerrno>

namespace Dateifehler {

std::string grund(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOSPC:
    case EDQUOT:
        return "kein Platz auf dem Datenträger";
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case EROFS:
        return "Datenträger ist schreibgeschützt";
    case ENOENT:
        return "Datei oder Ordner nicht vorhanden";
    case ENOTDIR:
        return "ein Teil des Pfads ist kein Ordner";
    case EISDIR:
        return "ist ein Ordner";
    case ENAMETOOLONG:
        return "Name zu lang";
    case ELOOP:
        return "symbolische Verweise bilden eine Schleife";
    case EINVAL:
        return "keine gewöhnliche Datei";
    case ENXIO:
        return "niemand liest aus der Pipe";
    // On Linux this is the same number as EAGAIN, so a further case for EAGAIN would not compile.
    case EWOULDBLOCK:
        return "ein anderes Programm hält die Datei gesperrt";
    default:
        return "Systemfehler " + std::to_string(fehlernummer);
    }
}

std::string text(std::string_view was, const std::string& pfad, int fehlernummer, std::string_view grundText)
{
    // Built by appending: GCC 12 warns falsely about chained std::string operator+.
    std::string text = "Die Datei kann nicht ";
    text.append(was).append(" werden (");
    if (grundText.empty()) {
        text.append(grund(fehlernummer));
    } else {
        text.append(grundText);
    }
    text.append("): ").append(pfad);
    return text;
}

} // namespace Dateifehler
