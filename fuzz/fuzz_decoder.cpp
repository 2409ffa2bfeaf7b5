// verify's readers of the fonts and sheets on arbitrary bytes: the first byte picks the
// format (low four bits), the cell and the sheet's grid, the second the codes (a range, eight
// codes, or a scattered list), the rest is the file. A reader either refuses with a reason or gives one picture of the
// cell's size for each code asked; the device fonts' readers give glyphs whose pixels fill their boxes;
// the readers of the characters beyond the codes one answer for each character asked, in order.
#include "export/formats/Formate.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <span>
#include <string_view>

namespace {

[[noreturn]] void falsch(const char* was)
{
    std::fprintf(stderr, "decoder: %s\n", was);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse < 2) {
        return 0;
    }
    const auto formate = Export::formate();
    const Export::Formateintrag& eintrag = formate[(daten[0] & 0x0FU) % formate.size()];
    // 16 x 24, 8 x 16 (PSF1's width) or 5 x 8 (a character LCD's).
    static constexpr int ZELLEN[3][2] = {{16, 24}, {8, 16}, {5, 8}};
    const auto& zelle = ZELLEN[((daten[0] >> 4U) & 0x03U) % 3U];
    Export::Ausgabe ausgabe;
    ausgabe.format = eintrag.format;
    if ((daten[1] & 0x80U) != 0) {
        // Every seventh code from a start the byte gives: a list with gaps.
        for (int c = daten[1] & 0x0F; c < MODUL_ALLGEMEIN::ANZAHL_CODES; c += 7) {
            ausgabe.codes.liste.set(static_cast<std::size_t>(c));
        }
        ausgabe.codes.erster = daten[1] & 0x0F;
        ausgabe.codes.letzter = ausgabe.codes.code(ausgabe.codes.anzahl() - 1);
    } else {
        ausgabe.codes.erster = daten[1] & 0x3F;
        ausgabe.codes.letzter = (daten[1] & 0x40U) != 0 ? ausgabe.codes.erster + 7 : 255 - ausgabe.codes.erster;
    }
    ausgabe.gitter = (daten[0] & 0x40U) != 0;
    const std::string_view datei(reinterpret_cast<const char*>(daten + 2), groesse - 2);

    const auto bilder = Export::decodieren(ausgabe.format, datei, ausgabe, zelle[0], zelle[1]);
    if (!bilder) {
        if (bilder.meldung().empty()) {
            falsch("eine Ablehnung ohne Grund");
        }
    } else {
        if (bilder->size() != static_cast<std::size_t>(ausgabe.codes.anzahl())) {
            falsch("nicht ein Bild je Code");
        }
        for (const auto& b : *bilder) {
            if (b.breite() != zelle[0] || b.hoehe() != zelle[1]) {
                falsch("ein Bild in anderer Größe als die Zelle");
            }
        }
    }
    if (eintrag.zusatzLesen != nullptr) {
        ausgabe.unicode = {{0x400, 0x4FF}, {0x20AC, 0x20AC}, {0x1F600, 0x1F600}};
        static constexpr char32_t GEFRAGT[] = {0x410, 0x416, 0x20AC, 0x1F600};
        const auto zusatz = eintrag.zusatzLesen(datei, ausgabe, std::span<const char32_t>(GEFRAGT), zelle[0], zelle[1]);
        if (!zusatz) {
            if (zusatz.meldung().empty()) {
                falsch("eine Ablehnung ohne Grund");
            }
        } else if (zusatz->size() != std::size(GEFRAGT)) {
            falsch("nicht eine Antwort je Zeichen");
        } else {
            for (std::size_t i = 0; i < zusatz->size(); ++i) {
                const auto& z = (*zusatz)[i];
                if (z.codepunkt != GEFRAGT[i] ||
                    (z.vorhanden && (z.bild.breite() != zelle[0] || z.bild.hoehe() != zelle[1]))) {
                    falsch("eine Zusatzglyphe an falscher Stelle oder in anderer Größe als die Zelle");
                }
            }
        }
        ausgabe.unicode.clear();
    }
    if (eintrag.schriftLesen != nullptr) {
        const auto schrift = eintrag.schriftLesen(datei);
        if (!schrift) {
            if (schrift.meldung().empty()) {
                falsch("eine Ablehnung ohne Grund");
            }
        } else {
            for (const auto& g : schrift->glyphen) {
                if (g.breite < 0 || g.hoehe < 0 ||
                    g.pixel.size() != static_cast<std::size_t>(g.breite) * static_cast<std::size_t>(g.hoehe)) {
                    falsch("Pixel, die ihre Box nicht füllen");
                }
            }
        }
    }
    return 0;
}
