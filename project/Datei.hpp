#pragma once

#include "glyphs/Ergebnis.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reading and writing for project files and exports.
// Failures carry the German message to show (UTF-8, like every message of the core;
// file contents stay Windows-1252 bytes).
namespace Datei {

// Writes `inhalt` to `pfad` so that the file there is always either the whole old one
// or the whole new one: a temporary file in the same folder, flushed to disk, renamed
// over the target (which so gets a new inode; other hard links keep the old content).
// On failure the previous file is untouched and no temporary stays; a save also
// removes the temporaries that killed saves of the same target left.
// A target the user may not write is refused, as a plain write would be. Where no
// temporary file may be made in the folder but the target is writable, it is
// overwritten in place, which is not atomic.
// A device or pipe at `pfad` (/dev/null, /dev/stdout) is written into, not replaced.
[[nodiscard]] Status schreibenAtomar(const std::string& pfad, std::string_view inhalt);

// Every temporary file of a save of `zielName` is named this, 8 hex digits and ".tmp"
// (33 bytes in all), in the target's folder.
[[nodiscard]] std::string tempPraefix(const std::string& zielName);

// The name that means standard input to lesen() and standard output to the command line.
inline constexpr std::string_view STANDARD_STROM = "-";

// Reads the file ("-": standard input) up to and including its `hoechstensZeilen`-th line feed (all of it by
// default) and not a byte further, or with `bisNullByte` up to a first NUL byte before
// that; a missing file, a folder, a read error or too little memory for what is to be
// read is a message.
[[nodiscard]] Ergebnis<std::string>
lesen(const std::string& pfad, std::size_t hoechstensZeilen = static_cast<std::size_t>(-1), bool bisNullByte = false);

// Reads a regular file block by block into `nimm` until the file ends or `nimm` says
// false; a missing file, a folder, a device or a read error is a message. The blocks are
// valid only during the call.
[[nodiscard]] Status stueckweiseLesen(const std::string& pfad, const std::function<bool(std::string_view)>& nimm);

// Length of a regular file, or nothing when there is none at `pfad`.
[[nodiscard]] std::optional<std::uintmax_t> laenge(const std::string& pfad);

// Test seam: the system calls that make a save durable, to watch them; unset ones are the
// system's own.
struct Systemaufrufe {
    int (*fsync)(int fd) = nullptr;
    int (*renameat)(int altOrdner, const char* alt, int neuOrdner, const char* neu) = nullptr;
};
void systemaufrufeErsetzen(const Systemaufrufe& aufrufe);

// Test seam: how long a save waits for a lock another holds on its target before it fails
// (10 seconds); std::nullopt restores that.
void simuliereSperrfrist(std::optional<std::chrono::milliseconds> frist);

// Test seam: makes the next writes fail as a full disk does after `bytes` bytes.
// std::nullopt restores normal writing.
void simuliereVolleFestplatte(std::optional<std::size_t> bytes);

} // namespace Datei
