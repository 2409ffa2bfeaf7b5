#pragma once

#include "glyphs/Zeichensatz.hpp"
#include "project/Datei.hpp"

#include <string>
#include <string_view>

// The ".sft" project file: line 1 the dimension ("16x24"), then one line per code
// 0..255 with bit text, ";" and remark; every line ends in CR LF.
namespace Projektdatei {

// The 257 lines as the file holds them.
[[nodiscard]] std::string text(const MODUL_ALLGEMEIN::Zeichensatz& satz);

// Takes the records of a file's content into `SYMBOLE` and `BEMERKUNGEN` by position.
// The first line is skipped (loading never changes the dimension); a line without ";"
// gets its record number as remark; lines after the 257th are ignored. Accepts CR LF
// and bare LF, and a last line without a line end.
void einlesen(MODUL_ALLGEMEIN::Zeichensatz& satz, std::string_view inhalt);

// Writes the project file atomically.
[[nodiscard]] Status schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& pfad);

// Reads a project file; when it cannot be read the glyph set stays as it was.
[[nodiscard]] Status lesen(MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& pfad);

// The dimension named on the first line, read as the dimension box reads its answer.
// A view into `inhalt`, valid as long as it is.
[[nodiscard]] std::string_view ersteZeile(std::string_view inhalt);

// A project file's content as the command-line tools read it, with no editor around:
// the dimension from the first line, every glyph preset for it, then the records. An
// empty file or a first line the grid cannot show is a message.
[[nodiscard]] Ergebnis<MODUL_ALLGEMEIN::Zeichensatz> mitEigenerDimension(std::string_view inhalt);

} // namespace Projektdatei
