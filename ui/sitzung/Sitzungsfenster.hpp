#pragma once

#include <functional>

class QWidget;
class Sitzung;

// A window beside the main one reads the session it was opened on; it must not outlive it.
// When the session ends, the window lets go of it at once: `abloesen` drops what reads the
// session (the window's pointer to it, a file watcher), the session's signals and the
// window's timers stop reaching it, and it closes. It is deleted when control is back in
// the event loop, so a dialog it runs is never deleted under its own feet.
namespace Sitzungsfenster {

void binden(QWidget* fenster, Sitzung& sitzung, std::function<void()> abloesen = {});

} // namespace Sitzungsfenster
