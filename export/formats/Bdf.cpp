#include "export/formats/Bdf.hpp"
#include "export/formats/Format.hpp"

#include "export/Modul_ZAHLEN.hpp"
#include "export/Zahltext.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Glyphbox.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace Export {
namespace {

// At 72 dots per inch a point is a pixel, so sizes need no conversion.
constexpr int AUFLOESUNG = 72;

// A property string: printable ISO 8859-1 (the format's character set), no quote.
[[nodiscard]] std::string eigenschaftsText(std::string_view text, bool fuerXlfd)
{
    std::string s;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool verboten = u < 0x20 || (u >= 0x7F && u < 0xA0) || c == '"' ||
                              (fuerXlfd && (c == '-' || c == '*' || c == '?' || c == ','));
        s.push_back(verboten ? '_' : c);
    }
    return s.empty() ? "Zeichensatz" : s;
}

void zeile(std::string& s, std::string_view schluessel, std::initializer_list<long long> werte)
{
    s.append(schluessel);
    for (const long long w : werte) {
        s.push_back(' ');
        Zahltext::dezimal(s, w);
    }
    s.push_back('\n');
}

void textEigenschaft(std::string& s, std::string_view schluessel, std::string_view wert)
{
    s.append(schluessel).append(" \"").append(wert).append("\"\n");
}

// One row of a glyph's box in hex, the leftmost pixel in the first byte's top bit, padded
// with clear bits to whole bytes. Taken 64 pixels at a time, which keeps the bytes whole.
void hexZeile(std::string& s, const Glyphen::Bitmap& bild, int zeile, int x, int w)
{
    // Gathered in a buffer and appended once: a set's rows are most of the file.
    // A row is at most a side of the largest cell (255 pixels).
    std::array<char, 2 * ((Glyphen::MAX_SEITE + 7) / 8) + 4> puffer; // filled before it is read
    std::size_t n = 0;
    for (int ab = 0; ab < w; ab += 64) {
        const int anzahl = std::min(64, w - ab);
        const int bytes = (anzahl + 7) / 8;
        const std::uint64_t wert = bild.zeilenStueck(zeile, x + ab, anzahl) << (8 * bytes - anzahl);
        for (int k = 2 * bytes - 1; k >= 0; --k) {
            puffer[n++] = Modul_ZAHLEN::HEX_ZIFFERN[(wert >> (4 * k)) & 0x0FU];
        }
    }
    puffer[n++] = '\n';
    s.append(puffer.data(), n);
}

struct Glyph {
    int code = 0;
    std::optional<char32_t> zeichen; // the character it is named by; none: unencoded
    Glyphen::Bitmap bild;
    Glyphen::Glyphbox box;
};

// The font's box encloses every glyph's; a font without ink has the cell's. Whether every
// advance is the same, whether every box also lies within it, and the sum of the advances.
struct Schriftrahmen {
    int x0, y0, x1, y1;
    bool einVorschub;
    bool zelle;
    long long summe;
};

Schriftrahmen schriftrahmen(const std::vector<Glyph>& glyphen, int breite, int hoehe, int aufstieg)
{
    Schriftrahmen r{0, aufstieg - hoehe, breite, aufstieg, true, true, 0};
    for (const Glyph& g : glyphen) {
        r.summe += g.box.vorschub;
        r.einVorschub = r.einVorschub && g.box.vorschub == glyphen.front().box.vorschub;
        r.zelle =
            r.zelle && r.einVorschub && (g.box.leer() || (g.box.links >= 0 && g.box.links + g.box.w <= g.box.vorschub));
        if (!g.box.leer()) {
            r.x0 = std::min(r.x0, g.box.links);
            r.y0 = std::min(r.y0, g.box.unterkante);
            r.x1 = std::max(r.x1, g.box.links + g.box.w);
            r.y1 = std::max(r.y1, g.box.unterkante + g.box.h);
        }
    }
    return r;
}

