#pragma once

#include "export/Layout.hpp"
#include "export/formats/Schriftplan.hpp"
#include "export/formats/SfntLesen.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <span>
#include <string>
#include <string_view>

// An OpenType bitmap font (.otb), what GTK/Pango and terminals take since they dropped
// BDF and PCF: one strike at the cell's height in `EBLC`/`EBDT`, each glyph its tight box
// with its bearings and advance, beside the same `cmap`, `name`, `OS/2`, `hhea` and `hmtx`
// the TrueType font has. No outlines.
namespace Export {

// Refuses what schriftPlanen refuses and a cell the strike's 8-bit fields cannot hold
// (more than 255 pixels, or more than 127 above or below the baseline).
[[nodiscard]] Ergebnis<std::string> otbSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                 const PixelschriftOptionen& optionen);
[[nodiscard]] Ergebnis<std::string> otbAusPlan(const Schriftplan& plan);

// The strike alone, for a TrueType font that carries it beside its outlines; refuses what
// the strike cannot hold, as above.
struct Strichtabellen {
    std::string eblc;
    std::string ebdt;
};
[[nodiscard]] Ergebnis<Strichtabellen> strichTabellen(const Schriftplan& plan);

// The strike read back: per code its glyph placed in the cell by its bearings (the
// baseline at the strike's ascender) and its advance. Takes the strike of `hoehe` pixels
// per em, else the first. The characters of `zusatz` follow the codes, each by itself in
// `cmap`.
[[nodiscard]] Ergebnis<PixelschriftGlyphen> otbLesen(std::string_view inhalt, int breite, int hoehe, Codes codes,
                                                     Glyphen::Codeseite seite, std::span<const char32_t> zusatz = {});

[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> otbDecodieren(std::string_view inhalt, int breite, int hoehe,
                                                                   Codes codes, Glyphen::Codeseite seite);

} // namespace Export
