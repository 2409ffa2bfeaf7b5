#pragma once

#include "glyphs/Ergebnis.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// A font file's bytes, read and unpacked with a bound, so no file (however large it is,
// or claims to become once unpacked) makes the import allocate without limit.
namespace Import {

// Larger than any font a glyph set of 256 codes is taken from (CJK collections stay below).
inline constexpr std::size_t MAX_DATEI_BYTES = std::size_t{64} << 20U;

[[nodiscard]] bool istGzip(std::string_view daten);

// The content of a gzip stream, at most `grenze` bytes; more, a broken or cut stream is
// a message naming `name`.
[[nodiscard]] Ergebnis<std::string> entpacken(std::string_view daten, const std::string& name,
                                              std::size_t grenze = MAX_DATEI_BYTES);

// The name messages give a font read from standard input.
inline constexpr std::string_view STANDARDEINGABE = "Standardeingabe";

// A font file's bytes in memory: read from a file or standard input (and unpacked when
// they are gzip), or handed over. A copy, not a mapping: a file cut short by another
// program while it is used (the editor keeps it for the import's live preview) must never
// make an access fail with SIGBUS. Read bytes go into memory that is not cleared first:
// each byte of it is the file's.
class Schriftdaten {
public:
    // A folder, a device, an empty or an oversized file is a message naming the file and
    // the system's reason (missing, no permission, a loop of symbolic links, ...).
    [[nodiscard]] static Ergebnis<Schriftdaten> lesen(const std::string& pfad);
    // The same from standard input, named STANDARDEINGABE.
    [[nodiscard]] static Ergebnis<Schriftdaten> ausStandardeingabe();
    explicit Schriftdaten(std::string daten) : text_(std::move(daten)) {}
    Schriftdaten(std::unique_ptr<char[]> bytes, std::size_t laenge) : bytes_(std::move(bytes)), laenge_(laenge) {}

    [[nodiscard]] std::string_view ansicht() const
    {
        return bytes_ ? std::string_view(bytes_.get(), laenge_) : std::string_view(text_);
    }

private:
    std::string text_{};
    std::unique_ptr<char[]> bytes_{};
    std::size_t laenge_ = 0;
};

// A font's bytes as stored (not unpacked), at most MAX_DATEI_BYTES: more is refused with
// the message a file too large gets. From a regular file, or from standard input, which
// may also be a pipe or a terminal and is read to its end.
[[nodiscard]] Ergebnis<Schriftdaten> rohLesen(const std::string& pfad);
[[nodiscard]] Ergebnis<Schriftdaten> rohAusStandardeingabe();

// "Die Schrift <name> kann nicht gelesen werden: <grund>".
[[nodiscard]] std::string schriftFehler(const std::string& name, std::string_view grund);

} // namespace Import
