#include "export/formats/Bdf.hpp"
#include "export/formats/Format.hpp"

#include "export/Modul_ZAHLEN.hpp"
#include "export/Zahltext.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Glyphbox.hpp"
#include "glyphs/ZahlLesen.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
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
    std::array<char, 2 * Glyphen::MAX_PIXEL / 8 + 4> puffer; // filled before it is read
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
    Glyphen::Bitmap bild;
    Glyphen::Glyphbox box;
};

[[nodiscard]] std::optional<long long> ganzzahl(std::string_view t)
{
    long long w = 0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), w);
    if (t.empty() || fehler != std::errc{} || ende != t.data() + t.size()) {
        return std::nullopt;
    }
    return w;
}

// The blank-separated words of a line.
[[nodiscard]] std::vector<std::string_view> woerter(std::string_view z)
{
    std::vector<std::string_view> w;
    std::size_t i = 0;
    while (i < z.size()) {
        while (i < z.size() && (z[i] == ' ' || z[i] == '\t' || z[i] == '\r')) {
            ++i;
        }
        const std::size_t a = i;
        while (i < z.size() && z[i] != ' ' && z[i] != '\t' && z[i] != '\r') {
            ++i;
        }
        if (i > a) {
            w.push_back(z.substr(a, i - a));
        }
    }
    return w;
}

// The font's box encloses every glyph's; a font without ink has the cell's. Whether every
// advance is the same and every box within it, and the sum of the advances.
struct Schriftrahmen {
    int x0, y0, x1, y1;
    bool zelle;
    long long summe;
};

