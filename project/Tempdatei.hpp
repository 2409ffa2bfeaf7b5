#pragma once

#include <string>

// The temporary files of saves: made locked in the target's folder, named after the
// target so that a later save finds and removes what a killed one left.
namespace Tempdatei {

// Every temporary of a save of `zielName` is named this, 8 hex digits and ".tmp".
[[nodiscard]] std::string praefix(const std::string& zielName);

// Creates and locks a new temporary file in the folder `ordnerFd`, mode 0600, and names
// it in `name`; -1 with errno set when it cannot. `unbenannt`: it was made without a name
// and locked before it got one.
[[nodiscard]] int anlegen(int ordnerFd, const std::string& zielName, std::string& name, bool& unbenannt);

// Removes the saver's own temporaries of `zielName` that no running save holds.
// `alleGesperrt`: temporaries there are locked before they get their name.
void verwaisteEntfernen(int ordnerFd, const std::string& zielName, bool alleGesperrt);

} // namespace Tempdatei
