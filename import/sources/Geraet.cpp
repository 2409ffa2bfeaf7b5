/*
 * Presents a device font that a reader has drawn as an import source, and holds the text checks by
 * which the readers recognise and vet C sources. The source sorts its glyphs once and then answers
 * by lookup; cell, ascent and left shift are measured on demand, because they depend on the code
 * page and on the chosen characters. On the text side, nurDaten() splits a source into tokens,
 * leaves out the preprocessor lines and walks the rest one declaration at a time, stopping at the
 * first refusal. The name searches keep no state.
 */
#include "import/sources/Geraet.hpp"

#include "export/CQuelltext.hpp"
#include "export/formats/CArray.hpp"
#include "glyphs/Codeseite.hpp"

#include <algorithm>
#include <cctype>

namespace Import {
namespace {

using Export::GeraeteGlyphe;
using Export::GeraeteSchrift;

// The lookups rest on what the constructor sets up: fillers gone, glyphs ascending by key. The
// measured values are caches behind const getters, so a getter that reports one calls messen()
// first.
class GeraeteQuelle final : public Quelle {
public:
    GeraeteQuelle(GeraeteSchrift schrift, Geraeteangabe angabe)
        : schrift_(std::move(schrift)), angabe_(std::move(angabe))
    {
        std::erase_if(schrift_.glyphen, [](const GeraeteGlyphe& g) { return g.fueller; });
        // Stable, so of two glyphs with the same key the one the reader gave first stays in front,
        // and suchen() takes that one. The lists below rely on the order too: they drop repeats by
        // comparing with their last entry only.
        std::stable_sort(schrift_.glyphen.begin(), schrift_.glyphen.end(),
                         [](const GeraeteGlyphe& a, const GeraeteGlyphe& b) { return a.zeichen < b.zeichen; });
    }

    [[nodiscard]] std::string beschreibung() const override
    {
        messen();
        if (links_ == 0) {
            return angabe_.beschreibung;
        }
        // links_ is negative here, so it is negated for the report: a leftmost box at column -2
        // reads as 2 columns.
        return angabe_.beschreibung + " (Boxen bis " + std::to_string(-links_) +
               " Spalten links vom Stift: jedes Zeichen um so viele nach rechts, die Vorsch\xC3\xBC"
               "be bleiben)";
    }
    [[nodiscard]] std::string familie() const override { return angabe_.familie; }
    [[nodiscard]] int aufstieg() const override
    {
        messen();
        return aufstieg_;
    }
    [[nodiscard]] std::vector<int> schnitte() const override
    {
        messen();
        // The one height on offer is that of the measured cell, so it can change with the code
        // page.
        return {zelle_.hoehe};
    }
    [[nodiscard]] bool mitMetrik() const override { return angabe_.mitMetrik; }
    [[nodiscard]] std::optional<Export::Zellgroesse> eigeneZelle() const override
    {
        messen();
        return zelle_;
    }
    [[nodiscard]] bool nachUnicode() const override { return angabe_.unicode; }

    [[nodiscard]] std::vector<std::uint32_t> ohneCode() const override
    {
        const auto zeichen = seitenZeichen();
        std::vector<std::uint32_t> ohne;
        for (const auto& g : schrift_.glyphen) {
            // A glyph is listed only if neither a code nor the chosen characters take it. Equal
            // keys stand next to each other, so the last entry is enough to keep each key single.
            if (!erreichbar(g, zeichen) && !gewaehlt(g) && (ohne.empty() || ohne.back() != g.zeichen)) {
                ohne.push_back(g.zeichen);
            }
        }
        return ohne;
    }

    [[nodiscard]] std::optional<GlyphBild> glyph(int code) override
    {
        if (!angabe_.unicode) {
            return suchen(static_cast<std::uint32_t>(code));
        }
        // The code goes through the code page to a character, and that is the key; a code without
        // a character has no glyph.
        const auto z = Glyphen::glyphZeichen(codeseite(), static_cast<std::uint8_t>(code));
        return z ? suchen(static_cast<std::uint32_t>(*z)) : std::nullopt;
    }

    [[nodiscard]] std::optional<GlyphBild> zeichenGlyph(char32_t zeichen) override
    {
        // In a font keyed by code, keys up to 255 are codes and not characters, so only those
        // above are answered here. Key 200 is reached through glyph(), key 0x20AC through this
        // method.
        return angabe_.unicode || (angabe_.jenseitsUnicode && zeichen > 255)
                   ? suchen(static_cast<std::uint32_t>(zeichen))
                   : std::nullopt;
    }

