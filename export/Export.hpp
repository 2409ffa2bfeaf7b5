#pragma once

#include "project/Datei.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <optional>
#include <string>
#include <string_view>

// The firmware table: codes 0..127 at 16 x 24 as 6144 ".db" bytes, one pixel row of
// all glyphs per 256-byte block, high bytes first, every byte nibble-swapped.
namespace Export {

inline constexpr std::string_view MELDUNG_ZEILENLAENGE = "Fehler in Zeilenlänge ---> EXIT";
inline constexpr std::string_view MELDUNG_FELD = "Fehler im FELD";

struct Text {
    std::string inhalt{};                 // the file's 225 lines, when it could be built
    std::optional<std::string> meldung{}; // otherwise why not
    bool programmEnde = false;            // the message is one after which the program ends
};

struct Ergebnis {
    std::optional<std::string> pfad{}; // the written file
    std::optional<std::string> meldung{};
    bool programmEnde = false;
};

// "OUT_" BREITE "x" HOEHE ".asm".
[[nodiscard]] std::string dateiName(const MODUL_ALLGEMEIN::Dimension& d);

// Builds the file's content; `datum` goes to column 29 of line 1. Every glyph must
// have 384 characters; the table always has 12288 entries, whatever the dimension.
[[nodiscard]] Text text(const MODUL_ALLGEMEIN::Zeichensatz& satz, std::string_view datum);

// Builds the content and writes it atomically to `pfad`.
[[nodiscard]] Ergebnis schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& pfad,
                                 std::string_view datum);

// The export into `ordner`, under the name of the current dimension.
[[nodiscard]] Ergebnis EXPORT_SCHREIBEN(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& ordner,
                                        std::string_view datum);

} // namespace Export
