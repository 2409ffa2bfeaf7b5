// A table of fixed cells in the layout `sft import --layout` states.
#include "import/sources/Zelltabelle.hpp"

#include "export/formats/Formate.hpp"
#include "import/sources/Geraet.hpp"

#include <charconv>

namespace Import {
namespace {

// Turns a C or assembler table of equal cells into a font source. The text decides which reader
// extracts the bytes, then cell size and codes are settled, with the caller's statement ahead of
// the macros found in the text. The byte count divided by the bytes of one cell gives the number
// of glyphs, and each slice is decoded into pixels and paired with the code at the same position.
// The checks come before the first glyph is built, so a refused table yields only a message.
constexpr std::size_t MAX_MAKROZEILEN = 4096;

// `#define …SUFFIX number`: the first such value, nothing where there is none.
[[nodiscard]] std::optional<int> makro(std::string_view text, std::string_view endung)
{
    std::size_t zeilen = 0;
    // At most 4096 defines are looked at, matching or not, which bounds the work on a long header.
    for (std::size_t p = text.find("#define "); p != std::string_view::npos && zeilen < MAX_MAKROZEILEN;
         p = text.find("#define ", p + 1), ++zeilen) {
        const std::size_t ende = std::min(text.find('\n', p), text.size());
        const std::string_view zeile = text.substr(p + 8, ende - p - 8);
        const std::size_t leer = zeile.find(' ');
        if (leer == std::string_view::npos || !zeile.substr(0, leer).ends_with(endung)) {
            continue;
        }
        std::string_view wert = zeile.substr(leer + 1);
        while (!wert.empty() && (wert.back() == '\r' || wert.back() == ' ')) {
            wert.remove_suffix(1);
        }
        int zahl = 0;
        const auto [zeiger, fehler] = std::from_chars(wert.data(), wert.data() + wert.size(), zahl);
        // The number must fill the whole value: `8` counts, `8 + 1` or `0x10` does not, and the
        // search goes on with the next define.
        if (fehler == std::errc{} && zeiger == wert.data() + wert.size()) {
            return zahl;
        }
    }
    return std::nullopt;
}

// `#define …_CODES {65, 66, 70}` as the layout export writes a list with gaps.
[[nodiscard]] std::vector<int> codeMakro(std::string_view text)
{
    const std::size_t p = text.find("_CODES {");
    if (p == std::string_view::npos) {
        return {};
    }
    // On the #define's own line, or none.
    const std::size_t ende = text.find('}', p);
    if (ende == std::string_view::npos || text.substr(p, ende - p).find('\n') != std::string_view::npos) {
        return {};
    }
    std::vector<int> codes;
    for (std::size_t i = p + 8; i < ende;) {
        if (codes.size() == 256) {
            return {}; // more codes than a project holds: no list of its codes
        }
        int zahl = 0;
        const auto [zeiger, fehler] = std::from_chars(text.data() + i, text.data() + ende, zahl);
        // One bad entry drops the whole list, and the caller then falls back to counting codes up.
        if (fehler != std::errc{} || zahl < 0 || zahl > 255) {
            return {};
        }
        codes.push_back(zahl);
        i = static_cast<std::size_t>(zeiger - text.data());
        while (i < ende && (text[i] == ',' || text[i] == ' ')) {
            ++i;
        }
    }
    return codes;
}

// Whether the text is assembler: a line that starts (after blanks) with .db.
[[nodiscard]] bool istAsm(std::string_view text)
{
    for (std::size_t p = text.find(".db"); p != std::string_view::npos; p = text.find(".db", p + 1)) {
        std::size_t a = p;
        // Steps back over blanks to see what stands before: `x.db` stops at the x and does not
        // count.
        while (a > 0 && (text[a - 1] == ' ' || text[a - 1] == '\t')) {
            --a;
        }
        if (a == 0 || text[a - 1] == '\n') {
            return true;
        }
    }
    return false;
}

} // namespace

Ergebnis<std::unique_ptr<Quelle>> tabelleOeffnen(std::string_view text, const Tabellenangabe& angabe,
                                                 const Anfrage& anfrage, std::string_view was)
{
    const bool assembler = istAsm(text);
    const auto bytes = Export::bytesLesen(assembler ? Export::Format::Asm : Export::Format::C, text);
    if (!bytes) {
        return geraeteFehler(anfrage, was, bytes.meldung());
    }
    const int breite = angabe.breite > 0 ? angabe.breite : makro(text, "_WIDTH").value_or(0);
    const int hoehe = angabe.hoehe > 0 ? angabe.hoehe : makro(text, "_HEIGHT").value_or(0);
    // A cell named nowhere arrives as 0 and is refused here, before the size is used to divide the
    // bytes.
    if (auto ok = Export::dimensionPruefen(breite, hoehe, true); !ok || breite <= 0 || hoehe <= 0) {
        return geraeteFehler(anfrage, was, "die Datei nennt keine Zelle; --dimension BREITExHOEHE nennt sie");
    }
    const auto je = static_cast<std::size_t>(Export::bytesJeZeichen(angabe.layout, breite, hoehe));
    // With 5 bytes a glyph, 1280 bytes are 256 glyphs, while 1282 leave 2 over and are refused.
    if (bytes->size() % je != 0) {
        return geraeteFehler(anfrage, was,
                             std::to_string(bytes->size()) + " Bytes sind keine ganze Zahl von Zeichen zu " +
                                 std::to_string(je) + " Bytes (" + std::to_string(breite) + "x" +
                                 std::to_string(hoehe) + ", " + std::string(Export::name(angabe.layout.anordnung)) +
                                 ")");
    }
    const std::size_t anzahl = bytes->size() / je;
    // An empty table passes the remainder test, as 0 % je is 0, so it needs its own check.
    if (anzahl == 0) {
        return geraeteFehler(anfrage, was, "die Tabelle enth\xC3\xA4lt kein Zeichen");
    }
    std::vector<int> codes = angabe.codes.empty() ? codeMakro(text) : angabe.codes;
    if (codes.empty()) {
        // Counted up without gaps: first code 32 and 95 glyphs give 32 to 126.
        const int erster = makro(text, "_FIRST_CODE").value_or(0);
        for (std::size_t i = 0; i < anzahl; ++i) {
            codes.push_back(erster + static_cast<int>(i));
        }
    }
    // `anzahl` is at least 1 here, so a list that passes the size test is not empty and back() and
    // front() are valid. Surplus codes are allowed and get no glyph. First code 200 with 100
    // glyphs ends at 299 and is refused.
    if (codes.size() < anzahl || codes.back() > 255 || codes.front() < 0) {
        return geraeteFehler(anfrage, was,
                             std::to_string(anzahl) + " Zeichen, aber " +
                                 (codes.size() < anzahl ? "nur " + std::to_string(codes.size()) + " Codes"
                                                        : "Codes bis " + std::to_string(codes.back()) +
                                                              ", das Projekt h\xC3\xA4lt 0 bis 255"));
    }
    Export::GeraeteSchrift schrift;
    schrift.zeilenhoehe = hoehe;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const auto bild = Export::decodieren(std::span(*bytes).subspan(i * je, je), angabe.layout, breite, hoehe);
        Export::GeraeteGlyphe g;
        g.zeichen = static_cast<std::uint32_t>(codes[i]);
        g.code = codes[i];
        g.breite = breite;
        g.hoehe = hoehe;
        // y plus height is 0 for every glyph, so all cells get the same vertical position.
        g.y = -hoehe;
        g.vorschub = breite;
        g.pixel.resize(static_cast<std::size_t>(breite * hoehe));
        for (int z = 0; z < hoehe; ++z) {
            for (int s = 0; s < breite; ++s) {
                // One entry per pixel, row after row: in a cell 5 wide, row 2, column 3 is entry
                // 13.
                g.pixel[static_cast<std::size_t>(z * breite + s)] = bild.pixel(z, s) ? 1 : 0;
            }
        }
        schrift.glyphen.push_back(std::move(g));
    }
    return geraeteQuelle(std::move(schrift), {std::string(was), false, false});
}

namespace {

[[nodiscard]] bool erkennt(std::string_view /*d*/, const Anfrage& anfrage)
{
    return anfrage.tabelle != nullptr;
}

// Needs a request that `erkennt` accepted, as the statement is dereferenced without a further
// test.
[[nodiscard]] Ergebnis<std::unique_ptr<Quelle>> oeffnen(Schriftdaten& daten, const Anfrage& anfrage)
{
    return tabelleOeffnen(daten.ansicht(), *anfrage.tabelle, anfrage, "Tabelle fester Zellen");
}

} // namespace

extern const Quellenart quelleZelltabelle{"Tabelle fester Zellen", erkennt, oeffnen};

} // namespace Import
