/*
 * Reads the text of a BDF font into bitmaps, advances and presence flags, with one slot for each
 * requested code and then one for each requested extra character. bdfLesen cuts the text into
 * lines and feeds the non-blank ones to a BdfLeser, whose members carry the state from line to
 * line: the font's ascent and code page, then the current glyph's slot, advance and box. Order
 * matters: CODEPAGE has to precede the ENCODING lines it governs, and FONT_ASCENT and BBX the
 * bitmap they place. The first refused line ends the reading with its number and reason.
 */
#include "export/formats/Bdf.hpp"

#include "glyphs/Codeseite.hpp"
#include "glyphs/ZahlLesen.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// The reader of BDF files: what verify compares an export with and what the import takes.
namespace Export {
namespace {

// The whole token has to be a number: "12a", an empty token and a value beyond long long all give
// nothing. std::from_chars takes no leading plus sign either.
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
        // A carriage return counts as a blank, so CRLF line ends leave nothing on the last word.
        // The words are views into the line and live no longer than its text.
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

// The reading of a BDF file, line by line: what the lines so far said of the font and of the
// glyph being read. Each step's refusal is its reason.
class BdfLeser {
public:
    BdfLeser(int breite, int hoehe, Codes codes, std::span<const char32_t> zusatz)
        : breite_(breite), hoehe_(hoehe), zusatz_(zusatz), codes_(codes.anzahl())
    {
        const std::size_t n = static_cast<std::size_t>(codes.anzahl()) + zusatz.size();
        ergebnis.bilder.assign(n, Glyphen::Bitmap(breite, hoehe));
        ergebnis.vorschuebe.assign(n, -1);
        ergebnis.vorhanden.assign(n, false);
        stelle_.fill(-1);
        // Inverts the order of the codes: for the codes 65 and 66, stelle_ holds 0 at 65, 1 at 66
        // and -1 elsewhere.
        int i = 0;
        for (const int c : codes.folge()) {
            stelle_[static_cast<std::size_t>(c)] = i++;
        }
    }

