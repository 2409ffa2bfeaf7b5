#pragma once

#include "glyphs/Ergebnis.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a file was when the editor last read or wrote it, to tell whether another program
// changed it since: its size, its modification time and a checksum of its content. A file of
// the same size and content counts as unchanged whatever its time says (a "touch", a backup
// tool restoring times); any other difference counts.
namespace Dateikennung {

struct Kennung {
    std::uintmax_t groesse = 0;
    std::int64_t geaendertNs = 0; // modification time, nanoseconds since 1970
    std::uint64_t pruefsumme = 0; // FNV-1a over the whole content
    friend bool operator==(const Kennung&, const Kennung&) = default;
};

// FNV-1a, 64 bits: enough to tell an edit from none, not meant against an attacker.
[[nodiscard]] std::uint64_t pruefsumme(std::string_view inhalt);

// The file as it is now, read in pieces (memory does not follow its size); nothing when
// there is no regular file at `pfad` or it cannot be read.
[[nodiscard]] std::optional<Kennung> lesen(const std::string& pfad);

// Whether the file at `pfad` is no longer what `bekannt` says: its content changed, it was
// replaced by another content, or it went; a new modification time alone is no change.
// A file that was not there before and is not there now has not changed.
[[nodiscard]] bool geaendert(const std::optional<Kennung>& bekannt, const std::string& pfad);

} // namespace Dateikennung
