// The entry of u8x8's tile fonts in the table of formats; writer and reader in U8x8.cpp.
#include "export/formats/Format.hpp"
#include "export/formats/U8x8.hpp"

namespace Export {
namespace {

// A preset (never designed) is written as blank tiles.
bool u8x8LaesstAus(const Satz& satz, const Ausgabe& /*ausgabe*/, int code)
{
    return code >= 0 && code < MODUL_ALLGEMEIN::ANZAHL_CODES &&
           MODUL_ALLGEMEIN::istVorbelegung(satz.SYMBOLE[static_cast<std::size_t>(code)], satz.DIMENSION2);
}

std::string_view u8x8AuslassGrund(const Ausgabe& /*ausgabe*/)
{
    return "der Code ist nie gestaltet (vorbelegt) und wird leere Kacheln";
}

} // namespace

extern const Formateintrag EINTRAG_U8x8 = {
    .format = Format::U8x8,
    .name = "u8x8",
    .endung = ".c",
    .titel = "u8x8-Kachelschrift (.c)",
    .beschreibung = "8x8-Kacheln f\xC3\xBCr u8x8: Breite und H\xC3\xB6he Vielfache von 8",
    .art = Art::Geraeteschrift,
    .schreiben = U8x8::eintragSchreiben,
    .bytesLesen = U8x8::bytesLesen,
    .decodieren = U8x8::eintragDecodieren,
    .geraeteBytes = U8x8::eintragGeraeteBytes,
    .nameImInhalt = true,
    .schriftLesen = U8x8::lesen,
    .schriftErwartet = U8x8::erwartet,
    .laesstAus = u8x8LaesstAus,
    .auslassGrund = u8x8AuslassGrund,
};

} // namespace Export
