#pragma once

#include "glyphs/Ergebnis.hpp"

#include <cstddef>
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

// A font file's bytes: mapped read-only as they are (FreeType then touches only the
// tables it needs, no copy is made), or unpacked into memory when the file is gzip.
class Schriftdaten {
public:
    // A folder, a device, an empty or an oversized file is a message naming the file.
    [[nodiscard]] static Ergebnis<Schriftdaten> lesen(const std::string& pfad);
    explicit Schriftdaten(std::string daten) : eigen_(std::move(daten)) {}

    Schriftdaten(Schriftdaten&& andere) noexcept;
    Schriftdaten& operator=(Schriftdaten&& andere) noexcept;
    Schriftdaten(const Schriftdaten&) = delete;
    Schriftdaten& operator=(const Schriftdaten&) = delete;
    ~Schriftdaten();

    [[nodiscard]] std::string_view ansicht() const
    {
        return abbild_ != nullptr ? std::string_view(static_cast<const char*>(abbild_), laenge_)
                                  : std::string_view(eigen_);
    }

private:
    Schriftdaten(void* abbild, std::size_t laenge) : abbild_(abbild), laenge_(laenge) {}
    std::string eigen_{};
    void* abbild_ = nullptr;
    std::size_t laenge_ = 0;
};

// "Die Schrift <name> kann nicht gelesen werden: <grund>".
[[nodiscard]] std::string schriftFehler(const std::string& name, std::string_view grund);

} // namespace Import
