#pragma once

#include "export/formats/Formate.hpp"
#include "export/seed/Sft2Asm.hpp"

#include <optional>
#include <string>

// The command-line export in a display layout: a ".sft" file, read at the dimension of its
// first line, to a C header, the bare bytes or ".db" lines.
namespace LayoutExport {

struct Aufruf {
    std::string projekt{};
    Export::Ausgabe ausgabe{};         // `quelle` is filled from `projekt`
    std::optional<std::string> ziel{}; // "-" means standard output; none: NAME.h/.bin/.asm here
    bool streng = false;               // --strict: a cut project file is refused
};

// Reads the project, builds the text and writes it atomically; with "-" the text comes
// back in `ausgabe`. Never writes over the project itself. `dateiName` is the file written;
// a cut project file is exported with a warning, as sft2asm does.
[[nodiscard]] Sft2Asm::Lauf ausfuehren(const Aufruf& aufruf);

} // namespace LayoutExport
