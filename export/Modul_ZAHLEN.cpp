/*
 * Turns eight bit characters into two hex digits, high nibble first ("01000001" gives "41"), and
 * swaps two digits; a wrong length yields a message before anything is indexed.
 */
#include "export/Modul_ZAHLEN.hpp"

namespace Modul_ZAHLEN {

Umwandlung BINAER8_HEX8(std::string_view bits)
{
    if (bits.size() != 8) {
        return {{}, std::string(MELDUNG_BINAER8_HEX8)};
    }
    const unsigned wert = binaer8Wert(bits);
    return {std::string{HEX_ZIFFERN[wert >> 4U], HEX_ZIFFERN[wert & 15U]}, std::nullopt};
}

Umwandlung HEX8_SWAP(std::string_view ziffern)
{
    if (ziffern.size() != 2) {
        return {{}, std::string(MELDUNG_HEX8_SWAP)};
    }
    return {std::string{ziffern[1], ziffern[0]}, std::nullopt};
}

} // namespace Modul_ZAHLEN
