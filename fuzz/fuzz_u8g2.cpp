// The u8g2 and u8x8 readers and the C tokenizer on arbitrary input: the first byte picks the
// reader (raw u8g2 bytes with the lookup, a u8g2 C file, a u8x8 C file, the tokenizer), the
// rest is the input. Each either refuses with a reason or gives glyphs whose pixels fill
// their boxes; the lookup never points outside the array.
#include "export/formats/CArray.hpp"
#include "export/formats/U8g2.hpp"
#include "export/formats/U8x8.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

namespace {

[[noreturn]] void falsch(const char* was)
{
    std::fprintf(stderr, "u8g2: %s\n", was);
    std::abort();
}

void pruefen(const Ergebnis<Export::GeraeteSchrift>& s)
{
    if (!s) {
        if (s.meldung().empty()) {
            falsch("Verweigerung ohne Grund");
        }
        return;
    }
    for (const auto& g : s->glyphen) {
        if (g.breite < 0 || g.hoehe < 0 || g.pixel.size() != static_cast<std::size_t>(g.breite * g.hoehe)) {
            falsch("Pixel füllen die Box nicht");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse < 1) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(daten + 1, groesse - 1);
    const std::string_view text(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    switch (daten[0] % 4U) {
    case 0:
        pruefen(U8g2::decodieren(bytes));
        for (const std::uint32_t z : {0x20U, 0x41U, 0x5AU, 0x61U, 0xFFU, 0x100U, 0x20ACU, 0xFFFFU}) {
            if (const auto p = U8g2::finden(bytes, z); p && *p >= bytes.size()) {
                falsch("Fundstelle außerhalb des Arrays");
            }
        }
        break;
    case 1:
        pruefen(U8g2::lesen(text));
        break;
    case 2:
        pruefen(U8x8::lesen(text));
        break;
    default:
        if (const auto q = CArray::lesen(text); !q && q.meldung().empty()) {
            falsch("Verweigerung ohne Grund");
        }
        break;
    }
    return 0;
}