    [[nodiscard]] std::optional<std::vector<char32_t>> zeichenListe() const override
    {
        // No list at all, as opposed to an empty one: the keys of this font say nothing about
        // characters.
        if (!angabe_.unicode && !angabe_.jenseitsUnicode) {
            return std::nullopt;
        }
        std::vector<char32_t> liste;
        for (const auto& g : schrift_.glyphen) {
            if ((angabe_.unicode || g.zeichen > 255) && (liste.empty() || liste.back() != g.zeichen)) {
                liste.push_back(static_cast<char32_t>(g.zeichen));
            }
        }
        return liste;
    }

    // The file's pairs (LVGL's) between glyphs of these codes, by the character each code
    // takes its glyph from.
    [[nodiscard]] std::vector<Glyphen::Kernpaar> kerning(std::span<const int> codes) override
    {
        // Pairs of character and code, sorted for the binary search. A code that the page gives no
        // character is left out and so gets no kerning.
        std::vector<std::pair<std::uint32_t, int>> code;
        for (const int c : codes) {
            const auto z = angabe_.unicode ? Glyphen::glyphZeichen(codeseite(), static_cast<std::uint8_t>(c))
                                           : std::optional<char32_t>(static_cast<char32_t>(c));
            if (z) {
                code.emplace_back(static_cast<std::uint32_t>(*z), c);
            }
        }
        std::sort(code.begin(), code.end());
        const auto codeVon = [&](std::uint32_t z) {
            // Codes are not negative, so (z, -1) sorts before every pair of z and the search lands
            // on its lowest code. If codes 45 and 173 both took their glyph from U+002D, the pair
            // would be reported for 45 only.
            const auto s = std::lower_bound(code.begin(), code.end(), std::pair(z, -1));
            return s != code.end() && s->first == z ? s->second : -1;
        };
        std::vector<Glyphen::Kernpaar> paare;
        for (const auto& p : schrift_.kerning) {
            const int l = codeVon(p.links);
            const int r = codeVon(p.rechts);
            // -1 marks a character that none of the given codes takes. Once the limit is reached,
            // further pairs are dropped in the file's order, and values out of range are clamped
            // rather than refused.
            if (l >= 0 && r >= 0 && p.wert != 0 && paare.size() < Glyphen::MAX_KERNPAARE) {
                paare.push_back({l, r, std::clamp(p.wert, -Glyphen::MAX_KERNWERT, Glyphen::MAX_KERNWERT)});
            }
        }
        return paare;
    }

private:
    // The characters of the chosen code page, sorted (none for a font keyed by code).
    [[nodiscard]] std::vector<std::uint32_t> seitenZeichen() const
    {
        std::vector<std::uint32_t> zeichen;
        if (angabe_.unicode) {
            for (int c = 0; c < 256; ++c) {
                if (const auto z = Glyphen::glyphZeichen(codeseite(), static_cast<std::uint8_t>(c))) {
                    zeichen.push_back(static_cast<std::uint32_t>(*z));
                }
            }
            // erreichbar() searches this list by bisection, which needs it sorted; repeated
            // characters do no harm there.
            std::sort(zeichen.begin(), zeichen.end());
        }
        return zeichen;
    }

    // Whether a code of the project can take the glyph.
    [[nodiscard]] bool erreichbar(const GeraeteGlyphe& g, const std::vector<std::uint32_t>& seitenZeichen) const
    {
        // The list of page characters matters only for Unicode keys; for a font keyed by code it
        // is empty and the key itself decides.
        return angabe_.unicode ? std::binary_search(seitenZeichen.begin(), seitenZeichen.end(), g.zeichen)
                               : g.zeichen <= 255;
    }

    // Whether the import takes the glyph as a character beyond the codes.
    [[nodiscard]] bool gewaehlt(const GeraeteGlyphe& g) const
    {
        const bool zeichen = angabe_.unicode || (angabe_.jenseitsUnicode && g.zeichen > 255);
        // Both ends of a chosen range belong to it.
        return zeichen && std::any_of(gewaehlteZeichen().begin(), gewaehlteZeichen().end(),
                                      [&](const auto& b) { return g.zeichen >= b.von && g.zeichen <= b.bis; });
    }

