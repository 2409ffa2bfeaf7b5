#pragma once

#include "glyphs/Ergebnis.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The container of TrueType and OpenType fonts: big-endian numbers, tables named by four
// letters, a directory with a checksum for each and one for the whole file in `head`.
namespace Export::Sfnt {

[[nodiscard]] constexpr std::uint32_t kennung(const char (&t)[5])
{
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(t[0])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(t[1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(t[2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(t[3]));
}

// Numbers appended to a table, most significant byte first.
inline void u8(std::string& s, unsigned w)
{
    s.push_back(static_cast<char>(w & 0xFFU));
}
inline void u16(std::string& s, unsigned w)
{
    const char b[2] = {static_cast<char>((w >> 8) & 0xFFU), static_cast<char>(w & 0xFFU)};
    s.append(b, 2);
}
inline void i16(std::string& s, int w)
{
    u16(s, static_cast<unsigned>(w) & 0xFFFFU);
}
inline void u32(std::string& s, std::uint32_t w)
{
    const char b[4] = {static_cast<char>(w >> 24), static_cast<char>((w >> 16) & 0xFFU),
                       static_cast<char>((w >> 8) & 0xFFU), static_cast<char>(w & 0xFFU)};
    s.append(b, 4);
}
inline void i64(std::string& s, std::int64_t w)
{
    const auto u = static_cast<std::uint64_t>(w);
    u32(s, static_cast<std::uint32_t>(u >> 32));
    u32(s, static_cast<std::uint32_t>(u & 0xFFFFFFFFU));
}
// Overwrites two bytes at `stelle`, for an offset known only after what follows.
inline void u16An(std::string& s, std::size_t stelle, unsigned w)
{
    s[stelle] = static_cast<char>((w >> 8) & 0xFFU);
    s[stelle + 1] = static_cast<char>(w & 0xFFU);
}
inline void u32An(std::string& s, std::size_t stelle, std::uint32_t w)
{
    u16An(s, stelle, w >> 16);
    u16An(s, stelle + 2, w & 0xFFFFU);
}

// Numbers read from a table; a read past its end gives 0 and marks the reader as failed,
// so a parser checks once after a run of reads instead of at each.
class Leser {
public:
    explicit Leser(std::string_view daten, std::size_t ab = 0) : daten_(daten), stelle_(ab) {}

    [[nodiscard]] std::uint32_t zahl(int bytes)
    {
        if (stelle_ > daten_.size() || daten_.size() - stelle_ < static_cast<std::size_t>(bytes)) {
            fehler_ = true;
            stelle_ = daten_.size();
            return 0;
        }
        std::uint32_t w = 0;
        for (int i = 0; i < bytes; ++i) {
            w = (w << 8) | static_cast<unsigned char>(daten_[stelle_++]);
        }
        return w;
    }
    [[nodiscard]] unsigned u8() { return zahl(1); }
    [[nodiscard]] unsigned u16() { return zahl(2); }
    [[nodiscard]] int i8() { return static_cast<std::int8_t>(zahl(1)); }
    [[nodiscard]] int i16() { return static_cast<std::int16_t>(zahl(2)); }
    [[nodiscard]] std::uint32_t u32() { return zahl(4); }
    void springen(std::size_t stelle) { stelle_ = stelle; }
    void ueberspringen(std::size_t n) { stelle_ += n; }
    [[nodiscard]] std::size_t stelle() const { return stelle_; }
    [[nodiscard]] bool ok() const { return !fehler_; }

private:
    std::string_view daten_;
    std::size_t stelle_ = 0;
    bool fehler_ = false;
};

struct Tabelle {
    std::uint32_t kennung = 0;
    std::string daten;
};

// The font file: the directory sorted by name, the tables' data in the order given (the
// order the format recommends, which the caller knows), each padded to four bytes, every
// checksum and `head`'s checkSumAdjustment filled in.
[[nodiscard]] std::string zusammenbauen(const std::vector<Tabelle>& tabellen);

// The sum of big-endian 32-bit words the directory stores for a table.
[[nodiscard]] std::uint32_t pruefsumme(std::string_view daten);

// The tables of a font file, each as the bytes the directory points to. Refuses a file
// that is no TrueType font or whose directory points outside it.
struct Verzeichnis {
    std::vector<std::pair<std::uint32_t, std::string_view>> tabellen;
    [[nodiscard]] std::optional<std::string_view> tabelle(std::uint32_t k) const;
};
[[nodiscard]] Ergebnis<Verzeichnis> verzeichnisLesen(std::string_view datei);

} // namespace Export::Sfnt
