#pragma once

#include "glyphs/Ergebnis.hpp"
#include "project/Fd.hpp"

#include <sys/stat.h>

#include <string>

// The way to the file a save writes: every component of the path opened in turn, never
// by its name again, so nothing can be swapped in between the checks and the write.
// Symbolic links are followed, every one of them and not only the last, as the kernel's
// protected-symlinks rule allows: in a sticky folder everyone may write (/tmp) only a link
// of the saver or of the folder's owner. And as its protected_regular and protected_fifos
// rules do, a file or pipe of another user in such a folder is not written into, unless
// that user owns the folder: root must not hand its output to whoever planted the file.
namespace Pfadweg {

struct Ziel {
    Fd ordner{};            // the folder holding `name`, opened as a path
    std::string name{};     // the last component, no link
    bool vorhanden = false; // else a new file
    struct stat info {};    // of `name` when it is there
    bool geraet = false;    // a device or a pipe: written into, never replaced
    bool verfolgen = false; // `name` is a link to a device (/dev/stdout): opened through it
};

[[nodiscard]] Ergebnis<Ziel> aufloesen(const std::string& pfad);

// The message refusing to write `datei` (a file or pipe of the folder `ordnerFd`) as the
// kernel's protected_regular and protected_fifos rules refuse, naming its owner; empty
// when it may be written. Asked again of what a save opens, since a name can change.
[[nodiscard]] std::string schreibenVerboten(int ordnerFd, const struct stat& datei, const std::string& pfad);

} // namespace Pfadweg
