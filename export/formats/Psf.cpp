#include "export/formats/Psf.hpp"
#include "export/formats/Format.hpp"
#include "export/formats/PsfLesen.hpp"
#include "glyphs/Glyphbox.hpp"
#include "glyphs/Zusatzglyphen.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace Export {
namespace {

using namespace PsfKennung;

constexpr int PSF1_BREITE = 8;
constexpr int PSF1_MAX_HOEHE = 32;
// Linux's console takes at most this many glyphs.
constexpr int KONSOLE_MAX_GLYPHEN = 512;
// kbd's setfont and its psf tools read a font file of at most this many bytes.
constexpr std::size_t KBD_MAX_BYTES = 65536;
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

// One glyph's rows, top down, each padded to whole bytes, the leftmost pixel in bit 7; taken
// 64 pixels at a time, which keeps the bytes whole. A picture that is not the cell's size is
// written as the cell sees it, what lies outside it clear.
void glyphAnhaengen(std::string& s, const Glyphen::Bitmap& bild, int breite, int hoehe)
{
    for (int r = 0; r < hoehe; ++r) {
        for (int x = 0; x < breite; x += 64) {
            const int k = std::min(64, breite - x);
            const int bytes = (k + 7) / 8;
            const std::uint64_t wert = bild.zeilenStueck(r, x, k) << (8 * bytes - k);
            for (int b = bytes - 1; b >= 0; --b) {
                s.push_back(static_cast<char>((wert >> (8 * b)) & 0xFFU));
            }
        }
    }
}

// The reverse, for a glyph of the file.
[[nodiscard]] Glyphen::Bitmap glyphAusBytes(const std::uint8_t* daten, int breite, int hoehe, int zeilenBytes)
{
    Glyphen::Bitmap bild(breite, hoehe);
    for (int r = 0; r < hoehe; ++r) {
        const std::uint8_t* zeile = daten + static_cast<std::size_t>(r) * static_cast<std::size_t>(zeilenBytes);
        for (int x = 0; x < breite; x += 64) {
            const int k = std::min(64, breite - x);
            const int bytes = (k + 7) / 8;
            std::uint64_t wert = 0;
            for (int b = 0; b < bytes; ++b) {
                wert = (wert << 8U) | zeile[x / 8 + b];
            }
            bild.zeilenStueckSetzen(r, x, k, wert >> (8 * bytes - k));
        }
    }
    return bild;
}

// What the header and the glyph count may be: PSF1 8 wide and 1..32 high, PSF2 any cell of
// the grid or up to 255 a side; at most 512 glyphs for the console.
[[nodiscard]] Status psfGrenzen(const MODUL_ALLGEMEIN::Zeichensatz& satz, PsfVersion version, std::size_t zusatz,
                                const std::vector<Codeauswahl::Bereich>& unicode)
{
    const int breite = satz.DIMENSION2.BREITE;
    const int hoehe = satz.DIMENSION2.HOEHE;
    if (version == PsfVersion::Psf1 && (breite != PSF1_BREITE || hoehe < 1 || hoehe > PSF1_MAX_HOEHE)) {
        return Status::fehler(
            "PSF1 h\xC3\xA4lt nur Zeichen von 8 Pixeln Breite und 1 bis 32 Pixeln H\xC3\xB6he, nicht " +
            MODUL_ALLGEMEIN::dimensionText(satz.DIMENSION2) +
            "; PSF2 h\xC3\xA4lt jede Gr\xC3\xB6\xC3\x9F"
            "e bis 255x255");
    }
    if (version == PsfVersion::Psf2 && breite * hoehe > MODUL_ALLGEMEIN::ANZAHL_ZELLEN &&
        (breite > Glyphen::MAX_SEITE || hoehe > Glyphen::MAX_SEITE)) {
        return Status::fehler("PSF2 h\xC3\xA4lt hier Zeichen bis 255x255 Pixel, nicht " +
                              MODUL_ALLGEMEIN::dimensionText(satz.DIMENSION2));
    }
    if (version == PsfVersion::Psf1 && !unicode.empty()) {
        return Status::fehler("PSF1 h\xC3\xA4lt nur die 256 Codes, keine Zeichen au\xC3\x9F"
                              "erhalb: " +
                              Codeauswahl::unicodeText(unicode) + "; PSF2 h\xC3\xA4lt sie");
    }
    const std::size_t anzahl = MODUL_ALLGEMEIN::ANZAHL_CODES + zusatz;
    if (anzahl > KONSOLE_MAX_GLYPHEN) {
        return Status::fehler("die Linux-Konsole nimmt h\xC3\xB6"
                              "chstens 512 Glyphen, die PSF2 h\xC3\xA4tte " +
                              std::to_string(anzahl) + " (256 Codes und " + std::to_string(zusatz) +
                              " Zusatzglyphen aus " + Codeauswahl::unicodeText(unicode) + ")");
    }
    return erledigt();
}

// The extra glyphs of the listed characters the set has, by rising code point.
[[nodiscard]] std::vector<const Glyphen::Zusatzglyphe*> zusatzglyphen(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                                      const std::vector<Codeauswahl::Bereich>& unicode)
{
    std::vector<const Glyphen::Zusatzglyphe*> zusatz;
    for (const Codeauswahl::Bereich& b : unicode) {
        for (const Glyphen::Zusatzglyphe& z : satz.ZUSATZ.bereich(b.von, b.bis)) {
            zusatz.push_back(&z);
        }
    }
    return zusatz;
}

// The table: for each code the characters the page gives it (none for a code not chosen),
// then for each extra glyph its own character.
void tabelleAnhaengen(std::string& s, PsfVersion version, Glyphen::Codeseite seite, const Codes& codes,
                      const std::vector<const Glyphen::Zusatzglyphe*>& zusatz)
{
    const auto ende = [&s, version] {
        if (version == PsfVersion::Psf2) {
            s.push_back(static_cast<char>(PSF2_ENDE));
        } else {
            u16(s, static_cast<std::uint16_t>(PSF1_ENDE));
        }
    };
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
        ende();
    }
    for (const Glyphen::Zusatzglyphe* z : zusatz) {
        Glyphen::utf8Anhaengen(s, z->codepunkt); // only PSF2 is given extra glyphs
        ende();
    }
}

} // namespace

