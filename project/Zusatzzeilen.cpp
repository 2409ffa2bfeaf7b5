/*
 * Turns extra glyphs into the lines of their part of a project file and back. Writing puts out a
 * marker with the glyph count, one line per glyph and then the kept lines of later versions.
 * Reading walks the lines from marker to marker and gathers the glyph lines of this version's
 * sections in a Leser, while later versions' sections are copied whole. The gathered glyphs go
 * into the set in one final step, so order and duplicates are judged across all sections. Bad
 * lines become notes and do not stop the reading.
 */
#include "project/Zusatzzeilen.hpp"

#include "glyphs/Windows1252.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>

namespace Zusatzzeilen {
namespace {

constexpr std::string_view ZEILENENDE = "\r\n";
constexpr int MAX_VORSCHUB = 9999;
// Beyond this many notes the rest are counted, not listed: a hostile file must not make
// the messages as long as itself.
constexpr std::size_t MAX_HINWEISE = 100;

// Looked up by byte value, so one index both validates and converts a digit: -1 marks a byte that
// is none. Both cases are accepted on reading, while writing uses capitals only.
constexpr std::array<std::int8_t, 256> HEXWERT = [] {
    std::array<std::int8_t, 256> t{};
    t.fill(-1);
    for (int i = 0; i < 10; ++i) {
        t[static_cast<std::size_t>('0' + i)] = static_cast<std::int8_t>(i);
    }
    for (int i = 0; i < 6; ++i) {
        t[static_cast<std::size_t>('A' + i)] = static_cast<std::int8_t>(10 + i);
        t[static_cast<std::size_t>('a' + i)] = static_cast<std::int8_t>(10 + i);
    }
    return t;
}();
constexpr std::string_view HEXZIFFERN = "0123456789ABCDEF";

// Hex digits a row takes: 2 per started 8 pixels.
[[nodiscard]] std::size_t zeilenZiffern(int breite)
{
    // Rounds up to whole bytes: 16 pixels take 4 digits, 12 also take 4 (the last one padding),
    // 255 take 64. A width of 0 or less gives 0, which keeps the cast from turning a negative
    // width into a huge one.
    return breite <= 0 ? 0 : 2 * ((static_cast<std::size_t>(breite) + 7) / 8);
}

// Does not check for overflow: more than 16 digits would push the first ones out of the 64 bits.
// The callers pass at most 6 digits (a code point) or 16 (64 pixels). Empty input gives 0.
[[nodiscard]] std::optional<std::uint64_t> hexWert(std::string_view ziffern)
{
    std::uint64_t wert = 0;
    for (const char c : ziffern) {
        const int z = HEXWERT[static_cast<unsigned char>(c)];
        if (z < 0) {
            return std::nullopt;
        }
        wert = (wert << 4) | static_cast<std::uint64_t>(z);
    }
    return wert;
}

// Takes plain digits only, no sign or blank, and at most 12 of them. A number above `hoechstens`
// comes back as `hoechstens` + 1, so the caller can tell "too large" from "no number": with 9999
// as the limit, "12345" gives 10000.
[[nodiscard]] std::optional<std::size_t> dezimal(std::string_view s, std::size_t hoechstens)
{
    if (s.empty() || s.size() > 12 || s.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t wert = 0;
    std::from_chars(s.data(), s.data() + s.size(), wert);
    return std::min(wert, hoechstens + 1);
}

// "Zeile 300 („U+0416 …“): WARUM"
[[nodiscard]] std::string hinweis(std::size_t nummer, std::string_view zeile, std::string_view warum)
{
    // Cuts to 40 bytes before converting, so a long picture does not end up in the message.
    std::string text = "Zeile " + std::to_string(nummer) + " (\xE2\x80\x9E";
    text += Glyphen::sichtbarAlsUtf8(zeile.substr(0, 40));
    if (zeile.size() > 40) {
        text += "\xE2\x80\xA6";
    }
    text += "\xE2\x80\x9C): ";
    text += warum;
    return text;
}

// The picture of a line's hex rows; the reason when they do not fit the dimension.
[[nodiscard]] std::optional<std::string> bildLesen(Glyphen::Bitmap& bild, std::string_view hex,
                                                   const MODUL_ALLGEMEIN::Dimension& d)
{
    const std::size_t proZeile = zeilenZiffern(d.BREITE);
    const std::size_t erwartet = proZeile * static_cast<std::size_t>(std::max<int>(d.HOEHE, 0));
    // Has to come before the loops, whose substr offsets rely on the exact length, and before the
    // bitmap is made, so that a line of the wrong length allocates none. A 16x24 cell needs 4 * 24
    // = 96 digits.
    if (hex.size() != erwartet) {
        return "das Bild hat " + std::to_string(hex.size()) + " statt " + std::to_string(erwartet) + " Hexziffern (" +
               MODUL_ALLGEMEIN::dimensionText(d) + ")";
    }
    bild = Glyphen::Bitmap(d.BREITE, d.HOEHE);
    for (int zeile = 0; zeile < d.HOEHE; ++zeile) {
        const std::string_view reihe = hex.substr(static_cast<std::size_t>(zeile) * proZeile, proZeile);
        // Goes in pieces of 64 pixels, as many as one integer holds. A row 100 pixels wide has 26
        // digits: 16 for the first piece, then 10 for the remaining 36 pixels, starting at digit
        // 64 / 4 = 16 and shifted right by 40 - 36 = 4. Padding bits that are set in the file are
        // dropped without a note.
        for (int spalte = 0; spalte < d.BREITE; spalte += 64) {
            const int pixel = std::min(64, d.BREITE - spalte);
            const std::size_t ziffern = zeilenZiffern(pixel);
            const auto wert = hexWert(reihe.substr(static_cast<std::size_t>(spalte) / 4, ziffern));
            if (!wert) {
                return std::string("das Bild hat ein Zeichen, das keine Hexziffer ist");
            }
            // The padding's clear bits sit below the row's pixels.
            bild.zeilenStueckSetzen(zeile, spalte, pixel, *wert >> (4 * ziffern - static_cast<std::size_t>(pixel)));
        }
    }
    return std::nullopt;
}

// One glyph line; the reason when it is a bad one.
[[nodiscard]] std::optional<std::string> glyphLesen(Glyphen::Zusatzglyphe& g, std::string_view zeile,
                                                    const MODUL_ALLGEMEIN::Dimension& d)
{
    // The line is split at its first two blanks and the first ";" after them. Where a blank is
    // missing the rest becomes empty, and the check of the next field then gives the reason.
    const auto blank = zeile.find(' ');
    const std::string_view code = zeile.substr(0, blank);
    // "U+" with 4 to 6 digits makes 6 to 8 characters; testing the length first also keeps the two
    // index accesses in range.
    if (code.size() < 6 || code.size() > 8 || (code[0] != 'U' && code[0] != 'u') || code[1] != '+') {
        return std::string("beginnt nicht mit einem Zeichen wie U+0416");
    }
    const auto wert = hexWert(code.substr(2));
    if (!wert) {
        return std::string("beginnt nicht mit einem Zeichen wie U+0416");
    }
    g.codepunkt = static_cast<char32_t>(*wert);
    if (!Glyphen::unicodeSkalar(g.codepunkt)) {
        return Glyphen::codepunktText(g.codepunkt) + " ist kein Unicode-Zeichen (h\xC3\xB6"
                                                     "chstens U+10FFFF, keine Surrogate)";
    }
    std::string_view rest = blank == std::string_view::npos ? std::string_view{} : zeile.substr(blank + 1);
    const auto blank2 = rest.find(' ');
    const std::string_view vorschub = rest.substr(0, blank2);
    if (vorschub == "-") {
        g.vorschub.reset();
    } else if (const auto v = dezimal(vorschub, MAX_VORSCHUB); v && *v <= MAX_VORSCHUB) {
        g.vorschub = static_cast<int>(*v);
    } else {
        return std::string("nennt keinen Vorschub 0..9999 oder -");
    }
    rest = blank2 == std::string_view::npos ? std::string_view{} : rest.substr(blank2 + 1);
    // Only the first ";" separates, so the remark may hold further ones.
    const auto trenner = rest.find(';');
    if (trenner == std::string_view::npos) {
        return std::string("hat kein \xE2\x80\x9E;\xE2\x80\x9C nach dem Bild");
    }
    if (auto warum = bildLesen(g.bild, rest.substr(0, trenner), d)) {
        return warum;
    }
    g.bemerkung.assign(rest.substr(trenner + 1));
    return std::nullopt;
}

// Collects over the whole part: `abschnitt` and `melden` may be called repeatedly, `abschliessen`
// once and last, because it moves the result out. Each index given to it counts within the lines
// passed to `lesen`; `nummer` turns it into the line number in the file.
class Leser {
public:
    Leser(int ersteZeile, const MODUL_ALLGEMEIN::Dimension& d, Glyphen::Codeseite seite)
        : erste_(ersteZeile), dimension_(d), seite_(seite)
    {
    }

    void melden(std::size_t index, std::string_view zeile, std::string_view warum)
    {
        if (g_.hinweise.size() < MAX_HINWEISE) {
            g_.hinweise.push_back(hinweis(nummer(index), zeile,
                                          std::string(warum) + "; \xC3\xBC"
                                                               "bersprungen."));
        } else {
            ++weitere_;
        }
    }

    [[nodiscard]] std::size_t nummer(std::size_t index) const { return static_cast<std::size_t>(erste_) + index; }

    // The glyph lines [von, bis) of a section of this version.
    void abschnitt(const std::vector<std::string_view>& zeilen, std::size_t von, std::size_t bis)
    {
        // `bis` - `von` is bounded by the lines really there, not by the number the marker claims,
        // so a false count cannot ask for huge memory.
        gelesen_.reserve(gelesen_.size() + (bis - von));
        zeilenNummer_.reserve(zeilenNummer_.size() + (bis - von));
        for (std::size_t i = von; i < bis; ++i) {
            Glyphen::Zusatzglyphe g;
            if (const auto warum = glyphLesen(g, zeilen[i], dimension_)) {
                melden(i, zeilen[i], *warum);
                continue;
            }
            gelesen_.push_back(std::move(g));
            zeilenNummer_.push_back(i);
        }
    }

    // Into the set in rising order, each character once; a file not in order is sorted
    // once rather than inserted into one glyph at a time.
    [[nodiscard]] Gelesen abschliessen(const std::vector<std::string_view>& zeilen)
    {
        // The usual file: in order, each character once and none of the code page's.
        if (g_.glyphen.alleSetzen(std::move(gelesen_), seite_)) {
            mitWeiteren();
            return std::move(g_);
        }
        // Sorts positions instead of glyphs, so that `gelesen_` and `zeilenNummer_` keep matching
        // and a note can still name the glyph's line.
        std::vector<std::size_t> folge(gelesen_.size());
        std::iota(folge.begin(), folge.end(), std::size_t{0});
        const auto vor = [this](std::size_t a, std::size_t b) { return gelesen_[a].codepunkt < gelesen_[b].codepunkt; };
        if (!std::is_sorted(folge.begin(), folge.end(), vor)) {
            std::stable_sort(folge.begin(), folge.end(), vor);
        }
        g_.glyphen.reservieren(folge.size());
        std::optional<std::size_t> vorige;
        for (const std::size_t k : folge) {
            auto& glyphe = gelesen_[k];
            const std::size_t i = zeilenNummer_[k];
            if (vorige && gelesen_[*vorige].codepunkt == glyphe.codepunkt) {
                melden(i, zeilen[i],
                       Glyphen::codepunktText(glyphe.codepunkt) + " steht schon in Zeile " +
                           std::to_string(nummer(zeilenNummer_[*vorige])));
                continue;
            }
            const char32_t c = glyphe.codepunkt;
            if (const auto eingesetzt = g_.glyphen.einsetzen(std::move(glyphe), seite_); !eingesetzt) {
                melden(i, zeilen[i], eingesetzt.meldung());
                continue;
            }
            // The glyph has been moved from, but the next round compares its code point with the
            // following one, so it is put back. `vorige` advances only after a successful
            // insertion; a character that was refused therefore does not count as already present.
            gelesen_[k].codepunkt = c;
            vorige = k;
        }
        mitWeiteren();
        return std::move(g_);
    }

    Gelesen& ergebnis() { return g_; }

private:
    // Adds the summary of the notes that were only counted; it belongs right before the result is
    // moved out, when no more can come.
    void mitWeiteren()
    {
        if (weitere_ > 0) {
            g_.hinweise.push_back("und " + std::to_string(weitere_) +
                                  " weitere Zeilen der Zusatzglyphen \xC3\xBC"
                                  "bersprungen.");
        }
    }

    int erste_;
    MODUL_ALLGEMEIN::Dimension dimension_;
    Glyphen::Codeseite seite_;
    Gelesen g_;
    // Parallel vectors: the glyph at k was read from the line at index `zeilenNummer_`[k]. A
    // skipped line is in neither.
    std::vector<Glyphen::Zusatzglyphe> gelesen_;
    std::vector<std::size_t> zeilenNummer_;
    std::size_t weitere_ = 0;
};

} // namespace

std::optional<Kennung> kennung(std::string_view zeile)
{
    // The length test guards the access to the character after the word, which must be a blank:
    // "SFT-GLYPHSX 1 2" is no marker.
    if (zeile.substr(0, KENNUNG.size()) != KENNUNG || zeile.size() == KENNUNG.size() || zeile[KENNUNG.size()] != ' ') {
        return std::nullopt;
    }
    zeile.remove_prefix(KENNUNG.size() + 1);
    const auto blank = zeile.find(' ');
    const auto version = dezimal(zeile.substr(0, blank), 9999);
    // Everything after the second blank has to be the number, so a trailing blank or a further
    // field makes the line no marker. The count is given as stated; `lesen` limits it to the lines
    // that follow.
    const auto anzahl =
        blank == std::string_view::npos ? std::nullopt : dezimal(zeile.substr(blank + 1), 999'999'999'999);
    if (!version || *version < 1 || *version > 9999 || !anzahl) {
        return std::nullopt;
    }
    return Kennung{static_cast<int>(*version), *anzahl};
}

// The counterpart of `glyphLesen`: what is written here has to pass its checks, so fields,
// separators and digit order must change together in both.
std::string zeile(const Glyphen::Zusatzglyphe& glyphe, const MODUL_ALLGEMEIN::Dimension& d)
{
    std::string aus = Glyphen::codepunktText(glyphe.codepunkt);
    aus += ' ';
    aus += glyphe.vorschub ? std::to_string(*glyphe.vorschub) : std::string("-");
    aus += ' ';
    const std::size_t anfang = aus.size();
    aus.resize(anfang + zeilenZiffern(d.BREITE) * static_cast<std::size_t>(std::max<int>(d.HOEHE, 0)));
    char* z = aus.data() + anfang;
    for (int reihe = 0; reihe < d.HOEHE; ++reihe) {
        for (int spalte = 0; spalte < d.BREITE; spalte += 64) {
            const int pixel = std::min(64, d.BREITE - spalte);
            const std::size_t ziffern = zeilenZiffern(pixel);
            // Moves the pixels up to the top of their digits, leaving the padding clear: 12 set
            // pixels give 0xFFF << 4 and so "FFF0". The digits are then taken from the highest
            // down.
            const std::uint64_t wert = glyphe.bild.zeilenStueck(reihe, spalte, pixel)
                                       << (4 * ziffern - static_cast<std::size_t>(pixel));
            for (std::size_t k = 0; k < ziffern; ++k) {
                *z++ = HEXZIFFERN[(wert >> (4 * (ziffern - 1 - k))) & 0xFU];
            }
        }
    }
    aus += ';';
    // A line break inside a remark would split the glyph's line and upset the count in the marker,
    // so it becomes a blank.
    for (const char c : glyphe.bemerkung) {
        aus += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return aus;
}

std::string text(const Glyphen::Zusatzglyphen& glyphen, const MODUL_ALLGEMEIN::Dimension& d)
{
    std::string aus;
    if (!glyphen.leer()) {
        // An estimate to avoid regrowing, with remarks left out: 120 bytes per glyph at 16x24, of
        // which 96 are the picture.
        const std::size_t proGlyphe =
            24 + zeilenZiffern(d.BREITE) * static_cast<std::size_t>(std::max<int>(d.HOEHE, 0));
        aus.reserve(32 + glyphen.anzahl() * proGlyphe);
        aus += KENNUNG;
        aus += ' ';
        aus += std::to_string(VERSION);
        aus += ' ';
        aus += std::to_string(glyphen.anzahl());
        aus += ZEILENENDE;
        for (const auto& g : glyphen) {
            aus += zeile(g, d);
            aus += ZEILENENDE;
        }
    }
    // These include their own marker lines, so they are written as they are, even when the set has
    // no glyphs for this version's section.
    for (const auto& z : glyphen.spaetereVersion) {
        aus += z;
        aus += ZEILENENDE;
    }
    return aus;
}

Gelesen lesen(const std::vector<std::string_view>& zeilen, int ersteZeile, const MODUL_ALLGEMEIN::Dimension& d,
              Glyphen::Codeseite seite)
{
    Leser leser(ersteZeile, d, seite);
    std::size_t i = 0;
    while (i < zeilen.size()) {
        const auto k = kennung(zeilen[i]);
        // Only this one line is skipped and the next is tried as a marker. If a marker names 1
        // line but 2 glyph lines follow, the second one ends up here.
        if (!k) {
            leser.melden(i, zeilen[i], "steht nach den Zusatzglyphen und ist keine Kennung wie SFT-GLYPHS 1 10");
            ++i;
            continue;
        }
        const std::size_t danach = zeilen.size() - i - 1;
        const std::size_t n = std::min(k->anzahl, danach);
        if (k->anzahl > danach) {
            leser.ergebnis().hinweise.push_back(
                "Zeile " + std::to_string(leser.nummer(i)) + ": " + std::to_string(k->anzahl) +
                " Zusatzglyphen angek\xC3\xBCndigt, es folgen nur " + std::to_string(danach) + " Zeilen.");
        }
        if (k->version > VERSION) {
            leser.ergebnis().hinweise.push_back(
                "Zeile " + std::to_string(leser.nummer(i)) + ": Zusatzglyphen der Version " +
                std::to_string(k->version) + "; dieses Programm kennt Version " + std::to_string(VERSION) +
                ", sie werden nicht gelesen, aber beim Speichern unver\xC3\xA4ndert geschrieben.");
            // Starts at the marker itself and so copies n + 1 lines; without the marker the
            // section could not be recognised when the saved file is read again.
            for (std::size_t j = i; j <= i + n; ++j) {
                leser.ergebnis().glyphen.spaetereVersion.emplace_back(zeilen[j]);
            }
        } else {
            leser.abschnitt(zeilen, i + 1, i + 1 + n);
        }
        // Steps over the marker and its n lines: a marker at 0 naming 2 lines leads to index 3.
        // The lines of a section are not tested for being markers.
        i += n + 1;
    }
    return leser.abschliessen(zeilen);
}

} // namespace Zusatzzeilen