    // The cell of the glyphs the chosen code page reaches and of the listed characters', at
    // their baseline; again only when either changes.
    void messen() const
    {
        // Both inputs of the measurement are compared, since either one changes which glyphs
        // count. The repeated calls from the getters and from each lookup then cost only this
        // comparison.
        if (gemessen_ && *gemessen_ == codeseite() && gemesseneZeichen_ == gewaehlteZeichen()) {
            return;
        }
        gemessen_ = codeseite();
        gemesseneZeichen_ = gewaehlteZeichen();
        const auto zeichen = seitenZeichen();
        aufstieg_ = 0;
        // Starting from 0 keeps links_ from becoming positive: a font whose boxes all begin right
        // of the pen keeps that gap and is not pulled to the left.
        links_ = 0;
        int unten = 0;
        int rechts = 0;
        bool gesetzt = false;
        for (const auto& g : schrift_.glyphen) {
            // Boxes without pixels, such as a blank, do not stretch the cell, though suchen()
            // still finds them and hands out their advance.
            if (g.breite * g.hoehe == 0 || (!erreichbar(g, zeichen) && !gewaehlt(g))) {
                continue;
            }
            // y is the box's top row counted downwards from the baseline, so it is negative above
            // it. A box with y = -7 and 9 rows gives 7 rows above and 2 below. The first box sets
            // both values outright, so that the 0 they start from does not count as a measurement.
            aufstieg_ = gesetzt ? std::max(aufstieg_, -g.y) : -g.y;
            unten = gesetzt ? std::max(unten, g.y + g.hoehe) : g.y + g.hoehe;
            links_ = std::min(links_, g.x);
            rechts = std::max(rechts, g.x + g.breite);
            gesetzt = true;
        }
        // A font of boxes wholly below (or above) the baseline still has it inside the cell.
        aufstieg_ = std::max(aufstieg_, 0);
        unten = std::max(unten, 0);
        // Boxes from column -1 up to column 6 give a width of 7. The lower bound of 1 keeps the
        // cell from vanishing when no glyph is reached.
        zelle_ = {std::max(1, rechts - links_), std::max(1, aufstieg_ + unten)};
    }

    // Finds the glyph by its key and packs its box into zeilen_. The returned picture points into
    // that buffer, so it holds only until the next successful lookup.
    [[nodiscard]] std::optional<GlyphBild> suchen(std::uint32_t schluessel)
    {
        // The position below is computed from links_ and aufstieg_, which must fit the current
        // code page.
        messen();
        const auto g = std::lower_bound(schrift_.glyphen.begin(), schrift_.glyphen.end(), schluessel,
                                        [](const GeraeteGlyphe& a, std::uint32_t k) { return a.zeichen < k; });
        if (g == schrift_.glyphen.end() || g->zeichen != schluessel) {
            return std::nullopt;
        }
        // The box's rows packed as the placement reads them: bit 7 the leftmost pixel.
        const int abstand = (g->breite + 7) / 8;
        // The extra byte keeps the buffer from being empty, so data() points to a real byte even
        // for a box without rows. A box 10 wide and 3 high takes 2 bytes a row, 7 in all.
        zeilen_.assign(static_cast<std::size_t>(abstand) * static_cast<std::size_t>(std::max(g->hoehe, 0)) + 1, 0);
        for (int r = 0; r < g->hoehe; ++r) {
            for (int s = 0; s < g->breite; ++s) {
                if (g->gesetzt(r, s)) {
                    // Column 10 falls into the row's second byte, as 0x80 >> 2 = 0x20.
                    zeilen_[static_cast<std::size_t>(r * abstand + s / 8)] |=
                        static_cast<std::uint8_t>(0x80U >> static_cast<unsigned>(s % 8));
                }
            }
        }
        GlyphBild bild;
        bild.breite = g->breite;
        bild.hoehe = g->hoehe;
        // With links_ = -2, a box at column -2 lands on 0 and one at 1 lands on 3, so the
        // distances between boxes are kept.
        bild.links = g->x - links_;
        // With an ascent of 7, a box whose y is -5 starts in row 2 of the cell.
        bild.oben = aufstieg_ + g->y;
        bild.erste = zeilen_.data();
        bild.abstand = abstand;
        bild.vorschub = g->vorschub;
        return bild;
    }

