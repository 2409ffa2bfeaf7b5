// The entry of u8g2's fonts in the table of formats; the writer and the reader stand in
// U8g2.cpp and U8g2Lesen.cpp.
#include "export/formats/Format.hpp"
#include "export/formats/Geraeteformate.hpp"
#include "export/formats/U8g2.hpp"

namespace Export {
namespace {

// A preset (never designed) is left out as a code without a character is.
bool vorbelegt(const Satz& satz, int code)
{
    return code >= 0 && code < MODUL_ALLGEMEIN::ANZAHL_CODES &&
           MODUL_ALLGEMEIN::istVorbelegung(satz.SYMBOLE[static_cast<std::size_t>(code)], satz.DIMENSION2);
}

bool u8g2LaesstAus(const Satz& satz, const Ausgabe& ausgabe, int code)
{
    return ohneZeichenLaesstAus(satz, ausgabe, code) || vorbelegt(satz, code);
}

std::string_view u8g2AuslassGrund(const Ausgabe& /*ausgabe*/)
{
    return "der Code hat in der Codeseite kein Zeichen oder ist nie gestaltet (vorbelegt)";
}

// The writer's refusal (a glyph beyond 255 bytes, names its code), and what it leaves out.
std::vector<Zielbefund> u8g2Befunde(const Satz& satz, const Ausgabe& ausgabe)
{
    const auto a = U8g2::auszug(satz, gewaehlteCodes(ausgabe, satz.DIMENSION2.HOEHE), ausgabe.unicode);
    if (!a) {
        return {{true, a.meldung()}};
    }
    std::vector<Zielbefund> befunde;
    if (a->schrift.glyphen.empty()) {
        befunde.push_back({true, "keiner der gew\xC3\xA4hlten Codes ist gestaltet und hat ein Zeichen"});
    } else if (const auto font = U8g2::kodieren(a->schrift); !font) {
        befunde.push_back({true, font.meldung()});
    }
    if (!a->ohneZeichen.empty()) {
        befunde.push_back({false, "Codes ohne Zeichen in " +
                                      std::string(Glyphen::codeseitenName(satz.METRIK.codeseite)) +
                                      " werden weggelassen: " + U8g2::codeBereiche(a->ohneZeichen)});
    }
    if (!a->vorbelegt.empty()) {
        befunde.push_back(
            {false, "nie gestaltete (vorbelegte) Codes werden weggelassen: " + U8g2::codeBereiche(a->vorbelegt)});
    }
    return befunde;
}

} // namespace

extern const Formateintrag EINTRAG_U8g2 = {
    .format = Format::U8g2,
    .name = "u8g2",
    .endung = ".c",
    .titel = "u8g2-Schrift (.c)",
    .beschreibung = "knappe Boxen laufl\xC3\xA4ngenkodiert f\xC3\xBCr u8g2, Zeichen nach Unicode",
    .art = Art::Geraeteschrift,
    .schreiben = U8g2::eintragSchreiben,
    .bytesLesen = U8g2::bytesLesen,
    .decodieren = U8g2::eintragDecodieren,
    .geraeteBytes = U8g2::eintragGeraeteBytes,
    .nameImInhalt = true,
    .nachZeichen = true,
    .schriftLesen = U8g2::lesen,
    .schriftErwartet = U8g2::erwartet,
    .zielBefunde = u8g2Befunde,
    .laesstAus = u8g2LaesstAus,
    .auslassGrund = u8g2AuslassGrund,
    .grosseZellen = true,
    .nimmtZusatzglyphen = true,
};

} // namespace Export
