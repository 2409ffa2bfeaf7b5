/*
 * Compares the glyphs drawn by an exported file with the project's and gathers every differing
 * code instead of stopping at the first. layoutVergleichen works on raw bytes in a display layout
 * and also encodes matching pictures again to find stray bits. bilderVergleichen uses the format's
 * own decoder, then compares advances where the format has them, and lets zusatzVergleichen append
 * the glyphs beyond the codes. Both describe differing pixels through bildAbweichung, and
 * layoutZeilen turns the findings into text. Expected and decoded glyphs are matched by index, so
 * both sides must keep the order of the chosen codes.
 */
#include "check/LayoutVerify.hpp"

#include "check/Pruefung.hpp"
#include "export/formats/Formate.hpp"
#include "glyphs/Glyphbox.hpp"
#include "glyphs/Zusatzglyphen.hpp"

#include <cstdio>
#include <optional>

namespace Verify {
namespace {

// Two digits with a leading zero: 7 gives "0x07", which with its end mark takes 5 of the 8 bytes.
[[nodiscard]] std::string hex(std::uint8_t wert)
{
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "0x%02X", wert);
    return puffer;
}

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

// The first row where two pictures of a code differ, and how many do; nothing when they
// agree.
[[nodiscard]] std::optional<LayoutAbweichung> bildAbweichung(int code, const Glyphen::Bitmap& soll,
                                                             const Glyphen::Bitmap& ist)
{
    if (soll == ist) {
        return std::nullopt;
    }
    LayoutAbweichung a;
    a.code = code;
    // -1 marks that no differing row has been met yet; the first one replaces it.
    a.zeile = -1;
    for (int z = 0; z < soll.hoehe(); ++z) {
        std::string sollZeile = zeilenBild(soll, z);
        std::string istZeile = zeilenBild(ist, z);
        if (sollZeile == istZeile) {
            continue;
        }
        ++a.zeilenAnders;
        // Just the first differing row is kept as text while the count goes on: if rows 3, 4 and 9
        // differ, zeile is 3 and zeilenAnders is 3.
        if (a.zeile < 0) {
            a.zeile = z;
            a.erwartet = std::move(sollZeile);
            a.gefunden = std::move(istZeile);
        }
    }
    return a;
}

// The extra glyphs among the characters chosen, as the file holds them by code point.
[[nodiscard]] Status zusatzVergleichen(const MODUL_ALLGEMEIN::Zeichensatz& satz, std::string_view datei,
                                       const Export::Ausgabe& ausgabe, std::vector<LayoutAbweichung>& abweichungen)
{
    const auto glyphen = zusatzGlyphen(satz, ausgabe.unicode);
    // This must come before the look at zusatzLesen: a format that cannot read extra glyphs is
    // still fine for a project and choice that have none.
    if (glyphen.empty()) {
        return erledigt();
    }
    const Export::Formateintrag& eintrag = Export::formatEintrag(ausgabe.format);
    if (eintrag.zusatzLesen == nullptr) {
        return Status::fehler("die Zeichen au\xC3\x9F"
                              "erhalb der 256 Codes liest verify aus " +
                              std::string(eintrag.name) + " nicht");
    }
    std::vector<char32_t> gefragt;
    gefragt.reserve(glyphen.size());
    for (const auto* z : glyphen) {
        gefragt.push_back(z->codepunkt);
    }
    const auto gefunden = eintrag.zusatzLesen(datei, ausgabe, gefragt, satz.DIMENSION2.BREITE, satz.DIMENSION2.HOEHE);
    if (!gefunden) {
        return Status::fehler(gefunden.meldung());
    }
    // The loop below pairs request and answer by index, so a shorter answer would be read past its
    // end.
    if (gefunden->size() != glyphen.size()) {
        return Status::fehler(std::to_string(gefunden->size()) + " Zusatzglyphen statt " +
                              std::to_string(glyphen.size()));
    }
    for (std::size_t i = 0; i < glyphen.size(); ++i) {
        const Glyphen::Zusatzglyphe& soll = *glyphen[i];
        const Export::Zusatzbild& ist = (*gefunden)[i];
        const int vorschub = Glyphen::vorschub(satz, soll);
        LayoutAbweichung a;
        // A negative code tells layoutZeilen's naming to go by codepunkt; 0 would be a real code.
        a.code = -1;
        a.codepunkt = soll.codepunkt;
        if (!ist.vorhanden) {
            a.vorschub = "fehlt in der Datei (Vorschub " + std::to_string(vorschub) + ")";
        } else if (auto bild = bildAbweichung(-1, soll.bild, ist.bild)) {
            a = std::move(*bild);
            // The move replaced the whole finding, including the code point set before, so it is
            // set again; the code is -1 already because bildAbweichung was given that.
            a.codepunkt = soll.codepunkt;
        } else if (ist.vorschub >= 0 && ist.vorschub != vorschub) {
            // Reached with equal pictures and an advance of 0 or more; a negative one means there
            // is none to compare and is passed over.
            a.vorschub = "Vorschub " + std::to_string(ist.vorschub) + " statt " + std::to_string(vorschub);
        } else {
            continue;
        }
        abweichungen.push_back(std::move(a));
    }
    return erledigt();
}

} // namespace

