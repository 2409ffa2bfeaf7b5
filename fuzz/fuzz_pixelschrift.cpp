// The readers of the pixel fonts (TrueType and WOFF2 outlines rasterised back, the bitmap
// font's strike decoded) on arbitrary bytes: the first byte picks the reader (bit 0) and the
// cell, the rest is the file. A reader either refuses with a reason or gives, for every code,
// a picture of the cell's size and an advance of -1 (no glyph) or more.
#include "export/formats/Otb.hpp"
#include "export/formats/TtfLesen.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void falsch(const char* was)
{
    std::fprintf(stderr, "pixelschrift: %s\n", was);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse < 1) {
        return 0;
    }
    // 4 x 4 (the seeds' cell), 16 x 24, 8 x 16, 1 x 1.
    static constexpr int ZELLEN[4][2] = {{4, 4}, {16, 24}, {8, 16}, {1, 1}};
    const auto& zelle = ZELLEN[(daten[0] >> 1U) & 0x03U];
    const std::string_view inhalt(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    const auto seite = Glyphen::STANDARD_CODESEITE;
    const auto g = (daten[0] & 1U) != 0 ? Export::otbLesen(inhalt, zelle[0], zelle[1], {}, seite)
                                        : Export::ttfLesen(inhalt, zelle[0], zelle[1], {}, seite);
    if (!g.ok()) {
        if (g.meldung().empty()) {
            falsch("Ablehnung ohne Grund");
        }
        return 0;
    }
    if (g->bilder.size() != 256 || g->vorschuebe.size() != 256) {
        falsch("nicht ein Bild und ein Vorschub je Code");
    }
    for (std::size_t i = 0; i < 256; ++i) {
        if (g->bilder[i].breite() != zelle[0] || g->bilder[i].hoehe() != zelle[1] || g->vorschuebe[i] < -1) {
            falsch("Bild nicht von der Größe der Zelle oder Vorschub unter -1");
        }
    }
    return 0;
}
