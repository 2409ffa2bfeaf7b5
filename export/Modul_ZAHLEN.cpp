#include "Modul_ZAHLEN.hpp"

namespace Modul_ZAHLEN {

Umwandlung BINAER8_HEX8(std::string_view bits)
{
    if (bits.size() != 8) {
        return {{}, std::string(MELDUNG_BINAER8_HEX8)};
    }
    unsigned wert = 0;
    for (char bit : bits) {
        wert = (wert << 1U) | (bit == '1' ? 1U : 0U);
    }
    static constexpr char ZIFFERN[] = "0123456789ABCDEF";
    return {std::string{ZIFFERN[wert >> 4U], ZIFFERN[wert & 15U]}, std::nullopt};
}

Umwandlung HEX8_SWAP(std::string_view ziffern)
{
    if (ziffern.size() != 2) {
        return {{}, std::string(MELDUNG_HEX8_SWAP)};
    }
    return {std::string{ziffern[1], ziffern[0]}, std::nullopt};
}

} // namespace Modul_ZAHLEN
