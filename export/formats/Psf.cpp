#include "export/formats/Psf.hpp"
#include "export/formats/Format.hpp"
#include "glyphs/Glyphbox.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Export {
namespace {

constexpr std::array<std::uint8_t, 4> PSF2_MAGIE{0x72, 0xB5, 0x4A, 0x86};
constexpr std::array<std::uint8_t, 2> PSF1_MAGIE{0x36, 0x04};
constexpr std::uint32_t PSF2_KOPF = 32;
constexpr std::uint32_t PSF2_HAT_TABELLE = 0x01;
constexpr std::uint8_t PSF1_HAT_TABELLE = 0x02;
constexpr std::uint8_t PSF2_ENDE = 0xFF;
constexpr std::uint16_t PSF1_ENDE = 0xFFFF;
constexpr int PSF1_BREITE = 8;
constexpr int PSF1_MAX_HOEHE = 32;
constexpr Layout PSF_LAYOUT{Anordnung::Zeilen, Bitfolge::Msb};

void u32(std::string& s, std::uint32_t w)
{
    for (int i = 0; i < 4; ++i) {
        s.push_back(static_cast<char>((w >> (8 * i)) & 0xFFU));
    }
}

void u16(std::string& s, std::uint16_t w)
{
    s.push_back(static_cast<char>(w & 0xFFU));
    s.push_back(static_cast<char>(w >> 8U));
}

[[nodiscard]] std::uint32_t u32Lesen(std::string_view d, std::size_t an)
{
    std::uint32_t w = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        w |= static_cast<std::uint32_t>(static_cast<unsigned char>(d[an + i])) << (8 * i);
    }
    return w;
}

} // namespace