Ergebnis<std::string> psfSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, PsfVersion version,
                                   Glyphen::Codeseite seite, Codes codes,
                                   const std::vector<Codeauswahl::Bereich>& unicode)
{
    using E = Ergebnis<std::string>;
    const int breite = satz.DIMENSION2.BREITE;
    const int hoehe = satz.DIMENSION2.HOEHE;
    const auto zusatz =
        version == PsfVersion::Psf2 ? zusatzglyphen(satz, unicode) : std::vector<const Glyphen::Zusatzglyphe*>{};
    if (auto ok = psfGrenzen(satz, version, zusatz.size(), unicode); !ok) {
        return E::fehler(ok.meldung());
    }
    const auto bilder = glyphenLesen(satz, codes, version == PsfVersion::Psf2);
    if (!bilder) {
        return E::fehler(bilder.meldung());
    }
    const auto anzahl = static_cast<std::uint32_t>(MODUL_ALLGEMEIN::ANZAHL_CODES + zusatz.size());
    const auto je = static_cast<std::uint32_t>(bytesJeZeichen(PSF_LAYOUT, breite, hoehe));

    std::string s;
    s.reserve(PSF2_KOPF + static_cast<std::size_t>(anzahl) * (je + 8));
    if (version == PsfVersion::Psf2) {
        s.append(reinterpret_cast<const char*>(PSF2_MAGIE.data()), PSF2_MAGIE.size());
        u32(s, 0); // version
        u32(s, static_cast<std::uint32_t>(PSF2_KOPF));
        u32(s, PSF2_TABELLE);
        u32(s, anzahl);
        u32(s, je);
        u32(s, static_cast<std::uint32_t>(hoehe));
        u32(s, static_cast<std::uint32_t>(breite));
    } else {
        s.append(reinterpret_cast<const char*>(PSF1_MAGIE.data()), PSF1_MAGIE.size());
        s.push_back(static_cast<char>(PSF1_TABELLE)); // 256 glyphs, with a table
        s.push_back(static_cast<char>(je));
    }
    // Code n at place n; codes not chosen stay empty.
    std::size_t i = 0;
    for (int c = 0; c < MODUL_ALLGEMEIN::ANZAHL_CODES; ++c) {
        if (codes.enthaelt(c)) {
            glyphAnhaengen(s, (*bilder)[i++], breite, hoehe);
        } else {
            s.append(je, '\0');
        }
    }
    for (const Glyphen::Zusatzglyphe* z : zusatz) {
        glyphAnhaengen(s, z->bild, breite, hoehe);
    }
    tabelleAnhaengen(s, version, seite, codes, zusatz);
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
    std::vector<Glyphen::Bitmap> glyphen;
    glyphen.reserve(static_cast<std::size_t>(codes.anzahl()));
    for (const int c : codes.folge()) {
        glyphen.push_back(glyphAusBytes(datei->glyph(c), breite, hoehe, datei->zeilenBytes));
    }
    return glyphen;
}

