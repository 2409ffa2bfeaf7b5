#pragma once

#include "glyphs/Ergebnis.hpp"

#include <span>
#include <string>
#include <string_view>

// The one reader for every table of named choices (formats, layouts, bit orders): each
// entry has a `name` as the command line and the files spell it. A name the table does not
// hold is a message that lists the ones it does, so the list can never be out of date.
namespace Export {

// "asm, c, bin".
template <typename Eintrag> [[nodiscard]] std::string namenListe(std::span<const Eintrag> tabelle)
{
    std::string s;
    for (const Eintrag& e : tabelle) {
        s.append(s.empty() ? "" : ", ").append(e.name);
    }
    return s;
}

// The entry named exactly `text`, or "<was> \"text\" (möglich: a, b, c)".
template <typename Eintrag>
[[nodiscard]] Ergebnis<const Eintrag*> namenLesen(std::span<const Eintrag> tabelle, std::string_view text,
                                                  std::string_view was)
{
    for (const Eintrag& e : tabelle) {
        if (e.name == text) {
            return &e;
        }
    }
    return Ergebnis<const Eintrag*>::fehler(std::string(was) + " \"" + std::string(text) +
                                            "\" (m\xC3\xB6glich: " + namenListe(tabelle) + ")");
}

} // namespace Export
