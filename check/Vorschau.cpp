/*
 * Produces the device's view of a set by a round trip: ask what the export would refuse, encode,
 * then decode the result again. The seed table goes through its text form, a layout export through
 * encoded bytes, and both can end in a `Geraetesatz`. The `zeile` functions then look up the
 * pictures for a line of text, one entry per byte.
 */
#include "check/Vorschau.hpp"

#include "check/Pruefung.hpp"
#include "export/seed/Export.hpp"

namespace Vorschau {

Ergebnis<Export::TabellenGlyphen> wieDasGeraet(const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    if (auto hindernis = Pruefung::exportHindernis(satz)) {
        return Ergebnis<Export::TabellenGlyphen>::fehler(std::move(*hindernis));
    }
    // The date is not part of the table; any will do.
    auto text = Export::text(satz, "01.01.2000");
    if (!text) {
        return Ergebnis<Export::TabellenGlyphen>::fehler(text.meldung());
    }
    return Export::tabelleDecodieren(*text);
}

std::vector<std::optional<Glyphen::Bitmap>> zeile(const Export::TabellenGlyphen& glyphen, std::string_view bytes)
{
    std::vector<std::optional<Glyphen::Bitmap>> aus;
    aus.reserve(bytes.size());
    for (const char c : bytes) {
        // Plain `char` may be signed: byte 0xE4 could become -28 and pass the test below as an
        // index.
        const auto code = static_cast<unsigned char>(c);
        if (code < Export::TABELLEN_CODES) {
            aus.emplace_back(glyphen[code]);
        } else {
            aus.emplace_back(std::nullopt);
        }
    }
    return aus;
}

Ergebnis<Geraetesatz> wieDasGeraet(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Pruefung::Exportziel& ziel,
                                   Export::Layout layout)
{
    using E = Ergebnis<Geraetesatz>;
    Geraetesatz aus;
    if (ziel.tabelle) {
        auto tabelle = wieDasGeraet(satz);
        if (!tabelle) {
            return E::fehler(tabelle.meldung());
        }
        // Fills only the table's codes; those above stay empty, and the cell size keeps its
        // defaults, the table's.
        for (std::size_t c = 0; c < tabelle->size(); ++c) {
            aus.glyphen[c] = std::move((*tabelle)[c]);
        }
        return aus;
    }
    if (auto hindernis = Pruefung::exportHindernis(satz, ziel)) {
        return E::fehler(std::move(*hindernis));
    }
    const int breite = satz.DIMENSION2.BREITE;
    const int hoehe = satz.DIMENSION2.HOEHE;
    const auto bytes = Export::satzCodieren(satz, layout, ziel.codes, ziel.grosseZellen);
    if (!bytes) {
        return E::fehler(bytes.meldung());
    }
    // Decoding needs the same layout, size, range and cell setting as the encoding, or bits would
    // land on other pixels.
    auto glyphen = Export::satzDecodieren(*bytes, layout, breite, hoehe, ziel.codes, ziel.grosseZellen);
    if (!glyphen) {
        return E::fehler(glyphen.meldung());
    }
    aus.breite = breite;
    aus.hoehe = hoehe;
    for (int i = 0; i < ziel.codes.anzahl(); ++i) {
        // The decoder's pictures are numbered by position in the range, the result by code: if
        // `code(0)` is 32, picture 0 goes to slot 32.
        aus.glyphen[static_cast<std::size_t>(ziel.codes.code(i))] = std::move((*glyphen)[static_cast<std::size_t>(i)]);
    }
    return aus;
}

std::vector<std::optional<Glyphen::Bitmap>> zeile(const Geraetesatz& glyphen, std::string_view bytes)
{
    std::vector<std::optional<Glyphen::Bitmap>> aus;
    aus.reserve(bytes.size());
    for (const char c : bytes) {
        aus.push_back(glyphen.glyphen[static_cast<unsigned char>(c)]);
    }
    return aus;
}

} // namespace Vorschau
