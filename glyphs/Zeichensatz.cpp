/*
 * Sets up the start state of a glyph set and handles the stripe preset as bit text: one function
 * draws it, two recognise it in a given text, and `textPasst` accepts the short form besides the
 * full length. Presetting reads DIMENSION2, so the dimension has to be set before
 * `SYMBOLE_VORBELEGEN` runs. The rest turns dates, paths and dimensions into text.
 */
#include "glyphs/Zeichensatz.hpp"

#include <algorithm>

#include <chrono>
#include <cstdio>

namespace MODUL_ALLGEMEIN {

std::string standardProjektName(const Datum& heute)
{
    char puffer[40];
    // A four-digit year gives 22 characters, such as NEW_PROJEKT_2000_01_01; snprintf would cut
    // anything beyond 39.
    std::snprintf(puffer, sizeof puffer, "NEW_PROJEKT_%04d_%02d_%02d", heute.jahr, heute.monat, heute.tag);
    return puffer;
}

void STARTWERTE_SETZEN(Zeichensatz& satz, const Datum& heute, const std::string& ordner)
{
    satz.DIMENSION2 = Dimension{};
    // The name comes first because the file path below is built from it.
    satz.PROJEKT_NAME = standardProjektName(heute);
    satz.PROJEKT_DATEI = pfadVerbinden(ordner, satz.PROJEKT_NAME + ".sft");
}

std::string pfadVerbinden(const std::string& ordner, const std::string& name)
{
    // Without this an empty folder would give "/name", a path from the root.
    if (ordner.empty()) {
        return name;
    }
    if (ordner.back() == '/') {
        return ordner + name;
    }
    return ordner + '/' + name;
}

std::string dimensionText(const Dimension& d)
{
    return std::to_string(d.BREITE) + 'x' + std::to_string(d.HOEHE);
}

std::string vorbelegungsSymbol(const Dimension& d)
{
    // Rows are the last BREITE characters of "0101...01" (48 characters), so every row
    // ends in "1": the rightmost column is black. A negative width has no such
    // characters and gives the empty text, as a width of 0 does.
    constexpr int musterLaenge = VORBELEGUNG_BREITE;
    if (d.BREITE <= 0 || d.HOEHE <= 0) {
        return {};
    }
    // At 50 x 2 the rows stop at 48, so the text has 96 characters instead of 100.
    const int breite = d.BREITE > musterLaenge ? musterLaenge : d.BREITE;
    std::string zeile(static_cast<std::size_t>(breite), '0');
    for (int spalte = 0; spalte < breite; ++spalte) {
        // Counted from the right, even columns are black.
        if ((breite - 1 - spalte) % 2 == 0) {
            zeile[static_cast<std::size_t>(spalte)] = '1';
        }
    }
    std::string symbol;
    symbol.reserve(zeile.size() * static_cast<std::size_t>(d.HOEHE));
    for (int r = 0; r < d.HOEHE; ++r) {
        symbol += zeile;
    }
    return symbol;
}

bool istVorbelegung(std::string_view text, const Dimension& d)
{
    if (d.BREITE <= 0 || d.HOEHE <= 0) {
        return text.empty();
    }
    const auto breite = static_cast<std::size_t>(std::min(d.BREITE, static_cast<std::int16_t>(VORBELEGUNG_BREITE)));
    if (text.size() != breite * static_cast<std::size_t>(d.HOEHE)) {
        return false;
    }
    // As vorbelegungsSymbol draws it: counted from the right of each row, even columns black.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // For a width of 3, i = 3 starts the second row: 3 - 1 - 0 = 2 is even, so "1" is expected
        // and the row reads "101".
        const std::size_t vonRechts = breite - 1 - i % breite;
        if (text[i] != (vonRechts % 2 == 0 ? '1' : '0')) {
            return false;
        }
    }
    return true;
}

bool istKurzeVorbelegung(std::string_view text, const Dimension& d)
{
    constexpr auto n = static_cast<std::size_t>(VORBELEGUNG_BREITE);
    // The length is settled here, so the loop below cuts full rows of 48 and never a shorter rest.
    if (d.BREITE <= VORBELEGUNG_BREITE || d.HOEHE <= 0 || text.size() != n * static_cast<std::size_t>(d.HOEHE)) {
        return false;
    }
    // Every row is the same "0101...01".
    static const std::string zeile = vorbelegungsSymbol({VORBELEGUNG_BREITE, 1});
    for (std::size_t ab = 0; ab < text.size(); ab += n) {
        if (text.substr(ab, n) != zeile) {
            return false;
        }
    }
    return true;
}

bool textPasst(std::string_view text, const Dimension& d)
{
    // A 60 x 10 glyph passes with 600 characters, or with 480 if they are the stripes.
    const long long pixel = static_cast<long long>(d.BREITE) * d.HOEHE;
    return static_cast<long long>(text.size()) == pixel || istKurzeVorbelegung(text, d);
}

void SYMBOLE_VORBELEGEN(Zeichensatz& satz)
{
    const std::string symbol = vorbelegungsSymbol(satz.DIMENSION2);
    for (auto& s : satz.SYMBOLE) {
        s = symbol;
    }
}

Datum datumAusSekunden(std::int64_t sekunden)
{
    using namespace std::chrono;
    // floor rounds toward the past, so -1 second falls on 31 December 1969; truncation would give
    // 1 January 1970.
    const auto tage = floor<days>(sys_seconds{seconds{sekunden}});
    const year_month_day ymd{tage};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::string kurzesDatum(const Datum& d)
{
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d", d.tag, d.monat, d.jahr);
    return puffer;
}

} // namespace MODUL_ALLGEMEIN
