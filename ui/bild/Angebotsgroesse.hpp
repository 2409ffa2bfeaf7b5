#pragma once

#include <QString>

#include <optional>

// How many bytes another program offers on the clipboard in one format, asked before it
// is fetched. Under X11 the owner is asked to convert into a property of a window of our
// own, on a connection of our own, and only the property's length is read; an offer sent
// in pieces (INCR) is measured by its announcement, or where the owner announces no size
// by taking its pieces and dropping them to the end (past `hoechstens` for two seconds at
// most). Each offer is asked once. Nothing where the platform cannot tell (Wayland, other systems), the owner
// does not offer that format or does not answer in time.
namespace Angebotsgroesse {

struct Groesse {
    qint64 bytes = 0;
    bool mindestens = false; // more may follow: the offer was measured only this far
};

[[nodiscard]] std::optional<Groesse> bytes(const QString& format, qint64 hoechstens);

} // namespace Angebotsgroesse
