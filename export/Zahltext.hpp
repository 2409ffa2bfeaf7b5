#pragma once

#include "export/Modul_ZAHLEN.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

// Numbers appended to the text of a font file as printf would write them, without its
// format parsing: the writers put a few numbers on every glyph's line, and a set's lines
// are most of the time an export takes.
namespace Zahltext {

// Decimal, right-aligned in at least `breite` characters ("%*lld").
inline void dezimal(std::string& s, long long w, int breite = 0)
{
    std::array<char, 24> puffer; // filled by to_chars before it is read
    const auto ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), w).ptr;
    const auto laenge = static_cast<int>(ende - puffer.data());
    if (breite > laenge) {
        s.append(static_cast<std::size_t>(breite - laenge), ' ');
    }
    s.append(puffer.data(), ende);
}

// Upper-case hex with at least `stellen` digits ("%0*X").
inline void hex(std::string& s, std::uint32_t w, int stellen)
{
    int n = 1;
    while (n < 8 && (w >> (4 * n)) != 0) {
        ++n;
    }
    n = n < stellen ? stellen : n;
    for (int k = n - 1; k >= 0; --k) {
        s.push_back(k < 8 ? Modul_ZAHLEN::HEX_ZIFFERN[(w >> (4 * k)) & 0x0FU] : '0');
    }
}

// A character as Unicode names it: "U+00C4", "U+1F600".
inline void unicode(std::string& s, std::uint32_t zeichen)
{
    s.append("U+");
    hex(s, zeichen, 4);
}

[[nodiscard]] inline std::string unicodeText(std::uint32_t zeichen)
{
    std::string s;
    unicode(s, zeichen);
    return s;
}

} // namespace Zahltext