Ergebnis<std::vector<LayoutAbweichung>> bilderVergleichen(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                          std::string_view datei, const Export::Ausgabe& ausgabe)
{
    using E = Ergebnis<std::vector<LayoutAbweichung>>;
    const Export::Formateintrag& eintrag = Export::formatEintrag(ausgabe.format);
    auto erwartet = Export::glyphenLesen(satz, ausgabe.codes, eintrag.grosseZellen);
    if (!erwartet) {
        return E::fehler("das Projekt l\xC3\xA4sst sich nicht exportieren: " + erwartet.meldung());
    }
    const int breite = satz.DIMENSION2.BREITE;
    const int hoehe = satz.DIMENSION2.HOEHE;
    // Index i means the same code in folge, erwartet, gefunden, weggelassen and, if filled,
    // vorschuebe.
    const auto folge = ausgabe.codes.folge();
    // What the writer leaves out on purpose is expected empty.
    std::vector<bool> weggelassen(folge.size(), false);
    if (eintrag.laesstAus != nullptr) {
        for (std::size_t i = 0; i < folge.size(); ++i) {
            if (eintrag.laesstAus(satz, ausgabe, folge[i])) {
                (*erwartet)[i] = Glyphen::Bitmap(breite, hoehe);
                // Remembered because the empty picture alone does not tell a glyph left out on
                // purpose from one that is written empty; the missing-glyph test below needs the
                // difference.
                weggelassen[i] = true;
            }
        }
    }
    // A file keyed by character is read with the project's own code page.
    Export::Ausgabe gelesen = ausgabe;
    gelesen.codeseite = satz.METRIK.codeseite;
    const auto gefunden = Export::decodieren(ausgabe.format, datei, gelesen, breite, hoehe);
    if (!gefunden) {
        return E::fehler("keine Ausgabe im Format " + std::string(Export::name(ausgabe.format)) + ": " +
                         gefunden.meldung());
    }
    // A file that holds advances of its own has them compared too.
    std::vector<int> vorschuebe;
    if (eintrag.vorschuebeLesen != nullptr) {
        auto v = eintrag.vorschuebeLesen(datei, gelesen, breite, hoehe);
        if (!v) {
            return E::fehler("keine Ausgabe im Format " + std::string(Export::name(ausgabe.format)) + ": " +
                             v.meldung());
        }
        vorschuebe = std::move(*v);
    }
    // Checked before the loop, which reads both lists with one index. Wrong options are a likely
    // cause, hence the question in the message.
    if (gefunden->size() != erwartet->size()) {
        return E::fehler(std::to_string(gefunden->size()) + " Zeichen statt " + std::to_string(erwartet->size()) +
                         "; passen --codes und die Optionen zur Ausgabe?");
    }
    std::vector<LayoutAbweichung> abweichungen;
    for (std::size_t i = 0; i < folge.size(); ++i) {
        if (auto a = bildAbweichung(folge[i], (*erwartet)[i], (*gefunden)[i])) {
            abweichungen.push_back(std::move(*a));
            // One finding per code: where the pixels differ, the advance is not looked at.
            continue;
        }
        const int soll = Glyphen::vorschub(satz, folge[i]);
        // Without advances from the file the list is empty and ist takes the expected value, so
        // neither branch below applies. With them, 9 against an expected 12 is reported, and a
        // negative value means the file has no such glyph.
        const int ist = i < vorschuebe.size() ? vorschuebe[i] : soll;
        if (ist >= 0 && ist != soll) {
            LayoutAbweichung a;
            a.code = folge[i];
            a.vorschub = "Vorschub " + std::to_string(ist) + " statt " + std::to_string(soll);
            abweichungen.push_back(std::move(a));
        } else if (ist < 0 && i < vorschuebe.size() && !weggelassen[i]) {
            // A glyph the writer writes, empty ones too (the space), is missing from the file.
            LayoutAbweichung a;
            a.code = folge[i];
            a.vorschub = "fehlt in der Datei (Vorschub " + std::to_string(soll) + ")";
            abweichungen.push_back(std::move(a));
        }
    }
    // Runs last, so the extra glyphs' findings follow those of the codes. An error here discards
    // the findings gathered so far and returns the message alone.
    if (const auto zusatz = zusatzVergleichen(satz, datei, gelesen, abweichungen); !zusatz) {
        return E::fehler("keine Ausgabe im Format " + std::string(Export::name(ausgabe.format)) + ": " +
                         zusatz.meldung());
    }
    return abweichungen;
}