    GeraeteSchrift schrift_;
    Geraeteangabe angabe_;
    // Empty until the first measurement, which makes messen() run at least once.
    mutable std::optional<Glyphen::Codeseite> gemessen_{}; // the page the cell is measured for
    mutable std::vector<Codeauswahl::Bereich> gemesseneZeichen_{};
    mutable int aufstieg_ = 0;
    mutable int links_ = 0; // the leftmost box's column from the pen, at most 0
    mutable Export::Zellgroesse zelle_{};
    std::vector<std::uint8_t> zeilen_{}; // the last glyph handed out
};

} // namespace

std::unique_ptr<Quelle> geraeteQuelle(GeraeteSchrift schrift, Geraeteangabe angabe)
{
    return std::make_unique<GeraeteQuelle>(std::move(schrift), std::move(angabe));
}

Ergebnis<std::unique_ptr<Quelle>> geraeteFehler(const Anfrage& anfrage, std::string_view was, const std::string& grund)
{
    return Ergebnis<std::unique_ptr<Quelle>>::fehler(schriftFehler(anfrage.name, std::string(was) + ": " + grund));
}

namespace {

// The token's kind is checked as well as its text, so a string that holds just ";" or "{" is not
// taken for punctuation.
[[nodiscard]] bool zeichen(const CArray::Token& t, char c)
{
    return t.art == CArray::Art::Zeichen && t.text.size() == 1 && t.text[0] == c;
}

[[nodiscard]] Status keineDaten(const CArray::Token& t, std::string_view was)
{
    return Status::fehler("Zeile " + std::to_string(t.zeile) + ": " + std::string(was) +
                          " ist keine Deklaration von Daten");
}

// Only the first branch of an #if counts, as the readers take it: from an #else or #elif
// on to the matching #endif.
[[nodiscard]] std::size_t zweigEnde(const std::vector<CArray::Token>& t, std::size_t i)
{
    // i stands on the #else or #elif, and the search begins behind it. Inner blocks raise the
    // depth, so only an #endif met at depth 0 ends the branch; without one, everything up to the
    // end is skipped.
    for (int tiefe = 0; ++i < t.size();) {
        if (t[i].art != CArray::Art::Direktive) {
            continue;
        }
        // The prefix covers #ifdef and #ifndef too, which need an #endif just the same.
        if (t[i].text.starts_with("if")) {
            ++tiefe;
        } else if (t[i].text == "endif" && tiefe-- == 0) {
            return i + 1;
        }
    }
    return t.size();
}

using Tokens = std::vector<const CArray::Token*>;

// One declaration from token i on, up to its ';'; i then stands behind it.
[[nodiscard]] Status deklaration(const Tokens& t, std::size_t& i)
{
    bool feld = false; // an array's [ ] seen: attributes with parentheses may follow
    int namen = 0;     // a type and a name at least, before the array's size
    const CArray::Token& anfang = *t[i];
    for (; i < t.size() && !zeichen(*t[i], '=') && !zeichen(*t[i], ';'); ++i) {
        const auto& k = *t[i];
        // "const uint8_t a[]" counts three names, while "x = 5;" counts one and is refused below.
        // Names behind the bracket are attributes and do not count.
        namen += !feld && k.art == CArray::Art::Name ? 1 : 0;
        if (zeichen(k, '[')) {
            feld = true;
        } else if (zeichen(k, '(')) {
            // Before any bracket, a parenthesis is accepted only right behind an attribute's name;
            // otherwise it is read as a function's parameter list.
            const bool attribut = feld || (i > 0 && t[i - 1]->art == CArray::Art::Name &&
                                           (t[i - 1]->text == "__attribute__" || t[i - 1]->text.ends_with("_SECTION")));
            if (!attribut) {
                return keineDaten(k, "eine Funktion");
            }
            // Skips to the matching parenthesis and stays on it, as the outer loop steps past it.
            // If it is never closed, i runs beyond the end, which is why the test further down
            // uses >=.
            for (int tiefe = 0; i < t.size(); ++i) {
                tiefe += zeichen(*t[i], '(') ? 1 : zeichen(*t[i], ')') ? -1 : 0;
                if (tiefe == 0) {
                    break;
                }
            }
        } else if (zeichen(k, '{')) {
            return keineDaten(k, "ein Block ohne =");
        } else if (k.art == CArray::Art::Name && (k.text == "typedef" || k.text == "return")) {
            // "return x;" has two names and would otherwise pass as a type and a variable.
            return keineDaten(k, k.text);
        }
    }
    if (namen < 2) {
        return keineDaten(anfang, "eine Anweisung");
    }
    if (i < t.size() && zeichen(*t[i], '=')) {
        int tiefe = 0;
        // Only a ';' outside all braces ends the initializer: {1, {2, 3}} goes through depths 1,
        // 2, 1 and 0. A ';' inside braces, or a brace closed too often, means a statement.
        for (++i; i < t.size() && !(tiefe == 0 && zeichen(*t[i], ';')); ++i) {
            tiefe += zeichen(*t[i], '{') ? 1 : zeichen(*t[i], '}') ? -1 : 0;
            if (tiefe < 0 || (tiefe > 0 && zeichen(*t[i], ';'))) {
                return keineDaten(*t[i], "eine Anweisung");
            }
        }
    }
    if (i >= t.size()) {
        return Status::fehler("die letzte Deklaration endet nicht mit ;");
    }
    ++i;
    return erledigt();
}

} // namespace

Status nurDaten(std::string_view text)
{
    const auto tokens = CArray::zerlegen(text);
    if (!tokens) {
        return Status::fehler(tokens.meldung());
    }
    // The code without its preprocessor lines, of each #if only the first branch.
    Tokens t;
    t.reserve(tokens->size());
    for (std::size_t i = 0; i < tokens->size();) {
        const auto& k = (*tokens)[i];
        if (k.art == CArray::Art::Direktive) {
            // An #if line is passed like any other and its condition is not evaluated, so its
            // first branch stays, even under "#if 0". Meeting #else or #elif here means that
            // branch is over.
            i = k.text == "else" || k.text == "elif" ? zweigEnde(*tokens, i) : i + 1;
            continue;
        }
        // The pointers refer to the tokens above, which stay unchanged and outlive this list.
        t.push_back(&k);
        ++i;
    }
    int sprachbloecke = 0; // open `extern "C" {` of a header that C++ includes too
    for (std::size_t i = 0; i < t.size();) {
        if (zeichen(*t[i], ';')) {
            ++i; // an empty declaration
            continue;
        }
        // Only the opening is consumed, so the declarations inside are checked like those outside.
        // An extern without the string and the brace goes on to deklaration().
        if (i + 2 < t.size() && t[i]->art == CArray::Art::Name && t[i]->text == "extern" &&
            t[i + 1]->art == CArray::Art::Text && zeichen(*t[i + 2], '{')) {
            ++sprachbloecke;
            i += 3;
            continue;
        }
        if (sprachbloecke > 0 && zeichen(*t[i], '}')) {
            --sprachbloecke;
            ++i;
            continue;
        }
        // On success i stands behind the declaration's ';', so the loop always moves on.
        if (auto ok = deklaration(t, i); !ok) {
            return ok;
        }
    }
    return erledigt();
}

namespace {

[[nodiscard]] bool namensZeichen(char c)
{
    // The cast matters: isalnum() is undefined for negative values, which bytes above 127 have
    // where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

} // namespace

std::string variablenName(std::string_view text, std::string_view typ)
{
    const auto code = CQuelltext::ohneKommentare(text);
    // Comments and later #if branches go first, so that a variable named there is not picked. Text
    // whose comments cannot be removed gives an empty name.
    return code ? CQuelltext::variableVomTyp(CQuelltext::ersteZweige(*code), typ).value_or("") : std::string{};
}

std::string nameMitVorsilbe(std::string_view text, std::string_view vorsilbe)
{
    for (std::size_t p = text.find(vorsilbe); p != std::string_view::npos; p = text.find(vorsilbe, p + 1)) {
        // A hit inside a longer name is passed over: in "my_u8g2_font_a" the prefix follows a '_'.
        if (p > 0 && namensZeichen(text[p - 1])) {
            continue;
        }
        std::size_t e = p;
        while (e < text.size() && namensZeichen(text[e])) {
            ++e;
        }
        return std::string(text.substr(p, e - p));
    }
    return {};
}

bool nenntName(std::string_view text, std::string_view wort)
{
    const auto teil = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    for (std::size_t p = text.find(wort); p != std::string_view::npos; p = text.find(wort, p + 1)) {
        // The ends of the text count as borders, so a text that is just the word matches.
        const bool vorn = p == 0 || !teil(text[p - 1]);
        const bool hinten = p + wort.size() >= text.size() || !teil(text[p + wort.size()]);
        if (vorn && hinten) {
            return true;
        }
    }
    return false;
}

bool kannQuelltextSein(std::string_view daten)
{
    // substr() stops at the end of shorter input, so empty data passes as possible text.
    return daten.substr(0, 8).find('\0') == std::string_view::npos;
}

} // namespace Import
