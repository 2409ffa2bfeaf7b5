#pragma once

#include "export/Formate.hpp"
#include "glyphs/Ergebnis.hpp"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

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
    // A PNG sheet's columns, scale and lines between cells.
    std::optional<int> spalten;
    std::optional<int> skala;
    bool gitter = false;
    bool leereBehalten = false; // BDF

    // No layout asked for: the seed's table ("--format asm" alone is that table too). A range
    // or a name asks for the default layout, rows.
    [[nodiscard]] bool seedTabelle() const
    {
        return !layout && !bitfolge && (!ausrichtung || *ausrichtung == "left") && !codes && !name && !spalten && !skala && !gitter && !leereBehalten &&
               (!format || *format == "asm");
    }
};

// --format, --layout, --bit-order, --align, --codes, --columns, --scale, --grid, and with `mitName` --name.
void layoutOptionenAnmelden(CLI::App& app, LayoutOptionen& o, bool mitName);

// The values read into an output (asm, rows, the layout's usual bit order, 0-255 and
// "zeichensatz" where none is given); a value none of them takes is a usage error.
[[nodiscard]] Ergebnis<Export::Ausgabe> layoutOptionenLesen(const LayoutOptionen& o);

} // namespace Sft
