/*
 * Ends any open stroke, then brackets the changes made during its lifetime into one history group.
 */
#include "ui/sitzung/Schrittgruppe.hpp"

#include "ui/sitzung/Sitzung.hpp"

Schrittgruppe::Schrittgruppe(Sitzung& sitzung, const QString& text) : sitzung_(sitzung)
{
    sitzung_.strich_.reset();
    sitzung_.verlauf_.gruppeBeginnen(sitzung_.ziel(), text);
}

Schrittgruppe::~Schrittgruppe()
{
    sitzung_.verlauf_.gruppeBeenden();
}