// One glyph: its character (or, unencoded, its code), advance, box and rows.
void glyphSchreiben(std::string& s, const Glyph& g, int hoehe)
{
    s.append("STARTCHAR ");
    if (g.zeichen) {
        Zahltext::unicode(s, static_cast<std::uint32_t>(*g.zeichen));
        s.push_back('\n');
        zeile(s, "ENCODING", {static_cast<long long>(*g.zeichen)});
    } else {
        s.append("code");
        Zahltext::dezimal(s, g.code);
        s.push_back('\n');
        zeile(s, "ENCODING", {-1, g.code});
    }
    // The scalable width in thousandths of the point size, which is the pixel size here.
    zeile(s, "SWIDTH", {hoehe > 0 ? (2000LL * g.box.vorschub + hoehe) / (2LL * hoehe) : 0, 0});
    zeile(s, "DWIDTH", {g.box.vorschub, 0});
    zeile(s, "BBX", {g.box.w, g.box.h, g.box.links, g.box.unterkante});
    s.append("BITMAP\n");
    for (int r = 0; r < g.box.h; ++r) {
        hexZeile(s, g.bild, g.box.y + r, g.box.x, g.box.w);
    }
    s.append("ENDCHAR\n");
}

// The glyphs the file holds, by rising ENCODING and the unencoded ones last, in the order
// of their codes: readers that take glyphs in order (pbmtext, the X server through a PCF)
// refuse any other.
[[nodiscard]] Ergebnis<std::vector<Glyph>> glyphenWaehlen(const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                                          const BdfOptionen& optionen)
{
    using E = Ergebnis<std::vector<Glyph>>;
    const auto bilder = glyphenLesen(satz, optionen.codes, true);
    if (!bilder) {
        return E::fehler(bilder.meldung());
    }
    const int aufstieg = Glyphen::aufstieg(satz);
    const std::string vorbelegt = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
    std::vector<Glyph> glyphen;
    glyphen.reserve(bilder->size());
    const auto folge = optionen.codes.folge();
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const int c = folge[i];
        const auto& bild = (*bilder)[i];
        if (!optionen.leereBehalten && !bdfHaeltGlyphe(satz, c, bild, vorbelegt)) {
            continue;
        }
        glyphen.push_back({c, Glyphen::glyphZeichen(satz.METRIK.codeseite, static_cast<std::uint8_t>(c)), bild,
                           Glyphen::box(bild, aufstieg, Glyphen::vorschub(satz, c))});
    }
    for (const Codeauswahl::Bereich& b : optionen.unicode) {
        for (const Glyphen::Zusatzglyphe& z : satz.ZUSATZ.bereich(b.von, b.bis)) {
            glyphen.push_back({-1, z.codepunkt, z.bild, Glyphen::box(satz, z)});
        }
    }
    // A font without a glyph is no font its readers take.
    if (glyphen.empty() && (!folge.empty() || !optionen.unicode.empty())) {
        return E::fehler("keine Glyphe zu schreiben: die gew\xC3\xA4hlten Codes sind leer oder noch vorbelegt "
                         "(--keep-empty schreibt sie)");
    }
    std::stable_sort(glyphen.begin(), glyphen.end(), [](const Glyph& a, const Glyph& b) {
        if (a.zeichen.has_value() != b.zeichen.has_value()) {
            return a.zeichen.has_value();
        }
        return a.zeichen ? *a.zeichen < *b.zeichen : a.code < b.code;
    });
    return glyphen;
}