Ergebnis<std::vector<LayoutAbweichung>> layoutVergleichen(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                          std::string_view datei, const LayoutPruefling& pruefling)
{
    using E = Ergebnis<std::vector<LayoutAbweichung>>;
    // Reading and decoding must get the same setting for large cells, or one side could refuse a
    // size the other takes.
    const bool gross = Export::formatEintrag(pruefling.format).grosseZellen;
    const auto erwartet = Export::glyphenLesen(satz, pruefling.codes, gross);
    if (!erwartet) {
        return E::fehler("das Projekt l\xC3\xA4sst sich nicht exportieren: " + erwartet.meldung());
    }
    const auto bytes = Export::bytesLesen(pruefling.format, datei);
    if (!bytes) {
        return E::fehler("keine Ausgabe im Format " + std::string(Export::name(pruefling.format)) + ": " +
                         bytes.meldung());
    }
    const auto gefunden = Export::satzDecodieren(*bytes, pruefling.layout, satz.DIMENSION2.BREITE,
                                                 satz.DIMENSION2.HOEHE, pruefling.codes, gross);
    if (!gefunden) {
        return E::fehler(gefunden.meldung() + "; passen --layout und --codes zur Ausgabe?");
    }
    std::vector<LayoutAbweichung> abweichungen;
    const int breite = satz.DIMENSION2.BREITE;
    const int hoehe = satz.DIMENSION2.HOEHE;
    // Bytes per glyph; glyph i starts at i * je. With 16 bytes each, byte 5 of glyph 2 is at 2 *
    // 16 + 5 = 37.
    const auto je = static_cast<std::size_t>(Export::bytesJeZeichen(pruefling.layout, breite, hoehe));
    for (std::size_t i = 0; i < erwartet->size(); ++i) {
        const auto& soll = (*erwartet)[i];
        const auto& ist = (*gefunden)[i];
        if (soll == ist) {
            // The decoder ignores bits beyond the picture; written again, they are 0.
            const auto wieder = Export::codieren(ist, pruefling.layout);
            for (std::size_t k = 0; k < je; ++k) {
                const std::uint8_t gelesen = (*bytes)[i * je + k];
                if (gelesen != wieder[k]) {
                    LayoutAbweichung a;
                    a.code = pruefling.codes.code(static_cast<int>(i));
                    a.zeile = 0;
                    a.ungenutzt = "Byte " + std::to_string(k) + " (" +
                                  Export::byteOrt(pruefling.layout, breite, hoehe, static_cast<int>(k)) + ") ist " +
                                  hex(gelesen) + ", geschrieben w\xC3\xBCrde " + hex(wieder[k]);
                    abweichungen.push_back(std::move(a));
                    // The first such byte stands for the glyph; further ones are not listed.
                    break;
                }
            }
            continue;
        }
        // The optional can be dereferenced without a test: bildAbweichung is empty for equal
        // pictures alone, and those took the branch above.
        abweichungen.push_back(*bildAbweichung(pruefling.codes.code(static_cast<int>(i)), soll, ist));
    }
    return abweichungen;
}

std::vector<std::string> layoutZeilen(const std::vector<LayoutAbweichung>& abweichungen)
{
    // Every line is first worded as a pixel difference; findings whose pixels agree have empty row
    // texts and are reworded below.
    std::vector<std::string> aus = begrenzteZeilen(
        abweichungen, [](const LayoutAbweichung& a) { return "erwartet " + a.erwartet + ", gefunden " + a.gefunden; });
    // A finding of unused bits names its byte, not a row of pixels.
    for (std::size_t i = 0; i < aus.size() && i < abweichungen.size(); ++i) {
        const std::string name = glyphName(abweichungen[i].code, abweichungen[i].codepunkt);
        if (!abweichungen[i].vorschub.empty()) {
            aus[i] = name + ": " + abweichungen[i].vorschub;
        } else if (!abweichungen[i].ungenutzt.empty()) {
            aus[i] = name + ": ungenutzte Bits gesetzt: " + abweichungen[i].ungenutzt;
        }
    }
    return aus;
}

} // namespace Verify