Schriftrahmen schriftrahmen(const std::vector<Glyph>& glyphen, int breite, int hoehe, int aufstieg)
{
    Schriftrahmen r{0, aufstieg - hoehe, breite, aufstieg, true, 0};
    for (const Glyph& g : glyphen) {
        r.summe += g.box.vorschub;
        r.zelle = r.zelle && g.box.vorschub == glyphen.front().box.vorschub &&
                  (g.box.leer() || (g.box.links >= 0 && g.box.links + g.box.w <= g.box.vorschub));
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
void glyphSchreiben(std::string& s, const Glyph& g, Glyphen::Codeseite seite, int hoehe)
{
    const auto zeichen = Glyphen::zeichen(seite, static_cast<std::uint8_t>(g.code));
    s.append("STARTCHAR ");
    if (zeichen) {
        Zahltext::unicode(s, static_cast<std::uint32_t>(*zeichen));
        s.push_back('\n');
        zeile(s, "ENCODING", {static_cast<long long>(*zeichen)});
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

} // namespace

Ergebnis<std::string> bdfSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const BdfOptionen& optionen)
{
    using E = Ergebnis<std::string>;
    const int breite = satz.DIMENSION2.BREITE;
    const int hoehe = satz.DIMENSION2.HOEHE;
    const auto bilder = glyphenLesen(satz, optionen.codes);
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
        const bool leer = bild.leer() || satz.SYMBOLE[static_cast<std::size_t>(c)] == vorbelegt;
        if (leer && !optionen.leereBehalten) {
            continue;
        }
        glyphen.push_back({c, bild, Glyphen::box(bild, aufstieg, Glyphen::vorschub(satz, c))});
    }
    // A font without a glyph is no font its readers take.
    if (glyphen.empty() && !folge.empty()) {
        return E::fehler("keine Glyphe zu schreiben: die gew\xC3\xA4hlten Codes sind leer oder noch vorbelegt "
                         "(--keep-empty schreibt sie)");
    }

    const Schriftrahmen rahmen = schriftrahmen(glyphen, breite, hoehe, aufstieg);
    const int x0 = rahmen.x0, y0 = rahmen.y0, x1 = rahmen.x1, y1 = rahmen.y1;
    const bool zelle = rahmen.zelle;
    const long long summe = rahmen.summe;
    const long long mittel = glyphen.empty() ? 10LL * breite
                                             : (20 * summe + static_cast<long long>(glyphen.size())) /
                                                   (2 * static_cast<long long>(glyphen.size()));
    const std::string name =
        eigenschaftsText(Glyphen::schriftName(satz).empty() ? optionen.ersatzName : Glyphen::schriftName(satz), false);
    const std::string xlfdName = eigenschaftsText(name, true);
    const char abstand = zelle ? 'C' : 'P';
    const std::string seite(Glyphen::codeseitenName(satz.METRIK.codeseite));

    std::string s;
    s.reserve(1024 + glyphen.size() * (120 + static_cast<std::size_t>(hoehe) * 8));
    s.append("STARTFONT 2.1\n");
    s.append("FONT -Zeichensatz-").append(xlfdName).append("-Medium-R-Normal--");
    Zahltext::dezimal(s, hoehe);
    s.push_back('-');
    Zahltext::dezimal(s, 10LL * hoehe);
    s.append("-72-72-").push_back(abstand);
    s.push_back('-');
    Zahltext::dezimal(s, mittel);
    s.append("-ISO10646-1\n");
    zeile(s, "SIZE", {hoehe, AUFLOESUNG, AUFLOESUNG});
    zeile(s, "FONTBOUNDINGBOX", {x1 - x0, y1 - y0, x0, y0});
    s.append("STARTPROPERTIES 19\n");
    textEigenschaft(s, "FOUNDRY", "Zeichensatz");
    textEigenschaft(s, "FAMILY_NAME", name);
    textEigenschaft(s, "WEIGHT_NAME", "Medium");
    textEigenschaft(s, "SLANT", "R");
    textEigenschaft(s, "SETWIDTH_NAME", "Normal");
    textEigenschaft(s, "ADD_STYLE_NAME", "");
    zeile(s, "PIXEL_SIZE", {hoehe});
    zeile(s, "POINT_SIZE", {10LL * hoehe});
    zeile(s, "RESOLUTION_X", {AUFLOESUNG});
    zeile(s, "RESOLUTION_Y", {AUFLOESUNG});
    textEigenschaft(s, "SPACING", std::string(1, abstand));
    zeile(s, "AVERAGE_WIDTH", {mittel});
    textEigenschaft(s, "CHARSET_REGISTRY", "ISO10646");
    textEigenschaft(s, "CHARSET_ENCODING", "1");
    zeile(s, "FONT_ASCENT", {aufstieg});
    zeile(s, "FONT_DESCENT", {hoehe - aufstieg});
    // Which code each character came from, so the project's own import maps them back.
    textEigenschaft(s, "CODEPAGE", seite);
    textEigenschaft(s, "COPYRIGHT", "");
    textEigenschaft(s, "NOTICE", "Zeichensatz-Editor");
    s.append("ENDPROPERTIES\n");
    zeile(s, "CHARS", {static_cast<long long>(glyphen.size())});
    for (const Glyph& g : glyphen) {
        glyphSchreiben(s, g, satz.METRIK.codeseite, hoehe);
    }
    s.append("ENDFONT\n");
    return s;
}

Ergebnis<std::vector<Glyphen::Bitmap>> bdfDecodieren(std::string_view inhalt, int breite, int hoehe, Codes codes)
{
    auto g = bdfLesen(inhalt, breite, hoehe, codes);
    if (!g) {
        return Ergebnis<std::vector<Glyphen::Bitmap>>::fehler(g.meldung());
    }
    return std::move(g->bilder);
}

namespace {

// The reading of a BDF file, line by line: what the lines so far said of the font and of the
// glyph being read. Each step's refusal is its reason.
class BdfLeser {
public:
    BdfLeser(int breite, int hoehe, Codes codes) : breite_(breite), hoehe_(hoehe)
    {
        ergebnis.bilder.assign(static_cast<std::size_t>(codes.anzahl()), Glyphen::Bitmap(breite, hoehe));
        ergebnis.vorschuebe.assign(static_cast<std::size_t>(codes.anzahl()), -1);
        stelle_.fill(-1);
        int i = 0;
        for (const int c : codes.folge()) {
            stelle_[static_cast<std::size_t>(c)] = i++;
        }
    }

    // One line, split into its words; the reason where it cannot be read.
    [[nodiscard]] std::optional<std::string_view> zeile(std::string_view z, const std::vector<std::string_view>& w)
    {
        if (bitmapZeile_ >= 0 && w[0] != "ENDCHAR") {
            return bitmapZeile(w[0]);
        }
        if (w[0] == "FONT_ASCENT" && w.size() == 2) {
            aufstieg_ = ganzzahl(w[1]);
        } else if (w[0] == "CODEPAGE" && w.size() >= 2) {
            std::string_view name = z.substr(z.find('"') == std::string_view::npos ? z.size() : z.find('"') + 1);
            name = name.substr(0, name.find('"'));
            const auto s = Glyphen::codeseiteAusName(name);
            if (!s) {
                return "unbekannte Codeseite";
            }
            seite_ = *s;
        } else if (w[0] == "STARTCHAR") {
            code_ = -1;
            vorschub_ = -1;
        } else if (w[0] == "DWIDTH" && w.size() >= 2) {
            vorschub_ = ganzzahl(w[1]).value_or(-1);
        } else if (w[0] == "ENCODING" && w.size() >= 2) {
            return encoding(w);
        } else if (w[0] == "BBX" && w.size() == 5) {
            const auto a = ganzzahl(w[1]), b = ganzzahl(w[2]), c = ganzzahl(w[3]), d = ganzzahl(w[4]);
            if (!a || !b || !c || !d || *a < 0 || *b < 0 || *a > 4096 || *b > 4096) {
                return "BBX unlesbar";
            }
            bw_ = *a;
            bh_ = *b;
            bx_ = *c;
            by_ = *d;
        } else if (w[0] == "BITMAP") {
            if (!aufstieg_) {
                return "BITMAP vor FONT_ASCENT";
            }
            bitmapZeile_ = 0;
        } else if (w[0] == "ENDCHAR") {
            if (code_ >= 0 && vorschub_ >= 0 && vorschub_ <= std::numeric_limits<int>::max()) {
                ergebnis.vorschuebe[static_cast<std::size_t>(stelle_[static_cast<std::size_t>(code_)])] =
                    static_cast<int>(vorschub_);
            }
            bitmapZeile_ = -1;
            code_ = -1;
        }
        return std::nullopt;
    }

    BdfGlyphen ergebnis;

private:
    [[nodiscard]] std::optional<std::string_view> bitmapZeile(std::string_view hex)
    {
        if (bitmapZeile_ >= bh_) {
            return "mehr Bitmap-Zeilen als BBX nennt";
        }
        for (long long spalte = 0; spalte < bw_; ++spalte) {
            const auto i = static_cast<std::size_t>(spalte / 4);
            const int ziffer = i < hex.size() ? Modul_ZAHLEN::hexZiffer(hex[i]) : -1;
            if (ziffer < 0) {
                return "Bitmap-Zeile zu kurz oder keine Hexziffern";
            }
            if (code_ >= 0 && ((ziffer >> (3 - spalte % 4)) & 1) != 0) {
                const long long r = *aufstieg_ - (by_ + bh_) + bitmapZeile_;
                const long long c = bx_ + spalte;
                if (r >= 0 && r < hoehe_ && c >= 0 && c < breite_) {
                    ergebnis.bilder[static_cast<std::size_t>(stelle_[static_cast<std::size_t>(code_)])].setzen(
                        static_cast<int>(r), static_cast<int>(c), true);
                }
            }
        }
        ++bitmapZeile_;
        return std::nullopt;
    }

    // The glyph's code: by its character on the file's code page, or an unencoded one's.
    [[nodiscard]] std::optional<std::string_view> encoding(const std::vector<std::string_view>& w)
    {
        const auto e = ganzzahl(w[1]);
        if (!e) {
            return "ENCODING ohne Zahl";
        }
        std::optional<long long> c;
        if (*e == -1 && w.size() >= 3) {
            c = ganzzahl(w[2]);
        } else if (*e >= 0 && *e <= 0x10FFFF) {
            if (const auto b = Glyphen::code(seite_, static_cast<char32_t>(*e))) {
                c = *b;
            }
        }
        if (c && *c >= 0 && *c < MODUL_ALLGEMEIN::ANZAHL_CODES && stelle_[static_cast<std::size_t>(*c)] >= 0) {
            code_ = static_cast<int>(*c);
        }
        return std::nullopt;
    }

    int breite_;
    int hoehe_;
    long long vorschub_ = -1; // DWIDTH of the glyph being read; -1: none
    // Where each code's glyph stands in the result; -1: not asked for.
    std::array<int, MODUL_ALLGEMEIN::ANZAHL_CODES> stelle_{};
    Glyphen::Codeseite seite_ = Glyphen::STANDARD_CODESEITE;
    std::optional<long long> aufstieg_;
    int code_ = -1; // of the glyph being read; -1: none of `codes`
    long long bw_ = 0, bh_ = 0, bx_ = 0, by_ = 0;
    int bitmapZeile_ = -1; // row of the bitmap being read; -1 outside BITMAP
};

} // namespace

Ergebnis<BdfGlyphen> bdfLesen(std::string_view inhalt, int breite, int hoehe, Codes codes)
{
    using E = Ergebnis<BdfGlyphen>;
    if (!inhalt.starts_with("STARTFONT")) {
        return E::fehler("keine BDF-Datei (STARTFONT fehlt)");
    }
    BdfLeser leser(breite, hoehe, codes);
    std::size_t nummer = 0;
    std::size_t anfang = 0;
    while (anfang < inhalt.size()) {
        std::size_t ende = inhalt.find('\n', anfang);
        ende = ende == std::string_view::npos ? inhalt.size() : ende;
        const std::string_view z = inhalt.substr(anfang, ende - anfang);
        anfang = ende + 1;
        ++nummer;
        const auto w = woerter(z);
        if (w.empty()) {
            continue;
        }
        if (const auto grund = leser.zeile(z, w)) {
            return E::fehler("Zeile " + std::to_string(nummer) + ": " + std::string(*grund));
        }
    }
    return std::move(leser.ergebnis);
}

namespace {

[[nodiscard]] Ergebnis<std::string> bdfEintragSchreiben(const Satz& satz, const Ausgabe& ausgabe)
{
    std::string name = ausgabe.quelle;
    if (const auto punkt = name.rfind('.'); punkt != std::string::npos && punkt > 0) {
        name.resize(punkt);
    }
    return bdfSchreiben(satz, {ausgabe.codes, ausgabe.leereBehalten, name});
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
        if (!ausgabe.leereBehalten && satz.SYMBOLE[static_cast<std::size_t>(c)] == vorbelegt) {
            continue;
        }
        const Glyphen::Rechteck r = Glyphen::exportBild(satz, c).rahmen();
        bytes += static_cast<std::size_t>(r.h) * static_cast<std::size_t>((r.w + 7) / 8);
    }
    return bytes;
}

// Empty glyphs are empty either way; a preset one the file leaves out unless asked.
[[nodiscard]] bool bdfLaesstAus(const Satz& satz, const Ausgabe& ausgabe, int code)
{
    return !ausgabe.leereBehalten &&
           satz.SYMBOLE[static_cast<std::size_t>(code)] == MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
}

[[nodiscard]] std::string_view bdfAuslassGrund(const Ausgabe& ausgabe)
{
    return ausgabe.leereBehalten ? std::string_view{} : "es ist noch die Vorbelegung";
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
    .laesstAus = bdfLaesstAus,
    .auslassGrund = bdfAuslassGrund,
    .vorschuebeLesen = bdfVorschuebe,
    .flashAnmerkung = "Bitmaps f\xC3\xBCr ein Umsetzwerkzeug",
};

} // namespace Export