    // One line, split into its words; the reason where it cannot be read.
    [[nodiscard]] std::optional<std::string_view> zeile(std::string_view z, const std::vector<std::string_view>& w)
    {
        // Inside a bitmap each line but ENDCHAR is a row of digits, so this test comes before the
        // keywords. w must not be empty, as its first word is read unchecked.
        if (bitmapZeile_ >= 0 && w[0] != "ENDCHAR") {
            return bitmapZeile(w[0]);
        }
        if (w[0] == "FONT") {
            // FreeType joins the name's words with single blanks and takes no longer one.
            std::size_t laenge = w.size() > 2 ? w.size() - 2 : 0;
            // "FONT a b c" has four words: two blanks to start with, then three letters, makes 5.
            for (std::size_t i = 1; i < w.size(); ++i) {
                laenge += w[i].size();
            }
            if (laenge > BDF_NAME_MAX) {
                return "FONT-Name l\xC3\xA4nger als 254 Bytes, FreeType liest die Datei nicht";
            }
        } else if (w[0] == "FONT_ASCENT" && w.size() == 2) {
            aufstieg_ = ganzzahl(w[1]);
        } else if (w[0] == "CODEPAGE" && w.size() >= 2) {
            // The name is cut from the whole line, between its quotes, because woerter would have
            // split one that contains blanks.
            std::string_view name = z.substr(z.find('"') == std::string_view::npos ? z.size() : z.find('"') + 1);
            name = name.substr(0, name.find('"'));
            const auto s = Glyphen::codeseiteAusName(name);
            if (!s) {
                return "unbekannte Codeseite";
            }
            seite_ = *s;
        } else if (w[0] == "STARTCHAR") {
            glyphe_ = -1;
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
            // Without the ascent bitmapZeile could not tell a row's height in the cell. An
            // unreadable FONT_ASCENT counts as none.
            if (!aufstieg_) {
                return "BITMAP vor FONT_ASCENT";
            }
            bitmapZeile_ = 0;
        } else if (w[0] == "ENDCHAR") {
            // A missing, unreadable or negative DWIDTH, or one beyond int, leaves the advance at
            // -1.
            if (glyphe_ >= 0 && vorschub_ >= 0 && vorschub_ <= std::numeric_limits<int>::max()) {
                ergebnis.vorschuebe[static_cast<std::size_t>(glyphe_)] = static_cast<int>(vorschub_);
            }
            bitmapZeile_ = -1;
            glyphe_ = -1;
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
        // Each hex digit carries four pixels, the leftmost in its highest bit: column 5 is bit 2
        // of the second digit. Digits past the box's width, such as padding to whole bytes, are
        // not looked at.
        for (long long spalte = 0; spalte < bw_; ++spalte) {
            const auto i = static_cast<std::size_t>(spalte / 4);
            const int ziffer = i < hex.size() ? Modul_ZAHLEN::hexZiffer(hex[i]) : -1;
            if (ziffer < 0) {
                return "Bitmap-Zeile zu kurz oder keine Hexziffern";
            }
            // A glyph that was not asked for still has its digits checked, but sets no pixel.
            if (glyphe_ >= 0 && ((ziffer >> (3 - spalte % 4)) & 1) != 0) {
                // BDF counts upwards from the baseline, the picture downwards from its top. With
                // an ascent of 12, by_ = -3 and bh_ = 10, the first row of the box lands on row 12
                // - 7 = 5. Pixels outside the cell are dropped.
                const long long r = *aufstieg_ - (by_ + bh_) + bitmapZeile_;
                const long long c = bx_ + spalte;
                if (r >= 0 && r < hoehe_ && c >= 0 && c < breite_) {
                    ergebnis.bilder[static_cast<std::size_t>(glyphe_)].setzen(static_cast<int>(r), static_cast<int>(c),
                                                                              true);
                }
            }
        }
        ++bitmapZeile_;
        return std::nullopt;
    }

    // The glyph's code: by its character on the file's code page, or an unencoded one's; a
    // character the page gives no code may be one asked for beyond the codes.
    [[nodiscard]] std::optional<std::string_view> encoding(const std::vector<std::string_view>& w)
    {
        const auto e = ganzzahl(w[1]);
        if (!e) {
            return "ENCODING ohne Zahl";
        }
        std::optional<long long> c;
        // "ENCODING -1 200" names code 200 directly, without going through the code page.
        if (*e == -1 && w.size() >= 3) {
            c = ganzzahl(w[2]);
        } else if (*e >= 0 && *e <= 0x10FFFF) {
            // The page goes first: a character it gives a code is not looked up in zusatz_, even
            // if that code was not asked for.
            if (const auto b = Glyphen::codeVonGlyphZeichen(seite_, static_cast<char32_t>(*e))) {
                c = *b;
            } else if (const auto z = std::lower_bound(zusatz_.begin(), zusatz_.end(), static_cast<char32_t>(*e));
                       z != zusatz_.end() && *z == static_cast<char32_t>(*e)) {
                // The extra characters' slots follow the codes': with 224 codes, the second extra
                // character gets slot 225.
                glyphe_ = codes_ + static_cast<int>(z - zusatz_.begin());
            }
        }
        // The number after -1 may be anything, so its range is checked before it indexes stelle_.
        if (c && *c >= 0 && *c < MODUL_ALLGEMEIN::ANZAHL_CODES && stelle_[static_cast<std::size_t>(*c)] >= 0) {
            glyphe_ = stelle_[static_cast<std::size_t>(*c)];
        }
        if (glyphe_ >= 0) {
            ergebnis.vorhanden[static_cast<std::size_t>(glyphe_)] = true;
        }
        return std::nullopt;
    }

    int breite_;
    int hoehe_;
    std::span<const char32_t> zusatz_; // rising
    int codes_;                        // how many of the results are the codes' glyphs
    long long vorschub_ = -1;          // DWIDTH of the glyph being read; -1: none
    // Where each code's glyph stands in the result; -1: not asked for.
    std::array<int, MODUL_ALLGEMEIN::ANZAHL_CODES> stelle_{};
    Glyphen::Codeseite seite_ = Glyphen::STANDARD_CODESEITE;
    std::optional<long long> aufstieg_;
    int glyphe_ = -1; // the result the glyph being read goes to; -1: none asked for
    long long bw_ = 0, bh_ = 0, bx_ = 0, by_ = 0;
    int bitmapZeile_ = -1; // row of the bitmap being read; -1 outside BITMAP
};

} // namespace

Ergebnis<BdfGlyphen> bdfLesen(std::string_view inhalt, int breite, int hoehe, Codes codes,
                              std::span<const char32_t> zusatz)
{
    using E = Ergebnis<BdfGlyphen>;
    if (!inhalt.starts_with("STARTFONT")) {
        return E::fehler("keine BDF-Datei (STARTFONT fehlt)");
    }
    BdfLeser leser(breite, hoehe, codes, zusatz);
    std::size_t nummer = 0;
    std::size_t anfang = 0;
    while (anfang < inhalt.size()) {
        std::size_t ende = inhalt.find('\n', anfang);
        // A last line without a newline runs to the end of the text; anfang then passes the size
        // and the loop ends.
        ende = ende == std::string_view::npos ? inhalt.size() : ende;
        const std::string_view z = inhalt.substr(anfang, ende - anfang);
        anfang = ende + 1;
        ++nummer;
        if (z.size() > BDF_ZEILE_MAX) {
            return E::fehler("Zeile " + std::to_string(nummer) +
                             ": l\xC3\xA4nger als 65535 Bytes, FreeType liest "
                             "die Datei nicht");
        }
        const auto w = woerter(z);
        // Blank lines are skipped only after counting, so the numbers in messages match the
        // file's. zeile relies on getting at least one word.
        if (w.empty()) {
            continue;
        }
        if (const auto grund = leser.zeile(z, w)) {
            return E::fehler("Zeile " + std::to_string(nummer) + ": " + std::string(*grund));
        }
    }
    // A member is not moved from implicitly on return, so without std::move all bitmaps would be
    // copied.
    return std::move(leser.ergebnis);
}

Ergebnis<std::vector<Glyphen::Bitmap>> bdfDecodieren(std::string_view inhalt, int breite, int hoehe, Codes codes)
{
    // Only the bitmaps are handed on, so a code the file lacks shows as an untouched bitmap and no
    // longer as absent.
    auto g = bdfLesen(inhalt, breite, hoehe, codes);
    if (!g) {
        return Ergebnis<std::vector<Glyphen::Bitmap>>::fehler(g.meldung());
    }
    return std::move(g->bilder);
}

} // namespace Export
