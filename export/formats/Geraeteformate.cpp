/*
 * Turns a character set and its output options into a device font of glyph boxes, line metrics and
 * kerning, and reads such fonts back as bitmaps. The centre is auszug: it picks the codes, drops
 * presets, has geraeteSchrift build the glyphs and then appends the extra glyphs. Header notes,
 * findings and the reasons for omissions report on that same choice, so a changed rule there has
 * to be changed in them too. Reading goes the other way through geraetDecodieren, which repeats
 * the code selection and matches glyphs by number. What differs between formats comes from the
 * entry looked up by ausgabe.format.
 */
#include "export/formats/Geraeteformate.hpp"

#include "export/CQuelltext.hpp"
#include "export/formats/Formate.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Glyphbox.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <optional>

namespace Export {
namespace {

// A glyph's box as the device fonts place it, and its picture: the writers pack the box's rows
// straight from the picture.
void boxSetzen(GeraeteGlyphe& g, const Glyphen::Glyphbox& box, const Glyphen::Bitmap& bild)
{
    g.breite = box.w;
    g.hoehe = box.h;
    g.x = box.links;
    // y counts downwards from the baseline and oberkante upwards, hence the sign. With an ascent
    // of 12, a box whose top is 9 above the baseline gets y = -9, and geraetDecodieren draws its
    // first row at 12 - 9 = 3.
    g.y = -box.oberkante;
    g.vorschub = box.vorschub;
    // Where the box starts inside bild, used to find its pixels; x and y above say where the box
    // is drawn relative to pen and baseline.
    g.bildX = box.x;
    g.bildY = box.y;
    g.bild = bild;
}

// Writes codes singly, so 65, 66, 67 stays that way; codeBereichText folds such a run into 65-67.
std::string codeListe(const std::vector<int>& codes)
{
    std::string s;
    for (const int c : codes) {
        s += (s.empty() ? "" : ", ") + std::to_string(c);
    }
    return s;
}

// The set's pairs between glyphs of the font, by the glyphs' characters.
std::vector<GeraeteKernpaar> kernpaare(const Satz& satz, const GeraeteSchrift& schrift)
{
    // Indexed by code; an entry stays empty when the font has no glyph for that code. Extra glyphs
    // carry code -1 and are skipped, as they have no place in this table.
    std::array<std::optional<std::uint32_t>, MODUL_ALLGEMEIN::ANZAHL_CODES> zeichen{};
    for (const auto& g : schrift.glyphen) {
        if (g.code >= 0) {
            zeichen[static_cast<std::size_t>(g.code)] = g.zeichen;
        }
    }
    std::vector<GeraeteKernpaar> paare;
    for (const auto& p : satz.METRIK.kerning) {
        // The mask keeps the index within 0 to 255 even for a negative value: -28 reads entry 228.
        const auto& l = zeichen[static_cast<std::size_t>(p.links & 0xFF)];
        const auto& r = zeichen[static_cast<std::size_t>(p.rechts & 0xFF)];
        // A pair is dropped when either side was left out of the font, so no pair names a missing
        // glyph.
        if (l && r) {
            paare.push_back({*l, *r, p.wert});
        }
    }
    std::sort(paare.begin(), paare.end(),
              [](const auto& a, const auto& b) { return std::pair(a.links, a.rechts) < std::pair(b.links, b.rechts); });
    return paare;
}

// Why a font of these codes would hold no glyph.
std::string leerGrund(const Satz& satz, const Schriftauszug& a)
{
    // With nothing left out on either list, the selection itself was empty.
    if (a.ohneZeichen.empty() && a.vorbelegt.empty()) {
        return "kein Code gewählt";
    }
    std::string s = "keine Glyphe zu schreiben: ";
    if (!a.ohneZeichen.empty()) {
        s.append(a.ohneZeichen.size() == 1 ? "Code " : "die Codes ").append(codeBereichText(a.ohneZeichen));
        s.append(a.ohneZeichen.size() == 1 ? " hat in " : " haben in ");
        s.append(Glyphen::codeseitenName(satz.METRIK.codeseite)).append(" kein Zeichen");
    }
    if (!a.vorbelegt.empty()) {
        s.append(a.ohneZeichen.empty() ? "" : ", ").append(a.vorbelegt.size() == 1 ? "Code " : "die Codes ");
        s.append(codeBereichText(a.vorbelegt));
        s.append(a.vorbelegt.size() == 1 ? " ist noch vorbelegt (--keep-empty schreibt ihn)"
                                         : " sind noch vorbelegt (--keep-empty schreibt sie)");
    }
    return s;
}

} // namespace

std::vector<std::string> kopfHinweise(const Satz& satz, const Ausgabe& ausgabe, const Schriftauszug& a)
{
    std::vector<std::string> h;
    if (!ausgabe.quelle.empty()) {
        // Rows count from 0, so an ascent of 12 puts the baseline under row 11.
        h.push_back("Aus " + ausgabe.quelle + (ausgabe.datum.empty() ? "" : ", " + ausgabe.datum) + ", Zelle " +
                    MODUL_ALLGEMEIN::dimensionText(satz.DIMENSION2) + ", Grundlinie unter Zeile " +
                    std::to_string(Glyphen::aufstieg(satz) - 1));
    }
    if (nachZeichen(ausgabe)) {
        h.push_back("Zeichen nach " + std::string(Glyphen::codeseitenName(satz.METRIK.codeseite)));
    }
    if (!a.ohneZeichen.empty()) {
        h.push_back("Ohne Zeichen in der Codeseite, weggelassen: Codes " + codeListe(a.ohneZeichen));
    }
    if (!ausgabe.unicode.empty()) {
        // The number of extra glyphs really appended, which can be smaller than the number of
        // characters the ranges span.
        const auto zusatz = std::count_if(a.schrift.glyphen.begin(), a.schrift.glyphen.end(),
                                          [](const GeraeteGlyphe& g) { return g.code < 0; });
        h.push_back("Zeichen au\xC3\x9F"
                    "erhalb der Codes: " +
                    std::to_string(zusatz) + " aus " + Codeauswahl::unicodeText(ausgabe.unicode));
    }
    if (!a.vorbelegt.empty()) {
        h.push_back("Nie gestaltet (vorbelegt), weggelassen: " + std::to_string(a.vorbelegt.size()) +
                    (a.vorbelegt.size() == 1 ? " Code, " : " Codes, ") + codeBereichText(a.vorbelegt));
    }
    return h;
}

bool istVorbelegt(const Satz& satz, int code)
{
    // The range test comes first because the code is used as an index; a code outside the set
    // counts as not preset.
    return code >= 0 && code < MODUL_ALLGEMEIN::ANZAHL_CODES &&
           MODUL_ALLGEMEIN::istVorbelegung(satz.SYMBOLE[static_cast<std::size_t>(code)], satz.DIMENSION2);
}

Ergebnis<Schriftauszug> auszug(const Satz& satz, const Ausgabe& ausgabe)
{
    std::vector<int> codes = gewaehlteCodes(ausgabe, satz.DIMENSION2.HOEHE);
    std::vector<int> vorbelegt;
    if (!ausgabe.leereBehalten) {
        const std::string symbol = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
        // The predicate also records what it removes, for the later messages. Codes outside the
        // set are kept on purpose, so that geraeteSchrift rejects them with an error instead of
        // their vanishing here.
        std::erase_if(codes, [&](int c) {
            const bool aus =
                c >= 0 && c < MODUL_ALLGEMEIN::ANZAHL_CODES && satz.SYMBOLE[static_cast<std::size_t>(c)] == symbol;
            if (aus) {
                vorbelegt.push_back(c);
            }
            return aus;
        });
    }
    auto a = geraeteSchrift(satz, codes, nachZeichen(ausgabe));
    if (!a) {
        return a;
    }
    // Appended after geraeteSchrift has built the kerning, so pairs join glyphs of codes only. The
    // extra glyphs stand behind those of the codes, and the list as a whole need not be sorted by
    // character.
    zusatzglyphenAnhaengen(satz, ausgabe.unicode, a->schrift);
    a->vorbelegt = std::move(vorbelegt);
    // Tested after appending, so a font made of extra glyphs alone is accepted. The preset list
    // must already be in place, since leerGrund reads it.
    if (a->schrift.glyphen.empty()) {
        return Ergebnis<Schriftauszug>::fehler(leerGrund(satz, *a));
    }
    return a;
}

bool nachZeichen(const Ausgabe& ausgabe)
{
    // One character beyond the codes switches the whole font to character numbers. Otherwise both
    // numberings would mix, and code 200 could not be told from U+00C8.
    return formatEintrag(ausgabe.format).nachZeichen || !ausgabe.unicode.empty();
}

void zusatzglyphenAnhaengen(const Satz& satz, const std::vector<Codeauswahl::Bereich>& bereiche,
                            GeraeteSchrift& schrift)
{
    for (const Codeauswahl::Bereich& b : bereiche) {
        for (const Glyphen::Zusatzglyphe& z : satz.ZUSATZ.bereich(b.von, b.bis)) {
            GeraeteGlyphe g;
            // Marks a glyph without a code; kernpaare and kopfHinweise test for the negative
            // value.
            g.code = -1;
            g.zeichen = static_cast<std::uint32_t>(z.codepunkt);
            boxSetzen(g, Glyphen::box(satz, z), z.bild);
            schrift.glyphen.push_back(std::move(g));
        }
    }
}

// The device's bytes of a C file: the values of the array `name` names.
Ergebnis<std::vector<std::uint8_t>> arrayBytes(std::string_view inhalt, std::string_view typ, bool endetMit)
{
    using E = Ergebnis<std::vector<std::uint8_t>>;
    const auto code = CQuelltext::ohneKommentare(inhalt);
    if (!code) {
        return E::fehler(code.meldung());
    }
    const std::string c = CQuelltext::ersteZweige(*code);
    // The first uint8_t array whose name ends as asked ("Bitmaps", "glyph_bitmap", "_cgram").
    for (std::size_t p = c.find("uint8_t "); p != std::string::npos; p = c.find("uint8_t ", p + 1)) {
        // Skips the 8 characters of "uint8_t ". In "uint8_t *p" the name read next is empty, which
        // does not match a wanted name, and the search goes on.
        std::size_t a = p + 8;
        std::size_t e = a;
        while (e < c.size() && (std::isalnum(static_cast<unsigned char>(c[e])) != 0 || c[e] == '_')) {
            ++e;
        }
        const std::string_view name = std::string_view(c).substr(a, e - a);
        if (endetMit ? name.ends_with(typ) : name == typ) {
            const auto inhaltArray = CQuelltext::initialisierer(c, name);
            // The limits 0 and 0xFF are what a byte holds, so the copy below loses nothing. The
            // first matching array decides: if its values cannot be read, the error is returned
            // and no later array is tried.
            const auto zahlen = inhaltArray ? CQuelltext::zahlen(*inhaltArray, 0, 0xFF)
                                            : Ergebnis<std::vector<std::int64_t>>::fehler(std::string(name) + " fehlt");
            if (!zahlen) {
                return E::fehler(std::string(name) + ": " + zahlen.meldung());
            }
            return std::vector<std::uint8_t>(zahlen->begin(), zahlen->end());
        }
    }
    return E::fehler("kein uint8_t-Array …" + std::string(typ) + " in der Datei");
}

Ergebnis<Schriftauszug> geraeteSchrift(const Satz& satz, const std::vector<int>& codes, bool unicode)
{
    using E = Ergebnis<Schriftauszug>;
    const int breite = satz.DIMENSION2.BREITE;
    const int hoehe = satz.DIMENSION2.HOEHE;
    const int aufstieg = Glyphen::aufstieg(satz);
    Schriftauszug a;
    a.schrift.zeilenhoehe = hoehe;
    // A cell 16 high with an ascent of 12 leaves 4 rows below the baseline; geraetDecodieren
    // subtracts this again to recover the ascent.
    a.schrift.unterlaenge = hoehe - aufstieg;
    a.schrift.glyphen.reserve(codes.size());
    for (const int code : codes) {
        if (code < 0 || code >= MODUL_ALLGEMEIN::ANZAHL_CODES) {
            return E::fehler("Code " + std::to_string(code) + " gibt es nicht");
        }
        const auto& text = satz.SYMBOLE[static_cast<std::size_t>(code)];
        // The symbol holds one character per pixel, so an 8 by 16 cell needs 128. This runs before
        // the character lookup, so a wrong length is an error even for a code that would be left
        // out.
        if (static_cast<long>(text.size()) != static_cast<long>(breite) * hoehe) {
            return E::fehler("Code " + std::to_string(code) + " hat " + std::to_string(text.size()) +
                             " Zeichen statt " + std::to_string(breite * hoehe) + " für " +
                             MODUL_ALLGEMEIN::dimensionText(satz.DIMENSION2));
        }
        GeraeteGlyphe g;
        g.code = code;
        g.zeichen = static_cast<std::uint32_t>(code);
        if (unicode) {
            const auto z = Glyphen::glyphZeichen(satz.METRIK.codeseite, static_cast<std::uint8_t>(code));
            if (!z) {
                // Not an error: the code is noted for the messages and the remaining codes go on.
                a.ohneZeichen.push_back(code);
                continue;
            }
            g.zeichen = static_cast<std::uint32_t>(*z);
        }
        const auto bild = Glyphen::exportBild(satz, code);
        boxSetzen(g, Glyphen::box(bild, aufstieg, Glyphen::vorschub(satz, code)), bild);
        a.schrift.glyphen.push_back(std::move(g));
    }
    // Has to follow the loop, because the pairs are filtered by the glyphs that were actually
    // added.
    a.schrift.kerning = kernpaare(satz, a.schrift);
    return a;
}

std::vector<int> gewaehlteCodes(const Ausgabe& ausgabe, int hoehe)
{
    const auto standard = formatEintrag(ausgabe.format).standardCodes;
    // A selection equal to a default Codes counts as no choice, so the format's own codes for this
    // height apply, even if the caller set those same values explicitly.
    if (standard != nullptr && ausgabe.codes == Codes{}) {
        return standard(hoehe);
    }
    std::vector<int> codes;
    const int anzahl = ausgabe.codes.anzahl();
    codes.reserve(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        codes.push_back(ausgabe.codes.code(i));
    }
    return codes;
}

Ergebnis<GeraeteSchrift> auszugsSchrift(const Satz& satz, const Ausgabe& ausgabe)
{
    auto a = auszug(satz, ausgabe);
    if (!a) {
        return Ergebnis<GeraeteSchrift>::fehler(a.meldung());
    }
    return std::move(a->schrift);
}

Ergebnis<GeraeteSchrift> schriftErwartet(const Formateintrag& eintrag, const Satz& satz, const Ausgabe& ausgabe)
{
    Ausgabe a = ausgabe;
    // The helpers look the entry up by ausgabe.format, so the copy must name this entry, or the
    // codes and numbering of another format would be used.
    a.format = eintrag.format;
    return eintrag.schriftErwartet != nullptr ? eintrag.schriftErwartet(satz, a) : auszugsSchrift(satz, a);
}

Ergebnis<GeraeteSchrift> gefragtLesen(const Formateintrag& eintrag, std::string_view inhalt, const Anfrage& anfrage)
{
    // Without a reader for requests the whole file is read, so the result may hold glyphs nobody
    // asked for; callers have to search it.
    return eintrag.schriftGefragtLesen != nullptr ? eintrag.schriftGefragtLesen(inhalt, anfrage)
                                                  : eintrag.schriftLesen(inhalt);
}

Ergebnis<std::vector<Glyphen::Bitmap>> geraetDecodieren(const Formateintrag& eintrag, std::string_view inhalt,
                                                        const Ausgabe& ausgabe, int breite, int hoehe)
{
    using E = Ergebnis<std::vector<Glyphen::Bitmap>>;
    Ausgabe eigene = ausgabe;
    eigene.format = eintrag.format;
    // Each code's glyph, by its code or its character; a code without one finds none.
    std::vector<std::uint32_t> gesucht;
    // Must pick the same codes in the same order as the writer did. Presets stay in the list, so
    // the result has one bitmap per selected code and positions keep matching.
    for (const int code : gewaehlteCodes(eigene, hoehe)) {
        gesucht.push_back(static_cast<std::uint32_t>(code));
        if (nachZeichen(eigene)) {
            const auto z = Glyphen::glyphZeichen(ausgabe.codeseite, static_cast<std::uint8_t>(code));
            // 0xFFFFFFFF lies above the last Unicode character, U+10FFFF, so it stands for a code
            // without a character.
            gesucht.back() = z ? static_cast<std::uint32_t>(*z) : 0xFFFFFFFFU;
        }
    }
    const auto schrift = gefragtLesen(eintrag, inhalt, Anfrage(gesucht));
    if (!schrift) {
        return E::fehler(schrift.meldung());
    }
    const int aufstieg = schrift->zeilenhoehe - schrift->unterlaenge;
    std::vector<Glyphen::Bitmap> glyphen;
    for (const std::uint32_t zeichen : gesucht) {
        // Starts blank and stays blank if the file has no such glyph; a missing glyph is not an
        // error here.
        Glyphen::Bitmap b(breite, hoehe);
        const auto g = std::find_if(schrift->glyphen.begin(), schrift->glyphen.end(),
                                    [&](const GeraeteGlyphe& x) { return x.zeichen == zeichen; });
        if (g != schrift->glyphen.end()) {
            for (int z = 0; z < g->hoehe; ++z) {
                for (int s = 0; s < g->breite; ++s) {
                    // Undoes boxSetzen: with ascent 12, y = -9 and x = 1, the box's first pixel
                    // lands in row 3, column 1.
                    b.setzen(aufstieg + g->y + z, g->x + s, g->gesetzt(z, s));
                }
            }
        }
        glyphen.push_back(std::move(b));
    }
    return glyphen;
}

std::vector<Zielbefund> schriftBefunde(const Satz& satz, const Ausgabe& ausgabe,
                                       Status (*pruefen)(const GeraeteSchrift& schrift))
{
    std::vector<Zielbefund> befunde;
    const auto a = auszug(satz, ausgabe);
    if (!a) {
        // Without a font there is nothing for pruefen to examine, so this refusal stands alone.
        // The flag is true for refusals and false for notes about omitted codes.
        return {{true, a.meldung()}};
    }
    if (const Status ok = pruefen(a->schrift); !ok) {
        befunde.push_back({true, ok.meldung()});
    }
    if (!a->ohneZeichen.empty()) {
        befunde.push_back({false, "Codes ohne Zeichen in " +
                                      std::string(Glyphen::codeseitenName(satz.METRIK.codeseite)) +
                                      " werden weggelassen: " + codeListe(a->ohneZeichen)});
    }
    if (!a->vorbelegt.empty()) {
        const bool einer = a->vorbelegt.size() == 1;
        befunde.push_back(
            {false, std::to_string(a->vorbelegt.size()) +
                        (einer ? " Code ist noch vorbelegt und wird weggelassen (--keep-empty schreibt ihn): "
                               : " Codes sind noch vorbelegt und werden weggelassen (--keep-empty "
                                 "schreibt sie): ") +
                        codeBereichText(a->vorbelegt)});
    }
    return befunde;
}

bool ohneZeichenLaesstAus(const Satz& satz, const Ausgabe& /*ausgabe*/, int code)
{
    // The cast keeps the low eight bits, so 256 would be looked up as 0; callers must pass 0 to
    // 255, as glyphVorschau does by clamping.
    return !Glyphen::zeichen(satz.METRIK.codeseite, static_cast<std::uint8_t>(code));
}

std::string_view ohneZeichenGrund(const Ausgabe& /*ausgabe*/)
{
    return "der Code hat in der Codeseite kein Zeichen";
}

bool auszugLaesstAus(const Satz& satz, const Ausgabe& ausgabe, int code)
{
    // Answers for a single code what auszug does to the list: presets go unless leereBehalten is
    // set, and codes without a character go when glyphs are numbered by character.
    return (!ausgabe.leereBehalten && istVorbelegt(satz, code)) ||
           (nachZeichen(ausgabe) && ohneZeichenLaesstAus(satz, ausgabe, code));
}

std::string_view auszugGrund(const Ausgabe& ausgabe)
{
    // The text names the same conditions as auszugLaesstAus. If presets are kept and glyphs go by
    // code, nothing is left out and the reason is empty.
    const bool zeichen = nachZeichen(ausgabe);
    if (ausgabe.leereBehalten) {
        return zeichen ? ohneZeichenGrund(ausgabe) : std::string_view{};
    }
    return zeichen ? "es ist noch die Vorbelegung, oder der Code hat in der Codeseite kein Zeichen"
                   : "es ist noch die Vorbelegung";
}

// Folds neighbours that rise by one: 1, 2, 3, 7, 9, 10 becomes "1-3, 7, 9-10". The input should be
// ascending, since 3, 2, 1 is not recognised as a run and is written singly.
std::string codeBereichText(const std::vector<int>& codes)
{
    std::string s;
    for (std::size_t i = 0; i < codes.size();) {
        std::size_t j = i;
        while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1) {
            ++j;
        }
        if (!s.empty()) {
            s += ", ";
        }
        s += std::to_string(codes[i]);
        if (j > i) {
            s += '-';
            s += std::to_string(codes[j]);
        }
        // j is the last code of the run, so the next one starts right behind it; a single code has
        // j equal to i and still moves on by one.
        i = j + 1;
    }
    return s;
}

} // namespace Export
