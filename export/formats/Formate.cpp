#include "export/formats/Formate.hpp"

#include "export/Namenstabelle.hpp"
#include "export/formats/Format.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Zusatzglyphen.hpp"

#include <algorithm>

namespace Export {

// Each format's entry stands in its own file.
#define FORMAT(wert, datei) extern const Formateintrag EINTRAG_##wert;
#include "export/formats/Liste.inc"
#undef FORMAT

namespace {

// The entries copied into one array on first use, after every entry is initialized.
std::span<const Formateintrag> liste()
{
    static const Formateintrag formate[] = {
#define FORMAT(wert, datei) EINTRAG_##wert,
#include "export/formats/Liste.inc"
#undef FORMAT
    };
    return formate;
}

} // namespace

std::span<const Formateintrag> formate()
{
    return liste();
}

const Formateintrag& formatEintrag(Format f)
{
    // The list is in the order of the enum it makes.
    const auto alle = liste();
    const auto i = static_cast<std::size_t>(f);
    return i < alle.size() ? alle[i] : alle[0];
}

std::string_view name(Format f)
{
    return formatEintrag(f).name;
}

Ergebnis<Format> formatLesen(std::string_view text)
{
    const auto f = namenLesen(formate(), text, "unbekanntes Format");
    if (!f) {
        return Ergebnis<Format>::fehler(f.meldung());
    }
    return (*f)->format;
}

std::string dateiName(const Ausgabe& ausgabe)
{
    return ausgabe.name + std::string(formatEintrag(ausgabe.format).endung);
}

namespace {

// A writer that is not made for cells beyond the grid's frame or for characters beyond the
// 256 codes says so in its entry; such a set is refused before anything is written.
[[nodiscard]] Status zelleImRahmen(const Formateintrag& eintrag, const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                   const Ausgabe& ausgabe)
{
    if (!ausgabe.unicode.empty() && !eintrag.nimmtZusatzglyphen) {
        // Nothing is written that silently lacks what was asked for; the user is told where
        // those characters can go.
        std::string andere;
        for (const Formateintrag& e : formate()) {
            if (e.nimmtZusatzglyphen) {
                andere += (andere.empty() ? "" : ", ") + std::string(e.name);
            }
        }
        return Status::fehler(std::string(eintrag.name) +
                              " nimmt keine Zeichen au\xC3\x9F"
                              "erhalb der 256 Codes: " +
                              Codeauswahl::unicodeText(ausgabe.unicode) + " (es h\xC3\xA4lt nur die 256 Codes; " +
                              "diese Zeichen schreiben die Formate " + andere + ")");
    }
    const auto& d = satz.DIMENSION2;
    const long long pixel = static_cast<long long>(d.BREITE) * d.HOEHE;
    if (pixel <= MODUL_ALLGEMEIN::ANZAHL_ZELLEN || eintrag.grosseZellen) {
        return erledigt();
    }
    return Status::fehler(std::string(eintrag.name) + " nur bis " + std::to_string(MODUL_ALLGEMEIN::ANZAHL_ZELLEN) +
                          " Pixel je Glyphe: " + MODUL_ALLGEMEIN::dimensionText(d) + " hat " + std::to_string(pixel));
}

} // namespace

Status nimmtAn(const Formateintrag& eintrag, const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe)
{
    if (const auto rahmen = zelleImRahmen(eintrag, satz, ausgabe); !rahmen) {
        return rahmen;
    }
    if (eintrag.pruefen != nullptr) {
        return eintrag.pruefen(satz, ausgabe);
    }
    const auto text = eintrag.schreiben(satz, ausgabe);
    return text ? erledigt() : Status::fehler(text.meldung());
}

void zeichenAufCodes(const MODUL_ALLGEMEIN::Zeichensatz& satz, Ausgabe& ausgabe)
{
    if (ausgabe.unicode.empty()) {
        return;
    }
    const auto gelistet = [&](char32_t z) {
        return std::any_of(ausgabe.unicode.begin(), ausgabe.unicode.end(),
                           [z](const Codeauswahl::Bereich& b) { return z >= b.von && z <= b.bis; });
    };
    // The page maps at most 256 characters: found from the codes, not from the ranges.
    std::vector<char32_t> zuCodes;
    std::vector<int> codes = ausgabe.codes.folge();
    for (int c = 0; c < MODUL_ALLGEMEIN::ANZAHL_CODES; ++c) {
        const auto z = Glyphen::zeichen(satz.METRIK.codeseite, static_cast<std::uint8_t>(c));
        if (z && Glyphen::codeDerSeite(satz.METRIK.codeseite, *z) == c && gelistet(*z)) {
            zuCodes.push_back(*z);
            codes.push_back(c);
        }
    }
    if (zuCodes.empty()) {
        return;
    }
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    ausgabe.codes = codesAusListe(codes);
    // What is left of the ranges once those characters are taken out.
    std::sort(zuCodes.begin(), zuCodes.end());
    std::vector<Codeauswahl::Bereich> rest;
    for (const Codeauswahl::Bereich& b : ausgabe.unicode) {
        char32_t von = b.von;
        for (auto it = std::lower_bound(zuCodes.begin(), zuCodes.end(), b.von); it != zuCodes.end() && *it <= b.bis;
             ++it) {
            if (*it > von) {
                rest.push_back({von, *it - 1});
            }
            von = *it + 1;
        }
        if (von <= b.bis) {
            rest.push_back({von, b.bis});
        }
    }
    ausgabe.unicode = std::move(rest);
}

Ergebnis<std::string> ausgabeText(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe)
{
    const auto& eintrag = formatEintrag(ausgabe.format);
    if (const auto rahmen = zelleImRahmen(eintrag, satz, ausgabe); !rahmen) {
        return Ergebnis<std::string>::fehler(rahmen.meldung());
    }
    return eintrag.schreiben(satz, ausgabe);
}

Ergebnis<GlyphVorschau> glyphVorschau(const Glyphen::Bitmap& glyphe, const Ausgabe& ausgabe, int code,
                                      const Glyphen::Metrik& metrik)
{
    using E = Ergebnis<GlyphVorschau>;
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {static_cast<std::int16_t>(glyphe.breite()), static_cast<std::int16_t>(glyphe.hoehe())};
    satz.METRIK = metrik;
    const int c = std::clamp(code, 0, MODUL_ALLGEMEIN::ANZAHL_CODES - 1);
    satz.SYMBOLE[static_cast<std::size_t>(c)] = glyphe.alsBittext();
    Ausgabe eine = ausgabe;
    eine.codes = {c, c};
    eine.codeseite = metrik.codeseite;
    // A glyph the format leaves out on purpose (a preset, a code without a character) is
    // drawn as the nothing the file holds; the dialog says why.
    const Formateintrag& eintrag = formatEintrag(ausgabe.format);
    if (eintrag.laesstAus != nullptr && eintrag.laesstAus(satz, eine, c)) {
        return GlyphVorschau{{}, Glyphen::Bitmap(glyphe.breite(), glyphe.hoehe())};
    }
    const auto text = ausgabeText(satz, eine);
    if (!text) {
        return E::fehler(text.meldung());
    }
    // A file of its own structure (BDF) has no device bytes: its picture is read back
    // through its own decoder.
    if (!formatEintrag(ausgabe.format).folgtLayout()) {
        auto glyphen = decodieren(ausgabe.format, *text, eine, glyphe.breite(), glyphe.hoehe());
        if (!glyphen) {
            return E::fehler(glyphen.meldung());
        }
        if (glyphen->size() != 1) {
            return E::fehler("Die Datei zeichnet nicht genau ein Zeichen.");
        }
        return GlyphVorschau{{}, std::move(glyphen->front())};
    }
    auto bytes = bytesLesen(ausgabe.format, *text);
    if (!bytes) {
        return E::fehler(bytes.meldung());
    }
    auto zurueck = decodieren(*bytes, ausgabe.layout, glyphe.breite(), glyphe.hoehe());
    return GlyphVorschau{std::move(*bytes), std::move(zurueck)};
}

Ergebnis<std::vector<std::uint8_t>> bytesLesen(Format format, std::string_view inhalt)
{
    return formatEintrag(format).bytesLesen(inhalt);
}

Ergebnis<std::vector<Glyphen::Bitmap>> decodieren(Format format, std::string_view inhalt, const Ausgabe& ausgabe,
                                                  int breite, int hoehe)
{
    const Formateintrag& e = formatEintrag(format);
    return e.decodieren(e, inhalt, ausgabe, breite, hoehe);
}

namespace {

std::vector<Zielbefund> eigeneBefunde(const Formateintrag& e, const Satz& satz, const Ausgabe& a)
{
    if (e.zielBefunde != nullptr) {
        return e.zielBefunde(satz, a);
    }
    if (const auto text = e.schreiben(satz, a); !text) {
        return {{true, text.meldung()}};
    }
    return {};
}

} // namespace

std::vector<Zielbefund> zielBefunde(Format format, const Satz& satz, const Ausgabe& ausgabe)
{
    const Formateintrag& e = formatEintrag(format);
    Ausgabe a = ausgabe;
    a.format = format;
    auto befunde = eigeneBefunde(e, satz, a);
    // The fixed-cell tables never held any metrics; every font format that could is named.
    if (!satz.METRIK.kerning.empty() && !e.haeltKerning && e.art != Art::Layout) {
        befunde.push_back({false, std::to_string(satz.METRIK.kerning.size()) + " Kerningpaare h\xC3\xA4lt " +
                                      std::string(e.name) + " nicht; sie werden nicht geschrieben."});
    }
    return befunde;
}

} // namespace Export
