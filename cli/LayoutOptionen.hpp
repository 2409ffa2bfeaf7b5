#pragma once

#include "export/formats/Formate.hpp"
#include "export/formats/Optionen.hpp"
#include "glyphs/Ergebnis.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// The options that choose a display layout, shared by "sft export" and "sft verify" so both
// read a layout the same way.
namespace Sft {

struct LayoutOptionen {
    std::optional<std::string> format;
    std::optional<std::string> layout;
    std::optional<std::string> bitfolge;
    std::optional<std::string> ausrichtung; // left, right
    std::optional<std::string> codes;
    std::optional<std::string> name;
    // The values given of the table of options (Export::optionen()), in its order; a
    // switch given is 1.
    std::vector<std::optional<int>> werte = std::vector<std::optional<int>>(Export::optionen().size());

    // No layout asked for: the seed's table ("--format asm" alone is that table too). A range
    // or a name asks for the default layout, rows.
    [[nodiscard]] bool seedTabelle() const
    {
        const bool ohneWerte = std::none_of(werte.begin(), werte.end(), [](const auto& w) { return w.has_value(); });
        return !layout && !bitfolge && (!ausrichtung || *ausrichtung == "left") && !codes && !name && ohneWerte &&
               (!format || *format == "asm");
    }
};

// --format, --layout, --bit-order, --align, --codes, every option of the table of options,
// and with `mitName` --name.
void layoutOptionenAnmelden(CLI::App& app, LayoutOptionen& o, bool mitName);

// The values read into an output (asm, rows, the layout's usual bit order, 0-255 and
// "zeichensatz" where none is given); a value none of them takes is a usage error.
[[nodiscard]] Ergebnis<Export::Ausgabe> layoutOptionenLesen(const LayoutOptionen& o);

} // namespace Sft
