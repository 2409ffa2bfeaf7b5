#pragma once

#include <QString>

class Sitzung;

// An extra glyph's own advance, which the metrics' table of 256 does not hold.
namespace Zusatzvorschub {

// The advance (0..255) of the extra glyph `schluessel`, one step of the session; a glyph the
// set does not have or a value out of range: the message returned, nothing changes. The same
// value: no step.
QString setzen(Sitzung& sitzung, int schluessel, int wert, const QString& text);

} // namespace Zusatzvorschub