// The FONT line's XLFD name with the family cut to what FreeType and fontconfig take
// (at most 254 bytes of name), at a character's start; FAMILY_NAME keeps it whole.
[[nodiscard]] std::string xlfdName(std::string familie, int hoehe, char abstand, long long mittel)
{
    std::string rest = "-Medium-R-Normal--";
    Zahltext::dezimal(rest, hoehe);
    rest.push_back('-');
    Zahltext::dezimal(rest, 10LL * hoehe);
    rest.append("-72-72-").push_back(abstand);
    rest.push_back('-');
    Zahltext::dezimal(rest, mittel);
    rest.append("-ISO10646-1");
    const std::string anfang = "-Zeichensatz-";
    const std::size_t fest = anfang.size() + rest.size();
    const std::size_t platz = fest < BDF_NAME_MAX ? BDF_NAME_MAX - fest : 1;
    if (familie.size() > platz) {
        std::size_t n = platz;
        while (n > 1 && (static_cast<unsigned char>(familie[n]) & 0xC0U) == 0x80U) {
            --n;
        }
        familie.resize(n);
    }
    return anfang + familie + rest;
}

// The header up to CHARS: the name, size and box, and only the properties with a value
// (fonttosfnt crashes on an empty COPYRIGHT).
void kopfSchreiben(std::string& s, const MODUL_ALLGEMEIN::Zeichensatz& satz, const BdfOptionen& optionen,
                   const std::vector<Glyph>& glyphen)
{
    const int breite = satz.DIMENSION2.BREITE;
    const int hoehe = satz.DIMENSION2.HOEHE;
    const int aufstieg = Glyphen::aufstieg(satz);
    const Schriftrahmen r = schriftrahmen(glyphen, breite, hoehe, aufstieg);
    const auto anzahl = static_cast<long long>(glyphen.size());
    const long long mittel = glyphen.empty() ? 10LL * breite : (20 * r.summe + anzahl) / (2 * anzahl);
    std::string familie = optionen.name;
    if (familie.empty()) {
        familie = Glyphen::schriftName(satz).empty() ? optionen.ersatzName : Glyphen::schriftName(satz);
    }
    const std::string name = eigenschaftsText(familie, false);
    // One advance for all is a monospaced font even where a glyph overhangs it; a
    // character cell besides when every box lies within it.
    const char abstand = r.zelle ? 'C' : (r.einVorschub ? 'M' : 'P');

    s.append("STARTFONT 2.1\n");
    s.append("FONT ").append(xlfdName(eigenschaftsText(name, true), hoehe, abstand, mittel)).push_back('\n');
    zeile(s, "SIZE", {hoehe, AUFLOESUNG, AUFLOESUNG});
    zeile(s, "FONTBOUNDINGBOX", {r.x1 - r.x0, r.y1 - r.y0, r.x0, r.y0});
    std::string e;
    int n = 0;
    const auto text = [&e, &n](std::string_view schluessel, std::string_view wert) {
        if (!wert.empty()) {
            textEigenschaft(e, schluessel, wert);
            ++n;
        }
    };
    const auto zahl = [&e, &n](std::string_view schluessel, long long wert) {
        zeile(e, schluessel, {wert});
        ++n;
    };
    text("FOUNDRY", "Zeichensatz");
    text("FAMILY_NAME", name);
    text("WEIGHT_NAME", "Medium");
    text("SLANT", "R");
    text("SETWIDTH_NAME", "Normal");
    // Empty, but a field of the XLFD name that X11's tools look for.
    textEigenschaft(e, "ADD_STYLE_NAME", "");
    ++n;
    zahl("PIXEL_SIZE", hoehe);
    zahl("POINT_SIZE", 10LL * hoehe);
    zahl("RESOLUTION_X", AUFLOESUNG);
    zahl("RESOLUTION_Y", AUFLOESUNG);
    text("SPACING", std::string(1, abstand));
    zahl("AVERAGE_WIDTH", mittel);
    text("CHARSET_REGISTRY", "ISO10646");
    text("CHARSET_ENCODING", "1");
    zahl("FONT_ASCENT", aufstieg);
    zahl("FONT_DESCENT", hoehe - aufstieg);
    // Which code each character came from, so the project's own import maps them back.
    text("CODEPAGE", Glyphen::codeseitenName(satz.METRIK.codeseite));
    text("NOTICE", "Zeichensatz-Editor");
    zeile(s, "STARTPROPERTIES", {n});
    s.append(e).append("ENDPROPERTIES\n");
    zeile(s, "CHARS", {anzahl});
}

} // namespace

