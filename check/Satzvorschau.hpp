#pragma once

#include "check/Vorschau.hpp"
#include "glyphs/Bitmap.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A line of text set as a device's text routine sets it: every glyph's cell at the pen, on
// one baseline, the pen moving on by the glyph's advance. Glyphs are what the export gives
// the device, except the code being drawn, which shows the grid's picture before it is
// stored. Plain pixels here; the editor only colours and enlarges them.
namespace Satzvorschau {

enum class Punkt : std::uint8_t {
    Frei,
    Gesetzt,
    EntwurfFrei,    // in the cell of the grid's unstored picture
    EntwurfGesetzt, // set in that picture
    Fehlt,          // in the cell of a code the export leaves out
};

// The grid's picture of a code, shown in place of the stored glyph where it differs.
struct Entwurf {
    int code = -1;
    Glyphen::Bitmap bild{};
};

struct Satzbild {
    int breite = 0;
    int hoehe = 0;
    // The baseline lies under this many rows (the ascent, held within 0..hoehe).
    int grundlinie = 0;
    // The pen before the first glyph (0) and after each one.
    std::vector<int> stifte{};
    std::vector<Punkt> punkte{}; // row by row from the top

    [[nodiscard]] Punkt punkt(int zeile, int spalte) const
    {
        return punkte[static_cast<std::size_t>(zeile * breite + spalte)];
    }
};

// Sets `bytes` (Windows-1252) with the set's advances, kerning pairs and ascent (`zug`, a
// pair being dragged, counts instead of the set's value for it; the pen never goes left of
// the line's start). The line is as wide as
// the last pen position or the right edge of the widest-reaching cell, whichever is
// further; pixels of a glyph that reach past its advance overlap the next one, as on the
// device. A glyph whose pixels equal the stored one's is no draft.
[[nodiscard]] Satzbild setzen(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Vorschau::Geraetesatz& geraet,
                              std::string_view bytes, const std::optional<Entwurf>& entwurf = std::nullopt,
                              const std::optional<Glyphen::Kernpaar>& zug = std::nullopt);

} // namespace Satzvorschau
