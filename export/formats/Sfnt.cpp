/*
 * Builds a font file from finished tables and splits an existing one into its tables again.
 * zusammenbauen fixes all offsets before it writes the directory, appends the data, and sets the
 * file's checksum last, when every other byte is in place. verzeichnisLesen copies nothing: its
 * tables are views into the file's bytes, which must outlive them.
 */
#include "export/formats/Sfnt.hpp"

#include <algorithm>

namespace Export::Sfnt {
namespace {

constexpr std::uint32_t VERSION_TRUETYPE = 0x00010000;
// The value the words of the whole file add up to once checkSumAdjustment is filled in.
constexpr std::uint32_t PRUEFSUMME_ZIEL = 0xB1B0AFBA;
constexpr std::size_t KOPF = 12;
constexpr std::size_t EINTRAG = 16;
// Where checkSumAdjustment stands in `head`.
constexpr std::size_t ANPASSUNG = 8;

// Rounds up to a multiple of four: 5 becomes 8, while 0 and 8 stay.
[[nodiscard]] std::size_t aufVier(std::size_t n)
{
    return (n + 3) & ~std::size_t{3};
}

} // namespace

std::uint32_t pruefsumme(std::string_view daten)
{
    std::uint32_t summe = 0;
    std::size_t i = 0;
    for (; i + 4 <= daten.size(); i += 4) {
        summe += (static_cast<std::uint32_t>(static_cast<unsigned char>(daten[i])) << 24) |
                 (static_cast<std::uint32_t>(static_cast<unsigned char>(daten[i + 1])) << 16) |
                 (static_cast<std::uint32_t>(static_cast<unsigned char>(daten[i + 2])) << 8) |
                 static_cast<std::uint32_t>(static_cast<unsigned char>(daten[i + 3]));
    }
    std::uint32_t rest = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        // Missing bytes count as zeros at the low end, so the sum equals that of the padded table:
        // 01 02 03 04 05 gives 0x01020304 + 0x05000000 = 0x06020304.
        rest = (rest << 8) | (i + k < daten.size() ? static_cast<unsigned char>(daten[i + k]) : 0U);
    }
    return i < daten.size() ? summe + rest : summe;
}

std::string zusammenbauen(const std::vector<Tabelle>& tabellen)
{
    const auto anzahl = static_cast<unsigned>(tabellen.size());
    unsigned potenz = 1;
    unsigned stufen = 0;
    // The largest power of two within the count, for the header's binary search fields: 10 tables
    // give 8 and 3 steps, written as 128, 3 and 32.
    while (potenz * 2 <= anzahl) {
        potenz *= 2;
        ++stufen;
    }
    std::size_t groesse = KOPF + EINTRAG * anzahl;
    for (const Tabelle& t : tabellen) {
        groesse += aufVier(t.daten.size());
    }
    std::string s;
    s.reserve(groesse);
    u32(s, VERSION_TRUETYPE);
    u16(s, anzahl);
    u16(s, potenz * 16);
    u16(s, stufen);
    u16(s, anzahl * 16 - potenz * 16);

    std::vector<std::size_t> folge(tabellen.size());
    for (std::size_t i = 0; i < folge.size(); ++i) {
        folge[i] = i;
    }
    // Only indices are sorted, so the data keeps the caller's order. Comparing the numbers sorts
    // by letters, because the first letter is the top byte.
    std::sort(folge.begin(), folge.end(),
              [&](std::size_t a, std::size_t b) { return tabellen[a].kennung < tabellen[b].kennung; });
    // Data in the given order: its offsets first.
    std::vector<std::size_t> versatz(tabellen.size());
    // Ten tables start at 12 + 160 = 172. The padding counted here must match what is appended
    // below, or the offsets point wrong.
    std::size_t stelle = KOPF + EINTRAG * anzahl;
    for (std::size_t i = 0; i < tabellen.size(); ++i) {
        versatz[i] = stelle;
        stelle += aufVier(tabellen[i].daten.size());
    }
    std::size_t kopfStelle = 0;
    bool kopf = false;
    for (const std::size_t i : folge) {
        const Tabelle& t = tabellen[i];
        u32(s, t.kennung);
        u32(s, pruefsumme(t.daten));
        u32(s, static_cast<std::uint32_t>(versatz[i]));
        u32(s, static_cast<std::uint32_t>(t.daten.size()));
        if (t.kennung == kennung("head")) {
            kopfStelle = versatz[i];
            // A `head` too short to hold the field is left alone; writing there would hit the
            // bytes after it.
            kopf = t.daten.size() >= ANPASSUNG + 4;
        }
    }
    for (const Tabelle& t : tabellen) {
        s.append(t.daten);
        s.append(aufVier(t.daten.size()) - t.daten.size(), '\0');
    }
    if (kopf) {
        // The sum has to be taken with the field at zero; the difference then wraps modulo 2^32 as
        // the sum does.
        u32An(s, kopfStelle + ANPASSUNG, 0);
        u32An(s, kopfStelle + ANPASSUNG, PRUEFSUMME_ZIEL - pruefsumme(s));
    }
    return s;
}

std::optional<std::string_view> Verzeichnis::tabelle(std::uint32_t k) const
{
    for (const auto& [name, daten] : tabellen) {
        if (name == k) {
            return daten;
        }
    }
    return std::nullopt;
}

Ergebnis<Verzeichnis> verzeichnisLesen(std::string_view datei)
{
    using E = Ergebnis<Verzeichnis>;
    Leser l(datei);
    const std::uint32_t version = l.u32();
    const unsigned anzahl = l.u16();
    if (!l.ok() || (version != VERSION_TRUETYPE && version != kennung("true"))) {
        return E::fehler("Keine TrueType-Schrift: die Datei beginnt nicht mit der Kennung einer solchen.");
    }
    // Skips the three search fields; the entries are read one by one.
    l.springen(KOPF);
    Verzeichnis v;
    for (unsigned i = 0; i < anzahl; ++i) {
        const std::uint32_t name = l.u32();
        (void)l.u32();
        const std::uint32_t ab = l.u32();
        const std::uint32_t laenge = l.u32();
        if (!l.ok()) {
            return E::fehler("Das Tabellenverzeichnis der Schrift ist abgeschnitten.");
        }
        // Comparing with the remainder avoids a sum that could overflow: in 100 bytes, offset 90
        // leaves 10, so a length of 20 is refused.
        if (ab > datei.size() || laenge > datei.size() - ab) {
            return E::fehler("Eine Tabelle der Schrift liegt außerhalb der Datei.");
        }
        v.tabellen.emplace_back(name, datei.substr(ab, laenge));
    }
    return v;
}

} // namespace Export::Sfnt
