#pragma once

#include "export/formats/Format.hpp"

#include <span>
#include <string_view>

// THE TABLE OF OPTIONS a format's writer may read beside the layout: each once, with its
// command-line name, its German title and help, its kind and range and the field of the
// output settings it sets (Optionen.cpp). A format's entry lists the options it reads; the
// command line registers them in a loop and the export dialog shows a row for each.
// A new option is a value of `Option` (Format.hpp) and a line in the table.
namespace Export {

struct Optionseintrag {
    Option option;
    std::string_view name;    // on the command line, "--grid"
    std::string_view titel;   // the export dialog's label
    std::string_view hilfe;   // --help and the dialog's tooltip
    std::string_view kennung; // the dialog's control: "spn" or "chk" and this
    // A switch sets `an`; a number in min..max (`standard` without it) sets `zahl`.
    bool schalter = false;
    int min = 0;
    int max = 0;
    int standard = 0;
    int Ausgabe::*zahl = nullptr;
    bool Ausgabe::*an = nullptr;
    [[nodiscard]] int wert(const Ausgabe& a) const;
    void setzen(Ausgabe& a, int wert) const;
};

[[nodiscard]] std::span<const Optionseintrag> optionen();
[[nodiscard]] const Optionseintrag& optionsEintrag(Option o);

} // namespace Export
