#include "export/seed/Export.hpp"

#include "export/Modul_ZAHLEN.hpp"
#include "export/seed/Tabellenform.hpp"
#include "project/Datei.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace Export {
namespace {

constexpr std::size_t GLYPH_LAENGE = TABELLEN_BREITE * TABELLEN_HOEHE; // 384
constexpr int DRUCKZONE = 14;

constexpr std::string_view ZEILENENDE = "\r\n";

constexpr std::array<std::string_view, 7> ANMERKUNGEN = {
    "; Anmerkung:",
    "; Es sind nur 128 ASCII-Zeichen (0...127) hinterlegt, 128*16*24/8 = 6.144 Byte",
    "; Im Display ist oben die Zeile-0.",
    "; Beginnend von links wird jede Zeile geschrieben, zuerst das HIGH-BYTE, dann das LOW-BYTE",
    "; In der Tabelle ist an erster Stelle das HIGH-Byte abgelegt, 128 Byte weiter das LOW-BYTE",
    "; Bei allen Bytes wurde das obere und das untere Nibble getauscht (SWAP)",
    "; In einem Tabellenblock ist immer eine Zeichenzeile hinterlegt, beginnend mit der Obersten Zeichenzeile",
};

// Pads with blanks to the next print zone (columns 1, 15, 29, ...).
void zurNaechstenZone(std::string& zeile)
{
    const std::size_t spalte = zeile.size(); // 0-based column of the next character
    const std::size_t zone = (spalte + DRUCKZONE - 1) / DRUCKZONE * DRUCKZONE;
    zeile.append(zone - spalte, ' ');
}

} // namespace

std::string dateiName(const MODUL_ALLGEMEIN::Dimension& d)
{
    return "OUT_" + MODUL_ALLGEMEIN::dimensionText(d) + ".asm";
}

namespace {

// The table part has a fixed shape, so it is written into place rather than appended piece
// by piece: ".db " + 32 x "0xHH" joined by "," + CR LF, and after every eighth line an
// empty one. Each block is one pixel row of the 128 codes: first their left halves, then
// their right ones, the rows taken from the glyph text's end. Each value is what
// HEX8_SWAP(BINAER8_HEX8(piece)) gives, taken straight from the glyph's text: the export
// must take well under a millisecond.
void tabelleSchreiben(std::string& aus, const Bittexte& symbole)
{
    constexpr std::size_t ZEILEN_LAENGE = DB_PRAEFIX + WERTE_JE_ZEILE * WERT_BREITE - 1 + 2;
    constexpr std::size_t ZEILEN_JE_HAELFTE = TABELLEN_CODES / WERTE_JE_ZEILE; // 4
    const std::size_t anfang = aus.size();
    aus.resize(anfang + static_cast<std::size_t>(BLOECKE) * (DB_ZEILEN_JE_BLOCK * ZEILEN_LAENGE + 2));
    char* z = aus.data() + anfang;
    for (int block = 0; block < BLOECKE; ++block) {
        for (std::size_t haelfte = 0; haelfte < 2; ++haelfte) {
            const std::size_t stueck = GLYPH_LAENGE - 16 - 16 * static_cast<std::size_t>(block) + 8 * haelfte;
            std::size_t code = 0;
            for (std::size_t zeile = 0; zeile < ZEILEN_JE_HAELFTE; ++zeile) {
                std::memcpy(z, ".db ", 4);
                z += 4;
                for (int w = 0; w < WERTE_JE_ZEILE; ++w, ++code) {
                    const unsigned wert = Modul_ZAHLEN::binaer8Wert(std::string_view(symbole[code].data() + stueck, 8));
                    z[0] = '0';
                    z[1] = 'x';
                    z[2] = Modul_ZAHLEN::HEX_ZIFFERN[wert & 15U];
                    z[3] = Modul_ZAHLEN::HEX_ZIFFERN[wert >> 4U];
                    z[4] = ',';
                    z += 5;
                }
                z[-1] = '\r';
                z[0] = '\n';
                z += 1;
            }
        }
        z[0] = '\r';
        z[1] = '\n';
        z += 2;
    }
}

} // namespace

Ergebnis<std::string> text(const MODUL_ALLGEMEIN::Zeichensatz& satz, std::string_view datum)
{
    Bittexte symbole;
    std::copy(std::begin(satz.SYMBOLE), std::end(satz.SYMBOLE), symbole.begin());
    return text(symbole, satz.DIMENSION2, datum);
}

Ergebnis<std::string> text(const Bittexte& symbole, const MODUL_ALLGEMEIN::Dimension& dimension, std::string_view datum)
{
    // Every glyph of every code is checked before anything is converted.
    for (const auto s : symbole) {
        if (s.size() != GLYPH_LAENGE) {
            return Ergebnis<std::string>::fehler(std::string(MELDUNG_ZEILENLAENGE));
        }
    }

    std::string aus;
    aus.reserve(TABELLEN_BYTES * 5 + 2048);
    aus += "FONT:    ;";
    zurNaechstenZone(aus);
    aus += MODUL_ALLGEMEIN::dimensionText(dimension);
    zurNaechstenZone(aus);
    aus += datum;
    aus += ZEILENENDE;

    tabelleSchreiben(aus, symbole);
    aus += ZEILENENDE;
    for (const auto zeile : ANMERKUNGEN) {
        aus += zeile;
        aus += ZEILENENDE;
    }
    return aus;
}

Ergebnis<std::string> schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& pfad,
                                std::string_view datum)
{
    const auto t = text(satz, datum);
    if (!t) {
        return t;
    }
    if (const auto geschrieben = Datei::schreibenAtomar(pfad, *t); !geschrieben) {
        return Ergebnis<std::string>::fehler(geschrieben.meldung());
    }
    return pfad;
}

Ergebnis<std::string> EXPORT_SCHREIBEN(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& ordner,
                                       std::string_view datum)
{
    return schreiben(satz, MODUL_ALLGEMEIN::pfadVerbinden(ordner, dateiName(satz.DIMENSION2)), datum);
}

} // namespace Export