namespace {

[[nodiscard]] Ergebnis<std::string> psf2Schreiben(const Satz& satz, const Ausgabe& ausgabe)
{
    return psfSchreiben(satz, PsfVersion::Psf2, satz.METRIK.codeseite, ausgabe.codes, ausgabe.unicode);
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

// The extra glyphs by the characters the file's table gives them; PSF keeps no advance.
[[nodiscard]] Ergebnis<std::vector<Zusatzbild>> psfZusatz(std::string_view inhalt, const Ausgabe& /*ausgabe*/,
                                                          std::span<const char32_t> gefragt, int breite, int hoehe)
{
    using E = Ergebnis<std::vector<Zusatzbild>>;
    const auto datei = psfLesen(inhalt);
    if (!datei) {
        return E::fehler(datei.meldung());
    }
    if (datei->breite != breite || datei->hoehe != hoehe) {
        return E::fehler("die PSF-Datei hat Zeichen von " + std::to_string(datei->breite) + "x" +
                         std::to_string(datei->hoehe) + " Pixeln statt " + std::to_string(breite) + "x" +
                         std::to_string(hoehe));
    }
    std::vector<Zusatzbild> bilder(gefragt.size());
    for (std::size_t i = 0; i < gefragt.size(); ++i) {
        bilder[i].codepunkt = gefragt[i];
    }
    const Status tabelle = psfTabelleLesen(*datei, [&](int glyph, char32_t zeichen) {
        const auto it = std::lower_bound(gefragt.begin(), gefragt.end(), zeichen);
        if (it == gefragt.end() || *it != zeichen || glyph >= datei->anzahl) {
            return;
        }
        Zusatzbild& z = bilder[static_cast<std::size_t>(it - gefragt.begin())];
        if (!z.vorhanden) {
            z.vorhanden = true;
            z.bild = glyphAusBytes(datei->glyph(glyph), breite, hoehe, datei->zeilenBytes);
        }
    });
    if (!tabelle) {
        return E::fehler(tabelle.meldung());
    }
    return bilder;
}

// What the kernel keeps of a console font: the header and its glyphs, the 256 codes' and the
// extra ones.
[[nodiscard]] std::size_t psf2GeraeteBytes(const Satz& satz, const Ausgabe& ausgabe)
{
    const std::size_t glyphen = 256 + zusatzglyphen(satz, ausgabe.unicode).size();
    return 32 + glyphen * static_cast<std::size_t>(bytesJeZeichen({}, satz.DIMENSION2.BREITE, satz.DIMENSION2.HOEHE));
}

[[nodiscard]] std::size_t psf1GeraeteBytes(const Satz& satz, const Ausgabe& /*ausgabe*/)
{
    return 4 + 256 * static_cast<std::size_t>(bytesJeZeichen({}, satz.DIMENSION2.BREITE, satz.DIMENSION2.HOEHE));
}

// Beside the writer's refusal: a file larger than kbd reads, which setfont does not load
// (a big cell or many extra glyphs make one).
[[nodiscard]] std::vector<Zielbefund> psf2Befunde(const Satz& satz, const Ausgabe& ausgabe)
{
    const auto text = psf2Schreiben(satz, ausgabe);
    if (!text) {
        return {{true, text.meldung()}};
    }
    if (text->size() <= KBD_MAX_BYTES) {
        return {};
    }
    return {{false, "die PSF2 hat " + std::to_string(text->size()) +
                        " Bytes; setfont (kbd) l\xC3\xA4"
                        "dt h\xC3\xB6"
                        "chstens " +
                        std::to_string(KBD_MAX_BYTES) + " Bytes in die Konsole"}};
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
    .zielBefunde = psf2Befunde,
    .grosseZellen = true,
    .nimmtZusatzglyphen = true,
    .zusatzLesen = psfZusatz,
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