bool bdfHaeltGlyphe(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code, const Glyphen::Bitmap& bild,
                    const std::string& vorbelegt)
{
    if (satz.SYMBOLE[static_cast<std::size_t>(code)] == vorbelegt) {
        return false;
    }
    if (!bild.leer()) {
        return true;
    }
    const auto z = Glyphen::zeichen(satz.METRIK.codeseite, static_cast<std::uint8_t>(code));
    return z && !Glyphen::istSteuerzeichen(*z) && (Glyphen::istLeerzeichen(*z) || Glyphen::vorschub(satz, code) != 0);
}

Ergebnis<std::string> bdfSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const BdfOptionen& optionen)
{
    const auto glyphen = glyphenWaehlen(satz, optionen);
    if (!glyphen) {
        return Ergebnis<std::string>::fehler(glyphen.meldung());
    }
    std::string s;
    s.reserve(1024 + glyphen->size() * (120 + static_cast<std::size_t>(satz.DIMENSION2.HOEHE) * 8));
    kopfSchreiben(s, satz, optionen, *glyphen);
    for (const Glyph& g : *glyphen) {
        glyphSchreiben(s, g, satz.DIMENSION2.HOEHE);
    }
    s.append("ENDFONT\n");
    return s;
}

namespace {

[[nodiscard]] Ergebnis<std::string> bdfEintragSchreiben(const Satz& satz, const Ausgabe& ausgabe)
{
    std::string name = ausgabe.quelle;
    if (const auto punkt = name.rfind('.'); punkt != std::string::npos && punkt > 0) {
        name.resize(punkt);
    }
    // The name given for the export names the family; the default one does not.
    const std::string familie = ausgabe.name == STANDARD_NAME ? std::string{} : ausgabe.name;
    return bdfSchreiben(satz, {ausgabe.codes, ausgabe.leereBehalten, familie, name, ausgabe.unicode});
}

[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> bdfEintragDecodieren(const Formateintrag& /*eintrag*/,
                                                                          std::string_view inhalt,
                                                                          const Ausgabe& ausgabe, int breite, int hoehe)
{
    return bdfDecodieren(inhalt, breite, hoehe, ausgabe.codes);
}

// A font source, converted for the device by another tool: its bitmaps as the file holds
// them, each glyph's tight box in rows of whole bytes, the data any converter starts from.
[[nodiscard]] std::size_t bdfGeraeteBytes(const Satz& satz, const Ausgabe& ausgabe)
{
    const std::string vorbelegt = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
    std::size_t bytes = 0;
    for (const int c : ausgabe.codes.folge()) {
        const Glyphen::Bitmap bild = Glyphen::exportBild(satz, c);
        if (!ausgabe.leereBehalten && !bdfHaeltGlyphe(satz, c, bild, vorbelegt)) {
            continue;
        }
        const Glyphen::Rechteck r = bild.rahmen();
        bytes += static_cast<std::size_t>(r.h) * static_cast<std::size_t>((r.w + 7) / 8);
    }
    for (const Codeauswahl::Bereich& b : ausgabe.unicode) {
        for (const Glyphen::Zusatzglyphe& z : satz.ZUSATZ.bereich(b.von, b.bis)) {
            const Glyphen::Rechteck r = z.bild.rahmen();
            bytes += static_cast<std::size_t>(r.h) * static_cast<std::size_t>((r.w + 7) / 8);
        }
    }
    return bytes;
}

[[nodiscard]] bool bdfLaesstAus(const Satz& satz, const Ausgabe& ausgabe, int code)
{
    return !ausgabe.leereBehalten && !bdfHaeltGlyphe(satz, code, Glyphen::exportBild(satz, code),
                                                     MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2));
}

[[nodiscard]] std::string_view bdfAuslassGrund(const Ausgabe& ausgabe)
{
    return ausgabe.leereBehalten ? std::string_view{} : "es ist noch die Vorbelegung oder leer und nimmt keinen Platz";
}

// Beside the writer's refusal, the printable characters the file would lack: a font
// without them draws a box or nothing where a text has them.
[[nodiscard]] std::vector<Zielbefund> bdfBefunde(const Satz& satz, const Ausgabe& ausgabe)
{
    if (const auto text = bdfEintragSchreiben(satz, ausgabe); !text) {
        return {{true, text.meldung()}};
    }
    if (ausgabe.leereBehalten) {
        return {};
    }
    Codes fehlend;
    for (const int c : ausgabe.codes.folge()) {
        const auto z = Glyphen::zeichen(satz.METRIK.codeseite, static_cast<std::uint8_t>(c));
        if (z && !Glyphen::istSteuerzeichen(*z) && bdfLaesstAus(satz, ausgabe, c)) {
            fehlend.liste.set(static_cast<std::size_t>(c));
            fehlend.erster = fehlend.liste.count() == 1 ? c : fehlend.erster;
            fehlend.letzter = c;
        }
    }
    if (fehlend.liste.none()) {
        return {};
    }
    return {{false, "in der BDF fehlen " + std::to_string(fehlend.anzahl()) +
                        " druckbare Zeichen (noch vorbelegt oder leer ohne Vorschub): Codes " + codesText(fehlend)}};
}

[[nodiscard]] Ergebnis<std::vector<int>> bdfVorschuebe(std::string_view inhalt, const Ausgabe& ausgabe, int breite,
                                                       int hoehe)
{
    auto g = bdfLesen(inhalt, breite, hoehe, ausgabe.codes);
    if (!g) {
        return Ergebnis<std::vector<int>>::fehler(g.meldung());
    }
    return std::move(g->vorschuebe);
}

[[nodiscard]] Ergebnis<std::vector<Zusatzbild>> bdfZusatz(std::string_view inhalt, const Ausgabe& /*ausgabe*/,
                                                          std::span<const char32_t> gefragt, int breite, int hoehe)
{
    Codes keine;
    keine.letzter = keine.erster - 1;
    auto g = bdfLesen(inhalt, breite, hoehe, keine, gefragt);
    if (!g) {
        return Ergebnis<std::vector<Zusatzbild>>::fehler(g.meldung());
    }
    std::vector<Zusatzbild> bilder;
    bilder.reserve(gefragt.size());
    for (std::size_t i = 0; i < gefragt.size(); ++i) {
        bilder.push_back({gefragt[i], g->vorhanden[i], std::move(g->bilder[i]), g->vorschuebe[i]});
    }
    return bilder;
}

} // namespace

extern const Formateintrag EINTRAG_Bdf = {
    .format = Format::Bdf,
    .name = "bdf",
    .endung = ".bdf",
    .titel = "BDF 2.1 (.bdf)",
    .beschreibung = "X11-Bitmapschrift BDF 2.1 mit Unicode, Vorschub und engem Rahmen (--keep-empty)",
    .art = Art::Eigenform,
    .schreiben = bdfEintragSchreiben,
    .bytesLesen = keineBytes,
    .decodieren = bdfEintragDecodieren,
    .geraeteBytes = bdfGeraeteBytes,
    .optionen = {Option::LeereBehalten},
    .nameImInhalt = true,
    .zielBefunde = bdfBefunde,
    .laesstAus = bdfLaesstAus,
    .auslassGrund = bdfAuslassGrund,
    .vorschuebeLesen = bdfVorschuebe,
    .flashAnmerkung = "Bitmaps f\xC3\xBCr ein Umsetzwerkzeug",
    .grosseZellen = true,
    .nimmtZusatzglyphen = true,
    .zusatzLesen = bdfZusatz,
};

} // namespace Export
