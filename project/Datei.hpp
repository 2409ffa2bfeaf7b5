#pragma once

#include "glyphs/Ergebnis.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reading and writing for project files and exports.
// Failures carry the German message to show (UTF-8, like every message of the core;
// file contents stay Windows-1252 bytes).
namespace Datei {

// Writes `inhalt` to `pfad` so that the file there is always either the whole old one
// or the whole new one: a temporary file in the same folder, flushed to disk, renamed
// over the target. On failure the previous file is untouched and no temporary stays.
// A device or pipe at `pfad` (/dev/null, /dev/stdout) is written into, not replaced.
[[nodiscard]] Status schreibenAtomar(const std::string& pfad, std::string_view inhalt);

// Reads the whole file; a missing file, a folder or a read error is a message.
[[nodiscard]] Ergebnis<std::string> lesen(const std::string& pfad);

// Length of a regular file, or nothing when there is none at `pfad`.
[[nodiscard]] std::optional<std::uintmax_t> laenge(const std::string& pfad);

// Test seam: makes the next writes fail as a full disk does after `bytes` bytes.
// std::nullopt restores normal writing.
void simuliereVolleFestplatte(std::optional<std::size_t> bytes);

} // namespace Datei