Ergebnis<std::string> psfSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, PsfVersion version,
                                   Glyphen::Codeseite seite, Codes codes)
{
    using E = Ergebnis<std::string>;
    const int breite = satz.DIMENSION2.BREITE;
    const int hoehe = satz.DIMENSION2.HOEHE;
    if (version == PsfVersion::Psf1 && (breite != PSF1_BREITE || hoehe < 1 || hoehe > PSF1_MAX_HOEHE)) {
        return E::fehler("PSF1 hält nur Zeichen von 8 Pixeln Breite und 1 bis 32 Pixeln Höhe, nicht " +
                         MODUL_ALLGEMEIN::dimensionText(satz.DIMENSION2) + "; PSF2 hält jede Größe");
    }
    // Codes not chosen stay empty: encoded from an empty set of the same size.
    MODUL_ALLGEMEIN::Zeichensatz auswahl;
    auswahl.DIMENSION2 = satz.DIMENSION2;
    const std::string leer(static_cast<std::size_t>(std::max(0, breite * hoehe)), '0');
    for (int c = 0; c < MODUL_ALLGEMEIN::ANZAHL_CODES; ++c) {
        const auto i = static_cast<std::size_t>(c);
        auswahl.SYMBOLE[i] = codes.enthaelt(c) ? satz.SYMBOLE[i] : leer;
    }
    auto bytes = satzCodieren(auswahl, PSF_LAYOUT, Codes{});
    if (!bytes) {
        return E::fehler(bytes.meldung());
    }
    const auto je = static_cast<std::uint32_t>(bytesJeZeichen(PSF_LAYOUT, breite, hoehe));

    std::string s;
    s.reserve(PSF2_KOPF + bytes->size() + 256 * 8);
    if (version == PsfVersion::Psf2) {
        s.append(reinterpret_cast<const char*>(PSF2_MAGIE.data()), PSF2_MAGIE.size());
        u32(s, 0); // version
        u32(s, PSF2_KOPF);
        u32(s, PSF2_HAT_TABELLE);
        u32(s, MODUL_ALLGEMEIN::ANZAHL_CODES);
        u32(s, je);
        u32(s, static_cast<std::uint32_t>(hoehe));
        u32(s, static_cast<std::uint32_t>(breite));
    } else {
        s.append(reinterpret_cast<const char*>(PSF1_MAGIE.data()), PSF1_MAGIE.size());
        s.push_back(static_cast<char>(PSF1_HAT_TABELLE)); // 256 glyphs, with a table
        s.push_back(static_cast<char>(je));
    }
    s.append(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    for (int c = 0; c < MODUL_ALLGEMEIN::ANZAHL_CODES; ++c) {
        if (codes.enthaelt(c)) {
            const auto liste = Glyphen::alleZeichen(seite, static_cast<std::uint8_t>(c));
            for (const char32_t z : liste.alle()) {
                if (version == PsfVersion::Psf2) {
                    Glyphen::utf8Anhaengen(s, z);
                } else {
                    u16(s, static_cast<std::uint16_t>(z)); // every page's characters lie in the BMP
                }
            }
        }
        if (version == PsfVersion::Psf2) {
            s.push_back(static_cast<char>(PSF2_ENDE));
        } else {
            u16(s, PSF1_ENDE);
        }
    }
    return s;
}

namespace {

struct Kopf {
    std::uint64_t laenge = 0; // bytes before the first glyph
    std::uint64_t anzahl = 0;
    std::uint64_t je = 0;
    std::uint64_t breite = 0;
    std::uint64_t hoehe = 0;
};

// The header, with as many whole glyphs as the file really holds (at most the 256 codes).
[[nodiscard]] Ergebnis<Kopf> kopfLesen(std::string_view inhalt)
{
    using E = Ergebnis<Kopf>;
    const auto beginntMit = [&](const auto& magie) {
        return inhalt.size() >= magie.size() &&
               std::equal(magie.begin(), magie.end(), inhalt.begin(),
                          [](std::uint8_t m, char c) { return m == static_cast<unsigned char>(c); });
    };
    Kopf k;
    if (beginntMit(PSF2_MAGIE) && inhalt.size() >= PSF2_KOPF) {
        k.laenge = u32Lesen(inhalt, 8);
        k.anzahl = u32Lesen(inhalt, 16);
        k.je = u32Lesen(inhalt, 20);
        k.hoehe = u32Lesen(inhalt, 24);
        k.breite = u32Lesen(inhalt, 28);
    } else if (beginntMit(PSF1_MAGIE) && inhalt.size() >= 4) {
        k.laenge = 4;
        k.anzahl = (static_cast<unsigned char>(inhalt[2]) & 0x01U) != 0 ? 512 : 256;
        k.je = static_cast<unsigned char>(inhalt[3]);
        k.breite = PSF1_BREITE;
        k.hoehe = k.je;
    } else {
        return E::fehler("keine PSF-Datei (Kennung fehlt)");
    }
    if (k.je == 0 || k.laenge > inhalt.size()) {
        return E::fehler("beschädigter PSF-Kopf");
    }
    k.anzahl = std::min<std::uint64_t>({k.anzahl, MODUL_ALLGEMEIN::ANZAHL_CODES, (inhalt.size() - k.laenge) / k.je});
    return k;
}

} // namespace

Ergebnis<std::vector<std::uint8_t>> psfGlyphBytes(std::string_view inhalt)
{
    const auto k = kopfLesen(inhalt);
    if (!k) {
        return Ergebnis<std::vector<std::uint8_t>>::fehler(k.meldung());
    }
    const auto anfang = inhalt.begin() + static_cast<std::ptrdiff_t>(k->laenge);
    return std::vector<std::uint8_t>(anfang, anfang + static_cast<std::ptrdiff_t>(k->anzahl * k->je));
}

Ergebnis<std::vector<Glyphen::Bitmap>> psfDecodieren(std::string_view inhalt, int breite, int hoehe, Codes codes)
{
    using E = Ergebnis<std::vector<Glyphen::Bitmap>>;
    const auto k = kopfLesen(inhalt);
    if (!k) {
        return E::fehler(k.meldung());
    }
    if (k->breite != static_cast<std::uint64_t>(breite) || k->hoehe != static_cast<std::uint64_t>(hoehe) ||
        k->je != static_cast<std::uint64_t>(bytesJeZeichen(PSF_LAYOUT, breite, hoehe))) {
        return E::fehler("die PSF-Datei hat Zeichen von " + std::to_string(k->breite) + "x" + std::to_string(k->hoehe) +
                         " Pixeln statt " + std::to_string(breite) + "x" + std::to_string(hoehe));
    }
    if (k->anzahl < static_cast<std::uint64_t>(codes.letzter) + 1) {
        return E::fehler("die PSF-Datei endet vor Zeichen " + std::to_string(codes.letzter));
    }
    // The file holds every code in its place; the chosen ones are taken from there.
    const auto* anfang = reinterpret_cast<const std::uint8_t*>(inhalt.data()) + k->laenge;
    const auto je = static_cast<std::size_t>(k->je);
    std::vector<std::uint8_t> gewaehlt;
    gewaehlt.reserve(static_cast<std::size_t>(codes.anzahl()) * je);
    for (const int c : codes.folge()) {
        gewaehlt.insert(gewaehlt.end(), anfang + static_cast<std::size_t>(c) * je,
                        anfang + static_cast<std::size_t>(c + 1) * je);
    }
    return satzDecodieren(gewaehlt, PSF_LAYOUT, breite, hoehe, codes);
}

namespace {

[[nodiscard]] Ergebnis<std::string> psf2Schreiben(const Satz& satz, const Ausgabe& ausgabe)
{
    return psfSchreiben(satz, PsfVersion::Psf2, satz.METRIK.codeseite, ausgabe.codes);
}

[[nodiscard]] Ergebnis<std::string> psf1Schreiben(const Satz& satz, const Ausgabe& ausgabe)
{
    return psfSchreiben(satz, PsfVersion::Psf1, satz.METRIK.codeseite, ausgabe.codes);
}

// A console font's device bytes are its glyphs, rows of whole bytes, the leftmost pixel in bit 7.
[[nodiscard]] Ergebnis<std::vector<std::uint8_t>> psfBytesLesen(std::string_view inhalt)
{
    return psfGlyphBytes(inhalt);
}

[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> psfEintragDecodieren(const Formateintrag& /*eintrag*/,
                                                                          std::string_view inhalt,
                                                                          const Ausgabe& ausgabe, int breite, int hoehe)
{
    return psfDecodieren(inhalt, breite, hoehe, ausgabe.codes);
}

// What the kernel keeps of a console font: the header and 256 glyphs.
[[nodiscard]] std::size_t psf2GeraeteBytes(const Satz& satz, const Ausgabe& /*ausgabe*/)
{
    return 32 + 256 * static_cast<std::size_t>(bytesJeZeichen({}, satz.DIMENSION2.BREITE, satz.DIMENSION2.HOEHE));
}

[[nodiscard]] std::size_t psf1GeraeteBytes(const Satz& satz, const Ausgabe& /*ausgabe*/)
{
    return 4 + 256 * static_cast<std::size_t>(bytesJeZeichen({}, satz.DIMENSION2.BREITE, satz.DIMENSION2.HOEHE));
}

} // namespace

extern const Formateintrag EINTRAG_Psf = {
    .format = Format::Psf,
    .name = "psf",
    .endung = ".psf",
    .titel = "Konsolenschrift PSF2 (.psf)",
    .beschreibung = "Linux-Konsolenschrift PSF2 mit Unicode-Tabelle (setfont)",
    .art = Art::Eigenform,
    .schreiben = psf2Schreiben,
    .bytesLesen = psfBytesLesen,
    .decodieren = psfEintragDecodieren,
    .geraeteBytes = psf2GeraeteBytes,
};

extern const Formateintrag EINTRAG_Psf1 = {
    .format = Format::Psf1,
    .name = "psf1",
    .endung = ".psf",
    .titel = "Konsolenschrift PSF1 (.psf)",
    .beschreibung = "PSF1 f\xC3\xBCr 8 Pixel breite Zeichen bis 32 Pixel H\xC3\xB6he",
    .art = Art::Eigenform,
    .schreiben = psf1Schreiben,
    .bytesLesen = psfBytesLesen,
    .decodieren = psfEintragDecodieren,
    .geraeteBytes = psf1GeraeteBytes,
};

} // namespace Export
