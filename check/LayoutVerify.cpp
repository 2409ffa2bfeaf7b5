#include "check/LayoutVerify.hpp"


namespace Verify {
namespace {

[[nodiscard]] std::string zeilenBild(const Glyphen::Bitmap& b, int zeile)
{
    std::string s(static_cast<std::size_t>(b.breite()), '.');
    for (int spalte = 0; spalte < b.breite(); ++spalte) {
        if (b.pixel(zeile, spalte)) {
            s[static_cast<std::size_t>(spalte)] = '#';
        }
    }
    return s;
}

} // namespace

Ergebnis<std::vector<LayoutAbweichung>> layoutVergleichen(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                          std::string_view datei, const LayoutPruefling& pruefling)
{
    using E = Ergebnis<std::vector<LayoutAbweichung>>;
    const auto erwartet = Export::glyphenLesen(satz, pruefling.codes);
    if (!erwartet) {
        return E::fehler("das Projekt l\xC3\xA4sst sich nicht exportieren: " + erwartet.meldung());
    }
    const auto bytes = Export::bytesLesen(pruefling.format, datei);
    if (!bytes) {
        return E::fehler("keine Ausgabe im Format " + std::string(Export::name(pruefling.format)) + ": " +
                         bytes.meldung());
    }
    const auto gefunden = Export::satzDecodieren(*bytes, pruefling.layout, satz.DIMENSION2.BREITE,
                                                 satz.DIMENSION2.HOEHE, pruefling.codes);
    if (!gefunden) {
        return E::fehler(gefunden.meldung() + "; passen --layout und --codes zur Ausgabe?");
    }
    std::vector<LayoutAbweichung> abweichungen;
    for (std::size_t i = 0; i < erwartet->size(); ++i) {
        const auto& soll = (*erwartet)[i];
        const auto& ist = (*gefunden)[i];
        if (soll == ist) {
            continue;
        }
        LayoutAbweichung a;
        a.code = pruefling.codes.erster + static_cast<int>(i);
        a.zeile = -1;
        for (int z = 0; z < soll.hoehe(); ++z) {
            std::string sollZeile = zeilenBild(soll, z);
            std::string istZeile = zeilenBild(ist, z);
            if (sollZeile == istZeile) {
                continue;
            }
            ++a.zeilenAnders;
            if (a.zeile < 0) {
                a.zeile = z;
                a.erwartet = std::move(sollZeile);
                a.gefunden = std::move(istZeile);
            }
        }
        abweichungen.push_back(std::move(a));
    }
    return abweichungen;
}

std::vector<std::string> layoutZeilen(const std::vector<LayoutAbweichung>& abweichungen)
{
    return begrenzteZeilen(
        abweichungen, [](const LayoutAbweichung& a) { return "erwartet " + a.erwartet + ", gefunden " + a.gefunden; });
}

} // namespace Verify
