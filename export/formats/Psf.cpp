#include "export/formats/Psf.hpp"
#include "export/formats/Format.hpp"
#include "export/formats/PsfLesen.hpp"
#include "glyphs/Glyphbox.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Export {
namespace {

using namespace PsfKennung;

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
        u32(s, static_cast<std::uint32_t>(PSF2_KOPF));
        u32(s, PSF2_TABELLE);
        u32(s, MODUL_ALLGEMEIN::ANZAHL_CODES);
        u32(s, je);
        u32(s, static_cast<std::uint32_t>(hoehe));
        u32(s, static_cast<std::uint32_t>(breite));
    } else {
        s.append(reinterpret_cast<const char*>(PSF1_MAGIE.data()), PSF1_MAGIE.size());
        s.push_back(static_cast<char>(PSF1_TABELLE)); // 256 glyphs, with a table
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
            u16(s, static_cast<std::uint16_t>(PSF1_ENDE));
        }
    }
    return s;
}

namespace {

// The file as the one PSF reader sees it, with as many whole glyphs as it holds: the writer
// puts code n at place n, so a file cut after the codes asked still answers for them.
[[nodiscard]] Ergebnis<PsfDatei> psfLesen(std::string_view inhalt)
{
    return psfDateiLesen(inhalt, PsfUmfang::Vorhanden);
}

} // namespace

Ergebnis<std::vector<std::uint8_t>> psfGlyphBytes(std::string_view inhalt)
{
    const auto datei = psfLesen(inhalt);
    if (!datei) {
        return Ergebnis<std::vector<std::uint8_t>>::fehler(datei.meldung());
    }
    // A device takes the 256 codes; a PSF1 font of 512 glyphs keeps the rest to itself.
    const auto anzahl = static_cast<std::size_t>(std::min(datei->anzahl, MODUL_ALLGEMEIN::ANZAHL_CODES));
    const auto* anfang = datei->glyph(0);
    return std::vector<std::uint8_t>(anfang, anfang + anzahl * datei->glyphBytes());
}

Ergebnis<std::vector<Glyphen::Bitmap>> psfDecodieren(std::string_view inhalt, int breite, int hoehe, Codes codes)
{
    using E = Ergebnis<std::vector<Glyphen::Bitmap>>;
    const auto datei = psfLesen(inhalt);
    if (!datei) {
        return E::fehler(datei.meldung());
    }
    if (datei->breite != breite || datei->hoehe != hoehe ||
        datei->glyphBytes() != static_cast<std::size_t>(bytesJeZeichen(PSF_LAYOUT, breite, hoehe))) {
        return E::fehler("die PSF-Datei hat Zeichen von " + std::to_string(datei->breite) + "x" +
                         std::to_string(datei->hoehe) + " Pixeln statt " + std::to_string(breite) + "x" +
                         std::to_string(hoehe));
    }
    if (datei->anzahl < codes.letzter + 1) {
        return E::fehler("die PSF-Datei endet vor Zeichen " + std::to_string(codes.letzter));
    }
    // The file holds every code in its place; the chosen ones are taken from there.
    const std::size_t je = datei->glyphBytes();
    std::vector<std::uint8_t> gewaehlt;
    gewaehlt.reserve(static_cast<std::size_t>(codes.anzahl()) * je);
    for (const int c : codes.folge()) {
        gewaehlt.insert(gewaehlt.end(), datei->glyph(c), datei->glyph(c) + je);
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
