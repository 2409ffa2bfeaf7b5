#pragma once

// What every import fuzz target checks after an import of arbitrary bytes: a refusal
// has a message naming the input, a success accounts for every code exactly once.
#include "import/Import.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzimport {

inline constexpr const char* NAME = "fuzz-eingabe";

[[noreturn]] inline void falsch(const char* was)
{
    std::fprintf(stderr, "import: %s\n", was);
    std::abort();
}

inline void meldungPruefen(const std::string& meldung)
{
    if (meldung.empty() || meldung.find(NAME) == std::string::npos) {
        falsch("eine Ablehnung ohne Meldung mit dem Namen der Datei");
    }
}

// Loads the bytes as the editor would and imports them into a 16 x 24 glyph set.
inline void importieren(std::string daten)
{
    auto schrift = Import::Schrift::ausDaten(std::move(daten), NAME);
    if (!schrift) {
        meldungPruefen(schrift.meldung());
        return;
    }
    MODUL_ALLGEMEIN::Zeichensatz ziel;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(ziel);
    const auto e = Import::importieren(*schrift, ziel, {});
    if (!e) {
        meldungPruefen(e.meldung());
        return;
    }
    const auto& b = e->bericht;
    if (b.uebernommen + static_cast<int>(b.ohneGlyph.size()) != 256) {
        falsch("nicht jeder Code ist übernommen oder als fehlend berichtet");
    }
    for (std::size_t c = 0; c < 256; ++c) {
        if (e->satz.SYMBOLE[c].size() != 384) {
            falsch("ein Glyph hat nicht 384 Pixel");
        }
    }
    for (const auto& cut : b.beschnitten) {
        if (cut.pixel <= 0 || cut.code < 0 || cut.code > 255) {
            falsch("ein Beschnitt ohne Pixel oder Code");
        }
    }
}

} // namespace fuzzimport
