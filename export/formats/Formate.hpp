#pragma once

#include "export/formats/Format.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The list of formats (Liste.inc) and what every caller asks of it: the command line, verify,
// lint, size, the export dialog and the completion all read their formats from here.
namespace Export {

// Every format, in the order help texts and the dialog list them.
[[nodiscard]] std::span<const Formateintrag> formate();
[[nodiscard]] const Formateintrag& formatEintrag(Format f);
[[nodiscard]] std::string_view name(Format f);
// The format of that name; any other text is a message listing the names.
[[nodiscard]] Ergebnis<Format> formatLesen(std::string_view text);

// Whether the format's writer takes the set as the options say: its refusal, or done.
[[nodiscard]] Status nimmtAn(const Formateintrag& eintrag, const MODUL_ALLGEMEIN::Zeichensatz& satz,
                             const Ausgabe& ausgabe);

// What keeps the set from the target before anything is written, one German line each:
// the entry's own limits, else what its writer refuses.
[[nodiscard]] std::vector<Zielbefund> zielBefunde(Format format, const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                  const Ausgabe& ausgabe);

// A listed character the set's code page gives a code is that code's glyph, never an extra
// one: moved from `ausgabe.unicode` to its codes, so that every format writes it at its code
// and only the others are characters beyond the 256 codes. Asked once the set is read.
void zeichenAufCodes(const MODUL_ALLGEMEIN::Zeichensatz& satz, Ausgabe& ausgabe);

// NAME plus the format's file ending (NAME.h, NAME.bin, NAME.asm).
[[nodiscard]] std::string dateiName(const Ausgabe& ausgabe);

// The whole file, by the format's writer.
[[nodiscard]] Ergebnis<std::string> ausgabeText(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe);

// One glyph as a file of `ausgabe` would hold it, for a live view: the bytes read back out
// of that file's text, and the picture those bytes draw under the layout.
struct GlyphVorschau {
    std::vector<std::uint8_t> bytes;
    Glyphen::Bitmap zurueck;
};
// `metrik`: the project's, so advances, ascent and code page are the file's.
[[nodiscard]] Ergebnis<GlyphVorschau> glyphVorschau(const Glyphen::Bitmap& glyphe, const Ausgabe& ausgabe, int code,
                                                    const Glyphen::Metrik& metrik = {});

// The bytes of such a file: for "c" the values of the first array initializer, for
// "asm" every ".db" value, for "bin" the file itself. Anything the reader does not
// understand is a message naming the line.
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> bytesLesen(Format format, std::string_view inhalt);

// The glyphs of `ausgabe.codes` such a file draws, through the format's own decoder.
[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> decodieren(Format format, std::string_view inhalt,
                                                                const Ausgabe& ausgabe, int breite, int hoehe);

} // namespace Export
