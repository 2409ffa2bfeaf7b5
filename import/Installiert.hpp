#pragma once

#include "glyphs/Ergebnis.hpp"

#include <string>
#include <vector>

// Fonts installed on the system, found by name through fontconfig.
namespace Import {

// The file of the installed font whose family is `name` (case and spaces as fontconfig
// compares them), e.g. "DejaVu Sans Mono" or "DejaVu Sans Mono:bold". fontconfig always
// offers a substitute; a different family is a message, not a silent other font.
[[nodiscard]] Ergebnis<std::string> installierteSchrift(const std::string& name);

// The families of every installed font, sorted, for a choice by name.
[[nodiscard]] std::vector<std::string> installierteFamilien();

} // namespace Import
