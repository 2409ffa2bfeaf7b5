#pragma once

#include "export/formats/Schriftplan.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <string>

// A TrueType font that draws exactly the project's pixels: each glyph's outlines traced
// along its pixels' edges on a grid of whole font units per pixel, an em as high as the
// cell, so that at the design size and every whole multiple of it each edge falls on a
// pixel edge. A small `prep` program marks the font as hinted: FreeType then runs the
// font's own (empty) hinting instead of its auto-hinter, which would move edges.
namespace Export {

// The font of `optionen.codes`, with the set's metrics, as the bytes of a .ttf file.
// Refuses what schriftPlanen refuses and a glyph with more points than a glyph can hold.
[[nodiscard]] Ergebnis<std::string> ttfSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                 const PixelschriftOptionen& optionen);

// The same for a plan made or extended by hand (glyphs beyond the set's codes); with
// `strich` the bitmap strike too (EBLC/EBDT), refused where the strike cannot hold the cell.
[[nodiscard]] Ergebnis<std::string> ttfAusPlan(const Schriftplan& plan, bool strich = false);

} // namespace Export
