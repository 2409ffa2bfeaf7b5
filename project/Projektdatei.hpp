#pragma once

#include "glyphs/Zeichensatz.hpp"
#include "project/Datei.hpp"
#include "project/Metrikzeilen.hpp"
#include "project/Zusatzzeilen.hpp"

#include <string>
#include <string_view>
#include <vector>

// The ".sft" project file: line 1 the dimension ("16x24"), then one line per code
// 0..255 with bit text, ";" and remark; every line ends in CR LF. Metrics that differ from
// the defaults follow after these 257 lines (project/Metrikzeilen.hpp), then the glyphs
// beyond the 256 codes (project/Zusatzzeilen.hpp).
namespace Projektdatei {

// The 257 lines and the metrics lines as the file holds them.
[[nodiscard]] std::string text(const MODUL_ALLGEMEIN::Zeichensatz& satz);

// The lines that count: the dimension and one record per code.
inline constexpr std::size_t ZEILEN = 1 + MODUL_ALLGEMEIN::ANZAHL_CODES;

// Reading keeps of each line at most this much, so that a file with a huge line costs no
// more memory than a normal project: a bit text one longer than the grid holds (so a cut
// one never looks whole) or, when the first line names a larger cell, one longer than
// that cell; a remark of 4 KiB, 8 KiB of the first line and of a metrics line, and
// Zusatzzeilen::MAX_ZEILE of an extra glyph's line. A cut is a warning naming the line
// and the code.
inline constexpr std::size_t MAX_BITTEXT = MODUL_ALLGEMEIN::ANZAHL_ZELLEN + 1;
inline constexpr std::size_t MAX_BITTEXT_GROSS = Glyphen::MAX_PIXEL_GROSS + 1;
inline constexpr std::size_t MAX_BEMERKUNG = 4096;
inline constexpr std::size_t MAX_ZEILE = 8192;

// Takes the records of a file's content into `SYMBOLE` and `BEMERKUNGEN` by position.
// The first line is skipped (loading never changes the dimension); a line without ";"
// gets its record number as remark; the lines after the 257th are the metrics, taken into
// `METRIK` (the defaults when there are none), then the extra glyphs into `ZUSATZ` at the
// set's dimension (none when there are none). Accepts CR LF, bare LF and a lone CR, and a
// last line without a line end. Gives the number of records taken; `hinweise`, when given,
// gets one line per metrics or extra glyph line that was skipped.
int einlesen(MODUL_ALLGEMEIN::Zeichensatz& satz, std::string_view inhalt, std::vector<std::string>* hinweise = nullptr);

// Writes the project file atomically.
[[nodiscard]] Status schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& pfad);

// The lines a project file can hold before its extra glyphs: the dimension, the records,
// the metrics.
inline constexpr std::size_t ZEILEN_MIT_METRIK = ZEILEN + Metrikzeilen::MAX_ZEILEN + 2;

// The first `zeilen` lines of a project file (the records and its metrics lines), each cut
// to its cap, and nothing beyond them, however large the file is. With `zeilen` of at least
// ZEILEN_MIT_METRIK, a marker of extra glyphs among them adds the lines it announces (at
// most Glyphen::MAX_ZUSATZGLYPHEN), so that these are read too. Each cut adds a line to
// `hinweise` when given. A file with a NUL byte in the first ZEILEN lines is refused: it
// is no project (but perhaps a program or a picture that a later save must not
// overwrite); one after them ends the metrics.
[[nodiscard]] Ergebnis<std::string> anfangLesen(const std::string& pfad, std::vector<std::string>* hinweise = nullptr,
                                                std::size_t zeilen = ZEILEN_MIT_METRIK);

// What anfangLesen keeps of a file whose bytes arrive in these blocks, messages naming
// `name`: for checks that where the reading's blocks end changes nothing.
[[nodiscard]] Ergebnis<std::string> anfangAus(const std::vector<std::string_view>& bloecke, std::string_view name,
                                              std::vector<std::string>* hinweise = nullptr,
                                              std::size_t zeilen = ZEILEN_MIT_METRIK);

// Most bytes anfangLesen keeps of `zeilen` lines, the lines of extra glyphs not counted.
[[nodiscard]] std::size_t hoechstensBytes(std::size_t zeilen = ZEILEN_MIT_METRIK);

// "nur N von 256 Datensätzen gelesen" for a file of fewer records, else empty: such a file
// is cut, or not a project, and its next save would preset the missing glyphs.
[[nodiscard]] std::string zuWenigDatensaetze(int datensaetze);

// Reads a project file; when it cannot be read, or memory runs out on the way, the
// glyph set stays as it was. `hinweise` learns the lines cut on reading, the skipped
// metrics lines and a file of fewer than 256 records.
[[nodiscard]] Status lesen(MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& pfad,
                           std::vector<std::string>* hinweise = nullptr);

// The first line, without a UTF-8 byte order mark that editors elsewhere put in front.
// A view into `inhalt`, valid as long as it is.
[[nodiscard]] std::string_view ersteZeile(std::string_view inhalt);

// A project file's content as the command-line tools read it, with no editor around:
// the dimension from the first line, every glyph preset for it, then the records. An
// empty file or a first line the grid cannot show is a message. `datensaetze`, when
// given, learns how many records there were; `hinweise` the skipped metrics lines.
[[nodiscard]] Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>
mitEigenerDimension(std::string_view inhalt, int* datensaetze = nullptr, std::vector<std::string>* hinweise = nullptr);

// The dimension `mitEigenerDimension` gives its glyphs, or its message.
[[nodiscard]] Ergebnis<MODUL_ALLGEMEIN::Dimension> eigeneDimension(std::string_view inhalt);

// The records' bit texts as `einlesen` takes them into `SYMBOLE`, as views into `inhalt`
// (at most 256): for a command that only converts them and needs no glyph set.
[[nodiscard]] std::vector<std::string_view> bitTexte(std::string_view inhalt);

inline constexpr std::string_view MELDUNG_KEINE_DIMENSION = "die erste Zeile nennt keine Dimension (wie 16x24)";

// Whether a first line names a dimension at all: it holds a digit.
[[nodiscard]] bool nenntDimension(std::string_view ersteZeile);

// The dimension the first line names (up to 255 x 255, see dimensionLesen); a first line
// that names none is refused.
[[nodiscard]] Ergebnis<MODUL_ALLGEMEIN::Dimension> dimension(std::string_view inhalt);

// As `dimension`, and a dimension the editor's grid cannot show is refused too, naming 512:
// for the editor, which opens a project at its dimension.
[[nodiscard]] Ergebnis<MODUL_ALLGEMEIN::Dimension> rasterDimension(std::string_view inhalt);

// A project file read as `mitEigenerDimension` reads its content, for the commands that
// compare or check it; a first line that names no dimension is refused, and every
// message and note names the file (`hinweise` as for `lesen`). `PROJEKT_DATEI` is the
// path, which names the font when the metrics do not.
[[nodiscard]] Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>
mitEigenerDimensionLesen(const std::string& pfad, std::vector<std::string>* hinweise = nullptr);

} // namespace Projektdatei
