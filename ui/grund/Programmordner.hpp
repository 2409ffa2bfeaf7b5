#pragma once

#include <QString>

#include <functional>

// Where the default project and the exports go: the program's own folder, or, for an
// installed program whose folder the user cannot write, a folder in the documents.
namespace Programmordner {

// The folder the editor uses; the documents folder variant is created on demand.
[[nodiscard]] QString ordner();

// The decision itself, with the "can we write there?" answer passed in so tests can say no
// even when they run as root: `programmOrdner` when it is writable, else
// `dokumente` + "/Zeichensatz" (created here), with the home folder standing in for a
// missing documents folder.
[[nodiscard]] QString waehlen(const QString& programmOrdner, const QString& dokumente,
                              const std::function<bool(const QString&)>& beschreibbar);

// True for the bin folder of a system install prefix (/usr, /usr/local, /opt/...), which
// the editor never uses as its program folder.
[[nodiscard]] bool istSystemOrdner(const QString& programmOrdner);

// True when a file can be created in `ordner`: tried with a temporary file, which also
// catches read-only mounts and access rules that permission bits do not show.
[[nodiscard]] bool beschreibbar(const QString& ordner);

} // namespace Programmordner
