#pragma once

#include "import/Quelle.hpp"

#include <span>

// The import's sources in the order they are tried.
namespace Import {

[[nodiscard]] std::span<const Quellenart* const> quellenarten();

// The first source in the list that recognises the bytes opens them.
[[nodiscard]] Ergebnis<std::unique_ptr<Quelle>> quelleOeffnen(Schriftdaten daten, const Anfrage& anfrage);

} // namespace Import
